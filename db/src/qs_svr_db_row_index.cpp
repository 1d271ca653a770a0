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
  // Twice the capacity, so gaps are closed at most once per capacity's worth of inserts.
  const uint32_t idRoom = 2u * (capacity == 0 ? 1u : capacity);
  // Twice the blocks a full table needs, for the same reason.
  const uint32_t blockTotal = 2u * ((uint32_t(capacity) + kBlock - 1) / kBlock + 1);
  // Slot numbers are checked against the pool, so the marks cover its slots.
  const uint32_t slots = uint32_t(std::max(capacity, pool->Capacity())) + 1;
  index->image_ = NewArray<uint8_t>(total);
  index->keys_ = NewArray<uint32_t>(idRoom);
  index->ids_ = NewArray<uint16_t>(idRoom);
  index->blocks_ = NewArray<uint16_t>(size_t(blockTotal) * kBlock);
  index->blockCount_ = NewArray<uint16_t>(blockTotal);
  index->fenwick_ = NewArray<uint32_t>(blockTotal + 1);
  index->blockOf_ = NewArray<uint16_t>(slots);
  index->seen_ = NewArray<uint8_t>(slots);
  if (index->image_ == nullptr || index->keys_ == nullptr || index->ids_ == nullptr ||
      index->blocks_ == nullptr || index->blockCount_ == nullptr || index->fenwick_ == nullptr ||
      index->blockOf_ == nullptr || index->seen_ == nullptr) {
    PrintErrno(QS_DB_ERR_NO_MEMORY);
    return QS_DB_ERR_NO_MEMORY;
  }
  index->idRoom_ = idRoom;
  index->blockTotal_ = blockTotal;
  index->fenwickTop_ = 1;
  while (index->fenwickTop_ * 2 <= blockTotal) index->fenwickTop_ *= 2;
  index->seenSize_ = slots;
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
  return count_;
}
uint32_t RowIndex::TotalSize() const {
  return GetU32(image_.get() + kIndexOffTotal);
}

const uint8_t* RowIndex::Image() {
  if (imageCurrent_) return image_.get();
  // The bytes a save has always carried: the live entries, zeros where
  // entries were removed, and beyond that whatever the image held.
  FlattenOrder(order_);
  uint32_t n = 0;
  for (uint32_t i = 0; i < idLen_; ++i) {
    if (ids_[i] != kDeadEntry) PutU16(byId_ + kSlotSize * n++, ids_[i]);
  }
  if (highWater_ > count_) {
    std::memset(order_ + kSlotSize * count_, 0, kSlotSize * (highWater_ - count_));
    std::memset(byId_ + kSlotSize * count_, 0, kSlotSize * (highWater_ - count_));
  }
  highWater_ = count_;
  PutU16(image_.get() + kIndexOffCount, count_);
  imageCurrent_ = true;
  return image_.get();
}

uint16_t RowIndex::OrderAt(uint16_t i) const {
  return GetU16(order_ + kSlotSize * i);
}
uint16_t RowIndex::ByIdAt(uint16_t i) const {
  return GetU16(byId_ + kSlotSize * i);
}

// ---- Row-id order -----------------------------------------------------------

void RowIndex::CloseIdGaps() const {
  if (idDead_ == 0) return;
  uint32_t kept = 0;
  for (uint32_t i = 0; i < idLen_; ++i) {
    if (ids_[i] == kDeadEntry) continue;
    keys_[kept] = keys_[i];
    ids_[kept] = ids_[i];
    ++kept;
  }
  idLen_ = kept;
  idDead_ = 0;
}

void RowIndex::EnsureKeys() const {
  if (keysValid_ && keysGeneration_ == pool_->Generation()) return;
  // Every entry names a slot of the pool: inserts take slots from the pool and
  // a restored section is checked slot by slot before it is used.
  CloseIdGaps();
  for (uint32_t i = 0; i < idLen_; ++i) keys_[i] = GetU32(RecordAddress(pool_, ids_[i]));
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

int32_t RowIndex::FindLive(QS_DB_ROWID k) const {
  if (count_ == 0) return -1;
  EnsureKeys();
  // Dead entries keep their row ids, so the array stays sorted for the search.
  const uint32_t at = LowerBound(k, idLen_);
  return at < idLen_ && keys_[at] == k && ids_[at] != kDeadEntry ? int32_t(at) : -1;
}

int32_t RowIndex::Search(QS_DB_ROWID k, uint16_t* rowIdPos) {
  uint16_t ignored = 0;
  uint16_t& pos = rowIdPos != nullptr ? *rowIdPos : ignored;
  if (count_ == 0) {
    pos = 0;
    return QS_DB_ERR_NOT_FOUND;
  }
  // The entry number is one of the saved row-id array, which has no gaps.
  EnsureKeys();
  CloseIdGaps();
  // Row ids in the row-id array are unique and ascending, so the first entry
  // not below k is both the match and the insertion point.
  const uint32_t at = LowerBound(k, idLen_);
  pos = uint16_t(at);
  return at < idLen_ && keys_[at] == k ? QS_DB_SUCCESS : QS_DB_ERR_NOT_FOUND;
}

int32_t RowIndex::SlotOfRowId(QS_DB_ROWID id, uint16_t* slot) const {
  const int32_t at = FindLive(id);
  if (at < 0) return QS_DB_ERR_NOT_FOUND;
  if (slot != nullptr) *slot = ids_[at];
  return QS_DB_SUCCESS;
}

// ---- Table order ------------------------------------------------------------

void RowIndex::FenwickAdd(uint32_t block, int32_t delta) {
  for (uint32_t i = block + 1; i <= blockTotal_; i += i & (0u - i)) fenwick_[i] += uint32_t(delta);
}

void RowIndex::Unpack() {
  if (!packed_) return;
  // Linear build: each node passes its sum on to its parent.
  for (uint32_t i = 1; i <= blockTotal_; ++i) fenwick_[i] = blockCount_[i - 1];
  for (uint32_t i = 1; i <= blockTotal_; ++i) {
    const uint32_t parent = i + (i & (0u - i));
    if (parent <= blockTotal_) fenwick_[parent] += fenwick_[i];
  }
  packed_ = false;
  jumps_ = 0;
}

uint32_t RowIndex::BlockStart(uint32_t block) const {
  if (packed_) return block * kBlock;
  if (cursorValid_ && cursorBlock_ == block) return cursorStart_;
  uint32_t sum = 0;
  for (uint32_t i = block; i > 0; i -= i & (0u - i)) sum += fenwick_[i];
  return sum;
}

void RowIndex::Locate(uint32_t position, uint32_t* block, uint32_t* offset) const {
  if (packed_) {
    *block = position / kBlock;
    *offset = position % kBlock;
    return;
  }
  // A walk by position mostly stays in the block of the last call or moves to the next.
  if (cursorValid_ && position >= cursorStart_) {
    uint32_t b = cursorBlock_;
    uint32_t start = cursorStart_;
    while (b <= tail_ && position >= start + blockCount_[b]) {
      start += blockCount_[b];
      ++b;
      if (b > cursorBlock_ + 2) break;
    }
    if (b <= tail_ && position < start + blockCount_[b]) {
      cursorBlock_ = b;
      cursorStart_ = start;
      *block = b;
      *offset = position - start;
      return;
    }
  }
  // Lookups that jump about pay a tree search each; once they have cost about
  // as much as packing the order would, pack it so positions map directly.
  if (++jumps_ > (uint32_t(count_) >> 4) + 64u) {
    const_cast<RowIndex*>(this)->PackOrder();
    *block = position / kBlock;
    *offset = position % kBlock;
    return;
  }
  // The first block whose running total passes position.
  uint32_t at = 0;
  uint32_t rest = position;
  for (uint32_t step = fenwickTop_; step != 0; step >>= 1) {
    if (at + step <= blockTotal_ && fenwick_[at + step] <= rest) {
      at += step;
      rest -= fenwick_[at];
    }
  }
  cursorBlock_ = at;
  cursorStart_ = position - rest;
  cursorValid_ = true;
  *block = at;
  *offset = rest;
}

bool RowIndex::FindInBlock(uint16_t slot, uint32_t* block, uint32_t* offset) const {
  if (slot >= seenSize_) return false;
  const uint32_t b = blockOf_[slot];
  if (b > tail_) return false;
  const uint16_t* entries = blocks_.get() + size_t(b) * kBlock;
  const uint32_t n = blockCount_[b];
  for (uint32_t i = 0; i < n; ++i) {
    if (entries[i] == slot) {
      *block = b;
      *offset = i;
      return true;
    }
  }
  return false;
}

void RowIndex::PackOrder() {
  // Blocks are in table order, so moving every entry down to the next free
  // place never overwrites one not yet moved.
  uint16_t* entries = blocks_.get();
  uint32_t w = 0;
  for (uint32_t b = 0; b <= tail_; ++b) {
    const uint16_t* from = entries + size_t(b) * kBlock;
    const uint32_t n = blockCount_[b];
    for (uint32_t i = 0; i < n; ++i, ++w) {
      entries[w] = from[i];
      blockOf_[from[i]] = uint16_t(w / kBlock);
    }
    blockCount_[b] = 0;
  }
  tail_ = w == 0 ? 0 : (w - 1) / kBlock;
  for (uint32_t b = 0; b <= tail_; ++b) blockCount_[b] = uint16_t(std::min<uint32_t>(kBlock, w - b * kBlock));
  packed_ = true;
  cursorValid_ = false;
  jumps_ = 0;
}

void RowIndex::LoadOrder(const uint8_t* flat, uint16_t n) {
  for (uint32_t b = 0; b <= tail_; ++b) blockCount_[b] = 0;
  uint16_t* entries = blocks_.get();
  for (uint32_t i = 0; i < n; ++i) {
    const uint16_t slot = GetU16(flat + kSlotSize * i);
    entries[i] = slot;
    blockOf_[slot] = uint16_t(i / kBlock);
  }
  tail_ = n == 0 ? 0 : (n - 1u) / kBlock;
  for (uint32_t b = 0; b <= tail_; ++b) blockCount_[b] = uint16_t(std::min<uint32_t>(kBlock, n - b * kBlock));
  packed_ = true;
  cursorValid_ = false;
}

void RowIndex::FlattenOrder(uint8_t* out) const {
  uint32_t w = 0;
  for (uint32_t b = 0; b <= tail_; ++b) {
    const uint16_t* from = blocks_.get() + size_t(b) * kBlock;
    for (uint32_t i = 0; i < blockCount_[b]; ++i) PutU16(out + kSlotSize * w++, from[i]);
  }
}

void RowIndex::AppendToOrder(uint16_t slot) {
  if (blockCount_[tail_] == kBlock) {
    if (tail_ + 1 == blockTotal_) PackOrder();
    if (blockCount_[tail_] == kBlock) ++tail_;
  }
  blocks_[size_t(tail_) * kBlock + blockCount_[tail_]] = slot;
  ++blockCount_[tail_];
  blockOf_[slot] = uint16_t(tail_);
  if (!packed_) FenwickAdd(tail_, 1);
}

// ---- Record operations ------------------------------------------------------

int32_t RowIndex::Insert(uint16_t slot, uint16_t* position) {
  const uint16_t count = count_;
  const uint8_t* rec = RecordAddress(pool_, slot);
  if (rec == nullptr || count >= capacity_) {
    PrintErrno(QS_DB_FAILURE);
    return QS_DB_FAILURE;
  }
  const QS_DB_ROWID id = GetU32(rec);
  EnsureKeys();
  if (idLen_ == 0 || id > keys_[idLen_ - 1]) {
    // The usual case: a new row id above every other goes to the end.
    if (idLen_ == idRoom_) CloseIdGaps();  // count < capacity, so at least half are dead
    keys_[idLen_] = id;
    ids_[idLen_] = slot;
    ++idLen_;
  } else {
    CloseIdGaps();
    const uint32_t at = LowerBound(id, idLen_);
    if (at < idLen_ && keys_[at] == id) return QS_DB_FAILURE;  // already indexed
    std::memmove(keys_.get() + at + 1, keys_.get() + at, sizeof(uint32_t) * (idLen_ - at));
    std::memmove(ids_.get() + at + 1, ids_.get() + at, sizeof(uint16_t) * (idLen_ - at));
    keys_[at] = id;
    ids_[at] = slot;
    ++idLen_;
  }
  AppendToOrder(slot);
  count_ = uint16_t(count + 1);
  if (count_ > highWater_) highWater_ = count_;
  Touch();
  if (position != nullptr) *position = count;
  return QS_DB_SUCCESS;
}

int32_t RowIndex::Remove(QS_DB_ROWID id, uint16_t* slot) {
  const int32_t at = FindLive(id);
  uint32_t block = 0;
  uint32_t offset = 0;
  if (at < 0 || !FindInBlock(ids_[at], &block, &offset)) {
    PrintErrno(QS_DB_FAILURE);
    return QS_DB_FAILURE;
  }
  const uint16_t s = ids_[at];
  ids_[at] = kDeadEntry;
  ++idDead_;
  while (idLen_ > 0 && ids_[idLen_ - 1] == kDeadEntry) {
    --idLen_;
    --idDead_;
  }

  // A gap before the last block ends the packed layout; the tree is built from
  // the counts before this one changes.
  if (block != tail_) Unpack();
  uint16_t* entries = blocks_.get() + size_t(block) * kBlock;
  std::memmove(entries + offset, entries + offset + 1, sizeof(uint16_t) * (blockCount_[block] - offset - 1u));
  --blockCount_[block];
  if (!packed_) FenwickAdd(block, -1);
  cursorValid_ = false;
  count_ = uint16_t(count_ - 1);
  if (count_ == 0) {
    // Empty: start the order afresh from the first block.
    blockCount_[tail_] = 0;
    tail_ = 0;
    packed_ = true;
    idLen_ = 0;
    idDead_ = 0;
  }
  Touch();
  if (slot != nullptr) *slot = s;
  return QS_DB_SUCCESS;
}

int32_t RowIndex::PositionOfSlot(uint16_t slot, uint16_t* position) const {
  uint32_t block = 0;
  uint32_t offset = 0;
  if (!FindInBlock(slot, &block, &offset)) return QS_DB_FAILURE;
  if (position != nullptr) *position = uint16_t(BlockStart(block) + offset);
  return QS_DB_SUCCESS;
}

uint16_t RowIndex::SlotAt(uint16_t position) const {
  if (position >= count_) return kNoSlot;
  uint32_t block = 0;
  uint32_t offset = 0;
  Locate(position, &block, &offset);
  return blocks_[size_t(block) * kBlock + offset];
}

int32_t RowIndex::SwapPositions(uint16_t a, uint16_t b) {
  if (a >= count_ || b >= count_) return QS_DB_ERR_INVALID_PARA;
  uint32_t ba = 0, oa = 0, bb = 0, ob = 0;
  Locate(a, &ba, &oa);
  Locate(b, &bb, &ob);
  if (packed_) {  // the second lookup may have packed the order
    ba = a / kBlock;
    oa = a % kBlock;
  }
  uint16_t& ea = blocks_[size_t(ba) * kBlock + oa];
  uint16_t& eb = blocks_[size_t(bb) * kBlock + ob];
  std::swap(ea, eb);
  blockOf_[ea] = uint16_t(ba);
  blockOf_[eb] = uint16_t(bb);
  Touch();
  return QS_DB_SUCCESS;
}

void RowIndex::Clear() {
  for (uint32_t b = 0; b <= tail_; ++b) blockCount_[b] = 0;
  tail_ = 0;
  packed_ = true;
  cursorValid_ = false;
  idLen_ = 0;
  idDead_ = 0;
  count_ = 0;
  Touch();
  keysValid_ = true;
  keysGeneration_ = pool_->Generation();
}

int32_t RowIndex::Snapshot() {
  DropSnapshot();
  const uint16_t count = count_;
  // Written whole below; an empty order still gets a buffer, so HasSnapshot holds.
  std::unique_ptr<uint8_t[]> copy = NewBuffer(count == 0 ? kSlotSize : kSlotSize * count);
  if (copy == nullptr) {
    PrintErrno(QS_DB_ERR_NO_MEMORY);
    return QS_DB_ERR_NO_MEMORY;
  }
  FlattenOrder(copy.get());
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
  if (snapshotCount_ != count_) return;
  for (uint16_t i = 0; i < snapshotCount_; ++i) {
    const uint8_t* rec = RecordAddress(pool_, GetU16(snapshot_.get() + kSlotSize * i));
    if (rec == nullptr || GetU32(rec) == QS_DB_INVALID_ID) return;
  }
  LoadOrder(snapshot_.get(), snapshotCount_);
  Touch();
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
  // The image first takes the bytes it would have held all along, so that what
  // the section does not cover stays as a save has always written it.
  Image();
  PutU16(image_.get() + kIndexOffCount, dCount);
  std::memcpy(order_, d + kRowIndexHeadSize, dl);
  std::memcpy(byId_, d + kRowIndexHeadSize + dl, dl);
  count_ = dCount;
  highWater_ = dCount;
  imageCurrent_ = true;
  LoadOrder(order_, dCount);
  for (uint32_t i = 0; i < dCount; ++i) ids_[i] = ByIdAt(uint16_t(i));
  idLen_ = dCount;
  idDead_ = 0;
  keysValid_ = false;  // rebuilt by CheckAgainstPool or the next lookup
  return QS_DB_SUCCESS;
}

int32_t RowIndex::CheckAgainstPool(const uint32_t* slotIds) {
  // Checked on the image, against which the row-id entries line up once their gaps are closed.
  Image();
  CloseIdGaps();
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
