// What the editor session needs from whoever shows it: the window, a
// command-line tool, or a scripted host in tests.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/FieldCodec.h"
#include "model/RecordTree.h"

namespace tavrenol {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class YesNoCancel { Yes, No, Cancel };

class RecordForm;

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
  // A modal question with Yes, No and Cancel (Escape and the close box
  // answer Cancel). A host without the third button answers Yes or No.
  virtual YesNoCancel askYesNoCancel(const std::string& text, const std::string& caption) {
    return askYesNo(text, caption) ? YesNoCancel::Yes : YesNoCancel::No;
  }
  // Shows the record form modally. On OK the host passes the entered texts
  // to form.accept(); while that fails it shows the message (caption
  // kFormErrorCaption, error icon) and keeps the form open. Returns the
  // accepted result texts, or nothing when the person cancels.
  virtual std::optional<FieldTexts> editRecord(const RecordForm& /*form*/) { return std::nullopt; }
  // File choices; no value when the person cancels.
  virtual std::optional<std::string> chooseOpenFile(const FileDialogOptions& options) = 0;
  virtual std::optional<std::string> chooseSaveFile(const FileDialogOptions& options) = 0;

  // Notifications: the session changed what the window shows. Changes to
  // the records themselves reach the window as the tree's own events.
  // The record list was emptied, rows and columns.
  virtual void listCleared() {}
  virtual void statusChanged(const std::string& /*text*/) {}
  virtual void titleChanged(const std::string& /*title*/) {}
  // A tree node (an outline node, or a record shown in the tree) was
  // expanded, or became the selected node whose records the list shows.
  virtual void nodeExpanded(RecordParent /*node*/) {}
  virtual void nodeSelected(RecordParent /*node*/) {}
  // The record list's selection became exactly these rows (ascending; rows
  // as the list shows them, after its filter and sort).
  virtual void listSelectionChanged(const std::vector<int>& /*rows*/) {}
  // The undo history changed: the Edit menu's texts and the modified flag
  // may be different.
  virtual void historyChanged() {}
};

}  // namespace tavrenol
