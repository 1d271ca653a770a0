// The quality commands through a scripted host: the problems listed before a
// save, Check Database, jumping to a record, removing duplicates and merging
// a list.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "ScriptedQualityHost.h"
#include "TemplateText.h"
#include "UnsavedChange.h"
#include "quality/QualityCommands.h"
#include "session/EditorSession.h"
#include "session/PlanServices.h"

namespace tavrenol {
namespace {

namespace fs = std::filesystem;

class QualityCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    paths_.programDirectory = dir_.path();
    paths_.settingsFile = dir_.path("DaduVidedi.ini");
    session_ = std::make_unique<EditorSession>(host_, paths_);
    InstallSaveGuard(*session_, host_);
    ASSERT_TRUE(s().loadTemplate(DEFAULT_TEMPLATE));
    // One satellite, two transponders 1 MHz apart, a service on each.
    const std::string list =
        dir_.file("base.xml",
                  "<satellites><sat name=\"19.2E Astra\" flags=\"0\" position=\"192\">"
                  "<transponder frequency=\"11362000\" symbol_rate=\"22000000\" polarization=\"0\"/>"
                  "<transponder frequency=\"11363000\" symbol_rate=\"22000000\" polarization=\"0\"/>"
                  "</sat></satellites>");
    host_.fileAnswers.push_back(list);
    s().commandOpen();
    ASSERT_EQ(s().tree().recordsOf(0).size(), 1u);
    sat_ = s().tree().recordsOf(0)[0].get();
    tp1_ = sat_->children()[0].get();
    tp2_ = sat_->children()[1].get();
    AddService(tp1_, "1", "One");
    AddService(tp2_, "2", "Two");
    host_.messages.clear();
  }
  EditorSession& s() { return *session_; }
  RecordTree& tree() { return session_->tree(); }
  RecordNode* AddService(RecordNode* tp, const std::string& id, const std::string& name) {
    FieldTexts texts = test::DefaultTexts(s().definition().tables[2]);
    texts[3] = id;
    texts[4] = name;
    // Numbered, so that Check Database has no unnumbered TV service to warn of.
    texts[static_cast<std::size_t>(PlanFieldsOf(s().definition(), 2).number)] = id;
    RecordNode* created = nullptr;
    s().tree().insertRecord(tp, texts, &created);
    return created;
  }
  void Break() {  // a longitude outside its range
    FieldTexts texts = sat_->texts();
    texts[2] = "3600";
    ASSERT_TRUE(s().tree().setTexts(sat_, texts));
  }

  test::TempDir dir_;
  SessionPaths paths_;
  test::ScriptedQualityHost host_;
  std::unique_ptr<EditorSession> session_;
  RecordNode* sat_ = nullptr;
  RecordNode* tp1_ = nullptr;
  RecordNode* tp2_ = nullptr;
};

TEST_F(QualityCommands, SaveAndSaveAsListProblemsFirst) {
  const struct {
    const char* name;
    bool broken;
    std::optional<ProblemsAnswer> answer;
    bool saveAs;
    bool written;
  } cases[] = {
      {"no problem: saved as before", false, std::nullopt, true, true},
      {"Cancel", true, ProblemsAnswer::Cancel, true, false},
      {"Save Anyway", true, ProblemsAnswer::SaveAnyway, true, true},
      {"Save, Cancel", true, ProblemsAnswer::Cancel, false, false},
      {"Save, Save Anyway", true, ProblemsAnswer::SaveAnyway, false, true},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.broken) Break();
    const std::string path = dir_.path("image" + std::to_string(n++) + ".bin");
    host_.problemLists.clear();
    host_.problemAnswers.clear();
    if (c.answer) host_.problemAnswers.push_back(*c.answer);
    test::MakeUnsavedChange(s());
    if (c.saveAs) {
      host_.fileAnswers.push_back(path);
      s().commandSaveAs();
    } else {
      s().setDatabase(path);
      s().commandSave();
    }
    EXPECT_EQ(fs::exists(path), c.written);
    EXPECT_EQ(s().modified(), !c.written);
    ASSERT_EQ(host_.problemLists.size(), c.broken ? 1u : 0u);
    if (c.broken) {
      EXPECT_TRUE(host_.problemLists[0].second);
      ASSERT_EQ(host_.problemLists[0].first.size(), 1u);
      EXPECT_EQ(host_.problemLists[0].first[0].kind, ProblemKind::OutOfRange);
    }
  }
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(QualityCommands, CheckDatabaseAndJumpToTheRecord) {
  CommandCheckDatabase(s(), host_);
  EXPECT_EQ(host_.messageTexts(), std::vector<std::string>{kMsgNoProblems});
  EXPECT_TRUE(host_.problemLists.empty());

  RecordNode* clash = AddService(tp1_, "1", "One again");
  CommandCheckDatabase(s(), host_);
  ASSERT_EQ(host_.problemLists.size(), 1u);
  EXPECT_FALSE(host_.problemLists[0].second);
  const Problem& p = host_.problemLists[0].first.at(0);
  EXPECT_EQ(p.record, clash);

  host_.expanded.clear();
  host_.selected.clear();
  ASSERT_TRUE(RevealRecord(s(), p.path));
  // From the top of the outline down to the service's transponder.
  std::vector<RecordParent> chain{RecordParent(tp1_), RecordParent(sat_)};
  for (const OutlineNode* n = s().definition().rootTables[0].node; n; n = n->parent) chain.emplace_back(n);
  std::reverse(chain.begin(), chain.end());
  EXPECT_EQ(host_.expanded, chain);
  EXPECT_EQ(s().currentNode(), RecordParent(tp1_));
  EXPECT_EQ(host_.listSelections.back(), std::vector<int>{1});

  // A tree item is selected itself; a path the tree no longer has finds nothing.
  ASSERT_TRUE(RevealRecord(s(), PathOf(s().tree(), tp2_)));
  EXPECT_EQ(s().currentNode(), RecordParent(tp2_));
  EXPECT_FALSE(RevealRecord(s(), RecordPath{0, {0, 5}}));
}

TEST_F(QualityCommands, RemovingTheCurrentDuplicateSelectsTheKeptRecord) {
  s().selectNode(RecordParent(tp2_));
  const std::vector<DuplicateGroup> groups = FindDuplicates(s().definition(), s().tree());
  ASSERT_EQ(groups.size(), 1u);
  // The window's models follow the tree's own events.
  struct Events : RecordTreeObserver {
    std::vector<RecordParent> inserted, removed;
    void recordsInserted(RecordParent parent, std::size_t, std::size_t) override {
      inserted.push_back(parent);
    }
    void recordsRemoved(RecordParent parent, std::size_t, std::size_t) override { removed.push_back(parent); }
  } events;
  tree().addObserver(&events);
  const RemovalReport r = RemoveSelectedDuplicates(s(), AllRemovals(groups));
  tree().removeObserver(&events);
  EXPECT_EQ(r.removed, 1);
  EXPECT_EQ(s().currentNode(), RecordParent(tp1_));
  // The service moved from the duplicate to the kept record, then the duplicate went.
  EXPECT_EQ(events.inserted, std::vector<RecordParent>{RecordParent(tp1_)});
  EXPECT_EQ(events.removed, (std::vector<RecordParent>{RecordParent(tp2_), RecordParent(sat_)}));
  EXPECT_EQ(s().statusText(), "Removed duplicate records: 1");
  EXPECT_TRUE(s().modified());
  ASSERT_EQ(tp1_->children().size(), 2u);
  EXPECT_EQ(s().tree().label(tp1_->children()[1].get()), "Two");

  // The summary does not outlive its undo.
  s().commandUndo();
  EXPECT_EQ(s().statusText(), "Undone: Remove Duplicates");
  s().commandRedo();
  EXPECT_EQ(s().statusText(), "Redone: Remove Duplicates");
}

TEST_F(QualityCommands, MergeListShowsThePreviewAndMergesWithTheChosenOptions) {
  const std::string list =
      dir_.file("newer.xml",
                "<satellites><sat name=\"19.2E Astra\" flags=\"0\" position=\"192\">"
                "<transponder frequency=\"11362000\" symbol_rate=\"27500000\" polarization=\"0\"/>"
                "</sat></satellites>");
  s().selectNode(RecordParent(tp2_));

  // Cancelled in the preview: nothing changes.
  host_.fileAnswers.push_back(list);
  CommandMergeList(s(), host_);
  ASSERT_EQ(host_.mergePreviews.size(), 1u);
  EXPECT_EQ(host_.mergePreviews[0],
            (std::vector<std::string>{"Satellite 19.2E Astra",
                                      "  changed 11362000: Symbol Rate 22000000 -> 27500000"}));
  EXPECT_FALSE(s().modified());
  EXPECT_EQ(host_.fileDialogs.back().filter, "*.xml|*.xml|*.ini|*.ini|All Files(*.*)|*.*||");

  // Merged with "Remove transponders missing from the list" ticked.
  MergeOptions removing;
  removing.removeMissing = true;
  host_.fileAnswers.push_back(list);
  host_.mergeAnswers.push_back(removing);
  CommandMergeList(s(), host_);
  ASSERT_EQ(host_.mergePreviews.size(), 3u);
  EXPECT_EQ(host_.mergePreviews[2].back(), "  removed 11363000");
  EXPECT_TRUE(s().modified());
  ASSERT_EQ(sat_->children().size(), 1u);
  EXPECT_EQ(s().currentNode(), RecordParent(sat_));  // its transponder went
  EXPECT_EQ(tp1_->texts()[3], "27500000");
  EXPECT_EQ(s().tree().label(tp1_->children().at(0).get()), "One");
  EXPECT_EQ(
      s().statusText(),
      "Merged: Satellites: 0 added, 0 changed; transponders: 0 added, 1 changed, 1 removed; skipped: 0");

  // Again: nothing left to do. An unreadable list is said before any preview.
  host_.fileAnswers.push_back(list);
  host_.mergeAnswers.push_back(MergeOptions{});
  CommandMergeList(s(), host_);
  host_.fileAnswers.push_back(dir_.file("bad.xml", "<Satellites/>"));
  CommandMergeList(s(), host_);
  EXPECT_EQ(host_.messageTexts(), (std::vector<std::string>{kMsgNothingToMerge, "Invalid the XML file!"}));
  EXPECT_EQ(host_.mergePreviews.size(), 5u);
}

// Every record with its texts, depth first, and the very nodes.
void Describe(const RecordList& records, std::string& out, std::vector<const RecordNode*>& nodes) {
  for (const auto& r : records) {
    for (const std::string& t : r->texts()) out += t + "|";
    out += "\n";
    nodes.push_back(r.get());
    Describe(r->children(), out, nodes);
  }
}

TEST_F(QualityCommands, RemovalAndMergeAreEachOneUndoableStep) {
  const auto snapshot = [&] {
    std::pair<std::string, std::vector<const RecordNode*>> s;
    Describe(tree().recordsOf(0), s.first, s.second);
    return s;
  };
  // Two satellites at one position: a merge and a removal both touch them.
  s().markClean();
  const auto before = snapshot();

  s().selectNode(RecordParent(tp2_));
  const std::size_t steps = s().history().size();
  ASSERT_EQ(RemoveSelectedDuplicates(s(), AllRemovals(FindDuplicates(s().definition(), s().tree()))).removed,
            1);
  EXPECT_EQ(s().history().size(), steps + 1);
  EXPECT_EQ(s().undoMenuText(), "Undo Remove Duplicates");
  const auto removed = snapshot();
  EXPECT_NE(removed, before);

  s().commandUndo();
  EXPECT_EQ(snapshot(), before);  // the very nodes, back where they were
  EXPECT_FALSE(s().modified());
  s().commandRedo();
  EXPECT_EQ(snapshot(), removed);
  EXPECT_TRUE(s().modified());
  s().commandUndo();

  const std::string list = dir_.file(
      "newer.xml",
      "<satellites><sat name=\"Astra 1N\" flags=\"1\" position=\"192\">"
      "<transponder frequency=\"11362000\" symbol_rate=\"27500000\" polarization=\"0\"/>"
      "<transponder frequency=\"12000000\" symbol_rate=\"27500000\" polarization=\"1\"/></sat>"
      "<sat name=\"Hot Bird\" flags=\"1\" position=\"130\">"
      "<transponder frequency=\"10719000\" symbol_rate=\"27500000\" polarization=\"1\"/></sat></satellites>");
  MergeOptions removing;
  removing.removeMissing = true;
  const MergePlan plan = PlanMerge(s().definition(), s().tree(), list, removing);
  ASSERT_TRUE(plan.ok);
  const MergeCounts done = ApplyMergePlan(s(), plan);
  EXPECT_EQ(SummarizeMerge(done),
            "Satellites: 1 added, 1 changed; transponders: 2 added, 1 changed, 1 removed; skipped: 0");
  EXPECT_EQ(s().undoMenuText(), "Undo Merge Satellite List");
  const auto merged = snapshot();
  // The new satellite's transponder is selected; undoing takes it away.
  s().selectNode(RecordParent(s().tree().recordsOf(0)[1]->children()[0].get()));
  s().commandUndo();
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(s().currentNode(), RecordParent(s().definition().rootTables[0].node));
  EXPECT_FALSE(s().modified());
  s().commandRedo();
  EXPECT_EQ(snapshot().first, merged.first);
  EXPECT_EQ(s().tree().label(s().tree().recordsOf(0)[0].get()), "Astra 1N");
}

}  // namespace
}  // namespace tavrenol
