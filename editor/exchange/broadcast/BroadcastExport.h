// A delivery system's records written as a DVBv5 channel file or a VDR
// channels.conf through the DVB library's writers, so that the database
// can be checked with the standard Linux DVB tools.
#pragma once

#include <string>

#include "exchange/broadcast/BroadcastImport.h"
#include "model/Outcome.h"

namespace tavrenol {

// The records of one delivery system's chain in the neutral form, read
// back through the same roles the import fills. Satellites give their
// position as the source ("S19.2E").
BroadcastList RecordsToBroadcastList(const DataDefinition& definition, const RecordTree& tree,
                                     DeliveryFamily family);

// message: why not, when not ok.
struct BroadcastExportResult : Outcome {
  int entries = 0;  // entries (lines or sections) written
};

// format: BroadcastFormat::Dvbv5 or BroadcastFormat::Vdr. Lost on the way:
// CA ids (the library's entries have none; scrambled services are written
// as free), stream types, teletext and PCR PIDs; in DVBv5 files a "]" in a
// name (written as ")"); in VDR files transponders without services, PLP
// ids and channel numbers (the library's writer has no place for them).
BroadcastExportResult ExportBroadcastList(const DataDefinition& definition, const RecordTree& tree,
                                          DeliveryFamily family, const std::string& path,
                                          BroadcastFormat format);

}  // namespace tavrenol
