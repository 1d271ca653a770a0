#include "exchange/broadcast/BroadcastImport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "exchange/ValueRange.h"
#include "exchange/broadcast/BroadcastNames.h"
#include "model/TextRules.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

// VHF band III channels 5-12 (7 MHz apart from 177.5 MHz) and UHF channels
// 21-69 (8 MHz apart from 474 MHz); 0 for a frequency on neither raster.
int EuropeanChannel(std::uint64_t hz) {
  if (hz >= 177500000 && hz <= 226500000 && (hz - 177500000) % 7000000 == 0)
    return 5 + static_cast<int>((hz - 177500000) / 7000000);
  if (hz >= 474000000 && hz <= 858000000 && (hz - 474000000) % 8000000 == 0)
    return 21 + static_cast<int>((hz - 474000000) / 8000000);
  return 0;
}

using namespace broadcast_detail;

bool HasRole(const DataDefinition& d, int table, FieldRole role) {
  return d.validTable(table) && d.fieldWithRole(table, role) >= 0;
}

BroadcastChain ChainOf(const DataDefinition& d, const RootTableEntry& root) {
  BroadcastChain c;
  const TableDefinition* delivery = d.table(root.table);
  if (!delivery || !delivery->hasChildTable()) return c;
  const TableDefinition* transponder = d.table(delivery->childTable);
  if (!transponder) return c;
  c.node = root.node;
  c.delivery = root.table;
  c.transponder = delivery->childTable;
  c.service =
      transponder->hasChildTable() && d.validTable(transponder->childTable) ? transponder->childTable : -1;
  return c;
}

bool ChainIs(const DataDefinition& d, const BroadcastChain& c, DeliveryFamily family) {
  const int t = c.transponder;
  switch (family) {
    case DeliveryFamily::Satellite:
      return HasRole(d, c.delivery, FieldRole::Longitude) || HasRole(d, t, FieldRole::Polarization);
    case DeliveryFamily::Terrestrial:
      return HasRole(d, t, FieldRole::Bandwidth) || HasRole(d, t, FieldRole::TransmissionMode) ||
             HasRole(d, t, FieldRole::GuardInterval) || HasRole(d, t, FieldRole::PlpId);
    case DeliveryFamily::Cable:
      return HasRole(d, t, FieldRole::SymbolRate) && !HasRole(d, t, FieldRole::Polarization) &&
             !HasRole(d, t, FieldRole::Bandwidth) && !HasRole(d, c.delivery, FieldRole::Longitude);
    case DeliveryFamily::None:
      break;
  }
  return false;
}

const char* FamilyName(DeliveryFamily family) {
  switch (family) {
    case DeliveryFamily::Satellite:
      return "Satellite";
    case DeliveryFamily::Terrestrial:
      return "Terrestrial";
    case DeliveryFamily::Cable:
      return "Cable";
    case DeliveryFamily::None:
      break;
  }
  return "";
}

std::string ListStem(const std::string& name) {
  for (std::string_view ext : {".conf", ".txt", ".channels"})
    if (name.size() > ext.size() && name.ends_with(ext)) return name.substr(0, name.size() - ext.size());
  return name;
}

std::string PositionName(int tenths) {
  const bool west = tenths > 1800;
  const int t = west ? 3600 - tenths : tenths;
  return std::to_string(t / 10) + "." + std::to_string(t % 10) + (west ? "W" : "E");
}

// The texts of one record, filled field by field from neutral values.
class Texts {
 public:
  Texts(const DataDefinition& d, int table)
      : d_(d), table_(table), t_(d.tables[static_cast<std::size_t>(table)]) {
    for (const FieldDefinition& f : t_.fields) texts_.push_back(f.defaultText);
  }
  Texts(const DataDefinition& d, int table, const FieldTexts& existing) : Texts(d, table) {
    if (existing.size() == texts_.size()) texts_ = existing;
  }

  const FieldTexts& texts() const { return texts_; }
  int field(FieldRole role) const { return d_.fieldWithRole(table_, role); }

  void setIndex(int index, std::string_view text) {
    if (index < 0 || index >= static_cast<int>(texts_.size())) return;
    const FieldDefinition& f = t_.fields[static_cast<std::size_t>(index)];
    texts_[static_cast<std::size_t>(index)] =
        std::string(f.isText() ? CutUtf8(text, static_cast<std::size_t>(std::max(f.size - 1, 0))) : text);
  }
  void setText(FieldRole role, std::string_view text) { setIndex(field(role), text); }

  // A number into a plain or ranged field, or into the choice with that
  // value. Empty when it went in (or the field is missing), else why not.
  std::string setNumber(FieldRole role, std::uint64_t value, const char* what) {
    const int i = field(role);
    if (i < 0) return {};
    const FieldDefinition& f = t_.fields[static_cast<std::size_t>(i)];
    const std::string text = std::to_string(value);
    if (f.optionCount() >= 2) {
      for (const std::string& o : f.options)
        if (StoredPart(o) == text) {
          texts_[static_cast<std::size_t>(i)] = o;
          return {};
        }
      return FillText(TR_TEXT("Exchange", "%1 %2 has no choice in %3"),
                      {Translated("Exchange", what), text, f.name});
    }
    if (f.optionCount() == 1 && !IsValueInRange(text, f.options[0]))
      return FillText(TR_TEXT("Exchange", "%1 %2 is outside %3's range %4"),
                      {Translated("Exchange", what), text, f.name, f.options[0]});
    texts_[static_cast<std::size_t>(i)] = text;
    return {};
  }

  // The choice whose label is one of names (compared folded).
  std::string setChoice(FieldRole role, const Names& names, const char* what) {
    const int i = field(role);
    if (i < 0 || names.size() == 0) return {};
    const FieldDefinition& f = t_.fields[static_cast<std::size_t>(i)];
    for (const std::string& o : f.options) {
      const std::string label = Folded(LabelPart(o));
      for (std::string_view n : names)
        if (label == Folded(n)) {
          texts_[static_cast<std::size_t>(i)] = o;
          return {};
        }
    }
    return FillText(TR_TEXT("Exchange", "%1 %2 has no choice in %3"),
                    {Translated("Exchange", what), *names.begin(), f.name});
  }

  // A frequency in the field's unit and mark; false when outside its range.
  std::string setFrequency(std::uint64_t hz) {
    const int i = field(FieldRole::Frequency);
    if (i < 0) return TR_TEXT("Exchange", "no frequency field");
    const FieldDefinition& f = t_.fields[static_cast<std::size_t>(i)];
    const std::uint64_t scale = TextUnitFactor(f);
    const std::uint64_t v = (hz + scale / 2) / scale;
    const std::string text = std::to_string(v);
    if (v > 0xFFFFFFFFu || (f.optionCount() == 1 && !IsValueInRange(text, f.options[0])))
      return f.optionCount() == 1
                 ? FillText(TR_TEXT("Exchange", "frequency %1 is outside %2's range %3"),
                            {text, f.name, f.options[0]})
                 : FillText(TR_TEXT("Exchange", "frequency %1 is outside %2's range"), {text, f.name});
    texts_[static_cast<std::size_t>(i)] = text;
    return {};
  }

  // A value in units of the field's text (TextUnitFactor).
  std::string setScaled(FieldRole role, std::uint64_t value, const char* what) {
    const int i = field(role);
    if (i < 0) return {};
    const std::uint64_t scale = TextUnitFactor(t_.fields[static_cast<std::size_t>(i)]);
    return setNumber(role, (value + scale / 2) / scale, what);
  }

  std::string_view stored(FieldRole role) const {
    const int i = field(role);
    return i < 0 ? std::string_view() : StoredPart(texts_[static_cast<std::size_t>(i)]);
  }

 private:
  const DataDefinition& d_;
  int table_;
  const TableDefinition& t_;
  FieldTexts texts_;
};

// DVB service types: television, radio, data.
constexpr int kTypeTv = 1;
constexpr int kTypeRadio = 2;
constexpr int kTypeData = 12;

struct TransponderSlot {
  std::uint64_t hz = 0;
  std::string polarization;  // stored part
  std::string stream;        // stored part
  RecordNode* node = nullptr;
};

struct DeliverySlot {
  RecordNode* node = nullptr;
  std::vector<TransponderSlot> transponders;
  bool scanned = false;
};

class Importer {
 public:
  Importer(const DataDefinition& d, RecordTree& tree, const BroadcastList& list,
           const BroadcastImportOptions& o)
      : d_(d), tree_(tree), list_(list), options_(o), stem_(ListStem(list.name)) {
    tolerance_ = static_cast<std::uint64_t>(std::llround(std::clamp(o.toleranceMHz, 0.0, 1000.0) * 1e6));
  }

  BroadcastImportResult run() {
    BroadcastImportResult r;
    r.leftOut = list_.leftOut;
    if (!list_.ok) {
      r.message = list_.message;
      return r;
    }
    if (!tree_.attached()) {
      r.message = TR_TEXT("Exchange", "No template is loaded.");
      return r;
    }
    if (std::string missing = checkRoles(); !missing.empty()) {
      r.message = FillText(
          TR_TEXT("Exchange", "%1: nothing imported. The template lacks the roles this import needs: %2"),
          {list_.name, missing});
      return r;
    }
    countRecords();
    firstService_.assign(list_.transponders.size(), -1);
    for (std::size_t i = list_.services.size(); i-- > 0;)
      if (list_.services[i].transponder < firstService_.size())
        firstService_[list_.services[i].transponder] = static_cast<int>(i);
    std::vector<RecordNode*> nodes(list_.transponders.size(), nullptr);
    std::vector<std::string> why(list_.transponders.size());
    for (std::size_t i = 0; i < list_.transponders.size(); ++i) nodes[i] = transponder(i, why[i]);
    for (const BroadcastService& s : list_.services) {
      if (s.transponder >= nodes.size()) continue;
      if (!nodes[s.transponder]) {
        leftOut_.push_back({s.line, FillText(TR_TEXT("Exchange", "its transponder was left out: %1"),
                                             {why[s.transponder]})});
        continue;
      }
      service(s, *nodes[s.transponder]);
    }
    // One reason per transponder, even when many lines name it.
    for (std::size_t i = 0; i < nodes.size(); ++i)
      if (!nodes[i] && firstService_[i] < 0) leftOut_.push_back({list_.transponders[i].line, why[i]});
    r.leftOut.insert(r.leftOut.end(), leftOut_.begin(), leftOut_.end());
    std::stable_sort(r.leftOut.begin(), r.leftOut.end(),
                     [](const LeftOutLine& a, const LeftOutLine& b) { return a.line < b.line; });
    r.counts = counts_;
    r.imported = true;
    r.message =
        FillText(TR_TEXT("Exchange",
                         "Imported from %1: %2 delivery records, %3 transponders (%4 found), %5 services "
                         "(%6 updated)"),
                 {list_.name, std::to_string(counts_.deliveryAdded),
                  std::to_string(counts_.transpondersAdded), std::to_string(counts_.transpondersFound),
                  std::to_string(counts_.servicesAdded), std::to_string(counts_.servicesUpdated)});
    if (!r.leftOut.empty())
      r.message += FillText(r.leftOut.size() == 1 ? TR_TEXT("Exchange", "; %1 line left out")
                                                  : TR_TEXT("Exchange", "; %1 lines left out"),
                            {std::to_string(r.leftOut.size())});
    return r;
  }

 private:
  // Names every role the list needs and the template lacks; empty when none.
  std::string checkRoles() {
    std::string missing;
    const auto need = [&](int table, FieldRole role) {
      if (!HasRole(d_, table, role))
        missing += std::string(missing.empty() ? "" : ", ") + FieldRoleName(role) + " (" +
                   (d_.validTable(table) ? d_.tables[static_cast<std::size_t>(table)].name
                                         : std::string(TR_TEXT("Exchange", "no table"))) +
                   ")";
    };
    bool families[4] = {};
    for (const BroadcastTransponder& t : list_.transponders)
      families[static_cast<int>(FamilyOf(t.system))] = true;
    for (DeliveryFamily f : {DeliveryFamily::Satellite, DeliveryFamily::Terrestrial, DeliveryFamily::Cable}) {
      if (!families[static_cast<int>(f)]) continue;
      const BroadcastChain c = FindBroadcastChain(d_, f);
      chains_[static_cast<int>(f)] = c;
      if (!c.valid()) {
        missing += std::string(missing.empty() ? "" : ", ") +
                   FillText(TR_TEXT("Exchange", "a %1 chain"), {FamilyName(f)});
        continue;
      }
      if (f == DeliveryFamily::Satellite) {
        need(c.delivery, FieldRole::Longitude);
        need(c.transponder, FieldRole::Polarization);
      }
      need(c.transponder, FieldRole::Frequency);
      if (!list_.services.empty()) {
        if (c.service < 0) {
          missing += std::string(missing.empty() ? "" : ", ") +
                     FillText(TR_TEXT("Exchange", "a service table under %1"),
                              {d_.tables[static_cast<std::size_t>(c.transponder)].name});
          continue;
        }
        need(c.service, FieldRole::ServiceId);
        need(c.service, FieldRole::ServiceName);
      }
    }
    return missing;
  }

  void countRecords() {
    for (const BroadcastChain& c : chains_) {
      if (!c.valid()) continue;
      for (const auto& delivery : tree_.children(c.node)) {
        ++records_[c.delivery];
        for (const auto& tp : delivery->children()) {
          ++records_[c.transponder];
          records_[c.service] += static_cast<int>(tp->children().size());
        }
      }
    }
  }

  // True when table has room for one more record (counted).
  bool room(int table, std::string& why) {
    const int max = d_.tables[static_cast<std::size_t>(table)].maxRecords;
    if (max > 0 && records_[table] >= max) {
      why = FillText(TR_TEXT("Exchange", "no room: %1 holds %2 records"),
                     {d_.tables[static_cast<std::size_t>(table)].name, std::to_string(max)});
      return false;
    }
    ++records_[table];
    return true;
  }

  DeliverySlot* delivery(const BroadcastTransponder& t, const BroadcastChain& c, std::string& why) {
    const DeliveryFamily family = FamilyOf(t.system);
    const TableDefinition& table = d_.tables[static_cast<std::size_t>(c.delivery)];
    Texts texts(d_, c.delivery);
    std::string key;
    if (family == DeliveryFamily::Satellite) {
      int position = t.longitude;
      const int fromName = broadcast_detail::ParseOrbitalPosition(std::string_view(stem_).substr(
          stem_.find_last_of('-') == std::string::npos ? 0 : stem_.find_last_of('-') + 1));
      if (position < 0) position = options_.longitude;
      if (position < 0) position = fromName;
      if (position < 0 || position > 3599) {
        why = TR_TEXT("Exchange", "no orbital position: the list names no satellite");
        return nullptr;
      }
      key = "S" + std::to_string(position);
      if (auto it = deliveries_.find(key); it != deliveries_.end()) return &it->second;
      const int lon = texts.field(FieldRole::Longitude);
      for (const auto& r : tree_.children(c.node))
        if (StoredPart(r->texts()[static_cast<std::size_t>(lon)]) == std::to_string(position))
          return &(deliveries_[key] = DeliverySlot{r.get(), {}, false});
      std::string name = !options_.deliveryName.empty() ? options_.deliveryName
                         : fromName == position         ? stem_
                                                        : PositionName(position);
      texts.setIndex(table.labelField, name);
      if (std::string w = texts.setNumber(FieldRole::Longitude, static_cast<std::uint64_t>(position),
                                          TR_TEXT_NOOP("Exchange", "longitude"));
          !w.empty()) {
        why = w;
        return nullptr;
      }
    } else {
      std::string name = options_.deliveryName.empty() ? stem_ : options_.deliveryName;
      std::string country;
      if (texts.field(FieldRole::CountryCode) >= 0 && name.size() > 3 && name[2] == '-' && name[0] >= 'a' &&
          name[0] <= 'z' && name[1] >= 'a' && name[1] <= 'z') {
        country = name.substr(0, 2);
        name = name.substr(3);
      }
      texts.setIndex(table.labelField, name);
      texts.setText(FieldRole::CountryCode, country);
      key = std::string(FamilyName(family)) + "/" + country + "/" + name;
      if (auto it = deliveries_.find(key); it != deliveries_.end()) return &it->second;
      // Names are unique among the delivery records: the name alone finds one.
      const std::string& label = texts.texts()[static_cast<std::size_t>(table.labelField)];
      for (const auto& r : tree_.children(c.node))
        if (r->texts()[static_cast<std::size_t>(table.labelField)] == label)
          return &(deliveries_[key] = DeliverySlot{r.get(), {}, false});
    }
    if (!room(c.delivery, why)) return nullptr;
    RecordNode* node = tree_.insertRecord(c.node, texts.texts());
    if (!node) {
      why = TR_TEXT("Exchange", "the delivery record could not be made");
      return nullptr;
    }
    ++counts_.deliveryAdded;
    return &(deliveries_[key] = DeliverySlot{node, {}, true});
  }

  std::string fillTransponder(const BroadcastTransponder& t, Texts& texts, std::vector<std::string>& notes) {
    if (std::string w = texts.setFrequency(t.frequencyHz); !w.empty()) return w;
    // Terrestrial lists give the centre frequency; the channel number
    // follows from the European band plan, and only where it fits exactly.
    if (const int channel = EuropeanChannel(t.frequencyHz); channel > 0)
      texts.setNumber(FieldRole::RfChannel, static_cast<std::uint64_t>(channel), "");
    const auto note = [&](std::string w, bool autoValue = false) {
      if (!w.empty() && !autoValue) notes.push_back(std::move(w));
    };
    if (t.polarization)
      note(texts.setChoice(FieldRole::Polarization, PolarizationNames(t.polarization),
                           TR_TEXT_NOOP("Exchange", "polarization")));
    if (t.symbolRate)
      note(texts.setScaled(FieldRole::SymbolRate, t.symbolRate, TR_TEXT_NOOP("Exchange", "symbol rate")));
    // "Auto" and "none" tell the tuner nothing: no note when they have no choice.
    const auto quiet = [](const std::string& v) { return v == "AUTO" || v == "NONE"; };
    if (!t.fec.empty())
      note(texts.setChoice(FieldRole::Fec, FecNames(t.fec), TR_TEXT_NOOP("Exchange", "FEC")), quiet(t.fec));
    if (auto names = SystemNames(t.system); names.size())
      note(texts.setChoice(FieldRole::System, names, TR_TEXT_NOOP("Exchange", "system")));
    if (!t.modulation.empty())
      note(texts.setChoice(FieldRole::Modulation, ModulationNames(t.modulation),
                           TR_TEXT_NOOP("Exchange", "modulation")),
           quiet(t.modulation));
    if (t.streamId >= 0)
      note(texts.setNumber(FieldRole::StreamId, static_cast<std::uint64_t>(t.streamId),
                           TR_TEXT_NOOP("Exchange", "stream id")));
    if (t.plsMode >= 0)
      note(texts.setNumber(FieldRole::PlsMode, static_cast<std::uint64_t>(t.plsMode),
                           TR_TEXT_NOOP("Exchange", "PLS mode")));
    if (t.plsCode >= 0)
      note(texts.setNumber(FieldRole::PlsCode, static_cast<std::uint64_t>(t.plsCode),
                           TR_TEXT_NOOP("Exchange", "PLS code")));
    if (t.bandwidthHz)
      note(texts.setChoice(FieldRole::Bandwidth, BandwidthNames(t.bandwidthHz),
                           TR_TEXT_NOOP("Exchange", "bandwidth")));
    if (!t.transmissionMode.empty())
      note(texts.setChoice(FieldRole::TransmissionMode, TransmissionNames(t.transmissionMode),
                           TR_TEXT_NOOP("Exchange", "transmission mode")),
           quiet(t.transmissionMode));
    if (!t.guardInterval.empty())
      note(texts.setChoice(FieldRole::GuardInterval, GuardNames(t.guardInterval),
                           TR_TEXT_NOOP("Exchange", "guard interval")),
           quiet(t.guardInterval));
    if (!t.hierarchy.empty())
      note(texts.setChoice(FieldRole::Hierarchy, HierarchyNames(t.hierarchy),
                           TR_TEXT_NOOP("Exchange", "hierarchy")),
           quiet(t.hierarchy));
    if (t.plpId >= 0)
      note(texts.setNumber(FieldRole::PlpId, static_cast<std::uint64_t>(t.plpId),
                           TR_TEXT_NOOP("Exchange", "PLP id")));
    return {};
  }

  void scan(DeliverySlot& slot, int table) {
    if (slot.scanned) return;
    slot.scanned = true;
    const int f = d_.fieldWithRole(table, FieldRole::Frequency);
    const int p = d_.fieldWithRole(table, FieldRole::Polarization);
    const int s = d_.fieldWithRole(table, FieldRole::StreamId);
    const FieldDefinition& fd =
        d_.tables[static_cast<std::size_t>(table)].fields[static_cast<std::size_t>(f)];
    const std::uint64_t scale = TextUnitFactor(fd);
    for (const auto& r : slot.node->children()) {
      const FieldTexts& x = r->texts();
      TransponderSlot t;
      t.hz = ReadUnsigned64(StoredPart(x[static_cast<std::size_t>(f)])) * scale;
      if (p >= 0) t.polarization = std::string(StoredPart(x[static_cast<std::size_t>(p)]));
      if (s >= 0) t.stream = std::string(StoredPart(x[static_cast<std::size_t>(s)]));
      t.node = r.get();
      slot.transponders.push_back(std::move(t));
    }
  }

  RecordNode* transponder(std::size_t index, std::string& why) {
    const BroadcastTransponder& t = list_.transponders[index];
    const DeliveryFamily family = FamilyOf(t.system);
    if (family == DeliveryFamily::None) {
      why = FillText(TR_TEXT("Exchange", "delivery system %1 has no place in this template"),
                     {DeliverySystemName(t.system)});
      return nullptr;
    }
    const BroadcastChain& c = chains_[static_cast<int>(family)];
    DeliverySlot* slot = delivery(t, c, why);
    if (!slot) return nullptr;
    Texts texts(d_, c.transponder);
    std::vector<std::string> notes;
    if (std::string w = fillTransponder(t, texts, notes); !w.empty()) {
      why = w;
      return nullptr;
    }
    // ONID and TSID come with the services.
    if (firstService_[index] >= 0) {
      const BroadcastService& s = list_.services[static_cast<std::size_t>(firstService_[index])];
      if (s.networkId > 0)
        texts.setNumber(FieldRole::OriginalNetworkId, static_cast<std::uint64_t>(s.networkId), "");
      if (s.transportStreamId > 0)
        texts.setNumber(FieldRole::TransportStreamId, static_cast<std::uint64_t>(s.transportStreamId), "");
    }
    scan(*slot, c.transponder);
    const std::uint64_t hz = t.frequencyHz;
    const std::string pol(texts.stored(FieldRole::Polarization));
    const std::string stream(texts.stored(FieldRole::StreamId));
    for (const TransponderSlot& s : slot->transponders) {
      const std::uint64_t gap = s.hz > hz ? s.hz - hz : hz - s.hz;
      if (gap <= tolerance_ && s.polarization == pol && s.stream == stream) {
        ++counts_.transpondersFound;
        return s.node;
      }
    }
    if (!room(c.transponder, why)) return nullptr;
    RecordNode* created = nullptr;
    tree_.insertRecord(slot->node, texts.texts(), &created);
    if (!created) {
      why = TR_TEXT("Exchange", "the transponder could not be made");
      return nullptr;
    }
    for (std::string& n : notes)
      leftOut_.push_back({t.line, FillText(TR_TEXT("Exchange", "value left out: %1"), {n})});
    ++counts_.transpondersAdded;
    slot->transponders.push_back({hz, pol, stream, created});
    return created;
  }

  void service(const BroadcastService& s, RecordNode& transponder) {
    const int table = d_.tables[static_cast<std::size_t>(transponder.table())].childTable;
    if (s.serviceId < 1) {
      leftOut_.push_back({s.line, TR_TEXT("Exchange", "no service id")});
      return;
    }
    const int idField = d_.fieldWithRole(table, FieldRole::ServiceId);
    const std::string id = std::to_string(s.serviceId);
    RecordNode* existing = nullptr;
    for (const auto& r : transponder.children())
      if (StoredPart(r->texts()[static_cast<std::size_t>(idField)]) == id) existing = r.get();
    Texts texts = existing ? Texts(d_, table, existing->texts()) : Texts(d_, table);
    if (std::string w = texts.setNumber(FieldRole::ServiceId, static_cast<std::uint64_t>(s.serviceId),
                                        TR_TEXT_NOOP("Exchange", "service id"));
        !w.empty()) {
      leftOut_.push_back({s.line, w});
      return;
    }
    std::vector<std::string> notes;
    const auto note = [&](std::string w) {
      if (!w.empty()) notes.push_back(std::move(w));
    };
    if (!s.name.empty()) texts.setText(FieldRole::ServiceName, s.name);
    texts.setText(FieldRole::ProviderName, s.provider);
    const int type = s.videoPid >= 0 ? kTypeTv : !s.audio.empty() ? kTypeRadio : kTypeData;
    note(texts.setNumber(FieldRole::ServiceType, static_cast<std::uint64_t>(type),
                         TR_TEXT_NOOP("Exchange", "service type")));
    if (s.videoPid >= 0) {
      note(texts.setNumber(FieldRole::VideoPid, static_cast<std::uint64_t>(s.videoPid),
                           TR_TEXT_NOOP("Exchange", "video PID")));
      if (auto names = VideoTypeNames(s.videoStreamType); names.size())
        note(texts.setChoice(FieldRole::VideoType, names, TR_TEXT_NOOP("Exchange", "video type")));
    }
    if (!s.audio.empty()) {
      auto plain =
          std::find_if(s.audio.begin(), s.audio.end(), [](const BroadcastAudio& a) { return !a.dolby; });
      const BroadcastAudio& a = plain != s.audio.end() ? *plain : s.audio.front();
      note(texts.setNumber(FieldRole::AudioPid, static_cast<std::uint64_t>(a.pid),
                           TR_TEXT_NOOP("Exchange", "audio PID")));
      note(texts.setChoice(FieldRole::AudioType, AudioTypeNames(a), TR_TEXT_NOOP("Exchange", "audio type")));
    }
    if (s.pcrPid >= 0)
      note(texts.setNumber(FieldRole::PcrPid, static_cast<std::uint64_t>(s.pcrPid), "PCR PID"));
    if (s.teletextPid >= 0)
      note(texts.setNumber(FieldRole::TeletextPid, static_cast<std::uint64_t>(s.teletextPid),
                           TR_TEXT_NOOP("Exchange", "teletext PID")));
    note(texts.setNumber(FieldRole::Scrambled, s.caIds.empty() ? 0 : 1,
                         TR_TEXT_NOOP("Exchange", "scrambled")));
    if (s.channelNumber > 0)
      note(texts.setNumber(FieldRole::ChannelNumber, static_cast<std::uint64_t>(s.channelNumber),
                           TR_TEXT_NOOP("Exchange", "channel number")));
    if (existing) {
      tree_.setTexts(existing, texts.texts());
      ++counts_.servicesUpdated;
    } else {
      std::string why;
      if (!room(table, why)) {
        leftOut_.push_back({s.line, why});
        return;
      }
      RecordNode* created = nullptr;
      tree_.insertRecord(&transponder, texts.texts(), &created);
      if (!created) {
        leftOut_.push_back({s.line, TR_TEXT("Exchange", "the service could not be made")});
        return;
      }
      ++counts_.servicesAdded;
    }
    for (std::string& n : notes)
      leftOut_.push_back({s.line, FillText(TR_TEXT("Exchange", "value left out: %1"), {n})});
  }

  const DataDefinition& d_;
  RecordTree& tree_;
  const BroadcastList& list_;
  const BroadcastImportOptions& options_;
  std::string stem_;
  std::uint64_t tolerance_ = 0;
  BroadcastChain chains_[4];
  std::map<int, int> records_;
  std::map<std::string, DeliverySlot> deliveries_;
  std::vector<LeftOutLine> leftOut_;
  std::vector<int> firstService_;
  BroadcastImportCounts counts_;
};

}  // namespace

std::size_t BroadcastEntryLimit(const DataDefinition& definition) {
  std::vector<int> tables;
  for (DeliveryFamily f : {DeliveryFamily::Satellite, DeliveryFamily::Terrestrial, DeliveryFamily::Cable}) {
    const BroadcastChain c = FindBroadcastChain(definition, f);
    if (!c.valid()) continue;
    for (int t : {c.transponder, c.service})
      if (t >= 0 && std::find(tables.begin(), tables.end(), t) == tables.end()) tables.push_back(t);
  }
  std::size_t held = 0;
  for (int t : tables) {
    const std::int32_t max = definition.tables[static_cast<std::size_t>(t)].maxRecords;
    if (max <= 0) return 0;
    held += static_cast<std::size_t>(max);
  }
  return 2 * held;
}

BroadcastChain FindBroadcastChain(const DataDefinition& definition, DeliveryFamily family) {
  for (const RootTableEntry& root : definition.rootTables) {
    const BroadcastChain c = ChainOf(definition, root);
    if (c.valid() && ChainIs(definition, c, family)) return c;
  }
  for (const RootTableEntry& root : definition.rootTables) {
    const BroadcastChain c = ChainOf(definition, root);
    if (c.valid() &&
        EqualsIgnoringCase(definition.tables[static_cast<std::size_t>(c.delivery)].name, FamilyName(family)))
      return c;
  }
  return {};
}

BroadcastImportResult ImportBroadcastList(const DataDefinition& definition, RecordTree& tree,
                                          const BroadcastList& list, const BroadcastImportOptions& options) {
  return Importer(definition, tree, list, options).run();
}

}  // namespace tavrenol
