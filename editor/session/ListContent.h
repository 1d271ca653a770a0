// What the record list shows for a tree node: the node's child table, one
// column per shown field of it, one row per child record in tree order.
#pragma once

#include <string>
#include <vector>

#include "model/DataDefinition.h"
#include "model/RecordTree.h"

namespace tavrenol {

// The child table's index plus 1 (1 to 60), 0 when the node has none. The
// context menus choose their texts by it.
int ChildTableNumber(const DataDefinition& definition, RecordParent node);
// True for the outline node of a root table.
bool IsRootOutlineNode(RecordParent node);

struct ListColumn {
  int field = 0;       // index among all the table's fields
  std::string header;  // the field name trimmed of white space at both ends
};

// One column per field whose display is not 0, in definition order.
std::vector<ListColumn> ListColumnsOf(const DataDefinition& definition, int table);

// The list of a node: its columns and its rows (the node's children, in
// order). Shows nothing for a node without a valid child table.
struct ListContent {
  int table = -1;
  std::vector<ListColumn> columns;
  const RecordList* rows = nullptr;
  // Set while the window shows human texts (DisplayRules): the filter then
  // matches them as well as the stored texts.
  const TableDefinition* humanTable = nullptr;

  std::size_t rowCount() const { return rows ? rows->size() : 0; }
  RecordNode* record(std::size_t row) const { return row < rowCount() ? (*rows)[row].get() : nullptr; }
  // The record's text of the column's field; empty when the record has none.
  std::string cell(std::size_t row, std::size_t column) const;
};

ListContent ListContentOf(const DataDefinition& definition, const RecordTree& tree, RecordParent node);

}  // namespace tavrenol
