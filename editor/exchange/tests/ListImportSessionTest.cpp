// The list importers as the Open command drives them: the session acts on
// what they return (messages, the finish steps, the reload after a range
// failure).
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>

#include "ScriptedHost.h"
#include "TemplateText.h"
#include "UnsavedChange.h"
#include "exchange/IniSatelliteList.h"
#include "exchange/XmlSatelliteList.h"
#include "model/TemplateLoader.h"
#include "session/EditorSession.h"

namespace tavrenol {
namespace {

namespace fs = std::filesystem;

class ListImportSession : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program directory and settings file sit under the temporary folder, so each session
    // starts with no settings of its own.
    paths_.programDirectory = dir_.path("program");
    fs::create_directories(paths_.programDirectory);
    paths_.settingsFile = dir_.path("program/DaduVidedi.ini");
    // overwrite_existing matters because the first test calls SetUp again for each list, and a
    // plain copy_file fails when the target already exists.
    fs::copy_file(DEFAULT_TEMPLATE, fs::path(paths_.programDirectory) / kDefaultTemplateFileName,
                  fs::copy_options::overwrite_existing);
    session_ = std::make_unique<EditorSession>(host_, paths_);
    // An ASSERT here stops the test before any import runs on a session that did not start.
    ASSERT_TRUE(session_->startUp());
    // The host's records are replaced after start-up, so the messages, titles and expansions
    // checked later come only from the import.
    host_ = test::ScriptedHost();
  }
  // What the Open command does for a list.
  void Open(const std::string& path) {
    EditorSession& s = *session_;
    // Only the exact extension ".ini" picks the INI importer; anything else goes to the XML one,
    // so "list.XML" with its upper-case extension is read as XML.
    const std::string ext = fs::path(path).extension().string();
    // The importer's result goes to applyImport, which does the finish steps, messages and reload
    // that the tests check.
    s.applyImport(path, ext == ".ini" ? ImportIniSatelliteList(s.definition(), s.tree(), path)
                                      : ImportXmlSatelliteList(s.definition(), s.tree(), path));
  }
  // The satellites are the records of table 0, the root table of the default template.
  const RecordList& Satellites() const { return session_->tree().recordsOf(0); }
  // The tests expect the import to expand this node and its parent and to make it current.
  const OutlineNode* FirstRoot() const { return session_->definition().rootTables.front().node; }

  test::TempDir dir_;
  SessionPaths paths_;
  test::ScriptedHost host_;
  std::unique_ptr<EditorSession> session_;
};

// Each list runs in a fresh session: the fixture's SetUp has already run once, and the loop calls
// it again per entry. The INI list gives 1 satellite and the two [DVB] lines after "0=2", hence
// "SatTransponder = 2".
TEST_F(ListImportSession, ACompletedImportRunsTheFinishSteps) {
  for (const auto& [name, text, summary] : std::vector<std::array<std::string, 3>>{
           {"astra.ini",
            "\r\n[SATTYPE]\r\n2=Astra 1\r\n[DVB]\r\n0=2\r\n1=10714,H,22000,23\r\n2=10729,V,22000,23\r\n",
            "Imported Tables: Satellite = 1, SatTransponder = 2"},
           {"list.XML",
            R"(<satellites><sat name="19.2E Astra" flags="0" position="192"><tp f="10714000" s="22000000"/>)"
            R"(</sat><sat name="5.0W" flags="0" position="-50"/></satellites>)",
            "Imported Tables: Satellite = 2, SatTransponder = 1"}}) {
    SetUp();
    // An existing "Old" record and an unsaved change come before the import, so the test shows
    // that a completed import leaves modified() false.
    FieldTexts old = test::DefaultTexts(session_->definition().tables[0]);
    old[1] = "Old";
    ASSERT_NE(session_->tree().insertRecord(FirstRoot(), old), nullptr);
    test::MakeUnsavedChange(*session_);
    const std::string path = dir_.file(name, text);
    Open(path);
    EXPECT_TRUE(host_.messages.empty()) << name;
    EXPECT_EQ(session_->statusText(), summary);
    EXPECT_EQ(session_->databasePath(), path);
    EXPECT_EQ(session_->databaseName(), name);
    EXPECT_EQ(session_->title(), name + " - Tavrenol(datadefinition_m520)");
    EXPECT_EQ(host_.titles.back(), session_->title());
    EXPECT_FALSE(session_->modified());
    // The expansions come parent first, then the first root table's own node.
    ASSERT_EQ(host_.expanded.size(), 2u);
    EXPECT_EQ(host_.expanded[0].node, FirstRoot()->parent);
    EXPECT_EQ(host_.expanded[1].node, FirstRoot());
    EXPECT_EQ(session_->currentNode().node, FirstRoot());
    EXPECT_FALSE(Satellites().empty());
  }
}

// The second satellite's flags of 300 are outside 0-255. The whole import is undone by reloading
// the template, so the valid first satellite is gone too and no file name remains.
TEST_F(ListImportSession, ARangeFailureReloadsTheTemplateAndLeavesNothing) {
  const std::string path =
      dir_.file("bad.xml", R"(<satellites><sat name="Good" flags="0" position="192"><tp f="10714000"/>)"
                           R"(</sat><sat name="Bad" flags="300" position="0"/></satellites>)");
  Open(path);
  EXPECT_EQ(host_.messageTexts(), std::vector<std::string>{R"(Satellite:Bad "Scan Flags" must be 0-255)"});
  EXPECT_TRUE(session_->hasTemplate());
  EXPECT_TRUE(Satellites().empty());  // the first satellite went with the reload
  EXPECT_EQ(session_->statusText(), "Ready");
  EXPECT_EQ(session_->title(), "Tavrenol(datadefinition_m520)");
  EXPECT_EQ(session_->databasePath(), "");
}

// "0=0" declares no transponders, so the INI importer stops with that message. The satellite
// already read is kept, and no status, title, path or selection is set.
TEST_F(ListImportSession, AStoppedImportKeepsItsRecordsAndTheWindow) {
  const std::string path = dir_.file("empty.ini", "[SATTYPE]\n2=NSS 6\n[DVB]\n0=0");
  Open(path);
  EXPECT_EQ(host_.messageTexts(), std::vector<std::string>{kMsgIniNoTransponders});
  ASSERT_EQ(Satellites().size(), 1u);
  EXPECT_TRUE(host_.statuses.empty());
  EXPECT_TRUE(host_.titles.empty());
  EXPECT_EQ(session_->databasePath(), "");
  EXPECT_TRUE(host_.selected.empty());
}

TEST_F(ListImportSession, TheLargestRealListOpens) {
  const char* shared = std::getenv("TAVRENOL_SHARED_DATA");
  const std::string path =
      std::string(shared ? shared : "") + "/more-lists/openpli-tuxbox-xml_satellites.xml";
  // The path is only used once the variable is known to be set and the file to exist; otherwise
  // the test is skipped.
  if (!shared || !fs::exists(path)) GTEST_SKIP() << "no " << path;
  Open(path);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(session_->statusText(), "Imported Tables: Satellite = 208, SatTransponder = 3368");
  EXPECT_EQ(session_->title(), "openpli-tuxbox-xml_satellites.xml - Tavrenol(datadefinition_m520)");
  EXPECT_EQ(Satellites().size(), 208u);
}

}  // namespace
}  // namespace tavrenol
