// What the window offers the hosts that serve its session (WindowEditorHost,
// WindowQualityHost): where their dialogs open and who answers them, and the
// few changes to the views that the session's notifications ask for. The
// hosts reach the window's widgets through this alone.
#pragma once

#include <QString>
#include <vector>

#include "model/RecordTree.h"

class QWidget;

namespace tavrenol {

class EditorSession;
class Prompter;

class HostedWindow {
 public:
  virtual ~HostedWindow() = default;

  // The parent of every dialog, and who answers them (a script in tests).
  virtual QWidget* dialogParent() = 0;
  virtual Prompter& prompter() = 0;
  virtual EditorSession& session() = 0;

  // The record list shows nothing, rows and columns.
  virtual void showListCleared() = 0;
  virtual void showStatus(const QString& text) = 0;
  // The session's title; the window marks unsaved changes itself.
  virtual void showTitle(const QString& title) = 0;
  virtual void showNodeExpanded(RecordParent node) = 0;
  // The tree's current node, and its records in the list.
  virtual void showNodeSelected(RecordParent node) = 0;
  // Exactly these list rows selected, the first current and in sight.
  virtual void showListSelection(const std::vector<int>& rows) = 0;
  // The Edit menu's texts and the modified marker, after the undo history changed.
  virtual void showHistory() = 0;
};

}  // namespace tavrenol
