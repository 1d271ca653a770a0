// The Edit menu's quality commands and their dialogs, offscreen.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

#include "ScriptedPrompter.h"
#include "TemplateText.h"
#include "model/DisplayRules.h"
#include "ui/CTavrenolDlg.h"
#include "ui/QualityDialogs.h"

namespace tavrenol {
namespace {

// Runs check on the modal dialog named name once it is up.
void WhenShown(const char* name, std::function<void(QDialog*)> check) {
  QTimer::singleShot(0, [name, check] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w); d && d->objectName() == name && d->isVisible()) {
        check(d);
        // A failed check returns early: the dialog must still close.
        if (d->isVisible()) d->reject();
        return;
      }
    QFAIL("dialog not shown");
  });
}

class QualityPrompter : public test::ScriptedPrompter {
 public:
  std::vector<std::pair<std::size_t, bool>> problemCalls;
  std::function<void(const RecordPath&)> lastJump;
  std::vector<Problem> lastProblems;
  ProblemsAnswer problems(QWidget*, const std::vector<Problem>& p, bool beforeSave,
                          const std::function<void(const RecordPath&)>& jump) override {
    problemCalls.emplace_back(p.size(), beforeSave);
    lastProblems = p;
    lastJump = jump;
    return ProblemsAnswer::Cancel;
  }
};

}  // namespace

class QualityDialogsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::TempDir> dir_;
  std::unique_ptr<CTavrenolDlg> window_;
  QualityPrompter prompter_;

  RecordNode* satellite(const std::string& name, const std::string& longitude) {
    FieldTexts texts = test::DefaultTexts(window_->session().definition().tables[0]);
    texts[1] = name;
    texts[2] = longitude;
    return window_->session().tree().insertRecord(window_->session().definition().rootTables[0].node, texts);
  }
  // A transponder with the given stored frequency (kHz), polarisation and
  // original network id, the rest as a new one starts.
  RecordNode* transponder(RecordNode* sat, const std::string& kHz, const std::string& pol,
                          const std::string& network) {
    const TableDefinition& t = window_->session().definition().tables[1];
    FieldTexts texts = test::DefaultTexts(t);
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
      if (t.fields[i].name == "Frequency") texts[i] = kHz;
      if (t.fields[i].name == "Polarization") texts[i] = pol;
      if (t.fields[i].name == "Original Network ID") texts[i] = network;
    }
    RecordNode* made = nullptr;
    window_->session().tree().insertRecord(RecordParent(sat), texts, &made);
    return made;
  }

 private slots:
  void init() {
    dir_ = std::make_unique<test::TempDir>();
    SessionPaths p;
    p.programDirectory = dir_->path();
    p.settingsFile = dir_->path("DaduVidedi.ini");
    window_ = std::make_unique<CTavrenolDlg>(p);
    window_->setPrompter(&prompter_);
    QVERIFY(window_->session().loadTemplate(DEFAULT_TEMPLATE));
  }
  void cleanup() { window_.reset(); }

  void editMenuHoldsTheEditingThenTheQualityCommands() {
    QStringList texts;
    for (const QAction* a : window_->editMenu()->actions()) texts << a->text();
    QCOMPARE(texts, QStringList({"&Undo", "&Redo", "", "Cu&t", "&Copy", "&Paste", "Select &All", "",
                                 "&Sort Records by This Column", "&Filter Records", "", "C&heck Database",
                                 "Find &Duplicates...", "&Merge Satellite List..."}));
    // Each item has its own access letter, and the quality commands their keys.
    QSet<QChar> letters;
    for (const QString& t : texts)
      if (!t.isEmpty()) letters.insert(t.at(t.indexOf('&') + 1).toLower());
    QCOMPARE(letters.size(), static_cast<qsizetype>(texts.size() - 3));
    QCOMPARE(window_->findChild<QAction*>("actionCheckDatabase")->shortcut(), QKeySequence(Qt::Key_F7));
    QCOMPARE(window_->findChild<QAction*>("actionFindDuplicates")->shortcut(), QKeySequence("Ctrl+Shift+D"));
    QCOMPARE(window_->findChild<QAction*>("actionMergeList")->shortcut(), QKeySequence("Ctrl+Shift+M"));
    QCOMPARE(window_->editMenu()->title(), QString("Edit(&E)"));
  }

  void checkDatabaseListsProblemsAndJumps() {
    satellite("Astra", "192");
    RecordNode* again = satellite("ASTRA", "235");
    window_->findChild<QAction*>("actionCheckDatabase")->trigger();
    QCOMPARE(prompter_.problemCalls.size(), std::size_t{1});
    QCOMPARE(prompter_.problemCalls[0].second, false);
    prompter_.lastJump(prompter_.lastProblems.at(0).path);
    QCOMPARE(window_->session().currentNode(), RecordParent(again));
  }

  void problemsDialogJumpsAndSavesAnyway() {
    satellite("Astra", "192");
    satellite("ASTRA", "235");
    const std::vector<Problem> problems =
        Validate(window_->session().definition(), window_->session().tree());
    RecordPath jumped;
    WhenShown("problemsDialog", [](QDialog* d) {
      auto* list = d->findChild<QTreeWidget*>("problemList");
      QCOMPARE(list->topLevelItemCount(), 1);
      QCOMPARE(list->topLevelItem(0)->text(2), QString("Satellite Name"));
      // The whole problem text stays readable however long it is.
      QVERIFY(!list->topLevelItem(0)->text(3).isEmpty());
      QCOMPARE(list->topLevelItem(0)->toolTip(3), list->topLevelItem(0)->text(3));
      QCOMPARE(d->findChild<QLabel*>("problemText")->text(), list->topLevelItem(0)->text(3));
      emit list->itemDoubleClicked(list->topLevelItem(0), 0);
      d->findChild<QPushButton*>("saveAnyway")->click();
    });
    const ProblemsAnswer a =
        RunProblemsDialog(window_.get(), problems, true, [&](const RecordPath& p) { jumped = p; });
    QCOMPARE(a, ProblemsAnswer::SaveAnyway);
    QCOMPARE(jumped, (RecordPath{0, {1}}));
  }

  void problemTextsWrapWithinTheList() {
    Problem shortOne;
    shortOne.tableName = "Satellite";
    shortOne.label = "Astra";
    shortOne.fieldName = "Satellite Name";
    shortOne.message = "Empty.";
    Problem longOne = shortOne;
    longOne.table = -1;
    longOne.message = "The image holds more records than it has room for: ";
    for (int i = 0; i < 30; ++i) longOne.message += "Table " + std::to_string(i) + " 1234 over 1000, ";
    longOne.message += "end.";
    WhenShown("problemsDialog", [](QDialog* d) {
      auto* list = d->findChild<QTreeWidget*>("problemList");
      QTreeWidgetItem* item = list->topLevelItem(1);
      // The row holds the whole text wrapped at the column's width, and the
      // column ends within the list.
      const auto holdsText = [list, item] {
        const QRect wrapped = QFontMetrics(list->font())
                                  .boundingRect(QRect(0, 0, list->header()->sectionSize(3) - 8, 0),
                                                Qt::TextWordWrap, item->text(3));
        return list->visualItemRect(item).height() >= wrapped.height() &&
               list->header()->sectionPosition(3) + list->header()->sectionSize(3) <=
                   list->viewport()->width();
      };
      d->resize(1000, d->height());
      QTRY_VERIFY_WITH_TIMEOUT(holdsText(), 1000);
      const int wide = list->visualItemRect(item).height();
      QVERIFY(wide >= 3 * list->visualItemRect(list->topLevelItem(0)).height());
      // Narrowed again, the row grows to hold the text at the new width.
      d->resize(520, d->height());
      QTRY_VERIFY_WITH_TIMEOUT(holdsText() && list->visualItemRect(item).height() > wide, 1000);
      d->reject();
    });
    RunProblemsDialog(window_.get(), {shortOne, longOne}, true, {});
  }

  void duplicatesDialogRemovesAsOneUndoableStep() {
    satellite("Astra", "192");
    satellite("astra", "235");
    satellite("Hot Bird", "130");
    WhenShown("duplicatesDialog", [](QDialog* d) {
      QCOMPARE(d->findChild<QLabel*>("duplicateCount")->text(), QString("1 record goes."));
      d->findChild<QPushButton*>("removeDuplicates")->click();
      QCOMPARE(d->findChild<QTreeWidget*>("duplicateList")->topLevelItemCount(), 0);
      d->reject();
    });
    RunDuplicatesDialog(window_.get(), window_->session());
    QCOMPARE(window_->session().tree().recordsOf(0).size(), std::size_t{2});
    QCOMPARE(QString::fromStdString(window_->session().undoMenuText()), QString("Undo Remove Duplicates"));
    window_->session().commandUndo();
    QCOMPARE(window_->session().tree().recordsOf(0).size(), std::size_t{3});
  }

  void duplicatesGroupUnderTheirSatelliteAndKeepTheChosenRecord() {
    RecordNode* astra = satellite("Astra", "192");
    transponder(astra, "11494000", "Horizontal:0", "1");
    RecordNode* second = transponder(astra, "11495000", "Horizontal:0", "2");
    RecordNode* other = transponder(astra, "11494000", "Vertical:1", "3");
    RecordNode* hotbird = satellite("Hot Bird", "130");
    transponder(hotbird, "12603500", "Vertical:1", "4");
    transponder(hotbird, "12603500", "Vertical:1", "5");
    WhenShown("duplicatesDialog", [](QDialog* d) {
      auto* list = d->findChild<QTreeWidget*>("duplicateList");
      QCOMPARE(list->topLevelItemCount(), 2);
      QTreeWidgetItem* under = list->topLevelItem(0);
      QCOMPARE(under->text(0), QString("Satellite \"Astra\""));
      QCOMPARE(under->childCount(), 1);  // the vertical carrier is no duplicate
      QTreeWidgetItem* group = under->child(0);
      QCOMPARE(group->childCount(), 2);
      const QStringList first = {group->child(0)->text(0), group->child(0)->text(1), group->child(0)->text(2),
                                 group->child(0)->text(3)};
      QCOMPARE(first, (QStringList{"11494 (kept)", "Horizontal", "22000", "DVB-S"}));
      QCOMPARE(group->child(1)->text(0), QString("11495"));
      QCOMPARE(list->topLevelItem(1)->child(0)->child(1)->text(0), QString("12603.5"));
      // Keep the later record: the first is ticked to go in its place.
      list->setCurrentItem(group->child(1));
      d->findChild<QPushButton*>("keepRecord")->click();
      QCOMPARE(group->child(1)->text(0), QString("11495 (kept)"));
      QCOMPARE(group->child(0)->checkState(0), Qt::Checked);
      QVERIFY(!group->child(1)->data(0, Qt::CheckStateRole).isValid());
      // Hot Bird's duplicate stays.
      list->topLevelItem(1)->child(0)->child(1)->setCheckState(0, Qt::Unchecked);
      QCOMPARE(d->findChild<QLabel*>("duplicateCount")->text(), QString("1 record goes."));
      d->findChild<QPushButton*>("removeDuplicates")->click();
      d->reject();
    });
    RunDuplicatesDialog(window_.get(), window_->session());
    const RecordTree& tree = window_->session().tree();
    QCOMPARE(tree.children(RecordParent(astra)).size(), std::size_t{2});
    QCOMPARE(tree.children(RecordParent(astra))[0].get(), second);
    QCOMPARE(tree.children(RecordParent(astra))[1].get(), other);
    QCOMPARE(tree.children(RecordParent(hotbird)).size(), std::size_t{2});
  }

  void mergePreviewReplansWithTheRemovalBox() {
    std::vector<bool> asked;
    const auto plan = [&](const MergeOptions& o) {
      asked.push_back(o.removeMissing);
      MergePlan p;
      p.ok = true;
      p.counts.transpondersRemoved = o.removeMissing ? 1 : 0;
      return p;
    };
    WhenShown("mergeDialog", [](QDialog* d) {
      QVERIFY(!d->findChild<QPushButton*>("merge")->isEnabled());  // nothing to do yet
      d->findChild<QCheckBox*>("removeMissing")->setChecked(true);
      QVERIFY(d->findChild<QPushButton*>("merge")->isEnabled());
      d->findChild<QPushButton*>("merge")->click();
    });
    const std::optional<MergeOptions> chosen =
        RunMergePreview(window_.get(), "list.xml", MergeOptions{}, plan);
    QVERIFY(chosen.has_value());
    QVERIFY(chosen->removeMissing);
    QCOMPARE(asked, (std::vector<bool>{false, true}));
  }

  void mergeChecklistAppliesOnlyWhatStaysTicked() {
    RecordNode* astra = satellite("Astra", "192");
    transponder(astra, "11494000", "Horizontal:0", "1");
    const auto tp = [](const char* kHz, const char* sr, const char* pol) {
      return std::string("<transponder frequency=\"") + kHz + "\" symbol_rate=\"" + sr +
             "\" polarization=\"" + pol + "\" fec_inner=\"0\" system=\"0\" modulation=\"1\"/>";
    };
    const std::string list =
        dir_->file("list.xml", "<satellites><sat name=\"Astra\" flags=\"0\" position=\"192\">" +
                                   tp("11494000", "27500000", "0") + tp("12603500", "22000000", "1") +
                                   tp("10714000", "22000000", "0") +
                                   "</sat><sat name=\"Hot Bird\" flags=\"0\" position=\"130\">" +
                                   tp("10719000", "27500000", "1") + "</sat></satellites>");
    prompter_.files.push_back(QString::fromStdString(list));
    WhenShown("mergeDialog", [](QDialog* d) {
      auto* preview = d->findChild<QTreeWidget*>("mergePreview");
      QStringList rows;
      for (int t = 0; t < preview->topLevelItemCount(); ++t) {
        rows << preview->topLevelItem(t)->text(0);
        for (int c = 0; c < preview->topLevelItem(t)->childCount(); ++c)
          rows << preview->topLevelItem(t)->child(c)->text(0);
      }
      QCOMPARE(rows, (QStringList{"Satellite Astra", "added 12603.5 V 22000", "added 10714 H 22000",
                                  "changed 11494 H 22000: Symbol Rate 22000 -> 27500",
                                  "New satellite Hot Bird", "added 10719 V 27500"}));
      // Leave out one added transponder and the whole new satellite.
      preview->topLevelItem(0)->child(0)->setCheckState(0, Qt::Unchecked);
      QCOMPARE(preview->topLevelItem(0)->checkState(0), Qt::PartiallyChecked);
      preview->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
      QCOMPARE(preview->topLevelItem(1)->child(0)->checkState(0), Qt::Unchecked);
      QCOMPARE(
          d->findChild<QLabel*>("mergeSummary")->text(),
          QString("Satellites: 0 added, 0 changed; transponders: 1 added, 1 changed, 0 removed; skipped: 0"));
      d->findChild<QPushButton*>("merge")->click();
    });
    window_->findChild<QAction*>("actionMergeList")->trigger();
    const RecordTree& tree = window_->session().tree();
    QCOMPARE(tree.recordsOf(0).size(), std::size_t{1});
    QStringList labels;
    for (const auto& r : tree.children(RecordParent(astra)))
      labels << QString::fromStdString(HumanLabel(window_->session().definition(), *r));
    QCOMPARE(labels, (QStringList{"11494 H 27500", "10714 H 22000"}));
  }

  void mergePreviewStatesWhatWouldNotFit() {
    const auto plan = [](const MergeOptions&) {
      MergePlan p;
      p.ok = true;
      p.counts.satellitesAdded = 31;
      p.overflows.push_back({0, "Satellite", 256, 287});
      return p;
    };
    WhenShown("mergeDialog", [](QDialog* d) {
      const QString capacity = d->findChild<QLabel*>("mergeCapacity")->text();
      QCOMPARE(capacity, QString("Satellite: 31 records would not fit (capacity 256)"));
      const QString summary = d->findChild<QLabel*>("mergeSummary")->text();
      QVERIFY2(summary.endsWith("; would not fit: Satellite 31"), qPrintable(summary));
      d->reject();
    });
    QVERIFY(!RunMergePreview(window_.get(), "list.xml", MergeOptions{}, plan).has_value());
  }

  void importChannelListFromTheFileMenuAsOneStep() {
    const std::string list =
        dir_->file("channels.conf",
                   "Das Erste;ARD:11836:HC34M2S0:S19.2E:27500:101=2:102=deu@3:104:0:28106:1:1101:0\n"
                   "broken:line\n");
    prompter_.files.push_back(QString::fromStdString(list));
    prompter_.answers.push_back(YesNoCancel::Yes);
    window_->findChild<QAction*>("actionImportChannelList")->trigger();
    QCOMPARE(prompter_.questions.size(), 1);
    QVERIFY2(prompter_.questions[0].contains("channels.conf:2: "), qPrintable(prompter_.questions[0]));
    const RecordTree& tree = window_->session().tree();
    const auto& satellites = tree.children(window_->session().definition().rootTables[0].node);
    QCOMPARE(satellites.size(), std::size_t{1});
    QCOMPARE(satellites[0]->children().size(), std::size_t{1});
    QCOMPARE(satellites[0]->children()[0]->children().size(), std::size_t{1});
    QVERIFY2(window_->statusText().endsWith("; 1 line left out"), qPrintable(window_->statusText()));
    window_->session().commandUndo();
    QVERIFY(!tree.hasRecords());
  }
};

}  // namespace tavrenol

QTEST_MAIN(tavrenol::QualityDialogsTest)
#include "QualityDialogsTest.moc"
