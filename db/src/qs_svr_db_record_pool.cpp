// Record pool. See qs_svr_db_record_pool.h for the contract.
#include "qs_svr_db_record_pool.h"

#include <cstring>

#include "byte_order.h"
#include "qs_svr_db_format.h"
#include "qs_svr_db_frame.h"
#include "qs_svr_db_messages.h"

namespace qs {

namespace {

// A consistency check that failed; the operation goes on.
void AssertFailed(const char* function, int line, const char* condition) {
  Say(msg::kAssertFailed, msg::kRecordFile, function, line, condition);
}

// Computes capacity times record size in 32 bits, which cannot wrap: even 65535 by 65535 is
// 4294836225. The product is then passed through RoundUp4.
uint32_t PoolDataLength(uint16_t capacity, uint16_t recordSize) {
  return RoundUp4(uint32_t(capacity) * recordSize);
}

}  // namespace

int32_t RecordPool::Create(uint16_t capacity, uint16_t recordSize, std::unique_ptr<RecordPool>* out) {
  // A slot must hold at least its row id.
  if (out == nullptr || recordSize < kRowIdSize) {
    PrintParamError();
    return QS_DB_ERR_INVALID_PARA;
  }
  out->reset();
  const uint32_t dataLength = PoolDataLength(capacity, recordSize);
  // Adds the head size in 64 bits, so the sum cannot wrap before the check below. A total beyond
  // 32 bits is refused because the head stores it in a 32-bit field.
  const uint64_t total = uint64_t(kRecordPoolHeadSize) + dataLength;
  if (total > UINT32_MAX) {
    PrintErrno(QS_DB_ERR_NO_MEMORY);
    return QS_DB_ERR_NO_MEMORY;
  }
  std::unique_ptr<RecordPool> pool = NewObject<RecordPool>();
  if (pool == nullptr) {
    PrintErrno(QS_DB_ERR_NO_MEMORY);
    return QS_DB_ERR_NO_MEMORY;
  }
  pool->image_ = NewArray<uint8_t>(size_t(total));
  if (pool->image_ == nullptr) {
    PrintErrno(QS_DB_ERR_NO_MEMORY);
    return QS_DB_ERR_NO_MEMORY;
  }
  // Asks for at least one node, so a pool of capacity zero still gets a node array. No slot ever
  // uses that node.
  pool->nodes_ = NewArray<PoolNode>(capacity == 0 ? 1 : capacity);
  if (pool->nodes_ == nullptr) {
    PrintFailed();
    return QS_DB_ERR_NO_MEMORY;
  }
  pool->capacity_ = capacity;
  pool->recordSize_ = recordSize;
  uint8_t* img = pool->image_.get();
  PutU32(img + kPoolOffTotal, uint32_t(total));
  PutU16(img + kPoolOffCapacity, capacity);
  PutU16(img + kPoolOffRecordSize, recordSize);
  PutAddr(img + kPoolOffDataAddr, img + kRecordPoolHeadSize);
  PutU32(img + kPoolOffDataLength, dataLength);
  // The counter starts at the invalid id, so the first Insert hands out the invalid id plus one.
  PutU32(img + kPoolOffLastRowId, QS_DB_INVALID_ID);
  PutAddr(img + kPoolOffNodesAddr, pool->nodes_.get());
  // Marks every slot empty by putting the invalid id in its row-id bytes. RebuildFreeList decides
  // which slots are free from these marks, so this loop must run first.
  for (uint32_t s = 0; s < capacity; ++s) PutU32(pool->SlotAddress(uint16_t(s)), QS_DB_INVALID_ID);
  pool->RebuildFreeList();
  *out = std::move(pool);
  return QS_DB_SUCCESS;
}

uint32_t RecordPool::TotalSize() const {
  return GetU32(image_.get() + kPoolOffTotal);
}
uint32_t RecordPool::DataLength() const {
  return GetU32(image_.get() + kPoolOffDataLength);
}
const uint8_t* RecordPool::Image() const {
  return image_.get();
}
uint32_t RecordPool::LastRowId() const {
  return GetU32(image_.get() + kPoolOffLastRowId);
}
void RecordPool::SetLastRowId(QS_DB_ROWID id) {
  PutU32(image_.get() + kPoolOffLastRowId, id);
}

// Mirrors first_ and last_ into the image, so a saved section carries the list ends. Append,
// Unlink and RebuildFreeList each call it after changing the list.
void RecordPool::StoreListAddresses() {
  PutAddr(image_.get() + kPoolOffFreeFirst, first_);
  PutAddr(image_.get() + kPoolOffFreeLast, last_);
}

// Adds the node at the tail of the circular list. A lone node is its own next and prev. Appending
// B to the list {A} gives A.next = A.prev = B and B.next = B.prev = A.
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

// A node whose next is itself is the only member, so unlinking it leaves the list empty.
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

// Walks the slots in ascending order, so after a rebuild the free list runs from the lowest free
// slot to the highest. When slotIds is given, it receives every slot's row id.
void RecordPool::RebuildFreeList(uint32_t* slotIds) {
  first_ = last_ = nullptr;
  freeCount_ = 0;
  for (uint32_t s = 0; s < capacity_; ++s) {
    PoolNode& n = nodes_[s];
    n.next = n.prev = nullptr;
    n.onFreeList = false;
    n.slot = uint16_t(s);
    const QS_DB_ROWID id = GetU32(SlotAddress(uint16_t(s)));
    if (slotIds != nullptr) slotIds[s] = id;
    if (id == QS_DB_INVALID_ID) Append(&n);
  }
  StoreListAddresses();
}

// Takes the head of the free list. Delete appends at the tail, so a freed slot is reused only
// after the slots that were already free.
int32_t RecordPool::Insert(void* callerRecord, QS_DB_ROWID* rowId, uint16_t* slot) {
  if (callerRecord == nullptr) {
    PrintParamError();
    return QS_DB_ERR_INVALID_PARA;
  }
  if (first_ == nullptr) {
    SayText(msg::kNoFreeNode);
    return QS_DB_ERR_NO_FREE_NODE;
  }
  // A counter loaded from a damaged image may sit at the top of the range
  // or below the first valid id: never hand out an id of 16 or less.
  if (LastRowId() == UINT32_MAX) {
    SayText(msg::kNoFreeNode);
    return QS_DB_ERR_NO_FREE_NODE;
  }
  // Lifts a counter that is below the invalid id up to it, so the next id is above it.
  if (LastRowId() < QS_DB_INVALID_ID) SetLastRowId(QS_DB_INVALID_ID);
  PoolNode* pHead = first_;
  Unlink(pHead);
  const uint16_t u16Index = pHead->slot;
  uint8_t* pRecAddr = SlotAddress(u16Index);
  // Both consistency checks only report; the insert goes on.
  if (GetU32(pRecAddr) != QS_DB_INVALID_ID) AssertFailed(msg::kFnRecordInsert, 151, msg::kInsertSlotFree);
  if (pHead != &nodes_[u16Index]) AssertFailed(msg::kFnRecordInsert, 152, msg::kInsertNodeOfSlot);

  // The counter is below UINT32_MAX here, so adding one cannot wrap. For example, a last id of 20
  // gives 21.
  const QS_DB_ROWID id = LastRowId() + 1;
  SetLastRowId(id);
  uint8_t* rec = static_cast<uint8_t*>(callerRecord);
  // Stamps the new id into the caller's buffer before the copy, so the slot and the caller's
  // record both carry it.
  PutU32(rec, id);
  std::memcpy(pRecAddr, rec, recordSize_);
  if (rowId != nullptr) *rowId = id;
  if (slot != nullptr) *slot = u16Index;
  return QS_DB_SUCCESS;
}

int32_t RecordPool::Delete(uint16_t slot) {
  if (slot >= capacity_) {
    PrintParamError();
    return QS_DB_ERR_INVALID_PARA;
  }
  uint8_t* pRecAddr = SlotAddress(slot);
  if (GetU32(pRecAddr) == QS_DB_INVALID_ID) AssertFailed(msg::kFnRecordDelete, 176, msg::kDeleteSlotUsed);
  // Zeroes the whole slot, then writes the empty mark over its row-id bytes.
  std::memset(pRecAddr, 0, recordSize_);
  PutU32(pRecAddr, QS_DB_INVALID_ID);
  // A slot freed twice must not enter the list twice: that would tie the
  // list into a knot and hand the slot out to two records.
  PoolNode* node = &nodes_[slot];
  // A slot already on the list is unlinked first, so re-appending moves it to the tail and
  // freeCount_ stays equal to the number of nodes on the list.
  if (node->onFreeList) Unlink(node);
  Append(node);
  return QS_DB_SUCCESS;
}

int32_t RecordPool::Update(uint16_t slot, void* callerRecord) {
  // SlotAddress returns null for an out-of-range slot, so this lookup doubles as the range check.
  uint8_t* addr = SlotAddress(slot);
  if (addr == nullptr || callerRecord == nullptr) {
    PrintParamError();
    return QS_DB_ERR_INVALID_PARA;
  }
  // The stored row id overwrites the caller's first bytes, so an update never changes a slot's row
  // id.
  std::memcpy(callerRecord, addr, kRowIdSize);
  std::memcpy(addr, callerRecord, recordSize_);
  return QS_DB_SUCCESS;
}

void RecordPool::Clear() {
  std::memset(image_.get() + kRecordPoolHeadSize, 0, DataLength());
  for (uint32_t s = 0; s < capacity_; ++s) PutU32(SlotAddress(uint16_t(s)), QS_DB_INVALID_ID);
  RebuildFreeList();
  // Bumping the generation makes the row index reload its cached row ids before its next lookup.
  ++generation_;
}

// Validates the section against this pool's capacity, record size and total size. It then copies
// only the bytes past the head, so the pool's own head is kept.
int32_t RecordPool::RestoreFromSection(const uint8_t* d, uint32_t z, uint32_t* slotIds) {
  int32_t status = QS_DB_SUCCESS;
  if (d == nullptr) {
    status = QS_DB_ERR_INVALID_PARA;
  } else if (z < kRecordPoolHeadSize) {
    status = QS_DB_ERR_SIZE_MISMATCH;  // too short to hold a head
  } else if (GetU16(d + kPoolOffCapacity) > capacity_) {
    status = QS_DB_ERR_CAPACITY;
  } else if (GetU16(d + kPoolOffRecordSize) != recordSize_) {
    status = QS_DB_ERR_SIZE_MISMATCH;
  } else if (z > TotalSize()) {
    status = QS_DB_ERR_SIZE_MISMATCH;
  }
  if (status != QS_DB_SUCCESS) {
    PrintErrno(status);
    return status;
  }
  std::memcpy(image_.get() + kRecordPoolHeadSize, d + kRecordPoolHeadSize, z - kRecordPoolHeadSize);
  // Rebuilds the free list from the restored empty marks, then bumps the generation because every
  // row id may have changed.
  RebuildFreeList(slotIds);
  ++generation_;
  return QS_DB_SUCCESS;
}

}  // namespace qs
