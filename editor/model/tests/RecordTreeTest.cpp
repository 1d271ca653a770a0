#include <gtest/gtest.h>

#include <functional>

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

TEST_F(Tree, ChildTableOfEveryKindOfParent) {
  RecordNode* sat = AddSat("Astra");
  RecordNode* tp = AddTp(sat, "11362");
  RecordNode* service = nullptr;
  tree_.insertRecord(tp, {"0", "0", "0", "Das Erste"}, &service);
  ASSERT_NE(service, nullptr);
  const struct {
    const char* what;
    RecordParent parent;
    int table;
  } cases[] = {
      {"root outline node", sats_, 0},
      {"second root outline node", favs_, 3},
      {"outline node without a root table", sats_->parent, -1},
      {"delivery record", sat, 1},
      {"transponder record", tp, 2},
      {"leaf record", service, -1},
      {"no parent", RecordParent(), -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RecordTree::childTableOf(def_, c.parent), c.table);
    EXPECT_EQ(tree_.childTableOf(c.parent), c.table);
  }
  // A detached tree has no root lists to hang records under; the rule
  // itself still reads the definition.
  tree_.detach();
  EXPECT_EQ(tree_.childTableOf(sats_), -1);
  EXPECT_EQ(RecordTree::childTableOf(def_, sats_), 0);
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

// Writes down each event with the parent's record count at that moment, so
// that an "about to" event sent after the change (or the reverse) shows.
class Recorder : public RecordTreeObserver {
 public:
  explicit Recorder(const RecordTree& tree) : tree_(tree) {}
  std::vector<std::string> events;

  void recordsAboutToBeInserted(RecordParent p, std::size_t f, std::size_t l) override {
    add("about to insert", p, f, l);
  }
  void recordsInserted(RecordParent p, std::size_t f, std::size_t l) override { add("inserted", p, f, l); }
  void recordsAboutToBeRemoved(RecordParent p, std::size_t f, std::size_t l) override {
    add("about to remove", p, f, l);
  }
  void recordsRemoved(RecordParent p, std::size_t f, std::size_t l) override { add("removed", p, f, l); }
  void recordAboutToBeMoved(RecordParent p, std::size_t from, std::size_t to) override {
    add("about to move", p, from, to);
  }
  void recordMoved(RecordParent p, std::size_t from, std::size_t to) override { add("moved", p, from, to); }
  void textsChanged(RecordParent p, std::size_t row) override {
    add("texts of " + tree_.label(tree_.children(p)[row].get()), p, row, row);
  }
  void recordsAboutToBeCleared() override { events.push_back("about to clear " + counts()); }
  void recordsCleared() override { events.push_back("cleared " + counts()); }
  void treeAboutToBeReset() override { events.push_back("about to reset " + counts()); }
  void treeReset() override { events.push_back("reset " + counts()); }

 private:
  void add(const std::string& what, RecordParent p, std::size_t a, std::size_t b) {
    const std::string name = p.node ? p.node->text : tree_.label(p.record);
    events.push_back(what + " " + name + " " + std::to_string(a) + ".." + std::to_string(b) + " of " +
                     std::to_string(tree_.children(p).size()));
  }
  // Records under the first root table, or "-" while the tree is detached.
  std::string counts() const {
    return tree_.attached() ? std::to_string(tree_.recordsOf(0).size()) + " records" : "detached";
  }
  const RecordTree& tree_;
};

TEST_F(Tree, EveryChangeIsToldAsAPairAroundIt) {
  // Each case starts from: Satellites = A (TPs 1, 2 with a service under 1), B.
  struct Nodes {
    const OutlineNode* sats;
    RecordNode *a, *b, *tp1, *tp2;
  };
  struct Case {
    const char* what;
    std::function<void(RecordTree&, const Nodes&)> op;
    std::vector<std::string> expected;
  };
  const std::string sats = sats_->text;
  const std::vector<Case> cases = {
      {"append a satellite",
       [](RecordTree& t, const Nodes& n) {
         t.insertRecord(n.sats, {"0", "C", ""});
       },
       {"about to insert " + sats + " 2..2 of 2", "inserted " + sats + " 2..2 of 3"}},
      {"insert after the first",
       [](RecordTree& t, const Nodes& n) {
         t.insertRecordAfter(n.a, {"0", "AB", ""});
       },
       {"about to insert " + sats + " 1..1 of 2", "inserted " + sats + " 1..1 of 3"}},
      {"append a transponder",
       [](RecordTree& t, const Nodes& n) {
         t.insertRecord(n.a, {"0", "0", "3"});
       },
       {"about to insert A 2..2 of 2", "inserted A 2..2 of 3"}},
      {"append a leaf service",
       [](RecordTree& t, const Nodes& n) {
         t.insertRecord(n.tp1, {"0", "0", "0", "S2"});
       },
       {"about to insert 1 1..1 of 1", "inserted 1 1..1 of 2"}},
      {"refused insert", [](RecordTree& t, const Nodes& n) { t.insertRecord(n.sats, {"0"}); }, {}},
      {"remove a satellite with its subtree",
       [](RecordTree& t, const Nodes& n) { t.removeRecord(n.a); },
       {"about to remove " + sats + " 0..0 of 2", "removed " + sats + " 0..0 of 1"}},
      {"remove the last transponder",
       [](RecordTree& t, const Nodes& n) { t.removeRecord(n.tp2); },
       {"about to remove A 1..1 of 2", "removed A 1..1 of 1"}},
      {"new texts",
       [](RecordTree& t, const Nodes& n) {
         t.setTexts(n.b, {"0", "Bee", ""});
       },
       {"texts of Bee " + sats + " 1..1 of 2"}},
      {"refused texts", [](RecordTree& t, const Nodes& n) { t.setTexts(n.b, {"0"}); }, {}},
      {"move down",
       [](RecordTree& t, const Nodes& n) { t.moveRecord(n.a, 1); },
       {"about to move " + sats + " 0..1 of 2", "moved " + sats + " 0..1 of 2"}},
      {"move a transponder up",
       [](RecordTree& t, const Nodes& n) { t.moveRecord(n.tp2, 0); },
       {"about to move A 1..0 of 2", "moved A 1..0 of 2"}},
      {"move to its own place", [](RecordTree& t, const Nodes& n) { t.moveRecord(n.a, 0); }, {}},
      {"move past the end", [](RecordTree& t, const Nodes& n) { t.moveRecord(n.a, 2); }, {}},
      {"clear",
       [](RecordTree& t, const Nodes&) { t.clearRecords(); },
       {"about to clear 2 records", "cleared 0 records"}},
      {"detach",
       [](RecordTree& t, const Nodes&) { t.detach(); },
       {"about to reset 2 records", "reset detached"}},
      {"reset",
       [](RecordTree& t, const Nodes&) { t.reset(); },
       {"about to reset 2 records", "reset 0 records"}},
  };
  for (const Case& c : cases) {
    tree_.reset();
    Nodes n{sats_, AddSat("A"), AddSat("B"), nullptr, nullptr};
    n.tp1 = AddTp(n.a, "1");
    n.tp2 = AddTp(n.a, "2");
    tree_.insertRecord(n.tp1, {"0", "0", "0", "S1"});
    Recorder recorder(tree_);
    tree_.addObserver(&recorder);
    c.op(tree_, n);
    tree_.removeObserver(&recorder);
    EXPECT_EQ(recorder.events, c.expected) << c.what;
  }
}

TEST_F(Tree, SeveralObserversAndRemovalFromInsideANotification) {
  Recorder first(tree_), second(tree_);
  tree_.addObserver(&first);
  tree_.addObserver(&second);
  tree_.addObserver(&first);  // once only
  // An observer that leaves on the first event it hears.
  struct Leaver : RecordTreeObserver {
    RecordTree* tree = nullptr;
    int heard = 0;
    void recordsAboutToBeInserted(RecordParent, std::size_t, std::size_t) override {
      ++heard;
      tree->removeObserver(this);
    }
    void recordsInserted(RecordParent, std::size_t, std::size_t) override { ++heard; }
  } leaver;
  leaver.tree = &tree_;
  tree_.addObserver(&leaver);
  AddSat("A");
  EXPECT_EQ(first.events.size(), 2u);
  EXPECT_EQ(second.events, first.events);
  EXPECT_EQ(leaver.heard, 1);
  tree_.removeObserver(&second);
  AddSat("B");
  EXPECT_EQ(first.events.size(), 4u);
  EXPECT_EQ(second.events.size(), 2u);
  tree_.removeObserver(&first);
}

TEST_F(Tree, RowOfFollowsEveryChange) {
  std::vector<RecordNode*> sats;
  for (const char* n : {"A", "B", "C", "D"}) sats.push_back(AddSat(n));
  auto rows = [&] {
    std::vector<long> out;
    for (RecordNode* r : sats) out.push_back(tree_.rowOf(r));
    return out;
  };
  EXPECT_EQ(rows(), (std::vector<long>{0, 1, 2, 3}));
  tree_.moveRecord(sats[3], 0);
  EXPECT_EQ(rows(), (std::vector<long>{1, 2, 3, 0}));
  tree_.removeRecord(sats[1]);
  sats.erase(sats.begin() + 1);
  EXPECT_EQ(rows(), (std::vector<long>{1, 2, 0}));
  tree_.insertRecordAfter(sats[2], {"0", "E", ""});
  EXPECT_EQ(rows(), (std::vector<long>{2, 3, 0}));
  EXPECT_EQ(tree_.rowOf(nullptr), -1);
}

// Records taken out live on with their subtrees and go back as the very same
// nodes; observers hear one pair per run of adjacent rows, with the counts
// of the moment.
TEST_F(Tree, TakeAndPutKeepTheNodesAndTellRuns) {
  std::vector<RecordNode*> sats;
  for (const char* n : {"A", "B", "C", "D", "E"}) sats.push_back(AddSat(n));
  RecordNode* tp = AddTp(sats[1], "1");
  const std::string s = sats_->text;
  Recorder recorder(tree_);
  tree_.addObserver(&recorder);

  auto taken = tree_.takeRecords(sats_, {0, 1, 3});
  ASSERT_EQ(taken.size(), 3u);
  EXPECT_EQ(taken[1].get(), sats[1]);
  EXPECT_EQ(taken[1]->children()[0].get(), tp);
  EXPECT_EQ(Labels(sats_), (std::vector<std::string>{"C", "E"}));
  EXPECT_EQ(tree_.rowOf(sats[1]), -1);
  EXPECT_EQ(recorder.events,
            (std::vector<std::string>{"about to remove " + s + " 3..3 of 5", "removed " + s + " 3..3 of 4",
                                      "about to remove " + s + " 0..1 of 4", "removed " + s + " 0..1 of 2"}));
  recorder.events.clear();

  std::vector<RecordTree::Placement> back;
  for (std::size_t i = 0; i < taken.size(); ++i)
    back.push_back({std::vector<std::size_t>{0, 1, 3}[i], std::move(taken[i])});
  ASSERT_TRUE(tree_.putRecords(sats_, back));
  EXPECT_TRUE(back.empty());
  EXPECT_EQ(Labels(sats_), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  EXPECT_EQ(tree_.children(sats_)[1].get(), sats[1]);
  EXPECT_EQ(tree_.parentOf(tp).record, sats[1]);
  EXPECT_EQ(tree_.rowOf(sats[3]), 3);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{
                                 "about to insert " + s + " 0..1 of 2", "inserted " + s + " 0..1 of 4",
                                 "about to insert " + s + " 3..3 of 4", "inserted " + s + " 3..3 of 5"}));
  recorder.events.clear();

  // Refusals change nothing: rows out of order or range, a record of another
  // table, a place beyond the end.
  EXPECT_TRUE(tree_.takeRecords(sats_, {2, 1}).empty());
  EXPECT_TRUE(tree_.takeRecords(sats_, {5}).empty());
  std::vector<RecordTree::Placement> wrong;
  wrong.push_back({0, RecordTree::copyRecord(*tp)});
  EXPECT_FALSE(tree_.putRecords(sats_, wrong));
  ASSERT_NE(wrong[0].record, nullptr);  // still the caller's
  std::vector<RecordTree::Placement> far;
  far.push_back({6, tree_.makeRecord(0, {"0", "F", ""})});
  EXPECT_FALSE(tree_.putRecords(sats_, far));
  EXPECT_TRUE(recorder.events.empty());

  // A copy is deep and detached: its own nodes, the same texts.
  auto copy = RecordTree::copyRecord(*sats[1]);
  EXPECT_NE(copy->children()[0].get(), tp);
  EXPECT_EQ(copy->children()[0]->texts(), tp->texts());
  EXPECT_EQ(copy->children()[0]->parentRecord(), copy.get());
  EXPECT_TRUE(RecordTree::isWithin(tp, sats[1]));
  EXPECT_FALSE(RecordTree::isWithin(sats[1], tp));

  // Many scattered rows: told as the whole stretch going and what stays
  // coming back, and put back the same way.
  tree_.clearRecords();
  sats.clear();
  for (int i = 0; i < 40; ++i) sats.push_back(AddSat(std::to_string(i)));
  std::vector<std::size_t> even;
  for (std::size_t i = 0; i < 39; i += 2) even.push_back(i);
  const std::vector<std::string> all = Labels(sats_);
  recorder.events.clear();
  auto many = tree_.takeRecords(sats_, even);
  ASSERT_EQ(many.size(), 20u);
  EXPECT_EQ(many[3].get(), sats[6]);
  EXPECT_EQ(tree_.rowOf(sats[7]), 3);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{
                                 "about to remove " + s + " 0..38 of 40", "removed " + s + " 0..38 of 1",
                                 "about to insert " + s + " 0..18 of 1", "inserted " + s + " 0..18 of 20"}));
  recorder.events.clear();
  std::vector<RecordTree::Placement> manyBack;
  for (std::size_t i = 0; i < many.size(); ++i) manyBack.push_back({even[i], std::move(many[i])});
  ASSERT_TRUE(tree_.putRecords(sats_, manyBack));
  EXPECT_EQ(Labels(sats_), all);
  for (std::size_t i = 0; i < sats.size(); ++i) EXPECT_EQ(tree_.children(sats_)[i].get(), sats[i]);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{
                                 "about to remove " + s + " 0..18 of 20", "removed " + s + " 0..18 of 1",
                                 "about to insert " + s + " 0..38 of 1", "inserted " + s + " 0..38 of 40"}));
  tree_.removeObserver(&recorder);
}

}  // namespace
}  // namespace tavrenol
