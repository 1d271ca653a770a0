#include "qs_svr_db_table_image.h"

#include <cstdio>
#include <cstring>

#include "byte_order.h"
#include "qs_svr_db_frame.h"
#include "qs_svr_db_table.h"
#include "qs_svr_db_view.h"

namespace qs {

namespace {

constexpr uint32_t kOffSectionCount = 4;
constexpr uint32_t kOffSections = 8;
constexpr uint32_t kDescType = 0;
constexpr uint32_t kDescName = 4;
constexpr uint32_t kDescAddr = 36;
constexpr uint32_t kDescSize = 40;

static_assert(kOffSections + kMaxSections * kSectionDescriptorSize == kTableHeadLastRowIdOffset);
static_assert(kTableHeadLastRowIdOffset + 4 == kTableHeadSize);

const char kParseFn[] = "DB_TABLE_ParseHead";

// Largest section a u16 capacity allows for a row index or a view.
constexpr uint64_t kMaxSlotArray = (2u * 65535u + 3u) & ~3u;
constexpr uint64_t kMaxIndexSection = kRowIndexHeadSize + 2 * kMaxSlotArray;
constexpr uint64_t kMaxViewSection = kViewHeadSize + kMaxSlotArray;

uint8_t* Descriptor(uint8_t* head, uint32_t i) {
  return head + kOffSections + i * kSectionDescriptorSize;
}
const uint8_t* Descriptor(const uint8_t* head, uint32_t i) {
  return head + kOffSections + i * kSectionDescriptorSize;
}

void PutDescriptor(uint8_t* head, uint32_t i, uint32_t type, const char* name, const void* addr,
                   uint32_t size) {
  uint8_t* d = Descriptor(head, i);
  PutU32(d + kDescType, type);
  if (name != nullptr) strncpy(reinterpret_cast<char*>(d + kDescName), name, QS_DB_NAME_LEN);
  PutAddr(d + kDescAddr, addr);
  PutU32(d + kDescSize, size);
}

void ZeroHead(Table* table) {
  memset(table->head, 0, kTableHeadSize);
  PutU32(table->head, kMagic);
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
  PutU16(head + kOffSectionCount, uint16_t(count));
  return QS_DB_SUCCESS;
}

int32_t TableBlockRawSize(Table* table, uint32_t* rawSize) {
  int32_t rc = BuildTableHead(table);
  if (rc != QS_DB_SUCCESS) return rc;
  uint32_t count = GetU16(table->head + kOffSectionCount);
  uint64_t total = kTableHeadSize;
  for (uint32_t i = 0; i < count; ++i) total += GetU32(Descriptor(table->head, i) + kDescSize);
  total = (total + 3) & ~uint64_t(3);
  // The item records the raw size in 32 bits, and the block adds its CRC.
  if (total > 0xFFFFFFFFull - 8) {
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
  uint32_t count = GetU16(table->head + kOffSectionCount);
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

int32_t DB_TABLE_ParseHead(Table* table, const uint8_t* raw, uint32_t length) {
  if (length < kTableHeadSize) {
    PrintErrno(QS_DB_FAILURE);
    return QS_DB_FAILURE;
  }
  uint32_t count = GetU16(raw + kOffSectionCount);
  if (count > Lib().sectionLimit || count > kMaxSections) {
    PrintErrno(QS_DB_FAILURE);
    return QS_DB_FAILURE;
  }
  uint64_t cursor = kTableHeadSize;
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* d = Descriptor(raw, i);
    uint32_t type = GetU32(d + kDescType);
    uint32_t size = GetU32(d + kDescSize);
    if (cursor + size > length) {
      printf("[%s] overflow\n", kParseFn);
      printf("[%s] 0x%x > 0x%x\n", kParseFn, size, length);
      return QS_DB_FAILURE;
    }
    const uint8_t* section = raw + cursor;
    if (type == kSectionRowIndex) {
      int32_t rc = table->index->RestoreFromSection(section, size);
      if (rc != QS_DB_SUCCESS) return rc;
    } else if (type == kSectionRecordPool) {
      int32_t rc = table->pool->RestoreFromSection(section, size);
      if (rc != QS_DB_SUCCESS) return rc;
      table->pool->SetLastRowId(GetU32(raw + kTableHeadLastRowIdOffset));
    } else if (type == kSectionView) {
      // A section no attached view accepts is ignored.
      for (View* view : table->views) {
        if (ViewLoadSection(view, section, size) == QS_DB_SUCCESS) break;
      }
    } else {
      printf("[%s] type = %d not support\n", kParseFn, int(type));
    }
    cursor += size;
  }
  return QS_DB_SUCCESS;
}

}  // namespace qs
