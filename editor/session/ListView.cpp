#include "session/ListView.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <set>

#include "model/DisplayRules.h"
#include "model/TextRules.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

// A text that reads wholly as a decimal number, blanks around allowed.
bool ReadNumber(std::string_view text, double& value) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  bool digits = false;
  double v = 0;
  while (i < n && text[i] >= '0' && text[i] <= '9') v = v * 10 + (text[i++] - '0'), digits = true;
  if (i < n && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < n && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10)
      v += (text[i] - '0') * scale, digits = true;
  }
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (!digits || i != n) return false;
  value = negative ? -v : v;
  return true;
}

struct SortKey {
  bool isNumber = false;
  double number = 0;
  std::string_view text;   // the record's own text: stable while sorting
  std::size_t folded = 0;  // where its folded copy starts in the buffer
};

// Negative, zero or positive as a goes before, with or after b; folded
// holds the folded texts one after another.
int Compare(const SortKey& a, const SortKey& b, const std::string& folded) {
  if (a.isNumber != b.isNumber) return a.isNumber ? -1 : 1;
  if (a.isNumber) return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
  const std::string_view fa(folded.data() + a.folded, a.text.size());
  const std::string_view fb(folded.data() + b.folded, b.text.size());
  if (const int c = fa.compare(fb)) return c;
  return a.text.compare(b.text);
}

bool RowMatches(const ListContent& content, std::size_t row, std::string_view needle) {
  const FieldTexts& texts = content.record(row)->texts();
  for (const ListColumn& c : content.columns) {
    const auto f = static_cast<std::size_t>(c.field);
    if (f >= texts.size()) continue;
    if (ContainsFolded(texts[f], needle)) return true;
    // What the person reads matches too: "19.2E", "Vertical".
    if (content.humanTable && f < content.humanTable->fields.size() &&
        HasHumanForm(content.humanTable->fields[f]) &&
        ContainsFolded(HumanText(content.humanTable->fields[f], texts[f]), needle))
      return true;
  }
  return false;
}

}  // namespace

std::string FoldCase(std::string_view text) {
  return LowerAscii(text);
}

bool ContainsFolded(std::string_view text, std::string_view needle) {
  if (needle.empty()) return true;
  if (text.size() < needle.size()) return false;
  const char first = needle[0];
  const std::size_t lastStart = text.size() - needle.size();
  for (std::size_t i = 0; i <= lastStart; ++i) {
    if (LowerAscii(text[i]) != first) continue;
    std::size_t k = 1;
    while (k < needle.size() && LowerAscii(text[i + k]) == needle[k]) ++k;
    if (k == needle.size()) return true;
  }
  return false;
}

std::vector<std::size_t> FilterRows(const ListContent& content, std::string_view filter) {
  std::vector<std::size_t> rows;
  const std::size_t n = content.rowCount();
  if (filter.empty()) {
    rows.resize(n);
    std::iota(rows.begin(), rows.end(), std::size_t{0});
    return rows;
  }
  const std::string needle = FoldCase(filter);
  for (std::size_t r = 0; r < n; ++r)
    if (RowMatches(content, r, needle)) rows.push_back(r);
  return rows;
}

void SortRows(const ListContent& content, std::vector<std::size_t>& rows, int column, SortOrder order) {
  if (column < 0 || static_cast<std::size_t>(column) >= content.columns.size()) return;
  const auto field = static_cast<std::size_t>(content.columns[static_cast<std::size_t>(column)].field);
  std::vector<SortKey> keys(rows.size());
  // Folded once, into one buffer, rather than at every comparison.
  std::string folded;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const FieldTexts& texts = content.record(rows[i])->texts();
    SortKey& k = keys[i];
    if (field < texts.size()) k.text = texts[field];
    k.isNumber = ReadNumber(k.text, k.number);
    if (k.isNumber) continue;
    k.folded = folded.size();
    for (char c : k.text) folded += LowerAscii(c);
  }
  std::vector<std::size_t> index(rows.size());
  std::iota(index.begin(), index.end(), std::size_t{0});
  const bool descending = order == SortOrder::Descending;
  std::stable_sort(index.begin(), index.end(), [&](std::size_t a, std::size_t b) {
    const int c = Compare(keys[a], keys[b], folded);
    return descending ? c > 0 : c < 0;
  });
  std::vector<std::size_t> sorted(rows.size());
  for (std::size_t i = 0; i < index.size(); ++i) sorted[i] = rows[index[i]];
  rows = std::move(sorted);
}

void ListView::update(const ListContent& content, bool sameRecords) {
  const std::string folded = FoldCase(filter_);
  // Typing on narrows what already matched: only those rows can match more.
  if (sameRecords && !matchedFilter_.empty() && folded.find(matchedFilter_) != std::string::npos &&
      content.rows == content_.rows) {
    std::vector<std::size_t> narrowed;
    for (std::size_t r : matched_)
      if (RowMatches(content, r, folded)) narrowed.push_back(r);
    matched_ = std::move(narrowed);
  } else {
    matched_ = FilterRows(content, filter_);
  }
  matchedFilter_ = folded;
  content_ = content;
  shown_ = matched_;
  if (sorted()) SortRows(content_, shown_, sortColumn_, sortOrder_);
  shownOf_.assign(content_.rowCount(), -1);
  for (std::size_t i = 0; i < shown_.size(); ++i) shownOf_[shown_[i]] = static_cast<long>(i);
}

std::string ListView::countText() const {
  if (!filtered()) return {};
  return FillText(TR_TEXT("Session", "%1 of %2", "records shown of all the node holds"),
                  {LocalNumber(shownCount()), LocalNumber(totalCount())});
}

std::vector<int> ListView::validShownRows(const std::vector<int>& rows) const {
  std::set<int> valid;
  for (int r : rows)
    if (r >= 0 && static_cast<std::size_t>(r) < shown_.size()) valid.insert(r);
  return {valid.begin(), valid.end()};
}

}  // namespace tavrenol
