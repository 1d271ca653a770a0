// The default template as the list imports fill it: what they store, encoded
// as a save writes it, against the numbers the lists give.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <array>
#include <cstring>
#include <filesystem>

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

// Every transponder of the real lists, read back from its encoded record,
// against the attributes read by name with a parser of their own.
TEST(DefaultTemplateLists, RealXmlListsStoreWhatTheirAttributesSay) {
  const std::string root = test::SharedData();
  const std::string lists[] = {root + "/satellite-lists/oe-alliance-2013_satellites.xml",
                               root + "/more-lists/openpli-tuxbox-xml_satellites.xml"};
  if (root.empty() || !std::filesystem::exists(lists[0])) GTEST_SKIP() << "real lists not found";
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
      }
      EXPECT_EQ(n, satellite.children().size());
    }
    EXPECT_EQ(s, t->satellites().size());
  }
}

}  // namespace
}  // namespace tavrenol
