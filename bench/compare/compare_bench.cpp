// diff at full size: two images of 65,535 services each (64 satellites, 32
// transponders each, 32 services each but one), the second with a satellite
// losing half its services, transponders retuned, services renamed and moved
// to a transponder retuned beyond the tolerance. Timed as
// tavrenol-cli diff runs: both images opened, compared and written as text;
// the floor is opening the two images alone. Medians of wall-clock and
// processor time.
//   compare_bench [repetitions, default 7]
#include <qs_svr_db.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "BenchTiming.h"
#include "bridge/ImageBridge.h"
#include "cli/DiffCommand.h"
#include "model/RecordTree.h"
#include "model/TemplateLoader.h"
#include "quality/Compare.h"
#include "session/RecordForm.h"

using namespace tavrenol;
using bench::Median;
using bench::Timing;

namespace {

FieldTexts NewTexts(const DataDefinition& def, int table) {
  const FieldTexts shown = RecordForm(def, table, kAddCaption).shownTexts();
  FieldTexts texts;
  std::size_t k = 0;
  for (const FieldDefinition& f : def.tables[static_cast<std::size_t>(table)].fields)
    texts.push_back(f.display != 0 ? shown[k++] : f.defaultText);
  return texts;
}

std::size_t Role(const DataDefinition& def, int table, FieldRole role) {
  return static_cast<std::size_t>(def.fieldWithRole(table, role));
}

// changed: the second release's differences.
void Fill(const DataDefinition& def, RecordTree& tree, bool changed) {
  FieldTexts sat = NewTexts(def, 0), tp = NewTexts(def, 1), sv = NewTexts(def, 2);
  const std::size_t satName = static_cast<std::size_t>(def.tables[0].labelField);
  const std::size_t name = Role(def, 2, FieldRole::ServiceName), sid = Role(def, 2, FieldRole::ServiceId);
  const std::size_t hz = Role(def, 1, FieldRole::Frequency), rate = Role(def, 1, FieldRole::SymbolRate);
  const std::size_t onid = Role(def, 1, FieldRole::OriginalNetworkId);
  const std::size_t tsid = Role(def, 1, FieldRole::TransportStreamId);
  int made = 0;
  for (int s = 0; made < 65535; ++s) {
    sat[satName] = "Satellite " + std::to_string(s);
    sat[Role(def, 0, FieldRole::Longitude)] = std::to_string(s * 10);
    RecordNode* satellite = tree.insertRecord(def.rootTables[0].node, sat);
    for (int t = 0; t < 32 && made < 65535; ++t) {
      // Retuned within the tolerance (changed), or by 5 MHz (another
      // transponder, its services moved to it), or a new symbol rate.
      const int offset = !changed ? 0 : t % 16 == 3 ? 1000 : t % 16 == 9 ? 5000 : 0;
      tp[hz] = std::to_string(10700000 + t * 20000 + offset);
      tp[rate] = changed && t % 16 == 5 ? "27500000" : "22000000";
      tp[onid] = "1";
      tp[tsid] = std::to_string(s * 100 + t);
      RecordNode* transponder = tree.insertRecord(satellite, tp);
      for (int v = 0; v < 32 && made < 65535; ++v, ++made) {
        if (changed && s == 5 && v >= 16) continue;  // half the sixth satellite's services go
        sv[sid] = std::to_string(v + 1);
        sv[name] = "Service " + std::to_string(made) + (changed && v == 9 ? " HD" : "");
        tree.insertRecord(transponder, sv);
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  // The library's diagnostics would be timed with the reads.
  QS_SVR_DB_SetMessageHandler(nullptr, nullptr);
  DataDefinition def;
  if (!LoadTemplate(DEFAULT_TEMPLATE, def).ok) return 1;
  const auto dir = std::filesystem::temp_directory_path();
  const std::string a = (dir / ("compare_bench_a_" + std::to_string(::getpid()) + ".bin")).string();
  const std::string b = (dir / ("compare_bench_b_" + std::to_string(::getpid()) + ".bin")).string();
  {
    RecordTree first(def), second(def);
    first.reset();
    second.reset();
    Fill(def, first, false);
    Fill(def, second, true);
    if (!SaveImage(def, first, a).ok() || !SaveImage(def, second, b).ok()) return 1;
  }
  std::printf("%-40s %17s %17s %6s\n", "(medians)", "ms wall/cpu", "floor ms wall/cpu", "ratio");
  const Timing open = Median(reps, [&] {
    RecordTree first(def), second(def);
    first.reset();
    second.reset();
    return ReadDocumentFile(def, first, a).ok && ReadDocumentFile(def, second, b).ok;
  });
  Comparison last;
  std::size_t bytes = 0;
  const Timing diff = Median(reps, [&] {
    RecordTree first(def), second(def);
    first.reset();
    second.reset();
    if (!ReadDocumentFile(def, first, a).ok || !ReadDocumentFile(def, second, b).ok) return false;
    const Comparison c = CompareTrees(first, second);
    std::ostringstream text;
    cli::WriteComparisonText(c, text);
    bytes = text.str().size();
    last.counts = c.counts;
    return true;
  });
  RecordTree first(def), second(def);
  first.reset();
  second.reset();
  ReadDocumentFile(def, first, a);
  ReadDocumentFile(def, second, b);
  const Timing compareOnly = Median(reps, [&] { return !CompareTrees(first, second).entries.empty(); });
  auto print = [&](const char* what, const Timing& t, const std::string& note) {
    std::printf("%-40s %8.2f /%7.2f %8.2f /%7.2f %6.2f  %s\n", what, t.wall, t.cpu, open.wall, open.cpu,
                open.cpu > 0 ? t.cpu / open.cpu : 0.0, note.c_str());
  };
  const CompareCounts& n = last.counts;
  std::string note = "transponders " + std::to_string(n.of(CompareLevel::Transponder, ChangeKind::Changed)) +
                     " changed; services " +
                     std::to_string(n.of(CompareLevel::Service, ChangeKind::Removed)) + " removed, " +
                     std::to_string(n.of(CompareLevel::Service, ChangeKind::Changed)) + " changed, " +
                     std::to_string(n.of(CompareLevel::Service, ChangeKind::Moved)) + " moved; " +
                     std::to_string(bytes) + " bytes of text";
  print("open both images (the floor)", open, "");
  print("diff: open both, compare, write text", diff, note);
  print("compare alone", compareOnly, "goal: diff < 500 ms");
  std::filesystem::remove(a);
  std::filesystem::remove(b);
  return 0;
}
