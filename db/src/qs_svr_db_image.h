// The image container, byte by byte: the 3640-byte StorageHeader with its
// item table, and the framing of one block (payload, zero fill, CRC).
// Everything here works on plain byte arrays, so it is the same code that
// writes images and judges images read back from a file.
#pragma once

#include <cstdint>

#include "byte_order.h"
#include "qs_svr_db.h"
#include "qs_svr_db_format.h"

namespace qs {

// Fields of one StorageItem.
struct ItemInfo {
  uint32_t inUse = 0;
  uint32_t offset = 0;
  uint32_t storedSize = 0;
  uint32_t rawSize = 0;
  uint8_t props[kPropsSize]{};
};

// All 3640 bytes zero, then magic, version tag, name (up to its first NUL), compress flag, stamp.
void HeaderInit(uint8_t* header, const char* name, uint32_t compress, uint32_t stamp);

// The item count as stored, and the number of items that can be meaningful: a
// count above 64 (only a damaged header holds one) is read as 64.
uint16_t HeaderStoredItemCount(const uint8_t* header);
uint32_t HeaderItemCount(const uint8_t* header);
void HeaderSetItemCount(uint8_t* header, uint32_t count);

uint8_t* HeaderItem(uint8_t* header, uint32_t i);
const uint8_t* HeaderItem(const uint8_t* header, uint32_t i);
ItemInfo ReadItem(const uint8_t* header, uint32_t i);
const char* ItemName(const uint8_t* header, uint32_t i);  // 32 bytes, not always NUL-terminated

// Index of the first meaningful item named `name`, or -1.
int32_t HeaderFindItem(const uint8_t* header, const char* name);
// Appends an item in use with stored size raw + 4, recomputing offsets.
// QS_DB_ERR_INVALID_PARA when the 64-entry table is full.
int32_t HeaderAppendItem(uint8_t* header, const char* name, uint32_t rawSize);
// Sets stored size, raw size and properties of item i, recomputing offsets.
void HeaderUpdateItem(uint8_t* header, uint32_t i, uint32_t storedSize, uint32_t rawSize,
                      const uint8_t props[kPropsSize]);
// Removes item i, keeping the order of the others (offsets are not recomputed).
void HeaderRemoveItem(uint8_t* header, uint32_t i);
// Item 0 at 3644, each next one after its predecessor's stored size.
void HeaderRecomputeOffsets(uint8_t* header);

// Judges the first 3644 bytes of a file.
enum class HeaderJudgement {
  Good,     // magic present and the CRC matches
  Foreign,  // no magic: not an image (the caller refuses it)
  Bad,      // magic present but the CRC is wrong
};
HeaderJudgement JudgeHeader(const uint8_t* headerWithCrc);
// Version tag, magic, name, compress flag and stamp all match the storage's.
bool HeaderBelongs(const uint8_t* header, const char* name, uint32_t compress, uint32_t stamp);

// Produces one block from `raw` (rawSize bytes) into `out`, which has room for
// RoundUp4(rawSize) + 4 bytes. With `compress` the payload is what the
// callback produced, and it must be shorter than the raw contents. Writes the
// stored size (rounded payload + CRC) and the properties (zero when stored raw).
// `raw` may be `out` itself when not compressing (contents built in place).
// QS_DB_SUCCESS, or QS_DB_FAILURE after its diagnostic.
int32_t ProduceBlock(const uint8_t* raw, uint32_t rawSize, QS_DB_COMPRESS_FN compress, uint8_t* out,
                     uint32_t* storedSize, uint8_t props[kPropsSize]);

}  // namespace qs
