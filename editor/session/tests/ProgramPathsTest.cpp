#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "TemplateText.h"
#include "session/ProgramPaths.h"

namespace tavrenol {
namespace {

TEST(ProgramPaths, LocationBesideTheProgramOrInTheConfigFolder) {
  test::TempDir dir;
  EXPECT_EQ(DefaultSettingsPath(dir.path()), dir.path("DaduVidedi.ini"));

  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  ::setenv("XDG_CONFIG_HOME", dir.path("config").c_str(), 1);
  EXPECT_EQ(DefaultSettingsPath(dir.path("no/such/folder")), dir.path("config") + "/Tavrenol/DaduVidedi.ini");
  if (old)
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
}

// The build folder keeps the template beside the program, an installed
// program under <prefix>/share/tavrenol; the copy beside wins.
TEST(ProgramPaths, DefaultTemplateBesideTheProgramOrInTheSharedFolder) {
  test::TempDir dir;
  const std::string bin = dir.path("bin");
  std::filesystem::create_directories(bin);
  const std::string beside = bin + "/datadefinition_m520.xml";
  EXPECT_EQ(DefaultTemplatePath(bin), beside) << "named when there is none";

  EXPECT_EQ(DefaultSettingsPath(bin), bin + "/DaduVidedi.ini");

  // Installed: the settings leave the program's folder even when it can be
  // written (root's /usr/bin).
  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  ::setenv("XDG_CONFIG_HOME", dir.path("config").c_str(), 1);
  std::filesystem::create_directories(dir.path("share/tavrenol"));
  const std::string shared = dir.file("share/tavrenol/datadefinition_m520.xml", "<x/>");
  EXPECT_EQ(DefaultTemplatePath(bin), shared);
  EXPECT_EQ(DefaultSettingsPath(bin), dir.path("config") + "/Tavrenol/DaduVidedi.ini");

  dir.file("bin/datadefinition_m520.xml", "<x/>");
  EXPECT_EQ(DefaultTemplatePath(bin), beside);
  EXPECT_EQ(DefaultSettingsPath(bin), bin + "/DaduVidedi.ini");
  if (old)
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
}

// Sets environment variables (nullopt: unsets them) for one scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(std::vector<std::pair<std::string, std::optional<std::string>>> values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name.c_str());
      saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
      Set(name, value);
    }
  }
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) Set(name, value);
  }

 private:
  static void Set(const std::string& name, const std::optional<std::string>& value) {
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

unsigned ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// Without a configuration folder the settings go to a folder of the user's
// own, never to one every user shares.
TEST(ProgramPaths, WithoutAConfigFolderTheSettingsStayPrivate) {
  test::TempDir dir;
  const ScopedEnvironment env(
      {{"XDG_CONFIG_HOME", std::nullopt}, {"HOME", std::nullopt}, {"TMPDIR", dir.path()}});
  const std::string own = dir.path("tavrenol-" + std::to_string(::geteuid()));
  EXPECT_EQ(DefaultSettingsPath(dir.path("no/such/folder")), own + "/DaduVidedi.ini");
  EXPECT_EQ(ModeOf(own), 0700u);
  EXPECT_TRUE(IsPrivateFolder(own));
  // Found again as it was left.
  EXPECT_EQ(PrivateFolder(), own);
}

// A private folder's name taken first by something another user could use
// (an open folder, a link, a file, another user's folder) is refused, and
// the settings are then kept in memory only.
TEST(ProgramPaths, APrivateFolderNameTakenByOthersIsRefused) {
  struct Case {
    const char* what;
    bool needsRoot;  // to give a folder to another user
    void (*take)(const std::string& name, const std::string& elsewhere);
  };
  const Case cases[] = {
      {"open folder", false,
       [](const std::string& name, const std::string&) {
         ASSERT_EQ(::mkdir(name.c_str(), 0777), 0);
         ::chmod(name.c_str(), 0777);
       }},
      {"link to a private folder", false,
       [](const std::string& name, const std::string& elsewhere) {
         ASSERT_EQ(::mkdir(elsewhere.c_str(), 0700), 0);
         std::filesystem::create_symlink(elsewhere, name);
       }},
      {"file", false, [](const std::string& name, const std::string&) { std::ofstream(name) << "x"; }},
      {"another user's folder", true,
       [](const std::string& name, const std::string&) {
         ASSERT_EQ(::mkdir(name.c_str(), 0700), 0);
         ASSERT_EQ(::chown(name.c_str(), 65534, 65534), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsRoot && ::geteuid() != 0) continue;
    test::TempDir dir;
    const ScopedEnvironment env(
        {{"XDG_CONFIG_HOME", std::nullopt}, {"HOME", std::nullopt}, {"TMPDIR", dir.path()}});
    const std::string name = dir.path("tavrenol-" + std::to_string(::geteuid()));
    c.take(name, dir.path("elsewhere"));
    EXPECT_EQ(PrivateFolder(), "");
    EXPECT_EQ(DefaultSettingsPath(dir.path("no/such/folder")), "");
    EXPECT_EQ(RuntimeFolder(), "");
  }
}

// The session's runtime folder is XDG_RUNTIME_DIR only when that is private.
TEST(ProgramPaths, RuntimeFolderIsPrivate) {
  test::TempDir dir;
  const std::string runtime = dir.path("runtime");
  const std::string own = dir.path("tavrenol-" + std::to_string(::geteuid()));
  struct Case {
    const char* what;
    std::optional<std::string> variable;
    unsigned mode;  // of runtime
    bool link;      // the variable names a link to runtime
    bool used;
  };
  const Case cases[] = {
      {"private", runtime, 0700, false, true},         {"unset", std::nullopt, 0700, false, false},
      {"empty", std::string(), 0700, false, false},    {"open to the group", runtime, 0750, false, false},
      {"a link", dir.path("link"), 0700, true, false}, {"missing", dir.path("missing"), 0700, false, false},
  };
  std::filesystem::create_directory(runtime);
  std::filesystem::create_symlink(runtime, dir.path("link"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(::chmod(runtime.c_str(), c.mode), 0);
    const ScopedEnvironment env({{"XDG_RUNTIME_DIR", c.variable}, {"TMPDIR", dir.path()}});
    EXPECT_EQ(RuntimeFolder(), c.used ? runtime : own);
  }
  if (::geteuid() == 0) {
    ASSERT_EQ(::chmod(runtime.c_str(), 0700), 0);
    ASSERT_EQ(::chown(runtime.c_str(), 65534, 65534), 0);
    const ScopedEnvironment env({{"XDG_RUNTIME_DIR", runtime}, {"TMPDIR", dir.path()}});
    EXPECT_EQ(RuntimeFolder(), own) << "another user's runtime folder";
  }
}

TEST(ProgramPaths, ExecutableDirectoryIsKnown) {
  EXPECT_FALSE(ExecutableDirectory().empty());
}

}  // namespace
}  // namespace tavrenol
