// XML satellite lists: attributes by position, the Longitude, range, unit
// and option rules, the messages, code pages, and the real lists.
#include <gtest/gtest.h>

#include <filesystem>

#include "ListTestSupport.h"
#include "exchange/CodePage.h"
#include "exchange/XmlSatelliteList.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

using test::Field;
using test::LoadedTemplate;

// The number after the table name is its room for records, as the capacity test shows with 3 and
// 4. Here Sat has room for 100 and Tp for 1000, far more than any case below uses.
const std::string kRoot = "Sat:100:0:db:0:10:4:2:7";
const std::string kChild = "Tp:1000:1:db:0:10:4:2:7";

// Properties: type, size, bits, display, unique, xml, ini, sheet, default, options.
std::string SatelliteFields(const std::string& limitDefault = "5") {
  // The sixth property is the attribute position in the XML tag: Name 1st, Flags 2nd, Longitude
  // 3rd, LO(K) 4th, Band 5th, Limit 6th. Hidden also says 1 but has display 0, and the cases show
  // it keeping its default "h". Longitude (0-3599), Flags (0-255) and Limit (1-9) carry ranges;
  // Band is a choice.
  return test::RowId() + Field("Name", {"1", "64", "0", "2", "1", "1", "0", "0", "New"}) +
         Field("Longitude", {"0", "2", "0", "1", "0", "3", "0", "0", "192", "0-3599"}) +
         Field("Flags", {"0", "1", "0", "1", "0", "2", "0", "0", "0", "0-255"}) +
         Field("LO(K)", {"0", "4", "0", "1", "0", "4", "0", "0", "9750"}) +
         Field("Band", {"0", "1", "0", "1", "0", "5", "0", "0", "1", "Low:0", "High:1"}) +
         Field("Limit", {"0", "1", "0", "1", "0", "6", "0", "0", limitDefault, "1-9"}) +
         Field("Hidden", {"1", "8", "0", "0", "0", "1", "0", "0", "h"});
}

// Link has no attribute position, so the transponder tests skip it and the RowId. Positions run
// Freq 1 to LONGITUDE 6, and Odd jumps to 9. Rate(K) and Wide(K)(M) show the scaling: s="22000000"
// becomes 22000 and w="2000000000" becomes 2. (K)Level keeps 12345 unchanged.
std::string TransponderFields() {
  return test::RowId() + Field("Link", {"0", "4", "0", "0"}) +
         Field("Freq", {"0", "4", "0", "2", "0", "1", "0", "0", "11362000", "2000000-22000000"}) +
         Field("Rate(K)", {"0", "4", "0", "1", "0", "2", "0", "0", "22000"}) +
         Field("Pol", {"0", "1", "0", "1", "0", "3", "0", "0", "0", "Horizontal:0", "Vertical:1", "Left:2",
                       "Right:3"}) +
         Field("Wide(K)(M)", {"0", "4", "0", "1", "0", "4", "0", "0", "0"}) +
         Field("(K)Level", {"0", "4", "0", "1", "0", "5", "0", "0", "0"}) +
         Field("LONGITUDE", {"0", "4", "0", "1", "0", "6", "0", "0", "0"}) +
         Field("Odd", {"0", "4", "0", "1", "0", "9", "0", "0", "999", "0-5"}) +
         Field("Secret", {"1", "8", "0", "0", "0", "1", "0", "0", "s"});
}

// limitDefault lets one range case put the satellite Limit default outside 1-9.
std::string ListTemplate(const std::string& limitDefault = "5") {
  return test::Document(test::RootTable("Satellites", kRoot, SatelliteFields(limitDefault),
                                        test::Table(kChild, TransponderFields())));
}

// Reads the text as the file's bytes, with no file on disk, so encodings and BOMs in the cases
// reach the importer unchanged.
ImportResult Import(LoadedTemplate& t, const std::string& text) {
  return ImportXmlSatelliteListFromBytes(t.definition, *t.tree, text);
}

// A message's first line: the fixed text; the cause follows on the second.
std::string FirstLine(const std::string& message) {
  // With no newline, find returns npos and the whole message is returned.
  return message.substr(0, message.find('\n'));
}
std::string SecondLine(const std::string& message) {
  const std::size_t nl = message.find('\n');
  // Everything after the first newline is returned, later lines included; a message of one line
  // gives an empty cause.
  return nl == std::string::npos ? std::string() : message.substr(nl + 1);
}

// The field element with an xmlName attribute.
std::string Named(const std::string& field, const std::string& xmlName) {
  // The attribute goes just before the first '>' in the field text, so the text must contain one.
  // For example, '<f a="1">' becomes '<f a="1" xmlName="name">'.
  const std::size_t close = field.find('>');
  return field.substr(0, close) + " xmlName=\"" + xmlName + "\"" + field.substr(close);
}

// Satellite and transponder fields found by name; Rank and Note keep their
// positions (3 and 2), which named attributes count in like any other.
std::string NamedTemplate() {
  // The named fields' own position numbers (9, 1, 0) are not what the cases rely on. Rank at
  // position 3 takes whatever attribute stands third in the tag, named or not.
  const std::string sat =
      test::RowId() + Named(Field("Name", {"1", "64", "0", "2", "1", "9", "0", "0", "New"}), "name") +
      Named(Field("Longitude", {"0", "2", "0", "1", "0", "1", "0", "0", "192", "0-3599"}), "position") +
      Named(Field("Flags", {"0", "1", "0", "1", "0", "0", "0", "0", "7", "0-255"}), "flags") +
      Field("Rank", {"0", "1", "0", "1", "0", "3", "0", "0", "0"});
  // Note at position 2 takes the second attribute of the transponder tag. Stream's default of 999
  // lies outside its 0-256 range on purpose.
  const std::string tp =
      test::RowId() + Field("Link", {"0", "4", "0", "0"}) +
      Named(Field("Freq", {"0", "4", "0", "2", "0", "0", "0", "0", "11362000", "2000000-22000000"}),
            "frequency") +
      Named(Field("Rate(K)", {"0", "4", "0", "1", "0", "0", "0", "0", "22000"}), "symbol_rate") +
      Named(Field("Pol", {"0", "1", "0", "1", "0", "0", "0", "0", "0", "Horizontal:0", "Vertical:1"}),
            "polarization") +
      Named(Field("Stream", {"0", "2", "0", "1", "0", "0", "0", "0", "999", "0-256"}), "is_id") +
      Field("Note", {"0", "4", "0", "1", "0", "2", "0", "0", "0"});
  return test::Document(test::RootTable("Satellites", kRoot, sat, test::Table(kChild, tp)));
}

// A negative Longitude has 3600 added, so -50 becomes 3550; 3600 and -3600 both read as 0. LO(K)
// is divided by 1000 and truncated, so 999 gives 0 and -2500 gives -2. "12abc" passes the 0-255
// check because only its leading 12 is read, but it is stored as written.
TEST(XmlSatelliteList, SatelliteAttributesByPosition) {
  const struct {
    const char* attributes;
    FieldTexts texts;  // Name, Longitude, Flags, LO(K), Band, Limit, Hidden
  } cases[] = {
      {R"(name="Astra" flags="7" position="192" lo="9750000" band="Hi" limit="9")",
       {"Astra", "192", "7", "9750", "High:1", "9", "h"}},
      // Attribute names play no part; three attributes leave the rest to
      // their defaults, range-checked and substituted but never scaled.
      {R"(z="A" y="0" x="-50")", {"A", "3550", "0", "9750", "High:1", "5", "h"}},
      {R"(n="A" f="0" p="3600")", {"A", "0", "0", "9750", "High:1", "5", "h"}},
      {R"(n="A" f="0" p="-3600")", {"A", "0", "0", "9750", "High:1", "5", "h"}},
      {R"(n="A" f="0" p=" +12x")", {"A", "12", "0", "9750", "High:1", "5", "h"}},
      {R"(n="A" f="12abc" p="junk")", {"A", "0", "12abc", "9750", "High:1", "5", "h"}},
      {R"(n="A" f="0" p="0" lo="999" band="")", {"A", "0", "0", "0", "Low:0", "5", "h"}},
      {R"(n="A" f="0" p="0" lo="12345678" band="Mid")", {"A", "0", "0", "12345", "Mid", "5", "h"}},
      {R"(n="A &amp; B" f="0" p="0" lo="-2500")", {"A & B", "0", "0", "-2", "High:1", "5", "h"}},
      {"", {"New", "192", "0", "9750", "High:1", "5", "h"}},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh template and tree, so records from earlier cases cannot change the
    // count of 1.
    LoadedTemplate t(ListTemplate());
    const ImportResult r = Import(t, std::string("<satellites><sat ") + c.attributes + "/></satellites>");
    ASSERT_EQ(r.end, ImportResult::End::Completed) << c.attributes << ": " << r.message;
    ASSERT_EQ(t.satellites().size(), 1u);
    const FieldTexts& texts = t.satellites()[0]->texts();
    // Index 0 holds the RowId, which the import fills itself, so the comparison starts at Name.
    EXPECT_EQ(FieldTexts(texts.begin() + 1, texts.end()), c.texts) << c.attributes;
  }
}

// s="999" gives 0 and s="-1500" gives -1 after the division by 1000. A polarization that matches
// no choice, such as "7", is stored as written, while an empty one gives the default choice. A
// Freq of "22000000abc" passes because only its leading digits are checked.
TEST(XmlSatelliteList, TransponderAttributesByPosition) {
  const struct {
    const char* attributes;
    FieldTexts texts;  // Freq, Rate(K), Pol, Wide(K)(M), (K)Level, LONGITUDE, Odd, Secret
  } cases[] = {
      {R"(f="11362000" s="22000000" p="1" w="2000000000" l="12345" g="-50")",
       {"11362000", "22000", "Vertical:1", "2", "12345", "-50", "999", "s"}},
      // Missing attributes take their defaults, unchecked (999 lies outside
      // 0-5), a choice's default as its choice.
      {R"(f="2000000")", {"2000000", "22000", "Horizontal:0", "0", "0", "0", "999", "s"}},
      {R"(f="22000000" s="999" p="")", {"22000000", "0", "Horizontal:0", "0", "0", "0", "999", "s"}},
      {R"(f="22000000abc" s="-1500" p="7")", {"22000000abc", "-1", "7", "0", "0", "0", "999", "s"}},
  };
  for (const auto& c : cases) {
    LoadedTemplate t(ListTemplate());
    const ImportResult r =
        Import(t, std::string(R"(<satellites><sat name="S"><tp )") + c.attributes + "/></sat></satellites>");
    ASSERT_EQ(r.end, ImportResult::End::Completed) << c.attributes << ": " << r.message;
    ASSERT_EQ(t.satellites()[0]->children().size(), 1u);
    const FieldTexts& texts = t.satellites()[0]->children()[0]->texts();
    // Skips RowId and Link, which take no attribute.
    EXPECT_EQ(FieldTexts(texts.begin() + 2, texts.end()), c.texts) << c.attributes;
  }
}

// The crowd is 10000 attributes a0 to a9999, each valued i mod 7. On the transponder it comes
// after o="3", the ninth attribute, so Odd reads "3".
TEST(XmlSatelliteList, CrowdedElementsReadByPositionOrAreRefused) {
  // Thousands of attributes after the ones read by position change nothing;
  // a repeated name or a fault among them refuses the document, and a
  // crowded tag in a comment is no tag.
  std::string crowd;
  for (int i = 0; i < 10000; ++i) crowd += " a" + std::to_string(i) + "=\"" + std::to_string(i % 7) + "\"";
  const std::string tp =
      R"(<tp f="11362000" s="22000000" p="1" w="2000000000" l="12345" g="-50" h="" i="" o="3")";
  {
    LoadedTemplate t(ListTemplate());
    const ImportResult r = Import(t, "<satellites><sat n=\"Crowd\" f=\"7\" p=\"192\"" + crowd + ">" + tp +
                                         crowd + "/><!-- <tp" + crowd + " a1=\"\"> --></sat></satellites>");
    ASSERT_EQ(r.end, ImportResult::End::Completed) << r.message;
    ASSERT_EQ(t.satellites().size(), 1u);
    const FieldTexts& sat = t.satellites()[0]->texts();
    // Only Name, Longitude and Flags are compared; the crowd's first attributes fill the later
    // satellite positions with values the test does not check.
    EXPECT_EQ(FieldTexts(sat.begin() + 1, sat.begin() + 4), (FieldTexts{"Crowd", "192", "7"}));
    ASSERT_EQ(t.satellites()[0]->children().size(), 1u);
    const FieldTexts& texts = t.satellites()[0]->children()[0]->texts();
    EXPECT_EQ(FieldTexts(texts.begin() + 2, texts.end()),
              (FieldTexts{"11362000", "22000", "Vertical:1", "2", "12345", "-50", "3", "s"}));
  }
  // These are the four refused tags: a9 repeats a name already in the crowd, b=1 is unquoted, one
  // tag is never closed before </sat>, and one end tag carries attributes.
  for (const std::string& tag : {tp + crowd + " a9=\"again\"/>", tp + crowd + " b=1/>",
                                 tp + crowd + " b=\"1\"", tp + crowd + "></tp" + crowd + " a0=\"\">"}) {
    LoadedTemplate t(ListTemplate());
    const ImportResult r = Import(t, "<satellites><sat n=\"A\">" + tag + "</sat></satellites>");
    // Only the last 20 characters are printed, because each tag holds the whole crowd.
    EXPECT_EQ(r.end, ImportResult::End::Stopped) << tag.substr(tag.size() - 20);
    EXPECT_EQ(FirstLine(r.message), kMsgXmlOpenFailed) << tag.substr(tag.size() - 20);
    // A refused document leaves the tree with no records at all.
    EXPECT_FALSE(t.tree->hasRecords());
  }
}

// An abandoned import has an empty summary and a message naming the satellite, the field and its
// range. -3601 is refused even though -3600 is accepted. 4294967296 overflows 32 bits and so fails
// the range check. A satellite with no name gives "Satellite: ". In the second-satellite case the
// first, empty satellite passes and the message names the second.
TEST(XmlSatelliteList, AValueOutsideItsRangeAbandonsTheImport) {
  const struct {
    std::string templateText;
    const char* body;
    const char* message;
  } cases[] = {
      {ListTemplate(), R"(<sat n="Astra" f="256" p="0"/>)", R"(Satellite:Astra "Flags" must be 0-255)"},
      {ListTemplate(), R"(<sat n="A" f="0" p="-3601"/>)", R"(Satellite:A "Longitude" must be 0-3599)"},
      {ListTemplate(), R"(<sat n="A" f="0" p="0" lo="0" band="0" limit="0"/>)",
       R"(Satellite:A "Limit" must be 1-9)"},
      // A default is checked too when a satellite lacks the attribute.
      {ListTemplate("0"), R"(<sat n="A"/>)", R"(Satellite:A "Limit" must be 1-9)"},
      {ListTemplate(), R"(<sat/><sat n="Second"><tp f="1999999"/></sat>)",
       R"(Satellite:Second "Freq" must be 2000000-22000000)"},
      {ListTemplate(), R"(<sat n="Big"><tp f="4294967296"/></sat>)",
       R"(Satellite:Big "Freq" must be 2000000-22000000)"},
      {ListTemplate(), R"(<sat><tp f="0"/></sat>)", R"(Satellite: "Freq" must be 2000000-22000000)"},
  };
  for (const auto& c : cases) {
    LoadedTemplate t(c.templateText);
    const ImportResult r = Import(t, std::string("<satellites>") + c.body + "</satellites>");
    EXPECT_EQ(r.end, ImportResult::End::Abandoned) << c.body;
    EXPECT_EQ(r.message, c.message) << c.body;
    EXPECT_EQ(r.summary, "") << c.body;
  }
}

// With a skipped list, range failures drop only the failing record. The summary still counts every
// element read: 3 satellites and 5 transponders, although only 2 and 3 are kept.
TEST(XmlSatelliteList, LenientReadingSkipsOnlyTheFailingRecords) {
  LoadedTemplate t(ListTemplate());
  std::vector<SkippedListRecord> skipped;
  const ImportResult r = ImportXmlSatelliteListFromBytes(
      t.definition, *t.tree,
      R"(<satellites><sat n="A"><tp f="11000000"/><tp f="1"/><tp f="12000000"/></sat>)"
      R"(<sat n="Bad" f="256"><tp f="11000000"/></sat><sat n="C"><tp f="10000000"/></sat></satellites>)",
      skipped);
  EXPECT_EQ(r.end, ImportResult::End::Completed);
  EXPECT_EQ(r.message, "");
  EXPECT_EQ(r.summary, "Imported Tables: Sat = 3, Tp = 5");  // elements read, as always
  const RecordList& sats = t.tree->recordsOf(0);
  ASSERT_EQ(sats.size(), 2u);
  // A satellite's label is its name and a transponder's is its frequency, so the kept second
  // transponder of A shows 12000000.
  EXPECT_EQ(t.tree->label(sats[0].get()), "A");
  ASSERT_EQ(sats[0]->children().size(), 2u);
  EXPECT_EQ(t.tree->label(sats[0]->children()[1].get()), "12000000");
  EXPECT_EQ(t.tree->label(sats[1].get()), "C");
  // A failing transponder records its own index within its satellite. A failing satellite records
  // transponderIndex -1 and is dropped together with its transponders.
  ASSERT_EQ(skipped.size(), 2u);
  EXPECT_EQ(skipped[0].satellite, "A");
  EXPECT_EQ(skipped[0].satelliteIndex, 0);
  EXPECT_EQ(skipped[0].transponderIndex, 1);
  EXPECT_EQ(skipped[0].field, "Freq");
  EXPECT_EQ(skipped[0].value, "1");
  EXPECT_EQ(skipped[0].range, "2000000-22000000");
  EXPECT_EQ(skipped[1].satellite, "Bad");
  EXPECT_EQ(skipped[1].satelliteIndex, 1);
  EXPECT_EQ(skipped[1].transponderIndex, -1);
  EXPECT_EQ(skipped[1].field, "Flags");
}

// Failing to parse, including empty or binary input, gives kMsgXmlOpenFailed. A document with no
// element gives kMsgXmlReadFailed. A root that is not exactly "satellites", such as "Satellites",
// gives kMsgXmlInvalid. The summary uses the template's table names, Sat and Tp.
TEST(XmlSatelliteList, DocumentMessagesAndSummaries) {
  const struct {
    std::string text;
    ImportResult::End end;
    const char* message;
    const char* summary;
  } cases[] = {
      {"<satellites><sat>", ImportResult::End::Stopped, kMsgXmlOpenFailed, ""},
      {"", ImportResult::End::Stopped, kMsgXmlOpenFailed, ""},
      {std::string("\0\0\xFF", 3), ImportResult::End::Stopped, kMsgXmlOpenFailed, ""},
      {"<?xml version=\"1.0\"?><!-- no element -->", ImportResult::End::Stopped, kMsgXmlReadFailed, ""},
      {"<Satellites/>", ImportResult::End::Stopped, kMsgXmlInvalid, ""},
      {"<satellites/>", ImportResult::End::Completed, "", "Imported Tables: Sat = 0, Tp = 0"},
      // Names of satellites and transponders play no part; text, comments
      // and deeper elements are ignored.
      {R"(<satellites><a n="1">text<b f="2000000"/><!-- c --><c f="3000000"><deeper x="1"/></c></a>)"
       R"(<d n="2"/></satellites>)",
       ImportResult::End::Completed, "", "Imported Tables: Sat = 2, Tp = 2"},
  };
  for (const auto& c : cases) {
    LoadedTemplate t(ListTemplate());
    const ImportResult r = Import(t, c.text);
    EXPECT_EQ(r.end, c.end) << c.text;
    // Only the first line is compared, since parse failures add a cause on a second line.
    EXPECT_EQ(FirstLine(r.message), c.message) << c.text;
    EXPECT_EQ(r.summary, c.summary) << c.text;
    // Any end other than Completed must leave no satellites behind.
    if (r.end != ImportResult::End::Completed) {
      EXPECT_TRUE(t.satellites().empty()) << c.text;
    }
  }
}

// A file that cannot be read gives kMsgXmlOpenFailed, a newline, then the system's reason. A
// missing folder on the path gives the same reason as a missing file.
TEST(XmlSatelliteList, AFileThatCannotBeReadSaysWhyOnASecondLine) {
  LoadedTemplate t(ListTemplate());
  test::TempDir dir;
  const struct {
    std::string path;
    const char* cause;
  } cases[] = {
      {dir.path("gone.xml"), "No such file or directory"},
      {dir.path(), "Is a directory"},
      {dir.path("gone/list.xml"), "No such file or directory"},
  };
  for (const auto& c : cases) {
    const ImportResult r = ImportXmlSatelliteList(t.definition, *t.tree, c.path);
    EXPECT_EQ(r.end, ImportResult::End::Stopped) << c.path;
    EXPECT_EQ(r.message, std::string(kMsgXmlOpenFailed) + "\n" + c.cause) << c.path;
  }
}

// Lines count from 1, and "\r\n" counts as one break. An empty document is reported on the line
// where the input ends. With no declaration, the byte 0xFC in a name shows as the replacement
// character; with iso-8859-1 it shows as ü.
TEST(XmlSatelliteList, AMalformedDocumentNamesTheLineAndTheFault) {
  const struct {
    std::string text;
    const char* cause;
  } cases[] = {
      {"<satellites>\n  <sat name=\"A\">\n  </sate>\n</satellites>",
       "line 3: the end tag </sate> does not close <sat>"},
      {"<satellites>\n<sat name=\"A\" name=\"B\"/>\n</satellites>",
       "line 2: the tag <sat> repeats the attribute \"name\""},
      {"<satellites>\n\n<sat name=A/>", "line 3: the value of \"name\" is not quoted"},
      {"<satellites>\n<sat>\n", "line 3: the element <sat> is not closed"},
      {"<satellites/>\n<!-- open", "line 2: a comment is not closed"},
      {"<satellites>\r\n<?xml version=\"1.0\"?></satellites>",
       "line 2: a declaration stands after the document's start"},
      {"  \n ", "line 2: the document is empty"},
      // Names quoted from the document come out as characters.
      {"<satellites><T\xFCrksat>", "line 1: the element <T\xEF\xBF\xBDrksat> is not closed"},
      {"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<satellites><T\xFCrksat>",
       "line 2: the element <T\xC3\xBCrksat> is not closed"},
  };
  for (const auto& c : cases) {
    LoadedTemplate t(ListTemplate());
    const ImportResult r = Import(t, c.text);
    EXPECT_EQ(r.end, ImportResult::End::Stopped) << c.text;
    EXPECT_EQ(FirstLine(r.message), kMsgXmlOpenFailed) << c.text;
    EXPECT_EQ(SecondLine(r.message), c.cause) << c.text;
  }
  // A tag of more attributes than any list has is refused as it is read,
  // whatever it holds.
  std::string crowd;
  // i runs from 0 to 65536, so the tag has 65537 attributes, one more than the limit named in the
  // message.
  for (int i = 0; i <= 65536; ++i) crowd += " a" + std::to_string(i) + "=''";
  {
    LoadedTemplate t(ListTemplate());
    const ImportResult r = Import(t, "<satellites>\n<sat" + crowd + "/></satellites>");
    EXPECT_EQ(r.message,
              std::string(kMsgXmlOpenFailed) + "\nline 2: the tag <sat> has more than 65536 attributes");
  }
  // A fault after a value out of range: the document is refused as a whole,
  // before any record or range is looked at.
  LoadedTemplate t(ListTemplate());
  // The first satellite's flags of 256 would abandon the import. Because the later <sat> is never
  // closed, parsing fails first, and no record is built.
  const ImportResult r = Import(t, R"(<satellites><sat n="A" f="256"/><sat></satellites>)");
  EXPECT_EQ(FirstLine(r.message), kMsgXmlOpenFailed);
  EXPECT_FALSE(t.tree->hasRecords());
}

// A translated reason is UTF-8 whatever the document's encoding; the name it
// quotes is converted on its own, so neither is garbled.
TEST(XmlSatelliteList, ATranslatedFaultKeepsTheNameItQuotes) {
  // The translator answers only the "Exchange" context and returns nullptr to leave other texts
  // untranslated. It translates both the fault and the "%1\nline %2: %3" format, so the whole
  // second line comes out translated.
  SetTextTranslator([](const char* context, const char* source, const char*) -> const char* {
    if (std::string_view(context) != "Exchange") return nullptr;
    if (std::string_view(source) == "the element <%1> is not closed")
      return "das Element <%1> ist nicht geschlossen \xE2\x80\x93 \xC3\xBC";
    if (std::string_view(source) == "%1\nline %2: %3") return "%1\nZeile %2: %3";
    return nullptr;
  });
  const struct {
    std::string text;
    const char* cause;
  } cases[] = {
      {"<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<satellites><T\xFCrk\x80sat>",
       "Zeile 2: das Element <T\xC3\xBCrk\xE2\x82\xACsat> ist nicht geschlossen \xE2\x80\x93 \xC3\xBC"},
      {"<satellites><T\xC3\xBCrksat>",
       "Zeile 1: das Element <T\xC3\xBCrksat> ist nicht geschlossen \xE2\x80\x93 \xC3\xBC"},
  };
  for (const auto& c : cases) {
    LoadedTemplate t(ListTemplate());
    const ImportResult r = Import(t, c.text);
    EXPECT_EQ(SecondLine(r.message), c.cause) << c.text;
  }
  // The loop uses EXPECT only, so this reset always runs. An ASSERT that failed above would leave
  // the translator set for later tests.
  SetTextTranslator({});
}

TEST(XmlSatelliteList, NamedAttributesAreFoundWhereverTheyStand) {
  const struct {
    const char* sat;
    const char* tp;
    FieldTexts satTexts;  // Name, Longitude, Flags, Rank
    FieldTexts tpTexts;   // Freq, Rate(K), Pol, Stream, Note
  } cases[] = {
      {R"(name="A" flags="1" position="192")",
       R"(frequency="11000000" symbol_rate="27500000" polarization="1")",
       {"A", "192", "1", "192"},
       {"11000000", "27500", "Vertical:1", "999", "27500000"}},
      // Another order reads the same; the position of an unnamed field
      // counts every attribute, named or not.
      {R"(flags="1" position="192" name="A")",
       R"(polarization="1" is_id="5" symbol_rate="27500000" frequency="11000000")",
       {"A", "192", "1", "A"},
       {"11000000", "27500", "Vertical:1", "5", "5"}},
      // A missing attribute gives the default (a choice's as its choice's
      // text): checked for a satellite (the
      // default 7 passes), unchecked for a transponder (999 is outside 0-256).
      {R"(position="-50" other="x")",
       R"(frequency="12000000")",
       {"New", "3550", "7", "0"},
       {"12000000", "22000", "Horizontal:0", "999", "0"}},
      // Names are compared as written.
      {R"(Name="B" name="A")",
       R"(FREQUENCY="1" frequency="12000000" Is_Id="4")",
       {"A", "192", "7", "0"},
       {"12000000", "22000", "Horizontal:0", "999", "12000000"}},
  };
  for (const auto& c : cases) {
    LoadedTemplate t(NamedTemplate());
    // The transponder element is named "transponder" here; element names play no part, only
    // nesting.
    const ImportResult r = Import(
        t, std::string("<satellites><sat ") + c.sat + "><transponder " + c.tp + "/></sat></satellites>");
    ASSERT_EQ(r.end, ImportResult::End::Completed) << c.sat << ": " << r.message;
    const FieldTexts& sat = t.satellites()[0]->texts();
    EXPECT_EQ(FieldTexts(sat.begin() + 1, sat.end()), c.satTexts) << c.sat;
    ASSERT_EQ(t.satellites()[0]->children().size(), 1u);
    const FieldTexts& tp = t.satellites()[0]->children()[0]->texts();
    EXPECT_EQ(FieldTexts(tp.begin() + 2, tp.end()), c.tpTexts) << c.tp;
  }
  // Range failures name the satellite by its named label field, wherever it stands.
  LoadedTemplate t(NamedTemplate());
  // Flags stands before name, yet the message still gives the satellite's name.
  const ImportResult r = Import(t, R"(<satellites><sat flags="256" name="Astra"/></satellites>)");
  EXPECT_EQ(r.end, ImportResult::End::Abandoned);
  EXPECT_EQ(r.message, R"(Satellite:Astra "Flags" must be 0-255)");
}

TEST(XmlSatelliteList, RecordsPastTwiceTheCapacityAreCountedNotBuilt) {
  // Room for 3 satellites and 4 transponders: at least 1,024 of each are
  // kept, so that the save can say how many it leaves out.
  const std::string templ =
      test::Document(test::RootTable("Satellites", "Sat:3:0:db:0:10:4:2:7", SatelliteFields(),
                                     test::Table("Tp:4:1:db:0:10:4:2:7", TransponderFields())));
  std::string list = "<satellites>";
  // 1030 satellites plus "Last" make 1031. Only 1024 are kept, so "Last", the 1031st, is dropped,
  // and all 1500 of its transponders with it: 0 read, 1500 left out.
  for (int s = 0; s < 1030; ++s) list += "<sat n=\"S" + std::to_string(s) + "\"/>";
  list += "<sat n=\"Last\">";
  for (int i = 0; i < 1500; ++i) list += "<tp f=\"11000000\"/>";
  list += "</sat></satellites>";
  LoadedTemplate t(templ);
  const ImportResult r = Import(t, list);
  ASSERT_EQ(r.end, ImportResult::End::Completed) << r.message;
  EXPECT_EQ(r.summary, "Imported Tables: Sat = 1031, Tp = 1500");
  EXPECT_EQ(t.satellites().size(), 1024u);
  EXPECT_TRUE(t.tree->recordsOf(1).empty());  // their satellite was left out
  EXPECT_EQ(r.message,
            "\"Sat\" has room for 3 records: the first 1024 of the list were read, the other 7 left out.\n"
            "\"Tp\" has room for 4 records: the first 0 of the list were read, the other 1500 left out.");

  LoadedTemplate few(templ);
  // The substring from the first "<tp" holds all 1500 transponders and the closing tags. With its
  // satellite kept, 1024 transponders are built and 476 left out.
  const ImportResult fewer = Import(few, "<satellites><sat n=\"Last\">" + list.substr(list.find("<tp")));
  ASSERT_EQ(fewer.end, ImportResult::End::Completed) << fewer.message;
  ASSERT_EQ(few.satellites().size(), 1u);
  EXPECT_EQ(few.satellites()[0]->children().size(), 1024u);
  EXPECT_EQ(fewer.message,
            "\"Tp\" has room for 4 records: the first 1024 of the list were read, the other 476 left out.");
}

TEST(XmlSatelliteList, TemplatesItCannotFill) {
  // A template with no child table cannot hold the list: the result is Nothing, with no message
  // and no records.
  LoadedTemplate single(test::Document(test::RootTable("Satellites", kRoot, SatelliteFields())));
  ImportResult r = Import(single, R"(<satellites><sat n="A"/></satellites>)");
  EXPECT_EQ(r.end, ImportResult::End::Nothing);
  EXPECT_EQ(r.message, "");
  EXPECT_TRUE(single.satellites().empty());

  // Satellites that cannot take transponders: theirs are counted, not stored.
  LoadedTemplate leaf(test::Document(test::RootTable("Satellites", kRoot, SatelliteFields()) +
                                     test::RootTable("Others", kChild, TransponderFields())));
  // The second table is a root here, not a child of Satellites. Transponders are counted under
  // that table's name, Tp, but stored in neither table; the <tp/> with no attributes is counted
  // too.
  r = Import(leaf, R"(<satellites><sat n="A"><tp f="2000000"/><tp/></sat></satellites>)");
  EXPECT_EQ(r.end, ImportResult::End::Completed);
  EXPECT_EQ(r.summary, "Imported Tables: Sat = 1, Tp = 2");  // table 1, named in its definition
  ASSERT_EQ(leaf.satellites().size(), 1u);
  EXPECT_TRUE(leaf.satellites()[0]->children().empty());
  EXPECT_TRUE(leaf.tree->recordsOf(1).empty());
}

TEST(XmlSatelliteList, NamesComeOutAsCharactersWhateverTheFileDeclares) {
  const struct {
    std::string text;
    const char* name;
  } cases[] = {
      {"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><satellites><s n=\"T\xFCrksat\"/></satellites>",
       "T\xC3\xBCrksat"},
      {"<?xml version='1.0' encoding = 'Windows-1252' ?><satellites><s n=\"\x80 Sim\xF3n\"/></satellites>",
       "\xE2\x82\xAC Sim\xC3\xB3n"},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><satellites><s n=\"T\xC3\xBCrksat\"/></satellites>",
       "T\xC3\xBCrksat"},
      // Bytes that are not UTF-8 in a file that does not say otherwise.
      {"<satellites><s n=\"T\xFCrksat\"/></satellites>", "T\xEF\xBF\xBDrksat"},
      // A byte-order mark says UTF-8 whatever the declaration claims.
      {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><satellites><s "
       "n=\"T\xC3\xBC\"/></satellites>",
       "T\xC3\xBC"},
      {"<satellites><s n=\"A&#xE9;&#x20AC;\"/></satellites>", "A\xC3\xA9\xE2\x82\xAC"},
  };
  for (const auto& c : cases) {
    LoadedTemplate t(ListTemplate());
    const ImportResult r = Import(t, c.text);
    ASSERT_EQ(r.end, ImportResult::End::Completed) << c.text << ": " << r.message;
    EXPECT_EQ(t.satellites()[0]->texts()[1], c.name) << c.text;
  }
  // A value longer than any field of the template is cut at a character's
  // start: 128 "é" fill the 256 bytes, 85 "€" (from Windows-1252 0x80) 255.
  std::string e, euros, cp1252;
  // The first name holds 256 "é", which is 512 bytes, and is cut to 128 of them. The 1000 bytes of
  // 0x80 become "€" of 3 bytes each. 85 of them make 255 bytes; an 86th would make 258, so the cut
  // falls at 255.
  for (int i = 0; i < 128; ++i) e += "\xC3\xA9";
  for (int i = 0; i < 85; ++i) euros += "\xE2\x82\xAC";
  for (const auto& [text, name] :
       {std::pair{"<satellites><s n=\"" + e + e + "\"/></satellites>", e},
        std::pair{"<?xml version=\"1.0\" encoding=\"windows-1252\"?><satellites><s n=\"" +
                      std::string(1000, '\x80') + "\"/></satellites>",
                  euros}}) {
    LoadedTemplate t(ListTemplate());
    ASSERT_EQ(Import(t, text).end, ImportResult::End::Completed);
    EXPECT_EQ(t.satellites()[0]->texts()[1], name);
  }
  // A character reference to a surrogate never reaches the tree as bytes
  // that are not UTF-8.
  LoadedTemplate t(ListTemplate());
  // A refusal of the surrogate reference passes as well; only a completed import has its name
  // checked.
  if (Import(t, "<satellites><s n=\"a&#xD800;b\"/></satellites>").end == ImportResult::End::Completed) {
    EXPECT_TRUE(IsValidUtf8(t.satellites()[0]->texts()[1]));
  }
}

// --- The real lists, on the default template ---

TEST(XmlSatelliteList, RealListsImportWithTheirCountsAndValues) {
  const std::string root = test::SharedData();
  // The test is skipped when the shared folder or its satellite-lists directory is missing.
  if (root.empty() || !std::filesystem::is_directory(root + "/satellite-lists"))
    GTEST_SKIP() << "real satellite lists not found under '" << root << "'";
  struct Satellite {
    std::size_t index;
    const char *name, *longitude, *flags;
    std::size_t transponders;
  };
  const struct {
    const char* file;
    const char* summary;
    std::size_t satellites;
    std::vector<Satellite> samples;
  } cases[] = {
      {"satellite-lists/oe-alliance-2013_satellites.xml",
       "Imported Tables: Satellite = 224, SatTransponder = 4054",
       224,
       {{0, "177.0W C-band NSS 9", "1829", "0", 5}, {223, "180.0E C-band Intelsat 18", "1801", "0", 3}}},
      {"more-lists/openpli-tuxbox-xml_satellites.xml",
       "Imported Tables: Satellite = 208, SatTransponder = 3368",
       208,
       {{0, "177.0W C-band NSS 9", "1829", "1", 2}, {207, "180.0E C-band Intelsat 18", "1801", "1", 4}}},
  };
  for (const auto& c : cases) {
    const std::string path = root + "/" + c.file;
    // Each file gets a fresh default template, so counts from one list do not carry into the next.
    auto t = LoadedTemplate::Default();
    const ImportResult r = ImportXmlSatelliteList(t->definition, *t->tree, path);
    ASSERT_EQ(r.end, ImportResult::End::Completed) << c.file << ": " << r.message;
    EXPECT_EQ(r.summary, c.summary);
    ASSERT_EQ(t->satellites().size(), c.satellites);
    std::size_t transponders = 0;
    bool turksat = false;
    for (const auto& sat : t->satellites()) {
      transponders += sat->children().size();
      const std::string& name = t->text(*sat, "Satellite Name");
      EXPECT_TRUE(IsValidUtf8(name)) << name;
      turksat |= name.find("T\xC3\xBCrksat") != std::string::npos;
    }
    EXPECT_TRUE(turksat) << c.file;  // Latin-1 or UTF-8, the name reads the same
    // The summary's transponder count must equal the sum of children actually built, so no
    // transponder was counted but dropped.
    EXPECT_EQ("Imported Tables: Satellite = " + std::to_string(c.satellites) +
                  ", SatTransponder = " + std::to_string(transponders),
              c.summary);
    for (const Satellite& s : c.samples) {
      const RecordNode& sat = *t->satellites()[s.index];
      EXPECT_EQ(t->text(sat, "Satellite Name"), s.name);
      EXPECT_EQ(t->text(sat, "Longitude"), s.longitude);
      EXPECT_EQ(t->text(sat, "Scan Flags"), s.flags);
      // 9750 stays 9750 even though the field is marked (K), because defaults are not scaled.
      EXPECT_EQ(t->text(sat, "LNB Low LO(K)"), "9750");  // defaults are not scaled
      EXPECT_EQ(sat.children().size(), s.transponders);
    }
  }
  // One transponder in full: frequency="4152000" symbol_rate="2127000"
  // polarization="3" fec_inner="0" system="1" modulation="1".
  auto t = LoadedTemplate::Default();
  // The result is not checked here; the ASSERTs below stop the test if nothing was imported.
  ImportXmlSatelliteList(t->definition, *t->tree, root + "/more-lists/openpli-tuxbox-xml_satellites.xml");
  ASSERT_FALSE(t->satellites().empty());
  ASSERT_FALSE(t->satellites()[0]->children().empty());
  const RecordNode& tp = *t->satellites()[0]->children()[0];
  // Pilot is not among that transponder's attributes, so its Auto:2 comes from the template's
  // default.
  for (const auto& [field, text] :
       std::vector<std::pair<std::string, std::string>>{{"Frequency", "4152000"},
                                                        {"Symbol Rate", "2127000"},
                                                        {"Polarization", "Right:3"},
                                                        {"FEC", "Auto:0"},
                                                        {"System", "DVB-S2:1"},
                                                        {"Modulation", "QPSK:1"},
                                                        {"Pilot", "Auto:2"}})
    EXPECT_EQ(t->text(tp, field), text) << field;
  // Simón Bolívar, written in Latin-1 in the older list.
  auto old = LoadedTemplate::Default();
  ImportXmlSatelliteList(old->definition, *old->tree,
                         root + "/satellite-lists/oe-alliance-2013_satellites.xml");
  bool simon = false;
  for (const auto& sat : old->satellites())
    simon |= old->text(*sat, "Satellite Name") == "78.0W C-band Sim\xC3\xB3n Bol\xC3\xADvar";
  EXPECT_TRUE(simon);
}

}  // namespace
}  // namespace tavrenol
