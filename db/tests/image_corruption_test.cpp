// Damaged and hostile images: one case per kind of damage, each a change of
// chosen bytes in a good image and the status it must end in.
#include "storage_fixture.h"

namespace {

constexpr size_t kItem0 = 56;
constexpr size_t kBlock = 3644;
constexpr size_t kLastRowId = kBlock + 5640;    // the table head's copy of the row-id counter
constexpr size_t kIndex = kBlock + 5644;        // row index section (capacity 4: 44 bytes)
constexpr size_t kOrder = kIndex + 28;          // table order: slots 0, 1
constexpr size_t kById = kIndex + 36;           // row-id order: slots 0, 1
constexpr size_t kPool = kIndex + 44;           // record pool section (capacity 4, record size 8: 64 bytes)
constexpr size_t kSlot1RowId = kPool + 32 + 8;  // slot 0 holds row id 17, slot 1 row id 18

enum class Fix { None, HeaderCrc, BlockCrc };

struct Damage {
  const char* name;
  size_t offset;
  std::string bytes;  // written at offset; empty with truncate
  Fix fix;            // recompute a CRC so that the damage gets past it
  int32_t createStatus;
  int32_t recoverStatus;
  const char* message;  // expected somewhere in the output, or null
  bool truncate = false;
};

std::string U32(uint32_t v) {
  std::string s(4, '\0');
  PutU32At(s, 0, v);
  return s;
}
std::string U16(uint16_t v) {
  return std::string{char(v & 0xFF), char(v >> 8)};
}

const Damage kCases[] = {
    {"Intact", 0, "", Fix::None, 0, 0, nullptr},
    {"FlippedBlockByte", kPool + 40, "\x55", Fix::None, 0, -1, "crc check  data error! flash crc = "},
    {"BlockMagic", kBlock, "DAOX", Fix::BlockCrc, 0, -1, "read magicnumber failed! magicnumber = "},
    // The damaged header is replaced by a fresh one; re-adding the table puts its
    // block at the same offset, so the intact block still loads.
    {"HeaderByteWithoutCrcFix", 1000, "\x01", Fix::None, 0, 0, "errno is 0xffffffff\n"},
    {"HeaderMagic", 0, "XAOL", Fix::None, -1, 0, nullptr},
    {"VersionTag", 4, "KV03", Fix::HeaderCrc, -1, 0, nullptr},
    {"StorageName", 8, "SX", Fix::HeaderCrc, -1, 0, nullptr},
    {"ItemCountHuge", 48, U16(0xFFFF), Fix::HeaderCrc, 0, 0, nullptr},
    {"ItemRawSizeHuge", kItem0 + 44, U32(0xFFFFFFF0u), Fix::HeaderCrc, 0, QS_DB_ERR_SIZE_MISMATCH, nullptr},
    {"ItemRawSizeShort", kItem0 + 44, U32(100), Fix::HeaderCrc, 0, -1, nullptr},
    {"ItemStoredSizeTiny", kItem0 + 40, U32(2), Fix::HeaderCrc, 0, -1, "read main block/file failed!"},
    {"ItemStoredSizeHuge", kItem0 + 40, U32(0x7FFFFFFF), Fix::HeaderCrc, 0, -1, nullptr},
    {"ItemOffsetBeyondFile", kItem0 + 36, U32(0x40000000), Fix::HeaderCrc, 0, -1,
     "read magicnumber failed! magicnumber = 0"},
    {"SectionCountAboveLimit", kBlock + 4, U16(7), Fix::BlockCrc, 0, -1, nullptr},
    {"SectionSizeRunsPastBlock", kBlock + 8 + 44 + 40, U32(0x10000), Fix::BlockCrc, 0, -1,
     "[DB_TABLE_ParseHead] overflow\n[DB_TABLE_ParseHead] 0x10000 > 0x1678\n"},
    {"SectionSizeWraps", kBlock + 8 + 40, U32(0xFFFFFFFCu), Fix::BlockCrc, 0, -1,
     "[DB_TABLE_ParseHead] overflow"},
    // The ignored section is the row index, so the records it leaves behind are
    // named by no position: the table would contradict itself.
    {"UnknownSectionType", kBlock + 8, U32(9), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH,
     "[DB_TABLE_ParseHead] type = 9 not support\n"},
    {"PoolCapacityAboveTable", kPool + 4, U16(5), Fix::BlockCrc, 0, QS_DB_ERR_CAPACITY, nullptr},
    {"PoolRecordSizeDiffers", kPool + 6, U16(12), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH, nullptr},
    {"IndexCapacityAboveTable", kIndex + 4, U16(9), Fix::BlockCrc, 0, QS_DB_ERR_CAPACITY, nullptr},
    {"IndexCountAboveCapacity", kIndex + 6, U16(5), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH, nullptr},
    // Sections that load one by one but disagree with each other.
    {"PositionNamesFreeSlot", kOrder + 2, U16(2), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH,
     "errno is 0x20009\n"},
    {"RecordMarkedFree", kSlot1RowId, U32(16), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH, nullptr},
    {"SlotAtTwoPositions", kOrder + 2, U16(0), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH, nullptr},
    {"RowIdOrderUnsorted", kById, U16(1) + U16(0), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH, nullptr},
    {"SameRowIdTwice", kSlot1RowId, U32(17), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH, nullptr},
    {"RowIdNoLookupAccepts", kSlot1RowId, U32(5), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH, nullptr},
    {"RowIdAboveTheCounter", kLastRowId, U32(17), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH, nullptr},
    {"IndexCountAboveUsedSlots", kIndex + 6, U16(3), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH, nullptr},
    {"IndexCountBelowUsedSlots", kIndex + 6, U16(1), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH, nullptr},
    {"TruncatedInsideBlock", 5000, "", Fix::None, 0, -1, "File Read/Write failure!", true},
    {"TruncatedInsideHeader", 2000, "", Fix::None, 0, -1, "read magicnumber failed! magicnumber = 0", true},
};

class ImageCorruption : public StorageTest, public testing::WithParamInterface<Damage> {};

}  // namespace

TEST_P(ImageCorruption, FailsWithItsStatus) {
  const Damage& d = GetParam();
  const char* path = Path("image.bin");
  std::remove(path);
  QS_DB_STORAGE_ATTR sa = StorageAttr("STB", path);
  {
    QS_DB_STORAGE_HANDLE s = nullptr;
    ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &s), 0);
    QS_DB_TABLE_HANDLE t = MakeTable("SAT", 8, 4);
    ASSERT_EQ(QS_SVR_DB_Storage_AddTable(s, t), 0);
    Insert(t, 8, 1);
    Insert(t, 8, 2);
    ASSERT_EQ(QS_SVR_DB_Storage_Save(s), 0);
  }
  std::string img = ReadFile(path);
  ASSERT_EQ(img.size(), kPool + 64 + 4);
  if (d.truncate) {
    img.resize(d.offset);
  } else {
    img.replace(d.offset, d.bytes.size(), d.bytes);
  }
  if (d.fix == Fix::HeaderCrc) PutU32At(img, 3640, ReferenceCrc(img, 0, 3640));
  if (d.fix == Fix::BlockCrc)
    PutU32At(img, img.size() - 4, ReferenceCrc(img, kBlock, img.size() - 4 - kBlock));
  WriteFile(path, img);

  RestartLibrary();
  testing::internal::CaptureStdout();
  QS_DB_STORAGE_HANDLE s = nullptr;
  int32_t created = QS_SVR_DB_Storage_Create(&sa, &s);
  int32_t recovered = 0;
  QS_DB_TABLE_HANDLE t = MakeTable("SAT", 8, 4);
  if (created == 0) {
    EXPECT_EQ(QS_SVR_DB_Storage_AddTable(s, t), 0);
    recovered = QS_SVR_DB_Table_Recover(t);
  }
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(created, d.createStatus) << out;
  EXPECT_EQ(recovered, d.recoverStatus) << out;
  if (d.message != nullptr) {
    EXPECT_NE(out.find(d.message), std::string::npos) << out;
  }
  uint16_t used = 0;
  QS_SVR_DB_Table_GetNum(t, &used, nullptr, nullptr);
  if (std::string(d.name) == "Intact") {
    EXPECT_EQ(used, 2u);
  }
  // Whatever the outcome, the table left behind agrees with itself: every
  // record at a position is found again by its own row id.
  for (uint16_t p = 0; p < used; ++p) {
    uint8_t atPos[8] = {}, byId[8] = {};
    uint32_t found = 0;
    ASSERT_EQ(QS_SVR_DB_Table_GetByPos(t, p, 1, 8, atPos, &found), 0) << p;
    QS_DB_ROWID id = 0;
    std::memcpy(&id, atPos, sizeof id);
    ASSERT_EQ(QS_SVR_DB_Table_Get(t, id, 8, byId), 0) << p;
    EXPECT_EQ(std::memcmp(atPos, byId, 8), 0) << p;
  }
}

INSTANTIATE_TEST_SUITE_P(Damages, ImageCorruption, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Damage>& info) {
                           return std::string(info.param.name);
                         });
