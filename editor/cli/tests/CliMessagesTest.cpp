// What the program says when an image cannot be read or written: the editor's
// message on one line and its cause on the next, each after the program's
// name, naming the file the person gave.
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

std::uint32_t WordAt(const std::string& bytes, std::size_t offset) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= std::uint32_t(std::uint8_t(bytes.at(offset + i))) << (8 * i);
  return v;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class CliMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* shared = std::getenv("TAVRENOL_SHARED_DATA");
    if (!shared || !*shared || !fs::is_directory(shared)) GTEST_SKIP() << "TAVRENOL_SHARED_DATA not set";
    list_ = (fs::path(shared) / "satellite-lists" / "channelscan-0192.ini").string();
  }
  ProgramRun run(const std::vector<std::string>& args, test::ChildSetup setup = {}) {
    setup.env.push_back("TMPDIR=" + dir_.path());
    return test::RunProgram(args, dir_.path(), setup);
  }

  std::string list_;
  tavrenol::test::TempDir dir_;
};

TEST_F(CliMessagesTest, ADamagedImageSaysWhatIsWrongOnASecondLine) {
  const std::string image = dir_.path("sound.bin");
  ASSERT_EQ(run({"convert", list_, image}).status, 0);
  const std::string bytes = ReadFile(image);
  // The item table: item 0's block ends where item 1's begins.
  const std::string first(bytes.c_str() + 56 + 4);
  const std::string second(bytes.c_str() + 56 + 56 + 4);
  const std::size_t secondBlock = WordAt(bytes, 56 + 36) + WordAt(bytes, 56 + 40);
  std::string damaged = bytes;
  damaged.at(secondBlock + 8) = char(damaged[secondBlock + 8] ^ 0x40);

  struct Case {
    const char* what;
    std::string bytes;
    std::string lines;
  };
  const std::vector<Case> cases = {
      {"cut in the header", bytes.substr(0, 812),
       "tavrenol-cli: Found not the table \"" + first +
           "\"!\ntavrenol-cli: the file ends at byte 812; the header needs 3,644\n"},
      {"a block damaged", damaged,
       "tavrenol-cli: Found not the table \"" + second + "\"!\ntavrenol-cli: block 1 (\"" + second +
           "\") fails its CRC check\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir_.path("damaged.bin");
    WriteFile(path, c.bytes);
    for (const char* command : {"dump", "check"}) {
      const ProgramRun r = run({command, path});
      EXPECT_EQ(r.status, 1);
      EXPECT_TRUE(Contains(r.err, c.lines)) << r.err;
    }
  }
}

// The save goes into a hidden file beside OUTPUT; the message names OUTPUT.
TEST_F(CliMessagesTest, AFailedSaveNamesOutputAndSaysWhy) {
  std::string xml = ReadFile(DEFAULT_TEMPLATE);
  const std::size_t limit = xml.find(":520:0x400000");
  ASSERT_NE(limit, std::string::npos);
  const std::string tight = dir_.file("tight.xml", xml.replace(limit, 13, ":520:0x1000"));
  const std::string output = dir_.file("existing.bin", "keep me");
  test::ChildSetup small;
  small.fileSizeLimit = 4096;  // the image of this list is ten times larger

  struct Case {
    const char* what;
    std::vector<std::string> args;
    test::ChildSetup setup;
    std::string cause;
  };
  const std::vector<Case> cases = {
      {"over the template's size",
       {"convert", list_, output, "--template", tight},
       {},
       "the image is larger than the template's largest image size (4,096 bytes)"},
      {"over the file-size limit", {"convert", list_, output}, small, "File too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramRun r = run(c.args, c.setup);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Contains(r.err, "tavrenol-cli: Failed to save the database \"" + output +
                                    "\"!\ntavrenol-cli: " + c.cause + "\n"))
        << r.err;
    EXPECT_FALSE(Contains(r.err, "/.existing.")) << r.err;
    EXPECT_EQ(ReadFile(output), "keep me");
  }
}

}  // namespace
}  // namespace tavrenol::cli
