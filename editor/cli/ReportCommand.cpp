#include "cli/ReportCommand.h"

#include <ctime>
#include <ostream>

#include "cli/Cli.h"
#include "cli/CliHost.h"
#include "exchange/FileKinds.h"
#include "printing/ReportOutput.h"
#include "quality/PlanReport.h"
#include "session/EditorSession.h"
#include "session/ProgramPaths.h"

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
  const std::string& input = options.operands[0];
  const std::string& output = options.operands[1];
  auto fail = [&err](const std::string& text) {
    err << kProgramName << ": " << text << std::endl;
    return kExitFailure;
  };
  CliHost host(err, kProgramName);
  SessionPaths paths;
  paths.programDirectory = ExecutableDirectory();
  EditorSession session(host, paths);
  const std::string templatePath =
      options.templatePath.empty() ? session.defaultTemplatePath() : options.templatePath;
  if (!session.loadTemplate(templatePath)) return fail("cannot use the template \"" + templatePath + "\"");
  if (RecogniseFile(input) == FileKind::Unknown || !session.openFile(input))
    return fail("cannot open \"" + input + "\"");

  static constexpr DeliveryFamily kAsked[] = {DeliveryFamily::None, DeliveryFamily::Satellite,
                                              DeliveryFamily::Terrestrial, DeliveryFamily::Cable};
  const PlanReport report =
      BuildPlanReport(session.definition(), session.tree(), kAsked[static_cast<int>(options.confDelivery)],
                      session.databaseName());
  if (!report.ok) return fail("nothing was written to \"" + output + "\": " + report.message);
  std::string why;
  if (!WriteReport(PlanReportHtml(report, Now()), output, why))
    return fail("cannot write \"" + output + "\": " + why);
  out << report.title << ": " << report.rows.size() << (report.rows.size() == 1 ? " service" : " services")
      << "\n";
  return kExitOk;
}

}  // namespace tavrenol::cli
