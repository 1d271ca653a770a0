// The session's host in the window: messages, questions and file choices go
// to the window's prompter, and notifications to its views.
#pragma once

#include <QString>
#include <optional>

#include "session/EditorHost.h"

namespace tavrenol {

class HostedWindow;

class WindowEditorHost : public EditorHost {
 public:
  explicit WindowEditorHost(HostedWindow& window) : window_(window) {}

  void showMessage(const std::string& text, const std::string& caption, MessageIcon icon) override;
  bool askYesNo(const std::string& text, const std::string& caption) override;
  YesNoCancel askYesNoCancel(const std::string& text, const std::string& caption) override;
  std::optional<FieldTexts> editRecord(const RecordForm& form) override;
  std::optional<std::string> chooseOpenFile(const FileDialogOptions& options) override;
  std::optional<std::string> chooseSaveFile(const FileDialogOptions& options) override;
  void listCleared() override;
  void statusChanged(const std::string& text) override;
  void titleChanged(const std::string& title) override;
  void nodeExpanded(RecordParent node) override;
  void nodeSelected(RecordParent node) override;
  void listSelectionChanged(const std::vector<int>& rows) override;
  void historyChanged() override;

 private:
  HostedWindow& window_;
};

}  // namespace tavrenol
