// The texts of the record tree's and the record list's context menus. They
// are fixed by the number of the table whose records they act on (its index
// plus 1), whatever the template calls that table.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavrenol {

// The numbers the context menus return for their items.
enum class RecordCommand : int {
  Add = 60006,
  Modify = 60005,
  Delete = 60004,
  MoveUp = 60003,
  MoveDown = 60002,
};

struct ContextMenuItem {
  RecordCommand command;
  std::string text;  // item text, a tab, the key hint
};

// "Satellite TP" and so on for the table numbers 1 to 9; empty beyond.
std::string TableWord(int number);
// verb (translated) and the table's word ("Delete Satellite TP"), or verb alone
// for a table without one. The undo history names its steps this way.
std::string NamedAction(const std::string& verb, int number);
// The name of a step that changed records of the table at index table.
std::string StepName(const std::string& verb, int table);

// Texts of the tree's menu for a node whose child-table number is given (1 to
// 60): Add names the child table, the others name the node's own records.
// Nothing for a number outside 1 to 60.
std::optional<std::vector<ContextMenuItem>> TreeMenuTexts(int childTableNumber);
// Texts of the list's menu for the listed table's number (1 to 60).
std::optional<std::vector<ContextMenuItem>> ListMenuTexts(int tableNumber);

// The items a menu shows: add alone for a root outline node in the tree or a
// click beside the rows of the list, otherwise all five in the order add,
// modify, delete, move up, move down. Empty for a number outside 1 to 60.
std::vector<ContextMenuItem> TreeContextMenu(int childTableNumber, bool rootOutlineNode);
std::vector<ContextMenuItem> ListContextMenu(int tableNumber, bool onRow);

}  // namespace tavrenol
