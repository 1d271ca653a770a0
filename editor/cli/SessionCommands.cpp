#include "cli/SessionCommands.h"

#include <qs_svr_db.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "cli/Cli.h"
#include "cli/CliHost.h"
#include "exchange/FileKinds.h"
#include "exchange/broadcast/BroadcastExport.h"
#include "quality/QualityCommands.h"
#include "replacement/ReplacementFile.h"
#include "session/ChannelLists.h"
#include "session/EditorSession.h"
#include "session/PlanServices.h"
#include "session/ProgramPaths.h"
#include "transfer/BroadcastCommands.h"

namespace tavrenol::cli {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSavedPrefix = "Saved Tables:";

bool StartsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}

// The database library reports on standard output unless told otherwise.
// While it runs for a command, its texts go to standard error (--verbose) or
// nowhere, so that standard output holds only the command's results.
class LibraryOutput {
 public:
  explicit LibraryOutput(bool verbose) {
    QS_SVR_DB_GetMessageHandler(&handler_, &context_);
    QS_SVR_DB_SetMessageHandler(verbose ? &ToStandardError : nullptr, nullptr);
  }
  ~LibraryOutput() { QS_SVR_DB_SetMessageHandler(handler_, context_); }
  LibraryOutput(const LibraryOutput&) = delete;
  LibraryOutput& operator=(const LibraryOutput&) = delete;

 private:
  static void ToStandardError(const char* text, void* /*context*/) { std::fputs(text, stderr); }

  QS_DB_MESSAGE_FN handler_ = nullptr;
  void* context_ = nullptr;
};

// Why path cannot be read as an input ("it is a folder", ...); empty when it
// can. Only regular files are read: a pipe or a device would block the
// readers or never end.
std::string InputProblem(const std::string& path) {
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (!fs::exists(st)) return "no such file";
  if (fs::is_directory(st)) return "it is a folder";
  if (!fs::is_regular_file(st)) return "it is not a regular file";
  return {};
}

// A scan table or channel list, by the table of file kinds: imported into
// the records rather than opened or merged.
bool IsBroadcastList(const std::string& path) {
  if (!InputProblem(path).empty()) return false;  // said by whoever opens it
  return FileKindOf(RecogniseFile(path)).broadcastList();
}

BroadcastFormat ChannelFormat(const CliOptions& options) {
  return options.confFormat == ConfFormat::Dvbv5 ? BroadcastFormat::Dvbv5 : BroadcastFormat::Vdr;
}

// The records OUTPUT would not hold, gathered before anything is written and
// named on standard error: one a line, or a count and the first few when
// there are many.
class LossReport {
 public:
  explicit LossReport(std::ostream& err) : err_(err) {}

  void addSkipped(const std::string& list, const std::vector<SkippedListRecord>& skipped) {
    if (skipped.empty()) return;
    std::vector<std::string> lines;
    for (const SkippedListRecord& k : skipped) lines.push_back(list + ": " + DescribeSkip(k));
    addGroup(list + ": " + Count(skipped.size()) + " left out for values outside their ranges", lines,
             skipped.size());
  }

  void addLeftOut(const std::vector<BroadcastLeftOut>& leftOut) {
    std::vector<std::string> lines;
    for (const BroadcastLeftOut& l : leftOut) lines.push_back(DescribeLeftOut(l));
    addGroup(std::to_string(leftOut.size()) + (leftOut.size() == 1 ? " line" : " lines") + " left out", lines,
             leftOut.size());
  }

  // What saving the session's records to output as kind would leave out.
  void addOutput(const EditorSession& session, FileKind kind) {
    const DataDefinition& def = session.definition();
    // A channel list has no tables with capacities; what its format cannot
    // carry is listed where the export is declared.
    if (FileKindOf(kind).broadcastList()) return;
    if (kind == FileKind::Workbook) {
      const std::vector<Problem> merged = ReadBackProblems(def, session.tree());
      std::vector<std::string> lines;
      for (const Problem& p : merged) lines.push_back(FormatProblem(p));
      addGroup(Count(merged.size()) + " would read back merged into the record before them", lines,
               merged.size());
      return;
    }
    for (const LeftOutRecords& l : RecordsLeftOut(def, session.tree())) {
      if (!l.records.empty()) {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < l.records.size(); ++i)
          lines.push_back(l.tableName + " \"" + session.tree().label(l.records[i]) +
                          "\": left out, the table has room for " + std::to_string(l.capacity));
        addGroup(l.tableName + ": " + Count(l.records.size()) + " left out of " + std::to_string(l.inTree) +
                     ", the table has room for " + std::to_string(l.capacity),
                 lines, l.records.size());
      }
      if (l.withParent > 0) {
        lines_.push_back(l.tableName + ": " + Count(l.withParent) + " left out with the records above them");
        total_ += l.withParent;
      }
    }
  }

  // Names what is left out; true when the output is to be written all the same.
  bool settle(const std::string& output, bool allowLoss) {
    if (total_ == 0) return true;
    for (const std::string& line : lines_) err_ << kProgramName << ": " << line << "\n";
    if (!allowLoss) {
      err_ << kProgramName << ": nothing was written to \"" << output << "\": " << Count(total_)
           << " would be left out (--allow-loss writes the rest)" << std::endl;
      return false;
    }
    err_ << kProgramName << ": warning: " << Count(total_) << " left out of \"" << output << "\""
         << std::endl;
    return true;
  }

 private:
  static constexpr std::size_t kAllNamedUpTo = 10;
  static constexpr std::size_t kFirstNamed = 5;

  static std::string Count(std::uint64_t n) { return std::to_string(n) + (n == 1 ? " record" : " records"); }

  void addGroup(const std::string& heading, const std::vector<std::string>& lines, std::uint64_t count) {
    if (count == 0) return;
    total_ += count;
    if (lines.size() <= kAllNamedUpTo) {
      lines_.insert(lines_.end(), lines.begin(), lines.end());
      return;
    }
    lines_.push_back(heading + ", among them:");
    for (std::size_t i = 0; i < kFirstNamed; ++i) lines_.push_back("  " + lines[i]);
    lines_.push_back("  ... and " + std::to_string(lines.size() - kFirstNamed) + " more");
  }

  std::ostream& err_;
  std::vector<std::string> lines_;
  std::uint64_t total_ = 0;
};

// The editor's session with a host that reads the command line. The template
// remembered by a template load stays in memory: a conversion never writes
// DaduVidedi.ini beside the program, into the person's configuration folder
// or anywhere else.
class CliSession {
 public:
  CliSession(const CliOptions& options, std::ostream& err)
      : options_(options), err_(err), host_(err, kProgramName), session_(host_, Paths()) {
    // Problems found before a save are warned about; the save goes on.
    InstallSaveGuard(session_, host_);
  }

  bool loadTemplate() {
    const std::string path =
        options_.templatePath.empty() ? session_.defaultTemplatePath() : options_.templatePath;
    if (const std::string problem = InputProblem(path); problem == "it is not a regular file")
      return fail("cannot use the template \"" + path + "\": " + problem);
    if (session_.loadTemplate(path)) return true;
    fail("cannot use the template \"" + path + "\"");
    return false;
  }

  // Opens input as the document; false after saying why. skipped: satellite
  // lists are read leniently, the records left out listed there.
  bool open(const std::string& input, std::vector<SkippedListRecord>* skipped = nullptr) {
    if (const std::string problem = InputProblem(input); !problem.empty())
      return fail("cannot open \"" + input + "\": " + problem);
    if (::access(input.c_str(), R_OK) != 0)
      return fail("cannot read \"" + input + "\": " + std::strerror(errno));
    if (RecogniseFile(input) == FileKind::Unknown)
      return fail("nothing was opened from \"" + input + "\": the editor opens " + ReadableEndings() +
                  " files, scan tables and channel lists");
    ReadOptions read;
    read.skipped = skipped;
    read.broadcast.longitude = options_.position;
    bool opened = false;
    {
      LibraryOutput library(options_.verbose);
      opened = session_.openFile(input, read);
    }
    return opened || fail("cannot open \"" + input + "\"");
  }

  // Save As of output as kind, into the hidden temporary file beside it that
  // then replaces it: output is replaced only by a complete file.
  bool saveAs(const std::string& output, FileKind kind, std::string& savedSummary) {
    std::error_code ec;
    fs::path target = output;
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
      // Write through the link, as the editor would, and only where the
      // editor would follow it.
      std::string why;
      if (ReplacementFile::Resolve(output, why).empty())
        return fail("cannot write \"" + output + "\": " + why);
      target = fs::canonical(target, ec);
      if (ec) return fail("cannot write \"" + output + "\": the link leads nowhere");
    }
    const fs::file_status st = fs::status(target, ec);
    if (fs::is_directory(st)) return fail("cannot write \"" + output + "\": it is a folder");
    // A pipe or a device is written to, never replaced by a file.
    if (fs::exists(st) && !fs::is_regular_file(st))
      return fail("cannot write \"" + output + "\": it is not a regular file");
    if (target.filename().empty()) return fail("cannot write \"" + output + "\": no file name");
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(folder, ec))
      return fail("cannot write \"" + output + "\": the folder \"" + folder.string() + "\"" +
                  (fs::exists(folder, ec) ? " is not a folder" : " does not exist"));
    ReplacementFile replacement;
    if (!replacement.prepare(target.string(), ReplacementFile::Start::Empty)) {
      if (fs::exists(st) && ::access(target.c_str(), W_OK) != 0)
        return fail("cannot replace \"" + output + "\": " + replacement.error());
      return fail("cannot write into the folder \"" + folder.string() + "\": " + replacement.error());
    }
    const std::string staged = replacement.path();

    host_.showFileAs(staged, output);
    bool written = false;
    {
      LibraryOutput library(options_.verbose);
      written = session_.saveAs(staged, kind);
    }
    host_.showFileAs({}, {});
    // A written export may still show a warning, so only what the command
    // returns and the current database tell whether it wrote.
    if (!written || session_.databasePath() != staged || !fs::is_regular_file(staged, ec))
      return fail("nothing was written to \"" + output + "\"");
    if (!replacement.commit()) return fail("cannot replace \"" + output + "\": " + replacement.error());
    if (StartsWith(session_.statusText(), kSavedPrefix)) savedSummary = session_.statusText();
    return true;
  }

  // A scan table or channel list imported into the records; its lines left
  // out go to loss. False after saying why the file was refused.
  bool importList(const std::string& path, LossReport& loss, std::string& summary) {
    if (const std::string problem = InputProblem(path); !problem.empty())
      return fail("cannot import \"" + path + "\": " + problem);
    if (::access(path.c_str(), R_OK) != 0)
      return fail("cannot read \"" + path + "\": " + std::strerror(errno));
    BroadcastImportOptions import;
    import.longitude = options_.position;
    const BroadcastImportPlan plan =
        PlanBroadcastImport(session_.definition(), session_.tree(), {path}, import);
    if (!plan.ok) return fail("cannot import \"" + path + "\": " + plan.message);
    ApplyBroadcastImport(session_, plan);
    loss.addLeftOut(plan.leftOut);
    summary = "Imported " + LastPathComponent(path) + ": " + SummarizeBroadcastImport(plan.counts);
    return true;
  }

  // A satellite list merged into the records; its records left out go to loss.
  bool mergeList(const std::string& list, LossReport& loss, std::string& summary) {
    if (const std::string problem = InputProblem(list); problem == "it is not a regular file")
      return fail("cannot merge \"" + list + "\": " + problem);
    MergeOptions merge;
    merge.removeMissing = options_.removeMissing;
    MergePlan plan;
    {
      LibraryOutput library(options_.verbose);
      plan = PlanMerge(session_.definition(), session_.tree(), list, merge);
    }
    if (!plan.ok) return fail("cannot merge \"" + list + "\": " + plan.message);
    const MergeCounts counts = ApplyMergePlan(session_, plan);
    loss.addSkipped(list, plan.skipped);
    summary = SummarizeMerge(counts);
    return true;
  }

  // One delivery system's records written as a channel list, through the
  // same replacement as Save As.
  bool exportList(const std::string& output, std::string& summary) {
    const DataDefinition& def = session_.definition();
    static constexpr DeliveryFamily kRequested[] = {DeliveryFamily::None, DeliveryFamily::Satellite,
                                                    DeliveryFamily::Terrestrial, DeliveryFamily::Cable};
    const BroadcastFormat format = ChannelFormat(options_);
    const ChannelListChoice choice = ChooseChannelListSystem(
        def, session_.tree(), format, kRequested[static_cast<int>(options_.confDelivery)]);
    if (choice.holding.empty())
      return fail(
          "nothing was written to \"" + output + "\": no records of " +
          (options_.confDelivery == ConfDelivery::Any ? "any delivery system" : "that delivery system"));
    if (choice.family == DeliveryFamily::None) {
      std::string names;
      for (const DeliveryFamily f : choice.holding)
        names += std::string(names.empty() ? "" : ", ") + DeliveryFamilyWord(f);
      return fail("nothing was written to \"" + output + "\": the records hold " + names +
                  " delivery systems; choose one with --delivery");
    }
    if (const std::size_t bare = choice.bareTransponders; bare > 0) {
      const std::string what = std::to_string(bare) + (bare == 1 ? " transponder" : " transponders") +
                               " without services, which a VDR channels.conf cannot hold";
      if (!options_.allowLoss)
        return fail("nothing was written to \"" + output + "\": " + what +
                    " (--format dvbv5 keeps them, --allow-loss writes the rest)");
      err_ << kProgramName << ": warning: left out of \"" << output << "\": " << what << std::endl;
    }
    const ChannelListWrite w = WriteChannelList(def, session_.tree(), choice.family, output, format);
    switch (w.failedAt) {
      case ChannelListWrite::Stage::Prepare:
        return fail("cannot write \"" + output + "\": " + w.message);
      case ChannelListWrite::Stage::Export:
        return fail("nothing was written to \"" + output + "\": " + w.message);
      case ChannelListWrite::Stage::Commit:
        return fail("cannot replace \"" + output + "\": " + w.message);
      case ChannelListWrite::Stage::Written:
        break;
    }
    summary = "Written: " + std::to_string(w.entries) + " " + DeliveryFamilyWord(choice.family) +
              " entries (" + BroadcastFormatName(format) + ")";
    return true;
  }

  // One delivery system's numbered services as a channel order; services
  // without a number have no line there and count as left out.
  bool exportOrder(const std::string& output, std::string& summary) {
    static constexpr DeliveryFamily kRequested[] = {DeliveryFamily::None, DeliveryFamily::Satellite,
                                                    DeliveryFamily::Terrestrial, DeliveryFamily::Cable};
    const ChannelListChoice choice =
        ChooseChannelListSystem(session_.definition(), session_.tree(), BroadcastFormat::Dvbv5,
                                kRequested[static_cast<int>(options_.confDelivery)]);
    if (choice.holding.empty()) return fail("nothing was written to \"" + output + "\": no services to order");
    if (choice.family == DeliveryFamily::None)
      return fail("nothing was written to \"" + output +
                  "\": the records hold more than one delivery system; choose one with --delivery");
    PlanScope scope;
    scope.family = choice.family;
    std::vector<RecordNode*> unnumbered;
    ReferenceTextOf(session_.definition(), session_.tree(), scope, &unnumbered);
    if (!unnumbered.empty()) {
      const std::string what = std::to_string(unnumbered.size()) +
                               (unnumbered.size() == 1 ? " service without a number" : " services without a number");
      if (!options_.allowLoss)
        return fail("nothing was written to \"" + output + "\": " + what + " (--allow-loss writes the rest)");
      err_ << kProgramName << ": warning: left out of \"" << output << "\": " << what << std::endl;
    }
    const ReferenceWrite w = WriteReferenceText(session_.definition(), session_.tree(), scope, output);
    if (!w.ok) return fail("cannot write \"" + output + "\": " + w.message);
    summary = "Written: " + std::to_string(w.entries) + " numbered " + DeliveryFamilyWord(choice.family) +
              " services (channel order)";
    return true;
  }

  // output as its ending says (checked with the command line).
  bool write(const std::string& output, std::string& summary) {
    const FileKind kind = OutputKind(output, ChannelFormat(options_));
    if (kind == FileKind::ChannelOrder) return exportOrder(output, summary);
    return FileKindOf(kind).broadcastList() ? exportList(output, summary) : saveAs(output, kind, summary);
  }

  const EditorSession& session() const { return session_; }
  EditorSession& session() { return session_; }

 private:
  static SessionPaths Paths() {
    SessionPaths p;
    p.programDirectory = ExecutableDirectory();
    return p;  // no settings file: remembered in memory
  }

  bool fail(const std::string& text) {
    err_ << kProgramName << ": " << text << std::endl;
    return false;
  }

  const CliOptions& options_;
  std::ostream& err_;
  CliHost host_;
  EditorSession session_;
};

}  // namespace

int RunConvert(const CliOptions& options, std::ostream& out, std::ostream& err) {
  CliSession cli(options, err);
  const std::string& output = options.operands.back();
  const std::string& input = options.operands[0];
  std::vector<SkippedListRecord> skipped;
  LossReport loss(err);
  std::vector<std::string> summaries;
  if (!cli.loadTemplate()) return kExitFailure;
  if (IsBroadcastList(input)) {
    // Into the empty document the template leaves.
    std::string summary;
    if (!cli.importList(input, loss, summary)) return kExitFailure;
    summaries.push_back(summary);
  } else {
    if (!cli.open(input, &skipped)) return kExitFailure;
    summaries.push_back(cli.session().statusText());
    loss.addSkipped(input, skipped);
  }
  for (std::size_t i = 1; i + 1 < options.operands.size(); ++i) {
    const std::string& more = options.operands[i];
    std::string summary;
    if (IsBroadcastList(more)) {
      if (!cli.importList(more, loss, summary)) return kExitFailure;
    } else if (const FileKind kind = RecogniseFile(more);
               kind == FileKind::XmlList || kind == FileKind::IniList) {
      if (!cli.mergeList(more, loss, summary)) return kExitFailure;
    } else {
      err << kProgramName << ": cannot merge \"" << more
          << "\": only satellite lists (.xml, .ini), scan tables and channel lists are merged" << std::endl;
      return kExitFailure;
    }
    summaries.push_back(summary);
  }
  loss.addOutput(cli.session(), OutputKind(output, ChannelFormat(options)));
  if (!loss.settle(output, options.allowLoss)) return kExitFailure;
  std::string saved;
  if (!cli.write(output, saved)) return kExitFailure;
  for (const std::string& s : summaries) out << s << "\n";
  if (!saved.empty()) out << saved << "\n";
  out.flush();
  return kExitOk;
}

int RunDump(const CliOptions& options, std::ostream& out, std::ostream& err) {
  CliSession cli(options, err);
  if (!cli.loadTemplate() || !cli.open(options.operands[0])) return kExitFailure;
  WriteDump(cli.session().tree(), options.format, out, options.human);
  out.flush();
  return out ? kExitOk : kExitFailure;
}

int RunCheck(const CliOptions& options, std::ostream& out, std::ostream& err) {
  CliSession cli(options, err);
  if (!cli.loadTemplate() || !cli.open(options.operands[0])) return kExitFailure;
  std::vector<Problem> problems = Validate(cli.session().definition(), cli.session().tree());
  for (Problem& p : ReadBackProblems(cli.session().definition(), cli.session().tree()))
    problems.push_back(std::move(p));
  for (Problem& p : NumberProblems(cli.session().definition(), cli.session().tree()))
    problems.push_back(std::move(p));
  bool failed = false;
  for (const Problem& p : problems) {
    out << FormatProblem(p) << "\n";
    failed = failed || !p.warning;
  }
  out.flush();
  return !failed && out ? kExitOk : kExitFailure;
}

int RunMerge(const CliOptions& options, std::ostream& out, std::ostream& err) {
  CliSession cli(options, err);
  if (!cli.loadTemplate() || !cli.open(options.operands[0])) return kExitFailure;
  const std::string& list = options.operands[1];
  const std::string& output = options.operands[2];
  LossReport loss(err);
  std::string summary;
  const bool merged =
      IsBroadcastList(list) ? cli.importList(list, loss, summary) : cli.mergeList(list, loss, summary);
  if (!merged) return kExitFailure;
  loss.addOutput(cli.session(), OutputKind(output, ChannelFormat(options)));
  if (!loss.settle(output, options.allowLoss)) return kExitFailure;
  std::string saved;
  if (!cli.write(output, saved)) return kExitFailure;
  out << summary << "\n";
  if (!saved.empty()) out << saved << "\n";
  out.flush();
  return kExitOk;
}

int RunEditAndWrite(const CliOptions& options, const std::string& input, const std::string& output,
                    const SessionEdit& edit, std::ostream& out, std::ostream& err) {
  CliSession cli(options, err);
  std::vector<SkippedListRecord> skipped;
  LossReport loss(err);
  std::vector<std::string> summaries;
  if (!cli.loadTemplate()) return kExitFailure;
  if (IsBroadcastList(input)) {
    std::string summary;
    if (!cli.importList(input, loss, summary)) return kExitFailure;
    summaries.push_back(summary);
  } else {
    if (!cli.open(input, &skipped)) return kExitFailure;
    summaries.push_back(cli.session().statusText());
    loss.addSkipped(input, skipped);
  }
  if (!edit(cli.session(), summaries)) return kExitFailure;
  loss.addOutput(cli.session(), OutputKind(output, ChannelFormat(options)));
  if (!loss.settle(output, options.allowLoss)) return kExitFailure;
  std::string saved;
  if (!cli.write(output, saved)) return kExitFailure;
  for (const std::string& s : summaries) out << s << "\n";
  if (!saved.empty()) out << saved << "\n";
  out.flush();
  return kExitOk;
}

int RunOnDocument(const CliOptions& options, const std::string& input,
                  const std::function<int(EditorSession& session)>& look, std::ostream& err) {
  CliSession cli(options, err);
  if (!cli.loadTemplate()) return kExitFailure;
  if (IsBroadcastList(input)) {
    LossReport loss(err);
    std::string summary;
    if (!cli.importList(input, loss, summary)) return kExitFailure;
  } else if (!cli.open(input)) {
    return kExitFailure;
  }
  return look(cli.session());
}

}  // namespace tavrenol::cli
