#include "ui/CCommonDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace tavrenol {
namespace {

QString FromUtf8(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The form's font: the dialog's own, with a character cell 16 pixels high.
QFont FormFont(QFont font) {
  for (int pixels = 16; pixels > 6; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).height() <= 16) break;
  }
  return font;
}

// Characters of a starting text the form widens for.
constexpr int kWidestStartingText = 64;

// Enough lines to reach 88 pixels below the row in a list of this font.
int VisibleChoices(const QFont& font) {
  const int line = std::max(1, QFontMetrics(font).height());
  return std::max(1, FormLayout::kDropDownExtent / line);
}

}  // namespace

QWidget* CCommonDlg::Row::editor() const {
  return box ? static_cast<QWidget*>(box) : static_cast<QWidget*>(choice);
}

CCommonDlg::CCommonDlg(const RecordForm& form, QWidget* parent, bool human) : QDialog(parent), form_(form) {
  if (human) form_.applyDisplayRules();
  setWindowTitle(FromUtf8(form.caption()));
  const QFont font = FormFont(this->font());
  const QFontMetrics metrics(font);
  int widest = FormLayout::kMinTextWidth;
  const auto widen = [&](const std::string& text) {
    widest = std::max(widest, metrics.horizontalAdvance(FromUtf8(text)));
  };
  static const QRegularExpression kDigits(QStringLiteral("[0-9]*"));

  for (const FormRow& r : form_.rows()) {
    Row row;
    row.label = new QLabel(FromUtf8(r.label), this);
    row.label->setObjectName(QString::number(r.labelId));
    row.label->setFont(font);
    widen(r.label);
    if (r.isTextBox()) {
      row.box = new QLineEdit(this);
      row.box->setText(FromUtf8(r.text));
      row.box->setCursorPosition(0);
      // "11494.5", "5.0W" and "None" are what the person reads, so they may
      // be typed; the form reads them.
      if (r.human) {
        widen(r.text);
        rows_.push_back(row);
        finishEditor(r);
        continue;
      }
      if (r.digitsOnly) row.box->setValidator(new QRegularExpressionValidator(kDigits, row.box));
      widen(r.defaultText);
      // A name shows whole, up to a width a screen can hold.
      widest = std::max(widest, std::min(metrics.horizontalAdvance(FromUtf8(r.text)),
                                         metrics.averageCharWidth() * kWidestStartingText));
      // A text never keeps a leading zero; the replacement runs the rule again.
      QLineEdit* box = row.box;
      connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        const std::string now = text.toStdString();
        const std::string kept = DropLeadingZeros(now);
        if (kept != now) box->setText(QString::fromStdString(kept));
      });
    } else {
      row.choice = new QComboBox(this);
      row.choice->setEditable(false);
      const std::vector<std::string>& shown = r.shownOptions.empty() ? r.options : r.shownOptions;
      for (const std::string& text : shown) {
        row.choice->addItem(FromUtf8(text));
        widen(text);
      }
      row.choice->setCurrentIndex(r.choice);
      row.choice->setMaxVisibleItems(VisibleChoices(font));
    }
    rows_.push_back(row);
    finishEditor(r);
  }

  ok_ = new QPushButton(tr("OK"), this);
  ok_->setObjectName(QStringLiteral("okButton"));
  ok_->setDefault(true);
  ok_->setAutoDefault(true);
  cancel_ = new QPushButton(tr("Cancel"), this);
  cancel_->setObjectName(QStringLiteral("cancelButton"));
  cancel_->setAutoDefault(false);
  connect(ok_, &QPushButton::clicked, this, &CCommonDlg::accept);
  connect(cancel_, &QPushButton::clicked, this, &CCommonDlg::reject);

  layout_.rows = static_cast<int>(rows_.size());
  layout_.columnWidth = FormLayout::ColumnWidthFor(widest);
  resize(layout_.clientWidth(), layout_.clientHeight());
  placeWidgets();
  if (!rows_.empty()) {
    const auto first =
        std::find_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.editor()->isEnabled(); });
    if (first != rows_.end()) first->editor()->setFocus();
  }
}

void CCommonDlg::finishEditor(const FormRow& r) {
  QWidget* editor = rows_.back().editor();
  editor->setObjectName(QString::number(r.editorId));
  editor->setFont(rows_.back().label->font());
  // Screen readers name the editor by its field, as the label beside it does.
  editor->setAccessibleName(FromUtf8(r.label));
  // Relation fields show their text but cannot be changed or tabbed into.
  editor->setEnabled(r.enabled);
}

std::optional<FieldTexts> CCommonDlg::Edit(const RecordForm& form, QWidget* parent, bool human) {
  if (form.empty()) return std::nullopt;
  CCommonDlg dialog(form, parent, human);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.resultTexts();
}

FieldTexts CCommonDlg::enteredTexts() const {
  FieldTexts texts;
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    const Row& row = rows_[k];
    if (row.box) {
      texts.push_back(row.box->text().toStdString());
      continue;
    }
    // The option's own bytes, not a round trip through the widget's text.
    const std::vector<std::string>& options = form_.rows()[k].options;
    const int i = row.choice->currentIndex();
    texts.push_back(i >= 0 && i < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(i)]
                                                                   : std::string());
  }
  return texts;
}

void CCommonDlg::accept() {
  results_.clear();
  const FormCheck check = form_.accept(enteredTexts());
  if (!check.ok) {
    showError(FromUtf8(check.message));
    if (check.row >= 0 && static_cast<std::size_t>(check.row) < rows_.size())
      rows_[static_cast<std::size_t>(check.row)].editor()->setFocus();
    return;
  }
  results_ = check.results;
  QDialog::accept();
}

void CCommonDlg::reject() {
  results_.clear();
  QDialog::reject();
}

void CCommonDlg::showError(const QString& text) {
  QMessageBox::critical(this, QCoreApplication::translate("Session", kFormErrorCaption), text,
                        QMessageBox::Ok);
}

void CCommonDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  placeWidgets();
}

void CCommonDlg::placeWidgets() {
  const FormLayout& l = layout_;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const int top = l.rowTop(static_cast<int>(i));
    const Row& row = rows_[i];
    row.label->setGeometry(l.labelLeft(), top, l.columnWidth, FormLayout::kRowHeight);
    if (row.box)
      row.box->setGeometry(l.textBoxLeft(), top, l.textBoxRight() - l.textBoxLeft(), FormLayout::kRowHeight);
    else
      row.choice->setGeometry(l.choiceLeft(), top, l.choiceRight() - l.choiceLeft(), FormLayout::kRowHeight);
  }
  const int buttonTop = FormLayout::ButtonTop(height());
  ok_->setGeometry(FormLayout::OkLeft(width()), buttonTop, FormLayout::kButtonWidth,
                   FormLayout::kButtonHeight);
  cancel_->setGeometry(FormLayout::CancelLeft(width()), buttonTop, FormLayout::kButtonWidth,
                       FormLayout::kButtonHeight);
}

}  // namespace tavrenol
