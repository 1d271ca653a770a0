// tavrenol-cli diff: two files of any kind the editor opens, compared
// record by record (quality/Compare.h), and the canonical dump that lets a
// version-control system compare images line by line.
#pragma once

#include <iosfwd>

#include "cli/CliOptions.h"
#include "model/RecordTree.h"
#include "quality/Compare.h"

namespace tavrenol::cli {

// Exit status as diff(1) gives it: 0 the same, 1 different, 2 trouble.
int RunDiff(const CliOptions& options, std::ostream& out, std::ostream& err);

// The comparison as readable text: each changed record under the records
// above it, then a summary line per level.
void WriteComparisonText(const Comparison& comparison, std::ostream& out);
// One row per changed field and one per other change: change, level, system,
// delivery record, transponder, service, field, before, after.
void WriteComparisonCsv(const Comparison& comparison, std::ostream& out);
// {"same": ..., "counts": {...}, "changes": [...]}.
void WriteComparisonJson(const Comparison& comparison, std::ostream& out);

// Every record on a line of its own, records of one parent sorted by their
// identity rather than by row: "<path> | #<place> | <field>=<text> | ...".
// A record's place among its siblings is the only thing a reorder changes.
void WriteCanonicalDump(const RecordTree& tree, std::ostream& out, bool human);

}  // namespace tavrenol::cli
