// Every record of a record tree as the editor's list shows it, table by table,
// in a form a pipeline can diff: nothing in it depends on row ids or on the
// file the records came from.
#pragma once

#include <iosfwd>
#include <string>

#include "model/RecordTree.h"

namespace tavrenol::cli {

enum class DumpFormat { Csv, Json };

// One section per table of the template, in table order. Within a section the
// records stand in tree order, numbered from 1; a record's parent is its root
// table's outline node or "<parent table>#<number>".
//
// CSV: each section begins with its header line (table, record, parent and the
// shown fields' names); sections are separated by an empty line; fields are
// quoted as RFC 4180 asks (quotes doubled; fields with a comma, quote or line
// break enclosed in quotes). JSON: one document {"tables": [...]}.
// With human, each field reads as a person reads it (degrees, MHz, kS/s,
// choice names; session/DisplayRules.h) instead of its stored text.
void WriteDump(const RecordTree& tree, DumpFormat format, std::ostream& out, bool human = false);

// RFC 4180: the field as it stands, or enclosed in quotes with quotes doubled.
std::string CsvField(const std::string& text);
// A JSON string literal; bytes that are not UTF-8 become U+FFFD.
std::string JsonString(const std::string& text);

}  // namespace tavrenol::cli
