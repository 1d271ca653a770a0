// The data-quality commands: the checks before saving and Check Database,
// removing duplicates, and merging a satellite list. Each acts on one
// EditorSession, reaches the person through its host and the QualityHost,
// and makes its change as one undoable step.
#pragma once

#include <string>
#include <vector>

#include "quality/Duplicates.h"
#include "quality/MergeList.h"
#include "quality/QualityHost.h"
#include "quality/Validation.h"
#include "translation/Texts.h"

namespace tavrenol {

class EditorSession;

inline constexpr const char* kMsgNoProblems = TR_TEXT_NOOP("Quality", "No problems found.");
inline constexpr const char* kMsgNothingToMerge = TR_TEXT_NOOP("Quality", "The list changes nothing.");

// The check before Save and Save As write an image: true when there is no
// problem, or the person chose "Save Anyway" on the list of problems.
bool ConfirmSave(const EditorSession& session, QualityHost& host);
// Makes ConfirmSave the session's save guard; host must outlive the session.
void InstallSaveGuard(EditorSession& session, QualityHost& host);

// Check Database: the list of problems, or kMsgNoProblems.
void CommandCheckDatabase(EditorSession& session, QualityHost& host);

// Points the window at the record at path: its ancestors expanded, a tree
// item selected itself, a list record selected in its parent's list.
// False when the tree has no record there any more.
bool RevealRecord(EditorSession& session, const RecordPath& path);

// Removes the chosen duplicates as one step: each record's children move,
// in order and with their own children, to the end of the record it
// duplicates, then it goes. Deeper records go first, so a removal list taken
// from one FindDuplicates stays valid throughout; a removal whose two records
// are not siblings in the tree is skipped. Reports what went, and the status
// bar says how many records went. When the current node goes, the record it
// duplicated becomes current.
RemovalReport RemoveSelectedDuplicates(EditorSession& session, const std::vector<DuplicateRemoval>& removals);

// Merge Satellite List...: asks for an XML or INI list, shows the preview and
// merges with the options the person chose.
void CommandMergeList(EditorSession& session, QualityHost& host);

// Applies a plan made for the session's records as one step and puts the
// counts in the status bar. The tree must be as it was when planned. When
// the current node goes, its satellite becomes current.
MergeCounts ApplyMergePlan(EditorSession& session, const MergePlan& plan);

}  // namespace tavrenol
