// Broadcast files read into a neutral form: the transponders and services of
// a Linux DVB scan table or channel list, before any template is involved.
// BroadcastImport.h maps this form into records.
//
// Formats, recognised by content:
//   DVBv5   "[name]" sections of "KEY = value" lines: scan tables and
//           channel files (read by libdvbv5)
//   channel one transponder a line, "S 11362000 H 22000000 2/3": legacy
//           scan tables (read by libdvbv5)
//   zap     "name:frequency:...:vpid:apid:sid" (read by libdvbv5)
//   VDR     "name;provider:frequency:parameters:source:symbolrate:VPID:
//           APID:TPID:CAID:SID:NID:TID:RID" (read by our own parser)
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "model/Outcome.h"

namespace tavrenol {

enum class DeliverySystem { Unknown, DvbS, DvbS2, DvbT, DvbT2, DvbC, Atsc, IsdbT, Other };
enum class DeliveryFamily { None, Satellite, Terrestrial, Cable };

const char* DeliverySystemName(DeliverySystem system);  // "DVB-S2"
DeliveryFamily FamilyOf(DeliverySystem system);

enum class BroadcastFormat { Unknown, Dvbv5, Channel, Zap, Vdr };
const char* BroadcastFormatName(BroadcastFormat format);

// Tuning values in neutral spellings; empty texts and -1 numbers are unknown.
struct BroadcastTransponder {
  DeliverySystem system = DeliverySystem::Unknown;
  std::uint64_t frequencyHz = 0;
  std::uint32_t symbolRate = 0;  // symbols per second
  char polarization = 0;         // 'H', 'V', 'L', 'R'
  std::string fec;               // "2/3", "AUTO", "NONE"
  std::string modulation;        // "QPSK", "8PSK", "16APSK", "32APSK", "QAM16".."QAM256", "VSB8", "AUTO"
  int streamId = -1;             // satellite input stream
  int plsMode = -1;              // 0 root, 1 gold
  int plsCode = -1;
  std::uint32_t bandwidthHz = 0;
  std::string transmissionMode;  // "2K", "8K", "AUTO"
  std::string guardInterval;     // "1/8", "19/128", "AUTO"
  std::string hierarchy;         // "NONE", "1", "2", "4", "AUTO"
  int plpId = -1;                // terrestrial physical layer pipe
  std::string source;            // as the list gives it: "S19.2E", "C", "T"
  int longitude = -1;            // tenths of a degree east, 0-3599, when the source names one
  int line = 0;                  // first line that named this transponder
};

struct BroadcastAudio {
  int pid = 0;
  int streamType = -1;
  std::string language;
  bool dolby = false;
};

struct BroadcastService {
  std::size_t transponder = 0;  // index into BroadcastList::transponders
  int serviceId = -1;
  std::string name;  // UTF-8
  std::string provider;
  int videoPid = -1;
  int videoStreamType = -1;
  int pcrPid = -1;
  std::vector<BroadcastAudio> audio;
  int teletextPid = -1;
  std::vector<int> caIds;
  int networkId = -1;
  int transportStreamId = -1;
  int channelNumber = 0;  // 0 = the list gives none
  int line = 0;
};

struct LeftOutLine {
  int line = 0;  // 1-based; 0 when no single line is to blame
  std::string reason;
};

// An entry naming a carrier an earlier entry of the list named.
struct RepeatedEntry {
  int line = 0;
  int firstLine = 0;
};

// message: why the file was refused; names the file.
struct BroadcastList : Outcome {
  std::string name;  // the file's name without folder: "Astra-19.2E"
  BroadcastFormat format = BroadcastFormat::Unknown;
  std::vector<BroadcastTransponder> transponders;
  std::vector<BroadcastService> services;
  std::vector<LeftOutLine> leftOut;
  std::vector<RepeatedEntry> repeats;
};

// Far above any real list (the largest known ones are below 1 MiB).
inline constexpr std::size_t kBroadcastMaxFileBytes = 8u << 20;

// The format of a file's content; Unknown when it is none of them.
BroadcastFormat DetectBroadcastFormat(std::string_view bytes);

// Reads a scan table or channel list. A file that is too large, binary, or
// not one of the formats is refused (ok false, message naming the file);
// otherwise every line that cannot be taken is listed in leftOut. A list of
// the formats the DVB library reads with more than maxEntries entries (0:
// any number) is refused before the library spends memory on each.
BroadcastList ReadBroadcastList(const std::string& path, std::size_t maxEntries = 0);
// The same from bytes already read; name stands for the file in messages.
BroadcastList ReadBroadcastListFromBytes(std::string_view bytes, std::string_view name,
                                         std::size_t maxEntries = 0);

// Shared by the readers.
namespace broadcast_detail {
// Texts from files of unknown code page as UTF-8: Latin-1 (Windows-1252)
// converted, UTF-8 encoded twice decoded once.
std::string NameToUtf8(std::string_view bytes);
// Frequencies by magnitude, as lists mix units. Satellite: up to 99999 MHz,
// else kHz. Others: up to 9999 MHz, up to 9999999 kHz, else Hz (no
// broadcast lies below 10 MHz).
std::uint64_t FrequencyHzByMagnitude(std::uint64_t value, bool satellite);
// Finds the transponder equal to t in a list (same delivery family,
// frequency, polarisation, stream and source; input stream 0 and none are
// one) or appends it; returns its index. added: whether it was appended.
class TransponderIndex {
 public:
  std::size_t findOrAdd(BroadcastList& list, const BroadcastTransponder& t, bool* added = nullptr);

 private:
  using Key = std::tuple<int, std::uint64_t, char, int, int, std::string>;
  std::map<Key, std::size_t> index_;
};
// Orbital position in tenths east from "19.2E", "30W", "S19.2E"; -1 if none.
int ParseOrbitalPosition(std::string_view text);
}  // namespace broadcast_detail

}  // namespace tavrenol
