// The table object: attributes, record pool, row index, the storage it was
// added to, and the views and slave tables attached to it (in attach order).
#pragma once

#include <cstdint>
#include <vector>

#include "byte_order.h"
#include "qs_svr_db.h"
#include "qs_svr_db_format.h"
#include "qs_svr_db_record_pool.h"
#include "qs_svr_db_row_index.h"

namespace qs {

struct Storage;
struct View;
struct SlaveTable;

struct Table {
  QS_DB_TABLE_ATTR attr{};
  RecordPool* pool = nullptr;
  RowIndex* index = nullptr;
  Storage* storage = nullptr;       // set by QS_SVR_DB_Storage_AddTable
  std::vector<View*> views;         // attach order
  std::vector<SlaveTable*> slaves;  // attach order
  uint8_t head[kTableHeadSize]{};   // image head, rebuilt before each save

  const char* Name() const { return attr.acName; }
};

// Tears a table down (views, slave tables, index, pool) and unregisters it.
void DestroyTable(Table* table);

}  // namespace qs
