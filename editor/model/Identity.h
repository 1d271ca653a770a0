// Identity: when two records stand for the same delivery record, transponder
// or service. Every feature that pairs records (broadcast imports, Merge,
// Find Duplicates, reference orders, compare) asks these rules, read through
// the template's field roles, so that they cannot drift apart.
//
//   delivery record  a satellite by its orbital position (longitude role);
//                    a terrestrial region or cable network by its country
//                    code and its name, never by the name alone. Texts
//                    compare trimmed and ignoring case.
//   transponder      records of one table (the table stands for the
//                    delivery system family; a carrier that moves from
//                    DVB-S to DVB-S2 stays itself): frequencies within the
//                    tolerance, the same polarisation, the same stream and
//                    bands that overlap. Stream id 0 and "none" (256, or no
//                    text) are the one single stream of a carrier.
//   service          original network id, transport stream id and service
//                    id; an id that is 0 or missing is unknown and stands
//                    for any. A service without a service id is found by its
//                    name within the same service type, trimmed and ignoring
//                    case, a name of the same case first.
//
// Keys are read from a record, or from the texts a record would have, so an
// import can match before it creates anything. The indexes hold many keys
// and answer a lookup without a scan of the rest, so that matching a whole
// list is linear; each held entry carries the caller's id (an index into
// the caller's own vector, say).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/DataDefinition.h"
#include "model/RecordTree.h"

namespace tavrenol {

inline constexpr double kDefaultToleranceMHz = 2.0;
// What a lookup answers when nothing matches.
inline constexpr std::size_t kNoMatch = static_cast<std::size_t>(-1);

// The tolerance in Hz, never negative.
std::int64_t ToleranceHz(double toleranceMHz);

// Field readers by role. Each reads the stored part of the field's text
// (a choice's value, or the number itself) in the record's table; -1 when
// the table has no such field or its text is no number.
//
// Frequency in Hz, by the field's unit and unit mark.
std::int64_t FrequencyHz(const DataDefinition& definition, const RecordNode& record);
std::int64_t FrequencyHz(const DataDefinition& definition, int table, const FieldTexts& texts);
// The stored polarisation value.
std::int64_t PolarizationValue(const DataDefinition& definition, const RecordNode& record);
std::int64_t PolarizationValue(const DataDefinition& definition, int table, const FieldTexts& texts);
// Symbol rate in symbols per second (a "(K)" mark shows kS/s); -1 also when
// it is not positive.
std::int64_t SymbolRate(const DataDefinition& definition, const RecordNode& record);
std::int64_t SymbolRate(const DataDefinition& definition, int table, const FieldTexts& texts);
// What tells carriers on one frequency apart: the stream id (0 and none
// written as one), PLS mode and code, PLP id and T2-MI PLP id the table
// has, in one text; empty when it has none of them.
std::string StreamKey(const DataDefinition& definition, const RecordNode& record);
std::string StreamKey(const DataDefinition& definition, int table, const FieldTexts& texts);

// True when two carriers' occupied bands overlap: their distance is below
// half the sum of their symbol rates times the roll-off margin 1.35. True
// when either symbol rate is unknown (-1), so that only the tolerance counts.
bool BandsOverlap(std::int64_t hzA, std::int64_t symbolRateA, std::int64_t hzB, std::int64_t symbolRateB);

// ---- Delivery records ------------------------------------------------------

struct DeliveryKey {
  int table = -1;
  std::int64_t longitude = -1;  // tenths of a degree east; -1: not matched by position
  std::string country;          // trimmed, lower case
  std::string name;             // the label, trimmed, lower case
};
// byPosition false: the longitude is not used even where the table has one
// (a list that gives no position, so the field holds only its default).
DeliveryKey DeliveryKeyOf(const DataDefinition& definition, int table, const FieldTexts& texts,
                          bool byPosition = true);
DeliveryKey DeliveryKeyOf(const DataDefinition& definition, const RecordNode& record, bool byPosition = true);
// Same table; by position when both have one, else country and name.
bool SameDelivery(const DeliveryKey& a, const DeliveryKey& b);

// Delivery records by position, and by country and name.
class DeliveryIndex {
 public:
  void add(const DeliveryKey& key, std::size_t id);
  // A held record that is the same as key (SameDelivery), by position
  // first, the first added of equal ones; kNoMatch when none.
  std::size_t find(const DeliveryKey& key) const;
  // The same, and the record is held no longer.
  std::size_t take(const DeliveryKey& key);

 private:
  struct Held {
    DeliveryKey key;
    std::size_t id;
    bool taken = false;
  };
  // The place in held_ of the match for key; held_.size() when none.
  std::size_t locate(const DeliveryKey& key) const;
  std::vector<Held> held_;
  std::unordered_map<std::string, std::vector<std::size_t>> byPosition_;
  std::unordered_map<std::string, std::vector<std::size_t>> byName_;
};

// ---- Transponders ----------------------------------------------------------

struct CarrierKey {
  int table = -1;
  std::int64_t hz = -1;  // -1: no frequency, matches nothing
  std::int64_t polarization = -1;
  std::string stream;  // StreamKey
  std::int64_t symbolRate = -1;
};
CarrierKey CarrierKeyOf(const DataDefinition& definition, int table, const FieldTexts& texts);
CarrierKey CarrierKeyOf(const DataDefinition& definition, const RecordNode& record);
bool SameCarrier(const CarrierKey& a, const CarrierKey& b, std::int64_t toleranceHz);
// The same for two records. False when either has no frequency.
bool SameCarrier(const DataDefinition& definition, const RecordNode& a, const RecordNode& b,
                 std::int64_t toleranceHz);

// Carriers by table, polarisation and stream, then by frequency.
class CarrierIndex {
 public:
  explicit CarrierIndex(std::int64_t toleranceHz) : tolerance_(toleranceHz < 0 ? 0 : toleranceHz) {}
  // A key without a frequency is not held.
  void add(const CarrierKey& key, std::size_t id);
  // The id of the held carrier that is the same as key and nearest to it in
  // frequency (the lower of equally near ones); kNoMatch when none.
  std::size_t find(const CarrierKey& key) const;
  // The same, and the carrier is held no longer: each pairs with one key.
  std::size_t take(const CarrierKey& key);

 private:
  struct Held {
    std::int64_t symbolRate;
    std::size_t id;
  };
  using Band = std::multimap<std::int64_t, Held>;
  Band::const_iterator nearest(const Band& band, const CarrierKey& key) const;
  static std::string BandOf(const CarrierKey& key);

  std::int64_t tolerance_;
  std::unordered_map<std::string, Band> bands_;
};

// ---- Services --------------------------------------------------------------

struct ServiceKey {
  std::int64_t networkId = -1;  // original network id; 0 or -1: unknown
  std::int64_t transportStreamId = -1;
  std::int64_t serviceId = -1;  // 0 or -1: unknown, the name decides
  std::int64_t type = -1;       // service type; -1: unknown, matches any
  std::string name;             // trimmed
};
// The ids a service table lacks are read from its parent transponder (the
// usual place of the network and transport stream ids).
ServiceKey ServiceKeyOf(const DataDefinition& definition, const RecordNode& record);
// For a service not yet made: its table and texts, and the transponder it
// goes under (nullptr: none).
ServiceKey ServiceKeyOf(const DataDefinition& definition, int table, const FieldTexts& texts,
                        const RecordNode* transponder);
// By ids when both have a service id, else by name and type.
bool SameService(const ServiceKey& a, const ServiceKey& b);

// Services by their ids, and by their names for keys without a service id.
class ServiceIndex {
 public:
  void add(const ServiceKey& key, std::size_t id);
  // By ids when key has a service id (ids all equal first, then unknown
  // network or stream ids), else among the held services without one; a key
  // without a service id among all. By name: the same case first, then
  // ignoring case. kNoMatch when none; of equal matches the first added.
  std::size_t find(const ServiceKey& key) const;
  // The same, and the service is held no longer.
  std::size_t take(const ServiceKey& key);

 private:
  struct Held {
    ServiceKey key;
    std::size_t id;
    bool taken = false;
  };
  // The place in held_ of the match for key; held_.size() when none.
  std::size_t locate(const ServiceKey& key) const;
  std::vector<Held> held_;
  // Places in held_ by service id, by name, and by name in lower case; the
  // names of services without a service id once more apart, so that a key
  // with one never walks past the many that share its name.
  std::unordered_map<std::int64_t, std::vector<std::size_t>> byId_;
  std::unordered_map<std::string, std::vector<std::size_t>> byName_;
  std::unordered_map<std::string, std::vector<std::size_t>> byFoldedName_;
  std::unordered_map<std::string, std::vector<std::size_t>> byNameWithoutId_;
  std::unordered_map<std::string, std::vector<std::size_t>> byFoldedNameWithoutId_;
};

}  // namespace tavrenol
