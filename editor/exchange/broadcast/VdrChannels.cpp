#include "exchange/broadcast/VdrChannels.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "translation/Texts.h"

namespace tavrenol {
namespace {

using broadcast_detail::FrequencyHzByMagnitude;
using broadcast_detail::NameToUtf8;
using broadcast_detail::ParseOrbitalPosition;

constexpr int kPidNone = 8191;

bool ParseNumber(std::string_view s, std::uint64_t max, std::uint64_t& out, int base = 10) {
  if (s.empty() || s.size() > 12) return false;
  std::uint64_t v = 0;
  for (char c : s) {
    int d = -1;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    if (d < 0) return false;
    v = v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
  }
  if (v > max) return false;
  out = v;
  return true;
}

bool ParsePid(std::string_view s, int& out) {
  std::uint64_t v = 0;
  if (!ParseNumber(s, kPidNone, v)) return false;
  out = static_cast<int>(v);
  return true;
}

// Splits at sep into at most max parts (the last takes the rest).
std::vector<std::string_view> Split(std::string_view s, char sep, std::size_t max = 64) {
  std::vector<std::string_view> parts;
  std::size_t at = 0;
  while (parts.size() + 1 < max) {
    const std::size_t next = s.find(sep, at);
    if (next == std::string_view::npos) break;
    parts.push_back(s.substr(at, next - at));
    at = next + 1;
  }
  parts.push_back(s.substr(at));
  return parts;
}

std::string Quoted(std::string_view s) {
  std::string q = "\"" + NameToUtf8(s.substr(0, 40));
  if (s.size() > 40) q += "...";
  return q + "\"";
}

const char* FecText(std::uint64_t v) {
  switch (v) {
    case 0:
      return "NONE";
    case 12:
      return "1/2";
    case 23:
      return "2/3";
    case 34:
      return "3/4";
    case 35:
      return "3/5";
    case 45:
      return "4/5";
    case 56:
      return "5/6";
    case 67:
      return "6/7";
    case 78:
      return "7/8";
    case 89:
      return "8/9";
    case 910:
      return "9/10";
    case 25:
      return "2/5";
    case 999:
      return "AUTO";
    default:
      return "";
  }
}

const char* ModulationText(std::uint64_t v) {
  switch (v) {
    case 0:
    case 2:
      return "QPSK";
    case 5:
      return "8PSK";
    case 6:
      return "16APSK";
    case 7:
      return "32APSK";
    case 10:
      return "VSB8";
    case 11:
      return "VSB16";
    case 16:
      return "QAM16";
    case 32:
      return "QAM32";
    case 64:
      return "QAM64";
    case 128:
      return "QAM128";
    case 256:
      return "QAM256";
    case 999:
      return "AUTO";
    default:
      return "";
  }
}

std::string TransmissionText(std::uint64_t v) {
  if (v == 999) return "AUTO";
  if (v == 1 || v == 2 || v == 4 || v == 8 || v == 16 || v == 32) return std::to_string(v) + "K";
  return {};
}

std::string GuardText(std::uint64_t v) {
  if (v == 999) return "AUTO";
  if (v == 4 || v == 8 || v == 16 || v == 32 || v == 128) return "1/" + std::to_string(v);
  if (v == 19128) return "19/128";
  if (v == 19256) return "19/256";
  return {};
}

std::string HierarchyText(std::uint64_t v) {
  if (v == 999) return "AUTO";
  if (v == 0) return "NONE";
  if (v == 1 || v == 2 || v == 4) return std::to_string(v);
  return {};
}

std::uint32_t BandwidthHz(std::uint64_t v) {
  if (v == 1712) return 1712000;
  if (v >= 1 && v <= 10) return static_cast<std::uint32_t>(v * 1000000);
  return 0;
}

class LineParser {
 public:
  explicit LineParser(BroadcastList& list) : list_(list) {}

  void parse(std::string_view bytes) {
    list_.ok = true;
    std::size_t at = 0;
    int number = 0;
    while (at < bytes.size()) {
      std::size_t end = bytes.find('\n', at);
      if (end == std::string_view::npos) end = bytes.size();
      std::string_view line = bytes.substr(at, end - at);
      at = end + 1;
      ++number;
      while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
      if (line.empty()) continue;
      if (line.front() == ':') {
        group(line.substr(1));
        continue;
      }
      std::string why = channel(line, number);
      if (!why.empty()) list_.leftOut.push_back({number, std::move(why)});
    }
  }

 private:
  void group(std::string_view text) {
    if (text.empty() || text.front() != '@') return;
    std::size_t digits = 1;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    std::uint64_t n = 0;
    // A number below the running one changes nothing: numbers only grow.
    if (ParseNumber(text.substr(1, digits - 1), 999999, n) && static_cast<int>(n) > nextNumber_)
      nextNumber_ = static_cast<int>(n);
  }

  // Reads one channel line; returns why it was left out, or empty.
  std::string channel(std::string_view line, int number) {
    // A 14th field (a programme guide id) is seen in the wild; more than that
    // is several lines run together.
    const std::size_t fields = static_cast<std::size_t>(std::count(line.begin(), line.end(), ':')) + 1;
    if (fields < 13 || fields > 14)
      return FillText(TR_TEXT("Exchange", "%1 fields where a channel line has 13"), {std::to_string(fields)});
    const std::vector<std::string_view> f = Split(line, ':');
    BroadcastTransponder t;
    t.line = number;
    const std::string_view source = f[3];
    t.source = std::string(source);
    if (source.empty()) return TR_TEXT("Exchange", "no source");
    switch (source.front()) {
      case 'S':
      case 's':
        t.longitude = ParseOrbitalPosition(source);
        if (t.longitude < 0)
          return FillText(TR_TEXT("Exchange", "source %1 names no orbital position"), {Quoted(source)});
        t.system = DeliverySystem::DvbS;
        break;
      case 'T':
        if (source.size() != 1) return FillText(TR_TEXT("Exchange", "unknown source %1"), {Quoted(source)});
        t.system = DeliverySystem::DvbT;
        break;
      case 'C':
        if (source.size() != 1) return FillText(TR_TEXT("Exchange", "unknown source %1"), {Quoted(source)});
        t.system = DeliverySystem::DvbC;
        break;
      case 'A':
        if (source.size() != 1) return FillText(TR_TEXT("Exchange", "unknown source %1"), {Quoted(source)});
        t.system = DeliverySystem::Atsc;
        break;
      case 'I':
        return TR_TEXT("Exchange", "an IPTV channel, not a broadcast one");
      default:
        return FillText(TR_TEXT("Exchange", "unknown source %1"), {Quoted(source)});
    }
    const FamilyOfLine family = familyOf(t.system);
    std::uint64_t v = 0;
    if (!ParseNumber(f[1], 999999999999ull, v) || v == 0)
      return FillText(TR_TEXT("Exchange", "frequency %1 is not a number"), {Quoted(f[1])});
    t.frequencyHz = FrequencyHzByMagnitude(v, family == FamilyOfLine::Satellite);
    if (std::string why = parameters(f[2], family, t); !why.empty()) return why;
    if (family != FamilyOfLine::Terrestrial) {
      if (!ParseNumber(f[4], 999999, v))
        return FillText(TR_TEXT("Exchange", "symbol rate %1 is not a number"), {Quoted(f[4])});
      t.symbolRate = static_cast<std::uint32_t>(v <= 99999 ? v * 1000 : v);
    }

    BroadcastService s;
    s.line = number;
    if (std::string why = names(f[0], s); !why.empty()) return why;
    if (std::string why = video(f[5], s); !why.empty()) return why;
    if (std::string why = audio(f[6], s); !why.empty()) return why;
    const std::string_view tpid = Split(f[7], ';', 2).front();
    if (!ParsePid(Split(tpid, '=', 2).front(), s.teletextPid))
      return FillText(TR_TEXT("Exchange", "teletext PID %1"), {Quoted(f[7])});
    if (s.teletextPid == 0) s.teletextPid = -1;
    for (std::string_view ca : Split(f[8], ',')) {
      if (!ParseNumber(ca, 0xFFFF, v, 16))
        return FillText(TR_TEXT("Exchange", "CA id %1 is not a hexadecimal number"), {Quoted(ca)});
      if (v != 0) s.caIds.push_back(static_cast<int>(v));
    }
    if (!ParseNumber(f[9], 0xFFFF, v))
      return FillText(TR_TEXT("Exchange", "service id %1 is not a number"), {Quoted(f[9])});
    s.serviceId = static_cast<int>(v);
    if (!ParseNumber(f[10], 0xFFFF, v))
      return FillText(TR_TEXT("Exchange", "network id %1 is not a number"), {Quoted(f[10])});
    s.networkId = static_cast<int>(v);
    if (!ParseNumber(f[11], 0xFFFF, v))
      return FillText(TR_TEXT("Exchange", "transport stream id %1 is not a number"), {Quoted(f[11])});
    s.transportStreamId = static_cast<int>(v);
    s.channelNumber = nextNumber_++;
    s.transponder = index_.findOrAdd(list_, t);
    list_.services.push_back(std::move(s));
    return {};
  }

  enum class FamilyOfLine { Satellite, Terrestrial, Cable, Other };
  static FamilyOfLine familyOf(DeliverySystem system) {
    switch (FamilyOf(system)) {
      case DeliveryFamily::Satellite:
        return FamilyOfLine::Satellite;
      case DeliveryFamily::Terrestrial:
        return FamilyOfLine::Terrestrial;
      case DeliveryFamily::Cable:
        return FamilyOfLine::Cable;
      case DeliveryFamily::None:
        break;
    }
    return FamilyOfLine::Other;
  }

  // "HC34M2S1": a letter, then its value's digits (none for polarisation).
  static std::string parameters(std::string_view p, FamilyOfLine family, BroadcastTransponder& t) {
    std::size_t i = 0;
    while (i < p.size()) {
      const char letter = static_cast<char>(p[i] >= 'a' && p[i] <= 'z' ? p[i] - 'a' + 'A' : p[i]);
      std::size_t end = i + 1;
      while (end < p.size() && p[end] >= '0' && p[end] <= '9') ++end;
      const std::string_view digits = p.substr(i + 1, end - i - 1);
      std::uint64_t v = 0;
      const bool hasValue = ParseNumber(digits, 99999999, v);
      if (!(letter >= 'A' && letter <= 'Z') || (!digits.empty() && !hasValue))
        return FillText(TR_TEXT("Exchange", "parameters %1 cannot be read"), {Quoted(p)});
      switch (letter) {
        case 'H':
        case 'V':
        case 'L':
        case 'R':
          if (family == FamilyOfLine::Satellite) t.polarization = letter;
          break;
        case 'C':
          if (hasValue) t.fec = FecText(v);
          break;
        case 'M':
          if (hasValue) t.modulation = ModulationText(v);
          break;
        case 'S':
          if (hasValue && v == 1) {
            if (t.system == DeliverySystem::DvbS) t.system = DeliverySystem::DvbS2;
            if (t.system == DeliverySystem::DvbT) t.system = DeliverySystem::DvbT2;
          }
          break;
        case 'P':
          if (hasValue) (family == FamilyOfLine::Terrestrial ? t.plpId : t.streamId) = static_cast<int>(v);
          break;
        case 'B':
          if (hasValue) t.bandwidthHz = BandwidthHz(v);
          break;
        case 'T':
          if (hasValue) t.transmissionMode = TransmissionText(v);
          break;
        case 'G':
          if (hasValue) t.guardInterval = GuardText(v);
          break;
        case 'Y':
          if (hasValue) t.hierarchy = HierarchyText(v);
          break;
        default:
          break;  // inversion, roll-off, low-priority rate and the like: nothing to hold them
      }
      i = end;
    }
    // A stream id only means something on a second-generation system.
    if (t.system == DeliverySystem::DvbS) t.streamId = -1;
    if (t.system == DeliverySystem::DvbT) t.plpId = -1;
    return {};
  }

  static std::string names(std::string_view field, BroadcastService& s) {
    const std::size_t semi = field.find(';');
    std::string_view name = field.substr(0, semi);
    const std::string_view provider =
        semi == std::string_view::npos ? std::string_view() : field.substr(semi + 1);
    // "name,short name": the short name is for small displays.
    if (const std::size_t comma = name.find(','); comma != std::string_view::npos && comma > 0)
      name = name.substr(0, comma);
    // A bar stands for a colon, which the line cannot hold.
    const auto restore = [](std::string_view t) {
      std::string out = NameToUtf8(t);
      for (char& c : out)
        if (c == '|') c = ':';
      return out;
    };
    s.name = restore(name);
    s.provider = restore(provider);
    if (s.name.empty()) return TR_TEXT("Exchange", "no name");
    return {};
  }

  // "5111", "5111=27", "5111+5110=27": the video PID, its PCR PID, its type.
  static std::string video(std::string_view field, BroadcastService& s) {
    const std::vector<std::string_view> typed = Split(field, '=', 2);
    const std::vector<std::string_view> pids = Split(typed[0], '+', 2);
    int pid = 0;
    if (!ParsePid(pids[0], pid))
      return FillText(TR_TEXT("Exchange", "video PID %1 cannot be read"), {Quoted(field)});
    // 0 and 1 stand for no video (radio and data services).
    if (pid > 1 && pid < kPidNone) s.videoPid = pid;
    if (pids.size() == 2) {
      int pcr = 0;
      if (!ParsePid(pids[1], pcr))
        return FillText(TR_TEXT("Exchange", "PCR PID %1 cannot be read"), {Quoted(field)});
      s.pcrPid = pcr;
    } else if (s.videoPid >= 0) {
      s.pcrPid = s.videoPid;
    }
    if (typed.size() == 2) {
      std::uint64_t type = 0;
      if (!ParseNumber(typed[1], 255, type))
        return FillText(TR_TEXT("Exchange", "video type %1 cannot be read"), {Quoted(field)});
      s.videoStreamType = static_cast<int>(type);
    }
    return {};
  }

  // "5112=deu@3,5113=eng;5116=deu@106": plain audio, then Dolby after ";".
  static std::string audio(std::string_view field, BroadcastService& s) {
    const std::vector<std::string_view> kinds = Split(field, ';', 2);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      if (kinds[k].empty()) continue;
      for (std::string_view entry : Split(kinds[k], ',')) {
        BroadcastAudio a;
        a.dolby = k == 1;
        const std::vector<std::string_view> typed = Split(entry, '@', 2);
        const std::vector<std::string_view> lang = Split(typed[0], '=', 2);
        if (!ParsePid(lang[0], a.pid))
          return FillText(TR_TEXT("Exchange", "audio PID %1 cannot be read"), {Quoted(entry)});
        if (lang.size() == 2) a.language = std::string(lang[1].substr(0, 8));
        if (typed.size() == 2) {
          std::uint64_t type = 0;
          if (!ParseNumber(typed[1], 255, type))
            return FillText(TR_TEXT("Exchange", "audio type %1 cannot be read"), {Quoted(entry)});
          a.streamType = static_cast<int>(type);
        }
        if (a.pid > 0 && a.pid < kPidNone && s.audio.size() < 32) s.audio.push_back(std::move(a));
      }
    }
    return {};
  }

  BroadcastList& list_;
  broadcast_detail::TransponderIndex index_;
  int nextNumber_ = 1;
};

}  // namespace

void ParseVdrChannels(std::string_view bytes, BroadcastList& list) {
  LineParser(list).parse(bytes);
}

}  // namespace tavrenol
