// Writes every chain as a flat worksheet: one row per record at the bottom
// of the hierarchy, repeating its transponder's and delivery record's values.
#include <cstdint>
#include <map>

#include "exchange/Exchange.h"
#include "exchange/Workbook.h"
#include "exchange/WorkbookWriter.h"
#include "model/TextRules.h"

namespace tavrenol {
namespace {

// The heading of a column: the field name without its unit marks.
std::string Heading(const std::string& name) {
  std::string heading = name;
  for (const char* mark : {"(K)", "(M)"}) {
    if (!HasUnitMark(name, mark)) continue;
    for (std::size_t at; (at = heading.find(mark)) != std::string::npos;) heading.erase(at, 3);
  }
  return heading;
}

// Scales a text into the units of the worksheet. False when the product does
// not fit a signed 32-bit number (a negative one included), which would not
// read back.
bool MultiplyByUnits(const FieldDefinition& f, std::string& text) {
  const bool kilo = HasUnitMark(f.name, "(K)"), mega = HasUnitMark(f.name, "(M)");
  if (!kilo && !mega) return true;
  std::int64_t v = ReadSignedDecimal(text);
  for (const auto& [present, factor] : {std::pair{kilo, 1000}, std::pair{mega, 1000000}}) {
    if (!present) continue;
    v = std::max<std::int64_t>(std::min<std::int64_t>(v, INT32_MAX), INT32_MIN) * factor;
    if (v < 0 || v > INT32_MAX) return false;
  }
  text = std::to_string(v);
  return true;
}

// Adds the record's shown values to row; false on a unit product out of range.
bool AddValues(const DataDefinition& definition, const RecordTree& tree, const RecordNode* record,
               std::map<std::uint32_t, std::string>& row) {
  const TableDefinition* table = definition.table(record->table());
  if (!table) return true;
  const std::vector<int> shown = definition.shownFields(record->table());
  const FieldTexts texts = tree.shownTexts(record);
  for (std::size_t j = 0; j < shown.size() && j < texts.size(); ++j) {
    const FieldDefinition& f = table->fields[static_cast<std::size_t>(shown[j])];
    if (f.sheetColumn == 0) continue;
    std::string text = texts[j];
    if (!MultiplyByUnits(f, text)) return false;
    row[static_cast<std::uint32_t>(f.sheetColumn)] = std::move(text);
  }
  return true;
}

ExportResult Failed(const std::string& path, const std::string& why) {
  return {false, "Failed to write the workbook \"" + path + "\": " + why};
}

}  // namespace

ExportResult ExportWorkbook(const DataDefinition& definition, const RecordTree& tree,
                            const std::string& path) {
  WorkbookWriter writer;
  std::string error;
  if (!writer.create(path, error)) return Failed(path, error);
  for (const char* name : kWorkbookSheetNames)
    if (!writer.addSheet(name, error)) return Failed(path, error);

  for (int g = 0; g < 3; ++g) {
    const auto sheet = static_cast<std::size_t>(g);
    WorkbookWriter::Row heading;
    for (int t = 3 * g; t < 3 * g + 3; ++t) {
      const TableDefinition* table = definition.table(t);
      if (!table) continue;
      for (const FieldDefinition& f : table->fields) {
        if (f.sheetColumn == 0) continue;
        if (f.sheetColumn < 0) return Failed(path, "the field \"" + f.name + "\" has no valid column");
        heading.emplace_back(static_cast<std::uint32_t>(f.sheetColumn), Heading(f.name));
      }
    }
    if (!writer.writeRow(sheet, 1, heading, error)) return Failed(path, error);
    if (g >= static_cast<int>(definition.rootTables.size()))
      return Failed(path, "the template has no root table for the worksheet \"" +
                              std::string(kWorkbookSheetNames[g]) + "\"");

    std::uint32_t rowNumber = 2;
    // One row per record without children; a lower level's values are
    // written first, so a delivery record's value wins a shared column.
    const auto writeRow = [&](std::initializer_list<const RecordNode*> records) -> int {
      std::map<std::uint32_t, std::string> values;
      for (const RecordNode* r : records)
        if (!AddValues(definition, tree, r, values)) return -1;
      WorkbookWriter::Row row(values.begin(), values.end());
      if (!writer.writeRow(sheet, rowNumber++, row, error)) return 0;
      return 1;
    };
    for (const auto& d : tree.children(RecordParent(definition.rootTables[sheet].node))) {
      int written = 1;
      if (d->children().empty()) {
        written = writeRow({d.get()});
      } else {
        for (const auto& t : d->children()) {
          if (t->children().empty()) {
            written = writeRow({t.get(), d.get()});
          } else {
            for (const auto& s : t->children())
              if ((written = writeRow({s.get(), t.get(), d.get()})) != 1) break;
          }
          if (written != 1) break;
        }
      }
      if (written < 0) return {false, kMsgInvalidParameter};
      if (written == 0) return Failed(path, error);
    }
  }
  if (!writer.commit(error)) return Failed(path, error);
  return {true, {}};
}

}  // namespace tavrenol
