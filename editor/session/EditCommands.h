// The editing commands beyond the record commands: the records put in the
// list's order, records moved (drag and drop), and cut, copy and paste
// through a clipboard inside the session. Each change is one undoable step.
// The window reaches them through EditorSession.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "model/RecordTree.h"
#include "session/CommandTarget.h"
#include "session/RecordClipboard.h"

namespace tavrenol {

class EditorSession;

// "Sort Records by This Column": the shown records take the view's order
// among the places they hold (hidden records stay where they are).
void SortRecords(EditorSession& session);

// Empty when MoveRecords could take these records to destination
// (uniqueness aside), otherwise why not.
std::string CheckMove(const EditorSession& session, const std::vector<RecordNode*>& records,
                      RecordParent destination);
// See EditorSession::moveRecords.
bool MoveRecords(EditorSession& session, const std::vector<RecordNode*>& records, RecordParent destination,
                 std::size_t position, bool throughTree);
// See EditorSession::moveListRows.
bool MoveListRows(EditorSession& session, const std::vector<int>& shownRows, int before);

// Copy and cut take the command's target; cut removes it as one step.
void CopyRecords(const EditorSession& session, RecordClipboard& clipboard, const CommandTarget& target);
void CutRecords(EditorSession& session, RecordClipboard& clipboard, const CommandTarget& target);
// Paste appends copies as the last records of the current node when its
// child table is the clipboard's table, or as the last siblings of the
// current record when it is of that table (a satellite pasted with a
// satellite chosen); the form's uniqueness rule applies. Where nothing can
// go, Paste says why in the status text.
bool CanPaste(const EditorSession& session, const RecordClipboard& clipboard);
void PasteRecords(EditorSession& session, const RecordClipboard& clipboard);

}  // namespace tavrenol
