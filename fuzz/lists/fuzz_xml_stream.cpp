// The list's streaming XML reader against tinyxml2: the same documents
// accepted, the same elements and attribute names; where tinyxml2 accepts
// what is not XML, the reader is held to refuse it.
#include <tinyxml2.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/xml/XmlStream.h"

using namespace tavrenol;

namespace {

struct Collect : XmlTagHandler {
  bool element(int depth, std::string_view name, const std::vector<XmlRawAttribute>& attributes) override {
    std::string line = std::to_string(depth) + " " + std::string(name);
    for (const XmlRawAttribute& a : attributes) line += " " + std::string(a.name);
    lines.push_back(line);
    return true;
  }
  std::vector<std::string> lines;
};

void Walk(const tinyxml2::XMLElement* e, int depth, std::vector<std::string>& out) {
  for (; e; e = e->NextSiblingElement()) {
    std::string line = std::to_string(depth) + " " + e->Name();
    for (const tinyxml2::XMLAttribute* a = e->FirstAttribute(); a; a = a->Next())
      line += std::string(" ") + a->Name();
    out.push_back(line);
    Walk(e->FirstChildElement(), depth + 1, out);
  }
}

// tinyxml2 looks for an empty document before it skips a byte-order mark, so
// it takes a mark followed by white space alone for a document without
// content. That document has no element, which well-formed XML must have:
// the reader refuses it, as tinyxml2 refuses white space without the mark.
bool OnlyMarkAndWhiteSpace(std::string_view doc) {
  constexpr std::string_view kWhite = " \t\n\v\f\r";  // isspace, as tinyxml2 skips it
  doc = doc.substr(0, doc.find('\0'));
  doc.remove_prefix(std::min(doc.size(), doc.find_first_not_of(kWhite)));
  return doc.starts_with("\xEF\xBB\xBF") && doc.find_first_not_of(kWhite, 3) == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // tinyxml2 compares every attribute's name with the earlier ones: keep
  // its side cheap.
  if (size > 4096) return 0;
  const std::string_view doc(reinterpret_cast<const char*>(data), size);
  Collect ours;
  XmlStreamError error;
  const XmlStreamEnd end = ReadXmlStream(doc, &ours, error);
  tinyxml2::XMLDocument tiny;
  const bool tinyOk =
      tiny.Parse(doc.data(), doc.size()) == tinyxml2::XML_SUCCESS && !OnlyMarkAndWhiteSpace(doc);
  if ((end == XmlStreamEnd::Read) != tinyOk) std::abort();
  if (end == XmlStreamEnd::Malformed && (error.reason.empty() || error.line == 0)) std::abort();
  if (!tinyOk) return 0;
  std::vector<std::string> theirs;
  Walk(tiny.FirstChildElement(), 0, theirs);
  if (ours.lines != theirs) std::abort();
  return 0;
}
