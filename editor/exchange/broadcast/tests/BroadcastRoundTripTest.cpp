// Every broadcast format, file -> records -> same format -> records: the
// fields the format holds come back unchanged, on small fixtures and on the
// real lists; what a format cannot hold is named on export; a write that
// fails leaves the target as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/Exchange.h"
#include "exchange/broadcast/BroadcastExport.h"
#include "exchange/tests/ListTestSupport.h"
#include "model/TextRules.h"

namespace tavrenol {
namespace {

namespace fs = std::filesystem;
using test::LoadedTemplate;

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One line per service (and per transponder without one): the fields the
// format holds, of the service, its transponder and its delivery record.
std::multiset<std::string> HeldRecords(const LoadedTemplate& t, DeliveryFamily family, BroadcastFormat format,
                                       std::size_t& fieldsCompared) {
  std::multiset<std::string> out;
  const BroadcastChain chain = FindBroadcastChain(t.definition, family);
  if (!chain.valid()) return out;
  const auto held = [&](const RecordNode& r) {
    std::string key;
    const TableDefinition& table = t.definition.tables[static_cast<std::size_t>(r.table())];
    for (std::size_t i = 0; i < table.fields.size(); ++i)
      if (table.fields[i].role != FieldRole::None &&
          KeepingOf(format, family, table.fields[i].role) == FieldKeeping::Held)
        key += table.fields[i].name + "=" +
               std::string(table.fields[i].isText() ? r.texts()[i] : StoredPart(r.texts()[i])) + "|";
    return key;
  };
  std::set<std::string> names;
  for (int table : {chain.delivery, chain.transponder, chain.service}) {
    if (!t.definition.validTable(table)) continue;
    for (const FieldDefinition& f : t.definition.tables[static_cast<std::size_t>(table)].fields)
      if (f.role != FieldRole::None && KeepingOf(format, family, f.role) == FieldKeeping::Held)
        names.insert(f.name + "/" + std::to_string(table));
  }
  fieldsCompared = names.size();
  for (const auto& delivery : t.tree->children(chain.node))
    for (const auto& transponder : delivery->children()) {
      const std::string upper = held(*delivery) + " / " + held(*transponder);
      if (transponder->children().empty()) out.insert(upper);
      for (const auto& service : transponder->children()) out.insert(upper + " / " + held(*service));
    }
  return out;
}

struct Trip {
  std::size_t records = 0;
  std::size_t fields = 0;
  std::vector<std::string> differences;
};

class BroadcastRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("broadcast-round-trip-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Lists naming no satellite are placed at 19.2E, as --position does.
  static std::unique_ptr<LoadedTemplate> Imported(const BroadcastList& list) {
    auto t = LoadedTemplate::Default();
    BroadcastImportOptions options;
    options.longitude = 192;
    const BroadcastImportResult r = ImportBroadcastList(t->definition, *t->tree, list, options);
    EXPECT_TRUE(r.imported) << r.message;
    return t;
  }

  // list -> records -> list.format -> records, per delivery family.
  Trip roundTrip(const BroadcastList& list) {
    Trip trip;
    const auto first = Imported(list);
    for (DeliveryFamily family :
         {DeliveryFamily::Satellite, DeliveryFamily::Terrestrial, DeliveryFamily::Cable}) {
      const BroadcastChain chain = FindBroadcastChain(first->definition, family);
      if (!chain.valid() || first->tree->children(chain.node).empty()) continue;
      const fs::path out = dir_ / "out";
      const BroadcastExportResult w =
          ExportBroadcastList(first->definition, *first->tree, family, out.string(), list.format);
      EXPECT_TRUE(w.ok) << w.message;
      if (!w.ok) continue;
      const BroadcastList back = ReadBroadcastList(out.string());
      EXPECT_TRUE(back.ok) << back.message;
      EXPECT_EQ(back.format, list.format);
      const auto second = Imported(back);
      std::size_t fields = 0;
      const std::multiset<std::string> a = HeldRecords(*first, family, list.format, fields);
      const std::multiset<std::string> b = HeldRecords(*second, family, list.format, fields);
      trip.records += a.size();
      trip.fields = std::max(trip.fields, fields);
      std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(),
                                    std::back_inserter(trip.differences));
    }
    return trip;
  }

  fs::path dir_;
};

// Small lists of each format with the values a careless writer drops.
TEST_F(BroadcastRoundTrip, EveryFormatGivesBackWhatItHolds) {
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"vdr satellite",
       ":@1 Public\n"
       "Das Erste "
       "HD;ARD:11494:HC23M5O35S1:S19.2E:22000:5101=27:5102=deu@3;5106=deu@106:5104:0:10301:1:1019:0\n"
       "Pay;Sky:11900:VC56M2P3S1:S19.2E:27500:255+256=36:257=eng@15:0:1702,0B00:77:1:2:0\n"
       ":@40 Radio\n"
       "Radio|Eins;ARD:12265:VC34M2S0:S30W:27500:0:700=deu@17:0:0:28400:1:1093:0\n"},
      {"vdr terrestrial and cable",
       "HD:490000000:B8C23G19128M256P1S1T32Y0:T:0:210=36:220:0:0:3:8468:769:0\n"
       "Das Erste;ARD:114000:C0M256:C:6900:101:102:104:0:28106:9999:1101:0\n"},
      {"dvbv5",
       "[Das Erste HD]\n\tSERVICE_ID = 10301\n\tVIDEO_PID = 5101\n\tAUDIO_PID = 5102 5103\n"
       "\tVCHANNEL = 7\n\tNETWORK_ID = 1\n\tTRANSPORT_ID = 1019\n\tFREQUENCY = 11494000\n"
       "\tPOLARIZATION = HORIZONTAL\n\tSYMBOL_RATE = 22000000\n\tINNER_FEC = 2/3\n\tMODULATION = PSK/8\n"
       "\tPILOT = AUTO\n\tROLLOFF = 35\n\tINVERSION = AUTO\n\tDELIVERY_SYSTEM = DVBS2\n"
       "[T2]\n\tSERVICE_ID = 3\n\tVIDEO_PID = 210\n\tFREQUENCY = 490000000\n\tBANDWIDTH_HZ = 8000000\n"
       "\tCODE_RATE_HP = 2/3\n\tMODULATION = QAM/256\n\tTRANSMISSION_MODE = 32K\n"
       "\tGUARD_INTERVAL = 19/128\n\tSTREAM_ID = 1\n\tDELIVERY_SYSTEM = DVBT2\n"},
      {"scan table",
       "S 11494000 H 22000000 2/3\nS2 11362000 V 22000000 3/4 AUTO 8PSK\nT 506000000 8MHz 2/3 NONE QAM16 8k "
       "1/4 "
       "NONE\nC 114000000 6900000 NONE QAM256\n"},
      {"zap satellite", "Das Erste:11836:h:0:27500:101:102:28106\nZDF:11953:h:0:27500:110:120:28006\n"},
      {"zap terrestrial",
       "Das Erste:506000000:INVERSION_AUTO:BANDWIDTH_8_MHZ:FEC_2_3:FEC_AUTO:QAM_16:TRANSMISSION_MODE_8K:"
       "GUARD_INTERVAL_1_4:HIERARCHY_NONE:101:102:1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BroadcastList list = ReadBroadcastListFromBytes(c.text, c.name);
    ASSERT_TRUE(list.ok) << list.message;
    ASSERT_TRUE(list.leftOut.empty()) << list.leftOut[0].line << ": " << list.leftOut[0].reason;
    const Trip trip = roundTrip(list);
    EXPECT_GT(trip.records, 0u);
    EXPECT_TRUE(trip.differences.empty()) << trip.differences.front();
  }
}

// The files in the shared folder and a sample of the installed scan tables:
// every record back in every field its format holds. Prints the figures.
TEST_F(BroadcastRoundTrip, RealListsComeBackInEveryFieldTheFormatHolds) {
  std::vector<fs::path> files;
  const std::string shared = test::SharedData().empty() ? "" : test::SharedData() + "/channel-lists";
  if (!shared.empty() && fs::is_directory(shared))
    for (const auto& e : fs::directory_iterator(shared))
      if (e.path().extension() == ".conf") files.push_back(e.path());
  std::vector<fs::path> tables;
  if (fs::is_directory("/usr/share/dvb"))
    for (const auto& e : fs::recursive_directory_iterator("/usr/share/dvb"))
      if (e.is_regular_file()) tables.push_back(e.path());
  std::sort(files.begin(), files.end());
  std::sort(tables.begin(), tables.end());
  // Every 50th table: all four folders of both layouts, a few dozen files.
  for (std::size_t i = 0; i < tables.size(); i += 50) files.push_back(tables[i]);
  if (files.empty()) GTEST_SKIP() << "no real lists";
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const BroadcastList list = ReadBroadcastList(file.string());
    ASSERT_TRUE(list.ok) << list.message;
    bool placed = false;
    for (const BroadcastTransponder& t : list.transponders)
      placed |= FamilyOf(t.system) != DeliveryFamily::None;
    if (!placed) continue;  // ATSC and ISDB-T: no chain in the template
    const Trip trip = roundTrip(list);
    std::cout << "[ round trip ] " << file.filename().string() << " (" << BroadcastFormatName(list.format)
              << "): " << trip.records << " records, " << trip.fields << " fields compared, "
              << trip.differences.size() << " differences\n";
    EXPECT_TRUE(trip.differences.empty()) << trip.differences.front() << "\n" << trip.differences.back();
  }
}

class BroadcastExportNaming : public BroadcastRoundTrip {};

// The faults seen: AVC read back as MPEG video, the teletext PID and the
// channel number gone, Pilot Auto written as OFF; and what a format cannot
// hold, named.
TEST_F(BroadcastExportNaming, ValuesTheLibraryDroppedAreKeptAndTheRestNamed) {
  const BroadcastList list = ReadBroadcastListFromBytes(
      "Das Erste HD;ARD:11494:HC23M5O35S1:S13.0E:22000:5101=27:5102=deu@3:5104:0:10301:1:1019:0\n"
      "ZDF;ZDFvision:11953:hC34:S13.0E:27500:110:120=deu:130:0:28006:1:1079:0\n",
      "hotbird.conf");
  ASSERT_TRUE(list.ok);
  auto t = Imported(list);
  const auto& sat = t->satellites();
  ASSERT_EQ(sat.size(), 1u);
  RecordNode* hd = sat[0]->children()[0].get();
  EXPECT_EQ(StoredPart(t->text(*hd, "Pilot")), "2");  // Auto

  const fs::path vdr = dir_ / "vdr.conf";
  const BroadcastExportResult w = ExportBroadcastList(t->definition, *t->tree, DeliveryFamily::Satellite,
                                                      vdr.string(), BroadcastFormat::Vdr);
  ASSERT_TRUE(w.ok) << w.message;
  EXPECT_EQ(ReadText(vdr),
            "Das Erste HD;ARD:11494:C23HM5S1:S13.0E:22000:5101=27:5102@3:5104:0:10301:1:1019:0\n"
            "ZDF;ZDFvision:11953:C34HM2S0:S13.0E:27500:110=2:120@3:130:0:28006:1:1079:0\n");
  // VDR keeps every service field of these records; the satellite's name
  // and the box's own settings it cannot.
  std::string named = DescribeNotKept(w.notKept);
  EXPECT_NE(named.find("Satellite Name (1 record)"), std::string::npos) << named;
  EXPECT_EQ(named.find("PID"), std::string::npos) << named;

  const fs::path v5 = dir_ / "v5.conf";
  const BroadcastExportResult d = ExportBroadcastList(t->definition, *t->tree, DeliveryFamily::Satellite,
                                                      v5.string(), BroadcastFormat::Dvbv5);
  ASSERT_TRUE(d.ok) << d.message;
  const std::string text = ReadText(v5);
  EXPECT_NE(text.find("PILOT = AUTO"), std::string::npos) << text;
  EXPECT_EQ(text.find("PILOT = OFF"), std::string::npos) << text;
  named = DescribeNotKept(d.notKept);
  for (const char* lost : {"Teletext PID (2 records)", "Video Type (1 record)", "Provider Name (2 records)",
                           "Longitude (1 record)"})
    EXPECT_NE(named.find(lost), std::string::npos) << lost << " in " << named;
  // The PCR PID equals the video PID, which a reader gives again.
  EXPECT_EQ(named.find("PCR PID"), std::string::npos) << named;
}

TEST_F(BroadcastExportNaming, ChannelNumbersSurviveInChannelOrder) {
  // Services of one transponder far apart in the numbering, a gap, and a
  // number given twice.
  const BroadcastList list = ReadBroadcastListFromBytes(
      "A:11494:HS0:S19.2E:22000:101:102:0:0:1:1:1:0\n"
      "B:11953:HS0:S19.2E:27500:201:202:0:0:2:1:2:0\n"
      ":@10\n"
      "C:11494:HS0:S19.2E:22000:103:104:0:0:3:1:1:0\n",
      "numbers.conf");
  auto t = Imported(list);
  // A second service numbered 2.
  RecordNode* c = t->satellites()[0]->children()[0]->children()[1].get();
  ASSERT_EQ(t->text(*c, "Service Name"), "C");
  FieldTexts texts = c->texts();
  texts[t->index(c->table(), "Logical Channel")] = "2";
  t->tree->setTexts(c, texts);
  const fs::path out = dir_ / "n.conf";
  const BroadcastExportResult w = ExportBroadcastList(t->definition, *t->tree, DeliveryFamily::Satellite,
                                                      out.string(), BroadcastFormat::Vdr);
  ASSERT_TRUE(w.ok);
  EXPECT_NE(DescribeNotKept(w.notKept).find("channel numbers given twice (1 record)"), std::string::npos);
  texts[t->index(c->table(), "Logical Channel")] = "10";
  t->tree->setTexts(c, texts);
  ASSERT_TRUE(ExportBroadcastList(t->definition, *t->tree, DeliveryFamily::Satellite, out.string(),
                                  BroadcastFormat::Vdr)
                  .ok);
  const BroadcastList back = ReadBroadcastList(out.string());
  std::vector<std::pair<std::string, int>> numbers;
  for (const BroadcastService& s : back.services) numbers.emplace_back(s.name, s.channelNumber);
  EXPECT_EQ(numbers, (std::vector<std::pair<std::string, int>>{{"A", 1}, {"B", 2}, {"C", 10}}));
}

// On the way in, what a list gives and the template has no field for.
TEST_F(BroadcastExportNaming, ValuesWithoutAFieldAreNamedOnImport) {
  struct Case {
    const char* text;
    const char* named;  // DescribeNotKept of the list against the default template
  };
  const Case cases[] = {
      {"A;P:11494:HS0:S19.2E:22000:101=2:102=deu@3,103=eng@3;106=deu@106:104:1702,0B00:1:1:1:0\n"
       "B;P:11494:HS0:S19.2E:22000:201:202:0:0:2:1:1:0\n",
       "audio languages (1 record), audio PIDs past the first (1 record), CA ids (kept as scrambled) (1 "
       "record)"},
      // The default template's terrestrial transponders hold no transmission
      // mode or guard interval; "auto" says nothing and is not named.
      {"X:506000000:INVERSION_AUTO:BANDWIDTH_8_MHZ:FEC_AUTO:FEC_AUTO:QAM_16:TRANSMISSION_MODE_8K:"
       "GUARD_INTERVAL_AUTO:HIERARCHY_NONE:101:102:1\n",
       "transmission mode (1 record)"},
      {"[T]\n\tDELIVERY_SYSTEM = DVBT\n\tFREQUENCY = 506000000\n\tBANDWIDTH_HZ = 8000000\n", ""},
  };
  const auto t = LoadedTemplate::Default();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const BroadcastList list = ReadBroadcastListFromBytes(c.text, "list");
    ASSERT_TRUE(list.ok) << list.message;
    EXPECT_EQ(DescribeNotKept(ListValuesNotKept(t->definition, list)), c.named);
  }
}

// A write that runs past a file-size limit, in a child so that the limit
// binds nothing else: reported, and the old file stays whole.
TEST_F(BroadcastExportNaming, AFailedWriteIsReportedAndLeavesTheTargetAlone) {
  std::string many;
  for (int i = 1; i <= 400; ++i)
    many += "Service " + std::to_string(i) + ";Provider:" + std::to_string(10700 + 3 * i) +
            ":HS0:S19.2E:22000:101:102:0:0:" + std::to_string(i) + ":1:1:0\n";
  auto t = Imported(ReadBroadcastListFromBytes(many, "many.conf"));
  const fs::path target = dir_ / "target";
  const std::string old = "the old file\n";
  struct Writer {
    const char* name;
    BroadcastFormat format;  // Unknown: a workbook
  };
  for (const Writer& writer :
       {Writer{"dvbv5", BroadcastFormat::Dvbv5}, Writer{"vdr", BroadcastFormat::Vdr},
        Writer{"zap", BroadcastFormat::Zap}, Writer{"scan table", BroadcastFormat::Channel},
        Writer{"workbook", BroadcastFormat::Unknown}}) {
    SCOPED_TRACE(writer.name);
    std::ofstream(target, std::ios::binary) << old;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{4096, 4096};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
      std::string message;
      bool ok = false;
      if (writer.format == BroadcastFormat::Unknown) {
        const ExportResult r = ExportWorkbook(t->definition, *t->tree, target.string());
        ok = r.ok;
        message = r.message;
      } else {
        const BroadcastExportResult r = ExportBroadcastList(
            t->definition, *t->tree, DeliveryFamily::Satellite, target.string(), writer.format);
        ok = r.ok;
        message = r.message;
      }
      if (ok) _exit(1);
      const bool said = writer.format == BroadcastFormat::Unknown
                            ? !message.empty()
                            : message.find("File too large") != std::string::npos;
      _exit(said ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadText(target), old);
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  }
}

}  // namespace
}  // namespace tavrenol
