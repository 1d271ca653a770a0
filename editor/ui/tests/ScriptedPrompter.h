// Answers the window's questions and file choices from a script and writes
// down what was asked.
#pragma once

#include <QStringList>
#include <deque>

#include "ui/Prompter.h"

namespace tavrenol::test {

class ScriptedPrompter : public Prompter {
 public:
  QStringList messages;   // "caption: text"
  QStringList questions;  // "caption: text"
  std::deque<Answer> answers;
  std::deque<std::optional<QString>> files;
  std::vector<FileDialogOptions> fileDialogs;

  void message(QWidget*, const QString& text, const QString& caption, MessageIcon) override {
    messages << caption + ": " + text;
  }
  bool yesNo(QWidget* parent, const QString& text, const QString& caption) override {
    return yesNoCancel(parent, text, caption) == Answer::Yes;
  }
  Answer yesNoCancel(QWidget*, const QString& text, const QString& caption) override {
    questions << caption + ": " + text;
    if (answers.empty()) return Answer::Cancel;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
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
