// Every channel in one list: which services a delivery system or record
// lists, in which order, and the edits made there (flags in bulk, numbers
// dealt out again by moving rows, deletes across transponders), each one
// step of the history.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "ScriptedHost.h"
#include "TemplateText.h"
#include "model/TemplateLoader.h"
#include "session/ChannelPlanList.h"
#include "session/EditorSession.h"

namespace tavrenol {
namespace {

namespace fs = std::filesystem;

// Two satellites, three transponders; the numbers come from the list's
// order and its ":@N" group.
constexpr const char* kChannels =
    "Das Erste;ARD:11836:hI999C34:S19.2E:27500:101:102:104:0:28106:1:1101:0\n"
    "ZDF;ZDFvision:11953:hI999C34:S19.2E:27500:110:120:130:0:28006:1:1079:0\n"
    "3sat;ZDFvision:11953:hI999C34:S19.2E:27500:210:220:230:0:28007:1:1079:0\n"
    ":@10\n"
    "BBC One;BSkyB:10773:hC34:S28.2E:22000:5000:5002:5004:0:6301:2:2041:0\n"
    "Sky News;BSkyB:10773:hC34:S28.2E:22000:5010:5012:5014:1:6302:2:2041:0\n";

class ChannelPlan : public ::testing::Test {
 protected:
  void SetUp() override {
    paths_.programDirectory = dir_.path("program");
    fs::create_directories(paths_.programDirectory);
    paths_.settingsFile = dir_.path("program/DaduVidedi.ini");
    fs::copy_file(DEFAULT_TEMPLATE, fs::path(paths_.programDirectory) / kDefaultTemplateFileName,
                  fs::copy_options::overwrite_existing);
    session_ = std::make_unique<EditorSession>(host_, paths_);
    ASSERT_TRUE(session_->startUp());
    host_.fileAnswers.push_back(dir_.file("channels.conf", kChannels));
    session_->commandOpen();
    chains_ = ServiceChains(session_->definition());
    ASSERT_FALSE(chains_.empty());
    list_.show(session_->definition(), session_->tree(), ChannelScope{chains_.front(), nullptr});
    ASSERT_EQ(list_.totalCount(), 5u);
  }
  std::vector<std::string> Column(ChannelColumnKind kind, bool human = true) const {
    std::vector<std::string> out;
    for (std::size_t r = 0; r < list_.shownCount(); ++r)
      out.push_back(list_.cell(r, static_cast<std::size_t>(list_.columnOf(kind)), human));
    return out;
  }
  std::vector<RecordNode*> Shown() const {
    std::vector<RecordNode*> out;
    for (std::size_t r = 0; r < list_.shownCount(); ++r) out.push_back(list_.row(r).service);
    return out;
  }
  void Number(const std::vector<long>& numbers) {
    std::vector<Renumbering> n;
    for (std::size_t i = 0; i < numbers.size(); ++i) n.push_back({list_.row(i).service, -1, numbers[i]});
    ApplyNumbers(*session_, n, "Number");
    session_->clearHistory();
    list_.update();
  }

  test::TempDir dir_;
  SessionPaths paths_;
  test::ScriptedHost host_;
  std::unique_ptr<EditorSession> session_;
  std::vector<BroadcastChain> chains_;
  ChannelPlanList list_;
};

TEST_F(ChannelPlan, ListsEveryServiceOfTheSystemOrOfOneRecordInNumberOrder) {
  EXPECT_EQ(Column(ChannelColumnKind::Name),
            (std::vector<std::string>{"Das Erste", "ZDF", "3sat", "BBC One", "Sky News"}));
  EXPECT_EQ(Column(ChannelColumnKind::Number), (std::vector<std::string>{"1", "2", "3", "10", "11"}));
  EXPECT_EQ(Column(ChannelColumnKind::Transponder),
            (std::vector<std::string>{"11836 H 27500", "11953 H 27500", "11953 H 27500", "10773 H 22000",
                                      "10773 H 22000"}));
  EXPECT_EQ(Column(ChannelColumnKind::Scrambled).back(), "Yes");
  EXPECT_EQ(Column(ChannelColumnKind::Scrambled, false).back(), "Yes:1");
  EXPECT_GE(list_.columnOf(ChannelColumnKind::Delivery), 0);

  // One satellite: its services only, and no satellite column.
  RecordNode* astra28 = session_->tree().recordsOf(chains_.front().delivery)[1].get();
  const ChannelScope one = DeliveryRecordScope(session_->definition(), astra28);
  ASSERT_TRUE(one.valid());
  list_.show(session_->definition(), session_->tree(), one);
  EXPECT_EQ(Column(ChannelColumnKind::Name), (std::vector<std::string>{"BBC One", "Sky News"}));
  EXPECT_EQ(list_.columnOf(ChannelColumnKind::Delivery), -1);
  EXPECT_FALSE(DeliveryRecordScope(session_->definition(), astra28->children().front().get()).valid());
}

TEST_F(ChannelPlan, UnnumberedServicesGoLastAndTheFilterNarrows) {
  Number({0, 5, 0, 2, 9});
  EXPECT_EQ(Column(ChannelColumnKind::Name),
            (std::vector<std::string>{"BBC One", "ZDF", "Sky News", "Das Erste", "3sat"}));
  list_.setSort(0, SortOrder::Descending);
  EXPECT_EQ(Column(ChannelColumnKind::Name),
            (std::vector<std::string>{"Sky News", "ZDF", "BBC One", "Das Erste", "3sat"}));
  list_.setSort(list_.columnOf(ChannelColumnKind::Name), SortOrder::Ascending);
  EXPECT_EQ(Column(ChannelColumnKind::Name).front(), "3sat");
  list_.setFilter("zdfVISION");
  EXPECT_EQ(Column(ChannelColumnKind::Name), (std::vector<std::string>{"3sat", "ZDF"}));
  list_.setFilter("10773 h");  // the transponder's text matches too
  EXPECT_EQ(list_.shownCount(), 2u);
}

TEST_F(ChannelPlan, FlagsChangeInBulkAsOneStepAndOnlyWhereTheyDiffer) {
  for (ServiceFlag flag : kServiceFlags) {
    SCOPED_TRACE(ServiceFlagName(flag));
    const std::vector<RecordNode*> all = Shown();
    const int field = ServiceFlagField(session_->definition(), all.front()->table(), flag);
    ASSERT_GE(field, 0);
    const auto set = [&] {
      std::vector<bool> out;
      for (RecordNode* s : all) out.push_back(FlagIsSet(s->texts()[static_cast<std::size_t>(field)]));
      return out;
    };
    ASSERT_TRUE(SetServiceFlag(*session_, {all[1]}, flag, true));
    const std::size_t steps = session_->history().size();
    ASSERT_TRUE(SetServiceFlag(*session_, {all[0], all[1], all[3]}, flag, true));
    EXPECT_EQ(session_->history().size(), steps + 1);
    EXPECT_EQ(set(), (std::vector<bool>{true, true, false, true, false}));
    EXPECT_EQ(all[0]->texts()[static_cast<std::size_t>(field)], "Yes:1");
    // Already as asked: no step at all.
    EXPECT_FALSE(SetServiceFlag(*session_, {all[0], all[3]}, flag, true));
    EXPECT_EQ(session_->history().size(), steps + 1);
    session_->commandUndo();
    EXPECT_EQ(set(), (std::vector<bool>{false, true, false, false, false}));
    session_->commandRedo();
    ASSERT_TRUE(SetServiceFlag(*session_, all, flag, false));
    EXPECT_EQ(set(), std::vector<bool>(5, false));
    EXPECT_EQ(all[0]->texts()[static_cast<std::size_t>(field)], "No:0");
  }
}

TEST_F(ChannelPlan, MovingRowsDealsOutTheNumbersTheyPass) {
  struct Case {
    const char* name;
    std::vector<int> moved;
    int before;
    std::vector<std::string> order;  // by number afterwards
  };
  // Numbers 1, 2, 3, 10, 11 throughout: a move keeps the set of numbers.
  const std::vector<Case> cases = {
      {"last to the top", {4}, 0, {"Sky News", "Das Erste", "ZDF", "3sat", "BBC One"}},
      {"first to the end", {0}, 5, {"ZDF", "3sat", "BBC One", "Sky News", "Das Erste"}},
      {"a block down past one", {0, 1}, 3, {"3sat", "Das Erste", "ZDF", "BBC One", "Sky News"}},
      {"apart rows gather", {0, 3}, 2, {"ZDF", "Das Erste", "BBC One", "3sat", "Sky News"}},
      {"onto itself", {2}, 2, {"Das Erste", "ZDF", "3sat", "BBC One", "Sky News"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Renumbering> n = RenumberByMove(list_, c.moved, c.before);
    const bool changes = !n.empty();
    EXPECT_EQ(ApplyNumbers(*session_, n, "Move"), changes);
    list_.update();
    EXPECT_EQ(Column(ChannelColumnKind::Name), c.order);
    EXPECT_EQ(Column(ChannelColumnKind::Number), (std::vector<std::string>{"1", "2", "3", "10", "11"}));
    for (const Renumbering& r : n) EXPECT_NE(r.from, r.to);
    if (changes) session_->commandUndo();
    list_.update();
    EXPECT_EQ(Column(ChannelColumnKind::Name).front(), "Das Erste");
  }
  // Only a list in ascending number order renumbers.
  list_.setSort(0, SortOrder::Descending);
  EXPECT_TRUE(RenumberByMove(list_, {0}, 3).empty());
}

TEST_F(ChannelPlan, DeletingAcrossTranspondersIsOneStepThatComesBack) {
  const std::vector<RecordNode*> all = Shown();
  host_.yesNoAnswers = {false};
  EXPECT_FALSE(DeleteServices(*session_, {all[0], all[3]}));
  EXPECT_EQ(list_.totalCount(), 5u);
  host_.yesNoAnswers = {true};
  ASSERT_TRUE(DeleteServices(*session_, {all[0], all[2], all[3]}));
  list_.update();
  EXPECT_EQ(Column(ChannelColumnKind::Name), (std::vector<std::string>{"ZDF", "Sky News"}));
  session_->commandUndo();
  list_.update();
  EXPECT_EQ(Shown(), all);
}

}  // namespace
}  // namespace tavrenol
