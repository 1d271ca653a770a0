#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "TemplateText.h"
#include "model/Settings.h"

namespace tavrenol {
namespace {

using test::ReadAll;

TEST(Settings, ReadsLikeTheProfileFunctions) {
  test::TempDir dir;
  const std::string ini = dir.file("DaduVidedi.ini",
                                   "; remembered template\n"
                                   "[other]\nTemplatePath=/wrong.xml\n"
                                   "[TAVRENOL]\n  templatepath =  \"/opt/t/first.xml\"  \n"
                                   "TemplatePath=/opt/t/second.xml\n");
  EXPECT_EQ(ReadProfileString(ini, kSettingsSection, kTemplatePathKey), "/opt/t/first.xml");
  EXPECT_EQ(ReadProfileString(ini, kSettingsSection, "Missing", "dflt"), "dflt");
  EXPECT_EQ(ReadProfileString(dir.path("absent.ini"), kSettingsSection, kTemplatePathKey), "");
  EXPECT_EQ(ReadProfileString(ini, kSettingsSection, kTemplatePathKey, "", 6), "/opt/t");
}

TEST(Settings, WriteKeepsOtherKeysAndReadsBack) {
  test::TempDir dir;
  const std::string ini =
      dir.file("DaduVidedi.ini", "[Window]\nWidth=800\n[Tavrenol]\nTemplatePath=/old.xml\n");
  ASSERT_TRUE(WriteProfileString(ini, kSettingsSection, kTemplatePathKey, "/new dir/t.xml"));
  EXPECT_EQ(ReadProfileString(ini, kSettingsSection, kTemplatePathKey), "/new dir/t.xml");
  EXPECT_EQ(ReadProfileString(ini, "Window", "Width"), "800");
  EXPECT_EQ(ReadAll(ini).find("/old.xml"), std::string::npos);

  const std::string fresh = dir.path("sub/folder/DaduVidedi.ini");
  ASSERT_TRUE(WriteProfileString(fresh, kSettingsSection, kTemplatePathKey, "/x.xml"));
  EXPECT_EQ(ReadProfileString(fresh, kSettingsSection, kTemplatePathKey), "/x.xml");
}

}  // namespace
}  // namespace tavrenol
