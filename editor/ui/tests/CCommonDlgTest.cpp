// The record form dialog under the offscreen platform: rows and object
// names, geometry, digit boxes, the leading-zero rule, OK and Cancel.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "TemplateText.h"
#include "session/RecordForm.h"
#include "ui/CCommonDlg.h"

namespace tavrenol {
namespace {

using test::MakeField;

// Records the check messages instead of showing a modal box.
class RecordingDlg : public CCommonDlg {
 public:
  using CCommonDlg::CCommonDlg;
  QStringList errors;

 protected:
  void showError(const QString& text) override { errors << text; }
};

}  // namespace

class CCommonDlgTest : public QObject {
  Q_OBJECT

 private:
  DataDefinition def_;

  RecordForm Form(const std::vector<FieldDefinition>& fields, const FieldTexts& starting = {}) {
    def_.clear();
    TableDefinition t;
    t.name = "T";
    t.maxRecords = 10;
    const int index = def_.addTable(t);
    for (const FieldDefinition& f : fields) def_.addField(index, f);
    def_.finishTable(index);
    return RecordForm(def_, index, kModifyCaption, starting);
  }
  // Four fields, the first and third hidden: a text box and a choice.
  RecordForm Mixed(const FieldTexts& starting = {}) {
    return Form({MakeField("Row ID", 0), MakeField("Name", 2, {}, "New", 1), MakeField("Hidden", 0),
                 MakeField("Polarization", 1, {"Horizontal:0", "Vertical:1"}, " 1 ")},
                starting);
  }

 private slots:
  void rowsCarryTheControlNumbers() {
    RecordingDlg dlg(Mixed());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Modify Information"));
    auto* nameLabel = dlg.findChild<QLabel*>(QStringLiteral("54323"));
    auto* nameBox = dlg.findChild<QLineEdit*>(QStringLiteral("54324"));
    auto* polLabel = dlg.findChild<QLabel*>(QStringLiteral("54327"));
    auto* pol = dlg.findChild<QComboBox*>(QStringLiteral("54328"));
    QVERIFY(nameLabel && nameBox && polLabel && pol);
    QVERIFY(!dlg.findChild<QWidget*>(QStringLiteral("54321")));
    QVERIFY(!dlg.findChild<QWidget*>(QStringLiteral("54325")));
    QCOMPARE(nameLabel->text(), QStringLiteral("Name"));
    QCOMPARE(nameBox->text(), QStringLiteral("New"));
    QCOMPARE(pol->count(), 2);
    QCOMPARE(pol->currentText(), QStringLiteral("Vertical:1"));
    QVERIFY(!pol->isEditable());
    QCOMPARE(dlg.enteredTexts(), (FieldTexts{"New", "Vertical:1"}));
    // Each editor carries its field's name for screen readers.
    QCOMPARE(nameBox->accessibleName(), QStringLiteral("Name"));
    QCOMPARE(pol->accessibleName(), QStringLiteral("Polarization"));
  }

  void startingTextsAndDisabledRelationFields() {
    RecordingDlg dlg(
        Form({MakeField("MultiplexRow ID", 1, {}, "0"), MakeField("Level", 1, {}, "1")}, {"7", "0100"}));
    auto* relation = dlg.findChild<QLineEdit*>(QStringLiteral("54322"));
    auto* level = dlg.findChild<QLineEdit*>(QStringLiteral("54324"));
    QVERIFY(relation && level);
    QVERIFY(!relation->isEnabled());
    QCOMPARE(relation->text(), QStringLiteral("7"));
    QCOMPARE(level->text(), QStringLiteral("100"));
  }

  void layoutFollowsTheRowCount_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pitch");
    QTest::newRow("ten rows, gap 11") << 10 << 33;
    QTest::newRow("eleven rows, no gap") << 11 << 22;
  }
  void layoutFollowsTheRowCount() {
    QFETCH(int, rows);
    QFETCH(int, pitch);
    std::vector<FieldDefinition> fields;
    for (int i = 0; i < rows; ++i) fields.push_back(MakeField("F" + std::to_string(i), 1));
    RecordingDlg dlg(Form(fields));
    const FormLayout& l = dlg.formLayout();
    QCOMPARE(dlg.width(), l.clientWidth());
    QCOMPARE(dlg.height(), l.clientHeight());
    auto* first = dlg.findChild<QLineEdit*>(QStringLiteral("54322"));
    auto* second = dlg.findChild<QLineEdit*>(QStringLiteral("54324"));
    auto* label = dlg.findChild<QLabel*>(QStringLiteral("54321"));
    QVERIFY(first && second && label);
    QCOMPARE(first->y(), 11);
    QCOMPARE(second->y() - first->y(), pitch);
    QCOMPARE(first->height(), 22);
    // Two equal columns.
    QCOMPARE(label->x(), 16);
    QCOMPARE(label->width(), l.columnWidth);
    QCOMPARE(first->width(), l.columnWidth);
    QCOMPARE(first->x(), l.columnWidth + 32);
    auto* ok = dlg.findChild<QPushButton*>(QStringLiteral("okButton"));
    auto* cancel = dlg.findChild<QPushButton*>(QStringLiteral("cancelButton"));
    QVERIFY(ok && cancel);
    QCOMPARE(ok->geometry(), QRect((dlg.width() - 140) / 3, dlg.height() - 33, 70, 22));
    QCOMPARE(cancel->geometry(), QRect(2 * ((dlg.width() - 140) / 3) + 70, dlg.height() - 33, 70, 22));
    QVERIFY(ok->isDefault());
    // The buttons follow a resize.
    dlg.show();
    dlg.resize(dlg.width() + 30, dlg.height() + 10);
    QTRY_COMPARE(ok->y(), dlg.height() - 33);
    QCOMPARE(cancel->x(), 2 * ((dlg.width() - 140) / 3) + 70);
  }

  void digitBoxesAndLeadingZeros() {
    RecordingDlg dlg(Form({MakeField("Number", 1, {}, ""), MakeField("Text", 1, {}, "", 1)}));
    dlg.show();
    auto* number = dlg.findChild<QLineEdit*>(QStringLiteral("54322"));
    auto* text = dlg.findChild<QLineEdit*>(QStringLiteral("54324"));
    QVERIFY(number && text);
    QTest::keyClicks(number, "a1b2");
    QCOMPARE(number->text(), QStringLiteral("12"));
    number->clear();
    QTest::keyClicks(number, "0");
    QCOMPARE(number->text(), QStringLiteral("0"));
    QTest::keyClicks(number, "5");
    QCOMPARE(number->text(), QStringLiteral("5"));
    QTest::keyClicks(text, "007x");
    QCOMPARE(text->text(), QStringLiteral("7x"));
  }

  void okChecksAndReturnsTheTexts() {
    RecordingDlg dlg(Form({MakeField("Name", 2, {}, "", 1), MakeField("Level", 1, {"0-255"}, "")}));
    auto* name = dlg.findChild<QLineEdit*>(QStringLiteral("54322"));
    auto* level = dlg.findChild<QLineEdit*>(QStringLiteral("54324"));
    auto* ok = dlg.findChild<QPushButton*>(QStringLiteral("okButton"));
    QVERIFY(name && level && ok);
    dlg.show();
    ok->click();
    QCOMPARE(dlg.errors, QStringList{QStringLiteral("The \"Name\" can not be empty!")});
    QVERIFY(dlg.isVisible());
    QVERIFY(dlg.resultTexts().empty());
    name->setText(QStringLiteral("Astra"));
    level->setText(QStringLiteral("256"));
    ok->click();
    QCOMPARE(dlg.errors.last(), QStringLiteral("The \"Level\" must be 0-255!"));
    QVERIFY(dlg.isVisible());
    level->setText(QStringLiteral("255"));
    ok->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.resultTexts(), (FieldTexts{"Astra", "255"}));
  }

  void aHumanFormShowsAndTakesDegreesAndChoiceNames() {
    FieldDefinition longitude = MakeField("Longitude", 1, {"0-3599"}, "192");
    longitude.role = FieldRole::Longitude;
    FieldDefinition level = MakeField("Level", 1, {}, "7");
    RecordingDlg dlg(
        Form({longitude, MakeField("Polarization", 1, {"Horizontal:0", "Vertical:1"}, "1"), level}), nullptr,
        true);
    auto* box = dlg.findChild<QLineEdit*>(QStringLiteral("54322"));
    auto* choice = dlg.findChild<QComboBox*>(QStringLiteral("54324"));
    auto* plain = dlg.findChild<QLineEdit*>(QStringLiteral("54326"));
    auto* ok = dlg.findChild<QPushButton*>(QStringLiteral("okButton"));
    QVERIFY(box && choice && plain && ok);
    QCOMPARE(box->text(), QStringLiteral("19.2E"));
    QCOMPARE(choice->currentText(), QStringLiteral("Vertical"));
    QCOMPARE(plain->text(), QStringLiteral("7"));
    box->setText(QStringLiteral("5.0W"));
    dlg.show();
    ok->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.resultTexts(), (FieldTexts{"3550", "Vertical:1", "7"}));

    // Only the shown unit reads: a stored number of tenths is no longitude
    // in degrees, and the message gives the range as the form shows it.
    RecordingDlg again(Form({longitude}), nullptr, true);
    again.findChild<QLineEdit*>(QStringLiteral("54322"))->setText(QStringLiteral("3550"));
    again.show();
    again.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    QCOMPARE(again.errors, QStringList{QStringLiteral("The \"Longitude\" must be 180.0W-180.0E!")});
    QVERIFY(again.resultTexts().empty());
  }

  void cancelLeavesNoResult() {
    RecordingDlg dlg(Mixed());
    dlg.show();
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(dlg.resultTexts().empty());
    QVERIFY(!CCommonDlg::Edit(Form({MakeField("Row ID", 0)}), nullptr));
  }

  // The real message box: caption "Error", an error icon, the form stays.
  void checkMessageIsAnErrorBox() {
    CCommonDlg dlg(Form({MakeField("Name", 2, {}, "", 1)}));
    dlg.show();
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      caption = box->windowTitle();
      text = box->text();
      icon = box->icon();
      box->accept();
    });
    dlg.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    QCOMPARE(caption, QStringLiteral("Error"));
    QCOMPARE(text, QStringLiteral("The \"Name\" can not be empty!"));
    QCOMPARE(icon, QMessageBox::Critical);
    QVERIFY(dlg.isVisible());
  }
};

}  // namespace tavrenol

QTEST_MAIN(tavrenol::CCommonDlgTest)
#include "CCommonDlgTest.moc"
