// The records of one tree node as a table: one row per child record in the
// RecordTree's order, one column per shown field of their table. Showing
// another node resets it; edits under the node arrive row by row.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "model/RecordTree.h"

namespace tavrenol {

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

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  RecordNode* recordAt(int row) const;

 signals:
  // The node shown went away (removed with an ancestor, or the document was
  // emptied); the list is empty now.
  void nodeLost();

 private:
  bool isShown(RecordParent parent) const { return parent.valid() && parent == node_; }
  // True when removing rows first..last of parent takes the shown node with them.
  bool losesNode(RecordParent parent, std::size_t first, std::size_t last) const;
  void show(RecordParent node);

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
  RecordParent node_;
  int table_ = -1;
  std::vector<int> fields_;  // field index of each column
  std::vector<QString> headers_;
  enum class Pending { None, Insert, Remove, Move, Reset };
  Pending pending_ = Pending::None;
  bool lost_ = false;
};

}  // namespace tavrenol
