// The real main window under the offscreen platform: start-up, menus, keys,
// selection, close prompt, about box and the single running copy.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <functional>

#include "ScriptedPrompter.h"
#include "TavrenolVersion.h"
#include "TemplateText.h"
#include "WindowTestSupport.h"
#include "ui/CAboutDlg.h"
#include "ui/CTavrenolDlg.h"
#include "ui/RecordListModel.h"
#include "ui/RecordTreeModel.h"
#include "ui/SingleInstance.h"
#include "ui/StatusText.h"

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
  // The form's answer: its starting texts with the first row (the name) replaced.
  static std::function<std::optional<FieldTexts>(const RecordForm&)> named(const std::string& name) {
    return [name](const RecordForm& form) {
      FieldTexts texts = form.shownTexts();
      texts[0] = name;
      return std::optional<FieldTexts>(texts);
    };
  }
  QModelIndex satellites() const { return treeIndex({"M520 Channel Database", "Satellite", "Satellites"}); }
  // Shows the window on the default template with these satellites, the
  // satellite root node selected and the focus in the list.
  void startWithSatellites(const std::vector<std::string>& names) {
    window_->show();
    window_->startUp();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    window_->treeView()->setCurrentIndex(satellites());
    for (const std::string& n : names) {
      FieldTexts texts = test::DefaultTexts(window_->session().definition().tables[0]);
      texts[1] = n;
      window_->session().tree().insertRecord(window_->session().currentNode(), texts);
    }
    window_->treeView()->expand(satellites());
    window_->listView()->setFocus();
  }
  void addSatellite(const std::string& name) {
    prompter_.forms.push_back(named(name));
    window_->listView()->setFocus();
    QTest::keyClick(window_->listView(), Qt::Key_A, Qt::ControlModifier);
  }
  void selectRows(const std::vector<int>& rows) { window_->editorHost().listSelectionChanged(rows); }
  static QStringList texts(const std::vector<ContextMenuItem>& items) {
    QStringList out;
    for (const ContextMenuItem& i : items) out << QString::fromStdString(i.text);
    return out;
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
    // Nothing remembered from another test or an earlier run: no window
    // size, split, column widths or recent files.
    QSettings().clear();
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
    QCOMPARE(test::ShownTitle(*window_), QString("Tavrenol ") + kVersion);
    QCOMPARE(window_->size(), QSize(800, 600));
    window_->show();
    window_->startUp();
    QCOMPARE(test::ShownTitle(*window_), QString("Tavrenol(datadefinition_m520)"));
    QCOMPARE(window_->statusText(), QString("Ready"));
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
    QCOMPARE(test::ShownTitle(*window_), QString("Tavrenol ") + kVersion);
    QCOMPARE(prompter_.messages.size(), 1);
  }

  void menusToolbarAndKeys() {
    // Menu texts carry no typed keys: Qt shows each action's key itself.
    QCOMPARE(Texts(window_->fileMenu()->actions()), QStringList({"Open DB(&O)...",
                                                                 "Save DB(&S)",
                                                                 "Save DB As...(&S)",
                                                                 "-",
                                                                 "Import Scan &Tables...",
                                                                 "Import &Channel List...",
                                                                 "Export &VDR Channel List...",
                                                                 "Export DVBv&5 Channel File...",
                                                                 "Compare &With...",
                                                                 "-",
                                                                 "Restore &Backup...",
                                                                 "Print and Export &Report...",
                                                                 "-",
                                                                 "Load Template(&L)...",
                                                                 "-",
                                                                 "Add(&A)...",
                                                                 "Modify(&M)...",
                                                                 "Delete(&D)",
                                                                 "-",
                                                                 "MoveUp Record(&-)",
                                                                 "MoveDown Record(&+)",
                                                                 "-",
                                                                 "Recent Files(&R)",
                                                                 "-",
                                                                 "Exit(&X)"}));
    QCOMPARE(window_->findChild<QAction*>("actionOpen")->toolTip(),
             "Open Database (" + QKeySequence(Qt::CTRL | Qt::Key_O).toString(QKeySequence::NativeText) + ")");
    QCOMPARE(window_->fileMenu()->title(), QString("File(&F)"));
    QCOMPARE(window_->helpMenu()->title(), QString("Help(&H)"));
    QCOMPARE(Texts(window_->helpMenu()->actions()), QStringList({"About Tavrenol(&A)..."}));

    auto* bar = window_->findChild<QToolBar*>("toolBar");
    QVERIFY(bar);
    QStringList tips;
    for (const QAction* a : bar->actions()) tips << (a->isSeparator() ? QString("-") : a->toolTip());
    // Each tip names its command's way and key, the key in Qt's words.
    QCOMPARE(tips, QStringList({"Open Database (Ctrl+O)", "Save Database (Ctrl+S)", "-",
                                "Load Data Template (Ctrl+L)", "-", "Add Record (Ctrl+A)",
                                "Modify Record (Ctrl+M)", "Delete Record (Del)", "Move the Record Up (Num+-)",
                                "Move the Record Down (Num++)"}));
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
        QSignalSpy triggered(window_->action(command), &QAction::triggered);
        QTest::keyClick(focus, key.key(), key.keyboardModifiers());
        QCOMPARE(triggered.count(), 1);
      }
    }
    // With no current node the record commands had nothing to act on, Save
    // and Save As nothing to save; Ctrl+O and Ctrl+L asked for their files
    // (and were cancelled).
    QVERIFY(prompter_.formsShown.isEmpty());
    QCOMPARE(prompter_.messages, QStringList(4, "Tavrenol: No valid data to save!"));
    QCOMPARE(prompter_.fileDialogs.size(), 4u);
    QCOMPARE(prompter_.fileDialogs[0].filter,
             std::string(
                 "All supported "
                 "files|*.bin;*.xml;*.ini;*.xlsx;*.xls;*.conf|*.bin|*.bin|*.xml|*.xml|*.ini|*.ini|*.xlsx|*."
                 "xlsx|*.xls|*.xls|*.conf|*.conf|All Files(*.*)|*.*||"));
    QCOMPARE(prompter_.fileDialogs[1].filter, std::string("*.xml|*.xml|All Files(*.*)|*.*||"));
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

  void showsDegreesAndMegahertzUnlessStoredValuesAreChosen() {
    startWithSatellites({"Astra"});
    const TableDefinition& sat = window_->session().definition().tables[0];
    const int longitude = window_->session().definition().fieldWithRole(0, FieldRole::Longitude);
    const std::vector<int> shown = window_->session().definition().shownFields(0);
    const int column = static_cast<int>(std::find(shown.begin(), shown.end(), longitude) - shown.begin());
    QCOMPARE(sat.fields[static_cast<std::size_t>(longitude)].defaultText, std::string("192"));
    QVERIFY(!window_->showStoredValues());
    QCOMPARE(window_->listModel()->index(0, column).data().toString(), QString("19.2E"));

    // A transponder under it reads "frequency polarisation symbol rate" in the tree.
    const QModelIndex astraIndex = window_->treeModel()->index(0, 0, satellites());
    RecordNode* record = window_->treeModel()->nodeAt(astraIndex).record;
    QVERIFY(record);
    FieldTexts tp = test::DefaultTexts(window_->session().definition().tables[1]);
    window_->session().tree().insertRecord(RecordParent(record), tp);
    QCOMPARE(test::TreeLabels(*window_, astraIndex), (QStringList{"11362 H 22000", "All Channels"}));

    QAction* stored = window_->findChild<QAction*>("actionShowStoredValues");
    QVERIFY(stored && stored->isCheckable());
    QVERIFY(window_->viewMenu()->actions().contains(stored));
    stored->trigger();
    QCOMPARE(window_->listModel()->index(0, column).data().toString(), QString("192"));
    QCOMPARE(test::TreeLabels(*window_, astraIndex), (QStringList{"11362000", "All Channels"}));

    // The choice is remembered for the next window.
    window_.reset();
    window_ = std::make_unique<CTavrenolDlg>(paths());
    QVERIFY(window_->showStoredValues());
    window_->setShowStoredValues(false);  // and remembered again for the tests after this one
  }

  void panesSplitTheClientArea() {
    window_->show();
    QWidget* panes = window_->centralWidget();
    // The handle between them is 6 pixels wide: one is too narrow to grab.
    const std::tuple<int, int, int> cases[] = {{600, 200, 394}, {799, 266, 527}};
    for (const auto& [cx, treeWidth, listWidth] : cases) {
      panes->resize(cx, 300);
      QCOMPARE(window_->treeView()->geometry(), QRect(0, 0, treeWidth, 300));
      // The list's side holds the filter box above the list, both its full
      // width; the channel list takes the same place when it is shown.
      QWidget* listPane = window_->listView()->parentWidget();
      QCOMPARE(listPane->parentWidget()->geometry(), QRect(cx / 3 + 6, 0, listWidth, 300));
      QCOMPARE(listPane->geometry(), QRect(0, 0, listWidth, 300));
      QCOMPARE(window_->filterBox()->parentWidget(), listPane);
      QVERIFY(window_->filterBox()->geometry().bottom() < window_->listView()->geometry().top());
      QCOMPARE(window_->listView()->geometry().bottom(), 299);
      QCOMPARE(window_->listView()->geometry().width(), listWidth);
    }
  }

  void sizeSplitAndColumnWidthsAreRememberedForTheNextWindow() {
    startWithSatellites({"Astra", "Hotbird"});
    QCOMPARE(window_->size(), QSize(800, 600));
    auto* split = window_->findChild<QSplitter*>("panes");
    QVERIFY(split);
    QCOMPARE(split->sizes().value(0), split->width() / 3);

    // The person drags the handle, resizes the window and a column.
    QSplitterHandle* handle = split->handle(1);
    const QPoint from = handle->rect().center();
    const QPoint to = from + QPoint(90, 0);
    for (const auto& [type, at, buttons] :
         {std::tuple{QEvent::MouseButtonPress, from, Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseMove, to, Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseButtonRelease, to, Qt::MouseButtons(Qt::NoButton)}}) {
      QMouseEvent e(type, at, handle->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
      QApplication::sendEvent(handle, &e);
    }
    const int treeWidth = split->sizes().value(0);
    QVERIFY(treeWidth > split->width() / 3 + 40);
    window_->resize(900, 650);
    QCOMPARE(split->sizes().value(0), treeWidth);  // the chosen split stays
    window_->listView()->horizontalHeader()->resizeSection(1, 222);
    QVERIFY(window_->close());

    window_ = std::make_unique<CTavrenolDlg>(paths());
    window_->setPrompter(&prompter_);
    startWithSatellites({"Astra"});
    QCOMPARE(window_->size(), QSize(900, 650));
    QCOMPARE(window_->findChild<QSplitter*>("panes")->sizes().value(0), treeWidth);
    // The satellites' second column keeps the width the person gave it;
    // the others are fitted.
    QHeaderView* header = window_->listView()->horizontalHeader();
    QCOMPARE(header->sectionSize(1), 222);
    QVERIFY(header->sectionSize(0) != 222);
  }

  void panesCarryNamesForScreenReaders() {
    const std::pair<QWidget*, QString> named[] = {{window_->treeView(), "Record tree"},
                                                  {window_->listView(), "Record list"},
                                                  {window_->filterBox(), "Filter records"}};
    for (const auto& [widget, name] : named) QCOMPARE(widget->accessibleName(), name);
  }

  void everyCommandIsReachableFromTheKeyboard() {
    // Each menu opens with Alt and its letter; inside, each item has a letter
    // of its own or a shortcut key.
    QStringList letters;
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
      for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu()) walk(a->menu());
        if (!a->text().contains('&') && a->shortcut().isEmpty()) QFAIL(qPrintable(a->text()));
      }
    };
    for (QAction* top : window_->menuBar()->actions()) {
      const QString text = top->text();
      QVERIFY2(text.contains('&'), qPrintable(text));
      const QString letter = text.mid(text.indexOf('&') + 1, 1).toUpper();
      QVERIFY2(!letters.contains(letter), qPrintable(text));
      letters << letter;
      walk(top->menu());
    }
    // Tab walks the panes: tree, filter box and list all take the focus.
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    window_->treeView()->setFocus();
    QSet<QWidget*> reached;
    for (int i = 0; i < 12 && QApplication::focusWidget(); ++i) {
      reached.insert(QApplication::focusWidget());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget* pane :
         {static_cast<QWidget*>(window_->treeView()), static_cast<QWidget*>(window_->listView()),
          static_cast<QWidget*>(window_->filterBox())})
      QVERIFY2(reached.contains(pane), qPrintable(pane->accessibleName()));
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

  void closeWithUnsavedChangesAsksYesNoCancel() {
    startWithSatellites({});
    addSatellite("Astra");
    QVERIFY(window_->session().modified());
    prompter_.answers = {YesNoCancel::Cancel, YesNoCancel::No};
    QVERIFY(!window_->close());
    QVERIFY(window_->isVisible());
    QVERIFY(window_->close());
    QCOMPARE(prompter_.questions,
             QStringList({"Tavrenol: Do you want to save?", "Tavrenol: Do you want to save?"}));
  }

  void openAListThenSaveAnImageAndCloseWithYes() {
    const QString shared = qEnvironmentVariable("TAVRENOL_SHARED_DATA");
    const QString list = shared + "/satellite-lists/oe-alliance-2013_satellites.xml";
    if (shared.isEmpty() || !QFile::exists(list)) QSKIP("real satellite lists not found");
    window_->show();
    window_->startUp();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    const QString image = QString::fromStdString(dir_->path("box.bin"));
    prompter_.files = {list, std::nullopt, image};
    window_->treeView()->setFocus();
    QTest::keyClick(window_->treeView(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(prompter_.fileDialogs.size(), 1u);
    QCOMPARE(test::ShownTitle(*window_),
             QString("oe-alliance-2013_satellites.xml - Tavrenol(datadefinition_m520)"));
    // The satellites' root node is selected and lists them.
    QCOMPARE(window_->treeView()->currentIndex(), satellites());
    QVERIFY(window_->listModel()->rowCount() > 100);
    QCOMPARE(window_->treeModel()->rowCount(satellites()), window_->listModel()->rowCount());
    QVERIFY(window_->statusText().startsWith("Imported Tables:"));

    // A change, then closing with Yes: Save asks for a file (a list is no
    // image); cancelling it keeps the window open, choosing one saves and closes.
    addSatellite("Test Satellite");
    QVERIFY(window_->session().modified());
    QCOMPARE(test::ShownTitle(*window_),
             QString("oe-alliance-2013_satellites.xml - Tavrenol(datadefinition_m520)*"));
    prompter_.answers = {YesNoCancel::Yes, YesNoCancel::Yes};
    QVERIFY(!window_->close());
    QVERIFY(window_->isVisible());
    QVERIFY(window_->close());
    QCOMPARE(prompter_.fileDialogs.size(), 3u);
    QVERIFY(QFile::exists(image));
    QVERIFY(!window_->session().modified());
    QCOMPARE(test::ShownTitle(*window_), QString("box.bin - Tavrenol(datadefinition_m520)"));

    // The saved image opens again with the added satellite.
    auto again = std::make_unique<CTavrenolDlg>(paths());
    again->setPrompter(&prompter_);
    again->startUp();
    again->openNamedFile(image);
    QCOMPARE(test::ShownTitle(*again), QString("box.bin - Tavrenol(datadefinition_m520)"));
    QCOMPARE(again->listModel()->rowCount(), window_->listModel()->rowCount());
    const QModelIndexList found = again->listModel()->match(again->listModel()->index(0, 0), Qt::DisplayRole,
                                                            "Test Satellite", 1, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
  }

  void recordCommandsFromKeysInTheListAndTheTree() {
    startWithSatellites({});
    for (const char* name : {"Astra", "Hotbird", "Eutelsat"}) addSatellite(name);
    QCOMPARE(prompter_.formsShown,
             QStringList({"Add Information: 0", "Add Information: 0", "Add Information: 0"}));
    QCOMPARE(test::ListColumn(*window_), QStringList({"Astra", "Hotbird", "Eutelsat"}));
    QCOMPARE(test::TreeLabels(*window_, satellites()), QStringList({"Astra", "Hotbird", "Eutelsat"}));
    // Adding leaves the selection on the root node and opens it.
    QCOMPARE(window_->treeView()->currentIndex(), satellites());
    QVERIFY(window_->treeView()->isExpanded(satellites()));
    QVERIFY(window_->session().modified());

    // The list as target: the third row moves up and stays selected.
    selectRows({2});
    QTest::keyClick(window_->listView(), Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(test::ListColumn(*window_), QStringList({"Astra", "Eutelsat", "Hotbird"}));
    QCOMPARE(test::SelectedRows(*window_), QList<int>({1}));
    QCOMPARE(test::TreeLabels(*window_, satellites()), QStringList({"Astra", "Eutelsat", "Hotbird"}));

    // The tree as target, even with rows selected in the list: Astra moves
    // down and stays the tree's selected node.
    const QModelIndex astra = window_->treeModel()->index(0, 0, satellites());
    window_->treeView()->setFocus();
    window_->treeView()->setCurrentIndex(astra);
    QTest::keyClick(window_->treeView(), Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(test::TreeLabels(*window_, satellites()), QStringList({"Eutelsat", "Astra", "Hotbird"}));
    QCOMPARE(window_->treeView()->currentIndex().data().toString(), QString("Astra"));

    // Modify through the tree renames the node.
    prompter_.forms = {named("Astra 19.2E")};
    QTest::keyClick(window_->treeView(), Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(prompter_.formsShown.back(), QString("Modify Information: 0"));
    QCOMPARE(test::TreeLabels(*window_, satellites()), QStringList({"Eutelsat", "Astra 19.2E", "Hotbird"}));

    // Delete with the tree's focus removes the tree's node (after Yes) and
    // selects the next one.
    prompter_.answers = {YesNoCancel::No, YesNoCancel::Yes};
    QTest::keyClick(window_->treeView(), Qt::Key_Delete);
    QCOMPARE(test::TreeLabels(*window_, satellites()), QStringList({"Eutelsat", "Astra 19.2E", "Hotbird"}));
    QTest::keyClick(window_->treeView(), Qt::Key_Delete);
    const QString question = "Tavrenol: Are you sure to delete?\nsatellite \"Astra 19.2E\"";
    QCOMPARE(prompter_.questions, QStringList({question, question}));
    QCOMPARE(test::TreeLabels(*window_, satellites()), QStringList({"Eutelsat", "Hotbird"}));
    QCOMPARE(window_->treeView()->currentIndex().data().toString(), QString("Hotbird"));

    // Delete in the list: both selected rows go, the row before them is selected.
    window_->treeView()->setCurrentIndex(satellites());
    addSatellite("Thor");
    selectRows({1, 2});
    window_->listView()->setFocus();
    prompter_.answers = {YesNoCancel::Yes};
    QTest::keyClick(window_->listView(), Qt::Key_Delete);
    QCOMPARE(test::ListColumn(*window_), QStringList({"Eutelsat"}));
    QCOMPARE(test::SelectedRows(*window_), QList<int>({0}));
    QCOMPARE(test::TreeLabels(*window_, satellites()), QStringList({"Eutelsat"}));
    QCOMPARE(prompter_.questions.back(), QString("Tavrenol: Are you sure to delete?\n2 satellites"));

    // With the list focused and no row selected, Delete leaves the tree's node alone.
    window_->treeView()->setCurrentIndex(window_->treeModel()->index(0, 0, satellites()));
    window_->listView()->setFocus();
    window_->listView()->clearSelection();
    const qsizetype asked = prompter_.questions.size();
    QTest::keyClick(window_->listView(), Qt::Key_Delete);
    QCOMPARE(prompter_.questions.size(), asked);
    QCOMPARE(test::TreeLabels(*window_, satellites()), QStringList({"Eutelsat"}));
  }

  void treeRangeKeysSelectSiblingsForDelete() {
    startWithSatellites({"Astra", "Hotbird", "Eutelsat", "Thor"});
    QTreeView* tree = window_->treeView();
    tree->setFocus();
    tree->setCurrentIndex(window_->treeModel()->index(0, 0, satellites()));
    QTest::keyClick(tree, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(tree->selectionModel()->selectedIndexes().size(), 2);
    QCOMPARE(tree->currentIndex().data().toString(), QString("Hotbird"));
    prompter_.answers = {YesNoCancel::Yes};
    QTest::keyClick(tree, Qt::Key_Delete);
    QCOMPARE(prompter_.questions.back(), QString("Tavrenol: Are you sure to delete?\n2 satellites"));
    QCOMPARE(test::TreeLabels(*window_, satellites()), QStringList({"Eutelsat", "Thor"}));
    QCOMPARE(tree->currentIndex().data().toString(), QString("Eutelsat"));
    QCOMPARE(tree->selectionModel()->selectedIndexes().size(), 1);

    // Undo with Ctrl held puts the tree's selection on one node, not beside the old one.
    QTest::keyClick(tree, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(test::TreeLabels(*window_, satellites()), QStringList({"Astra", "Hotbird", "Eutelsat", "Thor"}));
    QCOMPARE(tree->selectionModel()->selectedIndexes(), QModelIndexList({tree->currentIndex()}));
    prompter_.answers = {YesNoCancel::Yes};
    tree->setCurrentIndex(window_->treeModel()->index(0, 0, satellites()));
    QTest::keyClick(tree, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(tree, Qt::Key_Delete);

    // Select All with the tree focused takes the current node's siblings.
    QTest::keyClick(tree, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tree->selectionModel()->selectedIndexes().size(), 2);
    QVERIFY(tree->hasFocus());
  }

  void contextMenusByTableNumber() {
    startWithSatellites({"Astra", "Hotbird"});
    QTreeView* tree = window_->treeView();
    auto centreOf = [tree](const QModelIndex& i) {
      const QRect r = tree->visualRect(i);
      return QPoint(r.left() + 4, r.center().y());
    };
    // The root node of the satellite table offers Add alone.
    QCOMPARE(texts(window_->treeMenuAt(centreOf(satellites()))), QStringList({"Add Satellite\tCtrl+A"}));
    // A satellite: Add names its transponders, the rest the satellite itself.
    const QModelIndex astra = window_->treeModel()->index(0, 0, satellites());
    QCOMPARE(texts(window_->treeMenuAt(centreOf(astra))),
             QStringList({"Add Satellite TP\tCtrl+A", "Modify Satellite\tCtrl+M", "Delete Satellite\tDelete",
                          "Move Up Satellite\t-", "Move Down Satellite\t+"}));
    QCOMPARE(tree->currentIndex(), astra);
    // No menu on an outline node without a table, on the expand button, or below the items.
    QVERIFY(window_->treeMenuAt(centreOf(treeIndex({"M520 Channel Database", "Satellite"}))).empty());
    QVERIFY(window_
                ->treeMenuAt(QPoint(tree->visualRect(satellites()).left() - 8,
                                    tree->visualRect(satellites()).center().y()))
                .empty());
    QVERIFY(window_->treeMenuAt(QPoint(5, tree->viewport()->height() - 2)).empty());

    // The list of Astra's transponders: empty space offers Add alone.
    QCOMPARE(texts(window_->listMenuAt(QPoint(5, window_->listView()->viewport()->height() - 2))),
             QStringList({"Add Satellite TP\tCtrl+A"}));
    tree->setCurrentIndex(satellites());
    const QRect row = window_->listView()->visualRect(window_->listModel()->index(0, 0));
    QCOMPARE(texts(window_->listMenuAt(row.center())),
             QStringList({"Add Satellite\tCtrl+A", "Modify Satellite\tCtrl+M", "Delete Satellite\tDelete",
                          "Move Up Satellite\t-", "Move Down Satellite\t+"}));

    // A real popup on the tree: choosing its delete item deletes the clicked node.
    QStringList shown;
    QTimer::singleShot(0, [&shown] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* a : menu->actions()) shown << a->text();
      for (QAction* a : menu->actions())
        if (a->text().startsWith("Delete")) menu->setActiveAction(a);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    prompter_.answers = {YesNoCancel::Yes};
    const QModelIndex hotbird = window_->treeModel()->index(1, 0, satellites());
    emit tree->customContextMenuRequested(centreOf(hotbird));
    // The popup names each key as Qt names it ("Del", "Num+-").
    const auto key = [](QKeyCombination k) {
      return "\t" + QKeySequence(k).toString(QKeySequence::NativeText);
    };
    QCOMPARE(shown, QStringList({"Add Satellite TP" + key(Qt::CTRL | Qt::Key_A),
                                 "Modify Satellite" + key(Qt::CTRL | Qt::Key_M),
                                 "Delete Satellite" + key(QKeyCombination(Qt::Key_Delete)),
                                 "Move Up Satellite" + key(Qt::KeypadModifier | Qt::Key_Minus),
                                 "Move Down Satellite" + key(Qt::KeypadModifier | Qt::Key_Plus), "",
                                 "Cu&t" + key(Qt::CTRL | Qt::Key_X), "&Copy" + key(Qt::CTRL | Qt::Key_C),
                                 "&Paste" + key(Qt::CTRL | Qt::Key_V)}));
    QCOMPARE(test::TreeLabels(*window_, satellites()), QStringList({"Astra"}));
  }

  void openOffersEverySupportedKindFirst() {
    window_->show();
    window_->startUp();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    window_->treeView()->setFocus();
    QTest::keyClick(window_->treeView(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(prompter_.fileDialogs.size(), 1u);
    const QStringList filters = NameFilters(prompter_.fileDialogs[0].filter);
    QCOMPARE(filters.value(0), QString("All supported files (*.bin *.xml *.ini *.xlsx *.xls *.conf)"));
    QVERIFY(filters.contains("*.xls (*.xls)"));
    QCOMPARE(filters.last(), QString("All Files(*.*)"));
  }

  void recentFilesKeepTheLastEightAndDropMissingOnes() {
    startWithSatellites({"Astra"});
    // Save As names the newest recent file.
    const QString image = QString::fromStdString(dir_->path("box.bin"));
    prompter_.files = {image};
    QTest::keyClick(window_->treeView(), Qt::Key_S, Qt::AltModifier);
    QVERIFY(QFile::exists(image));
    QCOMPARE(window_->recentFiles(), QStringList({image}));

    QStringList older;
    for (int i = 1; i <= 8; ++i)
      older.prepend(QString::fromStdString(dir_->path("gone" + std::to_string(i) + ".bin")));
    for (auto it = older.rbegin(); it != older.rend(); ++it) window_->noteRecentFile(*it);
    QCOMPARE(window_->recentFiles(), older);
    window_->noteRecentFile(image);
    QCOMPARE(window_->recentFiles(), QStringList({image}) + older.mid(0, 7));
    QStringList shown;
    for (const QAction* a : window_->recentFilesMenu()->actions()) shown << a->text();
    QCOMPARE(shown.value(0), QString("&1 box.bin"));
    QCOMPARE(shown.value(1), QString("&2 gone8.bin"));

    // A missing file: a message, and it leaves the list.
    window_->recentFilesMenu()->actions().at(1)->trigger();
    QCOMPARE(prompter_.messages.value(0),
             "Tavrenol: The file \"" + older[0] + "\" no longer exists; it was removed from Recent Files.");
    QVERIFY(!window_->recentFiles().contains(older[0]));
    QCOMPARE(window_->recentFiles().value(0), image);

    // The next window remembers them; choosing one opens it.
    window_.reset();
    window_ = std::make_unique<CTavrenolDlg>(paths());
    window_->setPrompter(&prompter_);
    window_->startUp();
    QCOMPARE(window_->recentFiles().value(0), image);
    window_->recentFilesMenu()->actions().at(0)->trigger();
    QCOMPARE(test::ShownTitle(*window_), QString("box.bin - Tavrenol(datadefinition_m520)"));
    QCOMPARE(test::ListColumn(*window_), QStringList({"Astra"}));
  }

  void doubleClickAddsBesideTheRowsAndModifiesOnARow() {
    startWithSatellites({"Astra"});
    QWidget* viewport = window_->listView()->viewport();
    prompter_.forms = {named("Hotbird"), named("Astra 2")};
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(5, viewport->height() - 2));
    QCOMPARE(test::ListColumn(*window_), QStringList({"Astra", "Hotbird"}));
    const QRect row = window_->listView()->visualRect(window_->listModel()->index(0, 0));
    // The test's double click sends no first press of its own, which is what selects the row.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, row.center());
    QCOMPARE(prompter_.formsShown, QStringList({"Add Information: 0", "Modify Information: 0"}));
    QCOMPARE(test::ListColumn(*window_), QStringList({"Astra 2", "Hotbird"}));
  }

  void aboutBox() {
    QCOMPARE(BuildStamp("Mar  9 2021", "14:05:09"), QString("Update:  Mar  9 2021, 14:05:09"));
    CAboutDlg about;
    QCOMPARE(about.windowTitle(), QString("About Tavrenol"));
    QCOMPARE(about.findChild<QLabel*>("aboutVersion")->text(), QString("Tavrenol, Version ") + kVersion);
    const QString stamp = about.findChild<QLabel*>("aboutBuildStamp")->text();
    QVERIFY2(QRegularExpression("^Update:  [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4}, [0-9]{2}:[0-9]{2}:[0-9]{2}$")
                 .match(stamp)
                 .hasMatch(),
             qPrintable(stamp));
    // Help's one item opens it.
    window_->show();
    QString title;
    QTimer::singleShot(0, [&title] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        title = w->windowTitle();
        w->close();
      }
    });
    window_->findChild<QAction*>("actionAbout")->trigger();
    QCOMPARE(title, QString("About Tavrenol"));
  }

  // A status too long for its pane is cut after a whole word; the pane keeps
  // the whole text for its tool tip and for the session.
  void aLongStatusIsCutAfterAWholeWord() {
    const QFontMetrics metrics(window_->font());
    const QString text =
        QStringLiteral("Imported: 12 delivery records, 4,054 transponders (3 found), 9,870 services");
    const int whole = metrics.horizontalAdvance(text);
    for (const int width :
         {metrics.horizontalAdvance(QStringLiteral("Imported: 12 del")), whole / 2, whole - 1}) {
      const QString cut = ElideAtWord(text, metrics, width);
      QVERIFY2(cut.endsWith(QChar(0x2026)), qPrintable(cut));
      QVERIFY2(metrics.horizontalAdvance(cut) <= width, qPrintable(cut));
      const QString kept = cut.chopped(1);
      QVERIFY2(text.startsWith(kept) && !kept.isEmpty(), qPrintable(cut));
      // The next character ends a word: a blank or the word's comma.
      const QChar next = text.at(kept.size());
      QVERIFY2(next.isSpace() || next == u',' || next == u':', qPrintable(cut));
    }
    QCOMPARE(ElideAtWord(text, metrics, whole), text);

    window_->resize(300, 200);
    window_->show();
    window_->session().setStatusText(text.toStdString());
    QCOMPARE(window_->statusText(), text);
    QCOMPARE(window_->statusPane(0)->toolTip(), text);
    QVERIFY(window_->statusPane(0)->text().endsWith(QChar(0x2026)));
  }

  // Help and version print and end before anything of the window starts:
  // a platform that cannot exist would otherwise stop the program.
  void helpAndVersionPrintWithoutAWindow() {
    const struct {
      QStringList args;
      int exitCode;
      const char* out;  // the start of what is printed on standard output
      const char* err;
    } cases[] = {
        {{"--version"}, 0, "Tavrenol ", ""},
        {{"--help"}, 0, "Usage: Tavrenol [FILE]\n", ""},
        {{"-h"}, 0, "Usage: Tavrenol [FILE]\n", ""},
        {{"--bogus"}, 2, "", "Tavrenol: unknown option --bogus\n"},
    };
    for (const auto& c : cases) {
      QProcess program;
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert("QT_QPA_PLATFORM", "no-such-platform");
      program.setProcessEnvironment(env);
      program.start(TAVRENOL_EXE, c.args);
      QVERIFY(program.waitForFinished(10000));
      QCOMPARE(program.exitCode(), c.exitCode);
      const QString out = QString::fromUtf8(program.readAllStandardOutput());
      QVERIFY2(*c.out ? out.startsWith(c.out) : out.isEmpty(), qPrintable(c.args[0]));
      const QString err = QString::fromUtf8(program.readAllStandardError());
      QVERIFY2(*c.err ? err.startsWith(c.err) : err.isEmpty(), qPrintable(c.args[0]));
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

  // A later copy given a file hands it to the running copy, which opens it
  // through Open (a path relative to the later copy's folder included); the
  // later copy shows nothing.
  void aSecondCopyHandsItsFileToTheFirst() {
    window_->show();
    window_->startUp();
    const QString key = QString("tavrenol-test-file-%1").arg(QCoreApplication::applicationPid());
    SingleInstance first(key);
    QVERIFY(first.claim());
    connect(&first, &SingleInstance::openRequested, window_.get(), &CTavrenolDlg::openNamedFile,
            Qt::QueuedConnection);
    QVERIFY(QDir().mkpath(QString::fromStdString(dir_->path("lists"))));
    dir_->file("lists/handed.ini", "[SATTYPE]\n2=Handed\n[DVB]\n0=1\n1=10714,H,22000,23\n");

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TAVRENOL_INSTANCE_KEY", key);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(QString::fromStdString(dir_->path("lists")));
    second.start(TAVRENOL_EXE, {"handed.ini"});
    QVERIFY(second.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 10000);
    QCOMPARE(second.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(test::ShownTitle(*window_),
                              QString("handed.ini - Tavrenol(datadefinition_m520)"), 5000);
    QCOMPARE(window_->session().databasePath(), dir_->path("lists/handed.ini"));
    QVERIFY(prompter_.fileDialogs.empty());
    QVERIFY(prompter_.messages.isEmpty());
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
