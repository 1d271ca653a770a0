#include "session/EditCommands.h"

#include <algorithm>
#include <optional>
#include <set>

#include "session/CommandTexts.h"
#include "session/EditSteps.h"
#include "session/EditorSession.h"
#include "session/RecordCommands.h"
#include "session/RecordForm.h"
#include "translation/Texts.h"

namespace tavrenol {

void SortRecords(EditorSession& session) {
  const RecordTree& tree = session.tree();
  const ListView& view = session.listView();
  const RecordParent current = session.currentNode();
  if (!view.sorted() || view.shownCount() < 2) return;
  const RecordList& list = tree.children(current);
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
  session.applyStep(std::make_unique<ReorderStep>(StepName(TR_TEXT("Session", "Sort"), table), current,
                                                  std::move(before), std::move(after)));
  // The records' order is now the shown one.
  session.revealRecords(current, {}, false);
}

std::string CheckMove(const EditorSession& session, const std::vector<RecordNode*>& records,
                      RecordParent destination) {
  const RecordTree& tree = session.tree();
  if (records.empty()) return TR_TEXT("Session", "Nothing to move");
  const int table = RecordTree::childTableOf(session.definition(), destination);
  if (table < 0) return TR_TEXT("Session", "Records cannot go there");
  const RecordParent source = tree.parentOf(records.front());
  for (const RecordNode* r : records) {
    if (!r || tree.rowOf(r) < 0 || !(tree.parentOf(r) == source))
      return TR_TEXT("Session", "Records of different parents");
    if (r->table() != table) return TR_TEXT("Session", "Records of this table cannot go there");
    if (destination.record && RecordTree::isWithin(destination.record, r))
      return TR_TEXT("Session", "A record cannot go under itself");
  }
  return {};
}

bool MoveRecords(EditorSession& session, const std::vector<RecordNode*>& records, RecordParent destination,
                 std::size_t position, bool throughTree) {
  if (!CheckMove(session, records, destination).empty()) return false;
  const RecordTree& tree = session.tree();
  const RecordParent source = tree.parentOf(records.front());
  const bool sameParent = source == destination;
  std::set<const RecordNode*> moving(records.begin(), records.end());
  if (moving.size() != records.size()) return false;
  const std::size_t room = tree.children(destination).size() - (sameParent ? records.size() : 0);
  position = std::min(position, room);
  if (sameParent) {
    // Already standing together at that place: nothing to do.
    std::vector<std::size_t> rows;
    for (const RecordNode* r : records) rows.push_back(static_cast<std::size_t>(tree.rowOf(r)));
    std::sort(rows.begin(), rows.end());
    if (rows.front() == position && rows.back() == position + rows.size() - 1) return false;
  } else {
    std::vector<const RecordNode*> arriving(records.begin(), records.end());
    const auto clash =
        FindUniqueClashAmong(session.definition(), tree, records.front()->table(), destination, arriving);
    if (clash) {
      session.showMessage(FillText(TR_TEXT("Session", "%1 repeat,Enter again"), {*clash}));
      return false;
    }
  }
  const bool inTree = throughTree && records.size() == 1 && tree.shownInTree(records.front());
  if (!session.applyStep(std::make_unique<MoveStep>(
          StepName(TR_TEXT("Session", "Move"), records.front()->table()), records, source, destination,
          position, inTree ? StepFocus::Tree : StepFocus::List)))
    return false;
  session.revealRecords(destination, records, inTree);
  return true;
}

bool MoveListRows(EditorSession& session, const std::vector<int>& shownRows, int before) {
  const RecordTree& tree = session.tree();
  const RecordParent current = session.currentNode();
  const ListView& view = session.listView();
  if (view.sorted()) return false;
  const std::vector<int> rows = view.validShownRows(shownRows);
  if (rows.empty() || before < 0) return false;
  std::vector<RecordNode*> records;
  for (int r : rows) records.push_back(view.record(static_cast<std::size_t>(r)));
  std::set<const RecordNode*> moving(records.begin(), records.end());
  // The first record at or after the drop row that is not moving is the
  // anchor; without one the records go after the last shown record.
  const RecordList& siblings = tree.children(current);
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
  return MoveRecords(session, records, current, position, false);
}

void CopyRecords(const EditorSession& session, RecordClipboard& clipboard, const CommandTarget& target) {
  const TargetedRecords targeted = RecordsTargeted(session, target);
  if (targeted.records.empty()) return;
  clipboard.hold(targeted.records);
}

void CutRecords(EditorSession& session, RecordClipboard& clipboard, const CommandTarget& target) {
  const TargetedRecords targeted = RecordsTargeted(session, target);
  if (targeted.records.empty()) return;
  clipboard.hold(targeted.records);
  RemoveTargeted(session, targeted, TR_TEXT("Session", "Cut"));
}

namespace {

// Where pasted records go: under the current node when it holds records of
// the clipboard's table, beside the current record when it is one of them.
std::optional<RecordParent> PasteParent(const EditorSession& session, const RecordClipboard& clipboard) {
  if (clipboard.empty() || clipboard.table() < 0) return std::nullopt;
  const RecordParent current = session.currentNode();
  if (RecordTree::childTableOf(session.definition(), current) == clipboard.table()) return current;
  if (current.record && current.record->table() == clipboard.table() &&
      session.tree().rowOf(current.record) >= 0)
    return session.tree().parentOf(current.record);
  return std::nullopt;
}

}  // namespace

bool CanPaste(const EditorSession& session, const RecordClipboard& clipboard) {
  return PasteParent(session, clipboard).has_value();
}

void PasteRecords(EditorSession& session, const RecordClipboard& clipboard) {
  const std::optional<RecordParent> target = PasteParent(session, clipboard);
  if (!target) {
    session.setStatusText(clipboard.empty()
                              ? TR_TEXT("Session", "Nothing to paste: the clipboard is empty.")
                              : TR_TEXT("Session",
                                        "Nothing pasted: the records on the clipboard cannot "
                                        "go here. Choose their parent, or one of them, first."));
    return;
  }
  RecordTree& tree = session.tree();
  const RecordParent parent = *target;
  std::vector<const RecordNode*> arriving;
  for (const auto& r : clipboard.records()) arriving.push_back(r.get());
  const bool clashes =
      FindUniqueClashAmong(session.definition(), tree, clipboard.table(), parent, arriving).has_value();
  // Fresh copies each time: the clipboard can be pasted again.
  std::vector<std::unique_ptr<RecordNode>> copies;
  std::vector<RecordNode*> pasted;
  for (const auto& r : clipboard.records()) {
    copies.push_back(RecordTree::copyRecord(*r));
    pasted.push_back(copies.back().get());
  }
  if (!clashes) {
    if (!session.applyStep(
            std::make_unique<InsertStep>(StepName(TR_TEXT("Session", "Paste"), clipboard.table()), tree,
                                         parent, std::move(copies), StepFocus::List)))
      return;
    if (tree.shownInTree(pasted.front())) session.expandNode(parent);
    session.revealRecords(parent, pasted, false);
    return;
  }
  const std::string name = StepName(TR_TEXT("Session", "Paste"), clipboard.table());
  auto step = std::make_unique<CompositeStep>(name, parent);
  if (!step->add(tree, session,
                 std::make_unique<InsertStep>(name, tree, parent, std::move(copies), StepFocus::List)))
    return;
  // A pasted record that repeats a unique field is renamed on its form,
  // shown among the records it joins; a cancelled form pastes nothing.
  for (RecordNode* record : pasted)
    if (!RenameWhileClashing(session, *step, record)) {
      step->revert(tree, session);
      return;
    }
  if (!session.applyStep(std::move(step))) return;
  if (tree.shownInTree(pasted.front())) session.expandNode(parent);
  session.revealRecords(parent, pasted, false);
}

}  // namespace tavrenol
