// File > Compare With... and the comparison's dialog, offscreen.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

#include "ScriptedPrompter.h"
#include "TemplateText.h"
#include "exchange/Exchange.h"
#include "ui/CTavrenolDlg.h"
#include "ui/CompareDialog.h"

namespace tavrenol {
namespace {

std::string Tp(const std::string& kHz, const std::string& pol, const std::string& sr = "22000000") {
  return "<transponder frequency=\"" + kHz + "\" symbol_rate=\"" + sr + "\" polarization=\"" + pol +
         "\" fec_inner=\"2\" system=\"1\" modulation=\"2\"/>";
}

// Astra with two transponders, Hot Bird with one.
const std::string kMine = "<satellites><sat name=\"Astra\" flags=\"0\" position=\"192\">" +
                          Tp("11362000", "0") + Tp("11494000", "0") +
                          "</sat><sat name=\"Hot Bird\" flags=\"0\" position=\"130\">" + Tp("10719000", "1") +
                          "</sat></satellites>";
// One symbol rate changed, one transponder added, Hot Bird gone.
const std::string kTheirs = "<satellites><sat name=\"Astra\" flags=\"0\" position=\"192\">" +
                            Tp("11362000", "0") + Tp("11494000", "0", "27500000") + Tp("12603000", "1") +
                            "</sat></satellites>";

// The visible items' first two columns, depth first, indented by level.
QStringList Shown(QTreeWidget* tree) {
  QStringList out;
  std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
    if (item->isHidden()) return;
    out << QString(depth * 2, ' ') + item->text(0) + (item->text(1).isEmpty() ? "" : " | " + item->text(1));
    for (int c = 0; c < item->childCount(); ++c) walk(item->child(c), depth + 1);
  };
  for (int i = 0; i < tree->topLevelItemCount(); ++i) walk(tree->topLevelItem(i), 0);
  return out;
}

QTreeWidgetItem* Find(QTreeWidget* tree, const QString& label) {
  const auto found = tree->findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.front();
}

}  // namespace

class CompareDialogTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::TempDir> dir_;
  std::unique_ptr<CTavrenolDlg> window_;
  test::ScriptedPrompter prompter_;

 private slots:
  void init() {
    dir_ = std::make_unique<test::TempDir>();
    SessionPaths p;
    p.programDirectory = dir_->path();
    p.settingsFile = dir_->path("DaduVidedi.ini");
    window_ = std::make_unique<CTavrenolDlg>(p);
    window_->setPrompter(&prompter_);
    QVERIFY(window_->session().loadTemplate(DEFAULT_TEMPLATE));
    QVERIFY(window_->session().openFile(dir_->file("mine.xml", kMine)));
  }
  void cleanup() { window_.reset(); }

  void showsTheDifferencesFilteredAndSideBySide() {
    RecordTree theirs(window_->session().definition());
    theirs.reset();
    QVERIFY(ImportXmlSatelliteList(theirs.definition(), theirs, dir_->file("theirs.xml", kTheirs)).end ==
            ImportResult::End::Completed);
    CompareDialog dialog(window_.get(), window_->session().tree(), theirs, "mine.xml", "theirs.xml");
    auto* tree = dialog.findChild<QTreeWidget*>("compareTree");
    QCOMPARE(Shown(tree), QStringList({"Satellites", "  Astra", "    11494 H 27500 | changed: Symbol Rate",
                                       "    12603 V 22000 | added", "  Hot Bird | removed",
                                       "    10719 V 22000 | removed"}));
    QVERIFY(dialog.findChild<QLabel*>("compareSummary")
                ->text()
                .contains("Transponders: 1 added, 1 removed, 1 changed"));
    // Only what was added: the records above it stay for their place.
    dialog.findChild<QCheckBox*>("showRemoved")->setChecked(false);
    dialog.findChild<QCheckBox*>("showChanged")->setChecked(false);
    QCOMPARE(Shown(tree), QStringList({"Satellites", "  Astra", "    12603 V 22000 | added"}));
    // Without a session nothing can be taken over.
    QVERIFY(!dialog.findChild<QPushButton*>("takeOver"));

    dialog.setKindFilter(kAllChangeKinds);
    QVERIFY(dialog.findChild<QCheckBox*>("showChanged")->isChecked());
    Find(tree, "11494 H 27500")->setSelected(true);
    auto* fields = dialog.findChild<QTableWidget*>("compareFields");
    QStringList differing;
    for (int r = 0; r < fields->rowCount(); ++r)
      if (fields->item(r, 1)->text() != fields->item(r, 2)->text())
        differing << fields->item(r, 0)->text() + ": " + fields->item(r, 1)->text() + " / " +
                         fields->item(r, 2)->text();
    QCOMPARE(differing, QStringList({"Symbol Rate: 22000 / 27500"}));
    QVERIFY(fields->rowCount() > 5);  // every shown field, the same ones too
  }

  void compareWithTakesOverAsOneUndoableStep() {
    prompter_.files.push_back(QString::fromStdString(dir_->file("theirs.xml", kTheirs)));
    // Checked once the dialog is closed: a failed check inside would leave
    // it open.
    QStringList afterTaking;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<CompareDialog*>(QApplication::activeModalWidget());
      if (!d) return;
      auto* tree = d->findChild<QTreeWidget*>("compareTree");
      for (const char* label : {"12603 V 22000", "Hot Bird"})
        if (QTreeWidgetItem* item = Find(tree, label)) item->setSelected(true);
      d->findChild<QPushButton*>("takeOver")->click();
      // Compared again: what was taken over is gone from the list.
      afterTaking = Shown(tree);
      d->reject();
    });
    window_->findChild<QAction*>("actionCompareWith")->trigger();
    QCOMPARE(afterTaking, QStringList({"Satellites", "  Astra", "    11494 H 27500 | changed: Symbol Rate"}));
    EditorSession& session = window_->session();
    QCOMPARE(session.tree().recordsOf(0).size(), std::size_t{1});
    QCOMPARE(session.tree().recordsOf(0)[0]->children().size(), std::size_t{3});
    QCOMPARE(QString::fromStdString(session.undoMenuText()), QString("Undo Take Over Change"));
    session.commandUndo();
    QCOMPARE(session.tree().recordsOf(0).size(), std::size_t{2});
    QCOMPARE(session.tree().recordsOf(0)[0]->children().size(), std::size_t{2});
    QVERIFY(!session.canUndo());
  }

  void aFileThatCannotBeReadIsSaid() {
    prompter_.files.push_back(QString::fromStdString(dir_->file("broken.xml", "<satellites><sat")));
    window_->findChild<QAction*>("actionCompareWith")->trigger();
    QCOMPARE(prompter_.messages.size(), 1);
    QVERIFY2(prompter_.messages[0].contains("broken.xml"), qPrintable(prompter_.messages[0]));
  }
};

}  // namespace tavrenol

QTEST_MAIN(tavrenol::CompareDialogTest)
#include "CompareDialogTest.moc"
