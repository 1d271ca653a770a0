#include "exchange/broadcast/LibDvbFiles.h"

#include <fcntl.h>
#include <libdvbv5/countries.h>
#include <libdvbv5/dvb-fe.h>
#include <libdvbv5/dvb-file.h>
#include <libdvbv5/dvb-v5-std.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "model/TextRules.h"
#include "replacement/ReplacementFile.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

using broadcast_detail::FrequencyHzByMagnitude;
using broadcast_detail::NameToUtf8;

// The library formats a value it refuses, with its key, into a fixed
// buffer of 80 bytes (an overflow, which aborts): a value it looks up in a
// table must be one of its names, and anything it quotes stays this short.
constexpr std::size_t kMaxValueChars = 24;
// The library stores an entry's settings in a fixed array without looking
// at its end, and adds a few of its own.
constexpr int kMaxEntrySettings = DTV_MAX_COMMAND / 2;
// Items of one PID list; a service has a handful.
constexpr std::size_t kMaxListItems = 64;
// Each refused line costs a reading of the whole file.
constexpr int kMaxRefusedLines = 100;

bool IsPlainAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) return false;
  return true;
}

std::vector<std::string_view> SplitOn(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  std::size_t at = 0;
  for (;;) {
    const std::size_t next = s.find(sep, at);
    parts.push_back(s.substr(at, next == std::string_view::npos ? next : next - at));
    if (next == std::string_view::npos) return parts;
    at = next + 1;
  }
}

std::vector<std::string_view> Tokens(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  while (at < s.size()) {
    while (at < s.size() && (s[at] == ' ' || s[at] == '\t')) ++at;
    std::size_t end = at;
    while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
    if (end > at) out.push_back(s.substr(at, end - at));
    at = end;
  }
  return out;
}

// What a DVBv5 key takes, as the library's parser reads it.
enum class KeyKind { Unknown, Number, Numbers, Name, Country, Text };

struct KeyRule {
  KeyKind kind = KeyKind::Unknown;
  const char* const* names = nullptr;  // for Name: the accepted spellings, ending in null
};

bool SameKey(std::string_view key, const char* known) {
  return known && EqualsIgnoringCase(key, known);
}

bool IsHexDigits(std::string_view s) {
  if (s.empty() || s.size() > 4) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The keys the library's parser knows, looked up in its own tables so that
// a name it takes is never refused and one it refuses never reaches it.
KeyRule RuleFor(std::string_view key) {
  for (std::size_t i = 0; i < std::size(dvb_v5_name); ++i)
    if (SameKey(key, dvb_v5_name[i])) {
      const char* const* names = dvb_attr_names(static_cast<int>(i));
      if (names && *names) return {KeyKind::Name, names};
      return {KeyKind::Number};
    }
  // PLS_CODE and PLS_MODE are in shipped tables; the library passes over them.
  for (const char* k : {"SERVICE_ID", "NETWORK_ID", "TRANSPORT_ID", "SAT_NUMBER", "FREQ_BPF", "DISEQC_WAIT",
                        "PLS_CODE", "PLS_MODE"})
    if (SameKey(key, k)) return {KeyKind::Number};
  if (SameKey(key, "VCHANNEL") || SameKey(key, "LNB")) return {KeyKind::Text};
  if (SameKey(key, "COUNTRY")) return {KeyKind::Country};
  if (SameKey(key, "VIDEO_PID") || SameKey(key, "AUDIO_PID")) return {KeyKind::Numbers};
  if (SameKey(key, "POLARIZATION")) return {KeyKind::Name, dvb_sat_pol_name};
  if (key.size() > 4 && EqualsIgnoringCase(key.substr(0, 4), "PID_") && IsHexDigits(key.substr(4)))
    return {KeyKind::Numbers};
  for (int i = 0; i < DTV_USER_NAME_SIZE; ++i)
    if (SameKey(key, dvb_user_name[i])) return {KeyKind::Number};
  return {};
}

// A decimal the library's atol reads whole: a sign at most, ten digits.
bool IsNumber(std::string_view s) {
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
  if (s.empty() || s.size() > 10) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// A value as a reason shows it: its start only.
std::string Shown(std::string_view value) {
  if (value.size() <= kMaxValueChars) return std::string(value);
  return std::string(value.substr(0, kMaxValueChars)) + "...";
}

// Why value does not fit the key's rule; empty when it does.
std::string ValueWhy(std::string_view key, std::string_view value, const KeyRule& rule) {
  if (rule.kind != KeyKind::Numbers && value.size() > kMaxValueChars)
    return FillText(TR_TEXT("Exchange", "value of %1 too long"), {key});
  switch (rule.kind) {
    case KeyKind::Number:
      if (IsNumber(value)) return {};
      return FillText(TR_TEXT("Exchange", "%1 takes a number, not \"%2\""), {key, Shown(value)});
    case KeyKind::Numbers: {
      std::size_t count = 0;
      for (std::string_view item : Tokens(value)) {
        if (!IsNumber(item))
          return FillText(TR_TEXT("Exchange", "%1 takes numbers, not \"%2\""), {key, Shown(item)});
        if (++count > kMaxListItems)
          return FillText(TR_TEXT("Exchange", "more than %1 numbers for %2"),
                          {std::to_string(kMaxListItems), key});
      }
      return {};
    }
    case KeyKind::Name:
      for (const char* const* name = rule.names; *name; ++name)
        if (EqualsIgnoringCase(value, *name)) return {};
      break;
    case KeyKind::Country:
      if (value.size() <= 3 && dvb_country_a2_to_id(std::string(value).c_str()) != COUNTRY_UNKNOWN) return {};
      break;
    case KeyKind::Text:
      return {};
    case KeyKind::Unknown:
      break;
  }
  return FillText(TR_TEXT("Exchange", "\"%1\" is not a value %2 takes"), {Shown(value), key});
}

// The text handed to the library, line by line, with the lines left out
// turned into comments so that its line numbers stay ours.
struct Prepared {
  std::vector<std::string> lines;
  std::vector<int> entryLines;  // the line of each entry the library will make
  std::vector<ZapLine> zapLines;
  std::uint32_t delsys = 0;
};

class Preparer {
 public:
  Preparer(BroadcastList& list, std::size_t maxEntries) : list_(list), maxEntries_(maxEntries) {}

  // False when the list is refused as a whole (list.message set when it
  // has too many entries).
  bool prepare(std::string_view bytes, Prepared& out) {
    std::size_t at = 0;
    int zapFields = 0;
    while (at < bytes.size()) {
      std::size_t end = bytes.find('\n', at);
      if (end == std::string_view::npos) end = bytes.size();
      std::string_view raw = bytes.substr(at, end - at);
      at = end + 1;
      if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
      const int number = static_cast<int>(out.lines.size()) + 1;
      const std::string_view line = Trimmed(raw, kLineBlanks);
      out.lines.emplace_back(raw);
      if (line.empty() || line.front() == '#') continue;
      std::string why;
      switch (list_.format) {
        case BroadcastFormat::Channel:
          why = channelLine(line);
          if (why.empty()) out.entryLines.push_back(number);
          break;
        case BroadcastFormat::Dvbv5:
          why = dvbv5Line(line, number, out);
          break;
        case BroadcastFormat::Zap:
          why = zapLine(line, number, zapFields, out);
          break;
        default:
          return false;
      }
      if (!why.empty()) {
        list_.leftOut.push_back({number, why});
        out.lines.back() = "#";
      }
      // The library spends kilobytes on each entry: count before it does.
      // A line left out counts too, as its reason is kept and shown.
      if (maxEntries_ && out.entryLines.size() + list_.leftOut.size() > maxEntries_) {
        list_.leftOut.clear();
        list_.message =
            FillText(TR_TEXT("Exchange", "%1: more than %2 entries, twice what the template holds"),
                     {list_.name, std::to_string(maxEntries_)});
        return false;
      }
    }
    if (list_.format == BroadcastFormat::Zap) {
      switch (zapFields) {
        case 13:
          out.delsys = SYS_DVBT;
          break;
        case 9:
          out.delsys = SYS_DVBC_ANNEX_A;
          break;
        case 8:
        case 7:
          out.delsys = SYS_DVBS;
          break;
        case 6:
          out.delsys = SYS_ATSC;
          break;
        default:
          break;
      }
    }
    return true;
  }

 private:
  static std::string channelLine(std::string_view line) {
    if (!IsPlainAscii(line)) return TR_TEXT("Exchange", "characters a scan table line cannot hold");
    const std::vector<std::string_view> t = Tokens(line);
    static constexpr std::string_view kSystems[] = {"S", "S1", "S2", "T", "T2", "C", "A"};
    if (std::find(std::begin(kSystems), std::end(kSystems), t.front()) == std::end(kSystems))
      return FillText(TR_TEXT("Exchange", "unknown delivery system \"%1\""),
                      {t.front().substr(0, kMaxValueChars)});
    if (t.size() > 16)
      return FillText(TR_TEXT("Exchange", "%1 values, more than a scan table line has"),
                      {std::to_string(t.size())});
    for (std::string_view v : t)
      if (v.size() > kMaxValueChars)
        return FillText(TR_TEXT("Exchange", "value \"%1...\" too long"), {v.substr(0, kMaxValueChars)});
    // The frequency and the symbol rate (a satellite's after its
    // polarisation, a cable's next) are numbers; atol reads a word as 0.
    const std::size_t rate = t.front().starts_with("S") ? 3 : t.front() == "C" ? 2 : 0;
    if (t.size() > 1 && !IsNumber(t[1]))
      return FillText(TR_TEXT("Exchange", "%1 takes a number, not \"%2\""), {"FREQUENCY", t[1]});
    if (rate && t.size() > rate && !IsNumber(t[rate]))
      return FillText(TR_TEXT("Exchange", "%1 takes a number, not \"%2\""), {"SYMBOL_RATE", t[rate]});
    return {};
  }

  std::string dvbv5Line(std::string_view line, int number, Prepared& out) {
    if (line.front() == '[') {
      inSection_ = true;
      settings_ = 0;
      out.entryLines.push_back(number);
      return {};
    }
    if (!inSection_) return TR_TEXT("Exchange", "a value outside any [section]");
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return TR_TEXT("Exchange", "not a KEY = value line");
    const std::string_view key = Trimmed(line.substr(0, eq), kLineBlanks);
    const std::string_view value = Trimmed(line.substr(eq + 1), kLineBlanks);
    if (key.empty() || key.size() > 32 || !IsPlainAscii(key))
      return TR_TEXT("Exchange", "not a KEY = value line");
    const KeyRule rule = RuleFor(key);
    if (rule.kind == KeyKind::Unknown) return FillText(TR_TEXT("Exchange", "unknown key %1"), {key});
    if (!IsPlainAscii(value)) return FillText(TR_TEXT("Exchange", "characters %1 cannot hold"), {key});
    std::string why = ValueWhy(key, value, rule);
    if (!why.empty()) return why;
    if (++settings_ > kMaxEntrySettings)
      return FillText(TR_TEXT("Exchange", "more than %1 settings in one entry"),
                      {std::to_string(kMaxEntrySettings)});
    // The library cuts the last character off a key that meets its "=", so
    // it is handed the one spelling it reads as written.
    std::string canonical = "\t";
    canonical += key;
    canonical += " = ";
    canonical += value;
    out.lines.back() = std::move(canonical);
    return {};
  }

  std::string zapLine(std::string_view line, int number, int& fields, Prepared& out) {
    std::vector<std::string_view> f = SplitOn(line, ':');
    const int n = static_cast<int>(f.size());
    if (fields == 0) {
      if (n != 6 && n != 7 && n != 8 && n != 9 && n != 13)
        return FillText(TR_TEXT("Exchange", "%1 fields where a zap line has 6, 7, 8, 9 or 13"),
                        {std::to_string(n)});
      fields = n;
    }
    if (n != fields)
      return FillText(TR_TEXT("Exchange", "%1 fields where this list has %2"),
                      {std::to_string(n), std::to_string(fields)});
    for (std::size_t i = 1; i < f.size(); ++i) {
      if (!IsPlainAscii(f[i])) return TR_TEXT("Exchange", "characters a zap line cannot hold");
      if (f[i].size() > kMaxValueChars)
        return FillText(TR_TEXT("Exchange", "value \"%1...\" too long"), {f[i].substr(0, kMaxValueChars)});
    }
    // The frequency and the trailing PIDs and service id are numbers in
    // every zap line; the library's field splitting would also close up an
    // empty one and shift the rest.
    for (int i : {1, n - 3, n - 2, n - 1})
      if (!IsNumber(f[static_cast<std::size_t>(i)]))
        return FillText(TR_TEXT("Exchange", "field %1 takes a number, not \"%2\""),
                        {std::to_string(i + 1), f[static_cast<std::size_t>(i)]});
    ZapLine z;
    z.line = number;
    if (n == 8 || n == 7) {
      const char p = f[2].empty() ? 0 : static_cast<char>(f[2].front() & ~0x20);
      if (f[2].size() != 1 || (p != 'H' && p != 'V' && p != 'L' && p != 'R'))
        return FillText(TR_TEXT("Exchange", "polarisation \"%1\" is not H, V, L or R"), {f[2]});
      z.polarization = p;
    }
    if (n == 8) {
      // name:frequency:polarisation:satellite number:symbol rate:vpid:apid:sid.
      // The library knows the line without the satellite number only.
      std::string rewritten;
      for (std::size_t i = 0; i < f.size(); ++i) {
        if (i == 3) continue;
        if (!rewritten.empty() || i > 0) rewritten += ':';
        rewritten += f[i];
      }
      out.lines.back() = std::move(rewritten);
    }
    out.zapLines.push_back(z);
    out.entryLines.push_back(number);
    return {};
  }

  BroadcastList& list_;
  std::size_t maxEntries_;
  bool inSection_ = false;
  int settings_ = 0;  // key lines of the current DVBv5 entry
};

// An anonymous in-memory file with a path the library can open.
class MemoryFile {
 public:
  explicit MemoryFile(const std::string& text) {
    fd_ = memfd_create("tavrenol-broadcast", MFD_CLOEXEC);
    if (fd_ < 0) return;
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = write(fd_, text.data() + done, text.size() - done);
      if (n <= 0) {
        close(fd_);
        fd_ = -1;
        return;
      }
      done += static_cast<std::size_t>(n);
    }
    path_ = "/proc/self/fd/" + std::to_string(fd_);
  }
  ~MemoryFile() {
    if (fd_ >= 0) close(fd_);
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  bool ok() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
  std::string path_;
};

// The library reports on standard error; its words are caught so that they
// can be told with the line they concern instead of landing on a terminal.
std::mutex gStderrMutex;

// Runs call with the library's messages on standard error caught into
// errors (their first 4 KiB, as UTF-8), not shown.
template <typename Call>
auto CapturingErrors(std::string& errors, Call&& call) {
  std::lock_guard<std::mutex> lock(gStderrMutex);
  MemoryFile log("");
  std::fflush(stderr);
  const int saved = log.ok() ? dup(2) : -1;
  if (saved >= 0) dup2(log.fd(), 2);
  auto result = call();
  if (saved >= 0) {
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    char buffer[4096];
    const ssize_t n = pread(log.fd(), buffer, sizeof buffer, 0);
    // The words may quote bytes of the file.
    if (n > 0) errors = NameToUtf8(std::string_view(buffer, static_cast<std::size_t>(n)));
  }
  return result;
}

dvb_file* ReadCapturingErrors(const std::string& path, std::uint32_t delsys, dvb_file_formats format,
                              std::string& errors) {
  return CapturingErrors(errors, [&] { return dvb_read_file_format(path.c_str(), delsys, format); });
}

// "ERROR value FOO is invalid for DELIVERY_SYSTEM while parsing line 3 of
// /proc/self/fd/7": the line, and the words without the file.
int BlamedLine(std::string& message) {
  const std::size_t newline = message.find('\n');
  if (newline != std::string::npos) message.resize(newline);
  if (message.starts_with("ERROR ")) message.erase(0, 6);
  const std::size_t at = message.find(" while parsing line ");
  if (at == std::string::npos) return 0;
  const int line = std::atoi(message.c_str() + at + 20);
  message.resize(at);
  return line;
}

DeliverySystem SystemOf(std::uint32_t v) {
  switch (v) {
    case SYS_DVBS:
      return DeliverySystem::DvbS;
    case SYS_DVBS2:
      return DeliverySystem::DvbS2;
    case SYS_DVBT:
      return DeliverySystem::DvbT;
    case SYS_DVBT2:
      return DeliverySystem::DvbT2;
    case SYS_DVBC_ANNEX_A:
    case SYS_DVBC_ANNEX_C:
      return DeliverySystem::DvbC;
    case SYS_ATSC:
    case SYS_DVBC_ANNEX_B:
      return DeliverySystem::Atsc;
    case SYS_ISDBT:
      return DeliverySystem::IsdbT;
    default:
      return DeliverySystem::Other;
  }
}

// Library codes and the readers' neutral spellings, both ways.
struct Code {
  std::uint32_t value;
  std::string_view text;
};

constexpr Code kFecCodes[] = {{FEC_NONE, "NONE"}, {FEC_1_2, "1/2"},   {FEC_2_3, "2/3"}, {FEC_3_4, "3/4"},
                              {FEC_4_5, "4/5"},   {FEC_5_6, "5/6"},   {FEC_6_7, "6/7"}, {FEC_7_8, "7/8"},
                              {FEC_8_9, "8/9"},   {FEC_AUTO, "AUTO"}, {FEC_3_5, "3/5"}, {FEC_9_10, "9/10"},
                              {FEC_2_5, "2/5"}};
constexpr Code kModulationCodes[] = {{QPSK, "QPSK"},     {QAM_16, "QAM16"},   {QAM_32, "QAM32"},
                                     {QAM_64, "QAM64"},  {QAM_128, "QAM128"}, {QAM_256, "QAM256"},
                                     {QAM_AUTO, "AUTO"}, {VSB_8, "VSB8"},     {VSB_16, "VSB16"},
                                     {PSK_8, "8PSK"},    {APSK_16, "16APSK"}, {APSK_32, "32APSK"}};
constexpr Code kTransmissionCodes[] = {{TRANSMISSION_MODE_2K, "2K"},     {TRANSMISSION_MODE_8K, "8K"},
                                       {TRANSMISSION_MODE_AUTO, "AUTO"}, {TRANSMISSION_MODE_4K, "4K"},
                                       {TRANSMISSION_MODE_1K, "1K"},     {TRANSMISSION_MODE_16K, "16K"},
                                       {TRANSMISSION_MODE_32K, "32K"}};
constexpr Code kGuardCodes[] = {{GUARD_INTERVAL_1_32, "1/32"},     {GUARD_INTERVAL_1_16, "1/16"},
                                {GUARD_INTERVAL_1_8, "1/8"},       {GUARD_INTERVAL_1_4, "1/4"},
                                {GUARD_INTERVAL_AUTO, "AUTO"},     {GUARD_INTERVAL_1_128, "1/128"},
                                {GUARD_INTERVAL_19_128, "19/128"}, {GUARD_INTERVAL_19_256, "19/256"}};
constexpr Code kHierarchyCodes[] = {{HIERARCHY_NONE, "NONE"},
                                    {HIERARCHY_1, "1"},
                                    {HIERARCHY_2, "2"},
                                    {HIERARCHY_4, "4"},
                                    {HIERARCHY_AUTO, "AUTO"}};

template <std::size_t N>
std::string TextOf(const Code (&codes)[N], std::uint32_t v) {
  for (const Code& c : codes)
    if (c.value == v) return std::string(c.text);
  return {};
}

template <std::size_t N>
bool ValueOf(const Code (&codes)[N], std::string_view text, std::uint32_t& v) {
  for (const Code& c : codes)
    if (c.text == text) {
      v = c.value;
      return true;
    }
  return false;
}

char PolarizationOf(std::uint32_t v) {
  switch (v) {
    case POLARIZATION_H:
      return 'H';
    case POLARIZATION_V:
      return 'V';
    case POLARIZATION_L:
      return 'L';
    case POLARIZATION_R:
      return 'R';
    default:
      return 0;
  }
}

bool Property(const dvb_entry& e, std::uint32_t cmd, std::uint32_t& value) {
  const unsigned n = e.n_props < DTV_MAX_COMMAND ? e.n_props : DTV_MAX_COMMAND;
  for (unsigned i = 0; i < n; ++i)
    if (e.props[i].cmd == cmd) {
      value = e.props[i].u.data;
      return true;
    }
  return false;
}

}  // namespace

void AppendDvbEntries(const dvb_file& file, BroadcastFormat format, const std::vector<int>& lines,
                      const std::vector<ZapLine>& zapLines, BroadcastList& list) {
  broadcast_detail::TransponderIndex index;
  std::size_t i = 0;
  for (const dvb_entry* e = file.first_entry; e; e = e->next, ++i) {
    const int line = i < lines.size() ? lines[i] : 0;
    std::uint32_t v = 0;
    BroadcastTransponder t;
    t.line = line;
    if (!Property(*e, DTV_DELIVERY_SYSTEM, v)) {
      list.leftOut.push_back({line, TR_TEXT("Exchange", "no delivery system")});
      continue;
    }
    t.system = SystemOf(v);
    const DeliveryFamily family = FamilyOf(t.system);
    const bool satellite = family == DeliveryFamily::Satellite;
    if (!Property(*e, DTV_FREQUENCY, v) || v == 0 || v == 0xFFFFFFFFu) {
      list.leftOut.push_back({line, TR_TEXT("Exchange", "no frequency")});
      continue;
    }
    // Satellite frequencies come in kHz (MHz in zap lists), the others in Hz.
    t.frequencyHz = FrequencyHzByMagnitude(v, satellite);
    if (Property(*e, DTV_SYMBOL_RATE, v) && v != 0xFFFFFFFFu && family != DeliveryFamily::Terrestrial)
      t.symbolRate = v <= 99999 ? v * 1000 : v;
    if (Property(*e, DTV_POLARIZATION, v) && satellite) t.polarization = PolarizationOf(v);
    if (Property(*e, DTV_INNER_FEC, v) || Property(*e, DTV_CODE_RATE_HP, v)) t.fec = TextOf(kFecCodes, v);
    if (Property(*e, DTV_MODULATION, v)) t.modulation = TextOf(kModulationCodes, v);
    if (Property(*e, DTV_BANDWIDTH_HZ, v) && v != 0xFFFFFFFFu) t.bandwidthHz = v;
    if (Property(*e, DTV_TRANSMISSION_MODE, v)) t.transmissionMode = TextOf(kTransmissionCodes, v);
    if (Property(*e, DTV_GUARD_INTERVAL, v)) t.guardInterval = TextOf(kGuardCodes, v);
    if (Property(*e, DTV_HIERARCHY, v)) t.hierarchy = TextOf(kHierarchyCodes, v);
    if (Property(*e, DTV_STREAM_ID, v) && v != NO_STREAM_ID_FILTER) {
      if (t.system == DeliverySystem::DvbS2) {
        // Input stream in the low byte; a physical layer scrambling code
        // and its mode above it.
        t.streamId = static_cast<int>(v & 0xFF);
        const int code = static_cast<int>((v >> 8) & 0x3FFFF);
        const int mode = static_cast<int>((v >> 26) & 0x3);
        if (code != 0 || mode != 0) {
          t.plsCode = code;
          t.plsMode = mode;
        }
      } else if (t.system == DeliverySystem::DvbT2 && v <= 255) {
        t.plpId = static_cast<int>(v);
      }
    }
    if (Property(*e, DTV_SCRAMBLING_SEQUENCE_INDEX, v) && v != 0 && t.system == DeliverySystem::DvbS2) {
      t.plsMode = 1;
      t.plsCode = static_cast<int>(v & 0x3FFFF);
    }
    if (format == BroadcastFormat::Zap && i < zapLines.size() && satellite)
      t.polarization = zapLines[i].polarization;

    const bool isService = format == BroadcastFormat::Zap ||
                           (format == BroadcastFormat::Dvbv5 &&
                            (e->service_id != 0 || e->video_pid_len > 0 || e->audio_pid_len > 0));
    bool added = false;
    const std::size_t transponder = index.findOrAdd(list, t, &added);
    if (!isService) {
      if (!added) list.repeats.push_back({line, list.transponders[transponder].line});
      continue;
    }
    BroadcastService s;
    s.line = line;
    s.transponder = transponder;
    s.serviceId = e->service_id != 0 ? e->service_id : -1;
    if (e->channel) s.name = NameToUtf8(std::string_view(e->channel).substr(0, 1024));
    if (e->video_pid && e->video_pid_len > 0 && e->video_pid[0] > 1 && e->video_pid[0] < 8191)
      s.videoPid = e->video_pid[0];
    s.pcrPid = s.videoPid;
    if (e->audio_pid)
      for (unsigned a = 0; a < e->audio_pid_len && s.audio.size() < 32; ++a)
        if (e->audio_pid[a] > 0 && e->audio_pid[a] < 8191)
          s.audio.push_back({e->audio_pid[a], -1, {}, false});
    if (e->network_id != 0) s.networkId = e->network_id;
    if (e->transport_id != 0) s.transportStreamId = e->transport_id;
    if (e->vchannel) {
      const int n = std::atoi(e->vchannel);
      if (n > 0 && n <= 99999) s.channelNumber = n;
    }
    list.services.push_back(std::move(s));
  }
}

namespace {

std::uint32_t DelsysOf(DeliverySystem s) {
  switch (s) {
    case DeliverySystem::DvbS:
      return SYS_DVBS;
    case DeliverySystem::DvbS2:
      return SYS_DVBS2;
    case DeliverySystem::DvbT:
      return SYS_DVBT;
    case DeliverySystem::DvbT2:
      return SYS_DVBT2;
    case DeliverySystem::DvbC:
      return SYS_DVBC_ANNEX_A;
    case DeliverySystem::Atsc:
      return SYS_ATSC;
    case DeliverySystem::IsdbT:
      return SYS_ISDBT;
    default:
      return SYS_UNDEFINED;
  }
}

std::uint32_t PolarizationCode(char p) {
  switch (p) {
    case 'H':
      return POLARIZATION_H;
    case 'V':
      return POLARIZATION_V;
    case 'L':
      return POLARIZATION_L;
    case 'R':
      return POLARIZATION_R;
    default:
      return POLARIZATION_OFF;
  }
}

void Store(dvb_entry& e, std::uint32_t cmd, std::uint32_t value) {
  if (e.n_props >= DTV_MAX_COMMAND) return;
  e.props[e.n_props].cmd = cmd;
  e.props[e.n_props].u.data = value;
  ++e.n_props;
}

// The tuning of one transponder as library properties.
void StoreTuning(dvb_entry& e, const BroadcastTransponder& t) {
  const bool satellite = FamilyOf(t.system) == DeliveryFamily::Satellite;
  const bool terrestrial = FamilyOf(t.system) == DeliveryFamily::Terrestrial;
  std::uint32_t v = 0;
  Store(e, DTV_DELIVERY_SYSTEM, DelsysOf(t.system));
  Store(e, DTV_FREQUENCY, static_cast<std::uint32_t>(satellite ? t.frequencyHz / 1000 : t.frequencyHz));
  if (satellite && t.polarization) Store(e, DTV_POLARIZATION, PolarizationCode(t.polarization));
  if (t.symbolRate) Store(e, DTV_SYMBOL_RATE, t.symbolRate);
  if (ValueOf(kFecCodes, t.fec, v)) Store(e, terrestrial ? DTV_CODE_RATE_HP : DTV_INNER_FEC, v);
  if (ValueOf(kModulationCodes, t.modulation, v)) Store(e, DTV_MODULATION, v);
  if (t.bandwidthHz) Store(e, DTV_BANDWIDTH_HZ, t.bandwidthHz);
  if (ValueOf(kTransmissionCodes, t.transmissionMode, v)) Store(e, DTV_TRANSMISSION_MODE, v);
  if (ValueOf(kGuardCodes, t.guardInterval, v)) Store(e, DTV_GUARD_INTERVAL, v);
  if (ValueOf(kHierarchyCodes, t.hierarchy, v)) Store(e, DTV_HIERARCHY, v);
  if (t.system == DeliverySystem::DvbS2 && (t.streamId > 0 || t.plsCode > 0 || t.plsMode > 0))
    Store(e, DTV_STREAM_ID,
          static_cast<std::uint32_t>(std::max(t.streamId, 0) & 0xFF) |
              (static_cast<std::uint32_t>(std::max(t.plsCode, 0) & 0x3FFFF) << 8) |
              (static_cast<std::uint32_t>(std::max(t.plsMode, 0) & 0x3) << 26));
  if (t.system == DeliverySystem::DvbT2 && t.plpId >= 0)
    Store(e, DTV_STREAM_ID, static_cast<std::uint32_t>(t.plpId));
}

char* Duplicate(const std::string& s) {
  char* out = static_cast<char*>(std::malloc(s.size() + 1));
  if (out) std::memcpy(out, s.c_str(), s.size() + 1);
  return out;
}

// A name the written line can hold: one line; in VDR colons become bars.
std::string LineSafe(std::string_view name, bool vdr) {
  std::string out(name);
  for (char& c : out) {
    if (c == '\n' || c == '\r') c = ' ';
    if (vdr && c == ':') c = '|';
    if (!vdr && c == ']') c = ')';
  }
  return out;
}

}  // namespace

int WriteWithLibdvbv5(const BroadcastList& list, const std::string& path, BroadcastFormat format,
                      std::string& message) {
  const bool vdr = format == BroadcastFormat::Vdr;
  if (!vdr && format != BroadcastFormat::Dvbv5) {
    message = TR_TEXT("Exchange", "The DVB library writes DVBv5 and VDR channel files only.");
    return -1;
  }
  auto* file = static_cast<dvb_file*>(std::calloc(1, sizeof(dvb_file)));
  if (!file) {
    message = TR_TEXT("Exchange", "Out of memory.");
    return -1;
  }
  dvb_entry** tail = &file->first_entry;
  // The source of each VDR line, which the library cannot know.
  std::vector<std::string> sources;
  const auto append = [&](const BroadcastTransponder& t) -> dvb_entry* {
    auto* e = static_cast<dvb_entry*>(std::calloc(1, sizeof(dvb_entry)));
    if (!e) return nullptr;
    StoreTuning(*e, t);
    *tail = e;
    tail = &e->next;
    ++file->n_entries;
    sources.push_back(t.source);
    return e;
  };
  std::vector<bool> served(list.transponders.size(), false);
  for (const BroadcastService& s : list.services)
    if (s.transponder < served.size()) served[s.transponder] = true;
  for (std::size_t i = 0; i < list.transponders.size(); ++i)
    if (!served[i] && !vdr) {
      dvb_entry* e = append(list.transponders[i]);
      if (e)
        e->channel =
            Duplicate(LineSafe(std::to_string(list.transponders[i].frequencyHz / 1000) + " kHz", vdr));
    }
  for (const BroadcastService& s : list.services) {
    if (s.transponder >= list.transponders.size()) continue;
    dvb_entry* e = append(list.transponders[s.transponder]);
    if (!e) break;
    std::string name = LineSafe(s.name.empty() ? "Service " + std::to_string(s.serviceId) : s.name, vdr);
    if (vdr && !s.provider.empty()) name += ";" + LineSafe(s.provider, vdr);
    e->channel = Duplicate(name);
    if (!vdr && s.channelNumber > 0) e->vchannel = Duplicate(std::to_string(s.channelNumber));
    e->service_id = static_cast<std::uint16_t>(std::max(s.serviceId, 0));
    if (s.videoPid >= 0) {
      e->video_pid = static_cast<std::uint16_t*>(std::calloc(1, sizeof(std::uint16_t)));
      if (e->video_pid) {
        e->video_pid[0] = static_cast<std::uint16_t>(s.videoPid);
        e->video_pid_len = 1;
      }
    }
    if (!s.audio.empty()) {
      e->audio_pid = static_cast<std::uint16_t*>(std::calloc(s.audio.size(), sizeof(std::uint16_t)));
      if (e->audio_pid) {
        for (const BroadcastAudio& a : s.audio)
          e->audio_pid[e->audio_pid_len++] = static_cast<std::uint16_t>(a.pid);
      }
    }
    if (s.networkId > 0) e->network_id = static_cast<std::uint16_t>(s.networkId);
    if (s.transportStreamId > 0) e->transport_id = static_cast<std::uint16_t>(s.transportStreamId);
  }
  const int entries = file->n_entries;

  // The target is replaced only by a complete file. The library names the
  // file it writes: a scratch file beside the replacement, adopted by it
  // once complete.
  ReplacementFile replacement;
  std::string temp;
  int fd = -1;
  if (replacement.prepare(path, ReplacementFile::Start::Empty)) {
    temp = replacement.path() + ".XXXXXX";
    fd = mkstemp(temp.data());
  }
  if (fd < 0) {
    dvb_file_free(file);
    message = FillText(TR_TEXT("Exchange", "Cannot write beside %1."), {path});
    return -1;
  }
  close(fd);
  std::string errors;
  int rc = CapturingErrors(
      errors, [&] { return dvb_write_file_format(temp.c_str(), file, 0, vdr ? FILE_VDR : FILE_DVBV5); });
  dvb_file_free(file);
  if (rc != 0) {
    std::remove(temp.c_str());
    BlamedLine(errors);
    message = errors.empty()
                  ? FillText(TR_TEXT("Exchange", "The DVB library could not write %1."), {path})
                  : FillText(TR_TEXT("Exchange", "The DVB library could not write %1: %2"), {path, errors});
    return -1;
  }
  if (vdr) {
    // The library writes a bare "S" for every satellite; the position is ours.
    std::FILE* in = std::fopen(temp.c_str(), "rb");
    std::string text;
    if (in) {
      char buffer[65536];
      std::size_t n = 0;
      while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, n);
      std::fclose(in);
    }
    std::string fixed;
    std::size_t at = 0;
    std::size_t line = 0;
    while (at < text.size()) {
      std::size_t end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      std::vector<std::string_view> f = SplitOn(std::string_view(text).substr(at, end - at), ':');
      if (line < sources.size() && f.size() >= 4 && f[3] == "S" && sources[line].size() > 1)
        f[3] = sources[line];
      for (std::size_t i = 0; i < f.size(); ++i) {
        if (i) fixed += ':';
        fixed += f[i];
      }
      fixed += '\n';
      at = end + 1;
      ++line;
    }
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    const bool ok = out && std::fwrite(fixed.data(), 1, fixed.size(), out) == fixed.size();
    if (out && std::fclose(out) != 0) rc = -1;
    if (!ok || rc != 0) {
      std::remove(temp.c_str());
      message = FillText(TR_TEXT("Exchange", "Cannot write %1."), {path});
      return -1;
    }
  }
  if (!replacement.adopt(temp) || !replacement.commit()) {
    std::remove(temp.c_str());
    message = FillText(TR_TEXT("Exchange", "Cannot replace %1."), {path});
    return -1;
  }
  return entries;
}

void ReadWithLibdvbv5(std::string_view bytes, BroadcastList& list, std::size_t maxEntries) {
  Prepared prepared;
  if (!Preparer(list, maxEntries).prepare(bytes, prepared)) {
    if (list.message.empty())
      list.message = FillText(TR_TEXT("Exchange", "%1: not a format the DVB library reads"), {list.name});
    return;
  }
  if (list.format == BroadcastFormat::Zap && prepared.delsys == 0) {
    list.message = FillText(TR_TEXT("Exchange", "%1: no zap line could be read"), {list.name});
    return;
  }
  const dvb_file_formats format = list.format == BroadcastFormat::Dvbv5     ? FILE_DVBV5
                                  : list.format == BroadcastFormat::Channel ? FILE_CHANNEL
                                                                            : FILE_ZAP;
  for (int attempt = 0;; ++attempt) {
    std::string text;
    for (const std::string& l : prepared.lines) {
      text += l;
      text += '\n';
    }
    MemoryFile input(text);
    if (!input.ok()) {
      list.message =
          FillText(TR_TEXT("Exchange", "%1: no room to hand the file to the DVB library"), {list.name});
      return;
    }
    std::string errors;
    dvb_file* file = ReadCapturingErrors(input.path(), prepared.delsys, format, errors);
    if (file) {
      AppendDvbEntries(*file, list.format, prepared.entryLines, prepared.zapLines, list);
      dvb_file_free(file);
      list.ok = true;
      return;
    }
    const int line = BlamedLine(errors);
    if (line < 1 || line > static_cast<int>(prepared.lines.size()) || prepared.lines[line - 1] == "#" ||
        attempt >= kMaxRefusedLines) {
      list.message =
          errors.empty()
              ? FillText(TR_TEXT("Exchange", "%1: the DVB library cannot read it"), {list.name})
              : FillText(TR_TEXT("Exchange", "%1: the DVB library cannot read it (%2)"), {list.name, errors});
      return;
    }
    list.leftOut.push_back(
        {line, errors.empty() ? std::string(TR_TEXT("Exchange", "refused by the DVB library")) : errors});
    const bool section = prepared.lines[line - 1].starts_with("[");
    prepared.lines[line - 1] = "#";
    // The entry that line made is gone.
    auto& entries = prepared.entryLines;
    if (list.format != BroadcastFormat::Dvbv5) {
      for (std::size_t k = 0; k < entries.size(); ++k)
        if (entries[k] == line) {
          entries.erase(entries.begin() + static_cast<long>(k));
          if (k < prepared.zapLines.size())
            prepared.zapLines.erase(prepared.zapLines.begin() + static_cast<long>(k));
          break;
        }
    } else if (section) {
      std::erase(entries, line);
    }
  }
}

}  // namespace tavrenol
