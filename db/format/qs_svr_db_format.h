// Byte layout of a database image: every offset and size that reaches a file.
//
// All multi-byte numbers are little-endian (see byte_order.h). Address fields
// held pointers of the writer's memory; they occupy kAddrSize bytes whatever
// the pointer width, are written as zero and are ignored by readers. db/doc/image-format.md describes the
// same layout in prose and tables; the static_asserts below tie the pieces together, so a change here that
// breaks the file format fails to compile.
#pragma once

#include <cstdint>

#include "qs_svr_db.h"

namespace qs {

// ---- Common ---------------------------------------------------------------

// "DAOL" read as a little-endian u32: begins the image header and the raw
// contents of every block.
constexpr uint32_t kMagic = 0x4C4F4144u;
constexpr char kVersionTag[4] = {'K', 'V', '0', '2'};
constexpr uint32_t kNameSize = 32;  // names of storages, tables, views, slave tables
constexpr uint32_t kAddrSize = 4;   // an address field in an image
constexpr uint32_t kRowIdSize = 4;  // the row id that begins every record
constexpr uint32_t kSlotSize = 2;   // a u16 slot number or table position in an array

static_assert(kNameSize == QS_DB_NAME_LEN);

// ---- Image header (StorageHeader) at file offset 0 ------------------------

constexpr uint32_t kHeaderOffMagic = 0;
constexpr uint32_t kHeaderOffVersion = 4;
constexpr uint32_t kHeaderOffName = 8;
constexpr uint32_t kHeaderOffCompress = 40;
constexpr uint32_t kHeaderOffStamp = 44;
constexpr uint32_t kHeaderOffItemCount = 48;  // u16, then 6 zero bytes
constexpr uint32_t kStorageItemTableOffset = 56;
constexpr uint32_t kStorageItemSize = 56;
constexpr uint32_t kStorageMaxItems = 64;
constexpr uint32_t kStorageHeaderSize = 3640;
// The header's CRC follows it; the first block starts right after that CRC.
constexpr uint32_t kHeaderCrcOffset = kStorageHeaderSize;
constexpr uint32_t kStorageHeaderWithCrc = 3644;

static_assert(kHeaderOffName + kNameSize == kHeaderOffCompress);
static_assert(kStorageItemTableOffset + kStorageMaxItems * kStorageItemSize == kStorageHeaderSize);

// ---- One item (StorageItem) of the header's item table --------------------

constexpr uint32_t kItemOffInUse = 0;
constexpr uint32_t kItemOffName = 4;
constexpr uint32_t kItemOffOffset = 36;
constexpr uint32_t kItemOffStored = 40;
constexpr uint32_t kItemOffRaw = 44;
constexpr uint32_t kItemOffProps = 48;
constexpr uint32_t kPropsSize = 5;  // compression properties, then 3 zero bytes

static_assert(kItemOffName + kNameSize == kItemOffOffset);
static_assert(kItemOffProps + kPropsSize + 3 == kStorageItemSize);

// ---- Block framing --------------------------------------------------------

// A block is its payload, zero bytes up to a multiple of kBlockAlign, then a
// CRC of kCrcSize bytes over the payload and that fill.
constexpr uint32_t kBlockAlign = 4;
constexpr uint32_t kCrcSize = 4;

static_assert(kHeaderCrcOffset + kCrcSize == kStorageHeaderWithCrc);

// ---- Table block head (TableImageHead) ------------------------------------

constexpr uint32_t kTableHeadOffMagic = 0;
constexpr uint32_t kTableHeadOffSectionCount = 4;  // u16, then 2 zero bytes
constexpr uint32_t kTableHeadOffSections = 8;
constexpr uint32_t kSectionDescriptorSize = 44;
constexpr uint32_t kMaxSections = 128;
constexpr uint32_t kTableHeadLastRowIdOffset = 5640;
constexpr uint32_t kTableHeadSize = 5644;

static_assert(kTableHeadOffSections + kMaxSections * kSectionDescriptorSize == kTableHeadLastRowIdOffset);
static_assert(kTableHeadLastRowIdOffset + kRowIdSize == kTableHeadSize);

// One section descriptor.
constexpr uint32_t kDescOffType = 0;
constexpr uint32_t kDescOffName = 4;
constexpr uint32_t kDescOffAddr = 36;
constexpr uint32_t kDescOffSize = 40;

static_assert(kDescOffName + kNameSize == kDescOffAddr);
static_assert(kDescOffSize + 4 == kSectionDescriptorSize);

// Section types.
constexpr uint32_t kSectionRowIndex = 3;
constexpr uint32_t kSectionRecordPool = 4;
constexpr uint32_t kSectionView = 5;

// ---- Record pool section (type 4) -----------------------------------------

constexpr uint32_t kPoolOffTotal = 0;
constexpr uint32_t kPoolOffCapacity = 4;
constexpr uint32_t kPoolOffRecordSize = 6;
constexpr uint32_t kPoolOffDataAddr = 8;
constexpr uint32_t kPoolOffDataLength = 12;
constexpr uint32_t kPoolOffLastRowId = 16;
constexpr uint32_t kPoolOffFreeFirst = 20;
constexpr uint32_t kPoolOffFreeLast = 24;
constexpr uint32_t kPoolOffNodesAddr = 28;
// Slot s at kRecordPoolHeadSize + s x record size; the data length is
// capacity x record size rounded up to a multiple of 4.
constexpr uint32_t kRecordPoolHeadSize = 32;

static_assert(kPoolOffNodesAddr + kAddrSize == kRecordPoolHeadSize);

// ---- Row index section (type 3) -------------------------------------------

constexpr uint32_t kIndexOffTotal = 0;
constexpr uint32_t kIndexOffCapacity = 4;
constexpr uint32_t kIndexOffCount = 6;
constexpr uint32_t kIndexOffSnapshotAddr = 8;
// What the snapshot address fields of a row index and a view hold while an
// edit is open (0 otherwise): a fixed value rather than the address, so that
// a save during an edit gives the same bytes every time.
constexpr uint32_t kSnapshotOpenMark = 1;
constexpr uint32_t kIndexOffPoolAddr = 12;
constexpr uint32_t kIndexOffAddrFnAddr = 16;
constexpr uint32_t kIndexOffByIdAddr = 20;
constexpr uint32_t kIndexOffOrderAddr = 24;
// Then two slot arrays of L = capacity x kSlotSize rounded up to a multiple
// of 4 bytes each: table order at kRowIndexHeadSize, row-id order after it.
constexpr uint32_t kRowIndexHeadSize = 28;

static_assert(kIndexOffOrderAddr + kAddrSize == kRowIndexHeadSize);

// ---- View section (type 5) ------------------------------------------------

constexpr uint32_t kViewOffTotalSize = 0;
constexpr uint32_t kViewOffName = 4;
constexpr uint32_t kViewOffMaxEntries = 36;  // u16, then 2 bytes with no meaning
constexpr uint32_t kViewOffAuto = 40;
constexpr uint32_t kViewOffSave = 44;
constexpr uint32_t kViewOffOrder = 48;
constexpr uint32_t kViewOffCompare = 52;
constexpr uint32_t kViewOffFilter = 56;
constexpr uint32_t kViewOffUser = 60;
constexpr uint32_t kViewOffRecSize = 64;
constexpr uint32_t kViewOffCount = 66;
constexpr uint32_t kViewOffIndex = 68;
constexpr uint32_t kViewOffSnapshot = 72;
constexpr uint32_t kViewOffEntryArray = 76;
constexpr uint32_t kViewOffOne = 80;  // u32 that always holds 1
constexpr uint32_t kViewHeadSize = 84;
// The entry array (max entries x kSlotSize bytes, rounded up to a multiple of 4)
// follows the head.
constexpr uint32_t kViewEntriesOffset = kViewHeadSize;

static_assert(kViewOffName + kNameSize == kViewOffMaxEntries);
static_assert(kViewOffOne + 4 == kViewHeadSize);

// ---- Slave-table block (the whole object is the block's raw contents) -----

constexpr uint32_t kSlaveOffMagic = 0;
constexpr uint32_t kSlaveOffTotalSize = 4;
constexpr uint32_t kSlaveOffStorage = 8;
constexpr uint32_t kSlaveOffTable = 12;
constexpr uint32_t kSlaveOffTableName = 16;
constexpr uint32_t kSlaveOffName = 48;
constexpr uint32_t kSlaveOffEntryCount = 80;
constexpr uint32_t kSlaveOffEntrySize = 82;
constexpr uint32_t kSlaveOffDataAddress = 84;
constexpr uint32_t kSlaveOffDataLength = 88;
constexpr uint32_t kSlaveOffOne = 92;  // u32 that always holds 1
// The data area (entry count x entry size, rounded up to a multiple of 4) follows.
constexpr uint32_t kSlaveHeadSize = 96;

static_assert(kSlaveOffTableName + kNameSize == kSlaveOffName);
static_assert(kSlaveOffName + kNameSize == kSlaveOffEntryCount);
static_assert(kSlaveOffOne + 4 == kSlaveHeadSize);

}  // namespace qs
