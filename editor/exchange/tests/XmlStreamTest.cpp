// The streaming reader against tinyxml2, which it replaces for the lists:
// the same documents accepted and refused, the same elements and values.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>
#include <vector>

#include "exchange/xml/XmlStream.h"

namespace tavrenol {
namespace {

// Every element as "depth name a=v b=w", values decoded.
struct Collect : XmlTagHandler {
  bool element(int depth, std::string_view name, const std::vector<XmlRawAttribute>& attributes) override {
    std::string line = std::to_string(depth) + " " + std::string(name);
    for (const XmlRawAttribute& a : attributes) {
      std::string v;
      DecodeXmlValue(a.value, v);
      line += " " + std::string(a.name) + "=" + v;
    }
    lines.push_back(line);
    return true;
  }
  std::vector<std::string> lines;
};

void Walk(const tinyxml2::XMLElement* e, int depth, std::vector<std::string>& out) {
  for (; e; e = e->NextSiblingElement()) {
    std::string line = std::to_string(depth) + " " + e->Name();
    for (const tinyxml2::XMLAttribute* a = e->FirstAttribute(); a; a = a->Next())
      line += std::string(" ") + a->Name() + "=" + a->Value();
    out.push_back(line);
    Walk(e->FirstChildElement(), depth + 1, out);
  }
}

std::string Nested(int depth) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += "<e>";
  for (int i = 0; i < depth; ++i) s += "</e>";
  return s;
}

TEST(XmlStream, AcceptsAndReadsWhatTinyxml2Does) {
  const std::string cases[] = {
      "<a/>",
      "<a></a>",
      "<a><b x='1' y=\"2\"/>text<c>more</c></a>",
      "\xEF\xBB\xBF<a/>",
      "<?xml version='1.0'?><?other?>\n<a/>",
      "<!-- c --><?xml version='1.0'?><a/>",
      "<a><?pi?></a>",
      "<a/><b/>",
      "<a/>text",
      "text<a/>",
      "<a/></b>anything <",
      "",
      " \n\t",
      "<!-- only -->",
      "<a>",
      "<a></b>",
      "<a><b></a></b>",
      "</a>",
      "< a/>",
      "<a  />",
      "<a></a  >",
      "<a></a x='1'>",
      "<a x='1' x='2'/>",
      "<a x=1/>",
      "<a x='1'y='2'/>",
      "<a x = '1' />",
      "<a x='1/>",
      "<a x/>",
      "<a/ >",
      "<a></b/></a>",
      "</t/>text</s>",
      "<1a/>",
      "<a:b c:d='1' _e.f-g='2'/>",
      "<a\xC3\xA9 \xC3\xA9='\xC3\xA9'/>",
      "<a><![CDATA[<b>]]></a>",
      "<a><![CDATA[ open</a>",
      "<!DOCTYPE a><a/>",
      "<a><!-- <b/> --></a>",
      "<a><!-- open </a>",
      "<a x='&amp;&lt;&gt;&quot;&apos;&#65;&#x42;&#xe9;&#8364;&#x1F600;'/>",
      "<a x='l1\r\nl2\rl3\n'/>",
      "<a x='<b>'/>",
      "<a>\0<b/></a>",
      std::string("<a/>\0<", 6),
      Nested(97).insert(97 * 3, "<a><e/></a>"),
      Nested(98),
      Nested(99),
      Nested(150),
  };
  for (const std::string& doc : cases) {
    tinyxml2::XMLDocument tiny;
    const bool tinyOk = tiny.Parse(doc.data(), doc.size()) == tinyxml2::XML_SUCCESS;
    Collect ours;
    XmlStreamError error;
    const XmlStreamEnd end = ReadXmlStream(doc, &ours, error);
    EXPECT_EQ(end == XmlStreamEnd::Read, tinyOk) << doc.size() << " bytes: " << doc << "\n" << error.reason;
    if (end == XmlStreamEnd::Malformed) {
      EXPECT_FALSE(error.reason.empty()) << doc;
      EXPECT_GE(error.line, 1u) << doc;
    }
    if (!tinyOk || end != XmlStreamEnd::Read) continue;
    std::vector<std::string> theirs;
    Walk(tiny.FirstChildElement(), 0, theirs);
    EXPECT_EQ(ours.lines, theirs) << doc;
  }
}

// A document must hold an element. tinyxml2 looks for one before it skips a
// byte-order mark, so it takes a mark with white space for a document; the
// reader refuses that as it refuses white space alone.
TEST(XmlStream, AByteOrderMarkWithWhiteSpaceIsNoDocument) {
  for (const std::string doc : {"\xEF\xBB\xBF ", "\xEF\xBB\xBF\r\n\t\v\f"}) {
    XmlStreamError error;
    EXPECT_EQ(ReadXmlStream(doc, nullptr, error), XmlStreamEnd::Malformed) << doc;
    EXPECT_STREQ(error.format, "the document is empty") << doc;
    EXPECT_GE(error.line, 1u) << doc;
  }
  // A mark after white space is text outside an element.
  XmlStreamError error;
  EXPECT_EQ(ReadXmlStream(" \xEF\xBB\xBF ", nullptr, error), XmlStreamEnd::Malformed);
}

// Where tinyxml2 writes a zero byte or drops text, a reference it cannot
// read stays as written.
TEST(XmlStream, ReferencesItCannotReadStayAsWritten) {
  const struct {
    const char* raw;
    const char* value;
  } cases[] = {
      {"&foo;&amp", "&foo;&amp"},
      {"a&#x;b &#12a; c&#xZ; &#;", "a&#x;b &#12a; c&#xZ; &#;"},
      {"&#0;&#x110000;&#99999999999;", "&#0;&#x110000;&#99999999999;"},
      {"&#xD800;", "\xED\xA0\x80"},  // the importer replaces it
      {"&amp;amp;", "&amp;"},
  };
  for (const auto& c : cases) {
    std::string out;
    DecodeXmlValue(c.raw, out);
    EXPECT_EQ(out, c.value) << c.raw;
  }
}

TEST(XmlStream, TheHandlerStopsTheReading) {
  struct StopAtB : XmlTagHandler {
    bool element(int, std::string_view name, const std::vector<XmlRawAttribute>&) override {
      seen += std::string(name);
      return name != "b";
    }
    std::string seen;
  } handler;
  XmlStreamError error;
  EXPECT_EQ(ReadXmlStream("<a><b/><c/></a>", &handler, error), XmlStreamEnd::Stopped);
  EXPECT_EQ(handler.seen, "ab");
}

}  // namespace
}  // namespace tavrenol
