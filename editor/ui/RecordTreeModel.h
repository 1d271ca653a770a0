// The record tree as a Qt item model: the template's outline, and below each
// root table's outline node the records whose tables have child tables,
// nested as they are in the RecordTree. It follows the tree's change events
// row by row; only a template load or a whole new document resets it.
#pragma once

#include <QAbstractItemModel>

#include "model/RecordTree.h"

namespace tavrenol {

class RecordTreeModel : public QAbstractItemModel, private RecordTreeObserver {
  Q_OBJECT

 public:
  explicit RecordTreeModel(RecordTree& tree, QObject* parent = nullptr);
  ~RecordTreeModel() override;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The tree node an index stands for (an outline node or a record), and back.
  RecordParent nodeAt(const QModelIndex& index) const;
  QModelIndex indexOf(RecordParent node) const;

 private:
  // A node's records are tree items when their table has a child table.
  bool recordsAreItems(RecordParent parent) const;
  // The outline nodes shown under an outline node: none under a root table's
  // node, whose rows are its records.
  const std::vector<std::unique_ptr<OutlineNode>>* outlineChildren(const OutlineNode* node) const;
  QModelIndex outlineIndex(const OutlineNode* node) const;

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
  // What the pending "about to" event began, so that its pair ends the same.
  enum class Pending { None, Insert, Remove, Move, Reset };
  Pending pending_ = Pending::None;
};

}  // namespace tavrenol
