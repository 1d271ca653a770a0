// diff and the canonical dump, as build scripts and git run them.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "CliTestSupport.h"
#include "TemplateText.h"

namespace tavrenol::cli {
namespace {

using test::ProgramRun;

std::string Tp(const std::string& kHz, const std::string& pol, const std::string& sr = "22000000") {
  return "<transponder frequency=\"" + kHz + "\" symbol_rate=\"" + sr + "\" polarization=\"" + pol +
         "\" fec_inner=\"2\" system=\"1\" modulation=\"2\"/>";
}
std::string Sat(const std::string& name, const std::string& pos, const std::string& tps) {
  return "<sat name=\"" + name + "\" flags=\"0\" position=\"" + pos + "\">" + tps + "</sat>";
}
std::string List(const std::string& sats) {
  return "<satellites>" + sats + "</satellites>";
}

const std::string kAstra =
    Sat("Astra", "192", Tp("11362000", "0") + Tp("11494000", "0") + Tp("11523000", "1"));
const std::string kHotBird = Sat("Hot Bird", "130", Tp("10719000", "1"));

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

class CliDiffTest : public ::testing::Test {
 protected:
  ProgramRun run(const std::vector<std::string>& args) { return test::RunProgram(args, dir_.path()); }
  std::string file(const std::string& name, const std::string& text) { return dir_.file(name, text); }
  std::string image(const std::string& name, const std::string& list) {
    const std::string out = dir_.path(name);
    const ProgramRun r = run({"convert", file(name + ".xml", list), out});
    EXPECT_EQ(r.status, 0) << r.err;
    return out;
  }
  tavrenol::test::TempDir dir_;
};

TEST_F(CliDiffTest, ExitStatusAndFormsAsDiffGivesThem) {
  const std::string a = file("a.xml", List(kAstra + kHotBird));
  // The same records in another order, in an image.
  const std::string sameImage = image(
      "same.bin",
      List(kHotBird + Sat("Astra", "192", Tp("11523000", "1") + Tp("11494000", "0") + Tp("11362000", "0"))));
  // One symbol rate changed, one transponder added.
  const std::string b = file("b.xml", List(Sat("Astra", "192",
                                               Tp("11362000", "0") + Tp("11494000", "0", "27500000") +
                                                   Tp("11523000", "1") + Tp("12603000", "0")) +
                                           kHotBird));
  const struct {
    std::vector<std::string> args;
    int status;
    std::vector<std::string> out;  // the lines, all of them
    const char* err;
  } cases[] = {
      {{"diff", a, sameImage}, 0, {}, ""},
      {{"diff", a, b},
       1,
       {"~ Satellites / Astra / 11494 H 27500: changed", "    Symbol Rate: \"22000\" -> \"27500\"",
        "+ Satellites / Astra / 12603 H 22000: added", "delivery records: 0 added, 0 removed, 0 changed",
        "transponders: 1 added, 0 removed, 1 changed",
        "services: 0 added, 0 removed, 0 changed, 0 moved, 0 renumbered"},
       ""},
      {{"diff", "--csv", a, b},
       1,
       {"change,level,system,delivery,transponder,service,field,before,after",
        "changed,transponder,Satellites,Astra,11494 H 27500,,Symbol Rate,22000,27500",
        "added,transponder,Satellites,Astra,12603 H 22000,,,,"},
       ""},
      {{"diff", a, dir_.path("missing.xml")}, 2, {}, "cannot read"},
      {{"diff", a}, 2, {}, "diff takes two files, 1 given"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    const ProgramRun r = run(c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(Lines(r.out), c.out);
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
  }
  const ProgramRun json = run({"diff", "--json", a, b});
  EXPECT_EQ(json.status, 1);
  for (const char* part :
       {"\"same\": false", "\"transponder\": {\"added\": 1, \"removed\": 0, \"changed\": 1",
        "\"path\": [\"Astra\", \"11494 H 27500\"], \"changes\": [\"changed\"], \"fields\": "
        "[{\"field\": \"Symbol Rate\", \"before\": \"22000\", \"after\": \"27500\"}]"})
    EXPECT_NE(json.out.find(part), std::string::npos) << part << "\n" << json.out;
}

// Sorted by identity, one line a record: the same records in another order
// give the same lines but for the places of the ones that moved.
TEST_F(CliDiffTest, CanonicalDumpShowsAReorderAsPlaces) {
  const std::string a = image("a.bin", List(kAstra + kHotBird));
  const std::string b = image(
      "b.bin",
      List(kHotBird + Sat("Astra", "192", Tp("11362000", "0") + Tp("11523000", "1") + Tp("11494000", "0"))));
  const ProgramRun da = run({"dump", "--canonical", "--human", a});
  const ProgramRun db = run({"dump", "--canonical", "--human", b});
  ASSERT_EQ(da.status, 0) << da.err;
  ASSERT_EQ(db.status, 0) << db.err;
  const std::vector<std::string> la = Lines(da.out), lb = Lines(db.out);
  ASSERT_EQ(la.size(), 6u) << da.out;
  ASSERT_EQ(lb.size(), la.size()) << db.out;
  EXPECT_TRUE(la[0].starts_with("Satellites / Hot Bird | #2 | Satellite Name=Hot Bird | Longitude=13.0E"))
      << la[0];
  EXPECT_TRUE(lb[0].starts_with("Satellites / Hot Bird | #1 | ")) << lb[0];
  std::set<std::string> differing;
  for (std::size_t i = 0; i < la.size(); ++i) {
    const auto withoutPlace = [](const std::string& s) {
      const std::size_t at = s.find(" | #");
      return s.substr(0, at) + s.substr(s.find(" | ", at + 1));
    };
    EXPECT_EQ(withoutPlace(la[i]), withoutPlace(lb[i]));
    if (la[i] != lb[i]) differing.insert(la[i].substr(0, la[i].find(" | #")));
  }
  EXPECT_EQ(differing, (std::set<std::string>{"Satellites / Hot Bird", "Satellites / Astra",
                                              "Satellites / Astra / 11494 H 22000",
                                              "Satellites / Astra / 11523 V 22000"}));
  const ProgramRun both = run({"dump", "--canonical", "--format", "json", a});
  EXPECT_EQ(both.status, 2);
  EXPECT_NE(both.err.find("--canonical"), std::string::npos) << both.err;
}

}  // namespace
}  // namespace tavrenol::cli
