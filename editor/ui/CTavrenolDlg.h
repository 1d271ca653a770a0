// The editor's main window: the record tree on the left, the records of the
// selected node on the right, menus, toolbar and status bar around them. It
// shows what the session holds and passes every command to it; the session
// and the quality commands reach the person through the window's two hosts.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <memory>

#include "quality/ChannelPlan.h"
#include "session/CommandTexts.h"
#include "session/EditorSession.h"
#include "session/RecordCommands.h"
#include "ui/HostedWindow.h"
#include "ui/Prompter.h"
#include "ui/WindowEditorHost.h"
#include "ui/WindowQualityHost.h"

class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;
class QStackedWidget;
class QTableView;
class QTreeView;

namespace tavrenol {

class ChannelPlanPane;
class StatisticsPanel;
class RecordListModel;
class RecordTreeModel;
class StatusText;
class WindowSafetyNets;

class CTavrenolDlg : public QMainWindow, private HostedWindow {
  Q_OBJECT

 public:
  enum class Command { Open, Save, SaveAs, LoadTemplate, Add, Modify, Delete, MoveUp, MoveDown, Exit, About };
  static constexpr int kCommandCount = 11;
  // The title until a template is loaded: the name and the version.
  static QString StartTitle();
  // The Edit menu's editing items and the key that focuses the filter box.
  enum class EditCommand { Undo, Redo, Cut, Copy, Paste, SelectAll, SortRecords, Filter };
  static constexpr int kEditCommandCount = 8;

  explicit CTavrenolDlg(SessionPaths paths, QWidget* parent = nullptr);
  ~CTavrenolDlg() override;

  // The part of start-up that reads the settings and loads the template.
  void startUp();
  // Opens a file as if it had been chosen in the Open command's dialog (a
  // file named on the command line, or handed over by a later copy).
  void openNamedFile(const QString& path);
  // Brings the window back from the task bar and to the front.
  void restoreAndRaise();

  EditorSession& session() override { return *session_; }
  // The session's host and the quality commands' host.
  WindowEditorHost& editorHost() { return editorHost_; }
  WindowQualityHost& qualityHost() { return qualityHost_; }
  QTreeView* treeView() const { return tree_; }
  QTableView* listView() const { return list_; }
  RecordTreeModel* treeModel() const { return treeModel_; }
  RecordListModel* listModel() const { return listModel_; }
  QAction* action(Command command) const { return actions_[static_cast<std::size_t>(command)]; }
  QAction* action(EditCommand command) const { return editActions_[static_cast<std::size_t>(command)]; }
  // The filter box above the list and the "N of M" beside it.
  QLineEdit* filterBox() const { return filter_; }
  QLabel* filterCount() const { return filterCount_; }
  QMenu* fileMenu() const { return fileMenu_; }
  // File > Recent Files: the last files opened or saved, newest first,
  // remembered in the desktop settings. A file gone missing is dropped
  // with a message when chosen.
  static constexpr int kMaxRecentFiles = 8;
  QMenu* recentFilesMenu() const { return recentMenu_; }
  QStringList recentFiles() const;
  void noteRecentFile(const QString& path);
  // After Open or Save As: the current database is the most recent file.
  void noteCurrentDatabase();
  QMenu* helpMenu() const { return helpMenu_; }
  // Undo, Redo, Cut, Copy, Paste, Sort Records by This Column, then Check
  // Database, Find Duplicates and Merge Satellite List.
  QMenu* editMenu() const { return editMenu_; }
  QMenu* viewMenu() const { return viewMenu_; }
  // The list of every service beneath a delivery system or record, shown in
  // place of the record list while the tree's "All Channels" item is
  // selected; the record commands then act on its rows.
  ChannelPlanPane* channelPane() const { return channelPane_; }
  bool channelsShown() const;
  // Channels > Set/Clear Favourite, Parental Lock, Skip: on the channel
  // list's rows, or on the services the record commands would act on.
  QMenu* channelsMenu() const { return channelsMenu_; }
  // The services Number from... and Apply Reference Order... work on: the
  // channel list's selected rows, else the selected services of a list,
  // else every service beneath the tree's node.
  PlanScope planScope() const;
  StatisticsPanel* statisticsPanel() const { return statistics_; }
  // View > Show Stored Values: the exact stored texts instead of degrees,
  // MHz and choice names in the list, the tree and the form. Remembered.
  void setShowStoredValues(bool on);
  bool showStoredValues() const;
  // Status bar panes: 0 the text, 1 "CAP", 2 "NUM", 3 "SCRL".
  QLabel* statusPane(int pane) const { return panes_[static_cast<std::size_t>(pane)]; }
  // The whole status text, however much of it the pane has room to show.
  QString statusText() const;
  // Questions and file choices go to prompter (null: the platform's dialogs).
  void setPrompter(Prompter* prompter);
  Prompter* prompterOverride() const { return prompter_; }
  // Who answers questions now: the prompter set, else the platform's dialogs.
  Prompter& currentPrompter() { return prompter(); }
  // Backups, the recovery copy, Restore Backup and the printed report.
  WindowSafetyNets* safetyNets() const { return safetyNets_; }
  // Refreshes the lock-key panes at once instead of at the next tick.
  void updateLockPanes();

  // What Modify, Delete and the moves act on right now: the focus, the
  // tree's selected node and the list's selected rows.
  CommandTarget commandTarget() const;
  // The records selected in the tree, in no particular order.
  std::vector<RecordNode*> treeSelectedRecords() const;
  bool treeHasFocus() const;
  // Select All with the tree focused: the current node and its siblings.
  void selectTreeSiblings();
  // The context menus' items at a point of the tree's or the list's
  // viewport, as they would pop up there (empty: no menu). The tree's menu
  // first selects the node under the point.
  std::vector<ContextMenuItem> treeMenuAt(const QPoint& pos);
  std::vector<ContextMenuItem> listMenuAt(const QPoint& pos) const;
  // The Menu key and Shift+F10: the focused pane's context menu, at its
  // current node or selected row.
  void openFocusedContextMenu();

 signals:
  // The undo history moved: the records or the modified flag may differ.
  void documentChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createActions();
  void createEditActions();
  void createContextMenuKeys();
  void runEdit(EditCommand command);
  // Texts and enabled states of the editing items, from the session.
  void updateEditActions();
  void filterEdited(const QString& text);
  // Header clicks: a new column sorts ascending, the sorted column reverses,
  // a reversed column goes back to the records' own order.
  void headerClicked(int section);
  // The list's sort from the keyboard: the current column as a click on its
  // header would sort it, and back to the records' own order.
  void sortByCurrentColumn();
  void showRecordOrder();
  void showSortStatus();
  // After the list was reset: the sort indicator and "N of M" as the view is.
  void listWasReset();
  void createMenus();
  void createImportActions();
  void createRecentFilesMenu();
  void updateRecentFilesMenu();
  void openRecentFile(const QString& path);
  void createToolBar();
  void createStatusBar();
  // The tree on the left, the list with its filter box on the right.
  void createViews();
  void createTree();
  void createList();
  void createFilterBox();
  // Pops the menu up at the viewport point and runs what is chosen.
  void popUp(QWidget* viewport, const QPoint& pos, const std::vector<ContextMenuItem>& items,
             const CommandTarget& target);
  void listDoubleClicked(const QPoint& pos);
  // The list's table number when its menu and double click may act (a
  // current node with a child table, at least one column), else 0.
  int listTableNumber() const;
  void treeCurrentChanged(const QModelIndex& current);
  void createChannelsMenu();
  // The node the statistics panel counts for the tree's current item.
  RecordParent statisticsNode() const;
  // True when the channel list took the command.
  bool channelPaneRuns(Command command);
  bool channelPaneRuns(EditCommand command);
  // Shows node's records in the list; another node's list starts unfiltered.
  void showInList(RecordParent node);
  // Fits the columns to their heading and contents when the list shows
  // another node; widths the person set for the table are kept instead.
  void fitColumns();
  void columnResized(int column, int newSize);
  std::string listTableName() const;
  void saveWindowState() const;

  // HostedWindow
  QWidget* dialogParent() override { return this; }
  Prompter& prompter() override { return prompter_ ? *prompter_ : dialogs_; }
  void showListCleared() override;
  void showStatus(const QString& text) override;
  void showTitle(const QString& title) override;
  void showNodeExpanded(RecordParent node) override;
  void showNodeSelected(RecordParent node) override;
  void showListSelection(const std::vector<int>& rows) override;
  void showHistory() override;

  // The hosts go after the session that calls them.
  WindowEditorHost editorHost_{*this};
  WindowQualityHost qualityHost_{*this};
  std::unique_ptr<EditorSession> session_;
  DialogPrompter dialogs_;
  Prompter* prompter_ = nullptr;
  WindowSafetyNets* safetyNets_ = nullptr;
  QTreeView* tree_ = nullptr;
  QTableView* list_ = nullptr;
  QWidget* listViewport_ = nullptr;
  RecordTreeModel* treeModel_ = nullptr;
  RecordListModel* listModel_ = nullptr;
  std::array<QAction*, kCommandCount> actions_{};
  std::array<QAction*, kEditCommandCount> editActions_{};
  QLineEdit* filter_ = nullptr;
  QLabel* filterCount_ = nullptr;
  // The list's selected records across a reset of the list, chosen again
  // where they are still shown.
  std::vector<const RecordNode*> keptSelection_;
  const RecordNode* keptCurrent_ = nullptr;
  // The node whose columns were last fitted: the list's other resets (a
  // filter keystroke, a sort, an edit) keep the widths the person chose.
  RecordParent fittedNode_;
  int fittedTable_ = -1;
  QMenu* fileMenu_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QMenu* viewMenu_ = nullptr;
  QMenu* channelsMenu_ = nullptr;
  ChannelPlanPane* channelPane_ = nullptr;
  QStackedWidget* rightStack_ = nullptr;
  StatisticsPanel* statistics_ = nullptr;
  QAction* showStoredValues_ = nullptr;
  std::array<QLabel*, 4> panes_{};
  StatusText* status_ = nullptr;  // panes_[0]
  QSplitter* split_ = nullptr;
  bool fittingColumns_ = false;
  bool switchingNode_ = false;  // the filter is emptied for another node
  // Set while the window itself moves the tree's selection, so that the
  // change is not taken for the person's.
  bool selecting_ = false;
};

}  // namespace tavrenol
