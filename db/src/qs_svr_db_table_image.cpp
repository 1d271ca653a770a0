#include "qs_svr_db_table_image.h"

#include <cstring>
#include <memory>
#include <new>

#include "byte_order.h"
#include "qs_svr_db_format.h"
#include "qs_svr_db_frame.h"
#include "qs_svr_db_messages.h"
#include "qs_svr_db_table.h"
#include "qs_svr_db_view.h"

namespace qs {

namespace {

// Largest section a u16 capacity allows for a row index or a view.
constexpr uint64_t kMaxSlotArray = (uint64_t(kSlotSize) * 65535u + 3u) & ~uint64_t(3);
constexpr uint64_t kMaxIndexSection = kRowIndexHeadSize + 2 * kMaxSlotArray;
constexpr uint64_t kMaxViewSection = kViewEntriesOffset + kMaxSlotArray;

uint8_t* Descriptor(uint8_t* head, uint32_t i) {
  return head + kTableHeadOffSections + i * kSectionDescriptorSize;
}
const uint8_t* Descriptor(const uint8_t* head, uint32_t i) {
  return head + kTableHeadOffSections + i * kSectionDescriptorSize;
}

void PutDescriptor(uint8_t* head, uint32_t i, uint32_t type, const char* name, const void* addr,
                   uint32_t size) {
  uint8_t* d = Descriptor(head, i);
  PutU32(d + kDescOffType, type);
  if (name != nullptr) strncpy(reinterpret_cast<char*>(d + kDescOffName), name, kNameSize);
  PutAddr(d + kDescOffAddr, addr);
  PutU32(d + kDescOffSize, size);
}

void ZeroHead(Table* table) {
  memset(table->head, 0, kTableHeadSize);
  PutU32(table->head + kTableHeadOffMagic, kMagic);
}

}  // namespace

int32_t BuildTableHead(Table* table) {
  ZeroHead(table);
  if (table->index == nullptr || table->pool == nullptr) {
    PrintFailed();
    return QS_DB_FAILURE;
  }
  uint8_t* head = table->head;
  PutDescriptor(head, 0, kSectionRowIndex, nullptr, table->index->Image(), table->index->TotalSize());
  PutDescriptor(head, 1, kSectionRecordPool, nullptr, table->pool->Image(), table->pool->TotalSize());
  uint32_t count = 2;
  PutU32(head + kTableHeadLastRowIdOffset, table->pool->LastRowId());
  for (View* view : table->views) {
    if (!ViewSaveFlag(view)) continue;
    if (count + 1 > Lib().sectionLimit || count + 1 > kMaxSections) {
      ZeroHead(table);
      PrintErrno(QS_DB_FAILURE);
      return QS_DB_FAILURE;
    }
    const uint8_t* image = ViewImage(view);
    if (image == nullptr) {
      ZeroHead(table);
      PrintFailed();
      return QS_DB_FAILURE;
    }
    PutDescriptor(head, count, kSectionView, ViewName(view), image, ViewTotalSize(view));
    ++count;
  }
  PutU16(head + kTableHeadOffSectionCount, uint16_t(count));
  return QS_DB_SUCCESS;
}

int32_t TableBlockRawSize(Table* table, uint32_t* rawSize) {
  int32_t rc = BuildTableHead(table);
  if (rc != QS_DB_SUCCESS) return rc;
  uint32_t count = GetU16(table->head + kTableHeadOffSectionCount);
  uint64_t total = kTableHeadSize;
  for (uint32_t i = 0; i < count; ++i) total += GetU32(Descriptor(table->head, i) + kDescOffSize);
  total = (total + kBlockAlign - 1) & ~uint64_t(kBlockAlign - 1);
  // The item records the raw size in 32 bits, and the block adds its CRC.
  if (total > 0xFFFFFFFFull - 2 * kCrcSize) {
    PrintErrno(QS_DB_FAILURE);
    return QS_DB_FAILURE;
  }
  *rawSize = uint32_t(total);
  return QS_DB_SUCCESS;
}

void WriteTableRaw(const Table* table, uint8_t* dst, uint32_t rawSize) {
  memcpy(dst, table->head, kTableHeadSize);
  uint8_t* p = dst + kTableHeadSize;
  memcpy(p, table->index->Image(), table->index->TotalSize());
  p += table->index->TotalSize();
  memcpy(p, table->pool->Image(), table->pool->TotalSize());
  p += table->pool->TotalSize();
  // Same walk as BuildTableHead, which has just succeeded.
  uint32_t count = GetU16(table->head + kTableHeadOffSectionCount);
  uint32_t written = 2;
  for (View* view : table->views) {
    if (written >= count) break;
    if (!ViewSaveFlag(view)) continue;
    memcpy(p, ViewImage(view), ViewTotalSize(view));
    p += ViewTotalSize(view);
    ++written;
  }
  memset(p, 0, size_t(dst + rawSize - p));
}

uint64_t TableBlockRawLimit(const Table* table) {
  uint64_t views = Lib().sectionLimit > 2 ? Lib().sectionLimit - 2 : 0;
  uint64_t pool = kRecordPoolHeadSize + ((uint64_t(65535) * table->attr.u16RecSize + 3) & ~uint64_t(3));
  return kTableHeadSize + kMaxIndexSection + pool + views * kMaxViewSection;
}

namespace {

// The section walk of DB_TABLE_ParseHead; `loaded` tells whether the row index
// or the record pool was overwritten, even when a later section fails. When
// `slotIds` is given, a pool restore fills it with every slot's row id and
// `slotIdsFilled` says so.
int32_t ParseSections(Table* table, const uint8_t* raw, uint32_t length, bool* loaded, uint32_t* slotIds,
                      bool* slotIdsFilled) {
  if (length < kTableHeadSize) {
    PrintErrno(QS_DB_FAILURE);
    return QS_DB_FAILURE;
  }
  uint32_t count = GetU16(raw + kTableHeadOffSectionCount);
  if (count > Lib().sectionLimit || count > kMaxSections) {
    PrintErrno(QS_DB_FAILURE);
    return QS_DB_FAILURE;
  }
  uint64_t cursor = kTableHeadSize;
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* d = Descriptor(raw, i);
    uint32_t type = GetU32(d + kDescOffType);
    uint32_t size = GetU32(d + kDescOffSize);
    if (cursor + size > length) {
      Say(msg::kSectionOverflow, msg::kFnParseHead);
      Say(msg::kSectionSizes, msg::kFnParseHead, size, length);
      return QS_DB_FAILURE;
    }
    const uint8_t* section = raw + cursor;
    if (type == kSectionRowIndex) {
      *loaded = true;
      int32_t rc = table->index->RestoreFromSection(section, size);
      if (rc != QS_DB_SUCCESS) return rc;
    } else if (type == kSectionRecordPool) {
      *loaded = true;
      int32_t rc = table->pool->RestoreFromSection(section, size, slotIds);
      if (rc != QS_DB_SUCCESS) return rc;
      *slotIdsFilled = slotIds != nullptr;
      table->pool->SetLastRowId(GetU32(raw + kTableHeadLastRowIdOffset));
    } else if (type == kSectionView) {
      // A section no attached view accepts is ignored.
      for (View* view : table->views) {
        if (ViewLoadSection(view, section, size) == QS_DB_SUCCESS) break;
      }
    } else {
      Say(msg::kSectionTypeUnsupported, msg::kFnParseHead, int(type));
    }
    cursor += size;
  }
  return QS_DB_SUCCESS;
}

}  // namespace

int32_t DB_TABLE_ParseHead(Table* table, const uint8_t* raw, uint32_t length) {
  bool loaded = false;
  // The pool's restore reads every record's row id anyway; keeping them spares
  // the check below a second trip through all the records.
  std::unique_ptr<uint32_t[]> slotIds = NewArray<uint32_t>(size_t(table->pool->Capacity()) + 1);
  if (slotIds == nullptr) return QS_DB_ERR_NO_MEMORY;
  bool slotIdsFilled = false;
  int32_t rc = ParseSections(table, raw, length, &loaded, slotIds.get(), &slotIdsFilled);
  // Each section is checked on its own as it loads; only now can the index be
  // held against the records. A table whose index contradicts its records
  // (a position naming a free slot, a row id twice, a record its own row id
  // does not find) is emptied rather than left for later calls to trip over.
  if (loaded && table->index->CheckAgainstPool(slotIdsFilled ? slotIds.get() : nullptr) != QS_DB_SUCCESS) {
    table->index->Clear();
    table->pool->Clear();
    if (rc == QS_DB_SUCCESS) rc = QS_DB_ERR_SIZE_MISMATCH;
  }
  return rc;
}

}  // namespace qs
