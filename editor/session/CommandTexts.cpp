#include "session/CommandTexts.h"

namespace tavrenol {
namespace {

constexpr const char* kKinds[] = {"Satellite", "Terrestrial", "Cable"};
constexpr const char* kLevels[] = {"", " TP", " Service"};

std::vector<ContextMenuItem> Items(const std::string& addWord, const std::string& ownWord) {
  const auto named = [](const char* verb, const std::string& word) {
    return word.empty() ? std::string(verb) : std::string(verb) + " " + word;
  };
  return {
      {RecordCommand::Add, named("Add", addWord) + "\tCtrl+A"},
      {RecordCommand::Modify, named("Modify", ownWord) + "\tCtrl+M"},
      {RecordCommand::Delete, named("Delete", ownWord) + "\tDelete"},
      {RecordCommand::MoveUp, named("Move Up", ownWord) + "\t-"},
      {RecordCommand::MoveDown, named("Move Down", ownWord) + "\t+"},
  };
}

bool InRange(int number) {
  return number >= 1 && number <= 60;
}

}  // namespace

std::string TableWord(int number) {
  if (number < 1 || number > 9) return {};
  const int index = number - 1;
  return std::string(kKinds[index / 3]) + kLevels[index % 3];
}

std::string NamedAction(const std::string& verb, int number) {
  const std::string word = TableWord(number);
  return word.empty() ? verb : verb + " " + word;
}

std::string StepName(const std::string& verb, int table) {
  return NamedAction(verb, table + 1);
}

std::optional<std::vector<ContextMenuItem>> TreeMenuTexts(int childTableNumber) {
  if (!InRange(childTableNumber)) return std::nullopt;
  // A node lists its child table's records, so its own records belong to the
  // table before it in the chain; a delivery table's node is a root outline
  // node and names its own table throughout.
  const int own =
      childTableNumber <= 9 && (childTableNumber - 1) % 3 != 0 ? childTableNumber - 1 : childTableNumber;
  return Items(TableWord(childTableNumber), TableWord(own));
}

std::optional<std::vector<ContextMenuItem>> ListMenuTexts(int tableNumber) {
  if (!InRange(tableNumber)) return std::nullopt;
  return Items(TableWord(tableNumber), TableWord(tableNumber));
}

std::vector<ContextMenuItem> TreeContextMenu(int childTableNumber, bool rootOutlineNode) {
  auto items = TreeMenuTexts(childTableNumber);
  if (!items) return {};
  if (rootOutlineNode) items->resize(1);
  return *items;
}

std::vector<ContextMenuItem> ListContextMenu(int tableNumber, bool onRow) {
  auto items = ListMenuTexts(tableNumber);
  if (!items) return {};
  if (!onRow) items->resize(1);
  return *items;
}

}  // namespace tavrenol
