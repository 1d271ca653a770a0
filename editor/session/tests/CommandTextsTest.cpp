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

std::vector<std::string> Five(const std::string& add, const std::string& own) {
  const auto word = [](const std::string& w) { return w.empty() ? w : " " + w; };
  return {"Add" + word(add) + "\tCtrl+A", "Modify" + word(own) + "\tCtrl+M",
          "Delete" + word(own) + "\tDelete", "Move Up" + word(own) + "\t-", "Move Down" + word(own) + "\t+"};
}

TEST(ContextMenus, TextsForEveryTableNumber) {
  const std::vector<std::string> kinds = {"Satellite", "Terrestrial", "Cable"};
  const std::vector<std::string> levels = {"", " TP", " Service"};
  for (int number = 1; number <= 60; ++number) {
    std::string listed, owner;
    if (number <= 9) {
      const std::string kind = kinds[static_cast<std::size_t>((number - 1) / 3)];
      const int level = (number - 1) % 3;
      listed = kind + levels[static_cast<std::size_t>(level)];
      owner = kind + levels[static_cast<std::size_t>(level == 0 ? 0 : level - 1)];
    }
    const auto tree = TreeMenuTexts(number);
    const auto list = ListMenuTexts(number);
    ASSERT_TRUE(tree && list) << number;
    EXPECT_EQ(Texts(*tree), Five(listed, owner)) << number;
    EXPECT_EQ(Texts(*list), Five(listed, listed)) << number;
  }
  // A few rows spelled out as the menus show them.
  EXPECT_EQ(Texts(*TreeMenuTexts(3))[1], "Modify Satellite TP\tCtrl+M");
  EXPECT_EQ(Texts(*TreeMenuTexts(5))[0], "Add Terrestrial TP\tCtrl+A");
  EXPECT_EQ(Texts(*TreeMenuTexts(5))[4], "Move Down Terrestrial\t+");
  EXPECT_EQ(Texts(*ListMenuTexts(9))[2], "Delete Cable Service\tDelete");
  EXPECT_EQ(Texts(*ListMenuTexts(10))[3], "Move Up\t-");
  for (int number : {0, -1, 61}) {
    EXPECT_FALSE(TreeMenuTexts(number)) << number;
    EXPECT_FALSE(ListMenuTexts(number)) << number;
    EXPECT_TRUE(TreeContextMenu(number, false).empty()) << number;
    EXPECT_TRUE(ListContextMenu(number, true).empty()) << number;
  }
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
