// The duplicate finder's rules, case by case, and their removal by the
// command the window and the command line run.
#include <gtest/gtest.h>

#include "QualityFixture.h"
#include "TemplateText.h"
#include "quality/DuplicateReview.h"
#include "quality/Duplicates.h"
#include "quality/MergeList.h"
#include "quality/QualityCommands.h"
#include "quality/Validation.h"

namespace tavrenol {
namespace {

class Duplicates : public test::QualityFixture {};

TEST_F(Duplicates, TransponderRule) {
  const struct {
    const char* name;
    std::string first, firstPol, second, secondPol;
    double toleranceMHz;
    bool duplicate;
  } cases[] = {
      {"same frequency and polarisation", "11362000", "Horizontal:0", "11362000", "Horizontal:0", 2, true},
      {"2 MHz apart: within", "11362000", "Vertical:1", "11364000", "Vertical:1", 2, true},
      {"2.001 MHz apart", "11362000", "Vertical:1", "11364001", "Vertical:1", 2, false},
      {"other polarisation", "11362000", "Horizontal:0", "11362000", "Vertical:1", 2, false},
      {"choice and bare value agree", "11362000", "Vertical:1", "11363000", "1", 2, true},
      {"wider tolerance", "11362000", "Left:2", "11366000", "Left:2", 5, true},
      {"no tolerance", "11362000", "Left:2", "11362001", "Left:2", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tree_.clearRecords();
    RecordNode* sat = Satellite("Sat");
    RecordNode* first = Transponder(sat, c.first, c.firstPol);
    RecordNode* second = Transponder(sat, c.second, c.secondPol);
    const std::vector<DuplicateGroup> groups = FindDuplicates(def_, tree_, c.toleranceMHz);
    if (!c.duplicate) {
      EXPECT_TRUE(groups.empty());
      continue;
    }
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].first, first);
    EXPECT_EQ(groups[0].duplicates, std::vector<RecordNode*>{second});
    EXPECT_EQ(groups[0].rules, std::vector<DuplicateRule>{DuplicateRule::Frequency});
    EXPECT_EQ(groups[0].parent, RecordParent(sat));
  }
}

// A field element with a role attribute.
std::string RoleField(const std::string& name, const std::string& role,
                      std::initializer_list<std::string> props) {
  std::string f = test::Field(name, props);
  return f.insert(f.find('>'), " role=\"" + role + "\"");
}

// Satellites and transponders whose fields name the symbol rate (shown in
// kS/s by its mark) and what tells streams apart.
std::string CarrierTemplate() {
  // Properties: type, size, bits, display, unique, xml, ini, sheet, default, options.
  const std::string satellite =
      test::RowId() + test::Field("Name", {"1", "16", "0", "2", "1", "0", "0", "0", "S"});
  const std::string transponder =
      test::RowId() + test::Field("Link", {"0", "4", "0", "0"}) +
      RoleField("Frequency", "frequency", {"0", "4", "0", "2", "0", "0", "0", "0", "11000000"}) +
      RoleField("Rate(K)", "symbol_rate", {"0", "4", "0", "1", "0", "0", "0", "0", "22000"}) +
      RoleField("Pol", "polarization", {"0", "1", "0", "1", "0", "0", "0", "0", "0", "H:0", "V:1"}) +
      RoleField("Stream", "stream_id", {"0", "2", "0", "1", "0", "0", "0", "0", "0"}) +
      RoleField("Pls Mode", "pls_mode", {"0", "1", "0", "1", "0", "0", "0", "0", "0", "Root:0", "Gold:1"}) +
      RoleField("Pls Code", "pls_code", {"0", "4", "0", "1", "0", "0", "0", "0", "0"}) +
      RoleField("Plp", "t2mi_plp_id", {"0", "1", "0", "1", "0", "0", "0", "0", "0"});
  return test::Document(test::RootTable("Satellites", "Sat:10:0:db:0:10:4:2:7", satellite,
                                        test::Table("Tp:100:1:db:0:10:4:2:7", transponder)));
}

// Two carriers are one only when their occupied bands overlap (the distance
// below half the sum of the symbol rates times 1.35) within the tolerance,
// and never when their stream, PLS or T2-MI PLP differ.
TEST(CarrierRule, BandsAndStreams) {
  DataDefinition def;
  const std::string xml = CarrierTemplate();
  ASSERT_TRUE(LoadTemplateFromMemory(xml.data(), xml.size(), def).ok);
  // Frequency kHz, Rate(K), Pol, Stream, Pls Mode, Pls Code, Plp.
  using Carrier = std::array<const char*, 7>;
  const struct {
    const char* name;
    Carrier a, b;
    double toleranceMHz;
    bool same;
  } cases[] = {
      {"narrow neighbours 1 MHz apart", {"11492000", "700"}, {"11493000", "700"}, 2, false},
      {"1000 kS/s each reach 1.35 MHz", {"11492000", "1000"}, {"11493000", "1000"}, 2, true},
      {"just inside the bands", {"11492000", "1000"}, {"11493349", "1000"}, 2, true},
      {"at the bands' edge", {"11492000", "1000"}, {"11493350", "1000"}, 2, false},
      {"a wide carrier covers a narrow one", {"11492000", "27500"}, {"11493000", "700"}, 2, true},
      {"bands overlap beyond the tolerance", {"11492000", "27500"}, {"11494001", "27500"}, 2, false},
      {"no symbol rate: the tolerance alone", {"11492000", ""}, {"11493900", "700"}, 2, true},
      {"a symbol rate past any number", {"11492000", "99999999999999999999"}, {"11493900", "700"}, 2, true},
      {"other polarisation", {"11492000", "27500", "H:0"}, {"11492000", "27500", "V:1"}, 2, false},
      {"other stream id", {"11492000", "27500", "0", "1"}, {"11492000", "27500", "0", "2"}, 2, false},
      {"stream 0 and none are one stream",
       {"11492000", "27500", "0", "0"},
       {"11492000", "27500", "0", "256"},
       2,
       true},
      {"other PLS mode",
       {"11492000", "27500", "0", "1", "Root:0"},
       {"11492000", "27500", "0", "1", "1"},
       2,
       false},
      {"other PLS code",
       {"11492000", "27500", "0", "1", "0", "8"},
       {"11492000", "27500", "0", "1", "0", "9"},
       2,
       false},
      {"other T2-MI PLP",
       {"11492000", "27500", "0", "0", "0", "0", "1"},
       {"11492000", "27500", "0", "0", "0", "0", "2"},
       2,
       false},
      {"the same stream written two ways",
       {"11492000", "27500", "0", "5", "Gold:1", "0131"},
       {"11492500", "27500", "0", "5", "1", "131"},
       2,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordTree tree(def);
    tree.reset();
    RecordNode* sat = nullptr;
    tree.insertRecord(def.rootTables[0].node, {"", "S"}, &sat);
    ASSERT_NE(sat, nullptr);
    const auto add = [&](const Carrier& values) {
      FieldTexts texts = test::DefaultTexts(def.tables[1]);
      for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i]) texts[i + 2] = values[i];
      RecordNode* made = nullptr;
      tree.insertRecord(sat, texts, &made);
      return made;
    };
    const RecordNode* a = add(c.a);
    const RecordNode* b = add(c.b);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(SameCarrier(def, *a, *b, ToleranceHz(c.toleranceMHz)), c.same);
    EXPECT_EQ(SameCarrier(def, *b, *a, ToleranceHz(c.toleranceMHz)), c.same);
    EXPECT_EQ(FindDuplicates(def, tree, c.toleranceMHz).size(), c.same ? 1u : 0u);
  }
}

// Of two earlier carriers within the tolerance, a later one joins the one
// whose band it shares, though the other is nearer.
TEST(CarrierRule, TheNearestOverlappingCarrierIsTheMatch) {
  DataDefinition def;
  const std::string xml = CarrierTemplate();
  ASSERT_TRUE(LoadTemplateFromMemory(xml.data(), xml.size(), def).ok);
  RecordTree tree(def);
  tree.reset();
  RecordNode* sat = nullptr;
  tree.insertRecord(def.rootTables[0].node, {"", "S"}, &sat);
  const auto add = [&](const char* kHz, const char* rate) {
    FieldTexts texts = test::DefaultTexts(def.tables[1]);
    texts[2] = kHz;
    texts[3] = rate;
    RecordNode* made = nullptr;
    tree.insertRecord(sat, texts, &made);
    return made;
  };
  RecordNode* wide = add("11490000", "27500");
  add("11493200", "500");
  RecordNode* later = add("11492200", "500");  // 1 MHz from the narrow one, 2.2 from the wide
  const std::vector<DuplicateGroup> groups = FindDuplicates(def, tree, 2.5);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].first, wide);
  EXPECT_EQ(groups[0].duplicates, std::vector<RecordNode*>{later});
}

// The merge finds a list's transponder by the same rule: carriers beside an
// open one, or of another stream, come in as new records.
TEST_F(Duplicates, TheMergeMatchesCarriersByTheSameRule) {
  RecordNode* sat = Satellite("Astra", "192");
  Add(sat, Texts(1, {{"Frequency", "11492000"}, {"Symbol Rate", "700000"}, {"Polarization", "Vertical:1"}}));
  test::TempDir dir;
  const auto tp = [](const char* kHz, const char* sr) {
    return std::string("<transponder frequency=\"") + kHz + "\" symbol_rate=\"" + sr +
           "\" polarization=\"1\" fec_inner=\"0\" system=\"0\" modulation=\"1\"/>";
  };
  const std::string list =
      dir.file("list.xml", "<satellites><sat name=\"Astra\" flags=\"0\" position=\"192\">" +
                               tp("11493000", "700000") + tp("11492400", "700000") + "</sat></satellites>");
  const MergePlan plan = PlanMerge(def_, tree_, list);
  ASSERT_TRUE(plan.ok) << plan.message;
  // By the tolerance alone 11493000 would take the open carrier's place.
  EXPECT_EQ(DescribeMerge(plan),
            (std::vector<std::string>{"Satellite Astra", "  added 11493000",
                                      "  changed 11492000: Frequency 11492000 -> 11492400"}));
}

TEST_F(Duplicates, FieldRulesPerTable) {
  RecordNode* astra = Satellite("Astra", "192");
  RecordNode* astraAgain = Satellite("ASTRA", "235");  // unique name, other position: still a duplicate
  Satellite("Hot Bird", "130");
  RecordNode* tp = Transponder(astra, "11362000");
  RecordNode* other = Transponder(astra, "12000000");
  RecordNode* one = Service(tp, "1", "One");
  RecordNode* oneAgain = Service(tp, "1", "Another name");  // Service ID is unique
  Service(tp, "2", "One");
  Service(other, "1", "One");  // another parent

  // A table without unique fields compares every shown field: cable networks.
  const OutlineNode* cables = def_.rootTables[2].node;
  RecordNode* net = Add(cables, Texts(6, {{"Network Name", "Net"}}));
  Add(net, Texts(7, {{"Frequency", "346000"}}));
  Add(net, Texts(7, {{"Frequency", "347000"}}));  // within 2 MHz: no polarisation field, so a duplicate

  const std::vector<DuplicateGroup> groups = FindDuplicates(def_, tree_);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].first, astra);
  EXPECT_EQ(groups[0].duplicates, std::vector<RecordNode*>{astraAgain});
  EXPECT_EQ(groups[0].rules, std::vector<DuplicateRule>{DuplicateRule::UniqueFields});
  EXPECT_EQ(groups[1].first, one);
  EXPECT_EQ(groups[1].duplicates, std::vector<RecordNode*>{oneAgain});
  EXPECT_EQ(groups[2].table, 7);
  EXPECT_EQ(groups[2].rules, std::vector<DuplicateRule>{DuplicateRule::Frequency});
}

TEST_F(Duplicates, ShownFieldsWhenNoFieldIsUnique) {
  // Terrestrial regions have a unique name; their transponders use the
  // frequency (in Hz, shown in kHz) without polarisation.
  const OutlineNode* regions = def_.rootTables[1].node;
  RecordNode* region = Add(regions, Texts(3, {{"Region Name", "North"}}));
  RecordNode* a = Add(region, Texts(4, {{"Channel", "21"}, {"Centre Frequency(K)", "474000"}}));
  RecordNode* b = Add(region, Texts(4, {{"Channel", "22"}, {"Centre Frequency(K)", "475500"}}));
  Add(region, Texts(4, {{"Channel", "23"}, {"Centre Frequency(K)", "482000"}}));
  std::vector<DuplicateGroup> groups = FindDuplicates(def_, tree_);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].first, a);
  EXPECT_EQ(groups[0].duplicates, std::vector<RecordNode*>{b});
  EXPECT_EQ(FrequencyHz(def_, *b), 475500000);

  // Services compare shown fields only when no field is unique: a table of
  // the cable chain stands in, with its unique Network Name taken away.
  DataDefinition plain;
  ASSERT_TRUE(LoadTemplate(DEFAULT_TEMPLATE, plain).ok);
  for (FieldDefinition& f : plain.tables[6].fields) f.unique = 0;
  RecordTree tree(plain);
  RecordNode* x = nullptr;
  RecordNode* y = nullptr;
  tree.insertRecord(plain.rootTables[2].node, Texts(6, {{"Network Name", "Net"}}), &x);
  tree.insertRecord(plain.rootTables[2].node, Texts(6, {{"Network Name", "NET"}}), &y);
  tree.insertRecord(plain.rootTables[2].node, Texts(6, {{"Network Name", "NET"}, {"Network ID", "2"}}));
  groups = FindDuplicates(plain, tree);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].first, x);
  EXPECT_EQ(groups[0].duplicates, std::vector<RecordNode*>{y});
  EXPECT_EQ(groups[0].rules, std::vector<DuplicateRule>{DuplicateRule::ShownFields});
}

TEST_F(Duplicates, RemovalKeepsTheFirstAndMovesChildren) {
  RecordNode* sat = Satellite("Astra");
  RecordNode* keep = Transponder(sat, "11362000", "Vertical:1");
  RecordNode* dup = Transponder(sat, "11363000", "Vertical:1");
  RecordNode* last = Transponder(sat, "11364500", "Vertical:1");  // 1.5 MHz from dup, 2.5 from keep
  Service(keep, "1", "One");
  Service(dup, "1", "One, again");
  Service(dup, "2", "Two");
  RecordNode* satAgain = Satellite("astra", "235");
  Transponder(satAgain, "12000000");

  std::vector<DuplicateGroup> groups = FindDuplicates(def_, tree_);
  ASSERT_EQ(groups.size(), 2u);  // the satellites, and keep with dup; last is no one's duplicate
  EXPECT_EQ(groups[1].duplicates, std::vector<RecordNode*>{dup});
  const std::vector<DuplicateRemoval> all = AllRemovals(groups);
  EXPECT_EQ(CountRemovals(tree_, all), 2);
  const RemovalReport report = RemoveSelectedDuplicates(session_, all);
  EXPECT_EQ(report.removed, 2);
  EXPECT_EQ(report.moved, 3);  // two services and the other satellite's transponder
  EXPECT_TRUE(session_.modified());

  ASSERT_EQ(tree_.recordsOf(0).size(), 1u);
  const RecordList& tps = sat->children();
  ASSERT_EQ(tps.size(), 3u);
  EXPECT_EQ(tps[0].get(), keep);
  EXPECT_EQ(tps[1].get(), last);
  EXPECT_EQ(tree_.label(tps[2].get()), "12000000");
  ASSERT_EQ(keep->children().size(), 3u);
  EXPECT_EQ(tree_.label(keep->children()[1].get()), "One, again");
  EXPECT_EQ(tree_.label(keep->children()[2].get()), "Two");

  // The moved services are found again among their new siblings.
  groups = FindDuplicates(def_, tree_);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(tree_.label(groups[0].duplicates.at(0)), "One, again");
  EXPECT_EQ(RemoveSelectedDuplicates(session_, AllRemovals(groups)).removed, 1);
  EXPECT_TRUE(FindDuplicates(def_, tree_).empty());
  EXPECT_TRUE(Validate(def_, tree_).empty());
}

TEST_F(Duplicates, RemovalSkipsWhatNoLongerStands) {
  RecordNode* sat = Satellite("A");
  RecordNode* a = Transponder(sat, "11362000");
  RecordNode* b = Transponder(sat, "11362000");
  RecordNode* other = Satellite("B", "130");
  RecordNode* c = Transponder(other, "11362000");
  // Not siblings, the same record twice, and nothing at all: all skipped.
  const RemovalReport r = RemoveSelectedDuplicates(session_, {{a, c}, {a, a}, {nullptr, b}});
  EXPECT_EQ(r.removed, 0);
  EXPECT_FALSE(session_.modified());
  EXPECT_FALSE(session_.canUndo());
  EXPECT_EQ(sat->children().size(), 2u);
  EXPECT_EQ(CountRemovals(tree_, {{a, b}, {a, c}}), 1);
}

// Find Duplicates' choices, one step after another on one review: a record
// chosen to stay takes the kept one's place, which is ticked to go; ticks
// move only the members that are not kept.
TEST_F(Duplicates, ReviewFollowsTheRecordChosenToStay) {
  RecordNode* sat = Satellite("Astra");
  RecordNode* a = Transponder(sat, "11494000");
  RecordNode* b = Transponder(sat, "11495000");
  RecordNode* c = Transponder(sat, "11496000");
  RecordNode* hot = Satellite("Hot Bird", "130");
  RecordNode* d = Transponder(hot, "12603500", "Vertical:1");
  RecordNode* e = Transponder(hot, "12603500", "Vertical:1");
  DuplicateReview review;
  review.find(def_, tree_, kDefaultToleranceMHz);
  ASSERT_EQ(review.groups().size(), 2u);
  EXPECT_EQ(review.groups()[0].parentText, "Satellite \"Astra\"");
  std::vector<std::string> labels, rules;
  for (const DuplicateMember& m : review.groups()[0].members) {
    labels.push_back(m.label + " " + m.polarization + " " + m.symbolRate);
    rules.push_back(m.rule);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"11494 Horizontal 22000", "11495 Horizontal 22000",
                                              "11496 Horizontal 22000"}));
  EXPECT_EQ(rules, (std::vector<std::string>{"", DescribeRule(DuplicateRule::Frequency, 2),
                                             DescribeRule(DuplicateRule::Frequency, 2)}));

  enum Act { Keep, Tick, Untick };
  using Removals = std::vector<std::pair<RecordNode*, RecordNode*>>;
  const struct {
    const char* name;
    Act act;
    std::size_t group, member;
    bool done;
    const char* marks;  // per group, per member: K kept, x goes, - stays
    Removals removals;  // (kept, removed)
  } steps[] = {
      {"as found: the first stays", Tick, 0, 1, true, "Kxx|Kx", {{a, b}, {a, c}, {d, e}}},
      {"keep the third: the first goes in its place", Keep, 0, 2, true, "xxK|Kx", {{c, a}, {c, b}, {d, e}}},
      {"the first stays after all", Untick, 0, 0, true, "-xK|Kx", {{c, b}, {d, e}}},
      {"the kept one is kept already", Keep, 0, 2, false, "-xK|Kx", {{c, b}, {d, e}}},
      {"the kept one has no tick", Untick, 0, 2, false, "-xK|Kx", {{c, b}, {d, e}}},
      {"back to the first: the third goes", Keep, 0, 0, true, "Kxx|Kx", {{a, b}, {a, c}, {d, e}}},
      {"keep the second: the first, once cleared, goes",
       Keep,
       0,
       1,
       true,
       "xKx|Kx",
       {{b, a}, {b, c}, {d, e}}},
      {"the other group keeps both", Untick, 1, 1, true, "xKx|K-", {{b, a}, {b, c}}},
      {"no such group", Keep, 2, 0, false, "xKx|K-", {{b, a}, {b, c}}},
      {"no such member", Tick, 1, 2, false, "xKx|K-", {{b, a}, {b, c}}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    const bool done = step.act == Keep ? review.keep(step.group, step.member)
                                       : review.setTicked(step.group, step.member, step.act == Tick);
    EXPECT_EQ(done, step.done);
    std::string marks;
    for (std::size_t g = 0; g < review.groups().size(); ++g) {
      if (g) marks += '|';
      for (std::size_t m = 0; m < review.groups()[g].members.size(); ++m)
        marks += review.isKept(g, m) ? 'K' : review.goes(g, m) ? 'x' : '-';
    }
    EXPECT_EQ(marks, step.marks);
    Removals removals;
    for (const DuplicateRemoval& r : review.removals()) removals.emplace_back(r.keep, r.remove);
    EXPECT_EQ(removals, step.removals);
  }

  // The chosen record stays; the other group is untouched; found again,
  // what is left keeps its first record.
  RemoveSelectedDuplicates(session_, review.removals());
  ASSERT_EQ(sat->children().size(), 1u);
  EXPECT_EQ(sat->children()[0].get(), b);
  EXPECT_EQ(hot->children().size(), 2u);
  review.find(def_, tree_, kDefaultToleranceMHz);
  ASSERT_EQ(review.groups().size(), 1u);
  EXPECT_TRUE(review.isKept(0, 0));
  EXPECT_EQ(review.groups()[0].members[0].record, d);
}

}  // namespace
}  // namespace tavrenol
