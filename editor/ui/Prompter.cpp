#include "ui/Prompter.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "ui/CCommonDlg.h"

namespace tavrenol {
namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QStringList RunFileDialog(QWidget* parent, const FileDialogOptions& o, bool save, bool several = false) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save      ? QFileDialog::AnyFile
                     : several ? QFileDialog::ExistingFiles
                               : QFileDialog::ExistingFile);
  const QStringList filters = NameFilters(o.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!o.defaultExtension.empty()) dialog.setDefaultSuffix(QString::fromStdString(o.defaultExtension));
  if (!o.initialName.empty()) dialog.selectFile(QString::fromStdString(o.initialName));
  // Asking before overwriting is the dialog's default; only opening turns it off.
  if (!o.overwritePrompt || !save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

// The descriptions the file dialogs' filters name; a description that is
// itself a pattern ("*.bin") stays as it is.
const char* const kFilterDescriptions[] = {
    QT_TRANSLATE_NOOP("Tavrenol", "All supported files"),
    QT_TRANSLATE_NOOP("Tavrenol", "All Files"),
};

// The description translated, its patterns kept: "All Files(*.*)" keeps
// "(*.*)" after the translated "All Files".
QString TranslatedDescription(const QString& description) {
  const qsizetype open = description.indexOf(u'(');
  const QString words = open < 0 ? description : description.left(open);
  for (const char* known : kFilterDescriptions)
    if (words == QLatin1String(known))
      return QCoreApplication::translate("Tavrenol", known) + description.mid(words.size());
  return description;
}

std::optional<QString> FirstFile(const QStringList& files) {
  return files.isEmpty() ? std::nullopt : std::optional<QString>(files.front());
}

}  // namespace

QStringList NameFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(u'|');
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    QString patterns = parts[i + 1];
    patterns.replace(u';', u' ');
    const QString description = TranslatedDescription(parts[i]);
    out << (parts[i].contains(u'(') ? description : description + " (" + patterns + ")");
  }
  return out;
}

void DialogPrompter::message(QWidget* parent, const QString& text, const QString& caption, MessageIcon icon) {
  QMessageBox box(BoxIcon(icon), caption, text, QMessageBox::Ok, parent);
  // A message's cause stands on its own line; a file name that looks like
  // markup must neither be rendered nor join the lines.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool DialogPrompter::yesNo(QWidget* parent, const QString& text, const QString& caption) {
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
  return box.exec() == QMessageBox::Yes;
}

int Prompter::choose(QWidget* parent, const QString& text, const QString& caption,
                     const QStringList& buttons) {
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
  QList<QAbstractButton*> made;
  for (const QString& b : buttons) made << box.addButton(b, QMessageBox::AcceptRole);
  if (!made.isEmpty()) box.setDefaultButton(static_cast<QPushButton*>(made.front()));
  // Escape closes the box without a choice.
  box.addButton(QMessageBox::Cancel)->hide();
  box.setEscapeButton(QMessageBox::Cancel);
  box.exec();
  return static_cast<int>(made.indexOf(box.clickedButton()));
}

YesNoCancel DialogPrompter::yesNoCancel(QWidget* parent, const QString& text, const QString& caption) {
  QMessageBox box(QMessageBox::Question, caption, text,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return YesNoCancel::Yes;
    case QMessageBox::No:
      return YesNoCancel::No;
    default:
      return YesNoCancel::Cancel;
  }
}

std::optional<FieldTexts> DialogPrompter::editRecord(QWidget* parent, const RecordForm& form) {
  return CCommonDlg::Edit(form, parent, humanDisplay);
}

std::optional<QString> DialogPrompter::openFile(QWidget* parent, const FileDialogOptions& options) {
  return FirstFile(RunFileDialog(parent, options, false));
}

QStringList DialogPrompter::openFiles(QWidget* parent, const FileDialogOptions& options) {
  return RunFileDialog(parent, options, false, true);
}

std::optional<QString> DialogPrompter::saveFile(QWidget* parent, const FileDialogOptions& options) {
  return FirstFile(RunFileDialog(parent, options, true));
}

}  // namespace tavrenol
