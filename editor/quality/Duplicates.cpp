#include "quality/Duplicates.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <unordered_map>

#include "model/TextRules.h"
#include "quality/Validation.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

// Symbol rates beyond this are read as this (a thousand times any carrier's).
constexpr std::int64_t kMaxRate = 1'000'000'000'000;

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

// A first record of a group as the frequency rule finds it again.
struct Carrier {
  std::size_t group = 0;
  std::int64_t symbolRate = -1;
};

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

    // Groups of this parent, by their first record; the maps lead to them.
    std::vector<DuplicateGroup> groups;
    std::unordered_map<std::string, std::size_t> byKey;
    // Per polarisation and stream, the first records' frequencies.
    std::map<std::string, std::multimap<std::int64_t, Carrier>> byBand;
    for (const std::unique_ptr<RecordNode>& owned : records) {
      RecordNode* r = owned.get();
      std::size_t group = groups.size();
      DuplicateRule rule = keys.rule;
      const std::int64_t hz = byFrequency ? FrequencyHz(def_, *r) : -1;
      const std::int64_t rate = hz >= 0 ? SymbolRate(def_, *r) : -1;
      std::string band;
      if (hz >= 0) {
        band = std::to_string(PolarizationValue(def_, *r)) + '\x1f' + StreamKey(def_, *r);
        // The nearest earlier first record of the same polarisation and
        // stream within the tolerance whose band overlaps this one's.
        const auto& carriers = byBand[band];
        std::int64_t best = -1;
        for (auto it = carriers.lower_bound(hz - tolerance_);
             it != carriers.end() && it->first <= hz + tolerance_; ++it) {
          if (!BandsOverlap(it->first, it->second.symbolRate, hz, rate)) continue;
          const std::int64_t distance = std::llabs(it->first - hz);
          if (best < 0 || distance < best) {
            best = distance;
            group = it->second.group;
          }
        }
        if (group != groups.size()) rule = DuplicateRule::Frequency;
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
        if (hz >= 0) byBand[band].emplace(hz, Carrier{group, rate});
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

const FieldDefinition* FieldOf(const DataDefinition& definition, int table, int field) {
  return &definition.tables[static_cast<std::size_t>(table)].fields[static_cast<std::size_t>(field)];
}

}  // namespace

bool RemovalStands(const RecordTree& tree, const DuplicateRemoval& r) {
  return r.keep && r.remove && r.keep != r.remove && tree.rowOf(r.keep) >= 0 && tree.rowOf(r.remove) >= 0 &&
         tree.parentOf(r.keep) == tree.parentOf(r.remove);
}

std::int64_t ToleranceHz(double toleranceMHz) {
  if (!(toleranceMHz > 0)) return 0;
  return static_cast<std::int64_t>(std::llround(std::min(toleranceMHz, 1e6) * 1e6));
}

std::int64_t FrequencyHz(const DataDefinition& definition, const RecordNode& record) {
  const int field = definition.fieldWithRole(record.table(), FieldRole::Frequency);
  const std::string* text = TextOf(record, field);
  if (!text) return -1;
  const std::string_view value = StoredPart(*text);
  if (!HasDigit(value)) return -1;
  const std::int64_t v = ReadSignedDecimal(value);
  if (v < 0) return -1;
  const FieldDefinition& f = *FieldOf(definition, record.table(), field);
  const auto scale = static_cast<std::int64_t>(TextUnitFactor(f));
  // Far beyond any tuner; kept from overflowing.
  return std::min<std::int64_t>(v, INT64_MAX / 4 / std::max<std::int64_t>(scale, 1)) * scale;
}

std::int64_t SymbolRate(const DataDefinition& definition, const RecordNode& record) {
  const int field = definition.fieldWithRole(record.table(), FieldRole::SymbolRate);
  const std::string* text = TextOf(record, field);
  if (!text) return -1;
  const std::string_view value = StoredPart(*text);
  if (!HasDigit(value)) return -1;
  const std::int64_t v = ReadSignedDecimal(value);
  if (v <= 0) return -1;
  // Symbol rates are counted in symbols per second; a "(K)" mark shows kS/s.
  // Capped far beyond any carrier, so that sums cannot overflow.
  const auto scale = static_cast<std::int64_t>(TextUnitFactor(*FieldOf(definition, record.table(), field)));
  return v > kMaxRate / scale ? kMaxRate : v * scale;
}

std::string StreamKey(const DataDefinition& definition, const RecordNode& record) {
  std::string key;
  for (const FieldRole role :
       {FieldRole::StreamId, FieldRole::PlsMode, FieldRole::PlsCode, FieldRole::T2miPlpId}) {
    const std::string* text = TextOf(record, definition.fieldWithRole(record.table(), role));
    if (!text) continue;
    const std::string_view value = StoredPart(*text);
    // "Auto:2" and "2", "007" and "7" store the same value.
    if (HasDigit(value))
      key += std::to_string(ReadSignedDecimal(value));
    else
      key += LowerAscii(value);
    key += '\x1f';
  }
  return key;
}

bool BandsOverlap(std::int64_t hzA, std::int64_t symbolRateA, std::int64_t hzB, std::int64_t symbolRateB) {
  if (symbolRateA <= 0 || symbolRateB <= 0) return true;
  // distance < (a + b) / 2 * 1.35, in whole numbers: 200 * distance < 135 * (a + b).
  const std::int64_t distance = std::min<std::int64_t>(std::llabs(hzA - hzB), kMaxRate * 2);
  return 200 * distance < 135 * (std::min(symbolRateA, kMaxRate) + std::min(symbolRateB, kMaxRate));
}

bool SameCarrier(const DataDefinition& definition, const RecordNode& a, const RecordNode& b,
                 std::int64_t toleranceHz) {
  if (a.table() != b.table()) return false;
  const std::int64_t hzA = FrequencyHz(definition, a);
  const std::int64_t hzB = FrequencyHz(definition, b);
  if (hzA < 0 || hzB < 0 || std::llabs(hzA - hzB) > std::max<std::int64_t>(toleranceHz, 0)) return false;
  return PolarizationValue(definition, a) == PolarizationValue(definition, b) &&
         StreamKey(definition, a) == StreamKey(definition, b) &&
         BandsOverlap(hzA, SymbolRate(definition, a), hzB, SymbolRate(definition, b));
}

std::int64_t PolarizationValue(const DataDefinition& definition, const RecordNode& record) {
  const std::string* text = TextOf(record, definition.fieldWithRole(record.table(), FieldRole::Polarization));
  if (!text) return -1;
  return ReadSignedDecimal(StoredPart(*text));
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
          TR_TEXT("Quality", "same polarization and stream, frequency within %1 MHz, bands overlapping"),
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
