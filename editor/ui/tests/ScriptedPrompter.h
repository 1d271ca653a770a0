// Answers the window's questions and file choices from a script and writes
// down what was asked.
#pragma once

#include <QStringList>
#include <deque>
#include <functional>

#include "session/RecordForm.h"
#include "ui/Prompter.h"

namespace tavrenol::test {

class ScriptedPrompter : public Prompter {
 public:
  QStringList messages;   // "caption: text"
  QStringList questions;  // "caption: text"
  std::deque<YesNoCancel> answers;
  std::deque<int> choices;  // for choose(); -1 (closed) when empty
  // Each form is answered by the next function (nothing: Cancel); the forms
  // shown are noted as "caption: table".
  std::deque<std::function<std::optional<FieldTexts>(const RecordForm&)>> forms;
  QStringList formsShown;
  std::deque<std::optional<QString>> files;
  std::vector<FileDialogOptions> fileDialogs;

  void message(QWidget*, const QString& text, const QString& caption, MessageIcon) override {
    messages << caption + ": " + text;
  }
  bool yesNo(QWidget* parent, const QString& text, const QString& caption) override {
    return yesNoCancel(parent, text, caption) == YesNoCancel::Yes;
  }
  YesNoCancel yesNoCancel(QWidget*, const QString& text, const QString& caption) override {
    questions << caption + ": " + text;
    if (answers.empty()) return YesNoCancel::Cancel;
    const YesNoCancel a = answers.front();
    answers.pop_front();
    return a;
  }
  int choose(QWidget*, const QString& text, const QString& caption, const QStringList& buttons) override {
    questions << caption + ": " + text + " [" + buttons.join("|") + "]";
    if (choices.empty()) return -1;
    const int c = choices.front();
    choices.pop_front();
    return c;
  }
  std::optional<FieldTexts> editRecord(QWidget*, const RecordForm& form) override {
    formsShown << QString::fromStdString(form.caption()) + ": " + QString::number(form.table());
    if (forms.empty()) return std::nullopt;
    auto answer = forms.front();
    forms.pop_front();
    return answer(form);
  }
  std::optional<QString> openFile(QWidget*, const FileDialogOptions& o) override { return nextFile(o); }
  std::optional<QString> saveFile(QWidget*, const FileDialogOptions& o) override { return nextFile(o); }

 private:
  std::optional<QString> nextFile(const FileDialogOptions& o) {
    fileDialogs.push_back(o);
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
  }
};

}  // namespace tavrenol::test
