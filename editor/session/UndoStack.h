// The history of changes to the records: every change is one step that can
// be undone and done again, in order.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tavrenol {

class EditorSession;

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
  virtual bool apply(EditorSession& session) = 0;
  virtual void revert(EditorSession& session) = 0;
  virtual void afterRedo(EditorSession& /*session*/) {}
  virtual void afterUndo(EditorSession& /*session*/) {}

 private:
  std::string text_;
};

class UndoStack {
 public:
  // Applies the step and, when that succeeds, records it: the steps that
  // were undone are dropped. Returns whether the step was applied.
  bool push(EditorSession& session, std::unique_ptr<UndoStep> step);
  bool canUndo() const { return index_ > 0; }
  bool canRedo() const { return index_ < steps_.size(); }
  // Reverts the last applied step and returns it; nullptr when there is
  // none. The caller then runs its afterUndo.
  UndoStep* undo(EditorSession& session);
  // Applies the next undone step again and returns it; nullptr when there is
  // none or it could not be applied.
  UndoStep* redo(EditorSession& session);
  // The texts of the next undo and redo, empty when there is none.
  std::string undoText() const;
  std::string redoText() const;

  // The present state is the one on disk (saved, opened or imported).
  void setClean() { clean_ = static_cast<long>(index_); }
  // True while the records are as they were at the last setClean().
  bool isClean() const { return clean_ == static_cast<long>(index_); }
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
