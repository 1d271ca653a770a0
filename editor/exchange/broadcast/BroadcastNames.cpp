#include "exchange/broadcast/BroadcastNames.h"

#include "model/TextRules.h"

namespace tavrenol::broadcast_detail {

std::string Folded(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != ' ' && c != '-' && c != '_' && c != '.') out += LowerAscii(c);
  return out;
}

bool LabelIs(std::string_view choiceText, const Names& names) {
  const std::string label = Folded(LabelPart(choiceText));
  for (std::string_view n : names)
    if (label == Folded(n)) return true;
  return false;
}

Names FecNames(std::string_view fec) {
  if (fec == "1/2") return {"1/2", "one half"};
  if (fec == "2/3") return {"2/3", "two thirds"};
  if (fec == "3/4") return {"3/4", "three quarters"};
  if (fec == "5/6") return {"5/6", "five sixths"};
  if (fec == "7/8") return {"7/8", "seven eighths"};
  if (fec == "8/9") return {"8/9", "eight ninths"};
  if (fec == "3/5") return {"3/5", "three fifths"};
  if (fec == "4/5") return {"4/5", "four fifths"};
  if (fec == "9/10") return {"9/10", "nine tenths"};
  if (fec == "6/7") return {"6/7", "six sevenths"};
  if (fec == "2/5") return {"2/5", "two fifths"};
  if (fec == "AUTO") return {"Auto"};
  if (fec == "NONE") return {"None"};
  return {};
}

Names ModulationNames(std::string_view m) {
  if (m == "QPSK") return {"QPSK"};
  if (m == "8PSK") return {"8PSK", "PSK8"};
  if (m == "16APSK") return {"16APSK", "APSK16"};
  if (m == "32APSK") return {"32APSK", "APSK32"};
  if (m == "QAM16") return {"QAM16", "16QAM"};
  if (m == "QAM32") return {"QAM32", "32QAM"};
  if (m == "QAM64") return {"QAM64", "64QAM"};
  if (m == "QAM128") return {"QAM128", "128QAM"};
  if (m == "QAM256") return {"QAM256", "256QAM"};
  if (m == "VSB8") return {"VSB8", "8VSB"};
  if (m == "VSB16") return {"VSB16", "16VSB"};
  if (m == "AUTO") return {"Auto"};
  return {};
}

Names PolarizationNames(char p) {
  switch (p) {
    case 'H':
      return {"Horizontal", "H"};
    case 'V':
      return {"Vertical", "V"};
    case 'L':
      return {"Left", "L"};
    case 'R':
      return {"Right", "R"};
    default:
      return {};
  }
}

Names SystemNames(DeliverySystem s) {
  switch (s) {
    case DeliverySystem::DvbS:
      return {"DVB-S"};
    case DeliverySystem::DvbS2:
      return {"DVB-S2"};
    case DeliverySystem::DvbT:
      return {"DVB-T"};
    case DeliverySystem::DvbT2:
      return {"DVB-T2"};
    case DeliverySystem::DvbC:
      return {"DVB-C"};
    default:
      return {};
  }
}

Names BandwidthNames(std::uint32_t hz) {
  switch (hz) {
    case 8000000:
      return {"8 MHz", "8"};
    case 7000000:
      return {"7 MHz", "7"};
    case 6000000:
      return {"6 MHz", "6"};
    case 5000000:
      return {"5 MHz", "5"};
    case 10000000:
      return {"10 MHz", "10"};
    case 1712000:
      return {"1.712 MHz", "1712 kHz"};
    default:
      return {};
  }
}

Names TransmissionNames(std::string_view m) {
  if (m == "1K") return {"1K"};
  if (m == "2K") return {"2K"};
  if (m == "4K") return {"4K"};
  if (m == "8K") return {"8K"};
  if (m == "16K") return {"16K"};
  if (m == "32K") return {"32K"};
  if (m == "AUTO") return {"Auto"};
  return {};
}

Names GuardNames(std::string_view g) {
  if (g == "1/4") return {"1/4"};
  if (g == "1/8") return {"1/8"};
  if (g == "1/16") return {"1/16"};
  if (g == "1/32") return {"1/32"};
  if (g == "1/128") return {"1/128"};
  if (g == "19/128") return {"19/128"};
  if (g == "19/256") return {"19/256"};
  if (g == "AUTO") return {"Auto"};
  return {};
}

Names HierarchyNames(std::string_view h) {
  if (h == "NONE") return {"None", "Off"};
  if (h == "1") return {"1", "alpha 1"};
  if (h == "2") return {"2", "alpha 2"};
  if (h == "4") return {"4", "alpha 4"};
  if (h == "AUTO") return {"Auto"};
  return {};
}

Names SwitchNames(std::string_view v) {
  if (v == "ON") return {"On"};
  if (v == "OFF") return {"Off"};
  if (v == "AUTO") return {"Auto"};
  return {};
}

Names RollOffNames(std::string_view r) {
  if (r == "35") return {"0.35", "35"};
  if (r == "25") return {"0.25", "25"};
  if (r == "20") return {"0.20", "0.2", "20"};
  if (r == "AUTO") return {"Auto"};
  return {};
}

Names VideoTypeNames(int streamType) {
  switch (streamType) {
    case 0x01:
    case 0x02:
      return {"MPEG video", "MPEG-2", "MPEG2", "MPEG"};
    case 0x1B:
      return {"AVC", "H.264", "H264"};
    case 0x24:
      return {"HEVC", "H.265", "H265"};
    default:
      return {};
  }
}

Names AudioTypeNames(const BroadcastAudio& a) {
  if (a.streamType == 0x7A || a.streamType == 0x87) return {"Dolby Digital Plus", "E-AC3"};
  if (a.dolby || a.streamType == 0x6A || a.streamType == 0x81) return {"Dolby Digital", "AC3"};
  if (a.streamType == 0x0F) return {"AAC"};
  if (a.streamType == 0x11) return {"HE-AAC"};
  return {"MPEG audio", "MPEG", "MP2"};
}

}  // namespace tavrenol::broadcast_detail
