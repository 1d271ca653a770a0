// The record commands and the close rule of the editor session.
#include "session/RecordCommands.h"

#include <algorithm>
#include <optional>
#include <set>

#include "session/EditorSession.h"
#include "session/ListContent.h"
#include "session/RecordForm.h"

namespace tavrenol {
namespace {

// The list rows a command acts on, ascending and within the list; empty when
// the tree's selected node is the target instead.
std::vector<int> ListTargetRows(const ListContent& list, const CommandTarget& target) {
  if (target.treeHasFocus || list.rowCount() == 0) return {};
  std::set<int> rows;
  for (int r : target.selectedRows)
    if (r >= 0 && static_cast<std::size_t>(r) < list.rowCount()) rows.insert(r);
  return {rows.begin(), rows.end()};
}

// Where a record stands among its siblings.
std::size_t PositionOf(const RecordList& siblings, const RecordNode* record) {
  std::size_t i = 0;
  while (i < siblings.size() && siblings[i].get() != record) ++i;
  return i;
}

// Texts for every field of table: base (the record's own texts, or the
// defaults when adding) with the shown fields taken from results in order.
FieldTexts ComposeTexts(const TableDefinition& table, FieldTexts base, const FieldTexts& results) {
  base.resize(table.fields.size());
  std::size_t next = 0;
  for (std::size_t j = 0; j < table.fields.size(); ++j)
    if (table.fields[j].display != 0 && next < results.size()) base[j] = results[next++];
  return base;
}

FieldTexts DefaultTexts(const TableDefinition& table) {
  FieldTexts texts;
  for (const FieldDefinition& f : table.fields) texts.push_back(f.defaultText);
  return texts;
}

}  // namespace

bool EditorSession::treeSelectionChanged(RecordParent node) {
  if (ChildTableOf(definition_, node) < 0) return false;
  currentNode_ = node;
  return true;
}

namespace {

// Runs the form and returns its result texts, one per shown field, or
// nothing when it was cancelled or the table shows no field. The host has
// checked the texts; they are checked again so that no host can slip an
// unchecked record past the form, and disabled editors keep their texts.
std::optional<FieldTexts> RunForm(EditorSession& session, int table, const char* caption,
                                  const FieldTexts& starting) {
  const RecordForm form(session.definition(), table, caption, starting);
  if (form.empty()) return std::nullopt;
  std::optional<FieldTexts> entered = session.host().editRecord(form);
  if (!entered) return std::nullopt;
  const FieldTexts shown = form.shownTexts();
  for (std::size_t k = 0; k < form.rows().size() && k < entered->size(); ++k)
    if (!form.rows()[k].enabled) (*entered)[k] = shown[k];
  FormCheck check = form.accept(*entered);
  if (!check.ok || check.results.size() != form.rows().size()) return std::nullopt;
  return std::move(check.results);
}

bool PassesUniqueness(EditorSession& session, int table, RecordParent parent, const FieldTexts& results,
                      const RecordNode* except) {
  const auto clash = FindUniqueClash(session.definition(), session.tree(), table, parent, results, except);
  if (!clash) return true;
  session.host().showMessage(*clash + " repeat,Enter again", kProductName, MessageIcon::Warning);
  return false;
}

}  // namespace

void EditorSession::commandAdd() {
  const RecordParent parent = currentNode_;
  const int t = ChildTableOf(definition_, parent);
  if (t < 0) return;
  const auto results = RunForm(*this, t, kAddCaption, {});
  if (!results || results->empty()) return;
  if (results->size() != ListColumnsOf(definition_, t).size()) return;
  if (!PassesUniqueness(*this, t, parent, *results, nullptr)) return;
  const TableDefinition& table = *definition_.table(t);
  RecordNode* created = nullptr;
  tree_.insertRecord(parent, ComposeTexts(table, DefaultTexts(table), *results), &created);
  if (!created) return;
  // The new tree node shows under its parent, which opens; the selection stays.
  if (tree_.shownInTree(created)) expandNode(parent);
  tree_.setModified(true);
}

void EditorSession::commandModify(const CommandTarget& target) {
  const ListContent list = ListContentOf(definition_, tree_, currentNode_);
  const std::vector<int> rows = ListTargetRows(list, target);
  if (!rows.empty()) {
    RecordNode* record = list.record(static_cast<std::size_t>(rows.front()));
    if (!record) return;
    const auto results = RunForm(*this, list.table, kModifyCaption, tree_.shownTexts(record));
    if (!results || results->size() != list.columns.size()) return;
    if (!PassesUniqueness(*this, list.table, currentNode_, *results, record)) return;
    if (!tree_.setTexts(record, ComposeTexts(*definition_.table(list.table), record->texts(), *results)))
      return;
    tree_.setModified(true);
    return;
  }
  RecordNode* record = target.treeSelection.record;
  if (!record) return;
  const RecordParent parent = tree_.parentOf(record);
  const int t = ChildTableOf(definition_, parent);
  if (t < 0) return;
  const std::size_t shown = ListColumnsOf(definition_, t).size();
  if (shown == 0) return;
  const auto results = RunForm(*this, t, kModifyCaption, tree_.shownTexts(record));
  if (!results || results->size() != shown) return;
  if (!PassesUniqueness(*this, t, parent, *results, record)) return;
  if (!tree_.setTexts(record, ComposeTexts(*definition_.table(t), record->texts(), *results))) return;
  tree_.setModified(true);
}

void EditorSession::commandDelete(const CommandTarget& target) {
  const ListContent list = ListContentOf(definition_, tree_, currentNode_);
  const std::vector<int> rows = ListTargetRows(list, target);
  if (!rows.empty()) {
    if (!currentNode_.record && !IsRootOutlineNode(currentNode_)) return;
    if (!host_.askYesNo(kDeleteQuestion, kProductName)) return;
    std::vector<RecordNode*> doomed;
    for (int r : rows) doomed.push_back(list.record(static_cast<std::size_t>(r)));
    // Each removal closes the gap, so the k-th selected row is found k rows
    // higher than it stood; f is where the last one was taken from.
    int f = 0;
    for (std::size_t k = 0; k < doomed.size(); ++k) {
      f = rows[k] - static_cast<int>(k);
      tree_.removeRecord(doomed[k]);
    }
    const int left = static_cast<int>(list.rowCount());
    std::vector<int> selection;
    if (f < left)
      selection.push_back(f);
    else if (f > 0)
      selection.push_back(f - 1);
    host_.listSelectionChanged(selection);
    tree_.setModified(true);
    return;
  }
  RecordNode* record = target.treeSelection.record;
  if (!record || !tree_.shownInTree(record)) return;
  if (!host_.askYesNo(kDeleteQuestion, kProductName)) return;
  const RecordParent parent = tree_.parentOf(record);
  const RecordList& siblings = tree_.children(parent);
  const std::size_t at = PositionOf(siblings, record);
  if (at == siblings.size()) return;
  RecordNode* next = at + 1 < siblings.size() ? siblings[at + 1].get() : nullptr;
  RecordNode* previous = at > 0 ? siblings[at - 1].get() : nullptr;
  tree_.removeRecord(record);
  if (next) {
    selectNode(next);
  } else if (previous) {
    selectNode(previous);
  } else {
    // The selected node is gone and the list must not keep showing its
    // records: the selection falls to the parent.
    selectNode(parent);
  }
  tree_.setModified(true);
}

void EditorSession::commandMoveDown(const CommandTarget& target) {
  const ListContent list = ListContentOf(definition_, tree_, currentNode_);
  const std::vector<int> rows = ListTargetRows(list, target);
  if (!rows.empty()) {
    const int r = rows.front();
    if (static_cast<std::size_t>(r) + 1 >= list.rowCount()) return;
    if (!tree_.moveRecord(list.record(static_cast<std::size_t>(r)), static_cast<std::size_t>(r) + 1)) return;
    std::set<int> selection(rows.begin(), rows.end());
    selection.erase(r);
    selection.insert(r + 1);
    host_.listSelectionChanged({selection.begin(), selection.end()});
    tree_.setModified(true);
    return;
  }
  RecordNode* record = target.treeSelection.record;
  if (!record || !tree_.shownInTree(record)) return;
  const RecordList& siblings = tree_.children(tree_.parentOf(record));
  const std::size_t at = PositionOf(siblings, record);
  if (at + 1 >= siblings.size()) return;
  if (!tree_.moveRecord(record, at + 1)) return;
  selectNode(record);
  tree_.setModified(true);
}

void EditorSession::commandMoveUp(const CommandTarget& target) {
  const ListContent list = ListContentOf(definition_, tree_, currentNode_);
  const std::vector<int> rows = ListTargetRows(list, target);
  if (!rows.empty()) {
    const int r = rows.front();
    if (r < 1) return;
    // The same as moving the row above down below this one.
    if (!tree_.moveRecord(list.record(static_cast<std::size_t>(r)), static_cast<std::size_t>(r) - 1)) return;
    std::set<int> selection(rows.begin(), rows.end());
    selection.erase(r);
    selection.insert(r - 1);
    host_.listSelectionChanged({selection.begin(), selection.end()});
    tree_.setModified(true);
    return;
  }
  RecordNode* record = target.treeSelection.record;
  if (!record || !tree_.shownInTree(record)) return;
  const RecordList& siblings = tree_.children(tree_.parentOf(record));
  const std::size_t at = PositionOf(siblings, record);
  if (at == 0 || at >= siblings.size()) return;
  if (!tree_.moveRecord(record, at - 1)) return;
  selectNode(record);
  tree_.setModified(true);
}

bool EditorSession::closeRequested(const std::function<bool()>& save) {
  if (!tree_.modified()) return true;
  switch (host_.askYesNoCancel(kSaveQuestion, kProductName)) {
    case YesNoCancel::No:
      return true;
    case YesNoCancel::Cancel:
      return false;
    case YesNoCancel::Yes:
      // A failed or cancelled save keeps the window, and the changes, open.
      return save && save();
  }
  return false;
}

}  // namespace tavrenol
