// Scan tables and channel lists on the command line: several inputs into one
// document, a channel list merged into a base, and ".conf" outputs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CliTestSupport.h"
#include "TemplateText.h"
#include "exchange/broadcast/BroadcastList.h"

namespace tavrenol::cli {
namespace {

namespace fs = std::filesystem;
using test::ProgramRun;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

constexpr const char* kRegion =
    "[CHANNEL]\n"
    "\tDELIVERY_SYSTEM = DVBT\n"
    "\tFREQUENCY = 506000000\n"
    "\tBANDWIDTH_HZ = 8000000\n"
    "\tMODULATION = QAM/16\n"
    "\tTRANSMISSION_MODE = 8K\n"
    "\tGUARD_INTERVAL = 1/4\n"
    "\n"
    "[CHANNEL]\n"
    "\tDELIVERY_SYSTEM = DVBT\n"
    "\tFREQUENCY = 522000000\n"
    "\tBANDWIDTH_HZ = 8000000\n"
    "\tMODULATION = QAM/64\n";

constexpr const char* kChannels =
    "Das Erste;ARD:11836:HC34M2S0:S19.2E:27500:101=2:102=deu@3:104:0:28106:1:1101:0\n"
    "ZDF;ZDF:11953:HC34M2S0:S19.2E:27500:110=2:120=deu@3:130:0:28006:1:1079:0\n";

class CliBroadcast : public ::testing::Test {
 protected:
  ProgramRun run(const std::vector<std::string>& args) { return test::RunProgram(args, dir_.path()); }
  std::string dump(const std::string& image) {
    const ProgramRun d = run({"dump", image});
    EXPECT_EQ(d.status, 0) << d.err;
    return d.out;
  }
  tavrenol::test::TempDir dir_;
  std::string region_ = dir_.file("de-Testtown", kRegion);
  std::string channels_ = dir_.file("channels.conf", kChannels);
};

TEST_F(CliBroadcast, SeveralInputsComeIntoOneDocument) {
  const std::string out = dir_.path("all.bin");
  const ProgramRun r = run({"convert", region_, channels_, out});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Contains(r.out, "Imported de-Testtown: 1 delivery record, 2 transponders")) << r.out;
  EXPECT_TRUE(Contains(r.out, "Imported channels.conf: 1 delivery record, 2 transponders")) << r.out;
  const std::string dumped = dump(out);
  for (const char* part : {"Testtown", "Das Erste", "ZDF", "506000"})
    EXPECT_TRUE(Contains(dumped, part)) << part;

  // An image first, then a channel list merged into it.
  const std::string more =
      dir_.file("more.conf", "arte;ARD:11836:HC34M2S0:S19.2E:27500:401=2:402:404:0:28724:1:1101:0\n");
  const std::string out2 = dir_.path("more.bin");
  ASSERT_EQ(run({"convert", out, more, out2}).status, 0);
  const std::string dumped2 = dump(out2);
  EXPECT_TRUE(Contains(dumped2, "arte") && Contains(dumped2, "Das Erste") && Contains(dumped2, "Testtown"));

  // What the editor cannot merge is named, and nothing is written.
  const std::string junk = dir_.file("junk.txt", "Dear diary,\nno channels today.\n");
  const ProgramRun bad = run({"convert", out, junk, dir_.path("never.bin")});
  EXPECT_EQ(bad.status, 1);
  EXPECT_TRUE(Contains(bad.err, "junk.txt")) << bad.err;
  EXPECT_FALSE(fs::exists(dir_.path("never.bin")));
}

TEST_F(CliBroadcast, LeftOutLinesStopTheWriteUnlessAllowed) {
  const std::string list = dir_.file("broken.conf", std::string(kChannels) +
                                                        "broken:line\n"
                                                        "Stream;web:1:S:I:0:0:0:0:0:9:0:0:0\n");
  const std::string base = dir_.path("base.bin");
  ASSERT_EQ(run({"convert", channels_, base}).status, 0);
  const std::string out = dir_.path("out.bin");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"convert", list, out}, std::vector<std::string>{"convert", base, list, out},
        std::vector<std::string>{"merge", base, list, out}}) {
    const ProgramRun r = run(args);
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_TRUE(Contains(r.err, "broken.conf:3: ")) << r.err;
    EXPECT_TRUE(Contains(r.err, "broken.conf:4: ")) << r.err;
    EXPECT_FALSE(fs::exists(out));
  }
  const ProgramRun allowed = run({"convert", list, out, "--allow-loss"});
  ASSERT_EQ(allowed.status, 0) << allowed.err;
  EXPECT_TRUE(Contains(allowed.err, "broken.conf:3: ")) << allowed.err;
  EXPECT_TRUE(Contains(dump(out), "ZDF"));
}

TEST_F(CliBroadcast, ASatelliteZapListTakesItsPositionFromTheCommandLine) {
  const std::string zap = dir_.file("zap.conf",
                                    "Das Erste:11836:h:0:27500:101:102:28106\n"
                                    "ZDF:11953:h:0:27500:110:120:28006\n");
  const std::string out = dir_.path("zap.bin");
  const ProgramRun none = run({"convert", zap, out});
  EXPECT_EQ(none.status, 1);
  EXPECT_TRUE(Contains(none.err, "zap.conf:1: ")) << none.err;
  EXPECT_FALSE(fs::exists(out));
  EXPECT_EQ(run({"convert", zap, out, "--position", "nowhere"}).status, 2);
  const ProgramRun given = run({"convert", zap, out, "--position", "19.2E"});
  ASSERT_EQ(given.status, 0) << given.err;
  const std::string dumped = dump(out);
  EXPECT_TRUE(Contains(dumped, "192") && Contains(dumped, "Das Erste") && Contains(dumped, "ZDF")) << dumped;
}

TEST_F(CliBroadcast, ConfOutputsAreChannelListsThatReadBack) {
  const std::string base = dir_.path("base.bin");
  ASSERT_EQ(run({"convert", channels_, region_, base}).status, 0);

  // Two delivery systems: which one to write must be said.
  const ProgramRun both = run({"convert", base, dir_.path("both.conf")});
  EXPECT_EQ(both.status, 1);
  EXPECT_TRUE(Contains(both.err, "--delivery")) << both.err;
  EXPECT_FALSE(fs::exists(dir_.path("both.conf")));

  struct Case {
    std::vector<std::string> options;
    BroadcastFormat format;
    std::size_t transponders, services;
  };
  for (const Case& c :
       {Case{{"--delivery", "satellite"}, BroadcastFormat::Vdr, 2, 2},
        Case{{"--delivery=satellite", "--format=dvbv5"}, BroadcastFormat::Dvbv5, 2, 2},
        Case{{"--delivery", "terrestrial", "--format", "dvbv5"}, BroadcastFormat::Dvbv5, 2, 0}}) {
    const std::string out = dir_.path("out.conf");
    std::vector<std::string> args{"convert", base, out};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const ProgramRun r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const BroadcastList back = ReadBroadcastList(out);
    ASSERT_TRUE(back.ok) << back.message;
    EXPECT_EQ(back.format, c.format);
    EXPECT_EQ(back.transponders.size(), c.transponders);
    EXPECT_EQ(back.services.size(), c.services);
    fs::remove(out);
  }

  // Transponders without services have no VDR line: refused unless allowed.
  const std::string vdr = dir_.path("regions.conf");
  const ProgramRun bare = run({"convert", base, vdr, "--delivery", "terrestrial"});
  EXPECT_EQ(bare.status, 1);
  EXPECT_TRUE(Contains(bare.err, "2 transponders without services")) << bare.err;
  EXPECT_FALSE(fs::exists(vdr));
  EXPECT_EQ(run({"convert", base, vdr, "--delivery", "terrestrial", "--allow-loss"}).status, 0);

  // merge writes a channel list too; a wrong format is a wrong command line.
  const std::string merged = dir_.path("merged.conf");
  const std::string more =
      dir_.file("more.conf", "arte;ARD:11836:HC34M2S0:S19.2E:27500:401=2:402:404:0:28724:1:1101:0\n");
  ASSERT_EQ(run({"merge", base, more, merged, "--delivery", "satellite"}).status, 0);
  EXPECT_EQ(ReadBroadcastList(merged).services.size(), 3u);
  EXPECT_EQ(run({"convert", base, merged, "--format", "xml"}).status, 2);
}

// OUTPUT is written as its ending says, in any case; an ending that names no
// kind the editor writes is a wrong command line, and nothing is read or
// written.
TEST_F(CliBroadcast, AnOutputsEndingDecidesItsKind) {
  struct Case {
    const char* output;
    int status;
    std::string begins;  // the written file's first bytes; empty: nothing written
  };
  const Case cases[] = {
      {"OUT.XLSX", 0, "PK"}, {"backup.xlsx.bin", 0, "DAOL"}, {"Upper.BIN", 0, "DAOL"},
      {"out.xls", 2, ""},    {"out.txt", 0, "1;Das Erste;"}, {"noending", 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    const std::string out = dir_.path(c.output);
    const ProgramRun r = run({"convert", channels_, out});
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.begins.empty()) {
      EXPECT_TRUE(Contains(
          r.err, "cannot write \"" + out + "\": the editor writes .bin, .xlsx, .conf, .txt files only"))
          << r.err;
      EXPECT_TRUE(r.out.empty()) << r.out;
      EXPECT_FALSE(fs::exists(out));
      continue;
    }
    std::ifstream in(out, std::ios::binary);
    std::string head(c.begins.size(), '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    EXPECT_EQ(head, c.begins);
  }
}

// A channel list opens as a document of its own, as in the editor's Open.
TEST_F(CliBroadcast, DumpOpensAChannelList) {
  const std::string dumped = dump(channels_);
  for (const char* part : {"Das Erste", "ZDF", "11836"}) EXPECT_TRUE(Contains(dumped, part)) << part;
}

// --dry-run prints what would change, the plan's lines included, and
// writes nothing, for a channel list and for a satellite list.
TEST_F(CliBroadcast, ADryRunPrintsThePlanAndWritesNothing) {
  const std::string repeated =
      dir_.file("repeat.conf", std::string(kChannels) +
                                   "Again;ARD:11836:HC34M2S0:S19.2E:27500:201=2:202:204:0:28106:1:1101:0\n");
  const std::string tp = "<transponder frequency=\"%\" symbol_rate=\"22000000\" polarization=\"0\"/>";
  const auto sat = [&](std::initializer_list<const char*> kHz) {
    std::string body = "<satellites><sat name=\"Astra\" flags=\"0\" position=\"192\">";
    for (const char* f : kHz) body += std::string(tp).replace(tp.find('%'), 1, f);
    return body + "</sat></satellites>";
  };
  const std::string base = dir_.file("base.xml", sat({"11362000"}));
  const std::string more = dir_.file("more.xml", sat({"11362000", "11494000"}));
  const struct {
    const char* name;
    std::vector<std::string> args;  // OUTPUT and --dry-run follow
    std::vector<std::string> printed;
  } cases[] = {
      {"convert with a repeated line",
       {"convert", region_, repeated},
       {"Imported repeat.conf: 1 delivery record, 2 transponders (0 found), 2 services (0 updated); 1 entry "
        "repeats an earlier one; not kept: audio languages (2 records)",
        "  repeat.conf:3: repeats the service of line 1"}},
      {"merge of a satellite list", {"merge", base, more}, {"  Satellite Astra", "    added 11494000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = c.args;
    const std::string out = dir_.path("planned.bin");
    args.insert(args.end(), {out, "--dry-run"});
    const ProgramRun r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    for (const std::string& line : c.printed)
      EXPECT_TRUE(Contains(r.out, line + "\n")) << line << "\n" << r.out;
    EXPECT_TRUE(Contains(r.out, "Nothing written to \"" + out + "\" (--dry-run)")) << r.out;
    EXPECT_FALSE(fs::exists(out));
  }
}

}  // namespace
}  // namespace tavrenol::cli
