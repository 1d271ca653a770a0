// Record pool and row index of a table.
//
// Both are kept in memory as the exact byte images that a table block carries
// (record pool = section type 4, row index = section type 3), so a save copies
// them whole. Address fields inside the images hold 0 or the low 32 bits of a
// real address; readers ignore them. Everything is allocated at creation:
// no record operation allocates.
#pragma once

#include <cstdint>

#include "qs_svr_db.h"

namespace qs {

// One node per slot; node s always describes slot s. The free nodes form a
// circular doubly linked list whose first and last node the pool keeps.
struct PoolNode {
  PoolNode* next = nullptr;
  PoolNode* prev = nullptr;
  uint16_t slot = 0;
  bool onFreeList = false;
};

class RecordPool {
 public:
  // 0, 0x20001 (null out), 0x20005.
  static int32_t Create(uint16_t capacity, uint16_t recordSize, RecordPool** out);
  static void Destroy(RecordPool* pool);  // null is fine

  uint16_t Capacity() const;
  uint16_t RecordSize() const;
  uint32_t TotalSize() const;    // 32 + data length
  const uint8_t* Image() const;  // TotalSize() bytes, the section image
  uint32_t LastRowId() const;
  void SetLastRowId(QS_DB_ROWID id);

  // Address of slot s, or null when s is out of range.
  uint8_t* SlotAddress(uint16_t slot);
  const uint8_t* SlotAddress(uint16_t slot) const;

  // SVR_DB_Record_Insert: 0x20001, 0x2000E ("No Free Node!\n").
  int32_t Insert(void* callerRecord, QS_DB_ROWID* rowId, uint16_t* slot);
  // SVR_DB_Record_Delete: 0x20001 for a slot beyond the capacity.
  int32_t Delete(uint16_t slot);
  // Copies the stored row id into the caller's buffer, then the buffer into the slot.
  int32_t Update(uint16_t slot, void* callerRecord);
  void Clear();
  // Loads a saved type-4 section of `size` bytes: 0, 0x20001, 0x2000C, 0x20009.
  int32_t RestoreFromSection(const uint8_t* section, uint32_t size);

  uint32_t DataLength() const;
  uint32_t FreeCount() const { return freeCount_; }
  // Changes whenever row ids may have changed wholesale (clear, restore).
  uint32_t Generation() const { return generation_; }

 private:
  RecordPool() = default;
  void RebuildFreeList();
  void Append(PoolNode* node);
  void Unlink(PoolNode* node);
  void StoreListAddresses();

  uint8_t* image_ = nullptr;   // the type-4 section image; slot data at offset 32
  PoolNode* nodes_ = nullptr;  // never saved
  PoolNode* first_ = nullptr;
  PoolNode* last_ = nullptr;
  uint32_t freeCount_ = 0;
  uint32_t generation_ = 0;
  uint16_t capacity_ = 0;
  uint16_t recordSize_ = 0;
};

class RowIndex {
 public:
  // 0, 0x20001, 0x20005.
  static int32_t Create(uint16_t capacity, RecordPool* pool, RowIndex** out);
  static void Destroy(RowIndex* index);

  uint16_t Capacity() const;
  uint16_t Count() const;
  uint32_t TotalSize() const;    // 28 + 2 * L
  const uint8_t* Image() const;  // TotalSize() bytes, the section image

  // Binary search of the row-id array: 0 found, 0x20004 with the insertion point, -1.
  int32_t Search(QS_DB_ROWID id, uint16_t* rowIdPos) const;
  int32_t SlotOfRowId(QS_DB_ROWID id, uint16_t* slot) const;
  int32_t Insert(uint16_t slot, uint16_t* position);                // 0, -1
  int32_t Remove(QS_DB_ROWID id, uint16_t* slot);                   // 0, -1
  int32_t PositionOfSlot(uint16_t slot, uint16_t* position) const;  // 0, -1
  uint16_t SlotAt(uint16_t position) const;                         // 0xFFFF when position >= Count()
  uint8_t* AddressAt(uint16_t position);                            // null when out of range
  int32_t SwapPositions(uint16_t a, uint16_t b);                    // 0, 0x20001
  void Clear();

  // Table-order snapshot for the view editing protocol.
  int32_t Snapshot();  // 0, 0x20005
  // Copies the snapshot back (if any, and only while it names exactly the
  // records held); the snapshot stays until dropped.
  void RestoreSnapshot();
  void DropSnapshot();  // frees the snapshot (Destroy frees it too)

  // Loads a saved type-3 section: 0, 0x20001, 0x2000C, 0x20009.
  int32_t RestoreFromSection(const uint8_t* section, uint32_t size);

  RecordPool* Pool() const { return pool_; }
  bool HasSnapshot() const { return snapshot_ != nullptr; }

 private:
  RowIndex() = default;
  uint16_t OrderAt(uint16_t i) const;
  uint16_t ByIdAt(uint16_t i) const;
  bool RowIdOfEntry(uint16_t i, QS_DB_ROWID* id) const;  // false when the slot has no address
  void SetCount(uint16_t n);
  bool EnsureKeys() const;

  // Row ids of the row-id array entries, kept beside the image so a lookup
  // walks one small contiguous array instead of probing scattered records.
  // Never saved; rebuilt from the records after a clear or restore.
  uint32_t* keys_ = nullptr;
  mutable bool keysValid_ = false;
  mutable uint32_t keysGeneration_ = 0;

  uint8_t* image_ = nullptr;  // the type-3 section image
  uint8_t* order_ = nullptr;  // table-order array, image_ + 28
  uint8_t* byId_ = nullptr;   // row-id array, image_ + 28 + L
  RecordPool* pool_ = nullptr;
  uint8_t* snapshot_ = nullptr;  // table order saved while a view edit is open
  uint16_t snapshotCount_ = 0;
  uint16_t capacity_ = 0;
  uint32_t arrayBytes_ = 0;  // L
};

}  // namespace qs
