// The record form: one label and one editor per shown field of a table, laid
// out in two equal columns from a RecordForm. The form's rules (rows,
// defaults, checks) live in the RecordForm; this dialog only shows it and
// hands the entered texts back to it.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

#include "session/RecordForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tavrenol {

class CCommonDlg : public QDialog {
  Q_OBJECT

 public:
  // human: editors show and take degrees, MHz and choice names (DisplayRules)
  // where a field has such a form; the results are the stored texts as ever.
  explicit CCommonDlg(const RecordForm& form, QWidget* parent = nullptr, bool human = false);

  // Runs the form modally. The accepted result texts, or nothing when the
  // person cancels or the table shows no field.
  static std::optional<FieldTexts> Edit(const RecordForm& form, QWidget* parent, bool human = false);

  // One text per row, filled only when OK passed every check.
  const FieldTexts& resultTexts() const { return results_; }
  // What OK would read now: the boxes' texts (as typed, in the shown unit
  // with display rules) and the selected option texts.
  FieldTexts enteredTexts() const;
  const FormLayout& formLayout() const { return layout_; }

  // The OK button and the Enter key.
  void accept() override;
  // Cancel, Escape and the close box.
  void reject() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Shows a check's message: a modal box with the caption "Error".
  virtual void showError(const QString& text);

 private:
  struct Row {
    QLabel* label = nullptr;
    QLineEdit* box = nullptr;
    QComboBox* choice = nullptr;
    QWidget* editor() const;
  };

  void placeWidgets();
  // Names, fonts and enables the editor of the row just added.
  void finishEditor(const FormRow& r);

  RecordForm form_;  // a copy: the dialog may outlive its caller's form
  std::vector<Row> rows_;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  FormLayout layout_;
  FieldTexts results_;
};

}  // namespace tavrenol
