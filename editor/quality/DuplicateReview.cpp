#include "quality/DuplicateReview.h"

#include <utility>

#include "model/DisplayRules.h"

namespace tavrenol {
namespace {

// The human text of the record's field with this role; empty when its table
// has none.
std::string RoleText(const DataDefinition& def, const RecordNode& record, FieldRole role) {
  const int field = def.fieldWithRole(record.table(), role);
  if (field < 0 || static_cast<std::size_t>(field) >= record.texts().size()) return {};
  return HumanText(
      def.tables[static_cast<std::size_t>(record.table())].fields[static_cast<std::size_t>(field)],
      record.texts()[static_cast<std::size_t>(field)]);
}

// The parent a group of duplicates stands under, as the tree names it.
std::string ParentText(const DataDefinition& def, const RecordParent& parent) {
  if (parent.record)
    return def.tables[static_cast<std::size_t>(parent.record->table())].name + " \"" +
           HumanLabel(def, *parent.record) + "\"";
  return parent.node ? parent.node->text : std::string();
}

DuplicateMember MemberOf(const DataDefinition& def, RecordNode* record, std::string rule) {
  DuplicateMember m;
  m.record = record;
  m.label = def.fieldWithRole(record->table(), FieldRole::Frequency) >= 0
                ? RoleText(def, *record, FieldRole::Frequency)
                : HumanLabel(def, *record);
  m.polarization = RoleText(def, *record, FieldRole::Polarization);
  m.symbolRate = RoleText(def, *record, FieldRole::SymbolRate);
  m.system = RoleText(def, *record, FieldRole::System);
  m.rule = std::move(rule);
  return m;
}

}  // namespace

void DuplicateReview::find(const DataDefinition& definition, const RecordTree& tree, double toleranceMHz) {
  groups_.clear();
  for (const DuplicateGroup& found : FindDuplicates(definition, tree, toleranceMHz)) {
    DuplicateReviewGroup g;
    g.parent = found.parent;
    g.parentText = ParentText(definition, found.parent);
    g.members.push_back(MemberOf(definition, found.first, {}));
    for (std::size_t i = 0; i < found.duplicates.size(); ++i)
      g.members.push_back(
          MemberOf(definition, found.duplicates[i], DescribeRule(found.rules[i], toleranceMHz)));
    groups_.push_back(std::move(g));
  }
}

const DuplicateMember* DuplicateReview::member(std::size_t group, std::size_t member) const {
  if (group >= groups_.size() || member >= groups_[group].members.size()) return nullptr;
  return &groups_[group].members[member];
}

bool DuplicateReview::isKept(std::size_t group, std::size_t m) const {
  return member(group, m) && groups_[group].keep == m;
}

bool DuplicateReview::goes(std::size_t group, std::size_t m) const {
  const DuplicateMember* found = member(group, m);
  return found && found->ticked && groups_[group].keep != m;
}

bool DuplicateReview::keep(std::size_t group, std::size_t m) {
  if (!member(group, m) || isKept(group, m)) return false;
  DuplicateReviewGroup& g = groups_[group];
  g.members[g.keep].ticked = true;
  // A rule says why a record repeats the kept one; the relation holds both
  // ways, so the record kept so far takes the new one's reason.
  std::swap(g.members[g.keep].rule, g.members[m].rule);
  g.keep = m;
  return true;
}

bool DuplicateReview::setTicked(std::size_t group, std::size_t m, bool on) {
  if (!member(group, m) || isKept(group, m)) return false;
  groups_[group].members[m].ticked = on;
  return true;
}

std::vector<DuplicateRemoval> DuplicateReview::removals() const {
  std::vector<DuplicateRemoval> out;
  for (std::size_t g = 0; g < groups_.size(); ++g)
    for (std::size_t m = 0; m < groups_[g].members.size(); ++m)
      if (goes(g, m))
        out.push_back({groups_[g].members[groups_[g].keep].record, groups_[g].members[m].record});
  return out;
}

}  // namespace tavrenol
