#include "model/DisplayRules.h"

#include <cstdint>
#include <cstdlib>

#include "model/TextRules.h"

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

std::string ChoiceHumanName(const FieldDefinition& f, std::string_view option) {
  const std::string_view name = LabelPart(option);
  if (f.role == FieldRole::Fec)
    for (const RateName& r : kRates)
      if (EqualsIgnoringCase(name, r.words)) return r.fraction;
  return std::string(name);
}

std::string LongitudeText(std::uint32_t tenths) {
  if (tenths > 1800 && tenths < 3600) return Decimal(3600 - tenths, 10) + (tenths % 10 == 0 ? ".0W" : "W");
  return Decimal(tenths, 10) + (tenths % 10 == 0 ? ".0E" : "E");
}

}  // namespace

bool HasHumanForm(const FieldDefinition& f) {
  if (f.isText()) return false;
  if (IsChoice(f)) return true;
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
    for (const std::string& option : f.options)
      if (option == stored) return ChoiceHumanName(f, option);
    const std::string_view value = StoredPart(stored);
    for (const std::string& option : f.options)
      if (StoredPart(option) == value) return ChoiceHumanName(f, option);
    return std::string(stored);
  }
  const std::string_view digits = Trimmed(stored, kTypedBlanks);
  if (!AllDigits(digits) || digits.size() > 12) return std::string(stored);
  const std::uint64_t value = std::strtoull(std::string(digits).c_str(), nullptr, 10);
  if (value > UINT64_MAX / TextUnitFactor(f)) return std::string(stored);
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

std::string HumanHeader(const FieldDefinition& f, std::string_view header) {
  const char* unit = f.role == FieldRole::Frequency    ? " (MHz)"
                     : f.role == FieldRole::SymbolRate ? " (kS/s)"
                                                       : nullptr;
  if (!unit || f.isText()) return std::string(header);
  std::string text(header);
  for (const UnitMark& mark : kUnitMarks)
    if (const std::size_t at = text.find(mark.text, 1); at != std::string::npos)
      text.erase(at, mark.text.size());
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text + unit;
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
      const std::string name = HumanText(t->fields[static_cast<std::size_t>(polarization)], *p);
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
