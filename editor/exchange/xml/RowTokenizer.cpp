/*
 * Reads one element of sheet XML into flat node and attribute lists, returning Other for anything
 * outside a narrow plain form. next() skips the blanks before the element and recognises the
 * closing </sheetData>; element() then reads the element recursively, appending a Node for each
 * element, storing its attributes as one contiguous run, and linking children through firstChild
 * and next indices. A 256-entry class table settles each byte in one lookup. Each next() call
 * clears both lists, and names, values and texts are views into xml, which must outlive their use.
 */
#include "exchange/xml/RowTokenizer.h"

#include <array>
#include <cstring>

namespace tavrenol::xlsx {
namespace {

// Character classes. Blanks are what tinyxml2 skips (isspace in the C
// locale); a text of blanks only is no text to it.
constexpr unsigned char kBlank = 1, kNameStart = 2, kName = 4, kTextStop = 8, kValueStop = 16, kReturn = 32,
                        kNonBlank = 64;
// Every byte starts as kNonBlank and the blanks are then overwritten, so the OR of a text's
// classes has kNonBlank only if the text holds some byte that is not blank.
constexpr std::array<unsigned char, 256> kClasses = [] {
  std::array<unsigned char, 256> c{};
  for (auto& k : c) k = kNonBlank;
  for (char b : {' ', '\t', '\n', '\v', '\f'}) c[static_cast<unsigned char>(b)] = kBlank;
  // A carriage return counts as a blank, but it also ends an attribute value and is flagged, so
  // text holding one is left to the general path.
  c['\r'] = kBlank | kReturn | kValueStop;
  // Only ASCII letters, digits, '_', '.' and '-' make names, so a prefixed name stops at its ':'
  // and the next check returns Other.
  for (int i = 'A'; i <= 'Z'; ++i) c[i] |= kNameStart | kName;
  for (int i = 'a'; i <= 'z'; ++i) c[i] |= kNameStart | kName;
  c['_'] |= kNameStart | kName;
  for (int i = '0'; i <= '9'; ++i) c[i] |= kName;
  c['.'] |= kName;
  c['-'] |= kName;
  // '<', '&' and NUL end a run of text or value; the caller checks what stopped it, so a reference
  // or a NUL leads to Other.
  for (char b : {'<', '&', '\0'}) c[static_cast<unsigned char>(b)] |= kTextStop | kValueStop;
  return c;
}();
unsigned char Class(char c) {
  return kClasses[static_cast<unsigned char>(c)];
}

// Deeper nesting or more attributes than any cell needs go the general way.
constexpr int kMaxDepth = 16;
constexpr std::uint32_t kMaxAttributes = 32;

void SkipBlanks(const char*& p, const char* e) {
  while (p < e && (Class(*p) & kBlank)) ++p;
}

// A name at p; Other when none starts there.
RowTokenizer::Result ReadName(const char*& p, const char* e, std::string_view& name) {
  const char* begin = p;
  // Running out of text before or inside a name gives More, since the name may go on in the next
  // piece.
  if (p == e) return RowTokenizer::Result::More;
  if (!(Class(*p) & kNameStart)) return RowTokenizer::Result::Other;
  while (p < e && (Class(*p) & kName)) ++p;
  if (p == e) return RowTokenizer::Result::More;
  name = std::string_view(begin, static_cast<std::size_t>(p - begin));
  return RowTokenizer::Result::Element;
}

}  // namespace

RowTokenizer::Result RowTokenizer::next(std::string_view xml, std::size_t& pos) {
  nodes_.clear();
  attributes_.clear();
  const char* p = xml.data() + pos;
  const char* const e = xml.data() + xml.size();
  SkipBlanks(p, e);
  pos = static_cast<std::size_t>(p - xml.data());
  // Two bytes are needed to tell an end tag from a start tag.
  if (e - p < 2) return Result::More;
  if (*p != '<') return Result::Other;
  if (p[1] == '/') {
    constexpr std::string_view kEnd = "</sheetData>";
    const std::string_view rest(p, static_cast<std::size_t>(e - p));
    // A partial end tag such as "</sheetDa" waits for more text; one that already differs, such as
    // "</row>", is Other.
    if (rest.size() < kEnd.size()) return kEnd.starts_with(rest) ? Result::More : Result::Other;
    if (!rest.starts_with(kEnd)) return Result::Other;
    pos += kEnd.size();
    return Result::End;
  }
  std::int32_t root = -1;
  const Result r = element(p, e, 1, root);
  // pos moves only on Element, so after More or Other it still points at the child's '<' for the
  // retry or the general path.
  if (r == Result::Element) pos = static_cast<std::size_t>(p - xml.data());
  return r;
}

RowTokenizer::Result RowTokenizer::element(const char*& p, const char* e, int depth, std::int32_t& index) {
  ++p;
  std::string_view name;
  if (Result r = ReadName(p, e, name); r != Result::Element) return r;
  // Nodes are addressed by index rather than by reference because the recursive calls below may
  // grow nodes_ and move it.
  const auto self = static_cast<std::int32_t>(nodes_.size());
  nodes_.emplace_back();
  nodes_[self].name = name;
  // All of this element's attributes are read before any of its children, so they lie together
  // starting at this index.
  nodes_[self].attributes = static_cast<std::uint32_t>(attributes_.size());
  index = self;
  std::uint32_t count = 0;
  while (true) {
    SkipBlanks(p, e);
    if (p == e) return Result::More;
    if (*p == '>') {
      ++p;
      break;
    }
    if (*p == '/') {
      if (e - p < 2) return Result::More;
      if (p[1] != '>') return Result::Other;
      p += 2;
      return Result::Element;
    }
    std::string_view attribute;
    if (Result r = ReadName(p, e, attribute); r != Result::Element) return r;
    SkipBlanks(p, e);
    if (p == e) return Result::More;
    if (*p != '=') return Result::Other;
    ++p;
    SkipBlanks(p, e);
    if (p == e) return Result::More;
    const char quote = *p;
    if (quote != '"' && quote != '\'') return Result::Other;
    const char* value = ++p;
    while (p < e && *p != quote && !(Class(*p) & kValueStop)) ++p;
    if (p == e) return Result::More;
    // A '<', '&', NUL or carriage return stops the value before its quote and gives Other here.
    if (*p != quote) return Result::Other;
    // tinyxml2 refuses a repeated attribute; it is left to say so.
    for (std::uint32_t i = 0; i < count; ++i)
      if (attributes_[nodes_[self].attributes + i].first == attribute) return Result::Other;
    // With at most kMaxAttributes per element, the duplicate search above makes at most 31
    // comparisons for any one attribute.
    if (++count > kMaxAttributes) return Result::Other;
    attributes_.emplace_back(attribute, std::string_view(value, static_cast<std::size_t>(p - value)));
    nodes_[self].attributeCount = count;
    ++p;
  }
  std::int32_t last = -1;
  while (true) {
    const char* text = p;
    unsigned char seen = 0;
    while (p < e && !(Class(*p) & kTextStop)) seen |= Class(*p++);
    // The '<' and the byte after it must both be present to choose between an end tag and a child.
    if (e - p < 2) return Result::More;
    if (*p != '<') return Result::Other;
    // Blank-only text, such as indentation between children, is dropped.
    if (seen & kNonBlank) {
      // Text mixed with elements, or a carriage return that tinyxml2 would
      // turn into a line feed.
      if (last >= 0 || nodes_[self].hasText || (seen & kReturn)) return Result::Other;
      nodes_[self].text = std::string_view(text, static_cast<std::size_t>(p - text));
      nodes_[self].hasText = true;
    }
    if (p[1] == '/') {
      // For the name "c" the end tag "</c>" is 3 + 1 bytes; a blank before its '>' makes it Other.
      const std::size_t length = 3 + name.size();
      if (static_cast<std::size_t>(e - p) < length) return Result::More;
      if (std::memcmp(p + 2, name.data(), name.size()) != 0 || p[length - 1] != '>') return Result::Other;
      p += length;
      return Result::Element;
    }
    // A comment or processing instruction, a child after text, or nesting deeper than kMaxDepth
    // levels (the outer element being depth 1) goes the general way.
    if (p[1] == '!' || p[1] == '?' || nodes_[self].hasText || depth >= kMaxDepth) return Result::Other;
    std::int32_t child = -1;
    if (Result r = element(p, e, depth + 1, child); r != Result::Element) return r;
    // Children are chained in document order: the first is recorded on the parent, and each later
    // one on its previous sibling.
    if (last < 0)
      nodes_[self].firstChild = child;
    else
      nodes_[last].next = child;
    last = child;
  }
}

}  // namespace tavrenol::xlsx
