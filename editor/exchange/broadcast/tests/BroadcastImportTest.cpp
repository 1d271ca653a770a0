// Scan tables and channel lists mapped into the default template's records.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "exchange/broadcast/BroadcastImport.h"
#include "exchange/tests/ListTestSupport.h"
#include "model/TextRules.h"

namespace tavrenol {
namespace {

namespace fs = std::filesystem;
using test::LoadedTemplate;

constexpr const char* kScanTables = "/usr/share/dvb";

struct Fixture {
  std::unique_ptr<LoadedTemplate> t = LoadedTemplate::Default();
  BroadcastChain satellite = FindBroadcastChain(t->definition, DeliveryFamily::Satellite);
  BroadcastChain terrestrial = FindBroadcastChain(t->definition, DeliveryFamily::Terrestrial);
  BroadcastChain cable = FindBroadcastChain(t->definition, DeliveryFamily::Cable);

  BroadcastImportResult import(const std::string& path, const BroadcastImportOptions& options = {}) {
    const BroadcastList list = ReadBroadcastList(path);
    EXPECT_TRUE(list.ok) << list.message;
    return ImportBroadcastList(t->definition, *t->tree, list, options);
  }
  BroadcastImportResult importText(const std::string& text, const std::string& name,
                                   const BroadcastImportOptions& options = {}) {
    const BroadcastList list = ReadBroadcastListFromBytes(text, name);
    EXPECT_TRUE(list.ok) << list.message;
    return ImportBroadcastList(t->definition, *t->tree, list, options);
  }
  const RecordList& records(const BroadcastChain& c) const { return t->tree->children(c.node); }
  const std::string& text(const RecordNode& r, const std::string& field) const { return t->text(r, field); }
  const RecordNode* service(const RecordNode& delivery, const std::string& id) const {
    const int f = t->definition.fieldWithRole(satellite.service, FieldRole::ServiceId);
    for (const auto& tp : delivery.children())
      for (const auto& s : tp->children())
        if (StoredPart(s->texts()[static_cast<std::size_t>(f)]) == id) return s.get();
    return nullptr;
  }
  std::size_t services(const RecordNode& delivery) const {
    std::size_t n = 0;
    for (const auto& tp : delivery.children()) n += tp->children().size();
    return n;
  }
};

#define REQUIRE_DIR(dir)                       \
  if ((dir).empty() || !fs::is_directory(dir)) \
  GTEST_SKIP() << "no folder " << (dir) << " (scripts/setup.sh installs it)"

TEST(BroadcastImport, ChainsAreFoundByTheirRoles) {
  Fixture f;
  EXPECT_EQ(f.satellite.delivery, 0);
  EXPECT_EQ(f.satellite.transponder, 1);
  EXPECT_EQ(f.satellite.service, 2);
  EXPECT_EQ(f.terrestrial.delivery, 3);
  EXPECT_EQ(f.cable.delivery, 6);
  EXPECT_EQ(f.cable.service, 8);
}

TEST(BroadcastImport, ScanTablesBecomeDeliveryRecordsWithTheirTransponders) {
  REQUIRE_DIR(std::string(kScanTables));
  Fixture f;
  const BroadcastImportResult sat = f.import(std::string(kScanTables) + "/dvb-s/Astra-19.2E");
  ASSERT_TRUE(sat.imported) << sat.message;
  ASSERT_EQ(f.records(f.satellite).size(), 1u);
  const RecordNode& astra = *f.records(f.satellite)[0];
  EXPECT_EQ(f.text(astra, "Satellite Name"), "Astra-19.2E");
  EXPECT_EQ(f.text(astra, "Longitude"), "192");
  ASSERT_EQ(astra.children().size(), 1u);
  const RecordNode& tp = *astra.children()[0];
  EXPECT_EQ(f.text(tp, "Frequency"), "11362000");
  EXPECT_EQ(f.text(tp, "Symbol Rate"), "22000000");
  EXPECT_EQ(f.text(tp, "Polarization"), "Horizontal:0");
  EXPECT_EQ(f.text(tp, "FEC"), "Two thirds:2");
  EXPECT_EQ(f.text(tp, "System"), "DVB-S2:1");
  EXPECT_EQ(f.text(tp, "Modulation"), "8PSK:2");

  const BroadcastImportResult ter = f.import(std::string(kScanTables) + "/dvb-t/de-Berlin");
  ASSERT_TRUE(ter.imported) << ter.message;
  EXPECT_TRUE(ter.leftOut.empty());
  ASSERT_EQ(f.records(f.terrestrial).size(), 1u);
  const RecordNode& berlin = *f.records(f.terrestrial)[0];
  EXPECT_EQ(f.text(berlin, "Region Name"), "Berlin");
  EXPECT_EQ(f.text(berlin, "Country Code"), "de");
  ASSERT_EQ(berlin.children().size(), 9u);
  const RecordNode& ch25 = *berlin.children()[0];
  EXPECT_EQ(f.text(ch25, "Centre Frequency(K)"), "506000");
  EXPECT_EQ(f.text(ch25, "Channel"), "25");  // from the frequency: 474 MHz + 4 x 8 MHz
  EXPECT_EQ(f.text(ch25, "Bandwidth"), "8 MHz:0");
  EXPECT_EQ(f.text(ch25, "System"), "DVB-T:0");
  EXPECT_EQ(f.text(ch25, "Constellation"), "QAM16:1");
  EXPECT_EQ(f.text(*berlin.children()[3], "Constellation"), "QAM64:2");

  const BroadcastImportResult cab = f.import(std::string(kScanTables) + "/dvb-c/de-Kabel_BW");
  ASSERT_TRUE(cab.imported) << cab.message;
  ASSERT_EQ(f.records(f.cable).size(), 1u);
  const RecordNode& kabel = *f.records(f.cable)[0];
  EXPECT_EQ(f.text(kabel, "Network Name"), "de-Kabel_BW");  // no country field on cable networks
  ASSERT_EQ(kabel.children().size(), 1u);
  EXPECT_EQ(f.text(*kabel.children()[0], "Frequency"), "114000");
  EXPECT_EQ(f.text(*kabel.children()[0], "Symbol Rate(K)"), "6900");
  EXPECT_EQ(f.text(*kabel.children()[0], "Modulation"), "QAM256:5");

  // The legacy form of the same region finds every transponder again.
  const std::string legacy = std::string(kScanTables) + "/dvb-legacy/dvb-t/de-Berlin";
  if (!fs::exists(legacy)) return;
  const BroadcastImportResult again = f.import(legacy);
  EXPECT_EQ(again.counts.transpondersFound, 9);
  EXPECT_EQ(again.counts.transpondersAdded, 0);
  EXPECT_EQ(f.records(f.terrestrial).size(), 1u);
}

TEST(BroadcastImport, ASampleOfScanTablesKeepsEveryEntry) {
  REQUIRE_DIR(std::string(kScanTables));
  for (const char* sub : {"dvb-s", "dvb-t", "dvb-c"}) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(kScanTables) / sub))
      files.push_back(e.path());
    std::sort(files.begin(), files.end());
    // Every seventh file: a spread over the alphabet and the countries.
    for (std::size_t i = 0; i < files.size(); i += 7) {
      SCOPED_TRACE(files[i].string());
      Fixture f;
      const BroadcastList list = ReadBroadcastList(files[i].string());
      ASSERT_TRUE(list.ok) << list.message;
      BroadcastImportOptions options;
      options.toleranceMHz = 0;  // count every distinct entry
      const BroadcastImportResult r = ImportBroadcastList(f.t->definition, *f.t->tree, list, options);
      ASSERT_TRUE(r.imported) << r.message;
      int leftOutTransponders = 0;
      for (const LeftOutLine& l : r.leftOut)
        if (l.reason.find("value left out") == std::string::npos) ++leftOutTransponders;
      EXPECT_EQ(r.counts.transpondersAdded + r.counts.transpondersFound + leftOutTransponders,
                static_cast<int>(list.transponders.size()));
      const RecordList& sats = f.records(f.satellite);
      const RecordList& ters = f.records(f.terrestrial);
      const RecordList& cabs = f.records(f.cable);
      const RecordList& records = !sats.empty() ? sats : !ters.empty() ? ters : cabs;
      ASSERT_EQ(records.size(), 1u);
      if (&records == &sats) {
        // Named after the file, at the position in its name.
        EXPECT_EQ(f.text(*sats[0], "Satellite Name"), files[i].filename().string());
        const std::string name = files[i].filename().string();
        EXPECT_EQ(f.text(*sats[0], "Longitude"),
                  std::to_string(broadcast_detail::ParseOrbitalPosition(name.substr(name.rfind('-') + 1))));
      }
    }
  }
}

TEST(BroadcastImport, RealChannelListsFillServices) {
  const std::string dir = test::SharedData().empty() ? "" : test::SharedData() + "/channel-lists";
  REQUIRE_DIR(dir);
  Fixture f;
  const BroadcastImportResult r = f.import(dir + "/vdr-dvbs-bittor7x0.conf");
  ASSERT_TRUE(r.imported) << r.message;
  ASSERT_EQ(f.records(f.satellite).size(), 1u);
  const RecordNode& sat = *f.records(f.satellite)[0];
  EXPECT_EQ(f.text(sat, "Longitude"), "192");
  EXPECT_EQ(f.text(sat, "Satellite Name"), "19.2E");
  EXPECT_EQ(sat.children().size(), 31u);
  // One service id repeats on its transponder: the second line updates the first.
  EXPECT_EQ(r.counts.servicesAdded + r.counts.servicesUpdated, 269);
  EXPECT_EQ(f.services(sat), static_cast<std::size_t>(r.counts.servicesAdded));

  const RecordNode* news = f.service(sat, "28707");
  ASSERT_TRUE(news);
  EXPECT_EQ(f.text(*news, "Service Name"), "Sky News");
  EXPECT_EQ(f.text(*news, "Provider Name"), "BT");
  EXPECT_EQ(f.text(*news, "Logical Channel"), "13");
  EXPECT_EQ(f.text(*news, "Service Type"), "TV:1");
  EXPECT_EQ(f.text(*news, "Video PID"), "305");
  EXPECT_EQ(f.text(*news, "PCR PID"), "131");
  EXPECT_EQ(f.text(*news, "Audio PID"), "306");
  EXPECT_EQ(f.text(*news, "Teletext PID"), "579");
  EXPECT_EQ(f.text(*news, "Scrambled"), "No:0");
  const RecordNode& newsTp = *news->parentRecord();
  EXPECT_EQ(f.text(newsTp, "Frequency"), "11597000");
  EXPECT_EQ(f.text(newsTp, "Symbol Rate"), "22000000");
  EXPECT_EQ(f.text(newsTp, "Polarization"), "Vertical:1");
  EXPECT_EQ(f.text(newsTp, "FEC"), "Five sixths:4");
  EXPECT_EQ(f.text(newsTp, "Original Network ID"), "1");
  EXPECT_EQ(f.text(newsTp, "Transport Stream ID"), "1026");
  const RecordNode* bayern = f.service(sat, "28107");
  ASSERT_TRUE(bayern);
  EXPECT_EQ(f.text(*bayern, "Service Name"),
            "Bayerisches FS S\xC3\xBC"
            "d");
  const RecordNode* radio = f.service(sat, "28475");  // 1LIVE
  ASSERT_TRUE(radio);
  EXPECT_EQ(f.text(*radio, "Service Type"), "Radio:2");
  EXPECT_EQ(f.text(*radio, "Video PID"), "8191");

  // A second list of the same satellite goes under the same record; its
  // corrupt line is left out with its number.
  const BroadcastImportResult q = f.import(dir + "/vdr-dvbs-qnib.conf");
  ASSERT_TRUE(q.imported);
  EXPECT_EQ(f.records(f.satellite).size(), 1u);
  ASSERT_FALSE(q.leftOut.empty());
  EXPECT_EQ(q.leftOut[0].line, 35);
  const RecordNode* hd = f.service(sat, "10301");
  ASSERT_TRUE(hd);
  EXPECT_EQ(f.text(*hd, "Video Type"), "AVC:1");
  EXPECT_EQ(f.text(*hd->parentRecord(), "System"), "DVB-S2:1");
  EXPECT_EQ(f.text(*hd->parentRecord(), "Modulation"), "8PSK:2");
}

TEST(BroadcastImport, ListsWithoutAPositionNeedOne) {
  const std::string dir = test::SharedData().empty() ? "" : test::SharedData() + "/channel-lists";
  REQUIRE_DIR(dir);
  Fixture f;
  const BroadcastImportResult without = f.import(dir + "/zap-dvbs-jcdutton.conf");
  EXPECT_TRUE(f.records(f.satellite).empty());
  ASSERT_EQ(without.leftOut.size(), 941u);
  EXPECT_NE(without.leftOut[0].reason.find("orbital position"), std::string::npos);

  BroadcastImportOptions options;
  options.longitude = 282;
  const BroadcastImportResult with = f.import(dir + "/zap-dvbs-jcdutton.conf", options);
  ASSERT_EQ(f.records(f.satellite).size(), 1u);
  const RecordNode& sat = *f.records(f.satellite)[0];
  EXPECT_EQ(f.text(sat, "Satellite Name"), "28.2E");
  EXPECT_EQ(f.text(sat, "Longitude"), "282");
  EXPECT_EQ(sat.children().size(), 67u);
  EXPECT_EQ(with.counts.servicesAdded + with.counts.servicesUpdated, 941);
  const RecordNode* turk = f.service(sat, "4039");
  ASSERT_TRUE(turk);
  EXPECT_EQ(f.text(*turk, "Service Name"), "T\xC3\xBCrk M\xC3\xBCziki");
  EXPECT_EQ(f.text(*turk, "Service Type"), "Radio:2");
}

TEST(BroadcastImport, TerrestrialAndCableListsNameTheirRecordAfterTheFile) {
  const std::string dir = test::SharedData().empty() ? "" : test::SharedData() + "/channel-lists";
  REQUIRE_DIR(dir);
  Fixture f;
  const BroadcastImportResult t = f.import(dir + "/vdr-dvbt-Plex-VDR-HDHomerun.conf");
  ASSERT_TRUE(t.imported);
  ASSERT_EQ(f.records(f.terrestrial).size(), 1u);
  const RecordNode& region = *f.records(f.terrestrial)[0];
  EXPECT_EQ(f.text(region, "Region Name"), "vdr-dvbt-Plex-VDR-HDHomerun");
  ASSERT_EQ(region.children().size(), 5u);
  EXPECT_EQ(f.text(*region.children()[0], "Centre Frequency(K)"), "529833");
  EXPECT_EQ(f.services(region), 26u);

  BroadcastImportOptions named;
  named.deliveryName = "de-Weil";
  const BroadcastImportResult c = f.import(dir + "/vdr-dvbc-easyVDR.conf", named);
  ASSERT_TRUE(c.imported);
  ASSERT_EQ(f.records(f.cable).size(), 1u);
  const RecordNode& net = *f.records(f.cable)[0];
  EXPECT_EQ(f.text(net, "Network Name"), "de-Weil");
  EXPECT_EQ(net.children().size(), 51u);
  EXPECT_EQ(f.text(*net.children()[0], "Symbol Rate(K)"), "6900");
  EXPECT_EQ(c.counts.servicesAdded + c.counts.servicesUpdated, 640);

  const BroadcastImportResult z = f.import(dir + "/zap-dvbt-shiplepa.conf");
  ASSERT_TRUE(z.imported);
  EXPECT_EQ(f.records(f.terrestrial).size(), 2u);
  EXPECT_EQ(z.counts.transpondersAdded, 7);
}

TEST(BroadcastImport, ValuesTheTemplateCannotHoldAreLeftOutWithTheirLine) {
  Fixture f;
  const std::string ok = ":11836:H:S19.2E:27500:101:102:0:0:";
  const BroadcastImportResult r =
      f.importText("Ok" + ok +
                       "1:1:1:0\n"
                       "Low:1000:H:S19.2E:27500:101:102:0:0:2:1:1:0\n"  // below the satellite band
                       "Atsc:57028:M10:A:0:101:102:0:0:3:1:1:0\n"  // a system the template has no chain for
                       "Zero" +
                       ok +
                       "0:1:1:0\n"                                        // no service id
                       "Near:11837:H:S19.2E:27500:101:102:0:0:5:1:1:0\n"  // within the tolerance of the first
                       "Apsk:11900:HC910M7S1:S19.2E:27500:101:102:0:0:6:1:1:0\n",
                   "mixed.conf");
  ASSERT_TRUE(r.imported) << r.message;
  ASSERT_EQ(f.records(f.satellite).size(), 1u);
  const RecordNode& sat = *f.records(f.satellite)[0];
  EXPECT_EQ(sat.children().size(), 2u);
  EXPECT_EQ(f.services(sat), 3u);
  const auto reasonAt = [&](int line) {
    std::string all;
    for (const LeftOutLine& l : r.leftOut)
      if (l.line == line) all += l.reason + "|";
    return all;
  };
  EXPECT_NE(reasonAt(2).find("outside Frequency's range 2000000-22000000"), std::string::npos) << reasonAt(2);
  EXPECT_NE(reasonAt(3).find("ATSC"), std::string::npos) << reasonAt(3);
  EXPECT_NE(reasonAt(4).find("no service id"), std::string::npos) << reasonAt(4);
  EXPECT_EQ(reasonAt(5), "");
  EXPECT_NE(r.message.find("lines left out"), std::string::npos);
  // The FEC 9/10 has a choice; the line's stream type and 32APSK do too.
  const RecordNode* apsk = f.service(sat, "6");
  ASSERT_TRUE(apsk);
  EXPECT_EQ(f.text(*apsk->parentRecord(), "FEC"), "Nine tenths:9");
  EXPECT_EQ(f.text(*apsk->parentRecord(), "Modulation"), "32APSK:5");
}

std::string DefaultTemplateText() {
  std::ifstream in(DEFAULT_TEMPLATE);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Erase(std::string& text, const std::string& what) {
  for (std::size_t at; (at = text.find(what)) != std::string::npos;) text.erase(at, what.size());
}

TEST(BroadcastImport, ATemplateWithoutTheRolesImportsNothing) {
  std::string xml = DefaultTemplateText();
  Erase(xml, " role=\"longitude\"");
  Erase(xml, " role=\"service_id\"");
  LoadedTemplate t(xml);
  const std::string line = "A:11836:H:S19.2E:27500:101:102:0:0:1:1:1:0\n";
  const BroadcastList list = ReadBroadcastListFromBytes(line, "x.conf");
  const BroadcastImportResult r = ImportBroadcastList(t.definition, *t.tree, list);
  EXPECT_FALSE(r.imported);
  EXPECT_NE(r.message.find("longitude (Satellite)"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("service_id (SatService)"), std::string::npos) << r.message;
  EXPECT_FALSE(t.tree->hasRecords());

  // A scan table without services does not need the service roles.
  const BroadcastList scan =
      ReadBroadcastListFromBytes("T 506000000 8MHz 2/3 NONE QAM16 8k 1/8 NONE\n", "de-Berlin");
  const BroadcastImportResult s = ImportBroadcastList(t.definition, *t.tree, scan);
  EXPECT_TRUE(s.imported) << s.message;
  EXPECT_TRUE(t.tree->hasRecords());
}

TEST(BroadcastImport, ARefusedListImportsNothingAndSaysWhy) {
  Fixture f;
  const BroadcastList junk = ReadBroadcastListFromBytes(std::string("\x7f"
                                                                    "ELF\x02\x01\x01\0\0\0",
                                                                    10),
                                                        "a.out");
  const BroadcastImportResult r = ImportBroadcastList(f.t->definition, *f.t->tree, junk);
  EXPECT_FALSE(r.imported);
  EXPECT_TRUE(r.message.starts_with("a.out: ")) << r.message;
  EXPECT_FALSE(f.t->tree->hasRecords());
}

}  // namespace
}  // namespace tavrenol
