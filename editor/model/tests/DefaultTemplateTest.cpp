// The default template: its structure, its records' round trips, and the
// agreement of the three import paths on what it stores.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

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
        EXPECT_FALSE(HasUnitMark(f.name, "(K)") || HasUnitMark(f.name, "(M)")) << f.name;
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

TEST_F(DefaultTemplate, KeysLabelsAndUniqueNames) {
  for (int t = 0; t < 9; ++t) {
    // The key is written unchanged, so it carries neither unit nor choices.
    const FieldDefinition& key = T(t).fields[static_cast<std::size_t>(KeyField(t))];
    EXPECT_NE(key.display, 0) << t;
    EXPECT_FALSE(HasUnitMark(key.name, "(K)") || HasUnitMark(key.name, "(M)")) << t;
    EXPECT_LT(key.optionCount(), 2) << t;
    EXPECT_EQ(T(t).fields[static_cast<std::size_t>(T(t).labelField)].display, 2) << t;
    std::set<std::string> names;
    for (const FieldDefinition& f : T(t).fields) EXPECT_TRUE(names.insert(f.name).second) << f.name;
  }
  EXPECT_NE(T(0).fields[static_cast<std::size_t>(T(0).labelField)].unique, 0);
  EXPECT_EQ(T(0).fields[static_cast<std::size_t>(FieldIndex(0, "Longitude"))].options,
            (std::vector<std::string>{"0-3599"}));
}

// A random but valid text for each field, as the record form would let through.
FieldTexts RandomRecord(const TableDefinition& t, std::mt19937& rng) {
  FieldTexts texts;
  for (const FieldDefinition& f : t.fields) {
    if (f.isText()) {
      std::string s;
      const int n = static_cast<int>(rng() % static_cast<unsigned>(f.size + 1));
      for (int i = 0; i < n; ++i) s += static_cast<char>('A' + rng() % 26);
      texts.push_back(s);
    } else if (f.optionCount() >= 2) {
      texts.push_back(f.options[rng() % f.options.size()]);
    } else if (f.optionCount() == 1) {
      const std::size_t dash = f.options[0].find('-');
      const std::uint32_t lo = ReadUnsigned32(f.options[0].substr(0, dash));
      const std::uint32_t hi = ReadUnsigned32(f.options[0].substr(dash + 1));
      texts.push_back(std::to_string(lo + rng() % (hi - lo + 1)));
    } else {
      texts.push_back(std::to_string(rng() % 100000));
    }
  }
  return texts;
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
      }() : RandomRecord(T(t), rng);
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

// --- The import rules, as far as they decide what the template stores ---

bool IsValueInRange(const std::string& value, const std::string& range) {
  const std::size_t dash = range.find('-');
  if (range.empty() || dash == std::string::npos) return false;
  bool o1 = false, o2 = false, o3 = false;
  const std::uint32_t lo = ReadUnsigned32(range.substr(0, dash), &o1);
  const std::uint32_t hi = ReadUnsigned32(range.substr(dash + 1), &o2);
  const std::uint32_t v = ReadUnsigned32(value, &o3);
  return !o1 && !o2 && !o3 && lo <= v && v <= hi;
}

std::string Substitute(const FieldDefinition& f, const std::string& value) {
  if (f.optionCount() < 2) return value;
  const std::string* o = FirstOptionContaining(f.options, value);
  return o ? *o : value;
}

std::string DivideByUnits(const FieldDefinition& f, std::string v) {
  if (HasUnitMark(f.name, "(K)")) v = std::to_string(ReadInt32(v) / 1000);
  if (HasUnitMark(f.name, "(M)")) v = std::to_string(ReadInt32(v) / 1000000);
  return v;
}

// One record from the attributes of a satellites.xml element; false on a
// range failure.
bool FromXml(const TableDefinition& t, bool satellite, const std::vector<std::string>& attrs, FieldTexts& out,
             std::string* failed = nullptr) {
  out.clear();
  for (const FieldDefinition& f : t.fields) {
    const int p = f.xmlAttributeIndex;
    const bool has = f.display != 0 && p >= 1 && p <= static_cast<int>(attrs.size());
    if (f.display == 0 || (!has && !satellite)) {
      out.push_back(f.defaultText);
      continue;
    }
    std::string v = has ? attrs[static_cast<std::size_t>(p - 1)] : f.defaultText;
    if (has && satellite) {
      std::string lower = f.name;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (lower == "longitude") v = std::to_string((ReadInt32(v) + 3600) % 3600);
    }
    if (f.optionCount() == 1 && !IsValueInRange(v, f.options[0])) {
      if (failed) *failed = f.name + "=" + v;
      return false;
    }
    if (has) v = DivideByUnits(f, v);
    out.push_back(Substitute(f, v));
  }
  return true;
}

std::string Trim(const std::string& s) {
  const std::size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

FieldTexts FromIniLine(const TableDefinition& t, const std::string& line) {
  std::vector<std::string> tokens;
  std::stringstream in(line);
  std::string tok;
  while (std::getline(in, tok, ',')) tokens.push_back(Trim(tok));
  if (!line.empty() && line.back() == ',') tokens.emplace_back();
  FieldTexts out;
  for (const FieldDefinition& f : t.fields) {
    const int p = f.iniTokenIndex;
    if (f.display == 0 || p < 1 || p > static_cast<int>(tokens.size())) {
      out.push_back(f.defaultText);
      continue;
    }
    std::string v = Substitute(f, tokens[static_cast<std::size_t>(p - 1)]);
    if (p == 1 || p == 3) v += "000";
    out.push_back(v);
  }
  return out;
}

TEST_F(DefaultTemplate, XmlAndIniListsStoreTheSameTransponder) {
  struct Case {
    std::vector<std::string> xml;
    const char* ini;
  } cases[] = {
      {{"11362000", "22000000", "0", "2", "0", "1"}, "11362,H,22000,23"},
      {{"10744000", "22000000", "1", "5", "0", "1"}, "10744, V ,22000,56,"},
      {{"3880000", "27500000", "2", "3", "0", "1"}, "3880,L,27500,34"},
      {{"12207000", "27500000", "3", "9", "1", "2"}, "12207,R,27500,91,S2;8PSK"},
  };
  for (const Case& c : cases) {
    FieldTexts fromXml;
    ASSERT_TRUE(FromXml(T(1), false, c.xml, fromXml));
    const FieldTexts fromIni = FromIniLine(T(1), c.ini);
    for (const char* field : {"Frequency", "Symbol Rate", "Polarization"}) {
      EXPECT_EQ(Stored(1, fromXml, field), Stored(1, fromIni, field)) << c.ini << " " << field;
    }
    EXPECT_EQ(Stored(1, fromXml, "Frequency"), ReadUnsigned32(c.xml[0]));
    EXPECT_EQ(Stored(1, fromXml, "Polarization"), ReadUnsigned32(c.xml[2]));
  }
  // A satellite from either list: the name lands in the label, the position
  // west of Greenwich wraps into the range.
  FieldTexts sat;
  ASSERT_TRUE(FromXml(T(0), true, {"5.0W Eutelsat 5 West B", "0", "-50"}, sat));
  EXPECT_EQ(sat[static_cast<std::size_t>(T(0).labelField)], "5.0W Eutelsat 5 West B");
  EXPECT_EQ(Stored(0, sat, "Longitude"), 3550u);
  EXPECT_EQ(Stored(0, sat, "LNB Low LO(K)"), 9750000u);  // defaults in kHz
}

std::string SharedData() {
  const char* d = std::getenv("TAVRENOL_SHARED_DATA");
  return d ? d : "";
}

TEST_F(DefaultTemplate, RealSatelliteXmlListsImportWithoutRangeFailures) {
  const std::string lists[] = {SharedData() + "/satellite-lists/oe-alliance-2013_satellites.xml",
                               SharedData() + "/more-lists/openpli-tuxbox-xml_satellites.xml"};
  int read = 0;
  for (const std::string& path : lists) {
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) continue;
    ++read;
    const auto attrs = [](const tinyxml2::XMLElement* e) {
      std::vector<std::string> v;
      for (const tinyxml2::XMLAttribute* a = e->FirstAttribute(); a; a = a->Next()) v.push_back(a->Value());
      return v;
    };
    int transponders = 0;
    for (const auto* sat = doc.RootElement()->FirstChildElement(); sat; sat = sat->NextSiblingElement()) {
      FieldTexts texts;
      std::string failed;
      ASSERT_TRUE(FromXml(T(0), true, attrs(sat), texts, &failed)) << path << ": " << failed;
      Buffer b{};
      EXPECT_EQ(EncodeRecord(*def_, 0, &texts, KeyField(0), b.data()), T(0).recordLength);
      for (const auto* tp = sat->FirstChildElement(); tp; tp = tp->NextSiblingElement(), ++transponders) {
        ASSERT_TRUE(FromXml(T(1), false, attrs(tp), texts, &failed)) << path << ": " << failed;
        EXPECT_EQ(Stored(1, texts, "Frequency"), ReadUnsigned32(tp->Attribute("frequency")));
        EXPECT_EQ(Stored(1, texts, "Symbol Rate"), ReadUnsigned32(tp->Attribute("symbol_rate")));
        EXPECT_EQ(Stored(1, texts, "Polarization"), ReadUnsigned32(tp->Attribute("polarization")));
        EXPECT_EQ(Stored(1, texts, "FEC"), ReadUnsigned32(tp->Attribute("fec_inner")));
        EXPECT_EQ(Stored(1, texts, "Modulation"), ReadUnsigned32(tp->Attribute("modulation")));
      }
    }
    EXPECT_GT(transponders, 3000) << path;
  }
  if (read == 0) GTEST_SKIP() << "real satellite lists not found under " << SharedData();
}

TEST_F(DefaultTemplate, RealIniListsStoreFrequencyPolarisationAndSymbolRate) {
  const std::string dir = SharedData() + "/satellite-lists";
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no " << dir;
  const std::map<std::string, std::uint32_t> pol{{"H", 0}, {"V", 1}, {"L", 2}, {"R", 3}};
  int lines = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".ini") continue;
    std::ifstream in(entry.path());
    std::string line;
    bool dvb = false;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line[0] == '[') dvb = line == "[DVB]";
      const std::size_t eq = line.find('=');
      if (!dvb || eq == std::string::npos || line.substr(0, eq) == "0") continue;
      const std::string value = line.substr(eq + 1);
      std::vector<std::string> tok;
      std::stringstream s(value);
      for (std::string t; std::getline(s, t, ',');) tok.push_back(Trim(t));
      const FieldTexts texts = FromIniLine(T(1), value);
      EXPECT_EQ(Stored(1, texts, "Frequency"), ReadUnsigned32(tok[0]) * 1000u) << value;
      EXPECT_EQ(Stored(1, texts, "Symbol Rate"), ReadUnsigned32(tok[2]) * 1000u) << value;
      EXPECT_EQ(Stored(1, texts, "Polarization"), pol.at(tok[1])) << value;
      ++lines;
    }
  }
  EXPECT_GT(lines, 500);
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

}  // namespace
}  // namespace tavrenol
