#include "ui/WindowEditorHost.h"

#include "ui/HostedWindow.h"
#include "ui/Prompter.h"

namespace tavrenol {

void WindowEditorHost::showMessage(const std::string& text, const std::string& caption, MessageIcon icon) {
  window_.prompter().message(window_.dialogParent(), QString::fromStdString(text),
                             QString::fromStdString(caption), icon);
}

bool WindowEditorHost::askYesNo(const std::string& text, const std::string& caption) {
  return window_.prompter().yesNo(window_.dialogParent(), QString::fromStdString(text),
                                  QString::fromStdString(caption));
}

YesNoCancel WindowEditorHost::askYesNoCancel(const std::string& text, const std::string& caption) {
  return window_.prompter().yesNoCancel(window_.dialogParent(), QString::fromStdString(text),
                                        QString::fromStdString(caption));
}

std::optional<FieldTexts> WindowEditorHost::editRecord(const RecordForm& form) {
  return window_.prompter().editRecord(window_.dialogParent(), form);
}

std::optional<std::string> WindowEditorHost::chooseOpenFile(const FileDialogOptions& options) {
  const auto chosen = window_.prompter().openFile(window_.dialogParent(), options);
  return chosen ? std::optional<std::string>(chosen->toStdString()) : std::nullopt;
}

std::optional<std::string> WindowEditorHost::chooseSaveFile(const FileDialogOptions& options) {
  const auto chosen = window_.prompter().saveFile(window_.dialogParent(), options);
  return chosen ? std::optional<std::string>(chosen->toStdString()) : std::nullopt;
}

void WindowEditorHost::listCleared() {
  window_.showListCleared();
}

void WindowEditorHost::statusChanged(const std::string& text) {
  window_.showStatus(QString::fromStdString(text));
}

void WindowEditorHost::titleChanged(const std::string& title) {
  window_.showTitle(QString::fromStdString(title));
}

void WindowEditorHost::nodeExpanded(RecordParent node) {
  window_.showNodeExpanded(node);
}

void WindowEditorHost::nodeSelected(RecordParent node) {
  window_.showNodeSelected(node);
}

void WindowEditorHost::listSelectionChanged(const std::vector<int>& rows) {
  window_.showListSelection(rows);
}

void WindowEditorHost::historyChanged() {
  window_.showHistory();
}

}  // namespace tavrenol
