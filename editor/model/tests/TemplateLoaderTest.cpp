/*
 * Tests loading an XML data template into a DataDefinition, from a file or from memory. Each table
 * comes from a colon-separated definition string, each field from the ordered values of its p
 * children, and named elements become outline nodes. Loads that fail before anything changes leave
 * the definition as it was. Later failures clear the tables and report a transform failure. The
 * reset callback runs only when the definition is about to change. The file also covers the
 * display name taken from a template path and the mapping between role names and FieldRole values.
 */
#include <gtest/gtest.h>

#include <string>

#include "TemplateText.h"
#include "model/TemplateLoader.h"

namespace tavrenol {
namespace {

using test::Document;
using test::Field;
using test::RootTable;
using test::RowId;
using test::Table;

// Folder of the test data files, supplied at build time through the MODEL_TEST_DATA macro.
const std::string kData = MODEL_TEST_DATA;

// Loads from an in-memory buffer; when a counter is given, each reset callback adds one to it.
TemplateLoadResult LoadText(const std::string& xml, DataDefinition& def, int* resets = nullptr) {
  return LoadTemplateFromMemory(xml.data(), xml.size(), def, [resets] {
    if (resets) ++*resets;
  });
}

TEST(TemplateLoader, ReadsTheSmallTemplate) {
  DataDefinition def;
  int resets = 0;
  const TemplateLoadResult r = LoadTemplate(kData + "/small_template.xml", def, [&] { ++resets; });
  ASSERT_TRUE(r.ok) << r.message;
  // One successful load resets the definition exactly once before filling it.
  EXPECT_EQ(resets, 1);
  ASSERT_EQ(def.tableCount, 4);
  ASSERT_EQ(def.rootTables.size(), 2u);

  const TableDefinition& sat = def.tables[0];
  EXPECT_EQ(sat.name, "Sat");
  EXPECT_EQ(sat.maxRecords, 100);
  EXPECT_EQ(sat.parentLinkField, 0);
  EXPECT_EQ(sat.storageName, "db");
  EXPECT_EQ(sat.compress, 1);
  EXPECT_EQ(sat.maxTables, 10);
  EXPECT_EQ(sat.maxViews, 4);
  EXPECT_EQ(sat.maxStorages, 2);
  EXPECT_EQ(sat.imageStamp, 7);
  EXPECT_EQ(def.maxImageSize, 0x100000u);
  EXPECT_EQ(sat.isRoot, 1);
  EXPECT_EQ(sat.childTable, 1);
  EXPECT_EQ(sat.recordLength, 13);
  EXPECT_EQ(sat.labelField, 1);
  EXPECT_EQ(sat.fields[1].defaultText, "Sat");
  EXPECT_EQ(sat.fields[1].unique, 1);
  EXPECT_EQ(sat.fields[1].sheetColumn, 1);
  EXPECT_EQ(sat.fields[2].options, (std::vector<std::string>{"Ku:0", "C:1"}));

  EXPECT_EQ(def.tables[1].isRoot, 0);
  EXPECT_EQ(def.tables[1].childTable, 2);
  EXPECT_EQ(def.tables[1].parentLinkField, 1);
  EXPECT_EQ(def.tables[2].childTable, 0);
  EXPECT_EQ(def.tables[2].recordLength, 28);
  EXPECT_EQ(def.tables[3].isRoot, 1);
  EXPECT_EQ(def.tables[3].name, "Sat");  // shares the library table of table 0
  EXPECT_EQ(def.tables[3].fields[1].defaultText, "1");

  // Outline: Delivery > Satellites, Favourites, Not a table.
  ASSERT_EQ(def.outline.size(), 3u);
  EXPECT_EQ(def.outline[0]->text, "Delivery");
  ASSERT_EQ(def.outline[0]->children.size(), 1u);
  EXPECT_EQ(def.outline[0]->children[0]->text, "Satellites");
  EXPECT_EQ(def.outline[0]->children[0]->rootTable, 0);
  // Each root-table entry points at the outline node that holds it, borrowed from the outline's
  // owning pointer.
  EXPECT_EQ(def.rootTables[0].node, def.outline[0]->children[0].get());
  EXPECT_EQ(def.rootTables[1].node, def.outline[1].get());
  EXPECT_EQ(def.rootTables[1].table, 3);
  // An outline node that holds no table marks that with -1.
  EXPECT_EQ(def.outline[2]->rootTable, -1);
}

TEST(TemplateLoader, DefinitionStringForms) {
  // The tenth colon-separated part is an optional hexadecimal maximum image size, 0x200000 when
  // absent; parsing stops at the first non-hex character, so "0X20zz" gives 0x20. Fewer than eight
  // colons, an empty string, or a colon with nothing after it fail to transform.
  struct Case {
    const char* definition;
    bool ok;
    int stamp;
    std::uint32_t maxImageSize;
  } cases[] = {
      {"Sat:100:0:db:1:10:4:2:7", true, 7, 0x200000},  // eight colons
      {"Sat:100:0:db:1:10:4:2:7:400000", true, 7, 0x400000},
      {"Sat:100:0:db:1:10:4:2:9:0X20zz", true, 9, 0x20},
      {":1:0:db:1:10:4:2:7", true, 7, 0x200000},  // empty name is allowed
      {"Sat:", false, 0, 0},                      // first colon is the last character
      {"Sat:100:", false, 0, 0},
      {"Sat:100:0:db:1:10:4:2", false, 0, 0},  // seven colons
      {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    DataDefinition def;
    const auto r = LoadText(Document(RootTable("S", c.definition, RowId())), def);
    EXPECT_EQ(r.ok, c.ok) << c.definition;
    if (!c.ok) {
      EXPECT_EQ(r.message, kMsgTemplateTransformFailed) << c.definition;
      continue;
    }
    EXPECT_EQ(def.tables[0].imageStamp, c.stamp) << c.definition;
    EXPECT_EQ(def.maxImageSize, c.maxImageSize) << c.definition;
  }
}

// Only the first table's definition sets the size, so B's 0x9000 is ignored.
TEST(TemplateLoader, MaxImageSizeComesFromTableZeroOnly) {
  DataDefinition def;
  const std::string xml = Document(RootTable("A", "A:1:0:db:0:1:1:1:1:0x1000", RowId()) +
                                   RootTable("B", "B:1:0:db:0:1:1:1:1:0x9000", RowId()));
  ASSERT_TRUE(LoadText(xml, def).ok);
  EXPECT_EQ(def.maxImageSize, 0x1000u);
}

// The root tag matches in any case, and custom "yEs" marks a root table while "Yes please" does
// not, so b is only an outline node. A field's name comes from its first attribute's value, or
// from its tag when it has none.
TEST(TemplateLoader, RootTagCaseCustomValuesAndElementTexts) {
  DataDefinition def;
  const std::string xml =
      "<TavrenolDataDef>"
      "<a name=\"One\" custom=\"yEs\"><def v=\"T:1:0:db:0:1:1:1:1\">" +
      RowId() +
      "<field name=\"\" other=\"x\"><p v=\"0\"/><p v=\"1\"/></field>"  // empty name first: text empty
      "<field other=\"Second\"><p v=\"0\"/><p v=\"1\"/></field>"
      "<Tagged><p v=\"0\"/><p v=\"1\"/></Tagged>"
      "</def></a>"
      "<b name=\"Two\" custom=\"Yes please\"/>"
      "</TavrenolDataDef>";
  ASSERT_TRUE(LoadText(xml, def).ok);
  ASSERT_EQ(def.rootTables.size(), 1u);
  // The RowId field plus the three fields below make four.
  ASSERT_EQ(def.tables[0].fieldCount, 4);
  EXPECT_EQ(def.tables[0].fields[1].name, "");
  EXPECT_EQ(def.tables[0].fields[2].name, "Second");
  EXPECT_EQ(def.tables[0].fields[3].name, "Tagged");
  ASSERT_EQ(def.outline.size(), 2u);  // the empty-named field is no outline node
  EXPECT_EQ(def.outline[1]->text, "Two");
}

TEST(TemplateLoader, MissingPropertiesAreZeroAndEmpty) {
  DataDefinition def;
  ASSERT_TRUE(
      LoadText(Document(RootTable("S", "S:1:0:db:0:1:1:1:1", Field("F", {"0", "2", "0", "1"}))), def).ok);
  const FieldDefinition& f = def.tables[0].fields[0];
  EXPECT_EQ(f.size, 2);
  EXPECT_EQ(f.display, 1);
  EXPECT_EQ(f.unique, 0);
  EXPECT_EQ(f.xmlAttributeIndex, 0);
  EXPECT_EQ(f.iniTokenIndex, 0);
  EXPECT_EQ(f.sheetColumn, 0);
  EXPECT_EQ(f.defaultText, "");
  EXPECT_EQ(f.optionCount(), 0);
}

// " 12x" gives 12 and " 4bytes" gives 4, because leading spaces are skipped and reading stops at a
// non-digit; "abc" gives 0 and "-1" gives -1.
TEST(TemplateLoader, IntegerPropertiesReadLikeTheCLibrary) {
  DataDefinition def;
  ASSERT_TRUE(
      LoadText(Document(RootTable("S", "S: 12x:0:db:0:1:1:1:1", Field("F", {"0", " 4bytes", "abc", "-1"}))),
               def)
          .ok);
  EXPECT_EQ(def.tables[0].maxRecords, 12);
  EXPECT_EQ(def.tables[0].fields[0].size, 4);
  EXPECT_EQ(def.tables[0].fields[0].bits, 0);
  EXPECT_EQ(def.tables[0].fields[0].display, -1);
}

// Failures before anything changes leave the definition as it was.
TEST(TemplateLoader, EarlyFailuresChangeNothing) {
  test::TempDir dir;
  struct Case {
    const char* what;
    std::string path;
    const char* message;
    std::string cause = {};  // why the file could not be read
  } cases[] = {
      {"missing file", dir.path("absent.xml"), kMsgTemplateOpenFailed, "No such file or directory"},
      {"a folder", dir.path(), kMsgTemplateOpenFailed, "Is a directory"},
      {"through a file", dir.file("plain.xml", "x") + "/inner.xml", kMsgTemplateOpenFailed,
       "Not a directory"},
      {"not well formed", dir.file("bad.xml", "<tavrenoldatadef>\n<a>\n</tavrenoldatadef>"),
       kMsgTemplateOpenFailed, "line 2: an element is not closed by its own end tag"},
      {"empty file", dir.file("empty.xml", ""), kMsgTemplateOpenFailed, "the file holds no XML"},
      {"no root element", dir.file("comment.xml", "<?xml version=\"1.0\"?><!-- nothing -->"),
       kMsgTemplateReadFailed},
      {"wrong root tag", dir.file("wrong.xml", "<datadef><a/></datadef>"), kMsgTemplateInvalid},
      {"root without child", dir.file("childless.xml", "<tavrenoldatadef x=\"1\">text</tavrenoldatadef>"),
       kMsgTemplateInvalid},
  };
  for (const Case& c : cases) {
    DataDefinition def;
    // A known good load first, so the checks below can see that nothing was replaced.
    ASSERT_TRUE(LoadTemplate(kData + "/small_template.xml", def).ok);
    int resets = 0;
    const TemplateLoadResult r = LoadTemplate(c.path, def, [&] { ++resets; });
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_FALSE(r.changed) << c.what;
    EXPECT_EQ(r.message, c.message) << c.what;
    EXPECT_EQ(r.cause, c.cause) << c.what;
    EXPECT_EQ(resets, 0) << c.what;
    EXPECT_EQ(def.tableCount, 4) << c.what;
    EXPECT_EQ(def.outline.size(), 3u) << c.what;
  }
}

// An outline with no table element replaces the old definition: the tables are cleared and the new
// outline stays, yet the result reports a read failure.
TEST(TemplateLoader, NoRootTableKeepsTheOutlineButNoTables) {
  DataDefinition def;
  ASSERT_TRUE(LoadTemplate(kData + "/small_template.xml", def).ok);
  const auto r = LoadText(Document("<g name=\"Only\"><h name=\"Inner\"/></g>"), def);
  EXPECT_EQ(r.message, kMsgTemplateReadFailed);
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(def.tableCount, 0);
  EXPECT_TRUE(def.rootTables.empty());
  ASSERT_EQ(def.outline.size(), 1u);
  EXPECT_EQ(def.outline[0]->children[0]->text, "Inner");
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Each case breaks a table or exceeds a limit. The limits are 60 tables, 20 root tables, 64
// fields, 64 options, names under 128 bytes, records of at most 1024 bytes, an in-range parent
// link and non-negative sizes. A transform failure leaves no tables, outline or roots behind.
TEST(TemplateLoader, BrokenTablesAndLimitsFailToTransform) {
  const std::string ok = "S:1:0:db:0:1:1:1:1";
  const std::string number = Field("N", {"0", "1"});
  // Nests depth - 1 child tables under one root, giving depth tables in all.
  const auto chainOf = [&](int depth) {
    std::string inner;
    for (int i = 0; i < depth - 1; ++i) inner = Table(ok, RowId(), inner);
    return Document(RootTable("Deep", ok, RowId(), inner));
  };
  std::string options;
  // In the options case, nine property values come first and these 65 option values follow them.
  for (int i = 0; i < 65; ++i) options += "<p v=\"o:" + std::to_string(i) + "\"/>";
  struct Case {
    const char* what;
    std::string xml;
  } cases[] = {
      {"table element without children", Document("<t name=\"S\" custom=\"Yes\"/>")},
      {"empty definition string", Document(RootTable("S", "", RowId()))},
      {"third child of a table element",
       Document("<t name=\"S\" custom=\"Yes\"><d v=\"" + ok + "\"/>" + Table(ok, RowId()) + "<x/></t>")},
      {"broken child table", Document(RootTable("S", ok, RowId(), Table("TP:1", RowId())))},
      {"61 tables", chainOf(61)},
      {"21 root tables", Document(Repeat(RootTable("S", ok, RowId()), 21))},
      {"65 fields", Document(RootTable("S", ok, Repeat(number, 65)))},
      {"65 options",
       Document(RootTable("S", ok,
                          "<f label=\"F\"><p v=\"0\"/><p v=\"1\"/><p v=\"0\"/><p v=\"1\"/><p v=\"0\"/>"
                          "<p v=\"0\"/><p v=\"0\"/><p v=\"0\"/><p v=\"0\"/>" +
                              options + "</f>"))},
      {"128-byte field name", Document(RootTable("S", ok, Field(std::string(128, 'n'), {"0", "1"})))},
      {"128-byte table name", Document(RootTable("S", std::string(128, 'T') + ":1:0:db:0:1:1:1:1", RowId()))},
      {"record over 1024 bytes", Document(RootTable("S", ok, Field("T", {"1", "1025"})))},
      {"parent link outside the table", Document(RootTable("S", "S:1:5:db:0:1:1:1:1", RowId()))},
      {"negative size", Document(RootTable("S", ok, Field("N", {"0", "-4"})))},
  };
  for (const Case& c : cases) {
    DataDefinition def;
    const auto r = LoadText(c.xml, def);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_EQ(r.message, kMsgTemplateTransformFailed) << c.what;
    EXPECT_EQ(def.tableCount, 0) << c.what;
    EXPECT_TRUE(def.outline.empty()) << c.what;
    EXPECT_TRUE(def.rootTables.empty()) << c.what;
  }
}

// The chain gives 23 tables, the 18 pairs give 36 more and "Wide" makes 60. That is 1 + 18 + 1 =
// 20 root tables, and "Wide" carries exactly 64 fields.
TEST(TemplateLoader, LimitsThemselvesAreAccepted) {
  const std::string ok = "S:1:0:db:0:1:1:1:1";
  std::string inner;
  for (int i = 0; i < 22; ++i) inner = Table(ok, RowId(), inner);
  std::string xml = RootTable("Deep", ok, RowId(), inner);                                // 23 tables
  for (int i = 0; i < 18; ++i) xml += RootTable("Two", ok, RowId(), Table(ok, RowId()));  // 36 more
  xml += RootTable("Wide", ok, Repeat(Field("N", {"0", "1"}), 64));  // the 60th, the 20th root
  DataDefinition def;
  const auto r = LoadText(Document(xml), def);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(def.tableCount, 60);
  EXPECT_EQ(def.rootTables.size(), 20u);
  EXPECT_EQ(def.tables[59].fieldCount, 64);
}

TEST(TemplateLoader, NestedCustomElementIsReadTwice) {
  // A child-table element marked custom "Yes" is also a root table of its own.
  const std::string ok = "S:1:0:db:0:1:1:1:1";
  const std::string xml =
      Document("<t name=\"Outer\" custom=\"Yes\"><d v=\"" + ok + "\">" + RowId() +
               "</d><c name=\"Inner\" custom=\"Yes\"><d v=\"I:1:0:x:0:0:0:0:0\">" + RowId() + "</d></c></t>");
  DataDefinition def;
  ASSERT_TRUE(LoadText(xml, def).ok);
  ASSERT_EQ(def.tableCount, 3);
  // Table 1 is Inner read as Outer's child; table 2 is the same element read again as a root.
  EXPECT_EQ(def.tables[0].childTable, 1);
  EXPECT_EQ(def.tables[2].name, "I");
  EXPECT_EQ(def.tables[2].isRoot, 1);
  EXPECT_EQ(def.outline[0]->children[0]->rootTable, 2);
}

// The name runs from after the last '/' or '\\' up to the first dot, or to the end when there is
// no dot.
TEST(TemplateDisplayName, PartAfterLastSeparatorBeforeFirstDot) {
  EXPECT_EQ(TemplateDisplayName("/opt/tavrenol/datadefinition_m520.xml"), "datadefinition_m520");
  EXPECT_EQ(TemplateDisplayName("C:\\templates\\box.v2.xml"), "box");
  EXPECT_EQ(TemplateDisplayName("/tmp/plainname"), "plainname");
  EXPECT_EQ(TemplateDisplayName("relative"), "relative");
}

TEST(TemplateLoader, FieldRolesAreOptionalAttributes) {
  // Roles and units ride on the field element after its label; a field
  // without them, or with a role this editor does not know, has none.
  const std::string fields =
      RowId() +
      "<field label=\"Freq(K)\" role=\"Frequency\" unit=\"Hz\"><p v=\"0\"/><p v=\"4\"/>"
      "<p v=\"0\"/><p v=\"2\"/></field>"
      "<field label=\"Pol\" role=\"polarisation\"><p v=\"0\"/><p v=\"1\"/></field>"
      "<field label=\"Pos\" role=\"longitude\"><p v=\"0\"/><p v=\"2\"/></field>"
      "<field label=\"Odd\" role=\"colour\" unit=\"parsec\"><p v=\"0\"/><p v=\"1\"/></field>" +
      Field("Plain", {"0", "1"}) +
      "<field label=\"SR\" role=\"Symbol_Rate\" xmlName=\"symbol_rate\"><p v=\"0\"/><p v=\"4\"/></field>";
  DataDefinition def;
  // Index 0 is the RowId field, so the labelled fields start at 1.
  ASSERT_TRUE(LoadText(Document(RootTable("Sats", "Sat:10:0:db:0:4:4:2:1", fields)), def).ok);
  const std::vector<FieldDefinition>& f = def.tables[0].fields;
  ASSERT_EQ(f.size(), 7u);
  EXPECT_EQ(f[6].role, FieldRole::SymbolRate);
  EXPECT_EQ(f[6].xmlName, "symbol_rate");
  EXPECT_TRUE(f[5].xmlName.empty());
  EXPECT_EQ(f[1].name, "Freq(K)");
  EXPECT_EQ(f[1].role, FieldRole::Frequency);
  // A "Hz" unit gives a scale of 1, while the unknown unit "parsec" on f[4] leaves it at 1000.
  EXPECT_EQ(f[1].unitHz, 1u);
  // The display comes from the fourth p value, 2, and not from the role.
  EXPECT_EQ(f[1].display, 2);
  // Role names match in any case, and the "polarisation" spelling still maps to Polarization.
  EXPECT_EQ(f[2].role, FieldRole::Polarization);
  EXPECT_EQ(f[3].role, FieldRole::Longitude);
  EXPECT_EQ(f[4].role, FieldRole::None);
  EXPECT_EQ(f[4].unitHz, 1000u);
  EXPECT_EQ(f[5].role, FieldRole::None);
  // The lookup returns the index of the field with that role in the given table, or -1; None is
  // never found.
  EXPECT_EQ(def.fieldWithRole(0, FieldRole::Frequency), 1);
  EXPECT_EQ(def.fieldWithRole(0, FieldRole::None), -1);

  // The small template names no roles and loads exactly as before.
  DataDefinition small;
  ASSERT_TRUE(LoadTemplate(kData + "/small_template.xml", small).ok);
  for (const TableDefinition& t : small.tables)
    for (const FieldDefinition& field : t.fields) EXPECT_EQ(field.role, FieldRole::None) << field.name;
}

TEST(TemplateLoader, EveryRoleNameReadsBackAsItsRole) {
  // Walks every role between Longitude and ChannelNumber as integers, so each value in that range
  // must have a name that maps back to itself.
  for (int r = static_cast<int>(FieldRole::Longitude); r <= static_cast<int>(FieldRole::ChannelNumber); ++r) {
    const FieldRole role = static_cast<FieldRole>(r);
    const std::string name = FieldRoleName(role);
    ASSERT_FALSE(name.empty()) << r;
    EXPECT_EQ(FieldRoleFromName(name), role) << name;
  }
  EXPECT_EQ(FieldRoleFromName("POLARISATION"), FieldRole::Polarization);
  EXPECT_EQ(FieldRoleFromName("colour"), FieldRole::None);
  EXPECT_EQ(FieldRoleFromName(""), FieldRole::None);
}

}  // namespace
}  // namespace tavrenol
