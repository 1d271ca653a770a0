// Database images through the Quellstore library: an open copies every record
// of the image into the record tree, a save writes the tree as a new image.
// The library lives only inside one call. Nothing here talks to the person:
// each call returns what happened, and the caller shows it.
#pragma once

#include <qs_svr_db.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/DataDefinition.h"
#include "model/RecordTree.h"

namespace tavrenol {

enum class BridgeFailure {
  None,
  LibraryNotStarted,   // QS_SVR_DB_Init refused
  StorageRefused,      // argument: the storage name
  TableNotCreated,     // argument: the table name (create or add refused)
  TableBlockMissing,   // recovery gave -1; argument: the table name
  RecordSizeMismatch,  // recovery gave the size-mismatch status; argument: the table name
  CapacityExceeded,    // recovery gave the capacity status; argument: the table name
  TableNotRecovered,   // any other recovery status; argument: the table name
  NothingToShow,       // no root table received a tree item; argument: the path
  ImageNotWritten,     // the image could not be written and put in place; argument: the path
};

struct BridgeResult {
  BridgeFailure failure = BridgeFailure::None;
  std::string argument;
  // "Imported Tables: ..." or "Saved Tables: ..." on success.
  std::string summary;
  // Open: the first root table's outline node that received a tree item.
  const OutlineNode* firstFilled = nullptr;
  // Why it failed, as far as can be told: the system's error text, or what
  // is wrong in the file ("block 1 (\"TP\") fails its CRC check"). Empty
  // when nothing more is known.
  std::string cause;
  bool ok() const { return failure == BridgeFailure::None; }
};

// The attribute records an open or a save hands the library, from the
// template's first table (library limits, storage) and from each table.
// path must outlive the storage: the library keeps the pointer.
QS_DB_INIT_ATTR InitAttr(const DataDefinition& definition);
QS_DB_STORAGE_ATTR StorageAttr(const DataDefinition& definition, const std::string& path);
QS_DB_TABLE_ATTR TableAttr(const TableDefinition& t);

// The library's table handle of every table of the definition, by index,
// during one open or save (tables with equal names share one handle).
using LibraryTables = std::vector<void*>;

// How a library record is linked: the little-endian word at offset (the row
// id at 0, the parent's at 4 x the table's parent-link field). Bytes past
// length read as zero.
std::uint32_t RecordWord(const std::uint8_t* record, std::size_t length, std::size_t offset);
// True when the table's records belong only to the parent their link word
// names; otherwise every record belongs to every parent.
bool FiltersByParent(const TableDefinition& t);
// The link word a root table's records carry, as its template declares it.
std::uint32_t RootParentValue(const TableDefinition& t);

// Reads the records of parent's table (the root table of an outline node, or
// the child table of a record) into the tree, recursively into child tables.
// Each library table is read once and grouped by parent-link word, so a whole
// open is linear in the number of records. Keep one reader per open.
class TableRecordReader {
 public:
  TableRecordReader(const DataDefinition& definition, const LibraryTables& tables, RecordTree& tree);
  ~TableRecordReader();
  TableRecordReader(const TableRecordReader&) = delete;
  TableRecordReader& operator=(const TableRecordReader&) = delete;

  void ReadTableRecords(RecordParent parent, std::uint32_t parentValue);

 private:
  struct Group;
  const Group& groupFor(int table);

  const DataDefinition& definition_;
  const LibraryTables& tables_;
  RecordTree& tree_;
  std::vector<std::unique_ptr<Group>> groups_;
};

// Inserts the records under parent into their library table in tree order,
// recursively, filling each record's parent-link words from the row ids the
// library hands out. Records that do not fit are left out.
class TableRecordWriter {
 public:
  TableRecordWriter(const DataDefinition& definition, const LibraryTables& tables, const RecordTree& tree);
  void WriteTableRecords(RecordParent parent, std::uint32_t parentRowId);

 private:
  const DataDefinition& definition_;
  const LibraryTables& tables_;
  const RecordTree& tree_;
  // The delivery record's row id, set by each transponder-level record and
  // written into its services.
  std::uint32_t deliveryRowId_ = 0;
};

// Reads every root table's records, and theirs below, from the library
// tables of one open into the (empty) tree.
using RecordsReader = void (*)(const DataDefinition& definition, const LibraryTables& tables,
                               RecordTree& tree);
// The reader an open uses: a TableRecordReader over every root table.
void ReadAllRecords(const DataDefinition& definition, const LibraryTables& tables, RecordTree& tree);

// Opens the image at path and appends its records to the (empty) tree with
// read. On a failure the tree is left empty.
BridgeResult OpenImage(const DataDefinition& definition, RecordTree& tree, const std::string& path,
                       RecordsReader read = &ReadAllRecords);

// Writes the tree as an image at path. The new image is written completely
// beside path, flushed to disk and only then renamed over it, so any failure
// leaves the old file as it was.
BridgeResult SaveImage(const DataDefinition& definition, const RecordTree& tree, const std::string& path);

// The length of the image SaveImage would write for the tree now, as the
// library makes it (compressed blocks included, so the figure is exact);
// nothing is written and the library's texts are dropped. Empty when the
// library cannot make the image (it does not start with the template's
// limits, a table is refused, a block does not compress): a save says why.
std::optional<std::uint64_t> SavedImageSize(const DataDefinition& definition, const RecordTree& tree);

}  // namespace tavrenol
