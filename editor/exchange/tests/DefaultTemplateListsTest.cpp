// The default template as the list imports fill it: what they store, encoded
// as a save writes it, against the numbers the lists give.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "ListTestSupport.h"
#include "exchange/IniSatelliteList.h"
#include "exchange/XmlSatelliteList.h"
#include "model/FieldCodec.h"
#include "model/TextRules.h"

namespace tavrenol {
namespace {

using test::LoadedTemplate;

// The number a record stores in one field once encoded.
std::uint32_t Stored(const LoadedTemplate& t, const RecordNode& record, const std::string& field) {
  const int table = record.table();
  const TableDefinition& def = t.definition.tables[static_cast<std::size_t>(table)];
  std::array<std::uint8_t, kMaxRecordLength> buffer{};
  EXPECT_EQ(EncodeRecord(t.definition, table, &record.texts(), table == 0 ? def.labelField : def.keyField,
                         buffer.data()),
            def.recordLength);
  std::vector<FieldPlacement> places;
  LayoutFields(def.fields, &places);
  const FieldPlacement& p = places[t.index(table, field)];
  std::uint32_t v = 0;
  std::memcpy(&v, buffer.data() + p.offset, static_cast<std::size_t>(p.size));
  if (p.bits) v = (v >> p.shift) & ((1u << p.bits) - 1);
  return v;
}

TEST(DefaultTemplateLists, XmlAndIniListsStoreTheSameTransponder) {
  const struct {
    const char* xml;
    const char* ini;
  } cases[] = {
      {R"(frequency="11362000" symbol_rate="22000000" polarization="0" fec_inner="2" system="0" modulation="1")",
       "11362,H,22000,23"},
      {R"(frequency="10744000" symbol_rate="22000000" polarization="1" fec_inner="4" system="0" modulation="1")",
       "10744, V ,22000,56,"},
      {R"(frequency="3880000" symbol_rate="27500000" polarization="2" fec_inner="3" system="0" modulation="1")",
       "3880,L,27500,34"},
      {R"(frequency="12207000" symbol_rate="27500000" polarization="3" fec_inner="9" system="1" modulation="2")",
       "12207,R,27500,91,S2;8PSK"},
      {R"(frequency="11305000" symbol_rate="30000000" polarization="0" fec_inner="7" system="1" modulation="4")",
       "11305,H,30000,35,S2;16APSK"},
      {R"(frequency="11720000" symbol_rate="27500000" polarization="0" fec_inner="0" system="0" modulation="1")",
       "11720,H,27500,00"},
  };
  for (const auto& c : cases) {
    auto fromXml = LoadedTemplate::Default();
    const std::string xml =
        std::string(R"(<satellites><sat name="A" flags="0" position="-50"><transponder )") + c.xml +
        "/></sat></satellites>";
    ASSERT_EQ(ImportXmlSatelliteListFromBytes(fromXml->definition, *fromXml->tree, xml).end,
              ImportResult::End::Completed);
    auto fromIni = LoadedTemplate::Default();
    ASSERT_EQ(
        ImportIniSatelliteListFromBytes(fromIni->definition, *fromIni->tree,
                                        std::string("[SATTYPE]\n1=3550\n2=A\n[DVB]\n0=1\n1=") + c.ini + "\n")
            .end,
        ImportResult::End::Completed);
    const RecordNode& x = *fromXml->satellites()[0]->children()[0];
    const RecordNode& i = *fromIni->satellites()[0]->children()[0];
    for (const char* field : {"Frequency", "Symbol Rate", "Polarization", "FEC", "System", "Modulation"})
      EXPECT_EQ(Stored(*fromXml, x, field), Stored(*fromIni, i, field)) << c.ini << " " << field;
    EXPECT_EQ(x.texts(), i.texts()) << c.ini;
    EXPECT_EQ(Stored(*fromXml, *fromXml->satellites()[0], "Longitude"), 3550u);
    EXPECT_EQ(fromXml->satellites()[0]->texts(), fromIni->satellites()[0]->texts());
    EXPECT_EQ(Stored(*fromXml, *fromXml->satellites()[0], "LNB Low LO(K)"), 9750000u);  // kHz
  }
}

// The multistream and T2-MI attributes, with what a transponder without
// one stores.
const struct {
  const char* field;
  const char* attribute;
  std::uint32_t none;
} kOptional[] = {{"Input Stream ID", "is_id", 256},
                 {"PLS Mode", "pls_mode", 3},
                 {"PLS Code", "pls_code", 262144},
                 {"T2-MI PLP ID", "t2mi_plp_id", 256},
                 {"T2-MI PID", "t2mi_pid", 8191}};

// Every transponder of the real lists, read back from its encoded record,
// against the attributes read by name with a parser of their own.
TEST(DefaultTemplateLists, RealXmlListsStoreWhatTheirAttributesSay) {
  const std::string root = test::SharedData();
  const std::string lists[] = {root + "/satellite-lists/oe-alliance-2013_satellites.xml",
                               root + "/more-lists/openpli-tuxbox-xml_satellites.xml"};
  if (root.empty() || !std::filesystem::exists(lists[0])) GTEST_SKIP() << "real lists not found";
  std::size_t carriers = 0;  // transponders with a multistream or T2-MI attribute
  for (const std::string& path : lists) {
    auto t = LoadedTemplate::Default();
    ASSERT_EQ(ImportXmlSatelliteList(t->definition, *t->tree, path).end, ImportResult::End::Completed);
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS);
    std::size_t s = 0;
    for (const auto* sat = doc.RootElement()->FirstChildElement(); sat;
         sat = sat->NextSiblingElement(), ++s) {
      ASSERT_LT(s, t->satellites().size());
      const RecordNode& satellite = *t->satellites()[s];
      EXPECT_EQ(Stored(*t, satellite, "Longitude"),
                static_cast<std::uint32_t>((ReadInt32(sat->Attribute("position")) + 3600) % 3600));
      EXPECT_EQ(Stored(*t, satellite, "Scan Flags"), ReadUnsigned32(sat->Attribute("flags")));
      // Transponders whose attributes differ stay different records.
      std::set<std::vector<std::pair<std::string, std::string>>> elements;
      std::set<FieldTexts> records;
      std::size_t n = 0;
      for (const auto* tp = sat->FirstChildElement(); tp; tp = tp->NextSiblingElement(), ++n) {
        ASSERT_LT(n, satellite.children().size());
        const RecordNode& record = *satellite.children()[n];
        for (const auto& [field, attribute] : {std::pair{"Frequency", "frequency"},
                                               {"Symbol Rate", "symbol_rate"},
                                               {"Polarization", "polarization"},
                                               {"FEC", "fec_inner"},
                                               {"System", "system"},
                                               {"Modulation", "modulation"}})
          EXPECT_EQ(Stored(*t, record, field), ReadUnsigned32(tp->Attribute(attribute)))
              << path << " " << sat->Attribute("name") << " #" << n << " " << field;
        bool optional = false;
        for (const auto& o : kOptional) {
          const char* given = tp->Attribute(o.attribute);
          optional |= given != nullptr;
          EXPECT_EQ(Stored(*t, record, o.field), given ? ReadUnsigned32(given) : o.none)
              << path << " " << sat->Attribute("name") << " #" << n << " " << o.field;
        }
        carriers += optional;
        std::vector<std::pair<std::string, std::string>> attributes;
        for (const auto* a = tp->FirstAttribute(); a; a = a->Next())
          attributes.emplace_back(a->Name(), a->Value());
        std::sort(attributes.begin(), attributes.end());
        elements.insert(attributes);
        records.insert(record.texts());
      }
      EXPECT_EQ(n, satellite.children().size());
      EXPECT_EQ(records.size(), elements.size()) << path << " " << sat->Attribute("name");
    }
    EXPECT_EQ(s, t->satellites().size());
  }
  // The current list's multistream and T2-MI carriers, as its notes count them.
  EXPECT_EQ(carriers, 251u);
}

// Attributes in another order, and optional ones before the others: the
// same records as the list as published.
TEST(DefaultTemplateLists, ARealListWithReorderedAttributesReadsTheSame) {
  const std::string root = test::SharedData();
  const std::string path = root + "/more-lists/openpli-tuxbox-xml_satellites.xml";
  if (root.empty() || !std::filesystem::exists(path)) GTEST_SKIP() << "real lists not found";
  std::ifstream in(path, std::ios::binary);
  const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Each sat and transponder tag with its attributes in reverse order.
  std::string reordered;
  std::size_t at = 0;
  std::size_t tags = 0;
  while (true) {
    const std::size_t lt = original.find('<', at);
    if (lt == std::string::npos) break;
    const std::size_t gt = original.find('>', lt);
    const std::string tag = original.substr(lt, gt - lt);
    reordered.append(original, at, lt - at);
    at = gt;
    if (!tag.starts_with("<sat ") && !tag.starts_with("<transponder ")) {
      reordered += tag;
      continue;
    }
    const std::size_t space = tag.find(' ');
    std::vector<std::string> attributes;
    for (std::size_t p = space; (p = tag.find('"', p)) != std::string::npos;) {
      const std::size_t close = tag.find('"', p + 1);
      const std::size_t begin = tag.rfind(' ', p) + 1;
      attributes.push_back(tag.substr(begin, close + 1 - begin));
      p = close + 1;
    }
    std::reverse(attributes.begin(), attributes.end());
    reordered += tag.substr(0, space);
    for (const std::string& a : attributes) reordered += " " + a;
    if (tag.ends_with("/")) reordered += " /";
    ++tags;
  }
  reordered.append(original, at);
  ASSERT_GT(tags, 3000u);
  ASSERT_NE(reordered.find(R"(<sat position="-1771" flags="1" name="177.0W C-band NSS 9">)"),
            std::string::npos);
  ASSERT_NE(reordered.find(R"(modulation="1" system="1" fec_inner="0" polarization="3")"), std::string::npos);

  auto published = LoadedTemplate::Default();
  auto turned = LoadedTemplate::Default();
  ASSERT_EQ(ImportXmlSatelliteList(published->definition, *published->tree, path).end,
            ImportResult::End::Completed);
  const ImportResult r = ImportXmlSatelliteListFromBytes(turned->definition, *turned->tree, reordered);
  ASSERT_EQ(r.end, ImportResult::End::Completed) << r.message;
  ASSERT_EQ(turned->satellites().size(), published->satellites().size());
  for (std::size_t s = 0; s < published->satellites().size(); ++s) {
    const RecordNode& a = *published->satellites()[s];
    const RecordNode& b = *turned->satellites()[s];
    EXPECT_EQ(a.texts(), b.texts());
    ASSERT_EQ(a.children().size(), b.children().size());
    for (std::size_t i = 0; i < a.children().size(); ++i)
      EXPECT_EQ(a.children()[i]->texts(), b.children()[i]->texts())
          << published->text(a, "Satellite Name") << " #" << i;
  }
}

}  // namespace
}  // namespace tavrenol
