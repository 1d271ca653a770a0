#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/CommandTexts.h"

namespace tavrenol {
namespace {

std::vector<std::string> Texts(const std::vector<ContextMenuItem>& items) {
  std::vector<std::string> out;
  for (const ContextMenuItem& i : items) out.push_back(i.text);
  return out;
}

// The menus as the person sees them, written out: what Add names, then what
// Modify, Delete and the moves name, for the tree's node and the list's rows.
struct MenuCase {
  int number;
  const char* treeAdd;
  const char* treeOwn;
  const char* list;
};

std::vector<std::string> Five(const std::string& add, const std::string& own) {
  return {"Add" + add + "\tCtrl+A", "Modify" + own + "\tCtrl+M", "Delete" + own + "\tDelete",
          "Move Up" + own + "\t-", "Move Down" + own + "\t+"};
}

TEST(ContextMenus, TextsForTableNumbers) {
  const MenuCase cases[] = {
      {1, " Satellite", " Satellite", " Satellite"},
      {2, " Satellite TP", " Satellite", " Satellite TP"},
      {3, " Satellite Service", " Satellite TP", " Satellite Service"},
      {4, " Terrestrial", " Terrestrial", " Terrestrial"},
      {5, " Terrestrial TP", " Terrestrial", " Terrestrial TP"},
      {6, " Terrestrial Service", " Terrestrial TP", " Terrestrial Service"},
      {7, " Cable", " Cable", " Cable"},
      {8, " Cable TP", " Cable", " Cable TP"},
      {9, " Cable Service", " Cable TP", " Cable Service"},
      {10, "", "", ""},
      {33, "", "", ""},
      {60, "", "", ""},
  };
  for (const MenuCase& c : cases) {
    const auto tree = TreeMenuTexts(c.number);
    const auto list = ListMenuTexts(c.number);
    ASSERT_TRUE(tree && list) << c.number;
    EXPECT_EQ(Texts(*tree), Five(c.treeAdd, c.treeOwn)) << c.number;
    EXPECT_EQ(Texts(*list), Five(c.list, c.list)) << c.number;
  }
  EXPECT_EQ(Texts(*TreeMenuTexts(5))[4], "Move Down Terrestrial\t+");
  EXPECT_EQ(Texts(*ListMenuTexts(9))[2], "Delete Cable Service\tDelete");
  for (int number : {0, -1, 61}) {
    EXPECT_FALSE(TreeMenuTexts(number)) << number;
    EXPECT_FALSE(ListMenuTexts(number)) << number;
    EXPECT_TRUE(TreeContextMenu(number, false).empty()) << number;
    EXPECT_TRUE(ListContextMenu(number, true).empty()) << number;
  }
}

TEST(ContextMenus, StepNamesCarryTheTableWord) {
  EXPECT_EQ(NamedAction("Delete", 2), "Delete Satellite TP");
  EXPECT_EQ(NamedAction("Paste", 9), "Paste Cable Service");
  EXPECT_EQ(NamedAction("Sort", 10), "Sort");
  EXPECT_EQ(NamedAction("Add", 0), "Add");
}

TEST(ContextMenus, ItemsAndTheirCommandNumbers) {
  const auto root = TreeContextMenu(1, true);
  ASSERT_EQ(root.size(), 1u);
  EXPECT_EQ(root[0].text, "Add Satellite\tCtrl+A");
  EXPECT_EQ(static_cast<int>(root[0].command), 60006);

  const auto beside = ListContextMenu(2, false);
  ASSERT_EQ(beside.size(), 1u);
  EXPECT_EQ(beside[0].text, "Add Satellite TP\tCtrl+A");

  const auto onRow = ListContextMenu(2, true);
  std::vector<int> numbers;
  for (const ContextMenuItem& i : onRow) numbers.push_back(static_cast<int>(i.command));
  EXPECT_EQ(numbers, (std::vector<int>{60006, 60005, 60004, 60003, 60002}));
  EXPECT_EQ(TreeContextMenu(2, false).size(), 5u);
}

}  // namespace
}  // namespace tavrenol
