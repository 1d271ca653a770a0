// The record commands: Add, Modify, Delete, Move Up and Move Down, each one
// undoable step of the session's history. The window reaches them through
// EditorSession's command... functions.
#pragma once

#include <string>
#include <vector>

#include "model/RecordTree.h"
#include "session/CommandTarget.h"

namespace tavrenol {

class EditorSession;

inline constexpr const char* kDeleteQuestion = "Are you sure to delete?";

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

// Add: the form for a new record of the current node's child table, which
// goes last among its records.
void AddRecord(EditorSession& session);
// Modify: the form for the target's first record.
void ModifyRecord(EditorSession& session, const CommandTarget& target);
// Delete: asks first, then removes the targeted records.
void DeleteRecords(EditorSession& session, const CommandTarget& target);
// Move Up (step -1) and Move Down (+1) of the target's first record: one
// place among the shown list rows, or among its siblings in the tree.
void MoveRecordByOne(EditorSession& session, const CommandTarget& target, int step);

}  // namespace tavrenol
