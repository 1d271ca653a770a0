// Row index. See qs_svr_db_row_index.h for the contract.
#include "qs_svr_db_row_index.h"

#include <algorithm>
#include <cstring>

#include "byte_order.h"
#include "qs_svr_db_format.h"
#include "qs_svr_db_frame.h"

namespace qs {

namespace {

constexpr uint16_t kNoSlot = 0xFFFF;

uint32_t IndexArrayBytes(uint16_t capacity) {
  return RoundUp4(uint32_t(capacity) * kSlotSize);
}

// The record-address function whose address the index image records.
uint8_t* RecordAddress(RecordPool* pool, uint16_t slot) {
  return pool->SlotAddress(slot);
}

}  // namespace

int32_t RowIndex::Create(uint16_t capacity, RecordPool* pool, std::unique_ptr<RowIndex>* out) {
  if (out == nullptr || pool == nullptr) {
    PrintParamError();
    return QS_DB_ERR_INVALID_PARA;
  }
  out->reset();
  std::unique_ptr<RowIndex> index = NewObject<RowIndex>();
  if (index == nullptr) {
    PrintErrno(QS_DB_ERR_NO_MEMORY);
    return QS_DB_ERR_NO_MEMORY;
  }
  const uint32_t l = IndexArrayBytes(capacity);
  const uint32_t total = kRowIndexHeadSize + 2u * l;
  index->image_ = NewArray<uint8_t>(total);
  if (index->image_ == nullptr) {
    PrintErrno(QS_DB_ERR_NO_MEMORY);
    return QS_DB_ERR_NO_MEMORY;
  }
  index->keys_ = NewArray<uint32_t>(capacity == 0 ? 1 : capacity);
  if (index->keys_ == nullptr) {
    PrintErrno(QS_DB_ERR_NO_MEMORY);
    return QS_DB_ERR_NO_MEMORY;
  }
  // Slot numbers are checked against the pool, so the marks cover its slots.
  index->seenSize_ = uint32_t(std::max(capacity, pool->Capacity())) + 1;
  index->seen_ = NewArray<uint8_t>(index->seenSize_);
  if (index->seen_ == nullptr) {
    PrintErrno(QS_DB_ERR_NO_MEMORY);
    return QS_DB_ERR_NO_MEMORY;
  }
  index->keysValid_ = true;
  index->keysGeneration_ = pool->Generation();
  index->capacity_ = capacity;
  index->arrayBytes_ = l;
  index->pool_ = pool;
  uint8_t* img = index->image_.get();
  index->order_ = img + kRowIndexHeadSize;
  index->byId_ = index->order_ + l;
  PutU32(img + kIndexOffTotal, total);
  PutU16(img + kIndexOffCapacity, capacity);
  PutU16(img + kIndexOffCount, 0);
  PutU32(img + kIndexOffSnapshotAddr, 0);
  PutAddr(img + kIndexOffPoolAddr, pool);
  PutAddr(img + kIndexOffAddrFnAddr, reinterpret_cast<const void*>(&RecordAddress));
  PutAddr(img + kIndexOffByIdAddr, index->byId_);
  PutAddr(img + kIndexOffOrderAddr, index->order_);
  *out = std::move(index);
  return QS_DB_SUCCESS;
}

uint16_t RowIndex::Capacity() const {
  return capacity_;
}
uint16_t RowIndex::Count() const {
  return GetU16(image_.get() + kIndexOffCount);
}
void RowIndex::SetCount(uint16_t n) {
  PutU16(image_.get() + kIndexOffCount, n);
}
uint32_t RowIndex::TotalSize() const {
  return GetU32(image_.get() + kIndexOffTotal);
}
const uint8_t* RowIndex::Image() const {
  return image_.get();
}
uint16_t RowIndex::OrderAt(uint16_t i) const {
  return GetU16(order_ + kSlotSize * i);
}
uint16_t RowIndex::ByIdAt(uint16_t i) const {
  return GetU16(byId_ + kSlotSize * i);
}

void RowIndex::EnsureKeys() const {
  if (keysValid_ && keysGeneration_ == pool_->Generation()) return;
  // Every entry names a slot of the pool: inserts take slots from the pool and
  // a restored section is checked slot by slot before it is used.
  const uint16_t count = Count();
  for (uint16_t i = 0; i < count; ++i) keys_[i] = GetU32(RecordAddress(pool_, ByIdAt(i)));
  keysValid_ = true;
  keysGeneration_ = pool_->Generation();
}

uint32_t RowIndex::LowerBound(QS_DB_ROWID k, uint32_t count) const {
  const uint32_t* keys = keys_.get();
  const QS_DB_ROWID first = keys[0];
  const QS_DB_ROWID last = keys[count - 1];
  if (k > last) return count;  // the usual case when inserting
  if (k <= first) return 0;
  // Now first < k <= last, so the answer lies in 1 .. count - 1. Row ids are
  // handed out in increasing order and only deletes leave gaps, so k's share of
  // the range first .. last predicts its entry closely; from that guess a
  // search that doubles its step brackets the answer in a few probes wherever
  // it lies, and bisection finishes inside the bracket. Every index stays below
  // count even if the keys were out of order.
  const uint32_t guess = uint32_t(uint64_t(k - first) * (count - 1) / (last - first));
  uint32_t lo = 0;  // keys[lo] < k <= keys[hi] from here on
  uint32_t hi = 0;
  if (keys[guess] < k) {
    lo = guess;
    uint32_t step = 1;
    hi = lo + 1;
    while (hi < count - 1 && keys[hi] < k) {
      lo = hi;
      step *= 2;
      hi = lo + step;
    }
    hi = std::min(hi, count - 1);
  } else {
    hi = guess;
    uint32_t step = 1;
    while (hi > step && keys[hi - step] >= k) {
      hi -= step;
      step *= 2;
    }
    lo = hi > step ? hi - step : 0;
  }
  while (hi - lo > 1) {
    const uint32_t mid = lo + (hi - lo) / 2;
    if (keys[mid] < k) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return hi;
}

int32_t RowIndex::Search(QS_DB_ROWID k, uint16_t* rowIdPos) const {
  uint16_t ignored = 0;
  uint16_t& pos = rowIdPos != nullptr ? *rowIdPos : ignored;
  const uint32_t count = Count();
  if (count == 0) {
    pos = 0;
    return QS_DB_ERR_NOT_FOUND;
  }
  EnsureKeys();
  // Row ids in the row-id array are unique and ascending, so the first entry
  // not below k is both the match and the insertion point.
  const uint32_t at = LowerBound(k, count);
  pos = uint16_t(at);
  return at < count && keys_[at] == k ? QS_DB_SUCCESS : QS_DB_ERR_NOT_FOUND;
}

int32_t RowIndex::SlotOfRowId(QS_DB_ROWID id, uint16_t* slot) const {
  uint16_t pos = 0;
  const int32_t status = Search(id, &pos);
  if (status == QS_DB_SUCCESS && slot != nullptr) *slot = ByIdAt(pos);
  return status;
}

int32_t RowIndex::Insert(uint16_t slot, uint16_t* position) {
  const uint16_t count = Count();
  const uint8_t* rec = RecordAddress(pool_, slot);
  if (rec == nullptr || count >= capacity_) {
    PrintErrno(QS_DB_FAILURE);
    return QS_DB_FAILURE;
  }
  uint16_t at = 0;
  const QS_DB_ROWID id = GetU32(rec);
  if (Search(id, &at) != QS_DB_ERR_NOT_FOUND) return QS_DB_FAILURE;  // already indexed
  // Search has brought the keys up to date.
  std::memmove(keys_.get() + at + 1, keys_.get() + at, sizeof(uint32_t) * (count - at));
  keys_[at] = id;
  std::memmove(byId_ + kSlotSize * (at + 1u), byId_ + kSlotSize * at, kSlotSize * (count - at));
  PutU16(byId_ + kSlotSize * at, slot);
  PutU16(order_ + kSlotSize * count, slot);
  SetCount(uint16_t(count + 1));
  if (position != nullptr) *position = count;
  return QS_DB_SUCCESS;
}

int32_t RowIndex::Remove(QS_DB_ROWID id, uint16_t* slot) {
  uint16_t at = 0;
  if (Search(id, &at) != QS_DB_SUCCESS) {
    PrintErrno(QS_DB_FAILURE);
    return QS_DB_FAILURE;
  }
  const uint16_t s = ByIdAt(at);
  uint16_t j = 0;
  if (PositionOfSlot(s, &j) != QS_DB_SUCCESS) {
    PrintErrno(QS_DB_FAILURE);
    return QS_DB_FAILURE;
  }
  const uint16_t count = Count();
  std::memmove(order_ + kSlotSize * j, order_ + kSlotSize * (j + 1u), kSlotSize * (count - j - 1u));
  std::memmove(byId_ + kSlotSize * at, byId_ + kSlotSize * (at + 1u), kSlotSize * (count - at - 1u));
  std::memmove(keys_.get() + at, keys_.get() + at + 1, sizeof(uint32_t) * (count - at - 1u));
  PutU16(order_ + kSlotSize * (count - 1u), 0);
  PutU16(byId_ + kSlotSize * (count - 1u), 0);
  SetCount(uint16_t(count - 1));
  if (slot != nullptr) *slot = s;
  return QS_DB_SUCCESS;
}

int32_t RowIndex::PositionOfSlot(uint16_t slot, uint16_t* position) const {
  const uint32_t count = Count();
  // Compare stored bytes against the slot's little-endian form, a block of
  // entries at a time without an early exit so the compiler can vectorise;
  // delete by row id spends most of its time here.
  uint16_t needle = 0;
  PutU16(reinterpret_cast<uint8_t*>(&needle), slot);
  constexpr uint32_t kBlock = 32;
  uint32_t p = 0;
  for (; p + kBlock <= count; p += kBlock) {
    uint16_t block[kBlock];
    std::memcpy(block, order_ + kSlotSize * p, sizeof block);
    uint16_t least = 0xFFFF;  // 0 exactly when some entry equals the needle
    for (uint32_t i = 0; i < kBlock; ++i) least = std::min<uint16_t>(least, uint16_t(block[i] ^ needle));
    if (least == 0) break;
  }
  for (; p < count; ++p) {
    uint16_t entry;
    std::memcpy(&entry, order_ + kSlotSize * p, kSlotSize);
    if (entry == needle) {
      if (position != nullptr) *position = uint16_t(p);
      return QS_DB_SUCCESS;
    }
  }
  return QS_DB_FAILURE;
}

uint16_t RowIndex::SlotAt(uint16_t position) const {
  return position < Count() ? OrderAt(position) : kNoSlot;
}

uint8_t* RowIndex::AddressAt(uint16_t position) {
  if (position >= Count()) return nullptr;
  return RecordAddress(pool_, OrderAt(position));
}

int32_t RowIndex::SwapPositions(uint16_t a, uint16_t b) {
  const uint16_t count = Count();
  if (a >= count || b >= count) return QS_DB_ERR_INVALID_PARA;
  const uint16_t sa = OrderAt(a);
  PutU16(order_ + kSlotSize * a, OrderAt(b));
  PutU16(order_ + kSlotSize * b, sa);
  return QS_DB_SUCCESS;
}

void RowIndex::Clear() {
  const uint16_t count = Count();
  std::memset(order_, 0, kSlotSize * count);
  std::memset(byId_, 0, kSlotSize * count);
  SetCount(0);
  keysValid_ = true;
  keysGeneration_ = pool_->Generation();
}

int32_t RowIndex::Snapshot() {
  DropSnapshot();
  const uint16_t count = Count();
  // Written whole below; an empty order still gets a buffer, so HasSnapshot holds.
  std::unique_ptr<uint8_t[]> copy = NewBuffer(count == 0 ? kSlotSize : kSlotSize * count);
  if (copy == nullptr) {
    PrintErrno(QS_DB_ERR_NO_MEMORY);
    return QS_DB_ERR_NO_MEMORY;
  }
  std::memcpy(copy.get(), order_, kSlotSize * count);
  snapshot_ = std::move(copy);
  snapshotCount_ = count;
  PutU32(image_.get() + kIndexOffSnapshotAddr, kSnapshotOpenMark);
  return QS_DB_SUCCESS;
}

void RowIndex::RestoreSnapshot() {
  if (snapshot_ == nullptr) return;
  // Records inserted or deleted since the snapshot would leave the table
  // order naming free slots and losing live ones, so the order is put back
  // only while it still covers exactly the records held: the same count,
  // every saved slot still in use (the saved slots are distinct).
  if (snapshotCount_ != Count()) return;
  for (uint16_t i = 0; i < snapshotCount_; ++i) {
    const uint8_t* rec = RecordAddress(pool_, GetU16(snapshot_.get() + kSlotSize * i));
    if (rec == nullptr || GetU32(rec) == QS_DB_INVALID_ID) return;
  }
  std::memcpy(order_, snapshot_.get(), kSlotSize * snapshotCount_);
}

void RowIndex::DropSnapshot() {
  snapshot_.reset();
  snapshotCount_ = 0;
  PutU32(image_.get() + kIndexOffSnapshotAddr, 0);
}

int32_t RowIndex::RestoreFromSection(const uint8_t* d, uint32_t z) {
  int32_t status = QS_DB_SUCCESS;
  uint16_t dCapacity = 0;
  uint16_t dCount = 0;
  uint32_t dl = 0;
  if (d == nullptr) {
    status = QS_DB_ERR_INVALID_PARA;
  } else if (z < kRowIndexHeadSize) {
    status = QS_DB_ERR_SIZE_MISMATCH;
  } else {
    dCapacity = GetU16(d + kIndexOffCapacity);
    dCount = GetU16(d + kIndexOffCount);
    dl = IndexArrayBytes(dCapacity);
    if (dCapacity > capacity_) {
      status = QS_DB_ERR_CAPACITY;
    } else if (z > TotalSize()) {
      status = QS_DB_ERR_SIZE_MISMATCH;
    } else if (z < kRowIndexHeadSize + 2u * dl || dCount > dCapacity) {
      // Truncated arrays or a count they cannot hold: a damaged section.
      status = QS_DB_ERR_SIZE_MISMATCH;
    } else {
      // Every slot number must name a slot of this table, or lookups
      // would reach outside the pool.
      const uint8_t* dOrder = d + kRowIndexHeadSize;
      const uint8_t* dById = dOrder + dl;
      const uint16_t slots = pool_->Capacity();
      for (uint32_t i = 0; i < dCount && status == QS_DB_SUCCESS; ++i) {
        if (GetU16(dOrder + kSlotSize * i) >= slots || GetU16(dById + kSlotSize * i) >= slots)
          status = QS_DB_ERR_SIZE_MISMATCH;
      }
    }
  }
  if (status != QS_DB_SUCCESS) {
    PrintErrno(status);
    return status;
  }
  SetCount(dCount);
  std::memcpy(order_, d + kRowIndexHeadSize, dl);
  std::memcpy(byId_, d + kRowIndexHeadSize + dl, dl);
  keysValid_ = false;  // rebuilt by CheckAgainstPool or the next lookup
  return QS_DB_SUCCESS;
}

int32_t RowIndex::CheckAgainstPool(const uint32_t* slotIds) {
  const uint32_t count = Count();
  const uint16_t slots = pool_->Capacity();
  const QS_DB_ROWID lastId = pool_->LastRowId();
  // The count must be the number of used slots (row id not 16).
  bool ok = count <= capacity_ && count <= slots && count == uint32_t(slots) - pool_->FreeCount();
  // The table order: count distinct slots of the pool. A byte per slot rather
  // than a bit keeps consecutive marks independent of each other, and the
  // flags below gather faults without a branch per entry.
  uint8_t* const seen = seen_.get();
  std::memset(seen, 0, seenSize_);
  uint32_t bad = ok ? 0 : 1;
  uint32_t p = 0;
  for (; bad == 0 && p < count; ++p) {
    const uint16_t s = OrderAt(uint16_t(p));
    if (s >= slots) break;  // noticed by the count check after the loop
    bad |= seen[s];
    seen[s] = 1;
  }
  if (p < count) bad = 1;
  // The row-id order: strictly rising row ids, so count distinct slots, each
  // in use and each also in the table order. Both arrays then hold exactly
  // the used slots, and only this pass reads row ids. Every id must be one
  // a lookup accepts and the counter has already handed out, or a record could
  // not be found by its own id or a new record could repeat it.
  QS_DB_ROWID previous = QS_DB_INVALID_ID;
  for (uint32_t i = 0; bad == 0 && i < count; ++i) {
    const uint16_t s = ByIdAt(uint16_t(i));
    if (s >= slots) {
      bad = 1;
      break;
    }
    const QS_DB_ROWID id = slotIds != nullptr ? slotIds[s] : GetU32(pool_->SlotAddress(s));
    bad |= (seen[s] ^ 1u) | uint32_t(id <= previous) | uint32_t(id > lastId);
    keys_[i] = id;
    previous = id;
  }
  if (bad != 0) {
    keysValid_ = false;
    PrintErrno(QS_DB_ERR_SIZE_MISMATCH);
    return QS_DB_ERR_SIZE_MISMATCH;
  }
  keysValid_ = true;
  keysGeneration_ = pool_->Generation();
  return QS_DB_SUCCESS;
}

}  // namespace qs
