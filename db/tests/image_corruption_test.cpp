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
  std::string message;  // expected somewhere in the output, or empty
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

using qs_test::Errno;
using qs_test::Text;
namespace msg = qs::msg;

// The fixed start of a catalogue text, up to its first field.
std::string Lead(const char* format) {
  return std::string(format, std::strcspn(format, "%"));
}

const Damage kCases[] = {
    {"Intact", 0, "", Fix::None, 0, 0, ""},
    {"FlippedBlockByte", kPool + 40, "\x55", Fix::None, 0, -1, Lead(msg::kCrcMismatch)},
    {"BlockMagic", kBlock, "DAOX", Fix::BlockCrc, 0, -1, Text(msg::kMagicMismatch, int32_t(0x584F4144))},
    // The damaged header is replaced by a fresh one; re-adding the table puts its
    // block at the same offset, so the intact block still loads.
    {"HeaderByteWithoutCrcFix", 1000, "\x01", Fix::None, 0, 0, Errno(QS_DB_FAILURE)},
    {"HeaderMagic", 0, "XAOL", Fix::None, -1, 0, ""},
    {"VersionTag", 4, "KV03", Fix::HeaderCrc, -1, 0, ""},
    {"StorageName", 8, "SX", Fix::HeaderCrc, -1, 0, ""},
    {"ItemCountHuge", 48, U16(0xFFFF), Fix::HeaderCrc, 0, 0, ""},
    {"ItemRawSizeHuge", kItem0 + 44, U32(0xFFFFFFF0u), Fix::HeaderCrc, 0, QS_DB_ERR_SIZE_MISMATCH, ""},
    {"ItemRawSizeShort", kItem0 + 44, U32(100), Fix::HeaderCrc, 0, -1, ""},
    {"ItemStoredSizeTiny", kItem0 + 40, U32(2), Fix::HeaderCrc, 0, -1, msg::kMainReadFailed},
    {"ItemStoredSizeHuge", kItem0 + 40, U32(0x7FFFFFFF), Fix::HeaderCrc, 0, -1, ""},
    {"ItemOffsetBeyondFile", kItem0 + 36, U32(0x40000000), Fix::HeaderCrc, 0, -1,
     Text(msg::kMagicMismatch, 0)},
    {"SectionCountAboveLimit", kBlock + 4, U16(7), Fix::BlockCrc, 0, -1, ""},
    {"SectionSizeRunsPastBlock", kBlock + 8 + 44 + 40, U32(0x10000), Fix::BlockCrc, 0, -1,
     Text(msg::kSectionOverflow, msg::kFnParseHead) +
         Text(msg::kSectionSizes, msg::kFnParseHead, 0x10000, 0x1678)},
    {"SectionSizeWraps", kBlock + 8 + 40, U32(0xFFFFFFFCu), Fix::BlockCrc, 0, -1,
     Text(msg::kSectionOverflow, msg::kFnParseHead)},
    // The ignored section is the row index, so the records it leaves behind are
    // named by no position: the table would contradict itself.
    {"UnknownSectionType", kBlock + 8, U32(9), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH,
     Text(msg::kSectionTypeUnsupported, msg::kFnParseHead, 9)},
    {"PoolCapacityAboveTable", kPool + 4, U16(5), Fix::BlockCrc, 0, QS_DB_ERR_CAPACITY, ""},
    {"PoolRecordSizeDiffers", kPool + 6, U16(12), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH, ""},
    {"IndexCapacityAboveTable", kIndex + 4, U16(9), Fix::BlockCrc, 0, QS_DB_ERR_CAPACITY, ""},
    {"IndexCountAboveCapacity", kIndex + 6, U16(5), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH, ""},
    // Sections that load one by one but disagree with each other.
    {"PositionNamesFreeSlot", kOrder + 2, U16(2), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH,
     Errno(QS_DB_ERR_SIZE_MISMATCH)},
    {"RecordMarkedFree", kSlot1RowId, U32(16), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH, ""},
    {"SlotAtTwoPositions", kOrder + 2, U16(0), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH, ""},
    {"RowIdOrderUnsorted", kById, U16(1) + U16(0), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH, ""},
    {"SameRowIdTwice", kSlot1RowId, U32(17), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH, ""},
    {"RowIdNoLookupAccepts", kSlot1RowId, U32(5), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH, ""},
    {"RowIdAboveTheCounter", kLastRowId, U32(17), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH, ""},
    {"IndexCountAboveUsedSlots", kIndex + 6, U16(3), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH, ""},
    {"IndexCountBelowUsedSlots", kIndex + 6, U16(1), Fix::BlockCrc, 0, QS_DB_ERR_SIZE_MISMATCH, ""},
    {"TruncatedInsideBlock", 5000, "", Fix::None, 0, -1, msg::kIoFailure, true},
    {"TruncatedInsideHeader", 2000, "", Fix::None, 0, -1, Text(msg::kMagicMismatch, 0), true},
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
  if (!d.message.empty()) {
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
