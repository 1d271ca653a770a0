// Writes every chain as a flat worksheet: one row per record at the bottom
// of the hierarchy, repeating its transponder's and delivery record's values.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

#include "exchange/Exchange.h"
#include "exchange/workbook/Workbook.h"
#include "exchange/workbook/WorkbookReader.h"
#include "exchange/workbook/WorkbookWriter.h"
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

// A record's cells, (column, text) in field order, with the texts in the
// units of the worksheet.
using Cells = std::vector<std::pair<std::uint32_t, std::string>>;

// Builds each row from the cells of its records. A transponder's and a
// delivery record's cells are worked out once and repeated on each of their
// rows.
class RowBuilder {
 public:
  RowBuilder(const DataDefinition& definition, const RecordTree& tree)
      : definition_(definition), tree_(tree) {
    slot_.resize(kSheetMaxColumns + 1);
  }

  // False on a unit product out of range.
  bool cellsOf(const RecordNode* record, Cells& cells) {
    cells.clear();
    const TableDefinition* table = definition_.table(record->table());
    if (!table) return true;
    const std::vector<int>& shown = shownFields(record->table());
    const FieldTexts texts = tree_.shownTexts(record);
    for (std::size_t j = 0; j < shown.size() && j < texts.size(); ++j) {
      const FieldDefinition& f = table->fields[static_cast<std::size_t>(shown[j])];
      if (f.sheetColumn == 0) continue;
      std::string text = texts[j];
      if (!MultiplyByUnits(f, text)) return false;
      cells.emplace_back(static_cast<std::uint32_t>(f.sheetColumn), std::move(text));
    }
    return true;
  }

  // The row of the given records' cells in column order; a later record's
  // value (and within a record a later field's) wins a shared column.
  const WorkbookWriter::Row& row(std::initializer_list<const Cells*> records) {
    row_.clear();
    used_.clear();
    beyond_.clear();
    for (const Cells* cells : records)
      for (const auto& [column, text] : *cells) {
        if (column > kSheetMaxColumns) {
          beyond_[column] = &text;  // the writer refuses these
          continue;
        }
        if (!slot_[column]) used_.push_back(column);
        slot_[column] = &text;
      }
    std::sort(used_.begin(), used_.end());
    for (const std::uint32_t column : used_) {
      row_.emplace_back(column, *slot_[column]);
      slot_[column] = nullptr;
    }
    for (const auto& [column, text] : beyond_) row_.emplace_back(column, *text);
    return row_;
  }

 private:
  const std::vector<int>& shownFields(int table) {
    const auto t = static_cast<std::size_t>(table);
    if (t >= shown_.size()) shown_.resize(t + 1);
    if (!shown_[t]) shown_[t] = definition_.shownFields(table);
    return *shown_[t];
  }

  const DataDefinition& definition_;
  const RecordTree& tree_;
  std::vector<std::optional<std::vector<int>>> shown_;
  std::vector<const std::string*> slot_;  // by column
  std::vector<std::uint32_t> used_;
  std::map<std::uint32_t, const std::string*> beyond_;
  WorkbookWriter::Row row_;
};

// What failed on the first line, why on the second.
ExportResult Failed(const std::string& path, const std::string& why) {
  return {false, "Failed to write the workbook \"" + path + "\"\n" + why};
}

}  // namespace

ExportResult ExportWorkbook(const DataDefinition& definition, const RecordTree& tree,
                            const std::string& path) {
  WorkbookWriter writer;
  std::string error;
  if (!writer.create(path, error)) return Failed(path, error);
  for (const char* name : kWorkbookSheetNames)
    if (!writer.addSheet(name, error)) return Failed(path, error);
  RowBuilder rows(definition, tree);

  for (int g = 0; g < 3; ++g) {
    const auto sheet = static_cast<std::size_t>(g);
    Cells headings;
    for (int t = 3 * g; t < 3 * g + 3; ++t) {
      const TableDefinition* table = definition.table(t);
      if (!table) continue;
      for (const FieldDefinition& f : table->fields) {
        if (f.sheetColumn == 0) continue;
        if (f.sheetColumn < 0) return Failed(path, "the field \"" + f.name + "\" has no valid column");
        headings.emplace_back(static_cast<std::uint32_t>(f.sheetColumn), Heading(f.name));
      }
    }
    const WorkbookWriter::Row heading(headings.begin(), headings.end());
    if (!writer.writeRow(sheet, 1, heading, error)) return Failed(path, error);
    if (g >= static_cast<int>(definition.rootTables.size()))
      return Failed(path, "the template has no root table for the worksheet \"" +
                              std::string(kWorkbookSheetNames[g]) + "\"");

    std::uint32_t rowNumber = 2;
    // One row per record without children; a lower level's values are
    // written first, so a delivery record's value wins a shared column.
    Cells delivery, transponder, service;
    const auto writeRow = [&](std::initializer_list<const Cells*> records) -> int {
      if (!writer.writeRow(sheet, rowNumber++, rows.row(records), error)) return 0;
      return 1;
    };
    for (const auto& d : tree.children(RecordParent(definition.rootTables[sheet].node))) {
      int written = 1;
      if (!rows.cellsOf(d.get(), delivery)) return {false, kMsgInvalidParameter};
      if (d->children().empty()) {
        written = writeRow({&delivery});
      } else {
        for (const auto& t : d->children()) {
          if (!rows.cellsOf(t.get(), transponder)) return {false, kMsgInvalidParameter};
          if (t->children().empty()) {
            written = writeRow({&transponder, &delivery});
          } else {
            for (const auto& s : t->children()) {
              if (!rows.cellsOf(s.get(), service)) return {false, kMsgInvalidParameter};
              if ((written = writeRow({&service, &transponder, &delivery})) != 1) break;
            }
          }
          if (written != 1) break;
        }
      }
      if (written == 0) return Failed(path, error);
    }
  }
  if (!writer.commit(error)) return Failed(path, error);
  return {true, {}};
}

}  // namespace tavrenol
