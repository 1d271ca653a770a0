// The XML parser's character classes, shared by the readers that scan XML
// text themselves (the streaming list reader, the crowded-tag pre-pass) so
// they split names and white space exactly where the parser does: white
// space is isspace in the C locale; any byte from 0x80 may start or
// continue a name.
#pragma once

#include <array>
#include <string_view>

namespace tavrenol::xml_characters {

inline constexpr unsigned char kWhite = 1, kNameStart = 2, kName = 4;

inline constexpr std::array<unsigned char, 256> kClasses = [] {
  std::array<unsigned char, 256> c{};
  for (char b : {' ', '\t', '\n', '\v', '\f', '\r'}) c[static_cast<unsigned char>(b)] = kWhite;
  for (int i = 'A'; i <= 'Z'; ++i) c[i] = kNameStart | kName;
  for (int i = 'a'; i <= 'z'; ++i) c[i] = kNameStart | kName;
  for (int i = 0x80; i < 0x100; ++i) c[i] = kNameStart | kName;
  for (char b : {':', '_'}) c[static_cast<unsigned char>(b)] = kNameStart | kName;
  for (char b : {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '.', '-'})
    c[static_cast<unsigned char>(b)] = kName;
  return c;
}();

inline bool Is(char c, unsigned char what) {
  return kClasses[static_cast<unsigned char>(c)] & what;
}

// A name without its namespace prefix: "x:row" gives "row".
inline std::string_view LocalName(std::string_view name) {
  const std::size_t colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace tavrenol::xml_characters
