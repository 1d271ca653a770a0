// The channel plan in the window under the offscreen platform: the tree's
// "All Channels" items and the list they show, flags in bulk from the menu
// keys in that list and in a transponder's service list, Delete and
// renumbering by dropping rows, the numbering and reference-order dialogs
// and the statistics panel. Every model runs under Qt's model tester.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include "ScriptedPrompter.h"
#include "TemplateText.h"
#include "WindowTestSupport.h"
#include "ui/CTavrenolDlg.h"
#include "ui/ChannelListModel.h"
#include "ui/ChannelPlanPane.h"
#include "ui/PlanDialogs.h"
#include "ui/RecordListModel.h"
#include "ui/RecordTreeModel.h"

using namespace tavrenol;

namespace {

// Two satellites; numbers 1 to 3 and, after the group, 10 and 11.
constexpr const char* kChannels =
    "Das Erste;ARD:11836:hI999C34:S19.2E:27500:101:102:104:0:28106:1:1101:0\n"
    "ZDF;ZDFvision:11953:hI999C34:S19.2E:27500:110:120:130:0:28006:1:1079:0\n"
    "3sat;ZDFvision:11953:hI999C34:S19.2E:27500:210:220:230:0:28007:1:1079:0\n"
    ":@10\n"
    "BBC One;BSkyB:10773:hC34:S28.2E:22000:5000:5002:5004:0:6301:2:2041:0\n"
    "Sky News;BSkyB:10773:hC34:S28.2E:22000:5010:5012:5014:1:6302:2:2041:0\n";

}  // namespace

class ChannelPlanWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::TempDir> dir_;
  std::unique_ptr<CTavrenolDlg> window_;
  std::vector<std::unique_ptr<QAbstractItemModelTester>> testers_;
  test::ScriptedPrompter prompter_;

  ChannelPlanPane* pane() const { return window_->channelPane(); }
  ChannelListModel* channels() const { return pane()->model(); }
  QModelIndex find(const QStringList& path) const {
    QAbstractItemModel* m = window_->treeModel();
    QModelIndex at;
    for (const QString& text : path) {
      at = m->match(m->index(0, 0, at), Qt::DisplayRole, text, 1, Qt::MatchExactly).value(0);
      if (!at.isValid()) return at;
    }
    return at;
  }
  RecordNode* satellite(int i) const {
    return window_->session()
        .tree()
        .recordsOf(window_->session().definition().rootTables.front().table)[i]
        .get();
  }
  void open() {
    window_->show();
    window_->startUp();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    window_->openNamedFile(QString::fromStdString(dir_->file("channels.conf", kChannels)));
    QCOMPARE(window_->session().tree().recordsOf(0).size(), std::size_t(2));
  }
  void showChannels(RecordParent owner) {
    window_->treeView()->setCurrentIndex(window_->treeModel()->channelIndexOf(owner));
    QVERIFY(window_->channelsShown());
  }
  QStringList column(ChannelColumnKind kind) const {
    QStringList out;
    const int c = channels()->list().columnOf(kind);
    for (int r = 0; r < channels()->rowCount(); ++r) out << channels()->index(r, c).data().toString();
    return out;
  }
  void selectRows(std::initializer_list<int> rows) {
    pane()->view()->clearSelection();
    for (int r : rows)
      pane()->view()->selectionModel()->select(channels()->index(r, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    pane()->view()->setFocus();
  }
  QAction* named(const char* name) const { return window_->findChild<QAction*>(name); }

 private slots:
  void init() {
    QSettings().clear();
    dir_ = std::make_unique<test::TempDir>();
    QVERIFY(QFile::copy(DEFAULT_TEMPLATE, QString::fromStdString(dir_->path("datadefinition_m520.xml"))));
    prompter_ = test::ScriptedPrompter();
    SessionPaths p;
    p.programDirectory = dir_->path();
    p.settingsFile = dir_->path("DaduVidedi.ini");
    window_ = std::make_unique<CTavrenolDlg>(p);
    window_->setPrompter(&prompter_);
    for (QAbstractItemModel* m : {static_cast<QAbstractItemModel*>(window_->treeModel()),
                                  static_cast<QAbstractItemModel*>(window_->listModel()),
                                  static_cast<QAbstractItemModel*>(window_->channelPane()->model())})
      testers_.push_back(std::make_unique<QAbstractItemModelTester>(
          m, QAbstractItemModelTester::FailureReportingMode::QtTest));
  }
  void cleanup() {
    testers_.clear();
    window_.reset();
    dir_.reset();
  }

  void allChannelsItemsListEveryServiceBeneath() {
    open();
    // One item per delivery system that holds services, one per satellite.
    QVERIFY(find({"M520 Channel Database", "Terrestrial", "All Channels"}).isValid());
    const QModelIndex system = find({"M520 Channel Database", "Satellite", "All Channels"});
    QVERIFY(system.isValid());
    window_->treeView()->setCurrentIndex(system);
    QVERIFY(window_->channelsShown());
    QCOMPARE(column(ChannelColumnKind::Name),
             QStringList({"Das Erste", "ZDF", "3sat", "BBC One", "Sky News"}));
    QCOMPARE(column(ChannelColumnKind::Transponder).first(), QString("11836 H 27500"));
    QCOMPARE(pane()->countLabel()->text(), QString("Channels: 5"));

    showChannels(satellite(1));
    QCOMPARE(column(ChannelColumnKind::Name), QStringList({"BBC One", "Sky News"}));
    // The filter box of the channel list narrows it.
    pane()->filterBox()->setText("news");
    QCOMPARE(column(ChannelColumnKind::Name), QStringList({"Sky News"}));
    QCOMPARE(pane()->countLabel()->text(), QString("1 of 2"));

    // Any other node brings the record list back.
    window_->treeView()->setCurrentIndex(window_->treeModel()->indexOf(satellite(0)));
    QVERIFY(!window_->channelsShown());
    QCOMPARE(window_->listModel()->rowCount(), 2);  // its transponders
  }

  void flagsChangeInBulkInBothListsAsOneStep() {
    open();
    showChannels(satellite(0));
    selectRows({0, 2});
    QTest::keyClick(pane()->view(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(column(ChannelColumnKind::Favourite), QStringList({"Yes", "No", "Yes"}));
    // The selection stays, so the next key acts on the same rows.
    QCOMPARE(pane()->selectedServices().size(), std::size_t(2));
    QTest::keyClick(pane()->view(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(column(ChannelColumnKind::ParentalLock), QStringList({"Yes", "No", "Yes"}));
    window_->session().commandUndo();
    QCoreApplication::processEvents();
    QCOMPARE(column(ChannelColumnKind::ParentalLock), QStringList({"No", "No", "No"}));
    QCOMPARE(column(ChannelColumnKind::Favourite), QStringList({"Yes", "No", "Yes"}));

    // A transponder's service list: the selected rows.
    RecordNode* tp = satellite(0)->children()[1].get();
    window_->treeView()->setCurrentIndex(window_->treeModel()->indexOf(tp));
    QVERIFY(!window_->channelsShown());
    window_->listView()->selectAll();
    window_->listView()->setFocus();
    named("actionSetSkip")->trigger();
    const int skip =
        ServiceFlagField(window_->session().definition(), tp->children()[0]->table(), ServiceFlag::Skip);
    for (const auto& s : tp->children()) QCOMPARE(s->texts()[std::size_t(skip)], std::string("Yes:1"));
    QCOMPARE(QString::fromStdString(window_->session().undoMenuText()), QString("Undo Set Skip"));
    named("actionClearSkip")->trigger();
    for (const auto& s : tp->children()) QCOMPARE(s->texts()[std::size_t(skip)], std::string("No:0"));
  }

  void deleteAndDropsActOnTheChannelList() {
    open();
    showChannels(satellite(0));
    // Delete: the usual question, then the rows of two transponders go.
    selectRows({0, 1});
    prompter_.answers = {YesNoCancel::Yes};
    window_->action(CTavrenolDlg::Command::Delete)->trigger();
    QCOMPARE(column(ChannelColumnKind::Name), QStringList({"3sat"}));
    window_->session().commandUndo();
    QCoreApplication::processEvents();
    QCOMPARE(column(ChannelColumnKind::Name), QStringList({"Das Erste", "ZDF", "3sat"}));

    // Dropping the last row on the first renumbers the three; as the row
    // passes two, the change is shown and asked first.
    QMimeData* data = channels()->mimeData({channels()->index(2, 0)});
    QVERIFY(channels()->canDropMimeData(data, Qt::MoveAction, 0, 0, {}));
    prompter_.answers = {YesNoCancel::No};
    channels()->dropMimeData(data, Qt::MoveAction, 0, 0, {});
    QVERIFY2(prompter_.questions.last().contains("3sat: 3 \u2192 1"), qPrintable(prompter_.questions.last()));
    QCOMPARE(column(ChannelColumnKind::Name), QStringList({"Das Erste", "ZDF", "3sat"}));
    prompter_.answers = {YesNoCancel::Yes};
    channels()->dropMimeData(data, Qt::MoveAction, 0, 0, {});
    delete data;
    QCOMPARE(column(ChannelColumnKind::Name), QStringList({"3sat", "Das Erste", "ZDF"}));
    QCOMPARE(column(ChannelColumnKind::Number), QStringList({"1", "2", "3"}));
    QCOMPARE(QString::fromStdString(window_->session().undoMenuText()), QString("Undo Renumber Channels"));

    // Sorted by name, a drop would not say which numbers to take.
    pane()->headerClicked(channels()->list().columnOf(ChannelColumnKind::Name));
    data = channels()->mimeData({channels()->index(2, 0)});
    QVERIFY(!channels()->canDropMimeData(data, Qt::MoveAction, 0, 0, {}));
    channels()->dropMimeData(data, Qt::MoveAction, 0, 0, {});
    delete data;
    QVERIFY(window_->statusPane(0)->text().contains("Sort the list by number"));
  }

  void numberDialogPreviewsEveryChangeBeforeOneStep() {
    open();
    showChannels(satellite(0));
    selectRows({0, 1});
    NumberDialog dialog(window_->session(), window_->planScope(), window_.get());
    dialog.firstBox()->setValue(100);
    QTreeWidget* preview = dialog.preview();
    QCOMPARE(preview->topLevelItemCount(), 2);
    const auto row = [preview](int r) {
      QTreeWidgetItem* item = preview->topLevelItem(r);
      return QStringList{item->text(0), item->text(1), item->text(2)};
    };
    QCOMPARE(row(0), QStringList({"Das Erste", "1", "100"}));
    QCOMPARE(row(1), QStringList({"ZDF", "2", "101"}));
    dialog.actionBox()->setCurrentIndex(2);  // clear
    QCOMPARE(row(1), QStringList({"ZDF", "2", "\u2013"}));
    dialog.actionBox()->setCurrentIndex(0);
    const std::size_t steps = window_->session().history().size();
    dialog.accept();
    QCoreApplication::processEvents();
    QCOMPARE(window_->session().history().size(), steps + 1);
    QCOMPARE(column(ChannelColumnKind::Name), QStringList({"3sat", "Das Erste", "ZDF"}));
    QCOMPARE(column(ChannelColumnKind::Number), QStringList({"3", "100", "101"}));
    window_->session().commandUndo();
    QCoreApplication::processEvents();
    QCOMPARE(column(ChannelColumnKind::Number), QStringList({"1", "2", "3"}));
  }

  void referenceOrderDialogShowsBothSidesUnmatched() {
    open();
    showChannels(satellite(0));
    prompter_.files = {QString::fromStdString(
        dir_->file("order.txt", "20;ZDF;1-1079-28006\n21;3sat;1-1079-28007\n22;Arte;1-1051-28724\n"))};
    ReferenceOrderDialog dialog(window_->session(), window_->planScope(), window_.get());
    dialog.findChild<QPushButton*>("referenceBrowse")->click();
    QCOMPARE(dialog.matched()->topLevelItemCount(), 2);
    QCOMPARE(dialog.matched()->topLevelItem(0)->text(0), QString("ZDF"));
    QCOMPARE(dialog.matched()->topLevelItem(0)->text(4), QString("20"));
    QCOMPARE(dialog.unmatchedEntries()->topLevelItemCount(), 1);
    QCOMPARE(dialog.unmatchedEntries()->topLevelItem(0)->text(0), QString("Arte"));
    QCOMPARE(dialog.unlisted()->topLevelItemCount(), 1);
    QCOMPARE(dialog.unlisted()->topLevelItem(0)->text(0), QString("Das Erste"));
    dialog.accept();
    QCoreApplication::processEvents();
    QCOMPARE(column(ChannelColumnKind::Name), QStringList({"Das Erste", "ZDF", "3sat"}));
    QCOMPARE(column(ChannelColumnKind::Number), QStringList({"1", "20", "21"}));
  }

  void openingAnotherFileLeavesNothingOfTheOld() {
    open();
    window_->statisticsPanel()->show();
    showChannels(satellite(1));
    window_->openNamedFile(QString::fromStdString(
        dir_->file("other.conf", "arte;ARD:10743:hC56:S19.2E:22000:401:402:404:0:28724:1:1051:0\n")));
    QCoreApplication::processEvents();
    QVERIFY(!window_->channelsShown());
    QCOMPARE(channels()->rowCount(), 0);
    showChannels(satellite(0));
    QCOMPARE(column(ChannelColumnKind::Name), QStringList({"arte"}));
  }

  void statisticsFollowTheSelection() {
    open();
    window_->statisticsPanel()->show();
    const auto count = [this](const QString& label) {
      QTreeWidget* t = window_->statisticsPanel()->table();
      for (int r = 0; r < t->topLevelItemCount(); ++r)
        if (t->topLevelItem(r)->text(0) == label) return t->topLevelItem(r)->text(1);
      return QString();
    };
    window_->treeView()->setCurrentIndex(window_->treeModel()->indexOf(satellite(0)));
    QCOMPARE(count("Services"), QString("3"));
    QCOMPARE(count("Transponders"), QString("2"));
    showChannels(satellite(1));
    QCOMPARE(count("Services"), QString("2"));
    QCOMPARE(count("Scrambled"), QString("1"));
    selectRows({0, 1});
    named("actionSetFavourite")->trigger();
    QCOMPARE(count("Favourites"), QString("2"));
  }
};

QTEST_MAIN(ChannelPlanWindowTest)
#include "ChannelPlanWindowTest.moc"
