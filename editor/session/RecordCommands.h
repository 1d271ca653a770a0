// The record commands: Add, Modify, Delete, Move Up and Move Down, each one
// undoable step of the session's history. The window reaches them through
// EditorSession's command... functions.
#pragma once

#include <string>
#include <vector>

#include "model/RecordTree.h"
#include "session/CommandTarget.h"
#include "translation/Texts.h"

namespace tavrenol {

class CompositeStep;
class EditorSession;

inline constexpr const char* kDeleteQuestion = TR_TEXT_NOOP("Session", "Are you sure to delete?");
// The status text when Move Up or Move Down cannot act on a sorted list.
inline constexpr const char* kSortedMoveStatus =
    TR_TEXT_NOOP("Session",
                 "The list is sorted by a column: choose Record Order in the View menu (or click the "
                 "column's header until "
                 "the sort is off) to move records.");

// The records behind a command's target: shown list rows or the tree's
// record node, with their parent and how they were targeted. No records
// when the target holds none.
struct TargetedRecords {
  RecordParent parent;
  std::vector<RecordNode*> records;
  std::vector<int> rows;  // shown rows, for a list target
  bool inTree = false;
};
TargetedRecords RecordsTargeted(const EditorSession& session, const CommandTarget& target);

// "Are you sure to delete?" and, on a second line, what goes: "3
// transponders", or "satellite "Astra" with 120 transponders and 1,450
// services".
std::string DeleteQuestion(const DataDefinition& definition, const RecordTree& tree,
                           const std::vector<RecordNode*>& records);

// Removes the targeted records as one step named verb ("Delete", "Cut"),
// then selects the row or node that takes their place.
void RemoveTargeted(EditorSession& session, const TargetedRecords& targeted, const char* verb);

// The form's starting texts for a new record of the current node's child
// table: a transponder starts from the target's first selected list row, or
// else the list's last shown record, so that a neighbouring frequency is a
// few keystrokes away; other records (and an empty list) start from the
// template's defaults (empty result).
FieldTexts AddFormStart(const EditorSession& session, const CommandTarget& target);
// Add: the form for a new record of the current node's child table, which
// goes last among its records and is then the list's selected row.
void AddRecord(EditorSession& session, const CommandTarget& target);
// Modify: the form for the target's first record.
void ModifyRecord(EditorSession& session, const CommandTarget& target);
// Delete: asks first, then removes the targeted records.
void DeleteRecords(EditorSession& session, const CommandTarget& target);
// While record (already placed among its parent's records as a part of
// step) repeats a unique field of another record there, says which field and
// opens the form on it so that the person can rename it; the new texts join
// step. False when the person cancelled the form.
bool RenameWhileClashing(EditorSession& session, CompositeStep& step, RecordNode* record);
// Move Up (step -1) and Move Down (+1) of the target's first record: one
// place among the shown list rows, or among its siblings in the tree. A list
// sorted by a column cannot move its rows; the status text says so.
void MoveRecordByOne(EditorSession& session, const CommandTarget& target, int step);

}  // namespace tavrenol
