#include "ui/RecordListModel.h"

#include "session/ListContent.h"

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

void RecordListModel::show(RecordParent node) {
  node_ = {};
  table_ = -1;
  fields_.clear();
  headers_.clear();
  // While detached the node may name an outline that is gone.
  if (!tree_.attached()) return;
  table_ = ChildTableOf(tree_.definition(), node);
  if (table_ < 0) return;
  node_ = node;
  for (const ListColumn& c : ListColumnsOf(tree_.definition(), table_)) {
    fields_.push_back(c.field);
    headers_.push_back(QString::fromStdString(c.header));
  }
}

RecordNode* RecordListModel::recordAt(int row) const {
  if (!node_.valid() || row < 0) return nullptr;
  const RecordList& records = tree_.children(node_);
  return static_cast<std::size_t>(row) < records.size() ? records[static_cast<std::size_t>(row)].get()
                                                        : nullptr;
}

int RecordListModel::rowCount(const QModelIndex& parent) const {
  // A table without shown fields lists nothing, as it has no column to show.
  if (parent.isValid() || !node_.valid() || fields_.empty()) return 0;
  return static_cast<int>(tree_.children(node_).size());
}

int RecordListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const RecordNode* r = recordAt(index.row());
  if (!r || static_cast<std::size_t>(index.column()) >= fields_.size()) return {};
  const auto field = static_cast<std::size_t>(fields_[static_cast<std::size_t>(index.column())]);
  return field < r->texts().size() ? QString::fromStdString(r->texts()[field]) : QString();
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  return section >= 0 && static_cast<std::size_t>(section) < headers_.size()
             ? QVariant(headers_[static_cast<std::size_t>(section)])
             : QVariant();
}

Qt::ItemFlags RecordListModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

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
  pending_ = Pending::Insert;
  beginInsertRows({}, static_cast<int>(first), static_cast<int>(last));
}

void RecordListModel::recordsInserted(RecordParent, std::size_t, std::size_t) {
  if (pending_ != Pending::Insert) return;
  pending_ = Pending::None;
  endInsertRows();
}

void RecordListModel::recordsAboutToBeRemoved(RecordParent parent, std::size_t first, std::size_t last) {
  if (isShown(parent) && !fields_.empty()) {
    pending_ = Pending::Remove;
    beginRemoveRows({}, static_cast<int>(first), static_cast<int>(last));
  } else if (losesNode(parent, first, last)) {
    pending_ = Pending::Reset;
    beginResetModel();
  }
}

void RecordListModel::recordsRemoved(RecordParent, std::size_t, std::size_t) {
  if (pending_ == Pending::Remove) {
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
  const int before = static_cast<int>(to > from ? to + 1 : to);
  if (beginMoveRows({}, static_cast<int>(from), static_cast<int>(from), {}, before)) pending_ = Pending::Move;
}

void RecordListModel::recordMoved(RecordParent, std::size_t, std::size_t) {
  if (pending_ != Pending::Move) return;
  pending_ = Pending::None;
  endMoveRows();
}

void RecordListModel::textsChanged(RecordParent parent, std::size_t row) {
  if (!isShown(parent) || fields_.empty()) return;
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
  if (lost_) show({});
  endResetModel();
  if (lost_) emit nodeLost();
  lost_ = false;
}

void RecordListModel::treeAboutToBeReset() {
  pending_ = Pending::Reset;
  beginResetModel();
  lost_ = node_.valid();
}

void RecordListModel::treeReset() {
  recordsCleared();
}

}  // namespace tavrenol
