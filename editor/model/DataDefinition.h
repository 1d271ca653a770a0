// The loaded data template: tables, their fields and record layout, and the
// outline of named elements under which root tables hang their records.
// Only the template loader writes it; everything else reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavrenol {

inline constexpr int kMaxTables = 60;
inline constexpr int kMaxRootTables = 20;
inline constexpr int kMaxFields = 64;
inline constexpr int kMaxOptions = 64;
inline constexpr std::size_t kMaxTextBytes = 128;  // 127 characters and a terminating zero
inline constexpr int kMaxRecordLength = 1024;
inline constexpr std::uint32_t kDefaultMaxImageSize = 0x200000;

// What a field means to the code that reads, compares and shows records by
// meaning rather than by position: the list importers, the duplicate finder,
// the list merge. Older templates name no roles and work by position alone.
enum class FieldRole {
  None,
  // Delivery records
  Longitude,
  CountryCode,
  // Transponders
  Frequency,
  RfChannel,
  Polarization,
  SymbolRate,
  Fec,
  System,
  Modulation,
  Pilot,
  RollOff,
  Inversion,
  StreamId,
  PlsMode,
  PlsCode,
  T2miPlpId,
  T2miPid,
  Bandwidth,
  TransmissionMode,
  GuardInterval,
  Hierarchy,
  PlpId,
  OriginalNetworkId,
  TransportStreamId,
  // Services
  ServiceId,
  ServiceName,
  ProviderName,
  ServiceType,
  VideoPid,
  VideoType,
  AudioPid,
  AudioType,
  PcrPid,
  TeletextPid,
  Scrambled,
  ChannelNumber,
};

// The name a template writes in a field's role attribute ("symbol_rate"),
// and back; an unknown name is FieldRole::None.
FieldRole FieldRoleFromName(std::string_view name);
const char* FieldRoleName(FieldRole role);

struct FieldDefinition {
  std::string name;
  std::int32_t type = 0;  // 1 = text, anything else = unsigned number
  std::int32_t size = 0;
  std::int32_t bits = 0;
  std::int32_t display = 0;  // 0 hidden, 1 shown, 2 shown and the record's label
  std::int32_t unique = 0;
  std::int32_t xmlAttributeIndex = 0;
  // The attribute's name in a satellites.xml element ("symbol_rate"). When
  // set, the attribute is found by name wherever it stands; otherwise by
  // its position xmlAttributeIndex.
  std::string xmlName;
  std::int32_t iniTokenIndex = 0;
  std::int32_t sheetColumn = 0;
  std::string defaultText;
  // One text: a range "min-max". Two or more: "label:value" choices.
  std::vector<std::string> options;
  FieldRole role = FieldRole::None;
  // Frequency fields: the stored value's unit in Hz (1000 = kHz, the usual
  // unit); the shown text divides it further by a "(K)" or "(M)" mark.
  std::uint32_t unitHz = 1000;

  int optionCount() const { return static_cast<int>(options.size()); }
  bool isText() const { return type == 1; }
  bool isBitField() const { return type != 1 && bits > 0; }
};

// What one unit of a field's text stands for, in Hz on a frequency field
// (its stored unit times its mark's factor) and in its own unit on any other
// (the mark's factor alone): "Centre Frequency(K)" stored in Hz gives 1000.
std::uint64_t TextUnitFactor(const FieldDefinition& f);

struct OutlineNode {
  std::string text;
  int rootTable = -1;  // table index of the root table this element declares, or -1
  OutlineNode* parent = nullptr;
  std::vector<std::unique_ptr<OutlineNode>> children;
};

struct RootTableEntry {
  OutlineNode* node = nullptr;
  int table = -1;
};

struct TableDefinition {
  std::int32_t maxTables = 0;
  std::int32_t maxViews = 0;
  std::int32_t maxStorages = 0;
  std::int32_t imageStamp = 0;
  std::int32_t compress = 0;
  std::string storageName;
  std::string name;
  std::int32_t recordLength = 0;
  std::int32_t maxRecords = 0;
  std::int32_t keyField = 0;
  std::int32_t labelField = 0;
  std::int32_t labelColumn = 0;
  std::int32_t shownCount = 0;
  std::int32_t fieldCount = 0;
  std::vector<FieldDefinition> fields;
  std::int32_t isRoot = 0;
  std::int32_t childTable = 0;  // 0 = none; a child always has a higher index than its parent
  std::int32_t parentLinkField = 0;

  bool hasChildTable() const { return childTable > 0; }
};

// Where one field lies in a record, by the packing rule.
struct FieldPlacement {
  int offset = 0;  // first byte of the field or of its bit container
  int size = 0;    // bytes of the field or of the container
  int shift = 0;   // bit fields: first bit inside the container
  int bits = 0;    // bit fields: width; 0 = whole field
};

// Lays out the fields by the packing rule. Returns the record length (may
// exceed kMaxRecordLength for a table the loader is about to reject).
std::int64_t LayoutFields(const std::vector<FieldDefinition>& fields,
                          std::vector<FieldPlacement>* placements = nullptr);

class DataDefinition {
 public:
  DataDefinition() = default;
  DataDefinition(const DataDefinition&) = delete;
  DataDefinition& operator=(const DataDefinition&) = delete;

  std::vector<TableDefinition> tables;
  int tableCount = 0;
  std::vector<RootTableEntry> rootTables;
  std::vector<std::unique_ptr<OutlineNode>> outline;
  std::uint32_t maxImageSize = kDefaultMaxImageSize;

  // A table's place in its chain, read from its index alone since templates
  // chain three tables at a time: 0 delivery, 1 transponder, 2 service.
  // Rules hang on it: a delivery record is keyed by its label, the others by
  // their key field, and a service record also carries its delivery's row id
  // in a second link word, which the layout must leave room for.
  static int chainLevel(int table) { return table % 3; }
  std::vector<int> shownFields(int table) const;
  // The table's first field with this role, or -1.
  int fieldWithRole(int table, FieldRole role) const;
  bool validTable(int table) const { return table >= 0 && table < tableCount; }
  const TableDefinition* table(int index) const {
    return validTable(index) ? &tables[static_cast<std::size_t>(index)] : nullptr;
  }

  // Empties tables, root tables and the outline.
  void clear();
  void clearTables();
  void clearOutline();

  // Loader only. addTable returns the new index, or -1 when all 60 are taken.
  int addTable(const TableDefinition& tokens);
  // Appends a field and keeps the derived members up to date. Refuses a 65th
  // field, a 65th option or a text of 128 bytes or more.
  bool addField(int table, FieldDefinition field);
  // Computes recordLength. Refuses a record longer than 1024 bytes or a
  // parent-link word that does not lie inside the record.
  bool finishTable(int table);
  // Adds an outline node under parent (top level when null).
  OutlineNode* addOutlineNode(OutlineNode* parent, std::string text);
};

}  // namespace tavrenol
