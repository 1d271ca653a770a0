#include "session/CommandTexts.h"

#include "translation/Texts.h"

namespace tavrenol {
namespace {

// Each table's word whole, so that a translation may order its parts.
constexpr const char* kWords[] = {
    TR_TEXT_NOOP("Session", "Satellite"),
    TR_TEXT_NOOP("Session", "Satellite TP"),
    TR_TEXT_NOOP("Session", "Satellite Service"),
    TR_TEXT_NOOP("Session", "Terrestrial"),
    TR_TEXT_NOOP("Session", "Terrestrial TP"),
    TR_TEXT_NOOP("Session", "Terrestrial Service"),
    TR_TEXT_NOOP("Session", "Cable"),
    TR_TEXT_NOOP("Session", "Cable TP"),
    TR_TEXT_NOOP("Session", "Cable Service"),
};

// verb (translated) and the table's word: "Delete Satellite TP".
std::string Named(const std::string& verb, const std::string& word) {
  return word.empty() ? verb : FillText(TR_TEXT("Session", "%1 %2", "an action: verb, table"), {verb, word});
}

std::vector<ContextMenuItem> Items(const std::string& addWord, const std::string& ownWord) {
  return {
      {RecordCommand::Add, Named(TR_TEXT("Session", "Add"), addWord) + "\tCtrl+A"},
      {RecordCommand::Modify, Named(TR_TEXT("Session", "Modify"), ownWord) + "\tCtrl+M"},
      {RecordCommand::Delete, Named(TR_TEXT("Session", "Delete"), ownWord) + "\tDelete"},
      {RecordCommand::MoveUp, Named(TR_TEXT("Session", "Move Up"), ownWord) + "\t-"},
      {RecordCommand::MoveDown, Named(TR_TEXT("Session", "Move Down"), ownWord) + "\t+"},
  };
}

bool InRange(int number) {
  return number >= 1 && number <= 60;
}

}  // namespace

std::string TableWord(int number) {
  if (number < 1 || number > 9) return {};
  return Translated("Session", kWords[number - 1]);
}

std::string NamedAction(const std::string& verb, int number) {
  return Named(verb, TableWord(number));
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
