// Records copied or cut, with their subtrees, held apart from any tree: the
// session's clipboard, which the edit commands fill and paste from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/RecordTree.h"

namespace tavrenol {

class RecordClipboard {
 public:
  // Holds copies of records of one table instead of what it held.
  void hold(const std::vector<RecordNode*>& records);
  void clear();
  bool empty() const { return records_.empty(); }
  int table() const { return table_; }
  const std::vector<std::unique_ptr<RecordNode>>& records() const { return records_; }
  // One line per record and descendant, shown texts separated by tabs, each
  // level below indented by one tab.
  std::string text(const RecordTree& tree) const;

 private:
  std::vector<std::unique_ptr<RecordNode>> records_;
  int table_ = -1;
};

}  // namespace tavrenol
