// Slave tables: one fixed-size entry per record slot of a table, kept as the
// exact raw contents of the slave table's block.
#include "qs_svr_db_slave.h"

#include <cstring>

#include "byte_order.h"
#include "qs_svr_db_frame.h"
#include "qs_svr_db_row_index.h"
#include "qs_svr_db_storage.h"
#include "qs_svr_db_table.h"

namespace qs {
namespace {

// Each head field is read straight from the image rather than kept in a member, so the image stays
// the one record of the slave's shape; Recover copies only the data area, so these fields keep
// what Create wrote.
uint16_t EntryCount(const SlaveTable* s) {
  return GetU16(s->image.get() + kSlaveOffEntryCount);
}
uint16_t EntrySize(const SlaveTable* s) {
  return GetU16(s->image.get() + kSlaveOffEntrySize);
}
uint32_t DataLength(const SlaveTable* s) {
  return GetU32(s->image.get() + kSlaveOffDataLength);
}
// Entries start right after the head, one per record slot, each EntrySize bytes long.
uint8_t* Data(SlaveTable* s) {
  return s->image.get() + kSlaveHeadSize;
}

// The entry of row id r in slave table s, for Update and Get (the row id and handle are checked):
// the entry, or null with *status set.
uint8_t* EntryOfRowId(SlaveTable* s, QS_DB_ROWID rowId, const void* buffer, uint16_t entrySize,
                      int32_t* status) {
  // A slave entry is addressed through the table's row index, so a table with no index yields no
  // entries.
  RowIndex* index = s->table->index.get();
  if (index == nullptr) {
    *status = Report(QS_DB_FAILURE);
    return nullptr;
  }
  uint16_t slot = 0;
  // The row id is turned into the table's record slot, and the slave entry uses that same slot
  // number. Entries therefore follow pool slots, not row ids or table order.
  int32_t found = index->SlotOfRowId(rowId, &slot);
  if (found != QS_DB_SUCCESS) {
    *status = Report(found);
    return nullptr;
  }
  // The buffer is checked only after the lookup, so an unknown row id reports the lookup's status
  // even when the buffer is null.
  if (buffer == nullptr) {
    *status = ParamError();
    return nullptr;
  }
  // The caller's size must match exactly; a shorter or longer copy is refused.
  if (entrySize != EntrySize(s)) {
    *status = Report(QS_DB_ERR_SIZE_MISMATCH);
    return nullptr;
  }
  // EntryCount was the table's u16MaxRecords when the slave was made, so a slot past it has no
  // entry.
  if (slot >= EntryCount(s)) {
    *status = Report(QS_DB_FAILURE);
    return nullptr;
  }
  *status = QS_DB_SUCCESS;
  // Example: with 8-byte entries, slot 5 is at Data + 40.
  return Data(s) + size_t(slot) * entrySize;
}

// This only unregisters from the library and frees. Destroy takes the slave off its table's list
// first; SlaveDestroyWithTable leaves that to the table.
void FreeSlave(SlaveTable* s) {
  Lib().slaves.Remove(s);
  delete s;
}

}  // namespace

void SlaveZeroData(SlaveTable* slave) {
  // The whole data length is cleared, including the fill added by RoundUp4; the head is untouched.
  std::memset(Data(slave), 0, DataLength(slave));
}

void SlaveDestroyWithTable(SlaveTable* slave) {
  FreeSlave(slave);
}

const char* SlaveName(const SlaveTable* slave) {
  return slave->Name();
}
uint32_t SlaveTotalSize(const SlaveTable* slave) {
  return GetU32(slave->image.get() + kSlaveOffTotalSize);
}
const uint8_t* SlaveImage(const SlaveTable* slave) {
  return slave->image.get();
}
Storage* SlaveStorage(const SlaveTable* slave) {
  return slave->storage;
}
void SlaveSetStorage(SlaveTable* slave, Storage* storage) {
  slave->storage = storage;
  // The storage is kept twice, as a member and as an address field in the image, so both stay in
  // step.
  PutAddr(slave->image.get() + kSlaveOffStorage, storage);
}

}  // namespace qs

using namespace qs;

int32_t QS_SVR_DB_SlaveTable_Create(QS_DB_TABLE_HANDLE hTable, const QS_DB_SLAVE_ATTR* pstAttr,
                                    QS_DB_SLAVE_HANDLE* phSlave) {
  return Enter([&]() -> int32_t {
    if (pstAttr == nullptr || pstAttr->u16EntrySize == 0 || phSlave == nullptr) return ParamError();
    Table* table = Resolve<Table>(hTable);
    if (table == nullptr) return QS_DB_ERR_INVALID_HANDLE;
    if (Lib().slaves.Full() || NameEmpty(pstAttr->acName)) return ParamError();
    // A slave of that name is returned as it is, even if its table or entry size differ from this
    // request.
    if (SlaveTable* existing = Lib().slaves.FindByName(pstAttr->acName)) {
      *phSlave = existing;
      return QS_DB_SUCCESS;
    }

    uint16_t count = table->attr.u16MaxRecords;
    uint16_t entrySize = pstAttr->u16EntrySize;
    // At most 65535 x 65535 bytes, which with the head still fits a u32.
    uint32_t dataLength = RoundUp4(uint32_t(count) * entrySize);
    uint32_t total = kSlaveHeadSize + dataLength;
    std::unique_ptr<SlaveTable> s = NewObject<SlaveTable>();
    if (s == nullptr) return Report(QS_DB_ERR_NO_MEMORY);
    s->image = NewArray<uint8_t>(total);
    if (s->image == nullptr) return Report(QS_DB_ERR_NO_MEMORY);

    uint8_t* img = s->image.get();
    PutU32(img + kSlaveOffMagic, kMagic);
    PutU32(img + kSlaveOffTotalSize, total);
    PutAddr(img + kSlaveOffTable, table);
    std::memcpy(img + kSlaveOffTableName, table->attr.acName, QS_DB_NAME_LEN);
    std::memcpy(img + kSlaveOffName, pstAttr->acName, QS_DB_NAME_LEN);
    PutU16(img + kSlaveOffEntryCount, count);
    PutU16(img + kSlaveOffEntrySize, entrySize);
    // The image records the address of its own data area.
    PutAddr(img + kSlaveOffDataAddress, img + kSlaveHeadSize);
    PutU32(img + kSlaveOffDataLength, dataLength);
    PutU32(img + kSlaveOffOne, 1);
    s->table = table;

    // The table's list has room for every slot of the registry.
    if (!table->slaves.Add(s.get())) return ParamError();
    // If the registry refuses the slave, it is taken back off the table's list before the
    // unique_ptr frees it, so the table keeps no pointer to freed memory.
    if (!Lib().slaves.Add(s.get())) {
      table->slaves.Remove(s.get());
      return ParamError();
    }
    *phSlave = s.release();
    return QS_DB_SUCCESS;
  });
}

int32_t QS_SVR_DB_SlaveTable_Destroy(QS_DB_SLAVE_HANDLE hSlave) {
  return EnterWith<SlaveTable>(hSlave, [&](SlaveTable* s) -> int32_t {
    if (InCallback(nullptr)) return QS_DB_ERR_INVALID_PARA;
    s->table->slaves.Remove(s);
    FreeSlave(s);
    return QS_DB_SUCCESS;
  });
}

int32_t QS_SVR_DB_SlaveTable_Update(QS_DB_SLAVE_HANDLE hSlave, QS_DB_ROWID u32RowId, const void* pEntry,
                                    uint16_t u16EntrySize) {
  return EnterWithRow<SlaveTable>(hSlave, u32RowId, [&](SlaveTable* s) -> int32_t {
    int32_t status;
    // Update and Get share the same checks and differ only in which way the entry is copied.
    uint8_t* entry = EntryOfRowId(s, u32RowId, pEntry, u16EntrySize, &status);
    if (entry == nullptr) return status;
    std::memcpy(entry, pEntry, u16EntrySize);
    return QS_DB_SUCCESS;
  });
}

int32_t QS_SVR_DB_SlaveTable_Get(QS_DB_SLAVE_HANDLE hSlave, QS_DB_ROWID u32RowId, uint16_t u16EntrySize,
                                 void* pEntry) {
  return EnterWithRow<SlaveTable>(hSlave, u32RowId, [&](SlaveTable* s) -> int32_t {
    int32_t status;
    uint8_t* entry = EntryOfRowId(s, u32RowId, pEntry, u16EntrySize, &status);
    if (entry == nullptr) return status;
    std::memcpy(pEntry, entry, u16EntrySize);
    return QS_DB_SUCCESS;
  });
}

int32_t QS_SVR_DB_SlaveTable_Save(QS_DB_SLAVE_HANDLE hSlave, uint32_t u32Flag) {
  return EnterWith<SlaveTable>(hSlave, [&](SlaveTable* s) -> int32_t {
    if (u32Flag == 0 || s->storage == nullptr) return ParamError();
    if (!Lib().storages.Contains(s->storage)) return Report(QS_DB_ERR_INVALID_HANDLE);
    // The whole storage is saved, so every other item it holds is written too.
    int32_t status = StorageSave(s->storage);
    return status == QS_DB_SUCCESS ? QS_DB_SUCCESS : Report(status);
  });
}

int32_t QS_SVR_DB_SlaveTable_Recover(QS_DB_SLAVE_HANDLE hSlave) {
  return EnterWith<SlaveTable>(hSlave, [&](SlaveTable* s) -> int32_t {
    if (s->storage == nullptr) return ParamError();
    if (!Lib().storages.Contains(s->storage)) return Report(QS_DB_ERR_INVALID_HANDLE);

    uint32_t total = SlaveTotalSize(s);
    uint32_t raw = 0;
    if (StorageItemRawSize(s->storage, s->Name(), &raw) != QS_DB_SUCCESS) return Report(QS_DB_FAILURE);
    // A slave made with another entry count or entry size has another total size, so it is refused
    // here before anything is read.
    if (raw != total) return Report(QS_DB_ERR_SIZE_MISMATCH);
    // kCrcSize bytes are added because the block read places the CRC after the raw contents.
    std::unique_ptr<uint8_t[]> saved = NewArray<uint8_t>(size_t(total) + kCrcSize);
    if (saved == nullptr) return Report(QS_DB_ERR_NO_MEMORY);
    if (StorageReadBlock(s->storage, s->Name(), total, saved.get()) != QS_DB_SUCCESS) {
      return Report(QS_DB_FAILURE);
    }

    const uint8_t* d = saved.get();
    uint32_t savedLength = GetU32(d + kSlaveOffDataLength);
    bool fits = NamesEqual(reinterpret_cast<const char*>(d + kSlaveOffName), s->Name()) &&
                NamesEqual(reinterpret_cast<const char*>(d + kSlaveOffTableName),
                           reinterpret_cast<const char*>(s->image.get() + kSlaveOffTableName)) &&
                GetU16(d + kSlaveOffEntrySize) == EntrySize(s) &&
                GetU16(d + kSlaveOffEntryCount) <= EntryCount(s) && savedLength <= DataLength(s);
    // A block that belongs to another slave or does not fit is reported but still returns success,
    // and the current data stays unchanged.
    if (!fits) {
      PrintFailed();
      return QS_DB_SUCCESS;
    }
    // Only the data area is copied, so the live head keeps its addresses and storage. A shorter
    // saved area leaves the entries beyond it as they were.
    std::memcpy(Data(s), d + kSlaveHeadSize, savedLength);
    return QS_DB_SUCCESS;
  });
}
