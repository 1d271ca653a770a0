// The window's dialogs for the data-quality commands: the list of problems
// (Check Database, and before a save), the duplicate finder and the preview
// of a satellite-list merge. The person's choices live in DuplicateReview
// and MergeChecklist (quality/); the dialogs show them and forward clicks.
#pragma once

#include <QtGlobal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "quality/QualityHost.h"

class QWidget;

namespace tavrenol {

class EditorSession;

// Button texts in English; the dialogs show them translated (context
// "QualityDialogs").
inline constexpr const char* kSaveAnywayText = QT_TRANSLATE_NOOP("QualityDialogs", "Save Anyway");
inline constexpr const char* kRemoveDuplicatesText =
    QT_TRANSLATE_NOOP("QualityDialogs", "Remove Selected Duplicates");
inline constexpr const char* kRemoveMissingText =
    QT_TRANSLATE_NOOP("QualityDialogs", "Remove transponders missing from the list");

// Problems one a row (table, record, field, what is wrong); a double click
// calls jump with the row's record path. Before a save the buttons are "Save
// Anyway" and "Cancel", otherwise "Close" (answered Cancel).
ProblemsAnswer RunProblemsDialog(QWidget* parent, const std::vector<Problem>& problems, bool beforeSave,
                                 const std::function<void(const RecordPath&)>& jump);

// The merge preview: the plan's lines, re-planned when the removal box is
// ticked or cleared. The options to merge with, or nothing on Cancel.
std::optional<MergeOptions> RunMergePreview(QWidget* parent, const std::string& path,
                                            const MergeOptions& options,
                                            const std::function<MergePlan(const MergeOptions&)>& plan);

// Find Duplicates: the groups under the tolerance chosen in the dialog, under
// the parent they stand in, each record with its polarisation, symbol rate
// and system. One record of a group is kept (the first, until "Keep This
// Record" or a double click chooses another), the others ticked; "Remove
// Selected Duplicates" removes the ticked ones as one undoable step, their
// children moving to the kept one, and finds again.
void RunDuplicatesDialog(QWidget* parent, EditorSession& session);

}  // namespace tavrenol
