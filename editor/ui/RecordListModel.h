// The records of one tree node as a table: one row per child record in the
// RecordTree's order, one column per shown field of their table. Showing
// another node resets it; edits under the node arrive row by row.
//
// With a session, the rows are those of the session's list view, and list
// rows drag and drop through it. While that view filters or sorts, any edit
// under the node can hide, show or reorder rows, so it resets the list.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "model/RecordTree.h"

namespace tavrenol {

class EditorSession;

class RecordListModel : public QAbstractTableModel, private RecordTreeObserver {
  Q_OBJECT

 public:
  explicit RecordListModel(RecordTree& tree, QObject* parent = nullptr);
  ~RecordListModel() override;

  // Shows the records under node (none: an empty list without columns).
  void setNode(RecordParent node);
  RecordParent node() const { return node_; }
  // The table of the listed records, or -1.
  int table() const { return table_; }
  // The session whose list view orders the rows and which performs drops
  // (its tree must be the model's); none: every record, in order.
  void setSession(EditorSession* session);
  // The session's filter or sort changed: shows its rows anew.
  void refresh();
  // Degrees, MHz and choice names instead of the stored texts.
  void setHumanDisplay(bool on);
  bool humanDisplay() const { return humanDisplay_; }
  // True while the rows are the session's filtered or sorted view.
  bool viewed() const { return viewed_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDragActions() const override;
  Qt::DropActions supportedDropActions() const override;
  // Rows of this list dropped before row (-1: after the last row). Refused
  // while the view is sorted, as the shown order is not the records' own.
  bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                       const QModelIndex& parent) const override;
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override;
  // The session moves dropped records; the view's own removal of the rows
  // it dragged away must find nothing to remove.
  bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

  RecordNode* recordAt(int row) const;
  // The row showing record; -1 when it is not shown. Only compares
  // addresses, so a record that has gone may be asked about.
  int rowOf(const RecordNode* record) const;

 signals:
  // The node shown went away (removed with an ancestor, or the document was
  // emptied); the list is empty now.
  void nodeLost();

 private:
  bool isShown(RecordParent parent) const { return parent.valid() && parent == node_; }
  // True when removing rows first..last of parent takes the shown node with them.
  bool losesNode(RecordParent parent, std::size_t first, std::size_t last) const;
  void show(RecordParent node);
  // The shown rows of the records of a drag from this list; empty when any
  // is not shown here.
  std::vector<int> droppedRows(const QMimeData* data) const;
  // The session's shown records of node_; empty without a session showing it.
  std::vector<RecordNode*> viewRecords() const;

  void recordsAboutToBeInserted(RecordParent parent, std::size_t first, std::size_t last) override;
  void recordsInserted(RecordParent parent, std::size_t first, std::size_t last) override;
  void recordsAboutToBeRemoved(RecordParent parent, std::size_t first, std::size_t last) override;
  void recordsRemoved(RecordParent parent, std::size_t first, std::size_t last) override;
  void recordAboutToBeMoved(RecordParent parent, std::size_t from, std::size_t to) override;
  void recordMoved(RecordParent parent, std::size_t from, std::size_t to) override;
  void textsChanged(RecordParent parent, std::size_t row) override;
  void recordsAboutToBeCleared() override;
  void recordsCleared() override;
  void treeAboutToBeReset() override;
  void treeReset() override;

  RecordTree& tree_;
  EditorSession* session_ = nullptr;
  RecordParent node_;
  bool viewed_ = false;
  bool humanDisplay_ = false;
  std::vector<RecordNode*> shown_;  // the rows while viewed_
  int table_ = -1;
  std::vector<int> fields_;  // field index of each column
  std::vector<QString> headers_;
  enum class Pending { None, Insert, Remove, Move, Reset, Refresh };
  Pending pending_ = Pending::None;
  bool lost_ = false;
};

}  // namespace tavrenol
