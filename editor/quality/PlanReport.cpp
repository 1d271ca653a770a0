#include "quality/PlanReport.h"

#include <algorithm>
#include <cstdlib>

#include "exchange/broadcast/BroadcastImport.h"
#include "model/DisplayRules.h"
#include "model/TextRules.h"
#include "quality/ChannelPlan.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

constexpr DeliveryFamily kFamilies[] = {DeliveryFamily::Satellite, DeliveryFamily::Terrestrial,
                                        DeliveryFamily::Cable};

std::string Escaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

struct ChainFields {
  int number = -1, name = -1, provider = -1, type = -1, scrambled = -1;
};

std::string Field(const DataDefinition& def, const RecordNode& r, int field) {
  if (field < 0 || static_cast<std::size_t>(field) >= r.texts().size()) return {};
  return HumanText(def.table(r.table())->fields[static_cast<std::size_t>(field)],
                   r.texts()[static_cast<std::size_t>(field)]);
}

// The counts at the top: the channel plan's own statistics of the system.
std::vector<std::pair<std::string, std::string>> CountsOf(const DataDefinition& def, const RecordTree& tree,
                                                          const BroadcastChain& chain) {
  const PlanStatistics stats = StatisticsOf(def, tree, RecordParent(chain.node));
  const ServiceCounts& c = stats.counts;
  auto n = [](std::uint64_t v) { return std::to_string(v); };
  return {{TR_TEXT("Report", "Delivery records"), n(stats.children.size())},
          {TR_TEXT("Report", "Transponders"), n(c.transponders)},
          {TR_TEXT("Report", "Services"), n(c.services)},
          {TR_TEXT("Report", "TV services"), n(c.tv)},
          {TR_TEXT("Report", "Radio services"), n(c.radio)},
          {TR_TEXT("Report", "Data services"), n(c.data)},
          {TR_TEXT("Report", "Other services"), n(c.other)},
          {TR_TEXT("Report", "Free to air"), n(c.free)},
          {TR_TEXT("Report", "Scrambled"), n(c.scrambled)},
          {TR_TEXT("Report", "With a number"), n(c.numbered)},
          {TR_TEXT("Report", "Without a number"), n(c.unnumbered)},
          {TR_TEXT("Report", "Numbers used twice"), n(c.numbersUsedTwice)}};
}

bool HoldsServices(const RecordTree& tree, const BroadcastChain& chain) {
  if (!chain.valid() || chain.service < 0) return false;
  for (const auto& d : tree.children(RecordParent(chain.node)))
    for (const auto& t : d->children())
      if (!t->children().empty()) return true;
  return false;
}

}  // namespace

std::string ReportFamilyName(DeliveryFamily family) {
  switch (family) {
    case DeliveryFamily::Satellite:
      return TR_TEXT("Report", "Satellite");
    case DeliveryFamily::Terrestrial:
      return TR_TEXT("Report", "Terrestrial");
    case DeliveryFamily::Cable:
      return TR_TEXT("Report", "Cable");
    case DeliveryFamily::None:
      break;
  }
  return {};
}

std::vector<DeliveryFamily> ReportableFamilies(const DataDefinition& definition, const RecordTree& tree) {
  std::vector<DeliveryFamily> out;
  for (const DeliveryFamily family : kFamilies)
    if (HoldsServices(tree, FindBroadcastChain(definition, family))) out.push_back(family);
  return out;
}

PlanReport BuildPlanReport(const DataDefinition& definition, const RecordTree& tree, DeliveryFamily family,
                           const std::string& source) {
  PlanReport report;
  report.source = source;
  if (family == DeliveryFamily::None) {
    const std::vector<DeliveryFamily> held = ReportableFamilies(definition, tree);
    if (held.empty()) {
      report.message = TR_TEXT("Report", "The document holds no services of any delivery system.");
      return report;
    }
    family = held.front();
  }
  const BroadcastChain chain = FindBroadcastChain(definition, family);
  if (!chain.valid() || chain.service < 0) {
    report.message = FillText(TR_TEXT("Report", "The template has no services of the %1 delivery system."),
                              {ReportFamilyName(family)});
    return report;
  }
  ChainFields f;
  f.number = definition.fieldWithRole(chain.service, FieldRole::ChannelNumber);
  f.name = definition.fieldWithRole(chain.service, FieldRole::ServiceName);
  f.provider = definition.fieldWithRole(chain.service, FieldRole::ProviderName);
  f.type = definition.fieldWithRole(chain.service, FieldRole::ServiceType);
  f.scrambled = definition.fieldWithRole(chain.service, FieldRole::Scrambled);
  report.ok = true;
  report.family = family;
  report.title = FillText(TR_TEXT("Report", "Channel plan: %1"), {ReportFamilyName(family)});
  report.statistics = CountsOf(definition, tree, chain);
  for (const auto& d : tree.children(RecordParent(chain.node))) {
    const std::string delivery = HumanLabel(definition, *d);
    for (const auto& t : d->children()) {
      const std::string transponder = delivery + " / " + HumanLabel(definition, *t);
      for (const auto& s : t->children()) {
        PlanReportRow row;
        const std::string number =
            f.number < 0 ? std::string() : s->texts()[static_cast<std::size_t>(f.number)];
        row.number = static_cast<long>(ReadSignedDecimal(StoredPart(number)));
        row.name = f.name < 0 ? tree.label(s.get()) : Field(definition, *s, f.name);
        row.provider = Field(definition, *s, f.provider);
        row.type = Field(definition, *s, f.type);
        row.scrambled = Field(definition, *s, f.scrambled);
        row.transponder = transponder;
        report.rows.push_back(std::move(row));
      }
    }
  }
  // By number; services without one after them, by name. Equal keys keep
  // the tree's order.
  std::stable_sort(report.rows.begin(), report.rows.end(),
                   [](const PlanReportRow& a, const PlanReportRow& b) {
                     const bool an = a.number > 0, bn = b.number > 0;
                     if (an != bn) return an;
                     return an ? a.number < b.number : a.name < b.name;
                   });
  return report;
}

std::string PlanReportHtml(const PlanReport& report, const std::string& generated) {
  std::string h;
  h += "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + Escaped(report.title) + "</title>\n";
  h += "<style>body{font-family:sans-serif;font-size:9pt} h1{font-size:14pt} "
       "table.plan{border-collapse:collapse} table.plan th,table.plan td{border:1px solid #999;padding:2px "
       "4px} "
       "table.plan th{background:#ddd;text-align:left} td.n{text-align:right}</style></head>\n<body>\n";
  h += "<h1>" + Escaped(report.title) + "</h1>\n";
  if (!report.source.empty() || !generated.empty()) {
    h += "<p>";
    if (!report.source.empty()) h += Escaped(FillText(TR_TEXT("Report", "Document: %1"), {report.source}));
    if (!report.source.empty() && !generated.empty()) h += "<br>";
    if (!generated.empty()) h += Escaped(FillText(TR_TEXT("Report", "Printed: %1"), {generated}));
    h += "</p>\n";
  }
  h += "<table class=\"stats\" cellpadding=\"2\">\n";
  for (const auto& [label, value] : report.statistics)
    h += "<tr><td>" + Escaped(label) + "</td><td class=\"n\" align=\"right\">" + Escaped(value) +
         "</td></tr>\n";
  h += "</table>\n<p></p>\n";
  h += "<table class=\"plan\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n<thead><tr>";
  // Shares of the page's width: the layout gives a table only its natural
  // width otherwise.
  const std::pair<const char*, int> headings[] = {
      {TR_TEXT("Report", "Number"), 9},     {TR_TEXT("Report", "Name"), 25},
      {TR_TEXT("Report", "Provider"), 17},  {TR_TEXT("Report", "Type"), 9},
      {TR_TEXT("Report", "Scrambled"), 11}, {TR_TEXT("Report", "Transponder"), 29}};
  for (const auto& [heading, share] : headings)
    h += "<th width=\"" + std::to_string(share) + "%\">" + Escaped(heading) + "</th>";
  h += "</tr></thead>\n<tbody>\n";
  for (const PlanReportRow& r : report.rows) {
    h += "<tr><td class=\"n\" align=\"right\">" + (r.number > 0 ? std::to_string(r.number) : std::string()) +
         "</td><td>" + Escaped(r.name) + "</td><td>" + Escaped(r.provider) + "</td><td>" + Escaped(r.type) +
         "</td><td>" + Escaped(r.scrambled) + "</td><td>" + Escaped(r.transponder) + "</td></tr>\n";
  }
  h += "</tbody></table>\n</body></html>\n";
  return h;
}

}  // namespace tavrenol
