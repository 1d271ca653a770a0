// When a record of one document is the same record in another, for the
// comparison and the canonical dump: delivery records by orbital position
// (satellites) or country and name; transponders by frequency within the
// tolerance, polarisation and stream, within their delivery record; services
// by original network, transport stream and service id, then by name within
// their service type. Each rule reads field roles, never positions.
#pragma once

#include <cstdint>
#include <string>

#include "model/DataDefinition.h"
#include "model/RecordTree.h"

namespace tavrenol::compare_identity {

// Records with equal keys are one delivery record.
std::string DeliveryKey(const DataDefinition& definition, const RecordNode& record);

// What a transponder is tuned by. Two carriers are one when their bands
// are equal and their frequencies lie within the tolerance.
struct Carrier {
  std::int64_t hz = -1;  // -1: the record gives no frequency
  std::string band;      // polarisation and stream
};
Carrier CarrierOf(const DataDefinition& definition, const RecordNode& record);

// A service's ids with its transponder's network and stream ids; empty when
// the transponder names neither (0 or no field), which leaves the service
// id alone meaningful only within its own transponder.
std::string ServiceIdKey(const DataDefinition& definition, const RecordNode& transponder,
                         const RecordNode& service);
// The service id alone; empty when the table has none.
std::string ServiceNumberKey(const DataDefinition& definition, const RecordNode& service);
// The name (trimmed, ignoring case) within the service type.
std::string ServiceNameKey(const DataDefinition& definition, const RecordNode& service);

// A text that sorts records of one parent by identity: numbers padded so
// that they sort as numbers. Equal keys keep the records' own order.
std::string SortKey(const DataDefinition& definition, const RecordNode* parent, const RecordNode& record);

}  // namespace tavrenol::compare_identity
