// The table object: attributes, record pool, row index, the storage it was
// added to, and the views and slave tables attached to it (in attach order).
#pragma once

#include <cstdint>
#include <memory>

#include "byte_order.h"
#include "qs_svr_db.h"
#include "qs_svr_db_format.h"
#include "qs_svr_db_frame.h"
#include "qs_svr_db_record_pool.h"
#include "qs_svr_db_row_index.h"

namespace qs {

struct Storage;
struct View;
struct SlaveTable;

struct Table {
  QS_DB_TABLE_ATTR attr{};
  std::unique_ptr<RecordPool> pool;
  std::unique_ptr<RowIndex> index;  // refers to pool; destroyed first (declared after it)
  Storage* storage = nullptr;       // set by QS_SVR_DB_Storage_AddTable
  AttachList<View> views;           // attach order; room for every registered view
  AttachList<SlaveTable> slaves;    // attach order; room for every registered slave table
  uint8_t head[kTableHeadSize]{};   // image head, rebuilt before each save
  uint32_t callbacksRunning = 0;    // a caller's callbacks running on it or its views (CallbackScope)

  const char* Name() const { return attr.acName; }
};

// Tears a table down (views, slave tables, index, pool) and unregisters it.
void DestroyTable(Table* table);

}  // namespace qs
