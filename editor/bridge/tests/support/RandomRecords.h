// Random records of any template, in the texts an open would produce, and a
// comparison of two record trees.
#pragma once

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "model/DataDefinition.h"
#include "model/FieldCodec.h"
#include "model/RecordTree.h"

namespace tavrenol::test {

inline int KeyFieldOf(const DataDefinition& def, int t) {
  const TableDefinition& table = def.tables[static_cast<std::size_t>(t)];
  return DataDefinition::chainLevel(t) == 0 ? table.labelField : table.keyField;
}

// Random bytes for numbers, short UTF-8 texts without colons for text fields,
// decoded and settled by one encode and decode.
inline FieldTexts RandomTexts(const DataDefinition& def, int t, std::mt19937& rng) {
  const TableDefinition& table = def.tables[static_cast<std::size_t>(t)];
  std::vector<FieldPlacement> places;
  LayoutFields(table.fields, &places);
  std::vector<std::uint8_t> bytes(kMaxRecordLength, 0);
  for (int i = 0; i < table.recordLength; ++i) bytes[static_cast<std::size_t>(i)] = std::uint8_t(rng());
  static const char* const kPieces[] = {"a", "Z", "7", " ", "-", "\xc3\xa9", "\xe2\x82\xac", "x", "Q"};
  for (std::size_t f = 0; f < table.fields.size(); ++f) {
    if (!table.fields[f].isText()) continue;
    const FieldPlacement& p = places[f];
    std::string text;
    const int wanted = 1 + int(rng() % std::uint32_t(p.size));
    while (true) {
      const std::string piece = kPieces[rng() % (sizeof kPieces / sizeof kPieces[0])];
      if (int(text.size() + piece.size()) > wanted) break;
      text += piece;
    }
    if (text.empty()) text = "n";
    std::memset(bytes.data() + p.offset, 0, static_cast<std::size_t>(p.size));
    std::memcpy(bytes.data() + p.offset, text.data(), text.size());
  }
  FieldTexts texts;
  DecodeRecord(def, t, bytes.data(), static_cast<std::size_t>(table.recordLength), texts);
  for (int round = 0; round < 2; ++round) {
    std::vector<std::uint8_t> again(kMaxRecordLength, 0);
    EncodeRecord(def, t, &texts, KeyFieldOf(def, t), again.data());
    FieldTexts settled;
    DecodeRecord(def, t, again.data(), static_cast<std::size_t>(table.recordLength), settled);
    texts = settled;
  }
  return texts;
}

// Up to maxPerParent random records under parent, recursively.
inline void FillRandom(const DataDefinition& def, RecordTree& tree, RecordParent parent, std::mt19937& rng,
                       int maxPerParent) {
  const int t = parent.record ? def.tables[static_cast<std::size_t>(tree.tableOf(parent.record))].childTable
                              : parent.node->rootTable;
  const int n = int(rng() % std::uint32_t(maxPerParent + 1));
  for (int i = 0; i < n; ++i) {
    if (RecordNode* added = tree.insertRecord(parent, RandomTexts(def, t, rng))) {
      FillRandom(def, tree, RecordParent(added), rng, maxPerParent);
    }
  }
}

inline void FillRandomTree(const DataDefinition& def, RecordTree& tree, std::mt19937& rng, int maxPerParent) {
  for (const RootTableEntry& root : def.rootTables)
    FillRandom(def, tree, RecordParent(root.node), rng, maxPerParent);
}

// Fields a save fills afresh: the row id and the parent-link words.
inline bool IsLinkField(const DataDefinition& def, int t, int field) {
  const TableDefinition& table = def.tables[static_cast<std::size_t>(t)];
  if (field == 0) return true;
  if (table.isRoot == 1) return false;
  if (field == table.parentLinkField) return true;
  return DataDefinition::chainLevel(t) == 2 && field == 2 * table.parentLinkField;
}

// One line per record, depth-first, indented by depth; with ignoreLinks the
// row id and parent-link texts are left out.
inline void Describe(const DataDefinition& def, const RecordTree& tree, const RecordList& records, int depth,
                     bool ignoreLinks, std::vector<std::string>& out) {
  for (const auto& r : records) {
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line += std::to_string(r->table()) + ":";
    for (std::size_t f = 0; f < r->texts().size(); ++f) {
      if (ignoreLinks && IsLinkField(def, r->table(), int(f))) continue;
      line += "|" + r->texts()[f];
    }
    out.push_back(line);
    Describe(def, tree, r->children(), depth + 1, ignoreLinks, out);
  }
}

inline std::vector<std::string> Describe(const DataDefinition& def, const RecordTree& tree,
                                         bool ignoreLinks = true) {
  std::vector<std::string> out;
  for (const RootTableEntry& root : def.rootTables) {
    out.push_back("root " + std::to_string(root.table));
    Describe(def, tree, tree.children(RecordParent(root.node)), 1, ignoreLinks, out);
  }
  return out;
}

inline std::size_t CountRecords(const RecordList& records) {
  std::size_t n = records.size();
  for (const auto& r : records) n += CountRecords(r->children());
  return n;
}

}  // namespace tavrenol::test
