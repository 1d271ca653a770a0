#include "exchange/broadcast/BroadcastImport.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "exchange/ValueRange.h"
#include "exchange/broadcast/BroadcastNames.h"
#include "model/Identity.h"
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

// A delivery record and the transponders it held before the import: only
// those are matched, so that every distinct entry of one file is kept.
struct DeliverySlot {
  explicit DeliverySlot(RecordNode* n, std::int64_t tolerance) : node(n), carriers(tolerance) {}
  RecordNode* node = nullptr;
  CarrierIndex carriers;
  std::vector<RecordNode*> held;
  bool scanned = false;
};

// A transponder record's services before the import, and those this import
// gave it, which a later line of the same identity repeats.
struct ServiceSlot {
  ServiceIndex held;
  std::vector<RecordNode*> records;
  ServiceIndex given;
  std::vector<int> givenLines;
};

// One transponder of the list on its way in.
struct Pending {
  DeliverySlot* slot = nullptr;
  FieldTexts texts;
  CarrierKey key;
  std::vector<std::string> notes;
  std::string why;  // why it is left out; empty while it is not
  RecordNode* found = nullptr;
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
    transponders(nodes, why);
    counts_.transponderRepeats = static_cast<int>(list_.repeats.size());
    for (const RepeatedEntry& e : list_.repeats)
      repeats_.push_back(
          {e.line, FillText(TR_TEXT("Exchange", "repeats line %1"), {std::to_string(e.firstLine)})});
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
    std::stable_sort(repeats_.begin(), repeats_.end(),
                     [](const LeftOutLine& a, const LeftOutLine& b) { return a.line < b.line; });
    r.repeats = std::move(repeats_);
    r.renamed = std::move(renamed_);
    r.counts = counts_;
    r.imported = true;
    // Each count a phrase of its own, so that each noun agrees with its number.
    r.message =
        FillText(TR_TEXT("Exchange", "Imported from %1: %2, %3 (%4), %5 (%6)",
                         "import summary: the file, then the counts"),
                 {list_.name, TR_TEXT("Exchange", "%Ln delivery record(s)", nullptr, counts_.deliveryAdded),
                  TR_TEXT("Exchange", "%Ln transponder(s)", nullptr, counts_.transpondersAdded),
                  TR_TEXT("Exchange", "%Ln found", "transponders already there", counts_.transpondersFound),
                  TR_TEXT("Exchange", "%Ln service(s)", nullptr, counts_.servicesAdded),
                  TR_TEXT("Exchange", "%Ln updated", "services already there", counts_.servicesUpdated)});
    if (const int repeats = counts_.transponderRepeats + counts_.serviceRepeats; repeats > 0)
      r.message += TR_TEXT("Exchange", "; %Ln entr(y|ies) repeat(s|) an earlier one", nullptr, repeats);
    for (const std::string& n : r.renamed) r.message += "; " + n;
    if (!r.leftOut.empty())
      r.message += TR_TEXT("Exchange", "; %Ln line(s) left out", nullptr,
                           static_cast<int>(std::min<std::size_t>(r.leftOut.size(), INT_MAX)));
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

  // The delivery records a chain held before the import, by their identity.
  DeliveryIndex& heldDeliveries(const BroadcastChain& c) {
    auto [it, fresh] = heldDeliveries_.try_emplace(c.delivery);
    if (fresh)
      for (const auto& r : tree_.children(c.node)) {
        it->second.add(DeliveryKeyOf(d_, *r), slots_.size());
        slots_.emplace_back(r.get(), static_cast<std::int64_t>(tolerance_));
      }
    return it->second;
  }

  // A name the delivery table's unique rule leaves free: the name, else with
  // the country or position that tells the two apart, else numbered.
  std::string freeName(const BroadcastChain& c, const std::string& name, const std::string& tell) {
    const TableDefinition& table = d_.tables[static_cast<std::size_t>(c.delivery)];
    const auto label = static_cast<std::size_t>(table.labelField);
    if (label >= table.fields.size() || table.fields[label].unique == 0) return name;
    const std::size_t room = static_cast<std::size_t>(std::max(table.fields[label].size - 1, 0));
    const auto taken = [&](const std::string& candidate) {
      const std::string folded = LowerAscii(candidate);
      for (const auto& r : tree_.children(c.node))
        if (LowerAscii(r->texts()[label]) == folded) return true;
      return false;
    };
    const std::string whole(CutUtf8(name, room));
    if (!taken(whole)) return whole;
    for (int n = 1; n < 1000; ++n) {
      const std::string suffix = " (" + (n == 1 ? tell : tell + " " + std::to_string(n)) + ")";
      if (suffix.size() >= room) break;
      const std::string candidate = std::string(CutUtf8(name, room - suffix.size())) + suffix;
      if (!taken(candidate)) return candidate;
    }
    return whole;
  }

  DeliverySlot* delivery(const BroadcastTransponder& t, const BroadcastChain& c, std::string& why) {
    const DeliveryFamily family = FamilyOf(t.system);
    const TableDefinition& table = d_.tables[static_cast<std::size_t>(c.delivery)];
    Texts texts(d_, c.delivery);
    std::string name;
    std::string tell;  // what tells this record from another of its name
    DeliveryKey key;
    DeliveryKey alias;  // a record this import named apart before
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
      name = !options_.deliveryName.empty() ? options_.deliveryName
             : fromName == position         ? stem_
                                            : PositionName(position);
      tell = PositionName(position);
      texts.setIndex(table.labelField, name);
      if (std::string w = texts.setNumber(FieldRole::Longitude, static_cast<std::uint64_t>(position),
                                          TR_TEXT_NOOP("Exchange", "longitude"));
          !w.empty()) {
        why = w;
        return nullptr;
      }
      key = DeliveryKeyOf(d_, c.delivery, texts.texts());
    } else {
      name = options_.deliveryName.empty() ? stem_ : options_.deliveryName;
      std::string country;
      if (texts.field(FieldRole::CountryCode) >= 0 && name.size() > 3 && name[2] == '-' && name[0] >= 'a' &&
          name[0] <= 'z' && name[1] >= 'a' && name[1] <= 'z') {
        country = name.substr(0, 2);
        name = name.substr(3);
      }
      tell = country;
      texts.setIndex(table.labelField, name);
      texts.setText(FieldRole::CountryCode, country);
      key = DeliveryKeyOf(d_, c.delivery, texts.texts());
      alias = key;
      alias.name = LowerAscii(std::string(Trimmed(name)) + " (" + country + ")");
    }
    const std::string id = std::to_string(c.delivery) + '\x1f' + std::to_string(key.longitude) + '\x1f' +
                           key.country + '\x1f' + key.name;
    if (auto it = deliveries_.find(id); it != deliveries_.end()) return it->second;
    DeliveryIndex& held = heldDeliveries(c);
    std::size_t at = held.find(key);
    if (at == kNoMatch && !tell.empty() && !alias.name.empty()) at = held.find(alias);
    if (at != kNoMatch) return deliveries_[id] = &slots_[at];
    // Terrestrial regions and cable networks of other countries may share a
    // name; the table's unique rule then needs another one.
    if (!tell.empty()) {
      const std::string free = freeName(c, name, tell);
      if (free != name) {
        texts.setIndex(table.labelField, free);
        renamed_.push_back(
            FillText(TR_TEXT("Exchange", "%1 \"%2\" named \"%3\": another record has its name"),
                     {table.name, name, free}));
      }
    }
    if (!room(c.delivery, why)) return nullptr;
    RecordNode* node = tree_.insertRecord(c.node, texts.texts());
    if (!node) {
      why = TR_TEXT("Exchange", "the delivery record could not be made");
      return nullptr;
    }
    ++counts_.deliveryAdded;
    slots_.emplace_back(node, static_cast<std::int64_t>(tolerance_));
    slots_.back().scanned = true;  // nothing was there before
    return deliveries_[id] = &slots_.back();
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
    if (!t.pilot.empty())
      note(texts.setChoice(FieldRole::Pilot, SwitchNames(t.pilot), TR_TEXT_NOOP("Exchange", "pilot")),
           quiet(t.pilot));
    if (!t.rollOff.empty())
      note(texts.setChoice(FieldRole::RollOff, RollOffNames(t.rollOff), TR_TEXT_NOOP("Exchange", "roll-off")),
           quiet(t.rollOff));
    if (!t.inversion.empty())
      note(texts.setChoice(FieldRole::Inversion, SwitchNames(t.inversion),
                           TR_TEXT_NOOP("Exchange", "inversion")),
           quiet(t.inversion));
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

  void scan(DeliverySlot& slot) {
    if (slot.scanned) return;
    slot.scanned = true;
    for (const auto& r : slot.node->children()) {
      slot.carriers.add(CarrierKeyOf(d_, *r), slot.held.size());
      slot.held.push_back(r.get());
    }
  }

  // The texts and identity of list transponder index, or why it is left out.
  Pending prepare(std::size_t index) {
    Pending p;
    const BroadcastTransponder& t = list_.transponders[index];
    const DeliveryFamily family = FamilyOf(t.system);
    if (family == DeliveryFamily::None) {
      p.why = FillText(TR_TEXT("Exchange", "delivery system %1 has no place in this template"),
                       {DeliverySystemName(t.system)});
      return p;
    }
    const BroadcastChain& c = chains_[static_cast<int>(family)];
    p.slot = delivery(t, c, p.why);
    if (!p.slot) return p;
    Texts texts(d_, c.transponder);
    if (std::string w = fillTransponder(t, texts, p.notes); !w.empty()) {
      p.why = w;
      p.slot = nullptr;
      return p;
    }
    // ONID and TSID come with the services.
    if (firstService_[index] >= 0) {
      const BroadcastService& s = list_.services[static_cast<std::size_t>(firstService_[index])];
      if (s.networkId > 0)
        texts.setNumber(FieldRole::OriginalNetworkId, static_cast<std::uint64_t>(s.networkId), "");
      if (s.transportStreamId > 0)
        texts.setNumber(FieldRole::TransportStreamId, static_cast<std::uint64_t>(s.transportStreamId), "");
    }
    p.texts = texts.texts();
    p.key = CarrierKeyOf(d_, c.transponder, p.texts);
    scan(*p.slot);
    return p;
  }

  // A found transponder takes the network and transport stream ids the
  // list gives where it has none.
  void fillIds(RecordNode& found, const FieldTexts& listed) {
    FieldTexts texts = found.texts();
    bool changed = false;
    for (FieldRole role : {FieldRole::OriginalNetworkId, FieldRole::TransportStreamId}) {
      const int f = d_.fieldWithRole(found.table(), role);
      if (f < 0 || static_cast<std::size_t>(f) >= texts.size()) continue;
      const auto i = static_cast<std::size_t>(f);
      const std::string_view mine = StoredPart(texts[i]);
      const std::string_view theirs = StoredPart(listed[i]);
      if ((!HasDigit(mine) || ReadSignedDecimal(mine) == 0) && HasDigit(theirs) &&
          ReadSignedDecimal(theirs) > 0) {
        texts[i] = listed[i];
        changed = true;
      }
    }
    if (changed) tree_.setTexts(&found, texts);
  }

  void transponders(std::vector<RecordNode*>& nodes, std::vector<std::string>& why) {
    std::vector<Pending> pending;
    pending.reserve(list_.transponders.size());
    for (std::size_t i = 0; i < list_.transponders.size(); ++i) pending.push_back(prepare(i));
    // Each record held before pairs with one entry of the list: the entries
    // at its very frequency first, then the nearest within the tolerance.
    for (Pending& p : pending) {
      if (!p.slot) continue;
      const std::size_t at = p.slot->carriers.find(p.key);
      if (at != kNoMatch && FrequencyHz(d_, *p.slot->held[at]) == p.key.hz) {
        p.slot->carriers.take(p.key);
        p.found = p.slot->held[at];
      }
    }
    for (Pending& p : pending)
      if (p.slot && !p.found)
        if (const std::size_t at = p.slot->carriers.take(p.key); at != kNoMatch) p.found = p.slot->held[at];
    for (std::size_t i = 0; i < pending.size(); ++i) {
      Pending& p = pending[i];
      why[i] = std::move(p.why);
      if (!p.slot) continue;
      if (p.found) {
        ++counts_.transpondersFound;
        fillIds(*p.found, p.texts);
        nodes[i] = p.found;
        continue;
      }
      const int table = d_.tables[static_cast<std::size_t>(p.slot->node->table())].childTable;
      if (!room(table, why[i])) continue;
      RecordNode* created = nullptr;
      tree_.insertRecord(p.slot->node, p.texts, &created);
      if (!created) {
        why[i] = TR_TEXT("Exchange", "the transponder could not be made");
        continue;
      }
      for (std::string& n : p.notes)
        leftOut_.push_back(
            {list_.transponders[i].line, FillText(TR_TEXT("Exchange", "value left out: %1"), {n})});
      ++counts_.transpondersAdded;
      nodes[i] = created;
    }
  }

  ServiceSlot& serviceSlot(RecordNode& transponder) {
    auto [it, fresh] = serviceSlots_.try_emplace(&transponder);
    if (fresh)
      for (const auto& r : transponder.children()) {
        it->second.held.add(ServiceKeyOf(d_, *r), it->second.records.size());
        it->second.records.push_back(r.get());
      }
    return it->second;
  }

  void service(const BroadcastService& s, RecordNode& transponder) {
    const int table = d_.tables[static_cast<std::size_t>(transponder.table())].childTable;
    if (s.serviceId < 1) {
      leftOut_.push_back({s.line, TR_TEXT("Exchange", "no service id")});
      return;
    }
    const int type = s.videoPid >= 0 ? kTypeTv : !s.audio.empty() ? kTypeRadio : kTypeData;
    // The network and transport stream ids are the transponder's, found
    // already; lines of one carrier may disagree on them.
    ServiceKey key;
    key.serviceId = s.serviceId;
    key.type = type;
    key.name = std::string(Trimmed(s.name));
    ServiceSlot& slot = serviceSlot(transponder);
    // The same service twice in one list: the first line stands.
    if (const std::size_t first = slot.given.find(key); first != kNoMatch) {
      ++counts_.serviceRepeats;
      repeats_.push_back({s.line, FillText(TR_TEXT("Exchange", "repeats the service of line %1"),
                                           {std::to_string(slot.givenLines[first])})});
      return;
    }
    // Every line has a service id, so the ids alone tell repeats.
    slot.given.add({-1, -1, key.serviceId, key.type, {}}, slot.givenLines.size());
    slot.givenLines.push_back(s.line);
    const std::size_t held = slot.held.take(key);
    RecordNode* existing = held == kNoMatch ? nullptr : slot.records[held];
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
  // Delivery records held before, then those made, by place; a deque keeps
  // them where the pointers to them lead.
  std::deque<DeliverySlot> slots_;
  std::map<int, DeliveryIndex> heldDeliveries_;
  std::unordered_map<std::string, DeliverySlot*> deliveries_;
  std::unordered_map<const RecordNode*, ServiceSlot> serviceSlots_;
  std::vector<LeftOutLine> leftOut_;
  std::vector<LeftOutLine> repeats_;
  std::vector<std::string> renamed_;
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
