// A forward-only reader of XML documents for the list import: element tags
// with their attributes, in document order, in one pass. Its memory is
// bounded by the deepest nesting and the largest tag, never by the size of
// the document, and its time is linear in the document.
//
// It accepts what tinyxml2 (which reads the templates) accepts, and refuses
// what it refuses: text up to the first NUL byte, a UTF-8 byte-order mark,
// declarations only before anything else, comments, CDATA and other "<!"
// sections, element names of letters, digits, ".", "-", "_", ":" and any byte
// from 0x80, attribute values in either quote, no attribute name twice in a
// tag, end tags that name their element, at most 98 open elements. Like it,
// it ends the document at an end tag with no open element. Unlike it, it
// refuses a tag of more than 65,536 attributes, which no list has and whose
// names tinyxml2 would take minutes to compare, and a byte-order mark followed
// by white space alone: a document without an element, which tinyxml2 takes
// for one because it looks for content before it skips the mark.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavrenol {

// One attribute as it stands in the document: its value still holds its
// references (&amp; ...) and line ends.
struct XmlRawAttribute {
  std::string_view name;
  std::string_view value;
};

class XmlTagHandler {
 public:
  virtual ~XmlTagHandler() = default;
  // A start tag or an empty-element tag at depth (0 for a top-level element).
  // Returning false stops the reading.
  virtual bool element(int depth, std::string_view name, const std::vector<XmlRawAttribute>& attributes) = 0;
};

struct XmlStreamError {
  std::size_t line = 0;  // from 1
  std::string reason;    // in English, format filled with arguments
  // The reason untranslated (marked for translation in context "Exchange")
  // with at most two placeholders (%1, %2), and what fills them: names
  // quoted from the document in its own encoding, so that a reader converts
  // them alone and never a translated text.
  const char* format = "";
  std::vector<std::string> arguments;
};

enum class XmlStreamEnd {
  Read,       // the whole document was read (it may hold no element)
  Stopped,    // the handler stopped the reading
  Malformed,  // error says where and why
};

XmlStreamEnd ReadXmlStream(std::string_view document, XmlTagHandler* handler, XmlStreamError& error);

// An attribute value as the document means it: the five named references and
// character references replaced, "\r\n" and "\r" turned into "\n". A
// reference it does not know stays as written.
void DecodeXmlValue(std::string_view raw, std::string& out);

}  // namespace tavrenol
