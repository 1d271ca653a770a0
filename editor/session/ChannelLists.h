// One delivery system's records written as a channel list (a VDR
// channels.conf or a DVBv5 channel file): which system, what the format
// cannot hold, and the safe replacement of the file. The window's Export
// and Save As and the command-line tool share these; each says the outcome
// in its own words.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "exchange/broadcast/BroadcastFields.h"
#include "exchange/broadcast/BroadcastImport.h"
#include "model/Outcome.h"
#include "model/RecordTree.h"

namespace tavrenol {

class EditorSession;

// Which delivery system a channel list would hold.
struct ChannelListChoice {
  DeliveryFamily family = DeliveryFamily::None;  // None: no system chosen
  std::vector<DeliveryFamily> holding;           // the systems considered that hold records
  // Transponders of the chosen system without services (only counted for
  // a VDR list, whose lines are services and have no place for them).
  std::size_t bareTransponders = 0;
};

// Among the delivery systems that hold records (only requested, unless it is
// None), the one the preferred node belongs to, or else the only one.
ChannelListChoice ChooseChannelListSystem(const DataDefinition& definition, const RecordTree& tree,
                                          BroadcastFormat format,
                                          DeliveryFamily requested = DeliveryFamily::None,
                                          RecordParent preferred = {});

// "satellite", "terrestrial", "cable".
const char* DeliveryFamilyWord(DeliveryFamily family);

// Transponders of the chain that hold no service.
std::size_t TranspondersWithoutServices(const RecordTree& tree, const BroadcastChain& chain);

// Writes the family's records to path in format, replacing path only with a
// complete file.
struct ChannelListWrite : Outcome {
  enum class Stage { Written, Prepare, Export, Commit };
  Stage failedAt = Stage::Written;  // where it failed; message says why
  int entries = 0;
  std::vector<NotKept> notKept;  // what the format could not hold
};
ChannelListWrite WriteChannelList(const DataDefinition& definition, const RecordTree& tree,
                                  DeliveryFamily family, const std::string& path, BroadcastFormat format);

// What a written channel list holds and what it could not, in the words
// both the window and the command line give: "Written: 80 satellite entries
// (VDR); not kept: Pilot (3 records)".
std::string DescribeChannelListWrite(const ChannelListWrite& write, DeliveryFamily family,
                                     BroadcastFormat format);

// The window's export: the records of the delivery system the current node
// belongs to (or of the only one that holds records); transponders a VDR
// list cannot hold are named and the person chooses whether to write the
// rest; path empty asks for a file. The status says what was written.
// True when a file was written.
bool ExportChannelList(EditorSession& session, BroadcastFormat format, const std::string& path = {});

}  // namespace tavrenol
