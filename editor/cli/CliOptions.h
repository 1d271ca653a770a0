// The command line of tavrenol-cli, parsed.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/PlanCommands.h"
#include "cli/RecordDump.h"

namespace tavrenol::cli {

// What a ".conf" OUTPUT is written as, and which delivery system's records.
enum class ConfFormat { Vdr, Dvbv5 };
enum class ConfDelivery { Any, Satellite, Terrestrial, Cable };
enum class DiffFormat { Text, Csv, Json };

struct CliOptions {
  std::string command;  // "convert", "info", "dump", "check", "merge", "diff", "report", ...; empty with help
                        // or version
  std::vector<std::string> operands;
  std::string templatePath;  // empty: the default template beside the program
  DumpFormat format = DumpFormat::Csv;
  bool human = false;                        // dump: fields as a person reads them, not as stored
  bool canonical = false;                    // dump: one line a record, in the order of identity
  DiffFormat diffFormat = DiffFormat::Text;  // diff: --csv, --json
  bool verbose = false;                      // the library's own diagnostics go to standard error
  bool removeMissing = false;                // merge: transponders the list does not hold go
  bool allowLoss = false;                    // convert, merge: write even when records are left out
  bool dryRun = false;                       // convert, merge: print the plan, write nothing
  ConfFormat confFormat = ConfFormat::Vdr;   // convert, merge: --format for a ".conf" OUTPUT
  ConfDelivery confDelivery = ConfDelivery::Any;
  // convert, merge: --position for satellite channel lists that name none
  // (zap, DVBv5), tenths of a degree east; -1 when not given.
  int position = -1;      // convert, merge: --delivery for a ".conf" OUTPUT
  PlanCliOptions plan;    // number, order, stats
  bool noBackup = false;  // convert, merge, report, number, order: no backup of a replaced OUTPUT
  bool help = false;      // for the program (command empty) or for the command
  bool version = false;
};

// Parses args (without the program name). False, with the reason in error,
// when the command line is wrong.
bool ParseCommandLine(const std::vector<std::string>& args, CliOptions& options, std::string& error);

void PrintProgramHelp(std::ostream& out);
// False for an unknown command.
bool PrintCommandHelp(const std::string& command, std::ostream& out);

}  // namespace tavrenol::cli
