#include "quality/MergeChecklist.h"

#include "model/DisplayRules.h"

namespace tavrenol {
namespace {

// A transponder as the person reads it ("11494 H 22000"); the tree's label
// when the plan does not say what it was made for.
std::string MergeLabel(const MergePlan& plan, const RecordTree* list, const RecordNode& record) {
  if (plan.definition) return HumanLabel(*plan.definition, record);
  return list ? list->label(&record) : std::string();
}

// A field change in the human form: "Symbol Rate 22000 -> 27500".
std::string ChangeText(const MergePlan& plan, int table, const FieldChange& c, const char* between) {
  std::string before = c.before, after = c.after;
  if (plan.definition && plan.definition->validTable(table)) {
    const TableDefinition& t = plan.definition->tables[static_cast<std::size_t>(table)];
    if (c.field >= 0 && c.field < static_cast<int>(t.fields.size())) {
      before = HumanText(t.fields[static_cast<std::size_t>(c.field)], c.before);
      after = HumanText(t.fields[static_cast<std::size_t>(c.field)], c.after);
    }
  }
  return c.name + between + before + " -> " + after;
}

}  // namespace

MergeChecklist::MergeChecklist(const MergePlan& whole, const MergeLeaveOut& out) {
  if (!whole.ok) return;
  const RecordTree* listed = whole.list.get();
  for (const SatelliteMerge& m : whole.satellites) {
    const int s = m.listIndex;
    MergeChecklistSatellite sat;
    sat.listIndex = s;
    sat.label = m.label;
    sat.existing = m.existing != nullptr;
    sat.removalHeld = m.removalHeld;
    const auto place = [&](const RecordNode* tp) {
      if (!m.listed) return -1;
      const auto& children = m.listed->children();
      for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == tp) return static_cast<int>(i);
      return -1;
    };
    if (!m.fields.empty()) {
      MergeChecklistRow row;
      row.kind = MergeRowKind::Fields;
      for (const FieldChange& c : m.fields)
        row.changes += (row.changes.empty() ? "" : ", ") + ChangeText(whole, m.listed->table(), c, ": ");
      row.ticked = !out.satelliteFields.count(s);
      sat.rows.push_back(std::move(row));
    }
    for (const RecordNode* tp : m.added) {
      MergeChecklistRow row;
      row.kind = MergeRowKind::Added;
      row.transponder = place(tp);
      row.label = MergeLabel(whole, listed, *tp);
      row.ticked = !out.transponders.count({s, row.transponder});
      sat.rows.push_back(std::move(row));
    }
    for (const TransponderChange& c : m.changed) {
      MergeChecklistRow row;
      row.kind = MergeRowKind::Changed;
      row.transponder = place(c.listed);
      row.label = c.record ? MergeLabel(whole, listed, *c.record) : c.label;
      for (std::size_t i = 0; i < c.fields.size(); ++i)
        row.changes +=
            (i ? ", " : "") + ChangeText(whole, c.record ? c.record->table() : -1, c.fields[i], " ");
      row.ticked = !out.transponders.count({s, row.transponder});
      sat.rows.push_back(std::move(row));
    }
    for (const RecordNode* tp : m.removed) {
      MergeChecklistRow row;
      row.kind = MergeRowKind::Removal;
      row.record = tp;
      row.label = MergeLabel(whole, listed, *tp);
      row.ticked = !out.removals.count(tp);
      sat.rows.push_back(std::move(row));
    }
    sat.ticked = !out.satellites.count(s);
    satellites_.push_back(std::move(sat));
  }
}

TickState MergeChecklist::state(std::size_t satellite) const {
  if (satellite >= satellites_.size()) return TickState::Unticked;
  const MergeChecklistSatellite& sat = satellites_[satellite];
  if (sat.rows.empty()) return sat.ticked ? TickState::Ticked : TickState::Unticked;
  std::size_t ticked = 0;
  for (const MergeChecklistRow& row : sat.rows) ticked += row.ticked ? 1 : 0;
  return ticked == 0                 ? TickState::Unticked
         : ticked == sat.rows.size() ? TickState::Ticked
                                     : TickState::Partly;
}

void MergeChecklist::tickSatellite(std::size_t satellite, bool on) {
  if (satellite >= satellites_.size()) return;
  satellites_[satellite].ticked = on;
  for (MergeChecklistRow& row : satellites_[satellite].rows) row.ticked = on;
}

void MergeChecklist::tickRow(std::size_t satellite, std::size_t row, bool on) {
  if (satellite < satellites_.size() && row < satellites_[satellite].rows.size())
    satellites_[satellite].rows[row].ticked = on;
}

MergeLeaveOut MergeChecklist::leftOut() const {
  MergeLeaveOut out;
  for (std::size_t i = 0; i < satellites_.size(); ++i) {
    const MergeChecklistSatellite& sat = satellites_[i];
    const int s = sat.listIndex;
    if (state(i) == TickState::Unticked) out.satellites.insert(s);
    for (const MergeChecklistRow& row : sat.rows) {
      if (row.ticked) continue;
      switch (row.kind) {
        case MergeRowKind::Fields:
          out.satelliteFields.insert(s);
          break;
        case MergeRowKind::Added:
        case MergeRowKind::Changed:
          out.transponders.insert({s, row.transponder});
          break;
        case MergeRowKind::Removal:
          out.removals.insert(row.record);
          break;
      }
    }
  }
  return out;
}

}  // namespace tavrenol
