// The duplicate finder's rules, case by case, and their removal by the
// command the window and the command line run.
#include <gtest/gtest.h>

#include "QualityFixture.h"
#include "quality/Duplicates.h"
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

}  // namespace
}  // namespace tavrenol
