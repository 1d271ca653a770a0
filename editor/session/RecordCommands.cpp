#include "session/RecordCommands.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "model/TextRules.h"
#include "session/CommandTexts.h"
#include "session/EditSteps.h"
#include "session/EditorSession.h"
#include "session/ListContent.h"
#include "session/RecordForm.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

// The shown list rows a command acts on, ascending and within the list;
// empty when the tree's selected node is the target instead.
std::vector<int> ListTargetRows(const ListView& view, const CommandTarget& target) {
  if (target.treeHasFocus || view.shownCount() == 0) return {};
  return view.validShownRows(target.selectedRows);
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
  for (const FieldDefinition& f : table.fields) texts.push_back(StartingText(f));
  return texts;
}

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
  session.host().showMessage(FillText(TR_TEXT("Session", "%1 repeat,Enter again"), {*clash}), kProductName,
                             MessageIcon::Warning);
  return false;
}

// What a person calls a record of table: by what its fields mean, since
// table names are the box's identifiers ("SatTransponder").
std::string RecordNoun(const DataDefinition& definition, int table, bool plural) {
  if (definition.fieldWithRole(table, FieldRole::ServiceId) >= 0)
    return plural ? TR_TEXT("Session", "services") : TR_TEXT("Session", "service");
  if (definition.fieldWithRole(table, FieldRole::Frequency) >= 0)
    return plural ? TR_TEXT("Session", "transponders") : TR_TEXT("Session", "transponder");
  if (definition.fieldWithRole(table, FieldRole::Longitude) >= 0)
    return plural ? TR_TEXT("Session", "satellites") : TR_TEXT("Session", "satellite");
  // The template's own name for the table: data, not translated.
  if (const TableDefinition* t = definition.table(table); t && DataDefinition::chainLevel(table) == 0)
    return plural ? LowerAscii(t->name) + "s" : LowerAscii(t->name);
  return plural ? TR_TEXT("Session", "records") : TR_TEXT("Session", "record");
}

// Where a number of records stands in the delete question: alone ("3
// transponders"), after the records it names ("... with 3 transponders") or
// after an earlier count ("... and 5 services"). Each is a sentence of its own
// for the translator, since a language may inflect the noun after "with".
enum class CountPlace { Alone, With, And };

std::string Counted(const DataDefinition& definition, int table, std::size_t count, CountPlace place,
                    const std::string& before = {}) {
  const int n = static_cast<int>(std::min<std::size_t>(count, INT_MAX));
  const char* text = nullptr;
  std::string counted;
  if (definition.fieldWithRole(table, FieldRole::ServiceId) >= 0) {
    counted = place == CountPlace::Alone  ? TR_TEXT("Session", "%Ln service(s)", nullptr, n)
              : place == CountPlace::With ? TR_TEXT("Session", "%1 with %Ln service(s)", nullptr, n)
                                          : TR_TEXT("Session", "%1 and %Ln service(s)", nullptr, n);
  } else if (definition.fieldWithRole(table, FieldRole::Frequency) >= 0) {
    counted = place == CountPlace::Alone  ? TR_TEXT("Session", "%Ln transponder(s)", nullptr, n)
              : place == CountPlace::With ? TR_TEXT("Session", "%1 with %Ln transponder(s)", nullptr, n)
                                          : TR_TEXT("Session", "%1 and %Ln transponder(s)", nullptr, n);
  } else if (definition.fieldWithRole(table, FieldRole::Longitude) >= 0) {
    counted = place == CountPlace::Alone  ? TR_TEXT("Session", "%Ln satellite(s)", nullptr, n)
              : place == CountPlace::With ? TR_TEXT("Session", "%1 with %Ln satellite(s)", nullptr, n)
                                          : TR_TEXT("Session", "%1 and %Ln satellite(s)", nullptr, n);
  } else if (const TableDefinition* t = definition.table(table);
             t && DataDefinition::chainLevel(table) == 0) {
    // The template's own name for the table: data, not translated.
    counted = FillText(TR_TEXT("Session", "%1 %2", "a number of records: count, noun"),
                       {GroupedNumber(count), RecordNoun(definition, table, count != 1)});
    text = place == CountPlace::Alone  ? "%1"
           : place == CountPlace::With ? TR_TEXT("Session", "%1 with %2")
                                       : TR_TEXT("Session", "%1 and %2");
    return FillText(text, {before, counted});
  } else {
    counted = place == CountPlace::Alone  ? TR_TEXT("Session", "%Ln record(s)", nullptr, n)
              : place == CountPlace::With ? TR_TEXT("Session", "%1 with %Ln record(s)", nullptr, n)
                                          : TR_TEXT("Session", "%1 and %Ln record(s)", nullptr, n);
  }
  return FillText(counted, {before});
}

// Counts the records under records, level by level below them.
void CountBelow(const RecordList& children, std::size_t level,
                std::vector<std::pair<int, std::size_t>>& counts) {
  for (const auto& child : children) {
    if (counts.size() <= level) counts.emplace_back(child->table(), 0);
    ++counts[level].second;
    CountBelow(child->children(), level + 1, counts);
  }
}

}  // namespace

std::string DeleteQuestion(const DataDefinition& definition, const RecordTree& tree,
                           const std::vector<RecordNode*>& records) {
  if (records.empty()) return Translated("Session", kDeleteQuestion);
  const int table = records.front()->table();
  std::string what = records.size() == 1
                         ? FillText(TR_TEXT("Session", "%1 \"%2\"", "one record: noun, name"),
                                    {RecordNoun(definition, table, false), tree.label(records.front())})
                         : Counted(definition, table, records.size(), CountPlace::Alone);
  std::vector<std::pair<int, std::size_t>> below;
  for (const RecordNode* r : records) CountBelow(r->children(), 0, below);
  for (std::size_t level = 0; level < below.size(); ++level)
    what = Counted(definition, below[level].first, below[level].second,
                   level == 0 ? CountPlace::With : CountPlace::And, what);
  return FillText(TR_TEXT("Session", "%1\n%2", "the delete question, the records it removes"),
                  {Translated("Session", kDeleteQuestion), what});
}

TargetedRecords RecordsTargeted(const EditorSession& session, const CommandTarget& target) {
  TargetedRecords t;
  const RecordTree& tree = session.tree();
  const ListView& view = session.listView();
  t.rows = ListTargetRows(view, target);
  if (!t.rows.empty()) {
    t.parent = session.currentNode();
    for (int r : t.rows) t.records.push_back(view.record(static_cast<std::size_t>(r)));
    return t;
  }
  RecordNode* record = target.treeSelection.record;
  if (!record || !tree.shownInTree(record) || tree.rowOf(record) < 0) return t;
  t.parent = tree.parentOf(record);
  t.records.push_back(record);
  for (RecordNode* other : target.treeSelectedRecords)
    if (other && other != record && tree.shownInTree(other) && tree.rowOf(other) >= 0 &&
        tree.parentOf(other) == t.parent &&
        std::find(t.records.begin(), t.records.end(), other) == t.records.end())
      t.records.push_back(other);
  // In the order they stand, as list targets are.
  std::sort(t.records.begin(), t.records.end(),
            [&tree](const RecordNode* a, const RecordNode* b) { return tree.rowOf(a) < tree.rowOf(b); });
  t.inTree = true;
  return t;
}

FieldTexts AddFormStart(const EditorSession& session, const CommandTarget& target) {
  const DataDefinition& definition = session.definition();
  const int t = RecordTree::childTableOf(definition, session.currentNode());
  if (t < 0 || definition.fieldWithRole(t, FieldRole::Frequency) < 0) return {};
  const ListView& view = session.listView();
  if (view.shownCount() == 0 || view.content().table != t) return {};
  const std::vector<int> rows = ListTargetRows(view, target);
  const std::size_t row = rows.empty() ? view.shownCount() - 1 : static_cast<std::size_t>(rows.front());
  const RecordNode* record = view.record(row);
  return record ? session.tree().shownTexts(record) : FieldTexts{};
}

void AddRecord(EditorSession& session, const CommandTarget& target) {
  RecordTree& tree = session.tree();
  const DataDefinition& definition = session.definition();
  const RecordParent parent = session.currentNode();
  const int t = RecordTree::childTableOf(definition, parent);
  if (t < 0) return;
  const auto results = RunForm(session, t, Translated("Session", kAddCaption), AddFormStart(session, target));
  if (!results || results->empty()) return;
  if (results->size() != ListColumnsOf(definition, t).size()) return;
  if (!PassesUniqueness(session, t, parent, *results, nullptr)) return;
  const TableDefinition& table = *definition.table(t);
  auto record = tree.makeRecord(t, ComposeTexts(table, DefaultTexts(table), *results));
  if (!record) return;
  const RecordNode* created = record.get();
  std::vector<std::unique_ptr<RecordNode>> records;
  records.push_back(std::move(record));
  if (!session.applyStep(std::make_unique<InsertStep>(StepName(TR_TEXT("Session", "Add"), t), tree, parent,
                                                      std::move(records), StepFocus::List)))
    return;
  // The new tree node shows under its parent, which opens; the tree's
  // selection stays, and the list selects the new row (when it is shown).
  if (tree.shownInTree(created)) session.expandNode(parent);
  const ListView& view = session.listView();
  for (std::size_t r = 0; r < view.shownCount(); ++r)
    if (view.record(r) == created) {
      session.host().listSelectionChanged({static_cast<int>(r)});
      break;
    }
}

bool RenameWhileClashing(EditorSession& session, CompositeStep& step, RecordNode* record) {
  RecordTree& tree = session.tree();
  const DataDefinition& definition = session.definition();
  const int t = tree.tableOf(record);
  const RecordParent parent = tree.parentOf(record);
  FieldTexts shown = tree.shownTexts(record);
  for (auto clash = FindUniqueClash(definition, tree, t, parent, shown, record); clash;
       clash = FindUniqueClash(definition, tree, t, parent, shown, record)) {
    session.host().showMessage(FillText(TR_TEXT("Session", "%1 repeat,Enter again"), {*clash}), kProductName,
                               MessageIcon::Warning);
    const auto results = RunForm(session, t, Translated("Session", kAddCaption), shown);
    if (!results || results->size() != shown.size()) return false;
    shown = *results;
    FieldTexts after = ComposeTexts(*definition.table(t), record->texts(), shown);
    if (!step.add(tree, session,
                  std::make_unique<TextsStep>(TR_TEXT("Session", "Rename"), record, record->texts(),
                                              std::move(after), StepFocus::List)))
      return false;
  }
  return true;
}

void ModifyRecord(EditorSession& session, const CommandTarget& target) {
  RecordTree& tree = session.tree();
  const DataDefinition& definition = session.definition();
  const ListView& view = session.listView();
  const std::vector<int> rows = ListTargetRows(view, target);
  if (!rows.empty()) {
    RecordNode* record = view.record(static_cast<std::size_t>(rows.front()));
    if (!record) return;
    const int t = view.content().table;
    const std::size_t columns = view.content().columns.size();
    const RecordParent parent = session.currentNode();
    const auto results = RunForm(session, t, Translated("Session", kModifyCaption), tree.shownTexts(record));
    if (!results || results->size() != columns) return;
    if (!PassesUniqueness(session, t, parent, *results, record)) return;
    FieldTexts after = ComposeTexts(*definition.table(t), record->texts(), *results);
    session.applyStep(std::make_unique<TextsStep>(StepName(TR_TEXT("Session", "Modify"), t), record,
                                                  record->texts(), std::move(after), StepFocus::List));
    return;
  }
  RecordNode* record = target.treeSelection.record;
  if (!record) return;
  const RecordParent parent = tree.parentOf(record);
  const int t = RecordTree::childTableOf(definition, parent);
  if (t < 0) return;
  const std::size_t shown = ListColumnsOf(definition, t).size();
  if (shown == 0) return;
  const auto results = RunForm(session, t, Translated("Session", kModifyCaption), tree.shownTexts(record));
  if (!results || results->size() != shown) return;
  if (!PassesUniqueness(session, t, parent, *results, record)) return;
  FieldTexts after = ComposeTexts(*definition.table(t), record->texts(), *results);
  session.applyStep(std::make_unique<TextsStep>(StepName(TR_TEXT("Session", "Modify"), t), record,
                                                record->texts(), std::move(after), StepFocus::Tree));
}

void RemoveTargeted(EditorSession& session, const TargetedRecords& targeted, const char* verb) {
  RecordTree& tree = session.tree();
  const int t = targeted.records.front()->table();
  if (!targeted.inTree) {
    const std::size_t shownBefore = session.listView().shownCount();
    const std::vector<int>& rows = targeted.rows;
    if (!session.applyStep(std::make_unique<RemoveStep>(StepName(verb, t), targeted.parent, targeted.records,
                                                        StepFocus::List)))
      return;
    // Each removal closes the gap, so the k-th selected row is found k rows
    // higher than it stood; f is where the last one was taken from.
    const int f = rows.back() - static_cast<int>(rows.size() - 1);
    const int left = static_cast<int>(shownBefore - rows.size());
    std::vector<int> selection;
    if (f < left)
      selection.push_back(f);
    else if (f > 0)
      selection.push_back(f - 1);
    session.host().listSelectionChanged(selection);
    return;
  }
  // Records are in sibling order: the selection passes to the node after
  // the last one taken, else to the one before the first.
  const RecordParent parent = targeted.parent;
  const RecordList& siblings = tree.children(parent);
  const std::size_t first = PositionOf(siblings, targeted.records.front());
  const std::size_t last = PositionOf(siblings, targeted.records.back());
  if (first == siblings.size() || last == siblings.size()) return;
  RecordNode* next = last + 1 < siblings.size() ? siblings[last + 1].get() : nullptr;
  RecordNode* previous = first > 0 ? siblings[first - 1].get() : nullptr;
  if (!session.applyStep(
          std::make_unique<RemoveStep>(StepName(verb, t), parent, targeted.records, StepFocus::Tree)))
    return;
  if (next) {
    session.selectNode(next);
  } else if (previous) {
    session.selectNode(previous);
  } else {
    // The selected node is gone and the list must not keep showing its
    // records: the selection falls to the parent.
    session.selectNode(parent);
  }
}

void DeleteRecords(EditorSession& session, const CommandTarget& target) {
  const RecordTree& tree = session.tree();
  const ListView& view = session.listView();
  const std::vector<int> rows = ListTargetRows(view, target);
  if (!rows.empty()) {
    if (!session.currentNode().record && !IsRootOutlineNode(session.currentNode())) return;
    const TargetedRecords targeted = RecordsTargeted(session, target);
    if (targeted.records.empty()) return;
    if (!session.host().askYesNo(DeleteQuestion(session.definition(), tree, targeted.records), kProductName))
      return;
    RemoveTargeted(session, targeted, TR_TEXT("Session", "Delete"));
    return;
  }
  if (target.listHasFocus && !target.treeHasFocus) return;
  RecordNode* record = target.treeSelection.record;
  if (!record || !tree.shownInTree(record)) return;
  CommandTarget onTree;
  onTree.treeHasFocus = true;
  onTree.treeSelection = record;
  onTree.treeSelectedRecords = target.treeSelectedRecords;
  const TargetedRecords targeted = RecordsTargeted(session, onTree);
  if (targeted.records.empty()) return;
  if (!session.host().askYesNo(DeleteQuestion(session.definition(), tree, targeted.records), kProductName))
    return;
  RemoveTargeted(session, targeted, TR_TEXT("Session", "Delete"));
}

void MoveRecordByOne(EditorSession& session, const CommandTarget& target, int step) {
  RecordTree& tree = session.tree();
  const char* verb = step < 0 ? TR_TEXT("Session", "Move Up") : TR_TEXT("Session", "Move Down");
  const ListView& view = session.listView();
  const std::vector<int> rows = ListTargetRows(view, target);
  if (!rows.empty()) {
    // Moving a row of a list ordered by a column would change nothing shown.
    if (view.sorted()) {
      session.setStatusText(Translated("Session", kSortedMoveStatus));
      return;
    }
    const int r = rows.front();
    const int neighbour = r + step;
    if (neighbour < 0 || static_cast<std::size_t>(neighbour) >= view.shownCount()) return;
    RecordNode* record = view.record(static_cast<std::size_t>(r));
    // To the place of the neighbouring shown row's record, past any hidden ones.
    const long place = tree.rowOf(view.record(static_cast<std::size_t>(neighbour)));
    if (!record || place < 0) return;
    if (!session.applyStep(std::make_unique<MoveStep>(
            StepName(verb, record->table()), std::vector<RecordNode*>{record}, session.currentNode(),
            session.currentNode(), static_cast<std::size_t>(place), StepFocus::List)))
      return;
    std::set<int> selection(rows.begin(), rows.end());
    selection.erase(r);
    selection.insert(neighbour);
    session.host().listSelectionChanged({selection.begin(), selection.end()});
    return;
  }
  RecordNode* record = target.treeSelection.record;
  if (!record || !tree.shownInTree(record)) return;
  const RecordParent parent = tree.parentOf(record);
  const RecordList& siblings = tree.children(parent);
  const std::size_t at = PositionOf(siblings, record);
  if (at >= siblings.size() || (step < 0 && at == 0) || (step > 0 && at + 1 >= siblings.size())) return;
  const std::size_t place = step < 0 ? at - 1 : at + 1;
  if (!session.applyStep(std::make_unique<MoveStep>(StepName(verb, record->table()),
                                                    std::vector<RecordNode*>{record}, parent, parent, place,
                                                    StepFocus::Tree)))
    return;
  session.selectNode(record);
}

}  // namespace tavrenol
