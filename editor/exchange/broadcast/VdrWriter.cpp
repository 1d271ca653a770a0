#include "exchange/broadcast/VdrWriter.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <vector>

namespace tavrenol {
namespace {

struct Code {
  std::string_view text;
  int value;
};

// The parameter values of a channel line, as ParseVdrChannels reads them.
constexpr Code kFec[] = {{"NONE", 0},   {"1/2", 12}, {"2/3", 23},  {"3/4", 34}, {"3/5", 35},
                         {"4/5", 45},   {"5/6", 56}, {"6/7", 67},  {"7/8", 78}, {"8/9", 89},
                         {"9/10", 910}, {"2/5", 25}, {"AUTO", 999}};
constexpr Code kModulation[] = {{"QPSK", 2},   {"8PSK", 5},     {"16APSK", 6},   {"32APSK", 7},
                                {"VSB8", 10},  {"VSB16", 11},   {"QAM16", 16},   {"QAM32", 32},
                                {"QAM64", 64}, {"QAM128", 128}, {"QAM256", 256}, {"AUTO", 999}};
constexpr Code kTransmission[] = {{"1K", 1},   {"2K", 2},   {"4K", 4},    {"8K", 8},
                                  {"16K", 16}, {"32K", 32}, {"AUTO", 999}};
constexpr Code kGuard[] = {{"1/4", 4},     {"1/8", 8},        {"1/16", 16},      {"1/32", 32},
                           {"1/128", 128}, {"19/128", 19128}, {"19/256", 19256}, {"AUTO", 999}};
constexpr Code kHierarchy[] = {{"NONE", 0}, {"1", 1}, {"2", 2}, {"4", 4}, {"AUTO", 999}};

template <std::size_t N>
void Parameter(std::string& out, char letter, const Code (&codes)[N], std::string_view text) {
  for (const Code& c : codes)
    if (c.text == text) {
      out += letter;
      out += std::to_string(c.value);
      return;
    }
}

// A frequency in the largest unit that holds it exactly; the reader tells
// the unit by magnitude (a satellite's MHz up to 99999, else kHz; for the
// others MHz up to 9999, kHz up to 9999999, else Hz).
std::string Frequency(std::uint64_t hz, bool satellite) {
  if (satellite) return std::to_string(hz % 1000000 == 0 ? hz / 1000000 : hz / 1000);
  if (hz % 1000 == 0 && hz / 1000 <= 9999999) return std::to_string(hz / 1000);
  return std::to_string(hz);
}

std::string Parameters(const BroadcastTransponder& t) {
  const DeliveryFamily family = FamilyOf(t.system);
  std::string p;
  if (family == DeliveryFamily::Terrestrial && t.bandwidthHz)
    p += "B" + std::to_string(t.bandwidthHz % 1000000 == 0 ? t.bandwidthHz / 1000000 : t.bandwidthHz / 1000);
  Parameter(p, 'C', kFec, t.fec);
  if (family == DeliveryFamily::Terrestrial) Parameter(p, 'G', kGuard, t.guardInterval);
  if (family == DeliveryFamily::Satellite && t.polarization) p += t.polarization;
  Parameter(p, 'M', kModulation, t.modulation);
  if (t.system == DeliverySystem::DvbS2 && t.streamId >= 0) p += "P" + std::to_string(t.streamId);
  if (t.system == DeliverySystem::DvbT2 && t.plpId >= 0) p += "P" + std::to_string(t.plpId);
  if (family == DeliveryFamily::Satellite || family == DeliveryFamily::Terrestrial)
    p += t.system == DeliverySystem::DvbS2 || t.system == DeliverySystem::DvbT2 ? "S1" : "S0";
  if (family == DeliveryFamily::Terrestrial) {
    Parameter(p, 'T', kTransmission, t.transmissionMode);
    Parameter(p, 'Y', kHierarchy, t.hierarchy);
  }
  return p;
}

std::string Source(const BroadcastTransponder& t) {
  if (!t.source.empty()) return t.source;
  switch (FamilyOf(t.system)) {
    case DeliveryFamily::Terrestrial:
      return "T";
    case DeliveryFamily::Cable:
      return "C";
    default:
      return t.system == DeliverySystem::Atsc ? "A" : "";
  }
}

// A colon, which the line cannot hold, is written as a bar, as the reader
// expects; a comma or semicolon would end the name there.
std::string Name(std::string_view name, bool& changed) {
  std::string out;
  for (char c : name) {
    if (c == '\n' || c == '\r') c = ' ';
    if (c == ':') c = '|';
    if (c == ',' || c == ';') {
      c = '.';
      changed = true;
    }
    out += c;
  }
  return out;
}

std::string Provider(std::string_view provider) {
  std::string out;
  for (char c : provider) out += c == ':' ? '|' : (c == '\n' || c == '\r') ? ' ' : c;
  return out;
}

std::string Video(const BroadcastService& s) {
  std::string v = std::to_string(std::max(s.videoPid, 0));
  if (s.pcrPid >= 0 && s.pcrPid != s.videoPid) v += "+" + std::to_string(s.pcrPid);
  if (s.videoPid >= 0 && s.videoStreamType >= 0) v += "=" + std::to_string(s.videoStreamType);
  return v;
}

std::string Audio(const BroadcastService& s) {
  std::string kinds[2];
  for (const BroadcastAudio& a : s.audio) {
    std::string& list = kinds[a.dolby ? 1 : 0];
    if (!list.empty()) list += ',';
    list += std::to_string(a.pid);
    if (!a.language.empty()) list += "=" + a.language;
    if (a.streamType >= 0) list += "@" + std::to_string(a.streamType);
  }
  std::string out = kinds[0].empty() ? "0" : kinds[0];
  if (!kinds[1].empty()) out += ";" + kinds[1];
  return out;
}

std::string CaIds(const std::vector<int>& ids) {
  if (ids.empty()) return "0";
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (int id : ids) {
    if (!out.empty()) out += ',';
    std::string hex;
    for (unsigned v = static_cast<unsigned>(id) & 0xFFFF; hex.empty() || v; v >>= 4)
      hex.insert(hex.begin(), kHex[v & 15]);
    out += hex;
  }
  return out;
}

}  // namespace

std::string FormatVdrChannels(const BroadcastList& list, VdrLosses& losses) {
  std::vector<bool> served(list.transponders.size(), false);
  for (const BroadcastService& s : list.services)
    if (s.transponder < served.size()) served[s.transponder] = true;
  losses.bareTransponders = static_cast<std::size_t>(std::count(served.begin(), served.end(), false));

  std::vector<std::size_t> order(list.services.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&list](std::size_t a, std::size_t b) {
    const int x = list.services[a].channelNumber, y = list.services[b].channelNumber;
    return x > 0 && (y <= 0 || x < y);
  });
  std::string out;
  int next = 1;  // the number the reader gives the next line
  for (std::size_t i : order) {
    const BroadcastService& s = list.services[i];
    if (s.transponder >= list.transponders.size()) continue;
    const BroadcastTransponder& t = list.transponders[s.transponder];
    const bool satellite = FamilyOf(t.system) == DeliveryFamily::Satellite;
    if (s.channelNumber > next) {
      out += ":@" + std::to_string(s.channelNumber) + "\n";
      next = s.channelNumber;
    } else if (s.channelNumber > 0 && s.channelNumber < next) {
      ++losses.channelNumbers;
    }
    ++next;
    bool renamed = false;
    out += Name(s.name.empty() ? "Service " + std::to_string(s.serviceId) : s.name, renamed);
    if (renamed) ++losses.names;
    if (!s.provider.empty()) out += ";" + Provider(s.provider);
    out += ":" + Frequency(t.frequencyHz, satellite);
    out += ":" + Parameters(t);
    out += ":" + Source(t);
    const std::uint32_t rate = FamilyOf(t.system) == DeliveryFamily::Terrestrial ? 0 : t.symbolRate;
    out += ":" + std::to_string(rate % 1000 == 0 ? rate / 1000 : rate);
    out += ":" + Video(s);
    out += ":" + Audio(s);
    out += ":" + std::to_string(std::max(s.teletextPid, 0));
    out += ":" + CaIds(s.caIds);
    out += ":" + std::to_string(std::max(s.serviceId, 0));
    out += ":" + std::to_string(std::max(s.networkId, 0));
    out += ":" + std::to_string(std::max(s.transportStreamId, 0));
    out += ":0\n";
  }
  return out;
}

}  // namespace tavrenol
