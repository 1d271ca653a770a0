#include "session/EditorSession.h"

#include <filesystem>
#include <utility>

#include "model/Settings.h"
#include "model/TemplateLoader.h"
#include "session/ProgramPaths.h"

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
    session_.clipboardTable_ = -1;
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
  shownTitle_ = title();
  tree_.addObserver(watcher_.get());
}

EditorSession::~EditorSession() {
  tree_.removeObserver(watcher_.get());
}

std::string EditorSession::defaultTemplatePath() const {
  return (std::filesystem::path(paths_.programDirectory) / kDefaultTemplateFileName).string();
}

bool EditorSession::startUp() {
  const std::string remembered = ReadProfileString(paths_.settingsFile, kSettingsSection, kTemplatePathKey);
  if (!remembered.empty() && loadTemplate(remembered)) return true;
  return loadTemplate(defaultTemplatePath());
}

bool EditorSession::loadTemplate(const std::string& path) {
  const TemplateLoadResult r = LoadTemplate(path, definition_, [this] {
    // Records hang on the old outline: drop them before it goes.
    tree_.detach();
    tree_.setModified(false);
    currentNode_ = {};
    host_.listCleared();
    setStatusText(kStatusReady);
  });
  if (r.changed) {
    tree_.reset();
    host_.treeChanged();
  }
  if (!r.ok) {
    showMessage(r.message);
    return false;
  }
  // Remembering is a convenience: a settings file that cannot be written
  // does not undo the load.
  WriteProfileString(paths_.settingsFile, kSettingsSection, kTemplatePathKey, path);
  templatePath_ = path;
  templateName_ = TemplateDisplayName(path);
  // The records of the open database went with the old definition.
  databasePath_.clear();
  databaseName_.clear();
  titleMayHaveChanged();
  return true;
}

void EditorSession::commandLoadTemplate() {
  FileDialogOptions o;
  o.defaultExtension = "xml";
  o.initialName = "unnamed";
  o.filter = "*.xml|*.xml|All Files(*.*)|*.*||";
  o.hideReadOnly = true;
  o.overwritePrompt = true;
  if (const auto chosen = host_.chooseOpenFile(o)) loadTemplate(*chosen);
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

std::string EditorSession::title() const {
  std::string t = std::string(kProductName) + "(" + templateName_ + ")";
  return databaseName_.empty() ? t : databaseName_ + " - " + t;
}

void EditorSession::titleMayHaveChanged() {
  const std::string t = title();
  if (t == shownTitle_) return;
  shownTitle_ = t;
  host_.titleChanged(t);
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

void EditorSession::applyImport(const std::string& path, const ImportResult& result) {
  // The importer held the tree's redrawing; whatever it inserted is shown now.
  host_.treeChanged();
  if (!result.message.empty()) showMessage(result.message);
  switch (result.end) {
    case ImportResult::End::Nothing:
    case ImportResult::End::Stopped:
      break;
    case ImportResult::End::Abandoned:
      // Reloading the remembered template discards every imported record.
      loadTemplate(ReadProfileString(paths_.settingsFile, kSettingsSection, kTemplatePathKey));
      break;
    case ImportResult::End::Completed:
      finishLoad(path, result.summary);
      break;
  }
}

void EditorSession::showMessage(const std::string& text, MessageIcon icon) {
  host_.showMessage(text, kProductName, icon);
}

}  // namespace tavrenol
