// What every list import must leave, whatever the bytes: a result that
// keeps its contract and records that the codec can store.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "exchange/CodePage.h"
#include "exchange/Exchange.h"
#include "model/FieldCodec.h"
#include "model/RecordTree.h"
#include "model/TemplateLoader.h"

namespace tavrenol::fuzz {

inline const DataDefinition& DefaultDefinition() {
  static DataDefinition* def = [] {
    auto* d = new DataDefinition;
    if (!LoadTemplate(DEFAULT_TEMPLATE, *d).ok) std::abort();
    return d;
  }();
  return *def;
}

inline void CheckRecord(const DataDefinition& def, const RecordNode& record) {
  const TableDefinition& table = def.tables[static_cast<std::size_t>(record.table())];
  if (record.texts().size() != table.fields.size()) std::abort();
  for (const std::string& text : record.texts())
    if (!IsValidUtf8(text)) std::abort();
  std::array<std::uint8_t, kMaxRecordLength> buffer{};
  const int key = DataDefinition::chainLevel(record.table()) == 0 ? table.labelField : table.keyField;
  if (EncodeRecord(def, record.table(), &record.texts(), key, buffer.data()) != table.recordLength)
    std::abort();
  for (const auto& child : record.children()) CheckRecord(def, *child);
}

inline void CheckImport(const DataDefinition& def, const RecordTree& tree, const ImportResult& r) {
  switch (r.end) {
    case ImportResult::End::Nothing:
      std::abort();  // the default template always has what the imports need
    case ImportResult::End::Stopped:
    case ImportResult::End::Abandoned:
      if (r.message.empty() || !r.summary.empty()) std::abort();
      break;
    case ImportResult::End::Completed:
      // A message only says how many records past the tables' room were
      // left out.
      if (!std::string_view(r.summary).starts_with("Imported Tables: ")) std::abort();
      if (!r.message.empty() && r.message.find("left out.") == std::string::npos) std::abort();
      break;
  }
  if (!IsValidUtf8(r.message) || !IsValidUtf8(r.summary)) std::abort();
  for (const auto& record : tree.recordsOf(0)) CheckRecord(def, *record);
}

}  // namespace tavrenol::fuzz
