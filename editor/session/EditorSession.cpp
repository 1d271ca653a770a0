#include "session/EditorSession.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "bridge/ImageBridge.h"
#include "model/Settings.h"
#include "model/TemplateLoader.h"
#include "session/ChannelLists.h"
#include "session/EditCommands.h"
#include "session/ListContent.h"
#include "session/PlanServices.h"
#include "session/ProgramPaths.h"
#include "session/RecordCommands.h"
#include "translation/Texts.h"

namespace tavrenol {

SessionPaths SessionPaths::ForRunningProgram() {
  SessionPaths p;
  p.programDirectory = ExecutableDirectory();
  p.settingsFile = DefaultSettingsPath(p.programDirectory);
  return p;
}

std::string LastPathComponent(const std::string& path) {
  const std::size_t sep = path.find_last_of("/\\");
  return sep == std::string::npos ? path : path.substr(sep + 1);
}

namespace {

// A message's cause goes on a line of its own below the message's text.
std::string WithCause(std::string text, const std::string& cause) {
  if (!cause.empty()) text += "\n" + cause;
  return text;
}

// format names its argument with %s.
std::string Quoted(const char* format, const std::string& argument) {
  return FillText(format, {argument});
}

std::string OpenFailureWhat(const BridgeResult& r) {
  switch (r.failure) {
    case BridgeFailure::LibraryNotStarted:
      return TR_TEXT("Session", "Failed to initialize DB library!");
    case BridgeFailure::StorageRefused:
      return Quoted(TR_TEXT("Session", "Failed to create the DB \"%s\"!"), r.argument);
    case BridgeFailure::TableNotCreated:
      return Quoted(TR_TEXT("Session", "Failed to create the table \"%s\"!"), r.argument);
    case BridgeFailure::TableBlockMissing:
      return Quoted(TR_TEXT("Session", "Found not the table \"%s\"!"), r.argument);
    case BridgeFailure::RecordSizeMismatch:
      return Quoted(TR_TEXT("Session", "Invalid record length in the table \"%s\"!"), r.argument);
    case BridgeFailure::CapacityExceeded:
      return Quoted(TR_TEXT("Session", "Invalid max record number in the table \"%s\"!"), r.argument);
    case BridgeFailure::NothingToShow:
      return FillText(TR_TEXT("Session", "Failed to load the %s file!"), {r.argument});
    case BridgeFailure::TableNotRecovered:
    case BridgeFailure::ImageNotWritten:
    case BridgeFailure::None:
      break;
  }
  return Quoted(TR_TEXT("Session", "Failed to import the table \"%s\"!"), r.argument);
}

std::string OpenFailureText(const BridgeResult& r) {
  return WithCause(OpenFailureWhat(r), r.cause);
}

std::string SaveFailureWhat(const BridgeResult& r) {
  switch (r.failure) {
    case BridgeFailure::LibraryNotStarted:
      return TR_TEXT("Session", "Failed to initialize DB interface library!");
    case BridgeFailure::StorageRefused:
      return Quoted(TR_TEXT("Session", "Failed to create the database \"%s\"!"), r.argument);
    case BridgeFailure::TableNotCreated:
      return Quoted(TR_TEXT("Session", "Failed to create the table \"%s\"!"), r.argument);
    default:
      return Quoted(TR_TEXT("Session", "Failed to save the database \"%s\"!"), r.argument);
  }
}

std::string SaveFailureText(const BridgeResult& r) {
  return WithCause(SaveFailureWhat(r), r.cause);
}

}  // namespace

// Keeps the history and the list view in step with changes the commands do
// not make themselves: an open or import empties the tree, a template load
// replaces it, and the steps' records would hang on nothing.
class EditorSession::TreeWatcher : public RecordTreeObserver {
 public:
  explicit TreeWatcher(EditorSession& session) : session_(session) {}
  void recordsInserted(RecordParent, std::size_t, std::size_t) override { session_.listDirty_ = true; }
  void recordsRemoved(RecordParent, std::size_t, std::size_t) override { session_.listDirty_ = true; }
  void recordMoved(RecordParent, std::size_t, std::size_t) override { session_.listDirty_ = true; }
  void textsChanged(RecordParent, std::size_t) override { session_.listDirty_ = true; }
  void recordsAboutToBeCleared() override { forgetRecords(); }
  void treeAboutToBeReset() override {
    forgetRecords();
    // The clipboard's records belong to the definition being replaced.
    session_.clipboard_.clear();
  }

 private:
  void forgetRecords() {
    session_.clearHistory();
    // The current record is about to go; the loader selects anew.
    if (session_.currentNode_.record) session_.currentNode_ = {};
    session_.listDirty_ = true;
  }
  EditorSession& session_;
};

EditorSession::EditorSession(EditorHost& host, SessionPaths paths)
    : host_(host), paths_(std::move(paths)), watcher_(std::make_unique<TreeWatcher>(*this)) {
  shownTitle_ = composeTitle();
  tree_.addObserver(watcher_.get());
}

EditorSession::~EditorSession() {
  tree_.removeObserver(watcher_.get());
}

std::string EditorSession::defaultTemplatePath() const {
  return DefaultTemplatePath(paths_.programDirectory);
}

bool EditorSession::startUp() {
  const std::string remembered = settings_.read(kSettingsSection, kTemplatePathKey);
  if (!remembered.empty() && loadTemplate(remembered)) return true;
  return loadTemplate(defaultTemplatePath());
}

bool EditorSession::loadTemplate(const std::string& path) {
  // Tried aside first: a template that does not load leaves the open one,
  // and the records that hang on it, in place.
  {
    DataDefinition trial;
    const TemplateLoadResult tried = LoadTemplate(path, trial);
    if (!tried.ok) {
      showMessage(WithCause(tried.message, tried.cause));
      return false;
    }
  }
  const TemplateLoadResult r = LoadTemplate(path, definition_, [this] {
    // Records hang on the old outline: drop them before it goes.
    tree_.detach();
    currentNode_ = {};
    host_.listCleared();
    setStatusText(Translated("Session", kStatusReady));
  });
  if (r.changed) tree_.reset();
  if (!r.ok) {
    showMessage(WithCause(r.message, r.cause));
    return false;
  }
  // Remembering is a convenience: a settings file that cannot be written
  // does not undo the load.
  settings_.write(kSettingsSection, kTemplatePathKey, path);
  templatePath_ = path;
  templateName_ = TemplateDisplayName(path);
  // The records of the open database went with the old definition.
  databasePath_.clear();
  databaseName_.clear();
  titleMayHaveChanged();
  return true;
}

void EditorSession::commandLoadTemplate() {
  // A new template drops the records.
  if (!offerToSave()) return;
  FileDialogOptions o;
  o.defaultExtension = "xml";
  o.initialName = TR_TEXT("Session", "unnamed", "the file name a file dialog suggests");
  o.filter = "*.xml|*.xml|All Files(*.*)|*.*||";
  o.hideReadOnly = true;
  o.overwritePrompt = true;
  if (const auto chosen = host_.chooseOpenFile(o)) loadTemplate(*chosen);
}

void EditorSession::commandOpen() {
  if (!hasTemplate()) {
    showMessage(TR_TEXT("Session", "No valid template!"));
    return;
  }
  // A failed or cancelled save cancels the open.
  if (!offerToSave()) return;
  FileDialogOptions o;
  o.defaultExtension = "bin";
  o.initialName = TR_TEXT("Session", "unnamed", "the file name a file dialog suggests");
  // Every kind Open reads, first, so that a list shows whatever its kind.
  o.filter = DialogFilter(ReadableKinds(), true);
  o.hideReadOnly = true;
  o.overwritePrompt = true;
  const auto chosen = host_.chooseOpenFile(o);
  if (!chosen) return;
  readDocument(*chosen, RecogniseFile(*chosen), {});
}

bool EditorSession::openFile(const std::string& path, const ReadOptions& options) {
  if (!hasTemplate()) {
    showMessage(TR_TEXT("Session", "No valid template!"));
    return false;
  }
  if (!offerToSave()) return false;
  return readDocument(path, RecogniseFile(path), options);
}

bool EditorSession::readDocument(const std::string& path, FileKind kind, const ReadOptions& options) {
  if (kind == FileKind::Unknown) {
    showMessage(FillText(TR_TEXT("Session",
                                 "\"%1\" is no file the editor opens: it reads %2 files, scan "
                                 "tables and channel lists."),
                         {path, ReadableEndings()}));
    return false;
  }
  // The file is read into a document of its own; the open one, with its
  // path, title and history, is replaced only when the read succeeded.
  RecordTree incoming(definition_);
  incoming.reset();
  if (kind != FileKind::Image) {
    const ImportResult r = ReadFileOfKind(kind, definition_, incoming, path, options);
    applyImport(path, r, incoming);
    return r.end == ImportResult::End::Completed;
  }
  const BridgeResult r = OpenImage(definition_, incoming, path);
  if (!r.ok()) {
    showMessage(OpenFailureText(r));
    return false;
  }
  replaceDocument(incoming);
  if (r.firstFilled->parent) expandNode(RecordParent(r.firstFilled->parent));
  expandNode(RecordParent(r.firstFilled));
  finishLoad(path, r.summary);
  return true;
}

void EditorSession::replaceDocument(RecordTree& incoming) {
  host_.listCleared();
  currentNode_ = {};
  tree_.replaceRecords(incoming);
}

bool EditorSession::readyToSave() {
  if (definition_.rootTables.empty()) {
    showMessage(TR_TEXT("Session", "No valid object to save!"));
    return false;
  }
  for (const RootTableEntry& root : definition_.rootTables) {
    const RecordList& records = tree_.children(RecordParent(root.node));
    if (!records.empty() && tree_.shownInTree(records.front().get())) return true;
  }
  showMessage(TR_TEXT("Session", "No valid data to save!"));
  return false;
}

bool EditorSession::commandSave() {
  if (!readyToSave()) return false;
  // Only an image or a workbook is written back without asking.
  const FileKind kind = databasePath_.empty() ? FileKind::Unknown : OutputKind(databaseName_);
  if (kind == FileKind::Workbook) return exportWorkbook(databasePath_);
  if (kind != FileKind::Image) return saveAsChosenFile();
  if (saveGuard_ && !saveGuard_()) return false;
  return writeImage(databasePath_);
}

bool EditorSession::commandSaveAs() {
  return readyToSave() && saveAsChosenFile();
}

bool EditorSession::saveAsChosenFile() {
  FileDialogOptions o;
  o.defaultExtension = "bin";
  o.initialName = TR_TEXT("Session", "unnamed", "the file name a file dialog suggests");
  o.filter = DialogFilter(WritableKinds());
  o.hideReadOnly = true;
  o.overwritePrompt = true;
  const auto chosen = host_.chooseSaveFile(o);
  if (!chosen) return false;
  const FileKind kind = OutputKind(*chosen);
  if (kind == FileKind::Unknown) {
    showMessage(FillText(TR_TEXT("Session", "\"%1\" was not written: the editor writes %2 files."),
                         {*chosen, WritableEndings()}));
    return false;
  }
  return saveAs(*chosen, kind);
}

bool EditorSession::saveAs(const std::string& path, FileKind kind) {
  switch (kind) {
    case FileKind::Workbook:
      return exportWorkbook(path);
    case FileKind::VdrChannels:
    case FileKind::Dvbv5:
      return ExportChannelList(*this, FileKindOf(kind).broadcast, path);
    case FileKind::ChannelOrder:
      return ExportReferenceOrder(*this, path);
    case FileKind::Image:
      break;
    default:
      return false;
  }
  if (saveGuard_ && !saveGuard_()) return false;
  if (!writeImage(path)) return false;
  setDatabase(path);
  return true;
}

bool EditorSession::writeImage(const std::string& path) {
  setStatusText(Translated("Session", kStatusReady));
  const BridgeResult r = SaveImage(definition_, tree_, path);
  if (!r.ok()) {
    // The old file is untouched and the document still differs from it.
    showMessage(SaveFailureText(r));
    return false;
  }
  setStatusText(r.summary);
  // What is on disk now is this state of the history.
  markClean();
  return true;
}

bool EditorSession::exportWorkbook(const std::string& path) {
  const ExportResult r = ExportWorkbook(definition_, tree_, path);
  if (!r.ok) {
    if (!r.message.empty()) showMessage(r.message);
    return false;
  }
  // A workbook holds less than an image, so writing one is an export: the
  // document's own file, the file Save writes and the title name, stays.
  // A document opened from a workbook is written back to it by Save.
  setStatusText(FillText(TR_TEXT("Session", "Exported: %1"), {LastPathComponent(path)}));
  if (!r.warning.empty()) showMessage(r.warning);
  return true;
}

void EditorSession::setDatabase(const std::string& path) {
  databasePath_ = path;
  databaseName_ = path.empty() ? std::string() : LastPathComponent(path);
  titleMayHaveChanged();
}

void EditorSession::setStatusText(const std::string& text) {
  statusText_ = text;
  host_.statusChanged(statusText_);
}

std::string EditorSession::composeTitle() const {
  std::string t = std::string(kProductName) + "(" + templateName_ + ")";
  return databaseName_.empty() ? t : databaseName_ + " - " + t;
}

void EditorSession::titleMayHaveChanged() {
  showTitle(composeTitle());
}

void EditorSession::showTitle(const std::string& title) {
  if (title == shownTitle_) return;
  shownTitle_ = title;
  host_.titleChanged(title);
}

void EditorSession::selectNode(RecordParent node) {
  currentNode_ = node;
  listDirty_ = true;
  host_.nodeSelected(node);
}

void EditorSession::expandNode(RecordParent node) {
  host_.nodeExpanded(node);
}

void EditorSession::finishLoad(const std::string& path, const std::string& summary) {
  setStatusText(summary);
  clearHistory();
  setDatabase(path);
  if (definition_.rootTables.empty()) return;
  const OutlineNode* first = definition_.rootTables.front().node;
  if (first->parent) expandNode(RecordParent(first->parent));
  expandNode(RecordParent(first));
  selectNode(RecordParent(first));
}

void EditorSession::applyImport(const std::string& path, const ImportResult& result, RecordTree& incoming) {
  if (!result.message.empty()) showMessage(result.message);
  switch (result.end) {
    case ImportResult::End::Nothing:
    case ImportResult::End::Abandoned:
      // Nothing usable was read: the open document stays as it was.
      break;
    case ImportResult::End::Stopped:
      // A stop with a message is a failed read; one without (a template
      // that ends the import early) keeps what was read, unannounced.
      if (result.message.empty()) {
        replaceDocument(incoming);
        setStatusText(Translated("Session", kStatusReady));
        showTitle(std::string(kProductName) + "(" + templateName_ + ")");
      }
      break;
    case ImportResult::End::Completed:
      replaceDocument(incoming);
      finishLoad(path, result.summary);
      break;
  }
}

void EditorSession::showMessage(const std::string& text, MessageIcon icon) {
  host_.showMessage(text, kProductName, icon);
}

bool EditorSession::applyStep(std::unique_ptr<UndoStep> step) {
  const std::string what = step ? step->text() : std::string();
  if (!history_.push(tree_, *this, std::move(step))) return false;
  historyMoved();
  // An earlier command's summary must not stand as if it told of this one;
  // a command with a summary of its own sets it after this.
  setStatusText(FillText(TR_TEXT("Session", "Done: %1"), {what}));
  return true;
}

void EditorSession::historyMoved() {
  host_.historyChanged();
}

std::string EditorSession::undoMenuText() const {
  const std::string what = history_.undoText();
  return what.empty() ? TR_TEXT("Session", "Undo") : FillText(TR_TEXT("Session", "Undo %1"), {what});
}

std::string EditorSession::redoMenuText() const {
  const std::string what = history_.redoText();
  return what.empty() ? TR_TEXT("Session", "Redo") : FillText(TR_TEXT("Session", "Redo %1"), {what});
}

void EditorSession::commandUndo() {
  UndoStep* step = history_.undo(tree_, *this);
  if (!step) return;
  historyMoved();
  step->afterUndo(tree_, *this);
  // A summary of what was just undone must not stand as if it still held.
  setStatusText(FillText(TR_TEXT("Session", "Undone: %1"), {step->text()}));
}

void EditorSession::commandRedo() {
  UndoStep* step = history_.redo(tree_, *this);
  if (!step) return;
  historyMoved();
  step->afterRedo(tree_, *this);
  setStatusText(FillText(TR_TEXT("Session", "Redone: %1"), {step->text()}));
}

void EditorSession::markClean() {
  history_.setClean();
  historyMoved();
}

void EditorSession::markModified() {
  history_.setDirty();
  historyMoved();
}

void EditorSession::clearHistory() {
  history_.clear();
  historyMoved();
}

const ListView& EditorSession::listView() const {
  const bool sameRecords = !listDirty_ && listNode_ == currentNode_;
  if (!sameRecords || listViewStale_) {
    ListContent content = ListContentOf(definition_, tree_, currentNode_);
    if (humanDisplay_) content.humanTable = definition_.table(content.table);
    // A column order means nothing for another table's columns.
    if (content.table != listView_.content().table) listView_.setSort(-1, SortOrder::Ascending);
    listView_.update(content, sameRecords);
    listNode_ = currentNode_;
    listDirty_ = false;
    listViewStale_ = false;
  }
  return listView_;
}

void EditorSession::setHumanDisplay(bool on) {
  if (humanDisplay_ == on) return;
  humanDisplay_ = on;
  listViewStale_ = true;
}

void EditorSession::setListFilter(const std::string& text) {
  listView();  // the view of the current node, so that its table is known
  listView_.setFilter(text);
  listViewStale_ = true;
}

void EditorSession::setListSort(int column, SortOrder order) {
  listView();
  listView_.setSort(column, order);
  listViewStale_ = true;
}

void EditorSession::revealRecords(RecordParent parent, const std::vector<RecordNode*>& records, bool inTree) {
  if (inTree && records.size() == 1 && tree_.shownInTree(records.front()) &&
      tree_.rowOf(records.front()) >= 0) {
    selectNode(records.front());
    return;
  }
  if (!(currentNode_ == parent)) selectNode(parent);
  const ListView& view = listView();
  std::vector<int> rows;
  for (const RecordNode* r : records) {
    const long row = tree_.rowOf(r);
    const long shown = row < 0 ? -1 : view.shownRowOf(static_cast<std::size_t>(row));
    if (shown >= 0) rows.push_back(static_cast<int>(shown));
  }
  std::sort(rows.begin(), rows.end());
  host_.listSelectionChanged(rows);
}

void EditorSession::revealRemoval(RecordParent parent, std::size_t first, bool inTree) {
  const RecordList& left = tree_.children(parent);
  RecordNode* next = first < left.size()
                         ? left[first].get()
                         : (first > 0 && first - 1 < left.size() ? left[first - 1].get() : nullptr);
  if (inTree) {
    if (next)
      selectNode(next);
    else
      selectNode(parent);
    return;
  }
  revealRecords(parent, next ? std::vector<RecordNode*>{next} : std::vector<RecordNode*>{}, false);
}

void EditorSession::leaveRecords(const std::vector<RecordNode*>& leaving, RecordParent home) {
  const RecordNode* current = currentNode_.record;
  if (!current) return;
  for (const RecordNode* r : leaving)
    if (RecordTree::isWithin(current, r)) {
      selectNode(home);
      return;
    }
}

bool EditorSession::treeSelectionChanged(RecordParent node) {
  if (RecordTree::childTableOf(definition_, node) < 0) return false;
  currentNode_ = node;
  listDirty_ = true;
  return true;
}

void EditorSession::commandAdd(const CommandTarget& target) {
  AddRecord(*this, target);
}

void EditorSession::commandModify(const CommandTarget& target) {
  ModifyRecord(*this, target);
}

void EditorSession::commandDelete(const CommandTarget& target) {
  DeleteRecords(*this, target);
}

void EditorSession::commandMoveUp(const CommandTarget& target) {
  MoveRecordByOne(*this, target, -1);
}

void EditorSession::commandMoveDown(const CommandTarget& target) {
  MoveRecordByOne(*this, target, +1);
}

void EditorSession::commandSortRecords() {
  SortRecords(*this);
}

std::string EditorSession::checkMove(const std::vector<RecordNode*>& records,
                                     RecordParent destination) const {
  return CheckMove(*this, records, destination);
}

bool EditorSession::moveRecords(const std::vector<RecordNode*>& records, RecordParent destination,
                                std::size_t position, bool throughTree) {
  return MoveRecords(*this, records, destination, position, throughTree);
}

bool EditorSession::moveListRows(const std::vector<int>& shownRows, int before) {
  return MoveListRows(*this, shownRows, before);
}

void EditorSession::commandCut(const CommandTarget& target) {
  CutRecords(*this, clipboard_, target);
}

void EditorSession::commandCopy(const CommandTarget& target) {
  CopyRecords(*this, clipboard_, target);
}

void EditorSession::commandPaste() {
  PasteRecords(*this, clipboard_);
}

bool EditorSession::canPaste() const {
  return CanPaste(*this, clipboard_);
}

std::string EditorSession::clipboardText() const {
  return clipboard_.text(tree_);
}

bool EditorSession::offerToSave() {
  return closeRequested([this] { return commandSave(); });
}

bool EditorSession::closeRequested(const std::function<bool()>& save) {
  if (!modified()) return true;
  switch (host_.askYesNoCancel(Translated("Session", kSaveQuestion), kProductName)) {
    case YesNoCancel::No:
      return true;
    case YesNoCancel::Cancel:
      return false;
    case YesNoCancel::Yes:
      // A failed or cancelled save keeps the window, and the changes, open.
      return save && save();
  }
  return false;
}

}  // namespace tavrenol
