/*
 * Builds an .xlsx file through libxlsxwriter in a temporary file made beside the target. The calls
 * go in order: create, then addSheet for each worksheet, then writeRow, then commit. commit closes
 * the workbook and renames the temporary file over the target. discard runs from create, from
 * failed steps and from the destructor. It frees any unfinished workbook and deletes the temporary
 * file, so the target changes only on a successful commit. A cell text that is a plain integer
 * becomes a number; other texts become strings repaired to valid UTF-8.
 */
#include "exchange/WorkbookWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include "exchange/WorkbookReader.h"
#include "model/TextRules.h"

namespace tavrenol {

bool IsPlainInteger(std::string_view text) {
  if (text.starts_with("-")) text.remove_prefix(1);
  // Up to 15 digits keeps every value exact in a double. "007" and a 16-digit text are refused and
  // stay text, while "-12" passes once its sign is stripped.
  if (text.empty() || text.size() > 15 || (text[0] == '0' && text.size() > 1)) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

WorkbookWriter::~WorkbookWriter() {
  discard();
}

void WorkbookWriter::discard() {
  if (workbook_) {
    // Frees the unfinished workbook without writing it.
    lxw_workbook_free(workbook_);
    workbook_ = nullptr;
  }
  sheets_.clear();
  if (!temporary_.empty()) {
    std::remove(temporary_.c_str());
    temporary_.clear();
  }
}

bool WorkbookWriter::create(const std::string& target, std::string& error) {
  // Drops any workbook and temporary file left from an earlier create on this writer.
  discard();
  target_ = target;
  const std::filesystem::path path(target);
  if (path.filename().empty()) {
    error = "the name is not a file name";
    return false;
  }
  std::filesystem::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  // mkstemp replaces the six X's and creates the file. Keeping it in the target's directory keeps
  // the final rename on one file system, where it replaces the target in a single step.
  std::string pattern = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  // The finished file gets the target's permissions, or those of a new file.
  struct stat st;
  mode_t mode;
  if (::stat(target.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    // The umask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);
  ::close(fd);
  // From here on discard deletes the temporary file.
  temporary_ = pattern;
  lxw_workbook_options options = {};
  options.constant_memory = LXW_TRUE;  // rows go to disk as they are written
  options.use_zip64 = LXW_TRUE;
  workbook_ = workbook_new_opt(temporary_.c_str(), &options);
  if (!workbook_) {
    error = "the workbook cannot be created";
    discard();
    return false;
  }
  return true;
}

bool WorkbookWriter::addSheet(const std::string& name, std::string& error) {
  lxw_worksheet* sheet = workbook_ ? workbook_add_worksheet(workbook_, name.c_str()) : nullptr;
  if (!sheet) {
    error = "the worksheet \"" + name + "\" cannot be added";
    return false;
  }
  sheets_.push_back(sheet);
  return true;
}

bool WorkbookWriter::writeRow(std::size_t sheet, std::uint32_t row, const Row& cells, std::string& error) {
  if (sheet >= sheets_.size()) {
    error = "no such worksheet";
    return false;
  }
  // Constant-memory mode streams rows to disk, so each worksheet must get its rows in increasing
  // order.
  if (row < 1 || row > kSheetMaxRows) {
    error = "more rows than a worksheet holds";
    return false;
  }
  for (const auto& [column, text] : cells)
    if (column < 1 || column > kSheetMaxColumns) {
      error = "column " + std::to_string(column) + " lies outside a worksheet";
      return false;
    }
  // Cells in column order, each column once (as the exporter gives them), are
  // written as they stand; otherwise the last cell of each column counts.
  const bool ordered = std::adjacent_find(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
                         return a.first >= b.first;
                       }) == cells.end();
  if (ordered) {
    for (const auto& [column, text] : cells)
      if (!writeCell(sheet, row, column, text, error)) return false;
    return true;
  }
  // The map keeps the last text given for each column and yields columns in ascending order. The
  // cells (3,"a"), (1,"b"), (3,"c") write "b" to column 1 and "c" to column 3.
  std::map<std::uint32_t, std::string_view> byColumn;
  for (const auto& [column, text] : cells) byColumn[column] = text;
  for (const auto& [column, text] : byColumn)
    if (!writeCell(sheet, row, column, text, error)) return false;
  return true;
}

bool WorkbookWriter::writeCell(std::size_t sheet, std::uint32_t row, std::uint32_t column,
                               std::string_view text, std::string& error) {
  // An empty text leaves the cell blank instead of writing an empty string.
  if (text.empty()) return true;
  // Callers count rows and columns from 1; libxlsxwriter counts from 0.
  const lxw_row_t r = row - 1;
  const lxw_col_t c = static_cast<lxw_col_t>(column - 1);
  lxw_error rc;
  if (IsPlainInteger(text)) {
    rc = worksheet_write_number(sheets_[sheet], r, c, static_cast<double>(ReadSignedDecimal(text)), nullptr);
  } else {
    // Plain ASCII, the usual case, needs no repair.
    if (std::all_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }))
      text_.assign(text);
    else
      text_ = SanitizeUtf8(text);
    // text_ holds a copy so c_str() gives a terminated string, which the view need not be.
    rc = worksheet_write_string(sheets_[sheet], r, c, text_.c_str(), nullptr);
  }
  if (rc != LXW_NO_ERROR) {
    error = lxw_strerror(rc);
    return false;
  }
  return true;
}

bool WorkbookWriter::commit(std::string& error) {
  if (!workbook_) {
    error = "no workbook";
    return false;
  }
  // workbook_close writes the file and frees the workbook, so the pointer is dropped at once and
  // discard cannot free it a second time.
  const lxw_error rc = workbook_close(workbook_);
  workbook_ = nullptr;
  sheets_.clear();
  if (rc != LXW_NO_ERROR) {
    error = lxw_strerror(rc);
    discard();
    return false;
  }
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    error = std::strerror(errno);
    discard();
    return false;
  }
  // The temporary path now names the target, so it is cleared to keep the destructor's discard
  // from deleting it.
  temporary_.clear();
  return true;
}

}  // namespace tavrenol
