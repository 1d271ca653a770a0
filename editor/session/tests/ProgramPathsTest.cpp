#include <gtest/gtest.h>

#include <cstdlib>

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

TEST(ProgramPaths, ExecutableDirectoryIsKnown) {
  EXPECT_FALSE(ExecutableDirectory().empty());
}

}  // namespace
}  // namespace tavrenol
