// Scan tables and channel lists mapped into the default template's records.
#include <gtest/gtest.h>

#include <algorithm>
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
  // One service id repeats on its transponder: the second line is a repeat.
  EXPECT_EQ(r.counts.servicesAdded, 268);
  EXPECT_EQ(r.counts.servicesUpdated, 0);
  EXPECT_EQ(r.counts.serviceRepeats, 1);
  ASSERT_EQ(r.repeats.size(), 1u);
  EXPECT_NE(r.message.find("1 entry repeats an earlier one"), std::string::npos) << r.message;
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
  // Line 464 gives line 463's service id on its transponder again.
  EXPECT_EQ(c.counts.servicesAdded, 639);
  EXPECT_EQ(c.counts.serviceRepeats, 1);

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
                       "Near:11837:H:S19.2E:27500:101:102:0:0:5:1:1:0\n"  // another entry near the first
                       "Apsk:11900:HC910M7S1:S19.2E:27500:101:102:0:0:6:1:1:0\n",
                   "mixed.conf");
  ASSERT_TRUE(r.imported) << r.message;
  ASSERT_EQ(f.records(f.satellite).size(), 1u);
  const RecordNode& sat = *f.records(f.satellite)[0];
  EXPECT_EQ(sat.children().size(), 3u);  // entries of one list are all kept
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

// Every real list imported into what it made finds each of its records
// again, and adds nothing.
TEST(BroadcastImport, AListImportedAgainFindsEverything) {
  const std::string dir = test::SharedData().empty() ? "" : test::SharedData() + "/channel-lists";
  REQUIRE_DIR(dir);
  std::vector<fs::path> files;
  for (const fs::directory_entry& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".conf") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());
  BroadcastImportOptions options;
  options.longitude = 192;  // for the lists whose lines name no satellite
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    Fixture f;
    const BroadcastImportResult first = f.import(file.string(), options);
    ASSERT_TRUE(first.imported) << first.message;
    const BroadcastImportResult again = f.import(file.string(), options);
    ASSERT_TRUE(again.imported) << again.message;
    EXPECT_EQ(again.counts.deliveryAdded, 0);
    EXPECT_EQ(again.counts.transpondersAdded, 0);
    EXPECT_EQ(again.counts.servicesAdded, 0);
    EXPECT_EQ(again.counts.transpondersFound, first.counts.transpondersAdded);
    EXPECT_EQ(again.counts.servicesUpdated, first.counts.servicesAdded);
  }
}

// Regions are told apart by their country: a second "All" gets a name of its
// own, says so, and is found again under it.
TEST(BroadcastImport, RegionsOfOtherCountriesStayApart) {
  REQUIRE_DIR(std::string(kScanTables));
  Fixture f;
  const std::string dir = std::string(kScanTables) + "/dvb-t/";
  const BroadcastImportResult at = f.import(dir + "at-All");
  ASSERT_TRUE(at.imported) << at.message;
  const BroadcastImportResult ch = f.import(dir + "ch-All");
  ASSERT_TRUE(ch.imported) << ch.message;
  EXPECT_EQ(ch.counts.deliveryAdded, 1);
  EXPECT_EQ(ch.counts.transpondersFound, 0);
  ASSERT_EQ(ch.renamed.size(), 1u);
  EXPECT_NE(ch.message.find("\"All (ch)\""), std::string::npos) << ch.message;
  const RecordList& regions = f.records(f.terrestrial);
  ASSERT_EQ(regions.size(), 2u);
  EXPECT_EQ(f.text(*regions[0], "Region Name"), "All");
  EXPECT_EQ(f.text(*regions[0], "Country Code"), "at");
  EXPECT_EQ(f.text(*regions[1], "Region Name"), "All (ch)");
  EXPECT_EQ(f.text(*regions[1], "Country Code"), "ch");
  EXPECT_EQ(regions[1]->children().size(), static_cast<std::size_t>(ch.counts.transpondersAdded));

  const BroadcastImportResult again = f.import(dir + "ch-All");
  EXPECT_EQ(again.counts.deliveryAdded, 0);
  EXPECT_TRUE(again.renamed.empty());
  EXPECT_EQ(again.counts.transpondersFound, ch.counts.transpondersAdded);
  EXPECT_EQ(f.records(f.terrestrial).size(), 2u);
}

// Input stream 0 of a channel list is the single stream a list holds as
// "none": the four carriers are found, take the list's services, and gain
// the network and transport stream ids they lacked.
TEST(BroadcastImport, StreamZeroFindsTheCarrierWithoutAStream) {
  const std::string dir = test::SharedData().empty() ? "" : test::SharedData() + "/channel-lists";
  REQUIRE_DIR(dir);
  Fixture f;
  const DataDefinition& d = f.t->definition;
  RecordNode* sat = nullptr;
  FieldTexts satTexts = test::DefaultTexts(d.tables[static_cast<std::size_t>(f.satellite.delivery)]);
  satTexts[f.t->index(f.satellite.delivery, "Satellite Name")] = "Astra 19.2E";
  f.t->tree->insertRecord(f.satellite.node, satTexts, &sat);
  ASSERT_TRUE(sat);
  const struct {
    const char* kHz;
    const char* polarization;
    const char* networkId;
    const char* transportStreamId;
  } held[] = {{"10891000", "Horizontal:0", "1", "1061"},
              {"11303000", "Horizontal:0", "1", "1007"},
              {"11347000", "Vertical:1", "1", "1010"},
              {"11582000", "Horizontal:0", "1", "1025"}};
  for (const auto& h : held) {
    FieldTexts tp = test::DefaultTexts(d.tables[static_cast<std::size_t>(f.satellite.transponder)]);
    tp[f.t->index(f.satellite.transponder, "Frequency")] = h.kHz;
    tp[f.t->index(f.satellite.transponder, "Polarization")] = h.polarization;
    ASSERT_EQ(StoredPart(tp[f.t->index(f.satellite.transponder, "Input Stream ID")]), "256");
    ASSERT_TRUE(f.t->tree->insertRecord(sat, tp));
  }
  const BroadcastImportResult r = f.import(dir + "/vdr-dvbs-qnib.conf");
  ASSERT_TRUE(r.imported) << r.message;
  EXPECT_EQ(r.counts.transpondersFound, 4);
  ASSERT_EQ(f.records(f.satellite).size(), 1u);
  for (std::size_t i = 0; i < std::size(held); ++i) {
    SCOPED_TRACE(held[i].kHz);
    const RecordNode& tp = *sat->children()[i];
    EXPECT_FALSE(tp.children().empty());
    EXPECT_EQ(f.text(tp, "Original Network ID"), held[i].networkId);
    EXPECT_EQ(f.text(tp, "Transport Stream ID"), held[i].transportStreamId);
    for (const auto& other : sat->children())
      if (other.get() != &tp) EXPECT_NE(f.text(*other, "Frequency"), held[i].kHz);
  }
}

// Distinct entries of one file all come in, however near; only the same
// carrier given again collapses, and is counted.
TEST(BroadcastImport, EveryDistinctEntryOfAFileIsKept) {
  REQUIRE_DIR(std::string(kScanTables));
  const auto frequencies = [](const Fixture& f, const RecordNode& delivery) {
    std::vector<std::string> out;
    for (const auto& tp : delivery.children()) out.push_back(f.text(*tp, "Frequency"));
    return out;
  };
  const auto has = [](const std::vector<std::string>& v, const char* x) {
    return std::count(v.begin(), v.end(), x);
  };
  {
    Fixture f;
    const BroadcastImportResult r = f.import(std::string(kScanTables) + "/dvb-s/Eutelsat-10A-10.0E");
    ASSERT_TRUE(r.imported) << r.message;
    const std::vector<std::string> kHz = frequencies(f, *f.records(f.satellite)[0]);
    EXPECT_EQ(has(kHz, "11662000"), 1);
    EXPECT_EQ(has(kHz, "11663000"), 1);
    EXPECT_EQ(has(kHz, "11664000"), 2);  // horizontal and vertical
    EXPECT_EQ(r.counts.transpondersFound, 0);
  }
  {
    Fixture f;
    const BroadcastImportResult r = f.import(std::string(kScanTables) + "/dvb-c/fr-noos-numericable");
    ASSERT_TRUE(r.imported) << r.message;
    const std::vector<std::string> kHz = frequencies(f, *f.records(f.cable)[0]);
    EXPECT_EQ(has(kHz, "746000"), 1);
    EXPECT_EQ(has(kHz, "748000"), 1);
    EXPECT_EQ(r.counts.transpondersFound, 0);
  }
  {
    Fixture f;
    const BroadcastImportResult r = f.import(std::string(kScanTables) + "/dvb-s/Ciel-2-129.0W");
    ASSERT_TRUE(r.imported) << r.message;
    EXPECT_EQ(r.counts.transpondersAdded, 30);
    EXPECT_EQ(r.counts.transponderRepeats, 114);
    EXPECT_EQ(r.repeats.size(), 114u);
    EXPECT_NE(r.message.find("114 entries repeat an earlier one"), std::string::npos) << r.message;
  }
}

// The same service twice in one list: the first line stands, the second is
// named as a repeat, not counted as an update.
TEST(BroadcastImport, ARepeatedServiceIsNamedNotUpdated) {
  Fixture f;
  const BroadcastImportResult r = f.importText(
      "First;P:11836:H:S19.2E:27500:101:102:0:0:7:1:1:0\n"
      "Second;P:11836:H:S19.2E:27500:201=27:202:0:0:7:1:1:0\n",
      "repeat.conf");
  ASSERT_TRUE(r.imported) << r.message;
  EXPECT_EQ(r.counts.servicesAdded, 1);
  EXPECT_EQ(r.counts.servicesUpdated, 0);
  EXPECT_EQ(r.counts.serviceRepeats, 1);
  ASSERT_EQ(r.repeats.size(), 1u);
  EXPECT_EQ(r.repeats[0].line, 2);
  EXPECT_EQ(r.repeats[0].reason, "repeats the service of line 1");
  EXPECT_EQ(r.message,
            "Imported from repeat.conf: 1 delivery record, 1 transponder (0 found), 1 service (0 updated); "
            "1 entry repeats an earlier one");
  const RecordNode* kept = f.service(*f.records(f.satellite)[0], "7");
  ASSERT_TRUE(kept);
  EXPECT_EQ(f.text(*kept, "Service Name"), "First");
  EXPECT_EQ(f.text(*kept, "Video PID"), "101");

  // Imported again, the service is found and updated once.
  const BroadcastImportResult again =
      f.importText("First;P:11836:H:S19.2E:27500:101:102:0:0:7:1:1:0\n", "repeat.conf");
  EXPECT_EQ(again.counts.servicesUpdated, 1);
  EXPECT_EQ(again.counts.serviceRepeats, 0);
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
