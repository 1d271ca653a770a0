#include "session/RecordClipboard.h"

namespace tavrenol {
namespace {

void AppendLines(const RecordTree& tree, const RecordNode& record, int depth, std::string& out) {
  out.append(static_cast<std::size_t>(depth), '\t');
  const FieldTexts shown = tree.shownTexts(&record);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (i > 0) out += '\t';
    out += shown[i];
  }
  out += '\n';
  for (const auto& child : record.children()) AppendLines(tree, *child, depth + 1, out);
}

}  // namespace

void RecordClipboard::hold(const std::vector<RecordNode*>& records) {
  records_.clear();
  for (const RecordNode* r : records) records_.push_back(RecordTree::copyRecord(*r));
  table_ = records.empty() ? -1 : records.front()->table();
}

void RecordClipboard::clear() {
  records_.clear();
  table_ = -1;
}

std::string RecordClipboard::text(const RecordTree& tree) const {
  std::string out;
  for (const auto& r : records_) AppendLines(tree, *r, 0, out);
  return out;
}

}  // namespace tavrenol
