// The real main window under the offscreen platform: start-up, menus, keys,
// selection, close prompt, about box and the single running copy.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

#include "ScriptedPrompter.h"
#include "TemplateText.h"
#include "ui/CAboutDlg.h"
#include "ui/CTavrenolDlg.h"
#include "ui/RecordListModel.h"
#include "ui/RecordTreeModel.h"
#include "ui/SingleInstance.h"

using namespace tavrenol;
using Command = CTavrenolDlg::Command;

namespace {

// Menu item texts in order, separators as "-".
QStringList Texts(const QList<QAction*>& actions) {
  QStringList out;
  for (const QAction* a : actions) out << (a->isSeparator() ? QString("-") : a->text());
  return out;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::TempDir> dir_;
  std::unique_ptr<CTavrenolDlg> window_;
  test::ScriptedPrompter prompter_;

  SessionPaths paths() const {
    SessionPaths p;
    p.programDirectory = dir_->path();
    p.settingsFile = dir_->path("DaduVidedi.ini");
    return p;
  }
  QModelIndex treeIndex(const QStringList& path) const {
    QAbstractItemModel* m = window_->treeView()->model();
    QModelIndex at;
    for (const QString& text : path) {
      const QModelIndexList found = m->match(m->index(0, 0, at), Qt::DisplayRole, text, 1, Qt::MatchExactly);
      if (found.isEmpty()) return {};
      at = found.front();
    }
    return at;
  }

 private slots:
  void init() {
    dir_ = std::make_unique<test::TempDir>();
    QVERIFY(QFile::copy(DEFAULT_TEMPLATE, QString::fromStdString(dir_->path("datadefinition_m520.xml"))));
    prompter_ = test::ScriptedPrompter();
    window_ = std::make_unique<CTavrenolDlg>(paths());
    window_->setPrompter(&prompter_);
  }
  void cleanup() {
    window_.reset();
    dir_.reset();
  }

  void startsOnTheDefaultTemplate() {
    QCOMPARE(window_->windowTitle(), QString("Tavrenol 2.9S"));
    QCOMPARE(window_->size(), QSize(800, 600));
    window_->show();
    window_->startUp();
    QCOMPARE(window_->windowTitle(), QString("Tavrenol(datadefinition_m520)"));
    QCOMPARE(window_->statusPane(0)->text(), QString("Ready"));
    QVERIFY(prompter_.messages.isEmpty());
    // The outline, with the three root tables' nodes under their delivery systems.
    for (const char* system : {"Satellite", "Terrestrial", "Cable"})
      QVERIFY2(treeIndex({"M520 Channel Database", system}).isValid(), system);
    QVERIFY(treeIndex({"M520 Channel Database", "Satellite", "Satellites"}).isValid());
    QAbstractItemModelTester tester(window_->treeView()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
  }

  void aBrokenTemplateLeavesTheStartTitle() {
    QFile::remove(QString::fromStdString(dir_->path("datadefinition_m520.xml")));
    window_->startUp();
    QCOMPARE(window_->windowTitle(), QString("Tavrenol 2.9S"));
    QCOMPARE(prompter_.messages.size(), 1);
  }

  void menusToolbarAndKeys() {
    QCOMPARE(Texts(window_->fileMenu()->actions()),
             QStringList({"Open DB(&O)...\tCtrl+O", "Save DB(&S)\tCtrl+S", "Save DB As...(&S)\tAlt+S", "-",
                          "Load Template(&L)...\tCtrl+L", "-", "Add(&A)...\tCtrl+A", "Modify(&M)...\tCtrl+M",
                          "Delete(&D)\tDelete", "-", "MoveUp Record(&-)\t-", "MoveDown Record(&+)\t+", "-",
                          "Exit(&X)\tAlt+F4"}));
    QCOMPARE(window_->fileMenu()->title(), QString("File(&F)"));
    QCOMPARE(window_->helpMenu()->title(), QString("Help(&H)"));
    QCOMPARE(Texts(window_->helpMenu()->actions()),
             QStringList({"About Tavrenol(&A)...", "-", "&About Tavrenol..."}));

    auto* bar = window_->findChild<QToolBar*>("toolBar");
    QVERIFY(bar);
    QStringList tips;
    for (const QAction* a : bar->actions()) tips << (a->isSeparator() ? QString("-") : a->toolTip());
    QCOMPARE(tips, QStringList({"Open Database Ctrl+O", "Save Database Ctrl+S", "-",
                                "Load Data Template Ctrl+L", "-", "Add Record Ctrl+A", "Modify Record Ctrl+M",
                                "Delete Record Delete", "(-)MoveUp Record", "(+)MoveDown Record"}));
    for (const QAction* a : bar->actions()) QVERIFY(a->isSeparator() || !a->icon().isNull());

    const std::pair<Command, QKeySequence> keys[] = {
        {Command::Open, QKeySequence("Ctrl+O")},
        {Command::LoadTemplate, QKeySequence("Ctrl+L")},
        {Command::Save, QKeySequence("Ctrl+S")},
        {Command::SaveAs, QKeySequence("Alt+S")},
        {Command::Add, QKeySequence("Ctrl+A")},
        {Command::Modify, QKeySequence("Ctrl+M")},
        {Command::Delete, QKeySequence(Qt::Key_Delete)},
        {Command::Exit, QKeySequence("Alt+F4")},
        {Command::MoveUp, QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)},
        {Command::MoveDown, QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)},
    };
    for (const auto& [command, key] : keys) QCOMPARE(window_->action(command)->shortcut(), key);
  }

  void keysActWhileTheTreeOrTheListHasTheFocus() {
    window_->show();
    window_->startUp();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    const std::pair<Command, QKeyCombination> keys[] = {
        {Command::Add, Qt::CTRL | Qt::Key_A},
        {Command::Modify, Qt::CTRL | Qt::Key_M},
        {Command::Delete, QKeyCombination(Qt::Key_Delete)},
        {Command::MoveUp, Qt::KeypadModifier | Qt::Key_Minus},
        {Command::MoveDown, Qt::KeypadModifier | Qt::Key_Plus},
        {Command::Open, Qt::CTRL | Qt::Key_O},
        {Command::Save, Qt::CTRL | Qt::Key_S},
        {Command::SaveAs, Qt::ALT | Qt::Key_S},
        {Command::LoadTemplate, Qt::CTRL | Qt::Key_L},
    };
    for (QWidget* focus :
         {static_cast<QWidget*>(window_->treeView()), static_cast<QWidget*>(window_->listView())}) {
      focus->setFocus();
      for (const auto& [command, key] : keys) {
        QAction* a = window_->action(command);
        const bool enabled = a->isEnabled();
        a->setEnabled(true);  // the key reaches the action whether or not it can act now
        QSignalSpy triggered(a, &QAction::triggered);
        QTest::keyClick(focus, key.key(), key.keyboardModifiers());
        QCOMPARE(triggered.count(), 1);
        a->setEnabled(enabled);
      }
    }
    // Ctrl+L asked for a template file each time (and was cancelled).
    QCOMPARE(prompter_.fileDialogs.size(), 2u);
    QCOMPARE(prompter_.fileDialogs[0].filter, std::string("*.xml|*.xml|All Files(*.*)|*.*||"));
  }

  void enterAndEscapeDoNotEndTheEditor() {
    window_->show();
    window_->startUp();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    for (QWidget* w : {static_cast<QWidget*>(window_->treeView()), static_cast<QWidget*>(window_->listView()),
                       static_cast<QWidget*>(window_.get())}) {
      for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) QTest::keyClick(w, key);
    }
    QVERIFY(window_->isVisible());
    QVERIFY(prompter_.questions.isEmpty());
  }

  void selectingANodeFillsTheList() {
    window_->show();
    window_->startUp();
    QTreeView* tree = window_->treeView();
    const QModelIndex sats = treeIndex({"M520 Channel Database", "Satellite", "Satellites"});
    tree->setCurrentIndex(sats);
    QCOMPARE(window_->session().currentNode().node, window_->treeModel()->nodeAt(sats).node);
    RecordListModel* list = window_->listModel();
    const std::vector<int> shown = window_->session().definition().shownFields(0);
    QCOMPARE(list->columnCount(), static_cast<int>(shown.size()));
    QHeaderView* header = window_->listView()->horizontalHeader();
    for (int c = 0; c < list->columnCount(); ++c) {
      const QString text = list->headerData(c, Qt::Horizontal).toString();
      QCOMPARE(text, text.trimmed());
      QVERIFY(header->sectionSize(c) >= header->fontMetrics().horizontalAdvance(text) + 10);
    }
    // An outline node without a table leaves the list and the current node.
    tree->setCurrentIndex(treeIndex({"M520 Channel Database", "Satellite"}));
    QCOMPARE(window_->session().currentNode().node, window_->treeModel()->nodeAt(sats).node);
    QCOMPARE(list->columnCount(), static_cast<int>(shown.size()));
  }

  void panesSplitTheClientArea() {
    window_->show();
    QWidget* panes = window_->centralWidget();
    const std::tuple<int, int, int> cases[] = {{2, 0, 1}, {600, 200, 399}, {799, 266, 532}};
    for (const auto& [cx, treeWidth, listWidth] : cases) {
      panes->resize(cx, 300);
      QCOMPARE(window_->treeView()->geometry(), QRect(0, 0, treeWidth, 300));
      QCOMPARE(window_->listView()->geometry(), QRect(cx / 3 + 1, 0, listWidth, 300));
    }
  }

  void lockPanesStayEmptyWhereThePlatformCannotTell() {
    window_->updateLockPanes();
    for (int pane = 1; pane <= 3; ++pane) QCOMPARE(window_->statusPane(pane)->text(), QString());
  }

  void closeAsksOnlyWithUnsavedChanges() {
    window_->show();
    window_->startUp();
    QVERIFY(window_->close());
    QVERIFY(prompter_.questions.isEmpty());
  }

  void aboutBox() {
    QCOMPARE(BuildStamp("Mar  9 2021", "14:05:09"), QString("Update:  Mar  9 2021, 14:05:09"));
    CAboutDlg about;
    QCOMPARE(about.windowTitle(), QString("About Tavrenol"));
    QCOMPARE(about.findChild<QLabel*>("aboutVersion")->text(), QString("Tavrenol, Version 2.9"));
    const QString stamp = about.findChild<QLabel*>("aboutBuildStamp")->text();
    QVERIFY2(QRegularExpression("^Update:  [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4}, [0-9]{2}:[0-9]{2}:[0-9]{2}$")
                 .match(stamp)
                 .hasMatch(),
             qPrintable(stamp));
    // Both Help items open it.
    window_->show();
    for (const char* name : {"actionAbout", "actionWindowAbout"}) {
      QString title;
      QTimer::singleShot(0, [&title] {
        if (QWidget* w = QApplication::activeModalWidget()) {
          title = w->windowTitle();
          w->close();
        }
      });
      window_->findChild<QAction*>(name)->trigger();
      QCOMPARE(title, QString("About Tavrenol"));
    }
  }

  void aSecondCopyRaisesTheFirst() {
    const QString key = QString("tavrenol-test-%1").arg(QCoreApplication::applicationPid());
    SingleInstance first(key);
    QVERIFY(first.claim());
    connect(&first, &SingleInstance::activationRequested, window_.get(), &CTavrenolDlg::restoreAndRaise);
    window_->showMinimized();
    QVERIFY(window_->isMinimized());

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TAVRENOL_INSTANCE_KEY", key);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(env);
    second.start(TAVRENOL_EXE, {});
    QVERIFY(second.waitForStarted());
    // The second copy ends by itself, without a window, once it has asked.
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 10000);
    QCOMPARE(second.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!window_->isMinimized(), 5000);

    // Within this process too, a later claim finds the first.
    SingleInstance later(key);
    QVERIFY(!later.claim());
  }

  void aCopyStartsNormallyOnceTheFirstHasEnded() {
    const QString key = QString("tavrenol-test-ended-%1").arg(QCoreApplication::applicationPid());
    {
      SingleInstance first(key);
      QVERIFY(first.claim());
    }
    SingleInstance next(key);
    QVERIFY(next.claim());
  }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
