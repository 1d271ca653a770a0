// What the editor session needs from whoever shows it: the window, a
// command-line tool, or a scripted host in tests.
#pragma once

#include <optional>
#include <string>

#include "model/RecordTree.h"

namespace tavrenol {

enum class MessageIcon { None, Information, Warning, Error, Question };

struct FileDialogOptions {
  std::string defaultExtension;
  std::string initialName;
  std::string filter;  // "description|pattern|...||"
  bool hideReadOnly = false;
  bool overwritePrompt = false;
};

class EditorHost {
 public:
  virtual ~EditorHost() = default;

  // A modal message with an OK button.
  virtual void showMessage(const std::string& text, const std::string& caption, MessageIcon icon) = 0;
  // A modal question with Yes and No; true for Yes.
  virtual bool askYesNo(const std::string& text, const std::string& caption) = 0;
  // File choices; no value when the person cancels.
  virtual std::optional<std::string> chooseOpenFile(const FileDialogOptions& options) = 0;
  virtual std::optional<std::string> chooseSaveFile(const FileDialogOptions& options) = 0;

  // Notifications: the session changed what the window shows.
  virtual void treeChanged() {}
  // The record list was emptied, rows and columns.
  virtual void listCleared() {}
  virtual void statusChanged(const std::string& /*text*/) {}
  virtual void titleChanged(const std::string& /*title*/) {}
  // A tree node (an outline node, or a record shown in the tree) was
  // expanded, or became the selected node whose records the list shows.
  virtual void nodeExpanded(RecordParent /*node*/) {}
  virtual void nodeSelected(RecordParent /*node*/) {}
};

}  // namespace tavrenol
