#include "session/ChannelPlanList.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <numeric>

#include "model/DisplayRules.h"
#include "model/FieldCodec.h"
#include "model/TextRules.h"
#include "session/CommandTexts.h"
#include "session/EditSteps.h"
#include "session/EditorSession.h"
#include "session/PlanServices.h"
#include "session/RecordCommands.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The number in a stored text: the whole text, or the value after a
// choice's colon; 0 when it holds none.
long NumberIn(std::string_view text) {
  const auto colon = text.rfind(':');
  if (colon != std::string_view::npos) text.remove_prefix(colon + 1);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  long value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

const std::string& TextOf(const RecordNode* record, int field) {
  static const std::string kNone;
  if (!record || field < 0 || static_cast<std::size_t>(field) >= record->texts().size()) return kNone;
  return record->texts()[static_cast<std::size_t>(field)];
}

}  // namespace

int ServiceFlagField(const DataDefinition& definition, int table, ServiceFlag flag) {
  if (!definition.table(table)) return -1;
  // Where the plan finds the flags, so that both read the same fields.
  const PlanFields fields = PlanFieldsOf(definition, table);
  switch (flag) {
    case ServiceFlag::Favourite:
      return fields.favourite;
    case ServiceFlag::ParentalLock:
      return fields.parentalLock;
    case ServiceFlag::Skip:
      return fields.skip;
  }
  return -1;
}

bool FlagIsSet(const std::string& text) {
  return NumberIn(text) != 0;
}

std::string FlagText(const FieldDefinition& field, bool on) {
  if (const std::string* choice = ChoiceWithValue(field, on ? "1" : "0")) return *choice;
  return on ? "1" : "0";
}

std::string ServiceFlagName(ServiceFlag flag) {
  switch (flag) {
    case ServiceFlag::Favourite:
      return TR_TEXT("Channels", "Favourite");
    case ServiceFlag::ParentalLock:
      return TR_TEXT("Channels", "Parental Lock");
    case ServiceFlag::Skip:
      return TR_TEXT("Channels", "Skip");
  }
  return {};
}

std::vector<BroadcastChain> ServiceChains(const DataDefinition& definition) {
  std::vector<BroadcastChain> chains;
  for (DeliveryFamily f : {DeliveryFamily::Satellite, DeliveryFamily::Terrestrial, DeliveryFamily::Cable}) {
    const BroadcastChain c = FindBroadcastChain(definition, f);
    if (c.valid() && c.service >= 0) chains.push_back(c);
  }
  std::sort(chains.begin(), chains.end(),
            [](const BroadcastChain& a, const BroadcastChain& b) { return a.delivery < b.delivery; });
  return chains;
}

ChannelScope DeliveryRecordScope(const DataDefinition& definition, const RecordNode* record) {
  if (!record || record->parentRecord()) return {};
  for (const BroadcastChain& c : ServiceChains(definition))
    if (c.delivery == record->table() && record->rootNode() == c.node)
      return ChannelScope{c, const_cast<RecordNode*>(record)};
  return {};
}

void ChannelPlanList::clear() {
  definition_ = nullptr;
  tree_ = nullptr;
  scope_ = {};
  columns_.clear();
  rows_.clear();
  shown_.clear();
}

void ChannelPlanList::show(const DataDefinition& definition, const RecordTree& tree,
                           const ChannelScope& scope) {
  const bool sameSystem = scope_.chain.node == scope.chain.node && tree_ == &tree;
  definition_ = &definition;
  tree_ = &tree;
  scope_ = scope;
  columns_.clear();
  const int s = scope.chain.service;
  numberField_ = definition.fieldWithRole(s, FieldRole::ChannelNumber);
  const TableDefinition* table = definition.table(s);
  const auto add = [&](ChannelColumnKind kind, int field, std::string header) {
    if (table && field >= 0) header = Trimmed(table->fields[static_cast<std::size_t>(field)].name);
    if (!header.empty()) columns_.push_back({kind, field, std::move(header)});
  };
  if (table) {
    add(ChannelColumnKind::Number, numberField_, {});
    add(ChannelColumnKind::Name, definition.fieldWithRole(s, FieldRole::ServiceName), {});
    add(ChannelColumnKind::Provider, definition.fieldWithRole(s, FieldRole::ProviderName), {});
    add(ChannelColumnKind::Type, definition.fieldWithRole(s, FieldRole::ServiceType), {});
    add(ChannelColumnKind::Scrambled, definition.fieldWithRole(s, FieldRole::Scrambled), {});
    add(ChannelColumnKind::Favourite, ServiceFlagField(definition, s, ServiceFlag::Favourite), {});
    add(ChannelColumnKind::ParentalLock, ServiceFlagField(definition, s, ServiceFlag::ParentalLock), {});
    add(ChannelColumnKind::Skip, ServiceFlagField(definition, s, ServiceFlag::Skip), {});
    if (!scope.delivery)
      if (const TableDefinition* d = definition.table(scope.chain.delivery))
        columns_.push_back({ChannelColumnKind::Delivery, -1, d->name});
    const bool byChannel = definition.fieldWithRole(scope.chain.transponder, FieldRole::RfChannel) >= 0 &&
                           definition.fieldWithRole(scope.chain.transponder, FieldRole::Polarization) < 0;
    columns_.push_back({ChannelColumnKind::Transponder, -1,
                        byChannel ? TR_TEXT("Channels", "Channel") : TR_TEXT("Channels", "Transponder")});
  }
  if (!sameSystem) {
    sortColumn_ = numberField_ >= 0 ? 0 : -1;
    sortOrder_ = SortOrder::Ascending;
  }
  update();
}

void ChannelPlanList::update() {
  rows_.clear();
  shown_.clear();
  if (!tree_ || !tree_->attached() || !scope_.valid()) return;
  const RecordTree& tree = *tree_;
  const auto addDelivery = [&](RecordNode* delivery) {
    for (const auto& tp : delivery->children()) {
      if (tp->table() != scope_.chain.transponder) continue;
      for (const auto& service : tp->children()) {
        if (service->table() != scope_.chain.service) continue;
        rows_.push_back({service.get(), tp.get(), delivery, NumberIn(TextOf(service.get(), numberField_))});
      }
    }
  };
  if (scope_.delivery) {
    if (tree.rowOf(scope_.delivery) >= 0) addDelivery(scope_.delivery);
  } else {
    for (const auto& d : tree.children(scope_.chain.node))
      if (d->table() == scope_.chain.delivery) addDelivery(d.get());
  }
  arrange();
}

int ChannelPlanList::columnOf(ChannelColumnKind kind) const {
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i].kind == kind) return static_cast<int>(i);
  return -1;
}

void ChannelPlanList::setFilter(std::string text) {
  filter_ = std::move(text);
  arrange();
}

void ChannelPlanList::setSort(int column, SortOrder order) {
  sortColumn_ = column >= 0 && static_cast<std::size_t>(column) < columns_.size() ? column : -1;
  sortOrder_ = order;
  arrange();
}

bool ChannelPlanList::numberOrdered() const {
  return sortColumn_ >= 0 &&
         columns_[static_cast<std::size_t>(sortColumn_)].kind == ChannelColumnKind::Number &&
         sortOrder_ == SortOrder::Ascending;
}

std::string ChannelPlanList::cellOf(const ChannelRow& r, const ChannelColumn& c, bool human) const {
  switch (c.kind) {
    case ChannelColumnKind::Delivery:
      return tree_->label(r.delivery);
    case ChannelColumnKind::Transponder: {
      const int channel = definition_->fieldWithRole(scope_.chain.transponder, FieldRole::RfChannel);
      if (channel >= 0 && definition_->fieldWithRole(scope_.chain.transponder, FieldRole::Polarization) < 0)
        return TextOf(r.transponder, channel);
      return HumanLabel(*definition_, *r.transponder);
    }
    default: {
      const std::string& stored = TextOf(r.service, c.field);
      if (!human) return stored;
      const TableDefinition* t = definition_->table(r.service->table());
      return HumanText(t->fields[static_cast<std::size_t>(c.field)], stored);
    }
  }
}

std::string ChannelPlanList::cell(std::size_t shown, std::size_t column, bool human) const {
  if (shown >= shown_.size() || column >= columns_.size()) return {};
  return cellOf(rows_[shown_[shown]], columns_[column], human);
}

void ChannelPlanList::arrange() {
  shown_.clear();
  shown_.reserve(rows_.size());
  const std::string needle = FoldCase(filter_);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (needle.empty()) {
      shown_.push_back(i);
      continue;
    }
    for (const ChannelColumn& c : columns_)
      if (ContainsFolded(cellOf(rows_[i], c, true), needle) ||
          (c.field >= 0 && ContainsFolded(cellOf(rows_[i], c, false), needle))) {
        shown_.push_back(i);
        break;
      }
  }
  if (sortColumn_ < 0) return;
  const ChannelColumn& c = columns_[static_cast<std::size_t>(sortColumn_)];
  const bool descending = sortOrder_ == SortOrder::Descending;
  if (c.kind == ChannelColumnKind::Number) {
    // Unnumbered services go last either way, in the records' order.
    std::stable_sort(shown_.begin(), shown_.end(), [&](std::size_t a, std::size_t b) {
      const long x = rows_[a].number, y = rows_[b].number;
      if ((x <= 0) != (y <= 0)) return y <= 0;
      return descending ? x > y : x < y;
    });
    return;
  }
  std::vector<std::string> keys(rows_.size());
  for (std::size_t i : shown_) keys[i] = FoldCase(cellOf(rows_[i], c, true));
  std::stable_sort(shown_.begin(), shown_.end(), [&](std::size_t a, std::size_t b) {
    return descending ? keys[b] < keys[a] : keys[a] < keys[b];
  });
}

long ChannelPlanList::shownRowOf(const RecordNode* service) const {
  for (std::size_t i = 0; i < shown_.size(); ++i)
    if (rows_[shown_[i]].service == service) return static_cast<long>(i);
  return -1;
}

std::vector<RecordNode*> ChannelPlanList::services(const std::vector<int>& shownRows) const {
  std::vector<RecordNode*> out;
  for (int r : shownRows)
    if (r >= 0 && static_cast<std::size_t>(r) < shown_.size()) out.push_back(rows_[shown_[r]].service);
  return out;
}

namespace {

// The services' new texts as one step that reveals nothing on undo, so that
// the list the person works in stays in place.
bool ApplyTexts(EditorSession& session, const std::string& name,
                const std::vector<std::pair<RecordNode*, FieldTexts>>& changes) {
  if (changes.empty()) return false;
  RecordTree& tree = session.tree();
  auto step = std::make_unique<CompositeStep>(name, RecordParent{});
  for (const auto& [record, after] : changes)
    step->add(tree, session,
              std::make_unique<TextsStep>(name, record, record->texts(), after, StepFocus::List));
  if (step->empty()) return false;
  return session.applyStep(std::move(step));
}

}  // namespace

bool SetServiceFlag(EditorSession& session, const std::vector<RecordNode*>& services, ServiceFlag flag,
                    bool on) {
  const DataDefinition& definition = session.definition();
  std::vector<std::pair<RecordNode*, FieldTexts>> changes;
  for (RecordNode* s : services) {
    const int field = ServiceFlagField(definition, s->table(), flag);
    if (field < 0) continue;
    const FieldDefinition& f = definition.table(s->table())->fields[static_cast<std::size_t>(field)];
    if (FlagIsSet(TextOf(s, field)) == on) continue;
    FieldTexts after = s->texts();
    after[static_cast<std::size_t>(field)] = FlagText(f, on);
    changes.emplace_back(s, std::move(after));
  }
  const std::string verb =
      FillText(on ? TR_TEXT("Channels", "Set %1") : TR_TEXT("Channels", "Clear %1"), {ServiceFlagName(flag)});
  return ApplyTexts(session, verb, changes);
}

std::vector<Renumbering> RenumberByMove(const ChannelPlanList& list, std::vector<int> moved, int before) {
  const int count = static_cast<int>(list.shownCount());
  std::sort(moved.begin(), moved.end());
  moved.erase(std::unique(moved.begin(), moved.end()), moved.end());
  moved.erase(std::remove_if(moved.begin(), moved.end(), [count](int r) { return r < 0 || r >= count; }),
              moved.end());
  if (moved.empty() || !list.numberOrdered()) return {};
  before = std::clamp(before, 0, count);
  // The stretch whose numbers are dealt out again: from the first row that
  // moves or is passed to the last.
  const int first = std::min(moved.front(), before);
  const int last = std::max(moved.back(), before - 1);
  std::vector<bool> isMoved(static_cast<std::size_t>(count), false);
  for (int r : moved) isMoved[static_cast<std::size_t>(r)] = true;
  std::vector<int> order;
  for (int r = first; r <= last; ++r) {
    if (r == before)
      for (int m : moved) order.push_back(m);
    if (!isMoved[static_cast<std::size_t>(r)]) order.push_back(r);
  }
  if (before > last)
    for (int m : moved) order.push_back(m);
  std::vector<Renumbering> out;
  for (int i = 0; i <= last - first; ++i) {
    const ChannelRow& into = list.row(static_cast<std::size_t>(first + i));
    const ChannelRow& who = list.row(static_cast<std::size_t>(order[static_cast<std::size_t>(i)]));
    if (who.number != into.number) out.push_back({who.service, who.number, into.number});
  }
  return out;
}

bool ApplyNumbers(EditorSession& session, const std::vector<Renumbering>& numbers, const std::string& verb) {
  const DataDefinition& definition = session.definition();
  std::vector<std::pair<RecordNode*, FieldTexts>> changes;
  for (const Renumbering& n : numbers) {
    const int field = definition.fieldWithRole(n.service->table(), FieldRole::ChannelNumber);
    if (field < 0 || n.from == n.to) continue;
    FieldTexts after = n.service->texts();
    after[static_cast<std::size_t>(field)] = std::to_string(n.to);
    changes.emplace_back(n.service, std::move(after));
  }
  return ApplyTexts(session, verb, changes);
}

bool DeleteServices(EditorSession& session, const std::vector<RecordNode*>& services) {
  RecordTree& tree = session.tree();
  std::map<RecordNode*, std::vector<RecordNode*>> byParent;
  std::vector<RecordNode*> all;
  for (RecordNode* s : services)
    if (s && s->parentRecord() && tree.rowOf(s) >= 0) {
      byParent[s->parentRecord()].push_back(s);
      all.push_back(s);
    }
  if (all.empty()) return false;
  if (!session.host().askYesNo(DeleteQuestion(session.definition(), tree, all), kProductName)) return false;
  const std::string name = StepName(TR_TEXT("Session", "Delete"), all.front()->table());
  auto step = std::make_unique<CompositeStep>(name, RecordParent{});
  for (auto& [parent, records] : byParent)
    step->add(tree, session,
              std::make_unique<RemoveStep>(name, RecordParent(parent), records, StepFocus::List));
  if (step->empty()) return false;
  return session.applyStep(std::move(step));
}

}  // namespace tavrenol
