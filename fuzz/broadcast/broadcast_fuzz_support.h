// What reading and importing a broadcast list must leave, whatever the
// bytes: a list whose indexes hold, records the codec can store, and
// records that read back into a list whose indexes hold.
#pragma once

#include <cstdlib>

#include "../lists/list_fuzz_support.h"
#include "exchange/broadcast/BroadcastExport.h"

namespace tavrenol::fuzz {

inline void CheckList(const BroadcastList& list, int lines) {
  if (!list.ok && list.message.empty()) std::abort();
  if (!IsValidUtf8(list.message)) std::abort();
  for (const BroadcastService& s : list.services) {
    if (s.transponder >= list.transponders.size()) std::abort();
    if (!IsValidUtf8(s.name) || !IsValidUtf8(s.provider)) std::abort();
    if (lines >= 0 && (s.line < 0 || s.line > lines)) std::abort();
  }
  for (const LeftOutLine& l : list.leftOut)
    if (l.reason.empty() || (lines >= 0 && (l.line < 0 || l.line > lines))) std::abort();
}

inline void CheckBroadcastImport(const BroadcastList& list) {
  const DataDefinition& def = DefaultDefinition();
  RecordTree tree(def);
  tree.reset();
  const BroadcastImportResult r = ImportBroadcastList(def, tree, list);
  if (r.message.empty() || !IsValidUtf8(r.message)) std::abort();
  if (!r.imported && tree.hasRecords()) std::abort();
  if (r.leftOut.size() < list.leftOut.size()) std::abort();
  for (const RootTableEntry& root : def.rootTables)
    for (const auto& record : tree.recordsOf(root.table)) CheckRecord(def, *record);
  // The way back to the neutral form, as the export takes it.
  for (DeliveryFamily family :
       {DeliveryFamily::Satellite, DeliveryFamily::Terrestrial, DeliveryFamily::Cable})
    CheckList(RecordsToBroadcastList(def, tree, family), -1);
}

}  // namespace tavrenol::fuzz
