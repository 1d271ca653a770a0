// The editor's state and its commands, independent of any window. It owns
// the data definition and the record tree and reaches the person only
// through an EditorHost.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "exchange/Exchange.h"
#include "model/DataDefinition.h"
#include "model/RecordTree.h"
#include "session/EditorHost.h"
#include "session/RecordCommands.h"

namespace tavrenol {

inline constexpr const char* kProductName = "Tavrenol";
inline constexpr const char* kStatusReady = "Ready";

struct SessionPaths {
  std::string programDirectory;  // where the default template lies
  std::string settingsFile;      // DaduVidedi.ini
  // The running program's folder and the settings file's place for it.
  static SessionPaths ForRunningProgram();
};

class EditorSession {
 public:
  EditorSession(EditorHost& host, SessionPaths paths);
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

  // Open: a database image (.bin) through the library, a satellite list
  // (.xml, .ini) or a workbook (.xlsx, .xls) through its importer.
  void commandOpen();
  // Save: back to the current database (image or workbook); asks for a file
  // when there is none or it is not an image.
  void commandSave();
  // Save As: asks for a file; a workbook name exports, anything else is
  // written as an image and becomes the current database.
  void commandSaveAs();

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
  // bar, path as the current database, the title, modified cleared, and the
  // first root table's outline node expanded (with its parent) and selected.
  void finishLoad(const std::string& path, const std::string& summary);
  // Acts on what an importer returned for the file at path.
  void applyImport(const std::string& path, const ImportResult& result);

  // The tree's selection moved to node (by the person or after selectNode):
  // a node with a valid child table becomes the current node and the list
  // shows its children; returns false, changing nothing, for any other node.
  bool treeSelectionChanged(RecordParent node);

  // The record commands. Each notifies the host of the selection it leaves
  // and sets the tree's modified flag when it changed a record.
  void commandAdd();
  void commandModify(const CommandTarget& target);
  void commandDelete(const CommandTarget& target);
  void commandMoveUp(const CommandTarget& target);
  void commandMoveDown(const CommandTarget& target);

  // The close request: with unsaved changes asks "Do you want to save?" with
  // Yes, No and Cancel; Yes runs save, which returns whether it saved. True
  // when the window may close: nothing to save, No, or a successful save.
  bool closeRequested(const std::function<bool()>& save);

  // Messages in the form every command uses: caption "Tavrenol", OK button.
  void showMessage(const std::string& text, MessageIcon icon = MessageIcon::Warning);
  EditorHost& host() { return host_; }

 private:
  std::string composeTitle() const;
  void titleMayHaveChanged();
  void showTitle(const std::string& title);
  // Checks shared by Save and Save As; false after its message.
  bool readyToSave();
  void saveAsChosenFile();
  // Writes the image; true when it was written and the status shows the summary.
  bool writeImage(const std::string& path);
  void exportWorkbook(const std::string& path);

  EditorHost& host_;
  SessionPaths paths_;
  DataDefinition definition_;
  RecordTree tree_{definition_};
  std::string templatePath_;
  std::string templateName_;
  std::string databasePath_;
  std::string databaseName_;
  std::string statusText_;
  std::string shownTitle_;
  RecordParent currentNode_;
};

// The text after the last path separator ('/' or '\\'); the whole path when
// there is none.
std::string LastPathComponent(const std::string& path);

}  // namespace tavrenol
