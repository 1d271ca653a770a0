// The list importers as the Open command drives them: the session acts on
// what they return (messages, the finish steps), and a list that fails to
// read leaves the open document as it was.
#include <gtest/gtest.h>

#include <algorithm>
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
    paths_.programDirectory = dir_.path("program");
    fs::create_directories(paths_.programDirectory);
    paths_.settingsFile = dir_.path("program/DaduVidedi.ini");
    fs::copy_file(DEFAULT_TEMPLATE, fs::path(paths_.programDirectory) / kDefaultTemplateFileName,
                  fs::copy_options::overwrite_existing);
    session_ = std::make_unique<EditorSession>(host_, paths_);
    ASSERT_TRUE(session_->startUp());
    host_ = test::ScriptedHost();
  }
  // The Open command choosing path; an unsaved document is not saved.
  void Open(const std::string& path) {
    host_.fileAnswers.push_back(path);
    if (session_->modified()) host_.yesNoCancelAnswers.push_back(YesNoCancel::No);
    session_->commandOpen();
  }
  // An opened document of one satellite "Old" with an unsaved change.
  void OpenOldDocument() {
    Open(dir_.file("old.ini", "[SATTYPE]\n2=Old\n[DVB]\n0=1\n1=10714,H,22000,23\n"));
    ASSERT_EQ(Satellites().size(), 1u);
    test::MakeUnsavedChange(*session_);
    host_ = test::ScriptedHost();
  }
  const RecordList& Satellites() const { return session_->tree().recordsOf(0); }
  const OutlineNode* FirstRoot() const { return session_->definition().rootTables.front().node; }

  test::TempDir dir_;
  SessionPaths paths_;
  test::ScriptedHost host_;
  std::unique_ptr<EditorSession> session_;
};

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
    OpenOldDocument();
    const std::string path = dir_.file(name, text);
    Open(path);
    EXPECT_TRUE(host_.messages.empty()) << name;
    EXPECT_EQ(session_->statusText(), summary);
    EXPECT_EQ(session_->databasePath(), path);
    EXPECT_EQ(session_->databaseName(), name);
    EXPECT_EQ(session_->title(), name + " - Tavrenol(datadefinition_m520)");
    EXPECT_EQ(host_.titles.back(), session_->title());
    EXPECT_FALSE(session_->modified());
    ASSERT_EQ(host_.expanded.size(), 2u);
    EXPECT_EQ(host_.expanded[0].node, FirstRoot()->parent);
    EXPECT_EQ(host_.expanded[1].node, FirstRoot());
    EXPECT_EQ(session_->currentNode().node, FirstRoot());
    EXPECT_FALSE(Satellites().empty());
  }
}

// A list that fails to read, whichever way, leaves the open document with
// its path, title, modified state and history.
TEST_F(ListImportSession, AFailedImportKeepsTheOpenDocument) {
  struct Case {
    const char* name;
    const char* text;
    std::string message;
  };
  for (const Case& c :
       std::vector<Case>{{"range.xml",
                          R"(<satellites><sat name="Good" flags="0" position="192"><tp f="10714000"/>)"
                          R"(</sat><sat name="Bad" flags="300" position="0"/></satellites>)",
                          R"(Satellite:Bad "Scan Flags" must be 0-255)"},
                         {"stopped.ini", "[SATTYPE]\n2=NSS 6\n[DVB]\n0=0", kMsgIniNoTransponders},
                         {"nosat.ini", "[DVB]\n0=1\n", kMsgIniNoSatellite},
                         {"other.xml", "<channels/>", kMsgXmlInvalid},
                         {"notes.conf", "hello\n",
                          "notes.conf: not a scan table or channel list (DVBv5, channel, zap or VDR)"}}) {
    SetUp();
    OpenOldDocument();
    const std::string before = session_->title();
    const std::string path = session_->databasePath();
    const std::string undo = session_->undoMenuText();
    Open(dir_.file(c.name, c.text));
    EXPECT_EQ(host_.questions, std::vector<std::string>{kSaveQuestion}) << c.name;
    EXPECT_EQ(host_.messageTexts(), std::vector<std::string>{c.message}) << c.name;
    ASSERT_EQ(Satellites().size(), 1u) << c.name;
    EXPECT_EQ(Satellites().front()->texts()[1], "Old") << c.name;
    EXPECT_EQ(session_->title(), before) << c.name;
    EXPECT_EQ(session_->databasePath(), path) << c.name;
    EXPECT_TRUE(session_->modified()) << c.name;
    EXPECT_EQ(session_->undoMenuText(), undo) << c.name;
    session_->commandUndo();
    EXPECT_FALSE(session_->modified()) << c.name;
  }
}

// A channel list or scan table opens as a document of its own, built on the
// template, whether chosen in Open or named to openFile (the command line, a
// second copy): the import's summary in the status bar, the file as the
// current database, nothing to save.
TEST_F(ListImportSession, ChannelListsAndScanTablesOpenAsNewDocuments) {
  struct Case {
    const char* name;
    const char* text;
    bool throughDialog;
    std::size_t transponders;
    std::size_t services;
  };
  const Case cases[] = {
      {"channels.conf",
       "Das Erste;ARD:11836:hC34M2O0S0:S19.2E:27500:101=2:102=deu:104:0:28106:1:1101:0\n"
       "ZDF;ZDFvision:11953:hC34M2O0S0:S19.2E:27500:110=2:120=deu:130:0:28006:1:1079:0\n",
       true, 2, 2},
      {"Astra-19.2E", "# scan table\nS 11836000 H 27500000 3/4\nS 12188000 H 27500000 3/4\n", false, 2, 0},
      {"dvb.CONF",
       "[Das Erste]\n\tSERVICE_ID = 28106\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 11836000\n"
       "\tPOLARIZATION = HORIZONTAL\n\tSYMBOL_RATE = 27500000\n\tINNER_FEC = 3/4\n",
       false, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    OpenOldDocument();
    const std::string path = dir_.file(c.name, c.text);
    if (c.throughDialog) {
      Open(path);
    } else {
      host_.yesNoCancelAnswers.push_back(YesNoCancel::No);
      EXPECT_TRUE(session_->openFile(path, {{}, {{}, 192}}));
    }
    EXPECT_EQ(host_.questions, std::vector<std::string>{kSaveQuestion});
    EXPECT_TRUE(host_.messages.empty()) << host_.messageTexts().front();
    EXPECT_EQ(
        session_->statusText().rfind("Imported from " + std::string(c.name) + ": 1 delivery record,", 0), 0u)
        << session_->statusText();
    EXPECT_EQ(session_->databasePath(), path);
    EXPECT_EQ(session_->title(), std::string(c.name) + " - Tavrenol(datadefinition_m520)");
    EXPECT_FALSE(session_->modified());
    ASSERT_EQ(Satellites().size(), 1u);
    EXPECT_NE(Satellites().front()->texts()[1], "Old");
    const RecordList& transponders = Satellites().front()->children();
    EXPECT_EQ(transponders.size(), c.transponders);
    std::size_t services = 0;
    for (const auto& tp : transponders) services += tp->children().size();
    EXPECT_EQ(services, c.services);
  }
}

// The question before an open: Cancel, or a save that does not happen,
// leaves everything; No opens the file.
TEST_F(ListImportSession, OpeningOverUnsavedWorkAsksFirst) {
  const std::string list = dir_.file("new.ini", "[SATTYPE]\n2=New\n[DVB]\n0=1\n1=11000,V,27500,34\n");
  struct Case {
    YesNoCancel answer;
    bool opens;
  };
  for (const Case& c :
       {Case{YesNoCancel::Cancel, false}, Case{YesNoCancel::Yes, false}, Case{YesNoCancel::No, true}}) {
    SetUp();
    OpenOldDocument();
    host_.yesNoCancelAnswers.push_back(c.answer);
    // Yes saves over old.ini's name through Save As, which is cancelled here.
    if (c.answer == YesNoCancel::Yes) host_.fileAnswers.push_back(std::nullopt);
    host_.fileAnswers.push_back(list);
    session_->commandOpen();
    EXPECT_EQ(host_.questions, std::vector<std::string>{kSaveQuestion});
    ASSERT_EQ(Satellites().size(), 1u);
    EXPECT_EQ(Satellites().front()->texts()[1], c.opens ? "New" : "Old");
    EXPECT_EQ(session_->modified(), !c.opens);
    EXPECT_EQ(host_.fileAnswers.empty(), c.opens);
  }
}

// Every record's shown texts, depth first (a save fills the hidden row ids).
void CollectTexts(const DataDefinition& definition, const RecordList& records, std::vector<FieldTexts>& out) {
  for (const auto& r : records) {
    FieldTexts shown;
    for (const int i : definition.shownFields(r->table()))
      shown.push_back(r->texts()[static_cast<std::size_t>(i)]);
    out.push_back(std::move(shown));
    CollectTexts(definition, r->children(), out);
  }
}

// An imported list shows the texts its saved image shows once opened again,
// field for field: defaults of choice fields as their choices.
TEST_F(ListImportSession, AnImportShowsWhatItsSavedImageShows) {
  for (
      const auto& [name, text] : std::vector<std::array<std::string, 2>>{
          {"astra.ini",
           "[SATTYPE]\n1=0192\n2=Astra\n[DVB]\n0=2\n1=10714,H,22000,23\n2=10729,V,22000,91,S2;8PSK\n"},
          {"list.xml",
           R"(<satellites><sat name="Astra" flags="0" position="192"><transponder frequency="10714000" )"
           R"(symbol_rate="22000000" polarization="0" fec_inner="2" system="1" modulation="2"/></sat></satellites>)"}}) {
    SetUp();
    Open(dir_.file(name, text));
    ASSERT_EQ(Satellites().size(), 1u) << name;
    std::vector<FieldTexts> imported;
    CollectTexts(session_->definition(), Satellites(), imported);
    host_.fileAnswers.push_back(dir_.path(name + ".bin"));
    ASSERT_TRUE(session_->commandSaveAs()) << name;
    Open(dir_.path(name + ".bin"));
    std::vector<FieldTexts> reopened;
    CollectTexts(session_->definition(), Satellites(), reopened);
    EXPECT_EQ(reopened, imported) << name;
    // Pilot, which no list gives, as the form and the reopened image show it.
    const std::vector<FieldDefinition>& fields = session_->definition().tables[1].fields;
    const std::vector<int> shown = session_->definition().shownFields(1);
    const auto pilot = std::find_if(shown.begin(), shown.end(), [&](int i) {
      return fields[static_cast<std::size_t>(i)].name == "Pilot";
    });
    ASSERT_NE(pilot, shown.end());
    EXPECT_EQ(imported[1][static_cast<std::size_t>(pilot - shown.begin())], "Auto:2") << name;
  }
}

TEST_F(ListImportSession, TheLargestRealListOpens) {
  const char* shared = std::getenv("TAVRENOL_SHARED_DATA");
  const std::string path =
      std::string(shared ? shared : "") + "/more-lists/openpli-tuxbox-xml_satellites.xml";
  if (!shared || !fs::exists(path)) GTEST_SKIP() << "no " << path;
  Open(path);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(session_->statusText(), "Imported Tables: Satellite = 208, SatTransponder = 3368");
  EXPECT_EQ(session_->title(), "openpli-tuxbox-xml_satellites.xml - Tavrenol(datadefinition_m520)");
  EXPECT_EQ(Satellites().size(), 208u);
}

}  // namespace
}  // namespace tavrenol
