// The history of changes to the records: every change is one step that can
// be undone and done again, in order.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "model/RecordTree.h"

namespace tavrenol {

// What a step may ask of the editor besides changing the tree: where the
// window points once the step is done or undone.
class RecordReveal {
 public:
  virtual ~RecordReveal() = default;
  // Points the window at records under parent. A record of the tree changed
  // through the tree becomes the selected node; otherwise parent becomes the
  // current node and the records' shown rows are selected.
  virtual void revealRecords(RecordParent parent, const std::vector<RecordNode*>& records, bool inTree) = 0;
  // The same after records under parent went: the one now at row first (the
  // one that followed them) is selected, else the one before, else nothing
  // (in the tree: the parent).
  virtual void revealRemoval(RecordParent parent, std::size_t first, bool inTree) = 0;
  // These records are about to leave the tree: a current node within one of
  // them gives way to home, so that the list never shows records that went.
  virtual void leaveRecords(const std::vector<RecordNode*>& leaving, RecordParent home) = 0;
};

// One step. apply() makes the change (the first time and on every redo),
// revert() takes it back; both find the tree exactly as the other left it.
// The after... calls then point the window at what changed.
class UndoStep {
 public:
  explicit UndoStep(std::string text) : text_(std::move(text)) {}
  virtual ~UndoStep() = default;
  UndoStep(const UndoStep&) = delete;
  UndoStep& operator=(const UndoStep&) = delete;

  // What the step did, as the Edit menu names it: "Delete Satellite TP".
  const std::string& text() const { return text_; }

  // False when the change cannot be made; the tree is then unchanged.
  virtual bool apply(RecordTree& tree, RecordReveal& reveal) = 0;
  virtual void revert(RecordTree& tree, RecordReveal& reveal) = 0;
  virtual void afterRedo(const RecordTree& /*tree*/, RecordReveal& /*reveal*/) {}
  virtual void afterUndo(const RecordTree& /*tree*/, RecordReveal& /*reveal*/) {}

 private:
  std::string text_;
};

class UndoStack {
 public:
  // Applies the step and, when that succeeds, records it: the steps that
  // were undone are dropped. Returns whether the step was applied.
  bool push(RecordTree& tree, RecordReveal& reveal, std::unique_ptr<UndoStep> step);
  bool canUndo() const { return index_ > 0; }
  bool canRedo() const { return index_ < steps_.size(); }
  // Reverts the last applied step and returns it; nullptr when there is
  // none. The caller then runs its afterUndo.
  UndoStep* undo(RecordTree& tree, RecordReveal& reveal);
  // Applies the next undone step again and returns it; nullptr when there is
  // none or it could not be applied.
  UndoStep* redo(RecordTree& tree, RecordReveal& reveal);
  // The texts of the next undo and redo, empty when there is none.
  std::string undoText() const;
  std::string redoText() const;

  // The present state is the one on disk (saved, opened or imported).
  void setClean() { clean_ = static_cast<long>(index_); }
  // True while the records are as they were at the last setClean().
  bool isClean() const { return clean_ == static_cast<long>(index_); }
  // No state of the history is the one on disk (a recovered document).
  void setDirty() { clean_ = -1; }
  // Forgets every step; the present state is clean.
  void clear();

  std::size_t size() const { return steps_.size(); }
  std::size_t index() const { return index_; }

 private:
  std::vector<std::unique_ptr<UndoStep>> steps_;
  std::size_t index_ = 0;  // steps before it are applied, from it on undone
  long clean_ = 0;         // -1 once the clean state can no longer be reached
};

}  // namespace tavrenol
