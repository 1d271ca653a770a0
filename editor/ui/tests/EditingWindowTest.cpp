// The window's editing commands under the offscreen platform: undo and redo,
// cut, copy and paste, the filter box, header sort and drag and drop, with
// both of the window's models under Qt's model tester throughout.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "ScriptedPrompter.h"
#include "TemplateText.h"
#include "WindowTestSupport.h"
#include "session/RecordCommands.h"
#include "ui/CTavrenolDlg.h"
#include "ui/RecordDrag.h"
#include "ui/RecordListModel.h"
#include "ui/RecordTreeModel.h"

using namespace tavrenol;
using Edit = CTavrenolDlg::EditCommand;

class EditingWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::TempDir> dir_;
  std::unique_ptr<CTavrenolDlg> window_;
  std::vector<std::unique_ptr<QAbstractItemModelTester>> testers_;
  test::ScriptedPrompter prompter_;

  QAction* edit(Edit c) const { return window_->action(c); }
  QTableView* list() const { return window_->listView(); }
  QModelIndex satellites() const {
    QAbstractItemModel* m = window_->treeModel();
    QModelIndex at;
    for (const char* text : {"M520 Channel Database", "Satellite", "Satellites"})
      at = m->match(m->index(0, 0, at), Qt::DisplayRole, text, 1, Qt::MatchExactly).value(0);
    return at;
  }
  // The default template, these satellites (name, longitude) under the
  // Satellites node, which is selected, and the focus in the list.
  std::vector<RecordNode*> startAt(const std::vector<std::pair<std::string, std::string>>& satellites) {
    window_->show();
    window_->startUp();
    if (!QTest::qWaitForWindowActive(window_.get())) return {};
    window_->treeView()->setCurrentIndex(this->satellites());
    std::vector<RecordNode*> made;
    for (const auto& [name, longitude] : satellites) {
      FieldTexts texts = test::DefaultTexts(window_->session().definition().tables[0]);
      texts[1] = name;
      texts[2] = longitude;
      made.push_back(window_->session().tree().insertRecord(window_->session().currentNode(), texts));
    }
    window_->treeView()->expand(this->satellites());
    list()->setFocus();
    return made;
  }
  std::vector<RecordNode*> start(const std::vector<std::string>& names) {
    std::vector<std::pair<std::string, std::string>> satellites;
    for (const std::string& n : names) satellites.emplace_back(n, "192");
    return startAt(satellites);
  }
  RecordNode* transponder(RecordNode* satellite, const std::string& frequency) {
    FieldTexts texts = test::DefaultTexts(window_->session().definition().tables[1]);
    texts[2] = frequency;
    return window_->session().tree().insertRecord(satellite, texts);
  }
  void key(QWidget* widget, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    widget->setFocus();
    QTest::keyClick(widget, k, modifiers);
  }
  void clickHeader(int section) {
    QHeaderView* header = list()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
  }

 private slots:
  void init() {
    // Nothing remembered from another test or an earlier run: no window
    // size, split, column widths or recent files.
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
                                  static_cast<QAbstractItemModel*>(window_->listModel())})
      testers_.push_back(std::make_unique<QAbstractItemModelTester>(
          m, QAbstractItemModelTester::FailureReportingMode::QtTest));
  }
  void cleanup() {
    testers_.clear();
    window_.reset();
    dir_.reset();
  }

  void undoRedoKeysAndTheirMenuTexts() {
    start({"Astra", "Hotbird", "Eutelsat"});
    QCOMPARE(edit(Edit::Undo)->text(), QString("&Undo"));
    QCOMPARE(edit(Edit::Redo)->text(), QString("&Redo"));
    QVERIFY(!edit(Edit::Undo)->isEnabled());
    QVERIFY(!edit(Edit::Redo)->isEnabled());
    QCOMPARE(edit(Edit::Undo)->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+Z")}));
    QCOMPARE(edit(Edit::Redo)->shortcuts(),
             QList<QKeySequence>({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));

    window_->editorHost().listSelectionChanged({1});
    prompter_.answers.push_back(YesNoCancel::Yes);
    key(list(), Qt::Key_Delete, Qt::NoModifier);
    QCOMPARE(test::ListColumn(*window_), QStringList({"Astra", "Eutelsat"}));
    QCOMPARE(edit(Edit::Undo)->text(), QString("&Undo Delete Satellite"));
    QVERIFY(edit(Edit::Undo)->isEnabled());
    QVERIFY(window_->session().modified());

    // Both redo keys; the list, the tree and the selection follow each step.
    for (const QKeySequence& redoKey : edit(Edit::Redo)->shortcuts()) {
      key(list(), Qt::Key_Z);
      QCOMPARE(test::ListColumn(*window_), QStringList({"Astra", "Hotbird", "Eutelsat"}));
      QCOMPARE(test::TreeLabels(*window_, satellites()), test::ListColumn(*window_));
      QCOMPARE(test::SelectedRows(*window_), QList<int>({1}));
      QVERIFY(!edit(Edit::Undo)->isEnabled());
      QCOMPARE(edit(Edit::Redo)->text(), QString("&Redo Delete Satellite"));
      QVERIFY(edit(Edit::Redo)->isEnabled());
      // Back at the state as it was loaded: nothing to save.
      QVERIFY(!window_->session().modified());

      const QKeyCombination combination = redoKey[0];
      key(list(), combination.key(), combination.keyboardModifiers());
      QCOMPARE(test::ListColumn(*window_), QStringList({"Astra", "Eutelsat"}));
      QCOMPARE(test::TreeLabels(*window_, satellites()), test::ListColumn(*window_));
      QVERIFY(!edit(Edit::Redo)->isEnabled());
      QCOMPARE(edit(Edit::Undo)->text(), QString("&Undo Delete Satellite"));
    }
  }

  void ctrlAStaysAddEvenInTheFilterBox() {
    start({"Astra"});
    int added = 0;
    for (QWidget* w : {static_cast<QWidget*>(list()), static_cast<QWidget*>(window_->filterBox())}) {
      const std::string name = "New " + std::to_string(++added);
      prompter_.forms.push_back([name](const RecordForm& form) {
        FieldTexts texts = form.shownTexts();
        texts[0] = name;
        return std::optional<FieldTexts>(texts);
      });
      key(w, Qt::Key_A);
      QCOMPARE(prompter_.formsShown.size(), added);
      QVERIFY(test::ListColumn(*window_).contains(QString::fromStdString(name)));
    }
    QVERIFY(window_->filterBox()->text().isEmpty());
  }

  void cutCopyAndPasteRecords() {
    start({"Astra", "Hotbird", "Eutelsat"});
    QVERIFY(!edit(Edit::Paste)->isEnabled());
    window_->editorHost().listSelectionChanged({0});
    key(list(), Qt::Key_C);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith("Astra\t192\t"));
    QVERIFY(edit(Edit::Paste)->isEnabled());
    // A second Astra would repeat a unique name: refused with the form's message.
    key(list(), Qt::Key_V);
    QCOMPARE(prompter_.messages, QStringList({"Tavrenol: Satellite Name repeat,Enter again"}));
    QCOMPARE(test::ListColumn(*window_), QStringList({"Astra", "Hotbird", "Eutelsat"}));

    window_->editorHost().listSelectionChanged({1});
    key(list(), Qt::Key_X);
    QCOMPARE(test::ListColumn(*window_), QStringList({"Astra", "Eutelsat"}));
    QCOMPARE(edit(Edit::Undo)->text(), QString("&Undo Cut Satellite"));
    key(list(), Qt::Key_V);
    QCOMPARE(test::ListColumn(*window_), QStringList({"Astra", "Eutelsat", "Hotbird"}));
    QCOMPARE(test::TreeLabels(*window_, satellites()), test::ListColumn(*window_));
    QCOMPARE(test::SelectedRows(*window_), QList<int>({2}));
    key(list(), Qt::Key_Z);
    QCOMPARE(test::ListColumn(*window_), QStringList({"Astra", "Eutelsat"}));

    // With the focus in the tree, the tree's node is copied; pasted with a
    // satellite current, it goes beside that satellite.
    window_->treeView()->setCurrentIndex(window_->treeModel()->index(1, 0, satellites()));
    key(window_->treeView(), Qt::Key_C);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith("Eutelsat\t"));
    QVERIFY(edit(Edit::Paste)->isEnabled());
  }

  void filterNarrowsTheListAndCommandsActOnShownRows() {
    start({"Astra 19.2E", "Hotbird", "Astra 28.2E", "Eutelsat"});
    key(list(), Qt::Key_F);
    QCOMPARE(QApplication::focusWidget(), window_->filterBox());
    QTest::keyClicks(window_->filterBox(), "ASTRA");
    QCOMPARE(test::ListColumn(*window_), QStringList({"Astra 19.2E", "Astra 28.2E"}));
    QCOMPARE(window_->filterCount()->text(), QString("2 of 4"));

    window_->editorHost().listSelectionChanged({1});
    prompter_.answers.push_back(YesNoCancel::Yes);
    key(list(), Qt::Key_Delete, Qt::NoModifier);
    QCOMPARE(test::ListColumn(*window_), QStringList({"Astra 19.2E"}));
    QCOMPARE(window_->filterCount()->text(), QString("1 of 3"));
    QCOMPARE(test::TreeLabels(*window_, satellites()), QStringList({"Astra 19.2E", "Hotbird", "Eutelsat"}));
    // Undo brings the record back into the filtered list.
    key(list(), Qt::Key_Z);
    QCOMPARE(test::ListColumn(*window_), QStringList({"Astra 19.2E", "Astra 28.2E"}));
    QCOMPARE(test::SelectedRows(*window_), QList<int>({1}));

    key(window_->filterBox(), Qt::Key_Escape, Qt::NoModifier);
    QVERIFY(window_->filterBox()->text().isEmpty());
    QCOMPARE(test::ListColumn(*window_), QStringList({"Astra 19.2E", "Hotbird", "Astra 28.2E", "Eutelsat"}));
    QVERIFY(window_->filterCount()->text().isEmpty());
  }

  void filteringKeepsTheColumnWidthsThePersonChose() {
    start({"Astra", "Hotbird"});
    QHeaderView* header = list()->horizontalHeader();
    const int fitted = header->sectionSize(0);
    header->resizeSection(0, fitted + 123);
    QTest::keyClicks(window_->filterBox(), "astra");
    QCOMPARE(window_->filterCount()->text(), QString("1 of 2"));
    key(window_->filterBox(), Qt::Key_Escape, Qt::NoModifier);
    QCOMPARE(header->sectionSize(0), fitted + 123);
    // The width the person chose stays with the table when the list shows
    // another node of it.
    window_->treeView()->setCurrentIndex(window_->treeModel()->index(0, 0, satellites()));
    window_->treeView()->setCurrentIndex(satellites());
    QCOMPARE(header->sectionSize(0), fitted + 123);
  }

  void columnsFitTheirContentsUpToALimit() {
    const QString medium = "Eutelsat Hot Bird 13B 13C 13E";
    const QString longName(80, u'W');
    const std::vector<RecordNode*> made = start({"A", medium.toStdString(), "B"});
    // Fitted when the list comes to show the satellites again.
    window_->treeView()->setCurrentIndex(window_->treeModel()->index(0, 0, satellites()));
    window_->treeView()->setCurrentIndex(satellites());
    QHeaderView* header = list()->horizontalHeader();
    const QFontMetrics fm(list()->font());
    QVERIFY(header->sectionSize(0) >= fm.horizontalAdvance(medium));
    QVERIFY(header->sectionSize(0) < fm.horizontalAdvance(medium) + 40);
    // A very long text widens its column only so far.
    FieldTexts texts = made[2]->texts();
    texts[1] = longName.toStdString();
    QVERIFY(window_->session().tree().setTexts(made[2], texts));
    window_->treeView()->setCurrentIndex(window_->treeModel()->index(0, 0, satellites()));
    window_->treeView()->setCurrentIndex(satellites());
    QCOMPARE(test::ListColumn(*window_).value(2), longName);
    QVERIFY(header->sectionSize(0) > fm.horizontalAdvance(medium));
    QVERIFY(header->sectionSize(0) < fm.horizontalAdvance(longName) / 2);
  }

  void headerSortsTheShownRowsAndSortRecordsKeepsTheOrder() {
    startAt({{"Astra", "192"}, {"Hotbird", "130"}, {"Eutelsat", "1300"}, {"Amos", "40"}});
    const QStringList own = {"Astra", "Hotbird", "Eutelsat", "Amos"};
    QHeaderView* header = list()->horizontalHeader();
    QVERIFY(!edit(Edit::SortRecords)->isEnabled());
    window_->editorHost().listSelectionChanged({1});

    // Longitudes sort as numbers; the records keep their order meanwhile.
    clickHeader(1);
    QCOMPARE(test::ListColumn(*window_), QStringList({"Amos", "Hotbird", "Astra", "Eutelsat"}));
    QCOMPARE(test::TreeLabels(*window_, satellites()), own);
    QCOMPARE(header->sortIndicatorSection(), 1);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    QVERIFY(edit(Edit::SortRecords)->isEnabled());
    // The selected record stays selected at its new row.
    QCOMPARE(test::SelectedRows(*window_), QList<int>({1}));

    clickHeader(1);
    QCOMPARE(test::ListColumn(*window_), QStringList({"Eutelsat", "Astra", "Hotbird", "Amos"}));
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(test::SelectedRows(*window_), QList<int>({2}));

    edit(Edit::SortRecords)->trigger();
    QCOMPARE(test::TreeLabels(*window_, satellites()), QStringList({"Eutelsat", "Astra", "Hotbird", "Amos"}));
    QCOMPARE(edit(Edit::Undo)->text(), QString("&Undo Sort Satellite"));
    key(list(), Qt::Key_Z);
    QCOMPARE(test::TreeLabels(*window_, satellites()), own);

    // A third click goes back to the records' own order.
    clickHeader(1);
    QCOMPARE(test::ListColumn(*window_), own);
    QCOMPARE(header->sortIndicatorSection(), -1);
    QVERIFY(!edit(Edit::SortRecords)->isEnabled());
  }

  void listRowsDragWithinTheList() {
    start({"Astra", "Hotbird", "Eutelsat"});
    RecordListModel* model = window_->listModel();
    QMimeData* data = model->mimeData({model->index(0, 0)});
    QVERIFY(data);
    QVERIFY(model->canDropMimeData(data, Qt::MoveAction, -1, 0, {}));
    QVERIFY(model->dropMimeData(data, Qt::MoveAction, -1, 0, {}));
    delete data;
    QCOMPARE(test::ListColumn(*window_), QStringList({"Hotbird", "Eutelsat", "Astra"}));
    QCOMPARE(test::TreeLabels(*window_, satellites()), test::ListColumn(*window_));
    QCOMPARE(test::SelectedRows(*window_), QList<int>({2}));
    QCOMPARE(edit(Edit::Undo)->text(), QString("&Undo Move Satellite"));
    key(list(), Qt::Key_Z);
    QCOMPARE(test::ListColumn(*window_), QStringList({"Astra", "Hotbird", "Eutelsat"}));

    // Sorted, the shown order is not the records' own: no drop.
    clickHeader(0);
    data = model->mimeData({model->index(0, 0)});
    QVERIFY(!model->canDropMimeData(data, Qt::MoveAction, 2, 0, {}));
    QVERIFY(!model->dropMimeData(data, Qt::MoveAction, 2, 0, {}));
    delete data;
    QCOMPARE(test::TreeLabels(*window_, satellites()), QStringList({"Astra", "Hotbird", "Eutelsat"}));
  }

  void treeNodesDragAmongSiblingsAndOntoAnotherParent() {
    const auto sats = start({"Astra", "Hotbird", "Eutelsat"});
    RecordTreeModel* model = window_->treeModel();
    // Qt's drop row counts the dragged node where it still stands.
    const struct {
      int dragged, dropRow;
      QStringList after;
    } cases[] = {{2, 0, {"Eutelsat", "Astra", "Hotbird"}}, {0, 2, {"Astra", "Eutelsat", "Hotbird"}}};
    for (const auto& c : cases) {
      RecordNode* dragged = window_->treeModel()->nodeAt(model->index(c.dragged, 0, satellites())).record;
      QMimeData* data = model->mimeData({model->indexOf(dragged)});
      QVERIFY(model->dropMimeData(data, Qt::MoveAction, c.dropRow, 0, satellites()));
      delete data;
      QCOMPARE(test::TreeLabels(*window_, satellites()), c.after);
      QCOMPARE(window_->session().currentNode().record, dragged);
    }
    QMimeData* data = nullptr;

    // A transponder onto another satellite, dragged as a tree node or as a list row.
    RecordNode* tp = transponder(sats[0], "11362000");
    const RecordTree& tree = window_->session().tree();
    for (bool fromTree : {true, false}) {
      RecordNode* from = fromTree ? sats[0] : sats[1];
      RecordNode* to = fromTree ? sats[1] : sats[0];
      window_->treeView()->setCurrentIndex(model->indexOf(from));
      data = fromTree ? model->mimeData({model->indexOf(tp)})
                      : window_->listModel()->mimeData({window_->listModel()->index(0, 0)});
      QVERIFY(model->canDropMimeData(data, Qt::MoveAction, -1, 0, model->indexOf(to)));
      QVERIFY(model->dropMimeData(data, Qt::MoveAction, -1, 0, model->indexOf(to)));
      delete data;
      QVERIFY(tree.children(from).empty());
      QCOMPARE(tree.parentOf(tp).record, to);
      // The transponder, then the satellite's All Channels item.
      QCOMPARE(model->rowCount(model->indexOf(to)), 2);
    }
  }

  void refusedDropsChangeNothing() {
    const auto sats = start({"Astra", "Hotbird"});
    RecordTreeModel* model = window_->treeModel();
    // A satellite cannot go under a satellite: the cursor refuses, and a drop
    // made anyway says why.
    QMimeData* data = model->mimeData({model->indexOf(sats[1])});
    QVERIFY(!model->canDropMimeData(data, Qt::MoveAction, -1, 0, model->indexOf(sats[0])));
    QVERIFY(!model->dropMimeData(data, Qt::MoveAction, -1, 0, model->indexOf(sats[0])));
    delete data;
    QCOMPARE(prompter_.messages, QStringList({"Tavrenol: Records of this table cannot go there"}));
    QCOMPARE(test::TreeLabels(*window_, satellites()), QStringList({"Astra", "Hotbird"}));
    QVERIFY(!edit(Edit::Undo)->isEnabled());

    // Foreign or damaged payloads name no records.
    const std::unique_ptr<QMimeData> good(model->mimeData({model->indexOf(sats[1])}));
    const QByteArray bytes = good->data(kRecordsMimeType);
    QByteArray otherFormat = bytes;
    otherFormat[0] = 'X';
    QByteArray rowOutside = bytes;
    rowOutside[rowOutside.size() - 1] = 9;  // the last number is the satellite's row
    const QByteArray cases[] = {QByteArray(), QByteArray("garbage"), bytes.left(bytes.size() - 2),
                                otherFormat, rowOutside};
    QVERIFY(!DecodeRecords(window_->session(), good.get()).records.empty());
    for (const QByteArray& payload : cases) {
      QMimeData foreign;
      foreign.setData(kRecordsMimeType, payload);
      QVERIFY(DecodeRecords(window_->session(), &foreign).records.empty());
      QVERIFY(!model->canDropMimeData(&foreign, Qt::MoveAction, 0, 0, satellites()));
      QVERIFY(!window_->listModel()->canDropMimeData(&foreign, Qt::MoveAction, 0, 0, {}));
    }
  }

  void keypadSignsMoveListRowsUnlessTheListIsSorted() {
    start({"Astra", "Hotbird", "Eutelsat"});
    window_->editorHost().listSelectionChanged({2});
    QTest::keyClick(list(), Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(test::ListColumn(*window_), QStringList({"Astra", "Eutelsat", "Hotbird"}));
    QCOMPARE(test::SelectedRows(*window_), QList<int>({1}));
    // Under X11 no shortcut takes the keypad's signs: the press reaches the
    // focused view itself. The list moves the row rather than search for
    // "+", the tree moves its node rather than fold it.
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
    QApplication::sendEvent(list(), &plus);
    QCOMPARE(test::ListColumn(*window_), QStringList({"Astra", "Hotbird", "Eutelsat"}));
    QCOMPARE(test::SelectedRows(*window_), QList<int>({2}));
    QCOMPARE(test::TreeLabels(*window_, satellites()), test::ListColumn(*window_));
    QTreeView* tree = window_->treeView();
    tree->setFocus();
    tree->setCurrentIndex(window_->treeModel()->index(0, 0, satellites()));
    QApplication::sendEvent(tree, &plus);
    QCOMPARE(test::TreeLabels(*window_, satellites()), QStringList({"Hotbird", "Astra", "Eutelsat"}));
    QKeyEvent minus(QEvent::KeyPress, Qt::Key_Minus, Qt::KeypadModifier, QStringLiteral("-"));
    tree->setCurrentIndex(satellites());
    QApplication::sendEvent(tree, &minus);
    QVERIFY(tree->isExpanded(satellites()));  // not folded
    tree->setCurrentIndex(window_->treeModel()->index(1, 0, satellites()));
    QApplication::sendEvent(tree, &minus);
    QCOMPARE(test::TreeLabels(*window_, satellites()), QStringList({"Astra", "Hotbird", "Eutelsat"}));
    list()->setFocus();
    window_->treeView()->setCurrentIndex(satellites());

    // Sorted by a column, the rows stay and the status text says why.
    clickHeader(0);
    const QStringList sorted = test::ListColumn(*window_);
    window_->editorHost().listSelectionChanged({1});
    list()->setFocus();
    for (Qt::Key k : {Qt::Key_Minus, Qt::Key_Plus}) {
      window_->editorHost().statusChanged("Ready");
      QTest::keyClick(list(), k, Qt::KeypadModifier);
      QCOMPARE(test::ListColumn(*window_), sorted);
      QCOMPARE(window_->statusText(), QString(kSortedMoveStatus));
    }
    QCOMPARE(test::TreeLabels(*window_, satellites()), QStringList({"Astra", "Hotbird", "Eutelsat"}));
  }

  void addSelectsTheNewRowAndStartsFromTheCurrentTransponder() {
    RecordNode* astra = start({"Astra"}).front();
    for (int i = 0; i < 80; ++i) transponder(astra, std::to_string(10700000 + 10000 * i));
    window_->treeView()->setCurrentIndex(window_->treeModel()->index(0, 0, satellites()));
    QCOMPARE(window_->listModel()->rowCount(), 80);
    window_->editorHost().listSelectionChanged({5});
    list()->scrollToTop();
    FieldTexts started;
    prompter_.forms.push_back([&started](const RecordForm& form) {
      started = form.shownTexts();
      FieldTexts texts = started;
      texts[0] = "10755000";
      return std::optional<FieldTexts>(texts);
    });
    key(list(), Qt::Key_A);
    QCOMPARE(prompter_.formsShown, QStringList({"Add Information: 1"}));
    // The form started from the selected transponder, not the template's default.
    const RecordNode* current = astra->children()[5].get();
    QCOMPARE(started.front(), std::string("10750000"));
    QCOMPARE(started, RecordForm(window_->session().definition(), 1, kAddCaption,
                                 window_->session().tree().shownTexts(current))
                          .shownTexts());
    QCOMPARE(window_->listModel()->rowCount(), 81);
    QCOMPARE(test::SelectedRows(*window_), QList<int>({80}));
    const QModelIndex added = window_->listModel()->index(80, 0);
    QCOMPARE(list()->currentIndex().row(), 80);
    QVERIFY(list()->viewport()->rect().contains(list()->visualRect(added)));
  }

  void pasteThatRepeatsAUniqueNameOpensTheFormToRenameIt() {
    start({"Astra", "Hotbird"});
    window_->editorHost().listSelectionChanged({0});
    key(list(), Qt::Key_C);
    prompter_.forms.push_back([](const RecordForm& form) {
      FieldTexts texts = form.shownTexts();
      texts[0] = "Astra 2";
      return std::optional<FieldTexts>(texts);
    });
    key(list(), Qt::Key_V);
    QCOMPARE(prompter_.messages, QStringList({"Tavrenol: Satellite Name repeat,Enter again"}));
    QCOMPARE(prompter_.formsShown, QStringList({"Add Information: 0"}));
    QCOMPARE(test::ListColumn(*window_), QStringList({"Astra", "Hotbird", "Astra 2"}));
    QCOMPARE(test::TreeLabels(*window_, satellites()), test::ListColumn(*window_));
    QCOMPARE(test::SelectedRows(*window_), QList<int>({2}));
    QCOMPARE(edit(Edit::Undo)->text(), QString("&Undo Paste Satellite"));
    key(list(), Qt::Key_Z);
    QCOMPARE(test::ListColumn(*window_), QStringList({"Astra", "Hotbird"}));
    QCOMPARE(test::TreeLabels(*window_, satellites()), test::ListColumn(*window_));
  }

  // Opens the focused pane's context menu with a key, notes its items
  // ("(off) " before a disabled one) and chooses the item with text choose
  // (none: closes the menu).
  QStringList popUpByKey(QWidget* focus, QKeyCombination k, const QString& choose) {
    // A closed popup leaves no window active on this platform; keys need one.
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_.get())) return {"window not active"};
    QStringList shown;
    QTimer::singleShot(0, [&shown, choose] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      QAction* pick = nullptr;
      for (QAction* a : menu->actions()) {
        shown << (a->isEnabled() ? QString() : QString("(off) ")) + a->text();
        if (a->text() == choose) pick = a;
      }
      if (!pick) {
        menu->close();
        return;
      }
      menu->setActiveAction(pick);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    focus->setFocus();
    QTest::keyClick(focus, k.key(), k.keyboardModifiers());
    return shown;
  }

  void contextMenusOfferTheClipboardAndOpenFromTheKeyboard() {
    start({"Astra", "Hotbird"});
    window_->editorHost().listSelectionChanged({1});
    const QStringList clipboardItems = {"", "Cu&t\tCtrl+X", "&Copy\tCtrl+C"};
    QCOMPARE(popUpByKey(list(), QKeyCombination(Qt::Key_Menu), "&Copy\tCtrl+C"),
             QStringList({"Add Satellite\tCtrl+A", "Modify Satellite\tCtrl+M", "Delete Satellite\tDel",
                          "Move Up Satellite\tNum+-", "Move Down Satellite\tNum++"}) +
                 clipboardItems + QStringList({"(off) &Paste\tCtrl+V"}));
    QVERIFY(QGuiApplication::clipboard()->text().startsWith("Hotbird\t"));

    // Shift+F10 in the tree: the menu of its current node, whatever the list holds.
    QTreeView* tree = window_->treeView();
    tree->setCurrentIndex(window_->treeModel()->index(0, 0, satellites()));
    // The satellite on the clipboard would go beside the current one.
    const QStringList shown = popUpByKey(tree, Qt::SHIFT | Qt::Key_F10, "Cu&t\tCtrl+X");
    QCOMPARE(shown.mid(5), clipboardItems + QStringList({"&Paste\tCtrl+V"}));
    QCOMPARE(test::TreeLabels(*window_, satellites()), QStringList({"Hotbird"}));
    QVERIFY(QGuiApplication::clipboard()->text().startsWith("Astra\t"));

    // The root node offers Add and Paste; nothing there to cut or copy.
    tree->setCurrentIndex(satellites());
    QCOMPARE(popUpByKey(tree, QKeyCombination(Qt::Key_Menu), "&Paste\tCtrl+V"),
             QStringList({"Add Satellite\tCtrl+A", "", "(off) Cu&t\tCtrl+X", "(off) &Copy\tCtrl+C",
                          "&Paste\tCtrl+V"}));
    QCOMPARE(test::TreeLabels(*window_, satellites()), QStringList({"Hotbird", "Astra"}));
    QCOMPARE(test::ListColumn(*window_), QStringList({"Hotbird", "Astra"}));
  }
};

QTEST_MAIN(EditingWindowTest)
#include "EditingWindowTest.moc"
