// The stored form of cell texts, exactly, and its reading back.
#include <gtest/gtest.h>

#include <string>

#include "exchange/workbook/CellEscapes.h"

namespace tavrenol {
namespace {

TEST(CellEscapes, EachTextHasOneStoredFormThatReadsBackAsItself) {
  struct Case {
    std::string text;
    std::string stored;
  };
  const Case cases[] = {
      {"plain text", "plain text"},
      {"a&b<c>\"d'", "a&amp;b&lt;c&gt;&quot;d'"},
      // Tab and line feed stand as they are; a carriage return is escaped, or
      // a reader would fold CR LF into LF.
      {"line\r\nbreak\ttab", "line_x000D_\nbreak\ttab"},
      {std::string("nul\0bell\x07unit\x1f", 14), "nul_x0000_bell_x0007_unit_x001F_"},
      // A text that reads as an escape keeps its underscore escaped.
      {"_x0041_ and _X00e9_", "_x005F_x0041_ and _x005F_X00e9_"},
      {"_x12_ _xZZZZ_ _x0041", "_x12_ _xZZZZ_ _x0041"},
      // U+FFFE and U+FFFF are no XML characters; other UTF-8 stays.
      {"x\xEF\xBF\xBEy\xEF\xBF\xBFz \xC3\xBC\xEF\xBF\xBD", "x_xFFFE_y_xFFFF_z \xC3\xBC\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    std::string stored = "kept:";
    AppendCellXml(c.text, stored);
    EXPECT_EQ(stored, "kept:" + c.stored) << c.text;
    // What an XML parser gives for the stored form, then the escapes undone.
    std::string read = c.stored;
    for (const auto& [reference, character] :
         {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
      for (std::size_t at; (at = read.find(reference)) != std::string::npos;)
        read.replace(at, reference.size(), character);
    DecodeCellEscapes(read);
    EXPECT_EQ(read, c.text) << c.stored;
  }
}

TEST(CellEscapes, OtherWritersEscapesDecodeToCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"_x0041__X0042_", "AB"},
      {"caf_x00e9_", "caf\xC3\xA9"},
      {"_x20AC_ 5", "\xE2\x82\xAC 5"},
      {"no escape_", "no escape_"},
      // Half of a surrogate pair is no character: it stays as written.
      {"_xD83D__xDE00_", "_xD83D__xDE00_"},
  };
  for (const auto& [stored, text] : cases) {
    std::string read = stored;
    DecodeCellEscapes(read);
    EXPECT_EQ(read, text) << stored;
  }
}

}  // namespace
}  // namespace tavrenol
