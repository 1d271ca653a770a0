// The .xls reader (BIFF in an OLE2 compound file) through freexl, which
// delivers texts as UTF-8 and dates as ISO 8601 texts.
#include <freexl.h>

#include "exchange/WorkbookReader.h"
#include "model/TextRules.h"

namespace tavrenol {
namespace {

// Turns a freexl result code into a reason; any code other than the two named keeps its number in
// the text.
std::string FreexlError(int code) {
  switch (code) {
    case FREEXL_FILE_NOT_FOUND:
      return "the file cannot be opened";
    case FREEXL_CRAFTED_FILE:
      return "it is damaged (crafted)";
    default:
      return "it is damaged or not a workbook (error " + std::to_string(code) + ")";
  }
}

// Holds one freexl handle from open() until destruction. Worksheet names are read once at open.
// readSheet makes the indexed worksheet active before reading, since freexl reads cells only from
// the active worksheet.
class XlsReader : public WorkbookReader {
 public:
  ~XlsReader() override {
    if (handle_) freexl_close(handle_);
  }

  bool open(const std::string& path, std::string& error) {
    const int rc = freexl_open(path.c_str(), &handle_);
    if (rc != FREEXL_OK) {
      error = FreexlError(rc);
      return false;
    }
    // A workbook whose password information freexl reports as protected is refused.
    unsigned int password = 0;
    if (freexl_get_info(handle_, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK &&
        password == FREEXL_BIFF_OBFUSCATED) {
      error = "it is protected by a password";
      return false;
    }
    unsigned int count = 0;
    if (freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
      error = "its worksheets cannot be listed";
      return false;
    }
    // Indices go to freexl as unsigned short, so the count is capped at 65536 worksheets (indices
    // 0 to 65535).
    for (unsigned int i = 0; i < count && i < 65536; ++i) {
      const char* name = nullptr;
      if (freexl_get_worksheet_name(handle_, static_cast<unsigned short>(i), &name) != FREEXL_OK) {
        error = "its worksheets cannot be listed";
        return false;
      }
      names_.push_back(SanitizeUtf8(name ? name : ""));
    }
    return true;
  }

  const std::vector<std::string>& sheetNames() const override { return names_; }

  bool readSheet(std::size_t index, SheetGrid& grid, std::string& error) override {
    // The grid is reset first, so a failed read leaves it empty.
    grid = SheetGrid();
    if (index >= names_.size() ||
        freexl_select_active_worksheet(handle_, static_cast<unsigned short>(index)) != FREEXL_OK) {
      error = "no such worksheet";
      return false;
    }
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle_, &rows, &columns) != FREEXL_OK) {
      error = "worksheet \"" + names_[index] + "\" cannot be read";
      return false;
    }
    // Rows past the worksheet limit are dropped silently, not reported as an error.
    if (rows > kSheetMaxRows) rows = kSheetMaxRows;
    for (unsigned int r = 0; r < rows; ++r) {
      for (unsigned short c = 0; c < columns; ++c) {
        FreeXL_CellValue v;
        if (freexl_get_cell_value(handle_, r, c, &v) != FREEXL_OK) {
          error = "worksheet \"" + names_[index] + "\" cannot be read";
          return false;
        }
        std::string text;
        // Empty cells and cell types not listed keep an empty text, which still goes to the grid.
        switch (v.type) {
          case FREEXL_CELL_INT:
            text = std::to_string(v.value.int_value);
            break;
          case FREEXL_CELL_DOUBLE:
            text = NumberCellText(v.value.double_value);
            break;
          case FREEXL_CELL_TEXT:
          case FREEXL_CELL_SST_TEXT:
          case FREEXL_CELL_DATE:
          case FREEXL_CELL_DATETIME:
          case FREEXL_CELL_TIME:
            text = SanitizeUtf8(v.value.text_value ? v.value.text_value : "");
            break;
          default:
            break;
        }
        // freexl counts from 0 and the grid from 1, so freexl cell (0, 0) becomes row 1, column 1.
        if (!grid.addText(r + 1, static_cast<std::uint32_t>(c) + 1, text)) {
          error = "worksheet \"" + names_[index] + "\" is too large";
          return false;
        }
      }
    }
    grid.finish();
    return true;
  }

 private:
  const void* handle_ = nullptr;
  std::vector<std::string> names_;
};

}  // namespace

// On failure the reader is destroyed, closing any handle open() had already obtained, and null is
// returned with error set.
std::unique_ptr<WorkbookReader> OpenXlsFile(const std::string& path, std::string& error) {
  auto reader = std::make_unique<XlsReader>();
  if (!reader->open(path, error)) return nullptr;
  return reader;
}

}  // namespace tavrenol
