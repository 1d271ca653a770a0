// A host that answers dialogs from a script and records what it was shown.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "session/EditorHost.h"
#include "session/RecordForm.h"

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
  int listClears = 0;
  std::vector<RecordParent> expanded;
  std::vector<RecordParent> selected;
  std::deque<YesNoCancel> yesNoCancelAnswers;  // Cancel when empty
  // One entry per form shown: the texts OK is pressed with, attempt after
  // attempt while the form refuses them (nothing: the texts the form shows);
  // when the attempts run out the form is cancelled. No entry: cancelled.
  std::deque<std::vector<std::optional<FieldTexts>>> formAnswers;
  std::vector<RecordForm> forms;                 // every form shown
  std::vector<std::vector<int>> listSelections;  // every list selection set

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
  YesNoCancel askYesNoCancel(const std::string& text, const std::string&) override {
    questions.push_back(text);
    if (yesNoCancelAnswers.empty()) return YesNoCancel::Cancel;
    const YesNoCancel a = yesNoCancelAnswers.front();
    yesNoCancelAnswers.pop_front();
    return a;
  }
  std::optional<FieldTexts> editRecord(const RecordForm& form) override {
    forms.push_back(form);
    if (formAnswers.empty()) return std::nullopt;
    const auto attempts = formAnswers.front();
    formAnswers.pop_front();
    for (const std::optional<FieldTexts>& attempt : attempts) {
      const FormCheck check = form.accept(attempt ? *attempt : form.shownTexts());
      if (check.ok) return check.results;
      messages.push_back({check.message, kFormErrorCaption, MessageIcon::Error});
    }
    return std::nullopt;
  }
  void listSelectionChanged(const std::vector<int>& rows) override { listSelections.push_back(rows); }
  std::optional<std::string> chooseOpenFile(const FileDialogOptions& o) override { return nextFile(o); }
  std::optional<std::string> chooseSaveFile(const FileDialogOptions& o) override { return nextFile(o); }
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
