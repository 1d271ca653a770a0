// Small text rules shared by the codec, the loader and the importers:
// decimal reading as the C library reads it, unit marks, option lookup and
// UTF-8 clean-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrenol {

// Leading white space, an optional sign, decimal digits; anything else ends
// the number and a text without digits gives 0. Saturates instead of
// overflowing.
std::int64_t ReadSignedDecimal(std::string_view text);
// The same reading for a signed 32-bit integer (clamped).
std::int32_t ReadInt32(std::string_view text);
// Unsigned reading: a leading minus sign negates modulo 2^64; the result is the
// low 32 bits. overflow (optional) is set when the digits exceed 2^64 - 1
// or the value exceeds 4294967295.
std::uint32_t ReadUnsigned32(std::string_view text, bool* overflow = nullptr);
// Low bits of the value read by ReadUnsigned32 without 32-bit truncation.
std::uint64_t ReadUnsigned64(std::string_view text);

// True when mark ("(K)" or "(M)") stands in name after its first character.
bool HasUnitMark(std::string_view name, std::string_view mark);

// The marks a field's name may carry, each with the factor it scales the
// field's text by: "Symbol Rate(K)" shows 27500 for a stored 27500000.
struct UnitMark {
  std::string_view text;
  std::uint32_t factor;
};
inline constexpr UnitMark kUnitMarks[] = {{"(K)", 1000}, {"(M)", 1000000}};
// The product of the factors of the marks name carries (HasUnitMark); 1
// without one.
std::uint32_t UnitMarkFactor(std::string_view name);

// The first option that contains text as a substring, or nullptr.
const std::string* FirstOptionContaining(const std::vector<std::string>& options, std::string_view text);

// ASCII letters in lower case, every other byte as it is: the case rule of
// names, keys and comparisons that ignore case.
constexpr char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string LowerAscii(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The colon rule: the part of a choice text after its first colon, or the
// whole text when it has none.
std::string_view StoredPart(std::string_view text);
// The part before the first colon, or the whole text when it has none.
std::string_view LabelPart(std::string_view text);
bool HasDigit(std::string_view text);
// At least one byte, and every byte a decimal digit.
bool AllDigits(std::string_view text);

// The C library's white space.
inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
// Spaces and tabs, and the carriage return a CR LF line ending leaves.
inline constexpr std::string_view kLineBlanks = " \t\r";
// text without the bytes of blanks at either end.
std::string_view Trimmed(std::string_view text, std::string_view blanks = kWhiteSpace);

// n with the language's digit grouping (LocalNumber): 1060 gives "1,060" in
// English, "1.060" in German.
std::string GroupedNumber(std::uint64_t n);

// Replaces every invalid UTF-8 sequence with U+FFFD.
std::string SanitizeUtf8(std::string_view bytes);
// The longest prefix of a valid UTF-8 text of at most maxBytes bytes that does
// not split a character.
std::string_view CutUtf8(std::string_view text, std::size_t maxBytes);

}  // namespace tavrenol
