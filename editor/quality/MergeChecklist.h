// The merge preview's checklist: each change of a plan as a row under its
// satellite, ticked unless the person leaves it out. The dialog shows the
// rows and forwards the person's ticks; leftOut() is what the merge then
// leaves out (MergeOptions::leftOut), named so that it holds when the same
// list is planned again.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "quality/MergeList.h"

namespace tavrenol {

enum class MergeRowKind {
  Fields,   // the matched satellite's own fields
  Added,    // a transponder of the list that is new
  Changed,  // a transponder of the list that changes an open one
  Removal,  // an open transponder the list does not hold
};

enum class TickState { Unticked, Partly, Ticked };

struct MergeChecklistRow {
  MergeRowKind kind = MergeRowKind::Added;
  int transponder = -1;                // Added, Changed: its place in the list's satellite
  const RecordNode* record = nullptr;  // Removal: the open transponder
  std::string label;    // the transponder as the person reads it ("11494 H 22000"); empty for Fields
  std::string changes;  // Fields, Changed: "Symbol Rate 22000 -> 27500, ..."
  bool ticked = true;
};

struct MergeChecklistSatellite {
  int listIndex = -1;
  std::string label;
  bool existing = false;     // matched in the open records; otherwise new
  bool removalHeld = false;  // SatelliteMerge::removalHeld
  std::vector<MergeChecklistRow> rows;
  bool ticked = true;  // a satellite without rows is ticked itself
};

class MergeChecklist {
 public:
  MergeChecklist() = default;
  // The rows of the whole plan (planned with nothing left out), ticked
  // unless out names them.
  MergeChecklist(const MergePlan& whole, const MergeLeaveOut& out);

  const std::vector<MergeChecklistSatellite>& satellites() const { return satellites_; }
  // A satellite with rows is ticked as they are: all, some or none.
  TickState state(std::size_t satellite) const;
  // Ticks or clears the satellite and every row under it.
  void tickSatellite(std::size_t satellite, bool on);
  void tickRow(std::size_t satellite, std::size_t row, bool on);

  MergeLeaveOut leftOut() const;

 private:
  std::vector<MergeChecklistSatellite> satellites_;
};

}  // namespace tavrenol
