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
// Rows are parsed in batches of about this much XML.
constexpr std::size_t kBatchBytes = 1u << 20;
// More shared strings than any worksheet can reference is a damaged file.
constexpr std::size_t kMaxSharedStrings = 16u << 20;

std::string_view LocalName(const char* name) {
  std::string_view n(name ? name : "");
  const std::size_t colon = n.rfind(':');
  return colon == std::string_view::npos ? n : n.substr(colon + 1);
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

// Walks an XML text just far enough to find element boundaries: comments,
// CDATA sections, processing instructions, declarations and quoted
// attribute values are skipped whole.
class ChildScanner {
 public:
  explicit ChildScanner(std::string_view xml) : xml_(xml) {}

  // Calls batch with spans holding whole child elements of the first element
  // named parent (local name), about kBatchBytes at a time. Returns false on
  // malformed markup or when batch returns false; found tells whether the
  // parent was seen.
  bool forEachBatch(std::string_view parent, const std::function<bool(std::string_view)>& batch,
                    bool& found) {
    found = false;
    std::size_t pos = 0;
    long depth = 0, parentDepth = -1;
    std::size_t batchBegin = std::string_view::npos, batchEnd = 0;
    while (true) {
      const std::size_t lt = xml_.find('<', pos);
      if (lt == std::string_view::npos) return parentDepth < 0;
      Tag tag;
      if (!readTag(lt, tag)) return false;
      pos = tag.end;
      if (tag.kind == Tag::Other) continue;
      if (tag.kind == Tag::Close) {
        if (--depth < 0) return false;
        if (parentDepth >= 0 && depth == parentDepth) {
          if (batchBegin != std::string_view::npos && !batch(xml_.substr(batchBegin, batchEnd - batchBegin)))
            return false;
          return true;
        }
        if (parentDepth >= 0 && depth == parentDepth + 1) {
          batchEnd = tag.end;
          if (batchEnd - batchBegin >= kBatchBytes) {
            if (!batch(xml_.substr(batchBegin, batchEnd - batchBegin))) return false;
            batchBegin = std::string_view::npos;
          }
        }
        continue;
      }
      // An opening tag.
      if (parentDepth < 0 && tag.local == parent) {
        found = true;
        if (tag.selfClosing) return true;
        parentDepth = depth;
      } else if (parentDepth >= 0 && depth == parentDepth + 1) {
        if (batchBegin == std::string_view::npos) batchBegin = lt;
        if (tag.selfClosing) {
          batchEnd = tag.end;
          if (batchEnd - batchBegin >= kBatchBytes) {
            if (!batch(xml_.substr(batchBegin, batchEnd - batchBegin))) return false;
            batchBegin = std::string_view::npos;
          }
        }
      }
      if (!tag.selfClosing) ++depth;
    }
  }

 private:
  struct Tag {
    enum Kind { Open, Close, Other } kind = Other;
    std::string_view local;
    bool selfClosing = false;
    std::size_t end = 0;  // one past the closing '>'
  };

  bool skipPast(std::size_t from, std::string_view terminator, std::size_t& end) const {
    const std::size_t at = xml_.find(terminator, from);
    if (at == std::string_view::npos) return false;
    end = at + terminator.size();
    return true;
  }

  bool readTag(std::size_t lt, Tag& tag) const {
    const std::string_view rest = xml_.substr(lt);
    if (rest.starts_with("<!--")) return skipPast(lt + 4, "-->", tag.end);
    if (rest.starts_with("<![CDATA[")) return skipPast(lt + 9, "]]>", tag.end);
    if (rest.starts_with("<?")) return skipPast(lt + 2, "?>", tag.end);
    if (rest.starts_with("<!")) {
      // A declaration; an internal subset in brackets may hold '>'.
      std::size_t i = lt + 2;
      int brackets = 0;
      for (; i < xml_.size(); ++i) {
        if (xml_[i] == '[') ++brackets;
        if (xml_[i] == ']') --brackets;
        if (xml_[i] == '>' && brackets <= 0) break;
      }
      if (i >= xml_.size()) return false;
      tag.end = i + 1;
      return true;
    }
    std::size_t i = lt + 1;
    if (i < xml_.size() && xml_[i] == '/') {
      tag.kind = Tag::Close;
      ++i;
    } else {
      tag.kind = Tag::Open;
    }
    const std::size_t nameBegin = i;
    while (i < xml_.size() && !std::strchr(" \t\r\n/>", xml_[i])) ++i;
    if (i == nameBegin || i >= xml_.size()) return false;
    std::string_view name = xml_.substr(nameBegin, i - nameBegin);
    const std::size_t colon = name.rfind(':');
    tag.local = colon == std::string_view::npos ? name : name.substr(colon + 1);
    char quote = 0;
    for (; i < xml_.size(); ++i) {
      const char c = xml_[i];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        tag.selfClosing = tag.kind == Tag::Open && xml_[i - 1] == '/';
        tag.end = i + 1;
        return true;
      }
    }
    return false;
  }

  std::string_view xml_;
};

// "A1" style reference: up to three letters (to XFD) and a row number.
bool ParseCellReference(std::string_view ref, std::uint32_t& row, std::uint32_t& column) {
  std::size_t i = 0;
  std::uint32_t col = 0;
  while (i < ref.size() && i < 4 && std::isalpha(static_cast<unsigned char>(ref[i]))) {
    col = col * 26 + static_cast<std::uint32_t>(std::toupper(static_cast<unsigned char>(ref[i])) - 'A' + 1);
    ++i;
  }
  if (i == 0 || i > 3 || col > kSheetMaxColumns) return false;
  std::uint32_t r = 0;
  const std::size_t digits = i;
  for (; i < ref.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(ref[i])) || i - digits >= 7) return false;
    r = r * 10 + static_cast<std::uint32_t>(ref[i] - '0');
  }
  if (i == digits || r < 1 || r > kSheetMaxRows) return false;
  row = r;
  column = col;
  return true;
}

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
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size();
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
      error = "its workbook part is not well-formed";
      return false;
    }
    std::map<std::string, std::string> targets;
    std::string rels;
    std::string sharedPart;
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
      error = "no such worksheet";
      return false;
    }
    if (!loadSharedStrings(error)) return false;
    grid.setSharedTexts(shared_);
    std::string xml;
    if (!readPart(parts_[index], xml, error)) return false;
    std::uint32_t row = 0;
    std::uint32_t column = 0;
    bool found = false;
    tinyxml2::XMLDocument doc;
    std::string wrapped;
    const bool ok = ChildScanner(xml).forEachBatch(
        "sheetData",
        [&](std::string_view batch) {
          wrapped.assign("<b>").append(batch).append("</b>");
          doc.Clear();
          if (doc.Parse(wrapped.data(), wrapped.size()) != tinyxml2::XML_SUCCESS) {
            error = "worksheet \"" + names_[index] + "\" is not well-formed";
            return false;
          }
          for (const tinyxml2::XMLElement* r = doc.RootElement()->FirstChildElement(); r;
               r = r->NextSiblingElement()) {
            if (LocalName(r->Name()) != "row") continue;
            if (const char* rr = Attribute(r, "r")) {
              if (!ParseRowNumber(rr, row)) {
                error = "worksheet \"" + names_[index] + "\" has a row number out of range";
                return false;
              }
            } else if (++row > kSheetMaxRows) {
              error = "worksheet \"" + names_[index] + "\" has too many rows";
              return false;
            }
            column = 0;
            for (const tinyxml2::XMLElement* c = r->FirstChildElement(); c; c = c->NextSiblingElement()) {
              if (LocalName(c->Name()) != "c") continue;
              std::uint32_t cellRow = row;
              if (const char* ref = Attribute(c, "r")) {
                if (!ParseCellReference(ref, cellRow, column)) {
                  error = "worksheet \"" + names_[index] + "\" has a cell reference out of range";
                  return false;
                }
              } else if (++column > kSheetMaxColumns) {
                error = "worksheet \"" + names_[index] + "\" has too many columns";
                return false;
              }
              if (!addCell(c, cellRow, column, grid)) {
                error = "worksheet \"" + names_[index] + "\" refers to a missing shared string";
                return false;
              }
            }
          }
          return true;
        },
        found);
    if (!ok) {
      if (error.empty()) error = "worksheet \"" + names_[index] + "\" is not well-formed";
      return false;
    }
    grid.finish();
    return true;
  }

 private:
  bool addCell(const tinyxml2::XMLElement* c, std::uint32_t row, std::uint32_t column, SheetGrid& grid) {
    const char* t = Attribute(c, "t");
    const std::string_view type = t ? t : "n";
    const tinyxml2::XMLElement* v = Child(c, "v");
    const char* value = v ? v->GetText() : nullptr;
    if (type == "inlineStr") {
      std::string text;
      if (const tinyxml2::XMLElement* is = Child(c, "is")) AppendStringItem(is, text);
      return grid.addText(row, column, SanitizeUtf8(text));
    }
    if (!value) return true;
    if (type == "s") {
      std::uint32_t index = 0;
      const std::string_view s(value);
      const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), index);
      return ec == std::errc() && end == s.data() + s.size() && grid.addShared(row, column, index);
    }
    double number = 0;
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

  bool loadSharedStrings(std::string& error) {
    if (shared_) return true;
    auto table = std::make_shared<TextTable>();
    if (!sharedPart_.empty()) {
      std::string xml;
      if (!readPart(sharedPart_, xml, error)) return false;
      tinyxml2::XMLDocument doc;
      std::string wrapped;
      bool found = false;
      const bool ok = ChildScanner(xml).forEachBatch(
          "sst",
          [&](std::string_view batch) {
            wrapped.assign("<b>").append(batch).append("</b>");
            doc.Clear();
            if (doc.Parse(wrapped.data(), wrapped.size()) != tinyxml2::XML_SUCCESS) return false;
            std::string text;
            for (const tinyxml2::XMLElement* si = doc.RootElement()->FirstChildElement(); si;
                 si = si->NextSiblingElement()) {
              if (LocalName(si->Name()) != "si") continue;
              if (table->size() >= kMaxSharedStrings) return false;
              text.clear();
              AppendStringItem(si, text);
              if (!table->add(SanitizeUtf8(text))) return false;
            }
            return true;
          },
          found);
      if (!ok) {
        error = "its shared strings are damaged or too many";
        return false;
      }
    }
    shared_ = std::move(table);
    return true;
  }

  // Reads a whole part, bounded. With optional set, a missing part returns
  // false with an empty error.
  bool readPart(const std::string& name, std::string& out, std::string& error, bool optional = false) {
    out.clear();
    error.clear();
    const zip_int64_t index = zip_name_locate(zip_, name.c_str(), ZIP_FL_NOCASE);
    if (index < 0) {
      if (!optional) error = "it has no part \"" + SanitizeUtf8(name) + "\"";
      return false;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &st) != 0) {
      error = "its part \"" + SanitizeUtf8(name) + "\" cannot be read";
      return false;
    }
    if ((st.valid & ZIP_STAT_SIZE) && st.size > kMaxPartBytes) {
      error = "its part \"" + SanitizeUtf8(name) + "\" is too large";
      return false;
    }
    zip_file_t* file = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
    if (!file) {
      error = "its part \"" + SanitizeUtf8(name) + "\" cannot be read: " + zip_strerror(zip_);
      return false;
    }
    out.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(st.size, 16u << 20)));
    char buffer[64 * 1024];
    bool ok = true;
    while (true) {
      const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
      if (n < 0) {
        error = "its part \"" + SanitizeUtf8(name) + "\" is damaged: " + zip_file_strerror(file);
        ok = false;
        break;
      }
      if (n == 0) break;
      if (out.size() + static_cast<std::size_t>(n) > kMaxPartBytes) {
        error = "its part \"" + SanitizeUtf8(name) + "\" is too large";
        ok = false;
        break;
      }
      out.append(buffer, static_cast<std::size_t>(n));
    }
    zip_fclose(file);
    if (!ok) out.clear();
    return ok;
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
    error = std::string("it is not a readable zip container: ") + zip_error_strerror(&e);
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
    error = std::string("it is not a readable zip container: ") + zip_error_strerror(&e);
    zip_error_fini(&e);
    return nullptr;
  }
  zip_error_fini(&e);
  return Finish(zip, error);
}

}  // namespace tavrenol
