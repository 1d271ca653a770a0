// Importing scan tables and channel lists into the open document as one
// undoable step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "QualityFixture.h"
#include "transfer/BroadcastCommands.h"

namespace tavrenol::test {
namespace {

namespace fs = std::filesystem;

// Every record's texts, depth first: the whole document in comparable form.
void Walk(const RecordList& records, std::vector<std::string>& out, int depth) {
  for (const auto& r : records) {
    std::string line(static_cast<std::size_t>(depth), ' ');
    for (const std::string& t : r->texts()) line += t + "|";
    out.push_back(line);
    Walk(r->children(), out, depth + 1);
  }
}

class BroadcastCommandsTest : public QualityFixture {
 protected:
  std::vector<std::string> Snapshot() const {
    std::vector<std::string> out;
    for (const RootTableEntry& root : def_.rootTables) Walk(tree_.children(root.node), out, 0);
    return out;
  }
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(files_.path(name), std::ios::binary) << text;
    return files_.path(name);
  }
  std::string Text(const RecordNode& r, int table, const std::string& field) const {
    return r.texts()[static_cast<std::size_t>(Field(table, field))];
  }
  // Imports answering the preview with Yes; the undo of it must give back
  // the records as they were, its redo the records as imported. Returns the
  // status text the import left.
  std::string ImportUndoRedo(const std::vector<std::string>& paths) {
    const std::vector<std::string> before = Snapshot();
    host_.yesNoAnswers.push_back(true);
    const BroadcastImportPlan plan = CommandImportBroadcast(session_, paths);
    EXPECT_TRUE(plan.ok) << plan.message;
    const std::string status = session_.statusText();
    const std::vector<std::string> after = Snapshot();
    EXPECT_NE(after, before);
    session_.commandUndo();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_FALSE(session_.canUndo());
    session_.commandRedo();
    EXPECT_EQ(Snapshot(), after);
    return status;
  }

  TempDir files_;
};

// Two services on a transponder the document holds, one on a new one, a
// corrupt line and an IPTV line.
constexpr const char* kChannels =
    ":@5 News\n"
    "Das Erste;ARD:11836:HC34M2S0:S19.2E:27500:101=2:102=deu@3:104:0:28106:1:1101:0\n"
    "ZDF;ZDF:11953:HC34M2S0:S19.2E:27500:110=2:120=deu@3:130:0:28006:1:1079:0\n"
    "broken:line\n"
    "Stream;web:1:S:I:0:0:0:0:0:9:0:0:0\n"
    "arte;ARD:11836:HC34M2S0:S19.2E:27500:401=2:402=deu@3:404:0:28724:1:1101:0\n";

TEST_F(BroadcastCommandsTest, AChannelListComesInAsOneStepWithItsLeftOutLines) {
  RecordNode* astra = Satellite("Astra", "192");
  RecordNode* tp = Transponder(astra, "11836000");
  Service(tp, "28106", "Old Name");
  const std::vector<std::string> before = Snapshot();
  const std::string path = Write("channels.conf", kChannels);

  const std::string status = ImportUndoRedo({path});
  ASSERT_EQ(tree_.children(Satellites()).size(), 1u);  // found by its position
  ASSERT_EQ(astra->children().size(), 2u);
  ASSERT_EQ(tp->children().size(), 2u);
  EXPECT_EQ(Text(*tp->children()[0], 2, "Service Name"), "Das Erste");  // updated, not added
  EXPECT_EQ(Text(*tp->children()[1], 2, "Service Name"), "arte");
  EXPECT_EQ(Text(*astra->children()[1]->children()[0], 2, "Service Name"), "ZDF");
  EXPECT_NE(status.find("Imported: "), std::string::npos) << status;
  EXPECT_NE(status.find("; 2 lines left out"), std::string::npos) << status;

  // The preview named the left-out lines with their file and line.
  ASSERT_FALSE(host_.questions.empty());
  EXPECT_NE(host_.questions.back().find("channels.conf:4: "), std::string::npos) << host_.questions.back();
  EXPECT_NE(host_.questions.back().find("channels.conf:5: "), std::string::npos) << host_.questions.back();

  // No to the preview: nothing changes.
  session_.commandUndo();
  host_.yesNoAnswers.push_back(false);
  EXPECT_TRUE(CommandImportBroadcast(session_, {path}).ok);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_FALSE(session_.canUndo());
}

// A scan table of more entries than twice what the template holds is
// refused by its count, not handed to the DVB library.
TEST_F(BroadcastCommandsTest, AListLongerThanTheTemplateCanTakeIsRefused) {
  const std::size_t limit = BroadcastEntryLimit(def_);
  ASSERT_GT(limit, 0u);
  std::string text;
  for (std::size_t i = 0; i <= limit; ++i) text += "S " + std::to_string(10700000 + i) + " H 22000000 2/3\n";
  const std::vector<std::string> before = Snapshot();
  EXPECT_FALSE(CommandImportBroadcast(session_, {Write("huge.conf", text)}).ok);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_NE(host_.messages[0].text.find("more than " + std::to_string(limit) + " entries"), std::string::npos)
      << host_.messages[0].text;
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(BroadcastCommandsTest, ARefusedFileOrTemplateImportsNothing) {
  Satellite("Astra", "192");
  const std::vector<std::string> before = Snapshot();
  const std::string good = Write("channels.conf", kChannels);
  const std::string junk = Write("notes.txt", "Dear diary,\nnothing to tune here.\n");
  host_.yesNoAnswers.push_back(true);
  EXPECT_FALSE(CommandImportBroadcast(session_, {good, junk}).ok);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_NE(host_.messages[0].text.find("notes.txt"), std::string::npos) << host_.messages[0].text;
  EXPECT_TRUE(host_.questions.empty());
  EXPECT_EQ(Snapshot(), before);

  // A template without the service id role: one message naming it.
  std::ifstream in(DEFAULT_TEMPLATE);
  std::stringstream s;
  s << in.rdbuf();
  std::string xml = s.str();
  for (std::size_t at; (at = xml.find(" role=\"service_id\"")) != std::string::npos;)
    xml.erase(at, std::string(" role=\"service_id\"").size());
  ASSERT_TRUE(session_.loadTemplate(Write("template.xml", xml)));
  host_.messages.clear();
  EXPECT_FALSE(CommandImportBroadcast(session_, {good}).ok);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_NE(host_.messages[0].text.find("service_id"), std::string::npos) << host_.messages[0].text;
  EXPECT_FALSE(session_.canUndo());
}

TEST_F(BroadcastCommandsTest, ADeliverySystemIsExportedAndReadsBack) {
  host_.messages.clear();
  EXPECT_FALSE(CommandExportBroadcast(session_, BroadcastFormat::Vdr));
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, "No records of a delivery system to export.");

  RecordNode* astra = Satellite("Astra", "192");
  Transponder(astra, "12188000");  // no services: VDR has no line for it
  ImportUndoRedo({Write("channels.conf", kChannels)});
  session_.selectNode(RecordParent(astra));

  // VDR: the bare transponder is named; No writes nothing, Yes the rest.
  const std::string vdr = files_.path("out.conf");
  host_.yesNoAnswers = {false};
  EXPECT_FALSE(CommandExportBroadcast(session_, BroadcastFormat::Vdr));
  EXPECT_NE(host_.questions.back().find("1 transponder without services"), std::string::npos);
  EXPECT_FALSE(fs::exists(vdr));
  host_.yesNoAnswers = {true};
  host_.fileAnswers = {vdr};
  host_.messages.clear();
  ASSERT_TRUE(CommandExportBroadcast(session_, BroadcastFormat::Vdr));
  // What the list could not hold is named, in the status and in a message.
  const std::string written =
      "Written: 3 satellite entries (VDR); not kept: Satellite Name (1 record), transponders without "
      "services (1 record)";
  EXPECT_EQ(session_.statusText(), written);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, written);
  const BroadcastList back = ReadBroadcastList(vdr);
  ASSERT_TRUE(back.ok) << back.message;
  EXPECT_EQ(back.services.size(), 3u);

  // DVBv5 keeps every transponder.
  const std::string v5 = files_.path("out.dvbv5");
  host_.fileAnswers = {v5};
  ASSERT_TRUE(CommandExportBroadcast(session_, BroadcastFormat::Dvbv5));
  const BroadcastList all = ReadBroadcastList(v5);
  ASSERT_TRUE(all.ok) << all.message;
  EXPECT_EQ(all.transponders.size(), 3u);
}

// The preview names a region named apart from another of its name, and a
// line that repeats an earlier one.
TEST_F(BroadcastCommandsTest, ThePreviewNamesRenamedRegionsAndRepeats) {
  const std::string dvb = "/usr/share/dvb/dvb-t/";
  if (!fs::exists(dvb + "at-All") || !fs::exists(dvb + "ch-All")) GTEST_SKIP() << "no scan tables";
  const std::string repeated = Write("repeat.conf",
                                     "A;P:11836:H:S19.2E:27500:101:102:0:0:7:1:1:0\n"
                                     "B;P:11836:H:S19.2E:27500:201:202:0:0:7:1:1:0\n");
  const std::string status = ImportUndoRedo({dvb + "at-All", dvb + "ch-All", repeated});
  ASSERT_FALSE(host_.questions.empty());
  const std::string& preview = host_.questions.back();
  EXPECT_NE(preview.find("Terrestrial \"All\" named \"All (ch)\": another record has its name"),
            std::string::npos)
      << preview;
  EXPECT_NE(preview.find("repeat.conf:2: repeats the service of line 1"), std::string::npos) << preview;
  EXPECT_NE(status.find("3 delivery records"), std::string::npos) << status;
  // The scan tables repeat two of their own entries as well.
  EXPECT_NE(status.find("; 3 entries repeat an earlier one"), std::string::npos) << status;
}

TEST_F(BroadcastCommandsTest, RealScanTablesAndChannelListsComeInAndUndo) {
  const std::string dvb = "/usr/share/dvb";
  if (fs::exists(dvb + "/dvb-t/de-Berlin") && fs::exists(dvb + "/dvb-c/de-Kabel_BW")) {
    // Several tables at once, of two delivery systems: still one step.
    const std::string status =
        ImportUndoRedo({dvb + "/dvb-t/de-Berlin", dvb + "/dvb-c/de-Kabel_BW", dvb + "/dvb-s/Astra-19.2E"});
    EXPECT_EQ(session_.undoMenuText(), "Undo Import");
    EXPECT_NE(status.find("Imported: 3 delivery records"), std::string::npos) << status;
    EXPECT_EQ(status.find("left out"), std::string::npos) << status;
    session_.commandUndo();
  }
  const std::string list = SharedList("channel-lists/vdr-dvbs-qnib.conf");
  if (list.empty()) GTEST_SKIP() << "no shared channel lists";
  const std::string status = ImportUndoRedo({list});
  // The corrupt line 35 is left out and said; the rest came in.
  EXPECT_NE(status.find("left out"), std::string::npos) << status;
  EXPECT_NE(host_.questions.back().find("vdr-dvbs-qnib.conf:35: "), std::string::npos)
      << host_.questions.back();
  ASSERT_EQ(tree_.children(Satellites()).size(), 1u);
  EXPECT_GT(tree_.children(Satellites())[0]->children().size(), 5u);
}

}  // namespace
}  // namespace tavrenol::test
