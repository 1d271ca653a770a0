// Undo and redo of every kind of change, the list's filter and sort, moves,
// and cut, copy and paste, driven through the session as the window drives it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ScriptedHost.h"
#include "TemplateText.h"
#include "session/EditorSession.h"
#include "session/ListView.h"
#include "session/RecordCommands.h"
#include "session/RecordForm.h"

namespace tavrenol {
namespace {

constexpr int kSat = 0, kTp = 1, kService = 2;

// Every record in tree order with its depth, its node, its table and texts:
// equal snapshots mean the same records, texts, order and subtrees, and the
// very same nodes.
struct Entry {
  int depth;
  const RecordNode* node;
  int table;
  FieldTexts texts;
  bool operator==(const Entry&) const = default;
};
using Snapshot = std::vector<Entry>;

void PrintTo(const Entry& e, std::ostream* os) {
  *os << std::string(static_cast<std::size_t>(e.depth), ' ') << e.node << " table " << e.table;
  for (const std::string& t : e.texts) *os << " " << t;
}

void Walk(const RecordList& list, int depth, Snapshot& out) {
  for (const auto& r : list) {
    out.push_back({depth, r.get(), r->table(), r->texts()});
    Walk(r->children(), depth + 1, out);
  }
}

class History : public ::testing::Test {
 protected:
  void SetUp() override {
    paths_.programDirectory = dir_.path();
    paths_.settingsFile = dir_.path("DaduVidedi.ini");
    ASSERT_TRUE(session_.loadTemplate(DEFAULT_TEMPLATE));
    satellites_ = def().rootTables.front().node;
  }

  const DataDefinition& def() const { return session_.definition(); }
  RecordTree& tree() { return session_.tree(); }
  int Field(int t, const std::string& name) const {
    const auto& fields = def().tables[static_cast<std::size_t>(t)].fields;
    for (std::size_t j = 0; j < fields.size(); ++j)
      if (fields[j].name == name) return static_cast<int>(j);
    ADD_FAILURE() << name;
    return 0;
  }
  RecordNode* Insert(RecordParent parent, int t, std::vector<std::pair<std::string, std::string>> texts) {
    FieldTexts all = test::DefaultTexts(def().tables[static_cast<std::size_t>(t)]);
    for (const auto& [field, text] : texts) all[static_cast<std::size_t>(Field(t, field))] = text;
    RecordNode* created = nullptr;
    tree().insertRecord(parent, all, &created);
    EXPECT_NE(created, nullptr);
    return created;
  }
  RecordNode* Sat(const std::string& name) { return Insert(satellites_, kSat, {{"Satellite Name", name}}); }
  RecordNode* Tp(RecordNode* sat, const std::string& freq) { return Insert(sat, kTp, {{"Frequency", freq}}); }
  RecordNode* Service(RecordNode* tp, const std::string& name, int id) {
    return Insert(tp, kService,
                  {{"Service Name", name}, {"Service ID", std::to_string(id)}, {"Provider Name", "P"}});
  }
  // Two satellites, each with two transponders of three services.
  void Build() {
    int id = 1;
    for (const char* s : {"Astra", "Hot Bird"}) {
      RecordNode* sat = Sat(s);
      for (const char* f : {"11000000", "12000000"}) {
        RecordNode* tp = Tp(sat, f);
        for (const char* n : {"Alpha", "beta", "Gamma"}) Service(tp, n, id++);
      }
    }
    session_.clearHistory();
  }
  Snapshot Snap() const {
    Snapshot s;
    Walk(session_.tree().children(satellites_), 0, s);
    return s;
  }
  std::vector<std::string> Names(RecordParent parent) {
    std::vector<std::string> out;
    for (const auto& r : tree().children(parent)) out.push_back(tree().label(r.get()));
    return out;
  }
  std::vector<std::string> ShownNames() {
    std::vector<std::string> out;
    const ListView& v = session_.listView();
    for (std::size_t i = 0; i < v.shownCount(); ++i) out.push_back(tree().label(v.record(i)));
    return out;
  }
  RecordNode* At(RecordParent parent, std::size_t i) { return tree().children(parent)[i].get(); }
  void Select(RecordParent node) { ASSERT_TRUE(session_.treeSelectionChanged(node)); }
  static CommandTarget Rows(std::vector<int> rows) { return {false, {}, std::move(rows)}; }
  static CommandTarget Node(RecordParent node) { return {true, node, {}}; }
  FieldTexts FormTexts(int t, const FieldTexts& starting, std::size_t row, const std::string& text) {
    FieldTexts texts = RecordForm(def(), t, kAddCaption, starting).shownTexts();
    texts.at(row) = text;
    return texts;
  }

  test::TempDir dir_;
  SessionPaths paths_;
  test::ScriptedHost host_;
  EditorSession session_{host_, paths_};
  const OutlineNode* satellites_ = nullptr;
};

// Each kind of change: done, undone to exactly the tree before (the very
// nodes), redone to exactly the tree after, named in the Edit menu.
TEST_F(History, EachStepUndoesAndRedoesExactly) {
  struct Case {
    std::string undoText;
    std::function<void()> run;
  };
  const std::vector<Case> cases = {
      {"Undo Add Satellite Service",
       [&] {
         Select(At(At(satellites_, 0), 0));
         FieldTexts answer = FormTexts(kService, {}, 2, "P");
         answer[0] = "99";
         host_.formAnswers.push_back({answer});
         session_.commandAdd();
       }},
      {"Undo Add Satellite",
       [&] {
         Select(satellites_);
         host_.formAnswers.push_back({FormTexts(kSat, {}, 0, "Thor")});
         session_.commandAdd();
       }},
      {"Undo Modify Satellite Service",
       [&] {
         RecordNode* tp = At(At(satellites_, 0), 1);
         Select(tp);
         host_.formAnswers.push_back({FormTexts(kService, tree().shownTexts(At(tp, 1)), 1, "Delta")});
         session_.commandModify(Rows({1}));
       }},
      {"Undo Modify Satellite TP",
       [&] {
         RecordNode* tp = At(At(satellites_, 1), 0);
         Select(tp);
         host_.formAnswers.push_back({FormTexts(kTp, tree().shownTexts(tp), 0, "11500000")});
         session_.commandModify(Node(tp));
       }},
      {"Undo Delete Satellite Service",
       [&] {
         Select(At(At(satellites_, 0), 0));
         host_.yesNoAnswers = {true};
         session_.commandDelete(Rows({0, 2}));
       }},
      {"Undo Delete Satellite TP",
       [&] {
         RecordNode* tp = At(At(satellites_, 1), 0);
         Select(tp);
         host_.yesNoAnswers = {true};
         session_.commandDelete(Node(tp));
       }},
      {"Undo Move Down Satellite Service",
       [&] {
         Select(At(At(satellites_, 0), 0));
         session_.commandMoveDown(Rows({0}));
       }},
      {"Undo Move Up Satellite", [&] { session_.commandMoveUp(Node(At(satellites_, 1))); }},
      {"Undo Move Satellite TP",
       [&] { ASSERT_TRUE(session_.moveRecords({At(At(satellites_, 0), 1)}, At(satellites_, 1), 0)); }},
      {"Undo Move Satellite Service",
       [&] {
         RecordNode* tp = At(At(satellites_, 0), 0);
         ASSERT_TRUE(session_.moveRecords({At(tp, 0), At(tp, 2)}, tp, 1));
       }},
      {"Undo Cut Satellite TP",
       [&] {
         Select(At(satellites_, 0));
         session_.commandCut(Rows({0}));
       }},
      {"Undo Paste Satellite TP",
       [&] {
         Select(At(satellites_, 0));
         session_.commandCopy(Rows({0, 1}));
         Select(At(satellites_, 1));
         session_.commandPaste();
       }},
      {"Undo Sort Satellite Service",
       [&] {
         Select(At(At(satellites_, 0), 0));
         session_.setListSort(1, SortOrder::Descending);
         session_.commandSortRecords();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.undoText);
    tree().clearRecords();
    Build();
    session_.setListSort(-1, SortOrder::Ascending);
    const Snapshot before = Snap();
    c.run();
    const Snapshot after = Snap();
    ASSERT_NE(after, before);
    EXPECT_TRUE(session_.modified());
    EXPECT_EQ(session_.undoMenuText(), c.undoText);
    EXPECT_EQ(session_.redoMenuText(), "Redo");

    session_.commandUndo();
    EXPECT_EQ(Snap(), before);
    EXPECT_FALSE(session_.modified());  // back at the opened state
    EXPECT_EQ(session_.undoMenuText(), "Undo");
    EXPECT_EQ(session_.redoMenuText(), "Redo" + c.undoText.substr(4));

    session_.commandRedo();
    EXPECT_EQ(Snap(), after);
    EXPECT_TRUE(session_.modified());
    session_.commandUndo();
    EXPECT_EQ(Snap(), before);
    // The session's current node is always a node of the tree.
    const RecordParent current = session_.currentNode();
    if (current.record) {
      EXPECT_GE(tree().rowOf(current.record), 0);
    }
  }
}

TEST_F(History, ModifiedFollowsTheCleanState) {
  Build();
  RecordNode* astra = At(satellites_, 0);
  EXPECT_FALSE(session_.modified());
  session_.commandMoveDown(Node(astra));
  EXPECT_TRUE(session_.modified());
  session_.markClean();  // saved here
  EXPECT_FALSE(session_.modified());
  session_.commandMoveUp(Node(astra));
  EXPECT_TRUE(session_.modified());
  session_.commandUndo();
  EXPECT_FALSE(session_.modified());
  session_.commandUndo();  // before the save
  EXPECT_TRUE(session_.modified());
  EXPECT_FALSE(session_.closeRequested([] { return true; }) && host_.questions.empty());

  // A new step after undoing past the saved state: that state is out of reach.
  session_.commandMoveDown(Node(At(satellites_, 0)));
  session_.commandMoveUp(Node(At(satellites_, 1)));
  EXPECT_FALSE(session_.canRedo());
  while (session_.canUndo()) {
    session_.commandUndo();
    EXPECT_TRUE(session_.modified());
  }

  // Redone back to the saved state, the close rule asks nothing.
  session_.clearHistory();
  session_.commandMoveDown(Node(At(satellites_, 0)));
  session_.markClean();
  session_.commandMoveDown(Node(At(satellites_, 0)));
  session_.commandUndo();
  host_.questions.clear();
  EXPECT_TRUE(session_.closeRequested({}));
  EXPECT_TRUE(host_.questions.empty());
}

TEST_F(History, OpeningImportingAndTemplatesForgetTheHistory) {
  Build();
  session_.commandMoveDown(Node(At(satellites_, 0)));
  ASSERT_TRUE(session_.canUndo());
  session_.finishLoad("/tmp/x.db", "done");
  EXPECT_FALSE(session_.canUndo());
  EXPECT_FALSE(session_.modified());

  session_.commandMoveDown(Node(At(satellites_, 0)));
  Select(satellites_);
  session_.commandCopy(Rows({0}));
  ASSERT_TRUE(session_.canPaste());
  tree().clearRecords();  // an open or import starts so
  EXPECT_FALSE(session_.canUndo());
  EXPECT_TRUE(session_.canPaste());  // the copies still fit the definition

  Build();
  session_.commandMoveDown(Node(At(satellites_, 0)));
  ASSERT_TRUE(session_.loadTemplate(DEFAULT_TEMPLATE));
  EXPECT_FALSE(session_.canUndo());
  EXPECT_FALSE(session_.canPaste());  // the copies belonged to the old definition
  EXPECT_FALSE(session_.modified());
}

TEST_F(History, SavingMarksTheCleanStateAndOpeningForgetsTheHistory) {
  Build();
  session_.commandMoveDown(Node(At(satellites_, 0)));
  const std::string path = dir_.path("box.bin");
  host_.fileAnswers.push_back(path);
  session_.commandSaveAs();
  ASSERT_TRUE(host_.messages.empty());
  EXPECT_FALSE(session_.modified());
  EXPECT_TRUE(session_.canUndo());  // saving keeps the history
  session_.commandUndo();
  EXPECT_TRUE(session_.modified());
  session_.commandRedo();
  EXPECT_FALSE(session_.modified());

  host_.fileAnswers.push_back(path);
  session_.commandOpen();
  EXPECT_FALSE(session_.canUndo());
  EXPECT_FALSE(session_.canRedo());
  EXPECT_FALSE(session_.modified());
  EXPECT_EQ(Names(satellites_), (std::vector<std::string>{"Hot Bird", "Astra"}));
}

// Undoing and redoing points the window at the change again.
TEST_F(History, TheSelectionFollowsUndoAndRedo) {
  Build();
  RecordNode* tp = At(At(satellites_, 0), 0);
  Select(tp);
  host_.yesNoAnswers = {true};
  session_.commandDelete(Rows({1, 2}));
  EXPECT_EQ(host_.listSelections.back(), (std::vector<int>{0}));
  Select(satellites_);
  host_.selected.clear();
  session_.commandUndo();
  ASSERT_EQ(host_.selected.size(), 1u);
  EXPECT_EQ(host_.selected.back().record, tp);  // the list shows them again
  EXPECT_EQ(session_.currentNode().record, tp);
  EXPECT_EQ(host_.listSelections.back(), (std::vector<int>{1, 2}));
  session_.commandRedo();
  EXPECT_EQ(host_.listSelections.back(), (std::vector<int>{0}));

  // Undoing the addition of the current node itself leaves its parent current.
  Select(satellites_);
  host_.formAnswers.push_back({FormTexts(kSat, {}, 0, "Thor")});
  session_.commandAdd();
  RecordNode* thor = At(satellites_, 2);
  Select(thor);
  session_.commandUndo();
  EXPECT_EQ(session_.currentNode().node, satellites_);
  session_.commandRedo();
  EXPECT_EQ(At(satellites_, 2), thor);

  // A node deleted through the tree comes back selected.
  host_.yesNoAnswers = {true};
  Select(thor);
  session_.commandDelete(Node(thor));
  EXPECT_EQ(session_.currentNode().record, At(satellites_, 1));
  session_.commandUndo();
  EXPECT_EQ(session_.currentNode().record, thor);
}

// Random commands from a seed: undone to the start they give back the tree
// as it was opened, step by step; redone to the end, the tree the commands
// made.
TEST_F(History, RandomSequencesUndoAndRedoExactly) {
  std::set<std::string> kinds;  // the verbs the sequences used
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    tree().clearRecords();
    Build();
    std::mt19937 rng(seed);
    const auto pick = [&](std::size_t n) {
      return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    std::vector<Snapshot> states{Snap()};
    int nextId = 1000;
    for (int i = 0; i < 120; ++i) {
      // A random node with a list: the outline node, a satellite or a transponder.
      std::vector<RecordParent> nodes{satellites_};
      for (const auto& s : tree().children(satellites_)) {
        nodes.push_back(s.get());
        for (const auto& t : s->children()) nodes.push_back(t.get());
      }
      const RecordParent node = nodes[pick(nodes.size())];
      Select(node);
      const std::size_t rows = tree().children(node).size();
      const int t = tree().childTableOf(node);
      std::vector<int> some;
      for (std::size_t r = 0; r < rows; ++r)
        if (pick(3) == 0) some.push_back(static_cast<int>(r));
      if (some.empty() && rows > 0) some.push_back(static_cast<int>(pick(rows)));
      const std::size_t before = session_.history().index();
      switch (pick(9)) {
        case 0: {
          FieldTexts answer = RecordForm(def(), t, kAddCaption).shownTexts();
          answer[t == kService ? 0 : 0] =
              t == kService ? std::to_string(nextId++ % 65000 + 1) : std::to_string(2000000 + nextId++);
          if (t == kService) answer[2] = "P";
          host_.formAnswers.push_back({answer});
          session_.commandAdd();
          break;
        }
        case 1:
          if (rows == 0) break;
          host_.formAnswers.push_back(
              {FormTexts(t, tree().shownTexts(At(node, static_cast<std::size_t>(some[0]))), 1,
                         std::to_string(nextId++ % 50))});
          session_.commandModify(Rows(some));
          break;
        case 2:
          host_.yesNoAnswers = {true};
          session_.commandDelete(Rows(some));
          break;
        case 3:
          session_.commandMoveDown(Rows(some));
          break;
        case 4:
          session_.commandMoveUp(Rows(some));
          break;
        case 5:
          session_.moveListRows(some, static_cast<int>(pick(rows + 1)));
          break;
        case 6: {
          // Onto another node of the same kind.
          std::vector<RecordParent> others;
          for (const RecordParent& n : nodes)
            if (tree().childTableOf(n) == t && !(n == node)) others.push_back(n);
          if (others.empty() || rows == 0) break;
          std::vector<RecordNode*> records;
          for (int r : some) records.push_back(At(node, static_cast<std::size_t>(r)));
          const RecordParent to = others[pick(others.size())];
          session_.moveRecords(records, to, pick(tree().children(to).size() + 1));
          break;
        }
        case 7:
          if (pick(2))
            session_.commandCut(Rows(some));
          else
            session_.commandCopy(Rows(some));
          break;
        case 8:
          if (pick(2)) {
            session_.commandPaste();
          } else {
            session_.setListSort(static_cast<int>(pick(4)),
                                 pick(2) ? SortOrder::Ascending : SortOrder::Descending);
            session_.commandSortRecords();
            session_.setListSort(-1, SortOrder::Ascending);
          }
          break;
      }
      const Snapshot now = Snap();
      if (session_.history().index() != before) {
        ASSERT_EQ(session_.history().index(), before + 1);
        states.push_back(now);
        const std::string text = session_.undoMenuText();
        kinds.insert(text.substr(5, text.find(' ', 5) - 5));
      } else {
        ASSERT_EQ(now, states.back());  // no step, no change
      }
    }
    ASSERT_GT(states.size(), 20u);
    for (std::size_t k = states.size() - 1; k > 0; --k) {
      session_.commandUndo();
      ASSERT_EQ(Snap(), states[k - 1]) << "undo to state " << k - 1;
    }
    EXPECT_FALSE(session_.canUndo());
    EXPECT_FALSE(session_.modified());
    while (session_.canRedo()) session_.commandRedo();
    EXPECT_EQ(Snap(), states.back());
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"Add", "Cut", "Delete", "Modify", "Move", "Paste", "Sort"}));
}

TEST_F(History, MovesRefuseWhatTheTreeCannotTake) {
  Build();
  RecordNode* astra = At(satellites_, 0);
  RecordNode* hotBird = At(satellites_, 1);
  RecordNode* tp = At(astra, 0);
  RecordNode* service = At(tp, 0);
  const Snapshot before = Snap();
  EXPECT_FALSE(session_.moveRecords({service}, astra, 0));  // a service under a satellite
  EXPECT_FALSE(session_.moveRecords({astra}, tp, 0));       // a satellite under its own transponder
  EXPECT_FALSE(session_.moveRecords({service, At(At(hotBird, 0), 0)}, At(astra, 1), 0));  // two parents
  EXPECT_FALSE(session_.moveRecords({tp}, astra, 0));                                     // already there
  EXPECT_FALSE(session_.checkMove({service}, astra).empty());
  EXPECT_TRUE(session_.checkMove({service}, At(hotBird, 1)).empty());
  EXPECT_EQ(Snap(), before);
  EXPECT_FALSE(session_.canUndo());
  EXPECT_TRUE(host_.messages.empty());

  // A transponder onto another satellite takes its services along.
  ASSERT_TRUE(session_.moveRecords({tp}, hotBird, 99));
  EXPECT_EQ(At(hotBird, 2), tp);
  EXPECT_EQ(Names(tp), (std::vector<std::string>{"Alpha", "beta", "Gamma"}));
  EXPECT_EQ(tree().parentOf(tp).record, hotBird);

  // A service whose Service ID is already on the other transponder: the
  // form's message, and nothing changes.
  RecordNode* other = At(hotBird, 0);
  Service(other, "Dup", std::stoi(service->texts()[static_cast<std::size_t>(Field(kService, "Service ID"))]));
  const Snapshot clash = Snap();
  EXPECT_FALSE(session_.moveRecords({service}, other, 0));
  EXPECT_EQ(host_.messageTexts(), (std::vector<std::string>{"Service ID repeat,Enter again"}));
  EXPECT_EQ(host_.messages.back().caption, "Tavrenol");
  EXPECT_EQ(Snap(), clash);

  // Among siblings, any distance; while the list is sorted, rows do not move.
  Select(other);
  session_.moveListRows({0}, 3);
  EXPECT_EQ(Names(other), (std::vector<std::string>{"beta", "Gamma", "Alpha", "Dup"}));
  session_.moveListRows({2, 3}, 0);
  EXPECT_EQ(Names(other), (std::vector<std::string>{"Alpha", "Dup", "beta", "Gamma"}));
  session_.setListSort(1, SortOrder::Ascending);
  EXPECT_FALSE(session_.moveListRows({0}, 4));
  session_.commandMoveDown(Rows({0}));
  EXPECT_EQ(Names(other), (std::vector<std::string>{"Alpha", "Dup", "beta", "Gamma"}));
  // The status text says why, and how to move them.
  EXPECT_EQ(session_.statusText(), kSortedMoveStatus);
}

TEST_F(History, CutCopyAndPaste) {
  Build();
  RecordNode* astra = At(satellites_, 0);
  RecordNode* hotBird = At(satellites_, 1);
  Select(astra);
  session_.commandCopy(Rows({1}));
  EXPECT_EQ(session_.clipboardTable(), kTp);
  EXPECT_EQ(session_.clipboardText().substr(0, 9), "12000000\t");
  EXPECT_NE(session_.clipboardText().find("\n\t"), std::string::npos);  // services one level in

  // Twice onto another satellite: two copies with their services.
  Select(hotBird);
  session_.commandPaste();
  session_.commandPaste();
  EXPECT_EQ(Names(hotBird), (std::vector<std::string>{"11000000", "12000000", "12000000", "12000000"}));
  EXPECT_NE(At(hotBird, 2), At(hotBird, 3));
  EXPECT_EQ(Names(At(hotBird, 3)), (std::vector<std::string>{"Alpha", "beta", "Gamma"}));
  EXPECT_NE(At(At(hotBird, 2), 0), At(At(hotBird, 3), 0));
  EXPECT_EQ(host_.listSelections.back(), (std::vector<int>{3}));
  EXPECT_EQ(session_.history().size(), 2u);

  // Services pasted where their Service IDs already are: refused.
  RecordNode* tp = At(astra, 0);
  Select(tp);
  session_.commandCopy(Rows({0, 2}));
  session_.commandPaste();
  EXPECT_EQ(host_.messageTexts(), (std::vector<std::string>{"Service ID repeat,Enter again"}));
  EXPECT_EQ(tree().children(tp).size(), 3u);

  // Not where the current node's records are of another table.
  Select(astra);
  EXPECT_FALSE(session_.canPaste());
  session_.commandPaste();
  EXPECT_EQ(tree().children(astra).size(), 2u);

  // Cut removes them as one step and pastes them elsewhere.
  Select(tp);
  session_.commandCut(Rows({1, 2}));
  EXPECT_EQ(Names(tp), (std::vector<std::string>{"Alpha"}));
  EXPECT_EQ(session_.undoMenuText(), "Undo Cut Satellite Service");
  Select(At(hotBird, 1));
  session_.commandPaste();
  EXPECT_EQ(Names(At(hotBird, 1)), (std::vector<std::string>{"Alpha", "beta", "Gamma", "beta", "Gamma"}));
  EXPECT_EQ(host_.messages.size(), 1u);
}

// Each command leaves a status of its own: a summary of an earlier one never
// stands as if it told of the last.
TEST_F(History, EveryCommandLeavesItsOwnStatus) {
  Build();
  RecordNode* astra = At(satellites_, 0);
  Select(astra);
  const struct {
    const char* what;
    std::function<void()> run;
    std::string status;
  } steps[] = {
      {"a move refused while sorted",
       [&] {
         session_.setListSort(0, SortOrder::Ascending);
         session_.commandMoveDown(Rows({0}));
       },
       kSortedMoveStatus},
      {"a delete after it",
       [&] {
         host_.yesNoAnswers.push_back(true);
         session_.commandDelete(Rows({0}));
       },
       "Done: Delete Satellite TP"},
      {"undo", [&] { session_.commandUndo(); }, "Undone: Delete Satellite TP"},
      {"cut after undo", [&] { session_.commandCut(Rows({1})); }, "Done: Cut Satellite TP"},
      {"paste", [&] { session_.commandPaste(); }, "Done: Paste Satellite TP"},
  };
  for (const auto& step : steps) {
    step.run();
    EXPECT_EQ(session_.statusText(), step.status) << step.what;
  }
}

// Paste with a record of the clipboard's own table current puts the records
// beside it; where they cannot go, the status says why and nothing changes.
TEST_F(History, PasteBesideARecordOfTheClipboardsTable) {
  Build();
  RecordNode* hotBird = At(satellites_, 1);
  Select(satellites_);
  session_.commandCut(Rows({0}));
  EXPECT_EQ(Names(satellites_), (std::vector<std::string>{"Hot Bird"}));
  Select(hotBird);
  EXPECT_TRUE(session_.canPaste());
  session_.commandPaste();
  ASSERT_EQ(Names(satellites_), (std::vector<std::string>{"Hot Bird", "Astra"}));
  EXPECT_EQ(Names(At(satellites_, 1)), (std::vector<std::string>{"11000000", "12000000"}));
  EXPECT_EQ(session_.statusText(), "Done: Paste Satellite");

  // A service has no place beside a satellite.
  Select(At(hotBird, 0));
  session_.commandCopy(Rows({0}));
  Select(hotBird);
  const Snapshot before = Snap();
  EXPECT_FALSE(session_.canPaste());
  session_.commandPaste();
  EXPECT_EQ(Snap(), before);
  EXPECT_EQ(session_.statusText().rfind("Nothing pasted: ", 0), 0u) << session_.statusText();
  EXPECT_TRUE(host_.messages.empty());
}

// Writing a workbook is an export: the document's own file, the title and
// the file Save writes stay as they were.
TEST_F(History, SaveAsAWorkbookExportsAndKeepsTheDocumentsFile) {
  Build();
  host_.fileAnswers.push_back(dir_.path("plan.bin"));
  ASSERT_TRUE(session_.commandSaveAs());
  const std::string title = host_.titles.back();
  host_.fileAnswers.push_back(dir_.path("plan.xlsx"));
  ASSERT_TRUE(session_.commandSaveAs()) << (host_.messages.empty() ? "" : host_.messages.back().text);
  EXPECT_EQ(session_.databasePath(), dir_.path("plan.bin"));
  EXPECT_EQ(host_.titles.back(), title);
  EXPECT_EQ(session_.statusText(), "Exported: plan.xlsx");
  EXPECT_TRUE(std::filesystem::exists(dir_.path("plan.xlsx")));
}

// The filter and the column order: which rows show, in which order, and that
// commands act on the records behind the shown rows only.
TEST_F(History, FilterAndSortTheList) {
  RecordNode* tp = Tp(Sat("Astra"), "11000000");
  const struct {
    const char* name;
    int id;
  } services[] = {{"Das Erste", 10}, {"ZDF", 9}, {"arte", 100}, {"Erste HD", 2}, {"KiKA", 10}};
  for (const auto& s : services) Service(tp, s.name, s.id);
  Select(tp);

  struct Case {
    std::string filter;
    int column;  // 0 Service ID, 1 Service Name
    SortOrder order;
    std::vector<std::string> shown;
    std::string count;
  };
  const Case cases[] = {
      {"", -1, SortOrder::Ascending, {"Das Erste", "ZDF", "arte", "Erste HD", "KiKA"}, ""},
      {"erste", -1, SortOrder::Ascending, {"Das Erste", "Erste HD"}, "2 of 5"},
      {"ERSTE", -1, SortOrder::Ascending, {"Das Erste", "Erste HD"}, "2 of 5"},
      {"10", -1, SortOrder::Ascending, {"Das Erste", "arte", "KiKA"}, "3 of 5"},  // any shown text
      {"nothing", -1, SortOrder::Ascending, {}, "0 of 5"},
      {"", 0, SortOrder::Ascending, {"Erste HD", "ZDF", "Das Erste", "KiKA", "arte"}, ""},  // 2 < 9 < 10
      {"",
       0,
       SortOrder::Descending,
       {"arte", "Das Erste", "KiKA", "ZDF", "Erste HD"},
       ""},  // ties keep order
      {"", 1, SortOrder::Ascending, {"arte", "Das Erste", "Erste HD", "KiKA", "ZDF"}, ""},
      {"e", 1, SortOrder::Descending, {"Erste HD", "Das Erste", "arte"}, "3 of 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter + " " + std::to_string(c.column));
    session_.setListFilter(c.filter);
    session_.setListSort(c.column, c.order);
    EXPECT_EQ(ShownNames(), c.shown);
    EXPECT_EQ(session_.listView().countText(), c.count);
  }
  EXPECT_EQ(Names(tp), (std::vector<std::string>{"Das Erste", "ZDF", "arte", "Erste HD", "KiKA"}));

  // Delete the second shown row of a filtered list: "Erste HD", nothing hidden.
  session_.setListSort(-1, SortOrder::Ascending);
  session_.setListFilter("erste");
  host_.yesNoAnswers = {true};
  session_.commandDelete(Rows({1, 7}));
  EXPECT_EQ(Names(tp), (std::vector<std::string>{"Das Erste", "ZDF", "arte", "KiKA"}));
  EXPECT_EQ(host_.listSelections.back(), (std::vector<int>{0}));
  EXPECT_EQ(session_.listView().countText(), "1 of 4");

  // Move Down jumps the hidden rows: behind the next shown record.
  session_.setListFilter("a");  // Das Erste, arte, KiKA
  session_.commandMoveDown(Rows({0}));
  EXPECT_EQ(Names(tp), (std::vector<std::string>{"ZDF", "arte", "Das Erste", "KiKA"}));
  EXPECT_EQ(host_.listSelections.back(), (std::vector<int>{1}));

  // Sorting the records by a column while filtered: the shown records take
  // the shown order among their own places, ZDF stays first.
  session_.setListSort(1, SortOrder::Descending);
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"KiKA", "Das Erste", "arte"}));
  session_.commandSortRecords();
  EXPECT_EQ(Names(tp), (std::vector<std::string>{"ZDF", "KiKA", "Das Erste", "arte"}));
  EXPECT_EQ(session_.undoMenuText(), "Undo Sort Satellite Service");
  session_.commandUndo();
  EXPECT_EQ(Names(tp), (std::vector<std::string>{"ZDF", "arte", "Das Erste", "KiKA"}));

  // Another table's list forgets the column order, keeps the filter.
  Select(satellites_);
  EXPECT_FALSE(session_.listView().sorted());
  EXPECT_EQ(session_.listView().filter(), "a");
}

TEST(ListFilter, FoldsAsciiOnly) {
  EXPECT_TRUE(ContainsFolded("Das ERSTE", FoldCase("erste")));
  EXPECT_TRUE(ContainsFolded("anything", ""));
  EXPECT_FALSE(ContainsFolded("ab", "abc"));
  EXPECT_TRUE(ContainsFolded("Čt1 HD", FoldCase("ČT1")));  // the same letter beyond ASCII
  EXPECT_FALSE(ContainsFolded("Čt1 HD", FoldCase("č")));   // another case beyond ASCII
  EXPECT_EQ(FoldCase("ÄbC"), "Äbc");
}

}  // namespace
}  // namespace tavrenol
