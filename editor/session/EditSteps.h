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
  bool put(EditorSession& session);
  // Takes the records out, noting where they stood.
  bool take(EditorSession& session);
  void revealPresent(EditorSession& session);
  void revealAbsent(EditorSession& session);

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
  bool apply(EditorSession& session) override { return put(session); }
  void revert(EditorSession& session) override { take(session); }
  void afterRedo(EditorSession& session) override { revealPresent(session); }
  void afterUndo(EditorSession& session) override { revealAbsent(session); }
  const std::vector<RecordNode*>& records() const { return records_; }
};

// Records of one parent removed with their subtrees (deleted, cut).
class RemoveStep : public PlacementStep {
 public:
  RemoveStep(std::string text, RecordParent parent, std::vector<RecordNode*> records, StepFocus focus);
  bool apply(EditorSession& session) override { return take(session); }
  void revert(EditorSession& session) override { put(session); }
  void afterRedo(EditorSession& session) override { revealAbsent(session); }
  void afterUndo(EditorSession& session) override { revealPresent(session); }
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
  bool apply(EditorSession& session) override;
  void revert(EditorSession& session) override;
  void afterRedo(EditorSession& session) override { reveal(session); }
  void afterUndo(EditorSession& session) override { reveal(session); }

 private:
  void reveal(EditorSession& session);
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
  bool apply(EditorSession& session) override;
  void revert(EditorSession& session) override;
  void afterRedo(EditorSession& session) override;
  void afterUndo(EditorSession& session) override;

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
  bool apply(EditorSession& session) override;
  void revert(EditorSession& session) override;
  void afterRedo(EditorSession& session) override;
  void afterUndo(EditorSession& session) override;

 private:
  bool arrange(EditorSession& session, const std::vector<RecordNode*>& order);
  RecordParent parent_;
  std::vector<RecordNode*> before_, after_;
};

}  // namespace tavrenol
