#include "model/RecordTree.h"

#include <algorithm>

namespace tavrenol {
namespace {
const RecordList kNoRecords;
}

RecordTree::RecordTree(const DataDefinition& definition) : definition_(definition) {
  reset();
}

void RecordTree::reset() {
  roots_.clear();
  for (const RootTableEntry& e : definition_.rootTables) {
    RootList list;
    list.node = e.node;
    list.table = e.table;
    roots_.push_back(std::move(list));
  }
}

void RecordTree::detach() {
  roots_.clear();
}

void RecordTree::clearRecords() {
  for (RootList& r : roots_) r.records.clear();
}

RecordTree::RootList* RecordTree::rootListOf(const OutlineNode* node) {
  for (RootList& r : roots_)
    if (r.node == node) return &r;
  return nullptr;
}

const RecordTree::RootList* RecordTree::rootListOf(const OutlineNode* node) const {
  for (const RootList& r : roots_)
    if (r.node == node) return &r;
  return nullptr;
}

int RecordTree::tableFor(RecordParent parent) const {
  if (parent.node) {
    const RootList* r = rootListOf(parent.node);
    return r ? r->table : -1;
  }
  if (parent.record) {
    const TableDefinition* t = definition_.table(parent.record->table_);
    return t && t->hasChildTable() ? t->childTable : -1;
  }
  return -1;
}

bool RecordTree::textsCover(int table, const FieldTexts& texts) const {
  const TableDefinition* t = definition_.table(table);
  if (!t) return false;
  const int key = DataDefinition::chainLevel(table) == 0 ? t->labelField : t->keyField;
  const auto n = static_cast<int>(texts.size());
  return t->labelField < n && key < n;
}

RecordNode* RecordTree::insertAt(RecordParent parent, std::size_t position, const FieldTexts& texts,
                                 RecordNode** created) {
  if (created) *created = nullptr;
  const int table = tableFor(parent);
  if (table < 0 || table >= kMaxTables || !definition_.validTable(table)) return nullptr;
  if (!textsCover(table, texts)) return nullptr;
  RecordList& list = parent.node ? rootListOf(parent.node)->records : parent.record->children_;
  auto node = std::make_unique<RecordNode>();
  node->table_ = table;
  node->texts_ = texts;
  node->parentRecord_ = parent.record;
  node->rootNode_ = parent.node;
  RecordNode* raw = node.get();
  list.insert(list.begin() + static_cast<long>(std::min(position, list.size())), std::move(node));
  if (created) *created = raw;
  return definition_.tables[static_cast<std::size_t>(table)].hasChildTable() ? raw : nullptr;
}

RecordNode* RecordTree::insertRecord(RecordParent parent, const FieldTexts& texts, RecordNode** created) {
  return insertAt(parent, static_cast<std::size_t>(-1), texts, created);
}

RecordList* RecordTree::siblingsOf(const RecordNode* record) {
  if (!record) return nullptr;
  RecordList* list = nullptr;
  if (record->parentRecord_) {
    list = &record->parentRecord_->children_;
  } else if (RootList* r = rootListOf(record->rootNode_)) {
    list = &r->records;
  }
  if (!list) return nullptr;
  const bool present = std::any_of(list->begin(), list->end(),
                                   [&](const std::unique_ptr<RecordNode>& n) { return n.get() == record; });
  return present ? list : nullptr;
}

RecordNode* RecordTree::insertRecordAfter(RecordNode* sibling, const FieldTexts& texts,
                                          RecordNode** created) {
  if (created) *created = nullptr;
  RecordList* list = siblingsOf(sibling);
  if (!list) return nullptr;
  std::size_t at = 0;
  while ((*list)[at].get() != sibling) ++at;
  return insertAt(parentOf(sibling), at + 1, texts, created);
}

bool RecordTree::removeRecord(RecordNode* record) {
  RecordList* list = siblingsOf(record);
  if (!list) return false;
  list->erase(std::find_if(list->begin(), list->end(),
                           [&](const std::unique_ptr<RecordNode>& n) { return n.get() == record; }));
  return true;
}

bool RecordTree::setTexts(RecordNode* record, const FieldTexts& texts) {
  if (!siblingsOf(record) || !textsCover(record->table_, texts)) return false;
  record->texts_ = texts;
  return true;
}

bool RecordTree::moveRecord(RecordNode* record, std::size_t position) {
  RecordList* list = siblingsOf(record);
  if (!list || position >= list->size()) return false;
  auto from = std::find_if(list->begin(), list->end(),
                           [&](const std::unique_ptr<RecordNode>& n) { return n.get() == record; });
  const auto to = list->begin() + static_cast<long>(position);
  if (from < to)
    std::rotate(from, from + 1, to + 1);
  else if (to < from)
    std::rotate(to, from, from + 1);
  return true;
}

const RecordList& RecordTree::children(RecordParent parent) const {
  if (parent.node) {
    const RootList* r = rootListOf(parent.node);
    return r ? r->records : kNoRecords;
  }
  return parent.record ? parent.record->children_ : kNoRecords;
}

RecordParent RecordTree::parentOf(const RecordNode* record) const {
  if (!record) return {};
  if (record->parentRecord_) return RecordParent(record->parentRecord_);
  return RecordParent(record->rootNode_);
}

std::string RecordTree::label(const RecordNode* record) const {
  if (!record) return {};
  const TableDefinition* t = definition_.table(record->table_);
  if (!t || t->labelField >= static_cast<int>(record->texts_.size())) return {};
  return record->texts_[static_cast<std::size_t>(t->labelField)];
}

std::string RecordTree::keyText(const RecordNode* record) const {
  if (!record) return {};
  const TableDefinition* t = definition_.table(record->table_);
  if (!t) return {};
  const int key = DataDefinition::chainLevel(record->table_) == 0 ? t->labelField : t->keyField;
  if (key >= static_cast<int>(record->texts_.size())) return {};
  return record->texts_[static_cast<std::size_t>(key)];
}

FieldTexts RecordTree::shownTexts(const RecordNode* record) const {
  FieldTexts shown;
  if (!record) return shown;
  for (int i : definition_.shownFields(record->table_))
    shown.push_back(i < static_cast<int>(record->texts_.size()) ? record->texts_[static_cast<std::size_t>(i)]
                                                                : std::string());
  return shown;
}

bool RecordTree::shownInTree(const RecordNode* record) const {
  const TableDefinition* t = record ? definition_.table(record->table_) : nullptr;
  return t && t->hasChildTable();
}

const RecordList& RecordTree::recordsOf(int rootTable) const {
  for (const RootList& r : roots_)
    if (r.table == rootTable) return r.records;
  return kNoRecords;
}

bool RecordTree::hasRecords() const {
  return std::any_of(roots_.begin(), roots_.end(), [](const RootList& r) { return !r.records.empty(); });
}

}  // namespace tavrenol
