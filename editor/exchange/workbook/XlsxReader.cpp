// The .xlsx reader: the zip container through libzip, the XML parts through
// tinyxml2. A worksheet part is never parsed whole into one document (that
// would take hundreds of bytes per cell): its rows are read one at a time by
// a small tokenizer that knows the plain form every common writer uses, and
// anything outside that form is cut out by a scanner and parsed by tinyxml2
// a batch at a time. Both paths feed the same code that turns elements into
// cells.
#include <tinyxml2.h>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>
#include <optional>

#include "exchange/workbook/CellEscapes.h"
#include "exchange/workbook/WorkbookReader.h"
#include "exchange/xml/ChildScanner.h"
#include "exchange/xml/CrowdedTags.h"
#include "exchange/xml/RowTokenizer.h"
#include "exchange/xml/XmlCharacters.h"
#include "model/TextRules.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

using xlsx::ChildScanner;
using xlsx::kBatchBytes;
using xlsx::RowTokenizer;

// No part of a workbook we read may unpack to more than this; a zip bomb
// stops here instead of filling the memory.
constexpr std::uint64_t kMaxPartBytes = 256ull << 20;
// Parts parsed whole (workbook, relationships) are small in any real file.
constexpr std::uint64_t kMaxSmallPartBytes = 4u << 20;
// More shared strings than any worksheet can reference is a damaged file.
constexpr std::size_t kMaxSharedStrings = 16u << 20;

std::string_view LocalName(const char* name) {
  return xml_characters::LocalName(name ? name : "");
}

const tinyxml2::XMLElement* Child(const tinyxml2::XMLNode* parent, std::string_view local) {
  for (const tinyxml2::XMLElement* e = parent ? parent->FirstChildElement() : nullptr; e;
       e = e->NextSiblingElement())
    if (LocalName(e->Name()) == local) return e;
  return nullptr;
}

const char* Attribute(const tinyxml2::XMLElement* e, std::string_view local) {
  for (const tinyxml2::XMLAttribute* a = e->FirstAttribute(); a; a = a->Next())
    if (LocalName(a->Name()) == local) return a->Value();
  return nullptr;
}

// The parsed elements as the code that reads cells sees them, over a
// tinyxml2 document.
struct TinyDom {
  using Element = const tinyxml2::XMLElement*;
  static std::string_view name(Element e) { return LocalName(e->Name()); }
  static Element firstChild(Element e) { return e->FirstChildElement(); }
  static Element next(Element e) { return e->NextSiblingElement(); }
  // The value of the first attribute with this local name.
  static std::optional<std::string_view> attribute(Element e, std::string_view local) {
    const char* value = Attribute(e, local);
    return value ? std::optional<std::string_view>(value) : std::nullopt;
  }
  // The text before any child element; none for an empty or blank one.
  static std::optional<std::string_view> text(Element e) {
    const char* t = e->GetText();
    return t ? std::optional<std::string_view>(t) : std::nullopt;
  }
};

template <class Dom>
typename Dom::Element Child(const Dom& dom, typename Dom::Element parent, std::string_view local) {
  for (typename Dom::Element e = parent ? dom.firstChild(parent) : nullptr; e; e = dom.next(e))
    if (dom.name(e) == local) return e;
  return nullptr;
}

// Enough of a stored text for the characters a cell keeps: an escape
// (_xHHHH_) is the longest form of one character.
constexpr std::size_t kCellMaxStoredBytes = 8 * (kCellMaxCharacters + 1);

// The text of a rich or plain string item (<si> or <is>): its <t>, or the
// <t> of each run; phonetic runs are not part of the text. Runs past what a
// cell keeps are not added.
template <class Dom>
void AppendStringItem(const Dom& dom, typename Dom::Element item, std::string& out) {
  std::string text;
  const auto add = [&text](std::string_view s) {
    text.append(s.substr(0, kCellMaxStoredBytes - std::min(text.size(), kCellMaxStoredBytes)));
  };
  for (typename Dom::Element e = dom.firstChild(item); e; e = dom.next(e)) {
    const std::string_view name = dom.name(e);
    if (name == "t") {
      if (const auto t = dom.text(e)) add(*t);
    } else if (name == "r") {
      if (const typename Dom::Element t = Child(dom, e, "t"))
        if (const auto s = dom.text(t)) add(*s);
    }
  }
  // Characters that XML cannot hold come as _xHHHH_ escapes.
  DecodeCellEscapes(text);
  out += CellTextPrefix(text);
}

// "A1" style reference: up to three letters (to XFD) and a row number.
bool ParseCellReference(std::string_view ref, std::uint32_t& row, std::uint32_t& column) {
  std::size_t i = 0;
  std::uint32_t col = 0;
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  while (i < ref.size() && i < 4 && letter(ref[i])) {
    col = col * 26 + static_cast<std::uint32_t>((ref[i] & ~0x20) - 'A' + 1);
    ++i;
  }
  if (i == 0 || i > 3 || col > kSheetMaxColumns) return false;
  std::uint32_t r = 0;
  const std::size_t digits = i;
  for (; i < ref.size(); ++i) {
    if (ref[i] < '0' || ref[i] > '9' || i - digits >= 7) return false;
    r = r * 10 + static_cast<std::uint32_t>(ref[i] - '0');
  }
  if (i == digits || r < 1 || r > kSheetMaxRows) return false;
  row = r;
  column = col;
  return true;
}

bool ParseRowNumber(std::string_view s, std::uint32_t& row) {
  std::uint32_t r = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), r);
  if (ec != std::errc() || end != s.data() + s.size() || r < 1 || r > kSheetMaxRows) return false;
  row = r;
  return true;
}

// A numeric cell's value as the C library would read it, without locale.
bool ParseNumber(std::string_view s, double& value) {
  while (!s.empty() && std::strchr(" \t\r\n", s.front())) s.remove_prefix(1);
  while (!s.empty() && std::strchr(" \t\r\n", s.back())) s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size();
}

// Once the first part of a worksheet is read, makes room for as many cells
// and texts as the whole part would hold at the same rate (the part's size
// is what its zip entry says, at most kMaxPartBytes).
void ReserveLikeTheStart(SheetGrid& grid, std::uint64_t read, std::uint64_t size) {
  if (read == 0 || size <= read) return;
  const double scale = static_cast<double>(size) / static_cast<double>(read) * 1.05;
  grid.reserve(static_cast<std::size_t>(static_cast<double>(grid.cellsAdded()) * scale),
               static_cast<std::size_t>(static_cast<double>(grid.textBytesAdded()) * scale));
}

// Parses a batch of elements cut out by the scanner. A NUL byte is no XML
// character; tinyxml2 would take it for the end and skip the rest. Of a tag
// with a crowd of attributes only those the cells are read from stay.
bool ParseBatch(tinyxml2::XMLDocument& doc, std::string_view xml, std::string& trimmed) {
  doc.Clear();
  if (xml.find('\0') != std::string_view::npos) return false;
  switch (TrimCrowdedTags(xml, {0, {"r", "t"}}, trimmed)) {
    case CrowdedTags::None:
      break;
    case CrowdedTags::Trimmed:
      xml = trimmed;
      break;
    case CrowdedTags::Refused:
      return false;
  }
  return doc.Parse(xml.data(), xml.size()) == tinyxml2::XML_SUCCESS;
}

// Adds a text in UTF-8 with any invalid byte replaced; plain ASCII, the
// usual case, is added as it is.
bool AddValidText(SheetGrid& grid, std::uint32_t row, std::uint32_t column, std::string_view text) {
  text = CellTextPrefix(text);
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return grid.addText(row, column, SanitizeUtf8(text));
  return grid.addText(row, column, text);
}

std::string ResolveTarget(const std::string& sourceDir, std::string_view target) {
  std::string joined =
      target.starts_with("/") ? std::string(target.substr(1)) : sourceDir + std::string(target);
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= joined.size()) {
    std::size_t slash = joined.find_first_of("/\\", start);
    if (slash == std::string::npos) slash = joined.size();
    const std::string part = joined.substr(start, slash - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = slash + 1;
  }
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : "/") + p;
  return out;
}

std::string DirectoryOf(const std::string& part) {
  const std::size_t slash = part.rfind('/');
  return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

std::string RelationshipsOf(const std::string& part) {
  return DirectoryOf(part) + "_rels/" + part.substr(DirectoryOf(part).size()) + ".rels";
}

class XlsxReader : public WorkbookReader {
 public:
  ~XlsxReader() override {
    if (zip_) zip_close(zip_);
  }

  bool open(zip_t* zip, std::string& error) {
    zip_ = zip;
    std::string workbookPart = "xl/workbook.xml";
    std::string rootRels;
    if (readPart("_rels/.rels", rootRels, error, true)) {
      for (const auto& [type, target] : relationships(rootRels, ""))
        if (type.ends_with("/officeDocument")) {
          workbookPart = target;
          break;
        }
    } else if (!error.empty()) {
      return false;
    }
    std::string xml;
    if (!readPart(workbookPart, xml, error)) return false;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
      error = TR_TEXT("Exchange", "its workbook part is not well-formed");
      return false;
    }
    std::map<std::string, std::string> targets;
    std::string rels;
    std::string sharedPart;
    if (readPart(RelationshipsOf(workbookPart), rels, error, true)) {
      tinyxml2::XMLDocument relDoc;
      if (relDoc.Parse(rels.data(), rels.size()) != tinyxml2::XML_SUCCESS) {
        error = TR_TEXT("Exchange", "its workbook relationships are not well-formed");
        return false;
      }
      for (const tinyxml2::XMLElement* r = Child(relDoc.RootElement(), "Relationship"); r;
           r = r->NextSiblingElement()) {
        const char* id = Attribute(r, "Id");
        const char* target = Attribute(r, "Target");
        const char* type = Attribute(r, "Type");
        const char* mode = Attribute(r, "TargetMode");
        if (!id || !target || (mode && std::strcmp(mode, "External") == 0)) continue;
        const std::string resolved = ResolveTarget(DirectoryOf(workbookPart), target);
        targets[id] = resolved;
        if (type && std::string_view(type).ends_with("/sharedStrings")) sharedPart = resolved;
      }
    } else if (!error.empty()) {
      return false;
    }
    const tinyxml2::XMLElement* sheets = Child(doc.RootElement(), "sheets");
    int n = 0;
    for (const tinyxml2::XMLElement* s = sheets ? sheets->FirstChildElement() : nullptr; s;
         s = s->NextSiblingElement()) {
      if (LocalName(s->Name()) != "sheet") continue;
      const char* name = Attribute(s, "name");
      const char* id = Attribute(s, "id");
      ++n;
      std::string part;
      if (id && targets.count(id)) {
        part = targets[id];
      } else {
        part = DirectoryOf(workbookPart) + "worksheets/sheet" + std::to_string(n) + ".xml";
      }
      names_.push_back(SanitizeUtf8(name ? name : ""));
      parts_.push_back(part);
    }
    if (sharedPart.empty() && zip_name_locate(zip_, "xl/sharedStrings.xml", ZIP_FL_NOCASE) >= 0)
      sharedPart = "xl/sharedStrings.xml";
    sharedPart_ = sharedPart;
    return true;
  }

  const std::vector<std::string>& sheetNames() const override { return names_; }

  bool readSheet(std::size_t index, SheetGrid& grid, std::string& error) override {
    grid = SheetGrid();
    if (index >= parts_.size()) {
      error = TR_TEXT("Exchange", "no such worksheet");
      return false;
    }
    if (!loadSharedStrings(error)) return false;
    grid.setSharedTexts(shared_);
    const std::string sheet = "worksheet \"" + names_[index] + "\"";
    SheetCursor at;
    std::string why;
    bool plainRead = false;
    bool ok = streamSheet(parts_[index], true, grid, at, why, plainRead, error);
    if (!ok && plainRead) {
      // A damaged worksheet is read again by the general path alone, so that
      // it is refused for the same reason as there: in a batch that does not
      // parse, tinyxml2's complaint comes before that of any row in it.
      grid = SheetGrid();
      grid.setSharedTexts(shared_);
      at = SheetCursor();
      why.clear();
      ok = streamSheet(parts_[index], false, grid, at, why, plainRead, error);
    }
    if (!ok) {
      if (!why.empty()) error = sheet + why;
      if (error.empty()) error = sheet + " is not well-formed";
      return false;
    }
    grid.finish();
    return true;
  }

 private:
  // Where the next row and cell without a reference of their own go.
  struct SheetCursor {
    std::uint32_t row = 0;
    std::uint32_t column = 0;
    std::string text;  // room for an inline string, kept from cell to cell
  };

  // Adds the cells of one child of <sheetData> (other children than rows
  // hold none). False with why set on a position out of range or a missing
  // shared string.
  template <class Dom>
  bool addRow(const Dom& dom, typename Dom::Element r, SheetCursor& at, SheetGrid& grid, std::string& why) {
    if (dom.name(r) != "row") return true;
    if (const auto rr = dom.attribute(r, "r")) {
      if (!ParseRowNumber(*rr, at.row)) {
        why = " has a row number out of range";
        return false;
      }
    } else if (++at.row > kSheetMaxRows) {
      why = " has too many rows";
      return false;
    }
    at.column = 0;
    for (typename Dom::Element c = dom.firstChild(r); c; c = dom.next(c)) {
      if (dom.name(c) != "c") continue;
      std::uint32_t cellRow = at.row;
      if (const auto ref = dom.attribute(c, "r")) {
        if (!ParseCellReference(*ref, cellRow, at.column)) {
          why = " has a cell reference out of range";
          return false;
        }
      } else if (++at.column > kSheetMaxColumns) {
        why = " has too many columns";
        return false;
      }
      if (!addCell(dom, c, cellRow, at.column, at.text, grid)) {
        why = " refers to a missing shared string";
        return false;
      }
    }
    return true;
  }

  template <class Dom>
  static bool addCell(const Dom& dom, typename Dom::Element c, std::uint32_t row, std::uint32_t column,
                      std::string& text, SheetGrid& grid) {
    const auto t = dom.attribute(c, "t");
    const std::string_view type = t ? *t : "n";
    const typename Dom::Element v = Child(dom, c, "v");
    const std::optional<std::string_view> value = v ? dom.text(v) : std::nullopt;
    if (type == "inlineStr") {
      text.clear();
      if (const typename Dom::Element is = Child(dom, c, "is")) AppendStringItem(dom, is, text);
      return AddValidText(grid, row, column, text);
    }
    if (!value) return true;
    if (type == "s") {
      std::uint32_t index = 0;
      const std::string_view s = *value;
      const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), index);
      return ec == std::errc() && end == s.data() + s.size() && grid.addShared(row, column, index);
    }
    double number = 0;
    if (type == "n") {
      // An integer in its plain form reads as itself.
      if (IsPlainInteger(*value)) return grid.addText(row, column, *value);
      if (ParseNumber(*value, number)) return grid.addText(row, column, NumberCellText(number));
    } else if (type == "b") {
      // A boolean reads as the number it stands for.
      return grid.addText(row, column, ParseNumber(*value, number) && number != 0 ? "1" : "0");
    }
    // Formula strings ("str"), errors ("e", their own text such as #N/A),
    // ISO 8601 dates ("d") and anything else: the stored text.
    return AddValidText(grid, row, column, *value);
  }

  // Reads the rows of a worksheet part as they are unpacked: the tokenizer
  // takes the plain rows; from the first child it does not take on, the
  // scanner and tinyxml2 read the rest of the part.
  // With plain unset, the general path reads every row; plainRead tells
  // whether the tokenizer read any.
  bool streamSheet(const std::string& name, bool plain, SheetGrid& grid, SheetCursor& at, std::string& why,
                   bool& plainRead, std::string& error) {
    plainRead = false;
    std::uint64_t size = 0;
    zip_file_t* file = openPart(name, kMaxPartBytes, error, false, &size);
    if (!file) return false;
    tinyxml2::XMLDocument doc;
    std::string trimmed;
    const ChildScanner::Batch batch = [&](std::string_view text) {
      if (!ParseBatch(doc, text, trimmed)) return false;
      for (const tinyxml2::XMLElement* r = doc.FirstChildElement(); r; r = r->NextSiblingElement())
        if (!addRow(TinyDom(), r, at, grid, why)) return false;
      return true;
    };
    ChildScanner scanner("sheetData", true);
    RowTokenizer rows;
    bool reserved = false;
    enum class Mode { Seek, Plain, General } mode = Mode::Seek;
    std::string buffer;
    std::size_t pos = 0;
    std::uint64_t total = 0;
    ChildScanner::Status status = ChildScanner::Status::More;
    while (status == ChildScanner::Status::More) {
      const zip_int64_t n = readSome(file, name, buffer, total, kMaxPartBytes, error);
      if (n < 0) break;
      const bool atEnd = n == 0;
      if (mode == Mode::Seek) {
        status = scanner.scan(buffer, atEnd, batch);
        if (status != ChildScanner::Status::Parent) continue;
        status = ChildScanner::Status::More;
        mode = plain ? Mode::Plain : Mode::General;
        pos = scanner.position();
      }
      if (mode == Mode::Plain) {
        RowTokenizer::Result r;
        while ((r = rows.next(buffer, pos)) == RowTokenizer::Result::Element) {
          plainRead = true;
          if (!addRow(rows, rows.root(), at, grid, why)) break;
          if (!reserved && total >= kBatchBytes) {
            reserved = true;
            ReserveLikeTheStart(grid, total - (buffer.size() - pos), size);
          }
        }
        if (r == RowTokenizer::Result::Element) {
          status = ChildScanner::Status::Error;
          break;
        }
        if (r == RowTokenizer::Result::End) {
          status = ChildScanner::Status::Done;
          break;
        }
        // A row cut off by the end of what is unpacked so far is read again
        // with more text, unless it is longer than any plain row.
        if (r == RowTokenizer::Result::More && !atEnd && buffer.size() - pos <= kBatchBytes) {
          buffer.erase(0, pos);
          pos = 0;
          continue;
        }
        mode = Mode::General;
        scanner.resumeAt(pos);
      }
      status = scanner.scan(buffer, atEnd, batch);
    }
    zip_fclose(file);
    return status == ChildScanner::Status::Done;
  }

  bool loadSharedStrings(std::string& error) {
    if (shared_) return true;
    auto table = std::make_shared<TextTable>();
    if (!sharedPart_.empty()) {
      tinyxml2::XMLDocument doc;
      std::string text;
      std::string trimmed;
      const auto batch = [&](std::string_view xml) {
        if (!ParseBatch(doc, xml, trimmed)) return false;
        for (const tinyxml2::XMLElement* si = doc.FirstChildElement(); si; si = si->NextSiblingElement()) {
          if (LocalName(si->Name()) != "si") continue;
          if (table->size() >= kMaxSharedStrings) return false;
          text.clear();
          AppendStringItem(TinyDom(), si, text);
          if (!table->add(CellTextPrefix(SanitizeUtf8(text)))) return false;
        }
        return true;
      };
      if (!streamPart(sharedPart_, "sst", batch, error)) {
        if (error.empty()) error = TR_TEXT("Exchange", "its shared strings are damaged or too many");
        return false;
      }
    }
    shared_ = std::move(table);
    return true;
  }

  // Opens a part, refusing one that says it unpacks to more than limit. With
  // optional set, a missing part gives null with an empty error.
  zip_file_t* openPart(const std::string& name, std::uint64_t limit, std::string& error, bool optional,
                       std::uint64_t* size = nullptr) {
    error.clear();
    const zip_int64_t index = zip_name_locate(zip_, name.c_str(), ZIP_FL_NOCASE);
    if (index < 0) {
      if (!optional) error = FillText(TR_TEXT("Exchange", "it has no part \"%1\""), {SanitizeUtf8(name)});
      return nullptr;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &st) != 0) {
      error = FillText(TR_TEXT("Exchange", "its part \"%1\" cannot be read"), {SanitizeUtf8(name)});
      return nullptr;
    }
    if ((st.valid & ZIP_STAT_SIZE) && st.size > limit) {
      error = FillText(TR_TEXT("Exchange", "its part \"%1\" is too large"), {SanitizeUtf8(name)});
      return nullptr;
    }
    if (size) *size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    zip_file_t* file = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
    if (!file)
      error = FillText(TR_TEXT("Exchange", "its part \"%1\" cannot be read: %2"),
                       {SanitizeUtf8(name), zip_strerror(zip_)});
    return file;
  }

  // Reads the next piece of a part into buffer; counts what was unpacked
  // against limit. Returns the bytes read, 0 at the end, -1 on failure.
  static zip_int64_t readSome(zip_file_t* file, const std::string& name, std::string& buffer,
                              std::uint64_t& total, std::uint64_t limit, std::string& error) {
    constexpr std::size_t kPiece = 256 * 1024;
    const std::size_t old = buffer.size();
    buffer.resize(old + kPiece);
    const zip_int64_t n = zip_fread(file, buffer.data() + old, kPiece);
    buffer.resize(old + static_cast<std::size_t>(std::max<zip_int64_t>(n, 0)));
    if (n < 0) {
      error = FillText(TR_TEXT("Exchange", "its part \"%1\" is damaged: %2"),
                       {SanitizeUtf8(name), zip_file_strerror(file)});
      return -1;
    }
    total += static_cast<std::uint64_t>(n);
    if (total > limit) {
      error = FillText(TR_TEXT("Exchange", "its part \"%1\" is too large"), {SanitizeUtf8(name)});
      return -1;
    }
    return n;
  }

  // Reads a small part whole. With optional set, a missing part returns
  // false with an empty error.
  bool readPart(const std::string& name, std::string& out, std::string& error, bool optional = false) {
    out.clear();
    zip_file_t* file = openPart(name, kMaxSmallPartBytes, error, optional);
    if (!file) return false;
    std::uint64_t total = 0;
    zip_int64_t n;
    while ((n = readSome(file, name, out, total, kMaxSmallPartBytes, error)) > 0) {
    }
    zip_fclose(file);
    return n == 0;
  }

  // Unpacks a part piece by piece and hands runs of the children of its
  // element parent to batch. A part without that element gives no batch.
  bool streamPart(const std::string& name, std::string_view parent, const ChildScanner::Batch& batch,
                  std::string& error) {
    zip_file_t* file = openPart(name, kMaxPartBytes, error, false);
    if (!file) return false;
    ChildScanner scanner(parent);
    std::string buffer;
    std::uint64_t total = 0;
    ChildScanner::Status status = ChildScanner::Status::More;
    while (status == ChildScanner::Status::More) {
      const zip_int64_t n = readSome(file, name, buffer, total, kMaxPartBytes, error);
      if (n < 0) break;
      status = scanner.scan(buffer, n == 0, batch);
    }
    zip_fclose(file);
    return status == ChildScanner::Status::Done;
  }

  std::vector<std::pair<std::string, std::string>> relationships(const std::string& xml,
                                                                 const std::string& sourceDir) {
    std::vector<std::pair<std::string, std::string>> out;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return out;
    for (const tinyxml2::XMLElement* r = Child(doc.RootElement(), "Relationship"); r;
         r = r->NextSiblingElement()) {
      const char* target = Attribute(r, "Target");
      const char* type = Attribute(r, "Type");
      if (target && type) out.emplace_back(type, ResolveTarget(sourceDir, target));
    }
    return out;
  }

  zip_t* zip_ = nullptr;
  std::vector<std::string> names_;
  std::vector<std::string> parts_;
  std::string sharedPart_;
  std::shared_ptr<const TextTable> shared_;
};

std::unique_ptr<WorkbookReader> Finish(zip_t* zip, std::string& error) {
  auto reader = std::make_unique<XlsxReader>();
  if (!reader->open(zip, error)) return nullptr;
  return reader;
}

}  // namespace

std::unique_ptr<WorkbookReader> OpenXlsxFile(const std::string& path, std::string& error) {
  int code = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!zip) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    error = FillText(TR_TEXT("Exchange", "it is not a readable zip container: %1"), {zip_error_strerror(&e)});
    zip_error_fini(&e);
    return nullptr;
  }
  return Finish(zip, error);
}

std::unique_ptr<WorkbookReader> OpenXlsxFromMemory(const void* data, std::size_t size, std::string& error) {
  zip_error_t e;
  zip_error_init(&e);
  zip_source_t* source = zip_source_buffer_create(data, size, 0, &e);
  zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &e) : nullptr;
  if (!zip) {
    if (source) zip_source_free(source);
    error = FillText(TR_TEXT("Exchange", "it is not a readable zip container: %1"), {zip_error_strerror(&e)});
    zip_error_fini(&e);
    return nullptr;
  }
  zip_error_fini(&e);
  return Finish(zip, error);
}

}  // namespace tavrenol
