// Storages: the exports, header loading, Save's image assembly and block reads.
#include "qs_svr_db_storage.h"

#include <cstring>
#include <memory>

#include "qs_svr_db_crc.h"
#include "qs_svr_db_frame.h"
#include "qs_svr_db_image.h"
#include "qs_svr_db_io.h"
#include "qs_svr_db_messages.h"
#include "qs_svr_db_slave.h"
#include "qs_svr_db_table.h"
#include "qs_svr_db_table_image.h"

namespace qs {

namespace {

constexpr uint32_t kTypeNone = 0;
constexpr uint32_t kTypeFile = 1;
constexpr uint32_t kTypeUnsupported = 2;

void PrintNotFound(const char* fn, const char* name) {
  Say(msg::kItemNotFound, fn, name);
}

// Reads and judges the first 3644 bytes of one path.
HeaderJudgement ReadHeaderAt(const char* path, uint8_t* buf) {
  if (path == nullptr) return HeaderJudgement::Bad;
  memset(buf, 0, kStorageHeaderWithCrc);
  if (SVR_DB_IO_RWFile(path, 0, buf, kStorageHeaderWithCrc, IoMode::Read) != 0) return HeaderJudgement::Bad;
  return JudgeHeader(buf);
}

// QS_DB_SUCCESS when a header was read (it may still belong to someone else), else QS_DB_FAILURE.
int32_t LoadHeader(const QS_DB_STORAGE_ATTR& attr, uint8_t* buf) {
  if (attr.u32Type == kTypeFile) {
    if (ReadHeaderAt(attr.stMain.pcPath, buf) != HeaderJudgement::Bad) return QS_DB_SUCCESS;
    if (attr.stBackup.pcPath != nullptr && ReadHeaderAt(attr.stBackup.pcPath, buf) != HeaderJudgement::Bad)
      return QS_DB_SUCCESS;
  }
  PrintErrno(QS_DB_FAILURE);
  return QS_DB_FAILURE;
}

// One location's copy of a block: stored-size bytes at the item's offset, CRC
// last. On success `dst` holds the raw contents.
int32_t ReadLocation(const Storage* s, const QS_DB_LOCATION& loc, const ItemInfo& item, uint32_t expected,
                     uint8_t* dst) {
  QS_DB_UNCOMPRESS_FN uncompress = s->attr.u32Compress != 0 ? Lib().uncompress : nullptr;
  uint32_t stored = item.storedSize;
  // The stored size comes from the file: it must fit the buffer it is read into.
  uint64_t room =
      uncompress != nullptr ? uint64_t(RoundUp4(item.rawSize)) + kCrcSize : uint64_t(expected) + kCrcSize;
  if (stored < kCrcSize || stored > room) {
    PrintErrno(QS_DB_ERR_SIZE_MISMATCH);
    return QS_DB_FAILURE;
  }
  uint8_t* area = dst;
  std::unique_ptr<uint8_t[]> compressed;
  if (uncompress != nullptr) {
    memset(dst, 0, size_t(expected) + kCrcSize);
    compressed = NewBuffer(stored);
    if (compressed == nullptr) {
      PrintErrno(QS_DB_ERR_NO_MEMORY);
      return QS_DB_ERR_NO_MEMORY;
    }
    area = compressed.get();
  } else {
    memset(dst + stored, 0, size_t(expected) + kCrcSize - stored);
  }
  // Whatever is not read stays zero, which the checks below refuse.
  uint32_t got = 0;
  switch (s->attr.u32Type) {
    case kTypeNone:
      if (loc.u32Word0 == 0 && loc.u32Word1 == 0) return QS_DB_FAILURE;
      break;
    case kTypeFile:
      if (loc.pcPath == nullptr) return QS_DB_FAILURE;
      SVR_DB_IO_RWFile(loc.pcPath, item.offset, area, stored, IoMode::Read, &got);
      break;
    case kTypeUnsupported:
      SayText(msg::kStorageTypeUnsupported);
      break;
    default:
      break;
  }
  memset(area + got, 0, stored - got);
  uint32_t flashCrc = GetU32(area + stored - kCrcSize);
  uint32_t calcCrc = ImageCrc(area, stored - kCrcSize);
  bool ok = true;
  if (uncompress != nullptr) {
    size_t destLen = item.rawSize;
    size_t srcLen = stored;
    if (RunCallback(nullptr, uncompress, dst, &destLen, area, &srcLen, item.props, kPropsSize) != 0 ||
        destLen != expected) {
      SayText(msg::kUncompressFailed);
      ok = false;
    }
  }
  if (GetU32(dst) != kMagic) {
    Say(msg::kMagicMismatch, int32_t(GetU32(dst)));
    ok = false;
  } else if (flashCrc != calcCrc) {
    Say(msg::kCrcMismatch, flashCrc, calcCrc);
    ok = false;
  }
  return ok ? QS_DB_SUCCESS : QS_DB_FAILURE;
}

// What Save writes for one item.
struct SaveEntry {
  Table* table = nullptr;
  SlaveTable* slave = nullptr;
  uint32_t raw = 0;
};

// What Save writes: one entry per item left in the header, in item order.
struct SavePlan {
  SaveEntry entries[kStorageMaxItems];
  uint32_t count = 0;
  uint64_t bound = 0;  // the largest image these entries can make
  uint32_t largestRaw = 0;
};

// Resolves every item of `header` to a live object. An item naming none is dropped, so that
// the header describes exactly the blocks written. QS_DB_SUCCESS, or QS_DB_FAILURE after its report.
int32_t ResolveItems(uint8_t* header, SavePlan* plan) {
  uint64_t bound = kStorageHeaderWithCrc;
  uint32_t largestRaw = 0;
  for (uint32_t i = 0; i < HeaderItemCount(header);) {
    SaveEntry e;
    const char* name = ItemName(header, i);
    e.table = Lib().tables.FindByName(name);
    if (e.table == nullptr) e.slave = Lib().slaves.FindByName(name);
    if (e.table == nullptr && e.slave == nullptr) {
      HeaderRemoveItem(header, i);
      continue;
    }
    if (e.table != nullptr) {
      int32_t rc = TableBlockRawSize(e.table, &e.raw);
      if (rc != QS_DB_SUCCESS) {
        PrintErrno(QS_DB_FAILURE);
        return QS_DB_FAILURE;
      }
    } else {
      e.raw = SlaveTotalSize(e.slave);
    }
    bound += uint64_t(RoundUp4(e.raw)) + kCrcSize;
    if (e.raw > largestRaw) largestRaw = e.raw;
    plan->entries[plan->count++] = e;  // the item table holds kStorageMaxItems at most
    ++i;
  }
  // A damaged count above 64 read back from a file must not be written out again.
  HeaderSetItemCount(header, plan->count);
  HeaderRecomputeOffsets(header);
  // Item offsets and sizes are 32-bit.
  if (bound > 0xFFFFFFFFull) {
    PrintErrno(QS_DB_FAILURE);
    return QS_DB_FAILURE;
  }
  plan->bound = bound;
  plan->largestRaw = largestRaw;
  return QS_DB_SUCCESS;
}

// Builds the image in the storage's save buffer: the header with its CRC, then one block per
// entry, updating the items of `header` as the blocks are made. *length receives the image
// length. QS_DB_SUCCESS; QS_DB_FAILURE (a block cannot be made, reported; or the image outgrows
// `limit`); QS_DB_ERR_NO_MEMORY (reported).
int32_t AssembleImage(Storage* storage, uint8_t* header, const SavePlan& plan, uint64_t limit,
                      uint32_t* length) {
  QS_DB_COMPRESS_FN compress = storage->attr.u32Compress != 0 ? Lib().compress : nullptr;
  // Every byte of the image is written below (header, payloads, fill, CRCs), so the
  // buffer needs no zeroing.
  if (storage->saveBufferSize < plan.bound) {
    storage->saveBuffer.reset();
    storage->saveBufferSize = 0;
    storage->saveBuffer = NewBuffer(size_t(plan.bound));
    if (storage->saveBuffer == nullptr) {
      PrintErrno(QS_DB_ERR_NO_MEMORY);
      return QS_DB_ERR_NO_MEMORY;
    }
    storage->saveBufferSize = size_t(plan.bound);
  }
  std::unique_ptr<uint8_t[]> raw;
  if (compress != nullptr) {
    raw = NewBuffer(plan.largestRaw);
    if (raw == nullptr) {
      PrintErrno(QS_DB_ERR_NO_MEMORY);
      return QS_DB_ERR_NO_MEMORY;
    }
  }
  uint8_t* image = storage->saveBuffer.get();

  uint32_t pos = kStorageHeaderWithCrc;
  for (uint32_t i = 0; i < plan.count; ++i) {
    const SaveEntry& e = plan.entries[i];
    uint8_t* out = image + pos;
    const uint8_t* contents;
    if (e.table != nullptr) {
      uint8_t* dst = compress != nullptr ? raw.get() : out;
      WriteTableRaw(e.table, dst, e.raw);
      contents = dst;
    } else {
      contents = SlaveImage(e.slave);
    }
    uint32_t stored = 0;
    uint8_t props[kPropsSize];
    if (contents == nullptr ||
        ProduceBlock(contents, e.raw, compress, out, &stored, props) != QS_DB_SUCCESS) {
      PrintErrno(QS_DB_FAILURE);
      return QS_DB_FAILURE;
    }
    HeaderUpdateItem(header, i, stored, e.raw, props);
    pos += stored;
    if (pos > limit) {
      return QS_DB_FAILURE;
    }
  }
  memcpy(image, header, kStorageHeaderSize);
  PutU32(image + kHeaderCrcOffset, ImageCrc(header, kStorageHeaderSize));
  *length = pos;
  return QS_DB_SUCCESS;
}

// Writes the image to the main path, then the backup path (type 1; other types write nothing).
// QS_DB_SUCCESS, or QS_DB_FAILURE after its report when either copy fails.
int32_t WriteCopies(const Storage* storage, uint8_t* image, uint32_t length) {
  int32_t rc = QS_DB_SUCCESS;
  if (storage->attr.u32Type == kTypeFile) {
    const char* main = storage->attr.stMain.pcPath;
    if (main == nullptr || SVR_DB_IO_RWFile(main, 0, image, length, IoMode::Write) != 0) rc = QS_DB_FAILURE;
    const char* backup = storage->attr.stBackup.pcPath;
    if (backup != nullptr && SVR_DB_IO_RWFile(backup, 0, image, length, IoMode::Write) != 0)
      rc = QS_DB_FAILURE;
  }
  if (rc != QS_DB_SUCCESS) PrintErrno(rc);
  return rc;
}

}  // namespace

int32_t StorageItemRawSize(Storage* storage, const char* name, uint32_t* rawSize) {
  int32_t i = HeaderFindItem(storage->header, name);
  if (i < 0) {
    PrintNotFound(msg::kFnStorageGetItem, name);
    return QS_DB_ERR_NAME_MISMATCH;
  }
  *rawSize = ReadItem(storage->header, uint32_t(i)).rawSize;
  return QS_DB_SUCCESS;
}

int32_t StorageReadBlock(Storage* storage, const char* name, uint32_t expectedRaw, uint8_t* dst) {
  int32_t i = HeaderFindItem(storage->header, name);
  if (i < 0) {
    PrintNotFound(msg::kFnStorageGetItem, name);
    return QS_DB_ERR_NAME_MISMATCH;
  }
  ItemInfo item = ReadItem(storage->header, uint32_t(i));
  if (item.rawSize != expectedRaw) {
    PrintErrno(QS_DB_ERR_SIZE_MISMATCH);
    return QS_DB_ERR_SIZE_MISMATCH;
  }
  int32_t rc = ReadLocation(storage, storage->attr.stMain, item, expectedRaw, dst);
  if (rc == QS_DB_SUCCESS) return rc;
  SayText(msg::kMainReadFailed);
  return ReadLocation(storage, storage->attr.stBackup, item, item.rawSize, dst);
}

int32_t StorageSave(Storage* storage) {
  // Work on a copy of the header: a save that fails leaves the storage as it was.
  uint8_t header[kStorageHeaderSize];
  memcpy(header, storage->header, sizeof header);
  SavePlan plan;
  int32_t rc = ResolveItems(header, &plan);
  uint32_t length = 0;
  if (rc == QS_DB_SUCCESS) rc = AssembleImage(storage, header, plan, storage->attr.u32MaxImageSize, &length);
  if (rc != QS_DB_SUCCESS) return rc;
  memcpy(storage->header, header, sizeof header);
  return WriteCopies(storage, storage->saveBuffer.get(), length);
}

// Save's assembly without its limit and without writing: the length is only
// known once every block is made (compressed blocks have no other measure).
int32_t StorageImageSize(Storage* storage, uint32_t* size) {
  uint8_t header[kStorageHeaderSize];
  memcpy(header, storage->header, sizeof header);
  SavePlan plan;
  int32_t rc = ResolveItems(header, &plan);
  if (rc == QS_DB_SUCCESS) rc = AssembleImage(storage, header, plan, UINT64_MAX, size);
  return rc;
}

}  // namespace qs

using namespace qs;

extern "C" {

QS_API int32_t QS_SVR_DB_Storage_Create(const QS_DB_STORAGE_ATTR* pstAttr, QS_DB_STORAGE_HANDLE* phStorage) {
  return Enter([&]() -> int32_t {
    if (Lib().storages.Full() || pstAttr == nullptr || NameEmpty(pstAttr->acName) || phStorage == nullptr)
      return ParamError();
    if (Storage* existing = Lib().storages.FindByName(pstAttr->acName)) {
      *phStorage = existing;
      return QS_DB_SUCCESS;
    }
    std::unique_ptr<Storage> s = NewObject<Storage>();
    if (s == nullptr) return Report(QS_DB_ERR_NO_MEMORY);
    s->attr = *pstAttr;
    uint8_t buf[kStorageHeaderWithCrc];
    if (LoadHeader(s->attr, buf) != QS_DB_SUCCESS) {
      HeaderInit(s->header, s->attr.acName, s->attr.u32Compress, Lib().imageStamp);
    } else if (HeaderBelongs(buf, s->attr.acName, s->attr.u32Compress, Lib().imageStamp)) {
      memcpy(s->header, buf, kStorageHeaderSize);
    } else {
      return Report(QS_DB_FAILURE);
    }
    Lib().storages.Add(s.get());
    *phStorage = s.release();
    return QS_DB_SUCCESS;
  });
}

QS_API int32_t QS_SVR_DB_Storage_Destroy(QS_DB_STORAGE_HANDLE hStorage) {
  return EnterWith<Storage>(hStorage, [&](Storage* s) -> int32_t {
    if (InCallback(nullptr)) return QS_DB_ERR_INVALID_PARA;
    Lib().storages.Remove(s);
    delete s;
    return QS_DB_SUCCESS;
  });
}

// Arguments first, then the object (either kind, -1 for neither), then the storage.
QS_API int32_t QS_SVR_DB_Storage_AddTable(QS_DB_STORAGE_HANDLE hStorage, QS_DB_HANDLE hObject) {
  return Enter([&]() -> int32_t {
    if (hStorage == nullptr || hObject == nullptr) return ParamError();
    Table* table = Lib().tables.Find(hObject);
    SlaveTable* slave = table == nullptr ? Lib().slaves.Find(hObject) : nullptr;
    if (table == nullptr && slave == nullptr) return QS_DB_FAILURE;
    Storage* s = Resolve<Storage>(hStorage);
    if (s == nullptr) return QS_DB_ERR_INVALID_HANDLE;
    const char* name;
    uint32_t raw = 0;
    if (table != nullptr) {
      name = table->Name();
      int32_t rc = TableBlockRawSize(table, &raw);
      if (rc != QS_DB_SUCCESS) return Report(rc);
    } else {
      name = SlaveName(slave);
      raw = SlaveTotalSize(slave);
    }
    int32_t i = HeaderFindItem(s->header, name);
    if (i >= 0) {
      PutU32(HeaderItem(s->header, uint32_t(i)) + kItemOffInUse, 1);
    } else if (HeaderAppendItem(s->header, name, raw) != QS_DB_SUCCESS) {
      // The item table holds 64 entries.
      return ParamError();
    }
    if (table != nullptr) {
      table->storage = s;
    } else {
      SlaveSetStorage(slave, s);
    }
    return QS_DB_SUCCESS;
  });
}

// Arguments before the handle.
QS_API int32_t QS_SVR_DB_Storage_GetAttr(QS_DB_STORAGE_HANDLE hStorage, QS_DB_STORAGE_ATTR* pstAttr) {
  return Enter([&]() -> int32_t {
    if (hStorage == nullptr || pstAttr == nullptr) return ParamError();
    Storage* s = Resolve<Storage>(hStorage);
    if (s == nullptr) return QS_DB_ERR_INVALID_HANDLE;
    *pstAttr = s->attr;
    return QS_DB_SUCCESS;
  });
}

QS_API int32_t QS_SVR_DB_Storage_Clear(QS_DB_STORAGE_HANDLE hStorage) {
  return EnterWith<Storage>(hStorage, [&](Storage* s) -> int32_t {
    uint32_t n = HeaderItemCount(s->header);
    if (n == 0) return QS_DB_SUCCESS;
    for (uint32_t i = 0; i < n; ++i) {
      const char* name = ItemName(s->header, i);
      if (Table* t = Lib().tables.FindByName(name)) {
        int32_t rc = QS_SVR_DB_Table_Clear(t);
        if (rc != QS_DB_SUCCESS) return Report(rc);
      } else if (SlaveTable* sl = Lib().slaves.FindByName(name)) {
        SlaveZeroData(sl);
      } else {
        memset(HeaderItem(s->header, i), 0, kStorageItemSize);
      }
    }
    for (uint32_t i = 0; i < HeaderItemCount(s->header);) {
      if (ReadItem(s->header, i).inUse == 0) {
        HeaderRemoveItem(s->header, i);
      } else {
        ++i;
      }
    }
    HeaderRecomputeOffsets(s->header);
    if (s->attr.u32Type == kTypeFile && s->attr.stMain.pcPath != nullptr) {
      SVR_DB_IO_RWFile(s->attr.stMain.pcPath, 0, nullptr, s->attr.u32MaxImageSize, IoMode::Create);
    }
    return QS_DB_SUCCESS;
  });
}

QS_API int32_t QS_SVR_DB_Storage_Save(QS_DB_STORAGE_HANDLE hStorage) {
  return EnterWith<Storage>(hStorage, [&](Storage* s) -> int32_t { return StorageSave(s); });
}

QS_API int32_t QS_SVR_DB_Storage_GetImageSize(QS_DB_STORAGE_HANDLE hStorage, uint32_t* pu32Size) {
  return EnterWith<Storage>(hStorage, [&](Storage* s) -> int32_t {
    if (pu32Size == nullptr) return ParamError();
    return StorageImageSize(s, pu32Size);
  });
}

// Only a null handle is refused: a handle that no table or slave table names recovers nothing.
QS_API int32_t QS_SVR_DB_Storage_Recover(QS_DB_STORAGE_HANDLE hStorage) {
  return Enter([&]() -> int32_t {
    if (hStorage == nullptr) return ParamError();
    const auto& tables = Lib().tables;
    for (uint32_t i = 0; i < tables.Capacity(); ++i) {
      Table* t = tables.At(i);
      if (t == nullptr || t->storage != hStorage) continue;
      if (QS_SVR_DB_Table_Recover(t) != QS_DB_SUCCESS) return Report(QS_DB_FAILURE);
    }
    // Slave tables after the tables they follow.
    const auto& slaves = Lib().slaves;
    for (uint32_t i = 0; i < slaves.Capacity(); ++i) {
      SlaveTable* sl = slaves.At(i);
      if (sl == nullptr || SlaveStorage(sl) != hStorage) continue;
      if (QS_SVR_DB_SlaveTable_Recover(sl) != QS_DB_SUCCESS) return Report(QS_DB_FAILURE);
    }
    return QS_DB_SUCCESS;
  });
}

QS_API int32_t QS_SVR_DB_Storage_GetByTable(QS_DB_TABLE_HANDLE hTable, QS_DB_STORAGE_HANDLE* phStorage) {
  return EnterWith<Table>(hTable, [&](Table* t) -> int32_t {
    if (phStorage == nullptr) return ParamError();
    *phStorage = t->storage;
    return QS_DB_SUCCESS;
  });
}

// The flag before the handle.
QS_API int32_t QS_SVR_DB_Table_Save(QS_DB_TABLE_HANDLE hTable, uint32_t u32Flag) {
  return Enter([&]() -> int32_t {
    if (u32Flag == 0) return ParamError();
    Table* t = Resolve<Table>(hTable);
    if (t == nullptr) return QS_DB_ERR_INVALID_HANDLE;
    Storage* s = t->storage != nullptr ? Lib().storages.Find(t->storage) : nullptr;
    if (s == nullptr || BuildTableHead(t) != QS_DB_SUCCESS || StorageSave(s) != QS_DB_SUCCESS)
      return Report(QS_DB_FAILURE);
    return QS_DB_SUCCESS;
  });
}

QS_API int32_t QS_SVR_DB_Table_Recover(QS_DB_TABLE_HANDLE hTable) {
  return EnterWith<Table>(hTable, [&](Table* t) -> int32_t {
    if (t->storage == nullptr) return Report(QS_DB_FAILURE);
    Storage* s = Resolve<Storage>(t->storage);
    if (s == nullptr) return QS_DB_ERR_INVALID_HANDLE;
    uint32_t raw = 0;
    if (StorageItemRawSize(s, t->Name(), &raw) != QS_DB_SUCCESS) return Report(QS_DB_ERR_NAME_MISMATCH);
    // The raw size comes from the file: allocate no more than this table could load.
    if (raw > TableBlockRawLimit(t)) {
      PrintErrno(QS_DB_ERR_SIZE_MISMATCH);
      PrintFailed();
      return QS_DB_ERR_SIZE_MISMATCH;
    }
    // The block read fills or zeroes all of it.
    std::unique_ptr<uint8_t[]> buf = NewBuffer(size_t(raw) + kCrcSize);
    if (buf == nullptr) return Report(QS_DB_ERR_NO_MEMORY);
    int32_t rc = StorageReadBlock(s, t->Name(), raw, buf.get());
    if (rc != QS_DB_SUCCESS) {
      if (rc != QS_DB_ERR_NO_MEMORY) rc = QS_DB_FAILURE;
    } else {
      rc = DB_TABLE_ParseHead(t, buf.get(), raw);
    }
    if (rc != QS_DB_SUCCESS) PrintFailed();
    return rc;
  });
}

}  // extern "C"
