// The editor's document: every record as texts, under its root table's
// outline node or under its parent record.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "model/DataDefinition.h"
#include "model/FieldCodec.h"

namespace tavrenol {

class RecordNode;
using RecordList = std::vector<std::unique_ptr<RecordNode>>;

class RecordNode {
 public:
  int table() const { return table_; }
  const FieldTexts& texts() const { return texts_; }
  const RecordList& children() const { return children_; }
  // The parent record, or nullptr for a record of a root table.
  RecordNode* parentRecord() const { return parentRecord_; }
  // For a record of a root table: the outline node it hangs under.
  const OutlineNode* rootNode() const { return rootNode_; }

 private:
  friend class RecordTree;
  int table_ = 0;
  FieldTexts texts_;
  RecordList children_;
  RecordNode* parentRecord_ = nullptr;
  const OutlineNode* rootNode_ = nullptr;
  // Where the record last stood among its siblings; checked before use.
  mutable std::size_t rowHint_ = 0;
};

// A place records can be appended to: a root table's outline node, or a
// record whose table has a child table.
struct RecordParent {
  const OutlineNode* node = nullptr;
  RecordNode* record = nullptr;
  RecordParent() = default;
  RecordParent(const OutlineNode* n) : node(n) {}  // NOLINT: a parent is either
  RecordParent(RecordNode* r) : record(r) {}       // NOLINT
  bool valid() const { return node || record; }
  friend bool operator==(const RecordParent& a, const RecordParent& b) {
    return a.node == b.node && a.record == b.record;
  }
};

// What changed in a RecordTree, told finely enough that a view's item model
// can follow every edit without rebuilding. Each change comes as a pair: the
// "about to" call while the tree is still as it was, the other once it has
// changed. Row ranges are inclusive positions among the parent's records.
class RecordTreeObserver {
 public:
  virtual ~RecordTreeObserver() = default;

  virtual void recordsAboutToBeInserted(RecordParent /*parent*/, std::size_t /*first*/,
                                        std::size_t /*last*/) {}
  virtual void recordsInserted(RecordParent /*parent*/, std::size_t /*first*/, std::size_t /*last*/) {}
  // A removed record takes its descendants with it; no events come for them.
  virtual void recordsAboutToBeRemoved(RecordParent /*parent*/, std::size_t /*first*/, std::size_t /*last*/) {
  }
  virtual void recordsRemoved(RecordParent /*parent*/, std::size_t /*first*/, std::size_t /*last*/) {}
  // One record moves, with its subtree, from position from to position to
  // (both as counted before the move; to is also its final position).
  virtual void recordAboutToBeMoved(RecordParent /*parent*/, std::size_t /*from*/, std::size_t /*to*/) {}
  virtual void recordMoved(RecordParent /*parent*/, std::size_t /*from*/, std::size_t /*to*/) {}
  virtual void textsChanged(RecordParent /*parent*/, std::size_t /*row*/) {}
  // Every record goes; the outline stays.
  virtual void recordsAboutToBeCleared() {}
  virtual void recordsCleared() {}
  // The outline itself is replaced or dropped (see RecordTree::attached()).
  virtual void treeAboutToBeReset() {}
  virtual void treeReset() {}
};

// The tree refers to the definition's outline: call reset() whenever the
// definition is replaced, and detach() before it changes.
class RecordTree {
 public:
  explicit RecordTree(const DataDefinition& definition);

  RecordTree(const RecordTree&) = delete;
  RecordTree& operator=(const RecordTree&) = delete;

  // Rebuilds the (empty) root lists from the definition's root tables.
  void reset();
  // Forgets every record and every outline node; used while the definition
  // is being replaced.
  void detach();
  // True between reset() and detach(): only then may a reader walk the
  // definition's outline.
  bool attached() const { return attached_; }

  // Observers are told of every change until they are removed; the tree does
  // not own them. Adding or removing one from inside a notification is
  // allowed (a removed observer hears nothing more).
  void addObserver(RecordTreeObserver* observer);
  void removeObserver(RecordTreeObserver* observer);

  // Removes every record under every root table.
  void clearRecords();
  // Replaces every record with source's, leaving source empty: a document
  // read aside goes in only once the whole read has succeeded. Both trees
  // must be attached to this tree's definition; false (nothing changes)
  // otherwise. Observers hear it as the records being cleared.
  bool replaceRecords(RecordTree& source);

  // Appends a record to parent. Returns the record when its table has a child
  // table, nullptr when it is a leaf or the insertion is refused (bad parent,
  // table outside 0..59, texts missing the label or key field). created, when
  // given, receives the new record in both successful cases.
  RecordNode* insertRecord(RecordParent parent, const FieldTexts& texts, RecordNode** created = nullptr);
  // As insertRecord, directly after sibling under the same parent.
  RecordNode* insertRecordAfter(RecordNode* sibling, const FieldTexts& texts, RecordNode** created = nullptr);
  // Removes the record with all its descendants. Returns false for a record
  // not in the tree.
  bool removeRecord(RecordNode* record);
  // Replaces the record's texts; refused when they miss the label or key field.
  bool setTexts(RecordNode* record, const FieldTexts& texts);
  // Moves the record with its subtree to position among its siblings.
  bool moveRecord(RecordNode* record, std::size_t position);

  // Takes records out of parent's list with their subtrees and hands them to
  // the caller, who may put them back later: the very nodes, so pointers to
  // them stay valid. rows are positions among parent's records, ascending
  // and distinct; the result follows their order. Observers hear one removal
  // per run of adjacent rows; with many runs, the removal of the whole
  // stretch from the first row to the last and the insertion of the records
  // of it that stay. Nothing is taken (empty result) when a row is
  // out of range or out of order.
  std::vector<std::unique_ptr<RecordNode>> takeRecords(RecordParent parent,
                                                       const std::vector<std::size_t>& rows);
  // A record with the position it is to have among parent's records once all
  // are placed.
  struct Placement {
    std::size_t position = 0;
    std::unique_ptr<RecordNode> record;
  };
  // Puts detached records (taken, or made by copyRecord) under parent, each at
  // its position; positions ascending and distinct. Refused, leaving both the
  // tree and placements as they were, when a record is not of parent's child
  // table or a position lies beyond the list. Observers hear one insertion per
  // run of adjacent positions; with many runs, the removal of the records
  // between the first and the last place and the insertion of that whole
  // stretch, merged. On success the placements are emptied.
  bool putRecords(RecordParent parent, std::vector<Placement>& placements);
  // A detached record of table with these texts and no children, for
  // putRecords; nullptr when the texts miss the label or key field.
  std::unique_ptr<RecordNode> makeRecord(int table, const FieldTexts& texts) const;
  // A detached deep copy of a record and its subtree.
  static std::unique_ptr<RecordNode> copyRecord(const RecordNode& record);
  // True when record is ancestor or one of its descendants.
  static bool isWithin(const RecordNode* record, const RecordNode* ancestor);
  // The table whose records hang under parent in a tree of definition: a
  // root outline node's root table, a record's child table; -1 when there is
  // none or it lies outside the definition.
  static int childTableOf(const DataDefinition& definition, RecordParent parent);
  // The same in this tree, where an outline node must also be one of its
  // root lists (a detached tree has none).
  int childTableOf(RecordParent parent) const { return tableFor(parent); }

  const RecordList& children(RecordParent parent) const;
  RecordParent parentOf(const RecordNode* record) const;
  int tableOf(const RecordNode* record) const { return record ? record->table_ : -1; }
  std::string label(const RecordNode* record) const;
  std::string keyText(const RecordNode* record) const;
  FieldTexts shownTexts(const RecordNode* record) const;
  // True when the record is a tree item (its table has a child table).
  bool shownInTree(const RecordNode* record) const;
  // The records of the root table with this table index, in order.
  const RecordList& recordsOf(int rootTable) const;
  // True when some root table has a record.
  bool hasRecords() const;
  // The record's position among its siblings; -1 for a record not in the
  // tree. Usually constant time.
  long rowOf(const RecordNode* record) const;

  const DataDefinition& definition() const { return definition_; }

 private:
  struct RootList {
    const OutlineNode* node = nullptr;
    int table = -1;
    RecordList records;
  };

  RootList* rootListOf(const OutlineNode* node);
  const RootList* rootListOf(const OutlineNode* node) const;
  int tableFor(RecordParent parent) const;
  bool textsCover(int table, const FieldTexts& texts) const;
  RecordNode* insertAt(RecordParent parent, std::size_t position, const FieldTexts& texts,
                       RecordNode** created);
  RecordList* listOf(const RecordNode* record) const;
  static void adopt(RecordParent parent, RecordNode& record, std::size_t position);
  template <typename Call>
  void notify(Call call);

  const DataDefinition& definition_;
  std::vector<RootList> roots_;
  bool attached_ = false;
  std::vector<RecordTreeObserver*> observers_;
  int notifying_ = 0;
};

}  // namespace tavrenol
