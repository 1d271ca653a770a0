#include "PerParentScan.h"

#include <qs_svr_db.h>

#include "model/FieldCodec.h"

namespace tavrenol::test {

void ReadTableRecordsByScan(const DataDefinition& definition, const LibraryTables& tables, RecordTree& tree,
                            RecordParent parent, std::uint32_t parentValue) {
  const int table = tree.childTableOf(parent);
  if (table < 0) return;
  const TableDefinition& t = definition.tables[std::size_t(table)];
  void* handle = tables[std::size_t(table)];
  std::uint16_t n = 0;
  QS_SVR_DB_Table_GetNum(handle, &n, nullptr, nullptr);
  if (n == 0) return;
  if (t.isRoot == 1) parentValue = RootParentValue(t);
  for (std::uint16_t i = 0; i < n; ++i) {
    std::uint8_t buffer[kMaxRecordLength] = {};
    QS_SVR_DB_Table_GetByPos(handle, i, 1, std::uint16_t(t.recordLength), buffer, nullptr);
    if (FiltersByParent(t) &&
        RecordWord(buffer, sizeof buffer, 4 * std::size_t(t.parentLinkField)) != parentValue) {
      continue;
    }
    FieldTexts texts;
    DecodeRecord(definition, table, buffer, std::size_t(t.recordLength), texts);
    if (RecordNode* added = tree.insertRecord(parent, texts)) {
      ReadTableRecordsByScan(definition, tables, tree, RecordParent(added),
                             RecordWord(buffer, sizeof buffer, 0));
    }
  }
}

void ReadAllRecordsByScan(const DataDefinition& definition, const LibraryTables& tables, RecordTree& tree) {
  for (const RootTableEntry& root : definition.rootTables) {
    ReadTableRecordsByScan(definition, tables, tree, RecordParent(root.node), 0);
  }
}

}  // namespace tavrenol::test
