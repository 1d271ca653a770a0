// Record pool and row index. See qs_svr_db_record.h for the contract.
#include "qs_svr_db_record.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "byte_order.h"
#include "qs_svr_db_frame.h"

namespace qs {

namespace {

// The consistency checks name this module the way its diagnostics always have.
constexpr const char* kRecordFile = "db\\qs_svr_db_record";

// Prints a consistency-check report and returns, so the operation that called it carries on. The
// file name is always kRecordFile; the function, line tag and condition come from the caller.
void AssertFailed(const char* function, int line, const char* condition) {
  std::printf("\nASSERT failed at:\n  >File name: %s\n  >Function : %s\n  >Line No. : %d\n  >Condition: %s\n",
              kRecordFile, function, line, condition);
}

// Pool head offsets.
constexpr uint32_t kPoolTotal = 0;
// Byte offsets within the 32-byte pool head, in order: total size, 16-bit capacity and record
// size, then the data address, data length, last row id, the free list's first and last node
// addresses, and the node array address.
constexpr uint32_t kPoolCapacity = 4;
constexpr uint32_t kPoolRecordSize = 6;
constexpr uint32_t kPoolDataAddr = 8;
constexpr uint32_t kPoolDataLength = 12;
constexpr uint32_t kPoolLastRowId = 16;
constexpr uint32_t kPoolFreeFirst = 20;
constexpr uint32_t kPoolFreeLast = 24;
constexpr uint32_t kPoolNodesAddr = 28;

// Row index head offsets.
constexpr uint32_t kIndexTotal = 0;
// Byte offsets within the 28-byte row index head, in order: total size, 16-bit capacity and count,
// then the addresses of the snapshot, the pool, the record-address function, the row-id array and
// the table-order array.
constexpr uint32_t kIndexCapacity = 4;
constexpr uint32_t kIndexCount = 6;
constexpr uint32_t kIndexSnapshotAddr = 8;
constexpr uint32_t kIndexPoolAddr = 12;
constexpr uint32_t kIndexAddrFnAddr = 16;
constexpr uint32_t kIndexByIdAddr = 20;
constexpr uint32_t kIndexOrderAddr = 24;

// SlotAt returns this for a position at or beyond the count. A 16-bit capacity allows slots up to
// 0xFFFE only, so this value never names a real slot.
constexpr uint16_t kNoSlot = 0xFFFF;

// Slot data rounded up to a multiple of 4. For example, capacity 3 with record size 6 gives 18
// bytes, rounded to 20.
uint32_t PoolDataLength(uint16_t capacity, uint16_t recordSize) {
  return RoundUp4(uint32_t(capacity) * recordSize);
}

// Bytes in one 16-bit slot array (L), rounded up to 4. Capacity 3 gives 6, rounded to 8. The index
// image holds two such arrays.
uint32_t IndexArrayBytes(uint16_t capacity) {
  return RoundUp4(uint32_t(capacity) * 2u);
}

// The record-address function whose address the index image records.
uint8_t* RecordAddress(RecordPool* pool, uint16_t slot) {
  // Returns null for an out-of-range slot; the index treats that as an unreadable entry.
  return pool->SlotAddress(slot);
}

}  // namespace

// ---------------------------------------------------------------- RecordPool

int32_t RecordPool::Create(uint16_t capacity, uint16_t recordSize, RecordPool** out) {
  // A slot must hold at least its 4-byte row id.
  if (out == nullptr || recordSize < 4) {
    // A null out or a record size under 4 is rejected before anything is allocated, so *out is
    // left untouched.
    PrintParamError();
    return QS_DB_ERR_INVALID_PARA;
  }
  *out = nullptr;
  // Worked example: capacity 3 and record size 6 give a data length of 20 and a total of 32 + 20 =
  // 52.
  const uint32_t dataLength = PoolDataLength(capacity, recordSize);
  // Summed in 64 bits so it can be compared with UINT32_MAX without wrapping, before the head's
  // 32-bit total field is written.
  const uint64_t total = uint64_t(kRecordPoolHeadSize) + dataLength;
  if (total > UINT32_MAX) {
    PrintErrno(QS_DB_ERR_NO_MEMORY);
    return QS_DB_ERR_NO_MEMORY;
  }
  RecordPool* pool = new (std::nothrow) RecordPool();
  if (pool == nullptr) {
    PrintErrno(QS_DB_ERR_NO_MEMORY);
    return QS_DB_ERR_NO_MEMORY;
  }
  // calloc zeroes the whole image, so the free-list address fields and the padding bytes of the
  // rounded data stay 0 until they are set.
  pool->image_ = static_cast<uint8_t*>(std::calloc(size_t(total), 1));
  if (pool->image_ == nullptr) {
    delete pool;
    PrintErrno(QS_DB_ERR_NO_MEMORY);
    return QS_DB_ERR_NO_MEMORY;
  }
  // At least one node is allocated, so a zero-capacity pool still gets an array. Each failure path
  // frees whatever was allocated before it.
  pool->nodes_ = new (std::nothrow) PoolNode[capacity == 0 ? 1 : capacity];
  if (pool->nodes_ == nullptr) {
    std::free(pool->image_);
    delete pool;
    PrintFailed();
    return QS_DB_ERR_NO_MEMORY;
  }
  pool->capacity_ = capacity;
  pool->recordSize_ = recordSize;
  uint8_t* img = pool->image_;
  PutU32(img + kPoolTotal, uint32_t(total));
  PutU16(img + kPoolCapacity, capacity);
  PutU16(img + kPoolRecordSize, recordSize);
  PutAddr(img + kPoolDataAddr, img + kRecordPoolHeadSize);
  PutU32(img + kPoolDataLength, dataLength);
  PutU32(img + kPoolLastRowId, QS_DB_INVALID_ID);
  PutAddr(img + kPoolNodesAddr, pool->nodes_);
  // Every slot starts with QS_DB_INVALID_ID as its row id; RebuildFreeList uses that marker to
  // tell free slots from used ones.
  for (uint32_t s = 0; s < capacity; ++s) PutU32(pool->SlotAddress(uint16_t(s)), QS_DB_INVALID_ID);
  // Puts every slot on the free list in slot order, so the first insert takes slot 0.
  pool->RebuildFreeList();
  *out = pool;
  return QS_DB_SUCCESS;
}

// Frees the node array, the image and the object. A RowIndex built on this pool still holds its
// address.
void RecordPool::Destroy(RecordPool* pool) {
  if (pool == nullptr) return;
  delete[] pool->nodes_;
  std::free(pool->image_);
  delete pool;
}

uint16_t RecordPool::Capacity() const {
  return capacity_;
}
uint16_t RecordPool::RecordSize() const {
  return recordSize_;
}
uint32_t RecordPool::TotalSize() const {
  return GetU32(image_ + kPoolTotal);
}
uint32_t RecordPool::DataLength() const {
  return GetU32(image_ + kPoolDataLength);
}
const uint8_t* RecordPool::Image() const {
  return image_;
}
uint32_t RecordPool::LastRowId() const {
  return GetU32(image_ + kPoolLastRowId);
}
void RecordPool::SetLastRowId(QS_DB_ROWID id) {
  PutU32(image_ + kPoolLastRowId, id);
}

// Slot s starts at the head size plus s times the record size. For example, slot 2 with 6-byte
// records starts at 32 + 12 = 44.
uint8_t* RecordPool::SlotAddress(uint16_t slot) {
  if (slot >= capacity_) return nullptr;
  return image_ + kRecordPoolHeadSize + size_t(slot) * recordSize_;
}

const uint8_t* RecordPool::SlotAddress(uint16_t slot) const {
  return const_cast<RecordPool*>(this)->SlotAddress(slot);
}

// Copies the list ends into the image head so the saved section carries them. It runs after every
// change to the list.
void RecordPool::StoreListAddresses() {
  PutAddr(image_ + kPoolFreeFirst, first_);
  PutAddr(image_ + kPoolFreeLast, last_);
}

// Appends at the tail of the circular list; a lone node links to itself. Example: appending node 0
// to the list 1,2 gives 1,2,0, with node 0's next pointing to node 1.
void RecordPool::Append(PoolNode* node) {
  if (first_ == nullptr) {
    node->next = node->prev = node;
    first_ = last_ = node;
  } else {
    node->prev = last_;
    node->next = first_;
    last_->next = node;
    first_->prev = node;
    last_ = node;
  }
  node->onFreeList = true;
  ++freeCount_;
  StoreListAddresses();
}

// The node must be on the list. A node whose next is itself is the only member, so removing it
// empties the list. Moving first_ or last_ keeps both ends valid when an end node leaves.
void RecordPool::Unlink(PoolNode* node) {
  if (node->next == node) {
    first_ = last_ = nullptr;
  } else {
    node->prev->next = node->next;
    node->next->prev = node->prev;
    if (first_ == node) first_ = node->next;
    if (last_ == node) last_ = node->prev;
  }
  node->next = node->prev = nullptr;
  node->onFreeList = false;
  --freeCount_;
  StoreListAddresses();
}

// Rebuilds the list from the slot data alone: a slot whose first 4 bytes hold QS_DB_INVALID_ID is
// free. Links and flags are reset first, so no stale link survives a clear or a restore.
void RecordPool::RebuildFreeList() {
  first_ = last_ = nullptr;
  freeCount_ = 0;
  for (uint32_t s = 0; s < capacity_; ++s) {
    PoolNode& n = nodes_[s];
    n.next = n.prev = nullptr;
    n.onFreeList = false;
    n.slot = uint16_t(s);
    if (GetU32(SlotAddress(uint16_t(s))) == QS_DB_INVALID_ID) Append(&n);
  }
  StoreListAddresses();
}

// Takes the first node on the free list. Delete appends freed slots at the tail, so a freed slot
// is reused only after the older free slots. Row ids come from the head's counter and only grow.
int32_t RecordPool::Insert(void* callerRecord, QS_DB_ROWID* rowId, uint16_t* slot) {
  if (callerRecord == nullptr) {
    PrintParamError();
    return QS_DB_ERR_INVALID_PARA;
  }
  if (first_ == nullptr) {
    std::printf("No Free Node!\n");
    return QS_DB_ERR_NO_FREE_NODE;
  }
  // A counter loaded from a damaged image may sit at the top of the range
  // or below the first valid id: never hand out an id of 16 or less.
  if (LastRowId() == UINT32_MAX) {
    std::printf("No Free Node!\n");
    return QS_DB_ERR_NO_FREE_NODE;
  }
  // Raising the counter to QS_DB_INVALID_ID makes the next id exceed it, so no id handed out
  // equals the free-slot marker.
  if (LastRowId() < QS_DB_INVALID_ID) SetLastRowId(QS_DB_INVALID_ID);
  PoolNode* pHead = first_;
  // The node is unlinked before the checks. The checks only report, so the insert goes on with
  // this slot even when they fail.
  Unlink(pHead);
  const uint16_t u16Index = pHead->slot;
  uint8_t* pRecAddr = SlotAddress(u16Index);
  if (GetU32(pRecAddr) != QS_DB_INVALID_ID)
    AssertFailed("SVR_DB_Record_Insert", 151, "(QS_DB_ROWID)QS_DB_INVALID_ID == *(QS_DB_ROWID*)pRecAddr");
  if (pHead != &nodes_[u16Index])
    AssertFailed("SVR_DB_Record_Insert", 152, "pHead == &pstRecord->pstNode[u16Index]");

  // Example: with the counter at 40, id 41 is stored in the head and written into the caller's
  // first four bytes. The whole record is then copied, so the caller's buffer also carries the new
  // id.
  const QS_DB_ROWID id = LastRowId() + 1;
  SetLastRowId(id);
  uint8_t* rec = static_cast<uint8_t*>(callerRecord);
  PutU32(rec, id);
  // Copies exactly recordSize_ bytes, so the caller's buffer must hold that many.
  std::memcpy(pRecAddr, rec, recordSize_);
  if (rowId != nullptr) *rowId = id;
  if (slot != nullptr) *slot = u16Index;
  return QS_DB_SUCCESS;
}

// Only the upper bound is checked. A slot that is already free gets the check report and is then
// freed again.
int32_t RecordPool::Delete(uint16_t slot) {
  if (slot >= capacity_) {
    PrintParamError();
    return QS_DB_ERR_INVALID_PARA;
  }
  uint8_t* pRecAddr = SlotAddress(slot);
  if (GetU32(pRecAddr) == QS_DB_INVALID_ID)
    AssertFailed("SVR_DB_Record_Delete", 176, "*(QS_DB_ROWID*)pRecAddr != (QS_DB_ROWID)QS_DB_INVALID_ID");
  // Zeroes the record and then writes the marker back, so a freed slot holds only the marker
  // followed by zeros.
  std::memset(pRecAddr, 0, recordSize_);
  PutU32(pRecAddr, QS_DB_INVALID_ID);
  // A slot freed twice must not enter the list twice: that would tie the
  // list into a knot and hand the slot out to two records.
  PoolNode* node = &nodes_[slot];
  // Unlinking first moves a node that is already free to the tail instead of linking it twice.
  // freeCount_ stays correct because Unlink decrements it and Append increments it.
  if (node->onFreeList) Unlink(node);
  Append(node);
  return QS_DB_SUCCESS;
}

// The stored row id overwrites the caller's first four bytes before the copy, so an update never
// changes a record's row id. The caller's buffer is modified.
int32_t RecordPool::Update(uint16_t slot, void* callerRecord) {
  uint8_t* addr = SlotAddress(slot);
  if (addr == nullptr || callerRecord == nullptr) {
    PrintParamError();
    return QS_DB_ERR_INVALID_PARA;
  }
  std::memcpy(callerRecord, addr, 4);
  std::memcpy(addr, callerRecord, recordSize_);
  return QS_DB_SUCCESS;
}

// Marks every slot free, rebuilds the list in slot order and bumps the generation so any index
// over this pool refills its key cache. The last row id is not reset, so ids keep growing after a
// clear.
void RecordPool::Clear() {
  std::memset(image_ + kRecordPoolHeadSize, 0, DataLength());
  for (uint32_t s = 0; s < capacity_; ++s) PutU32(SlotAddress(uint16_t(s)), QS_DB_INVALID_ID);
  RebuildFreeList();
  ++generation_;
}

// Only the z - 32 slot bytes after the saved head are copied; for example, z = 52 copies 20 bytes.
// The saved head, including its last row id, is not used. The free list is rebuilt from the
// restored markers and the generation is bumped.
int32_t RecordPool::RestoreFromSection(const uint8_t* d, uint32_t z) {
  int32_t status = QS_DB_SUCCESS;
  if (d == nullptr) {
    status = QS_DB_ERR_INVALID_PARA;
  } else if (z < kRecordPoolHeadSize) {
    status = QS_DB_ERR_SIZE_MISMATCH;  // too short to hold a head
  } else if (GetU16(d + kPoolCapacity) > capacity_) {
    status = QS_DB_ERR_CAPACITY;
  } else if (GetU16(d + kPoolRecordSize) != recordSize_) {
    status = QS_DB_ERR_SIZE_MISMATCH;
  } else if (z > TotalSize()) {
    status = QS_DB_ERR_SIZE_MISMATCH;
  }
  if (status != QS_DB_SUCCESS) {
    PrintErrno(status);
    return status;
  }
  std::memcpy(image_ + kRecordPoolHeadSize, d + kRecordPoolHeadSize, z - kRecordPoolHeadSize);
  RebuildFreeList();
  ++generation_;
  return QS_DB_SUCCESS;
}

// ---------------------------------------------------------------- RowIndex

int32_t RowIndex::Create(uint16_t capacity, RecordPool* pool, RowIndex** out) {
  // The index only refers to the pool; it does not own it.
  if (out == nullptr || pool == nullptr) {
    PrintParamError();
    return QS_DB_ERR_INVALID_PARA;
  }
  *out = nullptr;
  RowIndex* index = new (std::nothrow) RowIndex();
  if (index == nullptr) {
    PrintErrno(QS_DB_ERR_NO_MEMORY);
    return QS_DB_ERR_NO_MEMORY;
  }
  // Example: capacity 3 gives L = 8 and a total of 28 + 16 = 44 bytes, with the table-order array
  // at offset 28 and the row-id array at 36.
  const uint32_t l = IndexArrayBytes(capacity);
  const uint32_t total = kRowIndexHeadSize + 2u * l;
  index->image_ = static_cast<uint8_t*>(std::calloc(total, 1));
  if (index->image_ == nullptr) {
    delete index;
    PrintErrno(QS_DB_ERR_NO_MEMORY);
    return QS_DB_ERR_NO_MEMORY;
  }
  // The key cache gets at least one entry. It starts valid and matched to the pool's current
  // generation, because an empty index has no keys.
  index->keys_ = static_cast<uint32_t*>(std::calloc(capacity == 0 ? 1 : capacity, sizeof(uint32_t)));
  if (index->keys_ == nullptr) {
    std::free(index->image_);
    delete index;
    PrintErrno(QS_DB_ERR_NO_MEMORY);
    return QS_DB_ERR_NO_MEMORY;
  }
  index->keysValid_ = true;
  index->keysGeneration_ = pool->Generation();
  index->capacity_ = capacity;
  index->arrayBytes_ = l;
  index->pool_ = pool;
  index->order_ = index->image_ + kRowIndexHeadSize;
  index->byId_ = index->order_ + l;
  uint8_t* img = index->image_;
  PutU32(img + kIndexTotal, total);
  PutU16(img + kIndexCapacity, capacity);
  PutU16(img + kIndexCount, 0);
  PutU32(img + kIndexSnapshotAddr, 0);
  PutAddr(img + kIndexPoolAddr, pool);
  // Records in the head the address of the file-local RecordAddress function.
  PutAddr(img + kIndexAddrFnAddr, reinterpret_cast<const void*>(&RecordAddress));
  PutAddr(img + kIndexByIdAddr, index->byId_);
  PutAddr(img + kIndexOrderAddr, index->order_);
  *out = index;
  return QS_DB_SUCCESS;
}

// Also frees any snapshot. The pool is left alone.
void RowIndex::Destroy(RowIndex* index) {
  if (index == nullptr) return;
  std::free(index->snapshot_);
  std::free(index->keys_);
  std::free(index->image_);
  delete index;
}

uint16_t RowIndex::Capacity() const {
  return capacity_;
}
uint16_t RowIndex::Count() const {
  return GetU16(image_ + kIndexCount);
}
void RowIndex::SetCount(uint16_t n) {
  PutU16(image_ + kIndexCount, n);
}
uint32_t RowIndex::TotalSize() const {
  return GetU32(image_ + kIndexTotal);
}
const uint8_t* RowIndex::Image() const {
  return image_;
}
// Reads the 16-bit slot number at 2 * i with no bounds check; callers keep i below the count.
uint16_t RowIndex::OrderAt(uint16_t i) const {
  return GetU16(order_ + 2u * i);
}
uint16_t RowIndex::ByIdAt(uint16_t i) const {
  return GetU16(byId_ + 2u * i);
}

// The cache counts as current only while it is valid and built for the pool's current generation.
// Otherwise it is refilled from each record's first four bytes, in row-id array order. A slot with
// no address marks the cache invalid and returns false, so Search falls back to its probe loop.
bool RowIndex::EnsureKeys() const {
  if (keysValid_ && keysGeneration_ == pool_->Generation()) return true;
  const uint16_t count = Count();
  for (uint16_t i = 0; i < count; ++i) {
    const uint8_t* rec = RecordAddress(pool_, ByIdAt(i));
    if (rec == nullptr) {
      keysValid_ = false;
      return false;
    }
    keys_[i] = GetU32(rec);
  }
  keysValid_ = true;
  keysGeneration_ = pool_->Generation();
  return true;
}

// Reads the cache when it is valid, otherwise the record itself. Returns false only when the
// entry's slot has no address.
bool RowIndex::RowIdOfEntry(uint16_t i, QS_DB_ROWID* id) const {
  if (keysValid_) {
    *id = keys_[i];
    return true;
  }
  const uint8_t* rec = RecordAddress(pool_, ByIdAt(i));
  if (rec == nullptr) return false;
  *id = GetU32(rec);
  return true;
}

// Finds k in the row-id array, or the position where it would be inserted. A null rowIdPos sends
// the position to a local variable.
int32_t RowIndex::Search(QS_DB_ROWID k, uint16_t* rowIdPos) const {
  uint16_t ignored = 0;
  uint16_t& pos = rowIdPos != nullptr ? *rowIdPos : ignored;
  const uint16_t count = Count();
  if (count == 0) {
    pos = 0;
    return QS_DB_ERR_NOT_FOUND;
  }
  if (EnsureKeys()) {
    // Same answer as the probe loop below (keys ascend, so the first key
    // not below k is both the match and the insertion point), without
    // the unpredictable branches that dominate a lookup.
    if (k > keys_[count - 1]) {  // the usual case when inserting
      // A key above the last one goes after it, so pos = count is returned without running the
      // halving loop.
      pos = count;
      return QS_DB_ERR_NOT_FOUND;
    }
    const uint32_t* base = keys_;
    uint32_t n = count;
    // A lower-bound search without branches: n halves each step, and base moves up only past keys
    // below k. Example with keys 3,5,9,12 and k = 7: n = 4, half 2, keys[2] = 9 is not below 7, so
    // base stays and n = 2. Then half 1, keys[1] = 5 is below 7, so base = 1 and n = 1.
    while (n > 1) {
      const uint32_t half = n / 2;
      // Fetch both candidates of the next step while this one resolves.
      __builtin_prefetch(base + half / 2);
      __builtin_prefetch(base + half + half / 2);
      base = base[half] < k ? base + half : base;
      n -= half;
    }
    // The loop leaves base on the last key below k, or on the first key, so one step is added when
    // *base is still below k. In the example, at = 1 + 1 = 2 and keys[2] = 9 is not 7, so the
    // result is not found with pos 2.
    const uint32_t at = uint32_t(base - keys_) + (*base < k ? 1u : 0u);
    pos = uint16_t(at);
    return at < count && keys_[at] == k ? QS_DB_SUCCESS : QS_DB_ERR_NOT_FOUND;
  }
  // Probe loop over the records, used when the cache cannot be built. A failed read returns
  // QS_DB_FAILURE without writing pos.
  int32_t lo = 0;
  int32_t hi = int32_t(count) - 1;
  QS_DB_ROWID v = 0;
  // With two or more entries, both ends are checked first, so a key outside the range is answered
  // in at most two reads.
  if (count > 1) {
    if (!RowIdOfEntry(0, &v)) return QS_DB_FAILURE;
    if (k < v) {
      pos = 0;
      return QS_DB_ERR_NOT_FOUND;
    }
    if (!RowIdOfEntry(uint16_t(hi), &v)) return QS_DB_FAILURE;
    if (k > v) {
      pos = count;
      return QS_DB_ERR_NOT_FOUND;
    }
  }
  while (lo <= hi) {
    const int32_t mid = (lo + hi) / 2;
    if (!RowIdOfEntry(uint16_t(mid), &v)) return QS_DB_FAILURE;
    if (v == k) {
      pos = uint16_t(mid);
      return QS_DB_SUCCESS;
    }
    if (v > k) {
      // mid is 0 and its id exceeds k, so k comes before every entry.
      if (mid == 0) {
        pos = 0;
        return QS_DB_ERR_NOT_FOUND;
      }
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  // After the loop, lo is the first entry above k, which is the insertion point.
  pos = uint16_t(lo);
  return QS_DB_ERR_NOT_FOUND;
}

// Writes the slot only when the row id is found.
int32_t RowIndex::SlotOfRowId(QS_DB_ROWID id, uint16_t* slot) const {
  uint16_t pos = 0;
  const int32_t status = Search(id, &pos);
  if (status == QS_DB_SUCCESS && slot != nullptr) *slot = ByIdAt(pos);
  return status;
}

// Indexes a record already stored in slot. Its row id places it in the sorted row-id array, while
// the table-order array gets it at the end. Example: ids 3,5,9 and new id 7, so the row-id entries
// from position 2 shift up and the slot goes in at 2, while the order entry goes at position 3 and
// *position = 3.
int32_t RowIndex::Insert(uint16_t slot, uint16_t* position) {
  const uint16_t count = Count();
  const uint8_t* rec = RecordAddress(pool_, slot);
  if (rec == nullptr || count >= capacity_) {
    PrintErrno(QS_DB_FAILURE);
    return QS_DB_FAILURE;
  }
  uint16_t at = 0;
  const QS_DB_ROWID id = GetU32(rec);
  const int32_t status = Search(id, &at);
  if (status == QS_DB_FAILURE) PrintErrno(QS_DB_FAILURE);
  // Only a not-found answer allows the insert. Found means the id is already indexed; failure
  // means the entries cannot be read. Both return -1.
  if (status != QS_DB_ERR_NOT_FOUND) return QS_DB_FAILURE;
  // The cache is kept in step only while it is valid; otherwise EnsureKeys rebuilds it later.
  if (keysValid_) {
    std::memmove(keys_ + at + 1, keys_ + at, sizeof(uint32_t) * (count - at));
    keys_[at] = id;
  }
  std::memmove(byId_ + 2u * (at + 1u), byId_ + 2u * at, 2u * (count - at));
  PutU16(byId_ + 2u * at, slot);
  PutU16(order_ + 2u * count, slot);
  SetCount(uint16_t(count + 1));
  if (position != nullptr) *position = count;
  return QS_DB_SUCCESS;
}

// Finds the id in the sorted array, then finds its slot in the table order by a linear scan, and
// removes both entries. The pool record is untouched; the slot is returned so the caller can free
// it.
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
  std::memmove(order_ + 2u * j, order_ + 2u * (j + 1u), 2u * (count - j - 1u));
  std::memmove(byId_ + 2u * at, byId_ + 2u * (at + 1u), 2u * (count - at - 1u));
  if (keysValid_) std::memmove(keys_ + at, keys_ + at + 1, sizeof(uint32_t) * (count - at - 1u));
  // Zeroing the vacated last entries keeps the bytes past the count at 0 in the image.
  PutU16(order_ + 2u * (count - 1u), 0);
  PutU16(byId_ + 2u * (count - 1u), 0);
  SetCount(uint16_t(count - 1));
  if (slot != nullptr) *slot = s;
  return QS_DB_SUCCESS;
}

// Linear scan of the table-order array; returns the first position holding the slot.
int32_t RowIndex::PositionOfSlot(uint16_t slot, uint16_t* position) const {
  const uint32_t count = Count();
  // Compare stored bytes against the slot's little-endian form, a block of
  // entries at a time without an early exit so the compiler can vectorise;
  // delete by row id spends most of its time here.
  uint16_t needle = 0;
  // needle holds the slot in its stored byte order, so comparing raw 16-bit values matches on any
  // host byte order.
  PutU16(reinterpret_cast<uint8_t*>(&needle), slot);
  constexpr uint32_t kBlock = 32;
  uint32_t p = 0;
  for (; p + kBlock <= count; p += kBlock) {
    uint16_t block[kBlock];
    std::memcpy(block, order_ + 2 * p, sizeof block);
    uint16_t least = 0xFFFF;  // 0 exactly when some entry equals the needle
    // The XOR is zero only for an equal entry, so the block's minimum is 0 exactly when the block
    // holds the slot.
    for (uint32_t i = 0; i < kBlock; ++i) least = std::min<uint16_t>(least, uint16_t(block[i] ^ needle));
    // The break leaves p at the start of the matching block. The scalar loop below then finds the
    // exact position, and it also covers a tail of fewer than 32 entries.
    if (least == 0) break;
  }
  for (; p < count; ++p) {
    uint16_t entry;
    std::memcpy(&entry, order_ + 2 * p, 2);
    if (entry == needle) {
      if (position != nullptr) *position = uint16_t(p);
      return QS_DB_SUCCESS;
    }
  }
  // Also returned, without a report, when the index is empty.
  return QS_DB_FAILURE;
}

uint16_t RowIndex::SlotAt(uint16_t position) const {
  return position < Count() ? OrderAt(position) : kNoSlot;
}

uint8_t* RowIndex::AddressAt(uint16_t position) {
  if (position >= Count()) return nullptr;
  return RecordAddress(pool_, OrderAt(position));
}

// Swaps two table-order entries only; the row-id array and the records are unchanged.
int32_t RowIndex::SwapPositions(uint16_t a, uint16_t b) {
  const uint16_t count = Count();
  if (a >= count || b >= count) return QS_DB_ERR_INVALID_PARA;
  const uint16_t sa = OrderAt(a);
  PutU16(order_ + 2u * a, OrderAt(b));
  PutU16(order_ + 2u * b, sa);
  return QS_DB_SUCCESS;
}

// Zeroes only the used entries. The pool is untouched, and the cache is valid because the index is
// now empty.
void RowIndex::Clear() {
  const uint16_t count = Count();
  std::memset(order_, 0, 2u * count);
  std::memset(byId_, 0, 2u * count);
  SetCount(0);
  keysValid_ = true;
  keysGeneration_ = pool_->Generation();
}

// Replaces any earlier snapshot with the current table order and records its address in the head.
// When empty, 2 bytes are requested so malloc never gets a size of 0.
int32_t RowIndex::Snapshot() {
  DropSnapshot();
  const uint16_t count = Count();
  snapshot_ = static_cast<uint8_t*>(std::malloc(count == 0 ? 2u : 2u * count));
  if (snapshot_ == nullptr) {
    PrintErrno(QS_DB_ERR_NO_MEMORY);
    return QS_DB_ERR_NO_MEMORY;
  }
  std::memcpy(snapshot_, order_, 2u * count);
  snapshotCount_ = count;
  PutAddr(image_ + kIndexSnapshotAddr, snapshot_);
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
    const uint8_t* rec = RecordAddress(pool_, GetU16(snapshot_ + 2u * i));
    if (rec == nullptr || GetU32(rec) == QS_DB_INVALID_ID) return;
  }
  // Only the table order is put back; the row-id array is not touched.
  std::memcpy(order_, snapshot_, 2u * snapshotCount_);
}

// With no snapshot, this only clears the head field.
void RowIndex::DropSnapshot() {
  std::free(snapshot_);
  snapshot_ = nullptr;
  snapshotCount_ = 0;
  PutU32(image_ + kIndexSnapshotAddr, 0);
}

// The saved head and arrays are checked before anything changes, so a rejected section leaves the
// index as it was.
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
    dCapacity = GetU16(d + kIndexCapacity);
    dCount = GetU16(d + kIndexCount);
    // dl comes from the saved section's own capacity. Because dCapacity must not exceed capacity_,
    // dl is at most L and both copies fit.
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
      for (uint32_t i = 0; i < dCount && status == QS_DB_SUCCESS; ++i) {
        // Slot numbers are checked against the pool's capacity, not the index's.
        if (GetU16(dOrder + 2 * i) >= pool_->Capacity() || GetU16(dById + 2 * i) >= pool_->Capacity())
          status = QS_DB_ERR_SIZE_MISMATCH;
      }
    }
  }
  if (status != QS_DB_SUCCESS) {
    PrintErrno(status);
    return status;
  }
  SetCount(dCount);
  // Copies dl bytes of each array, including entries past the count. With a smaller saved
  // capacity, the bytes beyond dl in each array keep their old values.
  std::memcpy(order_, d + kRowIndexHeadSize, dl);
  std::memcpy(byId_, d + kRowIndexHeadSize + dl, dl);
  keysValid_ = false;  // rebuilt from the records on the next lookup
  return QS_DB_SUCCESS;
}

}  // namespace qs
