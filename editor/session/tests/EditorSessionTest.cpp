#include <gtest/gtest.h>

#include <filesystem>

#include "ScriptedHost.h"
#include "TemplateText.h"
#include "UnsavedChange.h"
#include "model/Settings.h"
#include "model/TemplateLoader.h"
#include "session/EditorSession.h"

namespace tavrenol {
namespace {

namespace fs = std::filesystem;
const std::string kSmall = std::string(MODEL_TEST_DATA) + "/small_template.xml";

// A program folder with the given template as the default one.
class Session : public ::testing::Test {
 protected:
  void SetUp() override {
    paths_.programDirectory = dir_.path("program");
    fs::create_directories(paths_.programDirectory);
    paths_.settingsFile = dir_.path("program/DaduVidedi.ini");
  }
  void InstallDefault(const std::string& from = kSmall) {
    fs::copy_file(from, fs::path(paths_.programDirectory) / kDefaultTemplateFileName,
                  fs::copy_options::overwrite_existing);
  }
  std::string Remembered() const {
    return ReadProfileString(paths_.settingsFile, kSettingsSection, kTemplatePathKey);
  }
  void Remember(const std::string& path) {
    WriteProfileString(paths_.settingsFile, kSettingsSection, kTemplatePathKey, path);
  }

  test::TempDir dir_;
  SessionPaths paths_;
  test::ScriptedHost host_;
};

TEST_F(Session, StartsOnTheDefaultTemplateWhenNothingIsRemembered) {
  InstallDefault();
  EditorSession s(host_, paths_);
  ASSERT_TRUE(s.startUp());
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_TRUE(s.hasTemplate());
  EXPECT_EQ(s.title(), "Tavrenol(datadefinition_m520)");
  EXPECT_EQ(host_.titles.back(), "Tavrenol(datadefinition_m520)");
  EXPECT_EQ(s.statusText(), "Ready");
  EXPECT_EQ(Remembered(), s.defaultTemplatePath());
}

TEST_F(Session, StartsOnTheRememberedTemplate) {
  InstallDefault();
  const std::string mine = dir_.file("my.box.xml", "");
  fs::copy_file(kSmall, mine, fs::copy_options::overwrite_existing);
  Remember(mine);
  EditorSession s(host_, paths_);
  ASSERT_TRUE(s.startUp());
  EXPECT_EQ(s.title(), "Tavrenol(my)");
  EXPECT_EQ(s.templatePath(), mine);
}

TEST_F(Session, FallsBackToTheDefaultWhenTheRememberedOneFails) {
  InstallDefault();
  Remember(dir_.path("gone.xml"));
  EditorSession s(host_, paths_);
  ASSERT_TRUE(s.startUp());
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, "Failed to open the data config file!\nNo such file or directory");
  EXPECT_EQ(host_.messages[0].caption, "Tavrenol");
  EXPECT_EQ(s.templateName(), "datadefinition_m520");
  EXPECT_EQ(Remembered(), s.defaultTemplatePath());
}

TEST_F(Session, RunsWithoutTemplateWhenTheDefaultFailsToo) {
  Remember(dir_.path("gone.xml"));
  EditorSession s(host_, paths_);
  EXPECT_FALSE(s.startUp());
  const std::string missing = "Failed to open the data config file!\nNo such file or directory";
  EXPECT_EQ(host_.messageTexts(), (std::vector<std::string>{missing, missing}));
  EXPECT_FALSE(s.hasTemplate());
  EXPECT_EQ(Remembered(), dir_.path("gone.xml"));  // replaced only by a load that works
}

TEST_F(Session, EarlyFailureLeavesRecordsTitleAndStatus) {
  EditorSession s(host_, paths_);
  ASSERT_TRUE(s.loadTemplate(kSmall));
  s.tree().insertRecord(s.definition().rootTables[0].node, {"0", "Astra", "Ku:0"});
  test::MakeUnsavedChange(s);
  s.setDatabase("/data/box.bin");
  s.setStatusText("Imported Tables: Sat = 1");
  const int clears = host_.listClears;
  const std::string wrongRoot = dir_.file("wrong.xml", "<other><a/></other>");
  EXPECT_FALSE(s.loadTemplate(wrongRoot));
  EXPECT_EQ(host_.messages.back().text, "Invalid data config file!");
  EXPECT_EQ(s.tree().recordsOf(0).size(), 1u);
  EXPECT_TRUE(s.modified());
  EXPECT_EQ(s.title(), "box.bin - Tavrenol(small_template)");
  EXPECT_EQ(s.statusText(), "Imported Tables: Sat = 1");
  EXPECT_EQ(host_.listClears, clears);
  EXPECT_EQ(Remembered(), kSmall);
}

// A template that fails late (after its root element was accepted) is
// found out before anything changes: the open template, records, history
// and status stay.
TEST_F(Session, LaterFailureKeepsTheTemplateAndRecords) {
  EditorSession s(host_, paths_);
  ASSERT_TRUE(s.loadTemplate(kSmall));
  s.tree().insertRecord(s.definition().rootTables[0].node, {"0", "Astra", "Ku:0"});
  test::MakeUnsavedChange(s);
  s.setStatusText("something");
  const int clears = host_.listClears;
  const std::string noRoots = dir_.file("noroots.xml", "<tavrenoldatadef><g name=\"G\"/></tavrenoldatadef>");
  EXPECT_FALSE(s.loadTemplate(noRoots));
  EXPECT_EQ(host_.messages.back().text, "Failed to read the data config file!");
  EXPECT_TRUE(s.hasTemplate());
  EXPECT_EQ(s.templatePath(), kSmall);
  ASSERT_TRUE(s.tree().hasRecords());
  EXPECT_EQ(s.tree().recordsOf(0).at(0)->texts()[1], "Astra");
  EXPECT_TRUE(s.modified());
  EXPECT_EQ(s.statusText(), "something");
  EXPECT_EQ(host_.listClears, clears);
  EXPECT_EQ(Remembered(), kSmall);
  s.commandUndo();
  EXPECT_FALSE(s.modified());
}

// Load Template over unsaved work asks first; Cancel keeps everything and
// shows no file dialog, No loads the chosen template.
TEST_F(Session, LoadTemplateAsksBeforeDroppingUnsavedWork) {
  for (const YesNoCancel answer : {YesNoCancel::Cancel, YesNoCancel::No}) {
    EditorSession s(host_, paths_);
    ASSERT_TRUE(s.loadTemplate(kSmall));
    s.tree().insertRecord(s.definition().rootTables[0].node, {"0", "Astra", "Ku:0"});
    test::MakeUnsavedChange(s);
    host_ = test::ScriptedHost();
    host_.yesNoCancelAnswers.push_back(answer);
    host_.fileAnswers.push_back(kSmall);
    s.commandLoadTemplate();
    EXPECT_EQ(host_.questions, std::vector<std::string>{kSaveQuestion});
    const bool loaded = answer == YesNoCancel::No;
    EXPECT_EQ(host_.fileAnswers.empty(), loaded);
    EXPECT_EQ(s.tree().hasRecords(), !loaded);
    EXPECT_EQ(s.modified(), !loaded);
  }
}

TEST_F(Session, SuccessfulLoadDiscardsRecordsAndTheOpenDatabase) {
  EditorSession s(host_, paths_);
  ASSERT_TRUE(s.loadTemplate(kSmall));
  s.tree().insertRecord(s.definition().rootTables[0].node, {"0", "Astra", "Ku:0"});
  test::MakeUnsavedChange(s);
  s.setDatabase("C:\\boxes\\m520.bin");
  EXPECT_EQ(s.title(), "m520.bin - Tavrenol(small_template)");
  ASSERT_TRUE(s.loadTemplate(kSmall));
  EXPECT_FALSE(s.tree().hasRecords());
  EXPECT_FALSE(s.modified());
  EXPECT_EQ(s.title(), "Tavrenol(small_template)");
  EXPECT_EQ(host_.titles.back(), "Tavrenol(small_template)");
}

TEST_F(Session, LoadTemplateCommandAsksForAFile) {
  EditorSession s(host_, paths_);
  host_.fileAnswers = {std::nullopt, kSmall};
  s.commandLoadTemplate();  // cancelled
  EXPECT_FALSE(s.hasTemplate());
  EXPECT_TRUE(host_.messages.empty());
  s.commandLoadTemplate();
  EXPECT_TRUE(s.hasTemplate());
  ASSERT_EQ(host_.fileDialogs.size(), 2u);
  const FileDialogOptions& o = host_.fileDialogs[0];
  EXPECT_EQ(o.defaultExtension, "xml");
  EXPECT_EQ(o.initialName, "unnamed");
  EXPECT_EQ(o.filter, "*.xml|*.xml|All Files(*.*)|*.*||");
  EXPECT_TRUE(o.hideReadOnly);
  EXPECT_TRUE(o.overwritePrompt);
}

TEST_F(Session, SettingsFolderThatCannotBeWrittenDoesNotUndoTheLoad) {
  paths_.settingsFile = "/proc/no-such-place/DaduVidedi.ini";
  EditorSession s(host_, paths_);
  EXPECT_TRUE(s.loadTemplate(kSmall));
  EXPECT_TRUE(host_.messages.empty());
}

// What the session does with each way an import can end. The importer fills
// a document of its own; the open one is replaced only when the read counts.
TEST_F(Session, ImportEndsAsTheImporterSays) {
  EditorSession s(host_, paths_);
  ASSERT_TRUE(s.loadTemplate(kSmall));
  const OutlineNode* satellites = s.definition().rootTables.front().node;
  RecordTree incoming(s.definition());
  incoming.reset();
  const auto importOne = [&](const char* name) {
    satellites = s.definition().rootTables.front().node;
    incoming.insertRecord(RecordParent(satellites), {"0", name, "Ku"});
  };
  const auto shownName = [&] { return s.tree().recordsOf(0).at(0)->texts()[1]; };

  importOne("Astra");
  s.applyImport("/lists/a.xml", ImportResult::Completed("Imported Tables: Sat = 1, TP = 0"), incoming);
  ASSERT_EQ(s.tree().recordsOf(0).size(), 1u);
  EXPECT_FALSE(incoming.hasRecords());  // the records moved, not copied

  // A stop with a message and an abandoned import are failed reads.
  importOne("Hotbird");
  s.applyImport("/lists/b.xml", ImportResult::Stopped("Found not valid transponder information!"), incoming);
  EXPECT_EQ(host_.messageTexts().back(), "Found not valid transponder information!");
  EXPECT_EQ(shownName(), "Astra");
  EXPECT_EQ(s.databasePath(), "/lists/a.xml");
  s.applyImport("/lists/b.xml", ImportResult::Abandoned("Satellite:A \"Band\" must be 0-1"), incoming);
  EXPECT_EQ(host_.messageTexts().back(), "Satellite:A \"Band\" must be 0-1");
  EXPECT_EQ(shownName(), "Astra");
  EXPECT_EQ(s.templatePath(), kSmall);

  // A stop without a message keeps what was read, unannounced.
  host_.messages.clear();
  s.applyImport("/lists/b.xml", ImportResult::Stopped({}), incoming);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(shownName(), "Hotbird");
  EXPECT_EQ(s.statusText(), "Ready");
  EXPECT_EQ(s.title(), "Tavrenol(small_template)");

  test::MakeUnsavedChange(s);
  importOne("Astra");
  host_.messages.clear();
  host_.expanded.clear();
  host_.selected.clear();
  s.applyImport("/lists/a.xml", ImportResult::Completed("Imported Tables: Sat = 1, TP = 0"), incoming);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(s.statusText(), "Imported Tables: Sat = 1, TP = 0");
  EXPECT_EQ(s.databasePath(), "/lists/a.xml");
  EXPECT_EQ(s.databaseName(), "a.xml");
  EXPECT_EQ(s.title(), "a.xml - Tavrenol(small_template)");
  EXPECT_FALSE(s.modified());
  ASSERT_EQ(host_.expanded.size(), 2u);  // the group, then the satellites' node
  EXPECT_EQ(host_.expanded[0].node, satellites->parent);
  EXPECT_EQ(host_.expanded[1].node, satellites);
  ASSERT_FALSE(host_.selected.empty());
  EXPECT_EQ(host_.selected.back().node, satellites);
  EXPECT_EQ(s.currentNode().node, satellites);
}

}  // namespace
}  // namespace tavrenol
