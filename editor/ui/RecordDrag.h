// The payload of records dragged inside the window: each record named by its
// path from a root table (positions among siblings), so that a drop never
// follows a pointer it cannot check. Only drags of this window's own session
// decode; anything else reads as no records.
#pragma once

#include <QMimeData>
#include <vector>

#include "session/EditorSession.h"

namespace tavrenol {

inline constexpr const char* kRecordsMimeType = "application/x-tavrenol-records";

struct DraggedRecords {
  std::vector<RecordNode*> records;
  bool fromTree = false;  // dragged as a tree node, not as list rows
};

// Null when there is nothing to drag (no record, or one not in the tree).
QMimeData* EncodeRecords(const EditorSession& session, const std::vector<RecordNode*>& records,
                         bool fromTree);
DraggedRecords DecodeRecords(const EditorSession& session, const QMimeData* data);

}  // namespace tavrenol
