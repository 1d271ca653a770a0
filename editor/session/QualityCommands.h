// The session's data-quality commands: the checks before saving and Check
// Database, removing duplicates, and merging a satellite list. Each acts on
// one EditorSession and reaches the person through its host.
#pragma once

#include <string>
#include <vector>

#include "session/Duplicates.h"
#include "session/MergeList.h"
#include "session/Validation.h"

namespace tavrenol {

class EditorSession;

inline constexpr const char* kMsgNoProblems = "No problems found.";
inline constexpr const char* kMsgNothingToMerge = "The list changes nothing.";
inline constexpr const char* kMergeListFilter = "*.xml|*.xml|*.ini|*.ini|All Files(*.*)|*.*||";

// Runs before Save and Save As write anything: true when there is no
// problem, or the person chose "Save Anyway" on the list of problems.
bool ConfirmSave(EditorSession& session);

// Check Database: the list of problems, or kMsgNoProblems.
void CommandCheckDatabase(EditorSession& session);

// Points the window at the record at path: its ancestors expanded, a tree
// item selected itself, a list record selected in its parent's list.
// False when the tree has no record there any more.
bool RevealRecord(EditorSession& session, const RecordPath& path);

// Removes the chosen duplicates (children moving under the record each
// duplicates) and reports what went; the status bar says how many records
// went. When the current node goes, the record it duplicated becomes current.
RemovalReport RemoveSelectedDuplicates(EditorSession& session, const std::vector<DuplicateRemoval>& removals);

// Merge Satellite List...: asks for an XML or INI list, shows the preview and
// merges with the options the person chose.
void CommandMergeList(EditorSession& session);

// Applies a plan made for the session's records and puts the counts in the
// status bar. When the current node goes, its satellite becomes current.
MergeCounts ApplyMergePlan(EditorSession& session, const MergePlan& plan);

}  // namespace tavrenol
