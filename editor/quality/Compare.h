// Comparing two documents of one template: which delivery records,
// transponders and services were added, removed or changed (each field with
// its old and new text as the list shows it), which services moved to
// another transponder and which were renumbered: their channel number
// changed or, where neither document numbers them, their place among their
// transponder's services (only those that left a longest run of the old
// order, so one service moved up is one renumbering). Records are paired by the
// identity rules (model/Identity.h), never by row or position, so two
// files holding the same records in another order compare as the same
// except for the numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "exchange/FileKinds.h"
#include "model/DataDefinition.h"
#include "model/Identity.h"
#include "model/Outcome.h"
#include "model/RecordTree.h"

namespace tavrenol {

// A record's change; one record may carry several (changed and moved).
enum class ChangeKind : unsigned {
  Added = 1u << 0,
  Removed = 1u << 1,
  Changed = 1u << 2,
  Moved = 1u << 3,
  Renumbered = 1u << 4,
};
inline constexpr ChangeKind kChangeKinds[] = {ChangeKind::Added, ChangeKind::Removed, ChangeKind::Changed,
                                              ChangeKind::Moved, ChangeKind::Renumbered};
inline constexpr unsigned kAllChangeKinds = 0x1F;

// The levels of the compared tree. Tables below services count as services.
enum class CompareLevel { Delivery = 0, Transponder = 1, Service = 2 };
inline constexpr int kCompareLevels = 3;

// One field that differs, in the texts the list shows (human or stored).
struct FieldDifference {
  int field = -1;
  std::string name;
  std::string before;
  std::string after;
};

// A record of either document that differs, or that stands above one that
// does (kinds 0): the entries form the tree the window shows.
struct CompareEntry {
  int parent = -1;  // index of the entry above, -1 at the top
  CompareLevel level = CompareLevel::Delivery;
  int table = -1;
  const OutlineNode* system = nullptr;  // the delivery system's outline node
  const RecordNode* first = nullptr;    // in the first document; null when added
  const RecordNode* second = nullptr;   // in the second; null when removed
  unsigned kinds = 0;                   // ChangeKind bits
  std::string label;                    // as the tree shows it, the second document's when present
  std::vector<FieldDifference> fields;  // changed fields, the number field left to renumbered
  std::string movedFrom;                // moved: the first document's transponder
  std::string numberBefore, numberAfter;
  bool has(ChangeKind k) const { return (kinds & static_cast<unsigned>(k)) != 0; }
};

struct CompareCounts {
  // [level][kind index in kChangeKinds]
  std::array<std::array<int, 5>, kCompareLevels> byLevel{};
  int of(CompareLevel level, ChangeKind kind) const;
  int total() const;
};

struct CompareOptions {
  double toleranceMHz = kDefaultToleranceMHz;
  bool human = true;  // field texts as a person reads them; false: as stored
};

struct Comparison {
  // Parents before their children; within a parent, the second document's
  // order, then what only the first document holds.
  std::vector<CompareEntry> entries;
  CompareCounts counts;
  const RecordTree* first = nullptr;  // the trees compared, which the entries point into
  const RecordTree* second = nullptr;
  bool same() const { return counts.total() == 0; }
};

// Both trees are of one definition.
Comparison CompareTrees(const RecordTree& first, const RecordTree& second,
                        const CompareOptions& options = {});

// Reads any file the editor opens (an image, a list, a workbook, a scan
// table or channel list, by the table of file kinds) into tree, which must be
// empty and attached. Lists are read leniently: skipped, when given, receives
// what was left out. message says why the file could not be read.
Outcome ReadDocumentFile(const DataDefinition& definition, RecordTree& tree, const std::string& path,
                         std::vector<SkippedListRecord>* skipped = nullptr);

// "added", "removed", "changed", "moved", "renumbered": the words of the
// machine-read forms (CSV, JSON), never translated.
const char* ChangeKindKey(ChangeKind kind);
// "delivery", "transponder", "service".
const char* CompareLevelKey(CompareLevel level);

// The path of an entry from its delivery record down: the labels of it and
// the entries above it.
std::vector<std::string> EntryPath(const Comparison& comparison, std::size_t index);

}  // namespace tavrenol
