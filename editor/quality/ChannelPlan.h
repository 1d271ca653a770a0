// The channel plan: the numbers viewers see (the services' channel number
// field), computed as a plan first and applied as one undoable step.
//
//   PlanNumbering     number a set of services: first number and step, per
//                     group, closing the gaps or clearing; what happens where
//                     a number is taken
//   PlanReferenceOrder  give services the numbers of a reference order (a
//                     "number;name;ONID-TSID-SID" text list, another image or
//                     workbook, a VDR channels.conf), matched by ids, then by
//                     name within the service type
//   ApplyNumberPlan   makes either plan's changes as one step
//   ComputeStatistics counts per delivery system, delivery record and
//                     transponder
//
// The services themselves, their fields and the text list written out are
// in session/PlanServices.h, which Save As reaches too.
//
// Nothing here changes the records except ApplyNumberPlan. A plan refers to
// the tree's records and stays valid until the tree changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/broadcast/BroadcastImport.h"
#include "model/DataDefinition.h"
#include "model/Outcome.h"
#include "model/RecordTree.h"
#include "session/PlanServices.h"

namespace tavrenol {

class EditorSession;

// ---------------------------------------------------------------- plans

// One service whose number changes.
struct NumberChange {
  RecordNode* record = nullptr;
  int before = 0;
  int after = 0;  // 0: the number is cleared
};

// A plan is ok when it can be applied; message says why not (a number
// taken under TakenNumbers::Stop, numbers beyond the field's range).
struct NumberPlan : Outcome {
  std::vector<NumberChange> changes;  // in the order numbered
  int numbered = 0;                   // services of the scope given a number (changed or not)
  int cleared = 0;                    // services whose number goes
  int moved = 0;                      // services outside the scope moved off a taken number
  // Under Stop: the services outside the scope holding a number the plan
  // would give, with that number.
  std::vector<NumberChange> taken;
};

// Makes the plan's changes as one step named stepText ("Number Services").
// False (nothing changes) when the plan is not ok, has no change or the
// tree no longer holds a record of it.
bool ApplyNumberPlan(EditorSession& session, const NumberPlan& plan, const std::string& stepText);

// ---------------------------------------------------------------- numbering

enum class NumberingAction {
  Number,     // first, first + step, ... in the scope's order
  CloseGaps,  // numbered services keep their order and take first, first + step, ...
  Clear,      // every number of the scope goes
};
enum class NumberingOrder { AsGiven, ByNumber, ByName };
enum class NumberGroups { None, DeliveryRecord, ServiceKind };
// A number the plan gives that a service outside the scope holds, in the
// same delivery system.
enum class TakenNumbers {
  ShiftFollowing,  // that service and those numbered after it move up as far as needed
  Swap,            // that service takes the old number of the one taking its number
  Stop,            // nothing is planned; the plan lists them
};

struct NumberingOptions {
  NumberingAction action = NumberingAction::Number;
  NumberingOrder order = NumberingOrder::AsGiven;
  int first = 1;  // CloseGaps with first 0: from the lowest number the scope holds
  int step = 1;
  NumberGroups groups = NumberGroups::None;
  // With groups: 0 numbers each group on from the last of the one before;
  // N starts group k at first + k * N (TV 1, radio 1001, data 2001).
  int groupStride = 0;
  TakenNumbers taken = TakenNumbers::ShiftFollowing;
};

NumberPlan PlanNumbering(const DataDefinition& definition, const RecordTree& tree, const PlanScope& scope,
                         const NumberingOptions& options);

// ---------------------------------------------------------------- reference orders

// One entry of a reference order. Ids and type are -1 where it names none.
struct ReferenceEntry {
  int number = 0;
  std::string name;
  int onid = -1, tsid = -1, sid = -1;
  int serviceType = -1;
  // The transponder it is on, where the reference knows it (an image, a
  // channel list): breaks a tie between services with the same ids.
  std::int64_t frequencyHz = -1;
  int polarization = -1;
  int line = 0;  // 1-based line in a text list, or position
};

struct ReferenceOrder : Outcome {
  std::string name;  // the file's name without folder
  std::vector<ReferenceEntry> entries;
  int skippedLines = 0;  // lines that are no entry (comments, headers, no ids)
};

// A "number;name;ONID-TSID-SID" text list (UTF-8, with or without a
// byte-order mark; decimal ids). Lines whose first field is no number or
// which name no ids are skipped.
ReferenceOrder ReadReferenceText(std::string_view bytes, std::string_view name);
// A reference from a file of any kind the editor reads: a text list; an
// image or workbook (the numbers its services hold, read through the
// template); a channel list (its order and VDR's ":@N" groups).
ReferenceOrder ReadReferenceFile(const DataDefinition& definition, const std::string& path);

// What happens to services of the scope the reference does not name.
enum class UnlistedServices { Keep, NumberAfterLast, Clear };

struct OrderOptions {
  bool keepListNumbers = true;  // false: consecutive from firstNumber in the list's order
  int firstNumber = 1;
  UnlistedServices unlisted = UnlistedServices::Keep;
};

enum class MatchedBy { Ids, Name };
struct OrderMatch {
  std::size_t entry = 0;  // index into the reference's entries
  RecordNode* record = nullptr;
  MatchedBy by = MatchedBy::Ids;
  int before = 0;
  int after = 0;
};

struct OrderPlan : NumberPlan {
  std::vector<OrderMatch> matches;            // in the reference's order
  std::vector<std::size_t> unmatchedEntries;  // entries no service answers
  std::vector<RecordNode*> unlisted;          // services of the scope the reference does not name
  int matchedByIds = 0;
  int matchedByName = 0;
  // Unlisted services kept on a number a listed one now takes.
  int clashes = 0;
};

OrderPlan PlanReferenceOrder(const DataDefinition& definition, const RecordTree& tree, const PlanScope& scope,
                             const ReferenceOrder& reference, const OrderOptions& options = {});

// ---------------------------------------------------------------- statistics

struct ServiceCounts {
  std::uint64_t transponders = 0;
  std::uint64_t services = 0;
  std::uint64_t tv = 0, radio = 0, data = 0, other = 0;
  std::uint64_t sd = 0, hd = 0, uhd = 0;
  std::uint64_t free = 0, scrambled = 0;
  std::uint64_t numbered = 0, unnumbered = 0;
  std::uint64_t favourites = 0, parentalLocks = 0, skipped = 0;
  // Numbers held by more than one service of the node.
  std::uint64_t numbersUsedTwice = 0;
};

enum class StatisticsLevel { DeliverySystem, DeliveryRecord, Transponder };

struct PlanStatistics {
  StatisticsLevel level = StatisticsLevel::DeliverySystem;
  std::string name;  // the outline node's text, or the record's label
  RecordParent node;
  ServiceCounts counts;
  std::vector<PlanStatistics> children;  // one level down, down to depth
};

// Per delivery system that holds records, down to depth (DeliverySystem:
// the systems only; Transponder: every level).
std::vector<PlanStatistics> ComputeStatistics(const DataDefinition& definition, const RecordTree& tree,
                                              StatisticsLevel depth = StatisticsLevel::DeliveryRecord);
// The counts of one node (a delivery system's outline node, a delivery
// record or a transponder) with its children one level down; any other
// node gives zeros.
PlanStatistics StatisticsOf(const DataDefinition& definition, const RecordTree& tree, RecordParent node);

std::string StatisticsText(const std::vector<PlanStatistics>& statistics);
std::string StatisticsJson(const std::vector<PlanStatistics>& statistics);

}  // namespace tavrenol
