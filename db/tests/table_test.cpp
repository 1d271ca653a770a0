// Table exports: records in and out, callbacks, ordering, and bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "byte_order.h"
#include "qs_svr_db.h"
#include "qs_svr_db_frame.h"
#include "qs_svr_db_table.h"
#include "test_support.h"

using namespace qs;

namespace {

using qs_test::Captured;
using qs_test::Errno;
using qs_test::Text;
namespace msg = qs::msg;
using qs_test::TableAttr;

// Records of 8 bytes: row id, then a u32 value.
struct Rec {
  // Raw bytes handed straight to the table exports; the constructor sets only the value and leaves
  // the row id zero for Insert to fill.
  uint8_t b[8] = {};
  explicit Rec(uint32_t value = 0) { PutU32(b + 4, value); }
  QS_DB_ROWID Id() const { return GetU32(b); }
  uint32_t Value() const { return GetU32(b + 4); }
};

// Reads the value field of any 8-byte record that the table passes to a callback or copies into a
// buffer.
uint32_t ValueOf(const void* rec) {
  return GetU32(static_cast<const uint8_t*>(rec) + 4);
}

// Each test starts a fresh library with one table "SAT" of 8-byte records, room for 10 and user
// word 7; with this setup four tables fill the registry, and TearDown shuts the library so no
// table outlives its test.
class Tables : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(qs_test::StartLibrary(4, 4, 1), 0);
    QS_DB_TABLE_ATTR t = TableAttr("SAT", 8, 10, 7);
    ASSERT_EQ(QS_SVR_DB_Table_Create(&t, &table), 0);
  }
  void TearDown() override { QS_SVR_DB_DeInit(); }

  // Inserts one record without a conflict callback and returns the row id the table assigned; in a
  // fresh table these run 17, 18, 19 and onward.
  QS_DB_ROWID Insert(uint32_t value) {
    Rec r(value);
    QS_DB_ROWID id = 0;
    EXPECT_EQ(QS_SVR_DB_Table_Insert(table, r.b, 8, nullptr, nullptr, &id), 0);
    return id;
  }
  // Values in table order.
  std::vector<uint32_t> Values() {
    std::vector<uint32_t> out;
    uint16_t used = 0;
    // The used count is read first because GetByPos refuses a count of 0 and reports position 0 of
    // an empty table as not found, so an empty table has to return before that call.
    QS_SVR_DB_Table_GetNum(table, &used, nullptr, nullptr);
    if (used == 0) return out;
    std::vector<uint8_t> buf(size_t(used) * 8);
    uint32_t found = 0;
    // The buffer holds exactly used records, so found should come back equal to used.
    EXPECT_EQ(QS_SVR_DB_Table_GetByPos(table, 0, used, 8, buf.data(), &found), 0);
    for (uint32_t i = 0; i < found; ++i) out.push_back(ValueOf(buf.data() + i * 8));
    return out;
  }

  QS_DB_TABLE_HANDLE table = nullptr;
};

}  // namespace

TEST_F(Tables, CreateCopiesAttributesAndReturnsTheExistingTableByName) {
  QS_DB_TABLE_ATTR got{};
  ASSERT_EQ(QS_SVR_DB_Table_GetAttr(table, &got), 0);
  EXPECT_STREQ(got.acName, "SAT");
  EXPECT_EQ(got.u16RecSize, 8);
  EXPECT_EQ(got.u16MaxRecords, 10);
  EXPECT_EQ(got.u32UserWord, 7u);
  // A newly created table's head begins with the magic word.
  EXPECT_EQ(GetU32(static_cast<Table*>(table)->head), kMagic);

  // A second Create with the same name returns the first handle and ignores the new size and
  // capacity: the record size stays 8 and the registry still holds one table.
  QS_DB_TABLE_ATTR other = TableAttr("SAT", 100, 3);
  QS_DB_TABLE_HANDLE again = nullptr;
  EXPECT_EQ(QS_SVR_DB_Table_Create(&other, &again), 0);
  EXPECT_EQ(again, table);
  // used starts at 1 so the check below proves that GetNum wrote 0 and did not just leave the
  // value alone.
  uint16_t rs = 0, used = 1, freeCount = 0, max = 0;
  EXPECT_EQ(QS_SVR_DB_Table_GetRecSize(table, &rs), 0);
  EXPECT_EQ(rs, 8);
  EXPECT_EQ(QS_SVR_DB_Table_GetNum(table, &used, &freeCount, &max), 0);
  EXPECT_EQ(used, 0);
  EXPECT_EQ(freeCount, 10);
  EXPECT_EQ(max, 10);
  // Each output pointer of GetNum is optional; passing all three as null still succeeds.
  EXPECT_EQ(QS_SVR_DB_Table_GetNum(table, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(Lib().tables.Count(), 1u);

  // A name that fills all 32 bytes needs no terminator.
  QS_DB_TABLE_ATTR full = TableAttr("", 8, 1);
  std::memset(full.acName, 'N', sizeof full.acName);
  QS_DB_TABLE_HANDLE h1 = nullptr, h2 = nullptr;
  EXPECT_EQ(QS_SVR_DB_Table_Create(&full, &h1), 0);
  // Both calls read all 32 'N' bytes as one name, so the second call finds the first table instead
  // of making another.
  EXPECT_EQ(QS_SVR_DB_Table_Create(&full, &h2), 0);
  EXPECT_EQ(h1, h2);
  EXPECT_NE(h1, table);
}

TEST_F(Tables, CreateRefusesBadInput) {
  QS_DB_TABLE_HANDLE h = nullptr;
  // Each case makes exactly one input invalid; every one must return QS_DB_ERR_INVALID_PARA and
  // print the parameter error. A size of 3 cannot hold the 4-byte row id at the front of a record.
  struct {
    const char* name;
    QS_DB_TABLE_ATTR attr;
    bool nullAttr, nullOut;
  } cases[] = {
      {"null record", TableAttr("A", 8, 1), true, false},
      {"empty name", TableAttr("", 8, 1), false, false},
      {"zero size", TableAttr("A", 0, 1), false, false},
      {"size below a row id", TableAttr("A", 3, 1), false, false},
      {"zero capacity", TableAttr("A", 8, 0), false, false},
      {"null output", TableAttr("A", 8, 1), false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Captured([&] {
                EXPECT_EQ(QS_SVR_DB_Table_Create(c.nullAttr ? nullptr : &c.attr, c.nullOut ? nullptr : &h),
                          QS_DB_ERR_INVALID_PARA);
              }),
              msg::kParamError);
  }
  // None of the refused calls registered a table, so only the fixture's table remains.
  EXPECT_EQ(Lib().tables.Count(), 1u);
  // A full registry refuses even a name already registered.
  for (const char* n : {"B", "C", "D"}) {
    QS_DB_TABLE_ATTR a = TableAttr(n, 8, 1);
    ASSERT_EQ(QS_SVR_DB_Table_Create(&a, &h), 0);
  }
  QS_DB_TABLE_ATTR a = TableAttr("SAT", 8, 10);
  // "SAT" exists and a name lookup would return it, but the full registry is checked first and the
  // call fails.
  EXPECT_EQ(QS_SVR_DB_Table_Create(&a, &h), QS_DB_ERR_INVALID_PARA);
}

TEST_F(Tables, SetAttrChangesOnlyTheUserWord) {
  // SetAttr ignores the record size and capacity in the attribute and copies only the user word,
  // as the reads below show.
  QS_DB_TABLE_ATTR a = TableAttr("SAT", 99, 99, 1234);
  EXPECT_EQ(QS_SVR_DB_Table_SetAttr(table, &a), 0);
  QS_DB_TABLE_ATTR got{};
  QS_SVR_DB_Table_GetAttr(table, &got);
  EXPECT_EQ(got.u32UserWord, 1234u);
  EXPECT_EQ(got.u16RecSize, 8);
  EXPECT_EQ(got.u16MaxRecords, 10);

  QS_DB_TABLE_ATTR other = TableAttr("TP", 8, 10, 5);
  // A different name is refused with QS_DB_FAILURE and a -1 error line; an empty name or a null
  // pointer is a parameter error.
  EXPECT_EQ(Captured([&] { EXPECT_EQ(QS_SVR_DB_Table_SetAttr(table, &other), QS_DB_FAILURE); }), Errno(-1));
  QS_DB_TABLE_ATTR empty = TableAttr("", 8, 10);
  EXPECT_EQ(QS_SVR_DB_Table_SetAttr(table, &empty), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_Table_SetAttr(table, nullptr), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_Table_GetAttr(table, nullptr), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_Table_GetRecSize(table, nullptr), QS_DB_ERR_INVALID_PARA);
  // After all the refused calls, the user word still holds 1234.
  QS_SVR_DB_Table_GetAttr(table, &got);
  EXPECT_EQ(got.u32UserWord, 1234u);
}

TEST_F(Tables, InsertWritesTheRowIdAndAppends) {
  Rec r(5);
  // The row id field is filled with 0xFFFFFFFF to show that Insert overwrites whatever the caller
  // put there with the new id, 17.
  PutU32(r.b, 0xFFFFFFFF);
  QS_DB_ROWID id = 0;
  ASSERT_EQ(QS_SVR_DB_Table_Insert(table, r.b, 8, nullptr, nullptr, &id), 0);
  EXPECT_EQ(id, 17u);
  EXPECT_EQ(r.Id(), 17u);
  Insert(6);
  Insert(7);
  EXPECT_EQ(Values(), (std::vector<uint32_t>{5, 6, 7}));

  Rec wide[2];
  // Passing 12 bytes to an 8-byte table is a size mismatch; wide gives 16 readable bytes behind
  // the pointer.
  EXPECT_EQ(QS_SVR_DB_Table_Insert(table, wide[0].b, 12, nullptr, nullptr, &id), QS_DB_ERR_SIZE_MISMATCH);
  EXPECT_EQ(QS_SVR_DB_Table_Insert(table, r.b, 8, nullptr, nullptr, nullptr), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_Table_Insert(table, nullptr, 8, nullptr, nullptr, &id), QS_DB_ERR_INVALID_PARA);
  // The three refused inserts left the table at three records.
  EXPECT_EQ(Values().size(), 3u);
}

TEST_F(Tables, InsertIntoAFullTable) {
  // A one-record table is full after its first insert.
  QS_DB_TABLE_ATTR a = TableAttr("ONE", 8, 1);
  QS_DB_TABLE_HANDLE one = nullptr;
  ASSERT_EQ(QS_SVR_DB_Table_Create(&a, &one), 0);
  Rec r(1);
  QS_DB_ROWID id = 0;
  ASSERT_EQ(QS_SVR_DB_Table_Insert(one, r.b, 8, nullptr, nullptr, &id), 0);
  Rec s(2);
  EXPECT_EQ(Captured([&] {
              EXPECT_EQ(QS_SVR_DB_Table_Insert(one, s.b, 8, nullptr, nullptr, &id), QS_DB_ERR_NO_FREE_NODE);
            }),
            msg::kNoFreeNode);
  // Deleting frees the slot for the next insert, but the new id is 18 and not 17: ids are not
  // reused.
  EXPECT_EQ(QS_SVR_DB_Table_Delete(one, 17), 0);
  EXPECT_EQ(QS_SVR_DB_Table_Insert(one, s.b, 8, nullptr, nullptr, &id), 0);
  EXPECT_EQ(id, 18u);
}

namespace {
// Set-up for Conflict: a stored record whose value is not answerAtValue gets 2, the matching one
// is rewritten and gets answer, and calls counts every call.
struct ConflictProbe {
  uint32_t answerAtValue;  // value of the stored record that gets `answer`
  int answer;
  int calls = 0;
};
// Insert calls this with the new record and one stored record at a time; each call checks that the
// new record's value is 99.
int Conflict(void* pNew, void* pStored, void* pUser) {
  auto* probe = static_cast<ConflictProbe*>(pUser);
  ++probe->calls;
  EXPECT_EQ(ValueOf(pNew), 99u);
  if (ValueOf(pStored) != probe->answerAtValue) return 2;
  // Try to change the stored row id and payload; only the payload may stay.
  PutU32(static_cast<uint8_t*>(pStored), 5000);
  PutU32(static_cast<uint8_t*>(pStored) + 4, 77);
  return probe->answer;
}
}  // namespace

TEST_F(Tables, InsertConflictCallback) {
  Insert(10);
  QS_DB_ROWID second = Insert(20);
  Insert(30);

  ConflictProbe standIn{20, 1};
  Rec r(99);
  QS_DB_ROWID id = 0;
  // With stored values 10, 20 and 30, the callback returns 2 for 10, then rewrites 20 and returns
  // 1. Insert stops there with result 1, reports that record's id and has made two calls.
  EXPECT_EQ(QS_SVR_DB_Table_Insert(table, r.b, 8, Conflict, &standIn, &id), 1);
  EXPECT_EQ(id, second);
  EXPECT_EQ(standIn.calls, 2);
  EXPECT_EQ(Values(), (std::vector<uint32_t>{10, 77, 30}));  // nothing inserted, the change stays
  // Reading the record back shows that its row id is the original, not the 5000 the callback
  // wrote.
  Rec got;
  EXPECT_EQ(QS_SVR_DB_Table_Get(table, second, 8, got.b), 0);
  EXPECT_EQ(got.Id(), second);

  // The second record now holds 77, so this probe answers 0 there; Insert fails with the conflict
  // message and still reports that record's id.
  ConflictProbe refuse{77, 0};
  id = 0;
  EXPECT_EQ(Captured([&] {
              EXPECT_EQ(QS_SVR_DB_Table_Insert(table, r.b, 8, Conflict, &refuse, &id), QS_DB_FAILURE);
            }),
            Text(msg::kRecordConflict, msg::kFnTableInsert));
  EXPECT_EQ(id, second);
  EXPECT_EQ(Values().size(), 3u);

  // No stored value is 12345, so all three calls return 2 and the record goes in with the next id,
  // 20.
  ConflictProbe none{12345, 0};
  EXPECT_EQ(QS_SVR_DB_Table_Insert(table, r.b, 8, Conflict, &none, &id), 0);
  EXPECT_EQ(id, 20u);
  EXPECT_EQ(none.calls, 3);
}

TEST_F(Tables, UpdateKeepsTheStoredRowId) {
  QS_DB_ROWID a = Insert(1);
  Insert(2);
  Rec r(42);
  // Update replaces the 555 in the row id field with the stored id a, as the next check shows.
  PutU32(r.b, 555);
  ASSERT_EQ(QS_SVR_DB_Table_Update(table, a, r.b, 8), 0);
  EXPECT_EQ(r.Id(), a);
  EXPECT_EQ(Values(), (std::vector<uint32_t>{42, 2}));
  // Row id 99 passes the row id check but no record has it, giving QS_DB_FAILURE; 16 lies below
  // the first issued id and is an invalid row id.
  EXPECT_EQ(Captured([&] { EXPECT_EQ(QS_SVR_DB_Table_Update(table, 99, r.b, 8), QS_DB_FAILURE); }),
            Errno(-1));
  EXPECT_EQ(QS_SVR_DB_Table_Update(table, 16, r.b, 8), QS_DB_ERR_INVALID_ROWID);
  EXPECT_EQ(QS_SVR_DB_Table_Update(table, a, nullptr, 8), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_Table_Update(table, a, r.b, 9), QS_DB_ERR_SIZE_MISMATCH);
}

TEST_F(Tables, GetByRowId) {
  Rec got;
  // With no records, the well-formed id 17 finds nothing and the call fails.
  EXPECT_EQ(QS_SVR_DB_Table_Get(table, 17, 8, got.b), QS_DB_FAILURE);  // empty table
  QS_DB_ROWID a = Insert(1);
  QS_DB_ROWID b = Insert(2);
  ASSERT_EQ(QS_SVR_DB_Table_Get(table, b, 8, got.b), 0);
  EXPECT_EQ(got.Id(), b);
  EXPECT_EQ(got.Value(), 2u);
  ASSERT_EQ(QS_SVR_DB_Table_Get(table, a, 8, got.b), 0);
  EXPECT_EQ(got.Value(), 1u);
  // An invalid id prints its error code, while an unknown id prints -1.
  EXPECT_EQ(Captured([&] { EXPECT_EQ(QS_SVR_DB_Table_Get(table, 16, 8, got.b), QS_DB_ERR_INVALID_ROWID); }),
            Errno(QS_DB_ERR_INVALID_ROWID));
  EXPECT_EQ(Captured([&] { EXPECT_EQ(QS_SVR_DB_Table_Get(table, 99, 8, got.b), QS_DB_FAILURE); }), Errno(-1));
  EXPECT_EQ(QS_SVR_DB_Table_Get(table, a, 8, nullptr), QS_DB_ERR_INVALID_PARA);
  // Asking for 4 bytes of an 8-byte record is a size mismatch.
  EXPECT_EQ(QS_SVR_DB_Table_Get(table, a, 4, got.b), QS_DB_ERR_SIZE_MISMATCH);
}

namespace {
// Picks records with an odd value by returning exactly 1.
int Odd(const void* rec, void*) {
  return ValueOf(rec) % 2 == 1 ? 1 : 0;
}
// Returns 2 instead of 1 for odd values: GetByCondition takes that as no match, DeleteByCondition
// as a match.
int OddTimesTwo(const void* rec, void*) {
  return ValueOf(rec) % 2 == 1 ? 2 : 0;
}
}  // namespace

TEST_F(Tables, GetByPositionAndCondition) {
  for (uint32_t v = 1; v <= 5; ++v) Insert(v);
  uint8_t buf[10 * 8] = {};
  uint32_t found = 99;
  EXPECT_EQ(Captured([&] {
              // Five records sit at positions 0 to 4, so 5 is past the end; the message names the
              // position and the record count, and found stays at 99.
              EXPECT_EQ(QS_SVR_DB_Table_GetByPos(table, 5, 1, 8, buf, &found), QS_DB_ERR_NOT_FOUND);
            }),
            Text(msg::kPositionNotFound, 5, 5));
  EXPECT_EQ(found, 99u);
  // Starting at 3 with room for 10 returns only the two records left, values 4 and 5.
  ASSERT_EQ(QS_SVR_DB_Table_GetByPos(table, 3, 10, 8, buf, &found), 0);
  EXPECT_EQ(found, 2u);
  EXPECT_EQ(ValueOf(buf), 4u);
  EXPECT_EQ(ValueOf(buf + 8), 5u);
  // The second record copied out has row id 21, the fifth id after 17, so records come back whole
  // with their ids.
  EXPECT_EQ(GetU32(buf + 8), 21u);
  EXPECT_EQ(QS_SVR_DB_Table_GetByPos(table, 0, 2, 8, nullptr, &found), 0);  // count only
  EXPECT_EQ(found, 2u);
  // The found pointer may be null.
  EXPECT_EQ(QS_SVR_DB_Table_GetByPos(table, 0, 1, 8, buf, nullptr), 0);
  EXPECT_EQ(QS_SVR_DB_Table_GetByPos(table, 0, 0, 8, buf, &found), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_Table_GetByPos(table, 0, 1, 7, buf, &found), QS_DB_ERR_SIZE_MISMATCH);

  // The odd values are 1, 3 and 5; starting from 1 leaves out value 1 and returns 3 and 5.
  ASSERT_EQ(QS_SVR_DB_Table_GetByCondition(table, Odd, nullptr, 1, 10, 8, buf, &found), 0);
  EXPECT_EQ(found, 2u);
  EXPECT_EQ(ValueOf(buf), 3u);
  EXPECT_EQ(ValueOf(buf + 8), 5u);
  ASSERT_EQ(QS_SVR_DB_Table_GetByCondition(table, Odd, nullptr, 0, 2, 8, buf, &found), 0);
  EXPECT_EQ(found, 2u);  // stops at count
  // Only a result of exactly 1 takes a record here.
  ASSERT_EQ(QS_SVR_DB_Table_GetByCondition(table, OddTimesTwo, nullptr, 0, 5, 8, buf, &found), 0);
  EXPECT_EQ(found, 0u);
  // Empty table: position 0 is already beyond the end.
  QS_SVR_DB_Table_Clear(table);
  EXPECT_EQ(Captured([&] { QS_SVR_DB_Table_GetByPos(table, 0, 1, 8, buf, &found); }),
            Text(msg::kPositionNotFound, 0, 0));
}

TEST_F(Tables, DeleteMovesLaterRecordsUp) {
  QS_DB_ROWID ids[4];
  // Values 0 to 3 fill slots 0 to 3.
  for (uint32_t v = 0; v < 4; ++v) ids[v] = Insert(v);
  ASSERT_EQ(QS_SVR_DB_Table_Delete(table, ids[1]), 0);
  EXPECT_EQ(Values(), (std::vector<uint32_t>{0, 2, 3}));
  // Deleting the same id a second time fails and prints two -1 lines.
  EXPECT_EQ(Captured([&] { EXPECT_EQ(QS_SVR_DB_Table_Delete(table, ids[1]), QS_DB_FAILURE); }),
            Errno(-1) + Errno(-1));
  // 3 lies below the first issued id, so it is an invalid row id.
  EXPECT_EQ(QS_SVR_DB_Table_Delete(table, 3), QS_DB_ERR_INVALID_ROWID);
  // Three records are left and seven of the 10 slots are free.
  uint16_t used = 0, freeCount = 0;
  QS_SVR_DB_Table_GetNum(table, &used, &freeCount, nullptr);
  EXPECT_EQ(used, 3);
  EXPECT_EQ(freeCount, 7);
}

namespace {
// Matches records whose value is in the vector passed as user data; DeleteByCondition refuses a
// null user pointer with a parameter error.
int Matches(const void* rec, void* user) {
  auto* wanted = static_cast<std::vector<uint32_t>*>(user);
  for (uint32_t v : *wanted)
    if (ValueOf(rec) == v) return 1;
  return 0;
}
}  // namespace

TEST_F(Tables, DeleteByCondition) {
  for (uint32_t v = 0; v < 6; ++v) Insert(v);
  std::vector<uint32_t> none = {100};
  // No value is 100, so nothing is deleted and the call reports not found.
  EXPECT_EQ(Captured([&] {
              EXPECT_EQ(QS_SVR_DB_Table_DeleteByCondition(table, Matches, &none), QS_DB_ERR_NOT_FOUND);
            }),
            Errno(QS_DB_ERR_NOT_FOUND));
  EXPECT_EQ(QS_SVR_DB_Table_DeleteByCondition(table, Matches, nullptr), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_Table_DeleteByCondition(table, nullptr, &none), QS_DB_ERR_INVALID_PARA);
  std::vector<uint32_t> some = {0, 3, 5};
  // Values 0, 3 and 5 go, and the rest keep their order.
  EXPECT_EQ(QS_SVR_DB_Table_DeleteByCondition(table, Matches, &some), 0);
  EXPECT_EQ(Values(), (std::vector<uint32_t>{1, 2, 4}));
  // Any non-zero result deletes.
  EXPECT_EQ(QS_SVR_DB_Table_DeleteByCondition(table, OddTimesTwo, &some), 0);
  // Of 1, 2 and 4, only 1 is odd, so it is the only one deleted.
  EXPECT_EQ(Values(), (std::vector<uint32_t>{2, 4}));
}

namespace {
// Records each value it is shown and asks to delete values of 30 and above.
int RecordVisit(const void* rec, void* user) {
  static_cast<std::vector<uint32_t>*>(user)->push_back(ValueOf(rec));
  return ValueOf(rec) >= 30 ? 1 : 0;
}
// Declared here because a sort below uses it and its body comes further down.
int Minus(const void* a, const void* b, void*);
}  // namespace

// Records are judged in slot order, whatever the table order says.
TEST_F(Tables, DeleteByConditionVisitsSlotsInSlotOrder) {
  for (uint32_t v : {10, 20, 30, 40}) Insert(v);  // slots 0..3
  // Order flag 0 with Minus sorts descending, so the table order becomes the reverse of slot
  // order.
  ASSERT_EQ(QS_SVR_DB_Table_Sort(table, Minus, nullptr, 0), 0);
  ASSERT_EQ(Values(), (std::vector<uint32_t>{40, 30, 20, 10}));
  std::vector<uint32_t> visited;
  // The visit list follows the slots (10, 20, 30, 40), not the table order; 30 and 40 are deleted
  // and the survivors keep their sorted order, 20 then 10.
  EXPECT_EQ(QS_SVR_DB_Table_DeleteByCondition(table, RecordVisit, &visited), 0);
  EXPECT_EQ(visited, (std::vector<uint32_t>{10, 20, 30, 40}));
  EXPECT_EQ(Values(), (std::vector<uint32_t>{20, 10}));
  uint16_t used = 0, freeCount = 0;
  QS_SVR_DB_Table_GetNum(table, &used, &freeCount, nullptr);
  EXPECT_EQ(used, 2);
  EXPECT_EQ(freeCount, 8);
}

namespace {
// Adds 10 to values under 100 and reports the change with 1; values of 100 or more stay as they
// are and get 0.
int AddTen(void* rec, void*) {
  uint8_t* p = static_cast<uint8_t*>(rec);
  if (ValueOf(rec) >= 100) return 0;
  PutU32(p + 4, ValueOf(rec) + 10);
  PutU32(p, 1);  // a row id change never sticks
  return 1;
}
}  // namespace

TEST_F(Tables, UpdateByCondition) {
  // On an empty table nothing can change, so the call fails with QS_DB_FAILURE and prints nothing.
  EXPECT_EQ(
      Captured([&] { EXPECT_EQ(QS_SVR_DB_Table_UpdateByCondition(table, AddTen, nullptr), QS_DB_FAILURE); }),
      "");
  QS_DB_ROWID a = Insert(1);
  Insert(200);
  EXPECT_EQ(QS_SVR_DB_Table_UpdateByCondition(table, AddTen, nullptr), 0);
  // Value 1 becomes 11 and 200 is left alone; the row id AddTen wrote is discarded, so a still
  // finds the record.
  EXPECT_EQ(Values(), (std::vector<uint32_t>{11, 200}));
  Rec got;
  EXPECT_EQ(QS_SVR_DB_Table_Get(table, a, 8, got.b), 0);
  EXPECT_EQ(got.Value(), 11u);
  EXPECT_EQ(QS_SVR_DB_Table_UpdateByCondition(table, nullptr, nullptr), QS_DB_ERR_INVALID_PARA);
  // Nothing changed: -1.
  QS_SVR_DB_Table_Delete(table, a);
  // Only 200 remains, AddTen returns 0 for it, and nothing changes.
  EXPECT_EQ(QS_SVR_DB_Table_UpdateByCondition(table, AddTen, nullptr), QS_DB_FAILURE);
}

namespace {
// Writes over the row id but reports no change.
int ScribbleRowId(void* rec, void*) {
  PutU32(static_cast<uint8_t*>(rec), 5000);
  return 0;
}
}  // namespace

TEST_F(Tables, UpdateByConditionRestoresTheRowIdEvenWhenNothingIsReported) {
  QS_DB_ROWID a = Insert(1);
  QS_DB_ROWID b = Insert(2);
  // Every call returns 0, so the update fails, yet both records must keep their original row ids.
  EXPECT_EQ(QS_SVR_DB_Table_UpdateByCondition(table, ScribbleRowId, nullptr), QS_DB_FAILURE);
  for (QS_DB_ROWID id : {a, b}) {
    Rec got;
    ASSERT_EQ(QS_SVR_DB_Table_Get(table, id, 8, got.b), 0) << id;
    EXPECT_EQ(got.Id(), id);
  }
  // No record took the id 5000.
  EXPECT_EQ(QS_SVR_DB_Table_Get(table, 5000, 8, Rec().b), QS_DB_FAILURE);
  // Deleting by the original id still works after the scribble.
  EXPECT_EQ(QS_SVR_DB_Table_Delete(table, a), 0);
  EXPECT_EQ(Values(), (std::vector<uint32_t>{2}));
}

namespace {
// The result is positive when a's value is larger.
int Minus(const void* a, const void* b, void*) {
  return int(ValueOf(a)) - int(ValueOf(b));
}
}  // namespace

TEST_F(Tables, SortByOrderFlag) {
  QS_DB_ROWID three = Insert(3);
  Insert(1);
  Insert(2);
  // Flag 0 gives descending order and flag 1 ascending, as the two checks show.
  ASSERT_EQ(QS_SVR_DB_Table_Sort(table, Minus, nullptr, 0), 0);
  EXPECT_EQ(Values(), (std::vector<uint32_t>{3, 2, 1}));
  ASSERT_EQ(QS_SVR_DB_Table_Sort(table, Minus, nullptr, 1), 0);
  EXPECT_EQ(Values(), (std::vector<uint32_t>{1, 2, 3}));
  Rec got;
  EXPECT_EQ(QS_SVR_DB_Table_Get(table, three, 8, got.b), 0);  // row ids stay
  EXPECT_EQ(got.Value(), 3u);
  // A null compare function is refused.
  EXPECT_EQ(QS_SVR_DB_Table_Sort(table, nullptr, nullptr, 0), QS_DB_ERR_INVALID_PARA);
}

namespace {
// Compares the tens only, so 20 and 21 tie; counts the calls.
int ByTens(const void* a, const void* b, void* user) {
  // user points at the caller's call counter.
  ++*static_cast<int*>(user);
  return int(ValueOf(a) / 10) - int(ValueOf(b) / 10);
}
}  // namespace

// Each pair (i, j > i) is compared once and exchanged in place, which is not stable.
TEST_F(Tables, SortIsAnExchangeSortOverPairs) {
  // Case one, ascending: 20 and 21 tie, so no swap; 20 against 10 swaps them, giving 10, 21, 20;
  // 21 and 20 tie. The tied pair ends up reversed.
  struct {
    uint32_t order;
    std::vector<uint32_t> in, out;
  } cases[] = {
      {1, {20, 21, 10}, {10, 21, 20}},
      {0, {10, 11, 20}, {20, 11, 10}},
      {1, {30, 10, 20, 11}, {10, 11, 20, 30}},
  };
  for (const auto& c : cases) {
    // Clear empties the table between cases, and the fixture table stays registered.
    ASSERT_EQ(QS_SVR_DB_Table_Clear(table), 0);
    for (uint32_t v : c.in) Insert(v);
    int calls = 0;
    ASSERT_EQ(QS_SVR_DB_Table_Sort(table, ByTens, &calls, c.order), 0);
    EXPECT_EQ(Values(), c.out) << c.order;
    // Each case makes n(n-1)/2 compare calls: 3 for three records, 6 for four.
    EXPECT_EQ(calls, int(c.in.size() * (c.in.size() - 1) / 2));
  }
}

TEST_F(Tables, ClearKeepsTheRowIdCounter) {
  Insert(1);
  Insert(2);
  QS_DB_ROWID last = Insert(3);
  // Ids 17, 18 and 19 have been issued.
  ASSERT_EQ(last, 19u);
  ASSERT_EQ(QS_SVR_DB_Table_Clear(table), 0);
  EXPECT_TRUE(Values().empty());
  // After Clear the counter goes on at 20.
  EXPECT_EQ(Insert(4), 20u);
  EXPECT_EQ(Values(), (std::vector<uint32_t>{4}));
}

TEST_F(Tables, DestroyInvalidatesTheHandleAndFreesTheName) {
  QS_DB_TABLE_HANDLE old = table;
  ASSERT_EQ(QS_SVR_DB_Table_Destroy(table), 0);
  // The old handle is no longer recognized, the registry is empty, and the name is free for a new
  // table with another record size.
  EXPECT_EQ(Captured([&] { EXPECT_EQ(QS_SVR_DB_Table_Destroy(old), QS_DB_ERR_INVALID_HANDLE); }),
            Errno(QS_DB_ERR_INVALID_HANDLE));
  EXPECT_EQ(Lib().tables.Count(), 0u);
  QS_DB_TABLE_ATTR a = TableAttr("SAT", 12, 2);
  ASSERT_EQ(QS_SVR_DB_Table_Create(&a, &table), 0);
  uint16_t rs = 0;
  QS_SVR_DB_Table_GetRecSize(table, &rs);
  EXPECT_EQ(rs, 12);
}

TEST_F(Tables, GetByViewAndUpdateAllView) {
  QS_DB_TABLE_HANDLE found = nullptr;
  int fakeView = 0;
  // A null output pointer is a parameter error.
  EXPECT_EQ(QS_SVR_DB_Table_GetByView(&fakeView, nullptr), QS_DB_ERR_INVALID_PARA);
  // A pointer that no table has attached fails and prints nothing; so does a null view.
  EXPECT_EQ(Captured([&] { EXPECT_EQ(QS_SVR_DB_Table_GetByView(&fakeView, &found), QS_DB_FAILURE); }), "");
  EXPECT_EQ(QS_SVR_DB_Table_GetByView(nullptr, &found), QS_DB_FAILURE);
  // Attach a stand-in directly; the view module owns real attachment.
  Table* t = static_cast<Table*>(table);
  // GetByView finds the table whose view set holds the given pointer.
  ASSERT_TRUE(t->views.Add(reinterpret_cast<View*>(&fakeView)));
  EXPECT_EQ(QS_SVR_DB_Table_GetByView(&fakeView, &found), 0);
  EXPECT_EQ(found, table);
  // Removing the pointer first means UpdateAllView runs with no views attached.
  t->views.Remove(reinterpret_cast<View*>(&fakeView));
  EXPECT_EQ(QS_SVR_DB_Table_UpdateAllView(table), 0);
}

// Every table export refuses to run before the library is started, a handle
// from before a restart, a null handle and a handle of another kind.
namespace {
// Pairs a trace label with one table export, called on the handle under test.
struct Call {
  const char* name;
  std::function<int32_t(QS_DB_TABLE_HANDLE)> run;
};

// The arguments live in statics so the capture-free lambdas can reach them and they outlive the
// returned vector; only the handle changes between runs.
std::vector<Call> AllTableCalls() {
  static uint8_t buf[64];
  static QS_DB_TABLE_ATTR attr = TableAttr("SAT", 8, 10);
  static QS_DB_ROWID id;
  static uint16_t u16;
  static uint32_t u32;
  return {
      {"Destroy", [](QS_DB_TABLE_HANDLE h) { return QS_SVR_DB_Table_Destroy(h); }},
      {"GetAttr", [](QS_DB_TABLE_HANDLE h) { return QS_SVR_DB_Table_GetAttr(h, &attr); }},
      {"SetAttr", [](QS_DB_TABLE_HANDLE h) { return QS_SVR_DB_Table_SetAttr(h, &attr); }},
      {"Insert",
       [](QS_DB_TABLE_HANDLE h) { return QS_SVR_DB_Table_Insert(h, buf, 8, nullptr, nullptr, &id); }},
      {"Update", [](QS_DB_TABLE_HANDLE h) { return QS_SVR_DB_Table_Update(h, 17, buf, 8); }},
      {"UpdateByCondition",
       [](QS_DB_TABLE_HANDLE h) { return QS_SVR_DB_Table_UpdateByCondition(h, AddTen, nullptr); }},
      {"Get", [](QS_DB_TABLE_HANDLE h) { return QS_SVR_DB_Table_Get(h, 17, 8, buf); }},
      {"GetByCondition",
       [](QS_DB_TABLE_HANDLE h) {
         return QS_SVR_DB_Table_GetByCondition(h, Odd, nullptr, 0, 1, 8, buf, &u32);
       }},
      {"GetByPos", [](QS_DB_TABLE_HANDLE h) { return QS_SVR_DB_Table_GetByPos(h, 0, 1, 8, buf, &u32); }},
      {"Delete", [](QS_DB_TABLE_HANDLE h) { return QS_SVR_DB_Table_Delete(h, 17); }},
      {"DeleteByCondition",
       [](QS_DB_TABLE_HANDLE h) { return QS_SVR_DB_Table_DeleteByCondition(h, Odd, buf); }},
      {"Sort", [](QS_DB_TABLE_HANDLE h) { return QS_SVR_DB_Table_Sort(h, Minus, nullptr, 0); }},
      {"Clear", [](QS_DB_TABLE_HANDLE h) { return QS_SVR_DB_Table_Clear(h); }},
      {"GetNum", [](QS_DB_TABLE_HANDLE h) { return QS_SVR_DB_Table_GetNum(h, &u16, &u16, &u16); }},
      {"GetRecSize", [](QS_DB_TABLE_HANDLE h) { return QS_SVR_DB_Table_GetRecSize(h, &u16); }},
      {"UpdateAllView", [](QS_DB_TABLE_HANDLE h) { return QS_SVR_DB_Table_UpdateAllView(h); }},
  };
}
}  // namespace

TEST_F(Tables, EveryExportRefusesBadHandles) {
  Insert(1);
  QS_DB_TABLE_HANDLE stale = table;
  int otherKind = 0;
  // Registering an int in the view registry makes &otherKind a live handle of another kind, which
  // the table exports must still reject.
  ASSERT_TRUE(Lib().views.Add(&otherKind));
  for (const auto& c : AllTableCalls()) {
    SCOPED_TRACE(c.name);
    // Both the null handle and the other-kind handle give the invalid-handle code and print it.
    for (QS_DB_TABLE_HANDLE h : {static_cast<void*>(nullptr), static_cast<void*>(&otherKind)}) {
      EXPECT_EQ(Captured([&] { EXPECT_EQ(c.run(h), QS_DB_ERR_INVALID_HANDLE); }),
                Errno(QS_DB_ERR_INVALID_HANDLE));
    }
  }
  Lib().views.Remove(&otherKind);

  // After DeInit the stale handle gets QS_DB_ERR_NOT_INIT, so the library's state is checked
  // before the handle.
  ASSERT_EQ(QS_SVR_DB_DeInit(), 0);
  QS_DB_TABLE_HANDLE h = nullptr;
  QS_DB_TABLE_ATTR a = TableAttr("SAT", 8, 10);
  for (const auto& c : AllTableCalls()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Captured([&] { EXPECT_EQ(c.run(stale), QS_DB_ERR_NOT_INIT); }), Errno(QS_DB_ERR_NOT_INIT));
  }
  EXPECT_EQ(Captured([&] { EXPECT_EQ(QS_SVR_DB_Table_Create(&a, &h), QS_DB_ERR_NOT_INIT); }),
            Errno(QS_DB_ERR_NOT_INIT));
  // GetByView also reports that the library is not started.
  EXPECT_EQ(QS_SVR_DB_Table_GetByView(&otherKind, &h), QS_DB_ERR_NOT_INIT);

  // After a restart the old handle is not recognized and gets the invalid-handle code.
  ASSERT_EQ(qs_test::StartLibrary(2, 2, 2), 0);
  for (const auto& c : AllTableCalls()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.run(stale), QS_DB_ERR_INVALID_HANDLE);
  }
}

// With a null handle these calls still return the row id error, so the row id is checked first;
// 16, 0 and 1 all lie below the first issued id, 17.
TEST_F(Tables, RowIdIsCheckedBeforeTheHandle) {
  Rec r;
  EXPECT_EQ(QS_SVR_DB_Table_Get(nullptr, 16, 8, r.b), QS_DB_ERR_INVALID_ROWID);
  EXPECT_EQ(QS_SVR_DB_Table_Update(nullptr, 0, r.b, 8), QS_DB_ERR_INVALID_ROWID);
  EXPECT_EQ(QS_SVR_DB_Table_Delete(nullptr, 1), QS_DB_ERR_INVALID_ROWID);
}

TEST(TablesTeardown, DeInitDestroysEveryTableOfALargeRegistry) {
  // One DeInit call has to tear down a registry of 600 tables, each holding one record.
  ASSERT_EQ(qs_test::StartLibrary(600, 1, 1), 0);
  for (int i = 0; i < 600; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "T%d", i);
    QS_DB_TABLE_ATTR t = TableAttr(name, 16, 50);
    QS_DB_TABLE_HANDLE h = nullptr;
    ASSERT_EQ(QS_SVR_DB_Table_Create(&t, &h), 0);
    uint8_t rec[16] = {};
    QS_DB_ROWID id = 0;
    ASSERT_EQ(QS_SVR_DB_Table_Insert(h, rec, 16, nullptr, nullptr, &id), 0);
  }
  EXPECT_EQ(Lib().tables.Count(), 600u);
  EXPECT_EQ(QS_SVR_DB_DeInit(), 0);
  // After DeInit the table registry no longer reports itself present.
  EXPECT_FALSE(Lib().tables.Present());
}
