#include "model/RecordTree.h"

#include <algorithm>

namespace tavrenol {
namespace {
const RecordList kNoRecords;
}

RecordTree::RecordTree(const DataDefinition& definition) : definition_(definition) {
  reset();
}

void RecordTree::addObserver(RecordTreeObserver* observer) {
  if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
    observers_.push_back(observer);
}

void RecordTree::removeObserver(RecordTreeObserver* observer) {
  const auto it = std::find(observers_.begin(), observers_.end(), observer);
  if (it == observers_.end()) return;
  // While a notification walks the list, only blank the entry: the walk
  // skips it, and the last walk to end compacts the list.
  if (notifying_ > 0)
    *it = nullptr;
  else
    observers_.erase(it);
}

template <typename Call>
void RecordTree::notify(Call call) {
  ++notifying_;
  // By index: an observer added meanwhile is appended and hears this too.
  for (std::size_t i = 0; i < observers_.size(); ++i)
    if (RecordTreeObserver* o = observers_[i]) call(*o);
  if (--notifying_ == 0) std::erase(observers_, nullptr);
}

void RecordTree::reset() {
  notify([](RecordTreeObserver& o) { o.treeAboutToBeReset(); });
  roots_.clear();
  for (const RootTableEntry& e : definition_.rootTables) {
    RootList list;
    list.node = e.node;
    list.table = e.table;
    roots_.push_back(std::move(list));
  }
  attached_ = true;
  notify([](RecordTreeObserver& o) { o.treeReset(); });
}

void RecordTree::detach() {
  notify([](RecordTreeObserver& o) { o.treeAboutToBeReset(); });
  roots_.clear();
  attached_ = false;
  notify([](RecordTreeObserver& o) { o.treeReset(); });
}

void RecordTree::clearRecords() {
  notify([](RecordTreeObserver& o) { o.recordsAboutToBeCleared(); });
  for (RootList& r : roots_) r.records.clear();
  notify([](RecordTreeObserver& o) { o.recordsCleared(); });
}

bool RecordTree::replaceRecords(RecordTree& source) {
  if (&source == this || &source.definition_ != &definition_ || !attached_ || !source.attached_ ||
      source.roots_.size() != roots_.size())
    return false;
  for (std::size_t i = 0; i < roots_.size(); ++i)
    if (roots_[i].node != source.roots_[i].node) return false;
  notify([](RecordTreeObserver& o) { o.recordsAboutToBeCleared(); });
  source.notify([](RecordTreeObserver& o) { o.recordsAboutToBeCleared(); });
  // Root records hang on the shared outline nodes, so they move as they are.
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    roots_[i].records.swap(source.roots_[i].records);
    source.roots_[i].records.clear();
  }
  source.notify([](RecordTreeObserver& o) { o.recordsCleared(); });
  notify([](RecordTreeObserver& o) { o.recordsCleared(); });
  return true;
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

int RecordTree::childTableOf(const DataDefinition& definition, RecordParent parent) {
  int table = -1;
  if (parent.node) {
    table = parent.node->rootTable;
  } else if (parent.record) {
    const TableDefinition* t = definition.table(parent.record->table_);
    if (t && t->hasChildTable()) table = t->childTable;
  }
  return definition.validTable(table) ? table : -1;
}

int RecordTree::tableFor(RecordParent parent) const {
  if (parent.node && !rootListOf(parent.node)) return -1;
  return childTableOf(definition_, parent);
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
  const std::size_t at = std::min(position, list.size());
  notify([&](RecordTreeObserver& o) { o.recordsAboutToBeInserted(parent, at, at); });
  list.insert(list.begin() + static_cast<long>(at), std::move(node));
  raw->rowHint_ = at;
  if (created) *created = raw;
  notify([&](RecordTreeObserver& o) { o.recordsInserted(parent, at, at); });
  return definition_.tables[static_cast<std::size_t>(table)].hasChildTable() ? raw : nullptr;
}

RecordNode* RecordTree::insertRecord(RecordParent parent, const FieldTexts& texts, RecordNode** created) {
  return insertAt(parent, static_cast<std::size_t>(-1), texts, created);
}

RecordList* RecordTree::listOf(const RecordNode* record) const {
  if (!record) return nullptr;
  if (record->parentRecord_) return &record->parentRecord_->children_;
  for (const RootList& r : roots_)
    if (r.node == record->rootNode_) return const_cast<RecordList*>(&r.records);
  return nullptr;
}

long RecordTree::rowOf(const RecordNode* record) const {
  const RecordList* list = listOf(record);
  if (!list) return -1;
  const std::size_t hint = record->rowHint_;
  if (hint < list->size() && (*list)[hint].get() == record) return static_cast<long>(hint);
  // The list changed since: renumber all of it, so that its other records
  // are found at once too.
  long found = -1;
  for (std::size_t i = 0; i < list->size(); ++i) {
    (*list)[i]->rowHint_ = i;
    if ((*list)[i].get() == record) found = static_cast<long>(i);
  }
  return found;
}

RecordNode* RecordTree::insertRecordAfter(RecordNode* sibling, const FieldTexts& texts,
                                          RecordNode** created) {
  if (created) *created = nullptr;
  const long at = rowOf(sibling);
  if (at < 0) return nullptr;
  return insertAt(parentOf(sibling), static_cast<std::size_t>(at) + 1, texts, created);
}

bool RecordTree::removeRecord(RecordNode* record) {
  const long at = rowOf(record);
  if (at < 0) return false;
  RecordList* list = listOf(record);
  const RecordParent parent = parentOf(record);
  const auto row = static_cast<std::size_t>(at);
  notify([&](RecordTreeObserver& o) { o.recordsAboutToBeRemoved(parent, row, row); });
  list->erase(list->begin() + at);
  notify([&](RecordTreeObserver& o) { o.recordsRemoved(parent, row, row); });
  return true;
}

bool RecordTree::setTexts(RecordNode* record, const FieldTexts& texts) {
  const long at = rowOf(record);
  if (at < 0 || !textsCover(record->table_, texts)) return false;
  record->texts_ = texts;
  const RecordParent parent = parentOf(record);
  notify([&](RecordTreeObserver& o) { o.textsChanged(parent, static_cast<std::size_t>(at)); });
  return true;
}

bool RecordTree::moveRecord(RecordNode* record, std::size_t position) {
  const long at = rowOf(record);
  RecordList* list = at < 0 ? nullptr : listOf(record);
  if (!list || position >= list->size()) return false;
  const auto from_row = static_cast<std::size_t>(at);
  if (from_row == position) return true;  // already there: nothing to tell
  const RecordParent parent = parentOf(record);
  notify([&](RecordTreeObserver& o) { o.recordAboutToBeMoved(parent, from_row, position); });
  const auto from = list->begin() + at;
  const auto to = list->begin() + static_cast<long>(position);
  if (from < to)
    std::rotate(from, from + 1, to + 1);
  else
    std::rotate(to, from, from + 1);
  notify([&](RecordTreeObserver& o) { o.recordMoved(parent, from_row, position); });
  return true;
}

namespace {

// Beyond this many runs of adjacent rows a change is told as the whole
// stretch from the first row to the last going and what stays coming back:
// each run told alone would shift the rest of the list once per run.
constexpr std::size_t kMaxRunsToldAlone = 16;

std::size_t RunCount(const std::vector<std::size_t>& positions) {
  std::size_t runs = positions.empty() ? 0 : 1;
  for (std::size_t i = 1; i < positions.size(); ++i)
    if (positions[i] != positions[i - 1] + 1) ++runs;
  return runs;
}

}  // namespace

std::vector<std::unique_ptr<RecordNode>> RecordTree::takeRecords(RecordParent parent,
                                                                 const std::vector<std::size_t>& rows) {
  std::vector<std::unique_ptr<RecordNode>> taken;
  if (tableFor(parent) < 0 || rows.empty()) return taken;
  RecordList& list = parent.node ? rootListOf(parent.node)->records : parent.record->children_;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i] >= list.size() || (i > 0 && rows[i] <= rows[i - 1])) return taken;
  taken.resize(rows.size());
  if (RunCount(rows) > kMaxRunsToldAlone) {
    const std::size_t first = rows.front(), last = rows.back();
    std::vector<std::unique_ptr<RecordNode>> kept;
    kept.reserve(last - first + 1 - rows.size());
    notify([&](RecordTreeObserver& o) { o.recordsAboutToBeRemoved(parent, first, last); });
    for (std::size_t i = first, k = 0; i <= last; ++i) {
      if (k < rows.size() && rows[k] == i)
        taken[k++] = std::move(list[i]);
      else
        kept.push_back(std::move(list[i]));
    }
    list.erase(list.begin() + static_cast<long>(first), list.begin() + static_cast<long>(last) + 1);
    notify([&](RecordTreeObserver& o) { o.recordsRemoved(parent, first, last); });
    if (!kept.empty()) {
      const std::size_t end = first + kept.size() - 1;
      notify([&](RecordTreeObserver& o) { o.recordsAboutToBeInserted(parent, first, end); });
      for (std::size_t i = 0; i < kept.size(); ++i) kept[i]->rowHint_ = first + i;
      list.insert(list.begin() + static_cast<long>(first), std::make_move_iterator(kept.begin()),
                  std::make_move_iterator(kept.end()));
      notify([&](RecordTreeObserver& o) { o.recordsInserted(parent, first, end); });
    }
  } else {
    // From the last run to the first, so that the positions still to be told
    // stay as the caller counted them.
    std::size_t end = rows.size();
    while (end > 0) {
      std::size_t begin = end - 1;
      while (begin > 0 && rows[begin - 1] + 1 == rows[begin]) --begin;
      const std::size_t first = rows[begin], last = rows[end - 1];
      notify([&](RecordTreeObserver& o) { o.recordsAboutToBeRemoved(parent, first, last); });
      const auto from = list.begin() + static_cast<long>(first);
      const auto to = list.begin() + static_cast<long>(last) + 1;
      std::move(from, to, taken.begin() + static_cast<long>(begin));
      list.erase(from, to);
      notify([&](RecordTreeObserver& o) { o.recordsRemoved(parent, first, last); });
      end = begin;
    }
  }
  for (const auto& r : taken) {
    r->parentRecord_ = nullptr;
    r->rootNode_ = nullptr;
  }
  return taken;
}

void RecordTree::adopt(RecordParent parent, RecordNode& record, std::size_t position) {
  record.parentRecord_ = parent.record;
  record.rootNode_ = parent.record ? nullptr : parent.node;
  record.rowHint_ = position;
}

bool RecordTree::putRecords(RecordParent parent, std::vector<Placement>& placements) {
  const int table = tableFor(parent);
  if (table < 0 || placements.empty()) return placements.empty() && table >= 0;
  RecordList& list = parent.node ? rootListOf(parent.node)->records : parent.record->children_;
  const std::size_t finalSize = list.size() + placements.size();
  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < placements.size(); ++i) {
    const Placement& p = placements[i];
    if (!p.record || p.record->table_ != table || p.position >= finalSize) return false;
    if (i > 0 && p.position <= placements[i - 1].position) return false;
    positions.push_back(p.position);
  }
  if (RunCount(positions) > kMaxRunsToldAlone) {
    // The records now between the first and the last place go, and come back
    // merged with the new ones.
    const std::size_t first = positions.front(), last = positions.back();
    const std::size_t staying = last - first + 1 - placements.size();
    std::vector<std::unique_ptr<RecordNode>> merged;
    merged.reserve(last - first + 1);
    if (staying > 0) {
      const std::size_t end = first + staying - 1;
      notify([&](RecordTreeObserver& o) { o.recordsAboutToBeRemoved(parent, first, end); });
      std::vector<std::unique_ptr<RecordNode>> old(
          std::make_move_iterator(list.begin() + static_cast<long>(first)),
          std::make_move_iterator(list.begin() + static_cast<long>(end) + 1));
      list.erase(list.begin() + static_cast<long>(first), list.begin() + static_cast<long>(end) + 1);
      notify([&](RecordTreeObserver& o) { o.recordsRemoved(parent, first, end); });
      for (std::size_t i = first, k = 0, o = 0; i <= last; ++i)
        merged.push_back(k < placements.size() && placements[k].position == i
                             ? std::move(placements[k++].record)
                             : std::move(old[o++]));
    } else {
      for (Placement& p : placements) merged.push_back(std::move(p.record));
    }
    notify([&](RecordTreeObserver& o) { o.recordsAboutToBeInserted(parent, first, last); });
    for (std::size_t i = 0; i < merged.size(); ++i) adopt(parent, *merged[i], first + i);
    list.insert(list.begin() + static_cast<long>(first), std::make_move_iterator(merged.begin()),
                std::make_move_iterator(merged.end()));
    notify([&](RecordTreeObserver& o) { o.recordsInserted(parent, first, last); });
    placements.clear();
    return true;
  }
  // Run by run in ascending order: each run lands where it finally stands,
  // because every later record is still missing.
  std::size_t begin = 0;
  while (begin < placements.size()) {
    std::size_t end = begin + 1;
    while (end < placements.size() && placements[end].position == placements[end - 1].position + 1) ++end;
    const std::size_t first = placements[begin].position, last = placements[end - 1].position;
    notify([&](RecordTreeObserver& o) { o.recordsAboutToBeInserted(parent, first, last); });
    std::vector<std::unique_ptr<RecordNode>> run;
    run.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i) {
      adopt(parent, *placements[i].record, placements[i].position);
      run.push_back(std::move(placements[i].record));
    }
    list.insert(list.begin() + static_cast<long>(first), std::make_move_iterator(run.begin()),
                std::make_move_iterator(run.end()));
    notify([&](RecordTreeObserver& o) { o.recordsInserted(parent, first, last); });
    begin = end;
  }
  placements.clear();
  return true;
}

std::unique_ptr<RecordNode> RecordTree::makeRecord(int table, const FieldTexts& texts) const {
  if (table < 0 || table >= kMaxTables || !definition_.validTable(table) || !textsCover(table, texts))
    return nullptr;
  auto node = std::make_unique<RecordNode>();
  node->table_ = table;
  node->texts_ = texts;
  return node;
}

std::unique_ptr<RecordNode> RecordTree::copyRecord(const RecordNode& record) {
  auto copy = std::make_unique<RecordNode>();
  copy->table_ = record.table_;
  copy->texts_ = record.texts_;
  copy->children_.reserve(record.children_.size());
  for (std::size_t i = 0; i < record.children_.size(); ++i) {
    auto child = copyRecord(*record.children_[i]);
    child->parentRecord_ = copy.get();
    child->rowHint_ = i;
    copy->children_.push_back(std::move(child));
  }
  return copy;
}

bool RecordTree::isWithin(const RecordNode* record, const RecordNode* ancestor) {
  for (; record; record = record->parentRecord_)
    if (record == ancestor) return true;
  return false;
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
