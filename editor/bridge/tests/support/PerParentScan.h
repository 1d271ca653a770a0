// The open's records read the slow, obvious way: the whole child table is
// scanned once per parent record, which is quadratic. The grouped reader is
// checked against it, and the benchmark measures it as the baseline.
#pragma once

#include <cstdint>
#include <string>

#include "bridge/ImageBridge.h"

namespace tavrenol::test {

// Reads the records of parent's table into the tree by scanning, recursively.
void ReadTableRecordsByScan(const DataDefinition& definition, const LibraryTables& tables, RecordTree& tree,
                            RecordParent parent, std::uint32_t parentValue);
// Every root table's records by scanning: a reader for OpenImage.
void ReadAllRecordsByScan(const DataDefinition& definition, const LibraryTables& tables, RecordTree& tree);

// OpenImage with the scanning reader.
inline BridgeResult OpenImageByScan(const DataDefinition& definition, RecordTree& tree,
                                    const std::string& path) {
  return OpenImage(definition, tree, path, &ReadAllRecordsByScan);
}

}  // namespace tavrenol::test
