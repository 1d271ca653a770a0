#include <gtest/gtest.h>

#include <string>

#include "exchange/broadcast/VdrChannels.h"

namespace tavrenol {
namespace {

BroadcastList Parse(const std::string& text) {
  BroadcastList list;
  ParseVdrChannels(text, list);
  return list;
}

struct GoodLine {
  const char* line;
  DeliverySystem system;
  std::uint64_t hz;
  std::uint32_t symbolRate;
  char polarization;
  const char* fec;
  const char* modulation;
  int longitude;
  const char* name;
  const char* provider;
  int serviceId;
  int videoPid;
  int videoType;
  std::size_t audios;
  int teletextPid;
  bool scrambled;
};

TEST(VdrChannels, ReadsEveryGenerationOfChannelLine) {
  const GoodLine cases[] = {
      // Current syntax: stream types, Dolby after ";", subtitles after the teletext PID.
      {"Das Erste "
       "HD;ARD:11494:HC23M5O35P0S1:S19.2E:22000:5101=27:5102=deu@3,5103=mis@3;5106=deu@106:5104;5105=deu:"
       "0:10301:1:1019:0",
       DeliverySystem::DvbS2, 11494000000ull, 22000000, 'H', "2/3", "8PSK", 192, "Das Erste HD", "ARD", 10301,
       5101, 27, 3, 5104, false},
      // Old syntax: lower-case polarisation, inversion, no stream types, a short name.
      {"RTL Television,RTL;RTL World:12187:hI999C34:S19.2E:27500:163:104=deu;106=deu:105:0:12003:1:1089:0",
       DeliverySystem::DvbS, 12187000000ull, 27500000, 'H', "3/4", "", 192, "RTL Television", "RTL World",
       12003, 163, -1, 2, 105, false},
      // Western position without a decimal, frequency in kHz, hexadecimal CA ids.
      {"Pay;Prov:11900000:V:S30W:27500:0:201=por:0:1802,0B00:77:1:2:0", DeliverySystem::DvbS, 11900000000ull,
       27500000, 'V', "", "", 3300, "Pay", "Prov", 77, -1, -1, 1, -1, true},
      // Cable in kHz.
      {"ZDF;ZDFvision:370000:C0M256:C:6900:110:120=deu:130:0:28006:9999:1079:0", DeliverySystem::DvbC,
       370000000, 6900000, 0, "NONE", "QAM256", -1, "ZDF", "ZDFvision", 28006, 110, -1, 1, 130, false},
      // Terrestrial in Hz, second generation, and a 14th field.
      {"HD:490000000:B8C23G19128M256P1S1T32Y0:T:27500:210=36:220=deu@17:0:0:3:8468:769:0:guide.id",
       DeliverySystem::DvbT2, 490000000, 0, 0, "2/3", "QAM256", -1, "HD", "", 3, 210, 36, 1, -1, false},
      // UK terrestrial in kHz with an offset, languages left out.
      {"BBC ONE:529833:I0C34D0M16B8T2G32Y0:T:27500:600:601,602:0:0:4163:0:0:0", DeliverySystem::DvbT,
       529833000, 0, 0, "3/4", "QAM16", -1, "BBC ONE", "", 4163, 600, -1, 2, -1, false},
  };
  for (const GoodLine& c : cases) {
    SCOPED_TRACE(c.line);
    const BroadcastList list = Parse(c.line);
    ASSERT_TRUE(list.ok);
    ASSERT_TRUE(list.leftOut.empty()) << list.leftOut.front().reason;
    ASSERT_EQ(list.services.size(), 1u);
    ASSERT_EQ(list.transponders.size(), 1u);
    const BroadcastTransponder& t = list.transponders[0];
    const BroadcastService& s = list.services[0];
    EXPECT_EQ(t.system, c.system);
    EXPECT_EQ(t.frequencyHz, c.hz);
    EXPECT_EQ(t.symbolRate, c.symbolRate);
    EXPECT_EQ(t.polarization, c.polarization);
    EXPECT_EQ(t.fec, c.fec);
    EXPECT_EQ(t.modulation, c.modulation);
    EXPECT_EQ(t.longitude, c.longitude);
    EXPECT_EQ(s.name, c.name);
    EXPECT_EQ(s.provider, c.provider);
    EXPECT_EQ(s.serviceId, c.serviceId);
    EXPECT_EQ(s.videoPid, c.videoPid);
    EXPECT_EQ(s.videoStreamType, c.videoType);
    EXPECT_EQ(s.audio.size(), c.audios);
    EXPECT_EQ(s.teletextPid, c.teletextPid);
    EXPECT_EQ(!s.caIds.empty(), c.scrambled);
    EXPECT_EQ(s.line, 1);
  }
}

TEST(VdrChannels, KeepsTheDetailsOfStreamsAndTuning) {
  const BroadcastList list = Parse(
      "A;P:11494:HC23M5O35P7S1:S19.2E:22000:5101+5100=27:5102=deu@3;5106=eng@106:0:0:1:1:2:0\n"
      "B:490000000:B7C23G19128M256P3S1T32Y0:T:0:0:0:0:0:5:1:2:0\n");
  ASSERT_EQ(list.services.size(), 2u);
  const BroadcastService& a = list.services[0];
  EXPECT_EQ(a.videoPid, 5101);
  EXPECT_EQ(a.pcrPid, 5100);
  ASSERT_EQ(a.audio.size(), 2u);
  EXPECT_EQ(a.audio[0].language, "deu");
  EXPECT_EQ(a.audio[0].streamType, 3);
  EXPECT_FALSE(a.audio[0].dolby);
  EXPECT_TRUE(a.audio[1].dolby);
  EXPECT_EQ(a.audio[1].streamType, 106);
  EXPECT_EQ(list.transponders[0].streamId, 7);
  const BroadcastTransponder& t = list.transponders[1];
  EXPECT_EQ(t.plpId, 3);
  EXPECT_EQ(t.bandwidthHz, 7000000u);
  EXPECT_EQ(t.guardInterval, "19/128");
  EXPECT_EQ(t.transmissionMode, "32K");
  EXPECT_EQ(t.hierarchy, "NONE");
  // Radio and data: no video, the PCR unknown.
  EXPECT_EQ(list.services[1].videoPid, -1);
  EXPECT_EQ(list.services[1].pcrPid, -1);
}

TEST(VdrChannels, NamesBecomeUtf8WhateverTheyWereWrittenIn) {
  const struct {
    std::string field;
    std::string name;
  } cases[] = {
      {"M\xFCnchen TV", "M\xC3\xBCnchen TV"},              // Latin-1
      {"M\xC3\xBCnchen TV", "M\xC3\xBCnchen TV"},          // UTF-8
      {"M\xC3\x83\xC2\xBCnchen TV", "M\xC3\xBCnchen TV"},  // UTF-8 encoded twice
      {"Cin\xE9moi", "Cin\xC3\xA9moi"},                    // Latin-1
      {"News|24", "News:24"},                              // a bar stands for a colon
      {"Plain \xC3\x84rger", "Plain \xC3\x84rger"},        // UTF-8 that only looks Latin-1 once
  };
  for (const auto& c : cases) {
    const BroadcastList list = Parse(c.field + ";Prov:11836:H:S19.2E:27500:101:102:0:0:1:1:1:0");
    ASSERT_EQ(list.services.size(), 1u) << c.field;
    EXPECT_EQ(list.services[0].name, c.name);
  }
}

TEST(VdrChannels, LeavesOutBadLinesWithTheirNumberAndReason) {
  const struct {
    const char* line;
    const char* reason;
  } cases[] = {
      {"X:11836:H:S:27500:101:102:0:0:1:1:1:0", "no orbital position"},
      {"X:11836:H:S19.2X:27500:101:102:0:0:1:1:1:0", "no orbital position"},
      {"X:11836:H:X:27500:101:102:0:0:1:1:1:0", "unknown source"},
      {"X:0:H:I:0:101:102:0:0:1:1:1:0", "IPTV"},
      {"X:abc:H:S19.2E:27500:101:102:0:0:1:1:1:0", "frequency"},
      {"X:11836:H:S19.2E:27500:10x:102:0:0:1:1:1:0", "video PID"},
      {"X:11836:H:S19.2E:27500:101:102=deu@x:0:0:1:1:1:0", "audio type"},
      {"X:11836:H:S19.2E:27500:9000:102:0:0:1:1:1:0", "video PID"},
      {"X:11836:H:S19.2E:27500:101:102:0:ZZ:1:1:1:0", "CA id"},
      {"X:11836:H:S19.2E:27500:101:102:0:0:70000:1:1:0", "service id"},
      {"X:11836:H!:S19.2E:27500:101:102:0:0:1:1:1:0", "parameters"},
      {"X:11836:H:S19.2E:27500:101:102:0:0:1:1:1", "12 fields"},
      {"A:1:H:S19.2E:1:1:1:0:0:1:1:1:0B:2:H:S19.2E:1:1:1:0:0:1:1:1:0", "25 fields"},
      {";P:11836:H:S19.2E:27500:101:102:0:0:1:1:1:0", "no name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const BroadcastList list =
        Parse(std::string(":group\n") + c.line + "\nOk:11836:H:S19.2E:27500:101:102:0:0:1:1:1:0");
    ASSERT_EQ(list.leftOut.size(), 1u);
    EXPECT_EQ(list.leftOut[0].line, 2);
    EXPECT_NE(list.leftOut[0].reason.find(c.reason), std::string::npos) << list.leftOut[0].reason;
    ASSERT_EQ(list.services.size(), 1u);
    EXPECT_EQ(list.services[0].line, 3);
  }
}

TEST(VdrChannels, GroupLinesRaiseTheChannelNumbers) {
  const std::string ch = ":11836:H:S19.2E:27500:101:102:0:0:";
  const BroadcastList list = Parse("A" + ch + "1:1:1:0\n:@5 Five\nB" + ch + "2:1:1:0\nC" + ch + "3:1:1:0\n" +
                                   ":@3 Lower changes nothing\nD" + ch + "4:1:1:0\n:Plain group\n\nE" + ch +
                                   "5:1:1:0\n:@100 Hundred\r\nF" + ch + "6:1:1:0\r\n");
  ASSERT_EQ(list.services.size(), 6u);
  const int expected[] = {1, 5, 6, 7, 8, 100};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(list.services[i].channelNumber, expected[i]) << i;
  // Services on one frequency, polarisation and position share a transponder.
  EXPECT_EQ(list.transponders.size(), 1u);
}

}  // namespace
}  // namespace tavrenol
