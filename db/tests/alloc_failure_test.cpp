// Allocation failures on export paths. This file replaces the global allocation
// functions of the test program with a counting hook: each allocation an export
// makes is failed in turn, and the export must answer with a status (never an
// exception or a crash) and leave nothing half made behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <new>
#include <stdexcept>

#include "qs_svr_db_frame.h"
#include "qs_svr_db_messages.h"
#include "qs_svr_db_table.h"
#include "storage_fixture.h"

namespace {

// While armed (failAt >= 0) allocations are counted and the one numbered
// failAt (0 = the first) fails. Only ever armed around a single library call.
long g_failAt = -1;
long g_seen = 0;

void* Allocate(std::size_t n) noexcept {
  if (g_failAt >= 0 && g_seen++ == g_failAt) return nullptr;
  return std::malloc(n == 0 ? 1 : n);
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
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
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
  // answer one of `allowed` and leave `intact()` true. Returns how many
  // allocations the call makes.
  template <class Call, class Intact>
  static long FailEachInTurn(Call call, std::initializer_list<int32_t> allowed, Intact intact) {
    for (long k = 0; k < 100; ++k) {
      g_seen = 0;
      g_failAt = k;
      const int32_t status = call();
      const bool met = g_seen > k;
      g_failAt = -1;
      if (!met) {
        EXPECT_EQ(status, 0) << "with every allocation granted";
        return k;
      }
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
  // A record pool or row index that cannot be made is reported as -1.
  EXPECT_GT(FailEachInTurn([&] { return QS_SVR_DB_Table_Create(&ta, &t); },
                           {QS_DB_ERR_NO_MEMORY, QS_DB_FAILURE}, [] { return Lib().tables.Count() == 0; }),
            2);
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

  EXPECT_GT(FailEachInTurn([&] { return QS_SVR_DB_View_ModifyEnter(v); }, {QS_DB_ERR_NO_MEMORY},
                           [] { return true; }),
            0);
  EXPECT_EQ(QS_SVR_DB_View_ModifyExit(v, 0), 0);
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

  // A save that cannot get its buffers writes nothing.
  EXPECT_GT(FailEachInTurn([&] { return QS_SVR_DB_Storage_Save(s); }, {QS_DB_ERR_NO_MEMORY},
                           [&] { return !FileExists(path); }),
            1);

  RestartLibrary();
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
  t = MakeTable("T", 64, 40);
  ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, t), 0);
  // Without its read buffer the main copy counts as unreadable, and with no
  // backup the block is missing (-1).
  uint16_t used = 0;
  EXPECT_GT(
      FailEachInTurn([&] { return QS_SVR_DB_Table_Recover(t); }, {QS_DB_ERR_NO_MEMORY, QS_DB_FAILURE},
                     [&] { return QS_SVR_DB_Table_GetNum(t, &used, nullptr, nullptr) == 0 && used == 0; }),
      1);
  EXPECT_EQ(AllRecords(t, 64), before);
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
