#include "exchange/CodePage.h"

#include <array>
#include <cstdint>

#include "model/TextRules.h"

namespace tavrenol {
namespace {

// 0x80..0x9F of Windows-1252; 0 where the code page defines nothing.
constexpr std::array<std::uint16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsValidUtf8(std::string_view bytes) {
  // Most texts are ASCII; only a string with a high byte needs the full check.
  for (const char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return SanitizeUtf8(bytes) == bytes;
  return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    std::uint32_t cp = b;
    if (b >= 0x80 && b < 0xA0 && kHighControls[b - 0x80] != 0) cp = kHighControls[b - 0x80];
    AppendUtf8(out, cp);
  }
  return out;
}

std::string DecodeUnlabelledText(std::string_view bytes) {
  if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) return SanitizeUtf8(bytes.substr(kUtf8Bom.size()));
  if (IsValidUtf8(bytes)) return std::string(bytes);
  return Windows1252ToUtf8(bytes);
}

bool IsWesternSingleByteEncoding(std::string_view name) {
  static constexpr std::string_view kNames[] = {"iso-8859-1", "iso8859-1",  "iso_8859-1",   "latin1",
                                                "latin-1",    "l1",         "windows-1252", "cp1252",
                                                "x-cp1252",   "iso-ir-100", "ibm819",       "cp819"};
  for (const std::string_view n : kNames) {
    if (n.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < n.size() && same; ++i) same = LowerAscii(name[i]) == n[i];
    if (same) return true;
  }
  return false;
}

std::string_view CutCharacters(std::string_view utf8, std::size_t maxChars) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;  // inside a character
    if (chars == maxChars) return utf8.substr(0, i);
    ++chars;
  }
  return utf8;
}

}  // namespace tavrenol
