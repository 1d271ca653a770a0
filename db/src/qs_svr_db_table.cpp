// Tables: the QS_SVR_DB_Table_... exports and the table teardown.
#include "qs_svr_db_table.h"

#include <cstring>

#include "qs_svr_db_frame.h"
#include "qs_svr_db_messages.h"
#include "qs_svr_db_slave.h"
#include "qs_svr_db_view.h"

namespace qs {

// Null is a no-op. Views and slave tables are taken one at a time from the front of the table's
// lists, so each loop ends only when its list is empty. The index is reset before the pool it
// refers to. The table leaves the library registry last and is then deleted, which makes its
// handle invalid.
void DestroyTable(Table* table) {
  if (table == nullptr) return;
  // Each hook unregisters and frees its object; the table drops it here.
  while (!table->views.empty()) {
    View* view = table->views.front();
    table->views.Remove(view);
    ViewDestroyWithTable(view);
  }
  while (!table->slaves.empty()) {
    SlaveTable* slave = table->slaves.front();
    table->slaves.Remove(slave);
    SlaveDestroyWithTable(slave);
  }
  // The row index refers to the pool, so it must go before the pool is freed.
  table->index.reset();
  table->pool.reset();
  Lib().tables.Remove(table);
  delete table;
}

}  // namespace qs

using namespace qs;

int32_t QS_SVR_DB_Table_Create(const QS_DB_TABLE_ATTR* pstAttr, QS_DB_TABLE_HANDLE* phTable) {
  return Enter([&]() -> int32_t {
    Library& lib = Lib();
    // Records shorter than a row id would let the row id overrun the slot and the caller's buffer.
    if (lib.tables.Full() || pstAttr == nullptr || NameEmpty(pstAttr->acName) ||
        pstAttr->u16RecSize < kRowIdSize || pstAttr->u16MaxRecords == 0 || phTable == nullptr)
      return ParamError();

    // A name that is already registered returns that table and succeeds. The attributes passed in
    // are neither compared nor applied, so a different record size or capacity is silently
    // ignored.
    if (Table* existing = lib.tables.FindByName(pstAttr->acName)) {
      *phTable = existing;
      return QS_DB_SUCCESS;
    }

    // The unique_ptr owns the table until it is registered. Every early return below frees the
    // table, together with any pool or index it already has.
    std::unique_ptr<Table> table = NewObject<Table>();
    // Both attach lists are sized to the library's registries, so every view or slave table that
    // can exist fits on one table's list.
    if (table == nullptr || !table->views.Create(lib.views.Capacity()) ||
        !table->slaves.Create(lib.slaves.Capacity()))
      return Report(QS_DB_ERR_NO_MEMORY);
    table->attr = *pstAttr;
    PutU32(table->head, kMagic);
    // A failure leaves the table unregistered; its pool and index go with it.
    if (RecordPool::Create(pstAttr->u16MaxRecords, pstAttr->u16RecSize, &table->pool) != QS_DB_SUCCESS ||
        RowIndex::Create(pstAttr->u16MaxRecords, table->pool.get(), &table->index) != QS_DB_SUCCESS) {
      PrintFailed();
      return Report(QS_DB_FAILURE);
    }
    // The table is registered only after its pool and index exist. From release on, the registry
    // holds the table, and DestroyTable deletes it.
    lib.tables.Add(table.get());
    *phTable = table.release();
    return QS_DB_SUCCESS;
  });
}

// Destruction is refused while a caller's callback is running on this table or its views, because
// freeing the records would pull them from under that callback.
int32_t QS_SVR_DB_Table_Destroy(QS_DB_TABLE_HANDLE hTable) {
  return EnterWith<Table>(hTable, [&](Table* table) -> int32_t {
    if (InCallback(&table->callbacksRunning)) return QS_DB_ERR_INVALID_PARA;
    DestroyTable(table);
    return QS_DB_SUCCESS;
  });
}

int32_t QS_SVR_DB_Table_GetAttr(QS_DB_TABLE_HANDLE hTable, QS_DB_TABLE_ATTR* pstAttr) {
  return EnterWith<Table>(hTable, [&](Table* table) -> int32_t {
    if (pstAttr == nullptr) return ParamError();
    *pstAttr = table->attr;
    return QS_DB_SUCCESS;
  });
}

// Only u32UserWord can change. The name must match the table's own name, and every other field
// passed in is ignored.
int32_t QS_SVR_DB_Table_SetAttr(QS_DB_TABLE_HANDLE hTable, const QS_DB_TABLE_ATTR* pstAttr) {
  return EnterWith<Table>(hTable, [&](Table* table) -> int32_t {
    if (pstAttr == nullptr || NameEmpty(pstAttr->acName)) return ParamError();
    if (!NamesEqual(pstAttr->acName, table->Name())) return Report(QS_DB_FAILURE);
    table->attr.u32UserWord = pstAttr->u32UserWord;
    return QS_DB_SUCCESS;
  });
}

// When a conflict callback is given, each stored record is passed to it with the new record, in
// position order. A verdict of 0 fails with the stored row id. A verdict of 1 returns 1 with the
// stored row id and inserts nothing. Any other verdict moves on to the next record. Only when no
// record stops the scan is the record added, first to the pool, then to the index, and then the
// views are told.
int32_t QS_SVR_DB_Table_Insert(QS_DB_TABLE_HANDLE hTable, void* pRec, uint16_t u16RecSize,
                               QS_DB_CONFLICT_FN pfnConflict, void* pUser, QS_DB_ROWID* pRowId) {
  return EnterWith<Table>(hTable, [&](Table* table) -> int32_t {
    if (pRec == nullptr || pRowId == nullptr) return ParamError();
    if (u16RecSize != table->attr.u16RecSize) return Report(QS_DB_ERR_SIZE_MISMATCH);

    RowIndex* index = table->index.get();
    if (pfnConflict != nullptr) {
      const uint16_t count = index->Count();
      for (uint16_t p = 0; p < count; ++p) {
        uint8_t* stored = index->AddressAt(p);
        if (stored == nullptr) return Report(QS_DB_FAILURE);
        const QS_DB_ROWID storedId = GetU32(stored);
        const int verdict = RunCallback(&table->callbacksRunning, pfnConflict, pRec, stored, pUser);
        PutU32(stored, storedId);  // a callback never changes a row id
        if (verdict == 0) {
          *pRowId = storedId;
          Say(msg::kRecordConflict, msg::kFnTableInsert);
          return QS_DB_FAILURE;
        }
        if (verdict == 1) {
          *pRowId = storedId;
          return 1;
        }
      }
    }

    // The pool picks the slot and writes the new row id into *pRowId.
    uint16_t slot = 0;
    const int32_t status = table->pool->Insert(pRec, pRowId, &slot);
    if (status != QS_DB_SUCCESS) return status;
    uint16_t position = 0;
    if (index->Insert(slot, &position) != QS_DB_SUCCESS) {
      // Give the slot back so a failed insert leaves no record behind.
      table->pool->Delete(slot);
      return Report(QS_DB_FAILURE);
    }
    // Views are told only after the index holds the record, so a view can look up the record at
    // its new position.
    for (View* view : table->views) ViewTableInserted(view, position);
    return QS_DB_SUCCESS;
  });
}

// The record is overwritten in its pool slot. Positions do not change, so no view is told.
int32_t QS_SVR_DB_Table_Update(QS_DB_TABLE_HANDLE hTable, QS_DB_ROWID u32RowId, void* pRec,
                               uint16_t u16RecSize) {
  return EnterWithRow<Table>(hTable, u32RowId, [&](Table* table) -> int32_t {
    if (pRec == nullptr) return ParamError();
    if (u16RecSize != table->attr.u16RecSize) return Report(QS_DB_ERR_SIZE_MISMATCH);
    uint16_t slot = 0;
    if (table->index->SlotOfRowId(u32RowId, &slot) != QS_DB_SUCCESS) return Report(QS_DB_FAILURE);
    if (table->pool->Update(slot, pRec) != QS_DB_SUCCESS) return Report(QS_DB_FAILURE);
    return QS_DB_SUCCESS;
  });
}

// Each record's row id is saved and put back around its callback. Views are rebuilt only when at
// least one callback reported a change. When nothing changed, QS_DB_FAILURE is returned without a
// report.
int32_t QS_SVR_DB_Table_UpdateByCondition(QS_DB_TABLE_HANDLE hTable, QS_DB_UPDATE_FN pfnUpdate, void* pUser) {
  return EnterWith<Table>(hTable, [&](Table* table) -> int32_t {
    if (pfnUpdate == nullptr) return ParamError();
    bool changed = false;
    const uint16_t count = table->index->Count();
    for (uint16_t p = 0; p < count; ++p) {
      uint8_t* rec = table->index->AddressAt(p);
      if (rec == nullptr) return Report(QS_DB_FAILURE);
      const QS_DB_ROWID id = GetU32(rec);
      const bool touched = RunCallback(&table->callbacksRunning, pfnUpdate, rec, pUser) != 0;
      // Restored whatever the callback answered: a row id it changed while
      // reporting no change would no longer match the row index.
      PutU32(rec, id);
      if (touched) changed = true;
    }
    if (!changed) return QS_DB_FAILURE;
    for (View* view : table->views) ViewTableReordered(view);
    return QS_DB_SUCCESS;
  });
}

// An empty table fails at once, before the row id lookup.
int32_t QS_SVR_DB_Table_Get(QS_DB_TABLE_HANDLE hTable, QS_DB_ROWID u32RowId, uint16_t u16RecSize,
                            void* pBuf) {
  return EnterWithRow<Table>(hTable, u32RowId, [&](Table* table) -> int32_t {
    if (pBuf == nullptr) return ParamError();
    if (u16RecSize != table->attr.u16RecSize) return Report(QS_DB_ERR_SIZE_MISMATCH);
    uint16_t slot = 0;
    if (table->index->Count() == 0 || table->index->SlotOfRowId(u32RowId, &slot) != QS_DB_SUCCESS)
      return Report(QS_DB_FAILURE);
    const uint8_t* rec = table->pool->SlotAddress(slot);
    if (rec == nullptr) return Report(QS_DB_FAILURE);
    std::memcpy(pBuf, rec, u16RecSize);
    return QS_DB_SUCCESS;
  });
}

// The start position must lie below the record count. The condition must answer exactly 1 for a
// record to be taken. A null pBuf only counts matches, and pBuf must hold u32Count records.
// Example: with 10 records, start 7 and u32Count 5, only positions 7, 8 and 9 are tested, so at
// most 3 records are taken.
int32_t QS_SVR_DB_Table_GetByCondition(QS_DB_TABLE_HANDLE hTable, QS_DB_CONDITION_FN pfnCondition,
                                       void* pUser, uint16_t u16StartPos, uint32_t u32Count,
                                       uint16_t u16RecSize, void* pBuf, uint32_t* pu32Found) {
  return EnterWith<Table>(hTable, [&](Table* table) -> int32_t {
    if (u32Count == 0) return ParamError();
    if (u16RecSize != table->attr.u16RecSize) return Report(QS_DB_ERR_SIZE_MISMATCH);
    const uint16_t count = table->index->Count();
    if (u16StartPos >= count) {
      Say(msg::kPositionNotFound, int(u16StartPos), int(count));
      return QS_DB_ERR_NOT_FOUND;
    }
    uint8_t* out = static_cast<uint8_t*>(pBuf);
    uint32_t taken = 0;
    for (uint32_t p = u16StartPos; p < count && taken < u32Count; ++p) {
      const uint8_t* rec = table->index->AddressAt(uint16_t(p));
      if (rec == nullptr) return Report(QS_DB_FAILURE);
      if (pfnCondition != nullptr && RunCallback(&table->callbacksRunning, pfnCondition, rec, pUser) != 1)
        continue;
      if (out != nullptr) std::memcpy(out + size_t(taken) * u16RecSize, rec, u16RecSize);
      ++taken;
    }
    if (pu32Found != nullptr) *pu32Found = taken;
    return QS_DB_SUCCESS;
  });
}

// With no condition, every record from the start position on is taken.
int32_t QS_SVR_DB_Table_GetByPos(QS_DB_TABLE_HANDLE hTable, uint16_t u16StartPos, uint32_t u32Count,
                                 uint16_t u16RecSize, void* pBuf, uint32_t* pu32Found) {
  return QS_SVR_DB_Table_GetByCondition(hTable, nullptr, nullptr, u16StartPos, u32Count, u16RecSize, pBuf,
                                        pu32Found);
}

// Views are told first, while the row is still in the index, because ViewTableDeleting finds the
// deleted position through that index. After Remove, the lookup would fail and the views would
// keep stale positions.
int32_t QS_SVR_DB_Table_Delete(QS_DB_TABLE_HANDLE hTable, QS_DB_ROWID u32RowId) {
  return EnterWithRow<Table>(hTable, u32RowId, [&](Table* table) -> int32_t {
    for (View* view : table->views) ViewTableDeleting(view, u32RowId);
    uint16_t slot = 0;
    if (table->index->Remove(u32RowId, &slot) != QS_DB_SUCCESS) return Report(QS_DB_FAILURE);
    if (table->pool->Delete(slot) != QS_DB_SUCCESS) return Report(QS_DB_FAILURE);
    return QS_DB_SUCCESS;
  });
}

// Views are adjusted first, while every record still sits at its position. Each view counts a
// record as deleted on any non-zero answer, just as the loop below does. The condition must
// therefore answer the same way every time it is asked about a record, since it runs once per view
// and once more here.
int32_t QS_SVR_DB_Table_DeleteByCondition(QS_DB_TABLE_HANDLE hTable, QS_DB_CONDITION_FN pfnCondition,
                                          void* pUser) {
  return EnterWith<Table>(hTable, [&](Table* table) -> int32_t {
    if (pfnCondition == nullptr || pUser == nullptr) return ParamError();
    for (View* view : table->views) ViewRemoveByCondition(view, pfnCondition, pUser);
    RecordPool* pool = table->pool.get();
    bool deleted = false;
    // The walk goes over pool slots, not index positions. Slots whose row id reads
    // QS_DB_INVALID_ID are treated as free and skipped. When no record is deleted,
    // QS_DB_ERR_NOT_FOUND is reported.
    for (uint32_t s = 0; s < pool->Capacity(); ++s) {
      const uint8_t* rec = pool->SlotAddress(uint16_t(s));
      const QS_DB_ROWID id = GetU32(rec);
      if (id == QS_DB_INVALID_ID || RunCallback(&table->callbacksRunning, pfnCondition, rec, pUser) == 0)
        continue;
      uint16_t slot = 0;
      if (table->index->Remove(id, &slot) != QS_DB_SUCCESS || pool->Delete(slot) != QS_DB_SUCCESS)
        return Report(QS_DB_FAILURE);
      deleted = true;
    }
    return deleted ? QS_DB_SUCCESS : Report(QS_DB_ERR_NOT_FOUND);
  });
}

// This is an exchange sort over index positions. Order 0 swaps when compare(a, b) < 0, so larger
// records move forward. Example: records 1, 3, 2 with order 0 become 3, 1, 2 and then 3, 2, 1. Any
// other order gives ascending order. Both addresses are fetched again on every step, because a
// swap changes which record position i holds. Auto views are rebuilt afterwards.
int32_t QS_SVR_DB_Table_Sort(QS_DB_TABLE_HANDLE hTable, QS_DB_COMPARE_FN pfnCompare, void* pUser,
                             uint32_t u32Order) {
  return EnterWith<Table>(hTable, [&](Table* table) -> int32_t {
    if (pfnCompare == nullptr) return ParamError();
    RowIndex* index = table->index.get();
    const uint32_t count = index->Count();
    for (uint32_t i = 0; i + 1 < count; ++i) {
      for (uint32_t j = i + 1; j < count; ++j) {
        const uint8_t* a = index->AddressAt(uint16_t(i));
        const uint8_t* b = index->AddressAt(uint16_t(j));
        if (a == nullptr || b == nullptr) return Report(QS_DB_FAILURE);
        const int r = RunCallback(&table->callbacksRunning, pfnCompare, a, b, pUser);
        if ((u32Order == 0 && r < 0) || (u32Order != 0 && r > 0))
          index->SwapPositions(uint16_t(i), uint16_t(j));
      }
    }
    for (View* view : table->views) ViewTableReordered(view);
    return QS_DB_SUCCESS;
  });
}

// Views and slave tables are told before the records go. Only auto views drop their entries. Slave
// tables have their data zeroed.
int32_t QS_SVR_DB_Table_Clear(QS_DB_TABLE_HANDLE hTable) {
  return EnterWith<Table>(hTable, [&](Table* table) -> int32_t {
    for (View* view : table->views) ViewTableCleared(view);
    for (SlaveTable* slave : table->slaves) SlaveZeroData(slave);
    table->pool->Clear();
    table->index->Clear();
    return QS_DB_SUCCESS;
  });
}

// Free is the configured maximum minus the index count. Each output is optional, and all-null
// pointers still succeed.
int32_t QS_SVR_DB_Table_GetNum(QS_DB_TABLE_HANDLE hTable, uint16_t* pu16Used, uint16_t* pu16Free,
                               uint16_t* pu16Max) {
  return EnterWith<Table>(hTable, [&](Table* table) -> int32_t {
    const uint16_t used = table->index->Count();
    const uint16_t max = table->attr.u16MaxRecords;
    if (pu16Used != nullptr) *pu16Used = used;
    if (pu16Free != nullptr) *pu16Free = uint16_t(max - used);
    if (pu16Max != nullptr) *pu16Max = max;
    return QS_DB_SUCCESS;
  });
}

int32_t QS_SVR_DB_Table_GetRecSize(QS_DB_TABLE_HANDLE hTable, uint16_t* pu16RecSize) {
  return EnterWith<Table>(hTable, [&](Table* table) -> int32_t {
    if (pu16RecSize == nullptr) return ParamError();
    *pu16RecSize = table->attr.u16RecSize;
    return QS_DB_SUCCESS;
  });
}

// Every registered table's view list is scanned. A null or unknown view returns QS_DB_FAILURE
// without a report.
int32_t QS_SVR_DB_Table_GetByView(QS_DB_VIEW_HANDLE hView, QS_DB_TABLE_HANDLE* phTable) {
  return Enter([&]() -> int32_t {
    if (phTable == nullptr) return ParamError();
    Library& lib = Lib();
    if (hView != nullptr) {
      for (uint32_t i = 0; i < lib.tables.Capacity(); ++i) {
        Table* table = lib.tables.At(i);
        if (table == nullptr) continue;
        for (View* view : table->views) {
          if (view == hView) {
            *phTable = table;
            return QS_DB_SUCCESS;
          }
        }
      }
    }
    return QS_DB_FAILURE;
  });
}

// Every view is rebuilt, whatever its auto flag. A view without a filter keeps its entries, and
// its failure is not passed on.
int32_t QS_SVR_DB_Table_UpdateAllView(QS_DB_TABLE_HANDLE hTable) {
  return EnterWith<Table>(hTable, [&](Table* table) -> int32_t {
    for (View* view : table->views) ViewRebuild(view);
    return QS_DB_SUCCESS;
  });
}
