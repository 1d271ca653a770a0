#include "ui/RecordTreeModel.h"

#include <QMimeData>
#include <QString>
#include <algorithm>
#include <limits>

#include "model/DisplayRules.h"
#include "session/EditorSession.h"
#include "ui/RecordDrag.h"

namespace tavrenol {
namespace {

// Outline nodes and records share the index's internal id; outline nodes
// carry the low bit, and the channel item under a node the next one (both
// are at least 4-byte aligned).
constexpr quintptr kOutlineTag = 1;
constexpr quintptr kChannelTag = 2;
constexpr quintptr kTags = kOutlineTag | kChannelTag;

quintptr IdOf(const OutlineNode* node) {
  return reinterpret_cast<quintptr>(node) | kOutlineTag;
}
quintptr IdOf(const RecordNode* record) {
  return reinterpret_cast<quintptr>(record);
}

const std::vector<std::unique_ptr<OutlineNode>> kNoOutline;

}  // namespace

RecordTreeModel::RecordTreeModel(RecordTree& tree, QObject* parent)
    : QAbstractItemModel(parent), tree_(tree) {
  tree_.addObserver(this);
}

RecordTreeModel::~RecordTreeModel() {
  tree_.removeObserver(this);
}

RecordParent RecordTreeModel::nodeAt(const QModelIndex& index) const {
  if (!index.isValid()) return {};
  const quintptr id = index.internalId();
  if (id & kChannelTag) return {};
  if (id & kOutlineTag) return RecordParent(reinterpret_cast<const OutlineNode*>(id & ~kTags));
  return RecordParent(reinterpret_cast<RecordNode*>(id));
}

RecordParent RecordTreeModel::channelOwner(const QModelIndex& index) const {
  if (!index.isValid() || !(index.internalId() & kChannelTag)) return {};
  const quintptr id = index.internalId();
  if (id & kOutlineTag) return RecordParent(reinterpret_cast<const OutlineNode*>(id & ~kTags));
  return RecordParent(reinterpret_cast<RecordNode*>(id & ~kTags));
}

const std::vector<BroadcastChain>& RecordTreeModel::chains() const {
  if (!chainsKnown_) {
    chains_ = tree_.attached() ? ServiceChains(tree_.definition()) : std::vector<BroadcastChain>{};
    chainsKnown_ = true;
  }
  return chains_;
}

ChannelScope RecordTreeModel::channelScopeUnder(RecordParent node) const {
  if (!tree_.attached()) return {};
  if (node.record) {
    for (const BroadcastChain& c : chains())
      if (c.delivery == node.record->table() && node.record->rootNode() == c.node &&
          !node.record->parentRecord())
        return ChannelScope{c, node.record};
    return {};
  }
  if (!node.node) return {};
  for (const BroadcastChain& c : chains())
    if (c.node->parent ? c.node->parent == node.node : c.node == node.node) return ChannelScope{c, nullptr};
  return {};
}

ChannelScope RecordTreeModel::channelScopeAt(const QModelIndex& index) const {
  const RecordParent owner = channelOwner(index);
  return owner.valid() ? channelScopeUnder(owner) : ChannelScope{};
}

QModelIndex RecordTreeModel::channelIndexOf(RecordParent owner) const {
  if (!channelScopeUnder(owner).valid()) return {};
  const QModelIndex parent = indexOf(owner);
  if (!parent.isValid()) return {};
  return index(rowCount(parent) - 1, 0, parent);
}

bool RecordTreeModel::recordsAreItems(RecordParent parent) const {
  const TableDefinition* t = tree_.definition().table(tree_.childTableOf(parent));
  return t && t->hasChildTable();
}

const std::vector<std::unique_ptr<OutlineNode>>* RecordTreeModel::outlineChildren(
    const OutlineNode* node) const {
  if (!tree_.attached()) return &kNoOutline;
  if (!node) return &tree_.definition().outline;
  return node->rootTable >= 0 ? &kNoOutline : &node->children;
}

QModelIndex RecordTreeModel::outlineIndex(const OutlineNode* node) const {
  if (!node) return {};
  const auto* siblings = outlineChildren(node->parent);
  for (std::size_t i = 0; i < siblings->size(); ++i)
    if ((*siblings)[i].get() == node) return createIndex(static_cast<int>(i), 0, IdOf(node));
  return {};
}

QModelIndex RecordTreeModel::indexOf(RecordParent node) const {
  if (node.node) return outlineIndex(node.node);
  if (!node.record || !tree_.shownInTree(node.record)) return {};
  const long row = tree_.rowOf(node.record);
  return row < 0 ? QModelIndex() : createIndex(static_cast<int>(row), 0, IdOf(node.record));
}

QModelIndex RecordTreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (row < 0 || column != 0) return {};
  if (channelOwner(parent).valid()) return {};
  const RecordParent p = nodeAt(parent);
  const auto channelItem = [&](std::size_t at) {
    if (static_cast<std::size_t>(row) != at || !channelScopeUnder(p).valid()) return QModelIndex();
    const quintptr id = p.record ? IdOf(p.record) : IdOf(p.node);
    return createIndex(row, 0, id | kChannelTag);
  };
  if (parent.isValid() && (p.record || p.node->rootTable >= 0)) {
    const RecordList& records = tree_.children(p);
    if (!recordsAreItems(p)) return channelItem(0);
    if (static_cast<std::size_t>(row) >= records.size()) return channelItem(records.size());
    return createIndex(row, 0, IdOf(records[static_cast<std::size_t>(row)].get()));
  }
  const auto* outline = outlineChildren(p.node);
  if (static_cast<std::size_t>(row) >= outline->size()) return channelItem(outline->size());
  return createIndex(row, 0, IdOf((*outline)[static_cast<std::size_t>(row)].get()));
}

QModelIndex RecordTreeModel::parent(const QModelIndex& child) const {
  const RecordParent owner = channelOwner(child);
  if (owner.valid()) return owner.record ? indexOf(owner) : outlineIndex(owner.node);
  const RecordParent c = nodeAt(child);
  if (c.node) return outlineIndex(c.node->parent);
  if (!c.record) return {};
  return indexOf(tree_.parentOf(c.record));
}

int RecordTreeModel::rowCount(const QModelIndex& parent) const {
  if (parent.column() > 0 || channelOwner(parent).valid()) return 0;
  const RecordParent p = nodeAt(parent);
  const int channels = channelScopeUnder(p).valid() ? 1 : 0;
  if (p.record || (p.node && p.node->rootTable >= 0))
    return (recordsAreItems(p) ? static_cast<int>(tree_.children(p).size()) : 0) + channels;
  return static_cast<int>(outlineChildren(p.node)->size()) + channels;
}

int RecordTreeModel::columnCount(const QModelIndex&) const {
  return 1;
}

QVariant RecordTreeModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  if (channelOwner(index).valid())
    return role == Qt::ToolTipRole ? tr("Every service beneath, in one list") : tr("All Channels");
  const RecordParent n = nodeAt(index);
  if (n.node) return QString::fromStdString(humanDisplay_ ? ShownTemplateText(n.node->text) : n.node->text);
  if (n.record)
    return QString::fromStdString(humanDisplay_ ? HumanLabel(tree_.definition(), *n.record)
                                                : tree_.label(n.record));
  return {};
}

void RecordTreeModel::setHumanDisplay(bool on) {
  if (humanDisplay_ == on) return;
  humanDisplay_ = on;
  // Labels change all over the tree; the layout does not.
  emit layoutAboutToBeChanged();
  emit layoutChanged();
}

Qt::ItemFlags RecordTreeModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (!session_ || channelOwner(index).valid()) return f;
  const RecordParent node = nodeAt(index);
  if (node.record) f |= Qt::ItemIsDragEnabled;
  // Anything that holds records may take some; canDropMimeData decides which.
  if (node.record || node.node->rootTable >= 0) f |= Qt::ItemIsDropEnabled;
  return f;
}

QStringList RecordTreeModel::mimeTypes() const {
  return {kRecordsMimeType};
}

QMimeData* RecordTreeModel::mimeData(const QModelIndexList& indexes) const {
  if (!session_) return nullptr;
  std::vector<RecordNode*> records;
  for (const QModelIndex& i : indexes) {
    RecordNode* r = nodeAt(i).record;
    if (!r) return nullptr;
    if (std::find(records.begin(), records.end(), r) == records.end()) records.push_back(r);
  }
  return EncodeRecords(*session_, records, true);
}

Qt::DropActions RecordTreeModel::supportedDragActions() const {
  return Qt::MoveAction;
}

Qt::DropActions RecordTreeModel::supportedDropActions() const {
  return Qt::MoveAction;
}

RecordTreeModel::DropPlace RecordTreeModel::dropPlace(const QMimeData* data, Qt::DropAction action, int row,
                                                      const QModelIndex& parent) const {
  DropPlace place;
  if (!session_ || action != Qt::MoveAction) return place;
  DraggedRecords dragged = DecodeRecords(*session_, data);
  place.records = std::move(dragged.records);
  place.fromTree = dragged.fromTree;
  if (place.records.empty()) return place;
  place.destination = nodeAt(parent);
  place.whyNot = session_->checkMove(place.records, place.destination);
  if (row < 0) {
    place.position = std::numeric_limits<std::size_t>::max();
    return place;
  }
  // Qt counts the drop row with the dragged records still in place.
  place.position = static_cast<std::size_t>(row);
  for (const RecordNode* r : place.records)
    if (tree_.parentOf(r) == place.destination && tree_.rowOf(r) < row) --place.position;
  return place;
}

bool RecordTreeModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                      const QModelIndex& parent) const {
  const DropPlace place = dropPlace(data, action, row, parent);
  return !place.records.empty() && place.whyNot.empty();
}

bool RecordTreeModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                   const QModelIndex& parent) {
  const DropPlace place = dropPlace(data, action, row, parent);
  if (place.records.empty()) return false;
  if (!place.whyNot.empty()) {
    session_->showMessage(place.whyNot);
    return false;
  }
  return session_->moveRecords(place.records, place.destination, place.position, place.fromTree);
}

bool RecordTreeModel::removeRows(int, int, const QModelIndex&) {
  return false;
}

void RecordTreeModel::recordsAboutToBeInserted(RecordParent parent, std::size_t first, std::size_t last) {
  if (!recordsAreItems(parent)) return;
  pending_ = Pending::Insert;
  beginInsertRows(indexOf(parent), static_cast<int>(first), static_cast<int>(last));
}

void RecordTreeModel::recordsInserted(RecordParent, std::size_t, std::size_t) {
  if (pending_ != Pending::Insert) return;
  pending_ = Pending::None;
  endInsertRows();
}

void RecordTreeModel::recordsAboutToBeRemoved(RecordParent parent, std::size_t first, std::size_t last) {
  if (!recordsAreItems(parent)) return;
  pending_ = Pending::Remove;
  beginRemoveRows(indexOf(parent), static_cast<int>(first), static_cast<int>(last));
}

void RecordTreeModel::recordsRemoved(RecordParent, std::size_t, std::size_t) {
  if (pending_ != Pending::Remove) return;
  pending_ = Pending::None;
  endRemoveRows();
}

void RecordTreeModel::recordAboutToBeMoved(RecordParent parent, std::size_t from, std::size_t to) {
  if (!recordsAreItems(parent)) return;
  const QModelIndex p = indexOf(parent);
  // Qt names the row the moved one goes before, counted before the move.
  const int before = static_cast<int>(to > from ? to + 1 : to);
  if (beginMoveRows(p, static_cast<int>(from), static_cast<int>(from), p, before)) pending_ = Pending::Move;
}

void RecordTreeModel::recordMoved(RecordParent, std::size_t, std::size_t) {
  if (pending_ != Pending::Move) return;
  pending_ = Pending::None;
  endMoveRows();
}

void RecordTreeModel::textsChanged(RecordParent parent, std::size_t row) {
  if (!recordsAreItems(parent)) return;
  const QModelIndex i = index(static_cast<int>(row), 0, indexOf(parent));
  emit dataChanged(i, i, {Qt::DisplayRole, Qt::ToolTipRole});
}

// Emptying the whole document, like replacing the outline, is no edit: a
// reset is the honest signal for it.
void RecordTreeModel::recordsAboutToBeCleared() {
  pending_ = Pending::Reset;
  chainsKnown_ = false;
  beginResetModel();
}

void RecordTreeModel::recordsCleared() {
  chainsKnown_ = false;
  if (pending_ != Pending::Reset) return;
  pending_ = Pending::None;
  endResetModel();
}

void RecordTreeModel::treeAboutToBeReset() {
  recordsAboutToBeCleared();
}

void RecordTreeModel::treeReset() {
  recordsCleared();
}

}  // namespace tavrenol
