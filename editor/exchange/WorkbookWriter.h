// Writes an .xlsx workbook row by row. The workbook goes to a temporary file
// beside the target and replaces the target only when it is complete, so a
// failed export leaves the target as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;

namespace tavrenol {

class WorkbookWriter {
 public:
  // One cell of a row: column (1-based) and text.
  using Row = std::vector<std::pair<std::uint32_t, std::string_view>>;

  WorkbookWriter() = default;
  WorkbookWriter(const WorkbookWriter&) = delete;
  WorkbookWriter& operator=(const WorkbookWriter&) = delete;
  // Removes the temporary file unless commit() succeeded.
  ~WorkbookWriter();

  // Starts a workbook for target. On failure returns false and sets error.
  bool create(const std::string& target, std::string& error);
  // Adds a worksheet; they are numbered from 0 in the order added.
  bool addSheet(const std::string& name, std::string& error);
  // Writes row (1-based) of worksheet sheet. Rows of a worksheet must come in
  // increasing order; the cells in any order, a later cell of the same
  // column replacing an earlier one. A text that is an integer in its plain
  // decimal form is stored as a number; everything else as text.
  bool writeRow(std::size_t sheet, std::uint32_t row, const Row& cells, std::string& error);
  // Finishes the workbook and moves it over the target.
  bool commit(std::string& error);

 private:
  void discard();

  bool writeCell(std::size_t sheet, std::uint32_t row, std::uint32_t column, std::string_view text,
                 std::string& error);

  lxw_workbook* workbook_ = nullptr;
  std::vector<lxw_worksheet*> sheets_;
  std::string target_;
  std::string temporary_;
  std::string text_;  // a cell text with its terminating NUL, kept from cell to cell
};

// True when text is an integer written the way a number would read back:
// "0" or an optional minus and up to 15 digits without a leading zero.
bool IsPlainInteger(std::string_view text);

}  // namespace tavrenol
