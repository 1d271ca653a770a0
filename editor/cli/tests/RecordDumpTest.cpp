#include <gtest/gtest.h>

#include <sstream>

#include "TemplateText.h"
#include "cli/RecordDump.h"
#include "model/TemplateLoader.h"

namespace tavrenol::cli {
namespace {

class RecordDumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadTemplate(std::string(MODEL_TEST_DATA) + "/small_template.xml", definition_).ok);
    tree_.reset();
    ASSERT_EQ(definition_.rootTables.size(), 2u);
    const OutlineNode* satellites = definition_.rootTables[0].node;
    const OutlineNode* favourites = definition_.rootTables[1].node;
    RecordNode* astra = tree_.insertRecord(satellites, {"17", "Astra, 19.2E", "Ku"});
    RecordNode* quoted = tree_.insertRecord(satellites, {"18", "Say \"hi\"", "C"});
    tree_.insertRecord(astra, {"17", "17", "11362"});
    RecordNode* tp = tree_.insertRecord(astra, {"18", "17", "12000"});
    tree_.insertRecord(quoted, {"19", "18", "10714"});
    RecordNode* leaf = nullptr;
    tree_.insertRecord(tp, {"17", "18", "17", "Das Erste\nHD"}, &leaf);
    ASSERT_NE(leaf, nullptr);
    tree_.insertRecord(favourites, {"20", "1", "Mine"});
  }

  std::string dump(DumpFormat format) {
    std::ostringstream out;
    WriteDump(tree_, format, out);
    return out.str();
  }

  DataDefinition definition_;
  RecordTree tree_{definition_};
};

TEST_F(RecordDumpTest, CsvSectionsPerTableInTreeOrder) {
  EXPECT_EQ(dump(DumpFormat::Csv),
            "table,record,parent,Name,Band\n"
            "Sat,1,Satellites,\"Astra, 19.2E\",Ku\n"
            "Sat,2,Satellites,\"Say \"\"hi\"\"\",C\n"
            "\n"
            "table,record,parent,Frequency\n"
            "TP,1,Sat#1,11362\n"
            "TP,2,Sat#1,12000\n"
            "TP,3,Sat#2,10714\n"
            "\n"
            "table,record,parent,Name\n"
            "Service,1,TP#2,\"Das Erste\nHD\"\n"
            "\n"
            "table,record,parent,Name\n"
            "Sat,1,Favourites,Mine\n");
}

TEST_F(RecordDumpTest, JsonIsOneDocument) {
  const std::string json = dump(DumpFormat::Json);
  EXPECT_NE(json.find("\"table\": \"Sat\",\n      \"fields\": [\"Name\", \"Band\"]"), std::string::npos)
      << json;
  EXPECT_NE(json.find("{\"record\": 2, \"parent\": \"Satellites\", \"texts\": [\"Say \\\"hi\\\"\", \"C\"]}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("{\"record\": 1, \"parent\": \"TP#2\", \"texts\": [\"Das Erste\\nHD\"]}"),
            std::string::npos)
      << json;
  EXPECT_TRUE(json.starts_with("{\n  \"tables\": [\n")) << json;
  EXPECT_TRUE(json.ends_with("]}\n      ]\n    }\n  ]\n}\n")) << json;
}

TEST(RecordDumpTextTest, QuotesAndEscapes) {
  EXPECT_EQ(CsvField("plain text"), "plain text");
  EXPECT_EQ(CsvField("a,b"), "\"a,b\"");
  EXPECT_EQ(CsvField("line\r\nbreak"), "\"line\r\nbreak\"");
  EXPECT_EQ(CsvField("\""), "\"\"\"\"");
  EXPECT_EQ(JsonString("tab\there \\ \x01"), "\"tab\\there \\\\ \\u0001\"");
  EXPECT_EQ(JsonString("Caf\xc3\xa9"), "\"Caf\xc3\xa9\"");
  // A Latin-1 byte, a cut sequence and an overlong form are not UTF-8.
  EXPECT_EQ(JsonString("Caf\xe9"), "\"Caf\\ufffd\"");
  EXPECT_EQ(JsonString("\xe2\x82"), "\"\\ufffd\\ufffd\"");
  EXPECT_EQ(JsonString("\xc0\xaf"), "\"\\ufffd\\ufffd\"");
}

}  // namespace
}  // namespace tavrenol::cli
