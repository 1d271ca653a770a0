// tinyxml2 looks for an earlier attribute of the same name as it reads each
// one, so a tag with n attributes costs it n*n/2 name comparisons. Before a
// document or batch is parsed, the tags with more attributes than any real
// file has are checked here in linear time and cut down to the attributes
// their reader looks at.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tavrenol {

// A tag with more attributes than this is crowded; no real list or workbook
// has one, and tinyxml2 reads this many cheaply.
inline constexpr std::size_t kCrowdedTagAttributes = 64;

// What stays of a crowded tag: its first attributes by position, and the
// first attribute with each of the local names (the part after any prefix).
struct KeptAttributes {
  std::size_t positions = 0;
  std::initializer_list<std::string_view> names;
};

enum class CrowdedTags {
  None,     // xml is left as it is
  Trimmed,  // out holds xml with every crowded tag cut down
  Refused,  // a crowded tag repeats an attribute or is malformed past its
            // first attributes: tinyxml2 would refuse the document
};

// Reads xml the way tinyxml2 tells nodes apart (text before the first NUL
// byte only). Tags with at most max(kCrowdedTagAttributes, keep.positions)
// attributes, and all text around them, stay byte for byte. Where the text
// stops reading as tinyxml2 would accept it, the rest is left for tinyxml2
// to refuse.
CrowdedTags TrimCrowdedTags(std::string_view xml, const KeptAttributes& keep, std::string& out);

}  // namespace tavrenol
