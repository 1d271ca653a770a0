/*
 * Table model of the children of one node of the RecordTree, with one column for each list field
 * of the child table. It observes the tree from construction to destruction and turns each pair of
 * before and after notifications into Qt's matching begin and end calls; pending_ remembers which
 * end call is owed. When the session's list view filters or sorts this node, rows come from a
 * snapshot in shown_ instead of the tree's child order, and any change to the structure becomes a
 * full reset. Drags encode the selected rows through RecordDrag, and drops only reorder rows of
 * the same node through the session.
 */
#include "ui/RecordListModel.h"

#include <QMimeData>
#include <algorithm>

#include "model/DisplayRules.h"
#include "session/EditorSession.h"
#include "session/ListContent.h"
#include "ui/RecordDrag.h"

namespace tavrenol {

RecordListModel::RecordListModel(RecordTree& tree, QObject* parent)
    : QAbstractTableModel(parent), tree_(tree) {
  tree_.addObserver(this);
}

RecordListModel::~RecordListModel() {
  tree_.removeObserver(this);
}

void RecordListModel::setNode(RecordParent node) {
  beginResetModel();
  show(node);
  endResetModel();
}

void RecordListModel::setSession(EditorSession* session) {
  beginResetModel();
  session_ = session;
  show(node_);
  endResetModel();
}

void RecordListModel::refresh() {
  setNode(node_);
}

// Every member is cleared first, so each early return leaves an empty model with an invalid node.
void RecordListModel::show(RecordParent node) {
  node_ = {};
  table_ = -1;
  fields_.clear();
  headers_.clear();
  viewed_ = false;
  shown_.clear();
  // While detached the node may name an outline that is gone.
  if (!tree_.attached()) return;
  // A negative table means the node has no child table to list.
  table_ = RecordTree::childTableOf(tree_.definition(), node);
  if (table_ < 0) return;
  node_ = node;
  for (const ListColumn& c : ListColumnsOf(tree_.definition(), table_)) {
    fields_.push_back(c.field);
    headers_.push_back(QString::fromStdString(c.header));
  }
  // The view applies only while it is the session's current node; shown_ is a snapshot taken now,
  // not a live view.
  if (session_ && session_->currentNode() == node_) {
    const ListView& view = session_->listView();
    viewed_ = view.filtered() || view.sorted();
    if (viewed_) shown_ = viewRecords();
  }
}

std::vector<RecordNode*> RecordListModel::viewRecords() const {
  std::vector<RecordNode*> out;
  // Empty when the session shows another node, so a stale view is never copied.
  if (!session_ || !node_.valid() || !(session_->currentNode() == node_)) return out;
  const ListView& view = session_->listView();
  out.reserve(view.shownCount());
  for (std::size_t i = 0; i < view.shownCount(); ++i) out.push_back(view.record(i));
  return out;
}

RecordNode* RecordListModel::recordAt(int row) const {
  if (!node_.valid() || row < 0) return nullptr;
  const auto r = static_cast<std::size_t>(row);
  if (viewed_) return r < shown_.size() ? shown_[r] : nullptr;
  const RecordList& records = tree_.children(node_);
  return r < records.size() ? records[r].get() : nullptr;
}

int RecordListModel::rowOf(const RecordNode* record) const {
  // -1 when there are no fields, matching rowCount, which lists no rows then.
  if (!record || !node_.valid() || fields_.empty()) return -1;
  if (viewed_) {
    const auto at = std::find(shown_.begin(), shown_.end(), record);
    return at == shown_.end() ? -1 : static_cast<int>(at - shown_.begin());
  }
  const RecordList& records = tree_.children(node_);
  const auto at =
      std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.get() == record; });
  return at == records.end() ? -1 : static_cast<int>(at - records.begin());
}

int RecordListModel::rowCount(const QModelIndex& parent) const {
  // A table without shown fields lists nothing, as it has no column to show.
  if (parent.isValid() || !node_.valid() || fields_.empty()) return 0;
  return static_cast<int>(viewed_ ? shown_.size() : tree_.children(node_).size());
}

int RecordListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const RecordNode* r = recordAt(index.row());
  if (!r || static_cast<std::size_t>(index.column()) >= fields_.size()) return {};
  const auto field = static_cast<std::size_t>(fields_[static_cast<std::size_t>(index.column())]);
  if (field >= r->texts().size()) return QString();
  const TableDefinition* t = humanDisplay_ ? tree_.definition().table(table_) : nullptr;
  if (t && field < t->fields.size())
    return QString::fromStdString(HumanText(t->fields[field], r->texts()[field]));
  return QString::fromStdString(r->texts()[field]);
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Rows are numbered from 1 in the vertical header.
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || static_cast<std::size_t>(section) >= headers_.size()) return {};
  const TableDefinition* t = humanDisplay_ ? tree_.definition().table(table_) : nullptr;
  const auto field = static_cast<std::size_t>(fields_[static_cast<std::size_t>(section)]);
  if (t && field < t->fields.size())
    return QString::fromStdString(
        HumanHeader(t->fields[field], headers_[static_cast<std::size_t>(section)].toStdString()));
  return headers_[static_cast<std::size_t>(section)];
}

Qt::ItemFlags RecordListModel::flags(const QModelIndex& index) const {
  // Rows drop between rows, never onto one: only the list itself takes drops.
  if (!index.isValid()) return session_ ? Qt::ItemIsDropEnabled : Qt::NoItemFlags;
  const Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  return session_ ? f | Qt::ItemIsDragEnabled : f;
}

QStringList RecordListModel::mimeTypes() const {
  return {kRecordsMimeType};
}

QMimeData* RecordListModel::mimeData(const QModelIndexList& indexes) const {
  if (!session_) return nullptr;
  std::vector<int> rows;
  for (const QModelIndex& i : indexes)
    if (i.isValid()) rows.push_back(i.row());
  // A selection gives one index per cell, so rows repeat; cells in rows 3, 3 and 1 give [1, 3].
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  std::vector<RecordNode*> records;
  for (int r : rows)
    if (RecordNode* record = recordAt(r)) records.push_back(record);
  return EncodeRecords(*session_, records, false);
}

Qt::DropActions RecordListModel::supportedDragActions() const {
  return Qt::MoveAction;
}

Qt::DropActions RecordListModel::supportedDropActions() const {
  return Qt::MoveAction;
}

std::vector<int> RecordListModel::droppedRows(const QMimeData* data) const {
  if (!session_ || !node_.valid() || !(session_->currentNode() == node_)) return {};
  std::vector<int> rows;
  for (const RecordNode* r : DecodeRecords(*session_, data).records) {
    // Each decoded record must be a direct child of this node, so a drop that mixes in any other
    // record is refused whole. The rows are model rows, which are positions in the view while
    // viewed_ is set.
    const int row = tree_.parentOf(r) == node_ ? rowOf(r) : -1;
    if (row < 0) return {};
    rows.push_back(row);
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

bool RecordListModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                      const QModelIndex&) const {
  // droppedRows is empty when session_ is null, so the later dereference is reached only with a
  // session. Sorted lists refuse drops because the sort fixes their order.
  return action == Qt::MoveAction && !droppedRows(data).empty() && !session_->listView().sorted();
}

bool RecordListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                   const QModelIndex& parent) {
  if (!canDropMimeData(data, action, row, column, parent)) return false;
  // A drop on a row lands before it; a drop on empty space below 5 rows gives row -1 and so before
  // = 5.
  const int before = parent.isValid() ? parent.row() : (row < 0 ? rowCount() : row);
  return session_->moveListRows(droppedRows(data), before);
}

// Refusing stops Qt's view from removing the dragged rows from the source after a move drop, since
// moveListRows has already moved them.
bool RecordListModel::removeRows(int, int, const QModelIndex&) {
  return false;
}

// Climbs from the shown record to its ancestor under parent; true when that ancestor's row lies in
// first..last, so the shown node goes with the removal.
bool RecordListModel::losesNode(RecordParent parent, std::size_t first, std::size_t last) const {
  if (!node_.record) return false;
  const RecordList& siblings = tree_.children(parent);
  for (RecordNode* r = node_.record; r; r = r->parentRecord()) {
    if (tree_.parentOf(r) == parent) {
      const long row = tree_.rowOf(r);
      return row >= static_cast<long>(first) && row <= static_cast<long>(last) &&
             static_cast<std::size_t>(row) < siblings.size();
    }
  }
  return false;
}

void RecordListModel::recordsAboutToBeInserted(RecordParent parent, std::size_t first, std::size_t last) {
  if (!isShown(parent) || fields_.empty()) return;
  // Snapshot positions do not match tree rows, so a viewed list is reset and rebuilt instead.
  if (viewed_) {
    pending_ = Pending::Refresh;
    beginResetModel();
    return;
  }
  pending_ = Pending::Insert;
  // Without a view, model rows are tree rows, so first..last carry over unchanged.
  beginInsertRows({}, static_cast<int>(first), static_cast<int>(last));
}

void RecordListModel::recordsInserted(RecordParent, std::size_t, std::size_t) {
  if (pending_ == Pending::Refresh) {
    pending_ = Pending::None;
    show(node_);
    endResetModel();
    return;
  }
  if (pending_ != Pending::Insert) return;
  pending_ = Pending::None;
  endInsertRows();
}

void RecordListModel::recordsAboutToBeRemoved(RecordParent parent, std::size_t first, std::size_t last) {
  if (isShown(parent) && !fields_.empty() && viewed_) {
    pending_ = Pending::Refresh;
    beginResetModel();
  } else if (isShown(parent) && !fields_.empty()) {
    pending_ = Pending::Remove;
    beginRemoveRows({}, static_cast<int>(first), static_cast<int>(last));
  } else if (losesNode(parent, first, last)) {
    pending_ = Pending::Reset;
    beginResetModel();
  }
}

void RecordListModel::recordsRemoved(RecordParent, std::size_t, std::size_t) {
  if (pending_ == Pending::Refresh) {
    pending_ = Pending::None;
    show(node_);
    endResetModel();
  } else if (pending_ == Pending::Remove) {
    pending_ = Pending::None;
    endRemoveRows();
  } else if (pending_ == Pending::Reset) {
    pending_ = Pending::None;
    show({});
    endResetModel();
    emit nodeLost();
  }
}

void RecordListModel::recordAboutToBeMoved(RecordParent parent, std::size_t from, std::size_t to) {
  if (!isShown(parent) || fields_.empty()) return;
  if (viewed_) {
    pending_ = Pending::Refresh;
    beginResetModel();
    return;
  }
  // Qt wants the row the record lands before in the old order, so a move downwards needs to + 1:
  // from 1 to 3 gives 4, from 3 to 1 gives 1. A no-op move makes beginMoveRows return false, and
  // pending_ stays None.
  const int before = static_cast<int>(to > from ? to + 1 : to);
  if (beginMoveRows({}, static_cast<int>(from), static_cast<int>(from), {}, before)) pending_ = Pending::Move;
}

void RecordListModel::recordMoved(RecordParent parent, std::size_t from, std::size_t to) {
  if (pending_ == Pending::Refresh) {
    // recordsInserted ignores its arguments here and only ends the reset with a rebuilt snapshot.
    recordsInserted(parent, from, to);
    return;
  }
  if (pending_ != Pending::Move) return;
  pending_ = Pending::None;
  endMoveRows();
}

void RecordListModel::textsChanged(RecordParent parent, std::size_t row) {
  if (!isShown(parent) || fields_.empty()) return;
  if (viewed_) {
    // New texts may hide the row or move it in the sort; otherwise only its cells change.
    std::vector<RecordNode*> now = viewRecords();
    if (now != shown_) {
      beginResetModel();
      shown_ = std::move(now);
      endResetModel();
      return;
    }
    const RecordList& records = tree_.children(parent);
    // row is a position in the tree; rowOf maps it to a row of the view, and a hidden record gives
    // -1 and no signal.
    const int shown = row < records.size() ? rowOf(records[row].get()) : -1;
    if (shown >= 0) emit dataChanged(index(shown, 0), index(shown, columnCount() - 1), {Qt::DisplayRole});
    return;
  }
  // Without a view, the tree row is the model row.
  emit dataChanged(index(static_cast<int>(row), 0), index(static_cast<int>(row), columnCount() - 1),
                   {Qt::DisplayRole});
}

void RecordListModel::recordsAboutToBeCleared() {
  pending_ = Pending::Reset;
  beginResetModel();
  // A record node goes with the records; an outline node stays, now empty.
  lost_ = node_.record != nullptr;
}

void RecordListModel::recordsCleared() {
  if (pending_ != Pending::Reset) return;
  pending_ = Pending::None;
  // With the node lost the model is left empty, and views hear nodeLost only after the reset has
  // ended.
  show(lost_ ? RecordParent() : node_);
  endResetModel();
  if (lost_) emit nodeLost();
  lost_ = false;
}

void RecordListModel::treeAboutToBeReset() {
  pending_ = Pending::Reset;
  beginResetModel();
  // A whole-tree reset loses any valid node, outline as well as record.
  lost_ = node_.valid();
}

void RecordListModel::treeReset() {
  recordsCleared();
}

void RecordListModel::setHumanDisplay(bool on) {
  if (humanDisplay_ == on) return;
  humanDisplay_ = on;
  // With no rows, index(rowCount() - 1, ...) would be invalid, so nothing is emitted.
  if (rowCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

}  // namespace tavrenol
