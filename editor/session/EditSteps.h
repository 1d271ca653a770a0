// The kinds of change the editor makes to its records, each an undoable
// step. Steps keep the very RecordNode objects (a removed record lives on in
// its step), so pointers the window holds to a record stay valid across undo
// and redo, and a record put back is the record that was taken.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "model/RecordTree.h"
#include "session/UndoStack.h"

namespace tavrenol {

// Where the change was made: on rows of the list, or on the tree's node.
// After an undo or redo the window is pointed there again.
enum class StepFocus { List, Tree };

// Records of one parent that are present in one direction of the step and
// absent in the other.
class PlacementStep : public UndoStep {
 protected:
  PlacementStep(std::string text, RecordParent parent, StepFocus focus)
      : UndoStep(std::move(text)), parent_(parent), focus_(focus) {}
  // Puts the detached records back at their positions.
  bool put(RecordTree& tree);
  // Takes the records out, noting where they stood.
  bool take(RecordTree& tree);
  void revealPresent(RecordReveal& reveal);
  void revealAbsent(RecordReveal& reveal);

  RecordParent parent_;
  StepFocus focus_;
  std::vector<RecordNode*> records_;                   // ordered by position
  std::vector<std::size_t> positions_;                 // where they stand when present
  std::vector<std::unique_ptr<RecordNode>> detached_;  // owned while absent
};

// New records (added, pasted) appended under parent.
class InsertStep : public PlacementStep {
 public:
  // records are detached; they go to the end of parent's records.
  InsertStep(std::string text, RecordTree& tree, RecordParent parent,
             std::vector<std::unique_ptr<RecordNode>> records, StepFocus focus);
  bool apply(RecordTree& tree, RecordReveal&) override { return put(tree); }
  void revert(RecordTree& tree, RecordReveal&) override { take(tree); }
  void afterRedo(const RecordTree&, RecordReveal& reveal) override { revealPresent(reveal); }
  void afterUndo(const RecordTree&, RecordReveal& reveal) override { revealAbsent(reveal); }
  const std::vector<RecordNode*>& records() const { return records_; }
};

// Records of one parent removed with their subtrees (deleted, cut).
class RemoveStep : public PlacementStep {
 public:
  RemoveStep(std::string text, RecordParent parent, std::vector<RecordNode*> records, StepFocus focus);
  bool apply(RecordTree& tree, RecordReveal&) override { return take(tree); }
  void revert(RecordTree& tree, RecordReveal&) override { put(tree); }
  void afterRedo(const RecordTree&, RecordReveal& reveal) override { revealAbsent(reveal); }
  void afterUndo(const RecordTree&, RecordReveal& reveal) override { revealPresent(reveal); }
};

// New texts for one record.
class TextsStep : public UndoStep {
 public:
  TextsStep(std::string text, RecordNode* record, FieldTexts before, FieldTexts after, StepFocus focus)
      : UndoStep(std::move(text)),
        record_(record),
        before_(std::move(before)),
        after_(std::move(after)),
        focus_(focus) {}
  bool apply(RecordTree& tree, RecordReveal& reveal) override;
  void revert(RecordTree& tree, RecordReveal& reveal) override;
  void afterRedo(const RecordTree& tree, RecordReveal& reveal) override { show(tree, reveal); }
  void afterUndo(const RecordTree& tree, RecordReveal& reveal) override { show(tree, reveal); }

 private:
  void show(const RecordTree& tree, RecordReveal& reveal);
  RecordNode* record_;
  FieldTexts before_, after_;
  StepFocus focus_;
};

// Records of one parent moved, with their subtrees and in their order, to
// position among the records of destination (counted without the moved
// records): among their siblings, or under another parent of their table.
class MoveStep : public UndoStep {
 public:
  MoveStep(std::string text, std::vector<RecordNode*> records, RecordParent source, RecordParent destination,
           std::size_t position, StepFocus focus)
      : UndoStep(std::move(text)),
        records_(std::move(records)),
        source_(source),
        destination_(destination),
        position_(position),
        focus_(focus) {}
  bool apply(RecordTree& tree, RecordReveal& reveal) override;
  void revert(RecordTree& tree, RecordReveal& reveal) override;
  void afterRedo(const RecordTree& tree, RecordReveal& reveal) override;
  void afterUndo(const RecordTree& tree, RecordReveal& reveal) override;

 private:
  std::vector<RecordNode*> records_;
  RecordParent source_, destination_;
  std::size_t position_;
  StepFocus focus_;
  std::vector<std::size_t> from_;  // where the records stood, ascending
};

// parent's records put in a new order (the list sorted by a column).
class ReorderStep : public UndoStep {
 public:
  ReorderStep(std::string text, RecordParent parent, std::vector<RecordNode*> before,
              std::vector<RecordNode*> after)
      : UndoStep(std::move(text)), parent_(parent), before_(std::move(before)), after_(std::move(after)) {}
  bool apply(RecordTree& tree, RecordReveal& reveal) override;
  void revert(RecordTree& tree, RecordReveal& reveal) override;
  void afterRedo(const RecordTree& tree, RecordReveal& reveal) override;
  void afterUndo(const RecordTree& tree, RecordReveal& reveal) override;

 private:
  bool arrange(RecordTree& tree, const std::vector<RecordNode*>& order);
  RecordParent parent_;
  std::vector<RecordNode*> before_, after_;
};

// Several steps as one: made by doing them one after another (each part is
// applied as it is added, so it finds the tree its predecessors left), then
// recorded as one step whose first apply has already happened. Undo takes the
// parts back in reverse order, redo applies them again in order. Records that
// leave the tree in either direction are known, so that the current node is
// moved off them first.
class CompositeStep : public UndoStep {
 public:
  // home never leaves the tree; the current node falls back to it.
  CompositeStep(std::string text, RecordParent home) : UndoStep(std::move(text)), home_(home) {}

  // Applies part now and keeps it; false (part dropped) when it cannot apply.
  bool add(RecordTree& tree, RecordReveal& reveal, std::unique_ptr<UndoStep> part);
  void goneAfterApply(RecordNode* r) { goneAfterApply_.push_back(r); }
  void goneAfterRevert(RecordNode* r) { goneAfterRevert_.push_back(r); }
  bool empty() const { return parts_.empty(); }

  bool apply(RecordTree& tree, RecordReveal& reveal) override;
  void revert(RecordTree& tree, RecordReveal& reveal) override;

 private:
  RecordParent home_;
  std::vector<std::unique_ptr<UndoStep>> parts_;
  std::vector<RecordNode*> goneAfterApply_;
  std::vector<RecordNode*> goneAfterRevert_;
  bool built_ = true;  // the parts were applied while the step was built
};

}  // namespace tavrenol
