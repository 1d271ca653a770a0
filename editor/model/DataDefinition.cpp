/*
 * Maps role names to FieldRole and back, lays out a table's fields into byte and bit positions,
 * and builds DataDefinition as the template loader feeds it. The loader calls addTable, then
 * addField for each field, then finishTable, which lays out the record and checks its length and
 * parent link. addField keeps keyField, labelField, labelColumn and shownCount current as fields
 * arrive. Outline nodes are owned through unique_ptrs, so the pointers addOutlineNode returns stay
 * valid as nodes are added.
 */
#include "model/DataDefinition.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "model/TextRules.h"

namespace tavrenol {

namespace {

struct RoleName {
  FieldRole role;
  const char* name;
};

// One table serves both directions. FieldRole::None has no entry, so its name is "", and any name
// not listed maps to None.
constexpr RoleName kRoleNames[] = {
    {FieldRole::Longitude, "longitude"},
    {FieldRole::CountryCode, "country_code"},
    {FieldRole::Frequency, "frequency"},
    {FieldRole::RfChannel, "rf_channel"},
    {FieldRole::Polarization, "polarization"},
    {FieldRole::SymbolRate, "symbol_rate"},
    {FieldRole::Fec, "fec"},
    {FieldRole::System, "system"},
    {FieldRole::Modulation, "modulation"},
    {FieldRole::Pilot, "pilot"},
    {FieldRole::RollOff, "roll_off"},
    {FieldRole::Inversion, "inversion"},
    {FieldRole::StreamId, "stream_id"},
    {FieldRole::PlsMode, "pls_mode"},
    {FieldRole::PlsCode, "pls_code"},
    {FieldRole::T2miPlpId, "t2mi_plp_id"},
    {FieldRole::T2miPid, "t2mi_pid"},
    {FieldRole::Bandwidth, "bandwidth"},
    {FieldRole::TransmissionMode, "transmission_mode"},
    {FieldRole::GuardInterval, "guard_interval"},
    {FieldRole::Hierarchy, "hierarchy"},
    {FieldRole::PlpId, "plp_id"},
    {FieldRole::OriginalNetworkId, "original_network_id"},
    {FieldRole::TransportStreamId, "transport_stream_id"},
    {FieldRole::ServiceId, "service_id"},
    {FieldRole::ServiceName, "service_name"},
    {FieldRole::ProviderName, "provider_name"},
    {FieldRole::ServiceType, "service_type"},
    {FieldRole::VideoPid, "video_pid"},
    {FieldRole::VideoType, "video_type"},
    {FieldRole::AudioPid, "audio_pid"},
    {FieldRole::AudioType, "audio_type"},
    {FieldRole::PcrPid, "pcr_pid"},
    {FieldRole::TeletextPid, "teletext_pid"},
    {FieldRole::Scrambled, "scrambled"},
    {FieldRole::ChannelNumber, "channel_number"},
};

}  // namespace

FieldRole FieldRoleFromName(std::string_view name) {
  const std::string lower = LowerAscii(name);
  // Compared after lowering ASCII case, so "Symbol_Rate" matches too. "polarisation" is a second
  // name for the same role, but FieldRoleName gives only "polarization".
  if (lower == "polarisation") return FieldRole::Polarization;
  for (const RoleName& r : kRoleNames)
    if (lower == r.name) return r.role;
  return FieldRole::None;
}

const char* FieldRoleName(FieldRole role) {
  for (const RoleName& r : kRoleNames)
    if (r.role == role) return r.name;
  return "";
}

std::uint64_t TextUnitFactor(const FieldDefinition& f) {
  // A unitHz of 0 counts as 1, so the unit is never 0. The result is that unit times
  // UnitMarkFactor of the name; unitHz 1 with a mark factor of 1000 gives 1000.
  const std::uint64_t unit = f.role == FieldRole::Frequency ? std::max<std::uint32_t>(f.unitHz, 1) : 1;
  return unit * UnitMarkFactor(f.name);
}

std::int64_t LayoutFields(const std::vector<FieldDefinition>& fields,
                          std::vector<FieldPlacement>* placements) {
  if (placements) placements->clear();
  std::int64_t cursor = 0;
  bool open = false;
  std::int64_t containerOffset = 0;
  std::int64_t containerSize = 0;
  std::int64_t used = 0;
  for (const FieldDefinition& f : fields) {
    FieldPlacement p;
    // Negative sizes never reach here from the loader; treat them as empty so
    // the cursor cannot run backwards.
    const std::int64_t size = f.size > 0 ? f.size : 0;
    if (!f.isBitField()) {
      open = false;
      // Offsets are clamped to INT32_MAX, but the returned length is not, so finishTable can still
      // see an oversized record.
      p.offset = static_cast<int>(std::min<std::int64_t>(cursor, INT32_MAX));
      p.size = static_cast<int>(size);
      cursor += size;
    } else {
      const std::int64_t n = f.bits;
      // A container is reused only while it is open, has the same size and has room left. Example:
      // a 2-byte number at offset 0, then 1-byte bit fields of 3, 4 and 2 bits. The first opens a
      // container at 2 with shift 0. The second shares it at shift 3, using 7 bits. The third
      // would need 9 bits, so it opens a new container at 3. The record is 4 bytes.
      if (!open || containerSize != size || used + n > size * 8) {
        open = true;
        containerOffset = cursor;
        containerSize = size;
        used = 0;
        cursor += size;
      }
      p.offset = static_cast<int>(std::min<std::int64_t>(containerOffset, INT32_MAX));
      p.size = static_cast<int>(size);
      p.shift = static_cast<int>(std::min<std::int64_t>(used, INT32_MAX));
      p.bits = f.bits;
      used += n;
    }
    if (placements) placements->push_back(p);
  }
  return cursor;
}

std::vector<int> DataDefinition::shownFields(int index) const {
  std::vector<int> shown;
  const TableDefinition* t = table(index);
  if (!t) return shown;
  for (int i = 0; i < t->fieldCount; ++i)
    if (t->fields[static_cast<std::size_t>(i)].display != 0) shown.push_back(i);
  return shown;
}

int DataDefinition::fieldWithRole(int index, FieldRole role) const {
  const TableDefinition* t = table(index);
  // Many fields carry no role, so a search for None is refused rather than matching the first of
  // them.
  if (!t || role == FieldRole::None) return -1;
  for (int i = 0; i < t->fieldCount; ++i)
    if (t->fields[static_cast<std::size_t>(i)].role == role) return i;
  return -1;
}

void DataDefinition::clear() {
  clearTables();
  clearOutline();
}

void DataDefinition::clearTables() {
  tables.clear();
  tableCount = 0;
  // maxImageSize returns to its default along with the tables.
  maxImageSize = kDefaultMaxImageSize;
}

void DataDefinition::clearOutline() {
  rootTables.clear();
  outline.clear();
}

int DataDefinition::addTable(const TableDefinition& tokens) {
  if (tableCount >= kMaxTables) return -1;
  if (tokens.name.size() >= kMaxTextBytes || tokens.storageName.size() >= kMaxTextBytes) return -1;
  // The copy keeps the settings from tokens but zeroes the members that addField and finishTable
  // derive, so those start from nothing.
  TableDefinition t = tokens;
  t.fields.clear();
  t.fieldCount = 0;
  t.keyField = 0;
  t.labelField = 0;
  t.labelColumn = 0;
  t.shownCount = 0;
  t.recordLength = 0;
  tables.push_back(std::move(t));
  // The count before the increment is the new table's index.
  return tableCount++;
}

bool DataDefinition::addField(int index, FieldDefinition field) {
  if (!validTable(index)) return false;
  TableDefinition& t = tables[static_cast<std::size_t>(index)];
  if (t.fieldCount >= kMaxFields || field.optionCount() > kMaxOptions) return false;
  if (field.name.size() >= kMaxTextBytes || field.defaultText.size() >= kMaxTextBytes) return false;
  for (const std::string& o : field.options)
    if (o.size() >= kMaxTextBytes) return false;
  // A negative width would let the layout run backwards.
  if (field.size < 0) return false;

  const int k = t.fieldCount;
  // Example: display values 0, 1 and 2 give keyField 1 (the first shown field), labelField 2,
  // labelColumn 1 (its place among shown fields) and shownCount 2. A later display-2 field would
  // take over the label.
  if (field.display != 0) {
    if (t.shownCount == 0) t.keyField = k;
    if (field.display == 2) {
      t.labelField = k;
      t.labelColumn = t.shownCount;
    }
    ++t.shownCount;
  }
  t.fields.push_back(std::move(field));
  t.fieldCount = k + 1;
  return true;
}

bool DataDefinition::finishTable(int index) {
  if (!validTable(index)) return false;
  TableDefinition& t = tables[static_cast<std::size_t>(index)];
  const std::int64_t length = LayoutFields(t.fields);
  if (length > kMaxRecordLength) return false;
  t.recordLength = static_cast<std::int32_t>(length);
  // 0 means no parent link; any other value must name an existing field.
  const std::int64_t link = t.parentLinkField;
  if (link < 0 || (link > 0 && link >= t.fieldCount)) return false;
  if (link > 0) {
    // The parent's row id sits in the word at 4 x link; a service also gets its
    // grandparent's at 8 x link. Both words must lie inside the record.
    if (4 * link + 4 > length) return false;
    // Example: link 3 in a 16-byte record passes the first test, since 4*3+4 = 16. A service table
    // would also need 8*3+4 = 28 bytes, so it is refused.
    if (chainLevel(index) == 2 && 8 * link + 4 > length) return false;
  }
  return true;
}

OutlineNode* DataDefinition::addOutlineNode(OutlineNode* parent, std::string text) {
  auto node = std::make_unique<OutlineNode>();
  node->text = std::move(text);
  node->parent = parent;
  OutlineNode* raw = node.get();
  (parent ? parent->children : outline).push_back(std::move(node));
  return raw;
}

}  // namespace tavrenol
