// The default template: its structure, its records' round trips, and the
// agreement of every reader of its defaults and columns.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string_view>

#include "TemplateText.h"
#include "model/DisplayRules.h"
#include "model/FieldCodec.h"
#include "model/TemplateLoader.h"
#include "model/TextRules.h"

namespace tavrenol {
namespace {

using Buffer = std::array<std::uint8_t, kMaxRecordLength>;

class DefaultTemplate : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    def_ = new DataDefinition;
    const TemplateLoadResult r = LoadTemplate(DEFAULT_TEMPLATE, *def_);
    ASSERT_TRUE(r.ok) << r.message;
  }
  static void TearDownTestSuite() {
    delete def_;
    def_ = nullptr;
  }
  static const TableDefinition& T(int t) { return def_->tables[static_cast<std::size_t>(t)]; }
  static int KeyField(int t) { return DataDefinition::chainLevel(t) == 0 ? T(t).labelField : T(t).keyField; }
  static int FieldIndex(int t, const std::string& name) {
    for (int i = 0; i < T(t).fieldCount; ++i)
      if (T(t).fields[static_cast<std::size_t>(i)].name == name) return i;
    ADD_FAILURE() << "no field " << name << " in table " << t;
    return 0;
  }
  // Encodes texts and returns the stored number of one field.
  static std::uint32_t Stored(int t, const FieldTexts& texts, const std::string& field) {
    Buffer b{};
    EXPECT_EQ(EncodeRecord(*def_, t, &texts, KeyField(t), b.data()), T(t).recordLength);
    FieldTexts back;
    DecodeRecord(*def_, t, b.data(), static_cast<std::size_t>(T(t).recordLength), back);
    std::vector<FieldPlacement> places;
    LayoutFields(T(t).fields, &places);
    const FieldPlacement& p = places[static_cast<std::size_t>(FieldIndex(t, field))];
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + p.offset, static_cast<std::size_t>(p.size));
    if (p.bits) v = (v >> p.shift) & ((1u << p.bits) - 1);
    return v;
  }
  static DataDefinition* def_;
};
DataDefinition* DefaultTemplate::def_ = nullptr;

TEST_F(DefaultTemplate, ThreeChainsOfThreeUnderNamedElements) {
  ASSERT_EQ(def_->tableCount, 9);
  ASSERT_EQ(def_->rootTables.size(), 3u);
  const char* roots[] = {"Satellites", "Regions", "Networks"};
  for (int g = 0; g < 3; ++g) {
    const RootTableEntry& e = def_->rootTables[static_cast<std::size_t>(g)];
    EXPECT_EQ(e.table, 3 * g);
    EXPECT_EQ(e.node->text, roots[g]);
    ASSERT_NE(e.node->parent, nullptr);  // under a named element
    EXPECT_EQ(T(3 * g).childTable, 3 * g + 1);
    EXPECT_EQ(T(3 * g + 1).childTable, 3 * g + 2);
    EXPECT_EQ(T(3 * g + 2).childTable, 0);
  }
  EXPECT_EQ(T(0).storageName, "M520ChannelDB");
  EXPECT_NE(T(0).compress, 0);
  EXPECT_EQ(T(0).imageStamp, 520);
  EXPECT_EQ(def_->maxImageSize, 0x400000u);
  std::set<std::string> names;
  for (int t = 0; t < 9; ++t) {
    names.insert(T(t).name);
    EXPECT_LT(T(t).name.size(), 32u);
  }
  EXPECT_EQ(names.size(), 9u);  // each table its own library table
}

TEST_F(DefaultTemplate, RolesNameTheFieldsListsAreMatchedBy) {
  EXPECT_EQ(T(0).fields[static_cast<std::size_t>(def_->fieldWithRole(0, FieldRole::Longitude))].name,
            "Longitude");
  const struct {
    int table;
    const char* frequency;
    std::uint32_t unitHz;
    bool polarization;
  } cases[] = {
      {1, "Frequency", 1000, true}, {4, "Centre Frequency(K)", 1, false}, {7, "Frequency", 1000, false}};
  for (const auto& c : cases) {
    const int f = def_->fieldWithRole(c.table, FieldRole::Frequency);
    ASSERT_GE(f, 0) << c.table;
    EXPECT_EQ(T(c.table).fields[static_cast<std::size_t>(f)].name, c.frequency);
    EXPECT_EQ(T(c.table).fields[static_cast<std::size_t>(f)].unitHz, c.unitHz);
    EXPECT_EQ(def_->fieldWithRole(c.table, FieldRole::Polarization) >= 0, c.polarization) << c.table;
  }
}

TEST_F(DefaultTemplate, RowIdsAndRelationFields) {
  const char* rowIds[] = {"DeliveryRow ID", "MultiplexRow ID", "ProgramRow ID"};
  for (int t = 0; t < 9; ++t) {
    const TableDefinition& tab = T(t);
    const int level = DataDefinition::chainLevel(t);
    const FieldDefinition& id = tab.fields[0];
    EXPECT_EQ(id.name, rowIds[level]) << t;
    EXPECT_EQ(id.size, 4);
    EXPECT_EQ(id.display, 0);
    EXPECT_EQ(tab.parentLinkField, level == 0 ? 0 : 1) << t;
    if (level == 0) continue;
    // The parent link, and for services the grandparent word at twice its
    // offset, lie inside the leading run of whole 4-byte hidden fields.
    const int words = level == 2 ? 3 : 2;
    for (int i = 0; i < words; ++i) {
      EXPECT_EQ(tab.fields[static_cast<std::size_t>(i)].size, 4) << t;
      EXPECT_EQ(tab.fields[static_cast<std::size_t>(i)].bits, 0) << t;
      EXPECT_EQ(tab.fields[static_cast<std::size_t>(i)].display, 0) << t;
    }
    EXPECT_EQ(tab.fields[1].name, level == 1 ? "DeliveryRow ID" : "MultiplexRow ID");
    if (level == 2) {
      EXPECT_EQ(tab.fields[2].name, "DeliveryRow ID");
    }
  }
}

TEST_F(DefaultTemplate, FullImageFitsAndCapacitiesHoldRealLists) {
  // Every table at full capacity, stored raw: header, then per table a block
  // of head, row index and record pool, plus its CRC.
  std::uint64_t image = 3644;
  for (int t = 0; t < 9; ++t) {
    const std::uint64_t cap = static_cast<std::uint64_t>(T(t).maxRecords);
    const std::uint64_t pool = 32 + (cap * static_cast<std::uint64_t>(T(t).recordLength) + 3) / 4 * 4;
    const std::uint64_t index = 28 + 2 * ((cap * 2 + 3) / 4 * 4);
    image += 5644 + pool + index + 4;
    EXPECT_LE(cap, 65535u);
  }
  EXPECT_LT(image, def_->maxImageSize);
  EXPECT_LT(image, 2u * 1024 * 1024);
  EXPECT_GE(T(0).maxRecords, 224);   // satellites in the larger real list
  EXPECT_GE(T(1).maxRecords, 4054);  // its transponders
}

TEST_F(DefaultTemplate, ChoicesFindTheirOwnValueAndDefaultsAreValid) {
  for (int t = 0; t < 9; ++t) {
    for (const FieldDefinition& f : T(t).fields) {
      if (f.optionCount() == 1) {
        const std::string& range = f.options[0];
        const std::size_t dash = range.find('-');
        ASSERT_NE(dash, std::string::npos) << f.name;
        const std::uint32_t lo = ReadUnsigned32(range.substr(0, dash));
        const std::uint32_t hi = ReadUnsigned32(range.substr(dash + 1));
        const std::uint32_t d = ReadUnsigned32(f.defaultText);
        EXPECT_TRUE(lo <= d && d <= hi) << f.name;
        EXPECT_EQ(UnitMarkFactor(f.name), 1u) << f.name;
      }
      if (f.optionCount() < 2) continue;
      bool defaultIsAChoice = false;
      for (const std::string& o : f.options) {
        const std::size_t colon = o.find(':');
        ASSERT_NE(colon, std::string::npos) << o;
        const std::string value = o.substr(colon + 1);
        EXPECT_EQ(std::to_string(ReadUnsigned32(value)), value) << o;
        const std::string* found = FirstOptionContaining(f.options, value);
        EXPECT_EQ(found, &o) << f.name << ": stored " << value << " would show " << *found;
        const std::uint64_t limit = f.bits > 0 ? (1ull << f.bits) : (1ull << (8 * f.size));
        EXPECT_LT(ReadUnsigned64(value), limit) << o;
        defaultIsAChoice |= value == f.defaultText;
      }
      EXPECT_TRUE(defaultIsAChoice) << f.name;
      // An unlisted value that some choice contains would show as that choice
      // and be saved as its value. Modulation codes beyond the listed ones
      // are never stored, so only the other fields are held to this.
      if (f.name == "Modulation") continue;
      const std::uint64_t limit = f.bits > 0 ? (1ull << f.bits) : (1ull << (8 * f.size));
      for (std::uint64_t v = 0; v < std::min<std::uint64_t>(limit, 256); ++v) {
        const std::string text = std::to_string(v);
        if (const std::string* found = FirstOptionContaining(f.options, text)) {
          EXPECT_EQ(found->substr(found->find(':') + 1), text)
              << f.name << ": stored " << v << " shows " << *found;
        }
      }
    }
  }
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A choice field's default is read as a value by the record form (it
// preselects the last choice whose value after the colon matches) and by the
// list imports (which store it as it stands, or the first choice containing
// it), and as a position counted from 0 by a workbook import that finds no
// cell for the field. All of them must land on the same choice.
TEST_F(DefaultTemplate, EveryChoiceDefaultNamesOneChoiceForEveryReader) {
  int checked = 0;
  for (int t = 0; t < 9; ++t) {
    const FieldTexts defaults = test::DefaultTexts(T(t));
    for (std::size_t i = 0; i < T(t).fields.size(); ++i) {
      const FieldDefinition& f = T(t).fields[i];
      if (f.optionCount() < 2) continue;
      ++checked;
      const std::int64_t position = ReadSignedDecimal(f.defaultText);
      ASSERT_TRUE(position >= 0 && position < f.optionCount()) << T(t).name << "." << f.name;
      const std::string& chosen = f.options[static_cast<std::size_t>(position)];

      const std::string* preselected = nullptr;
      for (const std::string& o : f.options) {
        const std::size_t colon = o.find(':');
        if (colon != std::string::npos &&
            SameIgnoringCase(Trimmed(std::string_view(o).substr(colon + 1)), Trimmed(f.defaultText)))
          preselected = &o;
      }
      EXPECT_EQ(preselected, &chosen) << T(t).name << "." << f.name << ": the form preselects another choice";
      EXPECT_EQ(FirstOptionContaining(f.options, f.defaultText), &chosen)
          << T(t).name << "." << f.name << ": a list import substitutes another choice";
      FieldTexts withChoice = defaults;
      withChoice[i] = chosen;
      EXPECT_EQ(Stored(t, defaults, f.name), Stored(t, withChoice, f.name))
          << T(t).name << "." << f.name << ": the default as it stands stores another value";
    }
  }
  EXPECT_GE(checked, 30);
}

TEST_F(DefaultTemplate, KeysLabelsAndUniqueNames) {
  for (int t = 0; t < 9; ++t) {
    // The key is written unchanged, so it carries neither unit nor choices.
    const FieldDefinition& key = T(t).fields[static_cast<std::size_t>(KeyField(t))];
    EXPECT_NE(key.display, 0) << t;
    EXPECT_EQ(UnitMarkFactor(key.name), 1u) << t;
    EXPECT_LT(key.optionCount(), 2) << t;
    EXPECT_EQ(T(t).fields[static_cast<std::size_t>(T(t).labelField)].display, 2) << t;
    std::set<std::string> names;
    for (const FieldDefinition& f : T(t).fields) EXPECT_TRUE(names.insert(f.name).second) << f.name;
  }
  EXPECT_NE(T(0).fields[static_cast<std::size_t>(T(0).labelField)].unique, 0);
  EXPECT_EQ(T(0).fields[static_cast<std::size_t>(FieldIndex(0, "Longitude"))].options,
            (std::vector<std::string>{"0-3599"}));
}

TEST_F(DefaultTemplate, RecordsRoundTrip) {
  std::mt19937 rng(520);
  for (int t = 0; t < 9; ++t) {
    for (int n = 0; n < 200; ++n) {
      const FieldTexts texts = n == 0 ? [&] {
        FieldTexts d;  // the defaults, as a new record starts
        for (const FieldDefinition& f : T(t).fields) {
          const std::string* o = f.optionCount() >= 2 ? FirstOptionContaining(f.options, f.defaultText) : nullptr;
          d.push_back(o ? *o : f.defaultText);
        }
        return d;
      }() : test::RandomValidTexts(T(t), rng);
      Buffer first{}, second{};
      ASSERT_EQ(EncodeRecord(*def_, t, &texts, KeyField(t), first.data()), T(t).recordLength);
      FieldTexts back;
      ASSERT_EQ(DecodeRecord(*def_, t, first.data(), static_cast<std::size_t>(T(t).recordLength), back), 1);
      EXPECT_EQ(back, texts) << "table " << t << " record " << n;
      ASSERT_EQ(EncodeRecord(*def_, t, &back, KeyField(t), second.data()), T(t).recordLength);
      EXPECT_EQ(first, second) << "table " << t << " record " << n;
    }
  }
}

// Every shown field has a column of its own, and column 1 is used, so a
// workbook's positions do not shift. The exporter and importer themselves
// are checked on this template in the exchange tests.
TEST_F(DefaultTemplate, WorkbookColumnsAreDistinctAndGapless) {
  for (int g = 0; g < 3; ++g) {
    std::set<int> columns;
    for (int level = 0; level < 3; ++level) {
      for (const FieldDefinition& f : T(3 * g + level).fields) {
        EXPECT_EQ(f.display != 0, f.sheetColumn != 0) << f.name;
        if (f.sheetColumn) {
          EXPECT_TRUE(columns.insert(f.sheetColumn).second) << f.name;
        }
      }
    }
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(*columns.begin(), 1) << "chain " << g;
    EXPECT_EQ(*columns.rbegin(), static_cast<int>(columns.size())) << "chain " << g << " has gaps";
  }
}

// Every text the default template shows (outline names, headings without
// their unit marks, labels, choice names) has a translation in each
// language's file beside it.
TEST_F(DefaultTemplate, EveryShownTextHasATranslationInEachLanguage) {
  std::set<std::string> shown;
  std::vector<const OutlineNode*> nodes;
  for (const auto& n : def_->outline) nodes.push_back(n.get());
  while (!nodes.empty()) {
    const OutlineNode* n = nodes.back();
    nodes.pop_back();
    shown.insert(n->text);
    for (const auto& c : n->children) nodes.push_back(c.get());
  }
  for (const TableDefinition& t : def_->tables)
    for (const FieldDefinition& f : t.fields) {
      if (f.name.empty()) continue;
      shown.insert(f.name);
      // The heading the display rules show, without its unit.
      std::string heading = HumanHeader(f, f.name);
      if (const std::size_t unit = heading.find(" ("); unit != std::string::npos && heading.back() == ')')
        heading.erase(unit);
      shown.insert(heading);
      if (f.optionCount() >= 2)
        for (const std::string& option : f.options) shown.insert(std::string(LabelPart(option)));
    }
  const std::string folder =
      std::string(DEFAULT_TEMPLATE).substr(0, std::string(DEFAULT_TEMPLATE).rfind('/'));
  for (const char* language : {"de", "ru", "tr", "zh_CN"}) {
    tinyxml2::XMLDocument ts;
    const std::string path = folder + "/translations/template_" + language + ".ts";
    ASSERT_EQ(ts.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS) << path;
    std::map<std::string, std::string> translated;
    for (auto* c = ts.RootElement()->FirstChildElement("context"); c; c = c->NextSiblingElement("context")) {
      ASSERT_STREQ(c->FirstChildElement("name")->GetText(), "Template");
      for (auto* m = c->FirstChildElement("message"); m; m = m->NextSiblingElement("message")) {
        const auto* translation = m->FirstChildElement("translation");
        translated[m->FirstChildElement("source")->GetText()] =
            translation && translation->GetText() && !translation->Attribute("type") ? translation->GetText()
                                                                                     : "";
      }
    }
    for (const std::string& text : shown) {
      const auto it = translated.find(text);
      EXPECT_TRUE(it != translated.end() && !it->second.empty()) << language << ": \"" << text << "\"";
    }
  }
}

}  // namespace
}  // namespace tavrenol
