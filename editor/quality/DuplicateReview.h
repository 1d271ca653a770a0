// What Find Duplicates shows and what the person chose in it: the groups
// found, parent by parent, which record of each group is kept and which of
// the others go. The dialog shows this and forwards the person's choices;
// removals() is what RemoveSelectedDuplicates (QualityCommands.h) runs.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/DataDefinition.h"
#include "model/RecordTree.h"
#include "quality/Duplicates.h"

namespace tavrenol {

// One record of a group, with the texts its row shows.
struct DuplicateMember {
  RecordNode* record = nullptr;
  // The frequency in the human form, or the record's label when its table
  // has no frequency field.
  std::string label;
  std::string polarization, symbolRate, system;  // empty when the table has no such field
  std::string rule;  // why it repeats the group's kept record; empty for the kept one
  bool ticked = true;
};

struct DuplicateReviewGroup {
  RecordParent parent;
  std::string parentText;  // the parent as the tree names it
  std::vector<DuplicateMember> members;
  std::size_t keep = 0;  // the member that stays and takes the others' children
};

class DuplicateReview {
 public:
  // Finds the groups again (after a removal, or under another tolerance);
  // each keeps its first record and ticks the others.
  void find(const DataDefinition& definition, const RecordTree& tree, double toleranceMHz);

  const std::vector<DuplicateReviewGroup>& groups() const { return groups_; }
  bool isKept(std::size_t group, std::size_t member) const;
  // True when the member goes: ticked and not the kept one.
  bool goes(std::size_t group, std::size_t member) const;

  // The member becomes the one its group keeps; the one kept so far is
  // ticked to go in its place. False when it is kept already or no member.
  bool keep(std::size_t group, std::size_t member);
  // Ticks or clears a member; the kept member has no tick (false).
  bool setTicked(std::size_t group, std::size_t member, bool on);

  // Each member that goes, with the kept record of its group.
  std::vector<DuplicateRemoval> removals() const;

 private:
  const DuplicateMember* member(std::size_t group, std::size_t member) const;

  std::vector<DuplicateReviewGroup> groups_;
};

}  // namespace tavrenol
