#include "cli/CliOptions.h"

#include <ostream>

#include "cli/PlanHelp.h"
#include "exchange/FileKinds.h"
#include "exchange/broadcast/BroadcastList.h"
#include "printing/ReportOutput.h"

namespace tavrenol::cli {
namespace {

struct CommandEntry {
  const char* name;
  std::size_t operands;
  bool usesTemplate;  // --template and --verbose
  bool usesFormat;    // --format
  bool usesRemoveMissing;
  bool usesAllowLoss;  // also --format and --delivery for a ".conf" OUTPUT
  bool moreInputs;     // the operands before the last may be more than the count
  const char* help;
};

constexpr CommandEntry kCommands[] = {
    {"convert", 2, true, false, false, true, true,
     "Usage: tavrenol-cli convert INPUT... OUTPUT [--template FILE] [--allow-loss] [--dry-run]\n"
     "                            [--format vdr|dvbv5] [--delivery SYSTEM] [--position POS] [--verbose]\n"
     "\n"
     "Opens INPUT as the editor's Open command does and writes it to OUTPUT as its Save As\n"
     "command does. INPUT is a database image (.bin), a satellite list (.xml, .ini), a\n"
     "workbook (.xlsx, .xls), or a scan table or channel list (DVBv5, channel, zap or VDR\n"
     "channels.conf, recognised by content), imported into an empty document. Further INPUTs,\n"
     "satellite lists, scan tables and channel lists, are merged into it in order. OUTPUT is\n"
     "written as its ending says, in any case: \".bin\" a database image, \".xlsx\" a workbook,\n"
     "\".conf\" a channel list (VDR channels.conf, or a DVBv5 channel file with --format dvbv5);\n"
     "any other ending is refused.\n"
     "\n"
     "Lines of a scan table or channel list that cannot be imported are named on standard error\n"
     "and count as records left out.\n"
     "\n"
     "A satellite list's record with a value outside its range is left out (a satellite with\n"
     "its transponders). When OUTPUT would not hold every record (such a record, a table\n"
     "holding more records than it has room for, or workbook rows that would read back as one\n"
     "record), the records left out are named on standard error and nothing is written: the\n"
     "exit status is 1, unless --allow-loss is given.\n"
     "\n"
     "Prints the editor's summary lines (\"Imported Tables: ...\", then \"Saved Tables: ...\"\n"
     "for an image) on standard output. OUTPUT is replaced only by a complete file: on any\n"
     "failure it is left as it was, and no other file is written. When OUTPUT was written but\n"
     "the summary cannot be printed (a closed pipe), the exit status is 3.\n"
     "\n"
     "Options:\n"
     "  --template FILE  the data template (default: datadefinition_m520.xml beside the program,\n"
     "                   else in ../share/tavrenol/ from it)\n"
     "  --allow-loss     write OUTPUT without the records it cannot hold, still naming them\n"
     "  --dry-run        print the plan (what would be added, changed, repeated and left out)\n"
     "                   and write nothing\n"
     "  --format FORMAT  a \".conf\" OUTPUT as vdr (default) or dvbv5\n"
     "  --delivery SYS   a \".conf\" OUTPUT's records: satellite, terrestrial or cable (needed\n"
     "                   when the document holds more than one of them)\n"
     "  --position POS   the satellite (19.2E, 30W) of channel lists whose lines name none (zap,\n"
     "                   DVBv5)\n"
     "  --verbose        pass the database library's own diagnostics to standard error\n"
     "  --no-backup      keep no copy of the OUTPUT it replaces (see \"Backups\" in the README)\n"
     "  -h, --help       show this help\n"},
    {"info", 1, false, false, false, false, false,
     "Usage: tavrenol-cli info IMAGE\n"
     "\n"
     "Shows a database image's header (storage name, version tag, compress flag, image stamp,\n"
     "item count) and every item (name, offset, stored and raw sizes, compression properties),\n"
     "and checks the header's CRC and each block's. Needs no template.\n"
     "\n"
     "Exit status 0 only when the header and every block are sound; each fault found is\n"
     "named on standard error with its item.\n"
     "\n"
     "Options:\n"
     "  -h, --help       show this help\n"},
    {"dump", 1, true, true, false, false, false,
     "Usage: tavrenol-cli dump IMAGE [--template FILE] [--format csv|json] [--human] [--canonical]\n"
     "                         [--verbose]\n"
     "\n"
     "Opens IMAGE (or any file the editor opens) and prints every record's field texts as\n"
     "the editor's list shows them: one section per table in template order, the records in\n"
     "tree order, each numbered within its table and naming its parent (the root table's\n"
     "outline entry, or \"<table>#<number>\"). Row ids are not shown, so two images holding the\n"
     "same records give the same output.\n"
     "\n"
     "Options:\n"
     "  --format csv     CSV (the default): a header line per table section, sections separated\n"
     "                   by an empty line, fields quoted as RFC 4180 asks\n"
     "  --format json    one JSON document\n"
     "  --human          fields as a person reads them (19.2E, 11494 MHz, 22000 kS/s, choice\n"
     "                   names) instead of the texts the editor stores\n"
     "  --canonical      one line a record instead: records of one parent in the order of their\n"
     "                   identity (position, frequency, ids), each line the record's path, its\n"
     "                   place among its siblings (\"#3\") and its fields, so a reorder changes only\n"
     "                   places; with --human, as a git textconv filter for images\n"
     "  --template FILE  the data template (default: datadefinition_m520.xml beside the program,\n"
     "                   else in ../share/tavrenol/ from it)\n"
     "  --verbose        pass the database library's own diagnostics to standard error\n"
     "  -h, --help       show this help\n"},
    {"diff", 2, true, false, false, false, false,
     "Usage: tavrenol-cli diff A B [--csv | --json] [--template FILE] [--verbose]\n"
     "\n"
     "Opens A and B (images, satellite lists, workbooks, scan tables, channel lists: any file\n"
     "the editor opens) and compares their records by identity, not by row: delivery records by\n"
     "orbital position or country and name, transponders by frequency within 2 MHz,\n"
     "polarisation and stream, services by their network, stream and service ids, then by name\n"
     "within their type. Prints the records added, removed and changed in B (each changed field\n"
     "with its text in A and in B, as the editor's list shows them), the services moved to\n"
     "another transponder and the services renumbered, then a count per level.\n"
     "\n"
     "Exit status: 0 when A and B hold the same records, 1 when they differ, 2 on trouble (a\n"
     "file that cannot be read, a wrong command line).\n"
     "\n"
     "Options:\n"
     "  --csv            one row per change: change, level, system, delivery, transponder,\n"
     "                   service, field, before, after\n"
     "  --json           one JSON document with the counts and the changes\n"
     "  --template FILE  the data template (default: datadefinition_m520.xml beside the program,\n"
     "                   else in ../share/tavrenol/ from it)\n"
     "  --verbose        pass the database library's own diagnostics to standard error\n"
     "  -h, --help       show this help\n"},
    {"check", 1, true, false, false, false, false,
     "Usage: tavrenol-cli check FILE [--template FILE] [--verbose]\n"
     "\n"
     "Opens FILE as the editor's Open command does and prints every problem that would make a\n"
     "saved image lose data or that the box would refuse, one a line: the table, the record, the\n"
     "field and what is wrong (a value outside its range, a text that is none of its field's\n"
     "choices, an empty text, a unique field repeated under one parent, a text longer than its\n"
     "field, a table holding more records than it has room for, an image larger than the\n"
     "template allows). The editor runs the same checks before it saves. Then the records that\n"
     "a workbook export would not give back, one a line: a record whose row repeats the row of\n"
     "the record before it in every column is read back as part of that record. Then the\n"
     "channel numbers: a number two visible (not skipped) services hold in one delivery system,\n"
     "and, as warnings, visible TV and radio services without a number.\n"
     "\n"
     "Exit status 0 when there is no problem but warnings, 1 when there is any or FILE cannot be\n"
     "opened.\n"
     "\n"
     "Options:\n"
     "  --template FILE  the data template (default: datadefinition_m520.xml beside the program,\n"
     "                   else in ../share/tavrenol/ from it)\n"
     "  --verbose        pass the database library's own diagnostics to standard error\n"
     "  -h, --help       show this help\n"},
    {"merge", 3, true, false, true, true, false,
     "Usage: tavrenol-cli merge BASE LIST OUTPUT [--template FILE] [--remove-missing] [--allow-loss]\n"
     "                          [--format vdr|dvbv5] [--delivery SYSTEM] [--position POS] [--dry-run]\n"
     "                          [--verbose]\n"
     "\n"
     "Opens BASE as the editor's Open command does, merges the satellite list LIST (.xml or .ini)\n"
     "into its records and writes the result to OUTPUT as the editor's Save As command does.\n"
     "Satellites are matched by their longitude (an INI list, which gives none, by the\n"
     "satellite's name), transponders within a satellite by polarization and a frequency within\n"
     "2 MHz. Matched records take the list's values for the fields the list gives and keep\n"
     "everything else, services included; new satellites and transponders are added in the\n"
     "list's order. A value outside its range leaves its record out.\n"
     "\n"
     "LIST may also be a scan table or channel list (recognised by content): its delivery\n"
     "records, transponders and services are added or, when found, updated; its lines that\n"
     "cannot be imported are named on standard error and count as records left out. OUTPUT may\n"
     "end in \".conf\", as for convert.\n"
     "\n"
     "When OUTPUT would not hold every record (a record of LIST left out for its value, a table\n"
     "holding more records than it has room for, or workbook rows that would read back as one\n"
     "record), the records left out are named on standard error and nothing is written: the\n"
     "exit status is 1, unless --allow-loss is given.\n"
     "\n"
     "Prints the counts (added, changed, removed, skipped) and the editor's \"Saved Tables: ...\"\n"
     "line on standard output. OUTPUT is replaced only by a complete file. When OUTPUT was\n"
     "written but the summary cannot be printed (a closed pipe), the exit status is 3.\n"
     "\n"
     "Options:\n"
     "  --remove-missing  remove the transponders of matched satellites that LIST does not hold\n"
     "  --allow-loss      write OUTPUT without the records it cannot hold, still naming them\n"
     "  --dry-run         print the plan (what would be added, changed, repeated and left out)\n"
     "                    and write nothing\n"
     "  --format FORMAT   a \".conf\" OUTPUT as vdr (default) or dvbv5\n"
     "  --delivery SYS    a \".conf\" OUTPUT's records: satellite, terrestrial or cable\n"
     "  --position POS    the satellite (19.2E, 30W) of a channel list whose lines name none\n"
     "  --template FILE   the data template (default: datadefinition_m520.xml beside the program,\n"
     "                    else in ../share/tavrenol/ from it)\n"
     "  --verbose         pass the database library's own diagnostics to standard error\n"
     "  --no-backup       keep no copy of the OUTPUT it replaces\n"
     "  -h, --help        show this help\n"},
    {"number", 2, true, false, false, true, false, kNumberHelp},
    {"order", 3, true, false, false, true, false, kOrderHelp},
    {"stats", 1, true, false, false, false, false, kStatsHelp},
    {"report", 2, true, false, false, false, false,
     "Usage: tavrenol-cli report FILE OUTPUT [--delivery SYSTEM] [--template FILE] [--no-backup]\n"
     "\n"
     "Opens FILE as the editor's Open command does and writes one delivery system's channel\n"
     "plan to OUTPUT: its counts at the top, then every service by number (number, name,\n"
     "provider, type, scrambled, transponder), the services without a number last, by name.\n"
     "OUTPUT ending in \".html\" is an HTML document, \".pdf\" a PDF document of A4 pages; any\n"
     "other ending is refused. The command's texts are English.\n"
     "\n"
     "Options:\n"
     "  --delivery SYS   satellite, terrestrial or cable (default: the first holding services)\n"
     "  --template FILE  the data template (default: datadefinition_m520.xml beside the program,\n"
     "                   else in ../share/tavrenol/ from it)\n"
     "  --no-backup      keep no copy of the OUTPUT it replaces\n"
     "  --verbose        pass the database library's own diagnostics to standard error\n"
     "  -h, --help       show this help\n"},
};

const CommandEntry* FindCommand(const std::string& name) {
  for (const CommandEntry& c : kCommands)
    if (name == c.name) return &c;
  return nullptr;
}

// "--name VALUE" or "--name=VALUE": true when args[i] is the option (value
// taken, i advanced past it); false when it is not. A missing value is an error.
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
               std::string& value, std::string& error) {
  const std::string& a = args[i];
  if (a == name) {
    if (i + 1 >= args.size()) {
      error = "option " + name + " needs a value";
      return true;
    }
    value = args[++i];
    return true;
  }
  if (a.rfind(name + "=", 0) == 0) {
    value = a.substr(name.size() + 1);
    return true;
  }
  return false;
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, CliOptions& o, std::string& error) {
  o = {};
  error.clear();
  if (args.empty()) {
    error = "no command given";
    return false;
  }
  const std::string& first = args[0];
  if (first == "-h" || first == "--help") {
    o.help = true;
    return true;
  }
  if (first == "--version") {
    o.version = true;
    return true;
  }
  const CommandEntry* entry = FindCommand(first);
  if (!entry) {
    error = first.starts_with("-") ? "unknown option " + first : "unknown command \"" + first + "\"";
    return false;
  }
  o.command = entry->name;
  bool optionsEnded = false;
  std::string format;
  bool formatGiven = false;
  std::string delivery;
  std::string position;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (optionsEnded || a == "-" || !a.starts_with("-")) {
      o.operands.push_back(a);
      continue;
    }
    if (a == "--") {
      optionsEnded = true;
    } else if (a == "-h" || a == "--help") {
      o.help = true;
    } else if (entry->usesTemplate && TakeValue(args, i, "--template", o.templatePath, error)) {
      if (!error.empty()) return false;
      if (o.templatePath.empty()) {
        error = "option --template needs a file";
        return false;
      }
    } else if (entry->usesTemplate && a == "--verbose") {
      o.verbose = true;
    } else if (entry->usesRemoveMissing && a == "--remove-missing") {
      o.removeMissing = true;
    } else if (entry->usesAllowLoss && a == "--allow-loss") {
      o.allowLoss = true;
    } else if (entry->usesAllowLoss && a == "--dry-run") {
      o.dryRun = true;
    } else if (entry->usesAllowLoss && TakeValue(args, i, "--format", format, error)) {
      if (!error.empty()) return false;
      formatGiven = true;
    } else if ((entry->usesAllowLoss || o.command == "report") && a == "--no-backup") {
      o.noBackup = true;
    } else if ((entry->usesAllowLoss || o.command == "report") &&
               TakeValue(args, i, "--delivery", delivery, error)) {
      if (!error.empty()) return false;
    } else if (entry->usesAllowLoss && TakeValue(args, i, "--position", position, error)) {
      if (!error.empty()) return false;
      o.position = broadcast_detail::ParseOrbitalPosition(position);
      if (o.position < 0) {
        error = "option --position needs an orbital position such as 19.2E or 30W";
        return false;
      }
    } else if (o.command == "dump" && a == "--human") {
      o.human = true;
    } else if (o.command == "dump" && a == "--canonical") {
      o.canonical = true;
    } else if (o.command == "diff" && (a == "--csv" || a == "--json")) {
      o.diffFormat = a == "--csv" ? DiffFormat::Csv : DiffFormat::Json;
    } else if (entry->usesFormat && TakeValue(args, i, "--format", format, error)) {
      if (!error.empty()) return false;
      formatGiven = true;
    } else if (TakePlanOption(o.command, args, i, o, error)) {
      if (!error.empty()) return false;
    } else {
      error = "unknown option " + a + " for " + o.command;
      return false;
    }
  }
  if (o.help) return true;
  if (o.canonical && formatGiven) {
    error = "--canonical writes text lines; it takes no --format";
    return false;
  }
  if (formatGiven && entry->usesAllowLoss) {
    if (format == "vdr") {
      o.confFormat = ConfFormat::Vdr;
    } else if (format == "dvbv5") {
      o.confFormat = ConfFormat::Dvbv5;
    } else {
      error = "unknown format \"" + format + "\" (vdr or dvbv5)";
      return false;
    }
  } else if (formatGiven) {
    if (format == "csv") {
      o.format = DumpFormat::Csv;
    } else if (format == "json") {
      o.format = DumpFormat::Json;
    } else {
      error = "unknown format \"" + format + "\" (csv or json)";
      return false;
    }
  }
  if (!delivery.empty()) {
    if (delivery == "satellite") {
      o.confDelivery = ConfDelivery::Satellite;
    } else if (delivery == "terrestrial") {
      o.confDelivery = ConfDelivery::Terrestrial;
    } else if (delivery == "cable") {
      o.confDelivery = ConfDelivery::Cable;
    } else {
      error = "unknown delivery system \"" + delivery + "\" (satellite, terrestrial or cable)";
      return false;
    }
  }
  if (!(entry->moreInputs && o.operands.size() > entry->operands) && o.operands.size() != entry->operands) {
    static const char* const kCounts[] = {"no file", "one file", "two files", "three files"};
    error = o.command + " takes " + kCounts[entry->operands] + ", " + std::to_string(o.operands.size()) +
            " given";
    return false;
  }
  if (o.command == "report" && ReportFormatOf(o.operands.back()) == ReportFormat::Unknown) {
    error = "cannot write \"" + o.operands.back() + "\": a report is written as .html or .pdf";
    return false;
  }
  // OUTPUT is written as its ending says; one that names no kind the editor
  // writes is refused before anything is read.
  if (entry->usesAllowLoss) {
    const std::string& output = o.operands.back();
    const BroadcastFormat channels =
        o.confFormat == ConfFormat::Dvbv5 ? BroadcastFormat::Dvbv5 : BroadcastFormat::Vdr;
    if (OutputKind(output, channels) == FileKind::Unknown) {
      error = "cannot write \"" + output + "\": the editor writes " + WritableEndings() + " files only";
      return false;
    }
  }
  return true;
}

void PrintProgramHelp(std::ostream& out) {
  out << "Usage: tavrenol-cli COMMAND [OPTIONS] FILE...\n"
         "\n"
         "Converts, inspects and dumps Tavrenol channel databases in scripts, with the editor's\n"
         "own Open and Save As, importers and database library.\n"
         "\n"
         "Commands:\n"
         "  convert INPUT OUTPUT   open INPUT as the editor does and save it as OUTPUT\n"
         "                         (more INPUTs before OUTPUT are merged into the first)\n"
         "  info IMAGE             show and check an image's header, items and block CRCs\n"
         "  dump IMAGE             print every record's field texts as CSV or JSON\n"
         "  check FILE             list what would make a saved image lose data\n"
         "  diff A B               compare the records of two files (exit 1 when they differ)\n"
         "  merge BASE LIST OUTPUT merge a satellite list, scan table or channel list into BASE\n"
         "                         and save it as OUTPUT\n"
         "  number INPUT OUTPUT    give services channel numbers and save as OUTPUT\n"
         "  order INPUT REFERENCE OUTPUT\n"
         "                         number services as a reference order does, save as OUTPUT\n"
         "  stats FILE             count services, types and numbers per delivery system\n"
         "  report FILE OUTPUT     write a delivery system's channel plan as HTML or PDF\n"
         "\n"
         "Options:\n"
         "  -h, --help             show this help; COMMAND --help shows a command's\n"
         "  --version              show the version\n"
         "\n"
         "convert and merge write nothing when OUTPUT would leave records out or lines of a\n"
         "channel list could not be imported; --allow-loss writes the rest (what is left out is\n"
         "named either way). An OUTPUT ending in \".conf\" is written as a channel list.\n"
         "\n"
         "Exit status: 0 on success, 1 when the command failed, records would be left out, the\n"
         "image is damaged or check found a problem, 2 when the command line is wrong, 3 when\n"
         "convert or merge wrote OUTPUT but could not print its summary.\n";
}

bool PrintCommandHelp(const std::string& command, std::ostream& out) {
  const CommandEntry* entry = FindCommand(command);
  if (!entry) return false;
  out << entry->help;
  return true;
}

}  // namespace tavrenol::cli
