#include "cli/ReportCommand.h"

#include <ctime>
#include <ostream>

#include "cli/Cli.h"
#include "cli/SessionCommands.h"
#include "printing/ReportOutput.h"
#include "quality/PlanReport.h"
#include "session/EditorSession.h"

namespace tavrenol::cli {
namespace {

std::string Now() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  ::localtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &tm);
  return text;
}

}  // namespace

int RunReport(const CliOptions& options, std::ostream& out, std::ostream& err) {
  const std::string& output = options.operands[1];
  return RunOnDocument(
      options, options.operands[0],
      [&](EditorSession& session) {
        static constexpr DeliveryFamily kAsked[] = {DeliveryFamily::None, DeliveryFamily::Satellite,
                                                    DeliveryFamily::Terrestrial, DeliveryFamily::Cable};
        const PlanReport report =
            BuildPlanReport(session.definition(), session.tree(),
                            kAsked[static_cast<int>(options.confDelivery)], session.databaseName());
        std::string why = report.message;
        if (!report.ok || !WriteReport(PlanReportHtml(report, Now()), output, why)) {
          err << kProgramName << ": " << (report.ok ? "cannot write \"" : "nothing was written to \"")
              << output << "\": " << why << std::endl;
          return static_cast<int>(kExitFailure);
        }
        out << report.title << ": " << report.rows.size()
            << (report.rows.size() == 1 ? " service" : " services") << "\n";
        return static_cast<int>(kExitOk);
      },
      err);
}

}  // namespace tavrenol::cli
