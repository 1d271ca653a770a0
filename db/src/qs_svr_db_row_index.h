// Row index of a table: its record slots once in row-id order, for lookup, and
// once in table order, which gives every record its position.
//
// A table block carries the index as its type-3 section (layout in
// qs_svr_db_format.h); the index keeps that byte image and brings it up to date
// when it is asked for (Image), so a save copies it whole. Address fields inside
// the image hold 0 or the low 32 bits of a real address; readers ignore them.
//
// Between saves the two orders live in structures of their own, so a delete
// costs no shift of whole arrays:
// - the row-id order is a sorted array with gaps: a delete marks its entry
//   dead and leaves the row id in place for the search; the array has room for
//   twice the capacity, and closing the gaps once that room is used up costs
//   at most one pass per capacity's worth of inserts;
// - the table order is a chain of fixed blocks of slots: a delete shifts only
//   inside its block, each slot knows its block, and a Fenwick tree over the
//   block counts turns a position into a block once deletes have left gaps.
//   Appends go to the last block; when the blocks run out, or lookups by
//   position that jump about have cost about as much, the blocks are packed.
// Everything is allocated at creation: no record operation allocates.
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
  uint32_t TotalSize() const;  // kRowIndexHeadSize + 2 * L
  const uint8_t* Image();      // TotalSize() bytes, the section image, brought up to date

  // Looks a row id up in the row-id array: 0 with its entry when found, else
  // QS_DB_ERR_NOT_FOUND with the insertion point (0 when the index is empty).
  int32_t Search(QS_DB_ROWID id, uint16_t* rowIdPos);
  int32_t SlotOfRowId(QS_DB_ROWID id, uint16_t* slot) const;
  int32_t Insert(uint16_t slot, uint16_t* position);                // QS_DB_SUCCESS, QS_DB_FAILURE
  int32_t Remove(QS_DB_ROWID id, uint16_t* slot);                   // QS_DB_SUCCESS, QS_DB_FAILURE
  int32_t PositionOfSlot(uint16_t slot, uint16_t* position) const;  // QS_DB_SUCCESS, QS_DB_FAILURE
  uint16_t SlotAt(uint16_t position) const;                         // 0xFFFF when position >= Count()
  // Null when out of range. Inline: reads by position call it per record, and
  // while the order is packed a position is its entry's place.
  uint8_t* AddressAt(uint16_t position) {
    if (position >= count_) return nullptr;
    return pool_->SlotAddress(packed_ ? blocks_[position] : SlotAt(position));
  }
  int32_t SwapPositions(uint16_t a, uint16_t b);  // QS_DB_SUCCESS, QS_DB_ERR_INVALID_PARA
  void Clear();

  // Table-order snapshot for the view editing protocol: QS_DB_SUCCESS, or
  // QS_DB_ERR_NO_MEMORY with no snapshot held.
  int32_t Snapshot();
  // Copies the snapshot back (if any, and only while it names exactly the
  // records held); the snapshot stays until dropped.
  void RestoreSnapshot();
  void DropSnapshot();  // frees the snapshot (the destructor frees it too)

  // Loads a saved type-3 section: QS_DB_SUCCESS, QS_DB_ERR_INVALID_PARA,
  // QS_DB_ERR_CAPACITY, QS_DB_ERR_SIZE_MISMATCH. Each slot
  // number is checked to lie inside the pool; whether the arrays agree with
  // the pool's records is CheckAgainstPool's business, once both are loaded.
  int32_t RestoreFromSection(const uint8_t* section, uint32_t size);
  // After a restore: QS_DB_SUCCESS when the index and its pool describe one table (the
  // table order names every used slot once; the row-id order names the same
  // slots with row ids strictly rising, above 16 and not above the pool's last
  // row id), else QS_DB_ERR_SIZE_MISMATCH (printed). One pass over each array. `slotIds`, when
  // given, holds every slot's row id as the pool's restore read them; without
  // it the records themselves are read.
  int32_t CheckAgainstPool(const uint32_t* slotIds = nullptr);

  RecordPool* Pool() const { return pool_; }
  bool HasSnapshot() const { return snapshot_ != nullptr; }

 private:
  static constexpr uint32_t kBlock = 128;         // slots per table-order block
  static constexpr uint16_t kDeadEntry = 0xFFFF;  // a row-id entry whose record is gone

  uint16_t OrderAt(uint16_t i) const;  // in the image
  uint16_t ByIdAt(uint16_t i) const;   // in the image
  void EnsureKeys() const;
  // First row-id entry among the first n whose row id is not below k (n when none); n > 0.
  uint32_t LowerBound(QS_DB_ROWID k, uint32_t n) const;
  // The row-id entry of a live record with row id k, or -1.
  int32_t FindLive(QS_DB_ROWID k) const;
  void CloseIdGaps() const;  // drops dead row-id entries

  // Table order.
  void LoadOrder(const uint8_t* flat, uint16_t n);  // packs n slot numbers (image byte order)
  void FlattenOrder(uint8_t* out) const;            // the order as slot numbers in image byte order
  void PackOrder();
  void AppendToOrder(uint16_t slot);
  bool FindInBlock(uint16_t slot, uint32_t* block, uint32_t* offset) const;
  void Locate(uint32_t position, uint32_t* block, uint32_t* offset) const;
  uint32_t BlockStart(uint32_t block) const;
  void Unpack();  // builds the Fenwick tree once a delete leaves a gap
  void FenwickAdd(uint32_t block, int32_t delta);
  void Touch() { imageCurrent_ = false; }

  // Row-id order: keys_[i] is the row id of the record in slot ids_[i]; both
  // hold idLen_ entries, idDead_ of them dead, row ids strictly rising.
  mutable std::unique_ptr<uint32_t[]> keys_;
  mutable std::unique_ptr<uint16_t[]> ids_;
  mutable uint32_t idLen_ = 0;
  mutable uint32_t idDead_ = 0;
  uint32_t idRoom_ = 0;  // entries keys_ and ids_ hold: twice the capacity
  mutable bool keysValid_ = false;
  mutable uint32_t keysGeneration_ = 0;

  // Table order: block b holds blockCount_[b] slots at blocks_[b * kBlock];
  // blocks after tail_ are empty. packed_: every block before tail_ is full,
  // so a position maps to its block by division and the Fenwick tree is unused.
  std::unique_ptr<uint16_t[]> blocks_;
  std::unique_ptr<uint16_t[]> blockCount_;
  std::unique_ptr<uint32_t[]> fenwick_;  // 1-based over the block counts, valid while !packed_
  std::unique_ptr<uint16_t[]> blockOf_;  // per pool slot: the block that holds it (when it is in the order)
  uint32_t blockTotal_ = 0;
  uint32_t fenwickTop_ = 0;  // highest power of two not above blockTotal_
  uint32_t tail_ = 0;
  bool packed_ = true;
  // Last block a position was found in, so a walk by position finds the next one without a search.
  mutable uint32_t cursorBlock_ = 0;
  mutable uint32_t cursorStart_ = 0;
  mutable bool cursorValid_ = false;
  mutable uint32_t jumps_ = 0;  // tree searches since the order was last packed

  uint16_t count_ = 0;
  // The image holds count_ live entries in each array; entries from count_ up
  // to highWater_ are zero in a current image; from highWater_ on the image's
  // own bytes stand (a restored section's, never written since).
  uint16_t highWater_ = 0;
  bool imageCurrent_ = true;

  std::unique_ptr<uint8_t[]> seen_;  // a mark per slot of the pool, for CheckAgainstPool
  uint32_t seenSize_ = 0;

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
