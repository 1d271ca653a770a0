// The editing commands beyond the record commands: undo and redo, the list's
// filter and sort, moving records, and cut, copy and paste.
#include <algorithm>
#include <set>

#include "session/CommandTexts.h"
#include "session/EditSteps.h"
#include "session/EditorSession.h"
#include "session/RecordForm.h"

namespace tavrenol {
namespace {

std::string StepName(const char* verb, int table) {
  return NamedAction(verb, table + 1);
}

void AppendLines(const RecordTree& tree, const RecordNode& record, int depth, std::string& out) {
  out.append(static_cast<std::size_t>(depth), '\t');
  const FieldTexts shown = tree.shownTexts(&record);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (i > 0) out += '\t';
    out += shown[i];
  }
  out += '\n';
  for (const auto& child : record.children()) AppendLines(tree, *child, depth + 1, out);
}

}  // namespace

bool EditorSession::pushStep(std::unique_ptr<UndoStep> step) {
  if (!history_.push(*this, std::move(step))) return false;
  historyMoved();
  return true;
}

void EditorSession::historyMoved() {
  tree_.setModified(!history_.isClean());
  host_.historyChanged();
}

std::string EditorSession::undoMenuText() const {
  const std::string what = history_.undoText();
  return what.empty() ? "Undo" : "Undo " + what;
}

std::string EditorSession::redoMenuText() const {
  const std::string what = history_.redoText();
  return what.empty() ? "Redo" : "Redo " + what;
}

void EditorSession::commandUndo() {
  UndoStep* step = history_.undo(*this);
  if (!step) return;
  historyMoved();
  step->afterUndo(*this);
}

void EditorSession::commandRedo() {
  UndoStep* step = history_.redo(*this);
  if (!step) return;
  historyMoved();
  step->afterRedo(*this);
}

void EditorSession::markClean() {
  history_.setClean();
  historyMoved();
}

void EditorSession::clearHistory() {
  history_.clear();
  historyMoved();
}

const ListView& EditorSession::listView() const {
  const bool sameRecords = !listDirty_ && listNode_ == currentNode_;
  if (!sameRecords || listViewStale_) {
    const ListContent content = ListContentOf(definition_, tree_, currentNode_);
    // A column order means nothing for another table's columns.
    if (content.table != listView_.content().table) listView_.setSort(-1, SortOrder::Ascending);
    listView_.update(content, sameRecords);
    listNode_ = currentNode_;
    listDirty_ = false;
    listViewStale_ = false;
  }
  return listView_;
}

void EditorSession::setListFilter(const std::string& text) {
  listView();  // the view of the current node, so that its table is known
  listView_.setFilter(text);
  listViewStale_ = true;
}

void EditorSession::setListSort(int column, SortOrder order) {
  listView();
  listView_.setSort(column, order);
  listViewStale_ = true;
}

void EditorSession::commandSortRecords() {
  const ListView& view = listView();
  if (!view.sorted() || view.shownCount() < 2) return;
  const RecordList& list = tree_.children(currentNode_);
  std::vector<RecordNode*> before;
  before.reserve(list.size());
  for (const auto& r : list) before.push_back(r.get());
  // The shown records' places, in record order, receive them in shown order.
  std::vector<std::size_t> places;
  for (std::size_t i = 0; i < view.shownCount(); ++i) places.push_back(view.recordRow(i));
  std::sort(places.begin(), places.end());
  std::vector<RecordNode*> after = before;
  for (std::size_t i = 0; i < places.size(); ++i) after[places[i]] = view.record(i);
  if (after == before) return;
  const int table = view.content().table;
  pushStep(std::make_unique<ReorderStep>(StepName("Sort", table), currentNode_, std::move(before),
                                         std::move(after)));
  // The records' order is now the shown one.
  revealRecords(currentNode_, {}, false);
}

std::string EditorSession::checkMove(const std::vector<RecordNode*>& records,
                                     RecordParent destination) const {
  if (records.empty()) return "Nothing to move";
  const int table = ChildTableOf(definition_, destination);
  if (table < 0) return "Records cannot go there";
  const RecordParent source = tree_.parentOf(records.front());
  for (const RecordNode* r : records) {
    if (!r || tree_.rowOf(r) < 0 || !(tree_.parentOf(r) == source)) return "Records of different parents";
    if (r->table() != table) return "Records of this table cannot go there";
    if (destination.record && RecordTree::isWithin(destination.record, r))
      return "A record cannot go under itself";
  }
  return {};
}

bool EditorSession::moveRecords(const std::vector<RecordNode*>& records, RecordParent destination,
                                std::size_t position, bool throughTree) {
  if (!checkMove(records, destination).empty()) return false;
  const RecordParent source = tree_.parentOf(records.front());
  const bool sameParent = source == destination;
  std::set<const RecordNode*> moving(records.begin(), records.end());
  if (moving.size() != records.size()) return false;
  const std::size_t room = tree_.children(destination).size() - (sameParent ? records.size() : 0);
  position = std::min(position, room);
  if (sameParent) {
    // Already standing together at that place: nothing to do.
    std::vector<std::size_t> rows;
    for (const RecordNode* r : records) rows.push_back(static_cast<std::size_t>(tree_.rowOf(r)));
    std::sort(rows.begin(), rows.end());
    if (rows.front() == position && rows.back() == position + rows.size() - 1) return false;
  } else {
    std::vector<const RecordNode*> arriving(records.begin(), records.end());
    const auto clash =
        FindUniqueClashAmong(definition_, tree_, records.front()->table(), destination, arriving);
    if (clash) {
      showMessage(*clash + " repeat,Enter again");
      return false;
    }
  }
  const bool inTree = throughTree && records.size() == 1 && tree_.shownInTree(records.front());
  if (!pushStep(std::make_unique<MoveStep>(StepName("Move", records.front()->table()), records, source,
                                           destination, position,
                                           inTree ? StepFocus::Tree : StepFocus::List)))
    return false;
  revealRecords(destination, records, inTree);
  return true;
}

bool EditorSession::moveListRows(const std::vector<int>& shownRows, int before) {
  const ListView& view = listView();
  if (view.sorted()) return false;
  const std::vector<int> rows = view.validShownRows(shownRows);
  if (rows.empty() || before < 0) return false;
  std::vector<RecordNode*> records;
  for (int r : rows) records.push_back(view.record(static_cast<std::size_t>(r)));
  std::set<const RecordNode*> moving(records.begin(), records.end());
  // The first record at or after the drop row that is not moving is the
  // anchor; without one the records go after the last shown record.
  const RecordList& siblings = tree_.children(currentNode_);
  std::size_t position = 0;
  std::size_t b = static_cast<std::size_t>(before);
  while (b < view.shownCount() && moving.count(view.record(b))) ++b;
  const auto countBefore = [&](std::size_t recordRow) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < recordRow; ++i)
      if (!moving.count(siblings[i].get())) ++n;
    return n;
  };
  if (b < view.shownCount()) {
    position = countBefore(view.recordRow(b));
  } else {
    std::size_t lastShown = 0;
    bool any = false;
    for (std::size_t i = 0; i < view.shownCount(); ++i)
      if (!moving.count(view.record(i))) lastShown = std::max(lastShown, view.recordRow(i)), any = true;
    position = any ? countBefore(lastShown) + 1 : countBefore(view.recordRow(rows.front()));
  }
  return moveRecords(records, currentNode_, position);
}

void EditorSession::commandCopy(const CommandTarget& target) {
  const Targeted targeted = targetedRecords(target);
  if (targeted.records.empty()) return;
  clipboard_.clear();
  for (const RecordNode* r : targeted.records) clipboard_.push_back(RecordTree::copyRecord(*r));
  clipboardTable_ = targeted.records.front()->table();
}

void EditorSession::commandCut(const CommandTarget& target) {
  const Targeted targeted = targetedRecords(target);
  if (targeted.records.empty()) return;
  commandCopy(target);
  removeTargeted(targeted, "Cut");
}

bool EditorSession::canPaste() const {
  return !clipboard_.empty() && clipboardTable_ >= 0 &&
         ChildTableOf(definition_, currentNode_) == clipboardTable_;
}

void EditorSession::commandPaste() {
  if (!canPaste()) return;
  std::vector<const RecordNode*> arriving;
  for (const auto& r : clipboard_) arriving.push_back(r.get());
  if (const auto clash = FindUniqueClashAmong(definition_, tree_, clipboardTable_, currentNode_, arriving)) {
    showMessage(*clash + " repeat,Enter again");
    return;
  }
  // Fresh copies each time: the clipboard can be pasted again.
  std::vector<std::unique_ptr<RecordNode>> copies;
  std::vector<RecordNode*> pasted;
  for (const auto& r : clipboard_) {
    copies.push_back(RecordTree::copyRecord(*r));
    pasted.push_back(copies.back().get());
  }
  const RecordParent parent = currentNode_;
  if (!pushStep(std::make_unique<InsertStep>(StepName("Paste", clipboardTable_), tree_, parent,
                                             std::move(copies), StepFocus::List)))
    return;
  if (tree_.shownInTree(pasted.front())) expandNode(parent);
  revealRecords(parent, pasted, false);
}

std::string EditorSession::clipboardText() const {
  std::string out;
  for (const auto& r : clipboard_) AppendLines(tree_, *r, 0, out);
  return out;
}

void EditorSession::revealRecords(RecordParent parent, const std::vector<RecordNode*>& records, bool inTree) {
  if (inTree && records.size() == 1 && tree_.shownInTree(records.front()) &&
      tree_.rowOf(records.front()) >= 0) {
    selectNode(records.front());
    return;
  }
  if (!(currentNode_ == parent)) selectNode(parent);
  const ListView& view = listView();
  std::vector<int> rows;
  for (const RecordNode* r : records) {
    const long row = tree_.rowOf(r);
    const long shown = row < 0 ? -1 : view.shownRowOf(static_cast<std::size_t>(row));
    if (shown >= 0) rows.push_back(static_cast<int>(shown));
  }
  std::sort(rows.begin(), rows.end());
  host_.listSelectionChanged(rows);
}

void EditorSession::revealRemoval(RecordParent parent, std::size_t first, bool inTree) {
  const RecordList& left = tree_.children(parent);
  RecordNode* next = first < left.size()
                         ? left[first].get()
                         : (first > 0 && first - 1 < left.size() ? left[first - 1].get() : nullptr);
  if (inTree) {
    if (next)
      selectNode(next);
    else
      selectNode(parent);
    return;
  }
  revealRecords(parent, next ? std::vector<RecordNode*>{next} : std::vector<RecordNode*>{}, false);
}

}  // namespace tavrenol
