#include <gtest/gtest.h>

#include "model/DataDefinition.h"
#include "model/TextRules.h"

namespace tavrenol {
namespace {

FieldDefinition Number(int size, int bits, int display = 1) {
  FieldDefinition f;
  f.name = "f";
  f.size = size;
  f.bits = bits;
  f.display = display;
  return f;
}

FieldDefinition Text(int size, int display = 1) {
  FieldDefinition f = Number(size, 0, display);
  f.type = 1;
  return f;
}

int BuildTable(DataDefinition& def, const std::vector<FieldDefinition>& fields, int parentLink = 0) {
  TableDefinition tokens;
  tokens.name = "T";
  tokens.parentLinkField = parentLink;
  const int t = def.addTable(tokens);
  for (const FieldDefinition& f : fields) EXPECT_TRUE(def.addField(t, f));
  return t;
}

struct PackingCase {
  const char* what;
  std::vector<FieldDefinition> fields;
  int length;
};

TEST(Packing, RecordLengthFollowsThePackingRule) {
  const PackingCase cases[] = {
      {"example of five fields", {Number(1, 3), Number(1, 5), Number(2, 0), Number(1, 3), Number(2, 4)}, 6},
      {"4 and 4 bits share a byte", {Number(1, 4), Number(1, 4)}, 1},
      {"4 and 5 bits take two bytes", {Number(1, 4), Number(1, 5)}, 2},
      {"container width differs", {Number(1, 4), Number(2, 4)}, 3},
      {"text fields only", {Text(8), Text(20), Text(3)}, 31},
      {"bit field after whole number opens a container", {Number(1, 3), Number(1, 0), Number(1, 3)}, 3},
      {"no fields", {}, 0},
  };
  for (const PackingCase& c : cases) {
    DataDefinition def;
    const int t = BuildTable(def, c.fields);
    ASSERT_TRUE(def.finishTable(t)) << c.what;
    EXPECT_EQ(def.tables[0].recordLength, c.length) << c.what;
  }
}

TEST(Packing, PlacementsOfTheExample) {
  std::vector<FieldPlacement> p;
  LayoutFields({Number(1, 3), Number(1, 5), Number(2, 0), Number(1, 3), Number(2, 4)}, &p);
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[0].offset, 0);
  EXPECT_EQ(p[1].offset, 0);
  EXPECT_EQ(p[1].shift, 3);
  EXPECT_EQ(p[2].offset, 1);
  EXPECT_EQ(p[3].offset, 3);
  EXPECT_EQ(p[4].offset, 4);
  EXPECT_EQ(p[4].shift, 0);
}

TEST(DerivedMembers, KeyLabelAndShownCount) {
  DataDefinition def;
  // hidden, label, hidden, shown, label again
  BuildTable(def, {Number(4, 0, 0), Number(4, 0, 2), Number(4, 0, 0), Number(4, 0, 1), Number(4, 0, 2)});
  const TableDefinition& t = def.tables[0];
  EXPECT_EQ(t.keyField, 1);
  EXPECT_EQ(t.labelField, 4);
  EXPECT_EQ(t.labelColumn, 2);
  EXPECT_EQ(t.shownCount, 3);
  EXPECT_EQ(t.fieldCount, 5);
  EXPECT_EQ(def.shownFields(0), (std::vector<int>{1, 3, 4}));
}

TEST(DerivedMembers, NoLabelAndShownFieldZero) {
  DataDefinition def;
  BuildTable(def, {Number(4, 0, 1), Number(4, 0, 0), Number(4, 0, 0), Number(4, 0, 1)});
  const TableDefinition& t = def.tables[0];
  EXPECT_EQ(t.keyField, 0);
  EXPECT_EQ(t.labelField, 0);
  EXPECT_EQ(t.labelColumn, 0);
  EXPECT_EQ(t.shownCount, 2);
}

TEST(DerivedMembers, ChainLevelIsIndexModuloThree) {
  EXPECT_EQ(DataDefinition::chainLevel(0), 0);
  EXPECT_EQ(DataDefinition::chainLevel(4), 1);
  EXPECT_EQ(DataDefinition::chainLevel(8), 2);
}

TEST(UnitFactors, MarksTimesAFrequencysUnit) {
  constexpr std::uint32_t kHz = 1000, MHz = 1000000;
  struct Case {
    const char* name;
    FieldRole role;
    std::uint32_t unitHz;
    std::uint32_t mark;
    std::uint64_t text;
  } const cases[] = {
      {"Frequency", FieldRole::Frequency, kHz, 1, kHz},
      {"Frequency", FieldRole::Frequency, MHz, 1, MHz},
      {"Frequency", FieldRole::Frequency, 1, 1, 1},
      {"Centre Frequency(K)", FieldRole::Frequency, 1, kHz, kHz},
      {"Frequency(K)", FieldRole::Frequency, kHz, kHz, 1000ull * kHz},
      {"Frequency(M)", FieldRole::Frequency, 1, MHz, MHz},
      {"Frequency(M)", FieldRole::Frequency, kHz, MHz, 1000ull * MHz},
      {"Frequency(K)", FieldRole::Frequency, MHz, kHz, 1000ull * MHz},
      // The stored unit belongs to frequencies alone.
      {"Symbol Rate(K)", FieldRole::SymbolRate, MHz, kHz, kHz},
      {"LNB Low LO(K)", FieldRole::None, kHz, kHz, kHz},
      {"Symbol Rate", FieldRole::SymbolRate, kHz, 1, 1},
      // A mark counts after the name's first character only; two multiply.
      {"(K)Frequency", FieldRole::Frequency, kHz, 1, kHz},
      {"(M)", FieldRole::None, kHz, 1, 1},
      {"(M)(M)", FieldRole::None, kHz, MHz, MHz},
      {"Rate(K)(M)", FieldRole::None, kHz, kHz * MHz, 1ull * kHz * MHz},
  };
  for (const Case& c : cases) {
    FieldDefinition f;
    f.name = c.name;
    f.role = c.role;
    f.unitHz = c.unitHz;
    SCOPED_TRACE(testing::Message() << c.name << " unit " << c.unitHz);
    EXPECT_EQ(UnitMarkFactor(f.name), c.mark);
    EXPECT_EQ(TextUnitFactor(f), c.text);
  }
}

TEST(Limits, TablesFieldsOptionsAndTexts) {
  DataDefinition def;
  for (int i = 0; i < kMaxTables; ++i) ASSERT_EQ(def.addTable(TableDefinition{}), i);
  EXPECT_EQ(def.addTable(TableDefinition{}), -1);
  EXPECT_EQ(def.tableCount, kMaxTables);

  for (int i = 0; i < kMaxFields; ++i) ASSERT_TRUE(def.addField(0, Number(1, 0)));
  EXPECT_FALSE(def.addField(0, Number(1, 0)));
  EXPECT_EQ(def.tables[0].fieldCount, kMaxFields);

  FieldDefinition many = Number(1, 0);
  many.options.assign(kMaxOptions, "x:1");
  EXPECT_TRUE(def.addField(1, many));
  many.options.push_back("y:2");
  EXPECT_FALSE(def.addField(1, many));

  FieldDefinition longName = Number(1, 0);
  longName.name.assign(127, 'n');
  EXPECT_TRUE(def.addField(2, longName));
  longName.name.push_back('n');
  EXPECT_FALSE(def.addField(2, longName));
  FieldDefinition longOption = Number(1, 0);
  longOption.options = {"a:1", std::string(128, 'o')};
  EXPECT_FALSE(def.addField(2, longOption));

  TableDefinition longTable;
  longTable.name.assign(128, 't');
  DataDefinition other;
  EXPECT_EQ(other.addTable(longTable), -1);
}

TEST(Limits, RecordLengthAndParentLink) {
  {
    DataDefinition def;
    BuildTable(def, {Text(1024)});
    EXPECT_TRUE(def.finishTable(0));
    BuildTable(def, {Text(1024), Number(1, 0)});
    EXPECT_FALSE(def.finishTable(1));
  }
  struct LinkCase {
    int link;
    int tableIndex;  // chain level matters for the grandparent word
    bool ok;
  } cases[] = {
      {1, 1, true},    // word at 4 inside 8-byte record
      {2, 1, false},   // field 2 does not exist
      {-1, 1, false},  // negative
      {1, 2, true},    // service: grandparent word at 8, record of 12 bytes
  };
  for (const LinkCase& c : cases) {
    DataDefinition def;
    for (int i = 0; i <= c.tableIndex; ++i) {
      std::vector<FieldDefinition> fields{Number(4, 0), Number(4, 0)};
      if (c.tableIndex == 2 && i == 2) fields.push_back(Number(4, 0));
      BuildTable(def, fields, i == c.tableIndex ? c.link : 0);
    }
    EXPECT_EQ(def.finishTable(c.tableIndex), c.ok) << "link " << c.link << " table " << c.tableIndex;
  }
  // A service whose grandparent word would lie beyond its record.
  DataDefinition def;
  for (int i = 0; i < 3; ++i) BuildTable(def, {Number(4, 0), Number(4, 0)}, i == 2 ? 1 : 0);
  EXPECT_FALSE(def.finishTable(2));
}

TEST(Limits, NegativeSizeIsRefused) {
  DataDefinition def;
  def.addTable(TableDefinition{});
  EXPECT_FALSE(def.addField(0, Number(-4, 0)));
}

}  // namespace
}  // namespace tavrenol
