// The command line keeps the OUTPUT it replaces (unless told not to) and
// writes the channel plan report.
#include <gtest/gtest.h>

#include <filesystem>

#include "CliTestSupport.h"
#include "TemplateText.h"

namespace tavrenol::cli {
namespace {

namespace fs = std::filesystem;
using test::ProgramRun;

constexpr const char* kChannels =
    "Das Erste HD;ARD:11493:HC23M5O35P0S1:S19.2E:22000:5101=27:5102=deu@3:5104:0:10301:1:1019:0\n"
    "ZDF HD;ZDFvision:11362:HC23M5O35P0S1:S19.2E:22000:6110=27:6120=deu@3:6130:0:11110:1:1011:0\n"
    "EinsPlus;ARD:10744:HC56M2S0:S19.2E:22000:301=2:302=deu@3:304:0:28723:1:1051:0\n";

class CliSafetyNets : public ::testing::Test {
 protected:
  ProgramRun run(const std::vector<std::string>& args) {
    test::ChildSetup setup;
    setup.env = {"XDG_DATA_HOME=" + dir_.path("data")};
    return test::RunProgram(args, dir_.path(), setup);
  }
  // The copies kept of files named name.
  std::vector<fs::path> copies(const std::string& name) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& folder : fs::directory_iterator(dir_.path("data/Tavrenol/backups"), ec))
      if (folder.path().filename().string().rfind(name + "-", 0) == 0)
        for (const auto& f : fs::directory_iterator(folder.path())) out.push_back(f.path());
    return out;
  }
  tavrenol::test::TempDir dir_;
  std::string channels_ = dir_.file("channels.conf", kChannels);
};

TEST_F(CliSafetyNets, AReplacedOutputIsKeptUnlessToldNot) {
  const std::string out = dir_.path("out.bin");
  const std::string list = dir_.file("one.ini", "[SATTYPE]\n2=Astra\n[DVB]\n0=1\n1=10714,H,22000,23\n");
  ASSERT_EQ(run({"convert", channels_, out}).status, 0);
  EXPECT_TRUE(copies("out.bin").empty()) << "nothing was replaced";
  const std::string first = test::ReadFile(out);

  ProgramRun r = run({"convert", list, out});
  ASSERT_EQ(r.status, 0) << r.err;
  auto kept = copies("out.bin");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(test::ReadFile(kept[0]), first);
  EXPECT_EQ(kept[0].extension(), ".bin");

  r = run({"convert", channels_, out, "--no-backup"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(copies("out.bin").size(), 1u);
  EXPECT_EQ(test::ReadFile(out), first);
  EXPECT_EQ(run({"dump", out, "--no-backup"}).status, 2) << "only commands that write take it";
}

TEST_F(CliSafetyNets, TheReportAsHtmlAndPdf) {
  const std::string html = dir_.path("plan.html");
  ProgramRun r = run({"report", channels_, html});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Channel plan: Satellite: 3 services\n");
  const std::string page = test::ReadFile(html);
  EXPECT_NE(page.find("<h1>Channel plan: Satellite</h1>"), std::string::npos);
  EXPECT_LT(page.find(">Das Erste HD<"), page.find(">EinsPlus<"));
  EXPECT_NE(page.find("<td>Services</td><td class=\"n\" align=\"right\">3</td>"), std::string::npos) << page;

  const std::string pdf = dir_.path("Plan.PDF");
  r = run({"report", channels_, pdf, "--delivery", "satellite"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string bytes = test::ReadFile(pdf);
  EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
  EXPECT_NE(bytes.find("/Type /Page"), std::string::npos);

  struct Case {
    std::vector<std::string> args;
    int status;
    std::string says;
  };
  for (const Case& c : std::vector<Case>{
           {{"report", channels_, dir_.path("plan.txt")}, 2, "a report is written as .html or .pdf"},
           {{"report", channels_, html, "--delivery", "cable"}, 0, ""},
           {{"report", dir_.file("one.ini", "[SATTYPE]\n2=Astra\n[DVB]\n0=1\n1=10714,H,22000,23\n"), html},
            1,
            "no services"},
           {{"report", channels_}, 2, "report takes two files"}}) {
    r = run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args.back() << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace tavrenol::cli
