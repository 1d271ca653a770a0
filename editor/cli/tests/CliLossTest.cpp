// Conversions and merges that would leave records out: named on standard
// error, nothing written unless --allow-loss, on small lists under a
// template whose tables hold only a few records.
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

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string Tp(const std::string& kHz, const std::string& pol = "0") {
  return "<transponder frequency=\"" + kHz + "\" symbol_rate=\"22000000\" polarization=\"" + pol +
         "\" fec_inner=\"2\" system=\"1\" modulation=\"2\"/>";
}
std::string Sat(const std::string& name, const std::string& pos, const std::string& tps) {
  return "<sat name=\"" + name + "\" flags=\"0\" position=\"" + pos + "\">" + tps + "</sat>";
}

class CliLoss : public ::testing::Test {
 protected:
  void SetUp() override {
    // The default template with room for 2 satellites and 3 transponders.
    std::string xml = ReadFile(DEFAULT_TEMPLATE);
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"Satellite:256:", "\"Satellite:2:"},
                                   {"\"SatTransponder:8192:", "\"SatTransponder:3:"}}) {
      const std::size_t at = xml.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      xml.replace(at, from.size(), to);
    }
    template_ = dir_.file("tiny.xml", xml);
    base_ = list("base.xml", Sat("Astra", "192", Tp("11362000") + Tp("11494000")));
  }
  std::string list(const std::string& name, const std::string& body) {
    return dir_.file(name, "<satellites>" + body + "</satellites>");
  }
  ProgramRun run(std::vector<std::string> args) {
    args.insert(args.end(), {"--template", template_});
    return test::RunProgram(args, dir_.path());
  }
  // The dump's lines of one table ("Satellite," or "SatTransponder,").
  std::vector<std::string> dumped(const std::string& image, const std::string& table) {
    const ProgramRun d = run({"dump", image});
    EXPECT_EQ(d.status, 0) << d.err;
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = d.out.find('\n', at)) != std::string::npos; at = end + 1)
      if (d.out.compare(at, table.size(), table) == 0) lines.push_back(d.out.substr(at, end - at));
    return lines;
  }

  tavrenol::test::TempDir dir_;
  std::string template_;
  std::string base_;
};

// Each way of losing records, through merge and convert: without
// --allow-loss exit 1, the records named, OUTPUT untouched (a new one not
// even created); with it the rest is written, the records still named.
TEST_F(CliLoss, LossIsRefusedUnlessAllowed) {
  const std::string threeSatellites =
      list("three.xml", Sat("Astra", "192", Tp("11362000")) + Sat("Hot Bird", "130", "") +
                            Sat("Eutelsat", "100", Tp("10721000", "1")));
  const std::string badTransponder =
      list("bad.xml", Sat("Astra", "192", Tp("11362000") + Tp("99") + Tp("11494000")));
  const std::string badIni = dir_.file("bad.ini",
                                       "[SATTYPE]\n1=0192\n2=Astra\n[DVB]\n0=3\n1=11362,H,22000,23\n"
                                       "2=99999,V,22000,23\n3=11494,H,22000,23\n");
  std::string many;
  for (int i = 0; i < 14; ++i) many += Sat("Sat " + std::to_string(i), std::to_string(10 + i), "");
  const std::string manySatellites = list("many.xml", many);
  struct Case {
    const char* what;
    std::vector<std::string> args;  // OUTPUT last
    std::vector<std::string> named;
    std::size_t satellites, transponders;  // what --allow-loss writes
  };
  const std::vector<Case> cases = {
      {"merge over the satellites' capacity",
       {"merge", base_, threeSatellites},
       {"Satellite \"Eutelsat\": left out, the table has room for 2",
        "SatTransponder: 1 record left out with the records above them",
        "nothing was written to \"OUTPUT\": 2 records would be left out"},
       2,
       2},
      {"merge over the transponders' capacity",
       {"merge", base_, list("more.xml", Sat("Astra", "192", Tp("10714000") + Tp("10729000")))},
       {"SatTransponder \"10729000\": left out, the table has room for 3"},
       1,
       3},
      {"convert over capacity, many named by a count and the first few",
       {"convert", manySatellites},
       {"Satellite: 12 records left out of 14, the table has room for 2, among them:",
        "  Satellite \"Sat 2\": left out", "  ... and 7 more", "12 records would be left out"},
       2,
       0},
      {"merge of a record out of range",
       {"merge", base_, badTransponder},
       {"bad.xml: Satellite:Astra, transponder 2 skipped: \"Frequency\" is 99, must be 2000000-22000000"},
       1,
       2},
      {"convert of a record out of range",
       {"convert", badTransponder},
       {"bad.xml: Satellite:Astra, transponder 2 skipped: \"Frequency\" is 99, must be 2000000-22000000"},
       1,
       2},
      {"convert of an INI record out of range",
       {"convert", badIni},
       {"bad.ini: Satellite:Astra, transponder 2 skipped: \"Frequency\" is 99999000, must be "
        "2000000-22000000"},
       1,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string fresh = dir_.path("fresh.bin");
    const std::string existing = dir_.file("existing.bin", "keep me");
    for (const std::string& output : {fresh, existing}) {
      std::vector<std::string> args = c.args;
      args.push_back(output);
      const ProgramRun refused = run(args);
      EXPECT_EQ(refused.status, 1) << refused.err;
      for (std::string line : c.named) {
        if (const std::size_t at = line.find("OUTPUT"); at != std::string::npos) line.replace(at, 6, output);
        EXPECT_TRUE(Contains(refused.err, line)) << line << "\n" << refused.err;
      }
      EXPECT_TRUE(refused.out.empty()) << refused.out;
    }
    EXPECT_FALSE(fs::exists(fresh));
    EXPECT_EQ(ReadFile(existing), "keep me");
    for (const auto& e : fs::directory_iterator(dir_.path()))  // no staging left either
      EXPECT_FALSE(e.path().filename().string().starts_with(".fresh")) << e.path();

    std::vector<std::string> args = c.args;
    args.insert(args.end(), {existing, "--allow-loss"});
    const ProgramRun allowed = run(args);
    EXPECT_EQ(allowed.status, 0) << allowed.err;
    EXPECT_TRUE(Contains(allowed.err, c.named.front())) << allowed.err;
    EXPECT_TRUE(Contains(allowed.out, "Saved Tables: ")) << allowed.out;
    EXPECT_EQ(dumped(existing, "Satellite,").size(), c.satellites);
    EXPECT_EQ(dumped(existing, "SatTransponder,").size(), c.transponders);
  }
}

// Two sibling transponders equal in every exported column read back from a
// workbook as one: check lists the second, convert to a workbook refuses
// without --allow-loss and warns with it.
TEST_F(CliLoss, WorkbookRowsThatReadBackMerged) {
  const std::string twins =
      list("twins.xml", Sat("Astra", "192", Tp("11362000") + Tp("11362000") + Tp("11494000")));
  const std::string line =
      "SatTransponder \"11362000\": row 3 of the worksheet \"Satellites\" repeats row 2 (\"11362000\") in "
      "every column; a workbook reads the two back as one record";
  const ProgramRun check = run({"check", twins});
  EXPECT_EQ(check.status, 1) << check.err;
  EXPECT_EQ(check.out, line + "\n");
  EXPECT_EQ(run({"check", base_}).status, 0);

  const std::string workbook = dir_.path("twins.xlsx");
  const ProgramRun refused = run({"convert", twins, workbook});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(Contains(refused.err, line)) << refused.err;
  EXPECT_FALSE(fs::exists(workbook));
  // An image holds both.
  const std::string image = dir_.path("twins.bin");
  ASSERT_EQ(run({"convert", twins, image}).status, 0);
  EXPECT_EQ(dumped(image, "SatTransponder,").size(), 3u);

  const ProgramRun allowed = run({"convert", image, workbook, "--allow-loss"});
  EXPECT_EQ(allowed.status, 0) << allowed.err;
  EXPECT_TRUE(Contains(allowed.err, line)) << allowed.err;
  EXPECT_TRUE(Contains(allowed.err, "1 record repeats the record before it in every exported column"))
      << allowed.err;
  // What the check foretold: the workbook gives two transponders back.
  const std::string again = dir_.path("again.bin");
  ASSERT_EQ(run({"convert", workbook, again}).status, 0);
  EXPECT_EQ(dumped(again, "SatTransponder,").size(), 2u);
}

// A real list through an image and a workbook: the records named as merged
// are exactly those the workbook loses (none, once every transponder
// differs somewhere).
TEST_F(CliLoss, RealListThroughAWorkbookLosesWhatWasNamed) {
  const char* shared = std::getenv("TAVRENOL_SHARED_DATA");
  const fs::path list = fs::path(shared ? shared : "") / "more-lists/openpli-tuxbox-xml_satellites.xml";
  if (!shared || !fs::is_regular_file(list)) GTEST_SKIP() << "real lists not found";
  const auto transponders = [&](const std::string& image) {
    const ProgramRun d = test::RunProgram({"dump", image}, dir_.path());
    EXPECT_EQ(d.status, 0) << d.err;
    std::size_t n = 0;
    for (std::size_t at = d.out.find("\nSatTransponder,"); at != std::string::npos;
         at = d.out.find("\nSatTransponder,", at + 1))
      ++n;
    return n;
  };
  const std::string image = dir_.path("real.bin"), workbook = dir_.path("real.xlsx"),
                    back = dir_.path("back.bin");
  ASSERT_EQ(test::RunProgram({"convert", list.string(), image}, dir_.path()).status, 0);
  const ProgramRun strict = test::RunProgram({"convert", image, workbook}, dir_.path());
  std::size_t named = 0;
  if (strict.status != 0) {
    const std::string marker = "would be left out";
    const std::size_t at = strict.err.find(marker);
    ASSERT_NE(at, std::string::npos) << strict.err;
    const std::size_t number = strict.err.rfind(": ", at) + 2;
    named = std::stoul(strict.err.substr(number));
    EXPECT_FALSE(fs::exists(workbook));
    ASSERT_EQ(test::RunProgram({"convert", image, workbook, "--allow-loss"}, dir_.path()).status, 0);
  }
  ASSERT_EQ(test::RunProgram({"convert", workbook, back}, dir_.path()).status, 0);
  EXPECT_EQ(transponders(back) + named, transponders(image));
}

TEST_F(CliLoss, AllowLossIsAnOptionOfConvertAndMergeOnly) {
  for (const char* command : {"convert", "merge"}) {
    const ProgramRun help = test::RunProgram({command, "--help"}, dir_.path());
    EXPECT_TRUE(Contains(help.out, "--allow-loss")) << help.out;
  }
  EXPECT_TRUE(Contains(test::RunProgram({"--help"}, dir_.path()).out, "--allow-loss"));
  const ProgramRun wrong = test::RunProgram({"check", base_, "--allow-loss"}, dir_.path());
  EXPECT_EQ(wrong.status, 2);
  EXPECT_TRUE(Contains(wrong.err, "unknown option --allow-loss for check")) << wrong.err;
}

}  // namespace
}  // namespace tavrenol::cli
