// Row index of a table: its record slots once in row-id order, for lookup, and
// once in table order, which gives every record its position.
//
// The index is kept in memory as the exact byte image that a table block
// carries as its type-3 section (layout in qs_svr_db_format.h), so a save
// copies it whole. Address fields inside the image hold 0 or the low 32 bits of
// a real address; readers ignore them. Everything is allocated at creation: no
// record operation allocates.
#pragma once

#include <cstdint>
#include <memory>

#include "qs_svr_db.h"
#include "qs_svr_db_record_pool.h"

namespace qs {

class RowIndex {
 public:
  // QS_DB_SUCCESS, QS_DB_ERR_INVALID_PARA (null out or pool),
  // QS_DB_ERR_NO_MEMORY; *out is null unless the index was made whole. The
  // pool must outlive the index.
  static int32_t Create(uint16_t capacity, RecordPool* pool, std::unique_ptr<RowIndex>* out);

  RowIndex() noexcept = default;  // empty until Create; only Create makes usable indexes

  uint16_t Capacity() const;
  uint16_t Count() const;
  uint32_t TotalSize() const;    // kRowIndexHeadSize + 2 * L
  const uint8_t* Image() const;  // TotalSize() bytes, the section image

  // Looks a row id up in the row-id array: 0 with its entry when found, else
  // 0x20004 with the insertion point (0 when the index is empty).
  int32_t Search(QS_DB_ROWID id, uint16_t* rowIdPos) const;
  int32_t SlotOfRowId(QS_DB_ROWID id, uint16_t* slot) const;
  int32_t Insert(uint16_t slot, uint16_t* position);                // 0, -1
  int32_t Remove(QS_DB_ROWID id, uint16_t* slot);                   // 0, -1
  int32_t PositionOfSlot(uint16_t slot, uint16_t* position) const;  // 0, -1
  uint16_t SlotAt(uint16_t position) const;                         // 0xFFFF when position >= Count()
  uint8_t* AddressAt(uint16_t position);                            // null when out of range
  int32_t SwapPositions(uint16_t a, uint16_t b);                    // 0, 0x20001
  void Clear();

  // Table-order snapshot for the view editing protocol: QS_DB_SUCCESS, or
  // QS_DB_ERR_NO_MEMORY with no snapshot held.
  int32_t Snapshot();
  // Copies the snapshot back (if any, and only while it names exactly the
  // records held); the snapshot stays until dropped.
  void RestoreSnapshot();
  void DropSnapshot();  // frees the snapshot (the destructor frees it too)

  // Loads a saved type-3 section: 0, 0x20001, 0x2000C, 0x20009. Each slot
  // number is checked to lie inside the pool; whether the arrays agree with
  // the pool's records is CheckAgainstPool's business, once both are loaded.
  int32_t RestoreFromSection(const uint8_t* section, uint32_t size);
  // After a restore: 0 when the index and its pool describe one table (the
  // table order names every used slot once; the row-id order names the same
  // slots with row ids strictly rising, above 16 and not above the pool's last
  // row id), else 0x20009 (printed). One pass over each array. `slotIds`, when
  // given, holds every slot's row id as the pool's restore read them; without
  // it the records themselves are read.
  int32_t CheckAgainstPool(const uint32_t* slotIds = nullptr);

  RecordPool* Pool() const { return pool_; }
  bool HasSnapshot() const { return snapshot_ != nullptr; }

 private:
  uint16_t OrderAt(uint16_t i) const;
  uint16_t ByIdAt(uint16_t i) const;
  void SetCount(uint16_t n);
  void EnsureKeys() const;
  // First row-id entry whose row id is not below k (count when none); count > 0.
  uint32_t LowerBound(QS_DB_ROWID k, uint32_t count) const;

  // Row ids of the row-id array entries, kept beside the image so a lookup
  // walks one small contiguous array instead of probing scattered records.
  // Never saved; rebuilt from the records after a clear or restore.
  std::unique_ptr<uint32_t[]> keys_;
  std::unique_ptr<uint8_t[]> seen_;  // a mark per slot of the pool, for CheckAgainstPool
  uint32_t seenSize_ = 0;
  mutable bool keysValid_ = false;
  mutable uint32_t keysGeneration_ = 0;

  std::unique_ptr<uint8_t[]> image_;     // the type-3 section image
  uint8_t* order_ = nullptr;             // table-order array, inside image_ at kRowIndexHeadSize
  uint8_t* byId_ = nullptr;              // row-id array, right after the table-order array
  RecordPool* pool_ = nullptr;           // the table's; not owned
  std::unique_ptr<uint8_t[]> snapshot_;  // table order saved while a view edit is open
  uint16_t snapshotCount_ = 0;
  uint16_t capacity_ = 0;
  uint32_t arrayBytes_ = 0;  // L
};

}  // namespace qs
