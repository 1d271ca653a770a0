#include "session/ListContent.h"

#include "model/TextRules.h"

namespace tavrenol {

int ChildTableNumber(const DataDefinition& definition, RecordParent node) {
  return RecordTree::childTableOf(definition, node) + 1;
}

bool IsRootOutlineNode(RecordParent node) {
  return node.node && node.node->rootTable >= 0;
}

std::vector<ListColumn> ListColumnsOf(const DataDefinition& definition, int table) {
  std::vector<ListColumn> columns;
  const TableDefinition* t = definition.table(table);
  if (!t) return columns;
  for (std::size_t j = 0; j < t->fields.size(); ++j)
    if (t->fields[j].display != 0)
      columns.push_back({static_cast<int>(j), std::string(Trimmed(t->fields[j].name))});
  return columns;
}

std::string ListContent::cell(std::size_t row, std::size_t column) const {
  const RecordNode* r = record(row);
  if (!r || column >= columns.size()) return {};
  const auto field = static_cast<std::size_t>(columns[column].field);
  return field < r->texts().size() ? r->texts()[field] : std::string();
}

ListContent ListContentOf(const DataDefinition& definition, const RecordTree& tree, RecordParent node) {
  ListContent c;
  c.table = RecordTree::childTableOf(definition, node);
  if (c.table < 0) return c;
  c.columns = ListColumnsOf(definition, c.table);
  // Rows without a column to show them in are not listed.
  if (c.columns.empty()) return c;
  c.rows = &tree.children(node);
  return c;
}

}  // namespace tavrenol
