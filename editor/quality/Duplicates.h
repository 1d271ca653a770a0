// The duplicate finder: records that repeat an earlier sibling, by the
// identity rules (Identity.h) and the template's unique fields. RemoveSelectedDuplicates
// (QualityCommands.h) removes what it finds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/DataDefinition.h"
#include "model/Identity.h"
#include "model/RecordTree.h"

namespace tavrenol {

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
