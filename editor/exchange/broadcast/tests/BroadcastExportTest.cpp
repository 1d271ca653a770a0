// Records written as DVBv5 and VDR channel lists and read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "exchange/broadcast/BroadcastExport.h"
#include "exchange/tests/ListTestSupport.h"

namespace tavrenol {
namespace {

namespace fs = std::filesystem;
using test::LoadedTemplate;

// "Auto" and a value left unsaid are one to a tuner, and the reader fills
// in the one the writer leaves out; QPSK goes without saying on DVB-S.
std::string Said(const std::string& v) {
  return v == "AUTO" ? std::string() : v;
}

std::string TransponderKey(const BroadcastTransponder& t) {
  std::ostringstream s;
  const std::string modulation =
      t.system == DeliverySystem::DvbS && t.modulation == "QPSK" ? "" : t.modulation;
  s << DeliverySystemName(t.system) << ' ' << t.frequencyHz << ' ' << (t.polarization ? t.polarization : '-')
    << ' ' << t.symbolRate << ' ' << Said(t.fec) << ' ' << Said(modulation) << ' ' << t.bandwidthHz << ' '
    << Said(t.transmissionMode) << ' ' << Said(t.guardInterval) << ' ' << Said(t.hierarchy) << ' '
    << std::max(t.streamId, 0) << ' ' << std::max(t.plpId, 0);
  return s.str();
}

std::string ServiceKey(const BroadcastList& list, const BroadcastService& s, bool provider) {
  // A DVBv5 section name ends at the first "]".
  std::string name = s.name;
  std::replace(name.begin(), name.end(), ']', ')');
  std::ostringstream k;
  k << TransponderKey(list.transponders[s.transponder]) << " | " << s.serviceId << ' ' << name << ';'
    << (provider ? s.provider : "") << ' ' << s.videoPid << ' ' << (s.audio.empty() ? -1 : s.audio[0].pid)
    << ' ' << s.networkId << ' ' << s.transportStreamId;
  return k.str();
}

std::multiset<std::string> Transponders(const BroadcastList& list) {
  std::multiset<std::string> out;
  for (const BroadcastTransponder& t : list.transponders) out.insert(TransponderKey(t));
  return out;
}

std::multiset<std::string> Services(const BroadcastList& list, bool provider) {
  std::multiset<std::string> out;
  for (const BroadcastService& s : list.services) out.insert(ServiceKey(list, s, provider));
  return out;
}

class BroadcastExport : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("broadcast-export-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void import(const std::string& text, const std::string& name, const BroadcastImportOptions& options = {}) {
    const BroadcastList list = ReadBroadcastListFromBytes(text, name);
    ASSERT_TRUE(list.ok) << list.message;
    const BroadcastImportResult r = ImportBroadcastList(t_->definition, *t_->tree, list, options);
    ASSERT_TRUE(r.imported) << r.message;
    ASSERT_TRUE(r.leftOut.empty()) << r.leftOut[0].line << ": " << r.leftOut[0].reason;
  }

  // Exports family in format and reads the file back.
  BroadcastList roundTrip(DeliveryFamily family, BroadcastFormat format) {
    const std::string path = (dir_ / "out.conf").string();
    const BroadcastExportResult r = ExportBroadcastList(t_->definition, *t_->tree, family, path, format);
    EXPECT_TRUE(r.ok) << r.message;
    const BroadcastList back = ReadBroadcastList(path);
    EXPECT_TRUE(back.ok) << back.message;
    EXPECT_EQ(back.format, format);
    EXPECT_TRUE(back.leftOut.empty()) << back.leftOut.front().line << ": " << back.leftOut.front().reason;
    return back;
  }

  std::unique_ptr<LoadedTemplate> t_ = LoadedTemplate::Default();
  fs::path dir_;
};

const char* kSatellite =
    "Das Erste HD;ARD:11494:HC23M5O35S1:S19.2E:22000:5101=27:5102=deu@3:5104:0:10301:1:1019:0\n"
    "ZDF;ZDFvision:11953:hC34:S19.2E:27500:110:120=deu:130:0:28006:1:1079:0\n"
    "3sat;ZDFvision:11953:hC34:S19.2E:27500:210:220=deu:230:0:28007:1:1079:0\n"
    "Radio|Eins;ARD:12265:VC34M2S0:S19.2E:27500:0:700=deu:0:0:28400:1:1093:0\n"
    "Hispasat:12000:VC56M2S0:S30W:27500:160:161=spa:0:0:9:2:3:0\n";

const char* kTerrestrial =
    "Das Erste:506000:B8C23D0G8M16S0T8Y0:T:27500:101:102:0:0:1:8468:1:0\n"
    "ZDF:522000:B8C23D0G4M64S0T8Y0:T:27500:201:202:0:0:2:8468:2:0\n"
    "HD:490000000:B8C23G19128M256P1S1T32Y0:T:0:210=36:220:0:0:3:8468:769:0\n";

const char* kCable =
    "Das Erste;ARD:114000:C0M256:C:6900:101:102:104:0:28106:9999:1101:0\n"
    "arte;ARD:122000:C0M64:C:6900:401:402:404:0:28724:9999:1051:0\n";

TEST_F(BroadcastExport, SatellitesComeBackAsTheyWent) {
  import(kSatellite, "mixed.conf");
  import(
      "[scan]\n\tDELIVERY_SYSTEM = DVBS2\n\tFREQUENCY = 11362000\n\tPOLARIZATION = HORIZONTAL\n"
      "\tSYMBOL_RATE = 22000000\n\tINNER_FEC = 2/3\n\tMODULATION = PSK/8\n",
      "Astra-19.2E");
  const BroadcastList records = RecordsToBroadcastList(t_->definition, *t_->tree, DeliveryFamily::Satellite);
  ASSERT_EQ(records.transponders.size(), 5u);
  ASSERT_EQ(records.services.size(), 5u);

  const BroadcastList v5 = roundTrip(DeliveryFamily::Satellite, BroadcastFormat::Dvbv5);
  EXPECT_EQ(Transponders(v5), Transponders(records));
  EXPECT_EQ(Services(v5, false), Services(records, false));

  // VDR lines need a service: the scan table's transponder stays behind.
  const BroadcastList vdr = roundTrip(DeliveryFamily::Satellite, BroadcastFormat::Vdr);
  EXPECT_EQ(Services(vdr, true), Services(records, true));
  EXPECT_EQ(vdr.transponders.size(), 4u);
  for (const BroadcastService& s : vdr.services) {
    if (s.serviceId == 9) {
      EXPECT_EQ(vdr.transponders[s.transponder].longitude, 3300);
    }
  }
}

TEST_F(BroadcastExport, TerrestrialAndCableComeBackAsTheyWent) {
  for (const auto& [text, family] :
       {std::pair{kTerrestrial, DeliveryFamily::Terrestrial}, std::pair{kCable, DeliveryFamily::Cable}}) {
    SCOPED_TRACE(text);
    import(text, "de-Somewhere.conf");
    const BroadcastList records = RecordsToBroadcastList(t_->definition, *t_->tree, family);
    ASSERT_FALSE(records.services.empty());
    for (BroadcastFormat format : {BroadcastFormat::Dvbv5, BroadcastFormat::Vdr}) {
      const BroadcastList back = roundTrip(family, format);
      EXPECT_EQ(Services(back, format == BroadcastFormat::Vdr),
                Services(records, format == BroadcastFormat::Vdr));
    }
  }
}

TEST_F(BroadcastExport, RealListsSurviveTheRoundTrip) {
  const std::string dir = test::SharedData().empty() ? "" : test::SharedData() + "/channel-lists";
  if (dir.empty() || !fs::is_directory(dir)) GTEST_SKIP() << "no channel lists";
  for (const char* file : {"vdr-dvbs-bittor7x0.conf", "vdr-dvbc-easyVDR.conf", "zap-dvbt-shiplepa.conf"}) {
    SCOPED_TRACE(file);
    t_ = LoadedTemplate::Default();
    const BroadcastList list = ReadBroadcastList(dir + "/" + file);
    ASSERT_TRUE(ImportBroadcastList(t_->definition, *t_->tree, list).imported);
    const DeliveryFamily family = FamilyOf(list.transponders[0].system);
    const BroadcastList records = RecordsToBroadcastList(t_->definition, *t_->tree, family);
    const BroadcastList back = roundTrip(family, BroadcastFormat::Dvbv5);
    const std::multiset<std::string> a = Services(back, false), b = Services(records, false);
    EXPECT_EQ(a.size(), b.size());
    std::vector<std::string> missing;
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(missing));
    EXPECT_TRUE(missing.empty()) << missing.front();
  }
}

TEST_F(BroadcastExport, AFailedExportLeavesTheTargetAlone) {
  import(kCable, "de-Net.conf");
  const BroadcastExportResult none =
      ExportBroadcastList(t_->definition, *t_->tree, DeliveryFamily::Satellite, (dir_ / "sat.conf").string(),
                          BroadcastFormat::Dvbv5);
  EXPECT_FALSE(none.ok);
  EXPECT_FALSE(fs::exists(dir_ / "sat.conf"));
  const BroadcastExportResult nowhere =
      ExportBroadcastList(t_->definition, *t_->tree, DeliveryFamily::Cable,
                          (dir_ / "missing" / "x.conf").string(), BroadcastFormat::Vdr);
  EXPECT_FALSE(nowhere.ok);
  EXPECT_FALSE(nowhere.message.empty());
}

}  // namespace
}  // namespace tavrenol
