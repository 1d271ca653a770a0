// Views: creation, entry operations, the editing protocol, the table keeping
// views in step, and loading a saved view section.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "byte_order.h"
#include "qs_svr_db.h"
#include "qs_svr_db_frame.h"
#include "qs_svr_db_table.h"
#include "qs_svr_db_view.h"
#include "test_support.h"

namespace {

// Records: row id, then a signed value.
struct Rec {
  uint32_t rowId;
  int32_t value;
};
// Record length given to every table and read call; the library refuses a read or update whose
// size differs from it, as the SIZE_MISMATCH checks show.
constexpr uint16_t kRecSize = sizeof(Rec);

// Conditions return exactly 1 for a match, because the view's DeleteByCondition treats any other
// value, even a non-zero one, as no match.
int IsEven(const void* rec, void*) {
  return static_cast<const Rec*>(rec)->value % 2 == 0 ? 1 : 0;
}
int AboveTwo(const void* rec, void*) {
  return static_cast<const Rec*>(rec)->value > 2 ? 1 : 0;
}
// Positive when a's value is the greater. With order flag 0 the views below put the greatest value
// first (6, 4, 2), and with flag 1 the least first (2, 4, 6).
int Subtract(const void* a, const void* b, void*) {
  return static_cast<const Rec*>(a)->value - static_cast<const Rec*>(b)->value;
}
// Matches the values listed in a std::vector<int32_t> user pointer.
int ValueIn(const void* rec, void* user) {
  auto* values = static_cast<std::vector<int32_t>*>(user);
  for (int32_t v : *values) {
    if (static_cast<const Rec*>(rec)->value == v) return 1;
  }
  return 0;
}

// Each test starts its own library and a table "T" of 50 slots holding values 1 to 6, so value v
// sits at table position v - 1.
class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(qs_test::StartLibrary(8, 8, 4), 0);
    table_ = MakeTable("T", 50);
    for (int32_t v = 1; v <= 6; ++v) rowIds_.push_back(Insert(table_, v));
  }
  // Stopping the library frees the table and every view, and any handle a test still holds becomes
  // invalid, as the foreign-handle test checks at its end.
  void TearDown() override { QS_SVR_DB_DeInit(); }

  static QS_DB_TABLE_HANDLE MakeTable(const char* name, uint16_t maxRecords) {
    return qs_test::MakeTable(name, kRecSize, maxRecords);
  }
  // The rowId written here is 0; reads show the library's own row id in that first word, which is
  // why Rec starts with it.
  static QS_DB_ROWID Insert(QS_DB_TABLE_HANDLE t, int32_t value) {
    Rec r{0, value};
    QS_DB_ROWID id = 0;
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value;
    // a failed insert yields id 0.
    EXPECT_EQ(QS_SVR_DB_Table_Insert(t, &r, kRecSize, nullptr, nullptr, &id), 0);
    return id;
  }
  // The defaults build a manual, unfiltered, unsorted view with max entries 0, which creation
  // raises to the table's capacity of 50.
  static QS_DB_VIEW_ATTR Attr(const char* name, QS_DB_FILTER_FN filter = nullptr,
                              QS_DB_COMPARE_FN compare = nullptr, uint32_t autoFlag = 0,
                              uint16_t maxEntries = 0, uint32_t order = 0) {
    QS_DB_VIEW_ATTR a{};
    // snprintf cuts a name that is too long to fit acName and always terminates it.
    std::snprintf(a.acName, sizeof a.acName, "%s", name);
    a.u16MaxEntries = maxEntries;
    a.u32Auto = autoFlag;
    a.u32Order = order;
    a.pfnCompare = compare;
    a.pfnFilter = filter;
    return a;
  }
  // A null source means the fixture's table; a view handle can be passed instead, so that the new
  // view builds on that view's entries.
  QS_DB_VIEW_HANDLE MakeView(QS_DB_VIEW_ATTR a, QS_DB_HANDLE source = nullptr) {
    QS_DB_VIEW_HANDLE v = nullptr;
    EXPECT_EQ(QS_SVR_DB_View_Create(source ? source : table_, &a, &v), 0);
    return v;
  }
  // The values of the records a view shows, in view order.
  static std::vector<int32_t> Values(QS_DB_VIEW_HANDLE v) { return qs_test::ViewValues<Rec>(v); }
  // The table's values in table order.
  std::vector<int32_t> TableValues() {
    // Only the used slots are read, starting at position 0; an empty table skips the read, so
    // found stays 0 and no values come back.
    uint16_t used = 0;
    QS_SVR_DB_Table_GetNum(table_, &used, nullptr, nullptr);
    std::vector<Rec> recs(used);
    uint32_t found = 0;
    if (used > 0) {
      EXPECT_EQ(QS_SVR_DB_Table_GetByPos(table_, 0, used, kRecSize, recs.data(), &found), 0);
    }
    std::vector<int32_t> out;
    for (uint32_t i = 0; i < found; ++i) out.push_back(recs[i].value);
    return out;
  }
  // Reads the view's raw image: a 16-bit count at kViewOffCount, followed by 16-bit table
  // positions (not row ids). This lets tests see which slots a view points at after the table
  // changes.
  static std::vector<uint16_t> Entries(QS_DB_VIEW_HANDLE v) {
    const auto* view = static_cast<const qs::View*>(v);
    const uint8_t* img = qs::ViewImage(view);
    std::vector<uint16_t> out;
    for (uint16_t k = 0; k < qs::GetU16(img + qs::kViewOffCount); ++k) {
      out.push_back(qs::GetU16(img + qs::kViewEntriesOffset + 2 * k));
    }
    return out;
  }

  QS_DB_TABLE_HANDLE table_ = nullptr;
  std::vector<QS_DB_ROWID> rowIds_;  // values 1..6
};

using V = std::vector<int32_t>;

TEST_F(ViewTest, CreateFillsThroughTheFilterSortsAndAdjustsMaxEntries) {
  QS_DB_VIEW_ATTR a = Attr("even", IsEven, Subtract);
  QS_DB_VIEW_HANDLE v = nullptr;
  ASSERT_EQ(QS_SVR_DB_View_Create(table_, &a, &v), 0);
  EXPECT_EQ(a.u16MaxEntries, 50);  // written back into the caller's record
  // IsEven keeps 2, 4 and 6, and Subtract with order 0 sorts them greatest first.
  EXPECT_EQ(Values(v), (V{6, 4, 2}));

  // The same filter and compare with order flag 1 give least first.
  QS_DB_VIEW_HANDLE least = MakeView(Attr("least", IsEven, Subtract, 0, 0, 1));
  EXPECT_EQ(Values(least), (V{2, 4, 6}));

  // Asking for 51 entries on a 50-record table is capped to 50, as GetAttr shows below.
  QS_DB_VIEW_ATTR big = Attr("big", nullptr, nullptr, 0, 51);
  QS_DB_VIEW_HANDLE bigView = MakeView(big);
  EXPECT_EQ(Values(bigView), V{});  // no filter: starts empty
  QS_DB_VIEW_ATTR got{};
  ASSERT_EQ(QS_SVR_DB_View_GetAttr(bigView, &got), 0);
  EXPECT_EQ(got.u16MaxEntries, 50);

  // A cap of 2 stops the fill after 2 and 4 in table order, so 6 is left out; with no compare
  // nothing is sorted.
  QS_DB_VIEW_HANDLE two = MakeView(Attr("two", IsEven, nullptr, 0, 2));
  EXPECT_EQ(Values(two), (V{2, 4}));
}

TEST_F(ViewTest, CreatingAnExistingNameReturnsItUnchanged) {
  QS_DB_VIEW_HANDLE v = MakeView(Attr("even", IsEven));
  auto* table = static_cast<qs::Table*>(table_);
  ASSERT_EQ(table->views.size(), 1u);
  QS_DB_VIEW_ATTR other = Attr("even", AboveTwo, Subtract, 1, 3);
  QS_DB_VIEW_HANDLE again = nullptr;
  // The name already exists, so the call succeeds and returns the first handle. None of the new
  // filter, compare, auto flag or max entries is applied, as the values and GetAttr show.
  ASSERT_EQ(QS_SVR_DB_View_Create(table_, &other, &again), 0);
  EXPECT_EQ(again, v);
  EXPECT_EQ(table->views.size(), 1u);
  EXPECT_EQ(Values(v), (V{2, 4, 6}));
  QS_DB_VIEW_ATTR got{};
  ASSERT_EQ(QS_SVR_DB_View_GetAttr(v, &got), 0);
  EXPECT_EQ(got.pfnFilter, &IsEven);
  EXPECT_EQ(got.u32Auto, 0u);
}

TEST_F(ViewTest, CreateFromABaseViewDrawsOnItsEntriesAndBelongsToItsTable) {
  QS_DB_VIEW_HANDLE base = MakeView(Attr("base", IsEven, Subtract));  // 6, 4, 2
  QS_DB_VIEW_HANDLE derived = MakeView(Attr("derived", AboveTwo), base);
  // AboveTwo keeps 6 and 4 of the base's 6, 4, 2, in the base's order, because this view has no
  // compare.
  EXPECT_EQ(Values(derived), (V{6, 4}));
  QS_DB_TABLE_HANDLE owner = nullptr;
  // The derived view reports the base's table as its owner.
  ASSERT_EQ(QS_SVR_DB_Table_GetByView(derived, &owner), 0);
  EXPECT_EQ(owner, table_);
  // A rebuild draws on the whole table, never sorts.
  ASSERT_EQ(QS_SVR_DB_View_Rebuild(derived), 0);
  EXPECT_EQ(Values(derived), (V{3, 4, 5, 6}));
}

TEST_F(ViewTest, CreateRefusesBadArguments) {
  QS_DB_VIEW_ATTR a = Attr("v");
  QS_DB_VIEW_HANDLE v = nullptr;
  EXPECT_EQ(QS_SVR_DB_View_Create(table_, nullptr, &v), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_View_Create(table_, &a, nullptr), QS_DB_ERR_INVALID_PARA);
  int notAHandle = 0;
  // A pointer that is no handle, and a null source, give FAILURE here rather than the
  // INVALID_HANDLE that the other exports return.
  EXPECT_EQ(QS_SVR_DB_View_Create(&notAHandle, &a, &v), QS_DB_FAILURE);
  EXPECT_EQ(QS_SVR_DB_View_Create(nullptr, &a, &v), QS_DB_FAILURE);
  QS_DB_VIEW_ATTR empty = Attr("");
  // An empty name is refused.
  EXPECT_EQ(QS_SVR_DB_View_Create(table_, &empty, &v), QS_DB_ERR_INVALID_PARA);
  // The registry holds 8 views.
  for (int i = 0; i < 8; ++i) {
    std::string name = "v" + std::to_string(i);
    MakeView(Attr(name.c_str()));
  }
  QS_DB_VIEW_ATTR ninth = Attr("ninth");
  // With 8 views already in the registry, the ninth is refused with INVALID_PARA rather than a
  // capacity code.
  EXPECT_EQ(QS_SVR_DB_View_Create(table_, &ninth, &v), QS_DB_ERR_INVALID_PARA);
}

TEST_F(ViewTest, EveryExportRefusesAForeignHandleAndAnUninitialisedLibrary) {
  QS_DB_VIEW_HANDLE v = MakeView(Attr("v", IsEven));
  Rec r{};
  uint32_t n = 0;
  uint16_t size = 0;
  QS_DB_VIEW_ATTR a{};
  // Collects the status of every view export for one handle, so each loop below checks all of them
  // at once.
  auto calls = [&](QS_DB_VIEW_HANDLE h) {
    return std::vector<int32_t>{
        QS_SVR_DB_View_Destroy(h),
        QS_SVR_DB_View_GetAttr(h, &a),
        QS_SVR_DB_View_SetAttr(h, &a),
        QS_SVR_DB_View_Rebuild(h),
        QS_SVR_DB_View_Clear(h),
        QS_SVR_DB_View_InsertBySort(h, 17, Subtract, nullptr, 0),
        QS_SVR_DB_View_InsertByPos(h, 17, -1),
        QS_SVR_DB_View_Delete(h, 0),
        QS_SVR_DB_View_DeleteByCondition(h, IsEven, &r),
        QS_SVR_DB_View_GetNum(h, &n),
        QS_SVR_DB_View_GetRecSize(h, &size),
        QS_SVR_DB_View_Get(h, 0, kRecSize, &r),
        QS_SVR_DB_View_GetByCondition(h, 0, 1, &r, &n),
        QS_SVR_DB_View_UpdateByPos(h, 0, &r, kRecSize),
        QS_SVR_DB_View_UpdateByCondition(
            h, [](void*, void*) { return 0; }, &r),
        QS_SVR_DB_View_ModifyEnter(h),
        QS_SVR_DB_View_ModifyMove(h, 0, 1, 0),
        QS_SVR_DB_View_ModifySwitch(h, 0, 1, 0),
        QS_SVR_DB_View_ModifyExit(h, 0),
        QS_SVR_DB_View_Sort(h, Subtract, nullptr, 0),
    };
  };
  // A table handle is not a view handle.
  for (int32_t status : calls(table_)) EXPECT_EQ(status, QS_DB_ERR_INVALID_HANDLE);
  // A null handle is refused the same way.
  for (int32_t status : calls(nullptr)) EXPECT_EQ(status, QS_DB_ERR_INVALID_HANDLE);
  QS_SVR_DB_DeInit();
  // Once the library is stopped, the not-initialised check answers before the handle is looked at,
  // even for a handle that was valid.
  for (int32_t status : calls(v)) EXPECT_EQ(status, QS_DB_ERR_NOT_INIT);
  // Restarting leaves TearDown's DeInit paired with a running library.
  ASSERT_EQ(qs_test::StartLibrary(2, 2, 2), 0);
  EXPECT_EQ(QS_SVR_DB_View_GetNum(v, &n), QS_DB_ERR_INVALID_HANDLE);  // old handles are dead
}

TEST_F(ViewTest, InsertByPosPlacesEntriesAndRefusesBadIndexes) {
  QS_DB_VIEW_HANDLE v = MakeView(Attr("v", nullptr, nullptr, 0, 3));
  EXPECT_EQ(QS_SVR_DB_View_InsertByPos(v, rowIds_[0], -1), 0);
  EXPECT_EQ(QS_SVR_DB_View_InsertByPos(v, rowIds_[1], -1), 0);
  // Two appends give 1, 2; inserting at entry 0 puts 3 in front, giving 3, 1, 2.
  EXPECT_EQ(QS_SVR_DB_View_InsertByPos(v, rowIds_[2], 0), 0);
  EXPECT_EQ(Values(v), (V{3, 1, 2}));
  EXPECT_EQ(QS_SVR_DB_View_InsertByPos(v, rowIds_[3], -1), QS_DB_ERR_INVALID_PARA);  // full

  // Entry -1 appends; any other index must lie from 0 to the current count, so on an empty view
  // only 0 and -1 pass.
  QS_DB_VIEW_HANDLE w = MakeView(Attr("w"));
  struct Case {
    QS_DB_ROWID rowId;
    int16_t entry;
    int32_t status;
  } cases[] = {
      {QS_DB_INVALID_ID, -1, QS_DB_ERR_INVALID_ROWID},
      {rowIds_[0], 1, QS_DB_ERR_INVALID_PARA},  // one above the count
      {rowIds_[0], -2, QS_DB_ERR_INVALID_PARA},
      {999, -1, QS_DB_FAILURE},  // not in the table
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QS_SVR_DB_View_InsertByPos(w, c.rowId, c.entry), c.status) << c.rowId << " " << c.entry;
  }
  // None of the refused inserts left an entry behind.
  EXPECT_EQ(Values(w), V{});
}

TEST_F(ViewTest, InsertBySortKeepsTheOrderOrResortsWithAnotherFlag) {
  QS_DB_VIEW_HANDLE v = MakeView(Attr("v", nullptr, Subtract));  // greatest first
  // Inserting values 3, 1, 5 and 2 one at a time with the view's own flag 0 keeps greatest first:
  // 5, 3, 2, 1.
  for (int i : {2, 0, 4, 1}) {
    ASSERT_EQ(QS_SVR_DB_View_InsertBySort(v, rowIds_[i], Subtract, nullptr, 0), 0);
  }
  EXPECT_EQ(Values(v), (V{5, 3, 2, 1}));
  // Another flag appends and sorts the whole view that way; the view's own flag stays.
  ASSERT_EQ(QS_SVR_DB_View_InsertBySort(v, rowIds_[5], Subtract, nullptr, 1), 0);
  EXPECT_EQ(Values(v), (V{1, 2, 3, 5, 6}));
  QS_DB_VIEW_ATTR a{};
  ASSERT_EQ(QS_SVR_DB_View_GetAttr(v, &a), 0);
  EXPECT_EQ(a.u32Order, 0u);

  // A null compare is refused even though the view has one of its own.
  EXPECT_EQ(QS_SVR_DB_View_InsertBySort(v, rowIds_[3], nullptr, nullptr, 0), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_View_InsertBySort(v, 16, Subtract, nullptr, 0), QS_DB_ERR_INVALID_ROWID);
  EXPECT_EQ(QS_SVR_DB_View_InsertBySort(v, 4242, Subtract, nullptr, 0), QS_DB_FAILURE);
  QS_DB_VIEW_HANDLE one = MakeView(Attr("one", nullptr, nullptr, 0, 1));
  ASSERT_EQ(QS_SVR_DB_View_InsertBySort(one, rowIds_[0], Subtract, nullptr, 0), 0);
  // A full view refuses an insert by sort the same way it refuses one by position.
  EXPECT_EQ(QS_SVR_DB_View_InsertBySort(one, rowIds_[1], Subtract, nullptr, 0), QS_DB_ERR_INVALID_PARA);
}

TEST_F(ViewTest, ReadsAndUpdatesByEntry) {
  QS_DB_VIEW_HANDLE v = MakeView(Attr("v", IsEven, Subtract));  // 6, 4, 2
  Rec r{};
  // Entry -1 reads the last entry, here value 2.
  ASSERT_EQ(QS_SVR_DB_View_Get(v, -1, kRecSize, &r), 0);
  EXPECT_EQ(r.value, 2);
  // Entry 3 equals the count, so it is out of range.
  EXPECT_EQ(QS_SVR_DB_View_Get(v, 3, kRecSize, &r), QS_DB_ERR_INVALID_PARA);
  // The size must match the record length exactly.
  EXPECT_EQ(QS_SVR_DB_View_Get(v, 0, kRecSize + 1, &r), QS_DB_ERR_SIZE_MISMATCH);
  EXPECT_EQ(QS_SVR_DB_View_Get(v, 0, kRecSize, nullptr), QS_DB_ERR_INVALID_PARA);
  uint16_t size = 0;
  ASSERT_EQ(QS_SVR_DB_View_GetRecSize(v, &size), 0);
  EXPECT_EQ(size, kRecSize);

  Rec run[4]{};
  uint32_t found = 0;
  // Reading up to 4 records from entry 1 stops at the view's end: found is 2, and the values are 4
  // and 2.
  ASSERT_EQ(QS_SVR_DB_View_GetByCondition(v, 1, 4, run, &found), 0);
  EXPECT_EQ(found, 2u);
  EXPECT_EQ(run[0].value, 4);
  EXPECT_EQ(run[1].value, 2);
  // A null buffer is accepted, and found still reports 2.
  ASSERT_EQ(QS_SVR_DB_View_GetByCondition(v, 0, 2, nullptr, &found), 0);
  EXPECT_EQ(found, 2u);
  // Unlike Get, start -1 does not mean the last entry here; 3 equals the count.
  for (int16_t start : {int16_t(-1), int16_t(3)}) {
    EXPECT_EQ(QS_SVR_DB_View_GetByCondition(v, start, 1, run, &found), QS_DB_ERR_INVALID_PARA);
  }
  // A count of 0 is refused.
  EXPECT_EQ(QS_SVR_DB_View_GetByCondition(v, 0, 0, run, &found), QS_DB_ERR_INVALID_PARA);

  // The stored row id wins over whatever the caller wrote.
  Rec edit{12345, 40};
  // Entry 1 shows value 4 at table position 3. The update writes 40 there and copies the stored
  // row id back into edit.
  ASSERT_EQ(QS_SVR_DB_View_UpdateByPos(v, 1, &edit, kRecSize), 0);
  EXPECT_EQ(edit.rowId, rowIds_[3]);
  EXPECT_EQ(TableValues(), (V{1, 2, 3, 40, 5, 6}));
  EXPECT_EQ(QS_SVR_DB_View_UpdateByPos(v, 1, &edit, kRecSize - 1), QS_DB_ERR_SIZE_MISMATCH);
  EXPECT_EQ(QS_SVR_DB_View_UpdateByPos(v, 5, &edit, kRecSize), QS_DB_ERR_INVALID_PARA);

  int calls = 0;
  auto bump = [](void* rec, void* user) {
    auto* r = static_cast<Rec*>(rec);
    r->rowId = 1;  // never survives
    r->value += 100;
    ++*static_cast<int*>(user);
    return 1;
  };
  // bump runs once for each of the 3 entries and returns 1, so each change is written: the values
  // 6, 40, 2 behind the entries become 106, 140, 102 at positions 5, 3, 1.
  ASSERT_EQ(QS_SVR_DB_View_UpdateByCondition(v, bump, &calls), 0);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(TableValues(), (V{1, 102, 3, 140, 5, 106}));
  ASSERT_EQ(QS_SVR_DB_View_Get(v, 0, kRecSize, &r), 0);
  // Entry 0 is value 106 at position 5; its row id survived bump's write of 1.
  EXPECT_EQ(r.rowId, rowIds_[5]);
  // UpdateByCondition refuses a null user pointer.
  EXPECT_EQ(QS_SVR_DB_View_UpdateByCondition(v, bump, nullptr), QS_DB_ERR_INVALID_PARA);

  // A callback that rewrites the row id but reports no change cannot detach the record either.
  auto scribble = [](void* rec, void*) {
    static_cast<Rec*>(rec)->rowId = 999;
    return 0;
  };
  ASSERT_EQ(QS_SVR_DB_View_UpdateByCondition(v, scribble, &calls), 0);
  ASSERT_EQ(QS_SVR_DB_Table_Get(table_, rowIds_[5], kRecSize, &r), 0);
  EXPECT_EQ(r.rowId, rowIds_[5]);
}

TEST_F(ViewTest, EmptyViewRefusesReadsByEntry) {
  QS_DB_VIEW_HANDLE v = MakeView(Attr("v"));
  Rec r{};
  // With no entries, -1 has no last entry to refer to.
  EXPECT_EQ(QS_SVR_DB_View_Get(v, -1, kRecSize, &r), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_View_Get(v, 0, kRecSize, &r), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_View_Delete(v, -1), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_View_UpdateByPos(v, -1, &r, kRecSize), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_View_ModifyMove(v, 0, 0, 0), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_View_Rebuild(v), QS_DB_FAILURE);  // no filter
}

TEST_F(ViewTest, DeleteAndClearRemoveEntriesOnly) {
  QS_DB_VIEW_HANDLE v = MakeView(Attr("v", IsEven));  // positions 1, 3, 5
  // Deleting entry 0 drops position 1 (value 2) from the view only.
  ASSERT_EQ(QS_SVR_DB_View_Delete(v, 0), 0);
  EXPECT_EQ(Entries(v), (std::vector<uint16_t>{3, 5}));
  // Entry -1 deletes the last entry.
  ASSERT_EQ(QS_SVR_DB_View_Delete(v, -1), 0);
  EXPECT_EQ(Entries(v), (std::vector<uint16_t>{3}));
  // Only one entry is left, so entry 1 is out of range.
  EXPECT_EQ(QS_SVR_DB_View_Delete(v, 1), QS_DB_ERR_INVALID_PARA);
  ASSERT_EQ(QS_SVR_DB_View_Clear(v), 0);
  EXPECT_EQ(Entries(v), std::vector<uint16_t>{});
  // Neither Delete nor Clear touched the table.
  EXPECT_EQ(TableValues(), (V{1, 2, 3, 4, 5, 6}));
}

TEST_F(ViewTest, DeleteByConditionLowersTheRemainingPositions) {
  QS_DB_VIEW_HANDLE v = MakeView(Attr("v"));
  // Appends values 2, 5 and 3, so the entries are positions 1, 4 and 2.
  for (int i : {1, 4, 2}) ASSERT_EQ(QS_SVR_DB_View_InsertByPos(v, rowIds_[i], -1), 0);
  EXPECT_EQ(Entries(v), (std::vector<uint16_t>{1, 4, 2}));
  std::vector<int32_t> match{2, 3};  // the records at positions 1 and 2
  // The matching records leave the table as well: with positions 1 and 2 gone, value 5 moves from
  // position 4 down to 2, and the remaining entry follows it.
  ASSERT_EQ(QS_SVR_DB_View_DeleteByCondition(v, ValueIn, &match), 0);
  EXPECT_EQ(Entries(v), (std::vector<uint16_t>{2}));
  EXPECT_EQ(QS_SVR_DB_View_DeleteByCondition(v, nullptr, &match), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_View_DeleteByCondition(v, ValueIn, nullptr), QS_DB_ERR_INVALID_PARA);
  // A condition result other than exactly 1 is no match.
  auto two = [](const void*, void*) { return 2; };
  // two matches nothing, so the entry stays.
  ASSERT_EQ(QS_SVR_DB_View_DeleteByCondition(v, two, &match), 0);
  EXPECT_EQ(Entries(v), (std::vector<uint16_t>{2}));
}

TEST_F(ViewTest, SortAndSetAttr) {
  QS_DB_VIEW_HANDLE v = MakeView(Attr("v", IsEven));
  // Sorting with Subtract and flag 0 gives 6, 4, 2 and stores Subtract as the view's compare.
  ASSERT_EQ(QS_SVR_DB_View_Sort(v, Subtract, nullptr, 0), 0);
  EXPECT_EQ(Values(v), (V{6, 4, 2}));
  QS_DB_VIEW_ATTR a{};
  ASSERT_EQ(QS_SVR_DB_View_GetAttr(v, &a), 0);
  EXPECT_EQ(a.pfnCompare, &Subtract);
  EXPECT_EQ(QS_SVR_DB_View_Sort(v, nullptr, nullptr, 0), QS_DB_ERR_INVALID_PARA);

  // SetAttr refuses a different name and a different max entries.
  QS_DB_VIEW_ATTR wrongName = a;
  std::strcpy(wrongName.acName, "w");
  EXPECT_EQ(QS_SVR_DB_View_SetAttr(v, &wrongName), QS_DB_ERR_NAME_MISMATCH);
  QS_DB_VIEW_ATTR wrongMax = a;
  wrongMax.u16MaxEntries = 3;
  EXPECT_EQ(QS_SVR_DB_View_SetAttr(v, &wrongMax), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_View_SetAttr(v, nullptr), QS_DB_ERR_INVALID_PARA);
  // The new filter and save flag are stored without refilling the view.
  a.pfnFilter = AboveTwo;
  a.u32Save = 1;
  ASSERT_EQ(QS_SVR_DB_View_SetAttr(v, &a), 0);
  EXPECT_EQ(Values(v), (V{6, 4, 2}));  // nothing rebuilt
  // The save flag set through SetAttr reaches the view's own state.
  EXPECT_TRUE(qs::ViewSaveFlag(static_cast<qs::View*>(v)));
  // Rebuild applies the new filter over the whole table in table order, 3, 4, 5, 6, even though
  // the view's compare is Subtract.
  ASSERT_EQ(QS_SVR_DB_View_Rebuild(v), 0);
  EXPECT_EQ(Values(v), (V{3, 4, 5, 6}));
}

TEST_F(ViewTest, TableFlagSwitchIsUndoneOrKept) {
  QS_DB_VIEW_HANDLE v = MakeView(Attr("v", IsEven));  // 2, 4, 6 at positions 1, 3, 5
  // The first pass undoes its switch, so the second pass starts from the same table.
  for (uint32_t keep : {0u, 1u}) {
    ASSERT_EQ(QS_SVR_DB_View_ModifyEnter(v), 0);
    // Flag 1 switches the records themselves. The records behind entries 0 and 1, at positions 1
    // and 3, swap places, giving the table 1, 4, 3, 2, 5, 6, while the entries stay 1, 3, 5.
    ASSERT_EQ(QS_SVR_DB_View_ModifySwitch(v, 0, 1, 1), 0);
    EXPECT_EQ(Values(v), (V{4, 2, 6}));
    EXPECT_EQ(TableValues(), (V{1, 4, 3, 2, 5, 6}));
    // keep 0 restores the table saved at ModifyEnter; keep 1 keeps the switch.
    ASSERT_EQ(QS_SVR_DB_View_ModifyExit(v, keep), 0);
    if (keep == 0) {
      EXPECT_EQ(TableValues(), (V{1, 2, 3, 4, 5, 6}));
      EXPECT_EQ(Values(v), (V{2, 4, 6}));
    } else {
      EXPECT_EQ(TableValues(), (V{1, 4, 3, 2, 5, 6}));
      EXPECT_EQ(Values(v), (V{4, 2, 6}));
    }
    EXPECT_EQ(Entries(v), (std::vector<uint16_t>{1, 3, 5}));
  }
  EXPECT_EQ(QS_SVR_DB_View_ModifyExit(v, 0), 0);  // nothing open: nothing restored
  EXPECT_EQ(TableValues(), (V{1, 4, 3, 2, 5, 6}));
}

TEST_F(ViewTest, UndoAfterTheTableLostOrGainedRecordsKeepsTheCurrentTableOrder) {
  // The caller broke the edit's rule; the undo must still not show freed slots or lose records.
  struct Case {
    const char* name;
    bool remove;
    bool add;
    V table;
  } cases[] = {
      {"deleted", true, false, V{1, 3, 4, 5, 6}},
      {"inserted", false, true, V{1, 2, 3, 4, 5, 6, 7}},
      {"deleted then inserted", true, true, V{1, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh library and table, and the state left by the fixture's own
    // SetUp is thrown away first.
    QS_SVR_DB_DeInit();
    SetUp();
    QS_DB_VIEW_HANDLE v = MakeView(Attr("v", IsEven));
    ASSERT_EQ(QS_SVR_DB_View_ModifyEnter(v), 0) << c.name;
    // Value 2 is deleted while the edit is open.
    if (c.remove) {
      ASSERT_EQ(QS_SVR_DB_Table_Delete(table_, rowIds_[1]), 0) << c.name;
    }
    // Value 7 is added while the edit is open.
    if (c.add) Insert(table_, 7);
    ASSERT_EQ(QS_SVR_DB_View_ModifyExit(v, 0), 0) << c.name;
    uint16_t used = 0;
    ASSERT_EQ(QS_SVR_DB_Table_GetNum(table_, &used, nullptr, nullptr), 0);
    std::vector<Rec> recs(used);
    uint32_t found = 0;
    ASSERT_EQ(QS_SVR_DB_Table_GetByPos(table_, 0, used, kRecSize, recs.data(), &found), 0);
    // Every record read back carries a live row id, so no freed slot shows through.
    for (const Rec& r : recs) EXPECT_GT(r.rowId, QS_DB_INVALID_ID) << c.name;
    EXPECT_EQ(TableValues(), c.table) << c.name;
  }
  // With the same records an undo still restores the saved order.
  QS_DB_VIEW_HANDLE v = MakeView(Attr("w", IsEven));
  ASSERT_EQ(QS_SVR_DB_View_ModifyEnter(v), 0);
  ASSERT_EQ(QS_SVR_DB_View_ModifySwitch(v, 0, 1, 1), 0);
  ASSERT_EQ(QS_SVR_DB_View_ModifyExit(v, 0), 0);
  EXPECT_EQ(TableValues(), (V{1, 3, 4, 5, 6, 7}));
}

TEST_F(ViewTest, MovesChangeTheViewOrTheTableOrder) {
  QS_DB_VIEW_HANDLE v = MakeView(Attr("v", IsEven));  // 2, 4, 6
  ASSERT_EQ(QS_SVR_DB_View_ModifyEnter(v), 0);
  // Flag 0 moves only the view entry: 2 leaves the front and ends up last, giving 4, 6, 2 with the
  // table unchanged.
  ASSERT_EQ(QS_SVR_DB_View_ModifyMove(v, 0, 2, 0), 0);
  EXPECT_EQ(Values(v), (V{4, 6, 2}));
  EXPECT_EQ(TableValues(), (V{1, 2, 3, 4, 5, 6}));
  // Switching entries 0 and 2 of 4, 6, 2 gives 2, 6, 4.
  ASSERT_EQ(QS_SVR_DB_View_ModifySwitch(v, 0, 2, 0), 0);
  EXPECT_EQ(Values(v), (V{2, 6, 4}));
  // The undo also restores the view's entries as they were saved at ModifyEnter.
  ASSERT_EQ(QS_SVR_DB_View_ModifyExit(v, 0), 0);
  EXPECT_EQ(Values(v), (V{2, 4, 6}));

  ASSERT_EQ(QS_SVR_DB_View_ModifyEnter(v), 0);
  ASSERT_EQ(QS_SVR_DB_View_ModifyMove(v, 0, 2, 1), 0);  // record 2 travels to entry 2
  EXPECT_EQ(Values(v), (V{4, 6, 2}));
  // With flag 1 the records move, so positions 1, 3 and 5 now hold 4, 6 and 2.
  EXPECT_EQ(TableValues(), (V{1, 4, 3, 6, 5, 2}));
  ASSERT_EQ(QS_SVR_DB_View_ModifyMove(v, 2, 0, 1), 0);  // and back
  EXPECT_EQ(Values(v), (V{2, 4, 6}));
  EXPECT_EQ(TableValues(), (V{1, 2, 3, 4, 5, 6}));
  // -1 is refused for both moves and switches, and 3 equals the count.
  for (auto [f, t] : {std::pair<int16_t, int16_t>{-1, 0}, {0, 3}, {3, 0}}) {
    EXPECT_EQ(QS_SVR_DB_View_ModifyMove(v, f, t, 1), QS_DB_ERR_INVALID_PARA);
    EXPECT_EQ(QS_SVR_DB_View_ModifySwitch(v, f, t, 1), QS_DB_ERR_INVALID_PARA);
  }
  // Moving an entry onto itself succeeds.
  ASSERT_EQ(QS_SVR_DB_View_ModifyMove(v, 1, 1, 1), 0);
  // Keeping the edit after a move there and back leaves the original table.
  ASSERT_EQ(QS_SVR_DB_View_ModifyExit(v, 1), 0);
  EXPECT_EQ(TableValues(), (V{1, 2, 3, 4, 5, 6}));
}

TEST_F(ViewTest, TableInsertAppendsToAutoViewsTheirFilterAdmits) {
  QS_DB_VIEW_HANDLE autoEven = MakeView(Attr("autoEven", IsEven, Subtract, 1));  // 6, 4, 2
  QS_DB_VIEW_HANDLE manual = MakeView(Attr("manual", IsEven, nullptr, 0));
  QS_DB_VIEW_HANDLE noFilter = MakeView(Attr("noFilter", nullptr, nullptr, 1));
  QS_DB_VIEW_HANDLE full = MakeView(Attr("full", IsEven, nullptr, 1, 3));
  // 8 passes IsEven and 7 does not.
  Insert(table_, 8);
  Insert(table_, 7);
  EXPECT_EQ(Values(autoEven), (V{6, 4, 2, 8}));  // appended, not sorted
  EXPECT_EQ(Values(manual), (V{2, 4, 6}));
  // An auto view without a filter takes none of the inserted records.
  EXPECT_EQ(Values(noFilter), V{});
  // full was already at its cap of 3, so 8 is not added.
  EXPECT_EQ(Values(full), (V{2, 4, 6}));
}

TEST_F(ViewTest, TableDeleteAdjustsAutoViewsAndLeavesOthers) {
  QS_DB_VIEW_HANDLE autoEven = MakeView(Attr("autoEven", IsEven, nullptr, 1));  // 1, 3, 5
  QS_DB_VIEW_HANDLE manual = MakeView(Attr("manual", IsEven, nullptr, 0));
  // AboveTwo admits values 3 to 6, at positions 2 to 5.
  QS_DB_VIEW_HANDLE autoHigh = MakeView(Attr("autoHigh", AboveTwo, nullptr, 1));  // 2..5

  ASSERT_EQ(QS_SVR_DB_Table_Delete(table_, rowIds_[3]), 0);  // value 4, position 3
  // Entry 3 goes, and entry 5 drops to 4 because one record before it left.
  EXPECT_EQ(Entries(autoEven), (std::vector<uint16_t>{1, 4}));
  EXPECT_EQ(Values(autoEven), (V{2, 6}));
  // autoHigh drops position 3 and lowers 4 and 5 to 3 and 4.
  EXPECT_EQ(Entries(autoHigh), (std::vector<uint16_t>{2, 3, 4}));
  EXPECT_EQ(Values(autoHigh), (V{3, 5, 6}));
  EXPECT_EQ(Entries(manual), (std::vector<uint16_t>{1, 3, 5}));  // not kept in step

  // A record the auto view filtered out: it keeps showing the same records.
  ASSERT_EQ(QS_SVR_DB_Table_Delete(table_, rowIds_[4]), 0);  // value 5, position 3
  EXPECT_EQ(Values(autoEven), (V{2, 6}));
  // Value 5 was never an autoEven entry, yet that view's entry 4 still drops to 3 so that it keeps
  // pointing at 6.
  EXPECT_EQ(Entries(autoEven), (std::vector<uint16_t>{1, 3}));
  EXPECT_EQ(Entries(autoHigh), (std::vector<uint16_t>{2, 3}));
  EXPECT_EQ(Values(autoHigh), (V{3, 6}));
  // Deleting a record after every entry leaves the entries unchanged.
  ASSERT_EQ(QS_SVR_DB_Table_Delete(table_, rowIds_[0]), 0);  // value 1, position 0
  EXPECT_EQ(Values(autoEven), (V{2, 6}));
  // Built now over the table 2, 3, 6, where the values below 4 sit at positions 0 and 1.
  QS_DB_VIEW_HANDLE autoLow = MakeView(Attr(
      "autoLow", [](const void* r, void*) { return static_cast<const Rec*>(r)->value < 4 ? 1 : 0; }, nullptr,
      1));
  ASSERT_EQ(QS_SVR_DB_Table_Delete(table_, rowIds_[5]), 0);  // value 6, the last
  EXPECT_EQ(Values(autoLow), (V{2, 3}));
  // Entries before the deleted last position keep their numbers.
  EXPECT_EQ(Entries(autoLow), (std::vector<uint16_t>{0, 1}));
}

TEST_F(ViewTest, TableDeleteByConditionAdjustsEveryView) {
  QS_DB_VIEW_HANDLE autoEven = MakeView(Attr("autoEven", IsEven, nullptr, 1));
  QS_DB_VIEW_HANDLE manualHigh = MakeView(Attr("manualHigh", AboveTwo, nullptr, 0));
  // reversed shows 6, 5, 4, 3.
  QS_DB_VIEW_HANDLE reversed = MakeView(Attr("reversed", AboveTwo, Subtract, 0));
  // Value 3 is not in the even view, yet the entries after it follow their records.
  std::vector<int32_t> match{3, 4};
  ASSERT_EQ(QS_SVR_DB_Table_DeleteByCondition(table_, ValueIn, &match), 0);
  EXPECT_EQ(TableValues(), (V{1, 2, 5, 6}));
  // Manual views are adjusted here too, unlike with Table_Delete: manualHigh loses 3 and 4 and
  // keeps 5 and 6 at their new positions.
  EXPECT_EQ(Values(autoEven), (V{2, 6}));
  EXPECT_EQ(Values(manualHigh), (V{5, 6}));
  EXPECT_EQ(Values(reversed), (V{6, 5}));
  // The table deletes on any non-zero result; so do the views.
  auto two = [](const void* r, void*) { return static_cast<const Rec*>(r)->value == 5 ? 2 : 0; };
  int unused = 0;
  ASSERT_EQ(QS_SVR_DB_Table_DeleteByCondition(table_, two, &unused), 0);
  EXPECT_EQ(Values(manualHigh), (V{6}));
  EXPECT_EQ(Values(reversed), (V{6}));
}

TEST_F(ViewTest, TableSortClearAndUpdateAllView) {
  QS_DB_VIEW_HANDLE autoEven = MakeView(Attr("autoEven", IsEven, Subtract, 1));
  QS_DB_VIEW_HANDLE manual = MakeView(Attr("manual", IsEven, nullptr, 0));
  ASSERT_EQ(QS_SVR_DB_Table_Sort(table_, Subtract, nullptr, 0), 0);  // 6..1
  EXPECT_EQ(Values(autoEven), (V{6, 4, 2}));                         // rebuilt in table order
  // The evens now sit at positions 0, 2 and 4.
  EXPECT_EQ(Entries(autoEven), (std::vector<uint16_t>{0, 2, 4}));
  EXPECT_EQ(Entries(manual), (std::vector<uint16_t>{1, 3, 5}));  // stale until rebuilt
  ASSERT_EQ(QS_SVR_DB_Table_UpdateAllView(table_), 0);
  // UpdateAllView refills the manual view as well.
  EXPECT_EQ(Entries(manual), (std::vector<uint16_t>{0, 2, 4}));

  ASSERT_EQ(QS_SVR_DB_Table_Clear(table_), 0);
  // Clear empties the auto views.
  EXPECT_EQ(Values(autoEven), V{});
  // The manual view keeps its three stale entries.
  EXPECT_EQ(Entries(manual).size(), 3u);
  Rec r{};
  EXPECT_EQ(QS_SVR_DB_View_Get(manual, 0, kRecSize, &r), QS_DB_FAILURE);  // unreachable
}

TEST_F(ViewTest, DestroyTakesTheViewOffItsTableAndTheTableTakesItsViews) {
  QS_DB_VIEW_HANDLE a = MakeView(Attr("a", IsEven));
  QS_DB_VIEW_HANDLE b = MakeView(Attr("b", IsEven));
  auto* table = static_cast<qs::Table*>(table_);
  ASSERT_EQ(QS_SVR_DB_View_Destroy(a), 0);
  // Only b is left on the table's view list.
  EXPECT_EQ(std::vector<qs::View*>(table->views.begin(), table->views.end()),
            std::vector<qs::View*>{static_cast<qs::View*>(b)});
  uint32_t n = 0;
  EXPECT_EQ(QS_SVR_DB_View_GetNum(a, &n), QS_DB_ERR_INVALID_HANDLE);
  QS_DB_TABLE_HANDLE owner = nullptr;
  // A destroyed view has no owning table.
  EXPECT_EQ(QS_SVR_DB_Table_GetByView(a, &owner), QS_DB_FAILURE);
  ASSERT_EQ(QS_SVR_DB_Table_Destroy(table_), 0);
  // Destroying the table also destroyed b, which leaves the registry empty.
  EXPECT_EQ(QS_SVR_DB_View_GetNum(b, &n), QS_DB_ERR_INVALID_HANDLE);
  EXPECT_EQ(qs::Lib().views.Count(), 0u);
}

TEST_F(ViewTest, ObjectImageFollowsTheSectionLayout) {
  // The view has filter IsEven, auto 1, max 3, order 1 and save 1.
  QS_DB_VIEW_ATTR a = Attr("layout", IsEven, nullptr, 1, 3, 1);
  a.u32Save = 1;
  QS_DB_VIEW_HANDLE v = MakeView(a);
  const auto* view = static_cast<const qs::View*>(v);
  const uint8_t* img = qs::ViewImage(view);
  EXPECT_EQ(qs::ViewTotalSize(view), 84u + 8u);  // 3 entries round up to 8 bytes
  // The first word is the section's total size: 84 head bytes plus 8.
  EXPECT_EQ(qs::GetU32(img + 0), 92u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(img + 4)), "layout");
  // Offset 36 holds max entries, and the Section helper below writes it there too.
  EXPECT_EQ(qs::GetU16(img + 36), 3);
  EXPECT_EQ(qs::GetU32(img + 40), 1u);
  EXPECT_EQ(qs::GetU32(img + 44), 1u);
  EXPECT_EQ(qs::GetU32(img + 48), 1u);
  EXPECT_EQ(qs::GetU16(img + 64), kRecSize);
  // Offset 66 holds the count, here the 3 evens.
  EXPECT_EQ(qs::GetU16(img + 66), 3);
  EXPECT_EQ(qs::GetU32(img + 72), 0u);
  EXPECT_EQ(qs::GetU32(img + 80), 1u);
  // Entries start at 84 and hold positions 1, 3 and 5, followed by a zero pad up to the 4-byte
  // boundary.
  EXPECT_EQ(qs::GetU16(img + 84), 1);
  EXPECT_EQ(qs::GetU16(img + 86), 3);
  EXPECT_EQ(qs::GetU16(img + 88), 5);
  EXPECT_EQ(qs::GetU16(img + 90), 0);
}

// A section image built by hand: name, max entries, count and entries.
std::vector<uint8_t> Section(const char* name, uint16_t maxEntries, uint16_t count,
                             std::vector<uint16_t> entries) {
  // 84 head bytes, then room for maxEntries positions rounded up to 4 bytes: max 4 gives 92 bytes,
  // and max 1 gives 88.
  uint32_t total = 84 + qs::RoundUp4(2u * maxEntries);
  std::vector<uint8_t> s(total, 0);
  qs::PutU32(s.data(), total);
  // strncpy pads with zeros up to 32 bytes, into a buffer that is already zeroed.
  std::strncpy(reinterpret_cast<char*>(s.data() + 4), name, 32);
  qs::PutU16(s.data() + 36, maxEntries);
  qs::PutU16(s.data() + 66, count);
  // Entries that would pass total are dropped, so count can claim more entries than the image
  // holds.
  for (size_t i = 0; i < entries.size() && 84 + 2 * i + 2 <= total; ++i) {
    qs::PutU16(s.data() + 84 + 2 * i, entries[i]);
  }
  return s;
}

TEST_F(ViewTest, LoadingASectionChecksItsNameAndSizes) {
  // Max 4, so this view's section is 84 + 8 = 92 bytes.
  QS_DB_VIEW_HANDLE h = MakeView(Attr("v", nullptr, nullptr, 0, 4));
  auto* v = static_cast<qs::View*>(h);
  auto good = Section("v", 4, 2, {5, 0});
  auto truncated = good;
  // 80 bytes, which is less than the 84-byte head.
  truncated.resize(80);
  auto shortEntries = Section("v", 4, 2, {5, 0});
  shortEntries.resize(86);  // claims 8 bytes of entries, holds 2
  struct Case {
    const char* name;
    std::vector<uint8_t> section;
    int32_t status;
  } cases[] = {
      {"another view's", Section("w", 4, 2, {5, 0}), QS_DB_ERR_NAME_MISMATCH},
      {"more entries than the view", Section("v", 5, 2, {5, 0}), QS_DB_ERR_CAPACITY},
      {"longer than the view",
       [] {
         auto s = Section("v", 4, 2, {5, 0});
         s.resize(s.size() + 4);
         return s;
       }(),
       QS_DB_ERR_SIZE_MISMATCH},
      {"shorter than a head", truncated, QS_DB_ERR_SIZE_MISMATCH},
      {"entry array cut short", shortEntries, QS_DB_ERR_SIZE_MISMATCH},
      {"count above its max", Section("v", 2, 3, {1, 2}), QS_DB_ERR_SIZE_MISMATCH},
  };
  // Each refusal leaves the entries empty, so nothing of a bad section is loaded.
  for (const Case& c : cases) {
    EXPECT_EQ(qs::ViewLoadSection(v, c.section.data(), uint32_t(c.section.size())), c.status) << c.name;
    EXPECT_EQ(Entries(h), std::vector<uint16_t>{}) << c.name;
  }
  // Positions 5 and 0 hold values 6 and 1.
  ASSERT_EQ(qs::ViewLoadSection(v, good.data(), uint32_t(good.size())), 0);
  EXPECT_EQ(Entries(h), (std::vector<uint16_t>{5, 0}));
  EXPECT_EQ(Values(h), (V{6, 1}));
  // A smaller saved view loads over the start of the entries.
  auto small = Section("v", 1, 1, {2});
  // Max 1 gives an 88-byte section, and the view takes its 1 entry.
  ASSERT_EQ(qs::ViewLoadSection(v, small.data(), uint32_t(small.size())), 0);
  EXPECT_EQ(Entries(h), (std::vector<uint16_t>{2}));
  // Positions beyond the table are refused when read, not when loaded.
  auto far = Section("v", 4, 1, {40});
  ASSERT_EQ(qs::ViewLoadSection(v, far.data(), uint32_t(far.size())), 0);
  Rec r{};
  // Position 40 lies past the 6-record table, so the read fails.
  EXPECT_EQ(QS_SVR_DB_View_Get(h, 0, kRecSize, &r), QS_DB_FAILURE);
  EXPECT_EQ(QS_SVR_DB_View_Sort(h, Subtract, nullptr, 0), 0);  // one entry: nothing compared
  std::vector<int32_t> match{1};
  // The condition cannot read the record at position 40, so the call fails.
  EXPECT_EQ(QS_SVR_DB_View_DeleteByCondition(h, ValueIn, &match), QS_DB_FAILURE);
}

}  // namespace
