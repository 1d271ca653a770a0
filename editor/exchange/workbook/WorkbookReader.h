// Reads the worksheets of a workbook file (.xlsx or .xls, told apart by
// their content) as sparse grids of cell texts over each sheet's used range.
// No spreadsheet program is involved; a damaged or hostile file gives an
// error text, never a crash or an unbounded allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavrenol {

inline constexpr std::uint32_t kSheetMaxRows = 1048576;   // the last row of a worksheet
inline constexpr std::uint32_t kSheetMaxColumns = 16384;  // column XFD

// A cell holds at most this many characters, as in the spreadsheet programs.
// A longer text is cut there, at a character boundary, and its rest is
// never put together.
inline constexpr std::size_t kCellMaxCharacters = 32767;
// The first kCellMaxCharacters characters of a UTF-8 text (a byte that
// does not continue a sequence starts a character).
std::string_view CellTextPrefix(std::string_view text);

// Texts kept end to end in one buffer: many short texts without one
// allocation each.
class TextTable {
 public:
  std::size_t size() const { return ends_.size(); }
  std::string_view at(std::size_t index) const {
    const std::uint32_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(pool_).substr(begin, ends_[index] - begin);
  }
  // False when the table would pass 4 GiB of text.
  bool add(std::string_view text);

 private:
  std::string pool_;
  std::vector<std::uint32_t> ends_;
};

// The non-empty cells of a worksheet. Positions are counted from 1 within the
// used range (the smallest rectangle that holds every non-empty cell), so
// empty leading rows and columns shift every cell up or to the left.
class SheetGrid {
 public:
  struct Cell {
    std::uint32_t row = 0;     // 1-based within the used range
    std::uint32_t column = 0;  // 1-based within the used range
    std::int32_t shared = -1;  // index into the shared texts, or -1: the text lies in the pool
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
  };

  std::uint32_t rowCount() const { return rows_; }
  std::uint32_t columnCount() const { return columns_; }
  bool empty() const { return cells_.empty(); }
  // Every non-empty cell, by row and then by column.
  const std::vector<Cell>& cells() const { return cells_; }
  std::string_view text(const Cell& cell) const;

  // Reader side. Cells are added with sheet positions (1-based); an empty
  // text adds nothing. finish() sorts, keeps the last of duplicate positions
  // and moves positions into the used range.
  void setSharedTexts(std::shared_ptr<const TextTable> shared) { shared_ = std::move(shared); }
  bool addText(std::uint32_t row, std::uint32_t column, std::string_view text);
  bool addShared(std::uint32_t row, std::uint32_t column, std::uint32_t index);
  // Room for about this many cells and bytes of text in all, so that a large
  // worksheet is not copied as it grows; only a hint.
  void reserve(std::size_t cells, std::size_t textBytes);
  std::size_t cellsAdded() const { return cells_.size(); }
  std::size_t textBytesAdded() const { return pool_.size(); }
  void finish();

 private:
  std::vector<Cell> cells_;
  std::string pool_;
  std::shared_ptr<const TextTable> shared_;
  std::uint32_t rows_ = 0;
  std::uint32_t columns_ = 0;
};

class WorkbookReader {
 public:
  virtual ~WorkbookReader() = default;
  // The worksheet names in workbook order.
  virtual const std::vector<std::string>& sheetNames() const = 0;
  // Reads worksheet index. On failure returns false and sets error.
  virtual bool readSheet(std::size_t index, SheetGrid& grid, std::string& error) = 0;
};

// Opens the workbook at path by its content: a zip container is read as
// .xlsx, an OLE2 compound file as .xls. Returns null and sets error when the
// file cannot be opened or is neither.
std::unique_ptr<WorkbookReader> OpenWorkbook(const std::string& path, std::string& error);
std::unique_ptr<WorkbookReader> OpenXlsxFile(const std::string& path, std::string& error);
std::unique_ptr<WorkbookReader> OpenXlsFile(const std::string& path, std::string& error);
// The .xlsx reader over bytes in memory (the bytes must outlive the reader).
std::unique_ptr<WorkbookReader> OpenXlsxFromMemory(const void* data, std::size_t size, std::string& error);

// The text of a numeric cell: the value rounded to an integer, without
// decimals.
std::string NumberCellText(double value);
// True when text is an integer written the way a number would read back:
// "0" or an optional minus and up to 15 digits without a leading zero. The
// writer stores such a text as a number, the reader takes it as it stands.
inline bool IsPlainInteger(std::string_view text) {
  if (text.starts_with("-")) text.remove_prefix(1);
  if (text.empty() || text.size() > 15 || (text[0] == '0' && text.size() > 1)) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace tavrenol
