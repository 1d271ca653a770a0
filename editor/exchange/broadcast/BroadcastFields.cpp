#include "exchange/broadcast/BroadcastFields.h"

#include <algorithm>

#include "model/TextRules.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

using R = FieldRole;

// Per format, the roles it holds for every delivery system, and those it
// holds for one family only (a zap line's fields depend on the system).
struct Holding {
  BroadcastFormat format;
  std::vector<FieldRole> all;
  std::vector<FieldRole> satellite;
  std::vector<FieldRole> terrestrial;
  std::vector<FieldRole> cable;
};

const std::vector<Holding>& Holdings() {
  static const std::vector<Holding> table = {
      {BroadcastFormat::Dvbv5,
       {R::Frequency,
        R::Polarization,
        R::SymbolRate,
        R::Fec,
        R::System,
        R::Modulation,
        R::Pilot,
        R::RollOff,
        R::Inversion,
        R::StreamId,
        R::PlsMode,
        R::PlsCode,
        R::Bandwidth,
        R::TransmissionMode,
        R::GuardInterval,
        R::Hierarchy,
        R::PlpId,
        R::OriginalNetworkId,
        R::TransportStreamId,
        R::ServiceId,
        R::ServiceName,
        R::VideoPid,
        R::AudioPid,
        R::ChannelNumber},
       {},
       {},
       {}},
      {BroadcastFormat::Channel,
       {R::Frequency, R::Polarization, R::SymbolRate, R::Fec, R::System, R::Modulation, R::Bandwidth,
        R::TransmissionMode, R::GuardInterval, R::Hierarchy},
       {},
       {},
       {}},
      {BroadcastFormat::Zap,
       {R::Frequency, R::ServiceId, R::ServiceName, R::VideoPid, R::AudioPid},
       {R::Polarization, R::SymbolRate},
       {R::Inversion, R::Bandwidth, R::Fec, R::Modulation, R::TransmissionMode, R::GuardInterval,
        R::Hierarchy},
       {R::Inversion, R::SymbolRate, R::Fec, R::Modulation}},
      {BroadcastFormat::Vdr,
       {R::Longitude,     R::Frequency,   R::Polarization, R::SymbolRate,        R::Fec,
        R::System,        R::Modulation,  R::StreamId,     R::Bandwidth,         R::TransmissionMode,
        R::GuardInterval, R::Hierarchy,   R::PlpId,        R::OriginalNetworkId, R::TransportStreamId,
        R::ServiceId,     R::ServiceName, R::ProviderName, R::VideoPid,          R::VideoType,
        R::AudioPid,      R::AudioType,   R::PcrPid,       R::TeletextPid,       R::Scrambled,
        R::ChannelNumber},
       {},
       {},
       {}},
  };
  return table;
}

const Holding* HoldingOf(BroadcastFormat format) {
  for (const Holding& h : Holdings())
    if (h.format == format) return &h;
  return nullptr;
}

bool Contains(const std::vector<FieldRole>& roles, FieldRole role) {
  return std::find(roles.begin(), roles.end(), role) != roles.end();
}

FieldKeeping KeepingIn(BroadcastFormat format, DeliveryFamily family, FieldRole role) {
  const Holding* h = HoldingOf(format);
  if (!h) return FieldKeeping::Lost;
  if (Contains(h->all, role)) return FieldKeeping::Held;
  const std::vector<FieldRole>* own = family == DeliveryFamily::Satellite     ? &h->satellite
                                      : family == DeliveryFamily::Terrestrial ? &h->terrestrial
                                      : family == DeliveryFamily::Cable       ? &h->cable
                                                                              : nullptr;
  if (own && Contains(*own, role)) return FieldKeeping::Held;
  // The import gives a channel number from the frequency and a service type
  // from the PIDs; a reader takes the PCR PID to be the video PID.
  if (role == R::RfChannel) return FieldKeeping::Derived;
  if (role == R::ServiceType && Contains(h->all, R::ServiceId)) return FieldKeeping::Derived;
  if (role == R::PcrPid && Contains(h->all, R::VideoPid)) return FieldKeeping::Derived;
  return FieldKeeping::Lost;
}

std::string_view Stored(const RecordNode& r, int field) {
  if (field < 0 || field >= static_cast<int>(r.texts().size())) return {};
  return StoredPart(r.texts()[static_cast<std::size_t>(field)]);
}

// Whether a derived value differs from what the import would give again.
bool DerivedDiffers(const DataDefinition& d, const RecordNode& r, FieldRole role, int field) {
  const int table = r.table();
  const auto pid = [&](FieldRole p) {
    const std::string_view v = Stored(r, d.fieldWithRole(table, p));
    const std::uint64_t n = HasDigit(v) ? ReadUnsigned64(v) : 8191;
    return n > 0 && n < 8191 ? static_cast<int>(n) : -1;
  };
  const std::string_view value = Stored(r, field);
  if (role == R::PcrPid) {
    const int pcr = HasDigit(value) ? static_cast<int>(ReadUnsigned64(value)) : 8191;
    const int video = pid(R::VideoPid);
    return pcr != (video >= 0 ? video : 8191) && !(video < 0 && (pcr <= 0 || pcr >= 8191));
  }
  if (role == R::ServiceType) {
    constexpr int kTv = 1, kRadio = 2, kData = 12;
    const int expected = pid(R::VideoPid) >= 0 ? kTv : pid(R::AudioPid) >= 0 ? kRadio : kData;
    return value != std::to_string(expected);
  }
  return false;
}

}  // namespace

FieldKeeping KeepingOf(BroadcastFormat format, DeliveryFamily family, FieldRole role) {
  return KeepingIn(format, family, role);
}

std::vector<NotKept> FieldsNotKept(const DataDefinition& definition, const RecordTree& tree,
                                   DeliveryFamily family, BroadcastFormat format) {
  std::vector<NotKept> out;
  const BroadcastChain chain = FindBroadcastChain(definition, family);
  if (!chain.valid() || !tree.attached()) return out;
  const bool holdsServices = KeepingIn(format, family, R::ServiceId) == FieldKeeping::Held;
  // The records of each table of the chain, level by level.
  std::vector<const RecordNode*> levels[3];
  for (const auto& delivery : tree.children(chain.node)) {
    levels[0].push_back(delivery.get());
    for (const auto& transponder : delivery->children()) {
      levels[1].push_back(transponder.get());
      for (const auto& service : transponder->children()) levels[2].push_back(service.get());
    }
  }
  if (!holdsServices && !levels[2].empty())
    out.push_back({TR_TEXT("Exchange", "services"), levels[2].size()});
  const int tables[3] = {chain.delivery, chain.transponder, chain.service};
  for (int level = 0; level < 3; ++level) {
    if (level == 2 && !holdsServices) break;
    if (!definition.validTable(tables[level])) continue;
    const TableDefinition& t = definition.tables[static_cast<std::size_t>(tables[level])];
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
      const FieldDefinition& f = t.fields[i];
      if (f.display == 0) continue;  // links between records, which every import makes anew
      const FieldRole role = f.role;
      const FieldKeeping keeping = KeepingIn(format, family, role);
      if (keeping == FieldKeeping::Held) continue;
      std::size_t lost = 0;
      for (const RecordNode* r : levels[level]) {
        if (r->table() != tables[level]) continue;
        if (keeping == FieldKeeping::Derived
                ? DerivedDiffers(definition, *r, role, static_cast<int>(i))
                : (f.isText() ? r->texts()[i] != f.defaultText
                              : StoredPart(r->texts()[i]) != StoredPart(f.defaultText)))
          ++lost;
      }
      if (lost > 0) out.push_back({f.name, lost});
    }
  }
  return out;
}

std::vector<NotKept> ListValuesNotKept(const DataDefinition& definition, const BroadcastList& list) {
  struct Count {
    const char* what;
    std::size_t records = 0;
  };
  // In the order they are named.
  enum Kind {
    Fec,
    Modulation,
    Pilot,
    RollOff,
    Inversion,
    Stream,
    Bandwidth,
    Transmission,
    Guard,
    Hierarchy,
    Plp,
    Provider,
    VideoType,
    AudioType,
    Pcr,
    Teletext,
    Scrambled,
    Number,
    Languages,
    MoreAudio,
    CaIds,
    Kinds
  };
  Count counts[Kinds] = {
      {TR_TEXT_NOOP("Exchange", "FEC")},
      {TR_TEXT_NOOP("Exchange", "modulation")},
      {TR_TEXT_NOOP("Exchange", "pilot")},
      {TR_TEXT_NOOP("Exchange", "roll-off")},
      {TR_TEXT_NOOP("Exchange", "inversion")},
      {TR_TEXT_NOOP("Exchange", "stream id")},
      {TR_TEXT_NOOP("Exchange", "bandwidth")},
      {TR_TEXT_NOOP("Exchange", "transmission mode")},
      {TR_TEXT_NOOP("Exchange", "guard interval")},
      {TR_TEXT_NOOP("Exchange", "hierarchy")},
      {TR_TEXT_NOOP("Exchange", "PLP id")},
      {TR_TEXT_NOOP("Exchange", "provider")},
      {TR_TEXT_NOOP("Exchange", "video type")},
      {TR_TEXT_NOOP("Exchange", "audio type")},
      {TR_TEXT_NOOP("Exchange", "PCR PID")},
      {TR_TEXT_NOOP("Exchange", "teletext PID")},
      {TR_TEXT_NOOP("Exchange", "scrambled")},
      {TR_TEXT_NOOP("Exchange", "channel number")},
      {TR_TEXT_NOOP("Exchange", "audio languages")},
      {TR_TEXT_NOOP("Exchange", "audio PIDs past the first")},
      {TR_TEXT_NOOP("Exchange", "CA ids (kept as scrambled)")},
  };
  const auto missing = [&definition](int table, FieldRole role) {
    return !definition.validTable(table) || definition.fieldWithRole(table, role) < 0;
  };
  const auto said = [](const std::string& v) { return !v.empty() && v != "AUTO" && v != "NONE"; };
  std::vector<BroadcastChain> chains(list.transponders.size());
  for (std::size_t i = 0; i < list.transponders.size(); ++i) {
    const BroadcastTransponder& t = list.transponders[i];
    const DeliveryFamily family = FamilyOf(t.system);
    if (family == DeliveryFamily::None) continue;
    const BroadcastChain c = chains[i] = FindBroadcastChain(definition, family);
    if (!c.valid()) continue;
    const int tp = c.transponder;
    const std::pair<Kind, bool> values[] = {
        {Fec, said(t.fec) && missing(tp, R::Fec)},
        {Modulation, said(t.modulation) && missing(tp, R::Modulation)},
        {Pilot, said(t.pilot) && missing(tp, R::Pilot)},
        {RollOff, said(t.rollOff) && missing(tp, R::RollOff)},
        {Inversion, said(t.inversion) && missing(tp, R::Inversion)},
        {Stream, t.streamId > 0 && missing(tp, R::StreamId)},
        {Bandwidth, t.bandwidthHz > 0 && missing(tp, R::Bandwidth)},
        {Transmission, said(t.transmissionMode) && missing(tp, R::TransmissionMode)},
        {Guard, said(t.guardInterval) && missing(tp, R::GuardInterval)},
        {Hierarchy, said(t.hierarchy) && missing(tp, R::Hierarchy)},
        {Plp, t.plpId > 0 && missing(tp, R::PlpId)},
    };
    for (const auto& [kind, lost] : values) counts[kind].records += lost ? 1 : 0;
  }
  for (const BroadcastService& s : list.services) {
    if (s.transponder >= chains.size() || !chains[s.transponder].valid()) continue;
    const int sv = chains[s.transponder].service;
    if (sv < 0) continue;
    bool languages = false, typed = false;
    for (const BroadcastAudio& a : s.audio) {
      languages |= !a.language.empty();
      typed |= a.dolby || a.streamType >= 0;
    }
    const std::pair<Kind, bool> values[] = {
        {Provider, !s.provider.empty() && missing(sv, R::ProviderName)},
        {VideoType, s.videoStreamType >= 0 && s.videoPid >= 0 && missing(sv, R::VideoType)},
        {AudioType, typed && missing(sv, R::AudioType)},
        {Pcr, s.pcrPid >= 0 && s.pcrPid != s.videoPid && missing(sv, R::PcrPid)},
        {Teletext, s.teletextPid > 0 && missing(sv, R::TeletextPid)},
        {Scrambled, !s.caIds.empty() && missing(sv, R::Scrambled)},
        {Number, s.channelNumber > 0 && missing(sv, R::ChannelNumber)},
        {Languages, languages},
        {MoreAudio, s.audio.size() > 1},
        {CaIds, !s.caIds.empty() && !missing(sv, R::Scrambled)},
    };
    for (const auto& [kind, lost] : values) counts[kind].records += lost ? 1 : 0;
  }
  std::vector<NotKept> out;
  for (const Count& c : counts)
    if (c.records > 0) out.push_back({Translated("Exchange", c.what), c.records});
  return out;
}

std::string DescribeNotKept(const std::vector<NotKept>& notKept) {
  std::string out;
  for (const NotKept& n : notKept) {
    if (!out.empty()) out += ", ";
    out += FillText(
        n.records == 1 ? TR_TEXT("Exchange", "%1 (%2 record)") : TR_TEXT("Exchange", "%1 (%2 records)"),
        {n.what, GroupedNumber(n.records)});
  }
  return out;
}

}  // namespace tavrenol
