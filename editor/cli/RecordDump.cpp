#include "cli/RecordDump.h"

#include <cstdio>
#include <ostream>
#include <unordered_map>
#include <vector>

#include "model/DisplayRules.h"

namespace tavrenol::cli {
namespace {

struct DumpedRecord {
  const RecordNode* node = nullptr;
  std::size_t number = 0;  // from 1, within its table
  std::string parent;
};

// Walks the tree depth first, root tables in outline order, and files every
// record under its table.
class Collector {
 public:
  explicit Collector(const RecordTree& tree)
      : tree_(tree), byTable_(std::size_t(tree.definition().tableCount)) {
    for (const RootTableEntry& root : tree.definition().rootTables)
      for (const auto& r : tree.recordsOf(root.table))
        visit(r.get(), root.node ? root.node->text : std::string());
  }
  const std::vector<DumpedRecord>& records(int table) const { return byTable_[std::size_t(table)]; }

 private:
  void visit(const RecordNode* node, const std::string& parent) {
    if (!tree_.definition().validTable(node->table())) return;
    auto& list = byTable_[std::size_t(node->table())];
    list.push_back({node, list.size() + 1, parent});
    const std::string self =
        tree_.definition().tables[std::size_t(node->table())].name + "#" + std::to_string(list.back().number);
    for (const auto& child : node->children()) visit(child.get(), self);
  }

  const RecordTree& tree_;
  std::vector<std::vector<DumpedRecord>> byTable_;
};

// A record's shown texts, stored or as a person reads them.
FieldTexts Texts(const RecordTree& tree, const DumpedRecord& r, bool human) {
  FieldTexts texts = tree.shownTexts(r.node);
  if (!human) return texts;
  const DataDefinition& d = tree.definition();
  const std::vector<int> fields = d.shownFields(r.node->table());
  const TableDefinition& t = d.tables[std::size_t(r.node->table())];
  for (std::size_t k = 0; k < texts.size() && k < fields.size(); ++k)
    texts[k] = HumanText(t.fields[std::size_t(fields[k])], texts[k]);
  return texts;
}

std::vector<std::string> ShownNames(const DataDefinition& d, int table) {
  std::vector<std::string> names;
  for (int f : d.shownFields(table))
    names.push_back(d.tables[std::size_t(table)].fields[std::size_t(f)].name);
  return names;
}

void WriteCsv(const RecordTree& tree, const Collector& c, std::ostream& out, bool human) {
  const DataDefinition& d = tree.definition();
  for (int t = 0; t < d.tableCount; ++t) {
    if (t > 0) out << "\n";
    const std::string& name = d.tables[std::size_t(t)].name;
    out << "table,record,parent";
    for (const std::string& f : ShownNames(d, t)) out << "," << CsvField(f);
    out << "\n";
    for (const DumpedRecord& r : c.records(t)) {
      out << CsvField(name) << "," << r.number << "," << CsvField(r.parent);
      for (const std::string& text : Texts(tree, r, human)) out << "," << CsvField(text);
      out << "\n";
    }
  }
}

void WriteJson(const RecordTree& tree, const Collector& c, std::ostream& out, bool human) {
  const DataDefinition& d = tree.definition();
  out << "{\n  \"tables\": [";
  for (int t = 0; t < d.tableCount; ++t) {
    out << (t > 0 ? ",\n" : "\n") << "    {\n      \"table\": " << JsonString(d.tables[std::size_t(t)].name)
        << ",\n      \"fields\": [";
    const std::vector<std::string> names = ShownNames(d, t);
    for (std::size_t i = 0; i < names.size(); ++i) out << (i ? ", " : "") << JsonString(names[i]);
    out << "],\n      \"records\": [";
    const auto& records = c.records(t);
    for (std::size_t i = 0; i < records.size(); ++i) {
      const DumpedRecord& r = records[i];
      out << (i ? ",\n" : "\n") << "        {\"record\": " << r.number
          << ", \"parent\": " << JsonString(r.parent) << ", \"texts\": [";
      const FieldTexts texts = Texts(tree, r, human);
      for (std::size_t k = 0; k < texts.size(); ++k) out << (k ? ", " : "") << JsonString(texts[k]);
      out << "]}";
    }
    out << (records.empty() ? "]\n    }" : "\n      ]\n    }");
  }
  out << (d.tableCount > 0 ? "\n  ]\n}\n" : "]\n}\n");
}

// Length of the UTF-8 sequence at s[i], or 0 when it is not one.
std::size_t Utf8Length(const std::string& s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  std::size_t n;
  std::uint32_t cp;
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return n;
}

}  // namespace

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string q = "\"";
  for (char ch : text) {
    if (ch == '"') q += '"';
    q += ch;
  }
  return q + "\"";
}

std::string JsonString(const std::string& text) {
  std::string j = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const std::size_t n = Utf8Length(text, i);
    if (n == 0) {
      j += "\\ufffd";
      ++i;
      continue;
    }
    if (n > 1) {
      j.append(text, i, n);
    } else if (c == '"' || c == '\\') {
      j += '\\';
      j += char(c);
    } else if (c == '\n') {
      j += "\\n";
    } else if (c == '\r') {
      j += "\\r";
    } else if (c == '\t') {
      j += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      j += buf;
    } else {
      j += char(c);
    }
    i += n;
  }
  return j + "\"";
}

void WriteDump(const RecordTree& tree, DumpFormat format, std::ostream& out, bool human) {
  const Collector collector(tree);
  if (format == DumpFormat::Json)
    WriteJson(tree, collector, out, human);
  else
    WriteCsv(tree, collector, out, human);
}

}  // namespace tavrenol::cli
