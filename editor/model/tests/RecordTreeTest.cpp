#include <gtest/gtest.h>

#include "model/RecordTree.h"
#include "model/TemplateLoader.h"

namespace tavrenol {
namespace {

const std::string kData = MODEL_TEST_DATA;

// small_template.xml: Satellites (Sat > TP > Service) and Favourites, which
// shares the Sat library table.
class Tree : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadTemplate(kData + "/small_template.xml", def_).ok);
    tree_.reset();
    sats_ = def_.rootTables[0].node;
    favs_ = def_.rootTables[1].node;
  }
  RecordNode* AddSat(const std::string& name) { return tree_.insertRecord(sats_, {"0", name, "Ku:0"}); }
  RecordNode* AddTp(RecordNode* sat, const std::string& freq) {
    return tree_.insertRecord(sat, {"0", "0", freq});
  }
  std::vector<std::string> Labels(RecordParent parent) const {
    std::vector<std::string> out;
    for (const auto& r : tree_.children(parent)) out.push_back(tree_.label(r.get()));
    return out;
  }

  DataDefinition def_;
  RecordTree tree_{def_};
  const OutlineNode* sats_ = nullptr;
  const OutlineNode* favs_ = nullptr;
};

TEST_F(Tree, InsertBuildsTheHierarchy) {
  RecordNode* astra = AddSat("Astra");
  ASSERT_NE(astra, nullptr);
  EXPECT_EQ(astra->table(), 0);
  RecordNode* tp = AddTp(astra, "11362");
  ASSERT_NE(tp, nullptr);
  EXPECT_EQ(tp->table(), 1);
  RecordNode* service = nullptr;
  // A leaf record is stored but not returned.
  EXPECT_EQ(tree_.insertRecord(tp, {"0", "0", "0", "Das Erste"}, &service), nullptr);
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->table(), 2);
  EXPECT_FALSE(tree_.shownInTree(service));
  EXPECT_TRUE(tree_.shownInTree(tp));
  EXPECT_EQ(tree_.parentOf(service).record, tp);
  EXPECT_EQ(tree_.parentOf(astra).node, sats_);
  EXPECT_EQ(tree_.recordsOf(0).size(), 1u);
  EXPECT_FALSE(tree_.modified());  // only the record commands set it
}

TEST_F(Tree, RefusalsLeaveTheTreeAsItWas) {
  RecordNode* sat = AddSat("Astra");
  RecordNode* tp = AddTp(sat, "11362");
  RecordNode* service = nullptr;
  tree_.insertRecord(tp, {"0", "0", "0", "Das Erste"}, &service);
  OutlineNode stranger;
  struct Case {
    const char* what;
    RecordParent parent;
    FieldTexts texts;
  } cases[] = {
      {"under a leaf record", RecordParent(service), {"0", "0", "0", "x"}},
      {"under an outline node that declares no table", RecordParent(def_.outline[0].get()), {"0", "x", "y"}},
      {"under a foreign node", RecordParent(&stranger), {"0", "x", "y"}},
      {"no parent", RecordParent(), {"0", "x", "y"}},
      {"texts without the label", RecordParent(sats_), {"0"}},
  };
  for (const Case& c : cases) {
    RecordNode* created = reinterpret_cast<RecordNode*>(1);
    EXPECT_EQ(tree_.insertRecord(c.parent, c.texts, &created), nullptr) << c.what;
    EXPECT_EQ(created, nullptr) << c.what;
  }
  EXPECT_EQ(tree_.children(sats_).size(), 1u);
  EXPECT_EQ(tree_.children(service).size(), 0u);
  EXPECT_EQ(tree_.children(tp).size(), 1u);
  EXPECT_FALSE(tree_.setTexts(sat, {"0"}));
  EXPECT_EQ(tree_.label(sat), "Astra");
}

TEST_F(Tree, DerivedTexts) {
  RecordNode* sat = AddSat("Astra");
  RecordNode* tp = AddTp(sat, "11362");
  // Delivery level: the label; transponder level: the first shown field.
  EXPECT_EQ(tree_.keyText(sat), "Astra");
  EXPECT_EQ(tree_.keyText(tp), "11362");
  EXPECT_EQ(tree_.label(tp), "11362");
  EXPECT_EQ(tree_.shownTexts(sat), (FieldTexts{"Astra", "Ku:0"}));
  ASSERT_TRUE(tree_.setTexts(sat, {"0", "Hotbird", "C:1"}));
  EXPECT_EQ(tree_.label(sat), "Hotbird");
}

TEST_F(Tree, InsertAfterMoveAndRemove) {
  RecordNode* a = AddSat("A");
  AddSat("C");
  tree_.insertRecordAfter(a, {"0", "B", ""});
  EXPECT_EQ(Labels(sats_), (std::vector<std::string>{"A", "B", "C"}));

  RecordNode* tp = AddTp(a, "1");
  AddTp(a, "2");
  tree_.insertRecord(tp, {"0", "0", "0", "S1"});
  ASSERT_TRUE(tree_.moveRecord(a, 2));
  EXPECT_EQ(Labels(sats_), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(Labels(a), (std::vector<std::string>{"1", "2"}));  // subtree travels intact
  EXPECT_EQ(tree_.children(tp).size(), 1u);
  ASSERT_TRUE(tree_.moveRecord(a, 0));
  EXPECT_EQ(Labels(sats_), (std::vector<std::string>{"A", "B", "C"}));
  ASSERT_TRUE(tree_.moveRecord(a, 0));  // to its own place: nothing changes
  EXPECT_EQ(Labels(sats_), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_FALSE(tree_.moveRecord(a, 3));

  ASSERT_TRUE(tree_.removeRecord(a));  // with its transponders and their services
  EXPECT_EQ(Labels(sats_), (std::vector<std::string>{"B", "C"}));
}

TEST_F(Tree, SharedLibraryTableKeepsSeparateListsAndClearRemovesBoth) {
  AddSat("Astra");
  ASSERT_EQ(tree_.insertRecord(favs_, {"0", "1", "Fav"}), nullptr);  // Favourites has no child table
  EXPECT_EQ(tree_.recordsOf(0).size(), 1u);
  EXPECT_EQ(tree_.recordsOf(3).size(), 1u);
  EXPECT_EQ(tree_.recordsOf(3)[0]->texts()[2], "Fav");
  EXPECT_TRUE(tree_.hasRecords());
  tree_.clearRecords();
  EXPECT_TRUE(tree_.recordsOf(0).empty());
  EXPECT_TRUE(tree_.recordsOf(3).empty());
  EXPECT_FALSE(tree_.hasRecords());
  EXPECT_EQ(def_.outline.size(), 3u);
}

}  // namespace
}  // namespace tavrenol
