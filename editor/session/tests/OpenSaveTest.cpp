// Open, Save and Save As through a scripted host: round trips, the saved
// bytes, the messages and the state each failure leaves.
#include <gtest/gtest.h>
#include <qs_svr_db.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>

#include "RandomRecords.h"
#include "ScriptedHost.h"
#include "TemplateText.h"
#include "UnsavedChange.h"
#include "bridge/ImageBridge.h"
#include "bridge/LzmaAdapter.h"
#include "model/TemplateLoader.h"
#include "session/EditorSession.h"

namespace tavrenol {
namespace {

namespace fs = std::filesystem;
using test::Field;
using test::RowId;

using test::FilesIn;
using test::ReadAll;

std::uint32_t Word(const std::vector<std::uint8_t>& record, std::size_t offset) {
  return std::uint32_t(record[offset]) | std::uint32_t(record[offset + 1]) << 8 |
         std::uint32_t(record[offset + 2]) << 16 | std::uint32_t(record[offset + 3]) << 24;
}

// The records of each library table of a saved image, as the library reads them back.
std::map<std::string, std::vector<std::vector<std::uint8_t>>> SavedRecords(const DataDefinition& def,
                                                                           const std::string& path) {
  std::map<std::string, std::vector<std::vector<std::uint8_t>>> out;
  const QS_DB_INIT_ATTR init = InitAttr(def);
  EXPECT_EQ(QS_SVR_DB_Init(&init), 0);
  const QS_DB_STORAGE_ATTR sa = StorageAttr(def, path);
  void* storage = nullptr;
  EXPECT_EQ(QS_SVR_DB_Storage_Create(&sa, &storage), 0);
  for (const TableDefinition& t : def.tables) {
    if (out.count(t.name)) continue;
    const QS_DB_TABLE_ATTR ta = TableAttr(t);
    void* h = nullptr;
    EXPECT_EQ(QS_SVR_DB_Table_Create(&ta, &h), 0);
    EXPECT_EQ(QS_SVR_DB_Storage_AddTable(storage, h), 0);
    EXPECT_EQ(QS_SVR_DB_Table_Recover(h), 0) << t.name;
    std::uint16_t used = 0;
    QS_SVR_DB_Table_GetNum(h, &used, nullptr, nullptr);
    auto& records = out[t.name];
    for (std::uint16_t i = 0; i < used; ++i) {
      std::vector<std::uint8_t> r(std::size_t(t.recordLength));
      EXPECT_EQ(QS_SVR_DB_Table_GetByPos(h, i, 1, std::uint16_t(t.recordLength), r.data(), nullptr), 0);
      records.push_back(r);
    }
  }
  QS_SVR_DB_Storage_Destroy(storage);
  QS_SVR_DB_DeInit();
  return out;
}

// A three-level chain: Sat (name), TP (parent, frequency), Service (parent,
// grandparent, name). Definition strings end in the shared tail.
struct Chain {
  int maxTables = 16, maxViews = 4, stamp = 7, tpMax = 500;
  std::string maxImage = "0x100000";
  bool withService = true, tpExtraField = false;

  std::string tail() const {
    return ":db:1:" + std::to_string(maxTables) + ":" + std::to_string(maxViews) +
           ":2:" + std::to_string(stamp) + ":" + maxImage;
  }
  std::string xml() const {
    const std::string parent = Field("Parent", {"0", "4", "0", "0"});
    std::string service;
    if (withService) {
      service = test::Table("Service:900:1" + tail(), RowId() + parent +
                                                          Field("Grandparent", {"0", "4", "0", "0"}) +
                                                          Field("Name", {"1", "16", "0", "2"}));
    }
    std::string tp = RowId() + parent + Field("Frequency", {"0", "4", "0", "2"});
    if (tpExtraField) tp += Field("Extra", {"0", "4", "0", "1"});
    return test::Document(test::RootTable(
        "Satellites", "Sat:100:0" + tail(), RowId() + Field("Name", {"1", "8", "0", "2", "1"}),
        test::Table("TP:" + std::to_string(tpMax) + ":1" + tail(), tp, service)));
  }
};

class OpenSave : public ::testing::Test {
 protected:
  void SetUp() override {
    paths_.programDirectory = dir_.path("program");
    fs::create_directories(paths_.programDirectory);
    paths_.settingsFile = dir_.path("program/DaduVidedi.ini");
    fs::create_directories(dir_.path("files"));
    session_ = std::make_unique<EditorSession>(host_, paths_);
  }
  EditorSession& s() { return *session_; }
  std::string File(const std::string& name) const { return dir_.path("files/" + name); }
  // Loads a template written from xml under the given file name.
  void UseTemplate(const std::string& name, const std::string& xml) {
    ASSERT_TRUE(s().loadTemplate(dir_.file(name + ".xml", xml)));
  }
  void UseDefaultTemplate() { ASSERT_TRUE(s().loadTemplate(DEFAULT_TEMPLATE)); }
  const OutlineNode* Root(std::size_t i = 0) const { return session_->definition().rootTables[i].node; }
  RecordNode* Add(RecordParent parent, const FieldTexts& texts) {
    RecordNode* created = nullptr;
    s().tree().insertRecord(parent, texts, &created);
    return created;
  }
  // One satellite with one transponder carrying one service.
  void AddChainRecords() {
    RecordNode* sat = Add(Root(), {"0", "Astra"});
    RecordNode* tp = Add(sat, {"0", "0", "11362"});
    Add(tp, {"0", "0", "0", "Das Erste"});
  }
  bool SaveAs(const std::string& path) {
    host_.fileAnswers.push_back(path);
    return s().commandSaveAs();
  }
  // Open choosing path; unsaved changes, when there are any, are not saved.
  void Open(const std::string& path) {
    if (s().modified()) host_.yesNoCancelAnswers.push_back(YesNoCancel::No);
    host_.fileAnswers.push_back(path);
    s().commandOpen();
  }
  // An image written by another template (a separate definition and tree).
  std::string ImageFrom(const std::string& xml, const std::string& name, bool withRecords = true) {
    DataDefinition def;
    EXPECT_TRUE(LoadTemplateFromMemory(xml.data(), xml.size(), def).ok);
    RecordTree tree(def);
    tree.reset();
    if (withRecords) {
      RecordNode* sat = nullptr;
      tree.insertRecord(def.rootTables[0].node, {"0", "Astra"}, &sat);
      RecordNode* tp = nullptr;
      tree.insertRecord(sat, FieldTexts(std::size_t(def.tables[1].fieldCount), "1"), &tp);
    }
    const std::string path = File(name);
    EXPECT_TRUE(SaveImage(def, tree, path).ok());
    return path;
  }

  test::TempDir dir_;
  SessionPaths paths_;
  test::ScriptedHost host_;
  std::unique_ptr<EditorSession> session_;
};

TEST_F(OpenSave, RandomTreesOfTheDefaultTemplateComeBackAsSaved) {
  UseDefaultTemplate();
  for (unsigned seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    s().tree().clearRecords();
    std::mt19937 rng(seed);
    test::FillRandomTree(s().definition(), s().tree(), rng, 5);
    test::MakeUnsavedChange(s());
    const auto before = test::Describe(s().definition(), s().tree());
    const std::string path = File("round" + std::to_string(seed) + ".bin");
    host_.messages.clear();
    SaveAs(path);
    ASSERT_TRUE(host_.messages.empty()) << host_.messages[0].text;
    const std::string saved = s().statusText();
    ASSERT_EQ(saved.rfind("Saved Tables: Satellite = ", 0), 0u) << saved;
    EXPECT_FALSE(s().modified());
    EXPECT_EQ(s().databasePath(), path);
    EXPECT_EQ(s().title(), "round" + std::to_string(seed) + ".bin - Tavrenol(datadefinition_m520)");

    s().tree().clearRecords();
    host_.expanded.clear();
    Open(path);
    ASSERT_TRUE(host_.messages.empty()) << host_.messages[0].text;
    EXPECT_EQ(test::Describe(s().definition(), s().tree()), before);
    EXPECT_EQ(s().statusText(), "Imported Tables:" + saved.substr(std::string("Saved Tables:").size()));
    EXPECT_EQ(s().databaseName(), "round" + std::to_string(seed) + ".bin");
    EXPECT_FALSE(s().modified());
    EXPECT_EQ(s().currentNode().node, Root());
  }
}

TEST_F(OpenSave, RowIdsAndParentLinksAreFilledFromTheNewRowIds) {
  UseDefaultTemplate();
  const DataDefinition& def = s().definition();
  auto texts = [&](int t) {
    std::mt19937 rng{unsigned(t)};
    FieldTexts x = test::RandomTexts(def, t, rng);
    x[0] = "999";  // whatever the row-id text says
    return x;
  };
  RecordNode* sat = Add(Root(), texts(0));
  Add(sat, texts(1));
  RecordNode* second = Add(sat, texts(1));
  for (int i = 0; i < 3; ++i) Add(second, texts(2));
  const std::string path = File("rows.bin");
  SaveAs(path);
  ASSERT_TRUE(host_.messages.empty());
  EXPECT_EQ(s().statusText(),
            "Saved Tables: Satellite = 1, SatTransponder = 2, SatService = 3, Terrestrial = 0, "
            "TerTransponder = 0, TerService = 0, Cable = 0, CabTransponder = 0, CabService = 0");
  auto saved = SavedRecords(def, path);
  ASSERT_EQ(saved["Satellite"].size(), 1u);
  EXPECT_EQ(Word(saved["Satellite"][0], 0), 17u);
  ASSERT_EQ(saved["SatTransponder"].size(), 2u);
  for (std::uint32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Word(saved["SatTransponder"][i], 0), 17u + i);
    EXPECT_EQ(Word(saved["SatTransponder"][i], 4), 17u);
  }
  ASSERT_EQ(saved["SatService"].size(), 3u);
  for (std::uint32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Word(saved["SatService"][i], 0), 17u + i);
    EXPECT_EQ(Word(saved["SatService"][i], 4), 18u);
    EXPECT_EQ(Word(saved["SatService"][i], 8), 17u);
  }
  // The tree keeps its texts.
  EXPECT_EQ(second->children()[0]->texts()[0], "999");
}

TEST_F(OpenSave, RootTablesSharingALibraryTableEachGetTheirOwnRecords) {
  const std::string tail = ":db:1:16:4:2:7:0x100000";
  auto kind = [](const char* v) { return Field("Kind", {"0", "4", "0", "0", "0", "0", "0", "0", v}); };
  const std::string name = Field("Name", {"1", "8", "0", "2"});
  UseTemplate("shared",
              test::Document(test::RootTable("A", "Shared:100:1" + tail, RowId() + kind("0") + name,
                                             test::Table("ATp:100:1" + tail, RowId() + kind("0") + name)) +
                             test::RootTable("B", "Shared:100:1" + tail, RowId() + kind("1") + name) +
                             test::RootTable("C", "Shared:100:1" + tail, RowId() + kind("2") + name)));
  ASSERT_EQ(s().definition().rootTables.size(), 3u);
  RecordNode* a1 = Add(Root(0), {"0", "0", "a1"});
  Add(Root(0), {"0", "0", "a2"});
  Add(a1, {"0", "0", "t1"});
  for (const char* n : {"b1", "b2", "b3"}) Add(Root(1), {"0", "1", n});
  Add(Root(2), {"0", "2", "c1"});
  const auto before = test::Describe(s().definition(), s().tree());
  SaveAs(File("shared.bin"));
  ASSERT_TRUE(host_.messages.empty());
  EXPECT_EQ(s().statusText(), "Saved Tables: Shared = 6, ATp = 1");
  s().tree().clearRecords();
  Open(File("shared.bin"));
  ASSERT_TRUE(host_.messages.empty());
  EXPECT_EQ(test::Describe(s().definition(), s().tree()), before);
  EXPECT_EQ(s().statusText(), "Imported Tables: Shared = 6, ATp = 1");
}

TEST_F(OpenSave, RecordsBeyondMaxRecordsAreLeftOutQuietly) {
  Chain c;
  c.tpMax = 2;
  UseTemplate("full", c.xml());
  RecordNode* sat = Add(Root(), {"0", "Astra"});
  for (const char* f : {"1", "2", "3"}) Add(sat, {"0", "0", f});
  SaveAs(File("full.bin"));
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(s().statusText(), "Saved Tables: Sat = 1, TP = 2, Service = 0");
  EXPECT_EQ(sat->children().size(), 3u);  // the document keeps all three
  s().tree().clearRecords();
  Open(File("full.bin"));
  ASSERT_EQ(s().tree().recordsOf(0).size(), 1u);
  const RecordList& tps = s().tree().recordsOf(0)[0]->children();
  ASSERT_EQ(tps.size(), 2u);
  EXPECT_EQ(tps[0]->texts()[2], "1");
  EXPECT_EQ(tps[1]->texts()[2], "2");
}

TEST_F(OpenSave, OpenShowsTheFirstFilledRootAndItsSummary) {
  UseTemplate("chain", Chain().xml());
  AddChainRecords();
  SaveAs(File("box.bin"));
  s().tree().clearRecords();
  host_.expanded.clear();
  host_.selected.clear();
  host_.statuses.clear();
  Open(File("box.bin"));
  ASSERT_TRUE(host_.messages.empty());
  const FileDialogOptions& o = host_.fileDialogs.back();
  EXPECT_EQ(o.defaultExtension, "bin");
  EXPECT_EQ(o.initialName, "unnamed");
  EXPECT_EQ(
      o.filter,
      "All supported "
      "files|*.bin;*.xml;*.ini;*.xlsx;*.xls;*.conf|*.bin|*.bin|*.xml|*.xml|*.ini|*.ini|*.xlsx|*.xlsx|*.xls|*."
      "xls|*.conf|*.conf|All Files(*.*)|*.*||");
  EXPECT_TRUE(o.hideReadOnly);
  EXPECT_TRUE(o.overwritePrompt);
  EXPECT_EQ(host_.statuses, (std::vector<std::string>{"Imported Tables: Sat = 1, TP = 1, Service = 1"}));
  EXPECT_EQ(s().title(), "box.bin - Tavrenol(chain)");
  // The root with records (expanded while reading), then the first root again.
  ASSERT_EQ(host_.expanded.size(), 2u);
  EXPECT_EQ(host_.expanded[0].node, Root());
  EXPECT_EQ(host_.expanded[1].node, Root());
  ASSERT_EQ(host_.selected.size(), 1u);
  EXPECT_EQ(host_.selected[0].node, Root());
  const RecordNode* sat = s().tree().recordsOf(0).at(0).get();
  EXPECT_EQ(sat->texts(), (FieldTexts{"17", "Astra"}));
  EXPECT_EQ(sat->children().at(0)->texts(), (FieldTexts{"17", "17", "11362"}));
  EXPECT_EQ(sat->children().at(0)->children().at(0)->texts(), (FieldTexts{"17", "17", "17", "Das Erste"}));
}

TEST_F(OpenSave, ExtensionsDecideWhatOpenDoes) {
  UseTemplate("chain", Chain().xml());
  AddChainRecords();
  SaveAs(File("UPPER.BIN"));
  ASSERT_TRUE(host_.messages.empty());
  // A file of no kind the editor reads: a message says so, the document stays.
  test::MakeUnsavedChange(s());
  const std::string status = s().statusText();
  Open(dir_.file("files/notes.csv", "hello"));
  Open(File("noextension"));
  ASSERT_EQ(host_.messages.size(), 2u);
  for (const std::string& m : host_.messageTexts())
    EXPECT_NE(m.find("is no file the editor opens: it reads .bin, .xml, .ini, .xlsx, .xls, .conf files"),
              std::string::npos)
        << m;
  host_.messages.clear();
  s().commandOpen();  // cancelled
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(s().tree().recordsOf(0).size(), 1u);
  EXPECT_TRUE(s().modified());
  EXPECT_EQ(s().statusText(), status);
  EXPECT_EQ(s().databaseName(), "UPPER.BIN");

  // Capitals open as an image, and Save writes back to it without asking.
  s().tree().clearRecords();
  Open(File("UPPER.BIN"));
  ASSERT_TRUE(host_.messages.empty());
  EXPECT_EQ(s().tree().recordsOf(0).size(), 1u);
  const std::size_t dialogs = host_.fileDialogs.size();
  Add(Root(), {"0", "Hotbird"});
  EXPECT_TRUE(s().commandSave());
  EXPECT_EQ(host_.fileDialogs.size(), dialogs);
  EXPECT_EQ(SavedRecords(s().definition(), File("UPPER.BIN"))["Sat"].size(), 2u);

  // Lists and workbooks go to their importers; one that fails to read leaves
  // the document as it was.
  for (const char* name : {"list.XML", "list.ini", "book.xlsx", "book.Xls"}) {
    SCOPED_TRACE(name);
    s().tree().clearRecords();
    Add(Root(), {"0", "Left over"});
    Open(File(name));  // does not exist
    for (const std::string& m : host_.messageTexts())
      EXPECT_EQ(m.find("Found not the table"), std::string::npos);
    ASSERT_EQ(s().tree().recordsOf(0).size(), 1u);
    EXPECT_EQ(s().tree().recordsOf(0).at(0)->texts()[1], "Left over");
  }
}

// The guard installed by the quality checks runs before every image is
// written, by Save As and by Save; a refusal writes nothing and keeps the
// changes unsaved.
TEST_F(OpenSave, TheSaveGuardCanStopAnImageBeingWritten) {
  UseTemplate("chain", Chain().xml());
  AddChainRecords();
  int asked = 0;
  bool allow = false;
  s().setSaveGuard([&] {
    ++asked;
    return allow;
  });
  test::MakeUnsavedChange(s());
  SaveAs(File("held.bin"));
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(fs::exists(File("held.bin")));
  EXPECT_TRUE(s().modified());
  EXPECT_EQ(s().databasePath(), "");

  allow = true;
  SaveAs(File("box.bin"));
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(fs::exists(File("box.bin")));
  EXPECT_FALSE(s().modified());

  const std::string bytes = ReadAll(File("box.bin"));
  test::MakeUnsavedChange(s());
  allow = false;
  EXPECT_FALSE(s().commandSave());
  EXPECT_EQ(asked, 3);
  EXPECT_TRUE(s().modified());
  EXPECT_EQ(ReadAll(File("box.bin")), bytes);
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(OpenSave, SaveWritesBackToAnImageWithoutAsking) {
  UseTemplate("chain", Chain().xml());
  AddChainRecords();
  SaveAs(File("box.bin"));
  Add(Root(), {"0", "Hotbird"});
  test::MakeUnsavedChange(s());
  const std::size_t dialogs = host_.fileDialogs.size();
  EXPECT_TRUE(s().commandSave());
  EXPECT_EQ(host_.fileDialogs.size(), dialogs);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(s().statusText(), "Saved Tables: Sat = 2, TP = 1, Service = 1");
  EXPECT_FALSE(s().modified());
  EXPECT_EQ(SavedRecords(s().definition(), File("box.bin"))["Sat"].size(), 2u);
  EXPECT_EQ(FilesIn(dir_.path("files")), std::vector<std::string>{"box.bin"});

  // Save As offers the kinds it writes, and an ending that names none of
  // them (".xls" is read only) writes nothing and says which it writes.
  test::MakeUnsavedChange(s());
  for (const char* name : {"box.dat", "book.xls", "box.bin.csv"}) {
    SCOPED_TRACE(name);
    host_.messages.clear();
    EXPECT_FALSE(SaveAs(File(name)));
    EXPECT_EQ(host_.fileDialogs.back().filter,
              "*.bin|*.bin|*.xlsx|*.xlsx|*.conf|*.conf|*.txt|*.txt|All Files(*.*)|*.*||");
    EXPECT_FALSE(fs::exists(File(name)));
    ASSERT_EQ(host_.messageTexts().size(), 1u);
    EXPECT_NE(
        host_.messageTexts()[0].find("was not written: the editor writes .bin, .xlsx, .conf, .txt files"),
        std::string::npos);
  }
  EXPECT_TRUE(s().modified());
  EXPECT_EQ(s().databaseName(), "box.bin");

  // The ending decides, in any case: a workbook name goes to the export,
  // never to an image (this template has no workbook layout, so the export
  // says why), and the status and the title are the export's to leave
  // alone; an image name within a workbook's is an image.
  host_.messages.clear();
  s().setStatusText("before");
  EXPECT_FALSE(SaveAs(File("book.XLSX")));
  ASSERT_EQ(host_.messageTexts().size(), 1u);
  EXPECT_EQ(host_.messageTexts()[0].rfind("Failed to write the workbook", 0), 0u) << host_.messageTexts()[0];
  EXPECT_FALSE(fs::exists(File("book.XLSX")));
  EXPECT_EQ(s().statusText(), "before");
  EXPECT_EQ(s().title(), "box.bin - Tavrenol(chain)");
  host_.messages.clear();
  EXPECT_TRUE(SaveAs(File("backup.xlsx.bin")));
  EXPECT_EQ(ReadAll(File("backup.xlsx.bin")).substr(0, 4), "DAOL");
  EXPECT_EQ(s().databaseName(), "backup.xlsx.bin");
  EXPECT_TRUE(host_.messages.empty());
}

// Each failing open: its message, an empty document, the bare title, "Ready",
// and the previous database kept.
TEST_F(OpenSave, EveryOpenFailureKeepsTheDocument) {
  struct Case {
    const char* what;
    std::string templateXml;  // the session's template
    std::function<std::string()> image;
    std::string message;
  };
  Chain good;
  Chain noViews;
  noViews.maxViews = 200;
  Chain fewTables;
  fewTables.maxTables = 2;
  Chain otherStamp;
  otherStamp.stamp = 8;
  Chain twoTables;
  twoTables.withService = false;
  Chain longer;
  longer.tpExtraField = true;
  Chain smaller;
  smaller.tpMax = 400;
  const std::vector<Case> cases = {
      {"library refuses to start", noViews.xml(), [&] { return ImageFrom(good.xml(), "a.bin"); },
       "Failed to initialize DB library!\n"
       "the library does not start with the template's limits: tables 16, views 200, storages 2"},
      {"another stamp", good.xml(), [&] { return ImageFrom(otherStamp.xml(), "b.bin"); },
       "Failed to create the DB \"db\"!\nthe header's stamp is 8, the template's is 7"},
      {"table registry full", fewTables.xml(), [&] { return ImageFrom(good.xml(), "c.bin"); },
       "Failed to create the table \"Service\"!\nthe template lets the library hold 2 tables; this is table "
       "3"},
      {"missing table block", good.xml(), [&] { return ImageFrom(twoTables.xml(), "d.bin"); },
       "Found not the table \"Service\"!\nthe image's item table names only \"Sat\", \"TP\""},
      {"no file at all", good.xml(), [&] { return File("gone.bin"); },
       "Found not the table \"Sat\"!\nNo such file or directory"},
      {"other record size", longer.xml(), [&] { return ImageFrom(good.xml(), "e.bin"); },
       "Invalid record length in the table \"TP\"!\nthe image's records of \"TP\" are 12 bytes long, the "
       "template's are 16"},
      {"more records than room", smaller.xml(), [&] { return ImageFrom(good.xml(), "f.bin"); },
       "Invalid max record number in the table \"TP\"!\nthe image's table \"TP\" holds up to 500 records, "
       "the template's up to 400"},
      {"no records to show", good.xml(), [&] { return ImageFrom(good.xml(), "g.bin", false); }, ""},
      {"cut short", good.xml(),
       [&] {
         const std::string image = ImageFrom(good.xml(), "h.bin");
         fs::resize_file(image, 812);
         return image;
       },
       "Found not the table \"Sat\"!\nthe file ends at byte 812; the header needs 3,644"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseTemplate("case", c.templateXml);
    const std::string image = c.image();
    const std::string bytes = ReadAll(image);
    s().setDatabase("/earlier/old.bin");
    Add(Root(), {"0", "Left over"});
    test::MakeUnsavedChange(s());
    host_.messages.clear();
    const std::string status = s().statusText();
    Open(image);
    const std::string expected =
        c.message.empty() ? "Failed to load the " + image + " file!\nthe image holds no records" : c.message;
    EXPECT_EQ(host_.messageTexts(), std::vector<std::string>{expected});
    EXPECT_EQ(host_.messages.at(0).caption, "Tavrenol");
    // The document read so far is dropped; the open one stays whole, with
    // its history.
    ASSERT_EQ(s().tree().recordsOf(0).size(), 1u);
    EXPECT_EQ(s().tree().recordsOf(0).at(0)->texts()[1], "Left over");
    EXPECT_TRUE(s().modified());
    EXPECT_EQ(s().title(), "old.bin - Tavrenol(case)");
    EXPECT_EQ(host_.titles.back(), "old.bin - Tavrenol(case)");
    EXPECT_EQ(s().statusText(), status);
    EXPECT_EQ(s().databasePath(), "/earlier/old.bin");
    s().commandUndo();
    EXPECT_FALSE(s().modified());
    EXPECT_EQ(ReadAll(image), bytes);  // opening never writes
  }
}

TEST_F(OpenSave, OpenAndSaveRefuseWithoutTemplateOrData) {
  host_.fileAnswers = {File("x.bin"), File("x.bin")};
  s().commandOpen();
  EXPECT_FALSE(s().commandSave());
  EXPECT_FALSE(s().commandSaveAs());
  EXPECT_EQ(host_.messageTexts(), (std::vector<std::string>{"No valid template!", "No valid object to save!",
                                                            "No valid object to save!"}));
  EXPECT_TRUE(host_.fileDialogs.empty());

  UseTemplate("chain", Chain().xml());
  host_.messages.clear();
  s().commandSave();
  s().commandSaveAs();
  EXPECT_EQ(host_.messageTexts(),
            (std::vector<std::string>{"No valid data to save!", "No valid data to save!"}));
  EXPECT_TRUE(host_.fileDialogs.empty());
  EXPECT_TRUE(FilesIn(dir_.path("files")).empty());
}

// Each failing save: its message, modified kept, the current database and
// title kept, the status not the summary, the target as it was.
TEST_F(OpenSave, EverySaveFailureKeepsTheDocumentAndTheOldFile) {
  struct Case {
    const char* what;
    Chain chain;
    bool targetHoldsOtherStorage;
    std::string message;
    std::string saveTo = {};  // empty: the target
  };
  Chain noViews;
  noViews.maxViews = 200;
  Chain fewTables;
  fewTables.maxTables = 2;
  Chain tiny;
  tiny.maxImage = "0xF00";  // the header and barely one block
  const std::string target = File("target.bin");
  const std::vector<Case> cases = {
      {"library refuses to start", noViews, false,
       "Failed to initialize DB interface library!\n"
       "the library does not start with the template's limits: tables 16, views 200, storages 2"},
      {"another storage's image", Chain(), true,
       "Failed to create the database \"db\"!\nthe header's stamp is 99, the template's is 7"},
      {"table registry full", fewTables, false,
       "Failed to create the table \"Service\"!\nthe template lets the library hold 2 tables; this is table "
       "3"},
      {"image larger than allowed", tiny, false,
       "Failed to save the database \"" + target +
           "\"!\nthe image is larger than the template's largest image size (3,840 bytes)"},
      // A folder that is a regular file: no temporary file, whoever runs the test.
      {"no folder to write in", Chain(), true,
       "Failed to save the database \"" + target + "/inner.bin\"!\nNot a directory", target + "/inner.bin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(target);
    if (c.targetHoldsOtherStorage) {
      Chain other;
      other.stamp = 99;
      ImageFrom(other.xml(), "target.bin");
    }
    const std::string bytes = ReadAll(target);
    UseTemplate("case", c.chain.xml());
    AddChainRecords();
    test::MakeUnsavedChange(s());
    s().setDatabase("/earlier/old.bin");
    host_.messages.clear();
    SaveAs(c.saveTo.empty() ? target : c.saveTo);
    EXPECT_EQ(host_.messageTexts(), std::vector<std::string>{c.message});
    EXPECT_TRUE(s().modified());
    EXPECT_EQ(s().databasePath(), "/earlier/old.bin");
    EXPECT_EQ(s().title(), "old.bin - Tavrenol(case)");
    EXPECT_EQ(s().statusText(), "Ready");
    EXPECT_EQ(ReadAll(target), bytes);
    EXPECT_EQ(FilesIn(dir_.path("files")), c.targetHoldsOtherStorage ? std::vector<std::string>{"target.bin"}
                                                                     : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace tavrenol
