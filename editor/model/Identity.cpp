#include "model/Identity.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "model/TextRules.h"

namespace tavrenol {
namespace {

// Symbol rates beyond this are read as this (a thousand times any carrier's).
constexpr std::int64_t kMaxRate = 1'000'000'000'000;
// The stream id that means "no input stream filter": one single stream.
constexpr std::int64_t kNoStream = 256;

const std::string* TextOf(const DataDefinition& d, int table, const FieldTexts& texts, FieldRole role) {
  const int field = d.validTable(table) ? d.fieldWithRole(table, role) : -1;
  if (field < 0 || static_cast<std::size_t>(field) >= texts.size()) return nullptr;
  return &texts[static_cast<std::size_t>(field)];
}

const FieldDefinition& FieldWith(const DataDefinition& d, int table, FieldRole role) {
  return d.tables[static_cast<std::size_t>(table)]
      .fields[static_cast<std::size_t>(d.fieldWithRole(table, role))];
}

// The stored number of a field; -1 when missing or no number.
std::int64_t Number(const DataDefinition& d, int table, const FieldTexts& texts, FieldRole role) {
  const std::string* text = TextOf(d, table, texts, role);
  if (!text) return -1;
  const std::string_view value = StoredPart(*text);
  return HasDigit(value) ? ReadSignedDecimal(value) : -1;
}

std::string FoldedText(std::string_view text) {
  return LowerAscii(Trimmed(text));
}

// Network and stream ids of 0 are unset: they stand for any.
bool IdsAgree(std::int64_t a, std::int64_t b) {
  return a <= 0 || b <= 0 || a == b;
}
bool TypesAgree(std::int64_t a, std::int64_t b) {
  return a < 0 || b < 0 || a == b;
}
bool HasServiceId(const ServiceKey& k) {
  return k.serviceId > 0;
}

}  // namespace

std::int64_t ToleranceHz(double toleranceMHz) {
  if (!(toleranceMHz > 0)) return 0;
  return static_cast<std::int64_t>(std::llround(std::min(toleranceMHz, 1e6) * 1e6));
}

std::int64_t FrequencyHz(const DataDefinition& definition, int table, const FieldTexts& texts) {
  const std::int64_t v = Number(definition, table, texts, FieldRole::Frequency);
  if (v < 0) return -1;
  const auto scale =
      static_cast<std::int64_t>(TextUnitFactor(FieldWith(definition, table, FieldRole::Frequency)));
  // Far beyond any tuner; kept from overflowing.
  return std::min<std::int64_t>(v, INT64_MAX / 4 / std::max<std::int64_t>(scale, 1)) * scale;
}

std::int64_t FrequencyHz(const DataDefinition& definition, const RecordNode& record) {
  return FrequencyHz(definition, record.table(), record.texts());
}

std::int64_t PolarizationValue(const DataDefinition& definition, int table, const FieldTexts& texts) {
  const std::string* text = TextOf(definition, table, texts, FieldRole::Polarization);
  return text ? ReadSignedDecimal(StoredPart(*text)) : -1;
}

std::int64_t PolarizationValue(const DataDefinition& definition, const RecordNode& record) {
  return PolarizationValue(definition, record.table(), record.texts());
}

std::int64_t SymbolRate(const DataDefinition& definition, int table, const FieldTexts& texts) {
  const std::int64_t v = Number(definition, table, texts, FieldRole::SymbolRate);
  if (v <= 0) return -1;
  // Capped far beyond any carrier, so that sums cannot overflow.
  const auto scale =
      static_cast<std::int64_t>(TextUnitFactor(FieldWith(definition, table, FieldRole::SymbolRate)));
  return v > kMaxRate / scale ? kMaxRate : v * scale;
}

std::int64_t SymbolRate(const DataDefinition& definition, const RecordNode& record) {
  return SymbolRate(definition, record.table(), record.texts());
}

std::string StreamKey(const DataDefinition& definition, int table, const FieldTexts& texts) {
  std::string key;
  for (const FieldRole role : {FieldRole::StreamId, FieldRole::PlsMode, FieldRole::PlsCode, FieldRole::PlpId,
                               FieldRole::T2miPlpId}) {
    const std::string* text = TextOf(definition, table, texts, role);
    if (!text) continue;
    const std::string_view value = StoredPart(*text);
    if (role == FieldRole::StreamId) {
      // A receiver tunes input stream 0 when told "none": the same stream.
      const std::int64_t id = HasDigit(value) ? ReadSignedDecimal(value) : kNoStream;
      key += id == 0 || id >= kNoStream || id < 0 ? std::string("none") : std::to_string(id);
    } else if (HasDigit(value)) {
      // "Auto:2" and "2", "007" and "7" store the same value.
      key += std::to_string(ReadSignedDecimal(value));
    } else {
      key += LowerAscii(value);
    }
    key += '\x1f';
  }
  return key;
}

std::string StreamKey(const DataDefinition& definition, const RecordNode& record) {
  return StreamKey(definition, record.table(), record.texts());
}

bool BandsOverlap(std::int64_t hzA, std::int64_t symbolRateA, std::int64_t hzB, std::int64_t symbolRateB) {
  if (symbolRateA <= 0 || symbolRateB <= 0) return true;
  // distance < (a + b) / 2 * 1.35, in whole numbers: 200 * distance < 135 * (a + b).
  const std::int64_t distance = std::min<std::int64_t>(std::llabs(hzA - hzB), kMaxRate * 2);
  return 200 * distance < 135 * (std::min(symbolRateA, kMaxRate) + std::min(symbolRateB, kMaxRate));
}

// ---- Delivery records ------------------------------------------------------

DeliveryKey DeliveryKeyOf(const DataDefinition& definition, int table, const FieldTexts& texts,
                          bool byPosition) {
  DeliveryKey k;
  k.table = table;
  if (!definition.validTable(table)) return k;
  if (byPosition && definition.fieldWithRole(table, FieldRole::Longitude) >= 0)
    k.longitude = Number(definition, table, texts, FieldRole::Longitude);
  if (const std::string* country = TextOf(definition, table, texts, FieldRole::CountryCode))
    k.country = FoldedText(*country);
  const auto label = static_cast<std::size_t>(definition.tables[static_cast<std::size_t>(table)].labelField);
  if (label < texts.size()) k.name = FoldedText(texts[label]);
  return k;
}

DeliveryKey DeliveryKeyOf(const DataDefinition& definition, const RecordNode& record, bool byPosition) {
  return DeliveryKeyOf(definition, record.table(), record.texts(), byPosition);
}

bool SameDelivery(const DeliveryKey& a, const DeliveryKey& b) {
  if (a.table != b.table) return false;
  if (a.longitude >= 0 && b.longitude >= 0) return a.longitude == b.longitude;
  return a.country == b.country && a.name == b.name;
}

namespace {
std::string PositionSlot(const DeliveryKey& k) {
  return std::to_string(k.table) + '\x1f' + std::to_string(k.longitude);
}
std::string NameSlot(const DeliveryKey& k) {
  return std::to_string(k.table) + '\x1f' + k.country + '\x1f' + k.name;
}
}  // namespace

void DeliveryIndex::add(const DeliveryKey& key, std::size_t id) {
  const std::size_t at = held_.size();
  held_.push_back({key, id, false});
  if (key.longitude >= 0) byPosition_[PositionSlot(key)].push_back(at);
  byName_[NameSlot(key)].push_back(at);
}

std::size_t DeliveryIndex::locate(const DeliveryKey& key) const {
  const std::size_t none = held_.size();
  if (key.longitude >= 0)
    if (const auto found = byPosition_.find(PositionSlot(key)); found != byPosition_.end())
      for (const std::size_t at : found->second)
        if (!held_[at].taken) return at;
  if (const auto found = byName_.find(NameSlot(key)); found != byName_.end())
    for (const std::size_t at : found->second) {
      const Held& h = held_[at];
      // Two positions decide alone: names meet only where one is missing.
      if (!h.taken && (key.longitude < 0 || h.key.longitude < 0)) return at;
    }
  return none;
}

std::size_t DeliveryIndex::find(const DeliveryKey& key) const {
  const std::size_t at = locate(key);
  return at == held_.size() ? kNoMatch : held_[at].id;
}

std::size_t DeliveryIndex::take(const DeliveryKey& key) {
  const std::size_t at = locate(key);
  if (at == held_.size()) return kNoMatch;
  held_[at].taken = true;
  return held_[at].id;
}

// ---- Transponders ----------------------------------------------------------

CarrierKey CarrierKeyOf(const DataDefinition& definition, int table, const FieldTexts& texts) {
  CarrierKey k;
  k.table = table;
  if (!definition.validTable(table)) return k;
  k.hz = FrequencyHz(definition, table, texts);
  if (k.hz < 0) return k;
  k.polarization = PolarizationValue(definition, table, texts);
  k.stream = StreamKey(definition, table, texts);
  k.symbolRate = SymbolRate(definition, table, texts);
  return k;
}

CarrierKey CarrierKeyOf(const DataDefinition& definition, const RecordNode& record) {
  return CarrierKeyOf(definition, record.table(), record.texts());
}

bool SameCarrier(const CarrierKey& a, const CarrierKey& b, std::int64_t toleranceHz) {
  if (a.table != b.table || a.hz < 0 || b.hz < 0) return false;
  if (std::llabs(a.hz - b.hz) > std::max<std::int64_t>(toleranceHz, 0)) return false;
  return a.polarization == b.polarization && a.stream == b.stream &&
         BandsOverlap(a.hz, a.symbolRate, b.hz, b.symbolRate);
}

bool SameCarrier(const DataDefinition& definition, const RecordNode& a, const RecordNode& b,
                 std::int64_t toleranceHz) {
  return SameCarrier(CarrierKeyOf(definition, a), CarrierKeyOf(definition, b), toleranceHz);
}

std::string CarrierIndex::BandOf(const CarrierKey& key) {
  return std::to_string(key.table) + '\x1f' + std::to_string(key.polarization) + '\x1f' + key.stream;
}

void CarrierIndex::add(const CarrierKey& key, std::size_t id) {
  if (key.hz < 0) return;
  bands_[BandOf(key)].emplace(key.hz, Held{key.symbolRate, id});
}

CarrierIndex::Band::const_iterator CarrierIndex::nearest(const Band& band, const CarrierKey& key) const {
  auto best = band.end();
  std::int64_t bestDistance = -1;
  for (auto it = band.lower_bound(key.hz - tolerance_); it != band.end() && it->first <= key.hz + tolerance_;
       ++it) {
    if (!BandsOverlap(it->first, it->second.symbolRate, key.hz, key.symbolRate)) continue;
    const std::int64_t distance = std::llabs(it->first - key.hz);
    if (bestDistance < 0 || distance < bestDistance) {
      bestDistance = distance;
      best = it;
    }
  }
  return best;
}

std::size_t CarrierIndex::find(const CarrierKey& key) const {
  if (key.hz < 0) return kNoMatch;
  const auto band = bands_.find(BandOf(key));
  if (band == bands_.end()) return kNoMatch;
  const auto it = nearest(band->second, key);
  return it == band->second.end() ? kNoMatch : it->second.id;
}

std::size_t CarrierIndex::take(const CarrierKey& key) {
  if (key.hz < 0) return kNoMatch;
  const auto band = bands_.find(BandOf(key));
  if (band == bands_.end()) return kNoMatch;
  const auto it = nearest(band->second, key);
  if (it == band->second.end()) return kNoMatch;
  const std::size_t id = it->second.id;
  band->second.erase(it);
  return id;
}

// ---- Services --------------------------------------------------------------

ServiceKey ServiceKeyOf(const DataDefinition& definition, int table, const FieldTexts& texts,
                        const RecordNode* transponder) {
  ServiceKey k;
  if (!definition.validTable(table)) return k;
  k.serviceId = Number(definition, table, texts, FieldRole::ServiceId);
  k.type = Number(definition, table, texts, FieldRole::ServiceType);
  if (const std::string* name = TextOf(definition, table, texts, FieldRole::ServiceName))
    k.name = std::string(Trimmed(*name));
  k.networkId = Number(definition, table, texts, FieldRole::OriginalNetworkId);
  k.transportStreamId = Number(definition, table, texts, FieldRole::TransportStreamId);
  if (transponder) {
    if (k.networkId <= 0)
      k.networkId =
          Number(definition, transponder->table(), transponder->texts(), FieldRole::OriginalNetworkId);
    if (k.transportStreamId <= 0)
      k.transportStreamId =
          Number(definition, transponder->table(), transponder->texts(), FieldRole::TransportStreamId);
  }
  return k;
}

ServiceKey ServiceKeyOf(const DataDefinition& definition, const RecordNode& record) {
  return ServiceKeyOf(definition, record.table(), record.texts(), record.parentRecord());
}

bool SameService(const ServiceKey& a, const ServiceKey& b) {
  if (HasServiceId(a) && HasServiceId(b))
    return a.serviceId == b.serviceId && IdsAgree(a.networkId, b.networkId) &&
           IdsAgree(a.transportStreamId, b.transportStreamId);
  return TypesAgree(a.type, b.type) && !a.name.empty() && LowerAscii(a.name) == LowerAscii(b.name);
}

void ServiceIndex::add(const ServiceKey& key, std::size_t id) {
  const std::size_t at = held_.size();
  held_.push_back({key, id, false});
  if (HasServiceId(key)) byId_[key.serviceId].push_back(at);
  if (!key.name.empty()) {
    byName_[key.name].push_back(at);
    byFoldedName_[LowerAscii(key.name)].push_back(at);
    if (!HasServiceId(key)) {
      byNameWithoutId_[key.name].push_back(at);
      byFoldedNameWithoutId_[LowerAscii(key.name)].push_back(at);
    }
  }
}

std::size_t ServiceIndex::locate(const ServiceKey& key) const {
  const std::size_t none = held_.size();
  if (HasServiceId(key)) {
    const auto ids = byId_.find(key.serviceId);
    if (ids != byId_.end()) {
      std::size_t loose = none;
      for (const std::size_t at : ids->second) {
        const Held& h = held_[at];
        if (h.taken || !IdsAgree(h.key.networkId, key.networkId) ||
            !IdsAgree(h.key.transportStreamId, key.transportStreamId))
          continue;
        if (h.key.networkId == key.networkId && h.key.transportStreamId == key.transportStreamId) return at;
        if (loose == none) loose = at;
      }
      if (loose != none) return loose;
    }
  }
  if (key.name.empty()) return none;
  const auto byName = [&](const auto& map, const std::string& name) {
    const auto found = map.find(name);
    if (found == map.end()) return none;
    for (const std::size_t at : found->second) {
      const Held& h = held_[at];
      if (!h.taken && TypesAgree(h.key.type, key.type)) return at;
    }
    return none;
  };
  // A key with a service id meets by name only those without one.
  const bool withId = HasServiceId(key);
  if (const std::size_t at = byName(withId ? byNameWithoutId_ : byName_, key.name); at != none) return at;
  return byName(withId ? byFoldedNameWithoutId_ : byFoldedName_, LowerAscii(key.name));
}

std::size_t ServiceIndex::find(const ServiceKey& key) const {
  const std::size_t at = locate(key);
  return at == held_.size() ? kNoMatch : held_[at].id;
}

std::size_t ServiceIndex::take(const ServiceKey& key) {
  const std::size_t at = locate(key);
  if (at == held_.size()) return kNoMatch;
  held_[at].taken = true;
  return held_[at].id;
}

}  // namespace tavrenol
