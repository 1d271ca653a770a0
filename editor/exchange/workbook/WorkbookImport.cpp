// Builds the three-level record hierarchy from the flat rows of the
// worksheets "Satellites", "Terrestrials" and "Cables".
#include <algorithm>
#include <array>
#include <cstdio>

#include "exchange/Exchange.h"
#include "exchange/ValueRange.h"
#include "exchange/workbook/Workbook.h"
#include "exchange/workbook/WorkbookReader.h"
#include "model/TextRules.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

std::string DivideByUnits(const FieldDefinition& f, std::string value) {
  if (const auto factor = static_cast<std::int32_t>(UnitMarkFactor(f.name)); factor != 1)
    value = std::to_string(ReadInt32(value) / factor);
  return value;
}

// One data row: its cells, by column, within the sheet's used range.
class RowView {
 public:
  RowView(const SheetGrid& grid, const SheetGrid::Cell* begin, const SheetGrid::Cell* end)
      : grid_(grid), begin_(begin), end_(end) {}
  std::uint32_t cellCount() const { return grid_.columnCount(); }
  std::string_view view(std::uint32_t column) const {
    const SheetGrid::Cell* c =
        std::lower_bound(begin_, end_, column,
                         [](const SheetGrid::Cell& cell, std::uint32_t col) { return cell.column < col; });
    return c != end_ && c->column == column ? grid_.text(*c) : std::string_view();
  }
  std::string text(std::uint32_t column) const { return std::string(view(column)); }
  bool hasCell(const FieldDefinition& f) const {
    return f.sheetColumn >= 1 && static_cast<std::uint32_t>(f.sheetColumn) <= cellCount();
  }

 private:
  const SheetGrid& grid_;
  const SheetGrid::Cell* begin_;
  const SheetGrid::Cell* end_;
};

using Key = std::vector<std::string>;

// The level's key fields of row, into key (its strings are reused from row
// to row).
void RowKey(const TableDefinition* table, const RowView& row, Key& key) {
  std::size_t n = 0;
  if (table)
    for (const FieldDefinition& f : table->fields) {
      if (f.display == 0 || !row.hasCell(f)) continue;
      if (n == key.size()) key.emplace_back();
      key[n++].assign(row.view(static_cast<std::uint32_t>(f.sheetColumn)));
    }
  key.resize(n);
}

struct Failure {
  bool failed = false;
  std::string message;  // empty for a bad option index
};

// The level's FieldTexts; false with failure set on a value outside its
// range or a default that is no option index.
bool RowTexts(const TableDefinition* table, const RowView& row, std::uint32_t rowNumber, FieldTexts& texts,
              Failure& failure) {
  texts.clear();
  if (!table) return true;
  for (const FieldDefinition& f : table->fields) {
    if (f.display == 0) {
      texts.push_back(StartingText(f));
    } else if (row.hasCell(f)) {
      std::string v = row.text(static_cast<std::uint32_t>(f.sheetColumn));
      if (f.optionCount() == 1 && !IsValueInRange(v, f.options[0])) {
        failure = {true, FillText(TR_TEXT("Exchange", "Row:%1 \"%2\" must be %3"),
                                  {std::to_string(rowNumber), f.name, f.options[0]})};
        return false;
      }
      v = DivideByUnits(f, std::move(v));
      if (f.optionCount() >= 2)
        if (const std::string* o = FirstOptionContaining(f.options, v)) v = *o;
      texts.push_back(std::move(v));
    } else if (f.optionCount() >= 2) {
      const std::int64_t index = ReadSignedDecimal(f.defaultText);
      if (index < 0 || index >= f.optionCount()) {
        failure = {true, {}};
        return false;
      }
      texts.push_back(f.options[static_cast<std::size_t>(index)]);
    } else {
      texts.push_back(f.defaultText);
    }
  }
  return true;
}

struct Counters {
  int delivery = 0, transponder = 0, service = 0;
};

// Imports one worksheet into chain g; false with failure set when the
// import is to be abandoned.
bool ImportSheet(const DataDefinition& definition, RecordTree& tree, int g, const SheetGrid& grid,
                 Counters& counters, Failure& failure) {
  const RootTableEntry& root = definition.rootTables[static_cast<std::size_t>(g)];
  const TableDefinition* tables[3] = {definition.table(root.table), definition.table(3 * g + 1),
                                      definition.table(3 * g + 2)};
  Key previous[3];
  Key key;
  RecordNode* lastDelivery = nullptr;
  RecordNode* lastTransponder = nullptr;
  FieldTexts texts;
  const std::vector<SheetGrid::Cell>& cells = grid.cells();
  // Rows without any cell give empty keys at every level and add nothing, so
  // only rows that hold cells are visited.
  for (std::size_t i = 0; i < cells.size();) {
    std::size_t end = i;
    while (end < cells.size() && cells[end].row == cells[i].row) ++end;
    const std::uint32_t rowNumber = cells[i].row;
    const RowView row(grid, cells.data() + i, cells.data() + end);
    i = end;
    if (rowNumber < 2) continue;  // the heading row

    for (int level = 0; level < 3; ++level) {
      RowKey(tables[level], row, key);
      if (!IsNewRowKey(key, previous[level])) continue;
      // Values are checked only for a record that is inserted: a row that
      // continues a record by leaving its cells empty is not refused for them.
      if (!RowTexts(tables[level], row, rowNumber, texts, failure)) return false;
      for (int lower = level + 1; lower < 3; ++lower) previous[lower].clear();
      previous[level].swap(key);
      if (level == 0) {
        lastDelivery = tree.insertRecord(RecordParent(root.node), texts);
        ++counters.delivery;
      } else if (level == 1) {
        lastTransponder = lastDelivery ? tree.insertRecord(RecordParent(lastDelivery), texts) : nullptr;
        ++counters.transponder;
      } else {
        if (lastTransponder) tree.insertRecord(RecordParent(lastTransponder), texts);
        ++counters.service;
      }
    }
  }
  return true;
}

std::string TableName(const DataDefinition& definition, int t) {
  const TableDefinition* table = definition.table(t);
  return table ? table->name : std::string();
}

}  // namespace

bool IsNewRowKey(const std::vector<std::string>& key, const std::vector<std::string>& previous) {
  if (std::all_of(key.begin(), key.end(), [](const std::string& s) { return s.empty(); })) return false;
  if (previous.empty() || previous.size() != key.size()) return true;
  for (std::size_t i = 0; i < key.size(); ++i)
    if (!EqualsIgnoringCase(key[i], previous[i])) return true;
  return false;
}

ImportResult ImportWorkbook(const DataDefinition& definition, RecordTree& tree, const std::string& path) {
  if (definition.rootTables.empty() || definition.tableCount < 2) return {};
  std::string error;
  std::unique_ptr<WorkbookReader> reader = OpenWorkbook(path, error);
  if (!reader)
    return ImportResult::Stopped(
        FillText(TR_TEXT("Exchange", "Failed to open the workbook \"%1\"\n%2"), {path, error}));

  const std::vector<std::string>& names = reader->sheetNames();
  std::array<std::size_t, 3> sheet{};
  for (int g = 0; g < 3; ++g) {
    const auto found = std::find_if(names.begin(), names.end(), [&](const std::string& n) {
      return EqualsIgnoringCase(n, kWorkbookSheetNames[g]);
    });
    if (found == names.end()) {
      if (g == 0) return ImportResult::Stopped(Translated("Exchange", kMsgInvalidWorkbook));
      return ImportResult::Stopped(
          FillText(TR_TEXT("Exchange", "The workbook \"%1\" has no worksheet named \"%2\""),
                   {path, kWorkbookSheetNames[g]}));
    }
    sheet[static_cast<std::size_t>(g)] = static_cast<std::size_t>(found - names.begin());
  }
  // Every worksheet is read before the first record is inserted, so a damaged
  // one leaves the tree untouched.
  const int chains = std::min<int>(3, static_cast<int>(definition.rootTables.size()));
  std::array<SheetGrid, 3> grids;
  for (int g = 0; g < chains; ++g) {
    const auto s = static_cast<std::size_t>(g);
    if (!reader->readSheet(sheet[s], grids[s], error))
      return ImportResult::Stopped(
          FillText(TR_TEXT("Exchange", "Failed to read the workbook \"%1\"\n%2"), {path, error}));
  }
  reader.reset();

  Counters counters;
  for (int g = 0; g < 3; ++g) {
    // A template without this root table ends the import where it stands.
    if (g >= chains) return ImportResult::Stopped({});
    Failure failure;
    if (!ImportSheet(definition, tree, g, grids[static_cast<std::size_t>(g)], counters, failure)) {
      tree.clearRecords();
      return ImportResult::Abandoned(failure.message);
    }
  }
  return ImportResult::Completed(TR_TEXT("Exchange", "Imported Tables: ") + TableName(definition, 0) + " = " +
                                 std::to_string(counters.delivery) + ", " + TableName(definition, 1) + " = " +
                                 std::to_string(counters.transponder) + ", " + TableName(definition, 2) +
                                 " = " + std::to_string(counters.service));
}

}  // namespace tavrenol
