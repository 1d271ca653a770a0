// Scan tables and channel lists (read into BroadcastList) mapped into
// records through the template's field roles.
//
// Which chain takes a delivery system: among the root tables, the first
// whose tables carry the telling roles (satellite: longitude on the delivery
// table or polarization on the transponder table; terrestrial: bandwidth,
// transmission_mode, guard_interval or plp_id on the transponder table;
// cable: symbol_rate without polarization or bandwidth). A template without
// roles falls back to root tables named "Satellite", "Terrestrial", "Cable".
//
// Records are matched by the identity rules (model/Identity.h), and only
// against records that were there before the import, so that every distinct
// entry of one list comes in. Delivery records: a satellite is found by its
// orbital position (from the line's source "S19.2E", else the options, else
// the file name "Astra-19.2E") and created under the file's name; a
// terrestrial region or cable network by its country and name, "de-Berlin"
// giving the country code "de" and the name "Berlin" when the table has a
// country_code field. A new record whose name another one of its table
// holds is named apart ("All (ch)"), and the result says so. Transponders
// are found under their delivery record by frequency within the tolerance,
// polarisation and stream (each record by one entry, one at its very
// frequency first); a found one takes the network and transport stream ids
// it lacks. Services are found by their ids under their transponder; a
// found one keeps its fields that have no role. An entry that repeats one
// given before in the same list (the same carrier, the same service) does
// not come in and is counted and listed as a repeat.
#pragma once

#include <string>
#include <vector>

#include "exchange/broadcast/BroadcastList.h"
#include "model/DataDefinition.h"
#include "model/RecordTree.h"

namespace tavrenol {

struct BroadcastImportOptions {
  // The delivery record's name; empty: from the file's name.
  std::string deliveryName;
  // Tenths of a degree east for a satellite list whose lines name no
  // position (zap, DVBv5); -1: from the file's name.
  int longitude = -1;
  // Transponders closer than this count as one.
  double toleranceMHz = 2.0;
};

// One delivery system's tables in a template.
struct BroadcastChain {
  const OutlineNode* node = nullptr;
  int delivery = -1;
  int transponder = -1;
  int service = -1;
  bool valid() const { return node != nullptr; }
};
BroadcastChain FindBroadcastChain(const DataDefinition& definition, DeliveryFamily family);

// Twice the transponders and services the template's chains hold together:
// the most entries a list worth reading for it has. 0 when a table is
// unbounded or there is no chain.
std::size_t BroadcastEntryLimit(const DataDefinition& definition);

struct BroadcastImportCounts {
  int deliveryAdded = 0;
  int transpondersAdded = 0;
  int transpondersFound = 0;
  int servicesAdded = 0;
  int servicesUpdated = 0;
  int transponderRepeats = 0;  // entries naming a carrier the list gave before
  int serviceRepeats = 0;      // lines naming a service the list gave before
  BroadcastImportCounts& operator+=(const BroadcastImportCounts& o) {
    deliveryAdded += o.deliveryAdded;
    transpondersAdded += o.transpondersAdded;
    transpondersFound += o.transpondersFound;
    servicesAdded += o.servicesAdded;
    servicesUpdated += o.servicesUpdated;
    transponderRepeats += o.transponderRepeats;
    serviceRepeats += o.serviceRepeats;
    return *this;
  }
};

struct BroadcastImportResult {
  bool imported = false;  // false: nothing changed, message says why
  std::string message;    // a refusal, or the summary of what came in
  BroadcastImportCounts counts;
  // Every line or value that did not come in, the list's own first, by line.
  std::vector<LeftOutLine> leftOut;
  // Entries that repeat an earlier one of the list ("repeats line 12"), by line.
  std::vector<LeftOutLine> repeats;
  // Delivery records named apart from one of the same name, one sentence each.
  std::vector<std::string> renamed;
};

BroadcastImportResult ImportBroadcastList(const DataDefinition& definition, RecordTree& tree,
                                          const BroadcastList& list,
                                          const BroadcastImportOptions& options = {});

}  // namespace tavrenol
