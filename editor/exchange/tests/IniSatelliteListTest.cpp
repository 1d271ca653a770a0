// INI satellite lists: the profile-file reading, the token rules, the
// messages and what each leaves, and the real lists.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "ListTestSupport.h"
#include "exchange/CodePage.h"
#include "exchange/IniSatelliteList.h"
#include "model/FieldCodec.h"

namespace tavrenol {
namespace {

using test::Field;
using test::LoadedTemplate;

const std::string kRoot = "Sat:100:0:db:0:10:4:2:7";
const std::string kChild = "Tp:1000:1:db:0:10:4:2:7";

// Properties: type, size, bits, display, unique, xml, ini, sheet, default, options.
std::string SatelliteFields() {
  return test::RowId() + Field("Name", {"1", "64", "0", "2", "1", "0", "1", "0", "New"}) +
         Field("Hidden", {"1", "8", "0", "0", "0", "0", "1", "0", "hid"}) +
         Field("Pos2", {"1", "8", "0", "1", "0", "0", "2", "0", "d2"});
}

std::string TransponderFields() {
  return test::RowId() + Field("Link", {"0", "4", "0", "0"}) +
         Field("Freq", {"0", "4", "0", "2", "0", "0", "1", "0", "1"}) +
         Field("Pol", {"0", "1", "0", "1", "0", "0", "2", "0", "0", "Horizontal:0", "Vertical:1", "Left:2",
                       "Right:3"}) +
         Field("Plain2", {"1", "8", "0", "1", "0", "0", "2", "0", "p2"}) +
         Field("Single2", {"1", "8", "0", "1", "0", "0", "2", "0", "s", "Only:1"}) +
         Field("Rate", {"0", "4", "0", "1", "0", "0", "3", "0", "3"}) +
         Field("Fec", {"1", "8", "0", "1", "0", "0", "4", "0", "f4"}) +
         Field("Tail", {"1", "8", "0", "1", "0", "0", "5", "0", "t5"}) +
         Field("Secret", {"1", "8", "0", "0", "0", "0", "1", "0", "h"}) +
         Field("Loose", {"1", "8", "0", "1", "0", "0", "0", "0", "u"});
}

std::string ListTemplate() {
  return test::Document(
      test::RootTable("Satellites", kRoot, SatelliteFields(), test::Table(kChild, TransponderFields())));
}

ImportResult Import(LoadedTemplate& t, const std::string& text) {
  return ImportIniSatelliteListFromBytes(t.definition, *t.tree, text);
}

// The texts of fields 2.. of a transponder (row id and link are defaults).
FieldTexts Shown(const RecordNode& tp) {
  return FieldTexts(tp.texts().begin() + 2, tp.texts().end());
}

TEST(IniSatelliteList, TokensBecomeFieldTextsByPosition) {
  LoadedTemplate t(ListTemplate());
  const ImportResult r = Import(t,
                                "\r\n[UPDATE]\r\n0=Mar 24\r\n\r\n[sattype]\r\n1=0192\r\n2= \"Astra 1\" \r\n"
                                "[DVB]\r\n0=9\r\n"
                                "2=a,,c\r\n"  // numbers, not file order, decide the order
                                "1=10719, V ,27500,34\r\n"
                                "1=ignored, the first of two keys wins\r\n"
                                "3=,r,\r\n"
                                "4=1,R,2,x,y,z\r\n"
                                "5=5,Q,6,,  \r\n"
                                "6=12345\r\n"
                                "07=written with a leading zero, never asked for\r\n"
                                "8=\r\n"
                                "9=\"\"\r\n"  // empty once its quotes are stripped
                                "10=above the count\r\n");
  ASSERT_EQ(r.end, ImportResult::End::Completed);
  EXPECT_EQ(r.message, "");
  EXPECT_EQ(r.summary, "Imported Tables: Sat = 1, Tp = 9");  // the declared count
  ASSERT_EQ(t.satellites().size(), 1u);
  const RecordNode& sat = *t.satellites()[0];
  EXPECT_EQ(sat.texts(), (FieldTexts{"", "Astra 1", "hid", "d2"}));

  const std::vector<FieldTexts> expected = {
      // Freq, Pol, Plain2, Single2, Rate, Fec, Tail, Secret, Loose
      {"10719000", "Vertical:1", "V", "V", "27500000", "34", "t5", "h", "u"},
      {"a000", "Horizontal:0", "", "", "c000", "f4", "t5", "h", "u"},
      {"000", "Horizontal:0", "r", "r", "000", "f4", "t5", "h", "u"},  // "r" is in Horizontal first
      {"1000", "Right:3", "R", "R", "2000", "x", "y", "h", "u"},
      {"5000", "Q", "Q", "Q", "6000", "", "", "h", "u"},                   // no option holds Q: it stays
      {"12345000", "Horizontal:0", "p2", "s", "3", "f4", "t5", "h", "u"},  // a default names its choice
  };
  ASSERT_EQ(sat.children().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Shown(*sat.children()[i]), expected[i]) << i;
}

TEST(IniSatelliteList, ValuesAreCutAt255CharactersBeforeTheLineIsSplit) {
  LoadedTemplate t(ListTemplate());
  const std::string name = std::string(250, 'n') + "\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC" + "tail";
  const std::string line = std::string(253, '1') + ",V,27500";  // the cut falls after "V"
  const ImportResult r = Import(t, "[SATTYPE]\n2=" + name + "\n[DVB]\n0=1\n1=" + line + "\n");
  ASSERT_EQ(r.end, ImportResult::End::Completed);
  const RecordNode& sat = *t.satellites()[0];
  EXPECT_EQ(sat.texts()[1], std::string(250, 'n') + "\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC");
  ASSERT_EQ(sat.children().size(), 1u);
  EXPECT_EQ(Shown(*sat.children()[0])[0], std::string(253, '1') + "000");
  EXPECT_EQ(Shown(*sat.children()[0])[1], "Vertical:1");
  EXPECT_EQ(Shown(*sat.children()[0])[4], "3");  // no third token
}

TEST(IniSatelliteList, Latin1BytesBecomeCharacters) {
  LoadedTemplate t(ListTemplate());
  ASSERT_EQ(Import(t, "[SATTYPE]\n2=T\xFCrksat 3A\n[DVB]\n0=1\n1=10953,H,2680,34,S2;8PSK\n").end,
            ImportResult::End::Completed);
  EXPECT_EQ(t.satellites()[0]->texts()[1], "T\xC3\xBCrksat 3A");
}

TEST(IniSatelliteList, EachMessageAndWhatItLeaves) {
  const struct {
    const char* name;
    std::string text;
    ImportResult::End end;
    const char* message;
    std::size_t satellites;
  } cases[] = {
      {"no satellite section", "[DVB]\n0=1\n1=1,H,2\n", ImportResult::End::Stopped, kMsgIniNoSatellite, 0},
      {"empty satellite name", "[SATTYPE]\n2=\n[DVB]\n0=1\n1=1,H,2\n", ImportResult::End::Stopped,
       kMsgIniNoSatellite, 0},
      {"blank satellite name", "[SATTYPE]\n2=   \n", ImportResult::End::Stopped, kMsgIniNoSatellite, 0},
      {"empty file", "", ImportResult::End::Stopped, kMsgIniNoSatellite, 0},
      {"binary bytes", std::string("\0\xFF[\x01=\n", 6), ImportResult::End::Stopped, kMsgIniNoSatellite, 0},
      {"no count", "[SATTYPE]\n2=S\n[DVB]\n1=1,H,2\n", ImportResult::End::Stopped, kMsgIniNoTransponders, 1},
      {"count 0", "[SATTYPE]\n2=S\n[DVB]\n0=0\n1=1,H,2\n", ImportResult::End::Stopped, kMsgIniNoTransponders,
       1},
      {"negative count", "[SATTYPE]\n2=S\n[DVB]\n0=-3\n1=1,H,2\n", ImportResult::End::Stopped,
       kMsgIniNoTransponders, 1},
      {"count not a number", "[SATTYPE]\n2=S\n[DVB]\n0=three\n1=1,H,2\n", ImportResult::End::Stopped,
       kMsgIniNoTransponders, 1},
      {"count with a sign", "[SATTYPE]\n2=S\n[DVB]\n0=+1\n1=1,H,2\n", ImportResult::End::Stopped,
       kMsgIniNoTransponders, 1},
      {"count with digits first", "[SATTYPE]\n2=S\n[DVB]\n0= 2 lines\n1=1,H,2\n",
       ImportResult::End::Completed, "", 1},
      {"count, no lines", "[SATTYPE]\n2=S\n[DVB]\n0=4\n", ImportResult::End::Completed, "", 1},
  };
  for (const auto& c : cases) {
    LoadedTemplate t(ListTemplate());
    const ImportResult r = Import(t, c.text);
    EXPECT_EQ(r.end, c.end) << c.name;
    EXPECT_EQ(r.message, c.message) << c.name;
    EXPECT_EQ(t.satellites().size(), c.satellites) << c.name;
    if (r.end != ImportResult::End::Completed) {
      EXPECT_EQ(r.summary, "") << c.name;
    }
  }
}

TEST(IniSatelliteList, AHugeDeclaredCountVisitsOnlyThePresentLines) {
  LoadedTemplate t(ListTemplate());
  const ImportResult r =
      Import(t, "[SATTYPE]\n2=S\n[DVB]\n0=99999999999\n1=1,H,2\n4294967295=3,V,4\n4294967296=5,V,6\n");
  ASSERT_EQ(r.end, ImportResult::End::Completed);
  EXPECT_EQ(r.summary, "Imported Tables: Sat = 1, Tp = 2147483647");
  EXPECT_EQ(t.satellites()[0]->children().size(), 1u);  // 4294967295 lies beyond the count
}

TEST(IniSatelliteList, TemplatesItCannotFill) {
  // One table only: nothing happens at all.
  LoadedTemplate single(test::Document(test::RootTable("Satellites", kRoot, SatelliteFields())));
  ImportResult r = Import(single, "[SATTYPE]\n2=S\n[DVB]\n0=1\n1=1,H,2\n");
  EXPECT_EQ(r.end, ImportResult::End::Nothing);
  EXPECT_EQ(r.message, "");
  EXPECT_TRUE(single.satellites().empty());

  // A first root table without a child table: the satellite stays, alone.
  LoadedTemplate leaf(test::Document(test::RootTable("Satellites", kRoot, SatelliteFields()) +
                                     test::RootTable("Others", kChild, TransponderFields())));
  r = Import(leaf, "[SATTYPE]\n2=S\n[DVB]\n0=1\n1=1,H,2\n");
  EXPECT_EQ(r.end, ImportResult::End::Stopped);
  EXPECT_EQ(r.message, kMsgIniSatelliteRefused);
  ASSERT_EQ(leaf.satellites().size(), 1u);
  EXPECT_EQ(leaf.satellites()[0]->texts()[1], "S");
}

TEST(IniSatelliteList, MissingFileReadsAsAFileWithoutKeys) {
  LoadedTemplate t(ListTemplate());
  test::TempDir dir;
  const ImportResult r = ImportIniSatelliteList(t.definition, *t.tree, dir.path("gone.ini"));
  EXPECT_EQ(r.end, ImportResult::End::Stopped);
  EXPECT_EQ(r.message, kMsgIniNoSatellite);
  EXPECT_EQ(ImportIniSatelliteList(t.definition, *t.tree, dir.path()).message, kMsgIniNoSatellite);
}

TEST(IniSatelliteList, ListsPastTwiceTheTemplatesRoomAreRefusedBeforeTheyAreRead) {
  // The transponder table holds 1000: 2000 key lines are read, 2001 are not.
  const auto list = [](int lines) {
    std::string text = "[SATTYPE]\n2=S\n[DVB]\n0=" + std::to_string(lines - 2) + "\n";
    for (int i = 1; i <= lines - 2; ++i)
      text += std::to_string(i) + "=" + std::to_string(10700 + i) + ",H,27500\n";
    return text;
  };
  for (const auto& [lines, refused] : {std::pair{2000, false}, std::pair{2001, true}}) {
    SCOPED_TRACE(lines);
    LoadedTemplate t(ListTemplate());
    const ImportResult r = Import(t, list(lines));
    EXPECT_EQ(r.end, refused ? ImportResult::End::Stopped : ImportResult::End::Completed);
    EXPECT_EQ(r.message, refused ? "More than 2000 entries, twice what the template holds." : "");
    EXPECT_EQ(t.satellites().empty(), refused);
  }
  // A file past the size cap says so, not that it holds no satellite.
  LoadedTemplate t(ListTemplate());
  test::TempDir dir;
  const std::string big = dir.path("big.ini");
  std::ofstream(big) << "[SATTYPE]\n2=S\n";
  std::filesystem::resize_file(big, kIniMaxFileBytes + 1);
  const ImportResult r = ImportIniSatelliteList(t.definition, *t.tree, big);
  EXPECT_EQ(r.end, ImportResult::End::Stopped);
  EXPECT_EQ(r.message, "The file is too large: larger than 16 MiB.");
}

// --- Fields named by their roles ---

std::string RoleField(const std::string& name, const std::string& role,
                      std::initializer_list<std::string> props) {
  std::string f = Field(name, props);
  return f.insert(f.find('>'), " role=\"" + role + "\"");
}

// Transponder fields by role: a FEC list short of some rates, a modulation
// list whose labels name nothing the reader knows (so their values decide),
// a stream id up to 255; no longitude field.
std::string RoleTemplate() {
  const std::string transponder =
      test::RowId() + Field("Link", {"0", "4", "0", "0"}) +
      Field("Freq", {"0", "4", "0", "2", "0", "0", "1", "0", "1"}) +
      Field("Rate", {"0", "4", "0", "1", "0", "0", "3", "0", "3"}) +
      RoleField("Code Rate", "fec",
                {"0", "1", "4", "1", "0", "0", "0", "0", "0", "Auto:0", "1/2:1", "3/4:3", "9/10:9"}) +
      RoleField("System", "system", {"0", "1", "1", "1", "0", "0", "0", "0", "0", "DVB-S:0", "DVB-S2:1"}) +
      RoleField("Mod", "modulation", {"0", "1", "3", "1", "0", "0", "0", "0", "0", "A:0", "B:1", "C:2"}) +
      RoleField("Stream", "stream_id", {"0", "1", "0", "1", "0", "0", "0", "0", "255", "0-255"});
  return test::Document(
      test::RootTable("Satellites", kRoot, SatelliteFields(), test::Table(kChild, transponder)));
}

TEST(IniSatelliteList, FieldsWithRolesTakeWhatTheLineSaysAndTheRestIsReported) {
  LoadedTemplate t(RoleTemplate());
  const ImportResult r = Import(t,
                                "[SATTYPE]\n1=0192\n2=S\n[DVB]\n0=9\n"
                                "1=10714,H,22000,34\n"
                                "2=10729,V,22000,23,S2;8PSK\n"
                                "3=10744,H,22000,91,S2;16APSK;7\n"
                                "4=10758,V,22000,910,s2;qpsk;300\n"
                                "5=10773,H,22000,34;DCII,OQPSK\n"
                                "6=10788,V,22000,00,Some Name\n"
                                "7=10803,H,22000,7x\n"
                                "8=10818,V,22000,23\n"
                                "9=10832,H,22000\n");
  ASSERT_EQ(r.end, ImportResult::End::Completed);
  EXPECT_EQ(r.summary,
            "Imported Tables: Sat = 1, Tp = 9; 9 values not held: position 19.2E, FEC 2/3 (2), "
            "modulation 16APSK, stream id 300, system DCII, modulation OQPSK, \"Some Name\", FEC \"7x\"");
  const std::vector<FieldTexts> expected = {
      // Freq, Rate, Code Rate, System, Mod, Stream
      {"10714000", "22000000", "3/4:3", "DVB-S:0", "B:1", "255"},  // DVB-S implies QPSK, value 1
      {"10729000", "22000000", "Auto:0", "DVB-S2:1", "C:2", "255"},
      {"10744000", "22000000", "9/10:9", "DVB-S2:1", "A:0", "7"},
      {"10758000", "22000000", "9/10:9", "DVB-S2:1", "B:1", "255"},
      {"10773000", "22000000", "3/4:3", "DVB-S:0", "A:0", "255"},
      {"10788000", "22000000", "Auto:0", "DVB-S:0", "B:1", "255"},
      {"10803000", "22000000", "Auto:0", "DVB-S:0", "B:1", "255"},
      {"10818000", "22000000", "Auto:0", "DVB-S:0", "B:1", "255"},
      {"10832000", "22000000", "Auto:0", "DVB-S:0", "B:1", "255"},
  };
  const RecordNode& sat = *t.satellites()[0];
  ASSERT_EQ(sat.children().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Shown(*sat.children()[i]), expected[i]) << i;

  // Nothing beyond the line's first three tokens: nothing to report.
  LoadedTemplate plain(RoleTemplate());
  EXPECT_EQ(Import(plain, "[SATTYPE]\n2=S\n[DVB]\n0=1\n1=10714,H,22000\n").summary,
            "Imported Tables: Sat = 1, Tp = 1");
}

// The position in [SATTYPE] in tenths of a degree east (above 1800 lies
// west), or as degrees and a direction in template files.
TEST(IniSatelliteList, ThePositionGoesToTheLongitudeField) {
  const struct {
    const char* sattype;
    const char* longitude;
    const char* notHeld;
  } cases[] = {
      {"1=0100", "100", ""},
      {"1=3592", "3592", ""},  // 0.8W
      {"1=0000", "0", ""},
      {"1=-50", "3550", ""},
      {"1=S19.2E\n3=East\n4=19.2", "192", ""},
      {"1=S30.0W\n3=West\n4=30.0", "3300", ""},
      {"", "192", ""},
      {"1=3600", "192", "; 1 value not held: position \"3600\""},
      {"1=abc", "192", "; 1 value not held: position \"abc\""},
  };
  for (const auto& c : cases) {
    auto t = LoadedTemplate::Default();
    const ImportResult r = ImportIniSatelliteListFromBytes(
        t->definition, *t->tree,
        std::string("[SATTYPE]\n") + c.sattype + "\n2=S\n[DVB]\n0=1\n1=10714,H,22000,34\n");
    ASSERT_EQ(r.end, ImportResult::End::Completed) << c.sattype;
    EXPECT_EQ(t->text(*t->satellites()[0], "Longitude"), c.longitude) << c.sattype;
    EXPECT_EQ(r.summary, std::string("Imported Tables: Satellite = 1, SatTransponder = 1") + c.notHeld)
        << c.sattype;
  }
}

// --- The real lists, on the default template ---

TEST(IniSatelliteList, RealListsImportWithTheirCountsAndValues) {
  const std::string root = test::SharedData();
  if (root.empty() || !std::filesystem::is_directory(root + "/satellite-lists"))
    GTEST_SKIP() << "real satellite lists not found under '" << root << "'";
  struct Transponder {
    std::size_t index;
    const char *frequency, *polarization, *symbolRate;
  };
  const struct {
    const char* file;
    ImportResult::End end;
    const char* name;
    const char* longitude;
    const char* summary;
    std::size_t records;
    std::vector<Transponder> samples;
  } cases[] = {
      {"satellite-lists/channelscan-0192.ini",
       ImportResult::End::Completed,
       "Astra 1KR,1L,1M,1N",
       "192",
       "Imported Tables: Satellite = 1, SatTransponder = 133",
       133,
       {{0, "10714000", "Horizontal:0", "22000000"}, {132, "18766000", "Horizontal:0", "3110000"}}},
      {"satellite-lists/channelscan-0100.ini",
       ImportResult::End::Completed,
       "Eutelsat 10A",
       "100",
       "Imported Tables: Satellite = 1, SatTransponder = 238",
       238,
       {{0, "3649000", "Left:2", "20160000"}, {1, "3656000", "Right:3", "3716000"}}},
      {"satellite-lists/tsreader-0192.ini",
       ImportResult::End::Completed,
       "Astra 1",
       "192",
       "Imported Tables: Satellite = 1, SatTransponder = 64",
       64,
       {{0, "10772000", "Horizontal:0", "22000000"}}},
      {"more-lists/ini/channelscan-2018/0420.ini",
       ImportResult::End::Completed,
       "T\xC3\xBCrksat 3A,4A",
       "420",
       "Imported Tables: Satellite = 1, SatTransponder = 181",
       181,
       {{0, "10953000", "Horizontal:0", "2680000"}}},
      {"more-lists/ini/actuator-2007/0420.ini",
       ImportResult::End::Completed,
       "T\xC3\xBCrksat 1C, Eurasiasat 1",
       "420",
       "Imported Tables: Satellite = 1, SatTransponder = 98",
       98,
       {{0, "11040000", "Horizontal:0", "3900000"}}},  // " 3900": blanks around tokens go
      {"more-lists/ini/tsreader/2370.ini",
       ImportResult::End::Completed,
       "Galaxy 10R",
       "2370",
       // The fifth token names the carrier, which no field holds.
       "Imported Tables: Satellite = 1, SatTransponder = 17; 8 values not held: \"Equity Broadcasting\" (2), "
       "\"Distance Learning\", \"JC Penny\", \"Korean Mux\", \"KTWO\", \"KFDF/KPBI\", "
       "\"WBIF/KTVC/KQUP/WMQF\"",
       17,  // lines 18 and 19 lie beyond 0=17
       {{16, "12126000", "Vertical:1", "12642000"}}},
      {"more-lists/ini/tsreader/2860.ini",
       ImportResult::End::Completed,
       "SBS 6",
       "2860",
       "Imported Tables: Satellite = 1, SatTransponder = 2; 2 values not held: \"New Orleans mux\", \"ONN\"",
       2,
       {{1, "11742000", "Horizontal:0", "6615000"}}},
      {"more-lists/ini/channelscan-2018/S19.2E.tpl",
       ImportResult::End::Completed,
       "Astra 1E,1F,1G,1H,1KR,2C",
       "192",
       "Imported Tables: Satellite = 1, SatTransponder = 69",
       69,
       {{0, "10773000", "Horizontal:0", "22000000"}}},
      {"more-lists/ini/tsreader/0950.ini", ImportResult::End::Stopped, "NSS 6", "950", "", 0, {}},  // 0=0
      // [DSS] lines only
      {"more-lists/ini/tsreader/2591.ini", ImportResult::End::Stopped, "101 West DBS", "2591", "", 0, {}},
  };
  for (const auto& c : cases) {
    const std::string path = root + "/" + c.file;
    if (!std::filesystem::exists(path)) {
      ADD_FAILURE() << "missing " << path;
      continue;
    }
    auto t = LoadedTemplate::Default();
    const ImportResult r = ImportIniSatelliteList(t->definition, *t->tree, path);
    EXPECT_EQ(r.end, c.end) << c.file;
    EXPECT_EQ(r.summary, c.summary) << c.file;
    EXPECT_EQ(r.message, r.end == ImportResult::End::Stopped ? kMsgIniNoTransponders : "") << c.file;
    ASSERT_EQ(t->satellites().size(), 1u) << c.file;
    const RecordNode& sat = *t->satellites()[0];
    EXPECT_EQ(t->text(sat, "Satellite Name"), c.name) << c.file;
    EXPECT_EQ(t->text(sat, "Longitude"), c.longitude) << c.file;
    ASSERT_EQ(sat.children().size(), c.records) << c.file;
    for (const Transponder& s : c.samples) {
      const RecordNode& tp = *sat.children()[s.index];
      EXPECT_EQ(t->text(tp, "Frequency"), s.frequency) << c.file << " #" << s.index;
      EXPECT_EQ(t->text(tp, "Polarization"), s.polarization) << c.file << " #" << s.index;
      EXPECT_EQ(t->text(tp, "Symbol Rate"), s.symbolRate) << c.file << " #" << s.index;
    }
  }
}

// Every line of the channelscan lists against its own tokens, read here
// with a parser of the test's own.
TEST(IniSatelliteList, ChannelscanListsGiveEveryLinesPositionFecSystemAndModulation) {
  const std::string root = test::SharedData();
  const std::string folder = root + "/more-lists/ini/channelscan-2018";
  if (root.empty() || !std::filesystem::is_directory(folder)) GTEST_SKIP() << "no " << folder;
  const std::map<std::string, std::string> fec = {
      {"12", "One half:1"},      {"23", "Two thirds:2"},    {"34", "Three quarters:3"},
      {"35", "Three fifths:7"},  {"45", "Four fifths:8"},   {"56", "Five sixths:4"},
      {"67", "Six sevenths:10"}, {"78", "Seven eighths:5"}, {"89", "Eight ninths:6"},
      {"91", "Nine tenths:9"},   {"910", "Nine tenths:9"},  {"0", "Auto:0"},
      {"00", "Auto:0"}};
  const std::map<std::string, std::string> modulation = {
      {"QPSK", "QPSK:1"}, {"8PSK", "8PSK:2"}, {"16APSK", "16APSK:4"}, {"32APSK", "32APSK:5"}};
  const struct {
    const char* file;
    const char* longitude;
  } lists[] = {{"0100.ini", "100"},  {"0130.ini", "130"},  {"0192.ini", "192"},  {"0282.ini", "282"},
               {"0420.ini", "420"},  {"1100.ini", "1100"}, {"2527.ini", "2527"}, {"2590.ini", "2590"},
               {"3592.ini", "3592"}, {"S19.2E.tpl", "192"}};
  for (const auto& list : lists) {
    SCOPED_TRACE(list.file);
    const std::string path = folder + "/" + list.file;
    auto t = LoadedTemplate::Default();
    const ImportResult r = ImportIniSatelliteList(t->definition, *t->tree, path);
    ASSERT_EQ(r.end, ImportResult::End::Completed);
    const RecordNode& sat = *t->satellites()[0];
    EXPECT_EQ(t->text(sat, "Longitude"), list.longitude);

    std::ifstream in(path, std::ios::binary);
    std::string line;
    bool inDvb = false;
    std::size_t n = 0;
    int notHeld = 0;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line[0] == '[') inDvb = line == "[DVB]";
      const std::size_t eq = line.find('=');
      if (!inDvb || eq == std::string::npos || line.compare(0, eq, "0") == 0) continue;
      std::vector<std::string> tokens;
      std::stringstream cut(line.substr(eq + 1));
      for (std::string token; std::getline(cut, token, ',');) tokens.push_back(token);
      ASSERT_GE(tokens.size(), 4u) << line;
      // "34", or "34;DCII" with the modulation next; "S2;8PSK" after the FEC.
      const std::size_t semi = tokens[3].find(';');
      const std::string code = tokens[3].substr(0, semi);
      std::string system = "DVB-S:0", mod = "QPSK:1";
      if (semi != std::string::npos) {
        ++notHeld;  // DCII, DSS and ISDB have no choice
        ASSERT_EQ(tokens.size(), 5u) << line;
        if (modulation.count(tokens[4]))
          mod = modulation.at(tokens[4]);
        else
          ++notHeld;  // OQPSK
      } else if (tokens.size() > 4) {
        ASSERT_EQ(tokens[4].substr(0, 3), "S2;") << line;
        system = "DVB-S2:1";
        mod = modulation.at(tokens[4].substr(3));
      }
      ASSERT_LT(n, sat.children().size()) << line;
      const RecordNode& tp = *sat.children()[n++];
      EXPECT_EQ(t->text(tp, "Frequency"), tokens[0] + "000") << line;
      EXPECT_EQ(t->text(tp, "FEC"), fec.at(code)) << line;
      EXPECT_EQ(t->text(tp, "System"), system) << line;
      EXPECT_EQ(t->text(tp, "Modulation"), mod) << line;
    }
    EXPECT_EQ(n, sat.children().size());
    // The summary counts what the template cannot hold, and nothing else.
    const std::string tail =
        notHeld ? "; " + std::to_string(notHeld) + (notHeld == 1 ? " value" : " values") + " not held: " : "";
    const std::size_t semi = r.summary.find(';');
    EXPECT_EQ(r.summary.substr(0, semi),
              "Imported Tables: Satellite = 1, SatTransponder = " + std::to_string(n));
    EXPECT_EQ(semi == std::string::npos ? "" : r.summary.substr(semi, tail.size()), tail) << r.summary;
  }
}

TEST(IniSatelliteList, EveryRealListGivesRecordsThatSurviveASaveAndAnOpen) {
  const std::string root = test::SharedData();
  if (root.empty() || !std::filesystem::is_directory(root + "/more-lists/ini"))
    GTEST_SKIP() << "real INI lists not found under '" << root << "'";
  int lists = 0;
  for (const std::string folder : {"/satellite-lists", "/more-lists/ini"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root + folder)) {
      if (entry.path().extension() != ".ini") continue;
      ++lists;
      auto t = LoadedTemplate::Default();
      ImportIniSatelliteList(t->definition, *t->tree, entry.path().string());
      ASSERT_EQ(t->satellites().size(), 1u) << entry.path();
      // Encoded as a save does and decoded as an open does.
      const auto reopened = [&](const RecordNode& record) {
        for (const std::string& text : record.texts()) EXPECT_TRUE(IsValidUtf8(text)) << entry.path();
        const int table = record.table();
        const TableDefinition& def = t->definition.tables[static_cast<std::size_t>(table)];
        std::array<std::uint8_t, kMaxRecordLength> buffer{};
        EXPECT_EQ(EncodeRecord(t->definition, table, &record.texts(),
                               table == 0 ? def.labelField : def.keyField, buffer.data()),
                  def.recordLength);
        FieldTexts back;
        DecodeRecord(t->definition, table, buffer.data(), static_cast<std::size_t>(def.recordLength), back);
        return back;
      };
      const RecordNode& sat = *t->satellites()[0];
      EXPECT_EQ(reopened(sat)[1], sat.texts()[1]) << entry.path();
      for (const auto& tp : sat.children()) {
        const FieldTexts back = reopened(*tp);
        for (const std::string field : {"Frequency", "Symbol Rate", "Polarization"})
          EXPECT_EQ(back[t->index(1, field)], t->text(*tp, field)) << entry.path();
      }
    }
  }
  EXPECT_GE(lists, 20);
}

}  // namespace
}  // namespace tavrenol
