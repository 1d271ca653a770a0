#include "ui/ChannelListModel.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <QTimer>
#include <algorithm>

#include "session/EditorSession.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

constexpr const char* kChannelRowsMimeType = "application/x-tavrenol-channel-rows";

std::vector<int> DecodeRows(const QMimeData* data) {
  std::vector<int> rows;
  if (!data || !data->hasFormat(kChannelRowsMimeType)) return rows;
  QByteArray bytes = data->data(kChannelRowsMimeType);
  QDataStream in(&bytes, QIODevice::ReadOnly);
  QList<int> list;
  in >> list;
  rows.assign(list.begin(), list.end());
  return rows;
}

}  // namespace

ChannelListModel::ChannelListModel(EditorSession& session, QObject* parent)
    : QAbstractTableModel(parent), session_(session) {
  session_.tree().addObserver(this);
}

ChannelListModel::~ChannelListModel() {
  session_.tree().removeObserver(this);
}

void ChannelListModel::setScope(const ChannelScope& scope) {
  beginResetModel();
  if (scope.valid())
    list_.show(session_.definition(), session_.tree(), scope);
  else
    list_.clear();
  resetting_ = false;
  endResetModel();
}

void ChannelListModel::setFilter(const QString& text) {
  beginResetModel();
  list_.setFilter(text.toStdString());
  endResetModel();
}

void ChannelListModel::setSort(int column, SortOrder order) {
  beginResetModel();
  list_.setSort(column, order);
  endResetModel();
}

void ChannelListModel::setHumanDisplay(bool on) {
  if (human_ == on) return;
  beginResetModel();
  human_ = on;
  endResetModel();
}

void ChannelListModel::changeComing() {
  if (resetting_ || !list_.scope().valid()) return;
  // Those told first (the view keeping its selection) still read the rows.
  beginResetModel();
  resetting_ = true;
  // Once the change (every event of it) is over.
  QTimer::singleShot(0, this, &ChannelListModel::finish);
}

void ChannelListModel::finish() {
  if (!resetting_) return;
  // The delivery record shown may have gone with the change.
  if (list_.scope().delivery && session_.tree().rowOf(list_.scope().delivery) < 0)
    list_.clear();
  else
    list_.update();
  resetting_ = false;
  endResetModel();
}

void ChannelListModel::refresh() {
  if (!resetting_) {
    beginResetModel();
    resetting_ = true;
  }
  finish();
}

void ChannelListModel::treeAboutToBeReset() {
  // Nothing of the old records or outline may be read again.
  if (!resetting_) beginResetModel();
  list_.clear();
  resetting_ = false;
  endResetModel();
}

int ChannelListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || resetting_ ? 0 : static_cast<int>(list_.shownCount());
}

int ChannelListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || resetting_ ? 0 : static_cast<int>(list_.columns().size());
}

QVariant ChannelListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || resetting_ || static_cast<std::size_t>(index.row()) >= list_.shownCount())
    return {};
  const auto row = static_cast<std::size_t>(index.row());
  const auto column = static_cast<std::size_t>(index.column());
  if (role == Qt::DisplayRole) return QString::fromStdString(list_.cell(row, column, human_));
  if (role == Qt::TextAlignmentRole && list_.columns()[column].kind == ChannelColumnKind::Number)
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant ChannelListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || static_cast<std::size_t>(section) >= list_.columns().size()) return {};
  return QString::fromStdString(list_.columns()[static_cast<std::size_t>(section)].header);
}

Qt::ItemFlags ChannelListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList ChannelListModel::mimeTypes() const {
  return {kChannelRowsMimeType};
}

QMimeData* ChannelListModel::mimeData(const QModelIndexList& indexes) const {
  QList<int> rows;
  for (const QModelIndex& i : indexes)
    if (!rows.contains(i.row())) rows.push_back(i.row());
  std::sort(rows.begin(), rows.end());
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << rows;
  auto* data = new QMimeData;
  data->setData(kChannelRowsMimeType, bytes);
  return data;
}

Qt::DropActions ChannelListModel::supportedDragActions() const {
  return Qt::MoveAction;
}

Qt::DropActions ChannelListModel::supportedDropActions() const {
  return Qt::MoveAction;
}

bool ChannelListModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                       const QModelIndex&) const {
  return action == Qt::MoveAction && !DecodeRows(data).empty() && list_.numberOrdered();
}

bool ChannelListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                    const QModelIndex& parent) {
  if (action != Qt::MoveAction) return false;
  if (!list_.numberOrdered()) {
    emit dropRefused(tr("Sort the list by number, lowest first, to renumber channels by moving them."));
    return false;
  }
  const std::vector<int> rows = DecodeRows(data);
  if (rows.empty()) return false;
  // A drop onto a row goes before it; beside the rows, after the last.
  const int before =
      row >= 0 ? row : (parent.isValid() ? parent.row() : static_cast<int>(list_.shownCount()));
  const std::vector<Renumbering> numbers = RenumberByMove(list_, rows, before);
  if (numbers.empty()) return false;
  if (check_ && numbers.size() > 2 * rows.size() && !check_(numbers)) return false;
  ApplyNumbers(session_, numbers, TR_TEXT("Channels", "Renumber Channels"));
  refresh();
  return false;
}

bool ChannelListModel::removeRows(int, int, const QModelIndex&) {
  return false;
}

}  // namespace tavrenol
