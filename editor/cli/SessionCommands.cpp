#include "cli/SessionCommands.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "cli/Cli.h"
#include "cli/CliHost.h"
#include "files/ReplacementFile.h"
#include "quality/QualityCommands.h"
#include "session/EditorSession.h"
#include "session/ProgramPaths.h"

namespace tavrenol::cli {
namespace fs = std::filesystem;
namespace {

constexpr const char* kImportedPrefix = "Imported Tables:";
constexpr const char* kSavedPrefix = "Saved Tables:";

bool StartsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}

// The database library reports on standard output. While it runs, that output
// goes to standard error (--verbose) or nowhere, so that standard output holds
// only the command's results.
class LibraryOutput {
 public:
  explicit LibraryOutput(bool verbose) {
    std::cout.flush();
    std::fflush(stdout);
    const int target = verbose ? ::dup(STDERR_FILENO) : ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (target < 0) return;
    saved_ = ::dup(STDOUT_FILENO);
    if (saved_ >= 0 && ::dup2(target, STDOUT_FILENO) < 0) {
      ::close(saved_);
      saved_ = -1;
    }
    ::close(target);
  }
  ~LibraryOutput() {
    std::fflush(stdout);
    if (saved_ < 0) return;
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
  }
  LibraryOutput(const LibraryOutput&) = delete;
  LibraryOutput& operator=(const LibraryOutput&) = delete;

 private:
  int saved_ = -1;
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

  // The Open command on input; false after saying why.
  bool open(const std::string& input) {
    if (const std::string problem = InputProblem(input); !problem.empty())
      return fail("cannot open \"" + input + "\": " + problem);
    if (::access(input.c_str(), R_OK) != 0)
      return fail("cannot read \"" + input + "\": " + std::strerror(errno));

    const int before = host_.messageCount();
    host_.setNextOpenChoice(input);
    {
      LibraryOutput library(options_.verbose);
      session_.commandOpen();
    }
    // An import may complete after a warning; the finish steps tell.
    if (session_.databasePath() == input && StartsWith(session_.statusText(), kImportedPrefix)) return true;
    if (host_.messageCount() == before)
      return fail("nothing was opened from \"" + input +
                  "\": the editor opens .bin, .xml, .ini, .xlsx and .xls files");
    return fail("cannot open \"" + input + "\"");
  }

  // The Save As command on output, into the hidden temporary file beside it
  // that then replaces it: output is replaced only by a complete file.
  bool saveAs(const std::string& output, std::string& savedSummary) {
    std::error_code ec;
    fs::path target = output;
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
      // Write through the link, as the editor would.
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

    const int before = host_.messageCount();
    host_.setNextSaveChoice(staged);
    host_.showFileAs(staged, output);
    {
      LibraryOutput library(options_.verbose);
      session_.commandSaveAs();
    }
    host_.showFileAs({}, {});
    if (host_.messageCount() != before || session_.databasePath() != staged ||
        !fs::is_regular_file(staged, ec))
      return fail("nothing was written to \"" + output + "\"");
    if (!replacement.commit()) return fail("cannot replace \"" + output + "\": " + replacement.error());
    if (StartsWith(session_.statusText(), kSavedPrefix)) savedSummary = session_.statusText();
    return true;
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
  if (!cli.loadTemplate() || !cli.open(options.operands[0])) return kExitFailure;
  const std::string imported = cli.session().statusText();
  std::string saved;
  if (!cli.saveAs(options.operands[1], saved)) return kExitFailure;
  out << imported << "\n";
  if (!saved.empty()) out << saved << "\n";
  out.flush();
  return kExitOk;
}

int RunDump(const CliOptions& options, std::ostream& out, std::ostream& err) {
  CliSession cli(options, err);
  if (!cli.loadTemplate() || !cli.open(options.operands[0])) return kExitFailure;
  WriteDump(cli.session().tree(), options.format, out);
  out.flush();
  return out ? kExitOk : kExitFailure;
}

int RunCheck(const CliOptions& options, std::ostream& out, std::ostream& err) {
  CliSession cli(options, err);
  if (!cli.loadTemplate() || !cli.open(options.operands[0])) return kExitFailure;
  const std::vector<Problem> problems = Validate(cli.session().definition(), cli.session().tree());
  for (const Problem& p : problems) out << FormatProblem(p) << "\n";
  out.flush();
  return problems.empty() && out ? kExitOk : kExitFailure;
}

int RunMerge(const CliOptions& options, std::ostream& out, std::ostream& err) {
  CliSession cli(options, err);
  if (!cli.loadTemplate() || !cli.open(options.operands[0])) return kExitFailure;
  const std::string& list = options.operands[1];
  if (const std::string problem = InputProblem(list); problem == "it is not a regular file") {
    err << kProgramName << ": cannot merge \"" << list << "\": " << problem << std::endl;
    return kExitFailure;
  }
  MergeOptions merge;
  merge.removeMissing = options.removeMissing;
  MergePlan plan;
  {
    LibraryOutput library(options.verbose);
    plan = PlanMerge(cli.session().definition(), cli.session().tree(), list, merge);
  }
  if (!plan.ok) {
    err << kProgramName << ": cannot merge \"" << list << "\": " << plan.message << std::endl;
    return kExitFailure;
  }
  for (const SkippedListRecord& skip : plan.skipped)
    err << kProgramName << ": " << list << ": " << DescribeSkip(skip) << std::endl;
  const MergeCounts counts = ApplyMergePlan(cli.session(), plan);
  std::string saved;
  if (!cli.saveAs(options.operands[2], saved)) return kExitFailure;
  out << SummarizeMerge(counts) << "\n";
  if (!saved.empty()) out << saved << "\n";
  out.flush();
  return kExitOk;
}

}  // namespace tavrenol::cli
