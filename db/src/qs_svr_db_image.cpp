#include "qs_svr_db_image.h"

#include <cstdio>
#include <cstring>

#include "qs_svr_db_crc.h"

namespace qs {

namespace {

constexpr uint32_t kOffMagic = 0;
constexpr uint32_t kOffVersion = 4;
constexpr uint32_t kOffName = 8;
constexpr uint32_t kOffCompress = 40;
constexpr uint32_t kOffStamp = 44;
constexpr uint32_t kOffItemCount = 48;

constexpr uint32_t kItemInUse = 0;
constexpr uint32_t kItemName = 4;
constexpr uint32_t kItemOffset = 36;
constexpr uint32_t kItemStored = 40;
constexpr uint32_t kItemRaw = 44;
constexpr uint32_t kItemProps = 48;

static_assert(kStorageItemTableOffset + kStorageMaxItems * kStorageItemSize == kStorageHeaderSize);

size_t NameLength(const char* name) {
  size_t n = 0;
  while (n < QS_DB_NAME_LEN && name[n] != '\0') ++n;
  return n;
}

bool NameMatches(const uint8_t* stored, const char* name) {
  return strncmp(reinterpret_cast<const char*>(stored), name, QS_DB_NAME_LEN) == 0;
}

}  // namespace

void HeaderInit(uint8_t* header, const char* name, uint32_t compress, uint32_t stamp) {
  memset(header, 0, kStorageHeaderSize);
  PutU32(header + kOffMagic, kMagic);
  memcpy(header + kOffVersion, kVersionTag, sizeof kVersionTag);
  memcpy(header + kOffName, name, NameLength(name));
  PutU32(header + kOffCompress, compress);
  PutU32(header + kOffStamp, stamp);
}

uint16_t HeaderStoredItemCount(const uint8_t* header) {
  return GetU16(header + kOffItemCount);
}

uint32_t HeaderItemCount(const uint8_t* header) {
  uint32_t n = HeaderStoredItemCount(header);
  return n > kStorageMaxItems ? kStorageMaxItems : n;
}

void HeaderSetItemCount(uint8_t* header, uint32_t count) {
  PutU16(header + kOffItemCount, uint16_t(count));
}

uint8_t* HeaderItem(uint8_t* header, uint32_t i) {
  return header + kStorageItemTableOffset + i * kStorageItemSize;
}
const uint8_t* HeaderItem(const uint8_t* header, uint32_t i) {
  return header + kStorageItemTableOffset + i * kStorageItemSize;
}

ItemInfo ReadItem(const uint8_t* header, uint32_t i) {
  const uint8_t* p = HeaderItem(header, i);
  ItemInfo info;
  info.inUse = GetU32(p + kItemInUse);
  info.offset = GetU32(p + kItemOffset);
  info.storedSize = GetU32(p + kItemStored);
  info.rawSize = GetU32(p + kItemRaw);
  memcpy(info.props, p + kItemProps, kPropsSize);
  return info;
}

const char* ItemName(const uint8_t* header, uint32_t i) {
  return reinterpret_cast<const char*>(HeaderItem(header, i) + kItemName);
}

int32_t HeaderFindItem(const uint8_t* header, const char* name) {
  uint32_t n = HeaderItemCount(header);
  for (uint32_t i = 0; i < n; ++i) {
    if (NameMatches(HeaderItem(header, i) + kItemName, name)) return int32_t(i);
  }
  return -1;
}

int32_t HeaderAppendItem(uint8_t* header, const char* name, uint32_t rawSize) {
  uint32_t n = HeaderItemCount(header);
  if (HeaderStoredItemCount(header) >= kStorageMaxItems) return QS_DB_ERR_INVALID_PARA;
  uint8_t* p = HeaderItem(header, n);
  memset(p, 0, kStorageItemSize);
  PutU32(p + kItemInUse, 1);
  memcpy(p + kItemName, name, NameLength(name));
  PutU32(p + kItemStored, rawSize + 4);
  PutU32(p + kItemRaw, rawSize);
  HeaderSetItemCount(header, n + 1);
  HeaderRecomputeOffsets(header);
  return QS_DB_SUCCESS;
}

void HeaderUpdateItem(uint8_t* header, uint32_t i, uint32_t storedSize, uint32_t rawSize,
                      const uint8_t props[kPropsSize]) {
  uint8_t* p = HeaderItem(header, i);
  PutU32(p + kItemStored, storedSize);
  PutU32(p + kItemRaw, rawSize);
  memcpy(p + kItemProps, props, kPropsSize);
  HeaderRecomputeOffsets(header);
}

void HeaderRemoveItem(uint8_t* header, uint32_t i) {
  uint32_t n = HeaderItemCount(header);
  if (i >= n) return;
  memmove(HeaderItem(header, i), HeaderItem(header, i + 1), (n - i - 1) * kStorageItemSize);
  memset(HeaderItem(header, n - 1), 0, kStorageItemSize);
  HeaderSetItemCount(header, n - 1);
}

void HeaderRecomputeOffsets(uint8_t* header) {
  uint32_t n = HeaderItemCount(header);
  uint32_t offset = kStorageHeaderWithCrc;
  for (uint32_t i = 0; i < n; ++i) {
    uint8_t* p = HeaderItem(header, i);
    PutU32(p + kItemOffset, offset);
    offset += GetU32(p + kItemStored);
  }
}

HeaderJudgement JudgeHeader(const uint8_t* headerWithCrc) {
  if (GetU32(headerWithCrc + kOffMagic) != kMagic) return HeaderJudgement::Foreign;
  if (ImageCrc(headerWithCrc, kStorageHeaderSize) != GetU32(headerWithCrc + kStorageHeaderSize))
    return HeaderJudgement::Bad;
  return HeaderJudgement::Good;
}

bool HeaderBelongs(const uint8_t* header, const char* name, uint32_t compress, uint32_t stamp) {
  return GetU32(header + kOffMagic) == kMagic &&
         memcmp(header + kOffVersion, kVersionTag, sizeof kVersionTag) == 0 &&
         NameMatches(header + kOffName, name) && GetU32(header + kOffCompress) == compress &&
         GetU32(header + kOffStamp) == stamp;
}

int32_t ProduceBlock(const uint8_t* raw, uint32_t rawSize, QS_DB_COMPRESS_FN compress, uint8_t* out,
                     uint32_t* storedSize, uint8_t props[kPropsSize]) {
  memset(props, 0, kPropsSize);
  uint32_t payload = rawSize;
  if (compress != nullptr) {
    size_t produced = rawSize;
    size_t propsLen = kPropsSize;
    if (compress(out, &produced, raw, rawSize, props, &propsLen) != 0) return QS_DB_FAILURE;
    if (produced >= rawSize) {
      printf("This block contains incompressible data.\n");
      return QS_DB_FAILURE;
    }
    payload = uint32_t(produced);
  } else if (raw != out) {
    memcpy(out, raw, rawSize);
  }
  uint32_t rounded = RoundUp4(payload);
  memset(out + payload, 0, rounded - payload);
  PutU32(out + rounded, ImageCrc(out, rounded));
  *storedSize = rounded + 4;
  return QS_DB_SUCCESS;
}

}  // namespace qs
