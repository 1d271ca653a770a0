/*
 * Serialises dragged records as paths, not pointers: the root table's index followed by the row of
 * each record on the way down. A header of a magic number, the process id and the session's
 * address comes first, so bytes made by another process or for another session decode to nothing.
 * Decoding walks each path down again from the root table, and any stream error, bad depth or row
 * out of range gives an empty result instead of a partial one.
 */
#include "ui/RecordDrag.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <algorithm>

namespace tavrenol {
namespace {

constexpr quint32 kMagic = 0x54524431;  // the format's version is in the last byte
// No path is deeper than the tables can chain.
constexpr quint32 kMaxDepth = 64;

// The root table index and the rows down to record; empty when it is not in the tree.
std::vector<quint32> PathOf(const EditorSession& session, const RecordNode* record) {
  // Climbs through parentRecord and collects each row leaf first; top ends as the outermost
  // record, whose rootNode picks the root table. A record at row 2 under a record at row 0 of root
  // table 1 gives [1, 0, 2] after the reverse.
  const RecordTree& tree = session.tree();
  std::vector<quint32> rows;
  const RecordNode* top = record;
  for (const RecordNode* r = record; r; r = r->parentRecord()) {
    const long row = tree.rowOf(r);
    if (row < 0) return {};
    rows.push_back(static_cast<quint32>(row));
    top = r;
  }
  const auto& roots = session.definition().rootTables;
  const auto root = std::find_if(roots.begin(), roots.end(),
                                 [&](const RootTableEntry& e) { return e.node == top->rootNode(); });
  if (root == roots.end()) return {};
  rows.push_back(static_cast<quint32>(root - roots.begin()));
  std::reverse(rows.begin(), rows.end());
  return rows;
}

RecordNode* RecordAtPath(const EditorSession& session, const std::vector<quint32>& path) {
  const auto& roots = session.definition().rootTables;
  // A path needs the root index and at least one row. The first row indexes the root table's
  // children and each later row indexes the previous record's children.
  if (path.size() < 2 || path.front() >= roots.size() || !roots[path.front()].node) return nullptr;
  const RecordList* list = &session.tree().children(RecordParent(roots[path.front()].node));
  RecordNode* record = nullptr;
  for (std::size_t i = 1; i < path.size(); ++i) {
    if (path[i] >= list->size()) return nullptr;
    record = (*list)[path[i]].get();
    list = &record->children();
  }
  return record;
}

}  // namespace

QMimeData* EncodeRecords(const EditorSession& session, const std::vector<RecordNode*>& records,
                         bool fromTree) {
  if (records.empty()) return nullptr;
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // The order of these header fields must match the order DecodeRecords reads them in.
  out << kMagic << static_cast<qint64>(QCoreApplication::applicationPid())
      << static_cast<quint64>(reinterpret_cast<quintptr>(&session)) << fromTree
      << static_cast<quint32>(records.size());
  for (const RecordNode* r : records) {
    const std::vector<quint32> path = PathOf(session, r);
    // One record that has no path cancels the whole drag, not just that record.
    if (path.empty()) return nullptr;
    out << static_cast<quint32>(path.size());
    for (quint32 p : path) out << p;
  }
  auto* data = new QMimeData;
  data->setData(kRecordsMimeType, bytes);
  return data;
}

DraggedRecords DecodeRecords(const EditorSession& session, const QMimeData* data) {
  if (!data || !data->hasFormat(kRecordsMimeType)) return {};
  const QByteArray bytes = data->data(kRecordsMimeType);
  QDataStream in(bytes);
  quint32 magic = 0, count = 0;
  qint64 pid = 0;
  quint64 owner = 0;
  DraggedRecords result;
  in >> magic >> pid >> owner >> result.fromTree >> count;
  // The pid and session address turn away drops from another process or from another session's
  // window.
  if (in.status() != QDataStream::Ok || magic != kMagic || pid != QCoreApplication::applicationPid() ||
      owner != static_cast<quint64>(reinterpret_cast<quintptr>(&session)))
    return {};
  // Each record takes at least two numbers: a count larger than the bytes allow is a lie.
  if (count == 0 || count > static_cast<quint64>(bytes.size()) / 8) return {};
  for (quint32 i = 0; i < count; ++i) {
    quint32 depth = 0;
    in >> depth;
    // Below 2 the path cannot name a record; the upper bound is checked before the vector is
    // allocated.
    if (in.status() != QDataStream::Ok || depth < 2 || depth > kMaxDepth) return {};
    std::vector<quint32> path(depth);
    for (quint32& p : path) in >> p;
    if (in.status() != QDataStream::Ok) return {};
    RecordNode* record = RecordAtPath(session, path);
    // One path that no longer resolves empties the whole result.
    if (!record) return {};
    result.records.push_back(record);
  }
  return result;
}

}  // namespace tavrenol
