#include "exchange/XmlSatelliteList.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "exchange/CodePage.h"
#include "exchange/FileBytes.h"
#include "exchange/ValueRange.h"
#include "exchange/xml/XmlStream.h"
#include "model/TextRules.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The encoding named in the document's XML declaration; empty when there is
// none (or a byte-order mark says UTF-8 whatever the declaration claims).
std::string_view DeclaredEncoding(std::string_view doc) {
  if (!doc.starts_with("<?xml")) return {};
  const std::size_t end = doc.find("?>");
  if (end == std::string_view::npos) return {};
  const std::string_view decl = doc.substr(0, end);
  std::size_t at = decl.find("encoding");
  if (at == std::string_view::npos) return {};
  at += 8;
  while (at < decl.size() && IsBlank(decl[at])) ++at;
  if (at >= decl.size() || decl[at] != '=') return {};
  ++at;
  while (at < decl.size() && IsBlank(decl[at])) ++at;
  if (at >= decl.size() || (decl[at] != '"' && decl[at] != '\'')) return {};
  const char quote = decl[at++];
  const std::size_t close = decl.find(quote, at);
  if (close == std::string_view::npos) return {};
  return decl.substr(at, close - at);
}

std::string Divided(const std::string& text, std::int32_t by) {
  return std::to_string(ReadInt32(text) / by);
}

// What the import does with one field, worked out once per table.
struct FieldPlan {
  const FieldDefinition* field = nullptr;
  bool shown = false;
  int position = 0;    // attribute position, 1-based; 0 = none
  bool named = false;  // found by its xmlName instead
  bool longitude = false;
  bool ranged = false;
  std::int32_t markFactor = 1;  // the text read is divided by it
  bool choices = false;
};

struct TablePlan {
  std::vector<FieldPlan> fields;
  // The named fields, sorted by name, so that one pass over an element's
  // attributes finds every one.
  std::vector<std::pair<std::string_view, int>> names;
  // Records past this many are counted, not built: the save could not write
  // them, and a list that large is no real list.
  std::size_t limit = 0;
};

TablePlan PlanTable(const TableDefinition& table) {
  TablePlan t;
  t.fields.reserve(table.fields.size());
  for (const FieldDefinition& f : table.fields) {
    FieldPlan p;
    p.field = &f;
    p.shown = f.display != 0;
    p.named = !f.xmlName.empty();
    p.position = p.named ? 0 : f.xmlAttributeIndex;
    p.longitude = EqualsIgnoringCase(f.name, "Longitude");
    p.ranged = f.optionCount() == 1;
    p.markFactor = static_cast<std::int32_t>(UnitMarkFactor(f.name));
    p.choices = f.optionCount() >= 2;
    if (p.named && p.shown) t.names.emplace_back(f.xmlName, static_cast<int>(t.fields.size()));
    t.fields.push_back(p);
  }
  std::sort(t.names.begin(), t.names.end());
  t.limit = std::max<std::size_t>(2 * static_cast<std::size_t>(std::max(table.maxRecords, 0)), 1024);
  return t;
}

// Finds the document's first element.
class RootName : public XmlTagHandler {
 public:
  bool element(int depth, std::string_view name, const std::vector<XmlRawAttribute>&) override {
    if (depth == 0 && !found) {
      found = true;
      root = name;
    }
    return true;
  }
  bool found = false;
  std::string_view root;
};

class ListReader : public XmlTagHandler {
 public:
  ListReader(const DataDefinition& definition, RecordTree& tree, bool western,
             std::vector<SkippedListRecord>* skipped)
      : definition_(definition), tree_(tree), western_(western), skipped_(skipped) {}

  ImportResult read(std::string_view document) {
    entry_ = &definition_.rootTables.front();
    const TableDefinition* satelliteTable = definition_.table(entry_->table);
    if (!satelliteTable) return {};
    satelliteTable_ = satelliteTable;
    satellitePlan_ = PlanTable(*satelliteTable);
    transponderPlan_ = PlanTable(definition_.tables[1]);
    for (const TableDefinition* t : {satelliteTable, &definition_.tables[1]})
      for (const FieldDefinition& f : t->fields)
        valueBytes_ = std::max(valueBytes_, static_cast<std::size_t>(std::max(f.size, 0)));
    XmlStreamError error;
    // The document was read once already; only the import stops it now.
    if (ReadXmlStream(document, this, error) == XmlStreamEnd::Stopped) return std::move(result_);
    ImportResult r =
        ImportResult::Completed(TR_TEXT("Exchange", "Imported Tables: ") + definition_.tables[0].name +
                                " = " + std::to_string(satellites_) + ", " + definition_.tables[1].name +
                                " = " + std::to_string(transponders_));
    r.message = leftOutMessage();
    return r;
  }

  bool element(int depth, std::string_view, const std::vector<XmlRawAttribute>& attributes) override {
    if (depth == 0) ++roots_;
    if (roots_ != 1) return true;  // only the first root element is the list
    if (depth == 1) return satellite(attributes);
    if (depth == 2) return transponder(attributes);
    return true;
  }

 private:
  bool satellite(const std::vector<XmlRawAttribute>& attributes) {
    satelliteIndex_ = satellites_++;
    transponderIndex_ = 0;
    satellite_ = nullptr;
    collect(attributes, satellitePlan_);
    satelliteName_ = displayName(attributes);
    satelliteFits_ = build(satellitePlan_, true, texts_);
    if (!satelliteFits_) {
      if (!skipped_) return abandon();
      skip(satelliteIndex_, -1);
      return true;
    }
    satelliteLeftOut_ = builtSatellites_ >= satellitePlan_.limit;
    if (satelliteLeftOut_) {
      ++leftSatellites_;
      return true;
    }
    RecordNode* created = nullptr;
    satellite_ = tree_.insertRecord(entry_->node, texts_, &created);
    if (created) ++builtSatellites_;
    return true;
  }

  bool transponder(const std::vector<XmlRawAttribute>& attributes) {
    ++transponders_;
    const int index = transponderIndex_++;
    if (!satelliteFits_) return true;
    collect(attributes, transponderPlan_);
    if (!build(transponderPlan_, false, texts_)) {
      if (!skipped_) return abandon();
      skip(satelliteIndex_, index);
      return true;
    }
    if (satelliteLeftOut_ || (satellite_ && builtTransponders_ >= transponderPlan_.limit)) {
      ++leftTransponders_;
      return true;
    }
    // A satellite that cannot take transponders has them counted, not stored.
    if (!satellite_) return true;
    RecordNode* created = nullptr;
    tree_.insertRecord(satellite_, texts_, &created);
    if (created) ++builtTransponders_;
    return true;
  }

  // Which attribute each field takes its value from: one pass over the
  // element's attributes for the named fields, the position for the others.
  void collect(const std::vector<XmlRawAttribute>& attributes, const TablePlan& plan) {
    attributes_ = &attributes;
    sources_.assign(plan.fields.size(), -1);
    if (!plan.names.empty()) {
      for (std::size_t i = 0; i < attributes.size(); ++i) {
        const std::string_view name = attributes[i].name;
        auto at = std::lower_bound(plan.names.begin(), plan.names.end(), name,
                                   [](const auto& entry, std::string_view n) { return entry.first < n; });
        for (; at != plan.names.end() && at->first == name; ++at)
          if (sources_[static_cast<std::size_t>(at->second)] < 0)
            sources_[static_cast<std::size_t>(at->second)] = static_cast<int>(i);
      }
    }
    for (std::size_t f = 0; f < plan.fields.size(); ++f) {
      const int p = plan.fields[f].position;
      if (p >= 1 && static_cast<std::size_t>(p) <= attributes.size()) sources_[f] = p - 1;
    }
  }

  // An attribute's value as UTF-8 text, cut to the longest a field of the
  // template can use (at a character's start), so that the values of a
  // hostile list cannot take more memory than its records.
  std::string value(int attribute) {
    std::string_view raw = (*attributes_)[static_cast<std::size_t>(attribute)].value;
    // Decoding never makes a value more than three times as long.
    raw = raw.substr(0, 3 * valueBytes_);
    if (western_) {
      converted_ = Windows1252ToUtf8(raw);
      raw = converted_;
    }
    std::string v;
    DecodeXmlValue(raw, v);
    if (v.size() > valueBytes_) {
      std::size_t cut = valueBytes_;
      while (cut > 0 && (static_cast<unsigned char>(v[cut]) & 0xC0) == 0x80) --cut;
      v.resize(cut);
    }
    // Character references can name code points UTF-8 cannot carry.
    if (!IsValidUtf8(v)) v = SanitizeUtf8(v);
    return v;
  }

  // The satellite's name in messages: the attribute of the field that names
  // the record when the template gives it by name; the first attribute
  // otherwise.
  std::string displayName(const std::vector<XmlRawAttribute>& attributes) {
    const auto label = static_cast<std::size_t>(satelliteTable_->labelField);
    if (label < satellitePlan_.fields.size() && satellitePlan_.fields[label].named)
      return sources_[label] < 0 ? std::string() : value(sources_[label]);
    return attributes.empty() ? std::string() : value(0);
  }

  // Builds one record's texts; false when a value fails its range.
  bool build(const TablePlan& plan, bool satellite, FieldTexts& texts) {
    texts.clear();
    for (std::size_t i = 0; i < plan.fields.size(); ++i) {
      const FieldPlan& p = plan.fields[i];
      const FieldDefinition& f = *p.field;
      const bool fromFile = p.shown && sources_[i] >= 0;
      if (!p.shown || (!fromFile && !satellite)) {
        texts.push_back(StartingText(f));
        continue;
      }
      std::string v = fromFile ? value(sources_[i]) : f.defaultText;
      if (fromFile && satellite && p.longitude) {
        // Positions west of Greenwich come negative; the remainder keeps the
        // dividend's sign, so only -3600..3599 land in 0..3599.
        const std::int64_t tenths = ReadInt32(v);
        v = std::to_string(static_cast<std::int32_t>((tenths + 3600) % 3600));
      }
      if (p.ranged && !IsValueInRange(v, f.options[0])) {
        failedField_ = &f;
        failedValue_ = v;
        return false;
      }
      if (fromFile) {
        if (p.markFactor != 1) v = Divided(v, p.markFactor);
      }
      if (p.choices) {
        if (const std::string* option = FirstOptionContaining(f.options, v)) v = *option;
      }
      texts.push_back(std::move(v));
    }
    return true;
  }

  void skip(int satellite, int transponder) {
    skipped_->push_back(
        {satelliteName_, satellite, transponder, failedField_->name, failedValue_, failedField_->options[0]});
  }

  bool abandon() {
    result_ =
        ImportResult::Abandoned(FillText(TR_TEXT("Exchange", "Satellite:%1 \"%2\" must be %3"),
                                         {satelliteName_, failedField_->name, failedField_->options[0]}));
    return false;
  }

  std::string leftOutMessage() const {
    std::string m;
    const auto line = [&m](const TableDefinition& t, std::size_t built, std::size_t left) {
      if (left == 0) return;
      if (!m.empty()) m += '\n';
      m +=
          FillText(TR_TEXT("Exchange",
                           "\"%1\" has room for %2 records: the first %3 of the list were read, the other %4 "
                           "left out."),
                   {t.name, std::to_string(t.maxRecords), std::to_string(built), std::to_string(left)});
    };
    line(*satelliteTable_, builtSatellites_, leftSatellites_);
    line(definition_.tables[1], builtTransponders_, leftTransponders_);
    return m;
  }

  const DataDefinition& definition_;
  RecordTree& tree_;
  const bool western_;                                 // values are Windows-1252 bytes
  std::vector<SkippedListRecord>* skipped_ = nullptr;  // lenient reading when set
  const RootTableEntry* entry_ = nullptr;
  const TableDefinition* satelliteTable_ = nullptr;
  TablePlan satellitePlan_, transponderPlan_;
  ImportResult result_;

  int roots_ = 0;
  int satellites_ = 0;    // elements read
  int transponders_ = 0;  // elements read
  int satelliteIndex_ = 0;
  int transponderIndex_ = 0;
  bool satelliteFits_ = false;
  bool satelliteLeftOut_ = false;  // past its table's limit
  RecordNode* satellite_ = nullptr;
  std::size_t builtSatellites_ = 0, builtTransponders_ = 0;
  std::size_t leftSatellites_ = 0, leftTransponders_ = 0;

  const std::vector<XmlRawAttribute>* attributes_ = nullptr;
  std::vector<int> sources_;      // per field, the attribute it takes, or -1
  std::size_t valueBytes_ = 256;  // or the template's widest field
  std::string converted_;
  FieldTexts texts_;
  std::string satelliteName_;
  const FieldDefinition* failedField_ = nullptr;
  std::string failedValue_;
};

ImportResult ReadXmlList(const DataDefinition& definition, RecordTree& tree, std::string_view bytes,
                         std::vector<SkippedListRecord>* skipped) {
  if (definition.rootTables.empty() || definition.tableCount < 2) return {};
  // Western single-byte text reads as the same tags; its values are
  // converted one by one, so that the document is never copied.
  const bool western = !bytes.starts_with(kUtf8Bom) && IsWesternSingleByteEncoding(DeclaredEncoding(bytes));
  // A first pass checks the whole document, so that a fault near its end
  // refuses it before any record is built, as a parser of the whole would.
  RootName root;
  XmlStreamError error;
  if (ReadXmlStream(bytes, &root, error) != XmlStreamEnd::Read) {
    // The reason quotes names from the document, in its own encoding: only
    // they are converted, never the (UTF-8) translation around them.
    std::string names[2];
    for (std::size_t i = 0; i < error.arguments.size() && i < 2; ++i) {
      names[i] = western ? Windows1252ToUtf8(error.arguments[i]) : error.arguments[i];
      if (!IsValidUtf8(names[i])) names[i] = SanitizeUtf8(names[i]);
    }
    const std::string reason = FillText(Translated("Exchange", error.format), {names[0], names[1]});
    return ImportResult::Stopped(
        FillText(TR_TEXT("Exchange", "%1\nline %2: %3"),
                 {Translated("Exchange", kMsgXmlOpenFailed), std::to_string(error.line), reason}));
  }
  if (!root.found) return ImportResult::Stopped(Translated("Exchange", kMsgXmlReadFailed));
  if (root.root != kXmlRootName) return ImportResult::Stopped(Translated("Exchange", kMsgXmlInvalid));
  return ListReader(definition, tree, western, skipped).read(bytes);
}

// Why the file at path could not be read, in the system's words.
std::string ReadCause(const std::string& path, std::size_t maxBytes) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::strerror(errno);
  if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(st.st_mode)) return TR_TEXT("Exchange", "not a regular file");
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
    return FillText(TR_TEXT("Exchange", "larger than %1 MiB"), {std::to_string(maxBytes >> 20)});
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  return TR_TEXT("Exchange", "the file could not be read");
}

ImportResult ReadFailure(const std::string& path) {
  return ImportResult::Stopped(std::string(Translated("Exchange", kMsgXmlOpenFailed)) + "\n" +
                               ReadCause(path, kXmlMaxFileBytes));
}

}  // namespace

ImportResult ImportXmlSatelliteListFromBytes(const DataDefinition& definition, RecordTree& tree,
                                             std::string_view bytes) {
  return ReadXmlList(definition, tree, bytes, nullptr);
}

ImportResult ImportXmlSatelliteListFromBytes(const DataDefinition& definition, RecordTree& tree,
                                             std::string_view bytes,
                                             std::vector<SkippedListRecord>& skipped) {
  return ReadXmlList(definition, tree, bytes, &skipped);
}

ImportResult ImportXmlSatelliteList(const DataDefinition& definition, RecordTree& tree,
                                    const std::string& path, std::vector<SkippedListRecord>& skipped) {
  std::string bytes;
  if (!ReadFileBytes(path, kXmlMaxFileBytes, bytes)) return ReadFailure(path);
  return ImportXmlSatelliteListFromBytes(definition, tree, bytes, skipped);
}

ImportResult ImportXmlSatelliteList(const DataDefinition& definition, RecordTree& tree,
                                    const std::string& path) {
  std::string bytes;
  if (!ReadFileBytes(path, kXmlMaxFileBytes, bytes)) return ReadFailure(path);
  return ImportXmlSatelliteListFromBytes(definition, tree, bytes);
}

}  // namespace tavrenol
