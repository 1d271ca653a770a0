// Every service beneath a delivery system, or beneath one delivery record,
// in one flat list: number, name, provider, type, scrambled, the three
// viewer flags and the transponder it is on. The list reads the records;
// its edits (flags in bulk, renumbering by moving rows, deleting) are
// undoable steps of the session like every other edit.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "exchange/broadcast/BroadcastImport.h"
#include "model/DataDefinition.h"
#include "model/RecordTree.h"
#include "session/ListView.h"

namespace tavrenol {

class EditorSession;

// The flags a viewer's box keeps per service, found where the channel plan
// finds them (PlanFieldsOf).
enum class ServiceFlag { Favourite, ParentalLock, Skip };
inline constexpr ServiceFlag kServiceFlags[] = {ServiceFlag::Favourite, ServiceFlag::ParentalLock,
                                                ServiceFlag::Skip};
// The flag's field in table, or -1.
int ServiceFlagField(const DataDefinition& definition, int table, ServiceFlag flag);
// True when the record's text of the field reads as a set flag ("Yes:1", "1").
bool FlagIsSet(const std::string& text);
// The stored text that sets (on) or clears the flag in field.
std::string FlagText(const FieldDefinition& field, bool on);
// "Favourite", "Parental Lock", "Skip" in the person's language.
std::string ServiceFlagName(ServiceFlag flag);

// What a channel list covers: every delivery record of one delivery system,
// or one of them.
struct ChannelScope {
  BroadcastChain chain;
  RecordNode* delivery = nullptr;  // none: the whole delivery system
  bool valid() const { return chain.valid() && chain.service >= 0; }
  friend bool operator==(const ChannelScope& a, const ChannelScope& b) {
    return a.chain.node == b.chain.node && a.delivery == b.delivery;
  }
};
// The delivery systems of the template that hold services, in template order.
std::vector<BroadcastChain> ServiceChains(const DataDefinition& definition);
// The scope of one delivery record (a record of a chain's delivery table);
// an invalid scope for any other record.
ChannelScope DeliveryRecordScope(const DataDefinition& definition, const RecordNode* record);

enum class ChannelColumnKind {
  Number,
  Name,
  Provider,
  Type,
  Scrambled,
  Favourite,
  ParentalLock,
  Skip,
  Delivery,  // only while the list covers a whole delivery system
  Transponder
};
struct ChannelColumn {
  ChannelColumnKind kind;
  int field = -1;  // the service field; -1 for the delivery and transponder columns
  std::string header;
};

struct ChannelRow {
  RecordNode* service = nullptr;
  RecordNode* transponder = nullptr;
  RecordNode* delivery = nullptr;
  long number = 0;  // the logical channel number; 0 when none
};

// The list as shown: the scope's services narrowed by a filter and ordered
// by a column. Built afresh from the tree by update(); reading a row is
// constant time, so 65,535 services show as fast as any list.
class ChannelPlanList {
 public:
  // Shows scope's services; the filter is kept, the sort too when the scope
  // is the same system's.
  void show(const DataDefinition& definition, const RecordTree& tree, const ChannelScope& scope);
  // Reads the records again (after an edit), keeping scope, filter and sort.
  void update();
  void clear();

  const ChannelScope& scope() const { return scope_; }
  const std::vector<ChannelColumn>& columns() const { return columns_; }
  int columnOf(ChannelColumnKind kind) const;

  void setFilter(std::string text);
  const std::string& filter() const { return filter_; }
  // column -1: the records' own order (delivery, transponder, service). A
  // new list is sorted by number, unnumbered services last.
  void setSort(int column, SortOrder order);
  int sortColumn() const { return sortColumn_; }
  SortOrder sortOrder() const { return sortOrder_; }
  // True while the rows stand in ascending number order, where moving them
  // renumbers them.
  bool numberOrdered() const;

  std::size_t shownCount() const { return shown_.size(); }
  std::size_t totalCount() const { return rows_.size(); }
  const ChannelRow& row(std::size_t shown) const { return rows_[shown_[shown]]; }
  // The row's text in a column: stored texts, or as a person reads them.
  std::string cell(std::size_t shown, std::size_t column, bool human) const;
  // The shown row of a service, -1 when it is not shown.
  long shownRowOf(const RecordNode* service) const;
  std::vector<RecordNode*> services(const std::vector<int>& shownRows) const;

 private:
  std::string cellOf(const ChannelRow& r, const ChannelColumn& c, bool human) const;
  void arrange();

  const DataDefinition* definition_ = nullptr;
  const RecordTree* tree_ = nullptr;
  ChannelScope scope_;
  std::vector<ChannelColumn> columns_;
  int numberField_ = -1;
  std::vector<ChannelRow> rows_;  // in the records' order
  std::vector<std::size_t> shown_;
  std::string filter_;
  int sortColumn_ = 0;
  SortOrder sortOrder_ = SortOrder::Ascending;
};

// Sets (on) or clears flag on every service given that has the field, as one
// step of the history; false when none changes.
bool SetServiceFlag(EditorSession& session, const std::vector<RecordNode*>& services, ServiceFlag flag,
                    bool on);

// The new numbers when the shown rows moved go before shown row before
// (shownCount(): after the last) in a number-ordered list: the moved block
// takes the numbers of the rows it passes, the passed rows shift by the
// block's size into the numbers it left. Only records whose number changes
// are listed.
struct Renumbering {
  RecordNode* service = nullptr;
  long from = 0;
  long to = 0;
};
std::vector<Renumbering> RenumberByMove(const ChannelPlanList& list, std::vector<int> moved, int before);
// Applies new numbers as one step named verb; false when nothing changes.
bool ApplyNumbers(EditorSession& session, const std::vector<Renumbering>& numbers, const std::string& verb);

// Removes services of any transponders as one step, after the usual
// question; false when nothing went.
bool DeleteServices(EditorSession& session, const std::vector<RecordNode*>& services);

}  // namespace tavrenol
