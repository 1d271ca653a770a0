// Writes every chain as a flat worksheet: one row per record at the bottom
// of the hierarchy, repeating its transponder's and delivery record's values.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "exchange/Exchange.h"
#include "exchange/workbook/Workbook.h"
#include "exchange/workbook/WorkbookReader.h"
#include "exchange/workbook/WorkbookWriter.h"
#include "model/TextRules.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

// The heading of a column: the field name without its unit marks.
std::string Heading(const std::string& name) {
  std::string heading = name;
  for (const UnitMark& mark : kUnitMarks) {
    if (!HasUnitMark(name, mark.text)) continue;
    for (std::size_t at; (at = heading.find(mark.text)) != std::string::npos;)
      heading.erase(at, mark.text.size());
  }
  return heading;
}

// Scales a text into the units of the worksheet. False when the product does
// not fit a signed 32-bit number (a negative one included), which would not
// read back.
bool MultiplyByUnits(const FieldDefinition& f, std::string& text) {
  const std::uint32_t factor = UnitMarkFactor(f.name);
  if (factor == 1) return true;
  const std::int64_t v = std::clamp<std::int64_t>(ReadSignedDecimal(text), INT32_MIN, INT32_MAX) * factor;
  if (v < 0 || v > INT32_MAX) return false;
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

// The heading row of worksheet g: each field's name at its column. False,
// with the field named in bad, when a field has a column that is no column.
bool Headings(const DataDefinition& definition, int g, Cells& headings, std::string& bad) {
  headings.clear();
  for (int t = 3 * g; t < 3 * g + 3; ++t) {
    const TableDefinition* table = definition.table(t);
    if (!table) continue;
    for (const FieldDefinition& f : table->fields) {
      if (f.sheetColumn == 0) continue;
      if (f.sheetColumn < 0) {
        bad = f.name;
        return false;
      }
      headings.emplace_back(static_cast<std::uint32_t>(f.sheetColumn), Heading(f.name));
    }
  }
  return true;
}

using RowRecords = std::array<const RecordNode*, 3>;
enum class WalkEnd { Done, BadValue, Stopped };

// Builds the data rows of worksheet g in the order they are written and
// hands each to emit with its records (delivery, transponder, service; null
// below a record without children). One row per record without children; a
// lower level's values are written first, so a delivery record's value wins
// a shared column. emit returns false to stop.
template <typename Emit>
WalkEnd WalkRows(const DataDefinition& definition, const RecordTree& tree, int g, RowBuilder& rows,
                 Emit&& emit) {
  Cells delivery, transponder, service;
  for (const auto& d : tree.children(RecordParent(definition.rootTables[static_cast<std::size_t>(g)].node))) {
    if (!rows.cellsOf(d.get(), delivery)) return WalkEnd::BadValue;
    if (d->children().empty()) {
      if (!emit(rows.row({&delivery}), RowRecords{d.get(), nullptr, nullptr})) return WalkEnd::Stopped;
      continue;
    }
    for (const auto& t : d->children()) {
      if (!rows.cellsOf(t.get(), transponder)) return WalkEnd::BadValue;
      if (t->children().empty()) {
        if (!emit(rows.row({&transponder, &delivery}), RowRecords{d.get(), t.get(), nullptr}))
          return WalkEnd::Stopped;
        continue;
      }
      for (const auto& s : t->children()) {
        if (!rows.cellsOf(s.get(), service)) return WalkEnd::BadValue;
        if (!emit(rows.row({&service, &transponder, &delivery}), RowRecords{d.get(), t.get(), s.get()}))
          return WalkEnd::Stopped;
      }
    }
  }
  return WalkEnd::Done;
}

// Follows the written rows as the workbook import will take them: at each
// level a row starts a record only when the level's cells differ from those
// of the row that started the last one (IsNewRowKey). A record whose first
// row does not start one is lost into the record before it.
class ReadBack {
 public:
  ReadBack(const DataDefinition& definition, std::vector<MergedRow>& merged)
      : definition_(definition), merged_(merged) {}

  void startSheet(int g, const Cells& headings) {
    sheet_ = g;
    // The reader counts columns from the first one used; the heading row
    // spans every column a field is written to.
    std::uint32_t first = 0, last = 0;
    for (const auto& [column, text] : headings) {
      if (text.empty()) continue;
      if (first == 0 || column < first) first = column;
      last = std::max(last, column);
    }
    const std::uint32_t count = first == 0 ? 0 : last - first + 1;
    const RootTableEntry& root = definition_.rootTables[static_cast<std::size_t>(g)];
    const TableDefinition* tables[3] = {definition_.table(root.table), definition_.table(3 * g + 1),
                                        definition_.table(3 * g + 2)};
    for (int level = 0; level < 3; ++level) {
      std::vector<std::uint32_t>& columns = columns_[static_cast<std::size_t>(level)];
      columns.clear();
      if (tables[level])
        for (const FieldDefinition& f : tables[level]->fields)
          if (f.display != 0 && f.sheetColumn >= 1 && static_cast<std::uint32_t>(f.sheetColumn) <= count)
            columns.push_back(static_cast<std::uint32_t>(f.sheetColumn) + first - 1);
      previous_[static_cast<std::size_t>(level)].clear();
      last_[static_cast<std::size_t>(level)] = nullptr;
      started_[static_cast<std::size_t>(level)] = {nullptr, 0};
    }
  }

  void row(std::uint32_t number, const WorkbookWriter::Row& cells, const RowRecords& records) {
    for (std::size_t level = 0; level < 3; ++level) {
      key_.resize(columns_[level].size());
      for (std::size_t i = 0; i < key_.size(); ++i) key_[i].assign(Text(cells, columns_[level][i]));
      const RecordNode* record = records[level];
      const bool firstRow = record && record != last_[level];
      last_[level] = record;
      if (IsNewRowKey(key_, previous_[level])) {
        for (std::size_t lower = level + 1; lower < 3; ++lower) previous_[lower].clear();
        previous_[level].swap(key_);
        started_[level] = {record, number};
      } else if (firstRow) {
        const bool noValue =
            std::all_of(key_.begin(), key_.end(), [](const std::string& k) { return k.empty(); });
        merged_.push_back({record, started_[level].first, noValue, sheet_, number, started_[level].second});
      }
    }
  }

 private:
  static std::string_view Text(const WorkbookWriter::Row& cells, std::uint32_t column) {
    const auto it = std::lower_bound(cells.begin(), cells.end(), column,
                                     [](const auto& cell, std::uint32_t c) { return cell.first < c; });
    return it != cells.end() && it->first == column ? it->second : std::string_view();
  }

  const DataDefinition& definition_;
  std::vector<MergedRow>& merged_;
  int sheet_ = 0;
  std::array<std::vector<std::uint32_t>, 3> columns_;
  std::array<std::vector<std::string>, 3> previous_;
  std::array<const RecordNode*, 3> last_{};
  std::array<std::pair<const RecordNode*, std::uint32_t>, 3> started_{};
  std::vector<std::string> key_;
};

ExportResult Refused(std::string message) {
  ExportResult r;
  r.message = std::move(message);
  return r;
}

// What failed on the first line, why on the second.
ExportResult Failed(const std::string& path, const std::string& why) {
  return Refused(FillText(TR_TEXT("Exchange", "Failed to write the workbook \"%1\"\n%2"), {path, why}));
}

}  // namespace

std::vector<MergedRow> FindMergedRows(const DataDefinition& definition, const RecordTree& tree) {
  std::vector<MergedRow> merged;
  if (!tree.attached()) return merged;
  RowBuilder rows(definition, tree);
  ReadBack readBack(definition, merged);
  const int sheets = std::min<int>(3, static_cast<int>(definition.rootTables.size()));
  for (int g = 0; g < sheets; ++g) {
    Cells headings;
    std::string bad;
    if (!Headings(definition, g, headings, bad)) break;
    readBack.startSheet(g, headings);
    std::uint32_t rowNumber = 2;
    const WalkEnd end =
        WalkRows(definition, tree, g, rows, [&](const WorkbookWriter::Row& row, const RowRecords& records) {
          readBack.row(rowNumber++, row, records);
          return true;
        });
    if (end != WalkEnd::Done) break;
  }
  return merged;
}

std::string DescribeMergedRows(const std::vector<MergedRow>& merged) {
  const auto empty = static_cast<std::size_t>(
      std::count_if(merged.begin(), merged.end(), [](const MergedRow& m) { return m.noValue; }));
  const std::size_t repeats = merged.size() - empty;
  std::string text;
  if (repeats == 1)
    text = TR_TEXT(
        "Exchange",
        "1 record repeats the record before it in every exported column and will read back merged into it.");
  else if (repeats > 1)
    text = FillText(
        TR_TEXT("Exchange",
                "%1 records repeat the record before them in every exported column and will read back "
                "merged into it."),
        {std::to_string(repeats)});
  if (empty > 0) {
    if (!text.empty()) text += "\n";
    text += empty == 1
                ? std::string(TR_TEXT("Exchange", "1 record has no exported value and will not read back."))
                : FillText(TR_TEXT("Exchange", "%1 records have no exported value and will not read back."),
                           {std::to_string(empty)});
  }
  return text;
}

ExportResult ExportWorkbook(const DataDefinition& definition, const RecordTree& tree,
                            const std::string& path) {
  WorkbookWriter writer;
  std::string error;
  if (!writer.create(path, error)) return Failed(path, error);
  for (const char* name : kWorkbookSheetNames)
    if (!writer.addSheet(name, error)) return Failed(path, error);
  RowBuilder rows(definition, tree);
  std::vector<MergedRow> merged;
  ReadBack readBack(definition, merged);

  for (int g = 0; g < 3; ++g) {
    const auto sheet = static_cast<std::size_t>(g);
    Cells headings;
    std::string bad;
    if (!Headings(definition, g, headings, bad))
      return Failed(path, FillText(TR_TEXT("Exchange", "the field \"%1\" has no valid column"), {bad}));
    const WorkbookWriter::Row heading(headings.begin(), headings.end());
    if (!writer.writeRow(sheet, 1, heading, error)) return Failed(path, error);
    if (g >= static_cast<int>(definition.rootTables.size()))
      return Failed(path,
                    FillText(TR_TEXT("Exchange", "the template has no root table for the worksheet \"%1\""),
                             {kWorkbookSheetNames[g]}));

    readBack.startSheet(g, headings);
    std::uint32_t rowNumber = 2;
    const WalkEnd end =
        WalkRows(definition, tree, g, rows, [&](const WorkbookWriter::Row& row, const RowRecords& records) {
          readBack.row(rowNumber, row, records);
          return writer.writeRow(sheet, rowNumber++, row, error);
        });
    if (end == WalkEnd::BadValue) return Refused(Translated("Exchange", kMsgInvalidParameter));
    if (end == WalkEnd::Stopped) return Failed(path, error);
  }
  if (!writer.commit(error)) return Failed(path, error);
  ExportResult done;
  done.ok = true;
  done.warning = DescribeMergedRows(merged);
  return done;
}

}  // namespace tavrenol
