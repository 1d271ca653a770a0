// The channel plan: numbering with taken numbers, reference orders read and
// matched, statistics, the number checks, and a real list's numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "QualityFixture.h"
#include "ScriptedQualityHost.h"
#include "TemplateText.h"
#include "exchange/broadcast/BroadcastImport.h"
#include "quality/ChannelPlan.h"
#include "quality/QualityCommands.h"
#include "quality/Validation.h"
#include "session/EditorSession.h"

namespace tavrenol {
namespace {

struct Svc {
  const char* name;
  int tp;  // 0 or 1
  int sid;
  int type;
  int number;
  bool skip = false;
};

class ChannelPlan : public ::testing::Test {
 protected:
  void SetUp() override {
    paths_.programDirectory = dir_.path();
    session_ = std::make_unique<EditorSession>(host_, paths_);
    ASSERT_TRUE(s().loadTemplate(DEFAULT_TEMPLATE));
    host_.fileAnswers.push_back(
        dir_.file("base.xml",
                  "<satellites><sat name=\"19.2E Astra\" flags=\"0\" position=\"192\">"
                  "<transponder frequency=\"11362000\" symbol_rate=\"22000000\" polarization=\"0\"/>"
                  "<transponder frequency=\"11494000\" symbol_rate=\"22000000\" polarization=\"1\"/>"
                  "</sat></satellites>"));
    s().commandOpen();
    ASSERT_EQ(s().tree().recordsOf(0).size(), 1u);
    sat_ = s().tree().recordsOf(0)[0].get();
    // Both transponders carry network 1, streams 1011 and 1019.
    for (int i = 0; i < 2; ++i) {
      RecordNode* tp = sat_->children()[static_cast<std::size_t>(i)].get();
      FieldTexts t = tp->texts();
      t[static_cast<std::size_t>(def().fieldWithRole(1, FieldRole::OriginalNetworkId))] = "1";
      t[static_cast<std::size_t>(def().fieldWithRole(1, FieldRole::TransportStreamId))] =
          i == 0 ? "1011" : "1019";
      ASSERT_TRUE(s().tree().setTexts(tp, t));
    }
    fields_ = PlanFieldsOf(def(), 2);
    ASSERT_GE(fields_.number, 0);
    ASSERT_GE(fields_.skip, 0);
    ASSERT_GE(fields_.favourite, 0);
  }

  EditorSession& s() { return *session_; }
  const DataDefinition& def() { return session_->definition(); }

  RecordNode* add(const Svc& v) {
    FieldTexts texts = test::DefaultTexts(def().tables[2]);
    texts[static_cast<std::size_t>(fields_.serviceId)] = std::to_string(v.sid);
    texts[static_cast<std::size_t>(fields_.name)] = v.name;
    const FieldDefinition& type = def().tables[2].fields[static_cast<std::size_t>(fields_.serviceType)];
    const std::string* choice = ChoiceWithValue(type, std::to_string(v.type));
    texts[static_cast<std::size_t>(fields_.serviceType)] = choice ? *choice : std::to_string(v.type);
    texts[static_cast<std::size_t>(fields_.number)] = std::to_string(v.number);
    texts[static_cast<std::size_t>(fields_.skip)] = v.skip ? "Yes:1" : "No:0";
    RecordNode* created = nullptr;
    s().tree().insertRecord(sat_->children()[static_cast<std::size_t>(v.tp)].get(), texts, &created);
    return created;
  }
  std::vector<RecordNode*> addAll(const std::vector<Svc>& list) {
    std::vector<RecordNode*> out;
    for (const Svc& v : list) out.push_back(add(v));
    return out;
  }
  int number(const RecordNode* r) { return std::stoi(r->texts()[static_cast<std::size_t>(fields_.number)]); }
  std::vector<int> numbers(const std::vector<RecordNode*>& rs) {
    std::vector<int> n;
    for (const RecordNode* r : rs) n.push_back(number(r));
    return n;
  }

  test::TempDir dir_;
  SessionPaths paths_;
  test::ScriptedQualityHost host_;
  std::unique_ptr<EditorSession> session_;
  RecordNode* sat_ = nullptr;
  PlanFields fields_;
};

// Six services: three unnumbered TV and radio, then 1, 2 and 5.
const std::vector<Svc> kSix = {{"A", 0, 11, 1, 0}, {"B", 0, 12, 2, 0}, {"C", 0, 13, 25, 0},
                               {"D", 1, 21, 1, 1}, {"E", 1, 22, 2, 2}, {"F", 1, 23, 31, 5}};

TEST_F(ChannelPlan, NumberingPlansEveryChangeAndAppliesItAsOneStep) {
  const struct {
    const char* name;
    std::vector<int> scope;  // indexes into kSix; empty: every service
    NumberingOptions options;
    bool ok;
    std::vector<int> after;
  } cases[] = {
      {"shift: the holders of 1 and 2 move up, 5 stays", {0, 1}, {}, true, {1, 2, 0, 3, 4, 5}},
      {"swap: the holder of 1 takes 5", {5}, {.taken = TakenNumbers::Swap}, true, {0, 0, 0, 5, 2, 1}},
      {"stop: 1 is taken", {5}, {.taken = TakenNumbers::Stop}, false, {0, 0, 0, 1, 2, 5}},
      {"every service from 100 in tens",
       {},
       {.first = 100, .step = 10},
       true,
       {100, 110, 120, 130, 140, 150}},
      {"by name, reversed scope",
       {2, 1, 0},
       {.order = NumberingOrder::ByName, .first = 7},
       true,
       {7, 8, 9, 1, 2, 5}},
      {"close the gaps", {}, {.action = NumberingAction::CloseGaps, .first = 0}, true, {0, 0, 0, 1, 2, 3}},
      {"clear", {}, {.action = NumberingAction::Clear}, true, {0, 0, 0, 0, 0, 0}},
      {"TV from 1, radio from 1001",
       {},
       {.groups = NumberGroups::ServiceKind, .groupStride = 1000},
       true,
       {1, 1001, 2, 3, 1002, 4}},
      {"beyond the field's range", {0, 1}, {.first = 9999}, false, {0, 0, 0, 1, 2, 5}},
      {"a step of 0", {0}, {.step = 0}, false, {0, 0, 0, 1, 2, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const std::vector<RecordNode*> rs = addAll(kSix);
    const std::vector<int> before = numbers(rs);
    PlanScope scope;
    for (const int i : c.scope) scope.services.push_back(rs[static_cast<std::size_t>(i)]);
    const NumberPlan plan = PlanNumbering(def(), s().tree(), scope, c.options);
    EXPECT_EQ(plan.ok, c.ok) << plan.message;
    EXPECT_EQ(numbers(rs), before) << "planning changes nothing";
    if (!plan.ok) {
      EXPECT_FALSE(plan.message.empty());
      EXPECT_FALSE(ApplyNumberPlan(s(), plan, "Number"));
      EXPECT_EQ(numbers(rs), before);
      continue;
    }
    // The preview lists exactly the services whose number changes.
    std::map<const RecordNode*, std::pair<int, int>> listed;
    for (const NumberChange& ch : plan.changes) listed[ch.record] = {ch.before, ch.after};
    for (std::size_t i = 0; i < rs.size(); ++i) {
      if (before[i] == c.after[i])
        EXPECT_FALSE(listed.count(rs[i])) << i;
      else
        EXPECT_EQ(listed[rs[i]], std::make_pair(before[i], c.after[i])) << i;
    }
    const std::size_t steps = s().history().size();
    if (plan.changes.empty()) continue;
    ASSERT_TRUE(ApplyNumberPlan(s(), plan, "Number"));
    EXPECT_EQ(numbers(rs), c.after);
    EXPECT_EQ(s().history().size(), steps + 1);
    s().commandUndo();
    EXPECT_EQ(numbers(rs), before);
    s().commandRedo();
    EXPECT_EQ(numbers(rs), c.after);
  }
}

TEST_F(ChannelPlan, ShiftingPastTheRangeStops) {
  const std::vector<RecordNode*> rs = addAll({{"A", 0, 1, 1, 0}, {"B", 0, 2, 1, 9999}});
  const NumberPlan plan = PlanNumbering(def(), s().tree(), {{rs[0]}}, {.first = 9999});
  EXPECT_FALSE(plan.ok);
  EXPECT_NE(plan.message.find("10000"), std::string::npos) << plan.message;
}

TEST_F(ChannelPlan, TextListsKeepTheirEntriesAndSkipTheRest) {
  const std::string text =
      "\xEF\xBB\xBF"
      "1;Das Erste HD;1-1019-10301\r\n"
      "Nr;Name;IDs\n"
      "\n"
      "2; ZDF HD ;1-1011-11110\n"
      "3;no ids\n"
      "x4;Bad;1-2-3\n"
      "5;Bad ids;1-2\n"
      "6;Too large;70000-1-1\n"
      "  7 ;Spaced; 1 - 1011 - 11130 \n"
      "8;Name; with ;semicolons;1-1011-11140";
  const ReferenceOrder order = ReadReferenceText(text, "list.txt");
  ASSERT_TRUE(order.ok);
  EXPECT_EQ(order.skippedLines, 5);
  const struct {
    int number;
    const char* name;
    int onid, tsid, sid, line;
  } expected[] = {{1, "Das Erste HD", 1, 1019, 10301, 1},
                  {2, "ZDF HD", 1, 1011, 11110, 4},
                  {7, "Spaced", 1, 1011, 11130, 9},
                  {8, "Name; with ;semicolons", 1, 1011, 11140, 10}};
  ASSERT_EQ(order.entries.size(), std::size(expected));
  for (std::size_t i = 0; i < order.entries.size(); ++i) {
    const ReferenceEntry& e = order.entries[i];
    const auto& x = expected[i];
    EXPECT_EQ(std::tie(e.number, e.name, e.onid, e.tsid, e.sid, e.line),
              std::tie(x.number, x.name, x.onid, x.tsid, x.sid, x.line))
        << i;
  }
}

TEST_F(ChannelPlan, ReferenceMatchesIdsFirstThenNamesWithinTheType) {
  // "Twin" has the same ids on both transponders; "radio" shares its name
  // with a TV service; "stolen" would be taken by a name match if names
  // were matched before ids.
  const std::vector<RecordNode*> rs = addAll({
      {"Twin", 0, 100, 1, 0},     // 0
      {"Twin", 1, 100, 1, 0},     // 1: ids 1-1011-100 too
      {"Echo", 0, 200, 1, 0},     // 2: TV
      {"Echo", 0, 201, 2, 0},     // 3: radio of the same name
      {"Stolen", 0, 300, 1, 0},   // 4: named by ids in the last entry
      {"exact", 0, 400, 1, 0},    // 5
      {"Exact", 0, 401, 1, 0},    // 6
      {"Lonely", 1, 500, 1, 42},  // 7: not in the reference
  });
  // Both transponders on stream 1011, so that the twins share their ids.
  RecordNode* second = sat_->children()[1].get();
  FieldTexts t = second->texts();
  t[static_cast<std::size_t>(def().fieldWithRole(1, FieldRole::TransportStreamId))] = "1011";
  ASSERT_TRUE(s().tree().setTexts(second, t));
  ReferenceOrder ref;
  ref.ok = true;
  const auto entry = [](int number, std::string name, int tsid, int sid, int type = -1,
                        std::int64_t hz = -1) {
    ReferenceEntry e;
    e.number = number;
    e.name = std::move(name);
    e.onid = sid < 0 ? -1 : 1;
    e.tsid = tsid;
    e.sid = sid;
    e.serviceType = type;
    e.frequencyHz = hz;
    return e;
  };
  ref.entries = {
      entry(10, "Twin", 1011, 100, 1, 11494000000),  // the tie: the second transponder
      entry(11, "Echo", -1, -1, 2),                  // by name, the radio one
      entry(12, "Stolen", -1, -1),                   // no service left by that name
      entry(13, "Exact", -1, -1),                    // exact spelling first
      entry(14, "Gone", 1011, 999),                  // nobody
      entry(15, "Whatever", 1011, 300),              // ids win over the name entry above
  };
  struct Case {
    const char* name;
    OrderOptions options;
    std::vector<int> after;
  };
  const Case cases[] = {
      {"keep the list's numbers", {}, {0, 10, 0, 11, 15, 0, 13, 42}},
      {"from 1 in the list's order", {.keepListNumbers = false, .firstNumber = 1}, {0, 1, 0, 2, 4, 0, 3, 42}},
      {"unlisted after the last",
       {.unlisted = UnlistedServices::NumberAfterLast},
       {17, 10, 18, 11, 15, 19, 13, 16}},
      {"unlisted cleared", {.unlisted = UnlistedServices::Clear}, {0, 10, 0, 11, 15, 0, 13, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const OrderPlan plan = PlanReferenceOrder(def(), s().tree(), {}, ref, c.options);
    ASSERT_TRUE(plan.ok) << plan.message;
    EXPECT_EQ(plan.matchedByIds, 2);
    EXPECT_EQ(plan.matchedByName, 2);
    EXPECT_EQ(plan.unmatchedEntries, (std::vector<std::size_t>{2, 4}));
    EXPECT_EQ(plan.unlisted.size(), 4u);
    std::vector<int> after = numbers(rs);
    for (const NumberChange& ch : plan.changes)
      after[static_cast<std::size_t>(std::find(rs.begin(), rs.end(), ch.record) - rs.begin())] = ch.after;
    EXPECT_EQ(after, c.after);
  }
}

TEST_F(ChannelPlan, ExportedOrderReadsBackAsTheSameNumbers) {
  const std::vector<RecordNode*> rs =
      addAll({{"Zed; semi", 0, 1, 1, 3}, {"Alpha", 1, 2, 2, 1}, {"None", 0, 3, 1, 0}});
  std::vector<RecordNode*> unnumbered;
  const std::string text = ReferenceTextOf(def(), s().tree(), {}, &unnumbered);
  EXPECT_EQ(text, "1;Alpha;1-1019-2\n3;Zed, semi;1-1011-1\n");
  EXPECT_EQ(unnumbered, (std::vector<RecordNode*>{rs[2]}));
  const std::string path = dir_.path("order.txt");
  const ReferenceWrite w = WriteReferenceText(def(), s().tree(), {}, path);
  ASSERT_TRUE(w.ok) << w.message;
  const ReferenceOrder back = ReadReferenceFile(def(), path);
  ASSERT_TRUE(back.ok) << back.message;
  ASSERT_EQ(back.entries.size(), 2u);
  EXPECT_EQ(back.entries[0].number, 1);
  EXPECT_EQ(back.entries[1].sid, 1);
  // Clearing the numbers and applying the exported order gives them back.
  ASSERT_TRUE(ApplyNumberPlan(s(), PlanNumbering(def(), s().tree(), {}, {.action = NumberingAction::Clear}),
                              "Clear"));
  ASSERT_TRUE(ApplyNumberPlan(s(), PlanReferenceOrder(def(), s().tree(), {}, back), "Order"));
  EXPECT_EQ(numbers(rs), (std::vector<int>{3, 1, 0}));
}

TEST_F(ChannelPlan, StatisticsCountPerLevel) {
  addAll(kSix);
  add({"Hidden", 1, 24, 12, 5, true});  // data, skipped, repeats 5
  const std::vector<PlanStatistics> stats =
      ComputeStatistics(def(), s().tree(), StatisticsLevel::Transponder);
  ASSERT_EQ(stats.size(), 1u);
  const PlanStatistics& system = stats[0];
  ASSERT_EQ(system.children.size(), 1u);
  ASSERT_EQ(system.children[0].children.size(), 2u);
  const struct {
    const char* name;
    const ServiceCounts& counts;
    ServiceCounts expected;
  } cases[] = {
      {"system",
       system.counts,
       {.transponders = 2,
        .services = 7,
        .tv = 4,
        .radio = 2,
        .data = 1,
        .sd = 2,
        .hd = 1,
        .uhd = 1,
        .free = 7,
        .numbered = 4,
        .unnumbered = 3,
        .skipped = 1,
        .numbersUsedTwice = 1}},
      {"first transponder",
       system.children[0].children[0].counts,
       {.transponders = 1, .services = 3, .tv = 2, .radio = 1, .sd = 1, .hd = 1, .free = 3, .unnumbered = 3}},
      {"second transponder",
       system.children[0].children[1].counts,
       {.transponders = 1,
        .services = 4,
        .tv = 2,
        .radio = 1,
        .data = 1,
        .sd = 1,
        .uhd = 1,
        .free = 4,
        .numbered = 4,
        .skipped = 1,
        .numbersUsedTwice = 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ServiceCounts& a = c.counts;
    const ServiceCounts& x = c.expected;
    EXPECT_EQ(std::tie(a.transponders, a.services, a.tv, a.radio, a.data, a.other, a.sd, a.hd, a.uhd),
              std::tie(x.transponders, x.services, x.tv, x.radio, x.data, x.other, x.sd, x.hd, x.uhd));
    EXPECT_EQ(
        std::tie(a.free, a.scrambled, a.numbered, a.unnumbered, a.favourites, a.skipped, a.numbersUsedTwice),
        std::tie(x.free, x.scrambled, x.numbered, x.unnumbered, x.favourites, x.skipped, x.numbersUsedTwice));
  }
  // The window's panel asks for one node: the same counts.
  EXPECT_EQ(StatisticsOf(def(), s().tree(), RecordParent(sat_)).counts.services, 7u);
  EXPECT_EQ(StatisticsOf(def(), s().tree(), RecordParent(sat_->children()[1].get())).counts.numbered, 4u);
  const std::string json = StatisticsJson(stats);
  EXPECT_NE(json.find("\"services\": 7"), std::string::npos) << json;
  EXPECT_NE(json.find("\"numbersUsedTwice\": 1"), std::string::npos) << json;
  EXPECT_NE(StatisticsText(stats).find("7 services"), std::string::npos);
}

TEST_F(ChannelPlan, CheckDatabaseNamesRepeatedAndMissingNumbers) {
  const std::vector<RecordNode*> rs = addAll({
      {"TV none", 0, 1, 1, 0},     // warning
      {"Radio none", 0, 2, 2, 0},  // warning
      {"Data none", 0, 3, 12, 0},  // nothing: data
      {"Hidden none", 0, 4, 1, 0, true},
      {"First 7", 0, 5, 1, 7},
      {"Second 7", 1, 6, 1, 7},  // repeated
      {"Hidden 7", 1, 7, 1, 7, true},
  });
  const std::vector<Problem> problems = NumberProblems(def(), s().tree());
  std::vector<std::tuple<const RecordNode*, ProblemKind, bool>> got;
  for (const Problem& p : problems) got.emplace_back(p.record, p.kind, p.warning);
  const std::vector<std::tuple<const RecordNode*, ProblemKind, bool>> expected = {
      {rs[0], ProblemKind::NumberMissing, true},
      {rs[1], ProblemKind::NumberMissing, true},
      {rs[5], ProblemKind::NumberRepeated, false},
  };
  EXPECT_EQ(got, expected);
  // Check Database lists them; the save guard does not stop a save for them.
  host_.problemLists.clear();
  CommandCheckDatabase(s(), host_);
  ASSERT_EQ(host_.problemLists.size(), 1u);
  EXPECT_EQ(host_.problemLists[0].first.size(), 3u);
  EXPECT_TRUE(Validate(def(), s().tree()).empty());
}

// A real channel list and a real reference list: every service whose ids the
// list names takes the number of the list's first entry for them.
TEST(ChannelPlanRealData, AstraListNumbersTheServicesItNames) {
  const std::string channels = test::SharedList("channel-lists/vdr-dvbs-bittor7x0.conf");
  const std::string reference = test::SharedList("reference-lists/de_astra192E_hisense_freehd.txt");
  if (channels.empty() || reference.empty()) GTEST_SKIP() << "the shared data is not here";
  test::ScriptedQualityHost host;
  test::TempDir dir;
  SessionPaths paths;
  paths.programDirectory = dir.path();
  EditorSession session(host, paths);
  ASSERT_TRUE(session.loadTemplate(DEFAULT_TEMPLATE));
  const BroadcastList list = ReadBroadcastList(channels);
  ASSERT_TRUE(list.ok) << list.message;
  ASSERT_TRUE(ImportBroadcastList(session.definition(), session.tree(), list).imported);
  const ReferenceOrder ref = ReadReferenceFile(session.definition(), reference);
  ASSERT_TRUE(ref.ok) << ref.message;
  std::map<std::tuple<int, int, int>, int> listed;  // the first number the list gives each ids
  for (const ReferenceEntry& e : ref.entries) listed.try_emplace({e.onid, e.tsid, e.sid}, e.number);
  const OrderPlan plan = PlanReferenceOrder(session.definition(), session.tree(), {}, ref);
  ASSERT_TRUE(plan.ok) << plan.message;
  ASSERT_TRUE(ApplyNumberPlan(session, plan, "Order"));
  int named = 0;
  for (const PlanService& s : CollectServices(session.definition(), session.tree(), {})) {
    const auto it = listed.find({s.onid, s.tsid, s.sid});
    if (it == listed.end()) continue;
    ++named;
    EXPECT_EQ(s.number, it->second) << s.name;
  }
  EXPECT_EQ(named, 193);
  EXPECT_EQ(plan.matchedByIds, 193);
}

}  // namespace
}  // namespace tavrenol
