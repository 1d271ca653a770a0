#include "quality/Duplicates.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "model/TextRules.h"
#include "quality/Validation.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

const std::string* TextOf(const RecordNode& record, int field) {
  if (field < 0 || static_cast<std::size_t>(field) >= record.texts().size()) return nullptr;
  return &record.texts()[static_cast<std::size_t>(field)];
}

// The fields compared by the field rule: the unique shown fields, or failing
// those every shown field.
struct KeyFields {
  std::vector<int> fields;
  DuplicateRule rule = DuplicateRule::ShownFields;
};

KeyFields KeyFieldsOf(const DataDefinition& definition, int table) {
  KeyFields k;
  const TableDefinition* t = definition.table(table);
  if (!t) return k;
  for (int i = 0; i < t->fieldCount; ++i) {
    const FieldDefinition& f = t->fields[static_cast<std::size_t>(i)];
    if (f.display != 0 && f.unique != 0) k.fields.push_back(i);
  }
  if (!k.fields.empty()) {
    k.rule = DuplicateRule::UniqueFields;
    return k;
  }
  k.fields = definition.shownFields(table);
  return k;
}

std::string KeyOf(const RecordNode& record, const std::vector<int>& fields) {
  std::string key;
  for (const int i : fields) {
    if (const std::string* text = TextOf(record, i))
      for (const char c : *text) key += LowerAscii(c);
    key += '\x1f';  // no text holds it, so no two field lists run together
  }
  return key;
}

class Finder {
 public:
  Finder(const DataDefinition& definition, double toleranceMHz)
      : def_(definition), tolerance_(ToleranceHz(toleranceMHz)) {}

  void visit(const RecordTree& tree, RecordParent parent, std::vector<DuplicateGroup>& out) {
    const RecordList& records = tree.children(parent);
    if (records.empty()) return;
    const int table = records.front()->table();
    const KeyFields keys = KeyFieldsOf(def_, table);
    const bool byFrequency = def_.fieldWithRole(table, FieldRole::Frequency) >= 0;

    // Groups of this parent, by their first record; the indexes lead to them.
    std::vector<DuplicateGroup> groups;
    std::unordered_map<std::string, std::size_t> byKey;
    CarrierIndex carriers(tolerance_);
    for (const std::unique_ptr<RecordNode>& owned : records) {
      RecordNode* r = owned.get();
      std::size_t group = groups.size();
      DuplicateRule rule = keys.rule;
      const CarrierKey carrier = byFrequency ? CarrierKeyOf(def_, *r) : CarrierKey{};
      if (const std::size_t same = carriers.find(carrier); same != kNoMatch) {
        group = same;
        rule = DuplicateRule::Frequency;
      }
      std::string key = KeyOf(*r, keys.fields);
      if (group == groups.size()) {
        const auto found = byKey.find(key);
        if (found != byKey.end()) group = found->second;
      }
      if (group != groups.size()) {
        groups[group].duplicates.push_back(r);
        groups[group].rules.push_back(rule);
      } else {
        DuplicateGroup g;
        g.table = table;
        g.parent = parent;
        g.first = r;
        groups.push_back(std::move(g));
        byKey.emplace(std::move(key), group);
        carriers.add(carrier, group);
      }
    }
    for (DuplicateGroup& g : groups)
      if (!g.duplicates.empty()) out.push_back(std::move(g));
    for (const std::unique_ptr<RecordNode>& owned : records)
      if (!owned->children().empty()) visit(tree, RecordParent(owned.get()), out);
  }

 private:
  const DataDefinition& def_;
  std::int64_t tolerance_;
};

}  // namespace

bool RemovalStands(const RecordTree& tree, const DuplicateRemoval& r) {
  return r.keep && r.remove && r.keep != r.remove && tree.rowOf(r.keep) >= 0 && tree.rowOf(r.remove) >= 0 &&
         tree.parentOf(r.keep) == tree.parentOf(r.remove);
}

std::vector<DuplicateGroup> FindDuplicates(const DataDefinition& definition, const RecordTree& tree,
                                           double toleranceMHz) {
  std::vector<DuplicateGroup> out;
  if (!tree.attached()) return out;
  Finder finder(definition, toleranceMHz);
  for (const RootTableEntry& root : definition.rootTables) finder.visit(tree, RecordParent(root.node), out);
  return out;
}

std::string DescribeRule(DuplicateRule rule, double toleranceMHz) {
  switch (rule) {
    case DuplicateRule::Frequency: {
      char mhz[32];
      std::snprintf(mhz, sizeof mhz, "%g", toleranceMHz);
      return FillText(
          TR_TEXT("Quality", "same polarisation and stream, frequency within %1 MHz, bands overlapping"),
          {mhz});
    }
    case DuplicateRule::UniqueFields:
      return TR_TEXT("Quality", "same unique fields");
    case DuplicateRule::ShownFields:
      return TR_TEXT("Quality", "same texts in every shown field");
  }
  return {};
}

std::vector<DuplicateRemoval> AllRemovals(const std::vector<DuplicateGroup>& groups) {
  std::vector<DuplicateRemoval> out;
  for (const DuplicateGroup& g : groups)
    for (RecordNode* d : g.duplicates) out.push_back({g.first, d});
  return out;
}

int CountRemovals(const RecordTree& tree, const std::vector<DuplicateRemoval>& removals) {
  int n = 0;
  for (const DuplicateRemoval& r : removals)
    if (RemovalStands(tree, r)) ++n;
  return n;
}

}  // namespace tavrenol
