#include "exchange/IniSatelliteList.h"

// Bytes as they stand: the text is brought to UTF-8 before SimpleIni sees it.
#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "exchange/CodePage.h"
#include "exchange/FileBytes.h"
#include "exchange/ValueRange.h"
#include "model/FieldCodec.h"
#include "model/TextRules.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

constexpr const char* kSatelliteSection = "SATTYPE";
constexpr const char* kSatelliteNameKey = "2";
constexpr const char* kTransponderSection = "DVB";
constexpr const char* kTransponderCountKey = "0";
constexpr const char* kPositionKey = "1";
// Template files (".tpl") write the position as degrees and a direction.
constexpr const char* kDegreesKey = "4";
constexpr const char* kDirectionKey = "3";

// A profile file as the platform's profile functions read it: section and key
// names ignore case, blanks around keys and values are trimmed, one pair of
// enclosing quotes is stripped, the first of duplicate keys wins, and a value
// is cut to the characters its buffer holds.
class ProfileFile {
 public:
  explicit ProfileFile(std::string_view bytes) {
    ini_.SetUnicode(false);
    ini_.SetMultiKey(true);
    ini_.SetQuotes(true);
    ini_.SetMultiLine(false);
    // SimpleIni keeps its own copy of the text. A file it cannot take is
    // read as one without keys.
    const std::string text = DecodeUnlabelledText(bytes);
    if (ini_.LoadData(text.data(), text.size()) < 0) ini_.Reset();
  }

  // The value, or empty when the key is missing.
  std::string value(const char* section, const char* key) const {
    const CSimpleIniA::TKeyVal* keys = ini_.GetSection(section);
    if (!keys) return {};
    const auto [from, to] = keys->equal_range(CSimpleIniA::Entry(key));
    const char* first = nullptr;
    int order = INT_MAX;
    for (auto it = from; it != to; ++it)
      if (it->first.nOrder < order) {
        order = it->first.nOrder;
        first = it->second;
      }
    return first ? Cut(first) : std::string();
  }

  // The values of the keys "1" to "count" that are present, in the order of
  // their numbers. Only present keys are visited, so a huge declared count
  // costs nothing.
  std::vector<std::string> numberedValues(const char* section, std::uint32_t count) const {
    std::vector<std::pair<std::pair<std::uint32_t, int>, const char*>> found;
    if (const CSimpleIniA::TKeyVal* keys = ini_.GetSection(section)) {
      for (const auto& [entry, value] : *keys) {
        const std::uint32_t n = KeyNumber(entry.pItem);
        if (n >= 1 && n <= count) found.push_back({{n, entry.nOrder}, value});
      }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> values;
    values.reserve(found.size());
    for (std::size_t i = 0; i < found.size(); ++i)
      if (i == 0 || found[i].first.first != found[i - 1].first.first) values.push_back(Cut(found[i].second));
    return values;
  }

 private:
  static std::string Cut(const char* value) { return std::string(CutCharacters(value, kIniValueChars)); }

  // The number a key names when it is written in decimal without leading
  // zeros, as the importer asks for it; 0 for any other key.
  static std::uint32_t KeyNumber(const char* key) {
    const std::string_view k(key ? key : "");
    if (k.empty() || k.size() > 10 || k[0] == '0') return 0;
    std::uint64_t n = 0;
    for (const char c : k) {
      if (c < '0' || c > '9') return 0;
      n = n * 10 + static_cast<unsigned>(c - '0');
    }
    return n > 0xFFFFFFFFu ? 0 : static_cast<std::uint32_t>(n);
  }

  CSimpleIniA ini_;
};

// The declared transponder count: a value that does not start with a digit
// (a negative one included) gives 0; a count beyond what an int holds stops
// there.
int TransponderCount(std::string_view value) {
  if (value.empty() || value[0] < '0' || value[0] > '9') return 0;
  return ReadInt32(value);
}

// --- Values the template takes by the roles of its fields ---

// A value a list names and how a template's choice list holds it: by a
// label that says it, or, in a choice list whose labels name none of the
// values a table knows, by the value satellites.xml lists give it.
struct KnownValue {
  std::string_view shown;  // in the summary: "9/10", "8PSK"
  // As NormalName gives them: the shown name, then another label or none.
  std::array<std::string_view, 2> labels;
  int listValue;
};

constexpr KnownValue kFecRates[] = {
    {"auto", {"auto", ""}, 0},           {"1/2", {"1/2", "onehalf"}, 1},
    {"2/3", {"2/3", "twothirds"}, 2},    {"3/4", {"3/4", "threequarters"}, 3},
    {"5/6", {"5/6", "fivesixths"}, 4},   {"7/8", {"7/8", "seveneighths"}, 5},
    {"8/9", {"8/9", "eightninths"}, 6},  {"3/5", {"3/5", "threefifths"}, 7},
    {"4/5", {"4/5", "fourfifths"}, 8},   {"9/10", {"9/10", "ninetenths"}, 9},
    {"6/7", {"6/7", "sixsevenths"}, 10},
};

// Lists write a rate as its two digits, 9/10 as "91" or "910"; "0" and "00"
// leave it to the tuner.
constexpr std::pair<std::string_view, std::size_t> kFecCodes[] = {
    {"0", 0},  {"00", 0}, {"12", 1}, {"23", 2}, {"34", 3},  {"56", 4},  {"78", 5},
    {"89", 6}, {"35", 7}, {"45", 8}, {"91", 9}, {"910", 9}, {"67", 10},
};

constexpr KnownValue kSystems[] = {
    {"DVB-S", {"dvbs", ""}, 0},
    {"DVB-S2", {"dvbs2", "s2"}, 1},
};

constexpr KnownValue kModulations[] = {
    {"QPSK", {"qpsk", ""}, 1},     {"8PSK", {"8psk", ""}, 2},     {"QAM16", {"qam16", "16qam"}, 3},
    {"16APSK", {"16apsk", ""}, 4}, {"32APSK", {"32apsk", ""}, 5},
};

// Lower case without blanks, hyphens and underscores: "DVB-S2" and "dvbs2",
// "8-PSK" and "8PSK" name the same thing.
std::string NormalName(std::string_view text) {
  std::string out;
  for (const char c : text)
    if (c != ' ' && c != '-' && c != '_' && c != '\t') out += LowerAscii(c);
  return out;
}

bool Names(const KnownValue& v, std::string_view normalName) {
  return !normalName.empty() && (v.labels[0] == normalName || v.labels[1] == normalName);
}

template <std::size_t N>
const KnownValue* Known(const KnownValue (&table)[N], std::string_view token) {
  const std::string name = NormalName(token);
  for (const KnownValue& v : table)
    if (Names(v, name)) return &v;
  return nullptr;
}

std::string_view LabelOf(const std::string& option) {
  const std::size_t colon = option.find(':');
  return std::string_view(option).substr(0, colon == std::string::npos ? 0 : colon);
}

// The field's choice for token (known, when the table knows it): a label
// that names it, else the choice with its satellites.xml value when no label
// of the field names any value of the table.
template <std::size_t N>
const std::string* ChoiceFor(const FieldDefinition& f, const KnownValue (&table)[N], const KnownValue* known,
                             std::string_view token) {
  const std::string wanted = NormalName(token);
  bool labelsKnown = false;
  for (const std::string& option : f.options) {
    if (option.find(':') == std::string::npos) continue;
    const std::string label = NormalName(LabelOf(option));
    if (label.empty()) continue;
    if (label == wanted || (known && Names(*known, label))) return &option;
    for (const KnownValue& v : table) labelsKnown = labelsKnown || Names(v, label);
  }
  if (!known || labelsKnown) return nullptr;
  return ChoiceWithValue(f, std::to_string(known->listValue));
}

// A shown field of the table with the role, or -1.
int ShownFieldWithRole(const DataDefinition& definition, int table, FieldRole role) {
  const int i = definition.fieldWithRole(table, role);
  if (i < 0) return -1;
  return definition.tables[static_cast<std::size_t>(table)].fields[static_cast<std::size_t>(i)].display != 0
             ? i
             : -1;
}

// "19.2E", "0.8W": an orbital position in tenths of a degree east.
std::string PositionName(int tenthsEast) {
  const bool west = tenthsEast > 1800;
  const int t = west ? 3600 - tenthsEast : tenthsEast;
  return std::to_string(t / 10) + "." + std::to_string(t % 10) + (west ? "W" : "E");
}

// Tenths of a degree east in 0..3599 from "0192" (tenths east, "-50" west),
// or -1 when the text is no such number.
int TenthsEast(std::string_view text) {
  text = Trimmed(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.size() > 5) return -1;
  int v = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  if (v >= 3600) return -1;
  return negative ? (3600 - v) % 3600 : v;
}

// Tenths of a degree east from degrees ("19.2", at most one decimal) and a
// direction ("East", "West"; east when missing); -1 when unreadable.
int TenthsEastFromDegrees(std::string_view degrees, std::string_view direction) {
  degrees = Trimmed(degrees);
  const std::size_t dot = degrees.find('.');
  const std::string_view whole = degrees.substr(0, dot);
  std::string_view tenth = dot == std::string_view::npos ? std::string_view() : degrees.substr(dot + 1);
  if (whole.empty() || whole.size() > 3 || tenth.size() > 1) return -1;
  int v = 0;
  for (const char c : whole) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  v *= 10;
  if (!tenth.empty()) {
    if (tenth[0] < '0' || tenth[0] > '9') return -1;
    v += tenth[0] - '0';
  }
  if (v > 1800) return -1;
  direction = Trimmed(direction);
  const bool west = !direction.empty() && LowerAscii(direction[0]) == 'w';
  if (!west && !direction.empty() && LowerAscii(direction[0]) != 'e') return -1;
  return west ? (3600 - v) % 3600 : v;
}

// Puts into texts what the fields with roles take from the satellite and
// its lines, and counts every value of the list no field holds.
class RoleMapping {
 public:
  RoleMapping(const DataDefinition& definition, int satelliteTable, int transponderTable) {
    longitude_ = ShownFieldWithRole(definition, satelliteTable, FieldRole::Longitude);
    if (const TableDefinition* t = definition.table(transponderTable)) {
      transponders_ = t;
      fec_ = ShownFieldWithRole(definition, transponderTable, FieldRole::Fec);
      system_ = ShownFieldWithRole(definition, transponderTable, FieldRole::System);
      modulation_ = ShownFieldWithRole(definition, transponderTable, FieldRole::Modulation);
      streamId_ = ShownFieldWithRole(definition, transponderTable, FieldRole::StreamId);
      for (const FieldDefinition& f : t->fields)
        if (f.display != 0 && f.iniTokenIndex > 0) byPosition_.push_back(f.iniTokenIndex);
    }
    if (const TableDefinition* t = definition.table(satelliteTable)) satellites_ = t;
    active_ = longitude_ >= 0 || fec_ >= 0 || system_ >= 0 || modulation_ >= 0;
  }

  // True when the field takes its value here rather than by its position.
  bool takesTransponderField(std::size_t i) const {
    const int f = static_cast<int>(i);
    return active_ && (f == fec_ || f == system_ || f == modulation_ || f == streamId_);
  }

  void satellite(std::string_view position, std::string_view degrees, std::string_view direction,
                 FieldTexts& texts) {
    if (!active_) return;
    position = Trimmed(position);
    int east = TenthsEast(position);
    if (east < 0 && !Trimmed(degrees).empty()) east = TenthsEastFromDegrees(degrees, direction);
    if (east < 0) {
      if (!position.empty())
        notHeld(FillText(TR_TEXT("Exchange", "position \"%1\""), {CutCharacters(position, 20)}));
      return;
    }
    const std::string value = std::to_string(east);
    if (longitude_ < 0) return notHeld(FillText(TR_TEXT("Exchange", "position %1"), {PositionName(east)}));
    const FieldDefinition& f = satellites_->fields[static_cast<std::size_t>(longitude_)];
    if (f.optionCount() == 1 && !IsValueInRange(value, f.options[0]))
      return notHeld(FillText(TR_TEXT("Exchange", "position %1"), {PositionName(east)}));
    const std::string* choice = f.optionCount() >= 2 ? ChoiceWithValue(f, value) : nullptr;
    if (f.optionCount() >= 2 && !choice)
      return notHeld(FillText(TR_TEXT("Exchange", "position %1"), {PositionName(east)}));
    texts[static_cast<std::size_t>(longitude_)] = choice ? *choice : value;
  }

  // Tokens 4 on: "34" (FEC), "34;DCII" (FEC and a system) with the
  // modulation in token 5, or "S2;8PSK" and "S2;8PSK;5" (DVB-S2, its
  // modulation and stream id) in token 5.
  void transponder(const std::vector<std::string>& tokens, FieldTexts& texts) {
    if (!active_) return;
    std::string_view fec = tokens.size() > 3 ? std::string_view(tokens[3]) : std::string_view();
    std::string_view system, modulation, streamId;
    bool systemNamed = false;
    const std::size_t semi = fec.find(';');
    const bool semiInFec = semi != std::string_view::npos;
    if (semiInFec) {
      system = Trimmed(fec.substr(semi + 1));
      fec = Trimmed(fec.substr(0, semi));
      systemNamed = true;
      if (tokens.size() > 4) modulation = tokens[4];
    } else if (tokens.size() > 4 && !tokens[4].empty()) {
      std::string_view fifth = tokens[4];
      const std::size_t semi5 = fifth.find(';');
      const std::string_view head = Trimmed(fifth.substr(0, semi5));
      if (Known(kSystems, head)) {
        system = head;
        systemNamed = true;
        if (semi5 != std::string_view::npos) {
          const std::string_view rest = fifth.substr(semi5 + 1);
          const std::size_t semi6 = rest.find(';');
          modulation = Trimmed(rest.substr(0, semi6));
          if (semi6 != std::string_view::npos) streamId = Trimmed(rest.substr(semi6 + 1));
        }
      } else if (semi5 == std::string_view::npos && Known(kModulations, head)) {
        modulation = head;
      } else if (!heldByPosition(5)) {
        notHeld("\"" + std::string(CutCharacters(Trimmed(fifth), 40)) + "\"");
      }
    }
    for (std::size_t p = 6; p <= tokens.size(); ++p)
      if (!tokens[p - 1].empty() && !heldByPosition(static_cast<int>(p)))
        notHeld("\"" + std::string(CutCharacters(tokens[p - 1], 40)) + "\"");

    fec = Trimmed(fec);
    if (!fec.empty()) putFec(fec, texts);
    if (systemNamed) {
      put(system_, kSystems, system, TR_TEXT_NOOP("Exchange", "system %1"), texts, semiInFec ? 4 : 5);
    } else {
      // A line without a system mark is DVB-S, which carries QPSK alone.
      putImplied(system_, kSystems[0], kSystems, texts);
      if (modulation.empty()) putImplied(modulation_, kModulations[0], kModulations, texts);
    }
    if (!modulation.empty())
      put(modulation_, kModulations, modulation, TR_TEXT_NOOP("Exchange", "modulation %1"), texts, 5);
    if (!streamId.empty()) putStreamId(streamId, texts);
  }

  // "; 12 values not held: FEC 9/10 (10), system DCII (2)", or nothing.
  std::string summaryTail() const {
    if (total_ == 0) return {};
    std::string out = FillText(total_ == 1 ? TR_TEXT("Exchange", "; %1 value not held: ")
                                           : TR_TEXT("Exchange", "; %1 values not held: "),
                               {std::to_string(total_)});
    constexpr std::size_t kListed = 8;
    for (std::size_t i = 0; i < kinds_.size() && i < kListed; ++i) {
      if (i) out += ", ";
      out += kinds_[i].first;
      if (kinds_[i].second > 1) out += " (" + std::to_string(kinds_[i].second) + ")";
    }
    if (kinds_.size() > kListed) out += ", ...";
    return out;
  }

 private:
  bool heldByPosition(int position) const {
    return std::find(byPosition_.begin(), byPosition_.end(), position) != byPosition_.end();
  }

  void notHeld(std::string what) {
    ++total_;
    const auto [it, added] = kindIndex_.try_emplace(std::move(what), kinds_.size());
    if (added) kinds_.emplace_back(it->first, 0);
    ++kinds_[it->second].second;
  }

  const FieldDefinition* field(int i) const {
    return i < 0 ? nullptr : &transponders_->fields[static_cast<std::size_t>(i)];
  }

  void putFec(std::string_view code, FieldTexts& texts) {
    const KnownValue* rate = nullptr;
    for (const auto& [c, index] : kFecCodes)
      if (c == code) rate = &kFecRates[index];
    const FieldDefinition* f = field(fec_);
    if (!f && heldByPosition(4)) return;
    if (!rate) return notHeld(FillText(TR_TEXT("Exchange", "FEC \"%1\""), {CutCharacters(code, 20)}));
    const std::string* choice = cachedChoice(fec_, kFecRates, rate, rate->shown);
    if (!choice) return notHeld(FillText(TR_TEXT("Exchange", "FEC %1"), {rate->shown}));
    texts[static_cast<std::size_t>(fec_)] = *choice;
  }

  // what: the untranslated kind of value, its %1 the value.
  template <std::size_t N>
  void put(int i, const KnownValue (&table)[N], std::string_view token, const char* what, FieldTexts& texts,
           int position) {
    if (token.empty()) return;
    const KnownValue* known = Known(table, token);
    const FieldDefinition* f = field(i);
    if (!f && heldByPosition(position)) return;
    const std::string* choice = cachedChoice(i, table, known, token);
    if (!choice)
      return notHeld(FillText(Translated("Exchange", what),
                              {known ? std::string_view(known->shown) : CutCharacters(token, 20)}));
    texts[static_cast<std::size_t>(i)] = *choice;
  }

  // A value the line implies rather than names: set when the field holds it.
  template <std::size_t N>
  void putImplied(int i, const KnownValue& value, const KnownValue (&table)[N], FieldTexts& texts) {
    if (const std::string* choice = cachedChoice(i, table, &value, value.shown))
      texts[static_cast<std::size_t>(i)] = *choice;
  }

  // ChoiceFor once per field and value: lines repeat the same few values.
  template <std::size_t N>
  const std::string* cachedChoice(int i, const KnownValue (&table)[N], const KnownValue* known,
                                  std::string_view token) {
    const FieldDefinition* f = field(i);
    if (!f) return nullptr;
    const auto [it, added] = choices_.try_emplace(std::to_string(i) + '\x1f' + NormalName(token), nullptr);
    if (added) it->second = ChoiceFor(*f, table, known, token);
    return it->second;
  }

  void putStreamId(std::string_view id, FieldTexts& texts) {
    const FieldDefinition* f = field(streamId_);
    if (!f && heldByPosition(5)) return;
    const std::string value(CutCharacters(id, 20));
    const bool number = !value.empty() &&
                        std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!f || !number || (f->optionCount() == 1 && !IsValueInRange(value, f->options[0])))
      return notHeld(FillText(TR_TEXT("Exchange", "stream id %1"), {value}));
    texts[static_cast<std::size_t>(streamId_)] = value;
  }

  const TableDefinition* satellites_ = nullptr;
  const TableDefinition* transponders_ = nullptr;
  int longitude_ = -1, fec_ = -1, system_ = -1, modulation_ = -1, streamId_ = -1;
  std::vector<int> byPosition_;
  bool active_ = false;
  int total_ = 0;
  std::vector<std::pair<std::string, int>> kinds_;
  std::unordered_map<std::string, std::size_t> kindIndex_;
  std::unordered_map<std::string, const std::string*> choices_;
};

}  // namespace

std::vector<std::string> SplitTransponderLine(std::string_view line) {
  std::vector<std::string> tokens;
  for (;;) {
    const std::size_t comma = line.find(',');
    tokens.emplace_back(Trimmed(line.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    line.remove_prefix(comma + 1);
  }
  return tokens;
}

ImportResult ImportIniSatelliteListFromBytes(const DataDefinition& definition, RecordTree& tree,
                                             std::string_view bytes) {
  if (definition.rootTables.empty() || definition.tableCount < 2) return {};
  const RootTableEntry& root = definition.rootTables.front();
  const TableDefinition* satelliteTable = definition.table(root.table);
  if (!satelliteTable) return {};

  // The profile reader keeps every line it reads: count them before it
  // does, and refuse, as the other list readers do, a file with more lines
  // than twice the transponders the template can hold.
  if (const TableDefinition* held = definition.table(satelliteTable->childTable);
      held && held->maxRecords > 0) {
    const std::size_t limit = 2 * static_cast<std::size_t>(held->maxRecords);
    std::size_t lines = 0;
    for (std::size_t at = 0; at < bytes.size();) {
      std::size_t end = bytes.find('\n', at);
      if (end == std::string_view::npos) end = bytes.size();
      if (bytes.substr(at, end - at).find('=') != std::string_view::npos && ++lines > limit)
        return ImportResult::Stopped(
            FillText(TR_TEXT("Exchange", "More than %1 entries, twice what the template holds."),
                     {std::to_string(limit)}));
      at = end + 1;
    }
  }
  const ProfileFile ini(bytes);
  const std::string name = ini.value(kSatelliteSection, kSatelliteNameKey);
  if (name.empty()) return ImportResult::Stopped(Translated("Exchange", kMsgIniNoSatellite));

  RoleMapping roles(definition, root.table, satelliteTable->childTable);
  FieldTexts texts;
  texts.reserve(satelliteTable->fields.size());
  for (const FieldDefinition& f : satelliteTable->fields)
    texts.push_back(f.display != 0 && f.iniTokenIndex == 1 ? name : StartingText(f));
  roles.satellite(ini.value(kSatelliteSection, kPositionKey), ini.value(kSatelliteSection, kDegreesKey),
                  ini.value(kSatelliteSection, kDirectionKey), texts);
  RecordNode* satellite = tree.insertRecord(root.node, texts);
  if (!satellite) return ImportResult::Stopped(Translated("Exchange", kMsgIniSatelliteRefused));

  const int count = TransponderCount(ini.value(kTransponderSection, kTransponderCountKey));
  if (count <= 0) return ImportResult::Stopped(Translated("Exchange", kMsgIniNoTransponders));

  const TableDefinition* transponderTable = definition.table(satelliteTable->childTable);
  if (!transponderTable) return ImportResult::Stopped(Translated("Exchange", kMsgIniSatelliteRefused));
  FieldTexts defaults;
  for (const FieldDefinition& f : transponderTable->fields) defaults.push_back(StartingText(f));
  for (const std::string& line : ini.numberedValues(kTransponderSection, static_cast<std::uint32_t>(count))) {
    if (line.empty()) continue;
    const std::vector<std::string> tokens = SplitTransponderLine(line);
    texts.clear();
    for (std::size_t i = 0; i < transponderTable->fields.size(); ++i) {
      const FieldDefinition& f = transponderTable->fields[i];
      const int p = f.iniTokenIndex;
      if (f.display == 0 || p < 1 || p > static_cast<int>(tokens.size()) || roles.takesTransponderField(i)) {
        texts.push_back(defaults[i]);
        continue;
      }
      const std::string& token = tokens[static_cast<std::size_t>(p - 1)];
      const std::string* option = f.optionCount() >= 2 ? FirstOptionContaining(f.options, token) : nullptr;
      std::string text = option ? *option : token;
      // Lists give MHz and kS/s; the box counts kHz and S/s.
      if (p == 1 || p == 3) text += "000";
      texts.push_back(std::move(text));
    }
    roles.transponder(tokens, texts);
    tree.insertRecord(satellite, texts);
  }

  return ImportResult::Completed(TR_TEXT("Exchange", "Imported Tables: ") + definition.tables[0].name +
                                 " = 1, " + definition.tables[1].name + " = " + std::to_string(count) +
                                 roles.summaryTail());
}

ImportResult ImportIniSatelliteList(const DataDefinition& definition, RecordTree& tree,
                                    const std::string& path) {
  // The profile functions read a file they cannot open as one without keys.
  std::string bytes;
  if (!ReadFileBytes(path, kIniMaxFileBytes, bytes)) {
    // A file too large to read is said to be so, not taken for one without keys.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::uintmax_t>(st.st_size) > kIniMaxFileBytes)
      return ImportResult::Stopped(FillText(TR_TEXT("Exchange", "The file is too large: larger than %1 MiB."),
                                            {std::to_string(kIniMaxFileBytes >> 20)}));
    bytes.clear();
  }
  return ImportIniSatelliteListFromBytes(definition, tree, bytes);
}

}  // namespace tavrenol
