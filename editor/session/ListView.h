// The record list as the window shows it: the node's rows narrowed by a
// filter text and put in the order of one column, without touching the
// records' own order. Commands act on the records behind the shown rows.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "session/ListContent.h"

namespace tavrenol {

enum class SortOrder { Ascending, Descending };

// ASCII letters folded to lower case by LowerAscii; every other byte (UTF-8
// sequences included) is kept, so letters beyond ASCII match only in the
// same case.
std::string FoldCase(std::string_view text);
// True when text contains needle ignoring ASCII case; needle is already
// folded. An empty needle is in every text.
bool ContainsFolded(std::string_view text, std::string_view foldedNeedle);

// The record rows (positions among the node's records) whose cell texts
// contain filter, ignoring case; all rows, in order, for an empty filter.
std::vector<std::size_t> FilterRows(const ListContent& content, std::string_view filter);

// Orders rows by the texts of column: two texts that both read as decimal
// numbers (blanks around, a sign, digits, a fraction) compare as numbers, a
// number goes before any other text, other texts compare ignoring ASCII case
// and then exactly. Equal rows keep their record order, in both directions.
void SortRows(const ListContent& content, std::vector<std::size_t>& rows, int column, SortOrder order);

class ListView {
 public:
  // Recomputes the shown rows for content, keeping filter and sort.
  // sameRecords: the records and their texts are as at the last update, so
  // a longer filter need only look at the rows that matched before.
  void update(const ListContent& content, bool sameRecords = false);

  void setFilter(std::string text) { filter_ = std::move(text); }
  const std::string& filter() const { return filter_; }
  bool filtered() const { return !filter_.empty(); }
  // column -1: the records' own order.
  void setSort(int column, SortOrder order) {
    sortColumn_ = column;
    sortOrder_ = order;
  }
  int sortColumn() const { return sortColumn_; }
  SortOrder sortOrder() const { return sortOrder_; }
  bool sorted() const { return sortColumn_ >= 0; }

  const ListContent& content() const { return content_; }
  std::size_t shownCount() const { return shown_.size(); }
  std::size_t totalCount() const { return content_.rowCount(); }
  // "12 of 3400" while a filter is set, empty otherwise.
  std::string countText() const;

  // The record row behind a shown row (shown < shownCount()).
  std::size_t recordRow(std::size_t shown) const { return shown_[shown]; }
  RecordNode* record(std::size_t shown) const {
    return shown < shown_.size() ? content_.record(shown_[shown]) : nullptr;
  }
  std::string cell(std::size_t shown, std::size_t column) const {
    return shown < shown_.size() ? content_.cell(shown_[shown], column) : std::string();
  }
  // The shown row of a record row; -1 when it is hidden or out of range.
  long shownRowOf(std::size_t recordRow) const {
    return recordRow < shownOf_.size() ? shownOf_[recordRow] : -1;
  }
  // Shown rows inside the list, ascending and without repeats.
  std::vector<int> validShownRows(const std::vector<int>& rows) const;

 private:
  ListContent content_;
  std::string filter_;
  int sortColumn_ = -1;
  SortOrder sortOrder_ = SortOrder::Ascending;
  std::vector<std::size_t> matched_;  // rows matching matchedFilter_, in record order
  std::string matchedFilter_;         // folded
  std::vector<std::size_t> shown_;
  std::vector<long> shownOf_;
};

}  // namespace tavrenol
