#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "replacement/ReplacementFile.h"

namespace tavrenol {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

unsigned ModeOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

class ReplacementFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tavrenol-files-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

TEST_F(ReplacementFileTest, StartsAsAskedAndReplacesOnlyOnCommit) {
  struct Case {
    ReplacementFile::Start start;
    bool targetExists;
    const char* prepared;  // what the temporary file holds
  };
  const Case cases[] = {
      {ReplacementFile::Start::CopyOfTarget, true, "old bytes"},
      {ReplacementFile::Start::CopyOfTarget, false, ""},
      {ReplacementFile::Start::Empty, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prepared);
    const fs::path target = dir_ / "target.bin";
    fs::remove(target);
    if (c.targetExists) Write(target, "old bytes");
    {
      ReplacementFile file;
      ASSERT_TRUE(file.prepare(target, c.start)) << file.error();
      EXPECT_EQ(fs::path(file.path()).parent_path(), dir_);
      EXPECT_EQ(Read(file.path()), c.prepared);
      Write(file.path(), "new bytes");
      // Until the commit the target is as it was.
      EXPECT_EQ(fs::exists(target), c.targetExists);
      if (c.targetExists) {
        EXPECT_EQ(Read(target), "old bytes");
      }
      ASSERT_TRUE(file.commit()) << file.error();
      EXPECT_TRUE(file.path().empty());
    }
    EXPECT_EQ(Read(target), "new bytes");
    EXPECT_EQ(Files(), std::vector<std::string>{"target.bin"});
  }
}

// A replacement of a temporary file this process holds (a saver handed the
// path of another replacement) writes in place: one temporary file, hidden,
// with the target's extension, and the outer commit replaces the target.
TEST_F(ReplacementFileTest, AReplacementOfAHeldTemporaryWritesInPlace) {
  const fs::path target = dir_ / "target.xlsx";
  Write(target, "old bytes");
  ReplacementFile outer;
  ASSERT_TRUE(outer.prepare(target, ReplacementFile::Start::Empty)) << outer.error();
  const std::string name = fs::path(outer.path()).filename();
  EXPECT_TRUE(name.starts_with(".target.") && name.ends_with(".xlsx")) << name;
  {
    ReplacementFile inner;
    ASSERT_TRUE(inner.prepare(outer.path(), ReplacementFile::Start::CopyOfTarget)) << inner.error();
    EXPECT_EQ(inner.path(), outer.path());
    Write(inner.path(), "new bytes");
    ASSERT_TRUE(inner.commit()) << inner.error();
  }
  EXPECT_EQ(Files(), (std::vector<std::string>{name, "target.xlsx"}));
  ASSERT_TRUE(outer.commit()) << outer.error();
  EXPECT_EQ(Read(target), "new bytes");
  EXPECT_EQ(Files(), std::vector<std::string>{"target.xlsx"});

  // An inner failure leaves the outer temporary file to the outer replacement.
  ASSERT_TRUE(outer.prepare(target, ReplacementFile::Start::Empty)) << outer.error();
  {
    ReplacementFile inner;
    ASSERT_TRUE(inner.prepare(outer.path(), ReplacementFile::Start::Empty)) << inner.error();
  }
  EXPECT_TRUE(fs::exists(outer.path()));
  outer.discard();
  EXPECT_EQ(Files(), std::vector<std::string>{"target.xlsx"});
  EXPECT_EQ(Read(target), "new bytes");
}

// A writer that writes a file of its own and renames it into the temporary
// file's place, or hands over a finished file, gets the same replacement:
// the target's permissions, through a link to the file the link names.
TEST_F(ReplacementFileTest, AFileRenamedIntoPlaceGetsTheTargetsPermissions) {
  const fs::path target = dir_ / "book.xlsx";
  const fs::path link = dir_ / "link.xlsx";
  Write(target, "old");
  fs::permissions(target, fs::perms(0640));
  fs::create_symlink(target, link);
  for (const bool adopt : {false, true}) {
    SCOPED_TRACE(adopt ? "adopt" : "rename");
    const std::string bytes = adopt ? "handed over" : "renamed";
    ReplacementFile file;
    ASSERT_TRUE(file.prepare(link, ReplacementFile::Start::Empty)) << file.error();
    const fs::path own = dir_ / "own.tmp";
    Write(own, bytes);
    fs::permissions(own, fs::perms(0600));
    if (adopt) {
      ASSERT_TRUE(file.adopt(own)) << file.error();
    } else {
      fs::rename(own, file.path());
    }
    ASSERT_TRUE(file.commit()) << file.error();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(target), bytes);
    EXPECT_EQ(ModeOf(target), 0640u);
    EXPECT_EQ(Files(), (std::vector<std::string>{"book.xlsx", "link.xlsx"}));
  }
}

TEST_F(ReplacementFileTest, FailuresLeaveTheTargetAndNoTemporaryFile) {
  const fs::path target = dir_ / "keep.bin";
  Write(target, "keep me");

  ReplacementFile file;
  EXPECT_FALSE(file.prepare(dir_ / "no" / "folder.bin", ReplacementFile::Start::Empty));
  EXPECT_EQ(file.error(), "No such file or directory");
  fs::create_directory(dir_ / "folder");
  EXPECT_FALSE(file.prepare(dir_ / "folder", ReplacementFile::Start::Empty));
  EXPECT_EQ(file.error(), "Is a directory");
  EXPECT_FALSE(file.prepare(target / "inner.bin", ReplacementFile::Start::Empty));
  EXPECT_EQ(file.error(), "Not a directory");
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
  EXPECT_FALSE(file.prepare(dir_ / "pipe", ReplacementFile::Start::Empty));
  EXPECT_EQ(file.error(), "it is not a regular file");
  EXPECT_FALSE(file.commit());

  // A file that is not there to adopt, or a temporary file that went away.
  ASSERT_TRUE(file.prepare(target, ReplacementFile::Start::CopyOfTarget)) << file.error();
  EXPECT_FALSE(file.adopt(dir_ / "missing"));
  EXPECT_EQ(file.error(), "No such file or directory");
  EXPECT_TRUE(file.path().empty());
  ASSERT_TRUE(file.prepare(target, ReplacementFile::Start::CopyOfTarget)) << file.error();
  fs::remove(file.path());
  EXPECT_FALSE(file.commit());

  // A discarded or abandoned file never reaches the target.
  ASSERT_TRUE(file.prepare(target, ReplacementFile::Start::Empty)) << file.error();
  Write(file.path(), "never");
  file.discard();
  {
    ReplacementFile abandoned;
    ASSERT_TRUE(abandoned.prepare(target, ReplacementFile::Start::Empty)) << abandoned.error();
    Write(abandoned.path(), "never");
  }
  EXPECT_EQ(Read(target), "keep me");
  EXPECT_EQ(Files(), (std::vector<std::string>{"folder", "keep.bin", "pipe"}));
}

// In a sticky folder that everyone may write, a link is followed only when
// it is the person's or the folder owner's, as the system would follow it on
// opening; elsewhere links are followed as before.
TEST_F(ReplacementFileTest, AnotherUsersLinkInASharedFolderIsNotFollowed) {
  constexpr uid_t kMe = 0;  // stands for this process's user below
  constexpr uid_t kOther = 65534;
  struct Case {
    const char* what;
    unsigned folderMode;
    uid_t folderOwner;
    uid_t linkOwner;
    bool throughOwnLink;  // the output is the person's link to that link
    bool followed;
  };
  const Case cases[] = {
      {"another user's link in /tmp", 01777, kMe, kOther, false, false},
      {"reached through the person's own link", 01777, kMe, kOther, true, false},
      {"the person's own link", 01777, kMe, kMe, false, true},
      {"the folder owner's link", 01777, kOther, kOther, false, true},
      {"a folder that is not sticky", 0777, kMe, kOther, false, true},
      {"a sticky folder others may not write", 01755, kMe, kOther, false, true},
  };
  const uid_t me = ::geteuid();
  const auto owner = [me](uid_t who) { return who == kMe ? me : who; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (me != 0 && (c.folderOwner == kOther || c.linkOwner == kOther)) continue;
    const fs::path shared = dir_ / "shared";
    const fs::path file = dir_ / "plan.bin";
    const fs::path link = shared / "out.bin";
    const fs::path own = dir_ / "mine.bin";
    Write(file, "the person's plan");
    fs::create_directory(shared);
    fs::create_symlink(file, link);
    ASSERT_EQ(::lchown(link.c_str(), owner(c.linkOwner), 0), 0);
    ASSERT_EQ(::chown(shared.c_str(), owner(c.folderOwner), 0), 0);
    ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
    if (c.throughOwnLink) fs::create_symlink(link, own);
    const fs::path output = c.throughOwnLink ? own : link;

    std::string why;
    EXPECT_EQ(ReplacementFile::Resolve(output, why), c.followed ? file.string() : std::string());
    ReplacementFile replacement;
    if (c.followed) {
      ASSERT_TRUE(replacement.prepare(output, ReplacementFile::Start::Empty)) << replacement.error();
      Write(replacement.path(), "written");
      ASSERT_TRUE(replacement.commit()) << replacement.error();
      EXPECT_EQ(Read(file), "written");
    } else {
      EXPECT_EQ(why, "it is another user's link in a shared folder");
      EXPECT_FALSE(replacement.prepare(output, ReplacementFile::Start::Empty));
      EXPECT_EQ(replacement.error(), why);
      EXPECT_EQ(Read(file), "the person's plan");
    }
    EXPECT_TRUE(fs::is_symlink(link));
    fs::remove_all(shared);
    fs::remove(own);
    // Nothing left beside the file either way.
    EXPECT_EQ(Files(), std::vector<std::string>{"plan.bin"});
  }
}

// A link to a file not there yet makes it; a circle of links is an error.
TEST_F(ReplacementFileTest, ALinkToNothingMakesTheFileAndACircleFails) {
  const fs::path link = dir_ / "new.bin";
  fs::create_symlink("made.bin", link);
  ReplacementFile file;
  ASSERT_TRUE(file.prepare(link, ReplacementFile::Start::Empty)) << file.error();
  Write(file.path(), "made");
  ASSERT_TRUE(file.commit()) << file.error();
  EXPECT_EQ(Read(dir_ / "made.bin"), "made");
  EXPECT_TRUE(fs::is_symlink(link));

  fs::create_symlink("b", dir_ / "a");
  fs::create_symlink("a", dir_ / "b");
  EXPECT_FALSE(file.prepare(dir_ / "a", ReplacementFile::Start::Empty));
  EXPECT_EQ(file.error(), "Too many levels of symbolic links");
}

// Renaming over a read-only file would replace it; a replacement must not.
TEST_F(ReplacementFileTest, AReadOnlyTargetIsRefused) {
  const fs::path target = dir_ / "locked.bin";
  Write(target, "locked");
  fs::permissions(target, fs::perms::owner_read);
  // The folder takes new files from anyone, so only the target refuses.
  fs::permissions(dir_, fs::perms::all);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Permissions do not bind root: the check runs as nobody.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(2);
    ReplacementFile file;
    const bool refused =
        !file.prepare(target, ReplacementFile::Start::Empty) && file.error() == "Permission denied";
    _exit(refused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "root may not become nobody here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Read(target), "locked");
  EXPECT_EQ(Files(), std::vector<std::string>{"locked.bin"});
}

}  // namespace
}  // namespace tavrenol
