// What tables and storages need from slave tables. A slave table's whole
// object is kept as the exact raw contents of its block.
#pragma once

#include <cstdint>

#include "qs_svr_db.h"

namespace qs {

struct Storage;
struct SlaveTable;

void SlaveZeroData(SlaveTable* slave);           // table and storage clear
void SlaveDestroyWithTable(SlaveTable* slave);   // unregister and free; table drops it from its list

const char* SlaveName(const SlaveTable* slave);
uint32_t SlaveTotalSize(const SlaveTable* slave);
const uint8_t* SlaveImage(const SlaveTable* slave);
Storage* SlaveStorage(const SlaveTable* slave);
void SlaveSetStorage(SlaveTable* slave, Storage* storage);

}  // namespace qs
