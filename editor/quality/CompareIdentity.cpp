#include "quality/CompareIdentity.h"

#include <cstdio>
#include <string_view>

#include "model/TextRules.h"
#include "quality/Duplicates.h"

namespace tavrenol::compare_identity {
namespace {

const std::string* TextOf(const RecordNode& record, int field) {
  if (field < 0 || static_cast<std::size_t>(field) >= record.texts().size()) return nullptr;
  return &record.texts()[static_cast<std::size_t>(field)];
}

const std::string* RoleText(const DataDefinition& d, const RecordNode& r, FieldRole role) {
  return TextOf(r, d.fieldWithRole(r.table(), role));
}

// The number a field stores; -1 when the record has no such field or the
// text holds no digit.
std::int64_t RoleNumber(const DataDefinition& d, const RecordNode& r, FieldRole role) {
  const std::string* text = RoleText(d, r, role);
  if (!text) return -1;
  const std::string_view v = StoredPart(*text);
  return HasDigit(v) ? ReadSignedDecimal(v) : -1;
}

std::string Folded(std::string_view text) {
  return LowerAscii(Trimmed(text));
}

std::string Padded(std::int64_t n) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%020lld", static_cast<long long>(n < 0 ? 0 : n));
  return buf;
}

std::string LabelOf(const DataDefinition& d, const RecordNode& r) {
  const TableDefinition* t = d.table(r.table());
  const std::string* text = t ? TextOf(r, t->labelField) : nullptr;
  return text ? *text : std::string();
}

}  // namespace

std::string DeliveryKey(const DataDefinition& d, const RecordNode& r) {
  // A satellite is where it stands in orbit, whatever it is called this year.
  if (const std::int64_t position = RoleNumber(d, r, FieldRole::Longitude); position >= 0)
    return "@" + std::to_string(position);
  const std::string* country = RoleText(d, r, FieldRole::CountryCode);
  return (country ? Folded(*country) : std::string()) + '\x1f' + Folded(LabelOf(d, r));
}

Carrier CarrierOf(const DataDefinition& d, const RecordNode& r) {
  Carrier c;
  c.hz = FrequencyHz(d, r);
  c.band = std::to_string(PolarizationValue(d, r));
  // One stream on a carrier is one stream whether its id reads 0 or "none"
  // (256); T2-MI likewise.
  for (const FieldRole role : {FieldRole::StreamId, FieldRole::T2miPlpId, FieldRole::PlpId}) {
    std::int64_t id = RoleNumber(d, r, role);
    if (id == 256) id = 0;
    c.band += '\x1f' + std::to_string(id < 0 ? 0 : id);
  }
  return c;
}

std::string ServiceIdKey(const DataDefinition& d, const RecordNode& transponder, const RecordNode& service) {
  const std::int64_t network = RoleNumber(d, transponder, FieldRole::OriginalNetworkId);
  const std::int64_t stream = RoleNumber(d, transponder, FieldRole::TransportStreamId);
  const std::int64_t id = RoleNumber(d, service, FieldRole::ServiceId);
  if (id < 0 || (network <= 0 && stream <= 0)) return {};
  return std::to_string(network) + ':' + std::to_string(stream) + ':' + std::to_string(id);
}

std::string ServiceNumberKey(const DataDefinition& d, const RecordNode& service) {
  const std::int64_t id = RoleNumber(d, service, FieldRole::ServiceId);
  return id < 0 ? std::string() : std::to_string(id);
}

std::string ServiceNameKey(const DataDefinition& d, const RecordNode& service) {
  const std::string* name = RoleText(d, service, FieldRole::ServiceName);
  const std::string folded = Folded(name ? *name : LabelOf(d, service));
  if (folded.empty()) return {};
  return std::to_string(RoleNumber(d, service, FieldRole::ServiceType)) + '\x1f' + folded;
}

std::string SortKey(const DataDefinition& d, const RecordNode* parent, const RecordNode& r) {
  if (const std::int64_t position = RoleNumber(d, r, FieldRole::Longitude); position >= 0)
    return Padded(position);
  if (d.fieldWithRole(r.table(), FieldRole::Frequency) >= 0) {
    const Carrier c = CarrierOf(d, r);
    return Padded(c.hz) + '\x1f' + c.band;
  }
  if (d.fieldWithRole(r.table(), FieldRole::ServiceId) >= 0) {
    std::string key;
    if (parent)
      key = Padded(RoleNumber(d, *parent, FieldRole::OriginalNetworkId)) +
            Padded(RoleNumber(d, *parent, FieldRole::TransportStreamId));
    return key + Padded(RoleNumber(d, r, FieldRole::ServiceId)) + '\x1f' + ServiceNameKey(d, r);
  }
  const std::string* country = RoleText(d, r, FieldRole::CountryCode);
  return (country ? Folded(*country) : std::string()) + '\x1f' + Folded(LabelOf(d, r));
}

}  // namespace tavrenol::compare_identity
