// Reads every worksheet of a workbook and touches every cell text, as the
// importer would.
#pragma once

#include <cstddef>
#include <string>

#include "exchange/workbook/WorkbookReader.h"

namespace tavrenol {

inline void ReadAllSheets(WorkbookReader& reader) {
  std::string error;
  const std::size_t sheets = reader.sheetNames().size();
  for (std::size_t i = 0; i < sheets && i < 8; ++i) {
    SheetGrid grid;
    if (!reader.readSheet(i, grid, error)) continue;
    std::size_t bytes = 0;
    for (const SheetGrid::Cell& c : grid.cells()) {
      if (c.row < 1 || c.row > grid.rowCount() || c.column < 1 || c.column > grid.columnCount())
        __builtin_trap();
      bytes += grid.text(c).size();
    }
    if (bytes == static_cast<std::size_t>(-1)) __builtin_trap();
  }
}

}  // namespace tavrenol
