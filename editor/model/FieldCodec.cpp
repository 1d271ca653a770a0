#include "model/FieldCodec.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "model/TextRules.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

bool IsValueSize(int size) {
  return size == 1 || size == 2 || size == 4;
}

std::uint32_t ReadLittleEndian(const std::uint8_t* buffer, std::size_t length, int offset, int size) {
  std::uint32_t v = 0;
  for (int i = 0; i < size; ++i) {
    const std::size_t at = static_cast<std::size_t>(offset) + static_cast<std::size_t>(i);
    const std::uint32_t byte = at < length ? buffer[at] : 0;
    v |= byte << (8 * i);
  }
  return v;
}

void WriteLittleEndian(std::uint8_t* buffer, int offset, int size, std::uint32_t v) {
  if (offset < 0 || offset + size > kMaxRecordLength) return;
  for (int i = 0; i < size; ++i) buffer[offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint64_t Mask(int bits) {
  return bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
}

std::string ScaleDown(const FieldDefinition& f, std::uint32_t stored) {
  const std::uint32_t factor = UnitMarkFactor(f.name);
  if (factor == 1) return std::to_string(stored);
  return std::to_string(static_cast<std::int32_t>(stored) / static_cast<std::int32_t>(factor));
}

// The unit and colon rules applied to every text but the key field's.
std::string Prepare(const FieldDefinition& f, std::string text) {
  if (const std::uint32_t factor = UnitMarkFactor(f.name); factor != 1)
    text = std::to_string(static_cast<std::int32_t>(ReadUnsigned32(text) * factor));
  return std::string(StoredPart(text));
}

std::uint32_t NumberValue(const std::string& text, int size) {
  if (size == 4) return ReadUnsigned32(text);
  // Sizes 1 and 2 read the text as a signed integer and keep its low bits.
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ReadSignedDecimal(text)));
}

constexpr std::string_view kBlanks = " \t\r\n";

}  // namespace

const std::string* ChoiceWithValue(const FieldDefinition& field, std::string_view value) {
  if (field.optionCount() < 2) return nullptr;
  value = Trimmed(value, kBlanks);
  for (const std::string& option : field.options) {
    const std::size_t colon = option.find(':');
    if (colon == std::string::npos) continue;
    if (EqualsIgnoringCase(Trimmed(std::string_view(option).substr(colon + 1), kBlanks), value))
      return &option;
  }
  return nullptr;
}

std::string StartingText(const FieldDefinition& field) {
  const std::string* choice = field.isText() ? nullptr : ChoiceWithValue(field, field.defaultText);
  return choice ? *choice : field.defaultText;
}

int DecodeRecord(const DataDefinition& definition, int table, const std::uint8_t* buffer, std::size_t length,
                 FieldTexts& texts) {
  texts.clear();
  const TableDefinition* t = definition.table(table);
  if (!buffer || !t || table >= kMaxTables) return 0;
  std::vector<FieldPlacement> places;
  LayoutFields(t->fields, &places);
  texts.reserve(t->fields.size());
  for (std::size_t i = 0; i < t->fields.size(); ++i) {
    const FieldDefinition& f = t->fields[i];
    const FieldPlacement& p = places[i];
    std::string text;
    if (f.isText()) {
      const std::size_t begin = std::min<std::size_t>(static_cast<std::size_t>(p.offset), length);
      const std::size_t end = std::min<std::size_t>(
          {begin + static_cast<std::size_t>(p.size), length, static_cast<std::size_t>(kMaxRecordLength)});
      std::string_view raw(reinterpret_cast<const char*>(buffer) + begin, end > begin ? end - begin : 0);
      raw = raw.substr(0, raw.find('\0'));
      texts.push_back(SanitizeUtf8(raw));
      continue;
    }
    if (!IsValueSize(p.size)) {
      texts.emplace_back();
      continue;
    }
    std::uint32_t value = ReadLittleEndian(buffer, length, p.offset, p.size);
    if (p.bits > 0) {
      const std::uint64_t container = value;
      value = p.shift >= 64 ? 0 : static_cast<std::uint32_t>((container >> p.shift) & Mask(p.bits));
    }
    text = ScaleDown(f, value);
    if (f.optionCount() >= 2)
      if (const std::string* option = FirstOptionContaining(f.options, text)) text = *option;
    texts.push_back(std::move(text));
  }
  return 1;
}

int EncodeRecord(const DataDefinition& definition, int table, const FieldTexts* texts, int keyField,
                 std::uint8_t* buffer, const ShowMessage& showMessage) {
  if (!texts || !buffer) {
    if (showMessage) showMessage(Translated("Model", kMsgInvalidTransformParameter));
    return 0;
  }
  std::memset(buffer, 0, kMaxRecordLength);
  const TableDefinition* t = definition.table(table);
  if (!t) return 0;
  std::vector<FieldPlacement> places;
  LayoutFields(t->fields, &places);
  const std::size_t count = std::min(texts->size(), t->fields.size());
  for (std::size_t i = 0; i < count; ++i) {
    const FieldDefinition& f = t->fields[i];
    const FieldPlacement& p = places[i];
    const std::string text = static_cast<int>(i) == keyField ? (*texts)[i] : Prepare(f, (*texts)[i]);
    if (f.isText()) {
      if (p.offset >= kMaxRecordLength) continue;
      const std::size_t room = std::min<std::size_t>(static_cast<std::size_t>(p.size),
                                                     static_cast<std::size_t>(kMaxRecordLength - p.offset));
      const std::string utf8 = SanitizeUtf8(text);
      const std::string_view cut = CutUtf8(utf8, room);
      std::memcpy(buffer + p.offset, cut.data(), cut.size());
      continue;
    }
    if (!IsValueSize(p.size)) continue;
    std::uint32_t value = NumberValue(text, p.size);
    if (p.bits > 0) {
      const std::uint64_t bits = p.shift >= 64 ? 0 : (value & Mask(p.bits)) << p.shift;
      value = ReadLittleEndian(buffer, kMaxRecordLength, p.offset, p.size) | static_cast<std::uint32_t>(bits);
    }
    WriteLittleEndian(buffer, p.offset, p.size, value);
  }
  // A record with more or fewer texts than fields is not this table's record.
  // Its length must not pass for recordLength, not even when the missing
  // fields would have shared a bit container already written.
  if (texts->size() != t->fields.size()) return -1;
  return static_cast<int>(LayoutFields(t->fields));
}

}  // namespace tavrenol
