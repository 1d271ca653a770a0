// Reads one child of <sheetData> at a time in the plain form the common
// writers use: names without a prefix, attribute values and texts without
// references (&...;) or NUL bytes, no carriage return in a text, no
// comments, CDATA sections or processing instructions, and no text mixed
// with elements. In that form its elements read exactly as tinyxml2 reads
// them; anything else is reported as Other and left to the general path, so
// the two paths agree on every file. Nothing is allocated once the node and
// attribute lists have grown to a row's size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrenol::xlsx {

class RowTokenizer {
 public:
  enum class Result { Element, End, More, Other };
  struct Node {
    std::string_view name;
    std::string_view text;
    bool hasText = false;
    std::uint32_t attributes = 0;  // index of the first attribute
    std::uint32_t attributeCount = 0;
    std::int32_t firstChild = -1;
    std::int32_t next = -1;
  };
  using Element = const Node*;

  // Reads the child that starts at pos (after any blanks). Element: the
  // child is root() and pos moves past it. End: the closing </sheetData>,
  // pos moves past it. More: the text ends within the child. Other: what
  // stands at pos is not in the plain form. Unless Element or End, pos is
  // left where the child (or the text before it) starts.
  Result next(std::string_view xml, std::size_t& pos);
  Element root() const { return nodes_.data(); }

  // The element view for the code that reads cells.
  std::string_view name(Element e) const { return e->name; }
  Element firstChild(Element e) const { return e->firstChild < 0 ? nullptr : &nodes_[e->firstChild]; }
  Element next(Element e) const { return e->next < 0 ? nullptr : &nodes_[e->next]; }
  std::optional<std::string_view> attribute(Element e, std::string_view local) const {
    for (std::uint32_t i = 0; i < e->attributeCount; ++i)
      if (attributes_[e->attributes + i].first == local) return attributes_[e->attributes + i].second;
    return std::nullopt;
  }
  std::optional<std::string_view> text(Element e) const {
    return e->hasText ? std::optional<std::string_view>(e->text) : std::nullopt;
  }

 private:
  // The element whose '<' is at p; p moves past its end.
  Result element(const char*& p, const char* e, int depth, std::int32_t& index);

  std::vector<Node> nodes_;
  std::vector<std::pair<std::string_view, std::string_view>> attributes_;
};

}  // namespace tavrenol::xlsx
