/*
 * Builds and reads the storage header as a plain byte array: a zeroed header with its identity
 * fields, an item table of at most 64 entries, and the layout of the blocks that follow it. Each
 * entry's offset is derived from the stored sizes of the entries before it. HeaderAppendItem and
 * HeaderUpdateItem recompute all offsets, but HeaderRemoveItem does not, so a caller that removes
 * an item must recompute them itself. JudgeHeader and HeaderBelongs check a header read back from
 * a file. ProduceBlock frames one block: the payload, a zero fill up to 4 bytes, then its CRC.
 */
#include "qs_svr_db_image.h"

#include <cstring>

#include "qs_svr_db_crc.h"
#include "qs_svr_db_frame.h"
#include "qs_svr_db_messages.h"

namespace qs {

namespace {

// Stops at the first NUL or at QS_DB_NAME_LEN, so a 32-character name without a NUL copies all 32
// bytes and leaves the stored field unterminated.
size_t NameLength(const char* name) {
  size_t n = 0;
  while (n < QS_DB_NAME_LEN && name[n] != '\0') ++n;
  return n;
}

// Bounded by QS_DB_NAME_LEN, so a stored name that fills its whole field without a NUL still
// compares without overrun.
bool NameMatches(const uint8_t* stored, const char* name) {
  return strncmp(reinterpret_cast<const char*>(stored), name, QS_DB_NAME_LEN) == 0;
}

}  // namespace

void HeaderInit(uint8_t* header, const char* name, uint32_t compress, uint32_t stamp) {
  // Zeroing first makes the name tail and every unused item zero, so those bytes are fixed when
  // the header CRC is taken.
  memset(header, 0, kStorageHeaderSize);
  PutU32(header + kHeaderOffMagic, kMagic);
  memcpy(header + kHeaderOffVersion, kVersionTag, sizeof kVersionTag);
  memcpy(header + kHeaderOffName, name, NameLength(name));
  PutU32(header + kHeaderOffCompress, compress);
  PutU32(header + kHeaderOffStamp, stamp);
}

uint16_t HeaderStoredItemCount(const uint8_t* header) {
  return GetU16(header + kHeaderOffItemCount);
}

uint32_t HeaderItemCount(const uint8_t* header) {
  uint32_t n = HeaderStoredItemCount(header);
  // A damaged count such as 70 is read as 64, so loops over items never leave the 64-entry table.
  return n > kStorageMaxItems ? kStorageMaxItems : n;
}

void HeaderSetItemCount(uint8_t* header, uint32_t count) {
  PutU16(header + kHeaderOffItemCount, uint16_t(count));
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
  info.inUse = GetU32(p + kItemOffInUse);
  info.offset = GetU32(p + kItemOffOffset);
  info.storedSize = GetU32(p + kItemOffStored);
  info.rawSize = GetU32(p + kItemOffRaw);
  memcpy(info.props, p + kItemOffProps, kPropsSize);
  return info;
}

const char* ItemName(const uint8_t* header, uint32_t i) {
  return reinterpret_cast<const char*>(HeaderItem(header, i) + kItemOffName);
}

int32_t HeaderFindItem(const uint8_t* header, const char* name) {
  uint32_t n = HeaderItemCount(header);
  for (uint32_t i = 0; i < n; ++i) {
    if (NameMatches(HeaderItem(header, i) + kItemOffName, name)) return int32_t(i);
  }
  return -1;
}

int32_t HeaderAppendItem(uint8_t* header, const char* name, uint32_t rawSize) {
  uint32_t n = HeaderItemCount(header);
  // Tests the stored count, not the clamped one, so a damaged count above 64 also refuses. After
  // this test n is below 64, so slot n lies inside the table.
  if (HeaderStoredItemCount(header) >= kStorageMaxItems) return QS_DB_ERR_INVALID_PARA;
  uint8_t* p = HeaderItem(header, n);
  memset(p, 0, kStorageItemSize);
  PutU32(p + kItemOffInUse, 1);
  memcpy(p + kItemOffName, name, NameLength(name));
  // Records the raw size plus the CRC with no rounding: a raw size of 100 gives a stored size of
  // 104.
  PutU32(p + kItemOffStored, rawSize + kCrcSize);
  PutU32(p + kItemOffRaw, rawSize);
  HeaderSetItemCount(header, n + 1);
  HeaderRecomputeOffsets(header);
  return QS_DB_SUCCESS;
}

void HeaderUpdateItem(uint8_t* header, uint32_t i, uint32_t storedSize, uint32_t rawSize,
                      const uint8_t props[kPropsSize]) {
  uint8_t* p = HeaderItem(header, i);
  PutU32(p + kItemOffStored, storedSize);
  PutU32(p + kItemOffRaw, rawSize);
  memcpy(p + kItemOffProps, props, kPropsSize);
  HeaderRecomputeOffsets(header);
}

void HeaderRemoveItem(uint8_t* header, uint32_t i) {
  uint32_t n = HeaderItemCount(header);
  if (i >= n) return;
  // The regions overlap, so memmove is needed. The last slot is then zeroed so that no copy of the
  // moved entry stays behind it.
  memmove(HeaderItem(header, i), HeaderItem(header, i + 1), (n - i - 1) * kStorageItemSize);
  memset(HeaderItem(header, n - 1), 0, kStorageItemSize);
  HeaderSetItemCount(header, n - 1);
}

void HeaderRecomputeOffsets(uint8_t* header) {
  uint32_t n = HeaderItemCount(header);
  // Blocks start right after the header and its CRC. Stored sizes of 104 and 208 give offsets of
  // 3644 and 3748.
  uint32_t offset = kStorageHeaderWithCrc;
  for (uint32_t i = 0; i < n; ++i) {
    uint8_t* p = HeaderItem(header, i);
    PutU32(p + kItemOffOffset, offset);
    offset += GetU32(p + kItemOffStored);
  }
}

HeaderJudgement JudgeHeader(const uint8_t* headerWithCrc) {
  // The magic is tested before the CRC, so a file that is not an image is judged Foreign rather
  // than Bad.
  if (GetU32(headerWithCrc + kHeaderOffMagic) != kMagic) return HeaderJudgement::Foreign;
  if (ImageCrc(headerWithCrc, kStorageHeaderSize) != GetU32(headerWithCrc + kHeaderCrcOffset))
    return HeaderJudgement::Bad;
  return HeaderJudgement::Good;
}

bool HeaderBelongs(const uint8_t* header, const char* name, uint32_t compress, uint32_t stamp) {
  return GetU32(header + kHeaderOffMagic) == kMagic &&
         memcmp(header + kHeaderOffVersion, kVersionTag, sizeof kVersionTag) == 0 &&
         NameMatches(header + kHeaderOffName, name) && GetU32(header + kHeaderOffCompress) == compress &&
         GetU32(header + kHeaderOffStamp) == stamp;
}

int32_t ProduceBlock(const uint8_t* raw, uint32_t rawSize, QS_DB_COMPRESS_FN compress, uint8_t* out,
                     uint32_t* storedSize, uint8_t props[kPropsSize]) {
  memset(props, 0, kPropsSize);
  uint32_t payload = rawSize;
  if (compress != nullptr) {
    // The callback is told it has rawSize bytes of room. When it returns nonzero, the failure is
    // returned without a diagnostic here.
    size_t produced = rawSize;
    size_t propsLen = kPropsSize;
    if (RunCallback(nullptr, compress, out, &produced, raw, rawSize, props, &propsLen) != 0)
      return QS_DB_FAILURE;
    // Compressed output that is not shorter is refused. For example, 100 bytes that come out as
    // 100 fail.
    if (produced >= rawSize) {
      SayText(msg::kIncompressible);
      return QS_DB_FAILURE;
    }
    payload = uint32_t(produced);
  } else if (raw != out) {
    memcpy(out, raw, rawSize);
  }
  // A payload of 37 rounds to 40, gets 3 zero bytes, and has its CRC written at 40, for a stored
  // size of 44. The CRC covers the fill too.
  uint32_t rounded = RoundUp4(payload);
  static_assert(kBlockAlign == 4);
  memset(out + payload, 0, rounded - payload);
  PutU32(out + rounded, ImageCrc(out, rounded));
  *storedSize = rounded + kCrcSize;
  return QS_DB_SUCCESS;
}

}  // namespace qs
