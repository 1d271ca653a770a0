#include "quality/ChannelPlan.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "bridge/ImageBridge.h"
#include "exchange/FileKinds.h"
#include "model/TextRules.h"
#include "quality/Duplicates.h"
#include "session/EditorSession.h"
#include "session/UndoStack.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

const std::string& TextAt(const RecordNode& r, int field) {
  static const std::string kNone;
  return field >= 0 && static_cast<std::size_t>(field) < r.texts().size()
             ? r.texts()[static_cast<std::size_t>(field)]
             : kNone;
}

// New numbers for services, as one step: each record's number field takes
// its new text, and undo gives every record its old one back.
class NumbersStep : public UndoStep {
 public:
  struct Change {
    RecordNode* record;
    int field;
    std::string before, after;
  };
  NumbersStep(std::string text, std::vector<Change> changes)
      : UndoStep(std::move(text)), changes_(std::move(changes)) {}

  bool apply(RecordTree& tree, RecordReveal&) override { return set(tree, &Change::after); }
  void revert(RecordTree& tree, RecordReveal&) override { set(tree, &Change::before); }

 private:
  bool set(RecordTree& tree, std::string Change::*which) {
    for (const Change& c : changes_)
      if (tree.rowOf(c.record) < 0) return false;
    for (const Change& c : changes_) {
      FieldTexts texts = c.record->texts();
      if (static_cast<std::size_t>(c.field) >= texts.size()) continue;
      texts[static_cast<std::size_t>(c.field)] = c.*which;
      tree.setTexts(c.record, texts);
    }
    return true;
  }
  std::vector<Change> changes_;
};

std::string NumberText(int n) {
  return std::to_string(std::max(n, 0));
}

// The number field's bounds for the scope's services: the narrowest of
// their tables' (every chain of the default template shares one).
struct NumberBounds {
  int min = 0;
  int max = 0x7FFFFFFF;
};

NumberBounds BoundsOf(const DataDefinition& def, const std::vector<PlanService>& services) {
  NumberBounds b;
  std::set<int> tables;
  for (const PlanService& s : services) tables.insert(s.record->table());
  for (const int t : tables) {
    const PlanFields f = PlanFieldsOf(def, t);
    if (f.number < 0) continue;
    b.min = std::max(b.min, static_cast<int>(std::min<std::uint32_t>(f.numberMin, 0x7FFFFFFF)));
    b.max = std::min(b.max, static_cast<int>(std::min<std::uint32_t>(f.numberMax, 0x7FFFFFFF)));
  }
  return b;
}

bool HasNumberField(const DataDefinition& def, const PlanService& s) {
  return PlanFieldsOf(def, s.record->table()).number >= 0;
}

std::string Folded(std::string_view name) {
  return LowerAscii(Trimmed(name));
}

// The services of the scope's delivery systems outside the scope: the ones
// whose numbers a plan may take.
std::vector<PlanService> OthersOf(const DataDefinition& def, const RecordTree& tree,
                                  const std::vector<PlanService>& scope) {
  std::unordered_set<const RecordNode*> inScope;
  std::set<DeliveryFamily> families;
  for (const PlanService& s : scope) {
    inScope.insert(s.record);
    families.insert(s.family);
  }
  std::vector<PlanService> others;
  for (const DeliveryFamily f : families) {
    PlanScope all;
    all.family = f;
    for (PlanService& s : CollectServices(def, tree, all))
      if (!inScope.count(s.record)) others.push_back(std::move(s));
  }
  return others;
}

// Services outside the scope that hold a number the plan gives them, moved
// as options.taken says; false (plan not ok) when they stop it or a move
// runs out of numbers.
bool SettleTakenNumbers(const DataDefinition& def, const RecordTree& tree,
                        const std::vector<PlanService>& scope, const std::vector<int>& after,
                        TakenNumbers taken, int maxNumber, NumberPlan& plan) {
  const std::vector<PlanService> others = OthersOf(def, tree, scope);
  // Per delivery system: the numbers given, with the old number of the
  // service given each.
  std::map<DeliveryFamily, std::unordered_map<int, int>> given;
  for (std::size_t i = 0; i < scope.size(); ++i)
    if (after[i] > 0) given[scope[i].family].emplace(after[i], scope[i].number);
  std::map<DeliveryFamily, std::vector<const PlanService*>> numbered;
  for (const PlanService& o : others)
    if (o.number > 0 && HasNumberField(def, o)) numbered[o.family].push_back(&o);

  for (auto& [family, list] : numbered) {
    const std::unordered_map<int, int>& taking = given[family];
    if (taking.empty()) continue;
    std::stable_sort(list.begin(), list.end(),
                     [](const PlanService* a, const PlanService* b) { return a->number < b->number; });
    if (taken == TakenNumbers::Stop) {
      for (const PlanService* o : list)
        if (taking.count(o->number)) plan.taken.push_back({o->record, o->number, o->number});
      continue;
    }
    if (taken == TakenNumbers::Swap) {
      std::unordered_map<int, int> holders;  // number -> services outside holding it
      for (const PlanService* o : list) ++holders[o->number];
      for (const PlanService* o : list) {
        const auto it = taking.find(o->number);
        if (it == taking.end()) continue;
        // The old number of the service taking this one, unless that is
        // given too or held by another service: then none.
        const int old = it->second;
        const bool free = old > 0 && !taking.count(old) && !holders.count(old);
        plan.changes.push_back({o->record, o->number, free ? old : 0});
        if (free) holders[old] = 1;
        ++plan.moved;
      }
      continue;
    }
    // Shift: the first service on a given number moves to the next free one,
    // and each one after it that the move reaches moves on too, keeping
    // their order.
    int lastMoved = 0;
    for (const PlanService* o : list) {
      int n = o->number;
      if (lastMoved > 0 && n <= lastMoved) n = lastMoved + 1;
      while (taking.count(n)) ++n;
      if (n == o->number) continue;
      if (n > maxNumber) {
        plan.message =
            FillText(TR_TEXT("Plan", "Moving \"%1\" off a taken number needs %2, beyond the highest, %3."),
                     {o->name, std::to_string(n), std::to_string(maxNumber)});
        return false;
      }
      plan.changes.push_back({o->record, o->number, n});
      ++plan.moved;
      lastMoved = n;
    }
  }
  if (!plan.taken.empty()) {
    plan.message = FillText(TR_TEXT("Plan", "%1 numbers are taken by other services; nothing was numbered."),
                            {std::to_string(plan.taken.size())});
    return false;
  }
  return true;
}

int GroupIndex(const PlanService& s, NumberGroups groups, std::map<const RecordNode*, int>& deliveries) {
  switch (groups) {
    case NumberGroups::None:
      return 0;
    case NumberGroups::ServiceKind:
      return static_cast<int>(KindOfServiceType(s.serviceType));
    case NumberGroups::DeliveryRecord:
      return deliveries.emplace(s.delivery, static_cast<int>(deliveries.size())).first->second;
  }
  return 0;
}

void Finish(NumberPlan& plan, const std::vector<PlanService>& scope, const std::vector<int>& after) {
  std::vector<NumberChange> inScope;
  for (std::size_t i = 0; i < scope.size(); ++i) {
    if (after[i] == scope[i].number) continue;
    inScope.push_back({scope[i].record, scope[i].number, after[i]});
    if (after[i] == 0) ++plan.cleared;
  }
  // The scope's own changes first, then the services moved off their numbers.
  inScope.insert(inScope.end(), plan.changes.begin(), plan.changes.end());
  plan.changes = std::move(inScope);
  plan.ok = true;
}

// -------------------------------------------------------------- matching

// One rule for when a reference entry names a service: ids first, a tie
// broken by the transponder; then the name within the service type, the
// exact spelling before one that differs in case.
class ServiceMatcher {
 public:
  explicit ServiceMatcher(const DataDefinition& def, const std::vector<PlanService>& services)
      : def_(def), services_(services), taken_(services.size(), false) {
    for (std::size_t i = 0; i < services.size(); ++i) {
      const PlanService& s = services[i];
      if (s.sid >= 0) byIds_[IdKey(s.onid, s.tsid, s.sid)].push_back(i);
      byName_[Folded(s.name)].push_back(i);
    }
  }

  // The service the entry names by its ids; -1 when none is left.
  long byIds(const ReferenceEntry& e) {
    if (e.sid < 0) return -1;
    const auto it = byIds_.find(IdKey(e.onid, e.tsid, e.sid));
    if (it == byIds_.end()) return -1;
    long first = -1;
    for (const std::size_t i : it->second) {
      if (taken_[i]) continue;
      if (first < 0) first = static_cast<long>(i);
      if (e.frequencyHz < 0 || !OnTransponder(services_[i], e)) continue;
      return take(i);
    }
    return first < 0 ? -1 : take(static_cast<std::size_t>(first));
  }

  // The service the entry names by its name; -1 when none is left.
  long byName(const ReferenceEntry& e) {
    const std::string_view name = Trimmed(e.name);
    if (name.empty()) return -1;
    const auto it = byName_.find(LowerAscii(name));
    if (it == byName_.end()) return -1;
    long folded = -1;
    for (const std::size_t i : it->second) {
      if (taken_[i] || !SameKind(services_[i], e)) continue;
      if (Trimmed(services_[i].name) == name) return take(i);
      if (folded < 0) folded = static_cast<long>(i);
    }
    return folded < 0 ? -1 : take(static_cast<std::size_t>(folded));
  }

  bool taken(std::size_t i) const { return taken_[i]; }

 private:
  static std::uint64_t IdKey(int onid, int tsid, int sid) {
    return (static_cast<std::uint64_t>(onid & 0xFFFFF) << 40) |
           (static_cast<std::uint64_t>(tsid & 0xFFFFF) << 20) | static_cast<std::uint64_t>(sid & 0xFFFFF);
  }
  static bool SameKind(const PlanService& s, const ReferenceEntry& e) {
    return e.serviceType < 0 || KindOfServiceType(s.serviceType) == KindOfServiceType(e.serviceType);
  }
  bool OnTransponder(const PlanService& s, const ReferenceEntry& e) const {
    if (!s.transponder) return false;
    const std::int64_t hz = FrequencyHz(def_, *s.transponder);
    if (hz < 0 || std::llabs(hz - e.frequencyHz) > ToleranceHz(kDefaultToleranceMHz)) return false;
    return e.polarization < 0 || PolarizationValue(def_, *s.transponder) == e.polarization;
  }
  long take(std::size_t i) {
    taken_[i] = true;
    return static_cast<long>(i);
  }

  const DataDefinition& def_;
  const std::vector<PlanService>& services_;
  std::vector<bool> taken_;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> byIds_;
  std::unordered_map<std::string, std::vector<std::size_t>> byName_;
};

// -------------------------------------------------------------- reading references

bool ParseId(std::string_view text, int& value) {
  text = Trimmed(text);
  if (!AllDigits(text) || text.size() > 6) return false;
  value = static_cast<int>(ReadUnsigned32(text));
  return value <= 0xFFFF;
}

ReferenceOrder Refused(std::string why) {
  ReferenceOrder order;
  order.message = std::move(why);
  return order;
}

std::string NameOf(const std::string& path) {
  return LastPathComponent(path);
}

ReferenceOrder FromServices(const std::vector<PlanService>& services, const DataDefinition& def,
                            std::string name) {
  ReferenceOrder order;
  order.ok = true;
  order.name = std::move(name);
  for (const PlanService& s : services) {
    if (s.number <= 0) continue;
    ReferenceEntry e;
    e.number = s.number;
    e.name = s.name;
    e.onid = s.onid;
    e.tsid = s.tsid;
    e.sid = s.sid;
    e.serviceType = s.serviceType;
    if (s.transponder) {
      e.frequencyHz = FrequencyHz(def, *s.transponder);
      const std::int64_t pol = PolarizationValue(def, *s.transponder);
      e.polarization = pol < 0 ? -1 : static_cast<int>(pol);
    }
    e.line = static_cast<int>(order.entries.size()) + 1;
    order.entries.push_back(std::move(e));
  }
  std::stable_sort(order.entries.begin(), order.entries.end(),
                   [](const ReferenceEntry& a, const ReferenceEntry& b) { return a.number < b.number; });
  return order;
}

ReferenceOrder FromBroadcastList(const BroadcastList& list) {
  ReferenceOrder order;
  order.ok = true;
  order.name = list.name;
  for (const BroadcastService& s : list.services) {
    ReferenceEntry e;
    e.number = s.channelNumber;
    e.name = s.name;
    e.onid = s.networkId;
    e.tsid = s.transportStreamId;
    e.sid = s.serviceId;
    // A channel list names no service type: video makes it TV, audio alone radio.
    e.serviceType = s.videoPid > 0 ? 1 : !s.audio.empty() ? 2 : -1;
    if (s.transponder < list.transponders.size()) {
      const BroadcastTransponder& t = list.transponders[s.transponder];
      e.frequencyHz = static_cast<std::int64_t>(t.frequencyHz);
      static constexpr std::string_view kPolarizations = "HVLR";
      const std::size_t p = kPolarizations.find(t.polarization);
      e.polarization = t.polarization && p != std::string_view::npos ? static_cast<int>(p) : -1;
    }
    e.line = s.line;
    if (e.number > 0) order.entries.push_back(std::move(e));
  }
  return order;
}

}  // namespace

// -------------------------------------------------------------- applying

bool ApplyNumberPlan(EditorSession& session, const NumberPlan& plan, const std::string& stepText) {
  if (!plan.ok || plan.changes.empty()) return false;
  const DataDefinition& def = session.definition();
  std::vector<NumbersStep::Change> changes;
  changes.reserve(plan.changes.size());
  std::unordered_map<int, int> fieldOf;
  for (const NumberChange& c : plan.changes) {
    if (!c.record || session.tree().rowOf(c.record) < 0) return false;
    auto [it, fresh] = fieldOf.try_emplace(c.record->table(), -1);
    if (fresh) it->second = PlanFieldsOf(def, c.record->table()).number;
    if (it->second < 0) return false;
    changes.push_back({c.record, it->second, TextAt(*c.record, it->second), NumberText(c.after)});
  }
  return session.applyStep(std::make_unique<NumbersStep>(stepText, std::move(changes)));
}

// -------------------------------------------------------------- numbering

NumberPlan PlanNumbering(const DataDefinition& definition, const RecordTree& tree, const PlanScope& scope,
                         const NumberingOptions& options) {
  NumberPlan plan;
  std::vector<PlanService> services;
  for (PlanService& s : CollectServices(definition, tree, scope))
    if (HasNumberField(definition, s)) services.push_back(std::move(s));
  if (options.action != NumberingAction::Number)
    services.erase(
        std::remove_if(services.begin(), services.end(), [](const PlanService& s) { return s.number <= 0; }),
        services.end());
  if (services.empty()) {
    plan.ok = true;
    return plan;
  }
  const NumberBounds bounds = BoundsOf(definition, services);
  std::vector<int> after(services.size(), 0);
  if (options.action == NumberingAction::Clear) {
    Finish(plan, services, after);
    return plan;
  }
  if (options.step < 1) {
    plan.message = TR_TEXT("Plan", "The step must be 1 or more.");
    return plan;
  }
  // The order numbers are given in: the scope's or another, then by group.
  std::vector<std::size_t> order(services.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const bool byNumber =
      options.order == NumberingOrder::ByNumber || options.action == NumberingAction::CloseGaps;
  if (byNumber) {
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      const int na = services[a].number, nb = services[b].number;
      return (na == 0 ? 1 : 0) < (nb == 0 ? 1 : 0) || (na != 0 && nb != 0 && na < nb);
    });
  } else if (options.order == NumberingOrder::ByName) {
    std::vector<std::string> folded(services.size());
    for (std::size_t i = 0; i < services.size(); ++i) folded[i] = Folded(services[i].name);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return folded[a] < folded[b]; });
  }
  std::map<const RecordNode*, int> deliveries;
  std::vector<int> group(services.size());
  for (const std::size_t i : order) group[i] = GroupIndex(services[i], options.groups, deliveries);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return group[a] < group[b]; });

  int first = options.first;
  if (options.action == NumberingAction::CloseGaps && first <= 0) first = services[order.front()].number;
  first = std::max(first, std::max(bounds.min, 1));
  std::int64_t next = first;
  int currentGroup = -1;
  for (const std::size_t i : order) {
    if (group[i] != currentGroup) {
      if (options.groups != NumberGroups::None && options.groupStride > 0)
        next =
            std::max<std::int64_t>(next, first + static_cast<std::int64_t>(group[i]) * options.groupStride);
      currentGroup = group[i];
    }
    if (next > bounds.max) {
      plan.message = FillText(TR_TEXT("Plan", "\"%1\" would take %2, beyond the highest number, %3."),
                              {services[i].name, std::to_string(next), std::to_string(bounds.max)});
      return plan;
    }
    after[i] = static_cast<int>(next);
    next += options.step;
  }
  plan.numbered = static_cast<int>(services.size());
  if (!SettleTakenNumbers(definition, tree, services, after, options.taken, bounds.max, plan)) return plan;
  Finish(plan, services, after);
  return plan;
}

// -------------------------------------------------------------- reference orders

ReferenceOrder ReadReferenceText(std::string_view bytes, std::string_view name) {
  ReferenceOrder order;
  order.ok = true;
  order.name = std::string(name);
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  int line = 0;
  while (!bytes.empty()) {
    ++line;
    const std::size_t end = bytes.find('\n');
    std::string_view text = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    text = Trimmed(text, kLineBlanks);
    if (text.empty()) continue;
    // number;name;ONID-TSID-SID: the name may hold no ';', the ids are last.
    const std::size_t a = text.find(';');
    const std::size_t b = text.rfind(';');
    ReferenceEntry e;
    e.line = line;
    const std::string_view number = Trimmed(text.substr(0, a));
    bool good = a != std::string_view::npos && b != a && AllDigits(number) && number.size() <= 6;
    if (good) {
      e.number = static_cast<int>(ReadUnsigned32(number));
      e.name = SanitizeUtf8(Trimmed(text.substr(a + 1, b - a - 1)));
      const std::string_view ids = text.substr(b + 1);
      const std::size_t d1 = ids.find('-');
      const std::size_t d2 = d1 == std::string_view::npos ? d1 : ids.find('-', d1 + 1);
      good = d2 != std::string_view::npos && ParseId(ids.substr(0, d1), e.onid) &&
             ParseId(ids.substr(d1 + 1, d2 - d1 - 1), e.tsid) && ParseId(ids.substr(d2 + 1), e.sid);
    }
    if (!good) {
      ++order.skippedLines;
      continue;
    }
    order.entries.push_back(std::move(e));
  }
  return order;
}

ReferenceOrder ReadReferenceFile(const DataDefinition& definition, const std::string& path) {
  const std::string name = NameOf(path);
  const FileKind kind = RecogniseFile(path);
  if (kind == FileKind::ChannelOrder) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Refused(FillText(TR_TEXT("Plan", "Cannot read \"%1\"."), {path}));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return ReadReferenceText(bytes.str(), name);
  }
  const FileKindEntry& entry = FileKindOf(kind);
  if (entry.broadcastList()) {
    const BroadcastList list = ReadBroadcastList(path, BroadcastEntryLimit(definition));
    if (!list.ok) return Refused(list.message);
    return FromBroadcastList(list);
  }
  if (kind == FileKind::Unknown)
    return Refused(
        FillText(TR_TEXT("Plan", "\"%1\" is no channel order, image, workbook or channel list."), {path}));
  RecordTree tree(definition);
  tree.reset();
  if (kind == FileKind::Image) {
    const BridgeResult r = OpenImage(definition, tree, path);
    if (!r.ok()) return Refused(FillText(TR_TEXT("Plan", "Cannot read the image \"%1\"."), {path}));
  } else {
    const ImportResult r = ReadFileOfKind(kind, definition, tree, path);
    if (r.end != ImportResult::End::Completed)
      return Refused(r.message.empty() ? FillText(TR_TEXT("Plan", "Cannot read \"%1\"."), {path})
                                       : r.message);
  }
  return FromServices(CollectServices(definition, tree, {}), definition, name);
}

OrderPlan PlanReferenceOrder(const DataDefinition& definition, const RecordTree& tree, const PlanScope& scope,
                             const ReferenceOrder& reference, const OrderOptions& options) {
  OrderPlan plan;
  std::vector<PlanService> services;
  for (PlanService& s : CollectServices(definition, tree, scope))
    if (HasNumberField(definition, s)) services.push_back(std::move(s));
  const NumberBounds bounds = BoundsOf(definition, services);
  ServiceMatcher matcher(definition, services);
  const std::vector<ReferenceEntry>& entries = reference.entries;
  std::vector<long> matchOf(entries.size(), -1);
  std::vector<MatchedBy> by(entries.size(), MatchedBy::Ids);
  // Ids everywhere first, so that a name never takes a service a later
  // entry names by its ids.
  for (std::size_t e = 0; e < entries.size(); ++e) matchOf[e] = matcher.byIds(entries[e]);
  for (std::size_t e = 0; e < entries.size(); ++e) {
    if (matchOf[e] >= 0) continue;
    matchOf[e] = matcher.byName(entries[e]);
    by[e] = MatchedBy::Name;
  }
  std::vector<int> after(services.size());
  for (std::size_t i = 0; i < services.size(); ++i) after[i] = services[i].number;
  std::int64_t next = options.firstNumber;
  int highest = 0;
  std::unordered_set<int> given;
  for (std::size_t e = 0; e < entries.size(); ++e) {
    if (matchOf[e] < 0) {
      plan.unmatchedEntries.push_back(e);
      continue;
    }
    const auto i = static_cast<std::size_t>(matchOf[e]);
    const std::int64_t n = options.keepListNumbers ? entries[e].number : next++;
    if (n < std::max(bounds.min, 1) || n > bounds.max) {
      plan.message = FillText(TR_TEXT("Plan", "\"%1\" would take %2, outside the numbers %3-%4."),
                              {services[i].name, std::to_string(n), std::to_string(std::max(bounds.min, 1)),
                               std::to_string(bounds.max)});
      return plan;
    }
    after[i] = static_cast<int>(n);
    highest = std::max(highest, after[i]);
    given.insert(after[i]);
    plan.matches.push_back({e, services[i].record, by[e], services[i].number, after[i]});
    ++(by[e] == MatchedBy::Ids ? plan.matchedByIds : plan.matchedByName);
  }
  plan.numbered = static_cast<int>(plan.matches.size());
  std::vector<std::size_t> unlisted;
  for (std::size_t i = 0; i < services.size(); ++i)
    if (!matcher.taken(i)) unlisted.push_back(i);
  for (const std::size_t i : unlisted) plan.unlisted.push_back(services[i].record);
  switch (options.unlisted) {
    case UnlistedServices::Keep:
      for (const std::size_t i : unlisted)
        if (after[i] > 0 && given.count(after[i])) ++plan.clashes;
      break;
    case UnlistedServices::Clear:
      for (const std::size_t i : unlisted) after[i] = 0;
      break;
    case UnlistedServices::NumberAfterLast: {
      // In their present order: numbered ones by number, then the rest.
      std::stable_sort(unlisted.begin(), unlisted.end(), [&](std::size_t a, std::size_t b) {
        const int na = services[a].number, nb = services[b].number;
        return (na == 0 ? 1 : 0) < (nb == 0 ? 1 : 0) || (na != 0 && nb != 0 && na < nb);
      });
      int n = std::max(highest, options.keepListNumbers ? 0 : options.firstNumber - 1);
      for (const std::size_t i : unlisted) {
        if (++n > bounds.max) {
          plan.message = FillText(TR_TEXT("Plan", "\"%1\" would take %2, beyond the highest number, %3."),
                                  {services[i].name, std::to_string(n), std::to_string(bounds.max)});
          return plan;
        }
        after[i] = n;
      }
      break;
    }
  }
  Finish(plan, services, after);
  return plan;
}

// -------------------------------------------------------------- statistics

namespace {

class Counter {
 public:
  void add(const PlanService& s) {
    ++c_.services;
    switch (KindOfServiceType(s.serviceType)) {
      case ServiceKind::TV:
        ++c_.tv;
        break;
      case ServiceKind::Radio:
        ++c_.radio;
        break;
      case ServiceKind::Data:
        ++c_.data;
        break;
      case ServiceKind::Other:
        ++c_.other;
        break;
    }
    switch (GradeOfServiceType(s.serviceType)) {
      case PictureGrade::SD:
        ++c_.sd;
        break;
      case PictureGrade::HD:
        ++c_.hd;
        break;
      case PictureGrade::UHD:
        ++c_.uhd;
        break;
      case PictureGrade::None:
        break;
    }
    ++(s.scrambled ? c_.scrambled : c_.free);
    if (s.number > 0) {
      ++c_.numbered;
      if (++uses_[s.number] == 2) ++c_.numbersUsedTwice;
    } else {
      ++c_.unnumbered;
    }
    c_.favourites += s.favourite;
    c_.parentalLocks += s.parentalLock;
    c_.skipped += s.skip;
  }
  void addTransponders(std::uint64_t n) { c_.transponders += n; }
  const ServiceCounts& counts() const { return c_; }

 private:
  ServiceCounts c_;
  std::unordered_map<int, int> uses_;
};

std::uint64_t TransponderCount(const RecordParent& node, const RecordTree& tree, StatisticsLevel level) {
  switch (level) {
    case StatisticsLevel::Transponder:
      return 1;
    case StatisticsLevel::DeliveryRecord:
      return node.record->children().size();
    case StatisticsLevel::DeliverySystem: {
      std::uint64_t n = 0;
      for (const auto& d : tree.children(node)) n += d->children().size();
      return n;
    }
  }
  return 0;
}

PlanStatistics Compute(const DataDefinition& def, const RecordTree& tree, RecordParent node,
                       StatisticsLevel level, StatisticsLevel depth, DeliveryFamily family) {
  PlanStatistics st;
  st.level = level;
  st.node = node;
  st.name = node.node ? node.node->text : tree.label(node.record);
  PlanScope scope;
  if (level == StatisticsLevel::DeliverySystem) {
    scope.family = family;
  } else if (level == StatisticsLevel::DeliveryRecord) {
    scope.family = family;
    scope.delivery = node.record;
  } else {
    for (const auto& s : node.record->children()) scope.services.push_back(s.get());
  }
  Counter counter;
  counter.addTransponders(TransponderCount(node, tree, level));
  if (level != StatisticsLevel::Transponder || !scope.services.empty())
    for (const PlanService& s : CollectServices(def, tree, scope)) counter.add(s);
  st.counts = counter.counts();
  if (level == depth || level == StatisticsLevel::Transponder) return st;
  const auto below = static_cast<StatisticsLevel>(static_cast<int>(level) + 1);
  const RecordList& children = node.node ? tree.children(node) : node.record->children();
  for (const auto& child : children)
    st.children.push_back(Compute(def, tree, RecordParent(child.get()), below, depth, family));
  return st;
}

void Indent(std::string& out, int depth) {
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

std::string JsonString(std::string_view s) {
  std::string out = "\"";
  for (const char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

struct CountField {
  const char* key;
  std::uint64_t ServiceCounts::*member;
};
constexpr CountField kCountFields[] = {
    {"transponders", &ServiceCounts::transponders},
    {"services", &ServiceCounts::services},
    {"tv", &ServiceCounts::tv},
    {"radio", &ServiceCounts::radio},
    {"data", &ServiceCounts::data},
    {"other", &ServiceCounts::other},
    {"sd", &ServiceCounts::sd},
    {"hd", &ServiceCounts::hd},
    {"uhd", &ServiceCounts::uhd},
    {"free", &ServiceCounts::free},
    {"scrambled", &ServiceCounts::scrambled},
    {"numbered", &ServiceCounts::numbered},
    {"unnumbered", &ServiceCounts::unnumbered},
    {"favourites", &ServiceCounts::favourites},
    {"parentalLocks", &ServiceCounts::parentalLocks},
    {"skipped", &ServiceCounts::skipped},
    {"numbersUsedTwice", &ServiceCounts::numbersUsedTwice},
};

const char* LevelKey(StatisticsLevel level) {
  switch (level) {
    case StatisticsLevel::DeliverySystem:
      return "deliverySystem";
    case StatisticsLevel::DeliveryRecord:
      return "deliveryRecord";
    case StatisticsLevel::Transponder:
      return "transponder";
  }
  return "";
}

void WriteText(std::string& out, const PlanStatistics& st, int depth) {
  const ServiceCounts& c = st.counts;
  Indent(out, depth);
  out += st.name + ": " + GroupedNumber(c.transponders) + " transponders, " + GroupedNumber(c.services) +
         " services\n";
  Indent(out, depth + 1);
  out += "TV " + GroupedNumber(c.tv) + " (SD " + GroupedNumber(c.sd) + ", HD " + GroupedNumber(c.hd) +
         ", UHD " + GroupedNumber(c.uhd) + "), radio " + GroupedNumber(c.radio) + ", data " +
         GroupedNumber(c.data) + ", other " + GroupedNumber(c.other) + "\n";
  Indent(out, depth + 1);
  out += "free " + GroupedNumber(c.free) + ", scrambled " + GroupedNumber(c.scrambled) + "; numbered " +
         GroupedNumber(c.numbered) + ", unnumbered " + GroupedNumber(c.unnumbered) + ", numbers used twice " +
         GroupedNumber(c.numbersUsedTwice) + "\n";
  Indent(out, depth + 1);
  out += "favourites " + GroupedNumber(c.favourites) + ", parental locks " + GroupedNumber(c.parentalLocks) +
         ", skipped " + GroupedNumber(c.skipped) + "\n";
  for (const PlanStatistics& child : st.children) WriteText(out, child, depth + 1);
}

void WriteJson(std::string& out, const PlanStatistics& st, int depth) {
  Indent(out, depth);
  out += "{\"level\": \"" + std::string(LevelKey(st.level)) + "\", \"name\": " + JsonString(st.name);
  for (const CountField& f : kCountFields)
    out += ", \"" + std::string(f.key) + "\": " + std::to_string(st.counts.*f.member);
  if (!st.children.empty()) {
    out += ", \"children\": [\n";
    for (std::size_t i = 0; i < st.children.size(); ++i) {
      WriteJson(out, st.children[i], depth + 1);
      out += i + 1 < st.children.size() ? ",\n" : "\n";
    }
    Indent(out, depth);
    out += "]";
  }
  out += "}";
}

}  // namespace

std::vector<PlanStatistics> ComputeStatistics(const DataDefinition& definition, const RecordTree& tree,
                                              StatisticsLevel depth) {
  std::vector<PlanStatistics> out;
  if (!tree.attached()) return out;
  for (const DeliveryFamily f :
       {DeliveryFamily::Satellite, DeliveryFamily::Terrestrial, DeliveryFamily::Cable}) {
    const BroadcastChain chain = FindBroadcastChain(definition, f);
    if (!chain.valid() || tree.children(RecordParent(chain.node)).empty()) continue;
    out.push_back(
        Compute(definition, tree, RecordParent(chain.node), StatisticsLevel::DeliverySystem, depth, f));
  }
  return out;
}

PlanStatistics StatisticsOf(const DataDefinition& definition, const RecordTree& tree, RecordParent node) {
  if (!tree.attached() || !node.valid()) return {};
  for (const DeliveryFamily f :
       {DeliveryFamily::Satellite, DeliveryFamily::Terrestrial, DeliveryFamily::Cable}) {
    const BroadcastChain chain = FindBroadcastChain(definition, f);
    if (!chain.valid()) continue;
    if (node.node == chain.node)
      return Compute(definition, tree, node, StatisticsLevel::DeliverySystem, StatisticsLevel::DeliveryRecord,
                     f);
    if (!node.record) continue;
    if (node.record->table() == chain.delivery)
      return Compute(definition, tree, node, StatisticsLevel::DeliveryRecord, StatisticsLevel::Transponder,
                     f);
    if (node.record->table() == chain.transponder)
      return Compute(definition, tree, node, StatisticsLevel::Transponder, StatisticsLevel::Transponder, f);
  }
  return {};
}

std::string StatisticsText(const std::vector<PlanStatistics>& statistics) {
  std::string out;
  for (const PlanStatistics& st : statistics) WriteText(out, st, 0);
  return out;
}

std::string StatisticsJson(const std::vector<PlanStatistics>& statistics) {
  std::string out = "[\n";
  for (std::size_t i = 0; i < statistics.size(); ++i) {
    WriteJson(out, statistics[i], 1);
    out += i + 1 < statistics.size() ? ",\n" : "\n";
  }
  return out + "]\n";
}

}  // namespace tavrenol
