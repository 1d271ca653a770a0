// The channel plan on paper: one delivery system's services by number
// (number, name, provider, type, scrambled, transponder) with counts at the
// top, as an HTML document that the window prints and the command line
// writes (the PDF is drawn from the same HTML above this layer). Texts go
// through the translator, so the report speaks the window's language.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "exchange/broadcast/BroadcastList.h"
#include "model/DataDefinition.h"
#include "model/RecordTree.h"

namespace tavrenol {

struct PlanReportRow {
  long number = 0;  // 0: the service has none
  std::string name, provider, type, scrambled, transponder;
};

struct PlanReport {
  bool ok = false;
  std::string message;  // why there is no report
  DeliveryFamily family = DeliveryFamily::None;
  std::string title;                                            // "Channel plan: Satellite"
  std::string source;                                           // the document's file name
  std::vector<std::pair<std::string, std::string>> statistics;  // label, value
  std::vector<PlanReportRow> rows;                              // by number, then unnumbered by name
};

// The delivery systems whose chain in the template holds services, in
// template order.
std::vector<DeliveryFamily> ReportableFamilies(const DataDefinition& definition, const RecordTree& tree);

// family None: the first delivery system holding services. source names the
// document in the heading.
PlanReport BuildPlanReport(const DataDefinition& definition, const RecordTree& tree, DeliveryFamily family,
                           const std::string& source);

// A whole HTML document, UTF-8, every text escaped. generated: the moment
// shown under the heading (empty: none).
std::string PlanReportHtml(const PlanReport& report, const std::string& generated);

// The name of a delivery system in the person's language ("Satellite").
std::string ReportFamilyName(DeliveryFamily family);

}  // namespace tavrenol
