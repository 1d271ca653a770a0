#include "exchange/XmlSatelliteList.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "exchange/CodePage.h"
#include "exchange/CrowdedTags.h"
#include "exchange/FileBytes.h"
#include "exchange/ValueRange.h"
#include "model/TextRules.h"

namespace tavrenol {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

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
  int position = 0;  // attribute position, 1-based; 0 = none
  bool longitude = false;
  bool ranged = false;
  bool kilo = false;
  bool mega = false;
  bool choices = false;
};

std::vector<FieldPlan> PlanFields(const TableDefinition& table) {
  std::vector<FieldPlan> plans;
  plans.reserve(table.fields.size());
  for (const FieldDefinition& f : table.fields) {
    FieldPlan p;
    p.field = &f;
    p.shown = f.display != 0;
    p.position = f.xmlAttributeIndex;
    p.longitude = EqualsIgnoringCase(f.name, "Longitude");
    p.ranged = f.optionCount() == 1;
    p.kilo = HasUnitMark(f.name, "(K)");
    p.mega = HasUnitMark(f.name, "(M)");
    p.choices = f.optionCount() >= 2;
    plans.push_back(p);
  }
  return plans;
}

class ListReader {
 public:
  ListReader(const DataDefinition& definition, RecordTree& tree, std::vector<SkippedListRecord>* skipped)
      : definition_(definition), tree_(tree), skipped_(skipped) {}

  ImportResult read(const tinyxml2::XMLElement& root) {
    const RootTableEntry& entry = definition_.rootTables.front();
    const TableDefinition* satelliteTable = definition_.table(entry.table);
    if (!satelliteTable) return {};
    const std::vector<FieldPlan> satelliteFields = PlanFields(*satelliteTable);
    const std::vector<FieldPlan> transponderFields = PlanFields(definition_.tables[1]);
    int satellites = 0;
    int transponders = 0;
    FieldTexts texts;
    for (const tinyxml2::XMLElement* sat = root.FirstChildElement(); sat; sat = sat->NextSiblingElement()) {
      collect(*sat);
      satelliteName_ = attributes_.empty() ? std::string() : attributes_.front();
      const bool satelliteFits = build(satelliteFields, true, texts);
      if (!satelliteFits && !skipped_) return abandon();
      RecordNode* satellite = nullptr;
      if (satelliteFits)
        satellite = tree_.insertRecord(entry.node, texts);
      else
        skip(satellites, -1);
      int index = 0;
      for (const tinyxml2::XMLElement* tp = sat->FirstChildElement(); tp;
           tp = tp->NextSiblingElement(), ++index) {
        ++transponders;
        if (!satelliteFits) continue;
        collect(*tp);
        if (!build(transponderFields, false, texts)) {
          if (!skipped_) return abandon();
          skip(satellites, index);
          continue;
        }
        if (satellite) tree_.insertRecord(satellite, texts);
      }
      ++satellites;
    }
    return ImportResult::Completed("Imported Tables: " + definition_.tables[0].name + " = " +
                                   std::to_string(satellites) + ", " + definition_.tables[1].name + " = " +
                                   std::to_string(transponders));
  }

 private:
  void collect(const tinyxml2::XMLElement& element) {
    attributes_.clear();
    for (const tinyxml2::XMLAttribute* a = element.FirstAttribute(); a; a = a->Next()) {
      std::string_view v = a->Value();
      // Character references can name code points UTF-8 cannot carry.
      attributes_.push_back(IsValidUtf8(v) ? std::string(v) : SanitizeUtf8(v));
    }
  }

  // Builds one record's texts; false when a value fails its range.
  bool build(const std::vector<FieldPlan>& plans, bool satellite, FieldTexts& texts) {
    texts.clear();
    for (const FieldPlan& p : plans) {
      const FieldDefinition& f = *p.field;
      const bool fromFile = p.shown && p.position >= 1 && p.position <= static_cast<int>(attributes_.size());
      if (!p.shown || (!fromFile && !satellite)) {
        texts.push_back(StartingText(f));
        continue;
      }
      std::string v = fromFile ? attributes_[static_cast<std::size_t>(p.position - 1)] : f.defaultText;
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
        if (p.kilo) v = Divided(v, 1000);
        if (p.mega) v = Divided(v, 1000000);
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

  ImportResult abandon() const {
    return ImportResult::Abandoned("Satellite:" + satelliteName_ + " \"" + failedField_->name +
                                   "\" must be " + failedField_->options[0]);
  }

  const DataDefinition& definition_;
  RecordTree& tree_;
  std::vector<std::string> attributes_;
  std::string satelliteName_;
  const FieldDefinition* failedField_ = nullptr;
  std::string failedValue_;
  std::vector<SkippedListRecord>* skipped_ = nullptr;  // lenient reading when set
};

ImportResult ReadXmlList(const DataDefinition& definition, RecordTree& tree, std::string_view bytes,
                         std::vector<SkippedListRecord>* skipped) {
  if (definition.rootTables.empty() || definition.tableCount < 2) return {};
  std::string converted;
  if (!bytes.starts_with(kUtf8Bom) && IsWesternSingleByteEncoding(DeclaredEncoding(bytes))) {
    converted = Windows1252ToUtf8(bytes);
    bytes = converted;
  }
  // The reader looks at attributes by position only, the first one naming
  // the satellite.
  std::size_t positions = 1;
  for (const TableDefinition* table :
       {definition.table(definition.rootTables.front().table), &definition.tables[1]})
    if (table)
      for (const FieldDefinition& f : table->fields)
        positions = std::max(positions, static_cast<std::size_t>(std::max(f.xmlAttributeIndex, 0)));
  std::string trimmed;
  switch (TrimCrowdedTags(bytes, {positions, {}}, trimmed)) {
    case CrowdedTags::None:
      break;
    case CrowdedTags::Trimmed:
      std::string().swap(converted);
      bytes = trimmed;
      break;
    case CrowdedTags::Refused:
      return ImportResult::Stopped(kMsgXmlOpenFailed);
  }
  tinyxml2::XMLDocument doc;
  if (doc.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS)
    return ImportResult::Stopped(kMsgXmlOpenFailed);
  const tinyxml2::XMLElement* root = doc.RootElement();
  if (!root) return ImportResult::Stopped(kMsgXmlReadFailed);
  if (std::string_view(root->Name()) != kXmlRootName) return ImportResult::Stopped(kMsgXmlInvalid);
  return ListReader(definition, tree, skipped).read(*root);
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
  if (!ReadFileBytes(path, kXmlMaxFileBytes, bytes)) return ImportResult::Stopped(kMsgXmlOpenFailed);
  return ImportXmlSatelliteListFromBytes(definition, tree, bytes, skipped);
}

ImportResult ImportXmlSatelliteList(const DataDefinition& definition, RecordTree& tree,
                                    const std::string& path) {
  std::string bytes;
  if (!ReadFileBytes(path, kXmlMaxFileBytes, bytes)) return ImportResult::Stopped(kMsgXmlOpenFailed);
  return ImportXmlSatelliteListFromBytes(definition, tree, bytes);
}

}  // namespace tavrenol
