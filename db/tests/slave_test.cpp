// Slave tables: creation, entries by row id, their object layout, and how
// table operations treat them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "byte_order.h"
#include "qs_svr_db.h"
#include "qs_svr_db_frame.h"
#include "qs_svr_db_slave.h"
#include "qs_svr_db_table.h"
#include "test_support.h"

namespace {

// With 3 records of 6 bytes the entries fill 18 bytes, which is not a multiple of 4, so the
// slave's data area is rounded up to 20 and the layout test checks that rounding.
constexpr uint16_t kRecSize = 8;
constexpr uint16_t kEntrySize = 6;

// Each test starts the library through qs_test::StartLibrary(4, 4, 2) and gets a 3-record table
// "T". TearDown stops the library, so any test that stops it itself must start it again before
// returning.
class SlaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(qs_test::StartLibrary(4, 4, 2), 0);
    table_ = MakeTable("T", 3);
  }
  void TearDown() override { QS_SVR_DB_DeInit(); }

  static QS_DB_TABLE_HANDLE MakeTable(const char* name, uint16_t maxRecords) {
    return qs_test::MakeTable(name, kRecSize, maxRecords);
  }
  // The record is all zeros. If the insert fails, EXPECT_EQ records the failure and the returned
  // id stays 0, which later calls then refuse.
  static QS_DB_ROWID Insert(QS_DB_TABLE_HANDLE t) {
    uint8_t rec[kRecSize]{};
    QS_DB_ROWID id = 0;
    EXPECT_EQ(QS_SVR_DB_Table_Insert(t, rec, kRecSize, nullptr, nullptr, &id), 0);
    return id;
  }
  static QS_DB_SLAVE_HANDLE MakeSlave(QS_DB_TABLE_HANDLE t, const char* name,
                                      uint16_t entrySize = kEntrySize) {
    return qs_test::MakeSlave(t, name, entrySize);
  }
  static std::vector<uint8_t> Entry(uint8_t fill) { return std::vector<uint8_t>(kEntrySize, fill); }
  // The buffer is pre-filled with 0xEE, so a Get that writes nothing cannot pass as an all-zero
  // entry.
  static std::vector<uint8_t> Read(QS_DB_SLAVE_HANDLE s, QS_DB_ROWID id) {
    std::vector<uint8_t> e(kEntrySize, 0xEE);
    EXPECT_EQ(QS_SVR_DB_SlaveTable_Get(s, id, kEntrySize, e.data()), 0);
    return e;
  }

  QS_DB_TABLE_HANDLE table_ = nullptr;
};

// The object is a 96-byte head followed by a data area of RoundUp4(max records x entry size)
// bytes. The head holds the magic, the total size, a zero storage field, the table name at 16, the
// slave name at 48, the record count at 80, the entry size at 82 and the data length at 88.
TEST_F(SlaveTest, ObjectFollowsTheBlockLayout) {
  QS_DB_SLAVE_HANDLE h = MakeSlave(table_, "side");
  const auto* s = static_cast<const qs::SlaveTable*>(h);
  const uint8_t* img = qs::SlaveImage(s);
  uint32_t dataLength = qs::RoundUp4(3 * kEntrySize);  // 18 -> 20
  // 3 x 6 = 18 rounds up to 20, so the total is 96 + 20 = 116.
  EXPECT_EQ(qs::SlaveTotalSize(s), 96 + dataLength);
  EXPECT_EQ(std::memcmp(img, "DAOL", 4), 0);
  EXPECT_EQ(qs::GetU32(img + 4), 96 + dataLength);
  EXPECT_EQ(qs::GetU32(img + 8), 0u);  // no storage yet
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(img + 16)), "T");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(img + 48)), "side");
  EXPECT_EQ(qs::GetU16(img + 80), 3);
  EXPECT_EQ(qs::GetU16(img + 82), kEntrySize);
  EXPECT_EQ(qs::GetU32(img + 88), dataLength);
  EXPECT_EQ(qs::GetU32(img + 92), 1u);
  // A new slave's data area starts zeroed, so entries that were never written read as zeros.
  EXPECT_EQ(std::vector<uint8_t>(img + 96, img + 96 + dataLength), std::vector<uint8_t>(dataLength, 0));
  EXPECT_EQ(qs::SlaveStorage(s), nullptr);
}

TEST_F(SlaveTest, UpdateAndGetByRowId) {
  QS_DB_SLAVE_HANDLE s = MakeSlave(table_, "side");
  // In a fresh table the first two inserts take slots 0 and 1, in that order.
  QS_DB_ROWID a = Insert(table_);
  QS_DB_ROWID b = Insert(table_);
  auto ea = Entry(0xA1);
  auto eb = Entry(0xB2);
  ASSERT_EQ(QS_SVR_DB_SlaveTable_Update(s, a, ea.data(), kEntrySize), 0);
  ASSERT_EQ(QS_SVR_DB_SlaveTable_Update(s, b, eb.data(), kEntrySize), 0);
  EXPECT_EQ(Read(s, a), ea);
  EXPECT_EQ(Read(s, b), eb);
  // Entry s sits at 96 + s x entry size: record b took slot 1.
  const uint8_t* img = qs::SlaveImage(static_cast<qs::SlaveTable*>(s));
  EXPECT_EQ(std::vector<uint8_t>(img + 96 + kEntrySize, img + 96 + 2 * kEntrySize), eb);
}

// Each case goes through both Update and Get. `other` is one byte longer than an entry and filled
// with 0x77, so the check after each call proves that a refused call wrote nothing into it.
TEST_F(SlaveTest, UpdateAndGetRefuseBadArguments) {
  QS_DB_SLAVE_HANDLE s = MakeSlave(table_, "side");
  QS_DB_ROWID a = Insert(table_);
  QS_DB_ROWID gone = Insert(table_);
  // `gone` is a row id that was handed out but whose record no longer exists, so it gets NOT_FOUND
  // rather than INVALID_ROWID.
  ASSERT_EQ(QS_SVR_DB_Table_Delete(table_, gone), 0);
  auto e = Entry(0x11);
  // A known entry is written first, so the final Read can show that none of the refused calls
  // changed it.
  ASSERT_EQ(QS_SVR_DB_SlaveTable_Update(s, a, e.data(), kEntrySize), 0);
  std::vector<uint8_t> other(kEntrySize + 1, 0x77);
  struct Case {
    const char* name;
    QS_DB_SLAVE_HANDLE handle;
    QS_DB_ROWID rowId;
    void* buffer;
    uint16_t size;
    int32_t status;
  } cases[] = {
      {"row id 16", s, 16, other.data(), kEntrySize, QS_DB_ERR_INVALID_ROWID},
      {"deleted record", s, gone, other.data(), kEntrySize, QS_DB_ERR_NOT_FOUND},
      {"null buffer", s, a, nullptr, kEntrySize, QS_DB_ERR_INVALID_PARA},
      {"size one byte over", s, a, other.data(), kEntrySize + 1, QS_DB_ERR_SIZE_MISMATCH},
      {"size one byte under", s, a, other.data(), kEntrySize - 1, QS_DB_ERR_SIZE_MISMATCH},
      {"table handle", table_, a, other.data(), kEntrySize, QS_DB_ERR_INVALID_HANDLE},
      {"null handle", nullptr, a, other.data(), kEntrySize, QS_DB_ERR_INVALID_HANDLE},
  };
  // Row id 16 lies below the first id a table hands out (17), so the id itself is refused. A table
  // handle and a null handle are both refused as handles, before the size or the buffer is looked
  // at.
  for (const Case& c : cases) {
    EXPECT_EQ(QS_SVR_DB_SlaveTable_Update(c.handle, c.rowId, c.buffer, c.size), c.status) << c.name;
    EXPECT_EQ(QS_SVR_DB_SlaveTable_Get(c.handle, c.rowId, c.size, c.buffer), c.status) << c.name;
    EXPECT_EQ(other, std::vector<uint8_t>(kEntrySize + 1, 0x77)) << c.name;
  }
  EXPECT_EQ(Read(s, a), e);  // nothing changed
}

TEST_F(SlaveTest, CreateRefusesBadArgumentsAndReturnsAnExistingName) {
  QS_DB_SLAVE_ATTR a{};
  std::strcpy(a.acName, "side");
  a.u16EntrySize = 4;
  QS_DB_SLAVE_HANDLE h = nullptr;
  // A null attribute, a null out-handle, a zero entry size and an empty name each give
  // INVALID_PARA. A pointer that is not a table gives INVALID_HANDLE.
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Create(table_, nullptr, &h), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Create(table_, &a, nullptr), QS_DB_ERR_INVALID_PARA);
  QS_DB_SLAVE_ATTR zero = a;
  zero.u16EntrySize = 0;
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Create(table_, &zero, &h), QS_DB_ERR_INVALID_PARA);
  QS_DB_SLAVE_ATTR empty = a;
  empty.acName[0] = 0;
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Create(table_, &empty, &h), QS_DB_ERR_INVALID_PARA);
  int notATable = 0;
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Create(&notATable, &a, &h), QS_DB_ERR_INVALID_HANDLE);

  QS_DB_SLAVE_HANDLE first = MakeSlave(table_, "first");
  QS_DB_SLAVE_HANDLE second = MakeSlave(table_, "second", 12);
  EXPECT_NE(first, second);
  QS_DB_TABLE_HANDLE other = MakeTable("U", 9);
  // Slave names are looked up across the whole library. Asking for "first" on another table, even
  // with another entry size, returns the existing handle and attaches nothing to "U".
  EXPECT_EQ(MakeSlave(other, "first", 30), first);
  auto* t = static_cast<qs::Table*>(table_);
  EXPECT_EQ(t->slaves.size(), 2u);
  EXPECT_TRUE(static_cast<qs::Table*>(other)->slaves.empty());

  // The registry has 32 slots.
  for (int i = 2; i < 32; ++i) MakeSlave(table_, ("s" + std::to_string(i)).c_str());
  // "first", "second" and s2..s31 make 32 slaves. The 33rd is refused with INVALID_PARA; there is
  // no separate code for a full registry.
  std::strcpy(a.acName, "one too many");
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Create(table_, &a, &h), QS_DB_ERR_INVALID_PARA);
}

TEST_F(SlaveTest, EntriesSurviveARecordsDeletionUntilRewritten) {
  // A table of one record forces the next insert back into the slot the deleted record held.
  QS_DB_TABLE_HANDLE one = MakeTable("One", 1);
  QS_DB_SLAVE_HANDLE s = MakeSlave(one, "side");
  QS_DB_ROWID first = Insert(one);
  auto old = Entry(0x5A);
  ASSERT_EQ(QS_SVR_DB_SlaveTable_Update(s, first, old.data(), kEntrySize), 0);
  ASSERT_EQ(QS_SVR_DB_Table_Delete(one, first), 0);
  QS_DB_ROWID next = Insert(one);  // the only slot again
  // Row ids are not reused: the new record gets a new id in the old slot.
  EXPECT_NE(next, first);
  // Entries are kept per slot, not per row id, and a delete does not clear them, so the old entry
  // shows up under the new id.
  EXPECT_EQ(Read(s, next), old);
  auto fresh = Entry(0x01);
  ASSERT_EQ(QS_SVR_DB_SlaveTable_Update(s, next, fresh.data(), kEntrySize), 0);
  EXPECT_EQ(Read(s, next), fresh);
}

TEST_F(SlaveTest, TableClearZeroesEveryEntry) {
  QS_DB_SLAVE_HANDLE s = MakeSlave(table_, "side");
  std::vector<QS_DB_ROWID> ids;
  for (int i = 0; i < 3; ++i) {
    ids.push_back(Insert(table_));
    auto e = Entry(uint8_t(0x40 + i));
    ASSERT_EQ(QS_SVR_DB_SlaveTable_Update(s, ids.back(), e.data(), kEntrySize), 0);
  }
  // After Clear, the three inserts fill slots 0 to 2 again and every entry reads as zeros.
  ASSERT_EQ(QS_SVR_DB_Table_Clear(table_), 0);
  for (int i = 0; i < 3; ++i) {
    QS_DB_ROWID id = Insert(table_);
    EXPECT_EQ(Read(s, id), Entry(0)) << i;
  }
}

TEST_F(SlaveTest, DestroyAndTheTablesDestructionUnregister) {
  QS_DB_SLAVE_HANDLE a = MakeSlave(table_, "a");
  QS_DB_SLAVE_HANDLE b = MakeSlave(table_, "b");
  auto* t = static_cast<qs::Table*>(table_);
  // Destroy removes the slave from its table's list, leaving only b there.
  ASSERT_EQ(QS_SVR_DB_SlaveTable_Destroy(a), 0);
  EXPECT_EQ(std::vector<qs::SlaveTable*>(t->slaves.begin(), t->slaves.end()),
            std::vector<qs::SlaveTable*>{static_cast<qs::SlaveTable*>(b)});
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Destroy(a), QS_DB_ERR_INVALID_HANDLE);
  // Destroying the table destroys its remaining slaves, so b's handle becomes invalid and the
  // library's slave registry ends up empty.
  ASSERT_EQ(QS_SVR_DB_Table_Destroy(table_), 0);
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Destroy(b), QS_DB_ERR_INVALID_HANDLE);
  EXPECT_EQ(qs::Lib().slaves.Count(), 0u);
}

TEST_F(SlaveTest, SaveAndRecoverNeedAStorage) {
  QS_DB_SLAVE_HANDLE s = MakeSlave(table_, "side");
  // The slave is attached to no storage (the head's storage field was zero), so Save with either
  // flag and Recover all give INVALID_PARA.
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Save(s, 1), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Save(s, 0), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Recover(s), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Save(table_, 1), QS_DB_ERR_INVALID_HANDLE);
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Recover(nullptr), QS_DB_ERR_INVALID_HANDLE);
}

TEST_F(SlaveTest, EveryExportRefusesAnUninitialisedLibrary) {
  QS_DB_SLAVE_HANDLE s = MakeSlave(table_, "side");
  QS_DB_ROWID id = Insert(table_);
  // The handles were valid before DeInit, and every export checks initialisation first, so each
  // call returns NOT_INIT.
  QS_SVR_DB_DeInit();
  auto e = Entry(0);
  QS_DB_SLAVE_ATTR a{};
  std::strcpy(a.acName, "x");
  a.u16EntrySize = 1;
  QS_DB_SLAVE_HANDLE h = nullptr;
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Create(table_, &a, &h), QS_DB_ERR_NOT_INIT);
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Destroy(s), QS_DB_ERR_NOT_INIT);
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Update(s, id, e.data(), kEntrySize), QS_DB_ERR_NOT_INIT);
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Get(s, id, kEntrySize, e.data()), QS_DB_ERR_NOT_INIT);
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Save(s, 1), QS_DB_ERR_NOT_INIT);
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Recover(s), QS_DB_ERR_NOT_INIT);
  // The library is started again so that TearDown's DeInit has something to stop.
  ASSERT_EQ(qs_test::StartLibrary(1, 1, 1), 0);
}

}  // namespace
