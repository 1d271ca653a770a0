// Record pool of a table: fixed-size record slots, the free list of empty
// slots and the row-id counter.
//
// The pool is kept in memory as the exact byte image that a table block carries
// as its type-4 section (layout in qs_svr_db_format.h), so a save copies it
// whole. Address fields inside the image hold 0 or the low 32 bits of a real
// address; readers ignore them. Everything is allocated at creation: no record
// operation allocates.
#pragma once

#include <cstdint>
#include <memory>

#include "qs_svr_db.h"
#include "qs_svr_db_format.h"

namespace qs {

// One node per slot; node s always describes slot s. The free nodes form a
// circular doubly linked list whose first and last node the pool keeps.
// Plain data, so the node array comes zeroed from NewArray.
struct PoolNode {
  PoolNode* next;
  PoolNode* prev;
  uint16_t slot;
  bool onFreeList;
};

class RecordPool {
 public:
  // QS_DB_SUCCESS, QS_DB_ERR_INVALID_PARA (null out, record shorter than a row
  // id), QS_DB_ERR_NO_MEMORY; *out is null unless the pool was made whole.
  static int32_t Create(uint16_t capacity, uint16_t recordSize, std::unique_ptr<RecordPool>* out);

  RecordPool() noexcept = default;  // empty until Create; only Create makes usable pools

  uint16_t Capacity() const { return capacity_; }
  uint16_t RecordSize() const { return recordSize_; }
  uint32_t TotalSize() const;    // kRecordPoolHeadSize + data length
  const uint8_t* Image() const;  // TotalSize() bytes, the section image
  uint32_t LastRowId() const;
  void SetLastRowId(QS_DB_ROWID id);

  // Address of slot s, or null when s is out of range.
  // Inline: lookups and the index's passes over its slots call it per record.
  uint8_t* SlotAddress(uint16_t slot) {
    return slot < capacity_ ? image_.get() + kRecordPoolHeadSize + size_t(slot) * recordSize_ : nullptr;
  }
  const uint8_t* SlotAddress(uint16_t slot) const { return const_cast<RecordPool*>(this)->SlotAddress(slot); }

  // SVR_DB_Record_Insert: QS_DB_SUCCESS, QS_DB_ERR_INVALID_PARA, QS_DB_ERR_NO_FREE_NODE
  // (msg::kNoFreeNode printed).
  int32_t Insert(void* callerRecord, QS_DB_ROWID* rowId, uint16_t* slot);
  // SVR_DB_Record_Delete: QS_DB_ERR_INVALID_PARA for a slot beyond the capacity.
  int32_t Delete(uint16_t slot);
  // Copies the stored row id into the caller's buffer, then the buffer into the slot.
  int32_t Update(uint16_t slot, void* callerRecord);
  void Clear();
  // Loads a saved type-4 section of `size` bytes: QS_DB_SUCCESS, QS_DB_ERR_INVALID_PARA,
  // QS_DB_ERR_CAPACITY, QS_DB_ERR_SIZE_MISMATCH.
  // On success, `slotIds` (when given, Capacity() entries) receives every
  // slot's row id, read in the same pass that rebuilds the free list, so the
  // index can be checked against the records without reading them again.
  int32_t RestoreFromSection(const uint8_t* section, uint32_t size, uint32_t* slotIds = nullptr);

  uint32_t DataLength() const;
  uint32_t FreeCount() const { return freeCount_; }
  // Changes whenever row ids may have changed wholesale (clear, restore).
  uint32_t Generation() const { return generation_; }

 private:
  void RebuildFreeList(uint32_t* slotIds = nullptr);
  void Append(PoolNode* node);
  void Unlink(PoolNode* node);
  void StoreListAddresses();

  std::unique_ptr<uint8_t[]> image_;   // the type-4 section image; slot data at kRecordPoolHeadSize
  std::unique_ptr<PoolNode[]> nodes_;  // never saved
  PoolNode* first_ = nullptr;
  PoolNode* last_ = nullptr;
  uint32_t freeCount_ = 0;
  uint32_t generation_ = 0;
  uint16_t capacity_ = 0;
  uint16_t recordSize_ = 0;
};

}  // namespace qs
