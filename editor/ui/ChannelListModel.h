// Every service beneath a delivery system or record as a table (see
// session/ChannelPlanList.h). Any change to the records refreshes it once,
// after the change is complete, so that an edit of thousands of services
// costs one refresh; until then it shows no rows, never a record that went.
// Rows drag among themselves: in number order a drop renumbers them.
#pragma once

#include <QAbstractTableModel>
#include <functional>

#include "session/ChannelPlanList.h"

namespace tavrenol {

class EditorSession;

class ChannelListModel : public QAbstractTableModel, private RecordTreeObserver {
  Q_OBJECT

 public:
  explicit ChannelListModel(EditorSession& session, QObject* parent = nullptr);
  ~ChannelListModel() override;

  // Shows scope's services (an invalid scope: nothing).
  void setScope(const ChannelScope& scope);
  const ChannelPlanList& list() const { return list_; }
  void setFilter(const QString& text);
  void setSort(int column, SortOrder order);
  void setHumanDisplay(bool on);
  // Reads the records again now rather than once the running change ends.
  void refresh();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDragActions() const override;
  Qt::DropActions supportedDropActions() const override;
  bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                       const QModelIndex& parent) const override;
  // Rows dropped before row renumber as RenumberByMove says; the session
  // changes the numbers, so the view's own removal finds nothing to remove.
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override;
  bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

  // Asked before a drop renumbers more services than it moves and passes
  // one by one; false keeps the numbers. None: no question.
  using RenumberCheck = std::function<bool(const std::vector<Renumbering>&)>;
  void setRenumberCheck(RenumberCheck check) { check_ = std::move(check); }

 signals:
  // A drop was refused; why, for the status bar.
  void dropRefused(const QString& why);

 private:
  void changeComing();
  void finish();

  void recordsAboutToBeInserted(RecordParent, std::size_t, std::size_t) override { changeComing(); }
  void recordsAboutToBeRemoved(RecordParent, std::size_t, std::size_t) override { changeComing(); }
  void recordAboutToBeMoved(RecordParent, std::size_t, std::size_t) override { changeComing(); }
  void textsChanged(RecordParent, std::size_t) override { changeComing(); }
  // The whole document goes: the delivery record shown goes with it.
  void recordsAboutToBeCleared() override { treeAboutToBeReset(); }
  void treeAboutToBeReset() override;

  EditorSession& session_;
  ChannelPlanList list_;
  bool human_ = true;
  bool resetting_ = false;  // a reset began and waits for the change to end
  RenumberCheck check_;
};

}  // namespace tavrenol
