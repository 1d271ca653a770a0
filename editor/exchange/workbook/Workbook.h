// Workbook import and export beyond the entry points in Exchange.h: the row
// grouping rule and the worksheet names.
#pragma once

#include <string>
#include <vector>

namespace tavrenol {

// Worksheet g holds chain g (satellite, terrestrial, cable).
inline constexpr const char* kWorkbookSheetNames[3] = {"Satellites", "Terrestrials", "Cables"};
inline constexpr const char* kMsgInvalidWorkbook = "Invalid excel file";
inline constexpr const char* kMsgInvalidParameter = "Invalid parameter!";

// True when a level's key (the raw cell texts of its shown fields) starts a
// new record: it holds a non-empty text and differs from the previous key in
// its number of texts or in some text, compared without regard to case.
bool IsNewRowKey(const std::vector<std::string>& key, const std::vector<std::string>& previous);

}  // namespace tavrenol
