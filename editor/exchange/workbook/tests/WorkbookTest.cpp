// Workbook import and export, checked against workbooks written and read by
// independent libraries (openpyxl for .xlsx, xlwt for .xls).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>

#include "TemplateText.h"
#include "exchange/Exchange.h"
#include "exchange/workbook/Workbook.h"
#include "exchange/workbook/WorkbookReader.h"
#include "exchange/workbook/WorkbookWriter.h"
#include "model/TemplateLoader.h"
#include "model/TextRules.h"

namespace tavrenol {
namespace {

using test::Field;
using test::RowId;
using test::TempDir;

// Runs a Python script with the independent workbook libraries; returns its
// standard output.
std::string Python(const TempDir& dir, const std::string& script) {
  // The script is saved as a file in the test's folder, and its standard output is redirected to a
  // second file there. That file is read back whole once the interpreter exits; standard error is
  // not captured.
  const std::string file = dir.file("script.py", script);
  const std::string out = dir.path("script.out");
  const std::string command = std::string(PYTHON) + " " + file + " > " + out;
  // This uses EXPECT rather than ASSERT because gtest's ASSERT macros return from the enclosing
  // function, so they work only where it returns void. A failing script marks the test failed and
  // prints the script, while the caller still gets whatever output was written.
  EXPECT_EQ(std::system(command.c_str()), 0) << script;
  std::ifstream in(out);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Three chains of three tables. Chain g: delivery (Name 1, Band 2),
// transponder (Freq(K) 3, Rate 4), service (Service 5, Id 6, a hidden Note 7,
// Mode 9 with the given default).
std::string ChainTemplate(const std::string& modeDefault = "1") {
  std::string body;
  // The three prefixes name the tables of chains 0, 1 and 2. The export tests meet these chains as
  // the worksheets Satellites, Terrestrials and Cables, in that order.
  const char* prefix[] = {"Sat", "Ter", "Cab"};
  for (int g = 0; g < 3; ++g) {
    const std::string p = prefix[g];
    // Tables are built innermost first: the service table is passed into the transponder table,
    // which is passed into the root table, giving the three levels that Outline walks. modeDefault
    // is the text just before Mode's options A:0, B:1 and C:2 and is read as an option index. With
    // "1", an imported service that has no Mode column gets "B:1", as kImportedOutline shows.
    const std::string service = test::Table(
        p + "Service:100:1:db:0:0:0:0:0",
        RowId() + Field("Parent", {"0", "4", "0", "0"}) + Field("Grandparent", {"0", "4", "0", "0"}) +
            Field("Service", {"1", "16", "0", "2", "0", "0", "0", "5", "S"}) +
            Field("Id", {"0", "2", "0", "1", "0", "0", "0", "6", "1", "1-65535"}) +
            Field("Note", {"1", "8", "0", "0", "0", "0", "0", "7", "hidden"}) +
            Field("Mode", {"0", "1", "0", "1", "0", "0", "0", "9", modeDefault, "A:0", "B:1", "C:2"}));
    const std::string transponder =
        test::Table(p + "Transponder:100:1:db:0:0:0:0:0",
                    RowId() + Field("Parent", {"0", "4", "0", "0"}) +
                        Field("Freq(K)", {"0", "4", "0", "2", "0", "0", "0", "3", "0"}) +
                        Field("Rate", {"0", "4", "0", "1", "0", "0", "0", "4", "5", "1-100"}),
                    service);
    // Each chain becomes its own root table, Chain0 to Chain2; the fixture's Root(g) returns the
    // node of the g-th of these.
    body += test::RootTable("Chain" + std::to_string(g), p + ":100:0:db:0:10:4:2:7",
                            RowId() + Field("Name", {"1", "16", "0", "2", "1", "0", "0", "1", "New"}) +
                                Field("Band", {"0", "1", "0", "1", "0", "0", "0", "2", "0", "Ku:0", "C:1"}),
                            transponder);
  }
  // All three roots sit in one group inside a complete template document, ready for
  // LoadTemplateFromMemory.
  return test::Document("<group name=\"All\">" + body + "</group>");
}

// Each test starts with the chain template loaded into def_, an empty tree_ bound to it, and a
// temporary folder for workbooks, scripts and their outputs.
class Workbook : public ::testing::Test {
 protected:
  void Load(const std::string& xml) {
    // tree_ refers to def_ from its construction, so it is detached before the definition is
    // reloaded. It is reset only after the load succeeds, since ASSERT_TRUE returns early on
    // failure. A second call, as ADefaultThatIsNoOptionIndexAbandonsSilently makes, swaps the
    // template under a live tree.
    tree_.detach();
    const TemplateLoadResult r = LoadTemplateFromMemory(xml.data(), xml.size(), def_);
    ASSERT_TRUE(r.ok) << r.message;
    tree_.reset();
  }
  void SetUp() override { Load(ChainTemplate()); }

  // Each record as "chain/depth:texts|..." in tree order.
  std::vector<std::string> Outline() const {
    std::vector<std::string> out;
    int g = 0;
    // std::function lets the lambda call itself. g is captured by reference, so each line carries
    // the chain the outer loop is at when walk runs.
    std::function<void(const RecordNode*, int)> walk = [&](const RecordNode* r, int depth) {
      std::string line = std::to_string(g) + "/" + std::to_string(depth) + ":";
      for (const std::string& t : r->texts()) line += t + "|";
      out.push_back(line);
      for (const auto& c : r->children()) walk(c.get(), depth + 1);
    };
    // Root tables are visited in definition order, so the chain number in each line is the root
    // table's index.
    for (g = 0; g < static_cast<int>(def_.rootTables.size()); ++g)
      for (const auto& r : tree_.children(RecordParent(Root(g)))) walk(r.get(), 0);
    return out;
  }

  // Add uses the out-parameter form of insertRecord and returns the new record so tests can build
  // children under it. EXPECT stands in for ASSERT because the function returns a value: a failed
  // insert is reported and nullptr comes back.
  RecordNode* Add(RecordParent parent, FieldTexts texts) {
    RecordNode* created = nullptr;
    tree_.insertRecord(parent, texts, &created);
    EXPECT_NE(created, nullptr);
    return created;
  }
  const OutlineNode* Root(int g) const { return def_.rootTables[static_cast<std::size_t>(g)].node; }

  // Declaration order matters here: def_ is constructed before tree_, which takes it by reference
  // in its initializer, and def_ is destroyed after tree_.
  TempDir dir_;
  DataDefinition def_;
  RecordTree tree_{def_};
};

// IsNewRowKey decides whether a row's key texts start a new record or continue the one before.
TEST(IsNewRowKey, EmptyKeysNeverStartARecordAndCaseDoesNotCount) {
  using K = std::vector<std::string>;
  // Each case holds a key, the key before it, and whether the key should start a new record.
  struct Case {
    K key, previous;
    bool isNew;
  } cases[] = {
      {{}, {}, false},
      {{"", ""}, {}, false},
      {{"", ""}, {"a", "b"}, false},
      {{"a"}, {}, true},
      {{"a", ""}, {"a"}, true},  // another number of texts
      {{"Astra"}, {"ASTRA"}, false},
      {{"Astra", "1"}, {"astra", "2"}, true},
      {{"", "x"}, {"", "x"}, false},
  };
  // A key with no texts, or with only empty texts, never starts a record, whatever came before. A
  // different number of texts does, as {"a", ""} after {"a"} shows. Texts compare ignoring case,
  // so "Astra" after "ASTRA" continues, while {"Astra","1"} after {"astra","2"} starts anew
  // because its second text differs.
  for (const Case& c : cases)
    EXPECT_EQ(IsNewRowKey(c.key, c.previous), c.isNew)
        << testing::PrintToString(c.key) << " after " << testing::PrintToString(c.previous);
}

// The kinds of cell an .xlsx can hold, and where they land.
TEST_F(Workbook, XlsxCellKindsReadAsTexts) {
  const std::string path = dir_.path("kinds.xlsx");
  // openpyxl writes numbers, booleans, a date, text that looks like an error value or a formula,
  // padded and non-ASCII text, and an empty string. It also writes one cell in the sheet's last
  // row and column, plus a second sheet with no cells.
  Python(dir_, R"(
import datetime, openpyxl
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Kinds"
ws["C3"] = 11.6
ws["D3"] = 11.5
ws["E3"] = -0.4
ws["F3"] = True
ws["G3"] = False
ws["H3"] = datetime.date(2024, 5, 1)
ws["I3"] = "#N/A"
ws["J3"] = "  spaced  "
ws["K3"] = "=1+1"
ws["L3"] = "Zürich"
ws["C5"] = 7
ws["D4"] = ""
ws.cell(row=1048576, column=16384, value="far")
wb.create_sheet("Empty")
wb.save(")" + path +
                   R"(")
)");
  std::string error;
  auto reader = OpenWorkbook(path, error);
  ASSERT_TRUE(reader) << error;
  ASSERT_EQ(reader->sheetNames(), (std::vector<std::string>{"Kinds", "Empty"}));
  SheetGrid grid;
  // The grid covers the sheet's used range. Positions are 1-based and counted from the range's
  // first row and column, so C3 becomes (1,1) and C5 becomes (3,1).
  ASSERT_TRUE(reader->readSheet(0, grid, error)) << error;
  // The used range starts at C3 and ends at XFD1048576; only the non-empty
  // cells are held.
  EXPECT_EQ(grid.rowCount(), 1048576u - 2);
  // Columns run likewise from C (3) to XFD (16384), giving 16384 - 2 = 16382, yet only the handful
  // of non-empty cells are stored.
  EXPECT_EQ(grid.columnCount(), 16384u - 2);
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::string> cells;
  for (const SheetGrid::Cell& c : grid.cells()) cells[{c.row, c.column}] = std::string(grid.text(c));
  // Numbers come back as whole numbers: 11.6 and 11.5 both give "12", and -0.4 gives "-0", keeping
  // its sign. Booleans give "1" and "0", and the date gives its serial day number. Text keeps its
  // spaces. K3, which would be (1,9), and the empty string at D4 yield no cell.
  const std::map<std::pair<std::uint32_t, std::uint32_t>, std::string> expected = {
      {{1, 1}, "12"},      {{1, 2}, "12"},    {{1, 3}, "-0"},           {{1, 4}, "1"},
      {{1, 5}, "0"},       {{1, 6}, "45413"}, {{1, 7}, "#N/A"},         {{1, 8}, "  spaced  "},
      {{1, 10}, "Zürich"}, {{3, 1}, "7"},     {{1048574, 16382}, "far"}};
  EXPECT_EQ(cells, expected);
  // The second sheet has no cells, so its grid is empty with zero rows.
  ASSERT_TRUE(reader->readSheet(1, grid, error)) << error;
  EXPECT_TRUE(grid.empty());
  EXPECT_EQ(grid.rowCount(), 0u);
}

// xlwt counts rows and columns from 0, so write(2, 2) fills C3, which again reads as (1,1).
TEST_F(Workbook, XlsCellKindsReadAsTexts) {
  const std::string path = dir_.path("kinds.xls");
  Python(dir_, R"(
import datetime, xlwt
wb = xlwt.Workbook()
ws = wb.add_sheet("Kinds")
ws.write(2, 2, 11.6)
ws.write(2, 3, 7)
ws.write(2, 4, True)
ws.write(2, 5, datetime.date(2024, 5, 1), xlwt.easyxf(num_format_str="YYYY-MM-DD"))
ws.write(2, 6, "Zürich")
ws.write(4, 2, "last")
wb.add_sheet("Empty")
wb.save(")" + path +
                   R"(")
)");
  std::string error;
  auto reader = OpenWorkbook(path, error);
  ASSERT_TRUE(reader) << error;
  ASSERT_EQ(reader->sheetNames(), (std::vector<std::string>{"Kinds", "Empty"}));
  SheetGrid grid;
  ASSERT_TRUE(reader->readSheet(0, grid, error)) << error;
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::string> cells;
  for (const SheetGrid::Cell& c : grid.cells()) cells[{c.row, c.column}] = std::string(grid.text(c));
  // Unlike in the .xlsx case, the date written with a YYYY-MM-DD number format reads as
  // "2024-05-01" rather than a day number. 11.6 still rounds to "12", and True gives "1".
  const std::map<std::pair<std::uint32_t, std::uint32_t>, std::string> expected = {
      {{1, 1}, "12"},         {{1, 2}, "7"},      {{1, 3}, "1"},
      {{1, 4}, "2024-05-01"}, {{1, 5}, "Zürich"}, {{3, 1}, "last"}};
  EXPECT_EQ(cells, expected);
  // The used range runs from C3 to G5: rows 3 to 5 and columns C to G, so three rows by five
  // columns.
  EXPECT_EQ(grid.rowCount(), 3u);
  EXPECT_EQ(grid.columnCount(), 5u);
  ASSERT_TRUE(reader->readSheet(1, grid, error)) << error;
  EXPECT_TRUE(grid.empty());
}

// Rows for the chain template: Name, Band, Freq, Rate, Service, Id, Note.
const char* kImportRows = R"(
sat = [["Name", "Band", "Freq", "Rate", "Service", "Id", "Note"],
       ["Astra", "C:1", 11362000, 22, "One", 1, "x"],
       ["ASTRA", "C:1", 11362000, 22, "Two", 2, None],
       [None, None, 12207000, 27.4, "Three", 3, None],
       ["Hotbird", 0, 10744000, 50, "Four", 4, None],
       [None, None, None, None, None, None, None],
       ["Hotbird", 0, 10744000, 50, "Five", True, None]]
# Cables start at B2: positions count from the first non-empty column.
cab = [[None] * 7,
       [None, "Name", "Band", "Freq", "Rate", "Service", "Id"],
       [None, "Net", "C:1", 474000, 10, "Svc", 7]]
)";

// Each record's first text is empty, and so are the texts of its ancestors' columns. Mode, absent
// from the sheets, takes its default index 1, "B:1", and Note takes its default "hidden".
const std::vector<std::string> kImportedOutline = {
    "0/0:|Astra|C:1|",           "0/1:||11362|22|", "0/2:|||One|1|hidden|B:1|",
    "0/2:|||Two|2|hidden|B:1|",  "0/1:||12207|27|", "0/2:|||Three|3|hidden|B:1|",
    "0/0:|Hotbird|Ku:0|",        "0/1:||10744|50|", "0/2:|||Four|4|hidden|B:1|",
    "0/2:|||Five|1|hidden|B:1|", "2/0:|Net|C:1|",   "2/1:||474|10|",
    "2/2:|||Svc|7|hidden|B:1|"};

// The sheets stand in the order Notes, cables, TERRESTRIALS, satellites. Yet the satellites rows
// land in chain 0 and the cables rows in chain 2. So worksheets are found by name regardless of
// case and position, and the extra Notes sheet is ignored.
TEST_F(Workbook, ImportsAnOpenpyxlWorkbookIntoThreeLevels) {
  const std::string path = dir_.path("list.xlsx");
  Python(dir_, std::string("import openpyxl\n") + kImportRows + R"(
wb = openpyxl.Workbook()
wb.active.title = "Notes"
ws = wb.create_sheet("cables")
for r in cab: ws.append(r)
wb.create_sheet("TERRESTRIALS")  # no cell at all: skipped, the next one is read
ws = wb.create_sheet("satellites")
for r in sat: ws.append(r)
wb.save(")" + path +
                   "\")\n");
  const ImportResult r = ImportWorkbook(def_, tree_, path);
  // The summary counts records across all chains under the first chain's table names: 2 + 1
  // delivery records, 3 + 1 transponders and 5 + 1 services.
  EXPECT_EQ(r.end, ImportResult::End::Completed) << r.message;
  EXPECT_EQ(r.message, "");
  EXPECT_EQ(r.summary, "Imported Tables: Sat = 3, SatTransponder = 4, SatService = 6");
  EXPECT_EQ(Outline(), kImportedOutline);
}

// xlwt gets the same rows, with empty cells left unwritten and an empty Terrestrials sheet. The
// .xls path must yield the same outline and the same counts.
TEST_F(Workbook, ImportsAnXlwtWorkbookIntoThreeLevels) {
  const std::string path = dir_.path("list.xls");
  Python(dir_, std::string("import xlwt\n") + kImportRows + R"(
wb = xlwt.Workbook()
for name, rows in (("Satellites", sat), ("Terrestrials", []), ("Cables", cab)):
    ws = wb.add_sheet(name)
    for i, row in enumerate(rows):
        for j, v in enumerate(row):
            if v is not None: ws.write(i, j, v)
wb.save(")" + path +
                   "\")\n");
  const ImportResult r = ImportWorkbook(def_, tree_, path);
  EXPECT_EQ(r.end, ImportResult::End::Completed) << r.message;
  EXPECT_EQ(r.summary, "Imported Tables: Sat = 3, SatTransponder = 4, SatService = 6");
  EXPECT_EQ(Outline(), kImportedOutline);
}

// A workbook made by openpyxl from the given sheet rows (Python literals).
std::string MakeXlsx(const TempDir& dir, const std::string& name, const std::string& sheets) {
  const std::string path = dir.path(name);
  Python(dir, "import openpyxl\nsheets = " + sheets + R"(
wb = openpyxl.Workbook()
wb.remove(wb.active)
for title, rows in sheets:
    ws = wb.create_sheet(title)
    for r in rows: ws.append(r)
wb.save(")" + path +
                  "\")\n");
  return path;
}

// The Cables sheet's last service has Id 0 on worksheet row 7, outside 1-65535: the heading is row
// 1, and services A to F stand on rows 2 to 7. The Satellites row read before it is valid, yet the
// tree ends without records, so one range failure discards everything the import made.
TEST_F(Workbook, ARangeFailureAbandonsTheWholeImport) {
  const std::string rows7 =
      "[['h'], ['Net', 0, 474000, 10, 'A', 1], [None, None, None, None, 'B', 2], [None, None, None, None, "
      "'C', 3],"
      " [None, None, None, None, 'D', 4], [None, None, None, None, 'E', 5], [None, None, None, None, 'F', "
      "0]]";
  const std::string path =
      MakeXlsx(dir_, "bad.xlsx",
               "[('Satellites', [['h'], ['Astra', 1, 11362000, 22, 'One', 1]]), ('Terrestrials', []), "
               "('Cables', " +
                   rows7 + ")]");
  const ImportResult r = ImportWorkbook(def_, tree_, path);
  EXPECT_EQ(r.end, ImportResult::End::Abandoned);
  EXPECT_EQ(r.message, "Row:7 \"Id\" must be 1-65535");
  EXPECT_FALSE(tree_.hasRecords());
}

// Load replaces the template with one whose Mode default is "3". The import gives up without a
// message and keeps no record.
TEST_F(Workbook, ADefaultThatIsNoOptionIndexAbandonsSilently) {
  Load(ChainTemplate("3"));  // three options: index 3 does not exist
  const std::string path = MakeXlsx(dir_, "d.xlsx",
                                    "[('Satellites', [['h'], ['Astra', 1, 11362000, 22, 'One', 1]]), "
                                    "('Terrestrials', []), ('Cables', [])]");
  const ImportResult r = ImportWorkbook(def_, tree_, path);
  EXPECT_EQ(r.end, ImportResult::End::Abandoned);
  EXPECT_EQ(r.message, "");
  EXPECT_FALSE(tree_.hasRecords());
}

TEST_F(Workbook, ARowThatLeavesAPartEmptyContinuesItWithoutARangeFailure) {
  // Row 3 leaves the transponder cells empty: Rate 0 would fail its range,
  // but no transponder record is made from it.
  const std::string path =
      MakeXlsx(dir_, "c.xlsx",
               "[('Satellites', [['h'], ['Astra', 1, 11362000, 22, 'One', 1], "
               "[None, None, None, None, 'Two', 2]]), ('Terrestrials', []), ('Cables', [])]");
  const ImportResult r = ImportWorkbook(def_, tree_, path);
  EXPECT_EQ(r.end, ImportResult::End::Completed) << r.message;
  EXPECT_EQ(r.summary, "Imported Tables: Sat = 1, SatTransponder = 1, SatService = 2");
}

// Each case must stop the import before any record is made. A missing Satellites sheet gets only a
// generic message, while a missing Cables sheet is named. A text file named .xlsx is judged by its
// content, not by its extension.
TEST_F(Workbook, FilesThatAreNoUsableWorkbookStopWithTheirOwnMessage) {
  const std::string noSatellites = MakeXlsx(dir_, "n.xlsx", "[('Terrestrials', []), ('Cables', [])]");
  const std::string noCables = MakeXlsx(dir_, "nc.xlsx", "[('Satellites', [['h']]), ('Terrestrials', [])]");
  const std::string text = dir_.file("t.xlsx", "Name,Band\nAstra,1\n");
  // This file starts with the zip signature but holds nothing else of an archive. Its message adds
  // the zip reader's reason on a second line.
  const std::string damaged = dir_.file("z.xlsx", std::string("PK\3\4") + std::string(100, 'x'));
  struct Case {
    std::string path;
    std::string message;
  } cases[] = {
      {noSatellites, "Invalid excel file"},
      {noCables, "The workbook \"" + noCables + "\" has no worksheet named \"Cables\""},
      {text,
       "Failed to open the workbook \"" + text + "\"\nthe file is neither an .xlsx nor an .xls workbook"},
      {damaged, "Failed to open the workbook \"" + damaged +
                    "\"\nit is not a readable zip container: Not a zip archive"},
      {dir_.path("missing.xlsx"),
       "Failed to open the workbook \"" + dir_.path("missing.xlsx") + "\"\nNo such file or directory"},
      {dir_.path(), "Failed to open the workbook \"" + dir_.path() + "\"\nIs a directory"},
      {dir_.path("t.xlsx/inner.xlsx"),
       "Failed to open the workbook \"" + dir_.path("t.xlsx/inner.xlsx") + "\"\nNot a directory"},
  };
  // The last three cases take their second line from the system's error text: a missing file, a
  // folder, and a path that passes through a plain file. tree_ is reused across cases and must
  // stay empty after each.
  for (const Case& c : cases) {
    const ImportResult r = ImportWorkbook(def_, tree_, c.path);
    EXPECT_EQ(r.end, ImportResult::End::Stopped) << c.path;
    EXPECT_EQ(r.message, c.message);
    EXPECT_FALSE(tree_.hasRecords());
  }
}

TEST_F(Workbook, HostileReferencesAndOversizedPartsAreRefused) {
  // Hand-made parts: a cell beyond column XFD, a row beyond 1,048,576, and a
  // worksheet that unpacks to more than any part may (a zip bomb).
  const std::string script = R"(
import zipfile
ct = '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>'
wbx = ('<workbook xmlns:r="r"><sheets><sheet name="Satellites" r:id="rId1"/><sheet name="Terrestrials" r:id="rId1"/>'
       '<sheet name="Cables" r:id="rId1"/></sheets></workbook>')
rels = ('<Relationships><Relationship Id="rId1" Type="http://x/worksheet" Target="worksheets/s.xml"/>'
        '</Relationships>')
def make(name, sheet, big=False):
    with zipfile.ZipFile(name, "w", zipfile.ZIP_DEFLATED, compresslevel=1) as z:
        z.writestr("[Content_Types].xml", ct)
        z.writestr("xl/workbook.xml", wbx)
        z.writestr("xl/_rels/workbook.xml.rels", rels)
        if big:
            with z.open("xl/worksheets/s.xml", "w", force_zip64=True) as f:
                f.write(b'<worksheet><sheetData>')
                block = b' ' * (1 << 20)
                for i in range(257): f.write(block)
                f.write(b'</sheetData></worksheet>')
        else:
            z.writestr("xl/worksheets/s.xml", sheet)
make("col.xlsx", '<worksheet><sheetData><row r="1"><c r="XFE1"><v>1</v></c></row></sheetData></worksheet>')
make("row.xlsx", '<worksheet><sheetData><row r="1048577"><c><v>1</v></c></row></sheetData></worksheet>')
make("sst.xlsx", '<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>4</v></c></row></sheetData></worksheet>')
make("both.xlsx", '<worksheet><sheetData><row r="1"><c r="XFE1"><v>1</v></c></row><row><c></d></row>'
                  '</sheetData></worksheet>')
make("bomb.xlsx", None, big=True)
)";
  // The script changes into the test folder so its relative file names land there. All three
  // sheets point at one part through rId1, and the messages name Satellites. XFE is column 16385,
  // one past XFD, and row 1048577 is one past the last row. sst.xlsx refers to shared string 4
  // with no shared-string part at all. bomb.xlsx's part unpacks to 257 blocks of 1 MiB of spaces.
  Python(dir_, "import os\nos.chdir('" + dir_.path() + "')\n" + script);
  struct Case {
    const char* file;
    const char* why;
  } cases[] = {
      {"col.xlsx", "worksheet \"Satellites\" has a cell reference out of range"},
      {"row.xlsx", "worksheet \"Satellites\" has a row number out of range"},
      {"sst.xlsx", "worksheet \"Satellites\" refers to a missing shared string"},
      // A row that does not parse is named before any earlier row of its batch.
      {"both.xlsx", "worksheet \"Satellites\" is not well-formed"},
      {"bomb.xlsx", "its part \"xl/worksheets/s.xml\" is too large"},
  };
  // Every case stops with the common "Failed to read" line and gives its reason on a second line.
  for (const Case& c : cases) {
    const ImportResult r = ImportWorkbook(def_, tree_, dir_.path(c.file));
    EXPECT_EQ(r.end, ImportResult::End::Stopped) << c.file;
    EXPECT_EQ(r.message, "Failed to read the workbook \"" + dir_.path(c.file) + "\"\n" + c.why);
  }
}

TEST_F(Workbook, UnusualXmlReadsAsTinyxml2ReadsItAndLongSheetsReadWhole) {
  // Plain rows go through the row tokenizer; a row in any other form hands
  // the rest of the worksheet to tinyxml2. Each unusual row stands once
  // after plain rows and once alone, and every case must read the same.
  // "long.xlsx" holds rows that span the pieces the part is unpacked in.
  const std::string script = R"(
import zipfile
ct = '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>'
wbx = '<workbook xmlns:r="r"><sheets><sheet name="S" r:id="rId1"/></sheets></workbook>'
rels = ('<Relationships><Relationship Id="rId1" Type="http://x/worksheet" Target="worksheets/s.xml"/>'
        '</Relationships>')
def make(name, rows):
    with zipfile.ZipFile(name, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", ct)
        z.writestr("xl/workbook.xml", wbx)
        z.writestr("xl/_rels/workbook.xml.rels", rels)
        z.writestr("xl/worksheets/s.xml", '<worksheet><sheetData>' + rows + '</sheetData></worksheet>')
def plain(a, b):
    return ('<row r="%d"><c r="A%d" t="inlineStr"><is><t>a</t></is></c><c r="B%d"><v>12</v></c></row>\n'
            '<row r="%d"><c r="A%d"><v> 7 </v></c><c r="B%d" t="inlineStr"><is> <t>  </t></is></c>'
            '<c r="C%d" t="inlineStr"><is><r><t>r</t></r><rPh><t>p</t></rPh><t>s</t></is></c></row>'
            % (a, a, a, b, b, b, b))
unusual = {
    "entity": '<row r="3"><c r="A3" t="inlineStr"><is><t>x &amp; &#65;</t></is></c></row>',
    "crlf": '<row r="3"><c r="A3" t="inlineStr"><is><t>x\r\ny</t></is></c></row>',
    "comment": '<row r="3"><c r="A3"><!-- c --><v>5</v></c></row>',
    "cdata": '<row r="3"><c r="A3"><v><![CDATA[6]]></v></c></row>',
    "prefix": '<x:row r="3"><x:c r="A3"><x:v>8</x:v></x:c></x:row>',
    "spaced": '<row r = "3" ><c r="A3" ><v >9</v ></c></row>',
}
for key, row in unusual.items():
    make(key + "-after.xlsx", plain(1, 2) + row + plain(4, 5))
    make(key + "-alone.xlsx", row)
make("long.xlsx", "".join('<row r="%d"><c r="A%d" t="inlineStr"><is><t>name %d</t></is></c>'
                          '<c r="B%d"><v>%d</v></c></row>' % (i, i, i, i, i * 7) for i in range(1, 40001)))
)";
  // Each plain pair of rows tests trimming and rich text. " 7 " reads as "7", and a cell whose
  // only text is spaces yields no cell at (2,2). The runs "r" and "s" join to "rs", while the
  // phonetic run "p" is dropped.
  Python(dir_, "import os\nos.chdir('" + dir_.path() + "')\n" + script);
  // read opens the single sheet and returns its cells keyed by grid position. Failures are
  // reported through EXPECT, and read still returns whatever cells it got.
  const auto read = [&](const std::string& file) {
    std::string error;
    auto reader = OpenWorkbook(dir_.path(file), error);
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::string> cells;
    SheetGrid grid;
    EXPECT_TRUE(reader && reader->readSheet(0, grid, error)) << file << ": " << error;
    for (const SheetGrid::Cell& c : grid.cells()) cells[{c.row, c.column}] = std::string(grid.text(c));
    return cells;
  };
  // These are the expected texts for each unusual row. Entities expand: "&amp;" and "&#65;" give
  // "& A". CR LF becomes one line feed, as XML requires of parsers. A comment is skipped, CDATA is
  // read as text, a namespace prefix is ignored, and spaces inside tags are allowed.
  const std::map<std::string, std::string> unusual = {{"entity", "x & A"}, {"crlf", "x\ny"}, {"comment", "5"},
                                                      {"cdata", "6"},      {"prefix", "8"},  {"spaced", "9"}};
  // In the -after files the unusual row is row 3, between plain rows 1-2 and 4-5. Cells read after
  // the hand-over to tinyxml2 must land exactly where the plain ones would.
  for (const auto& [key, text] : unusual) {
    const std::map<std::pair<std::uint32_t, std::uint32_t>, std::string> expected = {
        {{1, 1}, "a"}, {{1, 2}, "12"}, {{2, 1}, "7"}, {{2, 3}, "rs"}, {{3, 1}, text},
        {{4, 1}, "a"}, {{4, 2}, "12"}, {{5, 1}, "7"}, {{5, 3}, "rs"}};
    EXPECT_EQ(read(key + "-after.xlsx"), expected) << key;
    EXPECT_EQ(read(key + "-alone.xlsx"),
              (std::map<std::pair<std::uint32_t, std::uint32_t>, std::string>{{{1, 1}, text}}))
        << key;
  }
  // long.xlsx holds 40,000 rows of two cells each, 80,000 cells in all, with column B holding i ×
  // 7. Every row is checked, so none may be lost or shifted where unpacked pieces meet.
  const auto cells = read("long.xlsx");
  ASSERT_EQ(cells.size(), 80000u);
  for (std::uint32_t i = 1; i <= 40000; ++i) {
    ASSERT_EQ(cells.at({i, 1}), "name " + std::to_string(i));
    ASSERT_EQ(cells.at({i, 2}), std::to_string(i * 7));
  }
}

TEST_F(Workbook, CrowdedTagsAndLongCellsReadCheaply) {
  // A tag with thousands of attributes keeps the ones cells are read from,
  // wherever they stand; a cell longer than a spreadsheet allows is cut at
  // 32,767 characters (counted after escapes, cut between characters); a
  // row or shared string longer than any real one is refused.
  const std::string script = R"(
import zipfile
wbx = '<workbook xmlns:r="r"><sheets><sheet name="S" r:id="rId1"/></sheets></workbook>'
rels = ('<Relationships><Relationship Id="rId1" Type="http://x/worksheet" Target="worksheets/s.xml"/>'
        '<Relationship Id="rId2" Type="http://x/sharedStrings" Target="sst.xml"/></Relationships>')
def make(name, rows, shared=''):
    with zipfile.ZipFile(name, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("xl/workbook.xml", wbx)
        z.writestr("xl/_rels/workbook.xml.rels", rels)
        z.writestr("xl/worksheets/s.xml", '<worksheet><sheetData><row r="1"><c r="A1"><v>1</v></c></row>'
                   + rows + '</sheetData></worksheet>')
        z.writestr("xl/sst.xml", '<sst>' + shared + '</sst>')
crowd = "".join(' a%d="%d"' % (i, i % 7) for i in range(10000))
make("crowd.xlsx", '<row' + crowd + ' r="3"><c' + crowd + ' x:t="inlineStr" r="B3" t="n"><is><t>crowd</t></is>'
     '</c></row><row><c' + crowd + ' r="C4" t="s"><v>0</v></c></row>', '<si><t>first</t></si>')
make("repeated.xlsx", '<row' + crowd + ' r="3" a5="again"><c r="B3"><v>2</v></c></row>')
make("unquoted.xlsx", '<row' + crowd + ' r=3><c r="B3"><v>2</v></c></row>')
make("comment.xlsx", '<row r="3"><!-- <c' + crowd + ' a1="1"> --><c r="B3"><v>2</v></c></row>')
make("long.xlsx", '<row r="2"><c r="A2" t="inlineStr"><is>' + '<r><t>\u00e9\u00e9</t></r>' * 20000 + '</is></c>'
     '<c r="B2" t="s"><v>0</v></c><c r="C2" t="s"><v>1</v></c><c r="D2" t="str"><v>' + 'v' * 40000 + '</v></c></row>',
     '<si><t>' + '_x0041_' * 40000 + '</t></si><si>' + '<r><t>r</t></r>' * 40000 + '</si>')
make("over-row.xlsx", '<row r="2"><c r="A2" t="inlineStr"><is>' + '<r><t>x</t></r>' * 300000 + '</is></c></row>')
make("over-shared.xlsx", '<row r="2"><c r="A2" t="s"><v>0</v></c></row>',
     '<si>' + '<r><t>x</t></r>' * 300000 + '</si>')
)";
  // Each crowded tag carries 10,000 attributes, a0 to a9999. crowd.xlsx's row 4 has no r, so it
  // follows row 3, and its cell C4 takes shared string 0, "first". repeated.xlsx adds a second a5,
  // a duplicate attribute that XML forbids, and unquoted.xlsx leaves r=3 unquoted. In long.xlsx
  // each é is two UTF-8 bytes, but the limit counts characters. B2's shared string holds 40,000
  // escapes, each unescaped to one A before the cut.
  Python(dir_, "import os\nos.chdir('" + dir_.path() + "')\n" + script);
  using Cells = std::map<std::pair<std::uint32_t, std::uint32_t>, std::string>;
  // read returns no cells when the workbook fails to open or its sheet fails to read, and it
  // leaves the reason in error.
  const auto read = [&](const std::string& file, std::string& error) {
    auto reader = OpenWorkbook(dir_.path(file), error);
    Cells cells;
    SheetGrid grid;
    if (!reader || !reader->readSheet(0, grid, error)) return cells;
    for (const SheetGrid::Cell& c : grid.cells()) cells[{c.row, c.column}] = std::string(grid.text(c));
    return cells;
  };
  std::string error;
  // The first attribute of a local name counts: x:t before t.
  EXPECT_EQ(read("crowd.xlsx", error), (Cells{{{1, 1}, "1"}, {{3, 2}, "crowd"}, {{4, 3}, "first"}})) << error;
  EXPECT_EQ(read("comment.xlsx", error), (Cells{{{1, 1}, "1"}, {{3, 2}, "2"}})) << error;
  std::string e_acute;
  // A2's 40,000 é characters are cut to kCellMaxCharacters, each é kept whole.
  for (std::size_t i = 0; i < kCellMaxCharacters; ++i) e_acute += "\u00e9";
  EXPECT_EQ(read("long.xlsx", error), (Cells{{{1, 1}, "1"},
                                             {{2, 1}, e_acute},
                                             {{2, 2}, std::string(kCellMaxCharacters, 'A')},
                                             {{2, 3}, std::string(kCellMaxCharacters, 'r')},
                                             {{2, 4}, std::string(kCellMaxCharacters, 'v')}}))
      << error;
  const struct {
    const char* file;
    const char* error;
  } refused[] = {
      {"repeated.xlsx", "worksheet \"S\" is not well-formed"},
      {"unquoted.xlsx", "worksheet \"S\" is not well-formed"},
      {"over-row.xlsx", "worksheet \"S\" is not well-formed"},
      {"over-shared.xlsx", "its shared strings are damaged or too many"},
  };
  // error is cleared so a message from an earlier case cannot pass for this one's. over-row and
  // over-shared each hold 300,000 runs of one character: the row is refused as not well-formed,
  // and the shared strings as damaged.
  for (const auto& c : refused) {
    error.clear();
    EXPECT_TRUE(read(c.file, error).empty()) << c.file;
    EXPECT_EQ(error, c.error) << c.file;
  }
}

// Our export, read back by openpyxl: one line per cell, "sheet|row|col|type|value".
std::vector<std::string> ReadBack(const TempDir& dir, const std::string& path) {
  const std::string out = Python(dir, R"(
import openpyxl
wb = openpyxl.load_workbook(")" + path + R"(")
for ws in wb.worksheets:
    print(ws.title + "|")
    for row in ws.iter_rows():
        for c in row:
            if c.value is not None:
                print("%s|%d|%d|%s|%s" % (ws.title, c.row, c.column, c.data_type, c.value))
)");
  std::vector<std::string> lines;
  std::stringstream s(out);
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  return lines;
}

// Every service becomes a row that repeats its delivery and transponder cells, and a record
// without children gets a row of its own. Freq 12345 is written as 12345000 and 11 as 11000, and
// Id 5 is written as a number, while "007" stays text. The hidden Note keeps its heading in column
// 7 but gets no values. Column 8 stays empty, and every worksheet gets the heading row even with
// no records.
TEST_F(Workbook, ExportWritesTheLayoutThatOpenpyxlReads) {
  RecordNode* d = Add(Root(0), {"0", "Astra", "C:1"});
  RecordNode* t1 = Add(d, {"0", "0", "12345", "22"});
  for (const char* s : {"One", "007", "Three"}) Add(t1, {"0", "0", "0", s, "5", "n", "B:1"});
  Add(d, {"0", "0", "11", "33"});      // no services: a row of its own
  Add(Root(2), {"0", "Net", "Ku:0"});  // no transponders: a row of its own
  const std::string path = dir_.path("out.xlsx");
  const ExportResult r = ExportWorkbook(def_, tree_, path);
  ASSERT_TRUE(r.ok) << r.message;
  const std::vector<std::string> heading = {"|1|1|s|Name",    "|1|2|s|Band", "|1|3|s|Freq", "|1|4|s|Rate",
                                            "|1|5|s|Service", "|1|6|s|Id",   "|1|7|s|Note", "|1|9|s|Mode"};
  std::vector<std::string> expected = {"Satellites|"};
  for (const std::string& h : heading) expected.push_back("Satellites" + h);
  const char* services[] = {"One", "007", "Three"};
  for (int row = 2; row <= 4; ++row) {
    const std::string p = "Satellites|" + std::to_string(row) + "|";
    for (const std::string& cell : {p + "1|s|Astra", p + "2|s|C:1", p + "3|n|12345000", p + "4|n|22",
                                    p + "5|s|" + services[row - 2], p + "6|n|5", p + "9|s|B:1"})
      expected.push_back(cell);
  }
  for (const char* cell :
       {"Satellites|5|1|s|Astra", "Satellites|5|2|s|C:1", "Satellites|5|3|n|11000", "Satellites|5|4|n|33"})
    expected.push_back(cell);
  expected.push_back("Terrestrials|");
  for (const std::string& h : heading) expected.push_back("Terrestrials" + h);
  expected.push_back("Cables|");
  for (const std::string& h : heading) expected.push_back("Cables" + h);
  expected.push_back("Cables|2|1|s|Net");
  expected.push_back("Cables|2|2|s|Ku:0");
  EXPECT_EQ(ReadBack(dir_, path), expected);
}

// Records whose first row repeats the row before at their level (ignoring
// case), or holds nothing there, read back as part of the record before:
// FindMergedRows names exactly those the import then loses.
TEST_F(Workbook, RowsThatReadBackMergedAreFoundBeforeTheExport) {
  // Each kind of merge occurs once on worksheet rows 2 to 7. s2 repeats s1, and the empty service
  // holds no exported value. t2 repeats t1, and d2 repeats d1 ignoring case. t4 repeats t3, the
  // transponder before it at its level.
  RecordNode* d1 = Add(Root(0), {"0", "Astra", "Ku:0"});
  RecordNode* t1 = Add(d1, {"0", "0", "12345", "22"});
  RecordNode* s1 = Add(t1, {"0", "0", "0", "One", "1", "n", "B:1"});
  RecordNode* s2 = Add(t1, {"0", "0", "0", "One", "1", "n", "B:1"});
  RecordNode* empty = Add(t1, {"0", "0", "0", "", "", "n", ""});
  RecordNode* t2 = Add(d1, {"0", "0", "12345", "22"});  // its service joins t1's
  Add(t2, {"0", "0", "0", "Two", "2", "n", "B:1"});
  RecordNode* t3 = Add(d1, {"0", "0", "11", "33"});
  RecordNode* d2 = Add(Root(0), {"0", "ASTRA", "Ku:0"});
  RecordNode* t4 = Add(d2, {"0", "0", "11", "33"});
  Add(Root(1), {"0", "Astra", "Ku:0"});  // another worksheet starts afresh

  struct Expected {
    const RecordNode* record;
    const RecordNode* into;
    bool noValue;
    std::uint32_t row, intoRow;
  };
  // Rows follow the export layout: s1 on row 2, s2 on 3, the empty service on 4, and t2 with
  // service Two on 5. t3 stands on row 6, and d2 with t4 on row 7. A record merges into the first
  // of a run, so the empty service's target is s1 on row 2, not s2. t4's target row 6 is t3's own
  // row.
  const std::vector<Expected> expected = {
      {s2, s1, false, 3, 2}, {empty, s1, true, 4, 2}, {t2, t1, false, 5, 2},
      {d2, d1, false, 7, 2}, {t4, t3, false, 7, 6},
  };
  const std::vector<MergedRow> merged = FindMergedRows(def_, tree_);
  ASSERT_EQ(merged.size(), expected.size());
  for (std::size_t i = 0; i < merged.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(merged[i].record, expected[i].record);
    EXPECT_EQ(merged[i].into, expected[i].into);
    EXPECT_EQ(merged[i].noValue, expected[i].noValue);
    EXPECT_EQ(merged[i].sheet, 0);
    EXPECT_EQ(merged[i].row, expected[i].row);
    EXPECT_EQ(merged[i].intoRow, expected[i].intoRow);
  }

  // The export itself is unchanged and says how many.
  const std::string path = dir_.path("merged.xlsx");
  const ExportResult r = ExportWorkbook(def_, tree_, path);
  ASSERT_TRUE(r.ok) << r.message;
  // The warning counts four repeated records (s2, t2, d2 and t4) and one without any value, the
  // empty service.
  EXPECT_EQ(r.warning,
            "4 records repeat the record before them in every exported column and will read back merged into "
            "it.\n1 record has no exported value and will not read back.");
  RecordTree back(def_);
  // back is reset before use, as Load does for tree_ after loading.
  back.reset();
  ASSERT_EQ(ImportWorkbook(def_, back, path).end, ImportResult::End::Completed);
  std::function<std::size_t(const RecordList&)> count = [&](const RecordList& list) {
    std::size_t n = list.size();
    for (const auto& r : list) n += count(r->children());
    return n;
  };
  std::size_t before = 0, after = 0;
  for (int g = 0; g < 3; ++g) {
    before += count(tree_.children(RecordParent(Root(g))));
    after += count(back.children(RecordParent(Root(g))));
  }
  // tree_ holds 11 records, 10 in chain 0 plus Astra in chain 1. The five found above are lost, so
  // 6 come back.
  EXPECT_EQ(after + merged.size(), before);

  // Records that differ somewhere read back apart, and the export says nothing.
  tree_.clearRecords();
  RecordNode* d = Add(Root(0), {"0", "Astra", "Ku:0"});
  Add(d, {"0", "0", "12345", "22"});
  Add(d, {"0", "0", "12345", "23"});
  EXPECT_TRUE(FindMergedRows(def_, tree_).empty());
  const ExportResult clean = ExportWorkbook(def_, tree_, path);
  ASSERT_TRUE(clean.ok) << clean.message;
  EXPECT_EQ(clean.warning, "");
}

TEST_F(Workbook, ExportFailuresLeaveTheTargetAsItWas) {
  RecordNode* d = Add(Root(0), {"0", "Astra", "C:1"});
  // Freq -5 cannot be written, and the export fails with a generic message.
  Add(d, {"0", "0", "-5", "22"});
  const std::string target = dir_.file("keep.xlsx", "old contents");
  const ExportResult negative = ExportWorkbook(def_, tree_, target);
  EXPECT_FALSE(negative.ok);
  EXPECT_EQ(negative.message, "Invalid parameter!");
  const std::string huge = "3000000";  // 3,000,000,000 does not fit a signed 32-bit number
  // Freq is multiplied by 1000 on export, as 12345 became 12345000 earlier, so 3000000 becomes
  // 3,000,000,000.
  tree_.setTexts(d->children()[0].get(), {"0", "0", huge, "22"});
  EXPECT_EQ(ExportWorkbook(def_, tree_, target).message, "Invalid parameter!");
  // Both failed exports leave the old target's text in place.
  std::ifstream in(target);
  std::string contents;
  std::getline(in, contents);
  EXPECT_EQ(contents, "old contents");
  // A target in a folder that does not exist fails with the system's reason.
  const std::string nowhere = dir_.path("no/such/folder/x.xlsx");
  const ExportResult unwritable = ExportWorkbook(def_, tree_, nowhere);
  EXPECT_FALSE(unwritable.ok);
  EXPECT_EQ(unwritable.message,
            "Failed to write the workbook \"" + nowhere + "\"\nNo such file or directory");
  // Nothing but the target is ever left in the folder.
  std::vector<std::string> files;
  // The .py and .out names are skipped as files of the Python helper.
  for (const auto& e : std::filesystem::directory_iterator(dir_.path()))
    if (e.path().extension() != ".py" && e.path().extension() != ".out") files.push_back(e.path().filename());
  EXPECT_EQ(files, std::vector<std::string>{"keep.xlsx"});
}

TEST_F(Workbook, AnExportReplacesAnyFileAndOpensAgainWhateverItsName) {
  // The record goes into chain 1, the Terrestrials worksheet. Each target name (.xls, upper-case
  // .XLSX, no extension) first holds plain text and must end as a workbook the import recognises
  // by content.
  RecordNode* d = Add(Root(1), {"0", "Region", "Ku:0"});
  Add(Add(d, {"0", "0", "474000", "8"}), {"0", "0", "0", "News", "12", "n", "C:2"});
  for (const char* name : {"again.xls", "again.XLSX", "again"}) {
    const std::string path = dir_.file(name, "an older file");
    ASSERT_TRUE(ExportWorkbook(def_, tree_, path).ok) << name;
    RecordTree back(def_);
    const ImportResult r = ImportWorkbook(def_, back, path);
    ASSERT_EQ(r.end, ImportResult::End::Completed) << name << ": " << r.message;
    // The summary again uses chain 0's table names even though the counts come from chain 1.
    EXPECT_EQ(r.summary, "Imported Tables: Sat = 1, SatTransponder = 1, SatService = 1");
    const RecordNode* region = back.children(RecordParent(Root(1)))[0].get();
    // Shown values come back; a hidden one gets its default.
    EXPECT_EQ(region->texts(), (FieldTexts{"", "Region", "Ku:0"}));
    // Freq 474000 survives the trip because export multiplies it by 1000 and import divides again.
    // The row id and ancestor columns come back empty.
    EXPECT_EQ(region->children()[0]->texts(), (FieldTexts{"", "", "474000", "8"}));
    EXPECT_EQ(region->children()[0]->children()[0]->texts(),
              (FieldTexts{"", "", "", "News", "12", "hidden", "C:2"}));
  }
}

// The archive library writes a file of its own; the replacement still gives
// it the target's permissions and writes through a link.
TEST_F(Workbook, AnExportKeepsTheTargetsPermissionsAndItsLink) {
  Add(Root(0), {"0", "Astra", "C:1"});
  const std::string target = dir_.file("kept.xlsx", "an older file");
  // The target's 0640 permissions must survive. The export goes through the symlink, which stays a
  // link while the new workbook lands at the target.
  std::filesystem::permissions(target, std::filesystem::perms(0640));
  const std::string link = dir_.path("link.xlsx");
  std::filesystem::create_symlink(target, link);
  ASSERT_TRUE(ExportWorkbook(def_, tree_, link).ok);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
  RecordTree back(def_);
  const ImportResult r = ImportWorkbook(def_, back, target);
  EXPECT_EQ(r.end, ImportResult::End::Completed) << r.message;
  // A delivery record without transponders comes back alone: one record in the first table, none
  // below it.
  EXPECT_EQ(r.summary, "Imported Tables: Sat = 1, SatTransponder = 0, SatService = 0");
}

// Texts that XML cannot hold as they stand, or that look like its escapes,
// come back byte for byte through our reader and as the same characters
// through openpyxl; the worksheet says which range it uses.
TEST_F(Workbook, WrittenTextsReadBackExactly) {
  // The texts cover padding, XML special characters, control characters, texts that look like the
  // _xHHHH_ escape, non-ASCII text, and texts that look like numbers.
  const std::vector<std::string> texts = {"  spaced  ",        "a&b<c>\"d'",    "line\r\nbreak\ttab",
                                          "bell\x07 unit\x1f", "_x0041_ stays", "_X00e9_",
                                          "Z\xC3\xBCrich",     "007",           "-12",
                                          "1234567890123456",  "x\xEF\xBF\xBEy"};
  const std::string path = dir_.path("texts.xlsx");
  std::string error;
  {
    // The writer lives in a block, so it is destroyed before the file is read. Rows refer to
    // sheets already added, rows of a sheet come in increasing order, and commit finishes the
    // file.
    WorkbookWriter writer;
    ASSERT_TRUE(writer.create(path, error)) << error;
    ASSERT_TRUE(writer.addSheet("Texts", error)) << error;
    ASSERT_TRUE(writer.addSheet("Nothing", error)) << error;
    WorkbookWriter::Row row;
    // Text i goes to column i + 2 of row 3, so the eleven texts fill B3 to L3. They read back at
    // (1,1) to (1,11), counted from the range's corner B3.
    for (std::size_t i = 0; i < texts.size(); ++i)
      row.emplace_back(static_cast<std::uint32_t>(i + 2), texts[i]);
    ASSERT_TRUE(writer.writeRow(0, 3, row, error)) << error;
    // Cells out of order: the last of each column counts.
    ASSERT_TRUE(writer.writeRow(0, 5, {{4, "first"}, {2, "7"}, {4, "last"}}, error)) << error;
    // Row 5 was already written, so writing it again is refused.
    EXPECT_FALSE(writer.writeRow(0, 5, {{2, "again"}}, error));
    EXPECT_EQ(error, "the rows of a worksheet must come in order");
    ASSERT_TRUE(writer.commit(error)) << error;
  }
  auto reader = OpenWorkbook(path, error);
  ASSERT_TRUE(reader) << error;
  ASSERT_EQ(reader->sheetNames(), (std::vector<std::string>{"Texts", "Nothing"}));
  SheetGrid grid;
  ASSERT_TRUE(reader->readSheet(0, grid, error)) << error;
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::string> cells, expected;
  for (const SheetGrid::Cell& c : grid.cells()) cells[{c.row, c.column}] = std::string(grid.text(c));
  for (std::size_t i = 0; i < texts.size(); ++i) expected[{1, static_cast<std::uint32_t>(i + 1)}] = texts[i];
  // B5 ("7") and D5 ("last") land at (3,1) and (3,3) relative to B3.
  expected[{3, 1}] = "7";
  expected[{3, 3}] = "last";
  EXPECT_EQ(cells, expected);

  // openpyxl in read-only mode takes the used range from the worksheet's own
  // dimension; it prints each value's Python form and type. It undoes only the
  // escape of an underscore and shows the other escapes as they stand, as it
  // does for any workbook.
  const std::string out = Python(dir_, R"(
import openpyxl
wb = openpyxl.load_workbook(")" + path + R"(", read_only=True)
for ws in wb.worksheets:
    print(ws.title, ws.calculate_dimension())
    for row in ws.iter_rows(values_only=True):
        for v in row:
            if v is not None:
                print(ascii(v), type(v).__name__)
)");
  // openpyxl reports the dimension B3:L5, and A1:A1 for the empty sheet. Characters XML cannot
  // hold appear as _xHHHH_ escapes, and a written "_x0041_" keeps its form. "-12" and "7" arrive
  // as ints, while "007" and the 16-digit text stay strings.
  std::string want = "Texts B3:L5\n";
  for (const char* line :
       {"'  spaced  ' str", "'a&b<c>\"d\\'' str", "'line_x000D_\\nbreak\\ttab' str",
        "'bell_x0007_ unit_x001F_' str", "'_x0041_ stays' str", "'_X00e9_' str", "'Z\\xfcrich' str",
        "'007' str", "-12 int", "'1234567890123456' str", "'x_xFFFE_y' str", "7 int", "'last' str"})
    want += std::string(line) + "\n";
  want += "Nothing A1:A1\n";
  EXPECT_EQ(out, want);
}

TEST(WorkbookWriter, RefusesNamesAndRowsAWorksheetCannotHave) {
  // The writer refuses a name that repeats an existing one ignoring case, an empty name, and names
  // over 31 characters. It also refuses names with / or [ ] and names starting or ending with '.
  // error holds only the last refusal's message.
  TempDir dir;
  WorkbookWriter writer;
  std::string error;
  ASSERT_TRUE(writer.create(dir.path("names.xlsx"), error)) << error;
  ASSERT_TRUE(writer.addSheet("Satellites", error)) << error;
  for (const std::string name :
       {"", "satellites", "a name longer than thirty-one chars", "a/b", "[x]", "'quoted'"})
    EXPECT_FALSE(writer.addSheet(name, error)) << name;
  EXPECT_EQ(error, "the worksheet \"'quoted'\" cannot be added: a name neither starts nor ends with '");
  EXPECT_TRUE(writer.addSheet("Terrestrials & Cables", error)) << error;
  // Rows start at 1 and columns end at 16384, only sheets 0 and 1 exist, and a cell takes at most
  // 32,767 characters.
  EXPECT_FALSE(writer.writeRow(0, 0, {{1, "x"}}, error));
  EXPECT_FALSE(writer.writeRow(0, 1, {{16385, "x"}}, error));
  EXPECT_FALSE(writer.writeRow(2, 1, {{1, "x"}}, error));
  EXPECT_FALSE(writer.writeRow(0, 1, {{1, std::string(32768, 'x')}}, error));
  EXPECT_EQ(error, "a text is longer than the 32,767 characters a cell holds");
  EXPECT_TRUE(writer.writeRow(0, 1, {{1, std::string(32767, 'x')}}, error)) << error;
  ASSERT_TRUE(writer.commit(error)) << error;
  auto reader = OpenWorkbook(dir.path("names.xlsx"), error);
  ASSERT_TRUE(reader) << error;
  // The refused names leave no trace: the file holds just the two accepted sheets.
  EXPECT_EQ(reader->sheetNames(), (std::vector<std::string>{"Satellites", "Terrestrials & Cables"}));
}

}  // namespace
}  // namespace tavrenol

namespace tavrenol {
namespace {

// The default template's records go out to a workbook and come back the same:
// every shown value in every chain, with units, choices and the row grouping.
TEST(DefaultTemplateWorkbook, ExportedRecordsImportAsTheSameRecords) {
  // The seed is fixed, so the random valid texts are the same on every run.
  DataDefinition def;
  const TemplateLoadResult loaded = LoadTemplate(DEFAULT_TEMPLATE, def);
  ASSERT_TRUE(loaded.ok) << loaded.message;
  RecordTree tree(def);
  std::mt19937 rng(7);
  // Each chain gets three delivery records; the first two have three transponders holding 0, 1 and
  // 2 services. That totals 9 deliveries, 18 transponders and 18 services, the figures the summary
  // gives under the names of tables 0 to 2.
  for (int g = 0; g < 3; ++g) {
    const RecordParent root(def.rootTables[static_cast<std::size_t>(g)].node);
    for (int d = 0; d < 3; ++d) {
      RecordNode* delivery = nullptr;
      // Tables 3g, 3g + 1 and 3g + 2 serve as the delivery, transponder and service tables of
      // chain g.
      tree.insertRecord(root, test::RandomValidTexts(def.tables[static_cast<std::size_t>(3 * g)], rng, 1),
                        &delivery);
      ASSERT_NE(delivery, nullptr);
      const int transponders = d == 2 ? 0 : 3;  // the last delivery record stands alone
      for (int t = 0; t < transponders; ++t) {
        // This form of insertRecord returns the new record directly instead of through an
        // out-parameter.
        RecordNode* tp = tree.insertRecord(
            delivery, test::RandomValidTexts(def.tables[static_cast<std::size_t>(3 * g + 1)], rng, 1));
        ASSERT_NE(tp, nullptr);
        for (int s = 0; s < t; ++s)  // the first transponder has no services
          tree.insertRecord(tp,
                            test::RandomValidTexts(def.tables[static_cast<std::size_t>(3 * g + 2)], rng, 1));
      }
    }
  }
  TempDir dir;
  const ExportResult exported = ExportWorkbook(def, tree, dir.path("default.xlsx"));
  ASSERT_TRUE(exported.ok) << exported.message;
  RecordTree back(def);
  const ImportResult imported = ImportWorkbook(def, back, dir.path("default.xlsx"));
  ASSERT_EQ(imported.end, ImportResult::End::Completed) << imported.message;
  EXPECT_EQ(imported.summary, "Imported Tables: " + def.tables[0].name + " = 9, " + def.tables[1].name +
                                  " = 18, " + def.tables[2].name + " = 18");
  std::function<void(const RecordList&, const RecordList&)> same = [&](const RecordList& a,
                                                                       const RecordList& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      // shownTexts is compared rather than texts, so hidden fields, which the export leaves out
      // and the import fills with defaults, play no part.
      EXPECT_EQ(back.shownTexts(b[i].get()), tree.shownTexts(a[i].get())) << "table " << a[i]->table();
      same(a[i]->children(), b[i]->children());
    }
  };
  for (const RootTableEntry& e : def.rootTables)
    same(tree.children(RecordParent(e.node)), back.children(RecordParent(e.node)));
}

}  // namespace
}  // namespace tavrenol

namespace tavrenol {
namespace {

// A damaged .xls on which the .xls library reads out of bounds: the editor
// gets an answer and goes on.
TEST(XlsReader, ADamagedFileThatUpsetsItsLibraryIsReportedNotFatal) {
  // The chain template is loaded here without the fixture. The damaged file lies in the folder
  // named by WORKBOOK_TEST_DATA.
  DataDefinition def;
  const std::string xml = ChainTemplate();
  ASSERT_TRUE(LoadTemplateFromMemory(xml.data(), xml.size(), def).ok);
  RecordTree tree(def);
  const std::string path = std::string(WORKBOOK_TEST_DATA) + "/freexl-overread.xls";
  const ImportResult r = ImportWorkbook(def, tree, path);
  EXPECT_EQ(r.end, ImportResult::End::Stopped);
  // rfind at position 0 checks only that the message starts with the expected text; what follows
  // "it is damaged" is not fixed.
  EXPECT_EQ(r.message.rfind("Failed to open the workbook \"" + path + "\"\nit is damaged", 0), 0u)
      << r.message;
  // The failed import leaves the tree without records.
  EXPECT_FALSE(tree.hasRecords());
}

}  // namespace
}  // namespace tavrenol
