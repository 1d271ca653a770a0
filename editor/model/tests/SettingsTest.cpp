/*
 * Tests the INI profile functions and the Settings class. Section and key names match in any case,
 * and the first matching key in a section wins. Values lose their surrounding spaces and quotes,
 * and a length argument or a fixed cap cuts them short. Writing replaces one value, keeps the rest
 * of the file and creates missing folders. A Settings built without a path keeps its values in
 * memory, and each check runs against both kinds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "TemplateText.h"
#include "model/Settings.h"

namespace tavrenol {
namespace {

using test::ReadAll;

TEST(Settings, ReadsLikeTheProfileFunctions) {
  test::TempDir dir;
  // The "[other]" section holds the same key to show that lookup stays inside the asked section;
  // of the two matching keys, the first one, with spaces and quotes stripped, is the one read.
  const std::string ini = dir.file("DaduVidedi.ini",
                                   "; remembered template\n"
                                   "[other]\nTemplatePath=/wrong.xml\n"
                                   "[TAVRENOL]\n  templatepath =  \"/opt/t/first.xml\"  \n"
                                   "TemplatePath=/opt/t/second.xml\n");
  EXPECT_EQ(ReadProfileString(ini, kSettingsSection, kTemplatePathKey), "/opt/t/first.xml");
  EXPECT_EQ(ReadProfileString(ini, kSettingsSection, "Missing", "dflt"), "dflt");
  // A file that does not exist reads as an empty string rather than failing.
  EXPECT_EQ(ReadProfileString(dir.path("absent.ini"), kSettingsSection, kTemplatePathKey), "");
  // A size of 6 cuts "/opt/t/first.xml" to its first six characters, "/opt/t".
  EXPECT_EQ(ReadProfileString(ini, kSettingsSection, kTemplatePathKey, "", 6), "/opt/t");
}

TEST(Settings, WriteKeepsOtherKeysAndReadsBack) {
  test::TempDir dir;
  const std::string ini =
      dir.file("DaduVidedi.ini", "[Window]\nWidth=800\n[Tavrenol]\nTemplatePath=/old.xml\n");
  ASSERT_TRUE(WriteProfileString(ini, kSettingsSection, kTemplatePathKey, "/new dir/t.xml"));
  EXPECT_EQ(ReadProfileString(ini, kSettingsSection, kTemplatePathKey), "/new dir/t.xml");
  // The write touched only its own section, so the Window entry survives.
  EXPECT_EQ(ReadProfileString(ini, "Window", "Width"), "800");
  // The old value is replaced in place, not kept beside the new one.
  EXPECT_EQ(ReadAll(ini).find("/old.xml"), std::string::npos);

  // Neither "sub" nor "folder" exists yet; the write succeeds only if it creates them.
  const std::string fresh = dir.path("sub/folder/DaduVidedi.ini");
  ASSERT_TRUE(WriteProfileString(fresh, kSettingsSection, kTemplatePathKey, "/x.xml"));
  EXPECT_EQ(ReadProfileString(fresh, kSettingsSection, kTemplatePathKey), "/x.xml");
}

// The same keys on a file and in memory read back alike: names ignore case,
// values are cut as the file's readers cut them.
TEST(Settings, InMemoryReadsAsTheFileDoes) {
  test::TempDir dir;
  Settings file(dir.path("DaduVidedi.ini")), memory;
  // One slash, 300 letters and ".xml" make 305 characters, so reads return the first 259.
  const std::string longPath = "/" + std::string(300, 'p') + ".xml";
  for (Settings* s : {&file, &memory}) {
    // Only the in-memory Settings has an empty path.
    SCOPED_TRACE(s->path().empty() ? "memory" : "file");
    EXPECT_EQ(s->read(kSettingsSection, kTemplatePathKey, "dflt"), "dflt");
    ASSERT_TRUE(s->write(kSettingsSection, kTemplatePathKey, "/first.xml"));
    // Different case in the section and key names still hits the entry written just above.
    ASSERT_TRUE(s->write("TAVRENOL", "templatepath", "/second.xml"));
    EXPECT_EQ(s->read(kSettingsSection, kTemplatePathKey), "/second.xml");
    EXPECT_EQ(s->read("Other", kTemplatePathKey), "");
    ASSERT_TRUE(s->write(kSettingsSection, kTemplatePathKey, longPath));
    EXPECT_EQ(s->read(kSettingsSection, kTemplatePathKey), longPath.substr(0, 259));
  }
  EXPECT_TRUE(std::filesystem::exists(dir.path("DaduVidedi.ini")));
}

}  // namespace
}  // namespace tavrenol
