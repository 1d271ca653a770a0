// The channel plan on the command line: number, order and stats, and a
// channel order written by convert.
#include <gtest/gtest.h>

#include "CliTestSupport.h"
#include "TemplateText.h"

namespace tavrenol::cli {
namespace {

using test::ProgramRun;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Three services; VDR numbers them 1, 2, 3 in its order.
constexpr const char* kChannels =
    "Das Erste;ARD:11836:HC34M2S0:S19.2E:27500:101=2:102=deu@3:104:0:28106:1:1101:0\n"
    "ZDF;ZDF:11953:HC34M2S0:S19.2E:27500:110=2:120=deu@3:130:0:28006:1:1079:0\n"
    "Radio Eins;RBB:11953:HC34M2S0:S19.2E:27500:0:150=deu:0:0:28007:1:1079:0\n";

class CliPlan : public ::testing::Test {
 protected:
  ProgramRun run(const std::vector<std::string>& args) { return test::RunProgram(args, dir_.path()); }
  // The order an image's services are numbered in, as convert writes it.
  std::string orderOf(const std::string& image) {
    const std::string out = dir_.path("order.txt");
    const ProgramRun r = run({"convert", image, out, "--allow-loss"});
    EXPECT_EQ(r.status, 0) << r.err;
    return tavrenol::test::ReadAll(out);
  }
  tavrenol::test::TempDir dir_;
  std::string channels_ = dir_.file("channels.conf", kChannels);
};

TEST_F(CliPlan, NumberWritesTheNewNumbers) {
  const struct {
    const char* name;
    std::vector<std::string> options;
    const char* order;
    const char* changed;
  } cases[] = {
      {"from 100 in fives",
       {"--first", "100", "--step", "5"},
       "100;Das Erste;1-1101-28106\n105;ZDF;1-1079-28006\n110;Radio Eins;1-1079-28007\n",
       "3 numbers changed"},
      {"radio after TV",
       {"--group", "type", "--group-stride", "1000"},
       "1;Das Erste;1-1101-28106\n2;ZDF;1-1079-28006\n1001;Radio Eins;1-1079-28007\n",
       "1 number changed"},
      {"by name",
       {"--order=name", "--record", "19.2e"},
       "1;Das Erste;1-1101-28106\n2;Radio Eins;1-1079-28007\n3;ZDF;1-1079-28006\n",
       "2 numbers changed"},
      {"cleared", {"--clear"}, "", "3 numbers changed, 3 cleared"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = dir_.path("numbered.bin");
    std::vector<std::string> args = {"number", channels_, out};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const ProgramRun r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Contains(r.out, c.changed)) << r.out;
    EXPECT_EQ(orderOf(out), c.order);
  }
}

TEST_F(CliPlan, OrderFailsAboveTheUnmatchedShare) {
  const std::string reference = dir_.file("ref.txt",
                                          "\xEF\xBB\xBF"
                                          "7;Zweites;1-1079-28006\n"
                                          "8;Radio Eins;9-9-9\n"
                                          "9;Nobody;9-9-8\n"
                                          "10;Nobody else;9-9-7\n");
  const std::string out = dir_.path("ordered.bin");
  const ProgramRun refused = run({"order", channels_, reference, out, "--max-unmatched", "40"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(Contains(refused.out, "Matched: 1 by ids, 1 by name; unmatched: 2 of 4 entries"))
      << refused.out;
  EXPECT_TRUE(Contains(refused.err, "ref.txt:3: no service for 9 \"Nobody\"")) << refused.err;
  EXPECT_FALSE(std::filesystem::exists(out));

  const ProgramRun r = run({"order", channels_, reference, out, "--max-unmatched=50", "--unlisted", "after"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(orderOf(out), "7;ZDF;1-1079-28006\n8;Radio Eins;1-1079-28007\n9;Das Erste;1-1101-28106\n");
}

TEST_F(CliPlan, StatsAndWrongCommandLines) {
  const ProgramRun text = run({"stats", channels_});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_TRUE(Contains(text.out, "19.2E: 2 transponders, 3 services")) << text.out;
  const ProgramRun json = run({"stats", channels_, "--json", "--delivery", "satellite"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_TRUE(Contains(json.out, "\"radio\": 1, \"data\": 0")) << json.out;

  const struct {
    std::vector<std::string> args;
    const char* why;
  } wrong[] = {
      {{"number", "a.bin", "b.bin", "--taken", "maybe"}, "unknown value \"maybe\" for --taken"},
      {{"number", "a.bin", "b.bin", "--step", "0"}, "--step needs a whole number of at least 1"},
      {{"number", "a.bin", "b.bin", "--clear", "--close-gaps"}, "exclude each other"},
      {{"order", "a.bin", "b.txt"}, "order takes three files, 2 given"},
      {{"order", "a.bin", "r.txt", "b.bin", "--max-unmatched", "101"}, "from 0 to 100"},
      {{"stats", "a.bin", "--first", "1"}, "unknown option --first for stats"},
  };
  for (const auto& w : wrong) {
    const ProgramRun r = run(w.args);
    EXPECT_EQ(r.status, 2) << w.why;
    EXPECT_TRUE(Contains(r.err, w.why)) << r.err;
  }
}

TEST_F(CliPlan, AnOrderOfUnnumberedServicesFollowsTheLossRule) {
  const std::string cleared = dir_.path("cleared.bin");
  ASSERT_EQ(run({"number", channels_, cleared, "--clear"}).status, 0);
  const std::string out = dir_.path("order.txt");
  const ProgramRun refused = run({"convert", cleared, out});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(Contains(refused.err, "3 services without a number")) << refused.err;
  EXPECT_FALSE(std::filesystem::exists(out));
  const ProgramRun r = run({"convert", cleared, out, "--allow-loss"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(tavrenol::test::ReadAll(out), "");
}

}  // namespace
}  // namespace tavrenol::cli
