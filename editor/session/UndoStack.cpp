#include "session/UndoStack.h"

namespace tavrenol {

bool UndoStack::push(RecordTree& tree, RecordReveal& reveal, std::unique_ptr<UndoStep> step) {
  if (!step || !step->apply(tree, reveal)) return false;
  // The clean state lay among the dropped steps: no undo reaches it again.
  if (clean_ > static_cast<long>(index_)) clean_ = -1;
  steps_.resize(index_);
  steps_.push_back(std::move(step));
  ++index_;
  return true;
}

UndoStep* UndoStack::undo(RecordTree& tree, RecordReveal& reveal) {
  if (!canUndo()) return nullptr;
  UndoStep* step = steps_[--index_].get();
  step->revert(tree, reveal);
  return step;
}

UndoStep* UndoStack::redo(RecordTree& tree, RecordReveal& reveal) {
  if (!canRedo()) return nullptr;
  UndoStep* step = steps_[index_].get();
  // The tree is as the step left it when it was undone, so it applies again.
  if (!step->apply(tree, reveal)) return nullptr;
  ++index_;
  return step;
}

std::string UndoStack::undoText() const {
  return canUndo() ? steps_[index_ - 1]->text() : std::string();
}

std::string UndoStack::redoText() const {
  return canRedo() ? steps_[index_]->text() : std::string();
}

void UndoStack::clear() {
  steps_.clear();
  index_ = 0;
  clean_ = 0;
}

}  // namespace tavrenol
