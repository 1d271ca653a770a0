#include "quality/MergeList.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <string_view>
#include <unordered_map>

#include "exchange/FileKinds.h"
#include "exchange/ValueRange.h"
#include "model/TextRules.h"
#include "quality/Validation.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

// Two texts of one field that save the same: equal, or (for numbers) the
// same value, whether written as a choice or as the number.
bool SameValue(const FieldDefinition& f, const std::string& a, const std::string& b) {
  if (a == b) return true;
  if (f.isText()) return false;
  const std::string_view x = StoredPart(a), y = StoredPart(b);
  return HasDigit(x) && HasDigit(y) && ReadSignedDecimal(x) == ReadSignedDecimal(y);
}

// The fields a list of this kind gives for a record of a table.
std::vector<int> ProvidedFields(const TableDefinition& t, FileKind kind, bool satellite) {
  std::vector<int> out;
  for (int i = 0; i < t.fieldCount; ++i) {
    const FieldDefinition& f = t.fields[static_cast<std::size_t>(i)];
    if (f.display == 0) continue;
    const bool given = kind == FileKind::XmlList ? f.xmlAttributeIndex > 0 || !f.xmlName.empty()
                                                 : (satellite ? f.iniTokenIndex == 1 : f.iniTokenIndex > 0);
    if (given) out.push_back(i);
  }
  return out;
}

const std::string& TextAt(const RecordNode& r, int field) {
  static const std::string kNone;
  return static_cast<std::size_t>(field) < r.texts().size() ? r.texts()[static_cast<std::size_t>(field)]
                                                            : kNone;
}

std::vector<FieldChange> Changes(const TableDefinition& t, const std::vector<int>& fields,
                                 const RecordNode& before, const RecordNode& after, int except = -1) {
  std::vector<FieldChange> out;
  for (const int i : fields) {
    if (i == except) continue;
    const FieldDefinition& f = t.fields[static_cast<std::size_t>(i)];
    const std::string& a = TextAt(before, i);
    const std::string& b = TextAt(after, i);
    if (!SameValue(f, a, b)) out.push_back({i, f.name, a, b});
  }
  return out;
}

void CountRecords(const DataDefinition& def, const RecordNode& r, std::int64_t sign,
                  std::vector<std::int64_t>& count) {
  if (def.validTable(r.table())) count[static_cast<std::size_t>(r.table())] += sign;
  for (const std::unique_ptr<RecordNode>& c : r.children()) CountRecords(def, *c, sign, count);
}

// What each image table would hold once these merges are applied, against
// its capacity.
std::vector<TableOverflow> FindOverflows(const DataDefinition& def, const RecordTree& tree,
                                         const std::vector<SatelliteMerge>& satellites) {
  std::vector<TableOverflow> out;
  std::vector<std::int64_t> count(static_cast<std::size_t>(std::max(def.tableCount, 0)), 0);
  for (const RootTableEntry& root : def.rootTables)
    for (const std::unique_ptr<RecordNode>& r : tree.children(RecordParent(root.node)))
      CountRecords(def, *r, 1, count);
  for (const SatelliteMerge& m : satellites) {
    if (!m.existing && def.validTable(m.listed->table()))
      ++count[static_cast<std::size_t>(m.listed->table())];
    for (const RecordNode* a : m.added) CountRecords(def, *a, 1, count);
    for (const RecordNode* r : m.removed) CountRecords(def, *r, -1, count);
  }
  std::vector<std::int64_t> image(count.size(), 0);
  for (int t = 0; t < def.tableCount; ++t)
    image[static_cast<std::size_t>(ImageTableOf(def, t))] += count[static_cast<std::size_t>(t)];
  for (int t = 0; t < def.tableCount; ++t) {
    const std::int64_t held = image[static_cast<std::size_t>(t)];
    const std::uint64_t capacity = ImageTableCapacity(def, t);
    if (ImageTableOf(def, t) != t || held <= 0 || static_cast<std::uint64_t>(held) <= capacity) continue;
    out.push_back(
        {t, def.tables[static_cast<std::size_t>(t)].name, capacity, static_cast<std::uint64_t>(held)});
  }
  return out;
}

// A transponder's place among its satellite's records in the list.
int RowIn(const RecordNode& parent, const RecordNode* child) {
  const auto& children = parent.children();
  for (std::size_t i = 0; i < children.size(); ++i)
    if (children[i].get() == child) return static_cast<int>(i);
  return -1;
}

class Planner {
 public:
  Planner(const DataDefinition& def, const RecordTree& tree, const MergeOptions& options, MergePlan& plan)
      : def_(def), tree_(tree), options_(options), plan_(plan) {}

  bool read(const std::string& path) {
    const FileKind kind = RecogniseFile(path);
    if (kind != FileKind::XmlList && kind != FileKind::IniList)
      return fail(TR_TEXT("Quality", "Choose an XML or INI satellite list!"));
    if (def_.rootTables.empty() || def_.tableCount < 2) return fail(TR_TEXT("Quality", "No valid template!"));
    satelliteTable_ = def_.rootTables.front().table;
    const TableDefinition* sat = def_.table(satelliteTable_);
    if (!sat || !sat->hasChildTable()) return fail(TR_TEXT("Quality", "No valid template!"));
    transponderTable_ = sat->childTable;
    if (def_.fieldWithRole(transponderTable_, FieldRole::Frequency) < 0)
      return fail(FillText(TR_TEXT("Quality", "The template names no frequency field for \"%1\"!"),
                           {def_.tables[transponderTable_].name}));

    plan_.list = std::make_shared<RecordTree>(def_);
    const ImportResult r = ReadSatelliteList(def_, *plan_.list, path, plan_.skipped);
    if (r.end != ImportResult::End::Completed) {
      plan_.list.reset();
      plan_.skipped.clear();
      return fail(r.message.empty() ? std::string(TR_TEXT("Quality", "Failed to read the satellite list!"))
                                    : r.message);
    }
    satelliteFields_ = ProvidedFields(*sat, kind, true);
    transponderFields_ =
        ProvidedFields(def_.tables[static_cast<std::size_t>(transponderTable_)], kind, false);
    const int longitude = def_.fieldWithRole(satelliteTable_, FieldRole::Longitude);
    if (longitude >= 0 &&
        std::find(satelliteFields_.begin(), satelliteFields_.end(), longitude) != satelliteFields_.end())
      longitudeField_ = longitude;
    return true;
  }

  void plan() {
    indexSatellites();
    const RecordList& listed = plan_.list->children(RecordParent(def_.rootTables.front().node));
    for (std::size_t s = 0; s < listed.size(); ++s) {
      const RecordNode& l = *listed[s];
      SatelliteMerge m;
      m.listIndex = static_cast<int>(s);
      m.listed = &l;
      m.label = plan_.list->label(&l);
      m.existing = matchSatellite(l);
      if (!m.existing) {
        for (const std::unique_ptr<RecordNode>& tp : l.children()) m.added.push_back(tp.get());
        ++plan_.counts.satellitesAdded;
        plan_.counts.transpondersAdded += static_cast<int>(m.added.size());
        plan_.satellites.push_back(std::move(m));
        continue;
      }
      m.label = tree_.label(m.existing);
      // The field the satellites were matched by keeps its text.
      const TableDefinition& sat = def_.tables[static_cast<std::size_t>(satelliteTable_)];
      m.fields = Changes(sat, satelliteFields_, *m.existing, l,
                         longitudeField_ >= 0 ? longitudeField_ : sat.labelField);
      m.removalHeld = options_.removeMissing && heldSatellites_.count(&l) > 0;
      mergeTransponders(l, m);
      if (!m.fields.empty()) ++plan_.counts.satellitesChanged;
      if (!m.empty()) plan_.satellites.push_back(std::move(m));
    }
    plan_.counts.skipped = static_cast<int>(plan_.skipped.size());
    plan_.overflows = FindOverflows(def_, tree_, plan_.satellites);
  }

 private:
  bool fail(std::string message) {
    plan_.message = std::move(message);
    return false;
  }

  void indexSatellites() {
    const RecordList& open = tree_.children(RecordParent(def_.rootTables.front().node));
    for (std::size_t i = 0; i < open.size(); ++i) {
      satellites_.add(DeliveryKeyOf(def_, *open[i], longitudeField_ >= 0), i);
      openSatellites_.push_back(open[i].get());
    }
    {
      const RecordList& sats = plan_.list->children(RecordParent(def_.rootTables.front().node));
      std::vector<const RecordNode*> inserted;
      for (const auto& s : sats) inserted.push_back(s.get());
      // Skipped transponders name their satellite by its place in the file;
      // skipped satellites are not in the list tree, so count past them.
      std::map<int, bool> skippedSatellites;
      for (const SkippedListRecord& k : plan_.skipped)
        if (k.transponderIndex < 0) skippedSatellites[k.satelliteIndex] = true;
      for (const SkippedListRecord& k : plan_.skipped) {
        if (k.transponderIndex < 0) continue;
        int before = 0;
        for (const auto& [index, _] : skippedSatellites)
          if (index < k.satelliteIndex) ++before;
        const int at = k.satelliteIndex - before;
        if (at >= 0 && static_cast<std::size_t>(at) < inserted.size())
          heldSatellites_.emplace(inserted[at], true);
      }
    }
  }

  RecordNode* matchSatellite(const RecordNode& listed) {
    const std::size_t at = satellites_.take(DeliveryKeyOf(def_, listed, longitudeField_ >= 0));
    return at == kNoMatch ? nullptr : openSatellites_[at];
  }

  void mergeTransponders(const RecordNode& listed, SatelliteMerge& m) {
    const TableDefinition& t = def_.tables[static_cast<std::size_t>(transponderTable_)];
    // Open transponders not yet matched.
    CarrierIndex open(ToleranceHz(options_.toleranceMHz));
    const RecordList& existing = m.existing->children();
    for (std::size_t i = 0; i < existing.size(); ++i) open.add(CarrierKeyOf(def_, *existing[i]), i);
    std::unordered_map<const RecordNode*, bool> matched;
    for (const std::unique_ptr<RecordNode>& owned : listed.children()) {
      const RecordNode& l = *owned;
      const std::size_t at = open.take(CarrierKeyOf(def_, l));
      RecordNode* found = at == kNoMatch ? nullptr : existing[at].get();
      if (!found) {
        m.added.push_back(&l);
        ++plan_.counts.transpondersAdded;
        continue;
      }
      matched.emplace(found, true);
      std::vector<FieldChange> changes = Changes(t, transponderFields_, *found, l);
      if (changes.empty()) continue;
      m.changed.push_back({found, &l, tree_.label(found), std::move(changes)});
      ++plan_.counts.transpondersChanged;
    }
    if (!options_.removeMissing || m.removalHeld) return;
    for (const std::unique_ptr<RecordNode>& tp : m.existing->children()) {
      if (matched.count(tp.get())) continue;
      m.removed.push_back(tp.get());
      ++plan_.counts.transpondersRemoved;
    }
  }

  const DataDefinition& def_;
  const RecordTree& tree_;
  const MergeOptions& options_;
  MergePlan& plan_;
  int satelliteTable_ = -1;
  int transponderTable_ = -1;
  int longitudeField_ = -1;
  std::vector<int> satelliteFields_;
  std::vector<int> transponderFields_;
  DeliveryIndex satellites_;
  std::vector<RecordNode*> openSatellites_;
  std::unordered_map<const RecordNode*, bool> heldSatellites_;
};

}  // namespace

MergePlan PlanMerge(const DataDefinition& definition, const RecordTree& tree, const std::string& path,
                    const MergeOptions& options) {
  MergePlan plan;
  if (!tree.attached()) {
    plan.message = TR_TEXT("Quality", "No valid template!");
    return plan;
  }
  Planner planner(definition, tree, options, plan);
  if (!planner.read(path)) return plan;
  planner.plan();
  plan.ok = true;
  plan.definition = &definition;
  plan.tree = &tree;
  if (!options.leftOut.empty()) return LeaveOut(plan, options.leftOut);
  return plan;
}

MergePlan LeaveOut(const MergePlan& plan, const MergeLeaveOut& out) {
  if (!plan.ok || out.empty()) return plan;
  MergePlan kept = plan;
  kept.satellites.clear();
  kept.counts = {};
  kept.counts.skipped = plan.counts.skipped;
  for (const SatelliteMerge& full : plan.satellites) {
    const int s = full.listIndex;
    if (!full.existing && out.satellites.count(s)) continue;
    SatelliteMerge m = full;
    if (out.satelliteFields.count(s)) m.fields.clear();
    const auto leftOut = [&](const RecordNode* listed) {
      return full.listed && out.transponders.count({s, RowIn(*full.listed, listed)}) > 0;
    };
    m.added.clear();
    for (const RecordNode* a : full.added)
      if (!leftOut(a)) m.added.push_back(a);
    m.changed.clear();
    for (const TransponderChange& c : full.changed)
      if (!leftOut(c.listed)) m.changed.push_back(c);
    m.removed.clear();
    for (RecordNode* r : full.removed)
      if (!out.removals.count(r)) m.removed.push_back(r);
    if (m.empty()) continue;
    if (!m.existing) ++kept.counts.satellitesAdded;
    if (m.existing && !m.fields.empty()) ++kept.counts.satellitesChanged;
    kept.counts.transpondersAdded += static_cast<int>(m.added.size());
    kept.counts.transpondersChanged += static_cast<int>(m.changed.size());
    kept.counts.transpondersRemoved += static_cast<int>(m.removed.size());
    kept.satellites.push_back(std::move(m));
  }
  if (plan.definition && plan.tree)
    kept.overflows = FindOverflows(*plan.definition, *plan.tree, kept.satellites);
  return kept;
}

std::string DescribeSkip(const SkippedListRecord& s) {
  if (s.transponderIndex < 0)
    return FillText(TR_TEXT("Quality", "Satellite:%1 skipped: \"%2\" is %3, must be %4"),
                    {s.satellite, s.field, s.value, s.range});
  return FillText(TR_TEXT("Quality", "Satellite:%1, transponder %2 skipped: \"%3\" is %4, must be %5"),
                  {s.satellite, std::to_string(s.transponderIndex + 1), s.field, s.value, s.range});
}

std::vector<std::string> DescribeMerge(const MergePlan& plan) {
  std::vector<std::string> lines;
  if (!plan.ok) {
    lines.push_back(plan.message);
    return lines;
  }
  const RecordTree* list = plan.list.get();
  for (const SatelliteMerge& m : plan.satellites) {
    lines.push_back(FillText(
        m.existing ? TR_TEXT("Quality", "Satellite %1") : TR_TEXT("Quality", "New satellite %1"), {m.label}));
    for (const FieldChange& c : m.fields) lines.push_back("  " + c.name + ": " + c.before + " -> " + c.after);
    for (const RecordNode* tp : m.added)
      lines.push_back(FillText(TR_TEXT("Quality", "  added %1"), {list->label(tp)}));
    for (const TransponderChange& c : m.changed) {
      std::string line = FillText(TR_TEXT("Quality", "  changed %1:"), {c.label});
      for (std::size_t i = 0; i < c.fields.size(); ++i)
        line += (i ? ", " : " ") + c.fields[i].name + " " + c.fields[i].before + " -> " + c.fields[i].after;
      lines.push_back(line);
    }
    // Labels come from the definition alone, so the list's tree names open records too.
    for (const RecordNode* tp : m.removed)
      lines.push_back(FillText(TR_TEXT("Quality", "  removed %1"), {list->label(tp)}));
    if (m.removalHeld)
      lines.push_back(TR_TEXT("Quality", "  missing transponders kept: some of the list's were skipped"));
  }
  for (const SkippedListRecord& s : plan.skipped) lines.push_back(DescribeSkip(s));
  for (const TableOverflow& o : plan.overflows) lines.push_back(DescribeOverflow(o));
  return lines;
}

std::string DescribeOverflow(const TableOverflow& o) {
  return FillText(o.over() == 1 ? TR_TEXT("Quality", "%1: %2 record would not fit (capacity %3)")
                                : TR_TEXT("Quality", "%1: %2 records would not fit (capacity %3)"),
                  {o.tableName, std::to_string(o.over()), std::to_string(o.capacity)});
}

std::string SummarizeMerge(const MergePlan& plan) {
  std::string text = SummarizeMerge(plan.counts);
  for (std::size_t i = 0; i < plan.overflows.size(); ++i)
    text += FillText(i ? TR_TEXT("Quality", ", %1 %2") : TR_TEXT("Quality", "; would not fit: %1 %2"),
                     {plan.overflows[i].tableName, std::to_string(plan.overflows[i].over())});
  return text;
}

std::string SummarizeMerge(const MergeCounts& c) {
  return FillText(TR_TEXT("Quality",
                          "Satellites: %1 added, %2 changed; transponders: %3 added, %4 changed, %5 removed; "
                          "skipped: %6"),
                  {std::to_string(c.satellitesAdded), std::to_string(c.satellitesChanged),
                   std::to_string(c.transpondersAdded), std::to_string(c.transpondersChanged),
                   std::to_string(c.transpondersRemoved), std::to_string(c.skipped)});
}

}  // namespace tavrenol
