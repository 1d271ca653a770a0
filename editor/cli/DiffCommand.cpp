#include "cli/DiffCommand.h"

#include <qs_svr_db.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <ostream>

#include "cli/Cli.h"
#include "cli/CliHost.h"
#include "cli/RecordDump.h"
#include "model/DisplayRules.h"
#include "model/Identity.h"
#include "model/TextRules.h"
#include "session/EditorSession.h"
#include "session/ProgramPaths.h"

namespace tavrenol::cli {
namespace fs = std::filesystem;
namespace {

constexpr int kExitSame = 0;
constexpr int kExitDifferent = 1;
constexpr int kExitTrouble = 2;

// The database library's texts go to standard error (--verbose) or nowhere
// while it reads: standard output holds only the differences.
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

bool ReadInput(const DataDefinition& definition, RecordTree& tree, const std::string& path, bool verbose,
               std::ostream& err) {
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  std::string problem;
  if (!fs::exists(st))
    problem = "no such file";
  else if (fs::is_directory(st))
    problem = "it is a folder";
  else if (!fs::is_regular_file(st))
    problem = "it is not a regular file";
  else if (::access(path.c_str(), R_OK) != 0)
    problem = std::strerror(errno);
  std::vector<SkippedListRecord> skipped;
  if (problem.empty()) {
    LibraryOutput library(verbose);
    const Outcome read = ReadDocumentFile(definition, tree, path, &skipped);
    if (!read.ok) problem = read.message;
  }
  if (!problem.empty()) {
    err << kProgramName << ": cannot read \"" << path << "\": " << problem << std::endl;
    return false;
  }
  // Left out of both sides alike, so they are named rather than compared.
  if (!skipped.empty())
    err << kProgramName << ": " << path << ": " << skipped.size()
        << (skipped.size() == 1 ? " record" : " records") << " left out for values outside their ranges"
        << std::endl;
  return true;
}

std::string KindsText(const CompareEntry& e) {
  std::string text;
  auto add = [&](const std::string& part) { text += (text.empty() ? "" : "; ") + part; };
  if (e.has(ChangeKind::Added)) add("added");
  if (e.has(ChangeKind::Removed)) add("removed");
  if (e.has(ChangeKind::Changed)) add("changed");
  if (e.has(ChangeKind::Moved)) add("moved from " + e.movedFrom);
  if (e.has(ChangeKind::Renumbered)) add("renumbered " + e.numberBefore + " -> " + e.numberAfter);
  return text;
}

std::string JoinedPath(const Comparison& c, std::size_t index) {
  const CompareEntry& e = c.entries[index];
  std::string path = e.system ? e.system->text : std::string();
  for (const std::string& part : EntryPath(c, index)) path += " / " + part;
  return path;
}

// "\n", "\r", "|" and the backslash written so that a line stays one line
// and its columns stay apart.
std::string Escaped(const std::string& text) {
  std::string out;
  for (const char ch : text) {
    switch (ch) {
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '|':
        out += "\\|";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

std::string Padded(std::int64_t n) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%020lld", static_cast<long long>(n < 0 ? 0 : n));
  return buf;
}

// Orders records of one parent by what they are, numbers padded to sort as
// numbers: satellites by position, carriers by frequency and band, services
// by their ids and name, anything else by country and name.
std::string SortKey(const DataDefinition& d, const RecordNode& r) {
  const DeliveryKey delivery = DeliveryKeyOf(d, r);
  if (delivery.longitude >= 0) return Padded(delivery.longitude);
  if (d.fieldWithRole(r.table(), FieldRole::Frequency) >= 0) {
    const CarrierKey c = CarrierKeyOf(d, r);
    return Padded(c.hz) + '\x1f' + Padded(c.polarization) + '\x1f' + c.stream;
  }
  if (d.fieldWithRole(r.table(), FieldRole::ServiceId) >= 0 ||
      d.fieldWithRole(r.table(), FieldRole::ServiceName) >= 0) {
    const ServiceKey s = ServiceKeyOf(d, r);
    return Padded(s.networkId) + Padded(s.transportStreamId) + Padded(s.serviceId) + '\x1f' +
           LowerAscii(s.name);
  }
  return delivery.country + '\x1f' + delivery.name;
}

constexpr const char* kLevelWords[] = {"delivery records", "transponders", "services"};

}  // namespace

void WriteComparisonText(const Comparison& c, std::ostream& out) {
  for (std::size_t i = 0; i < c.entries.size(); ++i) {
    const CompareEntry& e = c.entries[i];
    if (e.kinds == 0) continue;
    const char mark = e.has(ChangeKind::Added) ? '+' : e.has(ChangeKind::Removed) ? '-' : '~';
    out << mark << ' ' << JoinedPath(c, i) << ": " << KindsText(e) << "\n";
    for (const FieldDifference& f : e.fields)
      out << "    " << f.name << ": \"" << f.before << "\" -> \"" << f.after << "\"\n";
  }
  if (c.same()) return;
  for (int level = 0; level < kCompareLevels; ++level) {
    const auto l = static_cast<CompareLevel>(level);
    out << kLevelWords[level] << ":";
    const char* sep = " ";
    for (const ChangeKind k : kChangeKinds) {
      if (l != CompareLevel::Service && (k == ChangeKind::Moved || k == ChangeKind::Renumbered)) continue;
      out << sep << c.counts.of(l, k) << " " << ChangeKindKey(k);
      sep = ", ";
    }
    out << "\n";
  }
}

void WriteComparisonCsv(const Comparison& c, std::ostream& out) {
  out << "change,level,system,delivery,transponder,service,field,before,after\n";
  for (std::size_t i = 0; i < c.entries.size(); ++i) {
    const CompareEntry& e = c.entries[i];
    if (e.kinds == 0) continue;
    std::vector<std::string> path = EntryPath(c, i);
    path.resize(kCompareLevels);
    std::string where = CsvField(e.system ? e.system->text : std::string());
    for (const std::string& p : path) where += "," + CsvField(p);
    where += ",";
    auto row = [&](const char* change, const std::string& field, const std::string& before,
                   const std::string& after) {
      out << change << "," << CompareLevelKey(e.level) << "," << where << CsvField(field) << ","
          << CsvField(before) << "," << CsvField(after) << "\n";
    };
    if (e.has(ChangeKind::Added)) row("added", "", "", "");
    if (e.has(ChangeKind::Removed)) row("removed", "", "", "");
    for (const FieldDifference& f : e.fields) row("changed", f.name, f.before, f.after);
    if (e.has(ChangeKind::Moved)) row("moved", "", e.movedFrom, path[std::size_t(CompareLevel::Transponder)]);
    if (e.has(ChangeKind::Renumbered)) row("renumbered", "", e.numberBefore, e.numberAfter);
  }
}

void WriteComparisonJson(const Comparison& c, std::ostream& out) {
  out << "{\n  \"same\": " << (c.same() ? "true" : "false") << ",\n  \"counts\": {";
  for (int level = 0; level < kCompareLevels; ++level) {
    const auto l = static_cast<CompareLevel>(level);
    out << (level ? ",\n" : "\n") << "    \"" << CompareLevelKey(l) << "\": {";
    for (std::size_t k = 0; k < std::size(kChangeKinds); ++k)
      out << (k ? ", " : "") << "\"" << ChangeKindKey(kChangeKinds[k])
          << "\": " << c.counts.of(l, kChangeKinds[k]);
    out << "}";
  }
  out << "\n  },\n  \"changes\": [";
  bool first = true;
  for (std::size_t i = 0; i < c.entries.size(); ++i) {
    const CompareEntry& e = c.entries[i];
    if (e.kinds == 0) continue;
    out << (first ? "\n" : ",\n") << "    {\"level\": \"" << CompareLevelKey(e.level)
        << "\", \"system\": " << JsonString(e.system ? e.system->text : std::string()) << ", \"path\": [";
    first = false;
    const std::vector<std::string> path = EntryPath(c, i);
    for (std::size_t p = 0; p < path.size(); ++p) out << (p ? ", " : "") << JsonString(path[p]);
    out << "], \"changes\": [";
    const char* sep = "";
    for (const ChangeKind k : kChangeKinds)
      if (e.has(k)) {
        out << sep << "\"" << ChangeKindKey(k) << "\"";
        sep = ", ";
      }
    out << "]";
    if (!e.fields.empty()) {
      out << ", \"fields\": [";
      for (std::size_t f = 0; f < e.fields.size(); ++f)
        out << (f ? ", " : "") << "{\"field\": " << JsonString(e.fields[f].name)
            << ", \"before\": " << JsonString(e.fields[f].before)
            << ", \"after\": " << JsonString(e.fields[f].after) << "}";
      out << "]";
    }
    if (e.has(ChangeKind::Moved)) out << ", \"movedFrom\": " << JsonString(e.movedFrom);
    if (e.has(ChangeKind::Renumbered))
      out << ", \"numberBefore\": " << JsonString(e.numberBefore)
          << ", \"numberAfter\": " << JsonString(e.numberAfter);
    out << "}";
  }
  out << (first ? "]\n}\n" : "\n  ]\n}\n");
}

void WriteCanonicalDump(const RecordTree& tree, std::ostream& out, bool human) {
  const DataDefinition& d = tree.definition();
  struct Walker {
    const RecordTree& tree;
    const DataDefinition& d;
    std::ostream& out;
    bool human;

    std::string label(const RecordNode& r) const {
      if (human) return HumanLabel(d, r);
      return tree.label(&r);
    }

    void list(const std::string& path, const RecordList& records) const {
      std::vector<std::pair<std::string, std::size_t>> order;
      order.reserve(records.size());
      for (std::size_t i = 0; i < records.size(); ++i) order.emplace_back(SortKey(d, *records[i]), i);
      std::stable_sort(order.begin(), order.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      for (const auto& [key, i] : order) {
        const RecordNode& r = *records[i];
        const std::string here = path + " / " + Escaped(label(r));
        out << here << " | #" << (i + 1);
        const TableDefinition& t = d.tables[std::size_t(r.table())];
        for (const int f : d.shownFields(r.table())) {
          const auto k = static_cast<std::size_t>(f);
          const std::string text = k < r.texts().size() ? r.texts()[k] : std::string();
          out << " | " << Escaped(t.fields[k].name) << "="
              << Escaped(human ? HumanText(t.fields[k], text) : text);
        }
        out << "\n";
        list(here, r.children());
      }
    }
  };
  const Walker walker{tree, d, out, human};
  for (const RootTableEntry& root : d.rootTables)
    walker.list(Escaped(root.node ? root.node->text : std::string()), tree.children(RecordParent(root.node)));
}

int RunDiff(const CliOptions& options, std::ostream& out, std::ostream& err) {
  CliHost host(err, kProgramName);
  SessionPaths paths;
  paths.programDirectory = ExecutableDirectory();
  EditorSession session(host, paths);
  const std::string templatePath =
      options.templatePath.empty() ? session.defaultTemplatePath() : options.templatePath;
  if (!session.loadTemplate(templatePath)) {
    err << kProgramName << ": cannot use the template \"" << templatePath << "\"" << std::endl;
    return kExitTrouble;
  }
  const DataDefinition& definition = session.definition();
  RecordTree first(definition), second(definition);
  first.reset();
  second.reset();
  if (!ReadInput(definition, first, options.operands[0], options.verbose, err) ||
      !ReadInput(definition, second, options.operands[1], options.verbose, err))
    return kExitTrouble;
  CompareOptions compare;
  compare.human = true;
  const Comparison c = CompareTrees(first, second, compare);
  switch (options.diffFormat) {
    case DiffFormat::Csv:
      WriteComparisonCsv(c, out);
      break;
    case DiffFormat::Json:
      WriteComparisonJson(c, out);
      break;
    case DiffFormat::Text:
      WriteComparisonText(c, out);
      break;
  }
  out.flush();
  if (!out) return kExitTrouble;
  return c.same() ? kExitSame : kExitDifferent;
}

}  // namespace tavrenol::cli
