// Opening and saving images below the session: the grouped reader against
// the per-parent scan, and a save that never damages the file it replaces.
#include <gtest/gtest.h>
#include <qs_svr_db.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "PerParentScan.h"
#include "RandomRecords.h"
#include "TemplateText.h"
#include "bridge/ImageBridge.h"
#include "bridge/ImageProbe.h"
#include "bridge/LzmaAdapter.h"
#include "model/TemplateLoader.h"

namespace tavrenol {
namespace {

namespace fs = std::filesystem;

using test::FilesIn;
using test::ReadAll;

void PutWord(std::vector<std::uint8_t>& b, std::size_t offset, std::uint32_t v) {
  for (std::size_t i = 0; i < 4 && offset + i < b.size(); ++i) b[offset + i] = std::uint8_t(v >> (8 * i));
}

// An image of random records whose parent-link words point at existing and
// missing parents alike, written straight through the library. Returns the
// number of records inserted.
std::size_t CraftImage(const DataDefinition& def, const std::string& path, std::mt19937& rng) {
  const QS_DB_INIT_ATTR init = InitAttr(def);
  EXPECT_EQ(QS_SVR_DB_Init(&init), 0);
  const QS_DB_STORAGE_ATTR sa = StorageAttr(def, path);
  void* storage = nullptr;
  EXPECT_EQ(QS_SVR_DB_Storage_Create(&sa, &storage), 0);
  std::vector<void*> seen;
  std::size_t inserted = 0;
  for (int t = 0; t < def.tableCount; ++t) {
    const TableDefinition& table = def.tables[std::size_t(t)];
    const QS_DB_TABLE_ATTR ta = TableAttr(table);
    void* h = nullptr;
    EXPECT_EQ(QS_SVR_DB_Table_Create(&ta, &h), 0);
    EXPECT_EQ(QS_SVR_DB_Storage_AddTable(storage, h), 0);
    if (std::find(seen.begin(), seen.end(), h) != seen.end()) continue;
    seen.push_back(h);
    const int n = 5 + int(rng() % 40);
    for (int i = 0; i < n; ++i) {
      const FieldTexts texts = test::RandomTexts(def, t, rng);
      std::vector<std::uint8_t> b(kMaxRecordLength, 0);
      EXPECT_EQ(EncodeRecord(def, t, &texts, test::KeyFieldOf(def, t), b.data()), table.recordLength);
      // Mostly the first row ids (parents that exist), sometimes none that exists.
      static const std::uint32_t kWords[] = {0, 1, 2, 17, 18, 19, 20, 21, 22, 23, 30, 5000};
      PutWord(b, 4 * std::size_t(table.parentLinkField), kWords[rng() % 12]);
      if (DataDefinition::chainLevel(t) == 2)
        PutWord(b, 8 * std::size_t(table.parentLinkField), kWords[rng() % 12]);
      QS_DB_ROWID id = 0;
      EXPECT_EQ(QS_SVR_DB_Table_Insert(h, b.data(), std::uint16_t(table.recordLength), nullptr, nullptr, &id),
                0);
      ++inserted;
    }
  }
  EXPECT_EQ(QS_SVR_DB_Storage_Save(storage), 0);
  QS_SVR_DB_Storage_Destroy(storage);
  QS_SVR_DB_DeInit();
  return inserted;
}

const std::string kSmall = std::string(MODEL_TEST_DATA) + "/small_template.xml";

TEST(TableRecordReader, BuildsTheTreeThePerParentScanBuilds) {
  for (const std::string& templatePath : {std::string(DEFAULT_TEMPLATE), kSmall}) {
    DataDefinition def;
    ASSERT_TRUE(LoadTemplate(templatePath, def).ok);
    for (unsigned seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(templatePath + " seed " + std::to_string(seed));
      test::TempDir dir;
      const std::string path = dir.path("crafted.bin");
      std::mt19937 rng(seed);
      const std::size_t inserted = CraftImage(def, path, rng);
      RecordTree grouped(def), scanned(def);
      grouped.reset();
      scanned.reset();
      const BridgeResult a = OpenImage(def, grouped, path);
      const BridgeResult b = test::OpenImageByScan(def, scanned, path);
      ASSERT_TRUE(a.ok()) << int(a.failure);
      EXPECT_EQ(a.summary, b.summary);
      EXPECT_EQ(a.firstFilled, b.firstFilled);
      const auto lines = test::Describe(def, grouped, false);
      EXPECT_EQ(lines, test::Describe(def, scanned, false));
      std::size_t shown = 0;
      for (const RootTableEntry& root : def.rootTables)
        shown += test::CountRecords(grouped.children(root.node));
      // Orphans are left out; a record under several parents is there more than once.
      EXPECT_GT(shown, 0u);
      if (templatePath == DEFAULT_TEMPLATE) {
        EXPECT_LT(shown, inserted);
      }
    }
  }
}

// A saved image of a few random default-template records.
class SaveInPlace : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadTemplate(DEFAULT_TEMPLATE, def_).ok);
    small_.reset();
    std::mt19937 rng(3);
    test::FillRandom(def_, small_, RecordParent(def_.rootTables[0].node), rng, 2);
    ASSERT_FALSE(small_.children(def_.rootTables[0].node).empty());
    path_ = dir_.path("box.bin");
    ASSERT_TRUE(SaveImage(def_, small_, path_).ok());
    oldBytes_ = ReadAll(path_);
  }
  void ExpectOldImage() {
    EXPECT_EQ(ReadAll(path_), oldBytes_);
    EXPECT_EQ(FilesIn(dir_.path()), std::vector<std::string>{"box.bin"});
    RecordTree back(def_);
    back.reset();
    ASSERT_TRUE(OpenImage(def_, back, path_).ok());
    EXPECT_EQ(test::Describe(def_, back), test::Describe(def_, small_));
  }

  // Saves tree in a child process after limit() narrowed what it may do, and
  // expects the save refused as not written, for the system's reason cause,
  // with the old image in place.
  void ExpectRefusedSaveInChild(const RecordTree& tree, const std::function<bool()>& limit,
                                const std::string& cause) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (!limit()) _exit(3);
      const BridgeResult result = SaveImage(def_, tree, path_);
      if (result.failure != BridgeFailure::ImageNotWritten || result.argument != path_) _exit(1);
      _exit(result.cause == cause ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ExpectOldImage();
  }

  DataDefinition def_;
  RecordTree small_{def_};
  test::TempDir dir_;
  std::string path_;
  std::string oldBytes_;
};

TEST_F(SaveInPlace, AWriteThatRunsOutOfRoomLeavesTheOldFileWhole) {
  RecordTree big(def_);
  big.reset();
  std::mt19937 rng(11);
  test::FillRandomTree(def_, big, rng, 9);
  // The copy of the old image fits under the limit, the new image does not.
  const rlim_t limit = rlim_t(oldBytes_.size() + 512);
  ExpectRefusedSaveInChild(
      big,
      [limit] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit r{limit, limit};
        return setrlimit(RLIMIT_FSIZE, &r) == 0;
      },
      "File too large");
  // Without the limit the same save goes through.
  ASSERT_TRUE(SaveImage(def_, big, path_).ok());
  EXPECT_GT(ReadAll(path_).size(), std::size_t(limit));
}

TEST_F(SaveInPlace, AnotherStoragesImageIsRefusedAndKept) {
  // The same records under another image stamp.
  std::string xml = ReadAll(DEFAULT_TEMPLATE);
  for (std::size_t at; (at = xml.find(":520:")) != std::string::npos;) xml.replace(at, 5, ":521:");
  DataDefinition other;
  ASSERT_TRUE(LoadTemplateFromMemory(xml.data(), xml.size(), other).ok);
  ASSERT_EQ(other.tables[0].imageStamp, 521);
  const BridgeResult r = SaveImage(other, small_, path_);
  EXPECT_EQ(r.failure, BridgeFailure::StorageRefused);
  EXPECT_EQ(r.argument, "M520ChannelDB");
  EXPECT_EQ(r.cause, "the header's stamp is 520, the template's is 521");
  ExpectOldImage();
}

TEST_F(SaveInPlace, KeepsPermissionsAndWritesThroughLinks) {
  ASSERT_EQ(chmod(path_.c_str(), 0640), 0);
  const std::string link = dir_.path("link.bin");
  fs::create_symlink(path_, link);
  RecordTree other(def_);
  other.reset();
  std::mt19937 rng(5);
  test::FillRandom(def_, other, RecordParent(def_.rootTables[0].node), rng, 3);
  ASSERT_TRUE(SaveImage(def_, other, link).ok());
  EXPECT_TRUE(fs::is_symlink(link));
  struct stat st {};
  ASSERT_EQ(stat(path_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  RecordTree back(def_);
  back.reset();
  ASSERT_TRUE(OpenImage(def_, back, path_).ok());
  EXPECT_EQ(test::Describe(def_, back), test::Describe(def_, other));
  EXPECT_EQ(FilesIn(dir_.path()), (std::vector<std::string>{"box.bin", "link.bin"}));

  // A new file gets the permissions every new file gets.
  const mode_t mask = umask(022);
  const std::string fresh = dir_.path("new.bin");
  ASSERT_TRUE(SaveImage(def_, other, fresh).ok());
  umask(mask);
  ASSERT_EQ(stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(SaveInPlace, ARefusedTemporaryFileLeavesTheOldFile) {
  // A process that may open no further file gets no temporary file, whoever
  // runs it (permissions on the folder would not bind root): the image has
  // nowhere to go.
  ExpectRefusedSaveInChild(
      small_,
      [] {
        const int lowestFree = dup(STDIN_FILENO);
        if (lowestFree < 0 || close(lowestFree) != 0) return false;
        rlimit r{};
        if (getrlimit(RLIMIT_NOFILE, &r) != 0) return false;
        r.rlim_cur = rlim_t(lowestFree);
        return setrlimit(RLIMIT_NOFILE, &r) == 0;
      },
      "Too many open files");
}

std::uint32_t WordAt(const std::string& bytes, std::size_t offset) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= std::uint32_t(std::uint8_t(bytes.at(offset + i))) << (8 * i);
  return v;
}

TEST(GroupedNumber, PutsACommaBetweenThousands) {
  EXPECT_EQ(GroupedNumber(0), "0");
  EXPECT_EQ(GroupedNumber(999), "999");
  EXPECT_EQ(GroupedNumber(1060), "1,060");
  EXPECT_EQ(GroupedNumber(100000), "100,000");
  EXPECT_EQ(GroupedNumber(4294967295u), "4,294,967,295");
}

// A failed open says what is wrong: the system's reason, or where in the
// image reading fails, with the numbers of the file at hand.
TEST_F(SaveInPlace, AFailedOpenSaysWhatIsWrongWithTheFile) {
  // The item table of the saved image: name, and where each block ends.
  const std::uint32_t items = WordAt(oldBytes_, 48) & 0xFFFF;
  ASSERT_GE(items, 2u);
  const auto nameOf = [&](std::uint32_t i) { return std::string(oldBytes_.c_str() + 56 + 56 * i + 4); };
  const auto endOf = [&](std::uint32_t i) {
    return std::uint64_t(WordAt(oldBytes_, 56 + 56 * i + 36)) + WordAt(oldBytes_, 56 + 56 * i + 40);
  };
  const std::uint64_t firstEnd = endOf(0);
  ASSERT_EQ(endOf(items - 1), oldBytes_.size());

  const auto write = [&](const std::string& name, const std::string& bytes) {
    const std::string path = dir_.path(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  };
  std::string flippedBlock = oldBytes_;
  flippedBlock[firstEnd + 8] = char(flippedBlock[firstEnd + 8] ^ 0x40);
  std::string flippedHeader = oldBytes_;
  flippedHeader[3000] = char(flippedHeader[3000] ^ 0x01);
  fs::create_directory(dir_.path("folder.bin"));

  struct Case {
    const char* what;
    std::string path;
    std::string table;  // the table named in the message
    std::string cause;
  };
  const std::vector<Case> cases = {
      {"no such file", dir_.path("gone.bin"), nameOf(0), "No such file or directory"},
      {"a folder", dir_.path("folder.bin"), nameOf(0), "Is a directory"},
      {"through a file", path_ + "/inner.bin", nameOf(0), "Not a directory"},
      {"empty", write("empty.bin", ""), nameOf(0), "the file is empty"},
      {"cut in the header", write("812.bin", oldBytes_.substr(0, 812)), nameOf(0),
       "the file ends at byte 812; the header needs 3,644"},
      {"cut in the second block", write("second.bin", oldBytes_.substr(0, firstEnd + 10)), nameOf(1),
       "the file ends at byte " + GroupedNumber(firstEnd + 10) + "; the item table needs " +
           GroupedNumber(endOf(1))},
      {"last byte missing", write("last.bin", oldBytes_.substr(0, oldBytes_.size() - 1)), nameOf(items - 1),
       "the file ends at byte " + GroupedNumber(oldBytes_.size() - 1) + "; the item table needs " +
           GroupedNumber(oldBytes_.size())},
      {"a block damaged", write("crc.bin", flippedBlock), nameOf(1),
       "block 1 (\"" + nameOf(1) + "\") fails its CRC check"},
      {"the header damaged", write("header.bin", flippedHeader), nameOf(0), "the header fails its CRC check"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordTree tree(def_);
    tree.reset();
    const BridgeResult r = OpenImage(def_, tree, c.path);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.argument, c.table);
    EXPECT_EQ(r.cause, c.cause);
  }

  // Not an image at all, or another storage's: the storage is refused.
  RecordTree tree(def_);
  tree.reset();
  BridgeResult r = OpenImage(def_, tree, write("text.bin", std::string(5000, 'x')));
  EXPECT_EQ(r.failure, BridgeFailure::StorageRefused);
  EXPECT_EQ(r.cause, "the file does not begin with \"DAOL\": it is not a database image");
  std::string xml = ReadAll(DEFAULT_TEMPLATE);
  xml.replace(xml.find(":520:"), 5, ":519:");
  DataDefinition other;
  ASSERT_TRUE(LoadTemplateFromMemory(xml.data(), xml.size(), other).ok);
  RecordTree otherTree(other);
  otherTree.reset();
  r = OpenImage(other, otherTree, path_);
  EXPECT_EQ(r.failure, BridgeFailure::StorageRefused);
  EXPECT_EQ(r.cause, "the header's stamp is 520, the template's is 519");
  // A name is shown with its backslashes escaped, as `info` shows it.
  xml = ReadAll(DEFAULT_TEMPLATE);
  for (std::size_t at = xml.find(":M520ChannelDB:"); at != std::string::npos;
       at = xml.find(":M520ChannelDB:"))
    xml.replace(at, 15, ":M520\\DB:");
  DataDefinition renamed;
  ASSERT_TRUE(LoadTemplateFromMemory(xml.data(), xml.size(), renamed).ok);
  RecordTree renamedTree(renamed);
  renamedTree.reset();
  r = OpenImage(renamed, renamedTree, path_);
  EXPECT_EQ(r.failure, BridgeFailure::StorageRefused);
  EXPECT_EQ(r.cause, "the image's storage is \"M520ChannelDB\", the template's is \"M520\\x5cDB\"");
}

// Any cut and any damaged byte is refused with a cause, never read as an
// image; the diagnosis reads only inside the file, whatever its numbers say.
TEST_F(SaveInPlace, EveryCutAndEveryDamagedByteIsExplained) {
  std::mt19937 rng(19);
  const std::string path = dir_.path("hurt.bin");
  for (int round = 0; round < 160; ++round) {
    std::string bytes = oldBytes_;
    if (round % 2 == 0) {
      bytes.resize(rng() % oldBytes_.size());
    } else {
      const std::size_t at = rng() % bytes.size();
      bytes[at] = char(bytes[at] ^ (1 + rng() % 255));
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    RecordTree tree(def_);
    tree.reset();
    const BridgeResult r = OpenImage(def_, tree, path);
    ASSERT_FALSE(r.ok()) << "round " << round;
    EXPECT_FALSE(r.cause.empty()) << "round " << round;
    // The file's fault is found, not only the library's status repeated.
    EXPECT_EQ(r.cause.find("status"), std::string::npos) << r.cause;
  }
}

// A file the user may not read and a folder the user may not write in:
// the system's "Permission denied", run as nobody because permissions do
// not bind root.
TEST_F(SaveInPlace, PermissionsRefusedAreNamed) {
  ASSERT_EQ(chmod(path_.c_str(), 0), 0);
  ASSERT_EQ(chmod(dir_.path().c_str(), 0555), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    RecordTree tree(def_);
    tree.reset();
    const BridgeResult opened = OpenImage(def_, tree, path_);
    if (opened.ok() || opened.cause != "Permission denied") _exit(3);
    const BridgeResult saved = SaveImage(def_, small_, dir_.path("new.bin"));
    if (saved.failure != BridgeFailure::ImageNotWritten || saved.cause != "Permission denied") _exit(4);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_EQ(chmod(dir_.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(path_.c_str(), 0600), 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "root may not become nobody here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ExpectOldImage();
}

TEST_F(SaveInPlace, AFailedSaveSaysWhy) {
  // A folder that is a regular file refuses the temporary file, whoever runs it.
  BridgeResult r = SaveImage(def_, small_, path_ + "/inner.bin");
  EXPECT_EQ(r.failure, BridgeFailure::ImageNotWritten);
  EXPECT_EQ(r.argument, path_ + "/inner.bin");
  EXPECT_EQ(r.cause, "Not a directory");
  r = SaveImage(def_, small_, dir_.path());
  EXPECT_EQ(r.cause, "Is a directory");

  // An image over the template's limit is not written.
  std::string xml = ReadAll(DEFAULT_TEMPLATE);
  xml.replace(xml.find(":520:0x400000"), 13, ":520:0x1000");
  DataDefinition tight;
  ASSERT_TRUE(LoadTemplateFromMemory(xml.data(), xml.size(), tight).ok);
  ASSERT_EQ(tight.maxImageSize, 4096u);
  r = SaveImage(tight, small_, path_);
  EXPECT_EQ(r.failure, BridgeFailure::ImageNotWritten);
  EXPECT_EQ(r.cause, "the image is larger than the template's largest image size (4,096 bytes)");
  ExpectOldImage();
}

}  // namespace
}  // namespace tavrenol
