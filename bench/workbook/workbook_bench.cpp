// Exports a database of 65,535 satellite services (with their transponders
// and satellites repeated on every row) to a workbook and imports it again,
// and compares each step with the floor measured in the same run: writing
// and reading the same cell texts as a plain CSV file.
//   workbook_bench [folder for the files, default /tmp] [repetitions, default 3]
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "exchange/Exchange.h"
#include "model/TemplateLoader.h"

namespace tavrenol {
namespace {

constexpr int kSatellites = 16;
constexpr int kTransponders = 64;  // per satellite
constexpr int kServices = 65535;

// A valid text for each field: the first choice, the low end of a range, a
// name or a number that varies with n.
FieldTexts Record(const TableDefinition& t, int n) {
  FieldTexts texts;
  for (const FieldDefinition& f : t.fields) {
    if (f.isText()) {
      texts.push_back(f.name.substr(0, 8) + " " + std::to_string(n));
    } else if (f.optionCount() >= 2) {
      texts.push_back(f.options[static_cast<std::size_t>(n) % f.options.size()]);
    } else if (f.optionCount() == 1) {
      const std::string& range = f.options[0];
      const long lo = std::atol(range.c_str()), hi = std::atol(range.c_str() + range.find('-') + 1);
      texts.push_back(std::to_string(lo + n % (hi - lo + 1)));
    } else {
      texts.push_back(std::to_string(1000 + n % 90000));
    }
  }
  return texts;
}

// Median wall time of reps runs; cpu receives the median processor time,
// which a busy machine does not inflate.
template <class F>
double MedianSeconds(int reps, double& cpu, F&& f) {
  std::vector<double> t, c;
  for (int i = 0; i < reps; ++i) {
    const auto a = std::chrono::steady_clock::now();
    const double ca = bench::CpuSeconds();
    if (!f()) return -1;
    c.push_back(bench::CpuSeconds() - ca);
    t.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count());
  }
  std::sort(t.begin(), t.end());
  std::sort(c.begin(), c.end());
  cpu = c[c.size() / 2];
  return t[t.size() / 2];
}

}  // namespace
}  // namespace tavrenol

int main(int argc, char** argv) {
  using namespace tavrenol;
  using bench::PeakKiB;
  const std::string dir = argc > 1 ? argv[1] : "/tmp";
  const int reps = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  const std::string base = dir + "/workbook_bench_" + std::to_string(getpid());
  const std::string xlsx = base + ".xlsx", csv = base + ".csv";

  DataDefinition def;
  if (!LoadTemplate(DEFAULT_TEMPLATE, def).ok) {
    std::fprintf(stderr, "cannot load %s\n", DEFAULT_TEMPLATE);
    return 1;
  }
  RecordTree tree(def);
  int services = 0;
  for (int s = 0; s < kSatellites; ++s) {
    RecordNode* sat = tree.insertRecord(RecordParent(def.rootTables[0].node), Record(def.tables[0], s));
    for (int t = 0; t < kTransponders; ++t) {
      RecordNode* tp = tree.insertRecord(sat, Record(def.tables[1], s * kTransponders + t));
      const int per = (kServices + kSatellites * kTransponders - 1) / (kSatellites * kTransponders);
      for (int v = 0; v < per && services < kServices; ++v, ++services)
        tree.insertRecord(tp, Record(def.tables[2], services));
    }
  }
  const long treeKiB = PeakKiB();

  // The floor: one line per service with every shown text of the three levels.
  double csvCpu = 0, exportCpu = 0, importCpu = 0;
  const double csvTime = MedianSeconds(reps, csvCpu, [&] {
    {
      std::ofstream out(csv);
      for (const auto& sat : tree.recordsOf(0))
        for (const auto& tp : sat->children())
          for (const auto& sv : tp->children()) {
            for (const RecordNode* r : {sv.get(), tp.get(), sat.get()})
              for (const std::string& text : tree.shownTexts(r)) out << text << ',';
            out << '\n';
          }
    }
    std::ifstream in(csv);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) rows.push_back(line);
    return rows.size() == static_cast<std::size_t>(kServices);
  });

  double exportTime = 0, importTime = 0;
  long exportKiB = 0;
  exportTime = MedianSeconds(reps, exportCpu, [&] { return ExportWorkbook(def, tree, xlsx).ok; });
  exportKiB = PeakKiB();
  importTime = MedianSeconds(reps, importCpu, [&] {
    RecordTree back(def);
    const ImportResult r = ImportWorkbook(def, back, xlsx);
    if (r.end != ImportResult::End::Completed) std::fprintf(stderr, "%s\n", r.message.c_str());
    return r.end == ImportResult::End::Completed;
  });
  const long importKiB = PeakKiB();
  std::ifstream size(xlsx, std::ios::binary | std::ios::ate);
  const double mb = static_cast<double>(size.tellg()) / 1e6;
  if (!std::getenv("KEEP")) std::remove(xlsx.c_str());
  std::remove(csv.c_str());
  if (csvTime < 0 || exportTime < 0 || importTime < 0) {
    std::printf("a measured step failed\n");
    return 1;
  }
  std::printf("workbook: %d service rows, %.1f MB .xlsx, median of %d\n", services, mb, reps);
  std::printf("                          wall ms   cpu ms\n");
  std::printf("floor (CSV write + read): %7.0f  %7.0f\n", csvTime * 1e3, csvCpu * 1e3);
  std::printf("export:                   %7.0f  %7.0f  %.1fx the floor's time\n", exportTime * 1e3,
              exportCpu * 1e3, exportTime / csvTime);
  std::printf("import:                   %7.0f  %7.0f  %.1fx the floor's time\n", importTime * 1e3,
              importCpu * 1e3, importTime / csvTime);
  std::printf("round trip:               %7.0f  %7.0f  goal under 3000 ms: %s\n",
              (exportTime + importTime) * 1e3, (exportCpu + importCpu) * 1e3,
              exportTime + importTime < 3.0 ? "met" : "NOT met");
  std::printf("peak memory: %.0f MB with the tree, %.0f MB after export, %.0f MB after import\n",
              treeKiB / 1024.0, exportKiB / 1024.0, importKiB / 1024.0);
  return 0;
}
