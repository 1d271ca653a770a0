// The program as a build script runs it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "CliTestSupport.h"
#include "TemplateText.h"

namespace tavrenol::cli {
namespace {

namespace fs = std::filesystem;
using test::ProgramRun;
using test::ReadFile;
using test::WriteFile;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class CliProcessTest : public ::testing::Test {
 protected:
  ProgramRun run(const std::vector<std::string>& args) { return test::RunProgram(args, dir_.path()); }
  tavrenol::test::TempDir dir_;
};

TEST_F(CliProcessTest, HelpAndVersion) {
  const ProgramRun help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* command : {"convert INPUT OUTPUT", "info IMAGE", "dump IMAGE", "Exit status"})
    EXPECT_TRUE(Contains(help.out, command)) << help.out;
  for (const char* command : {"convert", "info", "dump"}) {
    const ProgramRun h = run({command, "--help"});
    EXPECT_EQ(h.status, 0);
    EXPECT_TRUE(Contains(h.out, std::string("Usage: tavrenol-cli ") + command)) << h.out;
  }
  const ProgramRun version = run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.starts_with("tavrenol-cli (Tavrenol) ")) << version.out;
}

TEST_F(CliProcessTest, WrongCommandLinesExitWithTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const std::vector<Case> cases = {
      {{}, "no command given"},
      {{"frobnicate"}, "unknown command \"frobnicate\""},
      {{"info"}, "info takes one file, 0 given"},
      {{"convert", "a.xml"}, "convert takes two files, 1 given"},
      {{"info", "a.bin", "--template", "t.xml"}, "unknown option --template for info"},
      {{"dump", "a.bin", "--format", "xml"}, "unknown format \"xml\""},
      {{"dump", "a.bin", "--template"}, "option --template needs a value"},
  };
  for (const Case& c : cases) {
    const ProgramRun r = run(c.args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_TRUE(Contains(r.err, c.message)) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
}

TEST_F(CliProcessTest, InfoOnASoundImage) {
  const std::string image = dir_.path("sound.bin");
  ASSERT_EQ(test::WriteLibraryImage(image, true), 0);
  const ProgramRun r = run({"info", image});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.err.empty()) << r.err;
  for (const char* line : {"Storage name: TestStore\n", "Version tag: KV02\n", "Compress flag: 1\n",
                           "Image stamp: 520 (0x00000208)\n", "Item count: 2\n"})
    EXPECT_TRUE(Contains(r.out, line)) << r.out;
  EXPECT_TRUE(Contains(r.out, "52 4c 01 02 03")) << r.out;  // the compressor's properties
}

TEST_F(CliProcessTest, InfoRefusesADamagedImage) {
  const std::string image = dir_.path("damaged.bin");
  ASSERT_EQ(test::WriteLibraryImage(image, false), 0);
  std::string bytes = ReadFile(image);
  bytes[bytes.size() - 100] ^= 0x40;  // inside the last block, "Beta"
  WriteFile(image, bytes);
  const ProgramRun r = run({"info", image});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(Contains(r.err, "item 1 \"Beta\": block CRC")) << r.err;
  EXPECT_TRUE(Contains(r.err, "the image is damaged")) << r.err;
  EXPECT_TRUE(Contains(r.out, "Item count: 2")) << r.out;  // the header is still shown
}

TEST_F(CliProcessTest, InfoRefusesWhatIsNoImage) {
  const ProgramRun missing = run({"info", dir_.path("missing.bin")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(Contains(missing.err, "cannot open")) << missing.err;
  const ProgramRun text = run({"info", dir_.file("notes.bin", std::string(4000, 'n'))});
  EXPECT_EQ(text.status, 1);
  EXPECT_TRUE(Contains(text.err, "not a database image")) << text.err;
}

}  // namespace
}  // namespace tavrenol::cli
