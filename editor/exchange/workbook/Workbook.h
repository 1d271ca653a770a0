// Workbook import and export beyond the entry points in Exchange.h: the row
// grouping rule and the worksheet names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/DataDefinition.h"
#include "model/RecordTree.h"
#include "translation/Texts.h"

namespace tavrenol {

// Worksheet g holds chain g (satellite, terrestrial, cable).
inline constexpr const char* kWorkbookSheetNames[3] = {"Satellites", "Terrestrials", "Cables"};
inline constexpr const char* kMsgInvalidWorkbook = TR_TEXT_NOOP("Exchange", "Invalid excel file");
inline constexpr const char* kMsgInvalidParameter = TR_TEXT_NOOP("Exchange", "Invalid parameter!");

// True when a level's key (the raw cell texts of its shown fields) starts a
// new record: it holds a non-empty text and differs from the previous key in
// its number of texts or in some text, compared without regard to case.
bool IsNewRowKey(const std::vector<std::string>& key, const std::vector<std::string>& previous);

// A record that an exported workbook would not give back: its first row
// repeats, in every column its level is read from, the row of the record
// before it (or holds no value there at all), so reading the workbook takes
// the row as a continuation and the record (with its children, which then
// join the earlier record) as part of that earlier one.
struct MergedRow {
  const RecordNode* record = nullptr;
  // The record it reads back as part of; nullptr when its row holds no value
  // for its level and nothing stands before it.
  const RecordNode* into = nullptr;
  bool noValue = false;   // its level's cells are all empty
  int sheet = 0;          // the worksheet, an index into kWorkbookSheetNames
  std::uint32_t row = 0;  // its first row in the worksheet (the heading is row 1)
  std::uint32_t intoRow = 0;
};

// Every record of the tree that an export followed by an import would lose
// that way, in the order the export writes them.
std::vector<MergedRow> FindMergedRows(const DataDefinition& definition, const RecordTree& tree);

// The export's extra message for them: how many records will read back as
// one with the record before them; empty when there are none.
std::string DescribeMergedRows(const std::vector<MergedRow>& merged);

}  // namespace tavrenol
