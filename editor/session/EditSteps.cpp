#include "session/EditSteps.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace tavrenol {
namespace {

// The records' positions under parent, ascending, with the records in the
// same order; false when one of them is not there.
bool Locate(const RecordTree& tree, RecordParent parent, std::vector<RecordNode*>& records,
            std::vector<std::size_t>& positions) {
  std::vector<std::pair<std::size_t, RecordNode*>> at;
  at.reserve(records.size());
  for (RecordNode* r : records) {
    const long row = tree.rowOf(r);
    if (row < 0 || !(tree.parentOf(r) == parent)) return false;
    at.emplace_back(static_cast<std::size_t>(row), r);
  }
  std::sort(at.begin(), at.end());
  positions.clear();
  for (std::size_t i = 0; i < at.size(); ++i) {
    positions.push_back(at[i].first);
    records[i] = at[i].second;
  }
  return true;
}

// Puts records under parent at consecutive positions from first.
bool PutRun(RecordTree& tree, RecordParent parent, std::size_t first,
            std::vector<std::unique_ptr<RecordNode>>& records) {
  std::vector<RecordTree::Placement> placements;
  for (std::size_t i = 0; i < records.size(); ++i) placements.push_back({first + i, std::move(records[i])});
  if (tree.putRecords(parent, placements)) return true;
  for (std::size_t i = 0; i < records.size(); ++i) records[i] = std::move(placements[i].record);
  return false;
}

bool PutAt(RecordTree& tree, RecordParent parent, const std::vector<std::size_t>& positions,
           std::vector<std::unique_ptr<RecordNode>>& records) {
  std::vector<RecordTree::Placement> placements;
  for (std::size_t i = 0; i < records.size(); ++i)
    placements.push_back({positions[i], std::move(records[i])});
  if (tree.putRecords(parent, placements)) return true;
  for (std::size_t i = 0; i < records.size(); ++i) records[i] = std::move(placements[i].record);
  return false;
}

}  // namespace

bool PlacementStep::put(RecordTree& tree) {
  if (detached_.size() != records_.size() || positions_.size() != records_.size()) return false;
  if (!PutAt(tree, parent_, positions_, detached_)) return false;
  detached_.clear();
  return true;
}

bool PlacementStep::take(RecordTree& tree) {
  if (records_.empty() || !detached_.empty() || !Locate(tree, parent_, records_, positions_)) return false;
  detached_ = tree.takeRecords(parent_, positions_);
  return detached_.size() == records_.size();
}

void PlacementStep::revealPresent(RecordReveal& reveal) {
  reveal.revealRecords(parent_, records_, focus_ == StepFocus::Tree);
}

void PlacementStep::revealAbsent(RecordReveal& reveal) {
  if (positions_.empty()) return;
  // The row that followed the last of them, counted once they are gone.
  reveal.revealRemoval(parent_, positions_.back() + 1 - positions_.size(), focus_ == StepFocus::Tree);
}

InsertStep::InsertStep(std::string text, RecordTree& tree, RecordParent parent,
                       std::vector<std::unique_ptr<RecordNode>> records, StepFocus focus)
    : PlacementStep(std::move(text), parent, focus) {
  const std::size_t end = tree.children(parent).size();
  for (std::size_t i = 0; i < records.size(); ++i) {
    records_.push_back(records[i].get());
    positions_.push_back(end + i);
  }
  detached_ = std::move(records);
}

RemoveStep::RemoveStep(std::string text, RecordParent parent, std::vector<RecordNode*> records,
                       StepFocus focus)
    : PlacementStep(std::move(text), parent, focus) {
  records_ = std::move(records);
}

bool TextsStep::apply(RecordTree& tree, RecordReveal&) {
  return tree.setTexts(record_, after_);
}

void TextsStep::revert(RecordTree& tree, RecordReveal&) {
  tree.setTexts(record_, before_);
}

void TextsStep::show(const RecordTree& tree, RecordReveal& reveal) {
  reveal.revealRecords(tree.parentOf(record_), {record_}, focus_ == StepFocus::Tree);
}

bool MoveStep::apply(RecordTree& tree, RecordReveal&) {
  const int table = tree.childTableOf(destination_);
  if (records_.empty() || table < 0 || !Locate(tree, source_, records_, from_)) return false;
  for (const RecordNode* r : records_)
    if (r->table() != table || (destination_.record && RecordTree::isWithin(destination_.record, r)))
      return false;
  const bool sameParent = source_ == destination_;
  const std::size_t room = tree.children(destination_).size() - (sameParent ? records_.size() : 0);
  if (position_ > room) return false;
  // One record among its siblings: told to observers as a move.
  if (sameParent && records_.size() == 1) return tree.moveRecord(records_.front(), position_);
  auto taken = tree.takeRecords(source_, from_);
  if (taken.size() != records_.size()) return false;
  if (PutRun(tree, destination_, position_, taken)) return true;
  PutAt(tree, source_, from_, taken);  // cannot fail: they stood there a moment ago
  return false;
}

void MoveStep::revert(RecordTree& tree, RecordReveal&) {
  if (source_ == destination_ && records_.size() == 1) {
    tree.moveRecord(records_.front(), from_.front());
    return;
  }
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < records_.size(); ++i) rows.push_back(position_ + i);
  auto taken = tree.takeRecords(destination_, rows);
  if (taken.size() == records_.size()) PutAt(tree, source_, from_, taken);
}

void MoveStep::afterRedo(const RecordTree&, RecordReveal& reveal) {
  reveal.revealRecords(destination_, records_, focus_ == StepFocus::Tree);
}

void MoveStep::afterUndo(const RecordTree&, RecordReveal& reveal) {
  reveal.revealRecords(source_, records_, focus_ == StepFocus::Tree);
}

bool ReorderStep::arrange(RecordTree& tree, const std::vector<RecordNode*>& order) {
  const RecordList& list = tree.children(parent_);
  const std::size_t n = list.size();
  if (n != order.size()) return false;
  std::size_t first = 0;
  while (first < n && list[first].get() == order[first]) ++first;
  if (first == n) return true;
  std::size_t last = n - 1;
  while (list[last].get() == order[last]) --last;
  // Only the stretch that changes goes out and comes back.
  std::vector<std::size_t> rows;
  for (std::size_t i = first; i <= last; ++i) rows.push_back(i);
  auto taken = tree.takeRecords(parent_, rows);
  if (taken.size() != rows.size()) return false;
  std::unordered_map<RecordNode*, std::size_t> index;
  for (std::size_t i = 0; i < taken.size(); ++i) index.emplace(taken[i].get(), i);
  std::vector<std::unique_ptr<RecordNode>> arranged;
  for (std::size_t i = first; i <= last; ++i) {
    const auto it = index.find(order[i]);
    if (it == index.end() || !taken[it->second]) break;
    arranged.push_back(std::move(taken[it->second]));
  }
  if (arranged.size() != rows.size()) {
    // Not a reordering of these records: put them back as they stood.
    for (auto& r : arranged) {
      const std::size_t at = index[r.get()];
      taken[at] = std::move(r);
    }
    PutRun(tree, parent_, first, taken);
    return false;
  }
  return PutRun(tree, parent_, first, arranged);
}

bool ReorderStep::apply(RecordTree& tree, RecordReveal&) {
  return arrange(tree, after_);
}

void ReorderStep::revert(RecordTree& tree, RecordReveal&) {
  arrange(tree, before_);
}

void ReorderStep::afterRedo(const RecordTree&, RecordReveal& reveal) {
  reveal.revealRecords(parent_, {}, false);
}

void ReorderStep::afterUndo(const RecordTree&, RecordReveal& reveal) {
  reveal.revealRecords(parent_, {}, false);
}

bool CompositeStep::add(RecordTree& tree, RecordReveal& reveal, std::unique_ptr<UndoStep> part) {
  if (!part || !part->apply(tree, reveal)) return false;
  parts_.push_back(std::move(part));
  return true;
}

bool CompositeStep::apply(RecordTree& tree, RecordReveal& reveal) {
  if (built_) {
    built_ = false;
    return true;
  }
  reveal.leaveRecords(goneAfterApply_, home_);
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (parts_[i]->apply(tree, reveal)) continue;
    while (i-- > 0) parts_[i]->revert(tree, reveal);
    return false;
  }
  return true;
}

void CompositeStep::revert(RecordTree& tree, RecordReveal& reveal) {
  reveal.leaveRecords(goneAfterRevert_, home_);
  for (std::size_t i = parts_.size(); i-- > 0;) parts_[i]->revert(tree, reveal);
}

}  // namespace tavrenol
