#include "ui/CTavrenolDlg.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <optional>
#include <unordered_set>

#include "TavrenolVersion.h"
#include "quality/QualityCommands.h"
#include "session/ListContent.h"
#include "transfer/BroadcastCommands.h"
#include "ui/CAboutDlg.h"
#include "ui/ChannelListModel.h"
#include "ui/ChannelPlanPane.h"
#include "ui/CompareDialog.h"
#include "ui/Icons.h"
#include "ui/Languages.h"
#include "ui/LockKeys.h"
#include "ui/PlanDialogs.h"
#include "ui/QualityDialogs.h"
#include "ui/RecordListModel.h"
#include "ui/RecordTreeModel.h"
#include "ui/StatusText.h"
#include "ui/WindowSafetyNets.h"

namespace tavrenol {
namespace {

// The tree and the list side by side, split by a handle the person can drag
// (wide enough to find at the first try). Until then (or a split remembered
// from before), the tree takes the left third whatever the width.
class Panes : public QSplitter {
 public:
  static constexpr int kHandleWidth = 6;

  Panes(QWidget* tree, QWidget* list, QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
    setObjectName("panes");
    setHandleWidth(kHandleWidth);
    addWidget(tree);
    addWidget(list);
    // A window made wider or narrower gives or takes the list's room.
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
    connect(this, &QSplitter::splitterMoved, this, [this] { chosen_ = true; });
  }
  // A split the person chose (dragged now or remembered) stays as it is.
  bool chosen() const { return chosen_; }
  void restoreChosen(const QByteArray& state) { chosen_ = restoreState(state); }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QSplitter::resizeEvent(event);
    if (chosen_) return;
    const int cx = width();
    setSizes({cx / 3, cx - cx / 3 - handleWidth()});
    // A tree of no width still stands at the left edge, not out of sight.
    if (cx / 3 == 0) widget(0)->setGeometry(0, 0, 0, height());
  }

 private:
  bool chosen_ = false;
};

// A tool tip naming the command's key as the system names it ("Strg+O").
QString WithKeyHint(const QString& text, const QKeySequence& key) {
  return key.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText));
}

// A menu text with its key after a tab, in the system's words; a text that
// carries its own hint after a tab loses it.
QString WithKeyText(const QString& text, const QKeySequence& key) {
  const QString plain = text.section(u'\t', 0, 0);
  return key.isEmpty() ? plain : plain + u'\t' + key.toString(QKeySequence::NativeText);
}

void ShowAbout(QWidget* parent) {
  CAboutDlg about(parent);
  about.exec();
}

// What a command does, given the records it acts on.
using Perform = void (*)(CTavrenolDlg& window, EditorSession& session, const CommandTarget& target);

struct CommandEntry {
  CTavrenolDlg::Command command;
  const char* name;  // object name and icon name
  const char* text;  // menu text; Qt adds the key
  QKeySequence key;
  const char* icon;
  const char* toolTip;
  // The number the context menus give the same command, where they offer it.
  std::optional<RecordCommand> contextCommand;
  Perform perform;
};

const CommandEntry kCommands[] = {
    // Qt shows each command's key beside its menu text and in its tool tip,
    // in the words of the person's language and system.
    {CTavrenolDlg::Command::Open, "actionOpen", QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "Open DB(&O)..."),
     QKeySequence(Qt::CTRL | Qt::Key_O), "open", QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "Open Database"),
     std::nullopt,
     [](CTavrenolDlg& window, EditorSession& session, const CommandTarget&) {
       session.commandOpen();
       window.noteCurrentDatabase();
     }},
    {CTavrenolDlg::Command::Save, "actionSave", QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "Save DB(&S)"),
     QKeySequence(Qt::CTRL | Qt::Key_S), "save", QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "Save Database"),
     std::nullopt,
     [](CTavrenolDlg&, EditorSession& session, const CommandTarget&) { session.commandSave(); }},
    {CTavrenolDlg::Command::SaveAs, "actionSaveAs",
     QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "Save DB As...(&S)"), QKeySequence(Qt::ALT | Qt::Key_S),
     nullptr, nullptr, std::nullopt,
     [](CTavrenolDlg& window, EditorSession& session, const CommandTarget&) {
       if (session.commandSaveAs()) window.noteCurrentDatabase();
     }},
    {CTavrenolDlg::Command::LoadTemplate, "actionLoadTemplate",
     QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "Load Template(&L)..."), QKeySequence(Qt::CTRL | Qt::Key_L),
     "template", QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "Load Data Template"), std::nullopt,
     [](CTavrenolDlg&, EditorSession& session, const CommandTarget&) { session.commandLoadTemplate(); }},
    //: Adds a record below the selected node.
    {CTavrenolDlg::Command::Add, "actionAdd", QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "Add(&A)..."),
     QKeySequence(Qt::CTRL | Qt::Key_A), "add", QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "Add Record"),
     RecordCommand::Add,
     [](CTavrenolDlg&, EditorSession& session, const CommandTarget& target) { session.commandAdd(target); }},
    {CTavrenolDlg::Command::Modify, "actionModify",
     QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "Modify(&M)..."), QKeySequence(Qt::CTRL | Qt::Key_M),
     "modify", QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "Modify Record"), RecordCommand::Modify,
     [](CTavrenolDlg&, EditorSession& session, const CommandTarget& target) {
       session.commandModify(target);
     }},
    {CTavrenolDlg::Command::Delete, "actionDelete", QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "Delete(&D)"),
     QKeySequence(Qt::Key_Delete), "delete", QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "Delete Record"),
     RecordCommand::Delete,
     [](CTavrenolDlg&, EditorSession& session, const CommandTarget& target) {
       session.commandDelete(target);
     }},
    {CTavrenolDlg::Command::MoveUp, "actionMoveUp",
     QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "MoveUp Record(&-)"),
     QKeySequence(Qt::KeypadModifier | Qt::Key_Minus), "up",
     QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "Move the Record Up"), RecordCommand::MoveUp,
     [](CTavrenolDlg&, EditorSession& session, const CommandTarget& target) {
       session.commandMoveUp(target);
     }},
    {CTavrenolDlg::Command::MoveDown, "actionMoveDown",
     QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "MoveDown Record(&+)"),
     QKeySequence(Qt::KeypadModifier | Qt::Key_Plus), "down",
     QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "Move the Record Down"), RecordCommand::MoveDown,
     [](CTavrenolDlg&, EditorSession& session, const CommandTarget& target) {
       session.commandMoveDown(target);
     }},
    {CTavrenolDlg::Command::Exit, "actionExit", QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "Exit(&X)"),
     QKeySequence(Qt::ALT | Qt::Key_F4), nullptr, nullptr, std::nullopt,
     [](CTavrenolDlg& window, EditorSession&, const CommandTarget&) { window.close(); }},
    {CTavrenolDlg::Command::About, "actionAbout",
     QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "About Tavrenol(&A)..."), QKeySequence(), nullptr, nullptr,
     std::nullopt, [](CTavrenolDlg& window, EditorSession&, const CommandTarget&) { ShowAbout(&window); }},
};

// The entry of a context menu's item.
const CommandEntry* EntryOf(RecordCommand command) {
  for (const CommandEntry& entry : kCommands)
    if (entry.contextCommand == command) return &entry;
  return nullptr;
}

struct EditEntry {
  CTavrenolDlg::EditCommand command;
  const char* name;
  const char* text;
  QList<QKeySequence> keys;
};

const EditEntry kEditCommands[] = {
    {CTavrenolDlg::EditCommand::Undo,
     "actionUndo",
     QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "&Undo"),
     {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
    {CTavrenolDlg::EditCommand::Redo,
     "actionRedo",
     QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "&Redo"),
     {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
    {CTavrenolDlg::EditCommand::Cut,
     "actionCut",
     QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "Cu&t"),
     {QKeySequence(Qt::CTRL | Qt::Key_X)}},
    {CTavrenolDlg::EditCommand::Copy,
     "actionCopy",
     QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "&Copy"),
     {QKeySequence(Qt::CTRL | Qt::Key_C)}},
    {CTavrenolDlg::EditCommand::Paste,
     "actionPaste",
     QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "&Paste"),
     {QKeySequence(Qt::CTRL | Qt::Key_V)}},
    // Ctrl+A is Add, as it always was here.
    {CTavrenolDlg::EditCommand::SelectAll,
     "actionSelectAll",
     QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "Select &All"),
     {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)}},
    {CTavrenolDlg::EditCommand::SortRecords,
     "actionSortRecords",
     QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "&Sort Records by This Column"),
     {}},
    {CTavrenolDlg::EditCommand::Filter,
     "actionFilter",
     QT_TRANSLATE_NOOP("tavrenol::CTavrenolDlg", "&Filter Records"),
     {QKeySequence(Qt::CTRL | Qt::Key_F)}},
};

// Window preferences live in the desktop's own settings (the XDG config
// folder), apart from the program's DaduVidedi.ini.
const QString kShowStoredValuesKey = QStringLiteral("view/showStoredValues");
const QString kRecentFilesKey = QStringLiteral("file/recentFiles");
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kSplitKey = QStringLiteral("window/split");
// The column widths the person set, per table: "listColumns/<table>" maps a
// column's number to its width.
QString ColumnWidthsKey(const std::string& table) {
  return QStringLiteral("listColumns/") + QString::fromStdString(table);
}
// A column fitted to its contents grows no wider than this many average
// characters; the person may drag it wider.
constexpr int kFittedColumnChars = 40;
constexpr int kFittedNameChars = 80;
// Columns are fitted to this many rows at most: a long list's first rows
// tell the widths well enough, and fitting stays quick.
constexpr int kFittedRows = 500;

}  // namespace

QString CTavrenolDlg::StartTitle() {
  return QStringLiteral("Tavrenol ") + QString::fromLatin1(kVersion);
}

CTavrenolDlg::CTavrenolDlg(SessionPaths paths, QWidget* parent) : QMainWindow(parent) {
  session_ = std::make_unique<EditorSession>(editorHost_, std::move(paths));
  InstallSaveGuard(*session_, qualityHost_);
  setObjectName("mainWindow");
  setWindowTitle(StartTitle());
  setWindowIcon(ApplicationIcon());
  createActions();
  createEditActions();
  createContextMenuKeys();
  createMenus();
  createImportActions();
  safetyNets_ = new WindowSafetyNets(*this);
  safetyNets_->addMenuItems();
  createRecentFilesMenu();
  createToolBar();
  createStatusBar();
  createViews();
  setShowStoredValues(QSettings().value(kShowStoredValuesKey, false).toBool());
  updateEditActions();

  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, &CTavrenolDlg::updateLockPanes);
  timer->start(50);

  resize(800, 600);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  // Size, place and split as the person left them last time.
  QSettings settings;
  if (settings.contains(kGeometryKey)) restoreGeometry(settings.value(kGeometryKey).toByteArray());
  if (settings.contains(kSplitKey))
    static_cast<Panes*>(split_)->restoreChosen(settings.value(kSplitKey).toByteArray());
}

void CTavrenolDlg::saveWindowState() const {
  QSettings settings;
  settings.setValue(kGeometryKey, saveGeometry());
  if (static_cast<const Panes*>(split_)->chosen()) settings.setValue(kSplitKey, split_->saveState());
}

CTavrenolDlg::~CTavrenolDlg() {
  // The views go before the models they show, the models before the tree
  // they observe; the views are not watched while they go.
  listViewport_->removeEventFilter(this);
  listViewport_ = nullptr;
  filter_->removeEventFilter(this);
  list_->removeEventFilter(this);
  tree_->removeEventFilter(this);
  delete centralWidget();
  // The panel watches the session's tree, which goes before the window's children.
  delete statistics_;
  statistics_ = nullptr;
  list_ = nullptr;
  filter_ = nullptr;
  delete treeModel_;
  delete listModel_;
}

void CTavrenolDlg::setShowStoredValues(bool on) {
  showStoredValues_->setChecked(on);
  treeModel_->setHumanDisplay(!on);
  listModel_->setHumanDisplay(!on);
  channelPane_->model()->setHumanDisplay(!on);
  dialogs_.humanDisplay = !on;
  session_->setHumanDisplay(!on);
  if (!filter_->text().isEmpty()) listModel_->refresh();
}

bool CTavrenolDlg::showStoredValues() const {
  return showStoredValues_->isChecked();
}

void CTavrenolDlg::startUp() {
  session_->startUp();
}

void CTavrenolDlg::restoreAndRaise() {
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  raise();
  activateWindow();
}

void CTavrenolDlg::setPrompter(Prompter* prompter) {
  prompter_ = prompter;
}

void CTavrenolDlg::createActions() {
  for (const CommandEntry& entry : kCommands) {
    auto* a = new QAction(tr(entry.text), this);
    a->setObjectName(entry.name);
    if (!entry.key.isEmpty()) a->setShortcut(entry.key);
    // The key works wherever the focus is in the window, the tree and the
    // list included.
    a->setShortcutContext(Qt::WindowShortcut);
    if (entry.icon) a->setIcon(CommandIcon(entry.icon));
    if (entry.toolTip) a->setToolTip(WithKeyHint(tr(entry.toolTip), entry.key));
    connect(a, &QAction::triggered, this, [this, &entry] {
      if (!channelPaneRuns(entry.command)) entry.perform(*this, *session_, commandTarget());
    });
    actions_[static_cast<std::size_t>(entry.command)] = a;
    addAction(a);
  }
}

void CTavrenolDlg::createEditActions() {
  for (const EditEntry& entry : kEditCommands) {
    auto* a = new QAction(tr(entry.text), this);
    a->setObjectName(entry.name);
    a->setShortcuts(entry.keys);
    a->setShortcutContext(Qt::WindowShortcut);
    const EditCommand c = entry.command;
    connect(a, &QAction::triggered, this, [this, c] { runEdit(c); });
    editActions_[static_cast<std::size_t>(c)] = a;
    addAction(a);
  }
}

void CTavrenolDlg::createContextMenuKeys() {
  auto* a = new QAction(tr("Context Menu"), this);
  a->setObjectName("actionContextMenu");
  a->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
  a->setShortcutContext(Qt::WindowShortcut);
  connect(a, &QAction::triggered, this, &CTavrenolDlg::openFocusedContextMenu);
  addAction(a);
}

void CTavrenolDlg::createMenus() {
  fileMenu_ = menuBar()->addMenu(tr("File(&F)"));
  fileMenu_->setObjectName("fileMenu");
  for (Command c : {Command::Open, Command::Save, Command::SaveAs}) fileMenu_->addAction(action(c));
  QAction* compareWith = fileMenu_->addAction(tr("Compare &With..."));
  compareWith->setObjectName("actionCompareWith");
  connect(compareWith, &QAction::triggered, this, [this] { RunCompareWith(dialogParent(), *session_); });
  fileMenu_->addSeparator();
  fileMenu_->addAction(action(Command::LoadTemplate));
  fileMenu_->addSeparator();
  for (Command c : {Command::Add, Command::Modify, Command::Delete}) fileMenu_->addAction(action(c));
  fileMenu_->addSeparator();
  for (Command c : {Command::MoveUp, Command::MoveDown}) fileMenu_->addAction(action(c));
  fileMenu_->addSeparator();
  fileMenu_->addAction(action(Command::Exit));

  // The editing and data-quality commands; the File menu stays as it is.
  editMenu_ = menuBar()->addMenu(tr("Edit(&E)"));
  editMenu_->setObjectName("editMenu");
  for (EditCommand c : {EditCommand::Undo, EditCommand::Redo}) editMenu_->addAction(action(c));
  editMenu_->addSeparator();
  for (EditCommand c : {EditCommand::Cut, EditCommand::Copy, EditCommand::Paste, EditCommand::SelectAll})
    editMenu_->addAction(action(c));
  editMenu_->addSeparator();
  for (EditCommand c : {EditCommand::SortRecords, EditCommand::Filter}) editMenu_->addAction(action(c));
  editMenu_->addSeparator();
  const auto addEdit = [this](const QString& text, const char* name, const QKeySequence& key,
                              std::function<void()> run) {
    QAction* a = editMenu_->addAction(text);
    a->setObjectName(name);
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
  };
  addEdit(tr("C&heck Database"), "actionCheckDatabase", QKeySequence(Qt::Key_F7),
          [this] { CommandCheckDatabase(*session_, qualityHost_); });
  addEdit(tr("Find &Duplicates..."), "actionFindDuplicates", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D),
          [this] { RunDuplicatesDialog(this, *session_); });
  addEdit(tr("&Merge Satellite List..."), "actionMergeList", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M),
          [this] { CommandMergeList(*session_, qualityHost_); });

  createChannelsMenu();

  viewMenu_ = menuBar()->addMenu(tr("View(&V)"));
  viewMenu_->setObjectName("viewMenu");
  showStoredValues_ = viewMenu_->addAction(tr("Show &Stored Values"));
  showStoredValues_->setObjectName("actionShowStoredValues");
  showStoredValues_->setCheckable(true);
  connect(showStoredValues_, &QAction::toggled, this, [this](bool on) {
    setShowStoredValues(on);
    QSettings().setValue(kShowStoredValuesKey, on);
  });
  viewMenu_->addSeparator();
  const auto addView = [this](const QString& text, const char* name, const QKeySequence& key,
                              void (CTavrenolDlg::*run)()) {
    QAction* a = viewMenu_->addAction(text);
    a->setObjectName(name);
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, run);
  };
  addView(tr("Sort by &Current Column"), "actionSortByColumn", QKeySequence(Qt::CTRL | Qt::Key_K),
          &CTavrenolDlg::sortByCurrentColumn);
  addView(tr("&Record Order"), "actionRecordOrder", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K),
          &CTavrenolDlg::showRecordOrder);
  viewMenu_->addSeparator();
  AddLanguageMenu(viewMenu_, this, QString::fromStdString(session_->paths().programDirectory));

  helpMenu_ = menuBar()->addMenu(tr("Help(&H)"));
  helpMenu_->setObjectName("helpMenu");
  helpMenu_->addAction(action(Command::About));
}

void CTavrenolDlg::createRecentFilesMenu() {
  // Just above Exit, apart from the commands.
  recentMenu_ = new QMenu(tr("Recent Files(&R)"), this);
  recentMenu_->setObjectName("recentFilesMenu");
  fileMenu_->insertMenu(action(Command::Exit), recentMenu_);
  fileMenu_->insertSeparator(action(Command::Exit));
  updateRecentFilesMenu();
}

QStringList CTavrenolDlg::recentFiles() const {
  return QSettings().value(kRecentFilesKey).toStringList();
}

void CTavrenolDlg::noteRecentFile(const QString& path) {
  QStringList files = recentFiles();
  files.removeAll(path);
  files.prepend(path);
  while (files.size() > kMaxRecentFiles) files.removeLast();
  QSettings().setValue(kRecentFilesKey, files);
  updateRecentFilesMenu();
}

void CTavrenolDlg::noteCurrentDatabase() {
  if (!session_->databasePath().empty()) noteRecentFile(QString::fromStdString(session_->databasePath()));
}

void CTavrenolDlg::updateRecentFilesMenu() {
  recentMenu_->clear();
  const QStringList files = recentFiles();
  for (qsizetype i = 0; i < files.size(); ++i) {
    // "&1 name" and so on: the digit chooses it from the keyboard; the
    // whole path shows as its tip.
    QString shown = QFileInfo(files[i]).fileName();
    shown.replace(u'&', QStringLiteral("&&"));
    QAction* a = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
    a->setToolTip(files[i]);
    a->setStatusTip(files[i]);
    const QString path = files[i];
    connect(a, &QAction::triggered, this, [this, path] { openRecentFile(path); });
  }
  recentMenu_->setEnabled(!files.isEmpty());
}

void CTavrenolDlg::openRecentFile(const QString& path) {
  if (!QFileInfo::exists(path)) {
    QStringList files = recentFiles();
    files.removeAll(path);
    QSettings().setValue(kRecentFilesKey, files);
    updateRecentFilesMenu();
    editorHost_.showMessage(
        tr("The file \"%1\" no longer exists; it was removed from Recent Files.").arg(path).toStdString(),
        kProductName, MessageIcon::Warning);
    return;
  }
  openNamedFile(path);
}

void CTavrenolDlg::createToolBar() {
  QToolBar* bar = addToolBar(tr("Commands"));
  bar->setObjectName("toolBar");
  bar->setIconSize(QSize(16, 16));
  bar->setMovable(true);
  bar->addAction(action(Command::Open));
  bar->addAction(action(Command::Save));
  bar->addSeparator();
  bar->addAction(action(Command::LoadTemplate));
  bar->addSeparator();
  for (Command c : {Command::Add, Command::Modify, Command::Delete, Command::MoveUp, Command::MoveDown})
    bar->addAction(action(c));
}

void CTavrenolDlg::createStatusBar() {
  // The session's first status text, shown before the session says anything.
  status_ = new StatusText(QCoreApplication::translate("Session", kStatusReady), this);
  panes_[0] = status_;
  panes_[0]->setObjectName("statusText");
  statusBar()->addWidget(panes_[0], 1);
  const char* names[] = {"statusCap", "statusNum", "statusScrl"};
  for (int i = 1; i <= 3; ++i) {
    auto* pane = new QLabel(this);
    pane->setObjectName(names[i - 1]);
    pane->setAlignment(Qt::AlignCenter);
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(tr("SCRL")) + 12);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar()->addPermanentWidget(pane);
    panes_[static_cast<std::size_t>(i)] = pane;
  }
  updateLockPanes();
}

void CTavrenolDlg::updateLockPanes() {
  const LockKeyState s = QueryLockKeys();
  //: Status bar pane lit while Caps Lock is on.
  panes_[1]->setText(s.known && s.caps ? tr("CAP") : QString());
  //: Status bar pane lit while Num Lock is on.
  panes_[2]->setText(s.known && s.num ? tr("NUM") : QString());
  //: Status bar pane lit while Scroll Lock is on.
  panes_[3]->setText(s.known && s.scroll ? tr("SCRL") : QString());
}

void CTavrenolDlg::createViews() {
  treeModel_ = new RecordTreeModel(session_->tree());
  listModel_ = new RecordListModel(session_->tree());
  createTree();
  createList();
  createFilterBox();

  // The filter box and its count above the list.
  auto* listPane = new QWidget;
  listPane->setObjectName("listPane");
  auto* column = new QVBoxLayout(listPane);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  auto* filterRow = new QHBoxLayout;
  filterRow->setContentsMargins(0, 2, 4, 0);
  filterRow->addWidget(filter_, 1);
  filterRow->addWidget(filterCount_);
  column->addLayout(filterRow);
  column->addWidget(list_, 1);

  // The channel list takes the list's place while its tree item is selected.
  channelPane_ = new ChannelPlanPane(*session_);
  rightStack_ = new QStackedWidget;
  rightStack_->setObjectName("rightPane");
  rightStack_->addWidget(listPane);
  rightStack_->addWidget(channelPane_);
  QList<QAction*> flagItems;
  for (QAction* a : channelsMenu_->actions())
    if (!a->isSeparator()) flagItems.push_back(a);
  channelPane_->setMenuActions(flagItems);

  statistics_ = new StatisticsPanel(*session_, this);
  addDockWidget(Qt::RightDockWidgetArea, statistics_);
  statistics_->hide();
  QAction* showStatistics = statistics_->toggleViewAction();
  showStatistics->setObjectName("actionStatistics");
  showStatistics->setShortcut(QKeySequence(Qt::Key_F8));
  channelsMenu_->addSeparator();
  channelsMenu_->addAction(showStatistics);
  connect(statistics_, &QDockWidget::visibilityChanged, this, [this](bool shown) {
    if (shown) statistics_->showNode(statisticsNode());
  });

  split_ = new Panes(tree_, rightStack_, this);
  setCentralWidget(split_);
}

void CTavrenolDlg::createTree() {
  tree_ = new QTreeView;
  tree_->setObjectName("recordTree");
  tree_->setAccessibleName(tr("Record tree"));
  tree_->setModel(treeModel_);
  tree_->setHeaderHidden(true);
  tree_->setUniformRowHeights(true);
  // Shift and Ctrl extend the selection among a node's siblings, as in the list.
  tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Record nodes drag among their siblings and onto other parents; the
  // session performs the move and the model follows it.
  treeModel_->setSession(session_.get());
  tree_->setDragDropMode(QAbstractItemView::DragDrop);
  tree_->setDefaultDropAction(Qt::MoveAction);
  tree_->setDropIndicatorShown(true);
  tree_->setContextMenuPolicy(Qt::CustomContextMenu);
  tree_->installEventFilter(this);
  // Long labels scroll sideways instead of being cut.
  tree_->header()->setStretchLastSection(false);
  tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The list follows the node first, then the editing items follow both.
  connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { treeCurrentChanged(current); });
  connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &CTavrenolDlg::updateEditActions);
  connect(tree_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    const auto items = treeMenuAt(pos);
    CommandTarget target;
    // The tree's menu acts on the clicked node, whatever the list holds.
    target.treeHasFocus = true;
    target.treeSelection = treeModel_->nodeAt(tree_->currentIndex());
    target.treeSelectedRecords = treeSelectedRecords();
    popUp(tree_->viewport(), pos, items, target);
  });
}

void CTavrenolDlg::createList() {
  list_ = new QTableView;
  list_->setObjectName("recordList");
  list_->setAccessibleName(tr("Record list"));
  listModel_->setSession(session_.get());
  list_->setModel(listModel_);
  list_->setDragDropMode(QAbstractItemView::DragDrop);
  list_->setDragDropOverwriteMode(false);
  list_->setDefaultDropAction(Qt::MoveAction);
  list_->setDropIndicatorShown(true);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setShowGrid(true);
  list_->setWordWrap(false);
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  list_->verticalHeader()->hide();
  list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  list_->verticalHeader()->setDefaultSectionSize(std::max(18, list_->fontMetrics().height() + 4));
  list_->horizontalHeader()->setStretchLastSection(false);
  list_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  list_->horizontalHeader()->setHighlightSections(false);
  list_->horizontalHeader()->setSectionsClickable(true);
  list_->horizontalHeader()->setSortIndicatorShown(true);
  list_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  connect(list_->horizontalHeader(), &QHeaderView::sectionClicked, this, &CTavrenolDlg::headerClicked);
  // A width the person sets is kept for the table (fitting and resets aside).
  connect(list_->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int column, int, int newSize) { columnResized(column, newSize); });
  listViewport_ = list_->viewport();
  listViewport_->installEventFilter(this);
  list_->installEventFilter(this);
  connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    CommandTarget target = commandTarget();
    target.treeHasFocus = false;
    target.listHasFocus = true;
    popUp(list_->viewport(), pos, listMenuAt(pos), target);
  });
  connect(listModel_, &QAbstractItemModel::modelReset, this, &CTavrenolDlg::fitColumns);
  connect(listModel_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
    fittingColumns_ = true;
    keptSelection_.clear();
    for (const QModelIndex& i : list_->selectionModel()->selectedRows())
      keptSelection_.push_back(listModel_->recordAt(i.row()));
    keptCurrent_ = listModel_->recordAt(list_->currentIndex().row());
  });
  connect(listModel_, &QAbstractItemModel::modelReset, this, &CTavrenolDlg::listWasReset);
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &CTavrenolDlg::updateEditActions);
}

void CTavrenolDlg::createFilterBox() {
  filter_ = new QLineEdit;
  filter_->setObjectName("filterBox");
  filter_->setAccessibleName(tr("Filter records"));
  filter_->setPlaceholderText(WithKeyHint(tr("Filter"), QKeySequence(Qt::CTRL | Qt::Key_F)));
  filter_->setClearButtonEnabled(true);
  filter_->installEventFilter(this);
  connect(filter_, &QLineEdit::textChanged, this, &CTavrenolDlg::filterEdited);
  filterCount_ = new QLabel;
  filterCount_->setObjectName("filterCount");
}

void CTavrenolDlg::listWasReset() {
  fittingColumns_ = false;
  if (!keptSelection_.empty()) {
    const std::unordered_set<const RecordNode*> kept(keptSelection_.begin(), keptSelection_.end());
    QItemSelection selection;
    for (int r = 0; r < listModel_->rowCount(); ++r)
      if (kept.count(listModel_->recordAt(r)))
        selection.select(listModel_->index(r, 0), listModel_->index(r, listModel_->columnCount() - 1));
    list_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  }
  const int current = listModel_->rowOf(keptCurrent_);
  if (current >= 0)
    list_->selectionModel()->setCurrentIndex(listModel_->index(current, 0), QItemSelectionModel::NoUpdate);
  keptSelection_.clear();
  keptCurrent_ = nullptr;

  const ListView& view = session_->listView();
  const bool sorted = view.sorted() && listModel_->node() == session_->currentNode();
  list_->horizontalHeader()->setSortIndicator(
      sorted ? view.sortColumn() : -1,
      view.sortOrder() == SortOrder::Descending ? Qt::DescendingOrder : Qt::AscendingOrder);
  filterCount_->setText(QString::fromStdString(view.countText()));
  updateEditActions();
}

void CTavrenolDlg::filterEdited(const QString& text) {
  if (switchingNode_) return;
  session_->setListFilter(text.toStdString());
  listModel_->refresh();
}

void CTavrenolDlg::headerClicked(int section) {
  const ListView& view = session_->listView();
  int column = section;
  SortOrder order = SortOrder::Ascending;
  if (view.sortColumn() == section) {
    if (view.sortOrder() == SortOrder::Ascending)
      order = SortOrder::Descending;
    else
      column = -1;
  }
  session_->setListSort(column, order);
  listModel_->refresh();
  showSortStatus();
}

void CTavrenolDlg::sortByCurrentColumn() {
  if (listModel_->columnCount() == 0) return;
  const QModelIndex current = list_->currentIndex();
  const int sorted = session_->listView().sortColumn();
  // The column of the current cell; without one the column sorted now, or the first.
  headerClicked(current.isValid() ? current.column() : std::max(sorted, 0));
}

void CTavrenolDlg::showRecordOrder() {
  if (!session_->listView().sorted()) return;
  session_->setListSort(-1, SortOrder::Ascending);
  listModel_->refresh();
  showSortStatus();
}

void CTavrenolDlg::showSortStatus() {
  const ListView& view = session_->listView();
  if (!view.sorted()) {
    session_->setStatusText(tr("The list shows the records in their own order.").toStdString());
    return;
  }
  const QString column = listModel_->headerData(view.sortColumn(), Qt::Horizontal).toString();
  const QAction* off = findChild<QAction*>("actionRecordOrder");
  const QString key = off ? off->shortcut().toString(QKeySequence::NativeText) : QString();
  session_->setStatusText((view.sortOrder() == SortOrder::Descending
                               ? tr("Sorted by \"%1\", descending; %2 shows the records' own order.")
                               : tr("Sorted by \"%1\", ascending; %2 shows the records' own order."))
                              .arg(column, key)
                              .toStdString());
}

void CTavrenolDlg::runEdit(EditCommand command) {
  if (channelPaneRuns(command)) {
    updateEditActions();
    return;
  }
  switch (command) {
    case EditCommand::Undo:
      session_->commandUndo();
      break;
    case EditCommand::Redo:
      session_->commandRedo();
      break;
    case EditCommand::Cut:
    case EditCommand::Copy: {
      if (command == EditCommand::Cut)
        session_->commandCut(commandTarget());
      else
        session_->commandCopy(commandTarget());
      // Other programs get the records as text.
      if (!session_->clipboard().empty())
        QGuiApplication::clipboard()->setText(QString::fromStdString(session_->clipboardText()));
      break;
    }
    case EditCommand::Paste:
      session_->commandPaste();
      break;
    case EditCommand::SelectAll:
      if (treeHasFocus()) {
        selectTreeSiblings();
        break;
      }
      list_->setFocus(Qt::ShortcutFocusReason);
      list_->selectAll();
      break;
    case EditCommand::SortRecords:
      session_->commandSortRecords();
      break;
    case EditCommand::Filter:
      filter_->setFocus(Qt::ShortcutFocusReason);
      filter_->selectAll();
      break;
  }
  updateEditActions();
}

void CTavrenolDlg::updateEditActions() {
  if (!list_) return;
  QAction* undo = action(EditCommand::Undo);
  undo->setText("&" + QString::fromStdString(session_->undoMenuText()));
  undo->setEnabled(session_->canUndo());
  QAction* redo = action(EditCommand::Redo);
  redo->setText("&" + QString::fromStdString(session_->redoMenuText()));
  redo->setEnabled(session_->canRedo());
  const bool target =
      list_->selectionModel()->hasSelection() || treeModel_->nodeAt(tree_->currentIndex()).record != nullptr;
  action(EditCommand::Cut)->setEnabled(target);
  action(EditCommand::Copy)->setEnabled(target);
  // With records on the clipboard Paste stays available: where they cannot
  // go, it says why instead of doing nothing.
  action(EditCommand::Paste)->setEnabled(!session_->clipboard().empty());
  action(EditCommand::SortRecords)->setEnabled(session_->listView().sorted());
}

void CTavrenolDlg::fitColumns() {
  if (listModel_->node() == fittedNode_ && listModel_->table() == fittedTable_) return;
  fittedNode_ = listModel_->node();
  fittedTable_ = listModel_->table();
  const QVariantMap chosen = QSettings().value(ColumnWidthsKey(listTableName())).toMap();
  QHeaderView* header = list_->horizontalHeader();
  const QFontMetrics headerFont(header->font());
  const QFontMetrics cellFont(list_->font());
  const int margin = 2 * list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 8;
  const std::vector<ListColumn> fields = ListColumnsOf(session_->definition(), listModel_->table());
  const TableDefinition* table = session_->definition().table(listModel_->table());
  const int rows = std::min(listModel_->rowCount(), kFittedRows);
  const QScopedValueRollback<bool> fitting(fittingColumns_, true);
  for (int c = 0; c < listModel_->columnCount(); ++c) {
    const auto set = chosen.find(QString::number(c));
    if (set != chosen.end() && set->toInt() > 0) {
      header->resizeSection(c, set->toInt());
      continue;
    }
    // The heading always shows whole; the texts below it up to a limit: a
    // name as long as its field holds, any other text 40 characters.
    int chars = kFittedColumnChars;
    if (table && static_cast<std::size_t>(c) < fields.size()) {
      const FieldDefinition& f =
          table->fields[static_cast<std::size_t>(fields[static_cast<std::size_t>(c)].field)];
      if (f.isText()) chars = std::clamp(f.size, kFittedColumnChars, kFittedNameChars);
    }
    const int widest = cellFont.averageCharWidth() * chars;
    const QString text = listModel_->headerData(c, Qt::Horizontal).toString();
    const int heading = std::max(headerFont.horizontalAdvance(text) + 10, header->sectionSizeHint(c));
    int contents = 0;
    for (int r = 0; r < rows && contents < widest; ++r)
      contents = std::max(contents, cellFont.horizontalAdvance(listModel_->index(r, c).data().toString()));
    header->resizeSection(c, std::max(heading, std::min(contents + margin, widest)));
  }
}

std::string CTavrenolDlg::listTableName() const {
  const TableDefinition* table = session_->definition().table(listModel_->table());
  return table ? table->name : std::string();
}

void CTavrenolDlg::columnResized(int column, int newSize) {
  if (fittingColumns_ || listModel_->table() < 0 || newSize <= 0) return;
  const QString key = ColumnWidthsKey(listTableName());
  QSettings settings;
  QVariantMap chosen = settings.value(key).toMap();
  chosen.insert(QString::number(column), newSize);
  settings.setValue(key, chosen);
}

CommandTarget CTavrenolDlg::commandTarget() const {
  CommandTarget t;
  const QWidget* focus = QApplication::focusWidget();
  t.treeHasFocus = focus && (focus == tree_ || tree_->isAncestorOf(focus));
  t.listHasFocus = focus && (focus == list_ || list_->isAncestorOf(focus));
  t.treeSelection = treeModel_->nodeAt(tree_->currentIndex());
  t.treeSelectedRecords = treeSelectedRecords();
  for (const QModelIndex& row : list_->selectionModel()->selectedRows()) t.selectedRows.push_back(row.row());
  std::sort(t.selectedRows.begin(), t.selectedRows.end());
  return t;
}

std::vector<RecordNode*> CTavrenolDlg::treeSelectedRecords() const {
  std::vector<RecordNode*> records;
  for (const QModelIndex& i : tree_->selectionModel()->selectedIndexes())
    if (RecordNode* r = treeModel_->nodeAt(i).record) records.push_back(r);
  return records;
}

bool CTavrenolDlg::treeHasFocus() const {
  const QWidget* focus = QApplication::focusWidget();
  return focus && (focus == tree_ || tree_->isAncestorOf(focus));
}

void CTavrenolDlg::selectTreeSiblings() {
  const QModelIndex current = tree_->currentIndex();
  if (!current.isValid() || !treeModel_->nodeAt(current).record) return;
  const QModelIndex parent = current.parent();
  const int last = treeModel_->rowCount(parent) - 1;
  const QItemSelection all(treeModel_->index(0, 0, parent), treeModel_->index(last, 0, parent));
  tree_->selectionModel()->select(all, QItemSelectionModel::ClearAndSelect);
}

std::vector<ContextMenuItem> CTavrenolDlg::treeMenuAt(const QPoint& pos) {
  const QModelIndex index = tree_->indexAt(pos);
  if (!index.isValid()) return {};
  // Only a click on the item's text counts, not on its expand button or
  // the empty space beside it.
  QRect text = tree_->visualRect(index);
  const int margin = tree_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree_) + 1;
  text.setWidth(
      std::min(text.width(), tree_->fontMetrics().horizontalAdvance(index.data().toString()) + 2 * margin));
  if (!text.contains(pos)) return {};
  // A click on one of several selected nodes keeps them selected, so the
  // menu can act on all of them.
  if (tree_->selectionModel()->isSelected(index))
    tree_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  else
    tree_->setCurrentIndex(index);
  const RecordParent node = treeModel_->nodeAt(index);
  if (!(session_->currentNode() == node)) return {};
  return TreeContextMenu(ChildTableNumber(session_->definition(), node), IsRootOutlineNode(node));
}

int CTavrenolDlg::listTableNumber() const {
  const int number = ChildTableNumber(session_->definition(), session_->currentNode());
  return number >= 1 && number <= kMaxTables && listModel_->columnCount() > 0 ? number : 0;
}

std::vector<ContextMenuItem> CTavrenolDlg::listMenuAt(const QPoint& pos) const {
  const int number = listTableNumber();
  if (number == 0) return {};
  return ListContextMenu(number, list_->indexAt(pos).isValid());
}

void CTavrenolDlg::popUp(QWidget* viewport, const QPoint& pos, const std::vector<ContextMenuItem>& items,
                         const CommandTarget& target) {
  if (items.empty()) return;
  QMenu menu(this);
  menu.setObjectName("contextMenu");
  for (const ContextMenuItem& item : items) {
    const CommandEntry* entry = EntryOf(item.command);
    menu.addAction(WithKeyText(QString::fromStdString(item.text), entry ? entry->key : QKeySequence()))
        ->setData(static_cast<int>(item.command));
  }
  // The clipboard commands act on what the menu was opened for.
  menu.addSeparator();
  const bool targeted = !RecordsTargeted(*session_, target).records.empty();
  QAction* cut = menu.addAction(WithKeyText(tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X)));
  cut->setEnabled(targeted);
  QAction* copy = menu.addAction(WithKeyText(tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C)));
  copy->setEnabled(targeted);
  QAction* paste = menu.addAction(WithKeyText(tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V)));
  paste->setEnabled(session_->canPaste());
  const QAction* chosen = menu.exec(viewport->mapToGlobal(pos));
  if (!chosen) return;
  if (chosen == cut || chosen == copy) {
    if (chosen == cut)
      session_->commandCut(target);
    else
      session_->commandCopy(target);
    if (!session_->clipboard().empty())
      QGuiApplication::clipboard()->setText(QString::fromStdString(session_->clipboardText()));
  } else if (chosen == paste) {
    session_->commandPaste();
  } else if (const CommandEntry* entry = EntryOf(static_cast<RecordCommand>(chosen->data().toInt()))) {
    entry->perform(*this, *session_, target);
  }
  updateEditActions();
}

void CTavrenolDlg::openFocusedContextMenu() {
  QWidget* focus = QApplication::focusWidget();
  if (focus && (focus == tree_ || tree_->isAncestorOf(focus))) {
    const QModelIndex current = tree_->currentIndex();
    if (!current.isValid()) return;
    // A point on the current node's text, where a click would open its menu.
    const QRect rect = tree_->visualRect(current);
    tree_->scrollTo(current);
    emit tree_->customContextMenuRequested(QPoint(rect.left() + 2, rect.center().y()));
  } else if (focus && (focus == list_ || list_->isAncestorOf(focus))) {
    const QModelIndex current = list_->currentIndex();
    QPoint pos(2, 2);
    if (current.isValid() && list_->selectionModel()->isRowSelected(current.row())) {
      list_->scrollTo(current);
      pos = list_->visualRect(current).center();
    } else if (listModel_->rowCount() > 0) {
      // Below the rows, where the menu offers Add alone.
      pos = QPoint(2, list_->viewport()->height() - 2);
    }
    emit list_->customContextMenuRequested(pos);
  }
}

void CTavrenolDlg::listDoubleClicked(const QPoint& pos) {
  if (listTableNumber() == 0) return;
  if (!list_->indexAt(pos).isValid()) {
    session_->commandAdd(commandTarget());
    return;
  }
  CommandTarget target = commandTarget();
  target.treeHasFocus = false;
  session_->commandModify(target);
}

void CTavrenolDlg::treeCurrentChanged(const QModelIndex& current) {
  if (statistics_) statistics_->showNode(statisticsNode());
  if (selecting_) return;
  const ChannelScope channels = treeModel_->channelScopeAt(current);
  if (channels.valid()) {
    channelPane_->setScope(channels);
    rightStack_->setCurrentWidget(channelPane_);
    return;
  }
  if (current.isValid()) rightStack_->setCurrentIndex(0);
  const RecordParent node = treeModel_->nodeAt(current);
  // A node without records of its own leaves the list as it is.
  if (session_->treeSelectionChanged(node)) showInList(node);
}

bool CTavrenolDlg::channelsShown() const {
  return rightStack_ && rightStack_->currentWidget() == channelPane_;
}

void CTavrenolDlg::createChannelsMenu() {
  channelsMenu_ = menuBar()->addMenu(tr("&Channels"));
  channelsMenu_->setObjectName("channelsMenu");
  const QList<QAction*> flags = ChannelPlanPane::CreateFlagActions(this, [this](ServiceFlag flag, bool on) {
    if (channelsShown()) {
      channelPane_->setFlag(flag, on);
      return;
    }
    SetServiceFlag(*session_, RecordsTargeted(*session_, commandTarget()).records, flag, on);
  });
  for (int i = 0; i < flags.size(); ++i) {
    if (i > 0 && i % 2 == 0) channelsMenu_->addSeparator();
    channelsMenu_->addAction(flags[i]);
  }
  channelsMenu_->addSeparator();
  QAction* number = channelsMenu_->addAction(tr("&Number from..."));
  number->setObjectName("actionNumberFrom");
  number->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
  number->setShortcutContext(Qt::WindowShortcut);
  addAction(number);
  connect(number, &QAction::triggered, this, [this] {
    NumberDialog dialog(*session_, planScope(), this);
    dialog.exec();
  });
  QAction* order = channelsMenu_->addAction(tr("Apply &Reference Order..."));
  order->setObjectName("actionReferenceOrder");
  order->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
  order->setShortcutContext(Qt::WindowShortcut);
  addAction(order);
  connect(order, &QAction::triggered, this, [this] {
    ReferenceOrderDialog dialog(*session_, planScope(), this);
    dialog.exec();
  });
}

RecordParent CTavrenolDlg::statisticsNode() const {
  const QModelIndex current = tree_->currentIndex();
  const ChannelScope channels = treeModel_->channelScopeAt(current);
  if (channels.valid())
    return channels.delivery ? RecordParent(channels.delivery) : RecordParent(channels.chain.node);
  const RecordParent node = treeModel_->nodeAt(current);
  // A delivery system's own node counts what its root table holds.
  if (node.node && node.node->rootTable < 0)
    for (const BroadcastChain& c : ServiceChains(session_->definition()))
      if (c.node->parent == node.node) return RecordParent(c.node);
  return node;
}

PlanScope CTavrenolDlg::planScope() const {
  const DataDefinition& definition = session_->definition();
  if (channelsShown())
    return PlanScopeOf(definition, channelPane_->model()->list().scope(), channelPane_->selectedServices());
  PlanScope scope;
  const CommandTarget target = commandTarget();
  if (!target.treeHasFocus)
    for (RecordNode* r : RecordsTargeted(*session_, target).records)
      if (ServiceOf(definition, session_->tree(), r).record) scope.services.push_back(r);
  if (!scope.services.empty()) return scope;
  const RecordParent node = statisticsNode();
  if (node.record) {
    const ChannelScope one = DeliveryRecordScope(definition, node.record);
    if (one.valid()) return PlanScopeOf(definition, one, {});
    // A transponder: its services.
    for (const auto& child : node.record->children())
      if (ServiceOf(definition, session_->tree(), child.get()).record) scope.services.push_back(child.get());
    return scope;
  }
  for (const BroadcastChain& c : ServiceChains(definition))
    if (c.node == node.node) scope.family = FamilyOfChain(definition, c);
  return scope;
}

bool CTavrenolDlg::channelPaneRuns(Command command) {
  if (!channelsShown() || treeHasFocus()) return false;
  switch (command) {
    case Command::Modify:
      channelPane_->modifySelected();
      return true;
    case Command::Delete:
      channelPane_->deleteSelected();
      return true;
    // A service is added under its transponder, and moves renumber by dragging.
    case Command::Add:
    case Command::MoveUp:
    case Command::MoveDown:
      return true;
    default:
      return false;
  }
}

bool CTavrenolDlg::channelPaneRuns(EditCommand command) {
  if (!channelsShown()) return false;
  switch (command) {
    case EditCommand::SelectAll:
      if (treeHasFocus()) return false;
      channelPane_->selectAll();
      return true;
    case EditCommand::Filter:
      channelPane_->focusFilter();
      return true;
    case EditCommand::Copy:
      channelPane_->copySelected();
      return true;
    // Services are cut and pasted among their transponder's records; the
    // record list hidden behind this one must not take them.
    case EditCommand::Cut:
    case EditCommand::Paste:
    case EditCommand::SortRecords:
      session_->setStatusText(
          tr("Cut, paste and sorting the records act on a transponder's list.").toStdString());
      return true;
    default:
      return false;
  }
}

void CTavrenolDlg::showInList(RecordParent node) {
  // The record list comes back in place of the channel list.
  rightStack_->setCurrentIndex(0);
  // A filter typed for one node's records means nothing for another's.
  if (!(node == listModel_->node()) && !filter_->text().isEmpty()) {
    // Not by blocking the box's signals: its clear button follows them.
    const QScopedValueRollback<bool> quiet(switchingNode_, true);
    filter_->clear();
    session_->setListFilter({});
  }
  listModel_->setNode(node);
}

void CTavrenolDlg::closeEvent(QCloseEvent* event) {
  // Yes saves first; a failed or cancelled save, like Cancel, keeps the window.
  if (session_->offerToSave()) {
    saveWindowState();
    event->accept();
  } else
    event->ignore();
}

bool CTavrenolDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == filter_ &&
      (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Escape empties the filter; Ctrl+A stays Add here too, instead of the
    // box's select-all (the box's other editing keys stay its own).
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
      if (event->type() == QEvent::KeyPress) filter_->clear();
      return event->type() == QEvent::KeyPress;
    }
    if (event->type() == QEvent::ShortcutOverride && key->keyCombination() == (Qt::CTRL | Qt::Key_A))
      return true;
  }
  if ((watched == list_ || watched == tree_) && event->type() == QEvent::KeyPress) {
    // The keypad's - and + are Move Up and Move Down. Under X11 the
    // window's keypad shortcuts never match: the press reaches the focused
    // view, where the list would take the sign for a keyboard search and
    // the tree would fold or unfold the node. So the views run the command.
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        (key->modifiers() & Qt::KeypadModifier) &&
        (key->key() == Qt::Key_Minus || key->key() == Qt::Key_Plus)) {
      action(key->key() == Qt::Key_Minus ? Command::MoveUp : Command::MoveDown)->trigger();
      return true;
    }
  }
  if (event->type() == QEvent::MouseButtonDblClick && watched == listViewport_) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
      listDoubleClicked(mouse->position().toPoint());
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void CTavrenolDlg::openNamedFile(const QString& path) {
  session_->openFile(path.toStdString());
  noteCurrentDatabase();
}

// HostedWindow

void CTavrenolDlg::showListCleared() {
  listModel_->setNode({});
}

QString CTavrenolDlg::statusText() const {
  return status_->fullText();
}

void CTavrenolDlg::showStatus(const QString& text) {
  status_->setFullText(text);
}

void CTavrenolDlg::showTitle(const QString& title) {
  // The platform's marker shows unsaved changes; without them the title
  // reads exactly as the session gives it.
  setWindowTitle(title + QStringLiteral("[*]"));
  setWindowModified(session_->modified());
  // A new title names a newly opened or saved database: the newest recent file.
  if (recentMenu_) noteCurrentDatabase();
}

void CTavrenolDlg::showNodeExpanded(RecordParent node) {
  tree_->expand(treeModel_->indexOf(node));
}

void CTavrenolDlg::showNodeSelected(RecordParent node) {
  const QModelIndex index = treeModel_->indexOf(node);
  if (index.isValid() && tree_->currentIndex() != index) {
    selecting_ = true;
    // Not the view's setCurrentIndex: it reads the keys held down, and with
    // Ctrl still held from Ctrl+Z it would add to the old selection.
    tree_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    selecting_ = false;
  } else if (index.isValid() && !tree_->selectionModel()->isSelected(index)) {
    // Removing selected siblings can leave the current node unselected.
    tree_->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
  }
  showInList(node);
  updateEditActions();
}

void CTavrenolDlg::showHistory() {
  updateEditActions();
  if (statistics_) statistics_->refresh();
  setWindowModified(session_->modified());
  emit documentChanged();
}

void CTavrenolDlg::showListSelection(const std::vector<int>& rows) {
  QItemSelection selection;
  for (int r : rows)
    if (r >= 0 && r < listModel_->rowCount())
      selection.select(listModel_->index(r, 0), listModel_->index(r, listModel_->columnCount() - 1));
  QItemSelectionModel* model = list_->selectionModel();
  model->select(selection, QItemSelectionModel::ClearAndSelect);
  if (!rows.empty() && rows.front() >= 0 && rows.front() < listModel_->rowCount()) {
    const QModelIndex first = listModel_->index(rows.front(), 0);
    model->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    list_->scrollTo(first);
  }
}

// File > Import Scan Tables... (several files) and Import Channel List...,
// after Save As: the files go into the open document as one undoable step.
void CTavrenolDlg::createImportActions() {
  const QList<QAction*> items = fileMenu_->actions();
  const qsizetype at = items.indexOf(action(Command::SaveAs)) + 1;
  QAction* before = at > 0 && at < items.size() ? items[at] : nullptr;
  const auto add = [&](const QString& text, const char* name, bool several, const std::string& filter) {
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, several, filter] {
      FileDialogOptions o;
      o.filter = filter;
      o.hideReadOnly = true;
      std::vector<std::string> paths;
      if (several) {
        for (const QString& f : prompter().openFiles(this, o)) paths.push_back(f.toStdString());
      } else if (const auto f = prompter().openFile(this, o)) {
        paths.push_back(f->toStdString());
      }
      if (!paths.empty()) CommandImportBroadcast(*session_, paths);
    });
    fileMenu_->insertAction(before, a);
  };
  fileMenu_->insertSeparator(before);
  add(tr("Import Scan &Tables..."), "actionImportScanTables", true, ScanTableFilter());
  add(tr("Import &Channel List..."), "actionImportChannelList", false, ChannelListFilter());
  const auto addExport = [&](const QString& text, const char* name, BroadcastFormat format) {
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, format] { CommandExportBroadcast(*session_, format); });
    fileMenu_->insertAction(before, a);
  };
  addExport(tr("Export &VDR Channel List..."), "actionExportVdr", BroadcastFormat::Vdr);
  addExport(tr("Export DVBv&5 Channel File..."), "actionExportDvbv5", BroadcastFormat::Dvbv5);
}

}  // namespace tavrenol
