#include "model/DisplayRules.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "model/TextRules.h"
#include "translation/Texts.h"

namespace tavrenol {

namespace {

// Templates spell code rates in words, since a digit in a choice label could
// match another choice's stored value; a person reads them as fractions.
struct RateName {
  const char* words;
  const char* fraction;
};
constexpr RateName kRates[] = {
    {"one half", "1/2"},     {"one third", "1/3"},      {"one quarter", "1/4"},   {"two fifths", "2/5"},
    {"two thirds", "2/3"},   {"three quarters", "3/4"}, {"three fifths", "3/5"},  {"four fifths", "4/5"},
    {"five sixths", "5/6"},  {"six sevenths", "6/7"},   {"seven eighths", "7/8"}, {"eight ninths", "8/9"},
    {"nine tenths", "9/10"},
};

// What a person types may carry spaces and tabs around it.
constexpr std::string_view kTypedBlanks = " \t";

// value / divisor with the fraction's trailing zeros dropped: "12603.5".
std::string Decimal(std::uint64_t value, std::uint64_t divisor) {
  std::string text = std::to_string(value / divisor);
  std::uint64_t rest = value % divisor;
  if (rest == 0) return text;
  std::string fraction;
  for (std::uint64_t d = divisor / 10; d > 0 && rest > 0; d /= 10) {
    fraction += static_cast<char>('0' + rest / d);
    rest %= d;
  }
  return text + "." + fraction;
}

// Reads "12603.5" as value * scale; nullopt unless exact and non-negative.
std::optional<std::uint64_t> ReadScaled(std::string_view text, std::uint64_t scale) {
  text = Trimmed(text, kTypedBlanks);
  const std::size_t dot = text.find_first_of(".,");
  const std::string_view whole = text.substr(0, dot);
  const std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
  if (whole.empty() && fraction.empty()) return std::nullopt;
  if ((!whole.empty() && !AllDigits(whole)) || (!fraction.empty() && !AllDigits(fraction)) ||
      whole.size() > 12 || fraction.size() > 12)
    return std::nullopt;
  std::uint64_t value = whole.empty() ? 0 : std::strtoull(std::string(whole).c_str(), nullptr, 10) * scale;
  std::uint64_t place = scale;
  for (char c : fraction) {
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    if (place % 10 != 0) {
      if (digit != 0) return std::nullopt;  // finer than the stored unit
      continue;
    }
    place /= 10;
    value += digit * place;
  }
  return value;
}

bool IsChoice(const FieldDefinition& f) {
  return f.optionCount() >= 2;
}

// A choice by the name a person reads: code rates as fractions, any other
// name as the template's translation shows it (or as the template writes it).
std::string ChoiceHumanName(const FieldDefinition& f, std::string_view option, bool translate = true) {
  const std::string_view name = LabelPart(option);
  if (f.role == FieldRole::Fec)
    for (const RateName& r : kRates)
      if (EqualsIgnoringCase(name, r.words)) return r.fraction;
  return translate ? ShownTemplateText(name) : std::string(name);
}

// The choice whose value the text holds ("Vertical:1" or a bare "1"), by
// its name; nothing when no choice holds it.
std::optional<std::string> ChoiceName(const FieldDefinition& f, std::string_view stored, bool translate) {
  for (const std::string& option : f.options)
    if (option == stored) return ChoiceHumanName(f, option, translate);
  const std::string_view value = StoredPart(stored);
  for (const std::string& option : f.options)
    if (StoredPart(option) == value) return ChoiceHumanName(f, option, translate);
  return std::nullopt;
}

std::string LongitudeText(std::uint32_t tenths) {
  if (tenths > 1800 && tenths < 3600) return Decimal(3600 - tenths, 10) + (tenths % 10 == 0 ? ".0W" : "W");
  return Decimal(tenths, 10) + (tenths % 10 == 0 ? ".0E" : "E");
}

const char* NoneText() {
  return TR_TEXT("Model", "None");
}

bool IsNoneText(std::string_view text) {
  return EqualsIgnoringCase(text, "None") || EqualsIgnoringCase(text, NoneText());
}

// A stored range "min-max" of plain decimals; nullopt for anything else.
std::optional<std::pair<std::uint64_t, std::uint64_t>> ReadRange(std::string_view range) {
  const std::size_t dash = range.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::string_view low = Trimmed(range.substr(0, dash), kTypedBlanks);
  const std::string_view high = Trimmed(range.substr(dash + 1), kTypedBlanks);
  if (!AllDigits(low) || !AllDigits(high) || low.size() > 12 || high.size() > 12) return std::nullopt;
  return std::pair{std::strtoull(std::string(low).c_str(), nullptr, 10),
                   std::strtoull(std::string(high).c_str(), nullptr, 10)};
}

}  // namespace

std::optional<std::uint64_t> NoneValue(const FieldDefinition& f) {
  if (f.isText() || IsChoice(f)) return std::nullopt;
  switch (f.role) {
    case FieldRole::StreamId:
    case FieldRole::T2miPlpId:
      return 256;
    case FieldRole::PlsCode:
      return 262144;
    case FieldRole::T2miPid:
    case FieldRole::VideoPid:
    case FieldRole::AudioPid:
    case FieldRole::PcrPid:
    case FieldRole::TeletextPid:
      return 8191;
    default:
      return std::nullopt;
  }
}

std::uint64_t TextCapacity(const FieldDefinition& f) {
  if (f.isText()) return 0;
  std::uint64_t capacity = 0;
  if (f.bits > 0)
    capacity = f.bits >= 32 ? UINT32_MAX : (std::uint64_t{1} << f.bits) - 1;
  else if (f.size == 1 || f.size == 2 || f.size == 4)
    capacity = (std::uint64_t{1} << (8 * f.size)) - 1;
  // A marked text is scaled as a signed 32-bit number before it is stored.
  if (const std::uint32_t factor = UnitMarkFactor(f.name); factor > 1)
    capacity = std::min<std::uint64_t>(capacity, INT32_MAX) / factor;
  return capacity;
}

std::string HumanRange(const FieldDefinition& f, std::string_view range) {
  if (!HasHumanForm(f) || IsChoice(f)) return std::string(range);
  std::pair<std::uint64_t, std::uint64_t> bounds{0, TextCapacity(f)};
  if (!Trimmed(range, kTypedBlanks).empty()) {
    const auto read = ReadRange(range);
    if (!read) return std::string(range);
    bounds = *read;
  }
  const auto [low, high] = bounds;
  const auto shown = [&](std::uint64_t value) { return HumanText(f, std::to_string(value)); };
  // West and east meet at the date line, which either side may name.
  if (f.role == FieldRole::Longitude && low == 0 && high >= 3599) return "180.0W-180.0E";
  if (const std::optional<std::uint64_t> none = NoneValue(f); none && high == *none && low < high)
    return FillText(TR_TEXT("Model", "%1 or %2"),
                    {std::to_string(low) + "-" + std::to_string(high - 1), NoneText()});
  return shown(low) + "-" + shown(high);
}

bool HasHumanForm(const FieldDefinition& f) {
  if (f.isText()) return false;
  if (IsChoice(f)) return true;
  if (NoneValue(f)) return true;
  switch (f.role) {
    case FieldRole::Longitude:
    case FieldRole::Frequency:
    case FieldRole::SymbolRate:
      return true;
    default:
      return false;
  }
}

std::string HumanText(const FieldDefinition& f, std::string_view stored) {
  if (!HasHumanForm(f)) return std::string(stored);
  if (IsChoice(f)) {
    // The choice whose value the text holds ("Vertical:1" or a bare "1");
    // a value without a choice of its own shows as its number.
    // A value without a choice of its own shows as its number.
    return ChoiceName(f, stored, true).value_or(std::string(stored));
  }
  const std::string_view digits = Trimmed(stored, kTypedBlanks);
  if (!AllDigits(digits) || digits.size() > 12) return std::string(stored);
  const std::uint64_t value = std::strtoull(std::string(digits).c_str(), nullptr, 10);
  if (value > UINT64_MAX / TextUnitFactor(f)) return std::string(stored);
  if (const std::optional<std::uint64_t> none = NoneValue(f))
    return value == *none ? NoneText() : std::string(stored);
  switch (f.role) {
    case FieldRole::Longitude:
      return value < 3600 ? LongitudeText(static_cast<std::uint32_t>(value)) : std::string(stored);
    case FieldRole::Frequency:
      return Decimal(value * TextUnitFactor(f), 1000000);
    case FieldRole::SymbolRate:
      return Decimal(value * TextUnitFactor(f), 1000);
    default:
      return std::string(stored);
  }
}

std::string ShownTemplateText(std::string_view text) {
  const std::string source(text);
  return source.empty() ? source : std::string(Translated("Template", source.c_str()));
}

std::string HumanHeader(const FieldDefinition& f, std::string_view header) {
  const char* unit = f.role == FieldRole::Frequency    ? " (MHz)"
                     : f.role == FieldRole::SymbolRate ? " (kS/s)"
                                                       : nullptr;
  if (!unit || f.isText()) return ShownTemplateText(header);
  std::string text(header);
  for (const UnitMark& mark : kUnitMarks)
    if (const std::size_t at = text.find(mark.text, 1); at != std::string::npos)
      text.erase(at, mark.text.size());
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return ShownTemplateText(text) + unit;
}

std::optional<std::string> StoredFromHuman(const FieldDefinition& f, std::string_view typed) {
  if (!HasHumanForm(f)) return std::nullopt;
  const std::string_view text = Trimmed(typed, kTypedBlanks);
  if (IsChoice(f)) {
    for (const std::string& option : f.options)
      if (EqualsIgnoringCase(text, ChoiceHumanName(f, option)) || EqualsIgnoringCase(text, LabelPart(option)))
        return option;
    return std::nullopt;
  }
  if (const std::optional<std::uint64_t> none = NoneValue(f)) {
    if (IsNoneText(text)) return std::to_string(*none);
    if (!AllDigits(text) || text.size() > 12) return std::nullopt;
    return std::to_string(std::strtoull(std::string(text).c_str(), nullptr, 10));
  }
  std::uint64_t scale = 0;
  switch (f.role) {
    case FieldRole::Longitude: {
      if (text.empty()) return std::nullopt;
      const char side = LowerAscii(text.back());
      const bool west = side == 'w';
      const std::string_view number =
          side == 'e' || west ? Trimmed(text.substr(0, text.size() - 1), kTypedBlanks) : text;
      const std::optional<std::uint64_t> tenths = ReadScaled(number, 10);
      if (!tenths || *tenths > 1800) return std::nullopt;
      return std::to_string(west && *tenths != 0 ? 3600 - *tenths : *tenths);
    }
    case FieldRole::Frequency:
      scale = 1000000;
      break;
    case FieldRole::SymbolRate:
      scale = 1000;
      break;
    default:
      return std::nullopt;
  }
  const std::optional<std::uint64_t> physical = ReadScaled(text, scale);
  const std::uint64_t unit = TextUnitFactor(f);
  if (!physical || unit == 0 || *physical % unit != 0) return std::nullopt;
  return std::to_string(*physical / unit);
}

std::string HumanLabel(const DataDefinition& definition, const RecordNode& record) {
  const TableDefinition* t = definition.table(record.table());
  if (!t) return {};
  const FieldTexts& texts = record.texts();
  auto textOf = [&](int field) -> const std::string* {
    return field >= 0 && field < static_cast<int>(texts.size()) ? &texts[static_cast<std::size_t>(field)]
                                                                : nullptr;
  };
  const int frequency = definition.fieldWithRole(record.table(), FieldRole::Frequency);
  if (frequency >= 0 && frequency == t->labelField) {
    std::string label = HumanText(t->fields[static_cast<std::size_t>(frequency)], *textOf(frequency));
    const int polarization = definition.fieldWithRole(record.table(), FieldRole::Polarization);
    if (const std::string* p = textOf(polarization)) {
      // The letter a channel list writes (H, V, L, R), in every language.
      const FieldDefinition& f = t->fields[static_cast<std::size_t>(polarization)];
      const std::string name = ChoiceName(f, *p, false).value_or(*p);
      if (!name.empty()) label += std::string(" ") + name.front();
    }
    const int symbolRate = definition.fieldWithRole(record.table(), FieldRole::SymbolRate);
    if (const std::string* s = textOf(symbolRate))
      label += " " + HumanText(t->fields[static_cast<std::size_t>(symbolRate)], *s);
    return label;
  }
  const std::string* label = textOf(t->labelField);
  return label ? HumanText(t->fields[static_cast<std::size_t>(t->labelField)], *label) : std::string();
}

}  // namespace tavrenol
