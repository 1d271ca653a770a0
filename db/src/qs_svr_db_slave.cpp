// Placeholder until the slave-table module lands: no slave table can be
// created yet, so tables and storages never hold one.
#include "qs_svr_db_slave.h"

namespace qs {

void SlaveZeroData(SlaveTable*) {}
void SlaveDestroyWithTable(SlaveTable*) {}
const char* SlaveName(const SlaveTable*) { return ""; }
uint32_t SlaveTotalSize(const SlaveTable*) { return 0; }
const uint8_t* SlaveImage(const SlaveTable*) { return nullptr; }
Storage* SlaveStorage(const SlaveTable*) { return nullptr; }
void SlaveSetStorage(SlaveTable*, Storage*) {}

}  // namespace qs
