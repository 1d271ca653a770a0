// The editor's state and its commands, independent of any window. It owns
// the data definition and the record tree and reaches the person only
// through an EditorHost.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "exchange/Exchange.h"
#include "exchange/FileKinds.h"
#include "model/DataDefinition.h"
#include "model/RecordTree.h"
#include "model/Settings.h"
#include "session/CommandTarget.h"
#include "session/EditorHost.h"
#include "session/ListView.h"
#include "session/RecordClipboard.h"
#include "session/UndoStack.h"
#include "translation/Texts.h"

namespace tavrenol {

inline constexpr const char* kProductName = "Tavrenol";
inline constexpr const char* kStatusReady = TR_TEXT_NOOP("Session", "Ready");
inline constexpr const char* kSaveQuestion = TR_TEXT_NOOP("Session", "Do you want to save?");

struct SessionPaths {
  std::string programDirectory;  // where the default template lies
  std::string settingsFile;      // DaduVidedi.ini; empty: remembered in memory only
  // The running program's folder and the settings file's place for it.
  static SessionPaths ForRunningProgram();
};

// Runs before Save and Save As write an image: false stops the save (the
// data-quality checks install one).
using SaveGuard = std::function<bool()>;

// The session is also what its undo steps reveal their records through.
class EditorSession : public RecordReveal {
 public:
  EditorSession(EditorHost& host, SessionPaths paths);
  ~EditorSession() override;
  EditorSession(const EditorSession&) = delete;
  EditorSession& operator=(const EditorSession&) = delete;

  // Loads the remembered template, falling back to the default template.
  // Returns false when the editor runs without a template.
  bool startUp();
  // Loads a template: on success it replaces the definition and empties the
  // tree, remembers the path in the settings file and renames the window.
  bool loadTemplate(const std::string& path);
  // The Load Template command: asks for a file, loads it unless cancelled.
  void commandLoadTemplate();

  // Open: asks for a file of any kind the table of file kinds reads
  // (FileKinds.h) and opens it as openFile does.
  void commandOpen();
  // Opens the file at path as the document, read as its kind: a database
  // image through the library, a satellite list or workbook through its
  // importer, a scan table or channel list imported into an empty document
  // of the template. Offers to save unsaved changes first. The open document
  // is replaced only when the read succeeds; otherwise a message says why
  // (a file of no kind the editor reads too). options: how lists are read.
  // True when the file became the document.
  bool openFile(const std::string& path, const ReadOptions& options = {});
  // Save: back to the current database when it is an image or a workbook;
  // asks for a file otherwise. True when the document was written (the
  // close prompt's Yes closes only then).
  bool commandSave();
  // Save As: asks for a file and writes it as its ending says (saveAs); an
  // ending the editor writes no kind of is refused with a message. True
  // when written.
  bool commandSaveAs();
  // Writes the document to path as kind, whatever path's name: an image
  // becomes the current database; a workbook becomes it without a new
  // title; a channel list holds one delivery system's records (see
  // ExportChannelList). True when written.
  bool saveAs(const std::string& path, FileKind kind);
  // The check run before an image is written; none: every save goes on.
  void setSaveGuard(SaveGuard guard) { saveGuard_ = std::move(guard); }

  const DataDefinition& definition() const { return definition_; }
  RecordTree& tree() { return tree_; }
  const RecordTree& tree() const { return tree_; }
  bool hasTemplate() const { return definition_.tableCount > 0; }

  const std::string& templatePath() const { return templatePath_; }
  const std::string& templateName() const { return templateName_; }
  std::string defaultTemplatePath() const;
  const SessionPaths& paths() const { return paths_; }

  const std::string& databasePath() const { return databasePath_; }
  const std::string& databaseName() const { return databaseName_; }
  // Sets the current database (empty path: none) and renames the window.
  void setDatabase(const std::string& path);

  const std::string& statusText() const { return statusText_; }
  void setStatusText(const std::string& text);
  // The window's title: "Tavrenol(" + template name + ")", preceded by the
  // database name and " - " once a database is open. Opening empties the
  // document (and the title) before it knows whether the new file loads;
  // a workbook export changes the current database but not the title.
  std::string title() const { return shownTitle_; }

  // The tree's selected node, whose records the list shows; none after a
  // template load or when the document is emptied.
  RecordParent currentNode() const { return currentNode_; }
  void selectNode(RecordParent node);
  void expandNode(RecordParent node);

  // The end of every successful open or import: the summary in the status
  // bar, path as the current database, the title, the history cleared, and the
  // first root table's outline node expanded (with its parent) and selected.
  void finishLoad(const std::string& path, const std::string& summary);
  // Acts on what an importer returned for the file at path.
  void applyImport(const std::string& path, const ImportResult& result, RecordTree& incoming);
  // Puts a document read aside in place of the open one.
  void replaceDocument(RecordTree& incoming);

  // The tree's selection moved to node (by the person or after selectNode):
  // a node with a valid child table becomes the current node and the list
  // shows its children; returns false, changing nothing, for any other node.
  bool treeSelectionChanged(RecordParent node);

  // The record commands (RecordCommands.h). Each notifies the host of the
  // selection it leaves and records its change as one step of the history.
  // Add reads the target only for the form's starting texts (AddFormStart).
  void commandAdd(const CommandTarget& target = {});
  void commandModify(const CommandTarget& target);
  void commandDelete(const CommandTarget& target);
  void commandMoveUp(const CommandTarget& target);
  void commandMoveDown(const CommandTarget& target);

  // Undo and redo. Every change to the records is one step of the history.
  bool canUndo() const { return history_.canUndo(); }
  bool canRedo() const { return history_.canRedo(); }
  // The Edit menu's texts: "Undo Delete Satellite TP", or "Undo" alone when
  // there is nothing to undo (likewise "Redo ...").
  std::string undoMenuText() const;
  std::string redoMenuText() const;
  void commandUndo();
  void commandRedo();
  // Unsaved changes: the records differ from the state last saved, opened,
  // imported or loaded with a template. Undoing back to that state clears it.
  bool modified() const { return !history_.isClean(); }
  // The records are now as on disk (saved, opened, imported).
  void markClean();
  // The records differ from every file on disk until saved (a recovered
  // document), whatever is undone.
  void markModified();
  // Forgets every step; the present state counts as saved.
  void clearHistory();
  const UndoStack& history() const { return history_; }
  // Applies a step of a command (the record, editing and quality commands)
  // and records it in the history; false when it could not be applied.
  bool applyStep(std::unique_ptr<UndoStep> step);

  // The list as shown: the current node's records narrowed by the filter
  // and ordered by the sort column. The selected rows of a CommandTarget
  // are rows of this view.
  const ListView& listView() const;
  // Keeps only the rows whose shown texts contain text, ignoring case.
  void setListFilter(const std::string& text);
  // The window shows degrees, MHz and choice names; the filter matches them.
  void setHumanDisplay(bool on);
  bool humanDisplay() const { return humanDisplay_; }
  // Orders the shown rows by a column (-1: the records' own order). The
  // order is forgotten when the list comes to show another table.
  void setListSort(int column, SortOrder order);
  // "Sort Records by This Column": the shown records take the view's order
  // among the places they hold (hidden records stay where they are). One
  // step; nothing happens while the list is not sorted by a column.
  void commandSortRecords();

  // Moves records of one parent, with their subtrees and in their order, to
  // position among destination's records (counted without the moved ones;
  // beyond the end: the end). destination is the records' own parent or
  // another parent of their table. One step. Refused without a change when
  // the tree cannot take it (see checkMove), or when a unique field would
  // repeat under another parent (the form's message is shown).
  // throughTree: one record dragged in the tree, which then selects it;
  // otherwise the destination's list shows the records selected.
  bool moveRecords(const std::vector<RecordNode*>& records, RecordParent destination, std::size_t position,
                   bool throughTree = false);
  // Empty when moveRecords could take these records there (uniqueness aside),
  // otherwise why not, for a drop the window refuses.
  std::string checkMove(const std::vector<RecordNode*>& records, RecordParent destination) const;
  // Drag and drop of list rows among their siblings: the records behind the
  // shown rows go before the record of shown row before (shownCount(): after
  // the last shown record). Refused while the list is sorted by a column.
  bool moveListRows(const std::vector<int>& shownRows, int before);

  // Cut, copy and paste of records with their subtrees, through a clipboard
  // inside the session. Copy and cut take the command's target (list rows or
  // the tree's record node); cut removes them as one step. Paste appends
  // copies as the last records of the current node when its child table is
  // the records' table, as one step; the form's uniqueness rule applies.
  void commandCut(const CommandTarget& target);
  void commandCopy(const CommandTarget& target);
  void commandPaste();
  bool canPaste() const;
  // The clipboard's records as text: one line per record and descendant,
  // shown texts separated by tabs, each level below indented by one tab.
  std::string clipboardText() const;
  int clipboardTable() const { return clipboard_.table(); }
  const std::vector<std::unique_ptr<RecordNode>>& clipboard() const { return clipboard_.records(); }

  // RecordReveal: where the window points after a command, an undo or a redo.
  void revealRecords(RecordParent parent, const std::vector<RecordNode*>& records, bool inTree) override;
  void revealRemoval(RecordParent parent, std::size_t first, bool inTree) override;
  void leaveRecords(const std::vector<RecordNode*>& leaving, RecordParent home) override;

  // The close request: with unsaved changes asks "Do you want to save?" with
  // Yes, No and Cancel; Yes runs save, which returns whether it saved. True
  // when the window may close: nothing to save, No, or a successful save.
  bool closeRequested(const std::function<bool()>& save);
  // The same question with Save as Yes's answer, before anything replaces
  // the document (close, Open, Load Template). True when it may go ahead.
  bool offerToSave();

  // Messages in the form every command uses: caption "Tavrenol", OK button.
  void showMessage(const std::string& text, MessageIcon icon = MessageIcon::Warning);
  EditorHost& host() { return host_; }

 private:
  class TreeWatcher;
  void titleMayHaveChanged();
  void historyMoved();
  std::string composeTitle() const;
  void showTitle(const std::string& title);
  // Checks shared by Save and Save As; false after its message.
  bool readyToSave();
  bool saveAsChosenFile();
  // Reads path as kind into a document aside and puts it in place.
  bool readDocument(const std::string& path, FileKind kind, const ReadOptions& options);
  // Writes the image; true when it was written and the status shows the summary.
  bool writeImage(const std::string& path);
  bool exportWorkbook(const std::string& path);

  EditorHost& host_;
  SessionPaths paths_;
  Settings settings_{paths_.settingsFile};
  DataDefinition definition_;
  RecordTree tree_{definition_};
  std::string templatePath_;
  std::string templateName_;
  std::string databasePath_;
  std::string databaseName_;
  std::string statusText_;
  std::string shownTitle_;
  RecordParent currentNode_;
  UndoStack history_;
  std::unique_ptr<TreeWatcher> watcher_;
  RecordClipboard clipboard_;
  SaveGuard saveGuard_;
  mutable ListView listView_;
  mutable bool listDirty_ = true;  // the records may have changed
  bool humanDisplay_ = false;
  mutable bool listViewStale_ = false;  // only the filter or the sort changed
  mutable RecordParent listNode_;
};

// The text after the last path separator ('/' or '\\'); the whole path when
// there is none.
std::string LastPathComponent(const std::string& path);

}  // namespace tavrenol
