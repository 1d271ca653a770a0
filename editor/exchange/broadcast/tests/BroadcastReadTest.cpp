// Reading real scan tables and channel lists, and refusing what is not one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "exchange/broadcast/BroadcastList.h"
#include "exchange/tests/ListTestSupport.h"

namespace tavrenol {
namespace {

namespace fs = std::filesystem;

constexpr const char* kScanTables = "/usr/share/dvb";

std::string ChannelLists() {
  const std::string shared = test::SharedData();
  return shared.empty() ? std::string() : shared + "/channel-lists";
}

#define REQUIRE_DIR(dir)                       \
  if ((dir).empty() || !fs::is_directory(dir)) \
  GTEST_SKIP() << "no folder " << (dir) << " (scripts/setup.sh installs it)"

const BroadcastService* Named(const BroadcastList& list, const std::string& name) {
  for (const BroadcastService& s : list.services)
    if (s.name == name) return &s;
  return nullptr;
}

// What PROVENANCE.md tells of each list.
TEST(BroadcastRead, RealChannelListsGiveTheirServices) {
  const std::string dir = ChannelLists();
  REQUIRE_DIR(dir);
  const struct {
    const char* file;
    BroadcastFormat format;
    std::size_t services;
    std::size_t transponders;
    int leftOutLine;  // 0: none
  } cases[] = {
      {"vdr-dvbs-bittor7x0.conf", BroadcastFormat::Vdr, 269, 31, 0},
      {"vdr-dvbc-easyVDR.conf", BroadcastFormat::Vdr, 640, 51, 0},
      {"vdr-dvbt-Plex-VDR-HDHomerun.conf", BroadcastFormat::Vdr, 26, 5, 0},
      {"vdr-dvbs-qnib.conf", BroadcastFormat::Vdr, 45, 20, 35},
      {"dvbv5-dvbt-ckir.conf", BroadcastFormat::Dvbv5, 9, 2, 0},
      {"dvbv5-dvbt2-drmpeg.conf", BroadcastFormat::Dvbv5, 1, 1, 0},
      {"dvbv5-dvbs2-Blockstream.conf", BroadcastFormat::Dvbv5, 1, 1, 0},
      {"zap-dvbs-jcdutton.conf", BroadcastFormat::Zap, 941, 67, 0},
      {"zap-dvbt-shiplepa.conf", BroadcastFormat::Zap, 152, 7, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const BroadcastList list = ReadBroadcastList(dir + "/" + c.file);
    ASSERT_TRUE(list.ok) << list.message;
    EXPECT_EQ(list.format, c.format);
    EXPECT_EQ(list.services.size(), c.services);
    EXPECT_EQ(list.transponders.size(), c.transponders);
    if (c.leftOutLine) {
      ASSERT_EQ(list.leftOut.size(), 1u);
      EXPECT_EQ(list.leftOut[0].line, c.leftOutLine);
      EXPECT_NE(list.leftOut[0].reason.find("33 fields"), std::string::npos);
    } else {
      EXPECT_TRUE(list.leftOut.empty()) << list.leftOut.front().line << ": " << list.leftOut.front().reason;
    }
    for (const BroadcastService& s : list.services) {
      ASSERT_LT(s.transponder, list.transponders.size());
      EXPECT_GT(s.line, 0);
    }
  }
}

TEST(BroadcastRead, RealChannelListsKeepTheirQuirks) {
  const std::string dir = ChannelLists();
  REQUIRE_DIR(dir);
  {  // Latin-1 names, VDR group lines numbering the channels.
    const BroadcastList list = ReadBroadcastList(dir + "/vdr-dvbs-bittor7x0.conf");
    const BroadcastService* s = Named(list,
                                      "Bayerisches FS S\xC3\xBC"
                                      "d");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->serviceId, 28107);
    EXPECT_EQ(s->provider, "ARD");
    const BroadcastService* news = Named(list, "Sky News");
    ASSERT_TRUE(news);
    EXPECT_EQ(news->line, 15);
    EXPECT_EQ(news->channelNumber, 13);  // ":@12 NEWS" comes after twelve channels
    EXPECT_EQ(news->pcrPid, 131);
    const BroadcastTransponder& t = list.transponders[news->transponder];
    EXPECT_EQ(t.longitude, 192);
    EXPECT_EQ(t.frequencyHz, 11597000000u);
    EXPECT_EQ(t.polarization, 'V');
    EXPECT_EQ(std::count_if(list.services.begin(), list.services.end(),
                            [](const BroadcastService& x) { return x.videoPid < 0; }),
              123);
  }
  {  // Cable in kHz; bars in names stand for colons.
    const BroadcastList list = ReadBroadcastList(dir + "/vdr-dvbc-easyVDR.conf");
    for (const BroadcastTransponder& t : list.transponders) {
      EXPECT_EQ(t.system, DeliverySystem::DvbC);
      EXPECT_GE(t.frequencyHz, 114000000u);
      EXPECT_LE(t.frequencyHz, 858000000u);
      EXPECT_EQ(t.symbolRate, 6900000u);
    }
    EXPECT_EQ(std::count_if(list.services.begin(), list.services.end(),
                            [](const BroadcastService& s) { return s.name.find(':') != std::string::npos; }),
              15);
  }
  {  // Latin-1 zap names; the satellite number field the library does not know.
    const BroadcastList list = ReadBroadcastList(dir + "/zap-dvbs-jcdutton.conf");
    const BroadcastService* s = Named(list, "T\xC3\xBCrk M\xC3\xBCziki");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->serviceId, 4039);
    ASSERT_TRUE(Named(list, "Cin\xC3\xA9moi movies"));
    const BroadcastService* hits = Named(list, "Total Hits - UK");
    ASSERT_TRUE(hits);
    EXPECT_EQ(hits->serviceId, 4001);
    ASSERT_EQ(hits->audio.size(), 1u);
    EXPECT_EQ(hits->audio[0].pid, 3329);
    const BroadcastTransponder& t = list.transponders[hits->transponder];
    EXPECT_EQ(t.frequencyHz, 11778000000u);
    EXPECT_EQ(t.symbolRate, 27500000u);
    EXPECT_EQ(t.polarization, 'V');
  }
  {  // Terrestrial zap without a final newline: ten services on the QPSK mux.
    const BroadcastList list = ReadBroadcastList(dir + "/zap-dvbt-shiplepa.conf");
    EXPECT_EQ(std::count_if(list.services.begin(), list.services.end(),
                            [&](const BroadcastService& s) {
                              return list.transponders[s.transponder].modulation == "QPSK";
                            }),
              10);
    EXPECT_EQ(list.services.back().line, 152);
  }
  {  // A made-up section name and a second-generation system.
    const BroadcastList list = ReadBroadcastList(dir + "/dvbv5-dvbt2-drmpeg.conf");
    ASSERT_EQ(list.services.size(), 1u);
    EXPECT_EQ(list.services[0].name, "429.00MHz#1");
    EXPECT_EQ(list.services[0].serviceId, 1);
    EXPECT_EQ(list.transponders[0].system, DeliverySystem::DvbT2);
    EXPECT_EQ(list.transponders[0].frequencyHz, 429000000u);
    EXPECT_EQ(list.transponders[0].plpId, 0);
  }
  {  // No service id, only a video PID; the frequency in kHz.
    const BroadcastList list = ReadBroadcastList(dir + "/dvbv5-dvbs2-Blockstream.conf");
    ASSERT_EQ(list.services.size(), 1u);
    EXPECT_EQ(list.services[0].serviceId, -1);
    EXPECT_EQ(list.services[0].videoPid, 32);
    EXPECT_EQ(list.transponders[0].frequencyHz, 10850000000u);
    EXPECT_EQ(list.transponders[0].polarization, 'V');
    EXPECT_EQ(list.transponders[0].system, DeliverySystem::DvbS2);
  }
}

TEST(BroadcastRead, ScanTablesOfEveryDeliverySystem) {
  REQUIRE_DIR(std::string(kScanTables));
  const BroadcastList astra = ReadBroadcastList(std::string(kScanTables) + "/dvb-s/Astra-19.2E");
  ASSERT_TRUE(astra.ok) << astra.message;
  EXPECT_EQ(astra.format, BroadcastFormat::Dvbv5);
  EXPECT_TRUE(astra.services.empty());
  ASSERT_EQ(astra.transponders.size(), 1u);
  const BroadcastTransponder& a = astra.transponders[0];
  EXPECT_EQ(a.system, DeliverySystem::DvbS2);
  EXPECT_EQ(a.frequencyHz, 11362000000u);
  EXPECT_EQ(a.symbolRate, 22000000u);
  EXPECT_EQ(a.polarization, 'H');
  EXPECT_EQ(a.fec, "2/3");
  EXPECT_EQ(a.modulation, "8PSK");

  const BroadcastList kabel = ReadBroadcastList(std::string(kScanTables) + "/dvb-c/de-Kabel_BW");
  ASSERT_EQ(kabel.transponders.size(), 1u);
  EXPECT_EQ(kabel.transponders[0].frequencyHz, 114000000u);
  EXPECT_EQ(kabel.transponders[0].modulation, "QAM256");
  EXPECT_EQ(kabel.transponders[0].symbolRate, 6900000u);

  // The same region in both scan table formats reads the same.
  const BroadcastList v5 = ReadBroadcastList(std::string(kScanTables) + "/dvb-t/de-Berlin");
  const BroadcastList legacy = ReadBroadcastList(std::string(kScanTables) + "/dvb-legacy/dvb-t/de-Berlin");
  if (!fs::exists(std::string(kScanTables) + "/dvb-legacy/dvb-t/de-Berlin"))
    GTEST_SKIP() << "no legacy tables";
  EXPECT_EQ(v5.format, BroadcastFormat::Dvbv5);
  EXPECT_EQ(legacy.format, BroadcastFormat::Channel);
  ASSERT_EQ(v5.transponders.size(), 9u);
  ASSERT_EQ(legacy.transponders.size(), v5.transponders.size());
  for (std::size_t i = 0; i < v5.transponders.size(); ++i) {
    const BroadcastTransponder& x = v5.transponders[i];
    const BroadcastTransponder& y = legacy.transponders[i];
    EXPECT_EQ(x.system, DeliverySystem::DvbT);
    EXPECT_EQ(x.frequencyHz, y.frequencyHz);
    EXPECT_EQ(x.bandwidthHz, 8000000u);
    EXPECT_EQ(x.bandwidthHz, y.bandwidthHz);
    EXPECT_EQ(x.modulation, y.modulation);
    EXPECT_EQ(x.guardInterval, y.guardInterval);
    EXPECT_EQ(x.transmissionMode, y.transmissionMode);
    EXPECT_EQ(x.fec, y.fec);
  }
  EXPECT_EQ(v5.transponders[0].frequencyHz, 506000000u);
  EXPECT_EQ(v5.transponders[2].guardInterval, "1/4");
  EXPECT_EQ(v5.transponders[3].modulation, "QAM64");
}

// Every shipped table reads without a refusal or a line left out (a few
// carry services too).
TEST(BroadcastRead, EveryInstalledScanTableReads) {
  REQUIRE_DIR(std::string(kScanTables));
  for (const char* sub :
       {"dvb-s", "dvb-t", "dvb-c", "dvb-legacy/dvb-s", "dvb-legacy/dvb-t", "dvb-legacy/dvb-c"}) {
    const fs::path dir = fs::path(kScanTables) / sub;
    if (!fs::is_directory(dir)) continue;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
      const BroadcastList list = ReadBroadcastList(e.path().string());
      ASSERT_TRUE(list.ok) << list.message;
      EXPECT_FALSE(list.transponders.empty()) << e.path();
      if (!list.leftOut.empty())
        ADD_FAILURE() << e.path() << ":" << list.leftOut[0].line << " " << list.leftOut[0].reason;
      for (const BroadcastTransponder& t : list.transponders) {
        ASSERT_NE(t.frequencyHz, 0u) << e.path();
        if (FamilyOf(t.system) == DeliveryFamily::Satellite) {
          EXPECT_GE(t.frequencyHz, 2000000000u) << e.path();
          EXPECT_NE(t.polarization, 0) << e.path();
        }
      }
    }
  }
}

TEST(BroadcastRead, WhatIsNoListIsRefusedByName) {
  std::string binary(4096, '\0');
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>((i * 131 + 7) % 256);
  const struct {
    std::string bytes;
    const char* reason;
  } cases[] = {
      {binary, "binary"},
      {"hello world\nthis is prose, not a list\n", "not a scan table"},
      {std::string(kBroadcastMaxFileBytes + 1, 'x'), "larger"},
      {"", "not a scan table"},
      {"# only a comment\n", "not a scan table"},
      {"[CHANNEL]\n\tDELIVERY_SYSTEM = NOPE\n", "no transponder"},
  };
  for (const auto& c : cases) {
    const BroadcastList list = ReadBroadcastListFromBytes(c.bytes, "/some/where/odd.conf");
    EXPECT_FALSE(list.ok);
    EXPECT_TRUE(list.message.starts_with("odd.conf: ")) << list.message;
    EXPECT_NE(list.message.find(c.reason), std::string::npos) << list.message;
    EXPECT_TRUE(list.transponders.empty() && list.services.empty());
  }
  const BroadcastList missing = ReadBroadcastList("/nonexistent/Astra-19.2E");
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.message.find("Astra-19.2E"), std::string::npos);
}

// The library aborts the process on over-long values and gives up on a
// whole file at its first bad line; neither reaches the person.
TEST(BroadcastRead, LinesTheLibraryCannotTakeAreLeftOutAlone) {
  const std::string longValue(80, 'X');
  const struct {
    std::string text;
    int line;
    const char* reason;
    std::size_t transponders;
  } cases[] = {
      {"S 11362000 H 22000000 2/3\nS 11000000 V 22000000 " + longValue + "\nS 12000000 V 27500000 3/4\n", 2,
       "too long", 2},
      {"S 11362000 H 22000000 2/3\nS 11000000 Q 22000000 3/4\nS 12000000 V 27500000 3/4\n", 2, "POLARIZATION",
       2},
      {"[a]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 11362000\n\tPOLARIZATION = HORIZONTAL\n"
       "[b]\n\tDELIVERY_SYSTEM = " +
           longValue + "\n\tFREQUENCY = 12000000\n[c]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 12100000\n",
       6, "too long", 2},
      {"[a]\n\tDELIVERY_SYSTEM = DVBT\n\tFREQUENCY = 506000000\n\tMODULATION = QAM/999\n"
       "[b]\n\tDELIVERY_SYSTEM = DVBT\n\tFREQUENCY = 522000000\n",
       4, "MODULATION", 2},
      {"A:11778:v:0:27500:0:3329:4001\nB:11778:v:0:27500:0:3330\nC:11778:v:0:" + longValue +
           ":0:3331:4003\n"
           "D:11778:h:0:27500:0:3331:4004\n",
       2, "7 fields", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const BroadcastList list = ReadBroadcastListFromBytes(c.text, "t.conf");
    ASSERT_TRUE(list.ok) << list.message;
    ASSERT_FALSE(list.leftOut.empty());
    EXPECT_EQ(list.leftOut[0].line, c.line);
    EXPECT_NE(list.leftOut[0].reason.find(c.reason), std::string::npos) << list.leftOut[0].reason;
    EXPECT_EQ(list.leftOut[0].reason.find("/proc/"), std::string::npos) << list.leftOut[0].reason;
    EXPECT_EQ(list.transponders.size(), c.transponders);
  }
}

// A line whose value the library would quote into its fixed message buffer
// (and abort), or whose key it does not know, never reaches it: it is left
// out with a reason and the lines around it read.
TEST(BroadcastRead, HostileLinesAreLeftOutBeforeTheLibrary) {
  const std::string digits50(50, '7');
  std::string thirtyNumbers;
  for (int i = 1; i <= 30; ++i) thirtyNumbers += std::to_string(i) + " ";
  std::string manyPids;
  for (int i = 0; i < 65; ++i) manyPids += std::to_string(100 + i) + " ";
  const std::string v5Head =
      "[a]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 11362000\n\tPOLARIZATION = HORIZONTAL\n"
      "[b]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 12000000\n";
  const std::string channelHead = "S 11362000 H 22000000 2/3\n";
  const std::string zapHead = "A:11778:v:27500:0:3329:4001\n";
  const struct {
    std::string head;  // good lines before the hostile one
    std::string line;
    const char* reason;
  } cases[] = {
      {v5Head, "\tPOLARIZATION = " + digits50, "POLARIZATION"},
      {v5Head, "\tDELIVERY_SYSTEM = " + thirtyNumbers, "DELIVERY_SYSTEM"},
      {v5Head, "\tMODULATION = " + std::string(300, 'Q'), "MODULATION"},
      {v5Head, "\tINNER_FEC = 3/4 " + digits50, "INNER_FEC"},
      {v5Head, "\tCOUNTRY = " + std::string(60, 'Z'), "COUNTRY"},
      {v5Head, "\tFREQUENCY = " + digits50, "value of FREQUENCY too long"},
      {v5Head, "\tFREQUENCY = 12345678901", "takes a number"},
      {v5Head, "\tSYMBOL_RATE = 27500000x", "takes a number"},
      {v5Head, "\tSERVICE_ID = ", "takes a number"},
      {v5Head, "\tVIDEO_PID = " + manyPids, "more than 64 numbers"},
      {v5Head, "\tAUDIO_PID = 101 " + digits50, "takes numbers"},
      {v5Head, "\tPID_06 = 101 abc", "takes numbers"},
      {v5Head, "\tVCHANNEL = " + std::string(100, '9'), "too long"},
      {v5Head, "\tLNB = " + std::string(100, 'U'), "too long"},
      {v5Head, "\tNO_SUCH_KEY = 1", "unknown key NO_SUCH_KEY"},
      {v5Head, "\tCHANNEL_NAME = " + digits50, "unknown key"},
      {v5Head, "\tPOLARIZATION" + digits50 + " = HORIZONTAL", "not a KEY = value"},
      {channelHead, "S " + digits50 + " V 27500000 3/4", "too long"},
      {channelHead, "S 12000000 V fast 3/4", "SYMBOL_RATE"},
      {channelHead, "T 50600000x 8MHz 2/3 NONE QAM64 8k 1/8 NONE", "FREQUENCY"},
      {channelHead, "C 346000000 6900000 NONE\tQAM64", "characters"},
      {zapHead, "B:11778:v:27500:0:3329:" + digits50, "too long"},
      {zapHead, "B:11778:v:27500::3329:4002", "field 5 takes a number"},
      {zapHead, "B:11778:v:27500:0:3329:sid", "field 7 takes a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const int line = static_cast<int>(std::count(c.head.begin(), c.head.end(), '\n')) + 1;
    const BroadcastList list = ReadBroadcastListFromBytes(c.head + c.line + "\n", "t.conf");
    ASSERT_TRUE(list.ok) << list.message;
    ASSERT_EQ(list.leftOut.size(), 1u);
    EXPECT_EQ(list.leftOut[0].line, line);
    EXPECT_NE(list.leftOut[0].reason.find(c.reason), std::string::npos) << list.leftOut[0].reason;
    EXPECT_LT(list.leftOut[0].reason.size(), 120u) << list.leftOut[0].reason;
    EXPECT_FALSE(list.transponders.empty());
  }
}

// An entry holds a fixed number of settings in the library; one that
// repeats a key past it keeps its first ones and loses the rest.
TEST(BroadcastRead, AnEntryFloodedWithSettingsIsCut) {
  std::string text = "[a]\n\tDELIVERY_SYSTEM = DVBT\n\tFREQUENCY = 506000000\n";
  for (int i = 0; i < 500; ++i) text += "\tINVERSION = AUTO\n";
  text += "[b]\n\tDELIVERY_SYSTEM = DVBT\n\tFREQUENCY = 522000000\n";
  const BroadcastList list = ReadBroadcastListFromBytes(text, "t.conf");
  ASSERT_TRUE(list.ok) << list.message;
  ASSERT_FALSE(list.leftOut.empty());
  EXPECT_GT(list.leftOut.front().line, 4);
  for (const LeftOutLine& l : list.leftOut)
    EXPECT_NE(l.reason.find("settings in one entry"), std::string::npos) << l.reason;
  EXPECT_EQ(list.transponders.size(), 2u);
}

// A list of the library's formats with more entries than asked for is
// refused by its count before the library reads it; one at the count reads.
TEST(BroadcastRead, ListsOverTheEntryCountAreRefused) {
  constexpr std::size_t kMax = 50;
  for (const std::string entry : {"S 11362000 H 22000000 2/3\n", "A:11778:v:27500:0:3329:4001\n",
                                  "[a]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 11362000\n"}) {
    SCOPED_TRACE(entry);
    std::string text;
    for (std::size_t i = 2; i < kMax; ++i) text += entry;
    // Lines left out count as entries.
    text += "S 1 H fast 2/3\nB:1:v:27500:0:3329:x\n";
    const BroadcastList atMost = ReadBroadcastListFromBytes(text, "big.conf", kMax);
    EXPECT_TRUE(atMost.ok) << atMost.message;
    EXPECT_EQ(atMost.leftOut.size(), 2u);
    const BroadcastList over = ReadBroadcastListFromBytes(text + entry, "big.conf", kMax);
    EXPECT_FALSE(over.ok);
    EXPECT_TRUE(over.message.starts_with("big.conf: ")) << over.message;
    EXPECT_NE(over.message.find("more than 50 entries"), std::string::npos) << over.message;
    EXPECT_TRUE(over.leftOut.empty() && over.transponders.empty());
  }
}

// Keys and names in any case, and a key that meets its "=", read as the
// usual spelling does.
TEST(BroadcastRead, CompactAndLowerCaseDvbv5LinesRead) {
  const BroadcastList list = ReadBroadcastListFromBytes(
      "[a]\ndelivery_system=DVBS2\nFREQUENCY=11362000\nPOLARIZATION=horizontal\nSYMBOL_RATE=22000000\n"
      "INNER_FEC=2/3\nCOUNTRY=DE\nVIDEO_PID=101\nAUDIO_PID=102 103\nSERVICE_ID=28006\n",
      "t.conf");
  ASSERT_TRUE(list.ok) << list.message;
  EXPECT_TRUE(list.leftOut.empty()) << list.leftOut.front().line << ": " << list.leftOut.front().reason;
  ASSERT_EQ(list.transponders.size(), 1u);
  EXPECT_EQ(list.transponders[0].system, DeliverySystem::DvbS2);
  EXPECT_EQ(list.transponders[0].frequencyHz, 11362000000u);
  EXPECT_EQ(list.transponders[0].polarization, 'H');
  EXPECT_EQ(list.transponders[0].symbolRate, 22000000u);
  EXPECT_EQ(list.transponders[0].fec, "2/3");
  ASSERT_EQ(list.services.size(), 1u);
  EXPECT_EQ(list.services[0].serviceId, 28006);
  EXPECT_EQ(list.services[0].audio.size(), 2u);
}

}  // namespace
}  // namespace tavrenol
