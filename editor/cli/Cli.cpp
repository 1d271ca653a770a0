#include "cli/Cli.h"

#include <ostream>

#include "bridge/LzmaAdapter.h"
#include "cli/CliOptions.h"
#include "cli/ImageReader.h"
#include "cli/SessionCommands.h"

#ifndef TAVRENOL_VERSION
#define TAVRENOL_VERSION "unknown"
#endif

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

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CliOptions o;
  std::string error;
  if (!ParseCommandLine(args, o, error)) {
    err << kProgramName << ": " << error << "\n"
        << "Try '" << kProgramName << (o.command.empty() ? "" : " " + o.command) << " --help'." << std::endl;
    return kExitUsage;
  }
  if (o.version) {
    out << kProgramName << " (Tavrenol) " << TAVRENOL_VERSION << "\n";
    return kExitOk;
  }
  if (o.help) {
    if (o.command.empty())
      PrintProgramHelp(out);
    else
      PrintCommandHelp(o.command, out);
    return kExitOk;
  }
  if (o.command == "info") return RunInfo(o.operands[0], out, err);
  if (o.command == "convert") return RunConvert(o, out, err);
  if (o.command == "check") return RunCheck(o, out, err);
  if (o.command == "merge") return RunMerge(o, out, err);
  return RunDump(o, out, err);
}

}  // namespace tavrenol::cli
