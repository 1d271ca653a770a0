// The right-hand pane while the tree's "All Channels" item is selected: a
// filter box and every service beneath a delivery system or record in one
// list. Its commands are the session's: the record form for one service,
// Delete with the usual question, flags in bulk, renumbering by dragging.
#pragma once

#include <QList>
#include <QWidget>
#include <functional>
#include <vector>

#include "session/ChannelPlanList.h"

class QLabel;
class QLineEdit;
class QMenu;
class QTableView;

namespace tavrenol {

class ChannelListModel;
class EditorSession;

class ChannelPlanPane : public QWidget {
  Q_OBJECT

 public:
  ChannelPlanPane(EditorSession& session, QWidget* parent = nullptr);

  // "Set Favourite", "Clear Favourite" and the same for Parental Lock and
  // Skip, with their keys, owned by owner; each calls run.
  static QList<QAction*> CreateFlagActions(QWidget* owner, const std::function<void(ServiceFlag, bool)>& run);

  void setScope(const ChannelScope& scope);
  ChannelListModel* model() const { return model_; }
  QTableView* view() const { return view_; }
  QLineEdit* filterBox() const { return filter_; }
  QLabel* countLabel() const { return count_; }

  // The services of the selected rows, in the shown order.
  std::vector<RecordNode*> selectedServices() const;
  void selectServices(const std::vector<RecordNode*>& services);
  // The record form for the first selected service.
  void modifySelected();
  void deleteSelected();
  void setFlag(ServiceFlag flag, bool on);
  // The selected rows' texts for other programs: one line a row, cells
  // separated by tabs.
  void copySelected();
  void selectAll();
  void focusFilter();
  // Items the context menu offers after Modify and Delete (the flag items).
  void setMenuActions(QList<QAction*> actions) { menuActions_ = std::move(actions); }
  // Header clicks: a new column sorts ascending, again descending, a third
  // time the records' own order.
  void headerClicked(int section);

 private:
  void showCount();
  void popUp(const QPoint& pos);

  EditorSession& session_;
  ChannelListModel* model_ = nullptr;
  QTableView* view_ = nullptr;
  QLineEdit* filter_ = nullptr;
  QLabel* count_ = nullptr;
  QList<QAction*> menuActions_;
  std::vector<RecordNode*> kept_;
};

}  // namespace tavrenol
