#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "replacement/BackupShelf.h"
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

// A temporary HOME with no XDG_DATA_HOME, put back afterwards.
class BackupShelfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tavrenol-backups-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    for (const char* name : {"HOME", "XDG_DATA_HOME"})
      if (const char* v = std::getenv(name)) saved_[name == std::string("HOME") ? 0 : 1] = v;
    fs::create_directories(dir_ / "home");
    fs::create_directories(dir_ / "work");
    ::setenv("HOME", (dir_ / "home").c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
  }
  void TearDown() override {
    ReplacementFile::SetReplaceHook({});
    const char* names[] = {"HOME", "XDG_DATA_HOME"};
    for (int i = 0; i < 2; ++i)
      if (saved_[i])
        ::setenv(names[i], saved_[i]->c_str(), 1);
      else
        ::unsetenv(names[i]);
    fs::remove_all(dir_);
  }

  // Replaces target with bytes as every save does.
  static bool Replace(const fs::path& target, const std::string& bytes, std::string* error = nullptr) {
    ReplacementFile r;
    if (!r.prepare(target.string(), ReplacementFile::Start::Empty)) return false;
    Write(r.path(), bytes);
    const bool ok = r.commit();
    if (error) *error = r.error();
    return ok;
  }

  void InstallKeeper(BackupKeeper& keeper) {
    ReplacementFile::SetReplaceHook(
        [&keeper](const std::string& target, std::string& why) { return keeper.beforeReplace(target, why); });
  }

  fs::path dir_;
  std::optional<std::string> saved_[2];
};

TEST_F(BackupShelfTest, FirstReplacementInASessionKeepsTheOldFilePrivately) {
  const fs::path target = dir_ / "work" / "channels.bin";
  Write(target, "first");
  BackupKeeper keeper(BackupShelf(BackupShelf::DefaultRoot()), 10);
  InstallKeeper(keeper);

  ASSERT_TRUE(Replace(target, "second"));
  ASSERT_TRUE(Replace(target, "third"));
  EXPECT_EQ(Read(target), "third");

  const BackupShelf& shelf = keeper.shelf();
  EXPECT_EQ(shelf.root(), (dir_ / "home/.local/share/Tavrenol/backups").string());
  const auto copies = shelf.copiesOf(target.string());
  // Only the file as it was before the session touched it.
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(Read(copies[0].path), "first");
  EXPECT_EQ(copies[0].size, 5u);
  EXPECT_EQ(fs::path(copies[0].path).extension(), ".bin");
  EXPECT_EQ(fs::path(copies[0].path).parent_path(), fs::path(shelf.folderFor(target.string())));
  // Another user cannot reach the copy: every folder on the way is the user's alone.
  for (const fs::path& folder :
       {fs::path(shelf.root()), fs::path(shelf.root()).parent_path(), fs::path(copies[0].path).parent_path()})
    EXPECT_EQ(ModeOf(folder), 0700u) << folder;

  // A new session keeps the file as the last session left it.
  keeper.forget();
  ASSERT_TRUE(Replace(target, "fourth"));
  const auto after = shelf.copiesOf(target.string());
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(Read(after[0].path), "third");
  EXPECT_GE(after[0].takenMs, after[1].takenMs);
}

TEST_F(BackupShelfTest, WhatIsNotCopied) {
  ::setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
  BackupKeeper keeper(BackupShelf(BackupShelf::DefaultRoot()), 10);
  InstallKeeper(keeper);
  EXPECT_EQ(keeper.shelf().root(), (dir_ / "data/Tavrenol/backups").string());

  const fs::path fresh = dir_ / "work" / "new.bin";  // nothing is replaced
  ASSERT_TRUE(Replace(fresh, "new"));
  fs::create_directories(dir_ / "data/Tavrenol/recovery");
  const fs::path own = dir_ / "data/Tavrenol/recovery/document.bin";  // the editor's own file
  Write(own, "own");
  ASSERT_TRUE(Replace(own, "own again"));
  EXPECT_TRUE(keeper.shelf().copiesOf(fresh.string()).empty());
  EXPECT_TRUE(keeper.shelf().copiesOf(own.string()).empty());

  // No copies at all: nothing is kept, and the save goes on.
  const fs::path target = dir_ / "work" / "kept.bin";
  Write(target, "old");
  keeper.setRetain(0);
  ASSERT_TRUE(Replace(target, "new"));
  EXPECT_TRUE(keeper.shelf().copiesOf(target.string()).empty());
  EXPECT_FALSE(fs::exists(keeper.shelf().root()));
}

TEST_F(BackupShelfTest, RetentionKeepsTheNewestCopiesPerFile) {
  const BackupShelf shelf(BackupShelf::DefaultRoot());
  // Two files of one name in two folders keep apart.
  const fs::path a = dir_ / "work" / "list.xlsx";
  fs::create_directories(dir_ / "other");
  const fs::path b = dir_ / "other" / "list.xlsx";
  Write(b, "b");
  std::string why;
  ASSERT_TRUE(shelf.keep(b.string(), 3, why)) << why;
  for (int i = 0; i < 5; ++i) {
    Write(a, "version " + std::to_string(i));
    ASSERT_TRUE(shelf.keep(a.string(), 3, why)) << why;
  }
  const auto copies = shelf.copiesOf(a.string());
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_EQ(Read(copies[0].path), "version 4");
  EXPECT_EQ(Read(copies[2].path), "version 2");
  EXPECT_NE(shelf.folderFor(a.string()), shelf.folderFor(b.string()));
  ASSERT_EQ(shelf.copiesOf(b.string()).size(), 1u);

  // A link is kept as the file it names.
  const fs::path link = dir_ / "work" / "link.xlsx";
  fs::create_symlink(a, link);
  EXPECT_EQ(shelf.folderFor(link.string()), shelf.folderFor(a.string()));
}

TEST_F(BackupShelfTest, AFileWithAnotherNameIsCopiedNotLinked) {
  // The other name could change the bytes in place after the save.
  const fs::path target = dir_ / "work" / "channels.bin";
  const fs::path other = dir_ / "work" / "other-name.bin";
  Write(target, "old bytes");
  fs::create_hard_link(target, other);
  const BackupShelf shelf(BackupShelf::DefaultRoot());
  std::string why;
  ASSERT_TRUE(shelf.keep(target.string(), 10, why)) << why;
  Write(other, "changed in place");
  const auto copies = shelf.copiesOf(target.string());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(Read(copies[0].path), "old bytes");
  EXPECT_EQ(ModeOf(copies[0].path), 0600u);
  EXPECT_EQ(fs::hard_link_count(copies[0].path), 1u);

  // A file with one name is kept as a second name of its bytes.
  const fs::path single = dir_ / "work" / "single.bin";
  Write(single, "single");
  ASSERT_TRUE(shelf.keep(single.string(), 10, why)) << why;
  EXPECT_EQ(fs::hard_link_count(single), 2u);
}

TEST_F(BackupShelfTest, ACopyThatFailsStopsTheReplacement) {
  const fs::path target = dir_ / "work" / "channels.bin";
  Write(target, "precious");
  // The data folder's place is taken by a file: no copy can be made.
  fs::create_directories(dir_ / "home/.local/share");
  Write(dir_ / "home/.local/share/Tavrenol", "in the way");
  BackupKeeper keeper(BackupShelf(BackupShelf::DefaultRoot()), 10);
  InstallKeeper(keeper);
  std::string error;
  EXPECT_FALSE(Replace(target, "new", &error));
  EXPECT_NE(error.find("Tavrenol"), std::string::npos) << error;
  EXPECT_EQ(Read(target), "precious");
  // Nothing of the attempt is left beside the file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "work"), fs::directory_iterator{}), 1);
}

}  // namespace
}  // namespace tavrenol
