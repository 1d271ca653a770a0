// The checks run before saving: everything that would make a saved image lose
// data without a word, or that the box would refuse. Driven by the template
// alone; nothing in the tree changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/DataDefinition.h"
#include "model/RecordTree.h"

namespace tavrenol {

// Where a record stands: the index of its root table's entry among the
// definition's root tables, then its position at each level down. Survives
// as long as nothing is inserted, removed or moved above it.
struct RecordPath {
  int rootEntry = -1;
  std::vector<std::size_t> rows;
  bool valid() const { return rootEntry >= 0 && !rows.empty(); }
  friend bool operator==(const RecordPath&, const RecordPath&) = default;
};

RecordPath PathOf(const RecordTree& tree, const RecordNode* record);
// The record at path, or nullptr when the tree no longer has one there.
RecordNode* RecordAt(const RecordTree& tree, const RecordPath& path);

enum class ProblemKind {
  OutOfRange,      // a number outside its field's "min-max" range
  NotAnOption,     // a choice text that is none of the field's options
  Empty,           // a shown field without text whose default has one (the record form refuses it)
  NotANumber,      // a number field whose text is no number, or too large for the field
  UniqueRepeated,  // a unique field's text repeated (ignoring case) under one parent
  TextTooLong,     // a text longer than its field: cut on saving
  TooManyRecords,  // a table holding more records than its capacity: the rest is left out
  ImageTooLarge,   // the image would exceed the template's largest image size
  // Not a problem of the image: a workbook export would give the record back
  // merged into the one before it (ReadBackProblems).
  MergedOnReadBack,
  // The channel plan (NumberProblems): the box shows one of two services
  // with one number, and lists a service without one after the others.
  NumberRepeated,  // two visible services with one number in one delivery system
  NumberMissing,   // a visible TV or radio service without a number (a warning)
};

struct Problem {
  ProblemKind kind = ProblemKind::Empty;
  int table = -1;  // -1 for the image as a whole
  std::string tableName;
  // The record at fault; for TooManyRecords the first record left out. None
  // for the image as a whole. Valid until the tree changes.
  const RecordNode* record = nullptr;
  RecordPath path;
  std::string label;  // the record's label
  int field = -1;     // -1 when the problem is not one field's
  std::string fieldName;
  std::string text;     // the field's text as it stands
  std::string message;  // what is wrong, in a sentence
  bool warning = false;  // worth a look, but nothing is lost or refused
};

// One line: table, record, field and what is wrong.
std::string FormatProblem(const Problem& problem);

// Every problem in tree order, record checks before table-wide ones.
std::vector<Problem> Validate(const DataDefinition& definition, const RecordTree& tree);

// Check Database's look at the channel numbers, per delivery system, in
// tree order: a number a visible service repeats, and (warnings) visible
// TV and radio services without one. Numbers outside their field's range
// are Validate's. Not part of the check before saving: neither loses data.
std::vector<Problem> NumberProblems(const DataDefinition& definition, const RecordTree& tree);

// Tables whose names agree in their first 31 characters are one table in
// the image and share its capacity: the first of them, and its capacity.
int ImageTableOf(const DataDefinition& definition, int table);
std::uint64_t ImageTableCapacity(const DataDefinition& definition, int table);

// The records a saved image leaves out for lack of room, per image table.
struct LeftOutRecords {
  int table = -1;  // the image table (ImageTableOf)
  std::string tableName;
  std::uint64_t capacity = 0;
  std::uint64_t inTree = 0;  // the records the tree holds for it
  // Left out because the table was full, in tree order, each with its path.
  std::vector<const RecordNode*> records;
  std::vector<RecordPath> paths;
  // Left out only because a record above them was.
  std::uint64_t withParent = 0;
  std::uint64_t total() const { return records.size() + withParent; }
};
std::vector<LeftOutRecords> RecordsLeftOut(const DataDefinition& definition, const RecordTree& tree);

// The records an export to a workbook and an import of it would merge into
// the record before them (FindMergedRows), one problem each, naming the
// worksheet rows.
std::vector<Problem> ReadBackProblems(const DataDefinition& definition, const RecordTree& tree);

// What the image for this tree takes, in bytes, as the library reports it for
// the tables a save would make (compressed blocks made as a save makes them);
// 0 when the library cannot make the image, whose save then says why.
std::uint64_t EstimateImageSize(const DataDefinition& definition, const RecordTree& tree);

}  // namespace tavrenol
