#include "quality/Compare.h"

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_map>

#include "bridge/ImageBridge.h"
#include "model/DisplayRules.h"
#include "model/Identity.h"
#include "model/TextRules.h"

namespace tavrenol {
namespace {

std::size_t KindIndex(ChangeKind kind) {
  for (std::size_t i = 0; i < std::size(kChangeKinds); ++i)
    if (kChangeKinds[i] == kind) return i;
  return 0;
}

// Pairs records by key, first come first served in each document's order.
class KeyMatcher {
 public:
  void offer(const std::string& key, std::size_t second) {
    if (!key.empty()) waiting_[key].push_back(second);
  }
  // The first offered record of this key not taken yet; -1 when none.
  long take(const std::string& key, const std::vector<long>& taken) {
    if (key.empty()) return -1;
    const auto it = waiting_.find(key);
    if (it == waiting_.end()) return -1;
    auto& queue = it->second;
    while (!queue.empty() && taken[queue.front()] >= 0) queue.pop_front();
    if (queue.empty()) return -1;
    const long j = static_cast<long>(queue.front());
    queue.pop_front();
    return j;
  }

 private:
  std::unordered_map<std::string, std::deque<std::size_t>> waiting_;
};

// Positions (of the first document) of pairs in the second document's order:
// true for the pairs outside one longest increasing run, which are the ones
// that changed their place; the others only let them by.
std::vector<bool> OutOfOrder(const std::vector<std::size_t>& positions) {
  const std::size_t n = positions.size();
  std::vector<std::size_t> tails;  // index into positions of the smallest tail per length
  std::vector<long> before(n, -1);
  for (std::size_t i = 0; i < n; ++i) {
    const auto at = std::lower_bound(tails.begin(), tails.end(), positions[i],
                                     [&](std::size_t t, std::size_t v) { return positions[t] < v; });
    if (at != tails.begin()) before[i] = static_cast<long>(*(at - 1));
    if (at == tails.end())
      tails.push_back(i);
    else
      *at = i;
  }
  std::vector<bool> out(n, true);
  for (long i = tails.empty() ? -1 : static_cast<long>(tails.back()); i >= 0; i = before[std::size_t(i)])
    out[std::size_t(i)] = false;
  return out;
}

class Comparer {
 public:
  Comparer(const RecordTree& first, const RecordTree& second, const CompareOptions& options)
      : d_(first.definition()),
        first_(first),
        second_(second),
        options_(options),
        tolerance_(ToleranceHz(options.toleranceMHz)) {}

  Comparison run() {
    for (const RootTableEntry& root : d_.rootTables) {
      system_ = root.node;
      compareDeliveries(first_.children(RecordParent(root.node)), second_.children(RecordParent(root.node)));
    }
    return flatten();
  }

 private:
  struct Work {
    CompareEntry entry;
    std::vector<std::size_t> children;
  };

  std::size_t add(long parent, CompareLevel level, const RecordNode* a, const RecordNode* b, unsigned kinds) {
    Work w;
    w.entry.parent = static_cast<int>(parent);
    w.entry.level = level;
    w.entry.table = (b ? b : a)->table();
    w.entry.system = system_;
    w.entry.first = a;
    w.entry.second = b;
    w.entry.kinds = kinds;
    work_.push_back(std::move(w));
    const std::size_t index = work_.size() - 1;
    if (parent >= 0) work_[std::size_t(parent)].children.push_back(index);
    return index;
  }

  std::string shown(const FieldDefinition& f, const std::string& text) const {
    return options_.human ? HumanText(f, text) : text;
  }

  // The shown fields that differ, except skip (the number field).
  void diffFields(Work& w, int skip) {
    const RecordNode& a = *w.entry.first;
    const RecordNode& b = *w.entry.second;
    const TableDefinition& t = d_.tables[std::size_t(a.table())];
    for (const int f : d_.shownFields(a.table())) {
      if (f == skip) continue;
      const auto k = static_cast<std::size_t>(f);
      const std::string& before = k < a.texts().size() ? a.texts()[k] : empty_;
      const std::string& after = k < b.texts().size() ? b.texts()[k] : empty_;
      if (before == after) continue;
      w.entry.fields.push_back({f, t.fields[k].name, shown(t.fields[k], before), shown(t.fields[k], after)});
    }
    if (!w.entry.fields.empty()) w.entry.kinds |= static_cast<unsigned>(ChangeKind::Changed);
  }

  // A record only one document holds, and everything under it.
  void addSubtree(long parent, CompareLevel level, const RecordNode& r, bool inFirst) {
    const ChangeKind kind = inFirst ? ChangeKind::Removed : ChangeKind::Added;
    const std::size_t e =
        add(parent, level, inFirst ? &r : nullptr, inFirst ? nullptr : &r, static_cast<unsigned>(kind));
    const CompareLevel next =
        level == CompareLevel::Delivery ? CompareLevel::Transponder : CompareLevel::Service;
    for (const auto& child : r.children()) addSubtree(static_cast<long>(e), next, *child, inFirst);
  }

  // A record's label, trimmed and ignoring case: how records of tables the
  // identity rules do not cover pair up.
  std::string labelKey(const RecordNode& r) const {
    const TableDefinition* t = d_.table(r.table());
    if (!t || std::size_t(t->labelField) >= r.texts().size()) return {};
    return LowerAscii(Trimmed(r.texts()[std::size_t(t->labelField)]));
  }

  void compareDeliveries(const RecordList& as, const RecordList& bs) {
    DeliveryIndex index;
    for (std::size_t j = 0; j < bs.size(); ++j) index.add(DeliveryKeyOf(d_, *bs[j]), j);
    std::vector<long> ofSecond(bs.size(), -1);
    std::vector<bool> matched(as.size(), false);
    for (std::size_t i = 0; i < as.size(); ++i) {
      const std::size_t j = index.take(DeliveryKeyOf(d_, *as[i]));
      if (j == kNoMatch) continue;
      ofSecond[j] = static_cast<long>(i);
      matched[i] = true;
    }
    for (std::size_t j = 0; j < bs.size(); ++j) {
      if (ofSecond[j] < 0) {
        addSubtree(-1, CompareLevel::Delivery, *bs[j], false);
        continue;
      }
      const RecordNode& a = *as[std::size_t(ofSecond[j])];
      const std::size_t e = add(-1, CompareLevel::Delivery, &a, bs[j].get(), 0);
      diffFields(work_[e], -1);
      compareTransponders(e, a, *bs[j]);
    }
    for (std::size_t i = 0; i < as.size(); ++i)
      if (!matched[i]) addSubtree(-1, CompareLevel::Delivery, *as[i], true);
  }

  // Pairs each first-document transponder with the nearest unpaired same
  // carrier of the second. ofFirst[i]: j or -1.
  std::vector<long> matchCarriers(const RecordList& as, const RecordList& bs) {
    CarrierIndex index(tolerance_);
    KeyMatcher byLabel;  // records without a frequency
    std::vector<long> taken(bs.size(), -1);
    for (std::size_t j = 0; j < bs.size(); ++j) {
      const CarrierKey key = CarrierKeyOf(d_, *bs[j]);
      if (key.hz >= 0)
        index.add(key, j);
      else
        byLabel.offer(labelKey(*bs[j]), j);
    }
    std::vector<long> ofFirst(as.size(), -1);
    for (std::size_t i = 0; i < as.size(); ++i) {
      const CarrierKey key = CarrierKeyOf(d_, *as[i]);
      if (key.hz < 0) {
        ofFirst[i] = byLabel.take(labelKey(*as[i]), taken);
      } else if (const std::size_t j = index.take(key); j != kNoMatch) {
        ofFirst[i] = static_cast<long>(j);
      }
      if (ofFirst[i] >= 0) taken[std::size_t(ofFirst[i])] = static_cast<long>(i);
    }
    return ofFirst;
  }

  struct Placed {
    const RecordNode* record;
    std::size_t transponder;  // index among its delivery record's transponders
    std::size_t place;        // from 1, among its transponder's services
  };

  static std::vector<Placed> ServicesOf(const RecordList& transponders) {
    std::vector<Placed> out;
    for (std::size_t t = 0; t < transponders.size(); ++t) {
      std::size_t place = 0;
      for (const auto& s : transponders[t]->children()) out.push_back({s.get(), t, ++place});
    }
    return out;
  }

  // Services numbered by their place that stayed on their transponder: the
  // ones outside a longest run in the old order changed their place.
  void renumberByPlace(std::vector<std::size_t>& places, std::vector<std::size_t>& entries) {
    const std::vector<bool> out = OutOfOrder(places);
    for (std::size_t k = 0; k < out.size(); ++k) {
      CompareEntry& entry = work_[entries[k]].entry;
      if (out[k])
        entry.kinds |= static_cast<unsigned>(ChangeKind::Renumbered);
      else
        entry.numberBefore.clear(), entry.numberAfter.clear();
    }
    places.clear();
    entries.clear();
  }

  void compareTransponders(std::size_t deliveryEntry, const RecordNode& a, const RecordNode& b) {
    const RecordList& as = a.children();
    const RecordList& bs = b.children();
    const long parent = static_cast<long>(deliveryEntry);
    const std::vector<long> tpOfFirst = matchCarriers(as, bs);
    std::vector<long> tpOfSecond(bs.size(), -1);
    for (std::size_t i = 0; i < as.size(); ++i)
      if (tpOfFirst[i] >= 0) tpOfSecond[std::size_t(tpOfFirst[i])] = static_cast<long>(i);

    std::vector<std::size_t> entryOfSecond(bs.size()), entryOfFirst(as.size());
    for (std::size_t j = 0; j < bs.size(); ++j) {
      const RecordNode* before = tpOfSecond[j] >= 0 ? as[std::size_t(tpOfSecond[j])].get() : nullptr;
      const unsigned kinds = before ? 0 : static_cast<unsigned>(ChangeKind::Added);
      entryOfSecond[j] = add(parent, CompareLevel::Transponder, before, bs[j].get(), kinds);
      if (before) {
        diffFields(work_[entryOfSecond[j]], -1);
        entryOfFirst[std::size_t(tpOfSecond[j])] = entryOfSecond[j];
      }
    }
    for (std::size_t i = 0; i < as.size(); ++i)
      if (tpOfFirst[i] < 0)
        entryOfFirst[i] = add(parent, CompareLevel::Transponder, as[i].get(), nullptr,
                              static_cast<unsigned>(ChangeKind::Removed));

    // Services pair first with the services of their paired transponder,
    // then across the whole delivery record, so that one found on another
    // transponder is moved.
    const std::vector<Placed> sa = ServicesOf(as);
    const std::vector<Placed> sb = ServicesOf(bs);
    std::vector<ServiceKey> keysA, keysB;
    for (const Placed& p : sa) keysA.push_back(ServiceKeyOf(d_, *p.record));
    for (const Placed& p : sb) keysB.push_back(ServiceKeyOf(d_, *p.record));
    std::vector<long> svOfSecond(sb.size(), -1);
    std::vector<long> svOfFirst(sa.size(), -1);
    auto pair = [&](std::size_t fromA, std::size_t toA, std::size_t fromB, std::size_t toB) {
      ServiceIndex index;
      for (std::size_t j = fromB; j < toB; ++j)
        if (svOfSecond[j] < 0) index.add(keysB[j], j);
      for (std::size_t i = fromA; i < toA; ++i) {
        if (svOfFirst[i] >= 0) continue;
        const std::size_t j = index.take(keysA[i]);
        if (j == kNoMatch) continue;
        svOfFirst[i] = static_cast<long>(j);
        svOfSecond[j] = static_cast<long>(i);
      }
    };
    // Each transponder's services stand together in sa and sb.
    std::vector<std::size_t> startA(as.size() + 1, sa.size()), startB(bs.size() + 1, sb.size());
    for (std::size_t k = sa.size(); k-- > 0;) startA[sa[k].transponder] = k;
    for (std::size_t t = as.size(); t-- > 0;) startA[t] = std::min(startA[t], startA[t + 1]);
    for (std::size_t k = sb.size(); k-- > 0;) startB[sb[k].transponder] = k;
    for (std::size_t t = bs.size(); t-- > 0;) startB[t] = std::min(startB[t], startB[t + 1]);
    for (std::size_t i = 0; i < as.size(); ++i)
      if (const long j = tpOfFirst[i]; j >= 0)
        pair(startA[i], startA[i + 1], startB[std::size_t(j)], startB[std::size_t(j) + 1]);
    pair(0, sa.size(), 0, sb.size());

    const int serviceTable =
        sb.empty() ? (sa.empty() ? -1 : sa.front().record->table()) : sb.front().record->table();
    const int numberField = serviceTable < 0 ? -1 : d_.fieldWithRole(serviceTable, FieldRole::ChannelNumber);
    auto numberOf = [&](const RecordNode& r) -> std::string {
      if (numberField < 0 || std::size_t(numberField) >= r.texts().size()) return {};
      const std::string& t = r.texts()[std::size_t(numberField)];
      return t == "0" ? std::string() : t;
    };
    // Services no document numbers are numbered by their place.
    std::vector<std::size_t> places, placedEntries;
    for (std::size_t j = 0; j < sb.size(); ++j) {
      if (j > 0 && sb[j].transponder != sb[j - 1].transponder) renumberByPlace(places, placedEntries);
      const long i = svOfSecond[j];
      const std::size_t tpEntry = entryOfSecond[sb[j].transponder];
      if (i < 0) {
        addSubtree(static_cast<long>(tpEntry), CompareLevel::Service, *sb[j].record, false);
        continue;
      }
      const Placed& pa = sa[std::size_t(i)];
      const std::size_t e =
          add(static_cast<long>(tpEntry), CompareLevel::Service, pa.record, sb[j].record, 0);
      diffFields(work_[e], numberField);
      CompareEntry& entry = work_[e].entry;
      const bool moved = tpOfFirst[pa.transponder] != static_cast<long>(sb[j].transponder);
      if (moved) {
        entry.kinds |= static_cast<unsigned>(ChangeKind::Moved);
        entry.movedFrom = labelOf(*as[pa.transponder]);
      }
      const std::string na = numberOf(*pa.record), nb = numberOf(*sb[j].record);
      if (!na.empty() || !nb.empty()) {
        if (na != nb) renumber(entry, na, nb);
      } else if (!moved) {
        places.push_back(pa.place);
        placedEntries.push_back(e);
        entry.numberBefore = std::to_string(pa.place);
        entry.numberAfter = std::to_string(sb[j].place);
      }
      compareBelow(e, *pa.record, *sb[j].record);
    }
    renumberByPlace(places, placedEntries);
    for (std::size_t i = 0; i < sa.size(); ++i)
      if (svOfFirst[i] < 0)
        addSubtree(static_cast<long>(entryOfFirst[sa[i].transponder]), CompareLevel::Service, *sa[i].record,
                   true);
  }

  void renumber(CompareEntry& entry, const std::string& before, const std::string& after) {
    entry.kinds |= static_cast<unsigned>(ChangeKind::Renumbered);
    entry.numberBefore = before.empty() ? "0" : before;
    entry.numberAfter = after.empty() ? "0" : after;
  }

  // Tables below services: paired by their identity within the paired parent.
  void compareBelow(std::size_t parentEntry, const RecordNode& a, const RecordNode& b) {
    const RecordList& as = a.children();
    const RecordList& bs = b.children();
    if (as.empty() && bs.empty()) return;
    KeyMatcher m;
    for (std::size_t j = 0; j < bs.size(); ++j) m.offer(labelKey(*bs[j]), j);
    std::vector<long> ofSecond(bs.size(), -1);
    for (std::size_t i = 0; i < as.size(); ++i)
      if (const long j = m.take(labelKey(*as[i]), ofSecond); j >= 0)
        ofSecond[std::size_t(j)] = static_cast<long>(i);
    std::vector<bool> paired(as.size(), false);
    for (std::size_t j = 0; j < bs.size(); ++j) {
      if (ofSecond[j] < 0) {
        addSubtree(static_cast<long>(parentEntry), CompareLevel::Service, *bs[j], false);
        continue;
      }
      const RecordNode& r = *as[std::size_t(ofSecond[j])];
      paired[std::size_t(ofSecond[j])] = true;
      const std::size_t e = add(static_cast<long>(parentEntry), CompareLevel::Service, &r, bs[j].get(), 0);
      diffFields(work_[e], -1);
      compareBelow(e, r, *bs[j]);
    }
    for (std::size_t i = 0; i < as.size(); ++i)
      if (!paired[i]) addSubtree(static_cast<long>(parentEntry), CompareLevel::Service, *as[i], true);
  }

  std::string labelOf(const RecordNode& r) const {
    if (options_.human) return HumanLabel(d_, r);
    const TableDefinition* t = d_.table(r.table());
    return t && std::size_t(t->labelField) < r.texts().size() ? r.texts()[std::size_t(t->labelField)]
                                                              : std::string();
  }

  // Entries with a change, or with one below them, in depth-first order.
  Comparison flatten() {
    std::vector<bool> keep(work_.size(), false);
    for (std::size_t k = work_.size(); k-- > 0;) {
      if (work_[k].entry.kinds != 0) keep[k] = true;
      if (keep[k] && work_[k].entry.parent >= 0) keep[std::size_t(work_[k].entry.parent)] = true;
    }
    Comparison c;
    std::vector<std::size_t> stack;
    for (std::size_t k = work_.size(); k-- > 0;)
      if (work_[k].entry.parent < 0 && keep[k]) stack.push_back(k);
    std::vector<int> newIndex(work_.size(), -1);
    while (!stack.empty()) {
      const std::size_t k = stack.back();
      stack.pop_back();
      CompareEntry entry = std::move(work_[k].entry);
      if (entry.parent >= 0) entry.parent = newIndex[std::size_t(entry.parent)];
      entry.label = labelOf(entry.second ? *entry.second : *entry.first);
      for (std::size_t i = 0; i < std::size(kChangeKinds); ++i)
        if (entry.kinds & static_cast<unsigned>(kChangeKinds[i]))
          ++c.counts.byLevel[static_cast<std::size_t>(entry.level)][i];
      newIndex[k] = static_cast<int>(c.entries.size());
      c.entries.push_back(std::move(entry));
      const auto& children = work_[k].children;
      for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (keep[*it]) stack.push_back(*it);
    }
    return c;
  }

  const DataDefinition& d_;
  const RecordTree& first_;
  const RecordTree& second_;
  CompareOptions options_;
  std::int64_t tolerance_;
  const OutlineNode* system_ = nullptr;
  std::vector<Work> work_;
  const std::string empty_;
};

}  // namespace

int CompareCounts::of(CompareLevel level, ChangeKind kind) const {
  return byLevel[static_cast<std::size_t>(level)][KindIndex(kind)];
}

int CompareCounts::total() const {
  int n = 0;
  for (const auto& level : byLevel)
    for (const int k : level) n += k;
  return n;
}

Comparison CompareTrees(const RecordTree& first, const RecordTree& second, const CompareOptions& options) {
  if (!first.attached() || !second.attached() || &first.definition() != &second.definition()) return {};
  Comparison c = Comparer(first, second, options).run();
  c.first = &first;
  c.second = &second;
  return c;
}

Outcome ReadDocumentFile(const DataDefinition& definition, RecordTree& tree, const std::string& path,
                         std::vector<SkippedListRecord>* skipped) {
  const FileKind kind = RecogniseFile(path);
  if (kind == FileKind::Unknown) return Outcome::Failed("not a file the editor opens");
  if (kind == FileKind::Image) {
    const BridgeResult r = OpenImage(definition, tree, path);
    if (r.ok()) return Outcome::Done();
    return Outcome::Failed(r.cause.empty() ? std::string("the image cannot be read") : r.cause);
  }
  ReadOptions read;
  std::vector<SkippedListRecord> ignored;
  read.skipped = skipped ? skipped : &ignored;
  const ImportResult r = ReadFileOfKind(kind, definition, tree, path, read);
  if (r.end == ImportResult::End::Completed) return Outcome::Done();
  return Outcome::Failed(r.message.empty() ? std::string("the file cannot be read") : r.message);
}

const char* ChangeKindKey(ChangeKind kind) {
  switch (kind) {
    case ChangeKind::Added:
      return "added";
    case ChangeKind::Removed:
      return "removed";
    case ChangeKind::Changed:
      return "changed";
    case ChangeKind::Moved:
      return "moved";
    case ChangeKind::Renumbered:
      return "renumbered";
  }
  return "";
}

const char* CompareLevelKey(CompareLevel level) {
  switch (level) {
    case CompareLevel::Delivery:
      return "delivery";
    case CompareLevel::Transponder:
      return "transponder";
    case CompareLevel::Service:
      return "service";
  }
  return "";
}

std::vector<std::string> EntryPath(const Comparison& comparison, std::size_t index) {
  std::vector<std::string> path;
  for (long k = static_cast<long>(index); k >= 0 && std::size_t(k) < comparison.entries.size();
       k = comparison.entries[std::size_t(k)].parent)
    path.push_back(comparison.entries[std::size_t(k)].label);
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace tavrenol
