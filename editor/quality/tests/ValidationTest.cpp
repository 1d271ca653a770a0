// The checks before saving, case by case, and against what a save really
// keeps.
#include <gtest/gtest.h>

#include <filesystem>

#include "QualityFixture.h"
#include "TemplateText.h"
#include "bridge/ImageBridge.h"
#include "exchange/Exchange.h"
#include "quality/Validation.h"

namespace tavrenol {
namespace {

using test::QualityFixture;

class Validation : public QualityFixture {};

std::vector<ProblemKind> Kinds(const std::vector<Problem>& problems) {
  std::vector<ProblemKind> kinds;
  for (const Problem& p : problems) kinds.push_back(p.kind);
  return kinds;
}

TEST_F(Validation, RecordsAsTheFormEntersThemPass) {
  RecordNode* sat = Satellite("Astra 19.2E");
  RecordNode* tp = Transponder(sat, "11362000");
  Service(tp, "1", "Das Erste");
  Service(tp, "2", "ZDF");
  // Choice fields holding the bare value, as the list imports store defaults.
  Transponder(sat, "11494000", "1");
  EXPECT_TRUE(Validate(def_, tree_).empty()) << FormatProblem(Validate(def_, tree_).front());
}

TEST_F(Validation, EachFieldCheck) {
  const std::string longName(65, 'x');
  const std::string fitsName(64, 'x');
  std::string accented;
  for (int i = 0; i < 33; ++i) accented += "\xC3\xA9";  // 66 bytes in 33 characters
  const struct {
    int table;
    const char* field;
    std::string text;
    std::optional<ProblemKind> kind;
  } cases[] = {
      {0, "Longitude", "3599", std::nullopt},
      {0, "Longitude", "3600", ProblemKind::OutOfRange},
      {0, "Longitude", "-1", ProblemKind::OutOfRange},
      {0, "Satellite Name", fitsName, std::nullopt},
      {0, "Satellite Name", longName, ProblemKind::TextTooLong},
      {0, "Satellite Name", accented, ProblemKind::TextTooLong},
      {0, "Satellite Name", "", ProblemKind::Empty},
      {0, "LNB Low LO(K)", "9750", std::nullopt},
      {0, "LNB Low LO(K)", "5000000", ProblemKind::NotANumber},  // 5e9 Hz does not fit 32 bits
      {0, "LNB Low LO(K)", "9,750", ProblemKind::NotANumber},
      {0, "Motor Position", "64", ProblemKind::OutOfRange},
      {0, "Tone", "On:2", std::nullopt},
      {0, "Tone", "Loud:7", ProblemKind::NotAnOption},
      {0, "Tone", "3", std::nullopt},  // a value no choice names, and the 2 bits hold it
      {0, "Tone", "4", ProblemKind::NotAnOption},
      {1, "Frequency", "1999999", ProblemKind::OutOfRange},
      {1, "Symbol Rate", "abc", ProblemKind::OutOfRange},
      {1, "Polarization", "Vertical", ProblemKind::NotAnOption},
      {1, "Transport Stream ID", "65535", std::nullopt},
      {2, "Service Name", "", ProblemKind::Empty},
      {2, "Provider Name", std::string(33, 'p'), ProblemKind::TextTooLong},
      {2, "Provider Name", "", std::nullopt},  // its default is empty
      {1, "Symbol Rate", "", ProblemKind::Empty},
      {2, "Service Type", "7", std::nullopt},
      {2, "Service ID", "0", ProblemKind::OutOfRange},
      {2, "Logical Channel", "10000", ProblemKind::OutOfRange},
  };
  for (const auto& c : cases) {
    tree_.clearRecords();
    RecordNode* sat = Satellite("Sat");
    RecordNode* tp = Transponder(sat, "11362000");
    RecordNode* service = Service(tp, "1", "One");
    RecordNode* target = c.table == 0 ? sat : c.table == 1 ? tp : service;
    FieldTexts texts = target->texts();
    const int field = Field(c.table, c.field);
    texts[static_cast<std::size_t>(field)] = c.text;
    ASSERT_TRUE(tree_.setTexts(target, texts));
    const std::vector<Problem> problems = Validate(def_, tree_);
    SCOPED_TRACE(std::string(c.field) + " = " + c.text);
    if (!c.kind) {
      EXPECT_TRUE(problems.empty()) << FormatProblem(problems.front());
      continue;
    }
    ASSERT_EQ(problems.size(), 1u);
    const Problem& p = problems.front();
    EXPECT_EQ(p.kind, *c.kind);
    EXPECT_EQ(p.table, c.table);
    EXPECT_EQ(p.field, field);
    EXPECT_EQ(p.fieldName, c.field);
    EXPECT_EQ(p.text, c.text);
    EXPECT_EQ(p.record, target);
    EXPECT_EQ(RecordAt(tree_, p.path), target);
    EXPECT_EQ(p.label, tree_.label(target));
  }
}

TEST_F(Validation, UniqueFieldsRepeatedUnderOneParentOnly) {
  RecordNode* a = Satellite("Astra", "192");
  Satellite("Hot Bird", "130");
  RecordNode* again = Satellite("ASTRA", "235");
  RecordNode* tp1 = Transponder(a, "11362000");
  RecordNode* tp2 = Transponder(a, "11494000");
  Service(tp1, "28006", "One");
  Service(tp2, "28006", "Same id, other transponder");
  RecordNode* clash = Service(tp1, "28006", "Same id, same transponder");

  const std::vector<Problem> problems = Validate(def_, tree_);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].kind, ProblemKind::UniqueRepeated);
  EXPECT_EQ(problems[0].record, clash);
  EXPECT_EQ(problems[0].fieldName, "Service ID");
  EXPECT_EQ(problems[0].path, (RecordPath{0, {0, 0, 1}}));
  EXPECT_EQ(problems[1].record, again);
  EXPECT_EQ(problems[1].path, (RecordPath{0, {2}}));
  EXPECT_EQ(FormatProblem(problems[1]), "Satellite \"ASTRA\", Satellite Name: repeats the record \"Astra\"");
}

TEST_F(Validation, PathsFindRecordsUntilTheTreeChanges) {
  RecordNode* sat = Satellite("A");
  RecordNode* tp = Transponder(sat, "11362000");
  RecordNode* service = Service(tp, "1", "S");
  EXPECT_EQ(PathOf(tree_, service), (RecordPath{0, {0, 0, 0}}));
  EXPECT_EQ(RecordAt(tree_, PathOf(tree_, service)), service);
  EXPECT_EQ(RecordAt(tree_, RecordPath{0, {0, 0, 1}}), nullptr);
  EXPECT_EQ(RecordAt(tree_, RecordPath{3, {0}}), nullptr);
  EXPECT_EQ(RecordAt(tree_, RecordPath{}), nullptr);
  tree_.removeRecord(sat);
  EXPECT_EQ(RecordAt(tree_, RecordPath{0, {0, 0, 0}}), nullptr);
}

// A chain whose transponder table takes two records, in an uncompressed
// image: what the check says is left out is what a save leaves out, and the
// estimate is the image's exact size.
TEST(ValidationImage, CapacityAndSizeAgreeWithTheSavedImage) {
  using test::Field;
  const std::string tail = ":db:0:16:4:2:7:0x100000";
  const std::string xml = test::Document(test::RootTable(
      "Satellites", "Sat:10:0" + tail, test::RowId() + Field("Name", {"1", "8", "0", "2", "1"}),
      test::Table("TP:2:1" + tail, test::RowId() + Field("Parent", {"0", "4", "0", "0"}) +
                                       Field("Frequency", {"0", "4", "0", "2"}))));
  DataDefinition def;
  ASSERT_TRUE(LoadTemplateFromMemory(xml.data(), xml.size(), def).ok);
  RecordTree tree(def);
  RecordNode* a = tree.insertRecord(def.rootTables[0].node, {"0", "A"});
  RecordNode* b = tree.insertRecord(def.rootTables[0].node, {"0", "B"});
  tree.insertRecord(a, {"0", "0", "1"});
  tree.insertRecord(b, {"0", "0", "2"});
  RecordNode* third = nullptr;
  tree.insertRecord(b, {"0", "0", "3"}, &third);
  tree.insertRecord(b, {"0", "0", "4"});

  const std::vector<Problem> problems = Validate(def, tree);
  ASSERT_EQ(Kinds(problems), std::vector<ProblemKind>{ProblemKind::TooManyRecords});
  EXPECT_EQ(problems[0].record, third);
  EXPECT_EQ(problems[0].path, (RecordPath{0, {1, 1}}));
  EXPECT_EQ(problems[0].tableName, "TP");
  EXPECT_NE(problems[0].message.find("holds 4 records but has room for 2: 2 of them"), std::string::npos);
  // The records left out, by name: the two beyond the room.
  const std::vector<LeftOutRecords> leftOut = RecordsLeftOut(def, tree);
  ASSERT_EQ(leftOut.size(), 1u);
  EXPECT_EQ(leftOut[0].tableName, "TP");
  EXPECT_EQ(leftOut[0].capacity, 2u);
  EXPECT_EQ(leftOut[0].inTree, 4u);
  EXPECT_EQ(leftOut[0].records, (std::vector<const RecordNode*>{third, b->children()[2].get()}));
  EXPECT_EQ(leftOut[0].paths.front(), (RecordPath{0, {1, 1}}));
  EXPECT_EQ(leftOut[0].withParent, 0u);

  test::TempDir dir;
  const std::string path = dir.path("image.bin");
  ASSERT_TRUE(SaveImage(def, tree, path).ok());
  EXPECT_EQ(std::filesystem::file_size(path), EstimateImageSize(def, tree));
  RecordTree back(def);
  ASSERT_TRUE(OpenImage(def, back, path).ok());
  EXPECT_EQ(back.recordsOf(0)[1]->children().size(), 1u);  // the save kept two of four

  // The same records under a smaller largest image.
  const std::string small =
      test::Document(test::RootTable("Satellites", "Sat:10:0:db:0:16:4:2:7:0x1000",
                                     test::RowId() + Field("Name", {"1", "8", "0", "2", "1"})));
  DataDefinition tiny;
  ASSERT_TRUE(LoadTemplateFromMemory(small.data(), small.size(), tiny).ok);
  RecordTree one(tiny);
  one.insertRecord(tiny.rootTables[0].node, {"0", "A"});
  const std::vector<Problem> big = Validate(tiny, one);
  ASSERT_EQ(Kinds(big), std::vector<ProblemKind>{ProblemKind::ImageTooLarge});
  EXPECT_EQ(big[0].record, nullptr);
  EXPECT_GT(EstimateImageSize(tiny, one), 0x1000u);
  EXPECT_FALSE(SaveImage(tiny, one, dir.path("tiny.bin")).ok());
}

TEST_F(Validation, CompressedEstimateBoundsTheSavedImage) {
  for (int s = 0; s < 20; ++s) {
    RecordNode* sat = Satellite("Sat " + std::to_string(s), std::to_string(s * 10));
    for (int t = 0; t < 30; ++t) {
      RecordNode* tp = Transponder(sat, std::to_string(10700000 + t * 1000));
      for (int v = 1; v <= 5; ++v) Service(tp, std::to_string(v), "Service " + std::to_string(v));
    }
  }
  ASSERT_TRUE(Validate(def_, tree_).empty());
  test::TempDir dir;
  const std::string path = dir.path("image.bin");
  ASSERT_TRUE(SaveImage(def_, tree_, path).ok());
  const std::uint64_t estimate = EstimateImageSize(def_, tree_);
  EXPECT_EQ(estimate, std::filesystem::file_size(path));
  EXPECT_LT(estimate, def_.maxImageSize);
}

TEST(ValidationRealLists, ImportedListsAreClean) {
  // What the importers make of real lists saves without loss: no record
  // check fails and every table has room.
  const char* lists[] = {"satellite-lists/oe-alliance-2013_satellites.xml",
                         "more-lists/openpli-tuxbox-xml_satellites.xml",
                         "satellite-lists/channelscan-0100.ini", "satellite-lists/tsreader-0192.ini"};
  for (const char* name : lists) {
    const std::string path = test::SharedList(name);
    if (path.empty()) GTEST_SKIP() << "real lists not found";
    DataDefinition def;
    ASSERT_TRUE(LoadTemplate(DEFAULT_TEMPLATE, def).ok);
    RecordTree tree(def);
    const ImportResult r = std::string(name).ends_with(".xml") ? ImportXmlSatelliteList(def, tree, path)
                                                               : ImportIniSatelliteList(def, tree, path);
    ASSERT_EQ(r.end, ImportResult::End::Completed) << name;
    const std::vector<Problem> problems = Validate(def, tree);
    EXPECT_TRUE(problems.empty()) << name << ": " << problems.size() << " problems, first "
                                  << FormatProblem(problems.front());
  }
}

}  // namespace
}  // namespace tavrenol
