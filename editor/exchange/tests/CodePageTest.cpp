#include <gtest/gtest.h>

#include "exchange/CodePage.h"

namespace tavrenol {
namespace {

const std::string kBom = "\xEF\xBB\xBF";

TEST(CodePage, UnlabelledTextIsUtf8WhenItCanBeAndWindows1252Otherwise) {
  const struct {
    std::string bytes, text;
  } cases[] = {
      {"Astra 1", "Astra 1"},
      {"T\xC3\xBCrksat", "T\xC3\xBCrksat"},  // valid UTF-8 stays
      {"T\xFCrksat", "T\xC3\xBCrksat"},      // Latin-1 u-umlaut
      {kBom + "Astra", "Astra"},             // the byte-order mark goes
      {kBom + "A\xFC", "A\xEF\xBF\xBD"},     // marked UTF-8 is never reread
      {"Sim\xF3n \x80 \x9F", "Sim\xC3\xB3n \xE2\x82\xAC \xC5\xB8"},
      {"\x81\x8D", "\xC2\x81\xC2\x8D"},              // undefined in 1252: as in Latin-1
      {"\xC3\xBC\xFC", "\xC3\x83\xC2\xBC\xC3\xBC"},  // one bad byte: the whole text is 1252
  };
  for (const auto& c : cases) {
    const std::string out = DecodeUnlabelledText(c.bytes);
    EXPECT_EQ(out, c.text) << c.bytes;
    EXPECT_TRUE(IsValidUtf8(out));
  }
}

TEST(CodePage, EncodingNamesAndCharacterCuts) {
  for (const char* name : {"ISO-8859-1", "iso-8859-1", "Latin1", "windows-1252", "CP1252"})
    EXPECT_TRUE(IsWesternSingleByteEncoding(name)) << name;
  for (const char* name : {"UTF-8", "iso-8859-15", "", "iso-8859-1 "})
    EXPECT_FALSE(IsWesternSingleByteEncoding(name)) << name;

  EXPECT_EQ(CutCharacters("abc", 2), "ab");
  EXPECT_EQ(CutCharacters("abc", 3), "abc");
  EXPECT_EQ(CutCharacters("\xC3\xBC\xC3\xBC\xC3\xBC", 2), "\xC3\xBC\xC3\xBC");
  EXPECT_EQ(CutCharacters("a\xE2\x82\xAC", 1), "a");
  EXPECT_EQ(CutCharacters("", 0), "");
}

}  // namespace
}  // namespace tavrenol
