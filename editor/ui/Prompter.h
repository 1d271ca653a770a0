// The window's modal questions and file choices in one place, so that tests
// can answer them from a script while the rest of the window runs for real.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "session/EditorHost.h"
#include "ui/QualityDialogs.h"

class QWidget;

namespace tavrenol {

class RecordForm;

class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual void message(QWidget* parent, const QString& text, const QString& caption, MessageIcon icon) = 0;
  virtual bool yesNo(QWidget* parent, const QString& text, const QString& caption) = 0;
  virtual YesNoCancel yesNoCancel(QWidget* parent, const QString& text, const QString& caption) = 0;
  // A question with buttons of its own (the first the default): the index
  // of the one chosen, -1 when the box is closed.
  virtual int choose(QWidget* parent, const QString& text, const QString& caption,
                     const QStringList& buttons);
  // The record form, modally; the accepted texts, or nothing on Cancel.
  virtual std::optional<FieldTexts> editRecord(QWidget* parent, const RecordForm& form) = 0;
  virtual std::optional<QString> openFile(QWidget* parent, const FileDialogOptions& options) = 0;
  virtual std::optional<QString> saveFile(QWidget* parent, const FileDialogOptions& options) = 0;
  // Several files at once; empty on Cancel. Without a dialog of its own, one file.
  virtual QStringList openFiles(QWidget* parent, const FileDialogOptions& options) {
    const auto one = openFile(parent, options);
    return one ? QStringList{*one} : QStringList{};
  }
  // The quality commands' dialogs (QualityDialogs.h); a script may answer them.
  virtual ProblemsAnswer problems(QWidget* parent, const std::vector<Problem>& problems, bool beforeSave,
                                  const std::function<void(const RecordPath&)>& jump) {
    return RunProblemsDialog(parent, problems, beforeSave, jump);
  }
  virtual std::optional<MergeOptions> mergePreview(
      QWidget* parent, const std::string& path, const MergeOptions& options,
      const std::function<MergePlan(const MergeOptions&)>& plan) {
    return RunMergePreview(parent, path, options, plan);
  }
};

// Message boxes and file dialogs of the platform.
class DialogPrompter : public Prompter {
 public:
  // The record form shows degrees, MHz and choice names.
  bool humanDisplay = false;
  void message(QWidget* parent, const QString& text, const QString& caption, MessageIcon icon) override;
  bool yesNo(QWidget* parent, const QString& text, const QString& caption) override;
  YesNoCancel yesNoCancel(QWidget* parent, const QString& text, const QString& caption) override;
  std::optional<FieldTexts> editRecord(QWidget* parent, const RecordForm& form) override;
  std::optional<QString> openFile(QWidget* parent, const FileDialogOptions& options) override;
  std::optional<QString> saveFile(QWidget* parent, const FileDialogOptions& options) override;
  QStringList openFiles(QWidget* parent, const FileDialogOptions& options) override;
};

// "description|pattern|...||" as Qt's name filters ("description (pattern)").
QStringList NameFilters(const std::string& filter);

}  // namespace tavrenol
