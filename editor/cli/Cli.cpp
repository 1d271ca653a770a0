#include "cli/Cli.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>

#include "TavrenolVersion.h"
#include "bridge/ImageProbe.h"
#include "bridge/LzmaAdapter.h"
#include "cli/CliOptions.h"
#include "cli/DiffCommand.h"
#include "cli/PlanCommands.h"
#include "cli/ReportCommand.h"
#include "cli/SessionCommands.h"
#include "session/Backups.h"
#include "session/ProgramPaths.h"

namespace tavrenol::cli {
namespace {

int RunInfo(const std::string& path, std::ostream& out, std::ostream& err) {
  ImageReport report;
  std::string error;
  // The editor's own decompressor: compressed blocks must unpack to their
  // raw size and begin with the magic.
  if (!InspectImageFile(path, report, error, UncompressAdapter)) {
    err << kProgramName << ": " << error << std::endl;
    return kExitFailure;
  }
  out << "Image: " << path << "\n";
  PrintImageReport(report, out);
  out.flush();
  if (report.sound()) return kExitOk;
  for (const std::string& line : report.problemLines())
    err << kProgramName << ": " << path << ": " << line << std::endl;
  err << kProgramName << ": " << path
      << (report.isImage ? ": the image is damaged" : ": not a database image") << std::endl;
  return kExitFailure;
}

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CliOptions o;
  std::string error;
  if (!ParseCommandLine(args, o, error)) {
    err << kProgramName << ": " << error << "\n"
        << "Try '" << kProgramName << (o.command.empty() ? "" : " " + o.command) << " --help'." << std::endl;
    return kExitUsage;
  }
  if (o.version) {
    out << kProgramName << " (Tavrenol) " << kVersion << "\n";
    return kExitOk;
  }
  if (o.help) {
    if (o.command.empty())
      PrintProgramHelp(out);
    else
      PrintCommandHelp(o.command, out);
    return kExitOk;
  }
  // A replaced OUTPUT is kept first, as the editor keeps a file it saves over.
  std::optional<BackupsKept> backups;
  if ((o.command == "convert" || o.command == "merge" || o.command == "report" || o.command == "number" ||
       o.command == "order") &&
      !o.noBackup)
    backups.emplace(BackupCopiesSetting(DefaultSettingsPath(ExecutableDirectory())));
  if (o.command == "info") return RunInfo(o.operands[0], out, err);
  if (o.command == "report") return RunReport(o, out, err);
  if (o.command == "convert") return RunConvert(o, out, err);
  if (o.command == "check") return RunCheck(o, out, err);
  if (o.command == "merge") return RunMerge(o, out, err);
  if (o.command == "diff") return RunDiff(o, out, err);
  if (o.command == "number") return RunNumber(o, out, err);
  if (o.command == "order") return RunOrder(o, out, err);
  if (o.command == "stats") return RunStats(o, out, err);
  return RunDump(o, out, err);
}

}  // namespace

std::string StandardOutputError(int why) {
  const bool known = why == EPIPE || why == EFBIG || why == ENOSPC || why == EDQUOT || why == EIO;
  return known ? std::string(": ") + std::strerror(why) : std::string();
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  errno = 0;
  const int status = RunCommand(args, out, err);
  out.flush();
  if (out || status == kExitSummaryLost) return status;
  // A reader that went away (dump | head) or a full disk: what was written
  // is incomplete.
  err << kProgramName << ": cannot write to standard output" << StandardOutputError(errno) << std::endl;
  // diff keeps 1 for "different", as diff(1) does.
  return !args.empty() && args[0] == "diff" ? kExitUsage : kExitFailure;
}

}  // namespace tavrenol::cli
