// Writes an .xlsx workbook row by row. The workbook goes to a replacement
// file beside the target and replaces the target only when it is complete, so
// a failed export leaves the target as it was.
//
// The parts are written here rather than through a general spreadsheet
// library: a list of 65,535 services is some 80 MB of worksheet XML, and
// with shared strings, numbers copied as they stand and the fastest deflate
// level it is written in a third of the time, for a file a quarter larger.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "replacement/ReplacementFile.h"

namespace tavrenol {

class WorkbookWriter {
 public:
  // One cell of a row: column (1-based) and text.
  using Row = std::vector<std::pair<std::uint32_t, std::string_view>>;

  WorkbookWriter();
  WorkbookWriter(const WorkbookWriter&) = delete;
  WorkbookWriter& operator=(const WorkbookWriter&) = delete;
  // Removes the temporary file unless commit() succeeded.
  ~WorkbookWriter();

  // Starts a workbook for target. On failure returns false and sets error.
  bool create(const std::string& target, std::string& error);
  // Adds a worksheet; they are numbered from 0 in the order added. Names
  // follow the spreadsheet rules: 1 to 31 characters, none of []:*?/\, not
  // framed by apostrophes, and distinct ignoring case.
  bool addSheet(const std::string& name, std::string& error);
  // Writes row (1-based) of worksheet sheet. Rows of a worksheet must come in
  // increasing order; the cells in any order, a later cell of the same
  // column replacing an earlier one. A text that is an integer in its plain
  // decimal form is stored as a number; everything else as text.
  bool writeRow(std::size_t sheet, std::uint32_t row, const Row& cells, std::string& error);
  // Finishes the workbook and moves it over the target.
  bool commit(std::string& error);

 private:
  struct Sheet;

  void discard();
  void appendCell(std::uint32_t row, std::uint32_t column, std::string_view text);
  std::uint32_t sharedIndex(std::string_view text);
  bool finishSheet(Sheet& sheet, std::string& error);
  // The parts that depend on what was written; the worksheets are written
  // as they go.
  std::string workbookPart() const;
  std::string sharedStringsPart() const;
  // Packs every part into the replacement file.
  bool pack(std::string& error);

  std::vector<std::unique_ptr<Sheet>> sheets_;
  // Every distinct cell text, in the order first written.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };
  std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> sharedIndex_;
  std::vector<const std::string*> shared_;
  std::uint64_t sharedUses_ = 0;
  ReplacementFile file_;
  std::string line_;  // the XML of the row being written, kept from row to row
  std::string text_;  // a cell text repaired to valid UTF-8
  std::vector<std::string> columnNames_;
};

}  // namespace tavrenol
