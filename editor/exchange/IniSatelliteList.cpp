#include "exchange/IniSatelliteList.h"

// Bytes as they stand: the text is brought to UTF-8 before SimpleIni sees it.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "exchange/CodePage.h"
#include "exchange/FileBytes.h"
#include "model/TextRules.h"

namespace tavrenol {
namespace {

constexpr const char* kSatelliteSection = "SATTYPE";
constexpr const char* kSatelliteNameKey = "2";
constexpr const char* kTransponderSection = "DVB";
constexpr const char* kTransponderCountKey = "0";

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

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

}  // namespace

std::vector<std::string> SplitTransponderLine(std::string_view line) {
  std::vector<std::string> tokens;
  for (;;) {
    const std::size_t comma = line.find(',');
    tokens.emplace_back(Trim(line.substr(0, comma)));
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

  const ProfileFile ini(bytes);
  const std::string name = ini.value(kSatelliteSection, kSatelliteNameKey);
  if (name.empty()) return ImportResult::Stopped(kMsgIniNoSatellite);

  FieldTexts texts;
  texts.reserve(satelliteTable->fields.size());
  for (const FieldDefinition& f : satelliteTable->fields)
    texts.push_back(f.display != 0 && f.iniTokenIndex == 1 ? name : f.defaultText);
  RecordNode* satellite = tree.insertRecord(root.node, texts);
  if (!satellite) return ImportResult::Stopped(kMsgIniSatelliteRefused);

  const int count = TransponderCount(ini.value(kTransponderSection, kTransponderCountKey));
  if (count <= 0) return ImportResult::Stopped(kMsgIniNoTransponders);

  const TableDefinition* transponderTable = definition.table(satelliteTable->childTable);
  if (!transponderTable) return ImportResult::Stopped(kMsgIniSatelliteRefused);
  for (const std::string& line : ini.numberedValues(kTransponderSection, static_cast<std::uint32_t>(count))) {
    if (line.empty()) continue;
    const std::vector<std::string> tokens = SplitTransponderLine(line);
    texts.clear();
    for (const FieldDefinition& f : transponderTable->fields) {
      const int p = f.iniTokenIndex;
      if (f.display == 0 || p < 1 || p > static_cast<int>(tokens.size())) {
        texts.push_back(f.defaultText);
        continue;
      }
      const std::string& token = tokens[static_cast<std::size_t>(p - 1)];
      const std::string* option = f.optionCount() >= 2 ? FirstOptionContaining(f.options, token) : nullptr;
      std::string text = option ? *option : token;
      // Lists give MHz and kS/s; the box counts kHz and S/s.
      if (p == 1 || p == 3) text += "000";
      texts.push_back(std::move(text));
    }
    tree.insertRecord(satellite, texts);
  }

  return ImportResult::Completed("Imported Tables: " + definition.tables[0].name + " = 1, " +
                                 definition.tables[1].name + " = " + std::to_string(count));
}

ImportResult ImportIniSatelliteList(const DataDefinition& definition, RecordTree& tree,
                                    const std::string& path) {
  // The profile functions read a file they cannot open as one without keys.
  std::string bytes;
  if (!ReadFileBytes(path, kIniMaxFileBytes, bytes)) bytes.clear();
  return ImportIniSatelliteListFromBytes(definition, tree, bytes);
}

}  // namespace tavrenol
