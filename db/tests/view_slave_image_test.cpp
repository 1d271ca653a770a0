// Views and slave tables in a database image: view sections in their table's
// block, slave-table blocks beside it, and reading both back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "byte_order.h"
#include "qs_svr_db.h"
#include "qs_svr_db_crc.h"
#include "qs_svr_db_format.h"
#include "qs_svr_db_slave.h"
#include "qs_svr_db_view.h"
#include "test_support.h"

namespace {

// The record layout for every table in these tests: two 4-byte fields, so kRecSize is 8.
// ViewValues reads the `value` field.
struct Rec {
  uint32_t rowId;
  int32_t value;
};
constexpr uint16_t kRecSize = sizeof(Rec);

// Filter callback that keeps a record when it returns 1. Odd negatives give -1 from `%` and are
// dropped too, though the tests only use values 1 to 6.
int IsEven(const void* rec, void*) {
  return static_cast<const Rec*>(rec)->value % 2 == 0 ? 1 : 0;
}
// Comparator on `value` alone. The tests expect a view using it to list the even values 1 to 6 as
// 6, 4, 2.
int Subtract(const void* a, const void* b, void*) {
  return static_cast<const Rec*>(a)->value - static_cast<const Rec*>(b)->value;
}

// The whole file as bytes. A missing file gives an empty vector, for which Items returns no items.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file with `bytes`, so a test can plant a patched image before recovering.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// One row of the storage item table. `offset` is where the block starts in the file and `raw` is
// the object's own size. `stored` is the space it takes in the file, which the slave test expects
// to be RoundUp4(raw) plus 4 CRC bytes.
struct Item {
  std::string name;
  uint32_t offset;
  uint32_t stored;
  uint32_t raw;
};

// Parses the storage header directly, without the library. The item count is read from byte 48 and
// capped at kStorageMaxItems. Each item's name is read from byte 4 of its row for at most 32
// bytes, since it may lack a terminator, and offset, stored and raw follow at 36, 40 and 44. A
// file shorter than the header gives no items.
std::vector<Item> Items(const std::vector<uint8_t>& file) {
  std::vector<Item> items;
  if (file.size() < qs::kStorageHeaderWithCrc) return items;
  uint16_t n = qs::GetU16(file.data() + 48);
  for (uint16_t i = 0; i < n && i < qs::kStorageMaxItems; ++i) {
    const uint8_t* it = file.data() + qs::kStorageItemTableOffset + i * qs::kStorageItemSize;
    items.push_back({std::string(reinterpret_cast<const char*>(it + 4),
                                 strnlen(reinterpret_cast<const char*>(it + 4), 32)),
                     qs::GetU32(it + 36), qs::GetU32(it + 40), qs::GetU32(it + 44)});
  }
  return items;
}

// Each test gets its own image file in the temp directory, named after the test. Any stale copy is
// removed before Start, and TearDown removes it again.
class ViewSlaveImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = ::testing::TempDir() + "qs_view_slave_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".bin";
    std::remove(path_.c_str());
    Start();
  }
  void TearDown() override {
    Stop();
    std::remove(path_.c_str());
  }
  // Registries of 4 tables, 6 views and 2 storages. The image may grow to 1 << 24 = 16777216
  // bytes. Start is void, so a failed ASSERT only returns from it, not from the test.
  void Start() {
    ASSERT_EQ(qs_test::StartLibrary(4, 6, 2), 0);
    QS_DB_STORAGE_ATTR attr{};
    std::strcpy(attr.acName, "store");
    attr.u32Type = 1;
    attr.stMain.pcPath = path_.c_str();
    attr.u32MaxImageSize = 1u << 24;
    ASSERT_EQ(QS_SVR_DB_Storage_Create(&attr, &storage_), 0);
  }
  // The storage is destroyed before DeInit, and only when Start produced a handle.
  void Stop() {
    if (storage_ != nullptr) QS_SVR_DB_Storage_Destroy(storage_);
    storage_ = nullptr;
    QS_SVR_DB_DeInit();
  }
  // Drops every registration but keeps the image file. Tests must therefore create their tables,
  // views and slaves again under the saved names before any Recover call.
  void Restart() {
    Stop();
    Start();
  }
  // Registers the table with the storage so that Save writes its block.
  QS_DB_TABLE_HANDLE MakeTable(const char* name, uint16_t maxRecords = 20) {
    QS_DB_TABLE_HANDLE h = qs_test::MakeTable(name, kRecSize, maxRecords);
    EXPECT_EQ(QS_SVR_DB_Storage_AddTable(storage_, h), 0);
    return h;
  }
  // Returns the row id the library assigns. The record's own rowId is passed as 0.
  static QS_DB_ROWID Insert(QS_DB_TABLE_HANDLE t, int32_t value) {
    Rec r{0, value};
    QS_DB_ROWID id = 0;
    EXPECT_EQ(QS_SVR_DB_Table_Insert(t, &r, kRecSize, nullptr, nullptr, &id), 0);
    return id;
  }
  // snprintf keeps the name terminated and truncates it to the field. A `save` of 1 puts the
  // view's section into the table's block, and 0 leaves it out.
  static QS_DB_VIEW_HANDLE MakeView(QS_DB_TABLE_HANDLE t, const char* name, uint32_t save,
                                    QS_DB_FILTER_FN filter = nullptr, QS_DB_COMPARE_FN compare = nullptr,
                                    uint16_t maxEntries = 0) {
    QS_DB_VIEW_ATTR a{};
    std::snprintf(a.acName, sizeof a.acName, "%s", name);
    a.u16MaxEntries = maxEntries;
    a.u32Save = save;
    a.pfnFilter = filter;
    a.pfnCompare = compare;
    QS_DB_VIEW_HANDLE v = nullptr;
    EXPECT_EQ(QS_SVR_DB_View_Create(t, &a, &v), 0);
    return v;
  }
  // Adding the same slave twice is expected to keep a single storage item; the slave test counts
  // three items for two slaves.
  QS_DB_SLAVE_HANDLE MakeSlave(QS_DB_TABLE_HANDLE t, const char* name, uint16_t entrySize) {
    QS_DB_SLAVE_HANDLE s = qs_test::MakeSlave(t, name, entrySize);
    EXPECT_EQ(QS_SVR_DB_Storage_AddTable(storage_, s), 0);
    return s;
  }
  static std::vector<int32_t> Values(QS_DB_VIEW_HANDLE v) { return qs_test::ViewValues<Rec>(v); }

  std::string path_;
  QS_DB_STORAGE_HANDLE storage_ = nullptr;
};

using V = std::vector<int32_t>;

// Only "even" is saved. It is also created second among the table's views, so the test shows a
// saved section's place does not follow view creation order.
TEST_F(ViewSlaveImageTest, SavedViewLoadsBackIntoAFreshTableWithTheSameView) {
  QS_DB_TABLE_HANDLE t = MakeTable("T");
  for (int32_t v = 1; v <= 6; ++v) Insert(t, v);
  MakeView(t, "skipped", 0, IsEven);
  QS_DB_VIEW_HANDLE even = MakeView(t, "even", 1, IsEven, Subtract);
  MakeView(t, "unsaved", 0, IsEven);
  ASSERT_EQ(Values(even), (V{6, 4, 2}));
  ASSERT_EQ(QS_SVR_DB_Storage_Save(storage_), 0);

  // The block holds three sections; the third is the saved view, byte for byte.
  auto file = ReadFile(path_);
  auto items = Items(file);
  ASSERT_EQ(items.size(), 1u);
  // Guards the raw pointer reads below against a short file.
  ASSERT_LE(size_t(items[0].offset) + items[0].raw, file.size());
  const uint8_t* block = file.data() + items[0].offset;
  ASSERT_EQ(qs::GetU16(block + 4), 3);
  const uint8_t* third = block + 8 + 2 * qs::kSectionDescriptorSize;
  EXPECT_EQ(qs::GetU32(third), qs::kSectionView);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(third + 4)), "even");
  const auto* live = static_cast<const qs::View*>(even);
  EXPECT_EQ(qs::GetU32(third + 40), qs::ViewTotalSize(live));
  // The view's offset in the block is the table head plus the sizes of the first two sections.
  // Each size sits at byte 40 of its 44-byte-spaced descriptor, as the check on the third section
  // shows.
  uint32_t viewAt = qs::kTableHeadSize + qs::GetU32(block + 8 + 40) + qs::GetU32(block + 8 + 44 + 40);
  ASSERT_LE(viewAt + qs::ViewTotalSize(live), items[0].raw);
  EXPECT_EQ(0, std::memcmp(block + viewAt, qs::ViewImage(live), qs::ViewTotalSize(live)));
  // The callbacks, the user pointer and the other addresses are not saved.
  for (uint32_t at : {qs::kViewOffCompare, qs::kViewOffFilter, qs::kViewOffUser, qs::kViewOffIndex,
                      qs::kViewOffSnapshot, qs::kViewOffEntryArray})
    EXPECT_EQ(qs::GetU32(block + viewAt + at), 0u) << at;

  Restart();
  t = MakeTable("T");
  // "other" is created before "even", yet recovery fills "even" and leaves "other" empty. Saved
  // sections are therefore matched to live views by name. The saved order 6, 4, 2 comes back even
  // though the new view has no comparator.
  QS_DB_VIEW_HANDLE other = MakeView(t, "other", 1);
  QS_DB_VIEW_HANDLE again = MakeView(t, "even", 1);  // no filter: starts empty
  ASSERT_EQ(Values(again), V{});
  ASSERT_EQ(QS_SVR_DB_Table_Recover(t), 0);
  EXPECT_EQ(Values(again), (V{6, 4, 2}));
  EXPECT_EQ(Values(other), V{});
}

TEST_F(ViewSlaveImageTest, AViewSectionNoLiveViewAcceptsIsSkipped) {
  QS_DB_TABLE_HANDLE t = MakeTable("T");
  for (int32_t v = 1; v <= 4; ++v) Insert(t, v);
  MakeView(t, "gone", 1, IsEven);
  MakeView(t, "kept", 1, IsEven, Subtract);
  ASSERT_EQ(QS_SVR_DB_Storage_Save(storage_), 0);

  Restart();
  t = MakeTable("T");
  // "small" was never saved and holds at most one entry.
  QS_DB_VIEW_HANDLE small = MakeView(t, "small", 1, nullptr, nullptr, 1);
  QS_DB_VIEW_HANDLE kept = MakeView(t, "kept", 1);
  ::testing::internal::CaptureStdout();
  // The section for "gone" has no live view, so recovery prints the name-mismatch status line. It
  // still returns 0 and loads the other parts: "kept" gets 4, 2, and all 4 records come back.
  ASSERT_EQ(QS_SVR_DB_Table_Recover(t), 0);
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find(qs_test::Errno(QS_DB_ERR_NAME_MISMATCH)), std::string::npos);
  EXPECT_EQ(Values(kept), (V{4, 2}));
  EXPECT_EQ(Values(small), V{});
  uint16_t used = 0;
  ASSERT_EQ(QS_SVR_DB_Table_GetNum(t, &used, nullptr, nullptr), 0);
  EXPECT_EQ(used, 4);
}

TEST_F(ViewSlaveImageTest, SlaveBlocksSitBesideTheirTablesBlockAndReadBack) {
  QS_DB_TABLE_HANDLE t = MakeTable("T", 5);
  QS_DB_SLAVE_HANDLE a = MakeSlave(t, "sideA", 8);
  QS_DB_SLAVE_HANDLE b = MakeSlave(t, "sideB", 3);
  // Reuses the handle of "sideA" and keeps its entry size of 8; the size of 12 is not applied.
  EXPECT_EQ(MakeSlave(t, "sideA", 12), a);  // the existing one, added once
  std::vector<QS_DB_ROWID> ids;
  for (int32_t v = 1; v <= 3; ++v) ids.push_back(Insert(t, v));
  for (size_t i = 0; i < ids.size(); ++i) {
    uint8_t ea[8];
    // The i-th row gets all bytes 0x10 + i in sideA and i, i + 1, i + 2 in sideB, so the checks
    // after recovery can tell rows apart.
    std::memset(ea, int(0x10 + i), sizeof ea);
    uint8_t eb[3] = {uint8_t(i), uint8_t(i + 1), uint8_t(i + 2)};
    ASSERT_EQ(QS_SVR_DB_SlaveTable_Update(a, ids[i], ea, 8), 0);
    ASSERT_EQ(QS_SVR_DB_SlaveTable_Update(b, ids[i], eb, 3), 0);
  }
  ASSERT_EQ(QS_SVR_DB_SlaveTable_Save(a, 1), 0);  // saves the whole storage

  auto file = ReadFile(path_);
  auto items = Items(file);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].name, "T");
  EXPECT_EQ(items[1].name, "sideA");
  EXPECT_EQ(items[2].name, "sideB");
  // Blocks are packed back to back in the file. For example, sideA (raw 136, stored 140) ends
  // where sideB starts.
  EXPECT_EQ(items[1].offset, items[0].offset + items[0].stored);
  EXPECT_EQ(items[2].offset, items[1].offset + items[1].stored);
  for (auto [item, slave] : {std::pair{items[1], a}, std::pair{items[2], b}}) {
    const auto* s = static_cast<const qs::SlaveTable*>(slave);
    EXPECT_EQ(item.raw, qs::SlaveTotalSize(s));
    EXPECT_EQ(item.stored, qs::RoundUp4(item.raw) + 4);
    ASSERT_LE(size_t(item.offset) + item.raw, file.size());
    EXPECT_EQ(0, std::memcmp(file.data() + item.offset, qs::SlaveImage(s), item.raw)) << item.name;
    // The links to storage, table and data area are zeroed in the image. The live addresses would
    // mean nothing after a restart.
    for (uint32_t at : {qs::kSlaveOffStorage, qs::kSlaveOffTable, qs::kSlaveOffDataAddress})
      EXPECT_EQ(qs::GetU32(file.data() + item.offset + at), 0u) << item.name << " " << at;
  }
  EXPECT_EQ(items[1].raw, 96u + 40u);  // 5 entries of 8
  // 5 * 3 = 15 bytes round to 16, so raw is 112 and stored is 116.
  EXPECT_EQ(items[2].raw, 96u + 16u);  // 5 entries of 3, rounded up

  Restart();
  t = MakeTable("T", 5);
  a = MakeSlave(t, "sideA", 8);
  b = MakeSlave(t, "sideB", 3);
  // One storage-wide recover restores both slaves' entries.
  ASSERT_EQ(QS_SVR_DB_Storage_Recover(storage_), 0);
  for (size_t i = 0; i < ids.size(); ++i) {
    uint8_t ea[8];
    uint8_t eb[3];
    ASSERT_EQ(QS_SVR_DB_SlaveTable_Get(a, ids[i], 8, ea), 0);
    ASSERT_EQ(QS_SVR_DB_SlaveTable_Get(b, ids[i], 3, eb), 0);
    EXPECT_EQ(ea[7], 0x10 + i);
    EXPECT_EQ(eb[2], i + 2);
  }
}

TEST_F(ViewSlaveImageTest, RecoverRefusesASavedSlaveThatDoesNotFit) {
  QS_DB_TABLE_HANDLE t = MakeTable("T", 5);
  QS_DB_SLAVE_HANDLE s = MakeSlave(t, "side", 8);
  QS_DB_ROWID id = Insert(t, 1);
  uint8_t e[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  ASSERT_EQ(QS_SVR_DB_SlaveTable_Update(s, id, e, 8), 0);
  ASSERT_EQ(QS_SVR_DB_Storage_Save(storage_), 0);

  // Entry size 12 over the same max records: the block's raw size differs.
  Restart();
  t = MakeTable("T", 5);
  // With 5 entries of 12 the raw size would be 96 + 60 = 156, not the saved 136. The call returns
  // the mismatch status.
  s = MakeSlave(t, "side", 12);
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Recover(s), QS_DB_ERR_SIZE_MISMATCH);

  // Same size, but attached to another table: reported, entries untouched, status 0.
  Restart();
  QS_DB_TABLE_HANDLE u = MakeTable("U", 5);
  s = MakeSlave(u, "side", 8);
  QS_DB_ROWID other = Insert(u, 9);
  uint8_t mine[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  ASSERT_EQ(QS_SVR_DB_SlaveTable_Update(s, other, mine, 8), 0);
  // A table-name mismatch is only printed. The call returns 0, and the slave's own entry for row
  // `other` keeps its bytes.
  EXPECT_NE(qs_test::Captured([&] { EXPECT_EQ(QS_SVR_DB_SlaveTable_Recover(s), 0); }).find(qs::msg::kFailed),
            std::string::npos);
  uint8_t got[8];
  ASSERT_EQ(QS_SVR_DB_SlaveTable_Get(s, other, 8, got), 0);
  EXPECT_EQ(0, std::memcmp(got, mine, 8));
}

// Row i's entry is filled with 0x30 + i before saving.
TEST_F(ViewSlaveImageTest, RecoverChecksEverySavedFieldBeforeCopying) {
  QS_DB_TABLE_HANDLE t = MakeTable("T", 5);
  QS_DB_SLAVE_HANDLE s = MakeSlave(t, "side", 8);
  std::vector<QS_DB_ROWID> ids;
  for (int32_t v = 1; v <= 5; ++v) ids.push_back(Insert(t, v));
  for (size_t i = 0; i < ids.size(); ++i) {
    uint8_t e[8];
    std::memset(e, int(0x30 + i), sizeof e);
    ASSERT_EQ(QS_SVR_DB_SlaveTable_Update(s, ids[i], e, 8), 0);
  }
  ASSERT_EQ(QS_SVR_DB_Storage_Save(storage_), 0);
  const auto saved = ReadFile(path_);
  const auto items = Items(saved);
  ASSERT_EQ(items.size(), 2u);
  const Item side = items[1];
  ASSERT_EQ(side.raw, 96u + 40u);

  // Each case patches the saved object (the CRC is made right again) and says whether the
  // saved entries are taken, and how many of the five.
  struct Case {
    const char* name;
    uint32_t offset;
    uint32_t value;
    int width;
    size_t entriesTaken;
  } cases[] = {
      {"as saved", 0, 0, 0, 5},
      {"another slave name", 48, 'x', 1, 0},
      {"another table name", 16, 'U', 1, 0},
      {"another entry size", 82, 4, 2, 0},
      {"more entries", 80, 6, 2, 0},
      {"longer data", 88, 44, 4, 0},
      {"far longer data", 88, 0xFFFFFFF0u, 4, 0},
      {"shorter data", 88, 16, 4, 2},
  };
  for (const Case& c : cases) {
    auto file = saved;
    uint8_t* obj = file.data() + side.offset;
    if (c.width == 1) obj[c.offset] = uint8_t(c.value);
    if (c.width == 2) qs::PutU16(obj + c.offset, uint16_t(c.value));
    if (c.width == 4) qs::PutU32(obj + c.offset, c.value);
    // The CRC is recomputed over the raw bytes and stored right after them. Only the field checks
    // can refuse the block.
    qs::PutU32(obj + side.raw, qs::ImageCrc(obj, side.raw));
    WriteFile(path_, file);

    Restart();
    t = MakeTable("T", 5);
    s = MakeSlave(t, "side", 8);
    // The table is recovered first so the rows exist for SlaveTable_Get.
    ASSERT_EQ(QS_SVR_DB_Table_Recover(t), 0) << c.name;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(QS_SVR_DB_SlaveTable_Recover(s), 0) << c.name;
    std::string out = ::testing::internal::GetCapturedStdout();
    // The failure text must appear exactly when no entry was taken. Entries not copied are
    // expected to read as 0.
    EXPECT_EQ(out.find(qs::msg::kFailed) != std::string::npos, c.entriesTaken == 0) << c.name;
    for (size_t i = 0; i < ids.size(); ++i) {
      uint8_t e[8];
      ASSERT_EQ(QS_SVR_DB_SlaveTable_Get(s, ids[i], 8, e), 0) << c.name;
      EXPECT_EQ(e[7], i < c.entriesTaken ? 0x30 + i : 0) << c.name << " entry " << i;
    }
  }
}

TEST_F(ViewSlaveImageTest, DamagedOrMissingSlaveBlocksFail) {
  QS_DB_TABLE_HANDLE t = MakeTable("T", 5);
  QS_DB_SLAVE_HANDLE s = MakeSlave(t, "side", 8);
  ASSERT_EQ(QS_SVR_DB_Storage_Save(storage_), 0);
  auto file = ReadFile(path_);
  auto items = Items(file);
  ASSERT_EQ(items.size(), 2u);
  // Offset 100 lies past the 96-byte head, so the flip hits entry data. The CRC is left stale.
  file[items[1].offset + 100] ^= 0x40;  // inside the data area
  WriteFile(path_, file);

  Restart();
  t = MakeTable("T", 5);
  s = MakeSlave(t, "side", 8);
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Recover(s), QS_DB_FAILURE);
  EXPECT_EQ(QS_SVR_DB_Storage_Recover(storage_), QS_DB_FAILURE);

  // A slave table whose block was never saved.
  QS_DB_SLAVE_HANDLE fresh = MakeSlave(t, "fresh", 4);
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Recover(fresh), QS_DB_FAILURE);
}

TEST_F(ViewSlaveImageTest, StorageClearZeroesSlaveData) {
  QS_DB_TABLE_HANDLE t = MakeTable("T", 5);
  QS_DB_SLAVE_HANDLE s = MakeSlave(t, "side", 4);
  QS_DB_ROWID id = Insert(t, 1);
  uint8_t e[4] = {7, 7, 7, 7};
  ASSERT_EQ(QS_SVR_DB_SlaveTable_Update(s, id, e, 4), 0);
  ASSERT_EQ(QS_SVR_DB_Storage_Clear(storage_), 0);
  id = Insert(t, 2);
  // `got` is prefilled with ones, so a Get that wrote nothing would fail the zero check.
  uint8_t got[4] = {1, 1, 1, 1};
  ASSERT_EQ(QS_SVR_DB_SlaveTable_Get(s, id, 4, got), 0);
  EXPECT_EQ(got[0] | got[1] | got[2] | got[3], 0);
}

}  // namespace
