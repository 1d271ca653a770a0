// Real XML lists through every format the program writes: list to image,
// image to workbook, workbook to image, with the same records at the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CliTestSupport.h"
#include "TemplateText.h"

namespace tavrenol::cli {
namespace {

namespace fs = std::filesystem;
using test::ProgramRun;

class XmlRoundTrip : public ::testing::Test {
 protected:
  ProgramRun run(const std::vector<std::string>& args) {
    return test::RunProgram(args, dir_.path(), {{"HOME=" + dir_.path(), "TMPDIR=" + dir_.path()}});
  }
  tavrenol::test::TempDir dir_;
};

TEST_F(XmlRoundTrip, ImageWorkbookImageKeepsEveryRecord) {
  const char* shared = std::getenv("TAVRENOL_SHARED_DATA");
  if (!shared || !*shared || !fs::is_directory(shared)) GTEST_SKIP() << "TAVRENOL_SHARED_DATA not set";
  for (const char* list :
       {"more-lists/openpli-tuxbox-xml_satellites.xml", "satellite-lists/oe-alliance-2013_satellites.xml"}) {
    SCOPED_TRACE(list);
    const std::string first = dir_.path("first.bin"), book = dir_.path("book.xlsx"),
                      second = dir_.path("second.bin");
    for (const auto& [from, to] : {std::pair{(fs::path(shared) / list).string(), first},
                                   std::pair{first, book}, std::pair{book, second}}) {
      const ProgramRun r = run({"convert", from, to});
      ASSERT_EQ(r.status, 0) << from << " -> " << to << "\n" << r.err;
      EXPECT_EQ(r.err, "") << from << " -> " << to;
    }
    const ProgramRun before = run({"dump", first});
    const ProgramRun after = run({"dump", second});
    ASSERT_EQ(before.status, 0) << before.err;
    ASSERT_EQ(after.status, 0) << after.err;
    // The multistream fields are there to be kept.
    ASSERT_NE(before.out.find("Input Stream ID"), std::string::npos) << before.out.substr(0, 400);
    EXPECT_EQ(before.out, after.out);
  }
}

}  // namespace
}  // namespace tavrenol::cli
