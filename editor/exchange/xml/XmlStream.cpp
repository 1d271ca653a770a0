/*
 * Reads an XML document in one forward pass and hands each start or empty-element tag to a
 * handler, and separately decodes raw attribute values. Reader skips declarations, comments,
 * CDATA, "<!" sections and text, parses each tag into a name and attribute views, and matches end
 * tags against a stack of open element names. The first error stops the walk: fail records the
 * line, the untranslated format, its arguments and the filled reason in the caller's
 * XmlStreamError. ReadXmlStream runs a fresh Reader over the document. DecodeXmlValue turns a raw
 * value into its meant text, using CharacterReference and AppendUtf8 for numeric references.
 */
#include "exchange/xml/XmlStream.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "exchange/xml/XmlCharacters.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

using xml_characters::Is;
using xml_characters::kName;
using xml_characters::kNameStart;
using xml_characters::kWhite;

// Up to this many attributes a tag's names are compared pair by pair.
constexpr std::size_t kPairwiseNames = 16;

// tinyxml2's limit on nesting, which also bounds the stack of open elements.
constexpr std::size_t kMaxOpenElements = 98;

// Far beyond any real tag, and where tinyxml2 would take minutes for the
// names it compares; it bounds the memory a tag takes.
constexpr std::size_t kMaxAttributes = 65536;

// Reported where text or the document ends inside an element.
constexpr const char* kElementNotClosed = TR_TEXT_NOOP("Exchange", "the element <%1> is not closed");

class Reader {
 public:
  // Cutting doc_ at the first NUL makes every later scan stop there, so bytes after a NUL are
  // never seen. The views in open_ and attributes_ point into the caller's document, which must
  // outlive the run.
  Reader(std::string_view doc, XmlTagHandler* handler, XmlStreamError& error)
      : doc_(doc.substr(0, doc.find('\0'))), handler_(handler), error_(error) {}

  XmlStreamEnd run() {
    // The mark is skipped before the empty check, so a mark followed only by white space fails as
    // an empty document.
    if (doc_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
    skipWhite();
    if (pos_ >= doc_.size()) return fail(pos_, TR_TEXT_NOOP("Exchange", "the document is empty"));
    // Stays true only while nothing but "<?" declarations and white space has been read. Text, a
    // comment or any tag clears it, and any later declaration is refused.
    bool onlyDeclarations = true;
    while (true) {
      skipWhite();
      if (pos_ >= doc_.size()) break;
      // Text is skipped without being looked at. If no '<' follows it, the document ends inside
      // text: this is reported as an unclosed element when one is open, and otherwise as trailing
      // text.
      if (doc_[pos_] != '<') {
        // Text: it must be followed by a tag.
        const std::size_t lt = doc_.find('<', pos_);
        if (lt == std::string_view::npos) {
          if (!open_.empty()) return fail(pos_, kElementNotClosed, {open_.back()});
          return fail(pos_, TR_TEXT_NOOP("Exchange", "text after the last element"));
        }
        pos_ = lt;
        onlyDeclarations = false;
        continue;
      }
      const std::string_view rest = doc_.substr(pos_);
      if (rest.starts_with("<?")) {
        if (!open_.empty() || !onlyDeclarations)
          return fail(pos_, TR_TEXT_NOOP("Exchange", "a declaration stands after the document's start"));
        if (!skipPast(pos_ + 2, "?>"))
          return fail(pos_, TR_TEXT_NOOP("Exchange", "a declaration is not closed"));
        continue;
      }
      onlyDeclarations = false;
      if (rest.starts_with("<!--")) {
        if (!skipPast(pos_ + 4, "-->"))
          return fail(pos_, TR_TEXT_NOOP("Exchange", "a comment is not closed"));
        continue;
      }
      if (rest.starts_with("<![CDATA[")) {
        if (!skipPast(pos_ + 9, "]]>"))
          return fail(pos_, TR_TEXT_NOOP("Exchange", "a CDATA section is not closed"));
        continue;
      }
      // Checked after "<!--" and "<![CDATA[" so that those keep their longer terminators; any
      // other "<!" section ends at its first '>'.
      if (rest.starts_with("<!")) {
        if (!skipPast(pos_ + 2, ">"))
          return fail(pos_, TR_TEXT_NOOP("Exchange", "a \"<!\" section is not closed"));
        continue;
      }
      const Step s = tag();
      if (s == Step::Malformed) return XmlStreamEnd::Malformed;
      if (s == Step::Stopped) return XmlStreamEnd::Stopped;
      // An end tag with nothing open ends the reading with Read, and the rest of the document is
      // never scanned.
      if (s == Step::EndOfDocument) return XmlStreamEnd::Read;
    }
    // Reaching the end with elements still open reports the innermost one, at the document's end.
    if (!open_.empty()) return fail(doc_.size(), kElementNotClosed, {open_.back()});
    return XmlStreamEnd::Read;
  }

 private:
  enum class Step { Next, Stopped, Malformed, EndOfDocument };

  // Every failure passes through here. The line is 1 plus the newlines before at: an at in the
  // third line counts two newlines and gives 3. at is clamped to the document's size.
  XmlStreamEnd fail(std::size_t at, const char* format,
                    std::initializer_list<std::string_view> arguments = {}) {
    error_.line = 1 + static_cast<std::size_t>(
                          std::count(doc_.begin(), doc_.begin() + std::min(at, doc_.size()), '\n'));
    error_.format = format;
    error_.arguments.assign(arguments.begin(), arguments.end());
    error_.reason = FillText(format, arguments);
    return XmlStreamEnd::Malformed;
  }
  Step failTag(std::size_t at, const char* format, std::initializer_list<std::string_view> arguments = {}) {
    fail(at, format, arguments);
    return Step::Malformed;
  }

  void skipWhite() {
    while (pos_ < doc_.size() && Is(doc_[pos_], kWhite)) ++pos_;
  }

  // On success pos_ lands just past the terminator. On false pos_ stays on the opening '<', so the
  // error points there.
  bool skipPast(std::size_t from, std::string_view terminator) {
    const std::size_t at = doc_.find(terminator, from);
    if (at == std::string_view::npos) return false;
    pos_ = at + terminator.size();
    return true;
  }

  // A name is a name-start byte followed by name bytes. If the first byte cannot start a name, the
  // result is empty and pos_ does not move, which callers take as no name: "1a" gives "", while
  // "a1" gives "a1".
  std::string_view name() {
    const std::size_t begin = pos_;
    if (pos_ < doc_.size() && Is(doc_[pos_], kNameStart))
      while (pos_ < doc_.size() && Is(doc_[pos_], kName)) ++pos_;
    return doc_.substr(begin, pos_ - begin);
  }

  // The tag whose '<' is at pos_: a start, empty-element or end tag.
  Step tag() {
    // lt keeps the '<' position, so tag-wide errors point at the tag's start, while attribute
    // errors point at the attribute itself.
    const std::size_t lt = pos_;
    ++pos_;
    skipWhite();
    // White space may stand after '<' but not after the '/': "< /a>" is an end tag, while "</ a>"
    // is a tag without a name.
    bool closing = pos_ < doc_.size() && doc_[pos_] == '/';
    if (closing) ++pos_;
    const std::string_view element = name();
    if (element.empty()) return failTag(lt, TR_TEXT_NOOP("Exchange", "a tag without a name"));
    // attributes_ is reused for every tag, so the vector passed to the handler holds only during
    // that call.
    attributes_.clear();
    bool empty = false;
    while (true) {
      skipWhite();
      if (pos_ >= doc_.size())
        return failTag(lt, TR_TEXT_NOOP("Exchange", "the tag <%1> is not closed"), {element});
      const char c = doc_[pos_];
      if (c == '>') {
        ++pos_;
        break;
      }
      if (c == '/' && pos_ + 1 < doc_.size() && doc_[pos_ + 1] == '>') {
        // tinyxml2 takes "</a/>" for an empty element a, as it does "<a/>".
        pos_ += 2;
        empty = true;
        closing = false;
        break;
      }
      const std::size_t at = pos_;
      const std::string_view attribute = name();
      if (attribute.empty())
        return failTag(at, TR_TEXT_NOOP("Exchange", "unexpected characters in the tag <%1>"), {element});
      skipWhite();
      if (pos_ >= doc_.size() || doc_[pos_] != '=')
        return failTag(at, TR_TEXT_NOOP("Exchange", "the attribute \"%1\" has no value"), {attribute});
      ++pos_;
      skipWhite();
      if (pos_ >= doc_.size() || (doc_[pos_] != '"' && doc_[pos_] != '\''))
        return failTag(at, TR_TEXT_NOOP("Exchange", "the value of \"%1\" is not quoted"), {attribute});
      // The value ends at the next byte equal to its opening quote, so the other quote may stand
      // inside it. It is kept raw, references and line ends included, for DecodeXmlValue.
      const std::size_t close = doc_.find(doc_[pos_], pos_ + 1);
      if (close == std::string_view::npos)
        return failTag(at, TR_TEXT_NOOP("Exchange", "the value of \"%1\" is not closed"), {attribute});
      // The check comes before the append: 65,536 attributes pass, and the 65,537th is refused.
      if (attributes_.size() == kMaxAttributes)
        return failTag(lt, TR_TEXT_NOOP("Exchange", "the tag <%1> has more than %2 attributes"),
                       {element, std::to_string(kMaxAttributes)});
      attributes_.push_back({attribute, doc_.substr(pos_ + 1, close - pos_ - 1)});
      pos_ = close + 1;
    }
    // Attributes are parsed and checked for repeats on end tags too, so "</a x='1' x='2'>" fails
    // even though an end tag's attributes are otherwise ignored.
    if (const std::string_view repeated = repeatedName(); !repeated.empty())
      return failTag(lt, TR_TEXT_NOOP("Exchange", "the tag <%1> repeats the attribute \"%2\""),
                     {element, repeated});
    if (closing) {
      // An end tag with nothing open ends the document, as tinyxml2 has it.
      if (open_.empty()) return Step::EndOfDocument;
      // Names are compared byte for byte, prefix included: "</x:a>" does not close <a>.
      if (open_.back() != element)
        return failTag(lt, TR_TEXT_NOOP("Exchange", "the end tag </%1> does not close <%2>"),
                       {element, open_.back()});
      open_.pop_back();
      return Step::Next;
    }
    // The depth limit applies only to tags that open an element, so an empty-element tag at the
    // limit still reaches the handler, at depth 98.
    if (!empty && open_.size() >= kMaxOpenElements)
      return failTag(lt, TR_TEXT_NOOP("Exchange", "elements nested deeper than %1"),
                     {std::to_string(kMaxOpenElements)});
    // depth is the number of open ancestors before this element is pushed, so a top-level element
    // gets 0. With no handler, the document is only checked.
    if (handler_ && !handler_->element(static_cast<int>(open_.size()), element, attributes_))
      return Step::Stopped;
    if (!empty) open_.push_back(element);
    return Step::Next;
  }

  // A name standing twice among the tag's attributes, or empty.
  std::string_view repeatedName() {
    const std::size_t n = attributes_.size();
    // With up to 16 names, the pairwise loop makes at most 120 comparisons. Beyond that the cost
    // would grow with the square of the count, so the sorted path takes over.
    if (n <= kPairwiseNames) {
      for (std::size_t i = 1; i < n; ++i)
        for (std::size_t j = 0; j < i; ++j)
          if (attributes_[i].name == attributes_[j].name) return attributes_[i].name;
      return {};
    }
    // Sorted by a hash first, so that names are compared only where two
    // hashes agree.
    names_.clear();
    for (const XmlRawAttribute& a : attributes_)
      names_.emplace_back(std::hash<std::string_view>()(a.name), a.name);
    // Pairs sort by hash and then by name, so equal names end up side by side, and adjacent_find,
    // which compares whole pairs, finds two with the same hash and the same name.
    std::sort(names_.begin(), names_.end());
    const auto at = std::adjacent_find(names_.begin(), names_.end());
    return at == names_.end() ? std::string_view() : at->second;
  }

  const std::string_view doc_;
  XmlTagHandler* handler_;
  XmlStreamError& error_;
  std::size_t pos_ = 0;
  // Names of the open elements, outermost first; its size is the depth given to the next element.
  std::vector<std::string_view> open_;
  std::vector<XmlRawAttribute> attributes_;
  // Scratch space for repeatedName, kept as a member so its capacity carries over from tag to tag.
  std::vector<std::pair<std::size_t, std::string_view>> names_;
};

// Writes cp as UTF-8 in one to four bytes: 0xE9 gives C3 A9, and 0x20AC gives E2 82 AC. The only
// caller passes at most 0x10FFFF, so four bytes suffice.
void AppendUtf8(std::uint32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The length of the character reference at raw[at] ("&#...;") and its code
// point; 0 when it is none this reader replaces.
std::size_t CharacterReference(std::string_view raw, std::size_t at, std::uint32_t& cp) {
  // Only a lowercase 'x' marks hex. In "&#X41;" the 'X' is not a digit, so the reference is left
  // as written.
  const bool hex = at + 2 < raw.size() && raw[at + 2] == 'x';
  std::size_t p = at + (hex ? 3 : 2);
  const std::size_t first = p;
  std::uint32_t v = 0;
  for (; p < raw.size() && raw[p] != ';'; ++p) {
    const char c = raw[p];
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return 0;
    v = v * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
    // Checked after each digit, so v never exceeds 0x10FFFF * 16 + 15 and cannot overflow 32 bits.
    // A larger value leaves the reference as written.
    if (v > 0x10FFFF) return 0;
  }
  // No ';' before the end, no digits ("&#;") or a zero value gives 0. For example, "&#65;" at 0
  // reads 65, stops on ';' at 4 and returns 5; "&#x41;" gives the same code point and returns 6.
  if (p >= raw.size() || p == first || v == 0) return 0;
  cp = v;
  return p + 1 - at;
}

}  // namespace

XmlStreamEnd ReadXmlStream(std::string_view document, XmlTagHandler* handler, XmlStreamError& error) {
  return Reader(document, handler, error).run();
}

void DecodeXmlValue(std::string_view raw, std::string& out) {
  out.clear();
  // With neither '&' nor '\r' nothing can change, so the value is copied as it stands.
  if (raw.find_first_of("&\r") == std::string_view::npos) {
    out.assign(raw);
    return;
  }
  static constexpr std::pair<std::string_view, char> kNamed[] = {
      {"&quot;", '"'}, {"&amp;", '&'}, {"&apos;", '\''}, {"&lt;", '<'}, {"&gt;", '>'}};
  out.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size();) {
    const char c = raw[i];
    if (c == '\r') {
      out += '\n';
      // "\r\n" consumes two bytes and a lone "\r" one, and both give a single "\n".
      i += i + 1 < raw.size() && raw[i + 1] == '\n' ? 2 : 1;
      continue;
    }
    if (c == '&') {
      const std::string_view rest = raw.substr(i);
      if (rest.size() > 1 && rest[1] == '#') {
        std::uint32_t cp = 0;
        // A "&#" reference that is not replaced falls through and emits '&' as a plain byte; the
        // rest of it is copied byte by byte on the next rounds.
        if (const std::size_t n = CharacterReference(raw, i, cp)) {
          AppendUtf8(cp, out);
          i += n;
          continue;
        }
      } else {
        bool named = false;
        // Matching is exact and case-sensitive, so "&AMP;" and "&amp" without its ';' stay as
        // written.
        for (const auto& [text, ch] : kNamed)
          if (rest.starts_with(text)) {
            out += ch;
            i += text.size();
            named = true;
            break;
          }
        if (named) continue;
      }
    }
    out += c;
    ++i;
  }
}

}  // namespace tavrenol
