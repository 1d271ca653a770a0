#include "session/ListView.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <set>

namespace tavrenol {
namespace {

unsigned char Fold(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// A text that reads wholly as a decimal number, blanks around allowed.
bool ReadNumber(const std::string& text, double& value) {
  const char* s = text.c_str();
  while (*s == ' ' || *s == '\t') ++s;
  const char* p = s;
  if (*p == '+' || *p == '-') ++p;
  bool digits = false;
  while (*p >= '0' && *p <= '9') ++p, digits = true;
  if (*p == '.') {
    ++p;
    while (*p >= '0' && *p <= '9') ++p, digits = true;
  }
  if (!digits) return false;
  const char* end = p;
  while (*p == ' ' || *p == '\t') ++p;
  if (*p != '\0') return false;
  value = std::strtod(std::string(s, end).c_str(), nullptr);
  return true;
}

struct SortKey {
  bool isNumber = false;
  double number = 0;
  std::string folded;
  std::string text;
};

// Negative, zero or positive as a goes before, with or after b.
int Compare(const SortKey& a, const SortKey& b) {
  if (a.isNumber != b.isNumber) return a.isNumber ? -1 : 1;
  if (a.isNumber) return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
  if (const int c = a.folded.compare(b.folded)) return c;
  return a.text.compare(b.text);
}

}  // namespace

std::string FoldCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(Fold(static_cast<unsigned char>(c)));
  return out;
}

bool ContainsFolded(std::string_view text, std::string_view needle) {
  if (needle.empty()) return true;
  if (text.size() < needle.size()) return false;
  const auto first = static_cast<unsigned char>(needle[0]);
  const std::size_t lastStart = text.size() - needle.size();
  for (std::size_t i = 0; i <= lastStart; ++i) {
    if (Fold(static_cast<unsigned char>(text[i])) != first) continue;
    std::size_t k = 1;
    while (k < needle.size() &&
           Fold(static_cast<unsigned char>(text[i + k])) == static_cast<unsigned char>(needle[k]))
      ++k;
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
  for (std::size_t r = 0; r < n; ++r) {
    const FieldTexts& texts = content.record(r)->texts();
    for (const ListColumn& c : content.columns) {
      const auto f = static_cast<std::size_t>(c.field);
      if (f < texts.size() && ContainsFolded(texts[f], needle)) {
        rows.push_back(r);
        break;
      }
    }
  }
  return rows;
}

void SortRows(const ListContent& content, std::vector<std::size_t>& rows, int column, SortOrder order) {
  if (column < 0 || static_cast<std::size_t>(column) >= content.columns.size()) return;
  std::vector<SortKey> keys(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SortKey& k = keys[i];
    k.text = content.cell(rows[i], static_cast<std::size_t>(column));
    k.isNumber = ReadNumber(k.text, k.number);
    if (!k.isNumber) k.folded = FoldCase(k.text);
  }
  std::vector<std::size_t> index(rows.size());
  std::iota(index.begin(), index.end(), std::size_t{0});
  const bool descending = order == SortOrder::Descending;
  std::stable_sort(index.begin(), index.end(), [&](std::size_t a, std::size_t b) {
    const int c = Compare(keys[a], keys[b]);
    return descending ? c > 0 : c < 0;
  });
  std::vector<std::size_t> sorted(rows.size());
  for (std::size_t i = 0; i < index.size(); ++i) sorted[i] = rows[index[i]];
  rows = std::move(sorted);
}

void ListView::update(const ListContent& content) {
  content_ = content;
  shown_ = FilterRows(content_, filter_);
  if (sorted()) SortRows(content_, shown_, sortColumn_, sortOrder_);
  shownOf_.assign(content_.rowCount(), -1);
  for (std::size_t i = 0; i < shown_.size(); ++i) shownOf_[shown_[i]] = static_cast<long>(i);
}

std::string ListView::countText() const {
  if (!filtered()) return {};
  return std::to_string(shownCount()) + " of " + std::to_string(totalCount());
}

std::vector<int> ListView::validShownRows(const std::vector<int>& rows) const {
  std::set<int> valid;
  for (int r : rows)
    if (r >= 0 && static_cast<std::size_t>(r) < shown_.size()) valid.insert(r);
  return {valid.begin(), valid.end()};
}

}  // namespace tavrenol
