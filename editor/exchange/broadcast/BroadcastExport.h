// A delivery system's records written as a channel list or scan table (a
// VDR channels.conf by our own writer, the others through the DVB library),
// so that the database can be checked with the standard Linux DVB tools.
#pragma once

#include <string>
#include <vector>

#include "exchange/broadcast/BroadcastFields.h"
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
  // What the format could not hold, as FieldsNotKept names it, and what the
  // writer had to leave out (transponders without services in a list of
  // services, names cut short, channel numbers given twice).
  std::vector<NotKept> notKept;
};

// format: DVBv5, VDR, legacy scan table (Channel) or zap list. The file at
// path is replaced only by a complete one: a failed write (a full disk, a
// file-size limit) is reported and leaves it as it was.
BroadcastExportResult ExportBroadcastList(const DataDefinition& definition, const RecordTree& tree,
                                          DeliveryFamily family, const std::string& path,
                                          BroadcastFormat format);

}  // namespace tavrenol
