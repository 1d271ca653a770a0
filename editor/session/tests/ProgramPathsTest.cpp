#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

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

TEST(ProgramPaths, ExecutableDirectoryIsKnown) {
  EXPECT_FALSE(ExecutableDirectory().empty());
}

}  // namespace
}  // namespace tavrenol
