// The services of the channel plan as one flat list across their delivery
// records and transponders, with the fields the plan reads (number, ids,
// type, flags), and the current order written as a "number;name;
// ONID-TSID-SID" text list. quality/ChannelPlan.h builds on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/broadcast/BroadcastImport.h"
#include "model/DataDefinition.h"
#include "model/Outcome.h"
#include "model/RecordTree.h"

namespace tavrenol {

class EditorSession;

// The fields of a service table the plan reads and writes; -1 where the
// template has none. Fields with a role are found by it; the flags, which
// templates name only by their labels, by label.
struct PlanFields {
  int number = -1;  // channel number (role channel_number)
  int name = -1;
  int serviceId = -1;
  int serviceType = -1;
  int scrambled = -1;
  int favourite = -1;
  int parentalLock = -1;
  int skip = -1;
  std::uint32_t numberMin = 0;  // the number field's range
  std::uint32_t numberMax = 0;
};
PlanFields PlanFieldsOf(const DataDefinition& definition, int serviceTable);

enum class ServiceKind { TV, Radio, Data, Other };
enum class PictureGrade { None, SD, HD, UHD };  // None: not a TV service
// By DVB service type; -1 (unknown) is Other and None.
ServiceKind KindOfServiceType(int serviceType);
PictureGrade GradeOfServiceType(int serviceType);

// One service as the plan sees it.
struct PlanService {
  RecordNode* record = nullptr;
  RecordNode* transponder = nullptr;
  RecordNode* delivery = nullptr;
  DeliveryFamily family = DeliveryFamily::None;
  int number = 0;  // 0: none
  int serviceType = -1;
  int onid = -1, tsid = -1, sid = -1;
  std::string name;
  bool scrambled = false, favourite = false, parentalLock = false, skip = false;
  // Shown in the box's channel list: not skipped.
  bool visible() const { return !skip; }
};

// Which services a command works on. services, when given, are the ones
// (a selection, in the order shown; records that are no service are passed
// over); otherwise every service of delivery (a delivery record), else of
// family, else of every delivery system, in tree order.
struct PlanScope {
  std::vector<RecordNode*> services;
  const RecordNode* delivery = nullptr;
  DeliveryFamily family = DeliveryFamily::None;
};

std::vector<PlanService> CollectServices(const DataDefinition& definition, const RecordTree& tree,
                                         const PlanScope& scope);
// The service a record is; record null when it is no service of a
// delivery chain.
PlanService ServiceOf(const DataDefinition& definition, const RecordTree& tree, RecordNode* record);

// The scope's numbered services as a text list ordered by number (ties in
// tree order), UTF-8 without a byte-order mark. unnumbered, when given,
// receives the services left out for having no number.
std::string ReferenceTextOf(const DataDefinition& definition, const RecordTree& tree, const PlanScope& scope,
                            std::vector<RecordNode*>* unnumbered = nullptr);

// Writes ReferenceTextOf to path, replacing path only with a complete file.
struct ReferenceWrite : Outcome {
  int entries = 0;
  int unnumbered = 0;  // services left out
};
ReferenceWrite WriteReferenceText(const DataDefinition& definition, const RecordTree& tree,
                                  const PlanScope& scope, const std::string& path);

// Save As of a text list: the delivery system the current node belongs to
// (or the only one holding records). The status says what was written.
bool ExportReferenceOrder(EditorSession& session, const std::string& path);

}  // namespace tavrenol
