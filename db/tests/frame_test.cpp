// Library start and stop, registries, names.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "qs_svr_db.h"
#include "qs_svr_db_frame.h"
#include "qs_svr_db_messages.h"
#include "test_support.h"

using namespace qs;
using qs_test::Errno;
namespace msg = qs::msg;

namespace {

// A fixed image stamp, so the start test can check that it is copied into the library.
QS_DB_INIT_ATTR InitAttr(uint16_t tables = 8, uint16_t views = 8, uint16_t storages = 2) {
  QS_DB_INIT_ATTR a = qs_test::InitAttr(tables, views, storages);
  a.u32ImageStamp = 0x1234;
  return a;
}

class Frame : public testing::Test {
 protected:
  // Stops the library after each test. The status is ignored because a test may already have
  // stopped it.
  void TearDown() override { QS_SVR_DB_DeInit(); }
};

}  // namespace

TEST_F(Frame, InitSetsUpTheRegistries) {
  QS_DB_INIT_ATTR a = InitAttr(5, 6, 3);
  ASSERT_EQ(QS_SVR_DB_Init(&a), 0);
  Library& lib = Lib();
  EXPECT_TRUE(lib.initialised);
  EXPECT_EQ(lib.storages.Capacity(), 3u);
  EXPECT_EQ(lib.tables.Capacity(), 5u);
  EXPECT_EQ(lib.views.Capacity(), 6u);
  // These two values do not come from the init record.
  EXPECT_EQ(lib.slaves.Capacity(), 32u);
  EXPECT_EQ(lib.sectionLimit, 8u);
  EXPECT_EQ(lib.imageStamp, 0x1234u);
  // A second start changes nothing and prints nothing.
  QS_DB_INIT_ATTR b = InitAttr(1, 1, 1);
  // The second start returns ALREADY_INIT and keeps the first start's capacities.
  EXPECT_EQ(qs_test::Captured([&] { EXPECT_EQ(QS_SVR_DB_Init(&b), QS_DB_ERR_ALREADY_INIT); }), "");
  EXPECT_EQ(lib.tables.Capacity(), 5u);
}

TEST_F(Frame, InitRefusesBadRecords) {
  struct {
    const char* name;
    bool null;
    QS_DB_INIT_ATTR attr;
    int32_t status;
    std::string out;
  } cases[] = {
      {"null", true, InitAttr(), QS_DB_ERR_INVALID_PARA, msg::kParamError},
      {"no tables", false, InitAttr(0, 1, 1), QS_DB_ERR_INVALID_PARA, msg::kParamError},
      {"no views", false, InitAttr(1, 0, 1), QS_DB_ERR_INVALID_PARA, msg::kParamError},
      {"no storages", false, InitAttr(1, 1, 0), QS_DB_ERR_INVALID_PARA, msg::kParamError},
      {"127 views exceed 128 sections", false, InitAttr(1, 127, 1), QS_DB_ERR_INIT_FAILED,
       Errno(QS_DB_ERR_INVALID_PARA) + Errno(QS_DB_ERR_INIT_FAILED)},
  };
  // Each refused start must leave the library stopped, checked through initialised and through
  // DeInit's NOT_INIT.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(qs_test::Captured([&] { EXPECT_EQ(QS_SVR_DB_Init(c.null ? nullptr : &c.attr), c.status); }),
              c.out);
    EXPECT_FALSE(Lib().initialised);
    EXPECT_EQ(QS_SVR_DB_DeInit(), QS_DB_ERR_NOT_INIT);
  }
  // 126 views is accepted and gives a section limit of 128.
  QS_DB_INIT_ATTR ok = InitAttr(1, 126, 1);
  EXPECT_EQ(QS_SVR_DB_Init(&ok), 0);
  EXPECT_EQ(Lib().sectionLimit, 128u);
}

TEST_F(Frame, DeInitWithoutInitPrintsNothing) {
  EXPECT_EQ(qs_test::Captured([&] { EXPECT_EQ(QS_SVR_DB_DeInit(), QS_DB_ERR_NOT_INIT); }), "");
}

TEST_F(Frame, DeInitReleasesRegistriesAndAllowsARestart) {
  QS_DB_INIT_ATTR a = InitAttr();
  ASSERT_EQ(QS_SVR_DB_Init(&a), 0);
  EXPECT_EQ(QS_SVR_DB_DeInit(), 0);
  // After DeInit no registry is present. A second DeInit gets NOT_INIT, and a new Init works.
  EXPECT_FALSE(Lib().storages.Present());
  EXPECT_FALSE(Lib().tables.Present());
  EXPECT_FALSE(Lib().views.Present());
  EXPECT_FALSE(Lib().slaves.Present());
  EXPECT_EQ(QS_SVR_DB_DeInit(), QS_DB_ERR_NOT_INIT);
  EXPECT_EQ(QS_SVR_DB_Init(&a), 0);
}

// A storage the caller forgot goes with the library (LeakSanitizer checks the
// freeing in the sanitizer build); its handle is dead after a restart.
TEST_F(Frame, DeInitDestroysStoragesLeftRegistered) {
  QS_DB_INIT_ATTR a = InitAttr();
  ASSERT_EQ(QS_SVR_DB_Init(&a), 0);
  QS_DB_STORAGE_ATTR sa{};
  std::strcpy(sa.acName, "forgotten");
  sa.u32Type = 0;  // no backing store: nothing touches the disk
  QS_DB_STORAGE_HANDLE h = nullptr;
  ASSERT_EQ(QS_SVR_DB_Storage_Create(&sa, &h), 0);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(QS_SVR_DB_DeInit(), 0);
  ASSERT_EQ(QS_SVR_DB_Init(&a), 0);
  QS_DB_STORAGE_ATTR out{};
  // A handle from before the restart is not accepted in the new start.
  EXPECT_EQ(QS_SVR_DB_Storage_GetAttr(h, &out), QS_DB_ERR_INVALID_HANDLE);
}

TEST(Registry, FirstEmptySlotAndCount) {
  RegistryBase r;
  // Holds at most 3 entries. Add fills the first empty slot, so d takes slot 1, which b left.
  ASSERT_TRUE(r.Create(3));
  int a, b, c, d;
  EXPECT_TRUE(r.Add(&a));
  EXPECT_TRUE(r.Add(&b));
  EXPECT_TRUE(r.Add(&c));
  EXPECT_TRUE(r.Full());
  EXPECT_FALSE(r.Add(&d));
  r.Remove(&b);
  EXPECT_EQ(r.Count(), 2u);
  EXPECT_FALSE(r.Contains(&b));
  EXPECT_FALSE(r.Contains(nullptr));
  EXPECT_TRUE(r.Add(&d));
  EXPECT_EQ(r.At(1), &d);
  // Removing an absent pointer changes nothing, and Contains(nullptr) is false.
  r.Remove(&b);  // not registered: no change
  EXPECT_EQ(r.Count(), 3u);
  r.Release();
  EXPECT_FALSE(r.Contains(&a));
}

TEST(Names, ComparedOverAtMost32Characters) {
  // full1 has no terminator: its 32 'a's fill the array, so NamesEqual must stop at 32 characters.
  const char full1[32] = {'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a',
                          'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a'};
  char longer[40];
  std::memset(longer, 'a', sizeof longer);
  longer[39] = '\0';
  // The difference sits at index 35, past the 32 characters compared, so longer equals full1.
  longer[35] = 'b';  // differs only after 32 characters
  struct {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {
      {"SAT", "SAT", true}, {"SAT", "SATX", false}, {"SAT", "sat", false},
      {"", "", true},       {full1, longer, true},  {"SAT", nullptr, false},
  };
  // A null name never equals a non-null one.
  for (const auto& c : cases) EXPECT_EQ(NamesEqual(c.a, c.b), c.equal) << (c.a ? c.a : "(null)");
  EXPECT_TRUE(NameEmpty(""));
  // NameEmpty treats null like "".
  EXPECT_TRUE(NameEmpty(nullptr));
  EXPECT_FALSE(NameEmpty("x"));
}

// The one place the diagnostic texts are written out literally: every other
// test builds its expectations from the catalogue, so this pins its bytes.
TEST(Messages, TheCatalogueHoldsTheFixedTexts) {
  struct {
    const char* text;
    const char* bytes;
  } cases[] = {
      {msg::kParamError, "parameter error\n"},
      {msg::kErrno, "errno is 0x%x\n"},
      {msg::kFailed, "failed ...\n"},
      {msg::kNoFreeNode, "No Free Node!\n"},
      {msg::kAssertFailed,
       "\nASSERT failed at:\n  >File name: %s\n  >Function : %s\n  >Line No. : %d\n  >Condition: %s\n"},
      {msg::kRecordFile, "db\\qs_svr_db_record"},
      {msg::kFnRecordInsert, "SVR_DB_Record_Insert"},
      {msg::kFnRecordDelete, "SVR_DB_Record_Delete"},
      {msg::kInsertSlotFree, "(QS_DB_ROWID)QS_DB_INVALID_ID == *(QS_DB_ROWID*)pRecAddr"},
      {msg::kInsertNodeOfSlot, "pHead == &pstRecord->pstNode[u16Index]"},
      {msg::kDeleteSlotUsed, "*(QS_DB_ROWID*)pRecAddr != (QS_DB_ROWID)QS_DB_INVALID_ID"},
      {msg::kRecordConflict, "[%s] error, record conflict\n"},
      {msg::kFnTableInsert, "SVR_DB_Table_Insert"},
      {msg::kPositionNotFound, "can't find the record, position=%d, recNum = %d\n"},
      {msg::kItemNotFound, "[%s] failed to find %.32s\n"},
      {msg::kFnStorageGetItem, "DB_Storage_GetItem"},
      {msg::kStorageTypeUnsupported, "storage type not support !\n"},
      {msg::kUncompressFailed, "uncompress flash data error !\n"},
      {msg::kMagicMismatch, "read magicnumber failed! magicnumber = %d\n"},
      {msg::kCrcMismatch, "crc check  data error! flash crc = 0x%x, calc crc = 0x%x\n"},
      {msg::kMainReadFailed, "read main block/file failed!"},
      {msg::kIncompressible, "This block contains incompressible data.\n"},
      {msg::kFnParseHead, "DB_TABLE_ParseHead"},
      {msg::kSectionOverflow, "[%s] overflow\n"},
      {msg::kSectionSizes, "[%s] 0x%x > 0x%x\n"},
      {msg::kSectionTypeUnsupported, "[%s] type = %d not support\n"},
      {msg::kFnRwFile, "SVR_DB_IO_RWFile"},
      {msg::kIoTrace, "++++++++++++ [%s] line = %d,u32ReadLen = %d, u32DataLen = %d\n"},
      {msg::kIoTracePath, "++++++++++++ [%s] line = %d,pcFilePath = %s, u32ReadLen = %d, u32DataLen = %d\n"},
      {msg::kIoFailure, "File Read/Write failure!\n"},
      {msg::kOpenFailed, "failed to open file %s\n"},
  };
  // EXPECT_STREQ compares each catalogue text with its literal, byte for byte.
  for (const auto& c : cases) EXPECT_STREQ(c.text, c.bytes);
  // -1 is reported as its 32-bit pattern.
  EXPECT_EQ(Errno(QS_DB_FAILURE), "errno is 0xffffffff\n");
}

namespace {

// Texts received by Hear, in order. Hear also counts calls through the int its context points to.
std::vector<std::string> heard;
void Hear(const char* text, void* context) {
  heard.push_back(text);
  *static_cast<int*>(context) += 1;
}
void Throw(const char*, void*) {
  // Throws an int on every text.
  throw 7;
}

// Puts back the handler a test replaced.
class Handler : public testing::Test {
 protected:
  void SetUp() override {
    // Saves the current handler and context so TearDown restores them whatever the test set.
    QS_SVR_DB_GetMessageHandler(&saved_, &savedContext_);
    heard.clear();
  }
  void TearDown() override { QS_SVR_DB_SetMessageHandler(saved_, savedContext_); }
  QS_DB_MESSAGE_FN saved_ = nullptr;
  void* savedContext_ = nullptr;
};

}  // namespace

// One text, one call, whatever its length or its number of lines.
TEST_F(Handler, EachTextArrivesWholeInOneCall) {
  int calls = 0;
  QS_SVR_DB_SetMessageHandler(Hear, &calls);
  const std::string longPath = "/" + std::string(2000, 'p');
  // Formats into 4096 bytes, room enough for the 2001-character path.
  const auto format = [](const char* f, auto... args) {
    std::vector<char> text(4096);
    std::snprintf(text.data(), text.size(), f, args...);
    return std::string(text.data());
  };
  // Four kinds of text: a multi-line assert text, one embedding a 2001-byte path, a plain text and
  // an errno. Each must arrive in a single call.
  Say(msg::kAssertFailed, msg::kRecordFile, msg::kFnRecordInsert, 151, msg::kInsertSlotFree);
  Say(msg::kOpenFailed, longPath.c_str());
  SayText(msg::kMainReadFailed);
  PrintErrno(QS_DB_ERR_NOT_INIT);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(heard, (std::vector<std::string>{format(msg::kAssertFailed, msg::kRecordFile,
                                                    msg::kFnRecordInsert, 151, msg::kInsertSlotFree),
                                             format(msg::kOpenFailed, longPath.c_str()), msg::kMainReadFailed,
                                             Errno(QS_DB_ERR_NOT_INIT)}));
  // Nothing went to standard output meanwhile.
  EXPECT_EQ(qs_test::Captured([] { PrintParamError(); }), "");
  EXPECT_EQ(heard.back(), msg::kParamError);
}

// A handler's exception stays in the library: the export reports its status as ever.
TEST_F(Handler, AThrowingHandlerLosesOnlyItsText) {
  QS_SVR_DB_SetMessageHandler(Throw, nullptr);
  // With the library stopped the status is NOT_INIT, even though the handler throws on that call's
  // text.
  EXPECT_EQ(QS_SVR_DB_Table_Create(nullptr, nullptr), QS_DB_ERR_NOT_INIT);
  // Say contains the handler's exception as well.
  EXPECT_NO_THROW(Say(msg::kOpenFailed, "x"));
}
