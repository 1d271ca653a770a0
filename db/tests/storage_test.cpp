// Storages end to end: the image laid out to the byte, round trips, opening
// rules, backups, the sound failure of Save, clearing.
#include <random>

#include "qs_svr_db_row_index.h"
#include "qs_svr_db_storage.h"
#include "qs_svr_db_table.h"
#include "storage_fixture.h"

namespace {

using qs_test::Errno;
using qs_test::Text;
namespace msg = qs::msg;

// The first table block starts right after the 3640-byte header and its 4-byte CRC. Its sections
// start after the block's 5644-byte head, which ends with the last row id at head offset 5640.
constexpr size_t kBlock = 3644;  // first block
constexpr size_t kSections = kBlock + 5644;

}  // namespace

// For one table the raw block is 5644 (head) + 36 (row index) + 48 (pool) = 5728 bytes. With its
// 4-byte CRC it is stored as 5732 bytes, and 3644 + 5732 = 9376, the file size.
TEST_F(StorageTest, OneSmallTableGivesTheExact9376ByteImage) {
  const char* path = Path("example.bin");
  std::remove(path);
  QS_DB_STORAGE_HANDLE s = nullptr;
  QS_DB_STORAGE_ATTR sa = StorageAttr("STB", path);
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
  QS_DB_TABLE_HANDLE t = MakeTable("SAT", 8, 2);
  ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, t), 0);
  // A table's first row id is 17, so this record is the only one and holds id 17.
  EXPECT_EQ(Insert(t, 8, 1), 17u);
  ASSERT_EQ(QS_SVR_DB_Storage_Save(s), 0);

  std::string img = ReadFile(path);
  ASSERT_EQ(img.size(), 9376u);
  // Header.
  EXPECT_EQ(img.substr(0, 8), "DAOLKV02");
  // The storage name fills a 32-byte field, NUL-padded. The compress flag follows at 40, then the
  // image stamp at 44 and the item count (u16) at 48.
  EXPECT_EQ(img.substr(8, 32), std::string("STB") + std::string(29, '\0'));
  EXPECT_EQ(U32At(img, 40), 0u);
  EXPECT_EQ(U32At(img, 44), kTestStamp);
  EXPECT_EQ(U16At(img, 48), 1u);
  EXPECT_EQ(U32At(img, 56), 1u);
  // The item describes the table by name and gives its block offset (3644), stored size (5732) and
  // raw size (5728). The 8 property bytes are zero when the image is not compressed.
  EXPECT_EQ(img.substr(60, 32), std::string("SAT") + std::string(29, '\0'));
  EXPECT_EQ(U32At(img, 92), 3644u);
  EXPECT_EQ(U32At(img, 96), 5732u);
  EXPECT_EQ(U32At(img, 100), 5728u);
  EXPECT_EQ(img.substr(104, 8), std::string(8, '\0'));
  EXPECT_EQ(img.substr(112, 3640 - 112), std::string(3640 - 112, '\0'));
  // The header CRC covers bytes 0 to 3639 and is stored right after them.
  EXPECT_EQ(U32At(img, 3640), ReferenceCrc(img, 0, 3640));
  // Table block: head with two sections, then row index and record pool.
  EXPECT_EQ(img.substr(kBlock, 4), "DAOL");
  // The block head gives the section count (2) and then one 44-byte descriptor per section: a
  // number (3, then 4), 32 zero bytes, an address field and the section size (36 for the row
  // index, 48 for the pool).
  EXPECT_EQ(U16At(img, kBlock + 4), 2u);
  EXPECT_EQ(U32At(img, kBlock + 8), 3u);
  EXPECT_EQ(img.substr(kBlock + 12, 32), std::string(32, '\0'));
  EXPECT_EQ(U32At(img, kBlock + 48), 36u);
  EXPECT_EQ(U32At(img, kBlock + 52), 4u);
  EXPECT_EQ(U32At(img, kBlock + 92), 48u);
  EXPECT_EQ(img.substr(kBlock + 96, 5640 - 96), std::string(5640 - 96, '\0'));
  EXPECT_EQ(U32At(img, kBlock + 5640), 17u);  // last row id
  EXPECT_EQ(U32At(img, kSections), 36u);      // row index: total, capacity, count
  EXPECT_EQ(U16At(img, kSections + 4), 2u);
  EXPECT_EQ(U16At(img, kSections + 6), 1u);
  EXPECT_EQ(U16At(img, kSections + 28), 0u);  // position 0 is slot 0
  // The pool's 32-byte head holds the capacity (2), the record size (8) and two id fields (16 and
  // 17). Slots of 8 bytes follow, each starting with its row id, so 32 + 2 x 8 = 48.
  const size_t pool = kSections + 36;
  EXPECT_EQ(U32At(img, pool), 48u);
  EXPECT_EQ(U16At(img, pool + 4), 2u);
  EXPECT_EQ(U16At(img, pool + 6), 8u);
  EXPECT_EQ(U32At(img, pool + 12), 16u);
  EXPECT_EQ(U32At(img, pool + 16), 17u);
  EXPECT_EQ(U32At(img, pool + 32), 17u);  // slot 0: the record
  EXPECT_EQ(U32At(img, pool + 40), 16u);  // slot 1: free
  // The block CRC covers the 5728 raw bytes and sits in the last 4 bytes of the file.
  EXPECT_EQ(U32At(img, 9372), ReferenceCrc(img, kBlock, 5728));
  // Address fields are zero, so the same records always give the same bytes:
  // both section descriptors, the row index's five and the pool's four.
  for (size_t at : {kBlock + 8 + 36, kBlock + 52 + 36, kSections + 8, kSections + 12, kSections + 16,
                    kSections + 20, kSections + 24, pool + 8, pool + 20, pool + 24, pool + 28})
    EXPECT_EQ(U32At(img, at), 0u) << at;
}

// Random inserts and deletes through the exports, held against a plain list
// of the records in table order: every live record is found by its row id and
// at its position, every deleted one is gone, and a saved image recovers into
// the same records and saves again byte for byte.
TEST_F(StorageTest, MixedInsertsAndDeletesMatchAModelAndSurviveARoundTrip) {
  constexpr uint16_t kRecSize = 12;
  constexpr uint16_t kMax = 900;
  const char* first = Path("mixed_1.bin");
  const char* second = Path("mixed_2.bin");
  std::remove(first);
  std::remove(second);
  QS_DB_STORAGE_HANDLE s = nullptr;
  QS_DB_STORAGE_ATTR sa = StorageAttr("MIX", first);
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
  QS_DB_TABLE_HANDLE t = MakeTable("MIXED", kRecSize, kMax);
  ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, t), 0);

  struct Entry {
    QS_DB_ROWID id;
    uint32_t seed;
  };
  // Inserts go to the end of the model and deletes erase in place, so the model stays in table
  // order.
  std::vector<Entry> model;  // table order
  std::vector<QS_DB_ROWID> gone;
  std::mt19937 rng(90210u);
  // check compares the record count, each position's row id and first payload byte, and each live
  // id. It also tries every fifth deleted id; Captured swallows what those failing lookups print.
  auto check = [&] {
    uint16_t used = 0;
    ASSERT_EQ(QS_SVR_DB_Table_GetNum(t, &used, nullptr, nullptr), 0);
    ASSERT_EQ(used, model.size());
    uint8_t rec[kRecSize];
    for (size_t p = 0; p < model.size(); ++p) {
      uint32_t found = 0;
      ASSERT_EQ(QS_SVR_DB_Table_GetByPos(t, uint16_t(p), 1, kRecSize, rec, &found), 0);
      ASSERT_EQ(qs::GetU32(rec), model[p].id) << p;
      // Insert writes seed * 31 + i / 8 at byte i. At i = 4, i / 8 is 0, so byte 4 is just seed *
      // 31 truncated to a byte.
      ASSERT_EQ(rec[4], uint8_t(model[p].seed * 31)) << p;
    }
    for (const Entry& e : model) {
      ASSERT_EQ(QS_SVR_DB_Table_Get(t, e.id, kRecSize, rec), 0);
      ASSERT_EQ(qs::GetU32(rec), e.id);
    }
    for (size_t i = 0; i < gone.size(); i += 5) {
      qs_test::Captured([&] { EXPECT_EQ(QS_SVR_DB_Table_Get(t, gone[i], kRecSize, rec), QS_DB_FAILURE); });
    }
  };
  for (int round = 0; round < 12; ++round) {
    // Alternate rounds grow and shrink the table, with deletes anywhere in it.
    const bool grow = round % 2 == 0;
    for (int k = 0; k < 400; ++k) {
      // A delete needs a record, so an empty model always inserts, and a full one (900) never
      // does. Grow rounds insert 70% of the time and shrink rounds 35%.
      const bool insert = model.empty() || (model.size() < kMax && rng() % 100 < (grow ? 70u : 35u));
      if (insert) {
        const uint32_t seed = rng();
        model.push_back({Insert(t, kRecSize, seed), seed});
      } else {
        const size_t at = rng() % model.size();
        ASSERT_EQ(QS_SVR_DB_Table_Delete(t, model[at].id), 0);
        gone.push_back(model[at].id);
        model.erase(model.begin() + long(at));
      }
    }
    SCOPED_TRACE(round);
    ASSERT_NO_FATAL_FAILURE(check());
  }

  ASSERT_EQ(QS_SVR_DB_Storage_Save(s), 0);
  const std::string saved = ReadFile(first);
  ASSERT_FALSE(saved.empty());
  // Restarting drops every in-memory object, so the storage and a same-named, same-shaped table
  // are built again before Recover.
  RestartLibrary();
  sa = StorageAttr("MIX", first);
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
  t = MakeTable("MIXED", kRecSize, kMax);
  ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, t), 0);
  ASSERT_EQ(QS_SVR_DB_Storage_Recover(s), 0);
  ASSERT_NO_FATAL_FAILURE(check());
  // Saved again to another file, the recovered table gives the same image.
  ASSERT_EQ(QS_SVR_DB_Storage_Destroy(s), 0);
  sa = StorageAttr("MIX", second);
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
  ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, t), 0);
  ASSERT_EQ(QS_SVR_DB_Storage_Save(s), 0);
  EXPECT_TRUE(ReadFile(second) == saved);
}

// The parameter is the storage's compress flag: 0 for raw, 1 for the run-length coder.
class RoundTrip : public StorageTest, public testing::WithParamInterface<uint32_t> {};

TEST_P(RoundTrip, RecordsPositionsRowIdsAndFreeSlotsComeBack) {
  const uint32_t compress = GetParam();
  const char* path = Path(compress ? "rt_rle.bin" : "rt_raw.bin");
  std::remove(path);
  struct Shape {
    const char* name;
    uint16_t recSize, maxRecords, inserts;
  } shapes[] = {{"SAT", 8, 2, 2}, {"TP", 24, 100, 60}, {"SERVICE", 301, 1000, 999}, {"EMPTY", 12, 7, 0}};
  std::vector<std::vector<uint8_t>> records, pools, indexes;
  {
    QS_DB_STORAGE_HANDLE s = nullptr;
    QS_DB_STORAGE_ATTR sa = StorageAttr("STB", path, nullptr, compress);
    ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
    for (const Shape& sh : shapes) {
      QS_DB_TABLE_HANDLE t = MakeTable(sh.name, sh.recSize, sh.maxRecords);
      ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, t), 0);
      std::vector<QS_DB_ROWID> ids;
      for (uint32_t i = 0; i < sh.inserts; ++i) ids.push_back(Insert(t, sh.recSize, i));
      // Free slots in the middle and at the front of the free list.
      for (size_t i = 1; i + 1 < ids.size(); i += 3) ASSERT_EQ(QS_SVR_DB_Table_Delete(t, ids[i]), 0);
      records.push_back(AllRecords(t, sh.recSize));
      auto* table = static_cast<qs::Table*>(t);
      // The pool is compared after its 32-byte head and the index after its 28-byte head, because
      // the address fields sit inside those heads.
      pools.emplace_back(table->pool->Image() + 32, table->pool->Image() + table->pool->TotalSize());
      indexes.emplace_back(table->index->Image() + 28, table->index->Image() + table->index->TotalSize());
    }
    ASSERT_EQ(QS_SVR_DB_Storage_Save(s), 0);
  }
  RestartLibrary();
  QS_DB_STORAGE_HANDLE s = nullptr;
  QS_DB_STORAGE_ATTR sa = StorageAttr("STB", path, nullptr, compress);
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
  std::vector<QS_DB_TABLE_HANDLE> tables;
  for (const Shape& sh : shapes) {
    tables.push_back(MakeTable(sh.name, sh.recSize, sh.maxRecords));
    ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, tables.back()), 0);
  }
  ASSERT_EQ(QS_SVR_DB_Storage_Recover(s), 0);
  for (size_t i = 0; i < tables.size(); ++i) {
    SCOPED_TRACE(shapes[i].name);
    EXPECT_EQ(AllRecords(tables[i], shapes[i].recSize), records[i]);
    auto* table = static_cast<qs::Table*>(tables[i]);
    EXPECT_EQ(
        std::vector<uint8_t>(table->pool->Image() + 32, table->pool->Image() + table->pool->TotalSize()),
        pools[i]);
    EXPECT_EQ(
        std::vector<uint8_t>(table->index->Image() + 28, table->index->Image() + table->index->TotalSize()),
        indexes[i]);
    // Deletes never lower the last row id, so after recovery it is still 16 plus the number of
    // inserts.
    EXPECT_EQ(table->pool->LastRowId(), 16u + shapes[i].inserts);
  }
  // The next record gets the next row id, in the first free slot of the saved free list.
  auto* tp = static_cast<qs::Table*>(tables[1]);
  // TP handed out ids 17 to 76, so the next id is 77.
  EXPECT_EQ(Insert(tables[1], 24, 1000), 17u + 60u);
  uint16_t slot = 0xFFFF;
  ASSERT_EQ(tp->index->SlotOfRowId(77, &slot), 0);
  // The record with id 1 took slot 1 in the fresh table, and the recovered free list puts that
  // slot first.
  EXPECT_EQ(slot, 1u);  // the lowest slot freed before the save
}

INSTANTIATE_TEST_SUITE_P(Compression, RoundTrip, testing::Values(0u, 1u),
                         [](const auto& info) { return info.param ? "Compressed" : "Raw"; });

// The run-length coder copies its 5-byte properties into the header. The item's raw size stays
// 5728, while the stored size shrinks below 5732 and sets the file length.
TEST_F(StorageTest, CompressedImageHasSmallerBlocksWithProperties) {
  const char* path = Path("rle.bin");
  std::remove(path);
  QS_DB_STORAGE_HANDLE s = nullptr;
  QS_DB_STORAGE_ATTR sa = StorageAttr("STB", path, nullptr, 1);
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
  QS_DB_TABLE_HANDLE t = MakeTable("SAT", 8, 2);
  ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, t), 0);
  ASSERT_EQ(QS_SVR_DB_Storage_Save(s), 0);
  std::string img = ReadFile(path);
  EXPECT_EQ(U32At(img, 40), 1u);
  EXPECT_EQ(U32At(img, 100), 5728u);
  uint32_t stored = U32At(img, 96);
  EXPECT_LT(stored, 5732u);
  EXPECT_EQ(img.size(), 3644u + stored);
  EXPECT_EQ(img.substr(104, 5), std::string("RLE1\0", 5));
  // In a compressed image the block CRC covers the stored compressed bytes.
  EXPECT_EQ(U32At(img, 3644 + stored - 4), ReferenceCrc(img, 3644, stored - 4));
}

TEST_F(StorageTest, OpeningRules) {
  const char* path = Path("open.bin");
  std::remove(path);
  QS_DB_STORAGE_HANDLE s = nullptr, again = nullptr;
  QS_DB_STORAGE_ATTR sa = StorageAttr("STB", path);
  // A missing file: a new, empty image; the same name gives the same handle.
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &again), 0);
  // Creating a storage whose file is missing writes nothing. A second Create with the same name
  // returns the same handle.
  EXPECT_EQ(s, again);
  EXPECT_FALSE(FileExists(path));
  ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, MakeTable("SAT", 8, 2)), 0);
  ASSERT_EQ(QS_SVR_DB_Storage_Save(s), 0);
  const std::string good = ReadFile(path);

  struct Case {
    const char* what;
    uint32_t stamp;
    QS_DB_STORAGE_ATTR attr;
    std::string file;
    int32_t status;
    int32_t recoverStatus = 0;
  } cases[] = {
      {"our image", kTestStamp, StorageAttr("STB", path), good, 0},
      {"another storage's name", kTestStamp, StorageAttr("OTHER", path), good, -1},
      {"another compress flag", kTestStamp, StorageAttr("STB", path, nullptr, 1), good, -1},
      {"another stamp", kTestStamp + 1, StorageAttr("STB", path), good, -1},
      {"no image at all", kTestStamp, StorageAttr("STB", path), std::string(5000, 'x'), -1},
      // A fresh header: the re-added table's item points at a block the file does not hold.
      {"shorter than a header", kTestStamp, StorageAttr("STB", path), good.substr(0, 3643), 0, -1},
      // A fresh header again, but the block is intact where the re-added item points.
      {"header CRC wrong", kTestStamp, StorageAttr("STB", path),
       std::string(good).replace(3640, 1, 1, char(good[3640] ^ 1)), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The library is restarted with the case's stamp, so "another stamp" means the library's stamp
    // differs from the one in the file.
    RestartLibrary(c.stamp);
    WriteFile(path, c.file);
    QS_DB_STORAGE_HANDLE h = nullptr;
    testing::internal::CaptureStdout();
    int32_t created = QS_SVR_DB_Storage_Create(&c.attr, &h);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(created, c.status) << out;
    // Whatever Create returns, it never writes the file.
    EXPECT_EQ(ReadFile(path), c.file);  // never touched by opening
    if (c.status != 0) {
      EXPECT_EQ(h, nullptr);
      continue;
    }
    QS_DB_TABLE_HANDLE t = MakeTable("SAT", 8, 2);
    ASSERT_EQ(QS_SVR_DB_Storage_AddTable(h, t), 0);
    testing::internal::CaptureStdout();
    // Create can succeed with a fresh header and still fail here, when the block the re-added item
    // points at is missing from the file.
    int32_t recovered = QS_SVR_DB_Table_Recover(t);
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(recovered, c.recoverStatus) << out;
  }
}

// What a failing block read prints, in order: the read trace, the check that
// failed, the main-location notice without a line break, the backup attempt,
// and Table_Recover's own line.
TEST_F(StorageTest, FailingBlockReadPrintsItsSequence) {
  struct Case {
    const char* what;
    uint32_t compress;
    bool backup;       // a backup path whose file is missing
    bool damageProps;  // else: flip a byte inside the block
  } cases[] = {
      {"raw block, flipped byte", 0, false, false},
      {"raw block, flipped byte, backup missing", 0, true, false},
      {"compressed block, wrong properties", 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RestartLibrary();
    const char* path = Path("seq.bin");
    const char* backup = c.backup ? Path("seq_backup_missing.bin") : nullptr;
    std::remove(path);
    QS_DB_STORAGE_ATTR sa = StorageAttr("STB", path, nullptr, c.compress);
    QS_DB_STORAGE_HANDLE s = nullptr;
    ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
    QS_DB_TABLE_HANDLE t = MakeTable("SAT", 8, 4);
    ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, t), 0);
    Insert(t, 8, 1);
    ASSERT_EQ(QS_SVR_DB_Storage_Save(s), 0);

    std::string img = ReadFile(path);
    const uint32_t stored = U32At(img, 96);
    // Flipping a property byte and then fixing the header CRC makes the header pass, so only the
    // uncompress step fails.
    if (c.damageProps) {
      img[104] ^= 0x01;
      PutU32At(img, 3640, ReferenceCrc(img, 0, 3640));
    } else {
      // The header stays intact, but the block's stored CRC no longer matches its contents.
      img[3644 + 5644 + 36 + 32 + 5] ^= 0x01;  // a record byte
    }
    WriteFile(path, img);
    // This makes sure the backup file is absent, so its open fails and prints.
    std::remove(backup != nullptr ? backup : "");

    RestartLibrary();
    // The backup path is only given at reopen, so the save above wrote no backup file.
    sa.stBackup.pcPath = backup;
    ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
    t = MakeTable("SAT", 8, 4);
    ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, t), 0);
    const std::string out = qs_test::Captured([&] { EXPECT_EQ(QS_SVR_DB_Table_Recover(t), -1); });

    // The trace names the main path and prints the block's stored size twice.
    std::string expected = Text(msg::kIoTracePath, msg::kFnRwFile, 202, path, int(stored), int(stored));
    if (c.damageProps) {
      expected += msg::kUncompressFailed + Text(msg::kMagicMismatch, 0);
    } else {
      // The CRC notice prints the CRC stored in the file first, then the one computed over the
      // block.
      expected += Text(msg::kCrcMismatch, U32At(img, 3644 + stored - 4), ReferenceCrc(img, 3644, stored - 4));
    }
    expected += msg::kMainReadFailed;
    // A missing backup prints an open failure, then a magic mismatch with 0.
    if (c.backup) expected += Text(msg::kOpenFailed, backup) + Text(msg::kMagicMismatch, 0);
    expected += msg::kFailed;
    EXPECT_EQ(out, expected);
  }
}

TEST_F(StorageTest, GoodBackupBehindDamagedMain) {
  const char* main = Path("main.bin");
  const char* backup = Path("backup.bin");
  std::remove(main);
  std::remove(backup);
  QS_DB_STORAGE_HANDLE s = nullptr;
  QS_DB_STORAGE_ATTR sa = StorageAttr("STB", main, backup);
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
  QS_DB_TABLE_HANDLE t = MakeTable("TP", 16, 10);
  ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, t), 0);
  for (uint32_t i = 0; i < 5; ++i) Insert(t, 16, i);
  const std::vector<uint8_t> before = AllRecords(t, 16);
  ASSERT_EQ(QS_SVR_DB_Storage_Save(s), 0);
  // Save writes the same image to both files.
  ASSERT_EQ(ReadFile(main), ReadFile(backup));

  std::string img = ReadFile(main);
  // This flips a byte in the main file's record pool. Recover reports the CRC error and the main
  // failure, then returns 0 with the records read from the backup.
  img[3644 + 5644 + 68 + 40] ^= 0x40;  // inside the record pool
  WriteFile(main, img);
  RestartLibrary();
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
  t = MakeTable("TP", 16, 10);
  ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, t), 0);
  std::string out = qs_test::Captured([&] { EXPECT_EQ(QS_SVR_DB_Table_Recover(t), 0); });
  EXPECT_NE(out.find("crc check  data error! flash crc = "), std::string::npos) << out;
  EXPECT_NE(out.find("read main block/file failed!"), std::string::npos) << out;
  EXPECT_EQ(AllRecords(t, 16), before);

  // A main file whose header is damaged: the header comes from the backup.
  img[3000] ^= 1;
  // img still carries the pool damage. The new flip lands in the header's zero padding and breaks
  // its CRC, so both the header and the block must come from the backup.
  WriteFile(main, img);
  RestartLibrary();
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
  t = MakeTable("TP", 16, 10);
  ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, t), 0);
  qs_test::Captured([&] { EXPECT_EQ(QS_SVR_DB_Table_Recover(t), 0); });
  EXPECT_EQ(AllRecords(t, 16), before);
}

TEST_F(StorageTest, ShorterSaveLeavesTheTailAndDropsItemsOfGoneTables) {
  const char* path = Path("tail.bin");
  std::remove(path);
  QS_DB_STORAGE_HANDLE s = nullptr;
  QS_DB_STORAGE_ATTR sa = StorageAttr("STB", path);
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
  QS_DB_TABLE_HANDLE a = MakeTable("A", 8, 50), b = MakeTable("B", 8, 50);
  ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, a), 0);
  ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, b), 0);
  Insert(a, 8, 1);
  Insert(b, 8, 2);
  ASSERT_EQ(QS_SVR_DB_Storage_Save(s), 0);
  const std::string first = ReadFile(path);

  // Next session: only B exists, so A's item names nothing and is dropped.
  RestartLibrary();
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
  // With 10 records the raw block is 5644 + 68 + 112 = 5824 bytes, smaller than A's or B's
  // 50-record block in the first image.
  b = MakeTable("B", 8, 10);  // smaller than before
  ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, b), 0);
  Insert(b, 8, 3);
  ASSERT_EQ(QS_SVR_DB_Storage_Save(s), 0);
  const std::string second = ReadFile(path);
  // The save writes over the start of the file and does not truncate it, so the file keeps its old
  // length.
  ASSERT_EQ(second.size(), first.size());
  // A has no table this session, so its item is dropped. B's item alone remains and points at the
  // first block offset.
  EXPECT_EQ(U16At(second, 48), 1u);
  EXPECT_EQ(second.substr(60, 2), std::string("B\0", 2));
  EXPECT_EQ(U32At(second, 92), 3644u);
  const uint32_t stored = U32At(second, 96);
  const size_t end = 3644 + stored;
  EXPECT_EQ(U32At(second, 100), 5644u + (28 + 2 * 20) + (32 + 80));
  // The bytes past the new block's end are still the first image's.
  EXPECT_EQ(second.substr(end), first.substr(end));  // the old tail
  EXPECT_EQ(U32At(second, end - 4), ReferenceCrc(second, 3644, stored - 4));

  RestartLibrary();
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
  b = MakeTable("B", 8, 10);
  a = MakeTable("A", 8, 50);
  ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, b), 0);
  qs_test::Captured([&] { EXPECT_EQ(QS_SVR_DB_Table_Recover(b), 0); });
  uint16_t used = 0;
  QS_SVR_DB_Table_GetNum(b, &used, nullptr, nullptr);
  EXPECT_EQ(used, 1u);
  // A was never added this session. GetByTable still returns 0 and reports a null storage.
  ASSERT_EQ(QS_SVR_DB_Storage_GetByTable(a, &s), 0);
  EXPECT_EQ(s, nullptr);
}

TEST_F(StorageTest, SaveThatCannotProduceEveryBlockWritesNothing) {
  struct Case {
    const char* what;
    QS_DB_COMPRESS_FN compress;
    uint32_t compressFlag;
    uint32_t maxImage;
    std::string message;  // empty: none
  } cases[] = {
      {"compression fails", rle::FailingCompress, 1, 1u << 20, Errno(QS_DB_FAILURE)},
      {"compression does not shrink", rle::InflatingCompress, 1, 1u << 20, msg::kIncompressible},
      {"image above the max image size", rle::Compress, 0, 9000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DestroyStorages();
    // Each case restarts the library with its own compress callback. The storage's file is
    // pre-filled so the test can show it is never overwritten.
    ASSERT_EQ(QS_SVR_DB_DeInit(), 0);
    QS_DB_INIT_ATTR init = qs_test::InitAttr(8, 2, 2);
    init.pfnCompress = c.compress;
    init.pfnUncompress = rle::Uncompress;
    init.u32ImageStamp = kTestStamp;
    ASSERT_EQ(QS_SVR_DB_Init(&init), 0);
    const char* path = Path("nosave.bin");
    WriteFile(path, "previous contents");
    QS_DB_STORAGE_HANDLE s = nullptr;
    QS_DB_STORAGE_ATTR sa = StorageAttr("STB", path, nullptr, c.compressFlag, c.maxImage);
    ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
    QS_DB_TABLE_HANDLE a = MakeTable("A", 8, 4), b = MakeTable("B", 64, 30);
    ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, a), 0);
    ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, b), 0);
    auto* storage = static_cast<qs::Storage*>(s);
    const std::string headerBefore(reinterpret_cast<const char*>(storage->header), 3640);
    // B gets 30 records of 64 bytes. Without compression, that alone puts the image over the
    // 9000-byte limit.
    for (uint32_t i = 0; i < 30; ++i) Insert(b, 64, i * 7919);
    testing::internal::CaptureStdout();
    EXPECT_EQ(QS_SVR_DB_Storage_Save(s), -1);
    // Saving through table A builds every block of the storage too, so it fails as well, though A
    // holds no records.
    EXPECT_EQ(QS_SVR_DB_Table_Save(a, 1), -1);
    std::string out = testing::internal::GetCapturedStdout();
    if (!c.message.empty()) {
      EXPECT_NE(out.find(c.message), std::string::npos) << out;
    }
    EXPECT_EQ(ReadFile(path), "previous contents");
    // The in-memory header is unchanged, so a failed save leaves no partly updated items.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(storage->header), 3640), headerBefore);
  }
}

TEST_F(StorageTest, SixtyFifthItemIsRefused) {
  const char* path = Path("many.bin");
  std::remove(path);
  QS_DB_STORAGE_HANDLE s = nullptr;
  QS_DB_STORAGE_ATTR sa = StorageAttr("STB", path);
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
  for (int i = 0; i < 64; ++i)
    ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, MakeTable(("T" + std::to_string(i)).c_str(), 4, 1)), 0);
  QS_DB_TABLE_HANDLE extra = MakeTable("T64", 4, 1);
  // The 65th item is refused with INVALID_PARA and prints the parameter error; the table stays
  // without a storage.
  EXPECT_EQ(
      qs_test::Captured([&] { EXPECT_EQ(QS_SVR_DB_Storage_AddTable(s, extra), QS_DB_ERR_INVALID_PARA); }),
      msg::kParamError);
  QS_DB_STORAGE_HANDLE owner = s;
  // owner starts as s, so a null result shows GetByTable wrote it.
  ASSERT_EQ(QS_SVR_DB_Storage_GetByTable(extra, &owner), 0);
  EXPECT_EQ(owner, nullptr);
  // Adding a table whose item is present still works, and the image saves.
  EXPECT_EQ(QS_SVR_DB_Storage_AddTable(s, MakeTable("T5", 4, 1)), 0);
  ASSERT_EQ(QS_SVR_DB_Storage_Save(s), 0);
  // Each of the 64 blocks is 5644 + 36 (index) + 36 (pool: 32-byte head, one 4-byte slot) + 4
  // (CRC) = 5720 bytes, after the 3644-byte header.
  EXPECT_EQ(ReadFile(path).size(), 3644u + 64u * (5644u + 36u + 36u + 4u));

  // A full image whose item count was damaged (CRC made right): it opens with 64
  // items, and the next save writes the true count again.
  std::string img = ReadFile(path);
  img[48] = char(0xFF);
  img[49] = char(0xFF);
  PutU32At(img, 3640, ReferenceCrc(img, 0, 3640));
  WriteFile(path, img);
  RestartLibrary();
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
  for (int i = 0; i < 64; ++i)
    ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, MakeTable(("T" + std::to_string(i)).c_str(), 4, 1)), 0);
  // The damaged count of 0xFFFF still opens as 64 items, and the save writes the true count, 64,
  // again.
  ASSERT_EQ(QS_SVR_DB_Storage_Save(s), 0);
  img = ReadFile(path);
  EXPECT_EQ(U16At(img, 48), 64u);
  EXPECT_EQ(U32At(img, 3640), ReferenceCrc(img, 0, 3640));
}

TEST_F(StorageTest, ArgumentsAndMissingPieces) {
  const char* path = Path("args.bin");
  std::remove(path);
  QS_DB_STORAGE_HANDLE s = nullptr;
  QS_DB_STORAGE_ATTR sa = StorageAttr("STB", path);
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
  QS_DB_TABLE_HANDLE t = MakeTable("LONE", 8, 2);
  QS_DB_STORAGE_ATTR empty = StorageAttr("", path);
  testing::internal::CaptureStdout();
  // Output is captured here only to keep it out of the test log; it is thrown away at the end of
  // this group.
  EXPECT_EQ(QS_SVR_DB_Storage_Create(&empty, &s), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_Storage_Create(&sa, nullptr), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_Storage_AddTable(s, nullptr), QS_DB_ERR_INVALID_PARA);
  // A pointer to neither kind of table gives -1, while a pointer that is not a storage gives
  // INVALID_HANDLE.
  EXPECT_EQ(QS_SVR_DB_Storage_AddTable(s, &sa), -1);  // neither a table nor a slave table
  EXPECT_EQ(QS_SVR_DB_Storage_AddTable(&sa, t), QS_DB_ERR_INVALID_HANDLE);
  EXPECT_EQ(QS_SVR_DB_Storage_GetAttr(s, nullptr), QS_DB_ERR_INVALID_PARA);
  // Flag 0 is refused as a parameter. Flag 1 gets as far as finding that the table has no storage,
  // and returns -1.
  EXPECT_EQ(QS_SVR_DB_Table_Save(t, 0), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_Table_Save(t, 1), -1);  // belongs to no storage
  EXPECT_EQ(QS_SVR_DB_Table_Recover(t), -1);
  EXPECT_EQ(QS_SVR_DB_Storage_Recover(nullptr), QS_DB_ERR_INVALID_PARA);
  EXPECT_EQ(QS_SVR_DB_Storage_Save(&sa), QS_DB_ERR_INVALID_HANDLE);
  testing::internal::GetCapturedStdout();

  QS_DB_STORAGE_ATTR got{};
  ASSERT_EQ(QS_SVR_DB_Storage_GetAttr(s, &got), 0);
  // GetAttr returns the attribute byte for byte as given, path pointers included.
  EXPECT_EQ(memcmp(&got, &sa, sizeof got), 0);

  // A table whose item is not in the image.
  ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, t), 0);
  ASSERT_EQ(QS_SVR_DB_Storage_Save(s), 0);
  RestartLibrary();
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
  QS_DB_TABLE_HANDLE other = MakeTable("OTHER", 8, 2);
  // Setting the table's storage directly skips AddTable, so no item is made. Recover then finds no
  // item named "OTHER" in the image and prints that.
  static_cast<qs::Table*>(other)->storage = static_cast<qs::Storage*>(s);
  EXPECT_EQ(qs_test::Captured([&] { EXPECT_EQ(QS_SVR_DB_Table_Recover(other), QS_DB_ERR_NAME_MISMATCH); }),
            Text(msg::kItemNotFound, msg::kFnStorageGetItem, "OTHER") + Errno(QS_DB_ERR_NAME_MISMATCH));

  // A destroyed storage fails later saves and recovers.
  QS_DB_TABLE_HANDLE lone = MakeTable("LONE", 8, 2);
  ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, lone), 0);
  ASSERT_EQ(QS_SVR_DB_Storage_Destroy(s), 0);
  testing::internal::CaptureStdout();
  // After Destroy, saving through the table returns -1, recovering gives INVALID_HANDLE, and a
  // second Destroy is refused.
  EXPECT_EQ(QS_SVR_DB_Table_Save(lone, 1), -1);
  EXPECT_EQ(QS_SVR_DB_Table_Recover(lone), QS_DB_ERR_INVALID_HANDLE);
  EXPECT_EQ(QS_SVR_DB_Storage_Destroy(s), QS_DB_ERR_INVALID_HANDLE);
  testing::internal::GetCapturedStdout();
}

TEST_F(StorageTest, ClearEmptiesTablesDropsOrphansAndTruncatesTheMainFile) {
  const char* path = Path("clear.bin");
  const char* backup = Path("clear_backup.bin");
  std::remove(path);
  QS_DB_STORAGE_HANDLE s = nullptr;
  QS_DB_STORAGE_ATTR sa = StorageAttr("STB", path, backup);
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
  QS_DB_TABLE_HANDLE a = MakeTable("A", 8, 5), b = MakeTable("B", 8, 5);
  ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, a), 0);
  ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, b), 0);
  Insert(a, 8, 1);
  Insert(b, 8, 1);
  ASSERT_EQ(QS_SVR_DB_Storage_Save(s), 0);
  const std::string saved = ReadFile(backup);
  // Destroying A first leaves its item naming no table, so Clear drops it.
  ASSERT_EQ(QS_SVR_DB_Table_Destroy(a), 0);
  EXPECT_EQ(QS_SVR_DB_Storage_Clear(s), 0);
  auto* storage = static_cast<qs::Storage*>(s);
  std::string header(reinterpret_cast<const char*>(storage->header), 3640);
  // After Clear, the in-memory header holds B's item alone, at the first block offset.
  EXPECT_EQ(U16At(header, 48), 1u);
  EXPECT_EQ(header.substr(60, 2), std::string("B\0", 2));
  EXPECT_EQ(U32At(header, 92), 3644u);
  uint16_t used = 9;
  QS_SVR_DB_Table_GetNum(b, &used, nullptr, nullptr);
  EXPECT_EQ(used, 0u);
  EXPECT_TRUE(FileExists(path));
  // Clear empties the main file but keeps it, and leaves the backup as the last save wrote it.
  EXPECT_EQ(ReadFile(path), "");
  EXPECT_EQ(ReadFile(backup), saved);
  // B's first record took id 17. Clear does not reset the ids, so the next insert gets 18.
  EXPECT_EQ(Insert(b, 8, 2), 18u);  // row ids keep rising
}

TEST_F(StorageTest, StoragesWithoutAFileReadAndWriteNothing) {
  // Only type 1 is used as a file storage in these tests. For 0, 2 and 7, Create and Save succeed
  // without touching the file, and Recover returns -1. Type 2 also prints that it is not
  // supported.
  for (uint32_t type : {0u, 2u, 7u}) {
    SCOPED_TRACE(type);
    RestartLibrary();
    const char* path = Path("nofile.bin");
    std::remove(path);
    QS_DB_STORAGE_ATTR sa = StorageAttr("MEM", path);
    sa.u32Type = type;
    QS_DB_STORAGE_HANDLE s = nullptr;
    testing::internal::CaptureStdout();
    ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
    QS_DB_TABLE_HANDLE t = MakeTable("A", 8, 5);
    ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, t), 0);
    EXPECT_EQ(QS_SVR_DB_Storage_Save(s), 0);
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(QS_SVR_DB_Table_Recover(t), -1);
    std::string out = testing::internal::GetCapturedStdout();
    if (type == 2) {
      EXPECT_NE(out.find(msg::kStorageTypeUnsupported), std::string::npos) << out;
    }
  }
}
