// The .xlsx reader: the zip container through libzip, the XML parts through
// tinyxml2. A worksheet part is never parsed whole into one document (that
// would take hundreds of bytes per cell): its rows are cut out by a small
// scanner and parsed a batch at a time.
#include <tinyxml2.h>
#include <zip.h>

#include <charconv>
#include <cstring>
#include <functional>
#include <map>

#include "exchange/WorkbookReader.h"
#include "model/TextRules.h"

namespace tavrenol {
namespace {

// No part of a workbook we read may unpack to more than this; a zip bomb
// stops here instead of filling the memory.
constexpr std::uint64_t kMaxPartBytes = 256ull << 20;
// Parts parsed whole (workbook, relationships) are small in any real file.
constexpr std::uint64_t kMaxSmallPartBytes = 4u << 20;
// Rows are parsed in batches of about this much XML, and no single row may
// hold more.
constexpr std::size_t kBatchBytes = 1u << 20;
// A batch is handed over once a child ends past kBatchBytes, so batches run a little over 1 MiB.
// Only XML still unfinished at 64 MiB makes the scan fail.
constexpr std::size_t kMaxBatchBytes = 64u << 20;
// More shared strings than any worksheet can reference is a damaged file.
constexpr std::size_t kMaxSharedStrings = 16u << 20;

// Strips a namespace prefix: "x:row" gives "row", and null gives an empty view. Lookups by local
// name therefore match prefixed and unprefixed markup alike.
std::string_view LocalName(const char* name) {
  std::string_view n(name ? name : "");
  const std::size_t colon = n.rfind(':');
  return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

// The first child element with that local name, or null; a null parent gives null.
const tinyxml2::XMLElement* Child(const tinyxml2::XMLNode* parent, std::string_view local) {
  for (const tinyxml2::XMLElement* e = parent ? parent->FirstChildElement() : nullptr; e;
       e = e->NextSiblingElement())
    if (LocalName(e->Name()) == local) return e;
  return nullptr;
}

// Matches by local name, so the relationship attribute "r:id" is found as "id" while "sheetId" is
// not; e must not be null.
const char* Attribute(const tinyxml2::XMLElement* e, std::string_view local) {
  for (const tinyxml2::XMLAttribute* a = e->FirstAttribute(); a; a = a->Next())
    if (LocalName(a->Name()) == local) return a->Value();
  return nullptr;
}

// The text of a rich or plain string item (<si> or <is>): its <t>, or the
// <t> of each run; phonetic runs are not part of the text.
void AppendStringItem(const tinyxml2::XMLElement* item, std::string& out) {
  for (const tinyxml2::XMLElement* e = item->FirstChildElement(); e; e = e->NextSiblingElement()) {
    const std::string_view name = LocalName(e->Name());
    if (name == "t") {
      if (const char* t = e->GetText()) out += t;
    } else if (name == "r") {
      if (const tinyxml2::XMLElement* t = Child(e, "t"))
        if (const char* s = t->GetText()) out += s;
    }
  }
}

// Walks XML text just far enough to find element boundaries (comments,
// CDATA sections, processing instructions, declarations and quoted attribute
// values are skipped whole), as the text arrives piece by piece.
class ChildScanner {
 public:
  // More asks for further text and Done means the parent closed or never appeared. Error covers
  // malformed or truncated XML, a refused batch, or a child that grew too large.
  enum class Status { More, Done, Error };
  using Batch = std::function<bool(std::string_view)>;

  // parent_ is a view, so the text passed here must outlive the scanner; the callers pass string
  // literals.
  explicit ChildScanner(std::string_view parent) : parent_(parent) {}
  bool found() const { return found_; }

  // Scans what buffer holds past the last call. Calls batch with runs of
  // whole child elements of the first element named parent (local name),
  // about kBatchBytes at a time, and drops from buffer what is no longer
  // needed. atEnd tells that no more text follows.
  Status scan(std::string& buffer, bool atEnd, const Batch& batch) {
    Status s = scanSome(buffer, atEnd, batch);
    // One child that alone outgrows any real row is refused before it is parsed.
    if (s == Status::More && batchBegin_ != kNone && buffer.size() - batchBegin_ > kMaxBatchBytes)
      s = Status::Error;
    // Keep only the unfinished batch or the unfinished tag.
    const std::size_t keep = batchBegin_ != kNone ? batchBegin_ : pos_;
    buffer.erase(0, keep);
    // Offsets shift by what was dropped. With 3000 bytes buffered and a batch open at 1200, the
    // first 1200 bytes go, and pos_ and both batch bounds fall by 1200.
    pos_ -= keep;
    if (batchBegin_ != kNone) batchBegin_ -= keep, batchEnd_ -= keep;
    return s;
  }

 private:
  static constexpr std::size_t kNone = std::string::npos;
  enum class Read { Complete, Incomplete, Malformed };
  struct Tag {
    enum Kind { Open, Close, Other } kind = Other;
    std::string_view local;
    bool selfClosing = false;
    std::size_t end = 0;  // one past the closing '>'
  };

  // depth_ counts the elements open at pos_, and parentDepth_ is the depth at which the parent
  // opened. In <worksheet><sheetData><row/></sheetData>, sheetData opens at depth 1, <row/> sits
  // at depth 2 as a child, and the close of sheetData brings depth back to 1, which ends the scan.
  Status scanSome(const std::string& buffer, bool atEnd, const Batch& batch) {
    const std::string_view xml(buffer);
    while (true) {
      const std::size_t lt = xml.find('<', pos_);
      // No '<' is left, so the text up to the end is consumed and is not scanned again.
      if (lt == std::string_view::npos) {
        pos_ = xml.size();
        if (!atEnd) return Status::More;
        // Text ending while the parent is still open means the part was cut short. A parent never
        // seen ends in Done with no batch.
        return parentDepth_ < 0 ? Status::Done : Status::Error;
      }
      Tag tag;
      const Read r = readTag(xml, lt, tag);
      if (r == Read::Malformed || (r == Read::Incomplete && atEnd)) return Status::Error;
      if (r == Read::Incomplete) {
        // Rewinds to the '<' so the tag is read whole once more text arrives.
        pos_ = lt;
        return Status::More;
      }
      pos_ = tag.end;
      // Comments, CDATA, processing instructions and declarations leave the depth unchanged.
      if (tag.kind == Tag::Other) continue;
      if (tag.kind == Tag::Close) {
        // A close tag with no open element to match is malformed.
        if (--depth_ < 0) return Status::Error;
        if (parentDepth_ >= 0 && depth_ == parentDepth_) {
          // The parent ends: the last batch, and nothing more to read.
          if (batchBegin_ != kNone && !batch(xml.substr(batchBegin_, batchEnd_ - batchBegin_)))
            return Status::Error;
          batchBegin_ = kNone;
          return Status::Done;
        }
        // A child of the parent has just closed, which may complete a batch.
        if (parentDepth_ >= 0 && depth_ == parentDepth_ + 1 && !childEnded(xml, tag.end, batch))
          return Status::Error;
        continue;
      }
      // The parent is the first element with that local name at any depth.
      if (parentDepth_ < 0 && tag.local == parent_) {
        found_ = true;
        // A self-closing parent such as <sheetData/> has no children, so the scan ends with no
        // batch.
        if (tag.selfClosing) return Status::Done;
        parentDepth_ = depth_;
      } else if (parentDepth_ >= 0 && depth_ == parentDepth_ + 1) {
        // A batch starts at a child's '<'; the text between children stays inside the batch.
        if (batchBegin_ == kNone) batchBegin_ = lt;
        if (tag.selfClosing && !childEnded(xml, tag.end, batch)) return Status::Error;
      }
      if (!tag.selfClosing) ++depth_;
    }
  }

  // Extends the open batch to end and hands it over only once it reaches kBatchBytes. Rows of
  // exactly 200 bytes with nothing between them make a batch of 5243 rows: after 5242 rows it
  // holds 1048400 bytes, still under 1048576.
  bool childEnded(std::string_view xml, std::size_t end, const Batch& batch) {
    batchEnd_ = end;
    if (batchEnd_ - batchBegin_ < kBatchBytes) return true;
    const bool ok = batch(xml.substr(batchBegin_, batchEnd_ - batchBegin_));
    batchBegin_ = kNone;
    return ok;
  }

  // Sets end one past terminator; without the terminator yet, more text is needed.
  static Read skipPast(std::string_view xml, std::size_t from, std::string_view terminator,
                       std::size_t& end) {
    const std::size_t at = xml.find(terminator, from);
    if (at == std::string_view::npos) return Read::Incomplete;
    end = at + terminator.size();
    return Read::Complete;
  }

  static Read readTag(std::string_view xml, std::size_t lt, Tag& tag) {
    const std::string_view rest = xml.substr(lt);
    // Nine bytes are needed to tell "<![CDATA[" from other declarations, and two to see whether a
    // '/' follows the '<'.
    if (rest.size() < 2 || (rest[1] == '!' && rest.size() < 9)) return Read::Incomplete;
    if (rest.starts_with("<!--")) return skipPast(xml, lt + 4, "-->", tag.end);
    if (rest.starts_with("<![CDATA[")) return skipPast(xml, lt + 9, "]]>", tag.end);
    if (rest.starts_with("<?")) return skipPast(xml, lt + 2, "?>", tag.end);
    // Brackets are counted so that a '>' inside an internal subset such as <!DOCTYPE x [<!ENTITY e
    // "v">]> does not end the declaration.
    if (rest.starts_with("<!")) {
      // A declaration; an internal subset in brackets may hold '>'.
      int brackets = 0;
      for (std::size_t i = lt + 2; i < xml.size(); ++i) {
        if (xml[i] == '[') ++brackets;
        if (xml[i] == ']') --brackets;
        if (xml[i] == '>' && brackets <= 0) {
          tag.end = i + 1;
          return Read::Complete;
        }
      }
      return Read::Incomplete;
    }
    std::size_t i = lt + 1;
    tag.kind = xml[i] == '/' ? Tag::Close : Tag::Open;
    if (tag.kind == Tag::Close) ++i;
    const std::size_t nameBegin = i;
    while (i < xml.size() && !std::strchr(" \t\r\n/>", xml[i])) ++i;
    // The name runs up to a blank, '/' or '>'; reaching the buffer's end first means the tag is
    // incomplete.
    if (i >= xml.size()) return Read::Incomplete;
    // "<>" or "</>" has no name and is malformed.
    if (i == nameBegin) return Read::Malformed;
    const std::string_view name = xml.substr(nameBegin, i - nameBegin);
    const std::size_t colon = name.rfind(':');
    tag.local = colon == std::string_view::npos ? name : name.substr(colon + 1);
    // Quotes are tracked so that a '>' inside an attribute value, as in x='a>b', does not end the
    // tag.
    char quote = 0;
    for (; i < xml.size(); ++i) {
      const char c = xml[i];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        // Only an open tag whose '>' directly follows '/' closes itself.
        tag.selfClosing = tag.kind == Tag::Open && xml[i - 1] == '/';
        tag.end = i + 1;
        return Read::Complete;
      }
    }
    return Read::Incomplete;
  }

  std::string_view parent_;
  bool found_ = false;
  // The offset in the buffer where scanning resumes; scan lowers it when it drops text.
  std::size_t pos_ = 0;
  long depth_ = 0;
  // Stays -1 until the parent's open tag is seen.
  long parentDepth_ = -1;
  // kNone while no batch is open; otherwise the offset of its first child's '<'.
  std::size_t batchBegin_ = kNone;
  std::size_t batchEnd_ = 0;
};

// "A1" style reference: up to three letters (to XFD) and a row number.
bool ParseCellReference(std::string_view ref, std::uint32_t& row, std::uint32_t& column) {
  // Letters build a base-26 number with A as 1: "AB12" gives column 1*26+2 = 28 and row 12, and
  // "XFD" gives 16384.
  std::size_t i = 0;
  std::uint32_t col = 0;
  // A fourth letter may be read so that the check below can refuse it.
  while (i < ref.size() && i < 4 && std::isalpha(static_cast<unsigned char>(ref[i]))) {
    col = col * 26 + static_cast<std::uint32_t>(std::toupper(static_cast<unsigned char>(ref[i])) - 'A' + 1);
    ++i;
  }
  if (i == 0 || i > 3 || col > kSheetMaxColumns) return false;
  std::uint32_t r = 0;
  const std::size_t digits = i;
  for (; i < ref.size(); ++i) {
    // The eighth digit is refused, and so is any other character after the digits.
    if (!std::isdigit(static_cast<unsigned char>(ref[i])) || i - digits >= 7) return false;
    r = r * 10 + static_cast<std::uint32_t>(ref[i] - '0');
  }
  // A reference without digits such as "A", or with row 0, is refused; row and column change only
  // on success.
  if (i == digits || r < 1 || r > kSheetMaxRows) return false;
  row = r;
  column = col;
  return true;
}

// The whole text must be decimal digits with no sign or blanks, between 1 and the row limit; "12a"
// and "0" are refused.
bool ParseRowNumber(const char* text, std::uint32_t& row) {
  std::string_view s(text);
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
  // from_chars accepts no leading '+', which the C library would read, so it is dropped first: "
  // +1.5e3 " reads as 1500.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size();
}

// Resolves a relationship target against its source directory, or against the package root when it
// starts with '/'. It collapses "." and ".." and accepts both kinds of slash. "xl/" with
// "../customXml/item1.xml" gives "customXml/item1.xml", and "/xl/styles.xml" gives
// "xl/styles.xml". The result never starts with a slash, like zip entry names.
std::string ResolveTarget(const std::string& sourceDir, std::string_view target) {
  std::string joined =
      target.starts_with("/") ? std::string(target.substr(1)) : sourceDir + std::string(target);
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The loop runs one step past the last slash so the final part is read; empty parts from "//"
  // are skipped.
  while (start <= joined.size()) {
    std::size_t slash = joined.find_first_of("/\\", start);
    if (slash == std::string::npos) slash = joined.size();
    const std::string part = joined.substr(start, slash - start);
    if (part == "..") {
      // A ".." above the root is dropped instead of failing.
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

// "xl/workbook.xml" gives "xl/"; a name with no slash gives "".
std::string DirectoryOf(const std::string& part) {
  const std::size_t slash = part.rfind('/');
  return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels".
std::string RelationshipsOf(const std::string& part) {
  return DirectoryOf(part) + "_rels/" + part.substr(DirectoryOf(part).size()) + ".rels";
}

// Owns the zip archive until destruction. open reads the package relationships, the workbook part
// and the workbook relationships once, fixing the sheet names and their parts. readSheet streams
// one worksheet part into a grid, loading the shared strings on its first call and then sharing
// that table with every grid it fills.
class XlsxReader : public WorkbookReader {
 public:
  ~XlsxReader() override {
    if (zip_) zip_close(zip_);
  }

  // zip_ is taken before anything can fail, so the destructor closes the archive even when open
  // fails.
  bool open(zip_t* zip, std::string& error) {
    zip_ = zip;
    // Used when the package relationships are missing or name no officeDocument.
    std::string workbookPart = "xl/workbook.xml";
    std::string rootRels;
    // A false return with an empty error means the part is missing; a non-empty error is a real
    // read failure.
    if (readPart("_rels/.rels", rootRels, error, true)) {
      // The package relationships belong to the root, so targets resolve from an empty directory.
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
      error = "its workbook part is not well-formed";
      return false;
    }
    std::map<std::string, std::string> targets;
    std::string rels;
    std::string sharedPart;
    // Maps each relationship Id to its resolved part; external targets are not parts and are
    // skipped. A repeated Id keeps the last target.
    if (readPart(RelationshipsOf(workbookPart), rels, error, true)) {
      tinyxml2::XMLDocument relDoc;
      if (relDoc.Parse(rels.data(), rels.size()) != tinyxml2::XML_SUCCESS) {
        error = "its workbook relationships are not well-formed";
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
      // The local name "id" matches the sheet's relationship attribute, not its "sheetId".
      const char* id = Attribute(s, "id");
      ++n;
      std::string part;
      // A sheet with no usable relationship falls back to "worksheets/sheetN.xml" beside the
      // workbook, N counting sheets from 1 in order, so the second sheet of "xl/workbook.xml"
      // becomes "xl/worksheets/sheet2.xml".
      if (id && targets.count(id)) {
        part = targets[id];
      } else {
        part = DirectoryOf(workbookPart) + "worksheets/sheet" + std::to_string(n) + ".xml";
      }
      names_.push_back(SanitizeUtf8(name ? name : ""));
      parts_.push_back(part);
    }
    // Without a declared shared-strings relation the usual part name is tried.
    if (sharedPart.empty() && zip_name_locate(zip_, "xl/sharedStrings.xml", ZIP_FL_NOCASE) >= 0)
      sharedPart = "xl/sharedStrings.xml";
    sharedPart_ = sharedPart;
    return true;
  }

  const std::vector<std::string>& sheetNames() const override { return names_; }

  bool readSheet(std::size_t index, SheetGrid& grid, std::string& error) override {
    grid = SheetGrid();
    if (index >= parts_.size()) {
      error = "no such worksheet";
      return false;
    }
    // Shared strings are loaded before any cell, since cells of type "s" refer to them by index.
    if (!loadSharedStrings(error)) return false;
    grid.setSharedTexts(shared_);
    const std::string sheet = "worksheet \"" + names_[index] + "\"";
    // row and column live across batches, so a row without r follows the previous row even past a
    // batch boundary: a row r="5" followed by one without r gives row 6.
    std::uint32_t row = 0;
    std::uint32_t column = 0;
    tinyxml2::XMLDocument doc;
    std::string why;
    const auto batch = [&](std::string_view text) {
      doc.Clear();
      if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return false;
      for (const tinyxml2::XMLElement* r = doc.FirstChildElement(); r; r = r->NextSiblingElement()) {
        if (LocalName(r->Name()) != "row") continue;
        if (const char* rr = Attribute(r, "r")) {
          if (!ParseRowNumber(rr, row)) {
            why = " has a row number out of range";
            return false;
          }
        } else if (++row > kSheetMaxRows) {
          why = " has too many rows";
          return false;
        }
        // Columns restart in each row. A cell without r takes the column after the previous cell,
        // so after "C3" the next one is column 4. A cell's own reference sets its row for that
        // cell only.
        column = 0;
        for (const tinyxml2::XMLElement* c = r->FirstChildElement(); c; c = c->NextSiblingElement()) {
          if (LocalName(c->Name()) != "c") continue;
          std::uint32_t cellRow = row;
          if (const char* ref = Attribute(c, "r")) {
            if (!ParseCellReference(ref, cellRow, column)) {
              why = " has a cell reference out of range";
              return false;
            }
          } else if (++column > kSheetMaxColumns) {
            why = " has too many columns";
            return false;
          }
          if (!addCell(c, cellRow, column, grid)) {
            why = " refers to a missing shared string";
            return false;
          }
        }
      }
      return true;
    };
    // A reason found while reading rows wins, then an error from the part itself, then a generic
    // one.
    if (!streamPart(parts_[index], "sheetData", batch, error)) {
      if (!why.empty()) error = sheet + why;
      if (error.empty()) error = sheet + " is not well-formed";
      return false;
    }
    grid.finish();
    return true;
  }

 private:
  bool addCell(const tinyxml2::XMLElement* c, std::uint32_t row, std::uint32_t column, SheetGrid& grid) {
    const char* t = Attribute(c, "t");
    // A cell without t is numeric.
    const std::string_view type = t ? t : "n";
    const tinyxml2::XMLElement* v = Child(c, "v");
    const char* value = v ? v->GetText() : nullptr;
    // An inline string takes its text from <is> and needs no <v>.
    if (type == "inlineStr") {
      std::string text;
      if (const tinyxml2::XMLElement* is = Child(c, "is")) AppendStringItem(is, text);
      return grid.addText(row, column, SanitizeUtf8(text));
    }
    // Any other cell without a value adds nothing and stays empty.
    if (!value) return true;
    if (type == "s") {
      std::uint32_t index = 0;
      const std::string_view s(value);
      const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), index);
      // The index must be a whole decimal number.
      return ec == std::errc() && end == s.data() + s.size() && grid.addShared(row, column, index);
    }
    double number = 0;
    // A numeric value that does not parse is not dropped: it falls through and is kept as its
    // stored text.
    if (type == "n") {
      if (ParseNumber(value, number)) return grid.addText(row, column, NumberCellText(number));
    } else if (type == "b") {
      // A boolean reads as the number it stands for.
      return grid.addText(row, column, ParseNumber(value, number) && number != 0 ? "1" : "0");
    }
    // Formula strings ("str"), errors ("e", their own text such as #N/A),
    // ISO 8601 dates ("d") and anything else: the stored text.
    return grid.addText(row, column, SanitizeUtf8(value));
  }

  // Runs once per reader; shared_ is set only on success, so a failed load is tried again by the
  // next readSheet. With no shared part the table is empty.
  bool loadSharedStrings(std::string& error) {
    if (shared_) return true;
    auto table = std::make_shared<TextTable>();
    if (!sharedPart_.empty()) {
      tinyxml2::XMLDocument doc;
      std::string text;
      const auto batch = [&](std::string_view xml) {
        doc.Clear();
        if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return false;
        for (const tinyxml2::XMLElement* si = doc.FirstChildElement(); si; si = si->NextSiblingElement()) {
          if (LocalName(si->Name()) != "si") continue;
          // The count is capped before each addition, so a part with more items than
          // kMaxSharedStrings fails.
          if (table->size() >= kMaxSharedStrings) return false;
          text.clear();
          AppendStringItem(si, text);
          if (!table->add(SanitizeUtf8(text))) return false;
        }
        return true;
      };
      if (!streamPart(sharedPart_, "sst", batch, error)) {
        if (error.empty()) error = "its shared strings are damaged or too many";
        return false;
      }
    }
    shared_ = std::move(table);
    return true;
  }

  // Opens a part, refusing one that says it unpacks to more than limit. With
  // optional set, a missing part gives null with an empty error.
  zip_file_t* openPart(const std::string& name, std::uint64_t limit, std::string& error, bool optional) {
    // Cleared so a missing optional part can be told apart from a failure by the empty error.
    error.clear();
    const zip_int64_t index = zip_name_locate(zip_, name.c_str(), ZIP_FL_NOCASE);
    if (index < 0) {
      if (!optional) error = "it has no part \"" + SanitizeUtf8(name) + "\"";
      return nullptr;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &st) != 0) {
      error = "its part \"" + SanitizeUtf8(name) + "\" cannot be read";
      return nullptr;
    }
    // The size recorded in the archive is checked only when libzip marks it valid; readSome still
    // counts the real bytes, since a recorded size need not be true.
    if ((st.valid & ZIP_STAT_SIZE) && st.size > limit) {
      error = "its part \"" + SanitizeUtf8(name) + "\" is too large";
      return nullptr;
    }
    zip_file_t* file = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
    if (!file) error = "its part \"" + SanitizeUtf8(name) + "\" cannot be read: " + zip_strerror(zip_);
    return file;
  }

  // Reads the next piece of a part into buffer; counts what was unpacked
  // against limit. Returns the bytes read, 0 at the end, -1 on failure.
  static zip_int64_t readSome(zip_file_t* file, const std::string& name, std::string& buffer,
                              std::uint64_t& total, std::uint64_t limit, std::string& error) {
    // The buffer grows by 256 KiB for each read and shrinks back to what arrived, even on failure.
    constexpr std::size_t kPiece = 256 * 1024;
    const std::size_t old = buffer.size();
    buffer.resize(old + kPiece);
    const zip_int64_t n = zip_fread(file, buffer.data() + old, kPiece);
    buffer.resize(old + static_cast<std::size_t>(std::max<zip_int64_t>(n, 0)));
    if (n < 0) {
      error = "its part \"" + SanitizeUtf8(name) + "\" is damaged: " + zip_file_strerror(file);
      return -1;
    }
    // The running total covers every piece unpacked from this part, so an archive whose recorded
    // size is understated still stops at limit.
    total += static_cast<std::uint64_t>(n);
    if (total > limit) {
      error = "its part \"" + SanitizeUtf8(name) + "\" is too large";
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
    // Reads until the end (0) or a failure (-1).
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
    // A read failure leaves the status at More, so the call returns false with error set. A read
    // of 0 bytes tells the scanner no text follows. The scanner may finish before the part ends;
    // the rest is not unpacked.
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
    // Relationships that do not parse give an empty list, so the default workbook part stays.
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return out;
    for (const tinyxml2::XMLElement* r = Child(doc.RootElement(), "Relationship"); r;
         r = r->NextSiblingElement()) {
      const char* target = Attribute(r, "Target");
      const char* type = Attribute(r, "Type");
      // Only entries with both a target and a type are kept.
      if (target && type) out.emplace_back(type, ResolveTarget(sourceDir, target));
    }
    return out;
  }

  zip_t* zip_ = nullptr;
  std::vector<std::string> names_;
  // Parallel to names_: the part of each worksheet, by index.
  std::vector<std::string> parts_;
  // Empty when the workbook has no shared-strings part.
  std::string sharedPart_;
  // Null until the first readSheet loads the table.
  std::shared_ptr<const TextTable> shared_;
};

// On failure the reader is destroyed, closing the archive, and null is returned with error set.
std::unique_ptr<WorkbookReader> Finish(zip_t* zip, std::string& error) {
  auto reader = std::make_unique<XlsxReader>();
  if (!reader->open(zip, error)) return nullptr;
  return reader;
}

}  // namespace

std::unique_ptr<WorkbookReader> OpenXlsxFile(const std::string& path, std::string& error) {
  int code = 0;
  // On failure libzip leaves a code in code, which is turned into a message below.
  zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!zip) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    error = std::string("it is not a readable zip container: ") + zip_error_strerror(&e);
    zip_error_fini(&e);
    return nullptr;
  }
  return Finish(zip, error);
}

std::unique_ptr<WorkbookReader> OpenXlsxFromMemory(const void* data, std::size_t size, std::string& error) {
  zip_error_t e;
  zip_error_init(&e);
  // With freep 0 libzip does not take ownership of data, which the caller must keep alive as long
  // as the reader.
  zip_source_t* source = zip_source_buffer_create(data, size, 0, &e);
  zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &e) : nullptr;
  if (!zip) {
    // A source that zip_open_from_source did not take over is freed here.
    if (source) zip_source_free(source);
    error = std::string("it is not a readable zip container: ") + zip_error_strerror(&e);
    zip_error_fini(&e);
    return nullptr;
  }
  zip_error_fini(&e);
  return Finish(zip, error);
}

}  // namespace tavrenol
