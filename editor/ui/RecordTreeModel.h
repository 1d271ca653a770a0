// The record tree as a Qt item model: the template's outline, and below each
// root table's outline node the records whose tables have child tables,
// nested as they are in the RecordTree. It follows the tree's change events
// row by row; only a template load or a whole new document resets it.
#pragma once

#include <QAbstractItemModel>

#include "model/RecordTree.h"
#include "session/ChannelPlanList.h"

namespace tavrenol {

class EditorSession;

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

  // The session that performs drops (its tree must be the model's); without
  // one nothing drags.
  void setSession(EditorSession* session) { session_ = session; }
  // Transponders labelled "11494 H 22000" instead of their stored label.
  void setHumanDisplay(bool on);
  bool humanDisplay() const { return humanDisplay_; }
  // Record nodes drag; records (tree nodes or list rows) drop among their
  // siblings (row >= 0 under parent) or onto another parent of their table
  // (row -1, parent the new parent). canDropMimeData refuses what the
  // session would refuse, so the cursor shows it; a refused drop shows the
  // session's reason.
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDragActions() const override;
  Qt::DropActions supportedDropActions() const override;
  bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                       const QModelIndex& parent) const override;
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override;
  // The session moves dropped records; the view's own removal of the rows
  // it dragged away must find nothing to remove.
  bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

  // The tree node an index stands for (an outline node or a record), and back.
  // A channel list item stands for no node.
  RecordParent nodeAt(const QModelIndex& index) const;
  QModelIndex indexOf(RecordParent node) const;

  // Each delivery system that holds services, and each of its delivery
  // records, has one more item, last among its children: every service
  // beneath it in one list. The scope such an item stands for (invalid for
  // any other index), and the item of a node (invalid when it has none).
  ChannelScope channelScopeAt(const QModelIndex& index) const;
  QModelIndex channelIndexOf(RecordParent owner) const;

 private:
  // A node's records are tree items when their table has a child table.
  bool recordsAreItems(RecordParent parent) const;
  // The scope of the channel item under a node; invalid when it has none.
  ChannelScope channelScopeUnder(RecordParent node) const;
  const std::vector<BroadcastChain>& chains() const;
  // The channel item's owner, from its internal id.
  RecordParent channelOwner(const QModelIndex& index) const;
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

  // Where a drop at row under parent puts records: the destination and the
  // position counted without the moved records; whyNot says why it cannot.
  struct DropPlace {
    std::vector<RecordNode*> records;
    bool fromTree = false;
    RecordParent destination;
    std::size_t position = 0;
    std::string whyNot;
  };
  DropPlace dropPlace(const QMimeData* data, Qt::DropAction action, int row, const QModelIndex& parent) const;

  RecordTree& tree_;
  EditorSession* session_ = nullptr;
  bool humanDisplay_ = false;
  mutable std::vector<BroadcastChain> chains_;
  mutable bool chainsKnown_ = false;
  // What the pending "about to" event began, so that its pair ends the same.
  enum class Pending { None, Insert, Remove, Move, Reset };
  Pending pending_ = Pending::None;
};

}  // namespace tavrenol
