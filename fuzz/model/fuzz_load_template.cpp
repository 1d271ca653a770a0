// Arbitrary bytes as a data template. Whatever loads must also lay out,
// decode and encode its records inside their bounds.
#include <array>
#include <cstdint>
#include <cstdlib>

#include "model/FieldCodec.h"
#include "model/RecordTree.h"
#include "model/TemplateLoader.h"

using namespace tavrenol;

// Loads the input as a template and then holds the result to its bounds. It decodes and encodes
// one record per table and inserts an empty record under every root table.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DataDefinition def;
  RecordTree tree(def);
  // The lambda, which detaches the tree from def, is handed to the loader to call.
  const TemplateLoadResult r =
      LoadTemplateFromMemory(reinterpret_cast<const char*>(data), size, def, [&] { tree.detach(); });
  tree.reset();
  if (!r.ok) {
    // A failed load must leave no tables behind and must give a message.
    if (def.tableCount != 0 || r.message.empty()) std::abort();
    return 0;
  }
  if (def.tableCount < 1 || def.tableCount > kMaxTables || def.rootTables.empty() ||
      def.rootTables.size() > static_cast<std::size_t>(kMaxRootTables))
    std::abort();
  std::array<std::uint8_t, kMaxRecordLength> buffer{};
  for (int t = 0; t < def.tableCount; ++t) {
    const TableDefinition& table = def.tables[static_cast<std::size_t>(t)];
    if (table.recordLength < 0 || table.recordLength > kMaxRecordLength) std::abort();
    // A record made of the input's own bytes.
    const std::size_t n = std::min<std::size_t>(size, static_cast<std::size_t>(table.recordLength));
    FieldTexts texts;
    if (DecodeRecord(def, t, data, n, texts) != 1 || texts.size() != table.fields.size()) std::abort();
    if (EncodeRecord(def, t, &texts, table.keyField, buffer.data()) != table.recordLength) std::abort();
  }
  for (const RootTableEntry& root : def.rootTables) {
    const TableDefinition& table = def.tables[static_cast<std::size_t>(root.table)];
    FieldTexts texts(table.fields.size());
    RecordNode* node = tree.insertRecord(root.node, texts);
    // The child gets 64 empty texts, whatever the child table's field count.
    if (node && table.hasChildTable()) tree.insertRecord(node, FieldTexts(64));
  }
  return 0;
}
