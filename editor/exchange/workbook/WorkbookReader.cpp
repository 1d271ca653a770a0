/*
 * Holds the cells read from a worksheet and chooses the reader for a file. A reader adds cells
 * through addText and addShared; each text is first cut by CellTextPrefix and then kept either in
 * the grid's own pool or as an index into a shared table. finish then sorts the cells, keeps the
 * last of any duplicates and renumbers them so the used range starts at row 1, column 1. The
 * import's grouping of cells into rows depends on that order. OpenWorkbook checks the path and
 * picks a reader from the file's first bytes.
 */
#include "exchange/workbook/WorkbookReader.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "translation/Texts.h"

namespace tavrenol {

// Each byte that is not a UTF-8 continuation byte (10xxxxxx) counts as one character, so the cut
// falls just before the first character past kCellMaxCharacters and never splits a character. With
// a limit of 2, "aéb" (bytes a, C3 A9, b) gives "aé".
std::string_view CellTextPrefix(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && ++characters > kCellMaxCharacters)
      return text.substr(0, i);
  return text;
}

bool TextTable::add(std::string_view text) {
  // Entries are located by 32-bit end offsets, so the pool must not grow past UINT32_MAX bytes.
  // Each entry starts where the previous one ends.
  if (text.size() > std::numeric_limits<std::uint32_t>::max() - pool_.size()) return false;
  pool_.append(text);
  ends_.push_back(static_cast<std::uint32_t>(pool_.size()));
  return true;
}

std::string_view SheetGrid::text(const Cell& cell) const {
  if (cell.shared >= 0) {
    // A shared index with no table, or one past the table's end, reads as empty text rather than
    // failing.
    if (!shared_ || static_cast<std::size_t>(cell.shared) >= shared_->size()) return {};
    return shared_->at(static_cast<std::size_t>(cell.shared));
  }
  return std::string_view(pool_).substr(cell.offset, cell.length);
}

bool SheetGrid::addText(std::uint32_t row, std::uint32_t column, std::string_view text) {
  text = CellTextPrefix(text);
  // An empty text stores no cell, since a missing cell already reads as empty.
  if (text.empty()) return true;
  if (text.size() > std::numeric_limits<std::uint32_t>::max() - pool_.size()) return false;
  Cell c;
  c.row = row;
  c.column = column;
  c.offset = static_cast<std::uint32_t>(pool_.size());
  c.length = static_cast<std::uint32_t>(text.size());
  pool_.append(text);
  cells_.push_back(c);
  return true;
}

bool SheetGrid::addShared(std::uint32_t row, std::uint32_t column, std::uint32_t index) {
  // The index is kept in a signed 32-bit field where a non-negative value marks a shared text, so
  // indexes above INT32_MAX cannot be stored.
  if (!shared_ || index >= shared_->size() || index > static_cast<std::uint32_t>(INT32_MAX)) return false;
  if (shared_->at(index).empty()) return true;
  Cell c;
  c.row = row;
  c.column = column;
  c.shared = static_cast<std::int32_t>(index);
  cells_.push_back(c);
  return true;
}

void SheetGrid::reserve(std::size_t cells, std::size_t textBytes) {
  if (cells > cells_.capacity()) cells_.reserve(cells);
  if (textBytes > pool_.capacity()) pool_.reserve(textBytes);
}

void SheetGrid::finish() {
  // A later cell at the same position replaces an earlier one. Writers put
  // cells in order, so the sort is usually skipped.
  const auto before = [](const Cell& a, const Cell& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  };
  // stable_sort keeps cells at the same position in the order they were added, so the loop below
  // lets the last one win.
  if (!std::is_sorted(cells_.begin(), cells_.end(), before))
    std::stable_sort(cells_.begin(), cells_.end(), before);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (kept > 0 && cells_[kept - 1].row == cells_[i].row && cells_[kept - 1].column == cells_[i].column)
      cells_[kept - 1] = cells_[i];
    else if (kept++ != i)
      cells_[kept - 1] = cells_[i];
  }
  cells_.resize(kept);
  // Copying the cells costs more than a little room left over.
  if (cells_.capacity() - kept > kept / 4) cells_.shrink_to_fit();
  rows_ = columns_ = 0;
  if (cells_.empty()) return;
  std::uint32_t firstRow = cells_.front().row, lastRow = cells_.back().row;
  std::uint32_t firstColumn = UINT32_MAX, lastColumn = 0;
  for (const Cell& c : cells_) {
    firstColumn = std::min(firstColumn, c.column);
    lastColumn = std::max(lastColumn, c.column);
  }
  // The cells are sorted, so the front cell holds the first row. Cells spanning rows 3..5 and
  // columns 2..4 become rows 1..3 and columns 1..3, giving rows_ = 3 and columns_ = 3.
  if (firstRow != 1 || firstColumn != 1)
    for (Cell& c : cells_) {
      c.row -= firstRow - 1;
      c.column -= firstColumn - 1;
    }
  rows_ = lastRow - firstRow + 1;
  columns_ = lastColumn - firstColumn + 1;
}

std::string NumberCellText(double value) {
  // Whole numbers, the usual case, without the cost of formatting a double.
  if (value == std::trunc(value) && std::fabs(value) < 9.0e15 && !(value == 0 && std::signbit(value))) {
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value));
    return std::string(digits, end);
  }
  char buffer[400];  // the largest double has 309 digits
  // Every other value prints rounded to a whole number, for example 3.7 as 4.
  std::snprintf(buffer, sizeof buffer, "%.0f", value);
  return buffer;
}

std::unique_ptr<WorkbookReader> OpenWorkbook(const std::string& path, std::string& error) {
  // A folder opens as a stream that reads nothing: say what it is.
  std::error_code ec;
  // The error_code overload does not throw. A path that does not exist passes these checks, and
  // the open below reports errno for it.
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (std::filesystem::is_directory(status)) {
    error = std::strerror(EISDIR);
    return nullptr;
  }
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    error = TR_TEXT("Exchange", "it is not a regular file");
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = std::strerror(errno);
    return nullptr;
  }
  unsigned char head[8] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  const std::size_t got = static_cast<std::size_t>(in.gcount());
  in.close();
  static const unsigned char kZip[] = {'P', 'K'};
  static const unsigned char kOle2[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  // "PK" followed by two bytes below 9 opens as .xlsx. The eight bytes of kOle2 open as .xls.
  if (got >= 4 && std::memcmp(head, kZip, 2) == 0 && head[2] < 9 && head[3] < 9)
    return OpenXlsxFile(path, error);
  if (got == 8 && std::memcmp(head, kOle2, 8) == 0) return OpenXlsFile(path, error);
  error = TR_TEXT("Exchange", "the file is neither an .xlsx nor an .xls workbook");
  return nullptr;
}

}  // namespace tavrenol
