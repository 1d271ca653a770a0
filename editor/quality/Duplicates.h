// The duplicate finder: records that repeat an earlier sibling, by rules the
// template drives (field roles and unique fields). RemoveSelectedDuplicates
// (QualityCommands.h) removes what it finds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/DataDefinition.h"
#include "model/RecordTree.h"

namespace tavrenol {

inline constexpr double kDefaultToleranceMHz = 2.0;

// A record's frequency in Hz, read from its table's frequency field (by its
// role, unit and unit mark); -1 when the table has none or the text is no
// number.
std::int64_t FrequencyHz(const DataDefinition& definition, const RecordNode& record);
// The value a record's polarisation field stores (a choice's value, or the
// number itself); -1 when the table has no polarisation field.
std::int64_t PolarizationValue(const DataDefinition& definition, const RecordNode& record);
// The tolerance in Hz, never negative.
std::int64_t ToleranceHz(double toleranceMHz);
// A record's symbol rate in symbols per second, read from its table's
// symbol rate field (by its role and unit mark); -1 when the table has none
// or the text is no positive number.
std::int64_t SymbolRate(const DataDefinition& definition, const RecordNode& record);
// What tells carriers on one frequency apart: the stored values of the
// stream id, PLS mode, PLS code and T2-MI PLP id fields the table has, in
// one text; empty when it has none of them.
std::string StreamKey(const DataDefinition& definition, const RecordNode& record);
// True when two carriers' occupied bands overlap: their distance is below
// half the sum of their symbol rates times the roll-off margin 1.35. True
// when either symbol rate is unknown (-1), so that only the tolerance counts.
bool BandsOverlap(std::int64_t hzA, std::int64_t symbolRateA, std::int64_t hzB, std::int64_t symbolRateB);
// The transponder rule for two records of one table: frequencies within the
// tolerance, the same polarisation and stream, and overlapping bands. False
// when either has no frequency.
bool SameCarrier(const DataDefinition& definition, const RecordNode& a, const RecordNode& b,
                 std::int64_t toleranceHz);

enum class DuplicateRule {
  Frequency,     // same polarisation and stream, frequencies within the tolerance, bands overlapping
  UniqueFields,  // every unique field equal, ignoring case
  ShownFields,   // a table without unique fields: every shown field equal, ignoring case
};

// The first record of a group, which stays, and the later siblings that
// duplicate it, in sibling order.
struct DuplicateGroup {
  int table = -1;
  RecordParent parent;
  RecordNode* first = nullptr;
  std::vector<RecordNode*> duplicates;
  std::vector<DuplicateRule> rules;  // one per duplicate: the rule that matched it
};

// Every group, parent by parent in tree order. Records of one parent are
// compared only with each other. A table with a frequency field takes the
// frequency rule and the field rule; every other table the field rule.
std::vector<DuplicateGroup> FindDuplicates(const DataDefinition& definition, const RecordTree& tree,
                                           double toleranceMHz = kDefaultToleranceMHz);

// Why a duplicate was found, in words.
std::string DescribeRule(DuplicateRule rule, double toleranceMHz);

// One record to remove and the one it duplicates, which takes its children.
struct DuplicateRemoval {
  RecordNode* keep = nullptr;
  RecordNode* remove = nullptr;
};

// Every duplicate of every group.
std::vector<DuplicateRemoval> AllRemovals(const std::vector<DuplicateGroup>& groups);

struct RemovalReport {
  int removed = 0;  // records that went (their children stay)
  int moved = 0;    // children moved under the record they duplicated
};

// True while both records stand in the tree as two siblings, so that the
// removal can run.
bool RemovalStands(const RecordTree& tree, const DuplicateRemoval& removal);

// Records that go when these removals run: every removed record (its
// children stay). Removals whose records are not siblings in the tree count nothing.
int CountRemovals(const RecordTree& tree, const std::vector<DuplicateRemoval>& removals);

}  // namespace tavrenol
