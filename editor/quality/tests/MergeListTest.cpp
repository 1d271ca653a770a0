// Merging satellite lists into open records: each rule on small lists, then
// real lists from others.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "QualityFixture.h"
#include "TemplateText.h"
#include "exchange/Exchange.h"
#include "model/TemplateLoader.h"
#include "quality/MergeChecklist.h"
#include "quality/MergeList.h"
#include "quality/QualityCommands.h"
#include "quality/Validation.h"

namespace tavrenol {
namespace {

// The open records: two satellites, the first with two transponders, a
// service on the first transponder and a scanned network id on it.
constexpr const char* kBase = R"(<satellites>
  <sat name="19.2E Astra" flags="0" position="192">
    <transponder frequency="11362000" symbol_rate="22000000" polarization="0" fec_inner="2" system="1" modulation="2"/>
    <transponder frequency="11494000" symbol_rate="22000000" polarization="0" fec_inner="2" system="1" modulation="2"/>
  </sat>
  <sat name="13.0E Hot Bird" flags="0" position="130">
    <transponder frequency="10719000" symbol_rate="27500000" polarization="1" fec_inner="3" system="0" modulation="1"/>
  </sat>
</satellites>)";

class MergeList : public test::QualityFixture {
 protected:
  void SetUp() override {
    QualityFixture::SetUp();
    ASSERT_EQ(ImportXmlSatelliteList(def_, tree_, dir_.file("base.xml", kBase)).end,
              ImportResult::End::Completed);
    RecordNode* tp = tree_.recordsOf(0)[0]->children()[0].get();
    Service(tp, "1", "Das Erste");
    FieldTexts texts = tp->texts();
    texts[static_cast<std::size_t>(Field(1, "Original Network ID"))] = "1";
    tree_.setTexts(tp, texts);
  }
  std::string List(const std::string& body, const std::string& name = "list.xml") {
    return dir_.file(name, "<satellites>" + body + "</satellites>");
  }
  test::TempDir dir_;
};

std::string Tp(const std::string& kHz, const std::string& pol, const std::string& sr = "22000000") {
  return "<transponder frequency=\"" + kHz + "\" symbol_rate=\"" + sr + "\" polarization=\"" + pol +
         "\" fec_inner=\"2\" system=\"1\" modulation=\"2\"/>";
}
std::string Sat(const std::string& name, const std::string& pos, const std::string& tps,
                const std::string& flags = "0") {
  return "<sat name=\"" + name + "\" flags=\"" + flags + "\" position=\"" + pos + "\">" + tps + "</sat>";
}

TEST_F(MergeList, Rules) {
  const std::string astra = Tp("11362000", "0") + Tp("11494000", "0");
  const struct {
    const char* name;
    std::string list;
    bool removeMissing;
    std::vector<std::string> preview;
  } cases[] = {
      {"the same records change nothing", Sat("19.2E Astra", "192", astra), false, {}},
      {"a matched transponder takes the list's values",
       Sat("19.2E Astra", "192", Tp("11363500", "0", "27500000") + Tp("11494000", "0")),
       false,
       {"Satellite 19.2E Astra",
        "  changed 11362000: Frequency 11362000 -> 11363500, Symbol Rate 22000000 -> 27500000"}},
      {"other polarisation or beyond the tolerance: added in the list's order",
       Sat("19.2E Astra", "192", astra + Tp("11362000", "1") + Tp("11498001", "0")),
       false,
       {"Satellite 19.2E Astra", "  added 11362000", "  added 11498001"}},
      {"input stream 0 is the single stream the open records hold as none",
       Sat("19.2E Astra", "192",
           "<transponder frequency=\"11362000\" symbol_rate=\"22000000\" polarization=\"0\" fec_inner=\"2\" "
           "system=\"1\" modulation=\"2\" is_id=\"0\"/>" +
               Tp("11494000", "0")),
       false,
       {"Satellite 19.2E Astra", "  changed 11362000: Input Stream ID 256 -> 0"}},
      {"a satellite is matched by position, its name taken from the list",
       Sat("Astra 1N", "192", astra),
       false,
       {"Satellite 19.2E Astra", "  Satellite Name: 19.2E Astra -> Astra 1N"}},
      {"a new satellite west of Greenwich",
       Sat("30.0W Hispasat", "-300", Tp("10730000", "1")),
       false,
       {"New satellite 30.0W Hispasat", "  added 10730000"}},
      {"missing transponders stay", Sat("19.2E Astra", "192", Tp("11494000", "0")), false, {}},
      {"missing transponders go when asked",
       Sat("19.2E Astra", "192", Tp("11494000", "0")),
       true,
       {"Satellite 19.2E Astra", "  removed 11362000"}},
      {"a value out of range skips its record",
       Sat("19.2E Astra", "192", astra + Tp("99", "0")) + Sat("Bad flags", "100", Tp("11000000", "0"), "300"),
       false,
       {"Satellite:19.2E Astra, transponder 3 skipped: \"Frequency\" is 99, must be 2000000-22000000",
        "Satellite:Bad flags skipped: \"Scan Flags\" is 300, must be 0-255"}},
      {"a skipped transponder holds the removal back",
       Sat("19.2E Astra", "192", Tp("11494000", "0") + Tp("99", "0")),
       true,
       {"Satellite 19.2E Astra", "  missing transponders kept: some of the list's were skipped",
        "Satellite:19.2E Astra, transponder 2 skipped: \"Frequency\" is 99, must be 2000000-22000000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MergeOptions options;
    options.removeMissing = c.removeMissing;
    const MergePlan plan = PlanMerge(def_, tree_, List(c.list), options);
    ASSERT_TRUE(plan.ok) << plan.message;
    EXPECT_EQ(DescribeMerge(plan), c.preview);
  }
}

TEST_F(MergeList, ApplyKeepsServicesAndUnlistedFields) {
  const std::string list =
      Sat("13.0E Hot Bird", "130", Tp("10719000", "1", "29900000") + Tp("10723000", "0")) +
      Sat("19.2E Astra", "192", Tp("11363000", "0", "23000000")) +
      Sat("28.2E Astra 2", "282", Tp("10714000", "0"));
  MergeOptions options;
  options.removeMissing = true;
  const MergePlan plan = PlanMerge(def_, tree_, List(list), options);
  ASSERT_TRUE(plan.ok);
  EXPECT_EQ(SummarizeMerge(plan.counts),
            "Satellites: 1 added, 0 changed; transponders: 2 added, 2 changed, 1 removed; skipped: 0");
  EXPECT_FALSE(session_.modified());  // planning changes nothing
  const MergeCounts done = ApplyMergePlan(session_, plan);
  EXPECT_EQ(SummarizeMerge(done), SummarizeMerge(plan.counts));
  EXPECT_TRUE(session_.modified());

  const RecordList& sats = tree_.recordsOf(0);
  ASSERT_EQ(sats.size(), 3u);
  EXPECT_EQ(tree_.label(sats[2].get()), "28.2E Astra 2");
  const RecordNode* astraTp = sats[0]->children().at(0).get();
  ASSERT_EQ(sats[0]->children().size(), 1u);  // 11494000 went
  EXPECT_EQ(astraTp->texts()[static_cast<std::size_t>(Field(1, "Frequency"))], "11363000");
  EXPECT_EQ(astraTp->texts()[static_cast<std::size_t>(Field(1, "Symbol Rate"))], "23000000");
  EXPECT_EQ(astraTp->texts()[static_cast<std::size_t>(Field(1, "Original Network ID"))], "1");
  ASSERT_EQ(astraTp->children().size(), 1u);
  EXPECT_EQ(tree_.label(astraTp->children()[0].get()), "Das Erste");
  ASSERT_EQ(sats[1]->children().size(), 2u);
  EXPECT_EQ(tree_.label(sats[1]->children()[1].get()), "10723000");
  EXPECT_TRUE(Validate(def_, tree_).empty());

  // Merging the same list again finds nothing to do.
  const MergePlan again = PlanMerge(def_, tree_, List(list), options);
  ASSERT_TRUE(again.ok);
  EXPECT_TRUE(again.satellites.empty()) << DescribeMerge(again).front();
  EXPECT_FALSE(again.counts.any());
}

// Changes the person left out stay out of the counts and of the records,
// and the choice holds when the list is planned again.
TEST_F(MergeList, LeftOutChangesAreNotApplied) {
  const std::string list =
      Sat("13.0E Hot Bird", "130", Tp("10719000", "1", "29900000") + Tp("10723000", "0")) +
      Sat("19.2E Astra", "192", Tp("11363000", "0", "23000000")) +
      Sat("28.2E Astra 2", "282", Tp("10714000", "0"));
  MergeOptions options;
  options.removeMissing = true;
  RecordNode* astra = tree_.recordsOf(0)[0].get();
  options.leftOut.removals.insert(astra->children()[1].get());  // 11494000 stays
  options.leftOut.transponders.insert({0, 1});                  // 10723000 is not added
  options.leftOut.satellites.insert(2);                         // Astra 2 is not added
  const MergePlan plan = PlanMerge(def_, tree_, List(list), options);
  ASSERT_TRUE(plan.ok);
  EXPECT_EQ(SummarizeMerge(plan.counts),
            "Satellites: 0 added, 0 changed; transponders: 0 added, 2 changed, 0 removed; skipped: 0");
  ApplyMergePlan(session_, plan);
  const RecordList& sats = tree_.recordsOf(0);
  ASSERT_EQ(sats.size(), 2u);
  ASSERT_EQ(sats[0]->children().size(), 2u);
  EXPECT_EQ(sats[0]->children()[0]->texts()[static_cast<std::size_t>(Field(1, "Frequency"))], "11363000");
  ASSERT_EQ(sats[1]->children().size(), 1u);
  EXPECT_EQ(sats[1]->children()[0]->texts()[static_cast<std::size_t>(Field(1, "Symbol Rate"))], "29900000");
}

// The preview's checklist: ticks go from a satellite to its rows and back,
// and what stays unticked is left out of the merge, also when the same list
// is planned again.
TEST_F(MergeList, ChecklistLeavesOutWhatIsUnticked) {
  const std::string path =
      List(Sat("19.2E Astra", "192", Tp("11363000", "0", "23000000") + Tp("12000000", "0")) +
           Sat("28.2E Astra 2", "282", Tp("10714000", "0")));
  MergeOptions options;
  options.removeMissing = true;
  const MergePlan whole = PlanMerge(def_, tree_, path, options);
  ASSERT_TRUE(whole.ok);
  MergeChecklist checklist(whole, {});
  std::vector<std::string> rows;
  for (const MergeChecklistSatellite& sat : checklist.satellites()) {
    rows.push_back(std::to_string(sat.listIndex) + (sat.existing ? " " : " new ") + sat.label);
    for (const MergeChecklistRow& row : sat.rows)
      rows.push_back(std::string("  ") + "FACR"[static_cast<int>(row.kind)] + " " +
                     std::to_string(row.transponder) + " " + row.label +
                     (row.changes.empty() ? "" : ": " + row.changes));
  }
  // Rows: F fields, A added, C changed, R removed; then the transponder's
  // place in the list.
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "0 19.2E Astra", "  A 1 12000 H 22000",
                      "  C 0 11362 H 22000: Frequency 11362 -> 11363, Symbol Rate 22000 -> 23000",
                      "  R -1 11494 H 22000", "1 new 28.2E Astra 2", "  A 0 10714 H 22000"}));
  const RecordNode* missing = tree_.recordsOf(0)[0]->children()[1].get();

  enum Act { None, Row, Satellite };
  const struct {
    const char* name;
    Act act;
    std::size_t satellite, row;
    bool on;
    const char* states;  // per satellite: T ticked, P partly, U unticked
    const char* out;     // what leftOut() names
  } steps[] = {
      {"all ticked", None, 0, 0, true, "TT", ""},
      {"an added transponder out", Row, 0, 0, false, "PT", "tp 0:1"},
      {"the new satellite out, with its rows", Satellite, 1, 0, false, "PU", "sat 1 tp 0:1 tp 1:0"},
      {"the removal out", Row, 0, 2, false, "PU", "sat 1 tp 0:1 tp 1:0 removal"},
      {"the last row out: the satellite too", Row, 0, 1, false, "UU",
       "sat 0 sat 1 tp 0:0 tp 0:1 tp 1:0 removal"},
      {"the satellite back, with its rows", Satellite, 0, 0, true, "TU", "sat 1 tp 1:0"},
      {"a row brings its satellite back", Row, 1, 0, true, "TT", ""},
  };
  const auto describe = [missing](const MergeLeaveOut& out) {
    std::string text;
    const auto add = [&text](const std::string& word) { text += (text.empty() ? "" : " ") + word; };
    for (int s : out.satellites) add("sat " + std::to_string(s));
    for (int s : out.satelliteFields) add("fields " + std::to_string(s));
    for (const auto& [s, t] : out.transponders) add("tp " + std::to_string(s) + ":" + std::to_string(t));
    for (const RecordNode* r : out.removals) add(r == missing ? "removal" : "other removal");
    return text;
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.act == Row) checklist.tickRow(step.satellite, step.row, step.on);
    if (step.act == Satellite) checklist.tickSatellite(step.satellite, step.on);
    std::string states;
    for (std::size_t s = 0; s < checklist.satellites().size(); ++s)
      states += "UPT"[static_cast<int>(checklist.state(s))];
    EXPECT_EQ(states, step.states);
    const MergeLeaveOut out = checklist.leftOut();
    EXPECT_EQ(describe(out), step.out);
    // Planned again with the choice, the list leaves out the same, and its
    // checklist comes back ticked as this one is.
    MergeOptions again = options;
    again.leftOut = out;
    EXPECT_EQ(SummarizeMerge(PlanMerge(def_, tree_, path, again)), SummarizeMerge(LeaveOut(whole, out)));
    const MergeChecklist replanned(whole, out);
    for (std::size_t s = 0; s < checklist.satellites().size(); ++s) {
      EXPECT_EQ(replanned.state(s), checklist.state(s));
      for (std::size_t r = 0; r < checklist.satellites()[s].rows.size(); ++r)
        EXPECT_EQ(replanned.satellites()[s].rows[r].ticked, checklist.satellites()[s].rows[r].ticked);
    }
  }
}

TEST_F(MergeList, RefusedLists) {
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {dir_.file("list.txt", "x"), "Choose an XML or INI satellite list!"},
      {dir_.path("missing.xml"), "Failed to open the xml data file!\nNo such file or directory"},
      {dir_.file("wrong.xml", "<Satellites/>"), "Invalid the XML file!"},
      {dir_.file("empty.ini", "[DVB]\n0=1\n"), "Found not valid satellite information"},
  };
  for (const auto& c : cases) {
    const MergePlan plan = PlanMerge(def_, tree_, c.path);
    EXPECT_FALSE(plan.ok) << c.path;
    EXPECT_EQ(plan.message, c.message);
    EXPECT_EQ(ApplyMergePlan(session_, plan).any(), false);
  }
  EXPECT_FALSE(session_.modified());
}

TEST_F(MergeList, IniListsMatchTheirSatelliteByName) {
  const std::string ini = dir_.file("astra.ini",
                                    "[SATTYPE]\n1=0192\n2=19.2e astra\n[DVB]\n0=3\n1=11362,H,22000,23\n"
                                    "2=11495,H,22000,23\n3=99999,V,22000,23\n");
  const MergePlan plan = PlanMerge(def_, tree_, ini);
  ASSERT_TRUE(plan.ok) << plan.message;
  EXPECT_EQ(
      DescribeMerge(plan),
      (std::vector<std::string>{"Satellite 19.2E Astra", "  changed 11494000: Frequency 11494000 -> 11495000",
                                "Satellite:19.2e astra, transponder 3 skipped: \"Frequency\" is 99999000, "
                                "must be 2000000-22000000"}));
}

// The preview says per table how many records the merge would leave without
// room, counting what it adds and removes; under the default template's
// chain with room for 2 satellites and 3 transponders.
TEST(MergeCapacity, PreviewNamesTheTablesThatWouldOverflow) {
  std::ifstream in(DEFAULT_TEMPLATE);
  std::string xml((std::istreambuf_iterator<char>(in)), {});
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"Satellite:256:", "\"Satellite:2:"},
                                 {"\"SatTransponder:8192:", "\"SatTransponder:3:"}}) {
    const std::size_t at = xml.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    xml.replace(at, from.size(), to);
  }
  DataDefinition def;
  ASSERT_TRUE(LoadTemplateFromMemory(xml.data(), xml.size(), def).ok);
  test::TempDir dir;
  const auto list = [&](const std::string& body) {
    return dir.file("list.xml", "<satellites>" + body + "</satellites>");
  };
  RecordTree tree(def);
  tree.reset();
  ASSERT_EQ(
      ImportXmlSatelliteList(def, tree, list(Sat("Astra", "192", Tp("11362000", "0") + Tp("11494000", "0"))))
          .end,
      ImportResult::End::Completed);

  const struct {
    const char* name;
    std::string list;
    bool removeMissing;
    std::vector<std::string> lines;  // the preview's last lines
    std::string summaryEnd;
  } cases[] = {
      {"what fits says nothing",
       Sat("Hot Bird", "130", Tp("10719000", "1")),
       false,
       {"  added 10719000"},
       "skipped: 0"},
      {"a satellite and a transponder too many",
       Sat("Hot Bird", "130", Tp("10719000", "1")) + Sat("Eutelsat", "100", Tp("10721000", "1")),
       false,
       {"Satellite: 1 record would not fit (capacity 2)",
        "SatTransponder: 1 record would not fit (capacity 3)"},
       "skipped: 0; would not fit: Satellite 1, SatTransponder 1"},
      {"removed transponders make room",
       Sat("Astra", "192", Tp("10714000", "0") + Tp("10729000", "0")),
       true,
       {"  removed 11494000"},
       "skipped: 0"},
      {"added ones without removal do not fit",
       Sat("Astra", "192", Tp("10714000", "0") + Tp("10729000", "0")),
       false,
       {"SatTransponder: 1 record would not fit (capacity 3)"},
       "would not fit: SatTransponder 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MergeOptions options;
    options.removeMissing = c.removeMissing;
    const MergePlan plan = PlanMerge(def, tree, list(c.list), options);
    ASSERT_TRUE(plan.ok) << plan.message;
    const std::vector<std::string> lines = DescribeMerge(plan);
    ASSERT_GE(lines.size(), c.lines.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(c.lines.size()), lines.end()),
              c.lines);
    EXPECT_TRUE(SummarizeMerge(plan).ends_with(c.summaryEnd)) << SummarizeMerge(plan);
    EXPECT_TRUE(SummarizeMerge(plan).starts_with(SummarizeMerge(plan.counts)));
  }
}

// Real lists: a newer satellites.xml into an image made from an older one,
// and lists into themselves.
class MergeRealLists : public test::QualityFixture {};

TEST_F(MergeRealLists, NewerListIntoOlderDatabase) {
  const std::string older = test::SharedList("satellite-lists/oe-alliance-2013_satellites.xml");
  const std::string newer = test::SharedList("more-lists/openpli-tuxbox-xml_satellites.xml");
  if (older.empty() || newer.empty()) GTEST_SKIP() << "real lists not found";
  const DataDefinition& def = def_;
  RecordTree& tree = tree_;
  ASSERT_EQ(ImportXmlSatelliteList(def, tree, older).end, ImportResult::End::Completed);
  std::size_t before = 0;
  for (const auto& s : tree.recordsOf(0)) before += s->children().size();

  const MergePlan plan = PlanMerge(def, tree, newer);
  ASSERT_TRUE(plan.ok) << plan.message;
  EXPECT_GT(plan.counts.satellitesAdded, 0);
  EXPECT_GT(plan.counts.transpondersAdded, 0);
  EXPECT_GT(plan.counts.transpondersChanged, 0);
  EXPECT_EQ(plan.counts.transpondersRemoved, 0);
  const MergeCounts done = ApplyMergePlan(session_, plan);
  EXPECT_EQ(SummarizeMerge(done), SummarizeMerge(plan.counts));
  EXPECT_EQ(session_.undoMenuText(), "Undo Merge Satellite List");
  std::size_t after = 0;
  for (const auto& s : tree.recordsOf(0)) after += s->children().size();
  EXPECT_EQ(after, before + static_cast<std::size_t>(done.transpondersAdded));
  EXPECT_EQ(tree.recordsOf(0).size(), 224u + static_cast<std::size_t>(done.satellitesAdded));

  // Every satellite of the newer list now stands at its position, named as the list names it.
  DataDefinition same;
  ASSERT_TRUE(LoadTemplate(DEFAULT_TEMPLATE, same).ok);
  RecordTree newest(same);
  ASSERT_EQ(ImportXmlSatelliteList(same, newest, newer).end, ImportResult::End::Completed);
  std::map<std::string, std::string> byPosition;
  for (const auto& s : tree.recordsOf(0)) byPosition[s->texts()[2]] = tree.label(s.get());
  for (const auto& s : newest.recordsOf(0)) EXPECT_EQ(byPosition[s->texts()[2]], newest.label(s.get()));

  // And merging the newer list once more changes nothing.
  const MergePlan again = PlanMerge(def, tree, newer);
  ASSERT_TRUE(again.ok);
  EXPECT_FALSE(again.counts.any()) << SummarizeMerge(again.counts);
}

TEST_F(MergeRealLists, ListsIntoThemselvesChangeNothing) {
  const char* lists[] = {"satellite-lists/oe-alliance-2013_satellites.xml",
                         "more-lists/openpli-tuxbox-xml_satellites.xml",
                         "satellite-lists/channelscan-0192.ini", "satellite-lists/tsreader-0192.ini",
                         "satellite-lists/channelscan-0100.ini"};
  for (const char* name : lists) {
    const std::string path = test::SharedList(name);
    if (path.empty()) GTEST_SKIP() << "real lists not found";
    SCOPED_TRACE(name);
    const DataDefinition& def = def_;
    RecordTree& tree = tree_;
    tree.clearRecords();
    const bool xml = path.ends_with(".xml");
    ASSERT_EQ((xml ? ImportXmlSatelliteList(def, tree, path) : ImportIniSatelliteList(def, tree, path)).end,
              ImportResult::End::Completed);
    MergeOptions options;
    options.removeMissing = true;
    const MergePlan plan = PlanMerge(def, tree, path, options);
    ASSERT_TRUE(plan.ok) << plan.message;
    EXPECT_FALSE(plan.counts.any()) << SummarizeMerge(plan.counts);
    EXPECT_TRUE(plan.satellites.empty());
    EXPECT_FALSE(ApplyMergePlan(session_, plan).any());
    EXPECT_FALSE(session_.modified());
  }
}

}  // namespace
}  // namespace tavrenol
