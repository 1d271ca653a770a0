// A host that answers dialogs from a script and records what it was shown.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "session/EditorHost.h"

namespace tavrenol::test {

class ScriptedHost : public EditorHost {
 public:
  struct Message {
    std::string text, caption;
    MessageIcon icon;
  };
  std::vector<Message> messages;
  std::deque<bool> yesNoAnswers;
  std::deque<std::optional<std::string>> fileAnswers;
  std::vector<FileDialogOptions> fileDialogs;
  std::vector<std::string> questions;
  std::vector<std::string> titles;
  std::vector<std::string> statuses;
  int treeChanges = 0;
  int listClears = 0;
  std::vector<RecordParent> expanded;
  std::vector<RecordParent> selected;

  void showMessage(const std::string& text, const std::string& caption, MessageIcon icon) override {
    messages.push_back({text, caption, icon});
  }
  bool askYesNo(const std::string& text, const std::string&) override {
    questions.push_back(text);
    if (yesNoAnswers.empty()) return false;
    const bool a = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return a;
  }
  std::optional<std::string> chooseOpenFile(const FileDialogOptions& o) override { return nextFile(o); }
  std::optional<std::string> chooseSaveFile(const FileDialogOptions& o) override { return nextFile(o); }
  void treeChanged() override { ++treeChanges; }
  void listCleared() override { ++listClears; }
  void statusChanged(const std::string& text) override { statuses.push_back(text); }
  void titleChanged(const std::string& title) override { titles.push_back(title); }
  void nodeExpanded(RecordParent node) override { expanded.push_back(node); }
  void nodeSelected(RecordParent node) override { selected.push_back(node); }

  std::vector<std::string> messageTexts() const {
    std::vector<std::string> out;
    for (const Message& m : messages) out.push_back(m.text);
    return out;
  }

 private:
  std::optional<std::string> nextFile(const FileDialogOptions& o) {
    fileDialogs.push_back(o);
    if (fileAnswers.empty()) return std::nullopt;
    auto a = fileAnswers.front();
    fileAnswers.pop_front();
    return a;
  }
};

}  // namespace tavrenol::test
