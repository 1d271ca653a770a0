#include "model/TextRules.h"

#include <algorithm>
#include <limits>

#include "translation/Texts.h"

namespace tavrenol {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

struct Reading {
  bool negative = false;
  bool overflow = false;  // more than 2^64 - 1
  std::uint64_t magnitude = 0;
};

Reading ReadDigits(std::string_view text) {
  Reading r;
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    r.negative = text[i] == '-';
    ++i;
  }
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const unsigned d = static_cast<unsigned>(text[i] - '0');
    if (r.overflow || r.magnitude > (kMax - d) / 10) {
      r.overflow = true;
      continue;
    }
    r.magnitude = r.magnitude * 10 + d;
  }
  return r;
}

}  // namespace

std::int64_t ReadSignedDecimal(std::string_view text) {
  const Reading r = ReadDigits(text);
  constexpr std::uint64_t kLimit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (r.negative) {
    if (r.overflow || r.magnitude > kLimit) return std::numeric_limits<std::int64_t>::min();
    return -static_cast<std::int64_t>(r.magnitude);
  }
  if (r.overflow || r.magnitude > kLimit) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(r.magnitude);
}

std::int32_t ReadInt32(std::string_view text) {
  const std::int64_t v = ReadSignedDecimal(text);
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

std::uint64_t ReadUnsigned64(std::string_view text) {
  const Reading r = ReadDigits(text);
  if (r.overflow) return std::numeric_limits<std::uint64_t>::max();
  return r.negative ? (~r.magnitude + 1) : r.magnitude;
}

std::uint32_t ReadUnsigned32(std::string_view text, bool* overflow) {
  const Reading r = ReadDigits(text);
  if (overflow) *overflow = r.overflow || r.magnitude > 0xFFFFFFFFull;
  if (r.overflow) return 0xFFFFFFFFu;
  const std::uint64_t v = r.negative ? (~r.magnitude + 1) : r.magnitude;
  return static_cast<std::uint32_t>(v);
}

bool HasUnitMark(std::string_view name, std::string_view mark) {
  const std::size_t at = name.find(mark);
  if (at == std::string_view::npos) return false;
  if (at > 0) return true;
  return name.find(mark, 1) != std::string_view::npos;
}

std::uint32_t UnitMarkFactor(std::string_view name) {
  std::uint32_t factor = 1;
  for (const UnitMark& mark : kUnitMarks)
    if (HasUnitMark(name, mark.text)) factor *= mark.factor;
  return factor;
}

const std::string* FirstOptionContaining(const std::vector<std::string>& options, std::string_view text) {
  for (const std::string& o : options)
    if (o.find(text) != std::string::npos) return &o;
  return nullptr;
}

namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0 when invalid.
std::size_t ValidSequence(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return 1;
  std::size_t len;
  unsigned char lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  if (b(i + 1) < lo || b(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < len; ++k)
    if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
  return len;
}

}  // namespace

std::string SanitizeUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t len = ValidSequence(bytes, i);
    if (len == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(bytes.substr(i, len));
      i += len;
    }
  }
  return out;
}

std::string_view CutUtf8(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  std::size_t end = maxBytes;
  // Step back over continuation bytes so no character is split.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::string_view StoredPart(std::string_view text) {
  const std::size_t colon = text.find(':');
  return colon == std::string_view::npos ? text : text.substr(colon + 1);
}

std::string_view LabelPart(std::string_view text) {
  return text.substr(0, text.find(':'));
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view Trimmed(std::string_view text, std::string_view blanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool HasDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string GroupedNumber(std::uint64_t n) {
  return LocalNumber(n);
}

}  // namespace tavrenol
