// The table block's raw contents: head building, sizes and parsing.
#include "byte_order.h"
#include "qs_svr_db_format.h"
#include "qs_svr_db_table.h"
#include "qs_svr_db_table_image.h"
#include "storage_fixture.h"

using namespace qs;

namespace {

// Casts the opaque handle from MakeTable to the Table it points at, so the tests can read its head
// bytes and pool directly.
Table* T(QS_DB_TABLE_HANDLE h) {
  return static_cast<Table*>(h);
}

// Asks TableBlockRawSize for the image length, then has WriteTableRaw fill a zeroed buffer of
// exactly that size; if the size call fails, raw stays 0 and the image is empty.
std::vector<uint8_t> RawOf(Table* t) {
  uint32_t raw = 0;
  EXPECT_EQ(TableBlockRawSize(t, &raw), 0);
  std::vector<uint8_t> out(raw, 0);
  WriteTableRaw(t, out.data(), raw);
  return out;
}

}  // namespace

TEST_F(StorageTest, HeadOfATableWithoutViews) {
  Table* t = T(MakeTable("SAT", 8, 2));
  Insert(t, 8, 1);
  uint32_t raw = 0;
  ASSERT_EQ(TableBlockRawSize(t, &raw), 0);
  EXPECT_EQ(raw, 5728u);
  EXPECT_EQ(GetU32(t->head), kMagic);
  EXPECT_EQ(GetU16(t->head + 4), 2u);
  // Section descriptors start at byte 8 and take 44 bytes each, with the type word at offset 0 and
  // the section size at offset 40; this table has two, typed 3 and 4.
  EXPECT_EQ(GetU32(t->head + 8), 3u);
  EXPECT_EQ(GetU32(t->head + 8 + 40), 36u);
  EXPECT_EQ(GetU32(t->head + 52), 4u);
  EXPECT_EQ(GetU32(t->head + 52 + 40), 48u);
  EXPECT_EQ(GetU32(t->head + 5640), 17u);

  // Record size 5, capacity 3: the pool's data rounds up to 16, the index arrays to 8.
  Table* odd = T(MakeTable("ODD", 5, 3));
  ASSERT_EQ(TableBlockRawSize(odd, &raw), 0);
  EXPECT_EQ(raw, 5644u + (28 + 2 * 8) + (32 + 16));
}

TEST_F(StorageTest, ParseLoadsIndexAndPoolIntoAFreshTable) {
  Table* src = T(MakeTable("SRC", 12, 9));
  for (uint32_t i = 0; i < 6; ++i) Insert(src, 12, i);
  ASSERT_EQ(QS_SVR_DB_Table_Delete(src, 19), 0);
  std::vector<uint8_t> raw = RawOf(src);
  Table* dst = T(MakeTable("DST", 12, 9));
  ASSERT_EQ(DB_TABLE_ParseHead(dst, raw.data(), uint32_t(raw.size())), 0);
  EXPECT_EQ(AllRecords(dst, 12), AllRecords(src, 12));
  // Row ids 17 to 22 were handed out and 19 was deleted, yet the parsed table still reports 22, so
  // the row id counter travels with the image and not just the surviving records.
  EXPECT_EQ(dst->pool->LastRowId(), 22u);
}

TEST_F(StorageTest, ParseRefusesWhatDoesNotFit) {
  Table* src = T(MakeTable("SRC", 8, 4));
  std::vector<uint8_t> raw = RawOf(src);
  Table* dst = T(MakeTable("DST", 8, 4));
  testing::internal::CaptureStdout();
  // 5643 is one byte short of the 5644-byte fixed head used in the size check of the first test,
  // so not even the head can be read.
  EXPECT_EQ(DB_TABLE_ParseHead(dst, raw.data(), 5643), -1);

  std::vector<uint8_t> many = raw;
  PutU16(many.data() + 4, 7);  // limit: 4 views + 2
  EXPECT_EQ(DB_TABLE_ParseHead(dst, many.data(), uint32_t(many.size())), -1);
  testing::internal::GetCapturedStdout();

  // The second section claims more than is left.
  std::vector<uint8_t> over = raw;
  // Offset 8 + 44 + 40 is the size word of the second descriptor; 1000 is more than the bytes that
  // follow the head.
  PutU32(over.data() + 8 + 44 + 40, 1000);
  // The second message line prints the claimed size and the whole buffer length in hex, so the
  // expected text is built from over.size() at run time.
  EXPECT_EQ(
      qs_test::Captured([&] { EXPECT_EQ(DB_TABLE_ParseHead(dst, over.data(), uint32_t(over.size())), -1); }),
      "[DB_TABLE_ParseHead] overflow\n[DB_TABLE_ParseHead] 0x3e8 > 0x" +
          [&] {
            char b[16];
            snprintf(b, sizeof b, "%x", unsigned(over.size()));
            return std::string(b);
          }() +
          "\n");
}

TEST_F(StorageTest, ViewSectionWithNoViewToTakeItIsSkipped) {
  Table* src = T(MakeTable("SRC", 8, 4));
  Insert(src, 8, 1);
  std::vector<uint8_t> raw = RawOf(src);
  // Append a third section of type 5 (a view's image of 84 + 8 bytes).
  const uint32_t viewSize = 84 + 8;
  PutU16(raw.data() + 4, 3);
  // d points at the third descriptor, just past the two that the writer filled.
  uint8_t* d = raw.data() + 8 + 2 * 44;
  PutU32(d, 5);
  memcpy(d + 4, "GONE", 4);
  PutU32(d + 40, viewSize);
  raw.resize(raw.size() + viewSize, 0);
  Table* dst = T(MakeTable("DST", 8, 4));
  // This section names a view that the destination table does not have; parsing still succeeds and
  // the records load unchanged.
  qs_test::Captured([&] { EXPECT_EQ(DB_TABLE_ParseHead(dst, raw.data(), uint32_t(raw.size())), 0); });
  EXPECT_EQ(AllRecords(dst, 8), AllRecords(src, 8));
}
