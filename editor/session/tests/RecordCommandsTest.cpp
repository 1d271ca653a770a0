#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedHost.h"
#include "TemplateText.h"
#include "UnsavedChange.h"
#include "model/TextRules.h"
#include "session/EditorSession.h"
#include "session/ListContent.h"
#include "session/RecordCommands.h"
#include "session/RecordForm.h"

namespace tavrenol {
namespace {

// Tables of the default template: satellite, its transponders, their services.
constexpr int kSat = 0, kTp = 1, kService = 2;

// The default template with a few satellites, transponders and services.
class Commands : public ::testing::Test {
 protected:
  void SetUp() override {
    paths_.programDirectory = dir_.path();
    paths_.settingsFile = dir_.path("DaduVidedi.ini");
    ASSERT_TRUE(session_.loadTemplate(DEFAULT_TEMPLATE));
    satellites_ = def().rootTables.front().node;
    ASSERT_EQ(satellites_->rootTable, kSat);
  }

  const DataDefinition& def() const { return session_.definition(); }
  RecordTree& tree() { return session_.tree(); }
  const TableDefinition& T(int t) const { return def().tables[static_cast<std::size_t>(t)]; }

  FieldTexts Defaults(int t) const {
    FieldTexts texts;
    for (const FieldDefinition& f : T(t).fields) texts.push_back(f.defaultText);
    return texts;
  }
  int FieldIndex(int t, const std::string& name) const {
    for (std::size_t j = 0; j < T(t).fields.size(); ++j)
      if (T(t).fields[j].name == name) return static_cast<int>(j);
    ADD_FAILURE() << name;
    return 0;
  }
  std::string Text(const RecordNode* r, const std::string& field) const {
    return r->texts()[static_cast<std::size_t>(FieldIndex(r->table(), field))];
  }
  RecordNode* Insert(RecordParent parent, int t, const std::string& field, const std::string& value) {
    FieldTexts texts = Defaults(t);
    texts[static_cast<std::size_t>(FieldIndex(t, field))] = value;
    RecordNode* created = nullptr;
    tree().insertRecord(parent, texts, &created);
    EXPECT_NE(created, nullptr);
    return created;
  }
  RecordNode* Sat(const std::string& name) { return Insert(satellites_, kSat, "Satellite Name", name); }
  RecordNode* Tp(RecordNode* sat, const std::string& freq) { return Insert(sat, kTp, "Frequency", freq); }
  RecordNode* Service(RecordNode* tp, const std::string& name) {
    RecordNode* s = Insert(tp, kService, "Service Name", name);
    FieldTexts texts = s->texts();
    texts[static_cast<std::size_t>(FieldIndex(kService, "Provider Name"))] = "P";
    texts[static_cast<std::size_t>(FieldIndex(kService, "Service ID"))] = std::to_string(++serviceIds_);
    tree().setTexts(s, texts);
    return s;
  }
  // A service's form answer with the defaults and a provider, which has none.
  FieldTexts NewService(std::size_t row = 0, const std::string& text = "1") {
    FieldTexts texts = FormTexts(kService, {}, 2, "P");
    texts.at(row) = text;
    return texts;
  }

  // The label texts of a parent's records, in order.
  std::vector<std::string> Names(RecordParent parent) {
    std::vector<std::string> out;
    for (const auto& r : tree().children(parent)) out.push_back(tree().label(r.get()));
    return out;
  }
  // A form answer: the texts the form shows for table t, with one changed.
  FieldTexts FormTexts(int t, const FieldTexts& starting, std::size_t row, const std::string& text) {
    FieldTexts texts = RecordForm(def(), t, kAddCaption, starting).shownTexts();
    texts.at(row) = text;
    return texts;
  }
  void Select(RecordParent node) { ASSERT_TRUE(session_.treeSelectionChanged(node)); }
  static CommandTarget ListRows(std::vector<int> rows) { return {false, {}, std::move(rows)}; }
  static CommandTarget TreeNode(RecordParent node, std::vector<int> listRows = {}) {
    return {true, node, std::move(listRows)};
  }

  test::TempDir dir_;
  SessionPaths paths_;
  test::ScriptedHost host_;
  EditorSession session_{host_, paths_};
  const OutlineNode* satellites_ = nullptr;
  int serviceIds_ = 100;
};

TEST_F(Commands, AddUnderTheSatelliteOutlineNode) {
  Sat("Astra");
  Select(satellites_);
  host_.selected.clear();
  host_.formAnswers.push_back({FormTexts(kSat, {}, 0, "Hot Bird")});
  session_.commandAdd();

  ASSERT_EQ(host_.forms.size(), 1u);
  EXPECT_EQ(host_.forms[0].caption(), "Add Information");
  EXPECT_EQ(host_.forms[0].table(), kSat);
  EXPECT_EQ(host_.forms[0].rows().size(), ListColumnsOf(def(), kSat).size());
  EXPECT_EQ(Names(satellites_), (std::vector<std::string>{"Astra", "Hot Bird"}));
  const RecordNode* added = tree().children(satellites_).back().get();
  EXPECT_EQ(tree().shownTexts(added), FormTexts(kSat, {}, 0, "Hot Bird"));
  EXPECT_EQ(Text(added, "DeliveryRow ID"), "0");      // hidden fields keep their defaults
  EXPECT_EQ(Text(added, "LNB Type"), "Universal:0");  // a choice keeps its whole option text
  EXPECT_TRUE(tree().shownInTree(added));
  ASSERT_EQ(host_.expanded.size(), 1u);
  EXPECT_EQ(host_.expanded[0].node, satellites_);
  EXPECT_TRUE(host_.selected.empty());
  // The new record is the list's selected row.
  EXPECT_EQ(host_.listSelections, (std::vector<std::vector<int>>{{1}}));
  EXPECT_EQ(session_.currentNode().node, satellites_);
  EXPECT_TRUE(session_.modified());
}

TEST_F(Commands, AddUnderATransponderCreatesALeafService) {
  RecordNode* tp = Tp(Sat("Astra"), "11362000");
  Select(tp);
  // OK on the form's defaults fails: a new service has no provider.
  host_.formAnswers.push_back({std::nullopt, NewService()});
  session_.commandAdd();
  EXPECT_EQ(host_.messageTexts(), (std::vector<std::string>{"The \"Provider Name\" can not be empty!"}));
  ASSERT_EQ(tree().children(tp).size(), 1u);
  const RecordNode* service = tree().children(tp).front().get();
  EXPECT_EQ(tree().label(service), "New Service");
  EXPECT_EQ(Text(service, "Provider Name"), "P");
  EXPECT_FALSE(tree().shownInTree(service));
  EXPECT_TRUE(host_.expanded.empty());
  EXPECT_TRUE(session_.modified());
}

TEST_F(Commands, ANewTransponderStartsFromTheSelectedOrTheLastOne) {
  RecordNode* astra = Sat("Astra");
  RecordNode* first = Tp(astra, "11000000");
  RecordNode* last = Tp(astra, "12000000");
  Select(astra);
  session_.commandAdd(ListRows({0}));  // cancelled
  session_.commandAdd(ListRows({}));
  session_.commandAdd(TreeNode(astra, {0}));  // the tree's focus: no list row counts
  // The form shows a record's texts as Modify would.
  const auto formOf = [this](const RecordNode* r) {
    return RecordForm(def(), kTp, kAddCaption, tree().shownTexts(r)).shownTexts();
  };
  ASSERT_EQ(host_.forms.size(), 3u);
  EXPECT_EQ(host_.forms[0].shownTexts(), formOf(first));
  EXPECT_EQ(host_.forms[0].shownTexts().front(), "11000000");
  EXPECT_EQ(host_.forms[1].shownTexts(), formOf(last));
  EXPECT_EQ(host_.forms[2].shownTexts(), formOf(last));

  // OK with another frequency adds it last, selected in the list.
  host_.formAnswers.push_back({FormTexts(kTp, tree().shownTexts(last), 0, "12100000")});
  session_.commandAdd(ListRows({1}));
  EXPECT_EQ(Names(astra), (std::vector<std::string>{"11000000", "12000000", "12100000"}));
  EXPECT_EQ(host_.listSelections.back(), (std::vector<int>{2}));

  // An empty transponder list, and satellites, start from the defaults.
  RecordNode* empty = Sat("Hot Bird");
  Select(empty);
  session_.commandAdd(ListRows({}));
  Select(satellites_);
  session_.commandAdd(ListRows({0}));
  ASSERT_EQ(host_.forms.size(), 6u);
  EXPECT_EQ(host_.forms[4].shownTexts(), RecordForm(def(), kTp, kAddCaption).shownTexts());
  EXPECT_EQ(host_.forms[5].shownTexts(), RecordForm(def(), kSat, kAddCaption).shownTexts());
}

TEST_F(Commands, PasteThatRepeatsAUniqueFieldOpensTheFormToRenameIt) {
  RecordNode* astra = Sat("Astra");
  Tp(astra, "11000000");
  Select(satellites_);
  session_.commandCopy(ListRows({0}));
  const std::size_t steps = session_.history().size();

  // Cancelling the form pastes nothing.
  session_.commandPaste();
  EXPECT_EQ(host_.messageTexts(), (std::vector<std::string>{"Satellite Name repeat,Enter again"}));
  ASSERT_EQ(host_.forms.size(), 1u);
  EXPECT_EQ(host_.forms[0].shownTexts(),
            RecordForm(def(), kSat, kAddCaption, tree().shownTexts(astra)).shownTexts());
  EXPECT_EQ(Names(satellites_), (std::vector<std::string>{"Astra"}));
  EXPECT_EQ(session_.history().size(), steps);
  EXPECT_FALSE(session_.modified());

  // A name that still repeats asks again; then the renamed copy goes in
  // with its transponder, as one step.
  host_.formAnswers.push_back({FormTexts(kSat, tree().shownTexts(astra), 0, "ASTRA")});
  host_.formAnswers.push_back({FormTexts(kSat, tree().shownTexts(astra), 0, "Astra 2")});
  session_.commandPaste();
  EXPECT_EQ(host_.messages.size(), 3u);
  EXPECT_EQ(Names(satellites_), (std::vector<std::string>{"Astra", "Astra 2"}));
  RecordNode* copy = tree().children(satellites_).back().get();
  EXPECT_EQ(Names(copy), (std::vector<std::string>{"11000000"}));
  EXPECT_EQ(Text(copy, "Longitude"), Text(astra, "Longitude"));
  EXPECT_EQ(session_.history().size(), steps + 1);
  EXPECT_EQ(session_.undoMenuText(), "Undo Paste Satellite");
  session_.commandUndo();
  EXPECT_EQ(Names(satellites_), (std::vector<std::string>{"Astra"}));
  session_.commandRedo();
  EXPECT_EQ(Names(satellites_), (std::vector<std::string>{"Astra", "Astra 2"}));
}

TEST_F(Commands, AddStopsWithoutAChangeWhenTheFormIsCancelledOrRefused) {
  RecordNode* tp = Tp(Sat("Astra"), "11362000");
  Select(tp);
  const std::size_t name = 1;  // Service ID, Service Name, ...
  // A refused OK keeps the form open; the person then cancels.
  host_.formAnswers.push_back({FormTexts(kService, {}, name, ""), FormTexts(kService, {}, 0, "70000")});
  session_.commandAdd();
  session_.commandAdd();  // no answer: cancelled
  EXPECT_EQ(host_.forms.size(), 2u);
  EXPECT_TRUE(tree().children(tp).empty());
  EXPECT_FALSE(session_.modified());
  ASSERT_EQ(host_.messages.size(), 2u);
  EXPECT_EQ(host_.messages[0].text, "The \"Service Name\" can not be empty!");
  EXPECT_EQ(host_.messages[0].caption, "Error");
  EXPECT_EQ(host_.messages[0].icon, MessageIcon::Error);
  EXPECT_EQ(host_.messages[1].text, "The \"Service ID\" must be 1-65535!");

  // No current node, or one without a child table: no form at all.
  EditorSession fresh(host_, paths_);
  fresh.commandAdd();
  EXPECT_EQ(host_.forms.size(), 2u);
}

TEST_F(Commands, UniqueFieldsMayNotRepeatUnderTheSameParent) {
  Sat("Astra");
  RecordNode* hotBird = Sat("Hot Bird");
  Select(satellites_);
  host_.formAnswers.push_back({FormTexts(kSat, {}, 0, "ASTRA")});
  session_.commandAdd();
  EXPECT_EQ(Names(satellites_), (std::vector<std::string>{"Astra", "Hot Bird"}));
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, "Satellite Name repeat,Enter again");
  EXPECT_EQ(host_.messages[0].caption, "Tavrenol");
  EXPECT_EQ(host_.messages[0].icon, MessageIcon::Warning);
  EXPECT_FALSE(session_.modified());

  // Modifying a record without changing its name passes; taking another's fails.
  const FieldTexts shown = tree().shownTexts(hotBird);
  host_.formAnswers.push_back({FormTexts(kSat, shown, 1, "130")});
  session_.commandModify(ListRows({1}));
  EXPECT_EQ(Text(hotBird, "Longitude"), "130");
  host_.formAnswers.push_back({FormTexts(kSat, tree().shownTexts(hotBird), 0, "astra")});
  session_.commandModify(ListRows({1}));
  EXPECT_EQ(tree().label(hotBird), "Hot Bird");
  EXPECT_EQ(host_.messages.size(), 2u);

  // Another parent may hold the same unique text.
  RecordNode* tp1 = Tp(hotBird, "11000000");
  RecordNode* tp2 = Tp(hotBird, "12000000");
  Service(tp1, "One");
  Select(tp2);
  host_.formAnswers.push_back({NewService()});
  session_.commandAdd();  // Service ID 1 again, under another transponder
  EXPECT_EQ(tree().children(tp2).size(), 1u);
  host_.formAnswers.push_back({NewService()});
  session_.commandAdd();  // Service ID 1 twice under tp2
  EXPECT_EQ(tree().children(tp2).size(), 1u);
  EXPECT_EQ(host_.messages.back().text, "Service ID repeat,Enter again");
}

TEST_F(Commands, ModifyTheLowestSelectedRow) {
  RecordNode* tp = Tp(Sat("Astra"), "11362000");
  Service(tp, "A");
  RecordNode* b = Service(tp, "B");
  Service(tp, "C");
  Select(tp);
  const FieldTexts before = b->texts();
  host_.formAnswers.push_back({FormTexts(kService, tree().shownTexts(b), 1, "B2")});
  session_.commandModify(ListRows({2, 1}));
  ASSERT_EQ(host_.forms.size(), 1u);
  EXPECT_EQ(host_.forms[0].caption(), "Modify Information");
  EXPECT_EQ(host_.forms[0].rows()[1].text, "B");  // the form starts from the row's texts
  EXPECT_EQ(Names(tp), (std::vector<std::string>{"A", "B2", "C"}));
  for (std::size_t j = 0; j < 3; ++j) EXPECT_EQ(b->texts()[j], before[j]);  // hidden relation fields kept
  EXPECT_TRUE(session_.modified());
  EXPECT_TRUE(host_.listSelections.empty());
}

TEST_F(Commands, ModifyThroughTheTreeChangesTheNodeLabel) {
  RecordNode* sat = Sat("Astra");
  RecordNode* tp = Tp(sat, "11362000");
  Service(tp, "A");
  Select(tp);
  // The tree has the focus: its node is the target even with rows selected.
  host_.formAnswers.push_back({FormTexts(kTp, tree().shownTexts(tp), 0, "11494000")});
  session_.commandModify(TreeNode(tp, {0}));
  ASSERT_EQ(host_.forms.size(), 1u);
  EXPECT_EQ(host_.forms[0].table(), kTp);
  EXPECT_EQ(tree().label(tp), "11494000");
  EXPECT_EQ(Names(tp), (std::vector<std::string>{"A"}));
  EXPECT_TRUE(session_.modified());

  // No row selected: the tree is the target too.
  host_.formAnswers.push_back({FormTexts(kTp, tree().shownTexts(tp), 0, "11500000")});
  session_.commandModify(CommandTarget{false, tp, {}});
  EXPECT_EQ(tree().label(tp), "11500000");

  // A root outline node cannot be modified.
  session_.commandModify(TreeNode(satellites_));
  EXPECT_EQ(host_.forms.size(), 2u);
}

TEST_F(Commands, DeleteSelectedRowsAndSelectTheRowAfterThem) {
  struct Case {
    std::vector<int> selected;
    std::vector<std::string> left;
    std::vector<int> selection;
  };
  const Case cases[] = {
      {{1, 2, 3}, {"0", "4", "5"}, {1}},     {{3, 4, 5}, {"0", "1", "2"}, {2}},
      {{4, 1}, {"0", "2", "3", "5"}, {3}},   {{0, 1, 2, 3, 4, 5}, {}, {}},
      {{5}, {"0", "1", "2", "3", "4"}, {4}},
  };
  for (const Case& c : cases) {
    tree().clearRecords();
    RecordNode* tp = Tp(Sat("Astra"), "11362000");
    for (int i = 0; i < 6; ++i) Service(tp, std::to_string(i));
    Select(tp);
    host_.listSelections.clear();
    host_.yesNoAnswers = {true};
    session_.commandDelete(ListRows(c.selected));
    EXPECT_EQ(Names(tp), c.left);
    ASSERT_EQ(host_.listSelections.size(), 1u);
    EXPECT_EQ(host_.listSelections[0], c.selection);
    EXPECT_TRUE(session_.modified());
  }
  EXPECT_EQ(host_.questions.back(), "Are you sure to delete?\nservice \"5\"");
}

TEST_F(Commands, DeleteSaysWhatGoesAndActsOnTheFocusedPane) {
  RecordNode* astra = Sat("Astra");
  RecordNode* tp = Tp(astra, "11362000");
  for (int i = 0; i < 3; ++i) Service(tp, std::to_string(i));
  Tp(astra, "11494000");
  Select(astra);

  // The list has the focus and no row is selected: nothing goes, nothing is asked.
  CommandTarget listFocused = TreeNode(astra);
  listFocused.treeHasFocus = false;
  listFocused.listHasFocus = true;
  host_.questions.clear();
  session_.commandDelete(listFocused);
  EXPECT_TRUE(host_.questions.empty());
  EXPECT_EQ(astra->children().size(), 2u);

  host_.yesNoAnswers = {false, false};
  session_.commandDelete(ListRows({0, 1}));
  EXPECT_EQ(host_.questions.back(), "Are you sure to delete?\n2 transponders with 3 services");
  session_.commandDelete(TreeNode(astra));
  EXPECT_EQ(host_.questions.back(),
            "Are you sure to delete?\nsatellite \"Astra\" with 2 transponders and 3 services");
  EXPECT_FALSE(session_.modified());
  EXPECT_EQ(GroupedNumber(1450), "1,450");
  EXPECT_EQ(GroupedNumber(1234567), "1,234,567");
  EXPECT_EQ(GroupedNumber(999), "999");
}

TEST_F(Commands, DeleteAnsweredNoChangesNothing) {
  RecordNode* tp = Tp(Sat("Astra"), "11362000");
  Service(tp, "A");
  Select(tp);
  host_.yesNoAnswers = {false, false};
  session_.commandDelete(ListRows({0}));
  session_.commandDelete(TreeNode(tp));
  EXPECT_EQ(host_.questions.size(), 2u);
  EXPECT_EQ(Names(tp), (std::vector<std::string>{"A"}));
  EXPECT_EQ(tree().children(satellites_).size(), 1u);
  EXPECT_FALSE(session_.modified());
  EXPECT_TRUE(host_.listSelections.empty());
}

TEST_F(Commands, DeleteThroughTheTreeSelectsASibling) {
  RecordNode* astra = Sat("Astra");
  RecordNode* hotBird = Sat("Hot Bird");
  RecordNode* thor = Sat("Thor");
  Service(Tp(hotBird, "11000000"), "S");
  host_.yesNoAnswers = {true, true, true};

  Select(hotBird);
  session_.commandDelete(TreeNode(hotBird));  // its transponders and services go too
  EXPECT_EQ(Names(satellites_), (std::vector<std::string>{"Astra", "Thor"}));
  EXPECT_EQ(host_.selected.back().record, thor);  // the next sibling
  EXPECT_EQ(session_.currentNode().record, thor);
  EXPECT_TRUE(session_.modified());

  session_.commandDelete(TreeNode(thor));
  EXPECT_EQ(host_.selected.back().record, astra);  // no next: the previous one

  session_.commandDelete(TreeNode(astra));
  EXPECT_EQ(host_.selected.back().node, satellites_);  // no sibling left: the parent
  EXPECT_EQ(session_.currentNode().node, satellites_);
  EXPECT_TRUE(tree().children(satellites_).empty());
}

TEST_F(Commands, SeveralTreeNodesGoTogetherAndUndoTogether) {
  RecordNode* astra = Sat("Astra");
  RecordNode* hotBird = Sat("Hot Bird");
  RecordNode* thor = Sat("Thor");
  RecordNode* eutelsat = Sat("Eutelsat");
  RecordNode* tp = Tp(hotBird, "11000000");
  Service(tp, "S");
  Tp(thor, "12000000");
  Select(hotBird);
  // Shift+Down from Hot Bird, then Ctrl on a transponder of another parent,
  // which cannot join the satellites.
  CommandTarget target = TreeNode(hotBird);
  target.treeSelectedRecords = {thor, hotBird, tp};
  host_.yesNoAnswers = {true};
  session_.commandDelete(target);
  EXPECT_EQ(host_.questions.back(),
            "Are you sure to delete?\n2 satellites with 2 transponders and 1 service");
  EXPECT_EQ(Names(satellites_), (std::vector<std::string>{"Astra", "Eutelsat"}));
  EXPECT_EQ(session_.currentNode().record, eutelsat);  // after the last one taken
  session_.commandUndo();
  EXPECT_EQ(Names(satellites_), (std::vector<std::string>{"Astra", "Hot Bird", "Thor", "Eutelsat"}));

  // Copy takes them in the order they stand.
  target.treeSelectedRecords = {eutelsat, astra};
  target.treeSelection = eutelsat;
  const TargetedRecords targeted = RecordsTargeted(session_, target);
  EXPECT_EQ(targeted.records, (std::vector<RecordNode*>{astra, eutelsat}));
}

TEST_F(Commands, DeleteOnARootOutlineNodeAsksNothing) {
  Sat("Astra");
  Select(satellites_);
  session_.commandDelete(TreeNode(satellites_));
  session_.commandDelete(TreeNode(satellites_->parent));
  EXPECT_TRUE(host_.questions.empty());
  EXPECT_EQ(tree().children(satellites_).size(), 1u);
  EXPECT_FALSE(session_.modified());
}

TEST_F(Commands, MovesOfListRows) {
  RecordNode* tp = Tp(Sat("Astra"), "11362000");
  for (const char* n : {"A", "B", "C", "D", "E"}) Service(tp, n);
  Select(tp);

  // The last row cannot go down, nor the first one up.
  session_.commandMoveDown(ListRows({4}));
  session_.commandMoveUp(ListRows({0, 3}));
  EXPECT_FALSE(session_.modified());
  EXPECT_TRUE(host_.listSelections.empty());

  const RecordNode* b = tree().children(tp)[1].get();
  const FieldTexts bTexts = b->texts();
  session_.commandMoveDown(ListRows({3, 1}));
  EXPECT_EQ(Names(tp), (std::vector<std::string>{"A", "C", "B", "D", "E"}));
  EXPECT_EQ(host_.listSelections.back(), (std::vector<int>{2, 3}));
  EXPECT_EQ(b->texts(), bTexts);
  EXPECT_TRUE(session_.modified());

  session_.commandMoveUp(ListRows({2, 4}));
  EXPECT_EQ(Names(tp), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  EXPECT_EQ(host_.listSelections.back(), (std::vector<int>{1, 4}));

  // Rows outside the list are no selection.
  host_.listSelections.clear();
  session_.commandMoveUp(ListRows({9}));
  EXPECT_TRUE(host_.listSelections.empty());
}

TEST_F(Commands, MovingASatelliteTakesItsSubtreeAlong) {
  RecordNode* astra = Sat("Astra");
  RecordNode* hotBird = Sat("Hot Bird");
  RecordNode* tp = Tp(astra, "11362000");
  Service(tp, "S1");
  Service(tp, "S2");
  Select(satellites_);

  session_.commandMoveDown(ListRows({0}));
  EXPECT_EQ(Names(satellites_), (std::vector<std::string>{"Hot Bird", "Astra"}));
  ASSERT_EQ(tree().children(astra).size(), 1u);
  EXPECT_EQ(tree().children(astra)[0].get(), tp);
  EXPECT_EQ(Names(tp), (std::vector<std::string>{"S1", "S2"}));
  EXPECT_EQ(host_.listSelections.back(), (std::vector<int>{1}));

  // Through the tree: the moved node becomes the selected, current node.
  session_.commandMoveUp(TreeNode(astra, {1}));
  EXPECT_EQ(Names(satellites_), (std::vector<std::string>{"Astra", "Hot Bird"}));
  EXPECT_EQ(host_.selected.back().record, astra);
  EXPECT_EQ(session_.currentNode().record, astra);

  session_.commandMoveDown(TreeNode(astra));
  EXPECT_EQ(Names(satellites_), (std::vector<std::string>{"Hot Bird", "Astra"}));
  EXPECT_EQ(host_.selected.back().record, astra);

  // No further sibling: nothing moves, nothing is selected anew.
  const std::size_t selections = host_.selected.size();
  session_.commandMoveDown(TreeNode(astra));
  session_.commandMoveUp(TreeNode(hotBird));
  session_.commandMoveUp(TreeNode(satellites_));
  EXPECT_EQ(Names(satellites_), (std::vector<std::string>{"Hot Bird", "Astra"}));
  EXPECT_EQ(host_.selected.size(), selections);
}

TEST_F(Commands, SelectionHandlingAndTheListContent) {
  RecordNode* sat = Sat("Astra");
  RecordNode* tp = Tp(sat, "11362000");
  Service(tp, "S1");

  EXPECT_FALSE(session_.treeSelectionChanged(satellites_->parent));  // no root table
  EXPECT_EQ(session_.currentNode().node, nullptr);
  ASSERT_TRUE(session_.treeSelectionChanged(satellites_));
  EXPECT_FALSE(session_.treeSelectionChanged(satellites_->parent));
  EXPECT_EQ(session_.currentNode().node, satellites_);

  const struct {
    RecordParent node;
    int table;
    std::size_t rows;
  } cases[] = {{satellites_, kSat, 1}, {sat, kTp, 1}, {tp, kService, 1}};
  for (const auto& c : cases) {
    const ListContent list = ListContentOf(def(), tree(), c.node);
    EXPECT_EQ(list.table, c.table);
    EXPECT_EQ(ChildTableNumber(def(), c.node), c.table + 1);
    ASSERT_EQ(list.columns.size(), def().shownFields(c.table).size());
    EXPECT_EQ(list.rowCount(), c.rows);
    EXPECT_EQ(list.cell(0, 0), tree().shownTexts(list.record(0))[0]);
  }
  EXPECT_EQ(ListContentOf(def(), tree(), satellites_).columns[0].header, "Satellite Name");
  EXPECT_EQ(ChildTableNumber(def(), satellites_->parent), 0);
  EXPECT_TRUE(IsRootOutlineNode(satellites_));
  EXPECT_FALSE(IsRootOutlineNode(sat));
}

// The close rule, with Yes, No and Cancel and a save that works or fails.
TEST_F(Commands, CloseAsksToSaveOnlyWithUnsavedChanges) {
  int saves = 0;
  bool saveWorks = true;
  const auto save = [&] {
    ++saves;
    if (saveWorks) session_.markClean();
    return saveWorks;
  };
  Sat("Astra");  // added without a step: still nothing to save
  EXPECT_TRUE(session_.closeRequested(save));
  EXPECT_TRUE(host_.questions.empty());

  struct Case {
    YesNoCancel answer;
    bool saveWorks;
    bool closes;
    int saves;
  };
  const Case cases[] = {
      {YesNoCancel::Yes, true, true, 1},
      {YesNoCancel::Yes, false, false, 1},  // the failed save keeps the window and the changes
      {YesNoCancel::No, true, true, 0},
      {YesNoCancel::Cancel, true, false, 0},
  };
  for (const Case& c : cases) {
    test::MakeUnsavedChange(session_);
    saves = 0;
    saveWorks = c.saveWorks;
    host_.questions.clear();
    host_.yesNoCancelAnswers = {c.answer};
    EXPECT_EQ(session_.closeRequested(save), c.closes);
    EXPECT_EQ(saves, c.saves);
    EXPECT_EQ(host_.questions, (std::vector<std::string>{"Do you want to save?"}));
  }
}

}  // namespace
}  // namespace tavrenol
