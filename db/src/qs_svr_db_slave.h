// What tables and storages need from slave tables. A slave table's whole
// object is kept as the exact raw contents of its block.
#pragma once

#include <cstdint>
#include <memory>

#include "qs_svr_db.h"
#include "qs_svr_db_format.h"

namespace qs {

struct Storage;
struct Table;

// The object's layout (kSlaveOff*, kSlaveHeadSize) is in qs_svr_db_format.h.
struct SlaveTable {
  std::unique_ptr<uint8_t[]> image;  // total size bytes: the block's raw contents
  Table* table = nullptr;
  Storage* storage = nullptr;

  // 32 bytes, NUL-terminated only when shorter.
  const char* Name() const { return reinterpret_cast<const char*>(image.get() + kSlaveOffName); }
};

void SlaveZeroData(SlaveTable* slave);          // table and storage clear
void SlaveDestroyWithTable(SlaveTable* slave);  // unregister and free; table drops it from its list

const char* SlaveName(const SlaveTable* slave);  // 32 bytes, see SlaveTable::Name
uint32_t SlaveTotalSize(const SlaveTable* slave);
const uint8_t* SlaveImage(const SlaveTable* slave);
Storage* SlaveStorage(const SlaveTable* slave);
void SlaveSetStorage(SlaveTable* slave, Storage* storage);

}  // namespace qs
