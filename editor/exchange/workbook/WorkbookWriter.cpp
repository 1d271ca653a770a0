/*
 * Builds an .xlsx package by hand: each worksheet's XML goes to its own unnamed temporary file as
 * rows arrive, every cell text that is not a plain integer is pooled into one shared-string table,
 * and commit() closes each worksheet, writes the small parts from what was collected and zips
 * everything into the replacement file. Calls must come as create(), then addSheet() and
 * writeRow() in any mix, then commit(). A later create() or the destructor drops whatever is
 * unfinished. Worksheet numbering (sheetN.xml, sheetId N, rIdN) is produced separately in four
 * places, which must stay in step.
 */
#include "exchange/workbook/WorkbookWriter.h"

#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <map>

#include "exchange/workbook/CellEscapes.h"
#include "exchange/workbook/WorkbookReader.h"
#include "model/TextRules.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

// writeRow checks this limit in characters, not bytes, and refuses a longer text instead of
// cutting it.
constexpr std::size_t kMaxCellChars = 32767;  // what a cell of a spreadsheet holds
// Counted in UTF-8 characters, so a name of 31 accented letters passes although it has 62 bytes.
constexpr std::size_t kMaxSheetNameChars = 31;
// Once a worksheet's pending XML reaches 1 MiB it goes to the scratch file in one fwrite; smaller
// leftovers wait for finishSheet.
constexpr std::size_t kFlushBytes = 1 << 20;  // row XML gathered before each write

constexpr std::string_view kSpreadsheetNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kRelationshipNs =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view kXmlDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// The dimension element is written before the rows it describes, so it is
// written first with room for the widest reference and filled in at the end;
// the room left over is blank space between elements.
constexpr std::string_view kWidestReference = "A1:XFD1048576";
// The empty element has 19 characters, so the room is 32: "<dimension ref=\"A1\"/>" (21
// characters) leaves 11 spaces, and the widest reference fills the room exactly.
constexpr std::size_t kDimensionRoom = std::string_view("<dimension ref=\"\"/>").size() + 13;
// Keeps the 13 above tied to the widest reference.
static_assert(kWidestReference.size() == 13);

// The column's letters: 1 is A, 27 is AA, 16384 is XFD.
std::string ColumnName(std::uint32_t column) {
  std::string name;
  // Subtracting 1 before each step gives base 26 without a zero digit. Letters come out last
  // first, hence the reverse: 28 gives B, then 27 / 26 = 1 gives A, so the result is "AB".
  for (; column > 0; column = (column - 1) / 26) name += static_cast<char>('A' + (column - 1) % 26);
  std::reverse(name.begin(), name.end());
  return name;
}

void AppendNumber(std::uint64_t n, std::string& out) {
  // 24 bytes hold the 20 digits of the largest 64-bit value, so to_chars cannot run out of room
  // and its error code is not looked at.
  char digits[24];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
  out.append(digits, end);
}

std::size_t Utf8Length(std::string_view text) {
  // Counts every byte that is not a continuation byte (10xxxxxx): "é" stored as C3 A9 counts once.
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

constexpr std::string_view kRelationshipsStart =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";

std::string RelationshipType(std::string_view kind) {
  return std::string(kRelationshipNs) + "/" + std::string(kind);
}

// [Content_Types].xml: what each part holds.
std::string ContentTypesPart(std::size_t sheets) {
  // The overrides name sheet1.xml to sheetN.xml, the same names pack gives the worksheet entries.
  std::string types(kXmlDeclaration);
  types +=
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
      "<Override PartName=\"/xl/workbook.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
  for (std::size_t i = 1; i <= sheets; ++i)
    types +=
        "<Override PartName=\"/xl/worksheets/sheet" + std::to_string(i) +
        ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
  types +=
      "<Override PartName=\"/xl/styles.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
      "<Override PartName=\"/xl/sharedStrings.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/></"
      "Types>";
  return types;
}

// _rels/.rels: where the workbook part lies.
std::string PackageRelationshipsPart() {
  return std::string(kXmlDeclaration) + std::string(kRelationshipsStart) +
         "<Relationship Id=\"rId1\" Type=\"" + RelationshipType("officeDocument") +
         "\" Target=\"xl/workbook.xml\"/></Relationships>";
}

// xl/_rels/workbook.xml.rels: the worksheets as rId1 to rIdN, then the
// styles and the shared strings.
std::string WorkbookRelationshipsPart(std::size_t sheets) {
  // Worksheet i gets rIdi, matching r:id in workbookPart; styles take N+1 and shared strings N+2,
  // so with two sheets they are rId3 and rId4.
  std::string links = std::string(kXmlDeclaration) + std::string(kRelationshipsStart);
  for (std::size_t i = 1; i <= sheets; ++i) {
    const std::string id = std::to_string(i);
    links += "<Relationship Id=\"rId" + id + "\" Type=\"" + RelationshipType("worksheet") +
             "\" Target=\"worksheets/sheet" + id + ".xml\"/>";
  }
  links += "<Relationship Id=\"rId" + std::to_string(sheets + 1) + "\" Type=\"" + RelationshipType("styles") +
           "\" Target=\"styles.xml\"/><Relationship Id=\"rId" + std::to_string(sheets + 2) + "\" Type=\"" +
           RelationshipType("sharedStrings") + "\" Target=\"sharedStrings.xml\"/></Relationships>";
  return links;
}

// xl/styles.xml: the one plain style every cell uses.
std::string StylesPart() {
  // appendCell writes no s attribute, so every cell uses cell format 0 defined here.
  return std::string(kXmlDeclaration) + "<styleSheet xmlns=\"" + std::string(kSpreadsheetNs) +
         "\"><fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/>"
         "</font></fonts><fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill>"
         "<patternFill patternType=\"gray125\"/></fill></fills><borders count=\"1\"><border><left/>"
         "<right/><top/><bottom/><diagonal/></border></borders><cellStyleXfs count=\"1\"><xf "
         "numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs><cellXfs "
         "count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
         "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
         "</cellStyles></styleSheet>";
}

}  // namespace

// The state of one worksheet between addSheet and commit: its scratch file, the XML not yet
// flushed, where the dimension padding lies, and the used range so far, where 0 means no row
// written yet.
struct WorkbookWriter::Sheet {
  std::string name;
  // Closed with fclose when the Sheet goes, unless pack has handed the FILE to the archive.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, std::fclose};
  std::string pending;  // row XML not yet written to the file
  // Byte offset of the padding within the scratch file.
  long dimensionAt = 0;
  std::uint32_t lastRow = 0;
  std::uint32_t firstColumn = 0, lastColumn = 0, firstRow = 0;
};

WorkbookWriter::WorkbookWriter() = default;

WorkbookWriter::~WorkbookWriter() {
  // An unfinished workbook is dropped along with its scratch files.
  discard();
}

void WorkbookWriter::discard() {
  // Clearing the sheets closes every scratch file still held here, and the unlinked files vanish
  // with them.
  sheets_.clear();
  sharedIndex_.clear();
  shared_.clear();
  sharedUses_ = 0;
  file_.discard();
}

bool WorkbookWriter::create(const std::string& target, std::string& error) {
  discard();
  // A target such as "out/" has an empty file name and is refused before anything is prepared.
  if (std::filesystem::path(target).filename().empty()) {
    error = TR_TEXT("Exchange", "the name is not a file name");
    return false;
  }
  if (!file_.prepare(target, ReplacementFile::Start::Empty)) {
    error = file_.error();
    return false;
  }
  return true;
}

bool WorkbookWriter::addSheet(const std::string& name, std::string& error) {
  // Builds the message and returns false, so each check below stays one line.
  const auto refuse = [&](const char* why) {
    error = FillText(TR_TEXT("Exchange", "the worksheet \"%1\" cannot be added: %2"), {name, why});
    return false;
  };
  // Before a successful create(), or after commit() or discard(), there is no path.
  if (file_.path().empty()) return refuse(TR_TEXT("Exchange", "no workbook"));
  if (name.empty() || Utf8Length(name) > kMaxSheetNameChars)
    return refuse(TR_TEXT("Exchange", "a name has 1 to 31 characters"));
  if (name.find_first_of("[]:*?/\\") != std::string::npos)
    return refuse(TR_TEXT("Exchange", "a name has none of []:*?/\\"));
  if (name.front() == '\'' || name.back() == '\'')
    return refuse(TR_TEXT("Exchange", "a name neither starts nor ends with '"));
  // The comparison ignores case, so "Data" and "DATA" clash.
  for (const auto& s : sheets_)
    if (EqualsIgnoringCase(s->name, name))
      return refuse(TR_TEXT("Exchange", "the workbook has a worksheet of that name"));

  auto sheet = std::make_unique<Sheet>();
  sheet->name = name;
  // The rows wait in an unnamed file in the temporary folder until the
  // workbook is packed.
  std::string scratch = (std::filesystem::temp_directory_path() / "tavrenol-sheet-XXXXXX").string();
  // mkstemp replaces the XXXXXX in scratch with a unique name and opens that file exclusively.
  const int fd = ::mkstemp(scratch.data());
  if (fd < 0) return refuse(std::strerror(errno));
  ::unlink(scratch.c_str());
  // With the name unlinked the file lasts only while open, so it disappears on close or when the
  // process ends; from here on the FILE owns the descriptor.
  sheet->file.reset(::fdopen(fd, "w+b"));
  if (!sheet->file) {
    ::close(fd);
    return refuse(std::strerror(errno));
  }
  std::string head(kXmlDeclaration);
  head += "<worksheet xmlns=\"";
  head += kSpreadsheetNs;
  head += "\" xmlns:r=\"";
  head += kRelationshipNs;
  head += "\">";
  // pending starts with this head and is flushed from the start of the file, so the head's length
  // is the padding's offset in the file.
  sheet->dimensionAt = static_cast<long>(head.size());
  head.append(kDimensionRoom, ' ');
  // Only the first worksheet is marked as the selected tab.
  head += sheets_.empty() ? "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>"
                          : "<sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>";
  head += "<sheetFormatPr defaultRowHeight=\"15\"/><sheetData>";
  sheet->pending = std::move(head);
  sheets_.push_back(std::move(sheet));
  return true;
}

std::uint32_t WorkbookWriter::sharedIndex(std::string_view text) {
  // Every use counts for the count attribute. A first sighting gets the next index, so "a", "b",
  // "a" yields 0, 1, 0 with 3 uses and 2 distinct texts.
  ++sharedUses_;
  auto it = sharedIndex_.find(text);
  if (it == sharedIndex_.end()) {
    // The lookup with a string_view builds no string, thanks to the transparent hash and
    // equal_to<>; a string is made only on insertion. shared_ points at the key inside the map,
    // and unordered_map keeps element addresses on rehash.
    it = sharedIndex_.emplace(std::string(text), static_cast<std::uint32_t>(shared_.size())).first;
    shared_.push_back(&it->first);
  }
  return it->second;
}

void WorkbookWriter::appendCell(std::uint32_t row, std::uint32_t column, std::string_view text) {
  // Column names are cached by column number, index 0 unused, so each is built once.
  if (columnNames_.size() <= column) columnNames_.resize(column + 1);
  std::string& name = columnNames_[column];
  if (name.empty()) name = ColumnName(column);
  line_ += "<c r=\"";
  line_ += name;
  AppendNumber(row, line_);
  // A plain integer becomes a numeric value with no type attribute, e.g. "-42" in B7 gives <c
  // r="B7"><v>-42</v></c>; "042" or "1.5" goes to the shared strings.
  if (IsPlainInteger(text)) {
    line_ += "\"><v>";
    line_ += text;
  } else {
    line_ += "\" t=\"s\"><v>";
    AppendNumber(sharedIndex(text), line_);
  }
  line_ += "</v></c>";
}

bool WorkbookWriter::writeRow(std::size_t sheetIndex, std::uint32_t row, const Row& cells,
                              std::string& error) {
  // Every check on the row and its cells comes before any XML is built, so a refused row leaves
  // the worksheet unchanged.
  if (sheetIndex >= sheets_.size()) {
    error = TR_TEXT("Exchange", "no such worksheet");
    return false;
  }
  Sheet& sheet = *sheets_[sheetIndex];
  if (row < 1 || row > kSheetMaxRows) {
    error = TR_TEXT("Exchange", "more rows than a worksheet holds");
    return false;
  }
  // Rows must rise strictly; writing the same row number twice is refused too.
  if (row <= sheet.lastRow) {
    error = TR_TEXT("Exchange", "the rows of a worksheet must come in order");
    return false;
  }
  for (const auto& [column, text] : cells) {
    if (column < 1 || column > kSheetMaxColumns) {
      error = FillText(TR_TEXT("Exchange", "column %1 lies outside a worksheet"), {std::to_string(column)});
      return false;
    }
    // Bytes are never fewer than characters, so characters are counted only when the byte size
    // passes the limit.
    if (text.size() > kMaxCellChars && Utf8Length(text) > kMaxCellChars) {
      error = TR_TEXT("Exchange", "a text is longer than the 32,767 characters a cell holds");
      return false;
    }
  }
  // Cells in column order, each column once (as the exporter gives them), are
  // written as they stand; otherwise the last cell of each column counts.
  std::map<std::uint32_t, std::string_view> byColumn;
  // Ordered means columns strictly increase. {(3,x), (1,y), (3,z)} is not ordered; the map then
  // yields column 1 with "y" and column 3 with "z".
  const bool ordered = std::adjacent_find(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
                         return a.first >= b.first;
                       }) == cells.end();
  // A later empty text also replaces an earlier one here and is then skipped, which leaves that
  // column empty.
  if (!ordered)
    for (const auto& [column, text] : cells) byColumn[column] = text;
  const auto each = [&](auto&& write) {
    if (ordered) {
      for (const auto& [column, text] : cells) write(column, text);
    } else {
      for (const auto& [column, text] : byColumn) write(column, text);
    }
  };

  // line_ is reused from row to row so its buffer keeps its capacity.
  line_.clear();
  std::uint32_t first = 0, last = 0;
  each([&](std::uint32_t column, std::string_view text) {
    if (text.empty()) return;
    // Plain ASCII, the usual case, needs no repair.
    if (!std::all_of(text.begin(), text.end(),
                     [](char ch) { return static_cast<unsigned char>(ch) < 0x80; })) {
      // text points into text_ only until the next repair, and by then appendCell has copied it
      // into line_ or into the shared table.
      text_ = SanitizeUtf8(text);
      text = text_;
    }
    appendCell(row, column, text);
    if (first == 0) first = column;
    last = column;
  });
  // lastRow stays as it was, so the same row number may still be written later.
  if (first == 0) return true;  // a row without a cell is not written
  sheet.lastRow = row;
  if (sheet.firstRow == 0) sheet.firstRow = row;
  // The used range grows over rows: the smallest first column and the largest last column seen.
  // firstRow is set once because rows rise.
  if (sheet.firstColumn == 0 || first < sheet.firstColumn) sheet.firstColumn = first;
  sheet.lastColumn = std::max(sheet.lastColumn, last);

  sheet.pending += "<row r=\"";
  AppendNumber(row, sheet.pending);
  sheet.pending += "\">";
  sheet.pending += line_;
  sheet.pending += "</row>";
  if (sheet.pending.size() >= kFlushBytes) {
    if (std::fwrite(sheet.pending.data(), 1, sheet.pending.size(), sheet.file.get()) !=
        sheet.pending.size()) {
      error = std::strerror(errno);
      return false;
    }
    sheet.pending.clear();
  }
  return true;
}

// Closes sheetData, then seeks back and overwrites the padding with the real dimension, itself
// padded with spaces to the same length so no later byte moves. Rows 2 to 5 over columns A to C
// give "A2:C5", a single cell gives "B3", a worksheet without rows keeps "A1". The file is left
// flushed and at its start for pack.
bool WorkbookWriter::finishSheet(Sheet& sheet, std::string& error) {
  std::FILE* f = sheet.file.get();
  sheet.pending +=
      "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" "
      "header=\"0.3\" footer=\"0.3\"/></worksheet>";
  std::string reference = "A1";
  if (sheet.firstRow != 0) {
    reference = ColumnName(sheet.firstColumn) + std::to_string(sheet.firstRow);
    const std::string end = ColumnName(sheet.lastColumn) + std::to_string(sheet.lastRow);
    if (end != reference) reference += ":" + end;
  }
  std::string dimension = "<dimension ref=\"" + reference + "\"/>";
  dimension.resize(kDimensionRoom, ' ');
  const bool ok = std::fwrite(sheet.pending.data(), 1, sheet.pending.size(), f) == sheet.pending.size() &&
                  std::fseek(f, sheet.dimensionAt, SEEK_SET) == 0 &&
                  std::fwrite(dimension.data(), 1, dimension.size(), f) == dimension.size() &&
                  std::fflush(f) == 0 && std::fseek(f, 0, SEEK_SET) == 0;
  // Assigning a fresh string, not clear(), releases the buffer.
  sheet.pending = std::string();
  if (!ok) error = std::strerror(errno);
  return ok;
}

// Worksheet i gets sheetId i and r:id rIdi, which must match WorkbookRelationshipsPart; names are
// escaped by AppendCellXml.
std::string WorkbookWriter::workbookPart() const {
  std::string workbook(kXmlDeclaration);
  workbook += "<workbook xmlns=\"" + std::string(kSpreadsheetNs) + "\" xmlns:r=\"" +
              std::string(kRelationshipNs) + "\"><bookViews><workbookView/></bookViews><sheets>";
  for (std::size_t i = 1; i <= sheets_.size(); ++i) {
    const std::string id = std::to_string(i);
    workbook += "<sheet name=\"";
    AppendCellXml(sheets_[i - 1]->name, workbook);
    workbook += "\" sheetId=\"" + id + "\" r:id=\"rId" + id + "\"/>";
  }
  workbook += "</sheets></workbook>";
  return workbook;
}

std::string WorkbookWriter::sharedStringsPart() const {
  std::string strings(kXmlDeclaration);
  // count is every use of a shared text, uniqueCount the number of distinct texts.
  strings += "<sst xmlns=\"" + std::string(kSpreadsheetNs) + "\" count=\"";
  AppendNumber(sharedUses_, strings);
  strings += "\" uniqueCount=\"";
  AppendNumber(shared_.size(), strings);
  strings += "\">";
  for (const std::string* text : shared_) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    // Without xml:space="preserve", an XML reader may drop the blanks at the start or end of a
    // text.
    strings += blank(text->front()) || blank(text->back()) ? "<si><t xml:space=\"preserve\">" : "<si><t>";
    AppendCellXml(*text, strings);
    strings += "</t></si>";
  }
  strings += "</sst>";
  return strings;
}

bool WorkbookWriter::pack(std::string& error) {
  const std::size_t n = sheets_.size();
  // The small parts, kept alive until the archive is closed.
  std::vector<std::pair<std::string, std::string>> parts;
  parts.emplace_back("[Content_Types].xml", ContentTypesPart(n));
  parts.emplace_back("_rels/.rels", PackageRelationshipsPart());
  parts.emplace_back("xl/workbook.xml", workbookPart());
  parts.emplace_back("xl/_rels/workbook.xml.rels", WorkbookRelationshipsPart(n));
  parts.emplace_back("xl/styles.xml", StylesPart());
  parts.emplace_back("xl/sharedStrings.xml", sharedStringsPart());

  // The archive writes a file of its own and renames it over the replacement
  // file, which takes it as it is.
  int status = 0;
  // ZIP_TRUNCATE drops whatever the replacement file already holds.
  zip_t* zip = zip_open(file_.path().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &status);
  if (!zip) {
    zip_error_t e;
    // zip_open gives only a code, so it is turned into a message through a zip_error_t.
    zip_error_init_with_code(&e, status);
    error = zip_error_strerror(&e);
    zip_error_fini(&e);
    return false;
  }
  // Takes the archive's message before zip_discard, which drops the archive without writing it.
  const auto fail = [&]() {
    error = zip_strerror(zip);
    zip_discard(zip);
    return false;
  };
  // A null source fails at once. If zip_file_add fails the source is still ours and is freed;
  // after success the archive owns it.
  const auto add = [&](const std::string& name, zip_source_t* source) {
    if (!source) return false;
    const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(source);
      return false;
    }
    // The fastest level: worksheets are large and their XML packs well anyway.
    return zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1) == 0;
  };
  for (const auto& [name, data] : parts)
    if (!add(name, zip_source_buffer(zip, data.data(), data.size(), 0))) return fail();
  for (std::size_t i = 0; i < n; ++i) {
    // A length of -1 reads the scratch file from offset 0 to its end.
    zip_source_t* source = zip_source_filep(zip, sheets_[i]->file.get(), 0, -1);
    if (!source) return fail();
    sheets_[i]->file.release();  // the source closes it from now on
    if (!add("xl/worksheets/sheet" + std::to_string(i + 1) + ".xml", source)) return fail();
  }
  // zip_close does the reading and compressing, so a failure reading a scratch file shows up here.
  if (zip_close(zip) != 0) return fail();
  return true;
}

bool WorkbookWriter::commit(std::string& error) {
  if (file_.path().empty()) {
    error = TR_TEXT("Exchange", "no workbook");
    return false;
  }
  // Worksheets are finished in order, stopping at the first failure; packing runs only if all
  // succeeded.
  bool ok = true;
  for (auto& sheet : sheets_)
    if (ok) ok = finishSheet(*sheet, error);
  if (ok) ok = pack(error);
  // Whatever the result, this closes any scratch file not already handed to the archive.
  sheets_.clear();
  if (!ok) {
    discard();
    return false;
  }
  // Every path ends in discard(), so another workbook needs a new create().
  if (!file_.commit()) {
    error = file_.error();
    discard();
    return false;
  }
  discard();
  return true;
}

}  // namespace tavrenol
