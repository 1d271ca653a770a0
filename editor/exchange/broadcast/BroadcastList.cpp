#include "exchange/broadcast/BroadcastList.h"

#include <algorithm>

#include "exchange/CodePage.h"
#include "exchange/FileBytes.h"
#include "exchange/broadcast/LibDvbFiles.h"
#include "exchange/broadcast/VdrChannels.h"
#include "model/TextRules.h"
#include "translation/Texts.h"

namespace tavrenol {

const char* DeliverySystemName(DeliverySystem system) {
  switch (system) {
    case DeliverySystem::DvbS:
      return "DVB-S";
    case DeliverySystem::DvbS2:
      return "DVB-S2";
    case DeliverySystem::DvbT:
      return "DVB-T";
    case DeliverySystem::DvbT2:
      return "DVB-T2";
    case DeliverySystem::DvbC:
      return "DVB-C";
    case DeliverySystem::Atsc:
      return "ATSC";
    case DeliverySystem::IsdbT:
      return "ISDB-T";
    case DeliverySystem::Other:
      return "other";
    case DeliverySystem::Unknown:
      break;
  }
  return "unknown";
}

DeliveryFamily FamilyOf(DeliverySystem system) {
  switch (system) {
    case DeliverySystem::DvbS:
    case DeliverySystem::DvbS2:
      return DeliveryFamily::Satellite;
    case DeliverySystem::DvbT:
    case DeliverySystem::DvbT2:
      return DeliveryFamily::Terrestrial;
    case DeliverySystem::DvbC:
      return DeliveryFamily::Cable;
    default:
      return DeliveryFamily::None;
  }
}

const char* BroadcastFormatName(BroadcastFormat format) {
  switch (format) {
    case BroadcastFormat::Dvbv5:
      return "DVBv5";
    case BroadcastFormat::Channel:
      return "channel";
    case BroadcastFormat::Zap:
      return "zap";
    case BroadcastFormat::Vdr:
      return "VDR";
    case BroadcastFormat::Unknown:
      break;
  }
  return "unknown";
}

namespace broadcast_detail {

namespace {

// Code points of a valid UTF-8 text, or false when one lies above U+00FF.
bool AllLatin1(std::string_view utf8, std::string& bytes) {
  bytes.clear();
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      bytes.push_back(static_cast<char>(c));
    } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
      bytes.push_back(
          static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F)));
      ++i;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string NameToUtf8(std::string_view bytes) {
  if (!IsValidUtf8(bytes)) return Windows1252ToUtf8(bytes);
  // "MÃ¼nchen": UTF-8 read as Latin-1 and written as UTF-8 again. Undone
  // only when the result is itself valid UTF-8 with a character beyond ASCII.
  std::string once;
  if (AllLatin1(bytes, once) && once.size() < bytes.size() && IsValidUtf8(once) &&
      std::any_of(once.begin(), once.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    return once;
  return std::string(bytes);
}

std::uint64_t FrequencyHzByMagnitude(std::uint64_t value, bool satellite) {
  if (satellite) return value <= 99999 ? value * 1000000 : value * 1000;
  if (value <= 9999) return value * 1000000;
  if (value <= 9999999) return value * 1000;
  return value;
}

std::size_t TransponderIndex::findOrAdd(BroadcastList& list, const BroadcastTransponder& t, bool* added) {
  // A receiver tunes input stream 0 when told none: one single stream.
  const int stream = t.streamId == 0 || t.streamId >= 256 ? -1 : t.streamId;
  Key key{static_cast<int>(FamilyOf(t.system)), t.frequencyHz, t.polarization, stream, t.plpId, t.source};
  auto [it, fresh] = index_.emplace(std::move(key), list.transponders.size());
  if (fresh) list.transponders.push_back(t);
  if (added) *added = fresh;
  return it->second;
}

int ParseOrbitalPosition(std::string_view text) {
  if (!text.empty() && (text.front() == 'S' || text.front() == 's')) text.remove_prefix(1);
  if (text.size() < 2) return -1;
  const char side = LowerAscii(text.back());
  if (side != 'e' && side != 'w') return -1;
  text.remove_suffix(1);
  int tenths = 0;
  int digits = 0;
  int decimals = -1;
  for (char c : text) {
    if (c == '.' && decimals < 0) {
      decimals = 0;
    } else if (c >= '0' && c <= '9') {
      if (decimals >= 1) return -1;  // one decimal at most
      tenths = tenths * 10 + (c - '0');
      ++digits;
      if (decimals >= 0) ++decimals;
      if (tenths > 18000) return -1;
    } else {
      return -1;
    }
  }
  if (digits == 0 || decimals == 0) return -1;
  if (decimals < 0) tenths *= 10;
  if (tenths > 1800) return -1;
  return side == 'w' ? (3600 - tenths) % 3600 : tenths;
}

}  // namespace broadcast_detail

namespace {

bool IsChannelToken(std::string_view t) {
  static constexpr std::string_view kSystems[] = {"S", "S1", "S2", "T", "T2", "C", "A", "I"};
  return std::find(std::begin(kSystems), std::end(kSystems), t) != std::end(kSystems);
}

// A source field of a VDR line: "S19.2E", "S", "C", "T", "A", "I".
bool IsVdrSource(std::string_view s) {
  if (s.empty()) return false;
  if (s.size() == 1) return std::string_view("SCTAIsct").find(s.front()) != std::string_view::npos;
  return (s.front() == 'S' || s.front() == 's') && broadcast_detail::ParseOrbitalPosition(s) >= 0;
}

BroadcastFormat LineFormat(std::string_view line) {
  if (line.front() == '[') return BroadcastFormat::Dvbv5;
  if (line.front() == ':') return BroadcastFormat::Vdr;  // a group line
  const std::size_t space = line.find_first_of(" \t");
  if (space != std::string_view::npos && IsChannelToken(line.substr(0, space)) &&
      line.find(':') == std::string_view::npos)
    return BroadcastFormat::Channel;
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (fields.size() < 20) {
    const std::size_t colon = line.find(':', at);
    fields.push_back(line.substr(at, colon == std::string_view::npos ? colon : colon - at));
    if (colon == std::string_view::npos) break;
    at = colon + 1;
  }
  if (fields.size() >= 13 && IsVdrSource(fields[3])) return BroadcastFormat::Vdr;
  if (fields.size() >= 6 && fields.size() <= 13) return BroadcastFormat::Zap;
  return BroadcastFormat::Unknown;
}

std::string FileName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

BroadcastFormat DetectBroadcastFormat(std::string_view bytes) {
  if (bytes.find('\0') != std::string_view::npos) return BroadcastFormat::Unknown;
  // The first lines that say something decide; a corrupt line further down
  // is the reader's to report.
  std::size_t at = 0;
  int looked = 0;
  while (at < bytes.size() && looked < 40) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = Trimmed(bytes.substr(at, end - at), kLineBlanks);
    at = end + 1;
    if (line.empty() || line.front() == '#') continue;
    ++looked;
    const BroadcastFormat f = LineFormat(line);
    if (f != BroadcastFormat::Unknown) return f;
  }
  return BroadcastFormat::Unknown;
}

BroadcastList ReadBroadcastListFromBytes(std::string_view bytes, std::string_view name,
                                         std::size_t maxEntries) {
  BroadcastList list;
  list.name = FileName(name);
  const auto refuse = [&](const std::string& why) {
    list.message = list.name + ": " + why;
    return list;
  };
  if (bytes.size() > kBroadcastMaxFileBytes)
    return refuse(FillText(TR_TEXT("Exchange", "the file is larger than any channel list (%1 MiB at most)"),
                           {std::to_string(kBroadcastMaxFileBytes >> 20)}));
  // Text files have no NUL bytes and few control characters.
  std::size_t controls = 0;
  for (char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (u == 0) return refuse(TR_TEXT("Exchange", "binary data, not a scan table or channel list"));
    if (u < 0x20 && u != '\n' && u != '\r' && u != '\t') ++controls;
  }
  if (controls > bytes.size() / 100)
    return refuse(TR_TEXT("Exchange", "binary data, not a scan table or channel list"));
  list.format = DetectBroadcastFormat(bytes);
  switch (list.format) {
    case BroadcastFormat::Vdr:
      ParseVdrChannels(bytes, list);
      break;
    case BroadcastFormat::Dvbv5:
    case BroadcastFormat::Channel:
    case BroadcastFormat::Zap:
      ReadWithLibdvbv5(bytes, list, maxEntries);
      break;
    case BroadcastFormat::Unknown:
      return refuse(TR_TEXT("Exchange", "not a scan table or channel list (DVBv5, channel, zap or VDR)"));
  }
  if (!list.ok) return list;
  if (list.transponders.empty() && list.services.empty()) {
    list.ok = false;
    list.message = FillText(TR_TEXT("Exchange", "%1: no transponder or service could be read"), {list.name});
  }
  return list;
}

BroadcastList ReadBroadcastList(const std::string& path, std::size_t maxEntries) {
  std::string bytes;
  if (!ReadFileBytes(path, kBroadcastMaxFileBytes, bytes)) {
    BroadcastList list;
    list.name = FileName(path);
    list.message =
        FillText(TR_TEXT("Exchange", "%1: cannot be read, or larger than any channel list (%2 MiB at most)"),
                 {list.name, std::to_string(kBroadcastMaxFileBytes >> 20)});
    return list;
  }
  return ReadBroadcastListFromBytes(bytes, path, maxEntries);
}

}  // namespace tavrenol
