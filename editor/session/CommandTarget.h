// What the record commands act on, as the window sees it when a command
// starts.
#pragma once

#include <vector>

#include "model/RecordTree.h"

namespace tavrenol {

// Modify, Delete and the moves act on the selected list rows when the list
// has a row, a row is selected and the keyboard focus is not in the tree;
// otherwise on the tree's selected node. Add needs no target.
struct CommandTarget {
  bool treeHasFocus = false;
  // The tree's selected node. Usually the current node, but an outline node
  // without a root table can be selected without becoming current. It must
  // be a node of the session's tree (or none).
  RecordParent treeSelection;
  // The selected rows of the list, which shows the current node's children;
  // rows outside the list are ignored.
  std::vector<int> selectedRows;
  // Delete acts only on what the focused pane shows selected: with the list
  // focused and no row selected it does nothing, rather than take the
  // tree's node and everything under it.
  bool listHasFocus = false;
  // Every record selected in the tree (Shift and Ctrl extend the tree's
  // selection). Those sharing treeSelection's parent join it for Delete, Cut
  // and Copy; the others, and outline nodes, are ignored.
  std::vector<RecordNode*> treeSelectedRecords;
};

}  // namespace tavrenol
