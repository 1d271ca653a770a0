// Backups of replaced files and crash-recovery copies, through the session
// as the window and the command line use them, in a temporary HOME.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "ScriptedHost.h"
#include "TemplateText.h"
#include "UnsavedChange.h"
#include "model/Settings.h"
#include "model/TemplateLoader.h"
#include "session/Backups.h"
#include "session/EditSteps.h"
#include "session/EditorSession.h"
#include "session/Recovery.h"

namespace tavrenol {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTwoSatellites =
    R"(<satellites><sat name="Astra" flags="0" position="192"><tp f="10714000" s="22000000"/></sat>)"
    R"(<sat name="Hotbird" flags="0" position="130"/></satellites>)";

class SafetyNets : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
      if (const char* v = std::getenv(name)) saved_[name] = v;
    fs::create_directories(dir_.path("home"));
    fs::create_directories(dir_.path("run"));
    fs::permissions(dir_.path("run"), fs::perms::owner_all, fs::perm_options::replace);
    ::setenv("HOME", dir_.path("home").c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("XDG_RUNTIME_DIR", dir_.path("run").c_str(), 1);
    paths_.programDirectory = dir_.path("program");
    fs::create_directories(paths_.programDirectory);
    paths_.settingsFile = dir_.path("program/DaduVidedi.ini");
    fs::copy_file(DEFAULT_TEMPLATE, fs::path(paths_.programDirectory) / kDefaultTemplateFileName,
                  fs::copy_options::overwrite_existing);
    session_ = NewSession(host_);
  }
  void TearDown() override {
    session_.reset();
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
      if (saved_.count(name))
        ::setenv(name, saved_[name].c_str(), 1);
      else
        ::unsetenv(name);
  }

  std::unique_ptr<EditorSession> NewSession(test::ScriptedHost& host) {
    auto s = std::make_unique<EditorSession>(host, paths_);
    EXPECT_TRUE(s->startUp());
    return s;
  }
  // A satellite list of two satellites opened as the document.
  std::string OpenList(EditorSession& session) {
    const std::string list = dir_.file("two.xml", kTwoSatellites);
    EXPECT_TRUE(session.openFile(list));
    EXPECT_EQ(Satellites(session).size(), 2u);
    return list;
  }
  static const RecordList& Satellites(const EditorSession& session) { return session.tree().recordsOf(0); }
  static std::string Names(const EditorSession& session) {
    std::string out;
    for (const auto& r : Satellites(session)) out += session.tree().label(r.get()) + ";";
    return out;
  }
  // Deletes the first satellite as one step.
  static void DeleteFirst(EditorSession& session) {
    const RecordParent root(session.definition().rootTables.front().node);
    ASSERT_TRUE(session.applyStep(std::make_unique<RemoveStep>(
        "Delete", root, std::vector<RecordNode*>{Satellites(session).front().get()}, StepFocus::List)));
  }

  test::TempDir dir_;
  SessionPaths paths_;
  test::ScriptedHost host_;
  std::unique_ptr<EditorSession> session_;
  std::map<std::string, std::string> saved_;
};

TEST_F(SafetyNets, TheCopiesToKeepComeFromTheSettingsFile) {
  EXPECT_EQ(BackupCopiesSetting(""), kDefaultBackupCopies);
  EXPECT_EQ(BackupCopiesSetting(paths_.settingsFile), kDefaultBackupCopies);  // no file yet
  for (const auto& [text, expected] : std::vector<std::pair<std::string, std::size_t>>{
           {"3", 3}, {" 25 ", 25}, {"0", 0}, {"many", kDefaultBackupCopies}, {"-2", kDefaultBackupCopies}}) {
    ASSERT_TRUE(WriteProfileString(paths_.settingsFile, kSettingsSection, kBackupCopiesKey, text));
    EXPECT_EQ(BackupCopiesSetting(paths_.settingsFile), expected) << text;
  }
}

TEST_F(SafetyNets, SavesKeepTheFileAsFoundAndARestoreIsOneStep) {
  BackupsKept kept(kDefaultBackupCopies);
  OpenList(*session_);
  const std::string image = dir_.path("channels.bin");
  ASSERT_TRUE(session_->saveAs(image, FileKind::Image));
  EXPECT_TRUE(ListBackups(session_->definition(), image).empty()) << "a new file replaces nothing";
  // This session's own first save made the file: replacing it keeps the copy.
  DeleteFirst(*session_);
  ASSERT_TRUE(session_->commandSave());
  test::MakeUnsavedChange(*session_);
  ASSERT_TRUE(session_->commandSave());
  EXPECT_EQ(Names(*session_), "Hotbird;");

  const std::vector<BackupListing> listed = ListBackups(session_->definition(), image);
  ASSERT_EQ(listed.size(), 1u) << "only the first replacement in a session keeps a copy";
  EXPECT_TRUE(listed[0].readable) << listed[0].why;
  const std::vector<std::pair<std::string, std::size_t>> expected{{"Satellite", 2}, {"SatTransponder", 1}};
  EXPECT_EQ(listed[0].records, expected);
  EXPECT_EQ(listed[0].copy.size, fs::file_size(listed[0].copy.path));

  ASSERT_TRUE(RestoreBackup(*session_, listed[0].copy.path));
  EXPECT_EQ(Names(*session_), "Astra;Hotbird;");
  EXPECT_TRUE(session_->modified());
  EXPECT_EQ(session_->databasePath(), image) << "the next save goes to the document's own file";
  EXPECT_EQ(session_->undoMenuText(), "Undo Restore Backup");
  session_->commandUndo();
  EXPECT_EQ(Names(*session_), "Hotbird;");
  EXPECT_FALSE(session_->modified());
  session_->commandRedo();
  EXPECT_EQ(Names(*session_), "Astra;Hotbird;");
  EXPECT_EQ(RecordCounts(session_->definition(), session_->tree()), expected);

  // A copy that does not read leaves the document and the history alone.
  const std::string broken = dir_.file("broken.bin", "no image");
  host_.messages.clear();
  EXPECT_FALSE(RestoreBackup(*session_, broken));
  EXPECT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(session_->undoMenuText(), "Undo Restore Backup");
}

TEST_F(SafetyNets, ACopyLeftByACrashIsOfferedBackModified) {
  const std::string list = dir_.path("two.xml");
  // The window that crashes: a change, its copy written, then gone without
  // any cleanup.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    test::ScriptedHost host;
    auto session = NewSession(host);
    OpenList(*session);
    DeleteFirst(*session);
    RecoveryCopy copy;
    std::string why;
    ::_exit(copy.update(*session, why) && copy.exists() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  // A copy whose window still runs is not offered.
  {
    OpenList(*session_);
    DeleteFirst(*session_);
    RecoveryCopy running;
    std::string why;
    ASSERT_TRUE(running.update(*session_, why)) << why;
    struct stat st {};
    ASSERT_EQ(::stat(running.imagePath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(fs::path(running.imagePath()).parent_path(),
              fs::path(dir_.path("home/.local/share/Tavrenol/recovery")));
    const auto found = FindLeftRecoveries();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->origin(), list);
    // Undone back to the saved state: nothing left to recover.
    session_->commandUndo();
    ASSERT_TRUE(running.update(*session_, why));
    EXPECT_FALSE(running.exists());
  }

  auto found = FindLeftRecoveries();
  ASSERT_EQ(found.size(), 1u);
  // Another start looking at the same moment does not see it twice.
  EXPECT_TRUE(FindLeftRecoveries().empty());
  test::ScriptedHost host;
  auto fresh = NewSession(host);
  ASSERT_TRUE(RecoverDocument(*fresh, *found[0]));
  EXPECT_EQ(Names(*fresh), "Hotbird;");
  EXPECT_TRUE(fresh->modified());
  EXPECT_EQ(fresh->databasePath(), list);
  EXPECT_EQ(fresh->title(), "two.xml - Tavrenol(datadefinition_m520)");
  EXPECT_NE(fresh->statusText().find(list), std::string::npos) << fresh->statusText();
  found[0]->discard();
  found.clear();
  EXPECT_TRUE(FindLeftRecoveries().empty());
  EXPECT_TRUE(fs::is_empty(dir_.path("home/.local/share/Tavrenol/recovery")));
}

}  // namespace
}  // namespace tavrenol
