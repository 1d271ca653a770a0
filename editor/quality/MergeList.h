// Merging a satellite list (XML or INI) into the open records instead of
// replacing them. The list is read leniently through the table of file kinds
// (ReadSatelliteList, FileKinds.h) into a scratch tree of
// the same definition, so it is read exactly as an import reads it; the plan
// then says per satellite what would be added, changed and removed, and
// applying it (ApplyMergePlan, QualityCommands.h) changes the tree only as
// the plan says.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "exchange/FileKinds.h"
#include "model/DataDefinition.h"
#include "model/Outcome.h"
#include "model/RecordTree.h"
#include "quality/Duplicates.h"

namespace tavrenol {

// Changes of a plan the person left out. Satellites and transponders of the
// list are named by their places in it, so the choice holds when the same
// list is planned again; removals by the open record that stays.
struct MergeLeaveOut {
  std::set<int> satellites;                    // new satellites (with their transponders) not added
  std::set<int> satelliteFields;               // matched satellites whose own fields stay
  std::set<std::pair<int, int>> transponders;  // (satellite, transponder): not added or changed
  std::set<const RecordNode*> removals;        // open transponders that stay
  bool empty() const {
    return satellites.empty() && satelliteFields.empty() && transponders.empty() && removals.empty();
  }
};

struct MergeOptions {
  double toleranceMHz = kDefaultToleranceMHz;
  // Transponders of a matched satellite that the list does not hold go.
  bool removeMissing = false;
  // What the plan leaves out of what the list would change.
  MergeLeaveOut leftOut;
};

struct FieldChange {
  int field = -1;
  std::string name;
  std::string before;
  std::string after;
};

struct TransponderChange {
  RecordNode* record = nullptr;  // in the open tree
  const RecordNode* listed = nullptr;
  std::string label;
  std::vector<FieldChange> fields;
};

struct SatelliteMerge {
  int listIndex = -1;  // the list's satellite's place among the list's satellites
  std::string label;
  RecordNode* existing = nullptr;      // the matched satellite; nullptr: the list's satellite is new
  const RecordNode* listed = nullptr;  // the list's satellite (in the plan's list tree)
  std::vector<FieldChange> fields;     // the matched satellite's own changes
  std::vector<const RecordNode*> added;
  std::vector<TransponderChange> changed;
  std::vector<RecordNode*> removed;
  // Missing transponders were not removed: some of the list's transponders
  // for this satellite were skipped, and they might have matched.
  bool removalHeld = false;
  bool empty() const {
    return existing && fields.empty() && added.empty() && changed.empty() && removed.empty() && !removalHeld;
  }
};

struct MergeCounts {
  int satellitesAdded = 0;
  int satellitesChanged = 0;
  int transpondersAdded = 0;
  int transpondersChanged = 0;
  int transpondersRemoved = 0;
  int skipped = 0;
  bool any() const {
    return satellitesAdded + satellitesChanged + transpondersAdded + transpondersChanged +
               transpondersRemoved >
           0;
  }
};

// A table (as the image holds it) that would hold more records after the
// merge than it has room for: a saved image leaves the rest out.
struct TableOverflow {
  int table = -1;
  std::string tableName;
  std::uint64_t capacity = 0;
  std::uint64_t records = 0;  // what the tree would hold after the merge
  std::uint64_t over() const { return records > capacity ? records - capacity : 0; }
};

// message: why there is no plan.
struct MergePlan : Outcome {
  // Satellites with something to do, in the list's order; matched satellites
  // that stay exactly as they are are left out.
  std::vector<SatelliteMerge> satellites;
  std::vector<SkippedListRecord> skipped;
  MergeCounts counts;
  // Tables the merged records would not fit, in table order.
  std::vector<TableOverflow> overflows;
  // Holds the list's records that the plan points to.
  std::shared_ptr<RecordTree> list;
  // What the plan was made for; the counts of what would not fit are taken
  // again from them when changes are left out.
  const DataDefinition* definition = nullptr;
  const RecordTree* tree = nullptr;
};

// The plan without the changes left out: its counts, and what would not fit,
// taken again. Matched satellites left with nothing to do drop out.
MergePlan LeaveOut(const MergePlan& plan, const MergeLeaveOut& leftOut);

// Reads the list at path (".xml" or ".ini", any case) and plans its merge
// into tree. Values outside their ranges skip their record (a satellite with
// its transponders) and are listed. Satellites are matched by the longitude
// field when the list gives it, otherwise (INI lists) by their name ignoring
// case; transponders within a matched satellite by polarisation and
// frequency within the tolerance, each to at most one. What options.leftOut
// names is left out of the plan.
MergePlan PlanMerge(const DataDefinition& definition, const RecordTree& tree, const std::string& path,
                    const MergeOptions& options = {});

// The preview in lines: per satellite what is added, changed (old and new
// values) and removed, then the skipped records, then per table how many
// records would not fit.
std::vector<std::string> DescribeMerge(const MergePlan& plan);
// "Satellites: 2 added, 5 changed; transponders: ... ; skipped: 1".
std::string SummarizeMerge(const MergeCounts& counts);
// The same for a plan, followed by the tables it would overfill:
// "...; skipped: 1; would not fit: Satellite 31".
std::string SummarizeMerge(const MergePlan& plan);
// "Satellite: 31 records would not fit (capacity 256)".
std::string DescribeOverflow(const TableOverflow& overflow);
// One line for a skipped record.
std::string DescribeSkip(const SkippedListRecord& skip);

}  // namespace tavrenol
