// Allocation failures on export paths. This file replaces the global allocation
// functions of the test program with a counting hook: each allocation an export
// makes is failed in turn, and the export must answer with a status (never an
// exception or a crash) and leave nothing half made behind: no object
// registered, no state changed, and none of the memory it got still held.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <new>
#include <stdexcept>

#include "qs_svr_db_frame.h"
#include "qs_svr_db_messages.h"
#include "qs_svr_db_table.h"
#include "qs_svr_db_view.h"
#include "storage_fixture.h"

namespace {

// While armed (failAt >= 0) allocations are counted and the one numbered
// failAt (0 = the first) fails. Only ever armed around a single library call.
long g_failAt = -1;
long g_seen = 0;

// While armed, every block handed out is also noted here until it is freed,
// so a failed call can be checked for memory it kept. A fixed table: the hook
// itself must not allocate.
constexpr int kTracked = 256;
void* g_held[kTracked];
bool g_heldOverflow = false;

void Hold(void* p) noexcept {
  for (void*& slot : g_held) {
    if (slot == nullptr) {
      slot = p;
      return;
    }
  }
  g_heldOverflow = true;
}
void Release(void* p) noexcept {
  if (p == nullptr || g_failAt < 0) return;
  for (void*& slot : g_held) {
    if (slot == p) {
      slot = nullptr;
      return;
    }
  }
}
// Blocks the armed call got and did not give back; clears the table.
int TakeHeld() noexcept {
  int held = 0;
  for (void*& slot : g_held) {
    held += slot != nullptr ? 1 : 0;
    slot = nullptr;
  }
  return held;
}

void* Allocate(std::size_t n) noexcept {
  if (g_failAt >= 0 && g_seen++ == g_failAt) return nullptr;
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p != nullptr && g_failAt >= 0) Hold(p);
  return p;
}
void Free(void* p) noexcept {
  Release(p);
  std::free(p);
}

}  // namespace

// These are the program's allocator: memory from malloc goes back through free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  if (void* p = Allocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  if (void* p = Allocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  return Allocate(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  return Allocate(n);
}
void operator delete(void* p) noexcept {
  Free(p);
}
void operator delete[](void* p) noexcept {
  Free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  Free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  Free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  Free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  Free(p);
}

#pragma GCC diagnostic pop

namespace {

using qs::Lib;

struct Rec {
  uint32_t rowId;
  int32_t value;
};
constexpr uint16_t kRecSize = sizeof(Rec);

int Admit(const void*, void*) {
  return 1;
}

class AllocationFailure : public StorageTest {
 protected:
  // Calls `call` with its first allocation failed, then its second, and so on
  // until a run meets no failure (that run must succeed). Every failed run must
  // answer one of `allowed`, leave `intact()` true and give back every block
  // it got but `mayKeep` (buffers an object keeps for its next call). Returns
  // how many allocations the call makes.
  template <class Call, class Intact>
  static long FailEachInTurn(Call call, std::initializer_list<int32_t> allowed, Intact intact,
                             int mayKeep = 0) {
    for (long k = 0; k < 100; ++k) {
      TakeHeld();
      g_heldOverflow = false;
      g_seen = 0;
      g_failAt = k;
      const int32_t status = call();
      const bool met = g_seen > k;
      g_failAt = -1;
      const int held = TakeHeld();
      EXPECT_FALSE(g_heldOverflow);
      if (!met) {
        EXPECT_EQ(status, 0) << "with every allocation granted";
        return k;
      }
      EXPECT_LE(held, mayKeep) << "allocation " << k << " failed: blocks kept";
      bool known = false;
      for (int32_t a : allowed) known = known || a == status;
      EXPECT_TRUE(known) << "allocation " << k << " failed: status 0x" << std::hex << status;
      EXPECT_TRUE(intact()) << "allocation " << k << " failed";
    }
    ADD_FAILURE() << "the call never ran without meeting a failure";
    return -1;
  }

  static QS_DB_ROWID InsertValue(QS_DB_TABLE_HANDLE t, int32_t value) {
    Rec r{0, value};
    QS_DB_ROWID id = 0;
    EXPECT_EQ(QS_SVR_DB_Table_Insert(t, &r, kRecSize, nullptr, nullptr, &id), 0);
    return id;
  }
};

TEST_F(AllocationFailure, CreatesAnswerWithAStatusAndRegisterNothing) {
  QS_DB_TABLE_ATTR ta = qs_test::TableAttr("T", kRecSize, 20);
  QS_DB_TABLE_HANDLE t = nullptr;
  // The table and its two attach lists, then the record pool (object, image,
  // slot nodes) and the row index (object, image, lookup keys, check marks).
  // A pool or index that cannot be made is reported as -1.
  EXPECT_GE(FailEachInTurn([&] { return QS_SVR_DB_Table_Create(&ta, &t); },
                           {QS_DB_ERR_NO_MEMORY, QS_DB_FAILURE}, [] { return Lib().tables.Count() == 0; }),
            10);
  for (int32_t v = 1; v <= 5; ++v) InsertValue(t, v);
  auto* table = static_cast<qs::Table*>(t);

  QS_DB_VIEW_ATTR va{};
  std::strcpy(va.acName, "V");
  va.pfnFilter = Admit;
  QS_DB_VIEW_HANDLE v = nullptr;
  EXPECT_GT(FailEachInTurn([&] { return QS_SVR_DB_View_Create(t, &va, &v); }, {QS_DB_ERR_NO_MEMORY},
                           [&] { return Lib().views.Count() == 0 && table->views.empty(); }),
            0);
  uint32_t shown = 0;
  EXPECT_EQ(QS_SVR_DB_View_GetNum(v, &shown), 0);
  EXPECT_EQ(shown, 5u);

  QS_DB_SLAVE_ATTR sa{};
  std::strcpy(sa.acName, "S");
  sa.u16EntrySize = 4;
  QS_DB_SLAVE_HANDLE s = nullptr;
  EXPECT_GT(FailEachInTurn([&] { return QS_SVR_DB_SlaveTable_Create(t, &sa, &s); }, {QS_DB_ERR_NO_MEMORY},
                           [&] { return Lib().slaves.Count() == 0 && table->slaves.empty(); }),
            0);

  QS_DB_STORAGE_ATTR st = StorageAttr("ST", nullptr);
  st.u32Type = 0;  // no backing store
  QS_DB_STORAGE_HANDLE h = nullptr;
  EXPECT_GT(FailEachInTurn([&] { return QS_SVR_DB_Storage_Create(&st, &h); }, {QS_DB_ERR_NO_MEMORY},
                           [] { return Lib().storages.Count() == 0; }),
            0);

  // The view's copy of its entries, then the row index's copy of the table
  // order (a failure there is reported as -1): without both no edit opens.
  auto* view = static_cast<qs::View*>(v);
  EXPECT_GE(
      FailEachInTurn([&] { return QS_SVR_DB_View_ModifyEnter(v); }, {QS_DB_ERR_NO_MEMORY, QS_DB_FAILURE},
                     [&] { return !view->editing && !table->index->HasSnapshot(); }),
      2);
  EXPECT_TRUE(view->editing);
  EXPECT_TRUE(table->index->HasSnapshot());
  EXPECT_EQ(QS_SVR_DB_View_ModifyExit(v, 0), 0);
  EXPECT_FALSE(table->index->HasSnapshot());
}

TEST_F(AllocationFailure, SaveAndRecoverOfACompressedImage) {
  const char* path = Path("alloc.bin");
  std::remove(path);
  QS_DB_STORAGE_ATTR sa = StorageAttr("ST", path, nullptr, 1);
  QS_DB_STORAGE_HANDLE s = nullptr;
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
  QS_DB_TABLE_HANDLE t = MakeTable("T", 64, 40);
  ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, t), 0);
  for (uint32_t i = 0; i < 30; ++i) Insert(t, 64, i);
  const std::vector<uint8_t> before = AllRecords(t, 64);

  // A save that cannot get its buffers writes nothing. The storage keeps its
  // image buffer for the next save even when this one fails.
  EXPECT_GT(FailEachInTurn([&] { return QS_SVR_DB_Storage_Save(s); }, {QS_DB_ERR_NO_MEMORY},
                           [&] { return !FileExists(path); }, 1),
            1);

  RestartLibrary();
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
  t = MakeTable("T", 64, 40);
  ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, t), 0);
  for (uint32_t i = 100; i < 103; ++i) Insert(t, 64, i);
  const std::vector<uint8_t> held = AllRecords(t, 64);
  // Without its read buffer the main copy counts as unreadable, and with no
  // backup the block is missing (-1). The last allocation is the row ids the
  // index is checked against: a recover that cannot check loads nothing.
  EXPECT_GE(FailEachInTurn([&] { return QS_SVR_DB_Table_Recover(t); }, {QS_DB_ERR_NO_MEMORY, QS_DB_FAILURE},
                           [&] { return AllRecords(t, 64) == held; }),
            2);
  EXPECT_EQ(AllRecords(t, 64), before);
}

// Capacities are fixed when a table is made: record operations and the
// lookups that follow them allocate nothing.
TEST_F(AllocationFailure, RecordOperationsAllocateNothing) {
  QS_DB_TABLE_HANDLE t = qs_test::MakeTable("T", kRecSize, 8);
  int failed = 0;
  g_seen = 0;
  g_failAt = 1000000;  // counting only
  QS_DB_ROWID ids[8] = {};
  for (int32_t i = 0; i < 8; ++i) {
    Rec r{0, i};
    failed += QS_SVR_DB_Table_Insert(t, &r, kRecSize, nullptr, nullptr, &ids[i]) != 0;
  }
  for (int i = 0; i < 8; i += 2) {
    Rec r{0, 100 + i};
    failed += QS_SVR_DB_Table_Update(t, ids[i], &r, kRecSize) != 0;
    failed += QS_SVR_DB_Table_Get(t, ids[i], kRecSize, &r) != 0 || r.value != 100 + i;
    failed += QS_SVR_DB_Table_Delete(t, ids[i + 1]) != 0;
  }
  Rec r{0, 7};
  QS_DB_ROWID id = 0;
  failed += QS_SVR_DB_Table_Insert(t, &r, kRecSize, nullptr, nullptr, &id) != 0;
  Rec all[8] = {};
  uint32_t found = 0;
  failed += QS_SVR_DB_Table_GetByPos(t, 0, 8, kRecSize, all, &found) != 0 || found != 5;
  failed += QS_SVR_DB_Table_Clear(t) != 0;
  const long seen = g_seen;
  g_failAt = -1;
  TakeHeld();
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(seen, 0);
}

// A caller's callback is the one other source of C++ exceptions: the export
// that called it answers with a status instead of letting it through.
TEST_F(AllocationFailure, ExceptionsFromCallbacksStopAtTheInterface) {
  QS_DB_TABLE_HANDLE t = qs_test::MakeTable("T", kRecSize, 4);
  InsertValue(t, 1);
  auto throwsBadAlloc = [](void*, void*) -> int { throw std::bad_alloc(); };
  auto throwsOther = [](void*, void*) -> int { throw std::runtime_error("callback"); };
  char expected[64];

  std::snprintf(expected, sizeof expected, qs::msg::kErrno, unsigned(QS_DB_ERR_NO_MEMORY));
  EXPECT_EQ(qs_test::Captured([&] {
              EXPECT_EQ(QS_SVR_DB_Table_UpdateByCondition(t, throwsBadAlloc, nullptr), QS_DB_ERR_NO_MEMORY);
            }),
            expected);
  std::snprintf(expected, sizeof expected, qs::msg::kErrno, unsigned(QS_DB_FAILURE));
  EXPECT_EQ(qs_test::Captured([&] {
              EXPECT_EQ(QS_SVR_DB_Table_UpdateByCondition(t, throwsOther, nullptr), QS_DB_FAILURE);
            }),
            expected);
}

}  // namespace
