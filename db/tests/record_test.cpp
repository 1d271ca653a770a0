// Record pool and row index: slot allocation, row ids, search, the saved
// section layouts and the restore rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "byte_order.h"
#include "qs_svr_db_record_pool.h"
#include "qs_svr_db_row_index.h"
#include "test_support.h"

using namespace qs;

namespace {

struct PoolAndIndex {
  std::unique_ptr<RecordPool> pool;
  std::unique_ptr<RowIndex> index;  // after the pool it refers to, so destroyed first
  PoolAndIndex(uint16_t capacity, uint16_t recordSize) {
    EXPECT_EQ(RecordPool::Create(capacity, recordSize, &pool), 0);
    EXPECT_EQ(RowIndex::Create(capacity, pool.get(), &index), 0);
  }
  // Inserts a record whose payload bytes are `fill`; returns its row id.
  QS_DB_ROWID Add(uint8_t fill, uint16_t* slotOut = nullptr) {
    std::vector<uint8_t> rec(pool->RecordSize(), fill);
    QS_DB_ROWID id = 0;
    uint16_t slot = 0;
    EXPECT_EQ(pool->Insert(rec.data(), &id, &slot), 0);
    EXPECT_EQ(GetU32(rec.data()), id);
    EXPECT_EQ(index->Insert(slot, nullptr), 0);
    if (slotOut) *slotOut = slot;
    return id;
  }
  void Del(QS_DB_ROWID id) {
    uint16_t slot = 0;
    ASSERT_EQ(index->Remove(id, &slot), 0);
    ASSERT_EQ(pool->Delete(slot), 0);
  }
};

using qs_test::Captured;
using qs_test::Errno;
using qs_test::Text;

}  // namespace

TEST(RecordPool, FreshPoolImageLayout) {
  std::unique_ptr<RecordPool> pool;
  ASSERT_EQ(RecordPool::Create(5, 7, &pool), 0);
  const uint8_t* img = pool->Image();
  // data length 5 * 7 = 35 rounded up to 36
  EXPECT_EQ(pool->TotalSize(), 32u + 36u);
  EXPECT_EQ(GetU32(img + 0), 68u);
  EXPECT_EQ(GetU16(img + 4), 5u);
  EXPECT_EQ(GetU16(img + 6), 7u);
  EXPECT_EQ(GetU32(img + 12), 36u);
  EXPECT_EQ(GetU32(img + 16), 16u);
  for (int s = 0; s < 5; ++s) {
    EXPECT_EQ(GetU32(img + 32 + s * 7), 16u) << s;
    for (int b = 4; b < 7; ++b) EXPECT_EQ(img[32 + s * 7 + b], 0) << s;
  }
  EXPECT_EQ(img[32 + 35], 0);  // padding
  EXPECT_EQ(pool->SlotAddress(5), nullptr);
  EXPECT_EQ(pool->FreeCount(), 5u);
}

TEST(RecordPool, CreateRefusesNullOutAndRecordsTooSmallForARowId) {
  std::unique_ptr<RecordPool> pool;
  EXPECT_EQ(Captured([&] { EXPECT_EQ(RecordPool::Create(4, 8, nullptr), QS_DB_ERR_INVALID_PARA); }),
            msg::kParamError);
  EXPECT_EQ(RecordPool::Create(4, 3, &pool), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(pool, nullptr);
}

TEST(RecordPool, RowIdsStartAt17AndKeepRisingAcrossClear) {
  PoolAndIndex t(10, 8);
  EXPECT_EQ(t.Add(1), 17u);
  EXPECT_EQ(t.Add(2), 18u);
  EXPECT_EQ(t.Add(3), 19u);
  t.pool->Clear();
  t.index->Clear();
  EXPECT_EQ(t.index->Count(), 0u);
  EXPECT_EQ(t.pool->FreeCount(), 10u);
  uint16_t slot = 99;
  EXPECT_EQ(t.Add(4, &slot), 20u);
  EXPECT_EQ(slot, 0u);
  EXPECT_EQ(t.pool->LastRowId(), 20u);
  EXPECT_EQ(GetU32(t.pool->Image() + 16), 20u);
}

// A counter taken from a damaged image never yields an id of 16 or less.
TEST(RecordPool, CounterAtTheEdgesOfItsRange) {
  PoolAndIndex t(4, 8);
  t.pool->SetLastRowId(3);
  EXPECT_EQ(t.Add(1), 17u);

  t.pool->SetLastRowId(UINT32_MAX - 1);
  EXPECT_EQ(t.Add(2), UINT32_MAX);
  std::vector<uint8_t> rec(8, 3);
  QS_DB_ROWID id = 0;
  uint16_t slot = 0;
  const uint16_t freeBefore = t.pool->FreeCount();
  EXPECT_EQ(Captured([&] { EXPECT_EQ(t.pool->Insert(rec.data(), &id, &slot), QS_DB_ERR_NO_FREE_NODE); }),
            msg::kNoFreeNode);
  EXPECT_EQ(t.pool->FreeCount(), freeBefore);
}

TEST(RecordPool, CapacityOneFullThenReusesSlot) {
  PoolAndIndex t(1, 8);
  t.Add(1);
  uint8_t rec[8] = {};
  QS_DB_ROWID id = 0;
  uint16_t slot = 0;
  EXPECT_EQ(Captured([&] { EXPECT_EQ(t.pool->Insert(rec, &id, &slot), QS_DB_ERR_NO_FREE_NODE); }),
            msg::kNoFreeNode);
  EXPECT_EQ(GetU32(rec), 0u);  // nothing changed
  EXPECT_EQ(t.pool->LastRowId(), 17u);
  t.Del(17);
  EXPECT_EQ(t.Add(2, &slot), 18u);
  EXPECT_EQ(slot, 0u);
}

TEST(RecordPool, FreedSlotGoesToTheBackOfTheFreeList) {
  PoolAndIndex t(10, 8);
  uint16_t s0, s1, s2, s3;
  QS_DB_ROWID first = t.Add(1, &s0);
  t.Add(2, &s1);
  t.Add(3, &s2);
  EXPECT_EQ(s0, 0);
  EXPECT_EQ(s1, 1);
  EXPECT_EQ(s2, 2);
  t.Del(first);
  t.Add(4, &s3);
  EXPECT_EQ(s3, 3);
  // Slot 0 comes back only after slots 4..9 are used.
  uint16_t s = 0;
  for (int i = 0; i < 6; ++i) t.Add(5, &s);
  EXPECT_EQ(s, 9);
  t.Add(6, &s);
  EXPECT_EQ(s, 0);
}

TEST(RecordPool, DeleteZeroesTheSlotAndRefusesOutOfRange) {
  PoolAndIndex t(3, 8);
  uint16_t slot = 0;
  t.Add(0xAB, &slot);
  ASSERT_EQ(t.pool->Delete(slot), 0);
  const uint8_t* p = t.pool->SlotAddress(slot);
  EXPECT_EQ(GetU32(p), 16u);
  for (int b = 4; b < 8; ++b) EXPECT_EQ(p[b], 0);
  EXPECT_EQ(t.pool->Delete(3), QS_DB_ERR_INVALID_PARA);
}

TEST(RecordPool, ConsistencyChecksPrintAndCarryOn) {
  PoolAndIndex t(3, 8);
  // Deleting a free slot: line 176, then the slot is still free only once.
  std::string out = Captured([&] { EXPECT_EQ(t.pool->Delete(1), 0); });
  EXPECT_EQ(out, Text(msg::kAssertFailed, msg::kRecordFile, msg::kFnRecordDelete, 176, msg::kDeleteSlotUsed));
  EXPECT_EQ(t.pool->FreeCount(), 3u);
  // Free list now 0, 2, 1: three inserts take three distinct slots.
  uint16_t a, b, c;
  t.Add(1, &a);
  t.Add(2, &b);
  t.Add(3, &c);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 1);

  // A free slot whose row id was overwritten: line 151, the insert goes on.
  PoolAndIndex u(2, 8);
  PutU32(u.pool->SlotAddress(0), 99);
  uint8_t rec[8] = {};
  QS_DB_ROWID id = 0;
  uint16_t slot = 7;
  out = Captured([&] { EXPECT_EQ(u.pool->Insert(rec, &id, &slot), 0); });
  EXPECT_EQ(out, Text(msg::kAssertFailed, msg::kRecordFile, msg::kFnRecordInsert, 151, msg::kInsertSlotFree));
  EXPECT_EQ(id, 17u);
  EXPECT_EQ(slot, 0u);
}

TEST(RecordPool, UpdateKeepsTheStoredRowId) {
  PoolAndIndex t(2, 8);
  uint16_t slot = 0;
  QS_DB_ROWID id = t.Add(1, &slot);
  uint8_t rec[8] = {0xEE, 0xEE, 0xEE, 0xEE, 5, 6, 7, 8};
  ASSERT_EQ(t.pool->Update(slot, rec), 0);
  EXPECT_EQ(GetU32(rec), id);
  EXPECT_EQ(std::memcmp(t.pool->SlotAddress(slot), rec, 8), 0);
  EXPECT_EQ(t.pool->Update(2, rec), QS_DB_ERR_INVALID_PARA);
}

TEST(RowIndex, FreshIndexImageLayout) {
  std::unique_ptr<RecordPool> pool;
  std::unique_ptr<RowIndex> index;
  ASSERT_EQ(RecordPool::Create(3, 8, &pool), 0);
  ASSERT_EQ(RowIndex::Create(3, pool.get(), &index), 0);
  // L = 3 * 2 = 6 rounded up to 8
  EXPECT_EQ(index->TotalSize(), 28u + 16u);
  EXPECT_EQ(GetU32(index->Image()), 44u);
  EXPECT_EQ(GetU16(index->Image() + 4), 3u);
  EXPECT_EQ(GetU16(index->Image() + 6), 0u);
  EXPECT_EQ(GetU32(index->Image() + 8), 0u);
  index.reset();
  EXPECT_EQ(RowIndex::Create(3, nullptr, &index), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(index, nullptr);
}

TEST(RowIndex, SearchReportsInsertionPoints) {
  PoolAndIndex t(10, 8);
  uint16_t pos = 99;
  EXPECT_EQ(t.index->Search(17, &pos), QS_DB_ERR_NOT_FOUND);
  EXPECT_EQ(pos, 0);
  for (int i = 0; i < 5; ++i) t.Add(uint8_t(i));  // 17..21
  t.Del(19);                                      // 17 18 20 21
  struct {
    QS_DB_ROWID key;
    int32_t status;
    uint16_t pos;
  } cases[] = {{10, QS_DB_ERR_NOT_FOUND, 0}, {17, 0, 0}, {18, 0, 1},
               {19, QS_DB_ERR_NOT_FOUND, 2}, {20, 0, 2}, {21, 0, 3},
               {22, QS_DB_ERR_NOT_FOUND, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(t.index->Search(c.key, &pos), c.status) << c.key;
    EXPECT_EQ(pos, c.pos) << c.key;
  }
  // A single entry: below and above.
  PoolAndIndex one(2, 8);
  one.Add(1);
  EXPECT_EQ(one.index->Search(5, &pos), QS_DB_ERR_NOT_FOUND);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(one.index->Search(30, &pos), QS_DB_ERR_NOT_FOUND);
  EXPECT_EQ(pos, 1);
}

// Lookups start from a guess of where a row id should sit; gaps of every shape
// (a long deleted run, scattered deletes, ids clustered at one end) must still
// give exactly the answers of a plain search: the entry when present, else the
// insertion point.
TEST(RowIndex, SearchAgreesWithAReferenceAcrossGaps) {
  constexpr uint16_t kCapacity = 3000;
  PoolAndIndex t(kCapacity, 8);
  std::vector<QS_DB_ROWID> live;  // ascending, like the row-id array
  auto check = [&](const char* stage) {
    SCOPED_TRACE(stage);
    ASSERT_EQ(t.index->Count(), live.size());
    const QS_DB_ROWID top = live.empty() ? 20 : live.back() + 3;
    for (QS_DB_ROWID k = 0; k <= top; ++k) {
      const auto it = std::lower_bound(live.begin(), live.end(), k);
      const bool present = it != live.end() && *it == k;
      uint16_t pos = 0xFFFF;
      ASSERT_EQ(t.index->Search(k, &pos), present ? 0 : QS_DB_ERR_NOT_FOUND) << k;
      ASSERT_EQ(pos, uint16_t(it - live.begin())) << k;
    }
  };
  auto erase = [&](QS_DB_ROWID id) {
    t.Del(id);
    live.erase(std::lower_bound(live.begin(), live.end(), id));
  };
  for (int i = 0; i < 2000; ++i) live.push_back(t.Add(uint8_t(i)));
  check("dense");
  // Keep the first id and a handful after a long hole: guesses land far off.
  for (QS_DB_ROWID id = 18; id < 1700; ++id) {
    if (id % 97 != 0) erase(id);
  }
  check("long hole");
  // Scattered deletes with a fixed pseudo-random pattern.
  uint32_t x = 12345;
  for (int i = 0; i < 150 && !live.empty(); ++i) {
    x = x * 1103515245u + 12345u;
    erase(live[(x >> 8) % live.size()]);
  }
  check("scattered");
  // New ids far above the old ones: a dense cluster at the top end.
  for (int i = 0; i < 900; ++i) live.push_back(t.Add(uint8_t(i)));
  check("cluster on top");
  while (live.size() > 2) erase(live[live.size() / 2]);
  check("two left");
}

TEST(RowIndex, OrderAndRowIdArraysFollowInsertsAndRemoves) {
  PoolAndIndex t(8, 8);
  for (int i = 0; i < 4; ++i) t.Add(uint8_t(i));  // slots 0..3, ids 17..20
  t.Del(18);                                      // slot 1 freed, to the back of the list
  uint16_t s = 0;
  t.Add(9, &s);  // id 21 in slot 4
  EXPECT_EQ(s, 4);
  EXPECT_EQ(t.index->Count(), 4u);
  const uint16_t order[] = {0, 2, 3, 4};
  for (uint16_t p = 0; p < 4; ++p) {
    EXPECT_EQ(t.index->SlotAt(p), order[p]);
    EXPECT_EQ(t.index->AddressAt(p), t.pool->SlotAddress(order[p]));
    uint16_t q = 99;
    EXPECT_EQ(t.index->PositionOfSlot(order[p], &q), 0);
    EXPECT_EQ(q, p);
  }
  EXPECT_EQ(t.index->AddressAt(4), nullptr);
  EXPECT_EQ(t.index->SlotAt(4), 0xFFFF);
  uint16_t q = 0;
  EXPECT_EQ(t.index->PositionOfSlot(1, &q), QS_DB_FAILURE);
  EXPECT_EQ(t.index->SlotOfRowId(20, &s), 0);
  EXPECT_EQ(s, 3);
  EXPECT_EQ(t.index->SlotOfRowId(18, &s), QS_DB_ERR_NOT_FOUND);

  // The image carries both arrays: order at 28, row-id order at 28 + L (L = 16).
  const uint8_t* img = t.index->Image();
  EXPECT_EQ(GetU16(img + 6), 4u);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(GetU16(img + 28 + 2 * p), order[p]);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(GetU16(img + 28 + 16 + 2 * p), order[p]);

  // Swapping changes the order only.
  EXPECT_EQ(t.index->SwapPositions(0, 3), 0);
  EXPECT_EQ(t.index->SlotAt(0), 4);
  EXPECT_EQ(t.index->SlotAt(3), 0);
  EXPECT_EQ(t.index->SlotOfRowId(17, &s), 0);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(t.index->SwapPositions(0, 4), QS_DB_ERR_INVALID_PARA);
}

// The index against a model that keeps both orders as plain arrays and writes
// the section image the way a save has always carried it: inserts append to
// the table order and slot into the row-id order, removes close the gap and
// zero the entry freed at the end, clears zero what was used. Long random runs
// of inserts, removes (bursts of them, as in a bulk delete), swaps, clears and
// a restore of the index's own image must keep every lookup, every position
// and every image byte equal. The capacity spans several blocks of the table
// order, and the runs fill and empty it so blocks are used up and packed.
TEST(RowIndex, MixedOperationsMatchAPlainArrayModel) {
  constexpr uint16_t kCapacity = 700;
  PoolAndIndex t(kCapacity, 8);
  const uint32_t l = (kCapacity * 2u + 3u) & ~3u;
  std::vector<uint16_t> order;                        // table order: slots
  std::vector<std::pair<QS_DB_ROWID, uint16_t>> ids;  // row-id order: (row id, slot)
  std::vector<uint8_t> image(t.index->Image(), t.index->Image() + t.index->TotalSize());
  auto putOrder = [&](size_t i, uint16_t v) { PutU16(image.data() + 28 + 2 * i, v); };
  auto putById = [&](size_t i, uint16_t v) { PutU16(image.data() + 28 + l + 2 * i, v); };
  auto syncImage = [&] {
    PutU16(image.data() + 6, uint16_t(order.size()));
    for (size_t i = 0; i < order.size(); ++i) putOrder(i, order[i]);
    for (size_t i = 0; i < ids.size(); ++i) putById(i, ids[i].second);
  };
  std::mt19937 rng(7031u);
  auto pick = [&](size_t n) { return size_t(rng() % n); };
  auto check = [&](int step) {
    SCOPED_TRACE(step);
    ASSERT_EQ(t.index->Count(), order.size());
    for (size_t p = 0; p < order.size(); ++p) {
      ASSERT_EQ(t.index->SlotAt(uint16_t(p)), order[p]) << p;
      uint16_t q = 0xFFFF;
      ASSERT_EQ(t.index->PositionOfSlot(order[p], &q), 0);
      ASSERT_EQ(q, p);
    }
    for (const auto& [id, slot] : ids) {
      uint16_t s = 0xFFFF;
      ASSERT_EQ(t.index->SlotOfRowId(id, &s), 0) << id;
      ASSERT_EQ(s, slot);
    }
    syncImage();
    ASSERT_EQ(std::memcmp(image.data(), t.index->Image(), image.size()), 0);
  };
  std::vector<QS_DB_ROWID> gone;  // removed row ids, which must stay unknown
  for (int step = 0; step < 24000; ++step) {
    if (step % 5000 == 4999) {
      // Restoring the index from its own image changes nothing.
      std::vector<uint8_t> own(t.index->Image(), t.index->Image() + t.index->TotalSize());
      ASSERT_EQ(t.index->RestoreFromSection(own.data(), uint32_t(own.size())), 0);
      ASSERT_EQ(t.index->CheckAgainstPool(), 0);
    } else if (step == 17777) {
      for (size_t i = 0; i < order.size(); ++i) {
        putOrder(i, 0);
        putById(i, 0);
      }
      t.index->Clear();
      t.pool->Clear();
      order.clear();
      ids.clear();
    }
    // Phases that mostly fill (and then churn a full table) and phases that mostly empty it.
    const bool filling = (step / 6000) % 2 == 0;
    const uint32_t r = rng() % 100;
    if ((filling ? r < 60 : r < 42) && order.size() < kCapacity) {
      uint16_t slot = 0;
      const QS_DB_ROWID id = t.Add(uint8_t(step), &slot);
      putOrder(order.size(), slot);
      order.push_back(slot);
      ids.emplace_back(id, slot);  // row ids rise, so this is the row-id order's end
      putById(ids.size() - 1, slot);
    } else if (r < 90 && !order.empty() && (!filling || r >= 60)) {
      // Mostly single removes; while emptying, now and then a long burst.
      const size_t burst = 1 + (!filling && r % 16 == 0 ? pick(order.size()) / 4 : 0);
      for (size_t k = 0; k < burst && !order.empty(); ++k) {
        const size_t at = pick(ids.size());
        const auto [id, slot] = ids[at];
        t.Del(id);
        gone.push_back(id);
        order.erase(std::find(order.begin(), order.end(), slot));
        ids.erase(ids.begin() + long(at));
        putOrder(order.size(), 0);
        putById(ids.size(), 0);
      }
    } else if (r >= 90 && order.size() > 1) {
      const size_t a = pick(order.size()), b = pick(order.size());
      ASSERT_EQ(t.index->SwapPositions(uint16_t(a), uint16_t(b)), 0);
      std::swap(order[a], order[b]);
    }
    if (step % 97 == 0) {
      ASSERT_NO_FATAL_FAILURE(check(step));
    }
  }
  ASSERT_NO_FATAL_FAILURE(check(-1));
  for (size_t i = 0; i < gone.size(); i += 7)
    EXPECT_EQ(t.index->SlotOfRowId(gone[i], nullptr), QS_DB_ERR_NOT_FOUND);
}

TEST(RowIndex, InsertOfAnIndexedRowIdFailsAndChangesNothing) {
  PoolAndIndex t(4, 8);
  uint16_t slot = 0;
  t.Add(1, &slot);
  t.Add(2);
  std::vector<uint8_t> before(t.index->Image(), t.index->Image() + t.index->TotalSize());
  EXPECT_EQ(t.index->Insert(slot, nullptr), QS_DB_FAILURE);
  EXPECT_EQ(std::memcmp(before.data(), t.index->Image(), before.size()), 0);
  EXPECT_EQ(Captured([&] { EXPECT_EQ(t.index->Remove(99, nullptr), QS_DB_FAILURE); }), Errno(QS_DB_FAILURE));
}

TEST(RowIndex, SnapshotRestoresTheTableOrder) {
  PoolAndIndex t(4, 8);
  for (int i = 0; i < 3; ++i) t.Add(uint8_t(i));
  ASSERT_EQ(t.index->Snapshot(), 0);
  EXPECT_TRUE(t.index->HasSnapshot());
  EXPECT_NE(GetU32(t.index->Image() + 8), 0u);
  t.index->SwapPositions(0, 2);
  t.index->RestoreSnapshot();
  for (uint16_t p = 0; p < 3; ++p) EXPECT_EQ(t.index->SlotAt(p), p);
  t.index->DropSnapshot();
  EXPECT_FALSE(t.index->HasSnapshot());
  EXPECT_EQ(GetU32(t.index->Image() + 8), 0u);
  t.index->RestoreSnapshot();  // no snapshot: nothing happens
}

// A record inserted or deleted while the snapshot was held makes the saved
// order stale: putting it back would index a free slot and lose a live one.
TEST(RowIndex, StaleSnapshotLeavesTheTableOrderAlone) {
  PoolAndIndex t(4, 8);
  for (int i = 0; i < 3; ++i) t.Add(uint8_t(i));  // slots 0, 1, 2; ids 17..19
  ASSERT_EQ(t.index->Snapshot(), 0);
  t.index->SwapPositions(0, 2);  // order 2, 1, 0
  t.Del(17);                     // order 2, 1
  t.Add(9);                      // id 20 in slot 3: order 2, 1, 3
  t.index->RestoreSnapshot();
  const uint16_t expect[] = {2, 1, 3};
  for (uint16_t p = 0; p < 3; ++p) EXPECT_EQ(t.index->SlotAt(p), expect[p]) << p;
  uint16_t slot = 0;
  EXPECT_EQ(t.index->Remove(20, &slot), 0);  // every live record still has a position
  EXPECT_EQ(slot, 3);
  t.index->DropSnapshot();

  // Same records, only reordered: the order comes back.
  ASSERT_EQ(t.index->Snapshot(), 0);
  t.index->SwapPositions(0, 1);
  t.index->RestoreSnapshot();
  EXPECT_EQ(t.index->SlotAt(0), 2);
  EXPECT_EQ(t.index->SlotAt(1), 1);
}

// Builds a saved pool section as another writer would: explicit bytes.
std::vector<uint8_t> PoolSection(uint16_t capacity, uint16_t recSize, const std::vector<QS_DB_ROWID>& ids) {
  const uint32_t dataLen = RoundUp4(uint32_t(capacity) * recSize);
  std::vector<uint8_t> d(32 + dataLen, 0);
  PutU32(d.data(), uint32_t(d.size()));
  PutU16(d.data() + 4, capacity);
  PutU16(d.data() + 6, recSize);
  PutU32(d.data() + 8, 0xDEADBEEF);  // addresses are ignored
  PutU32(d.data() + 12, dataLen);
  PutU32(d.data() + 16, 16 + uint32_t(ids.size()));
  for (uint16_t s = 0; s < capacity; ++s) {
    uint8_t* rec = d.data() + 32 + s * recSize;
    PutU32(rec, s < ids.size() ? ids[s] : 16u);
    if (s < ids.size()) rec[recSize - 1] = uint8_t(0x40 + s);
  }
  return d;
}

TEST(RecordPool, RestoreFromSection) {
  struct {
    const char* name;
    uint16_t savedCap, savedRec, liveCap, liveRec;
    int32_t status;
  } cases[] = {
      {"record size differs", 10, 20, 10, 24, QS_DB_ERR_SIZE_MISMATCH},
      {"more capacity than live", 100, 8, 50, 8, QS_DB_ERR_CAPACITY},
      {"fits in larger table", 100, 8, 200, 8, 0},
      {"same shape", 10, 8, 10, 8, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<QS_DB_ROWID> ids = {17, 18, 19};
    auto d = PoolSection(c.savedCap, c.savedRec, ids);
    PoolAndIndex live(c.liveCap, c.liveRec);
    std::vector<uint8_t> before(live.pool->Image(), live.pool->Image() + live.pool->TotalSize());
    std::string out =
        Captured([&] { EXPECT_EQ(live.pool->RestoreFromSection(d.data(), uint32_t(d.size())), c.status); });
    if (c.status != 0) {
      EXPECT_EQ(out, Errno(c.status));
      EXPECT_EQ(std::memcmp(before.data(), live.pool->Image(), before.size()), 0);
      continue;
    }
    EXPECT_EQ(live.pool->FreeCount(), uint32_t(c.liveCap - 3));
    EXPECT_EQ(GetU32(live.pool->SlotAddress(2)), 19u);
    EXPECT_EQ(live.pool->SlotAddress(2)[c.liveRec - 1], 0x42);
    for (uint16_t s = 3; s < c.liveCap; ++s) ASSERT_EQ(GetU32(live.pool->SlotAddress(s)), 16u) << s;
    // The free list was rebuilt from the row ids: the next insert takes slot 3.
    live.pool->SetLastRowId(19);
    uint16_t slot = 0;
    EXPECT_EQ(live.Add(1, &slot), 20u);
    EXPECT_EQ(slot, 3);
  }
}

TEST(RecordPool, RestoreRefusesDamagedSections) {
  PoolAndIndex live(10, 8);
  auto d = PoolSection(10, 8, {17});
  EXPECT_EQ(live.pool->RestoreFromSection(nullptr, 40), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(live.pool->RestoreFromSection(d.data(), 31), QS_DB_ERR_SIZE_MISMATCH);
  d.resize(d.size() + 4);
  EXPECT_EQ(live.pool->RestoreFromSection(d.data(), uint32_t(d.size())), QS_DB_ERR_SIZE_MISMATCH);
}

std::vector<uint8_t> IndexSection(uint16_t capacity, const std::vector<uint16_t>& order,
                                  const std::vector<uint16_t>& byId) {
  const uint32_t l = RoundUp4(uint32_t(capacity) * 2);
  std::vector<uint8_t> d(28 + 2 * l, 0);
  PutU32(d.data(), uint32_t(d.size()));
  PutU16(d.data() + 4, capacity);
  PutU16(d.data() + 6, uint16_t(order.size()));
  for (size_t i = 0; i < order.size(); ++i) PutU16(d.data() + 28 + 2 * i, order[i]);
  for (size_t i = 0; i < byId.size(); ++i) PutU16(d.data() + 28 + l + 2 * i, byId[i]);
  return d;
}

TEST(RowIndex, RestoreFromSection) {
  // Saved table of capacity 5: slots 2, 0, 1 in table order; row ids 17, 18, 19 in slots 0, 1, 2.
  auto pd = PoolSection(5, 8, {17, 18, 19});
  auto id = IndexSection(5, {2, 0, 1}, {0, 1, 2});
  PoolAndIndex live(9, 8);
  ASSERT_EQ(live.pool->RestoreFromSection(pd.data(), uint32_t(pd.size())), 0);
  ASSERT_EQ(live.index->RestoreFromSection(id.data(), uint32_t(id.size())), 0);
  EXPECT_EQ(live.index->Count(), 3u);
  EXPECT_EQ(live.index->SlotAt(0), 2);
  uint16_t s = 0;
  EXPECT_EQ(live.index->SlotOfRowId(18, &s), 0);
  EXPECT_EQ(s, 1);

  struct {
    const char* name;
    std::vector<uint8_t> section;
    uint32_t size;
    int32_t status;
  } cases[] = {
      {"capacity above live", IndexSection(10, {0}, {0}), 28 + 40, QS_DB_ERR_CAPACITY},
      {"section larger than live", IndexSection(9, {0}, {0}), 28 + 40 + 4, QS_DB_ERR_SIZE_MISMATCH},
      {"truncated arrays", IndexSection(5, {0}, {0}), 28 + 12, QS_DB_ERR_SIZE_MISMATCH},
      {"head only", IndexSection(5, {0}, {0}), 20, QS_DB_ERR_SIZE_MISMATCH},
      {"slot beyond the pool", IndexSection(5, {0, 9}, {0, 9}), 28 + 24, QS_DB_ERR_SIZE_MISMATCH},
      {"null section", {}, 0, QS_DB_ERR_INVALID_PARA},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.section.size() < c.size) c.section.resize(c.size);
    std::vector<uint8_t> before(live.index->Image(), live.index->Image() + live.index->TotalSize());
    EXPECT_EQ(live.index->RestoreFromSection(c.section.empty() ? nullptr : c.section.data(), c.size),
              c.status);
    EXPECT_EQ(std::memcmp(before.data(), live.index->Image(), before.size()), 0);
  }
  // A count above the saved capacity is damage too.
  auto bad = IndexSection(2, {0, 1}, {0, 1});
  PutU16(bad.data() + 6, 3);
  EXPECT_EQ(live.index->RestoreFromSection(bad.data(), uint32_t(bad.size())), QS_DB_ERR_SIZE_MISMATCH);
}

TEST(RowIndex, LookupsFollowTheRecordsWhicheverSectionIsRestoredFirst) {
  auto pd = PoolSection(4, 8, {30, 31, 32});
  auto id = IndexSection(4, {0, 1, 2}, {0, 1, 2});
  PoolAndIndex live(4, 8);
  live.Add(1);  // row id 17 in slot 0, replaced by the restore
  ASSERT_EQ(live.index->RestoreFromSection(id.data(), uint32_t(id.size())), 0);
  ASSERT_EQ(live.pool->RestoreFromSection(pd.data(), uint32_t(pd.size())), 0);
  uint16_t slot = 0;
  EXPECT_EQ(live.index->SlotOfRowId(31, &slot), 0);
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(live.index->SlotOfRowId(17, &slot), QS_DB_ERR_NOT_FOUND);
  live.pool->SetLastRowId(32);
  EXPECT_EQ(live.Add(2, &slot), 33u);
  EXPECT_EQ(slot, 3);
  live.Del(30);
  EXPECT_EQ(live.index->SlotOfRowId(33, &slot), 0);
  EXPECT_EQ(slot, 3);
  EXPECT_EQ(live.index->SlotOfRowId(32, &slot), 0);
  EXPECT_EQ(slot, 2);
}
