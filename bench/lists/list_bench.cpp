// Imports the largest real satellite lists into the default template and
// compares each with the floor measured in the same run: parsing the same
// bytes with the same XML parser (or splitting the INI text into lines),
// without building any record.
//   list_bench [folder of the real lists] [repetitions, default 21]
#include <sys/resource.h>
#include <time.h>
#include <tinyxml2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "exchange/FileBytes.h"
#include "exchange/IniSatelliteList.h"
#include "exchange/XmlSatelliteList.h"
#include "model/RecordTree.h"
#include "model/TemplateLoader.h"

using namespace tavrenol;

namespace {

double CpuMilliseconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Medians of wall-clock and processor time: on a shared machine the wall
// clock also counts the time other programs had the processor.
struct Timing {
  double wall = -1, cpu = -1;
};

template <class F>
Timing Median(int reps, F&& f) {
  std::vector<double> wall, cpu;
  for (int i = 0; i < reps; ++i) {
    const auto a = std::chrono::steady_clock::now();
    const double c = CpuMilliseconds();
    if (!f()) return {};
    cpu.push_back(CpuMilliseconds() - c);
    wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
  }
  std::sort(wall.begin(), wall.end());
  std::sort(cpu.begin(), cpu.end());
  return {wall[wall.size() / 2], cpu[cpu.size() / 2]};
}

long PeakKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

struct Row {
  std::string file;
  bool xml;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string root = argc > 1 ? argv[1] : TAVRENOL_SHARED_DATA;
  const int reps = argc > 2 ? std::max(1, std::atoi(argv[2])) : 21;
  DataDefinition def;
  if (!LoadTemplate(DEFAULT_TEMPLATE, def).ok) return 1;
  const Row rows[] = {{"more-lists/openpli-tuxbox-xml_satellites.xml", true},
                      {"satellite-lists/oe-alliance-2013_satellites.xml", true},
                      {"satellite-lists/channelscan-0100.ini", false}};
  std::printf("%-48s %17s %17s %6s %8s\n", "list (from its file; medians)", "import ms wall/cpu",
              "floor ms wall/cpu", "ratio", "records");
  for (const Row& row : rows) {
    const std::string path = root + "/" + row.file;
    std::string bytes;
    if (!ReadFileBytes(path, 64u << 20, bytes)) {
      std::printf("%-50s missing\n", row.file.c_str());
      continue;
    }
    std::size_t records = 0;
    const Timing import = Median(reps, [&] {
      RecordTree tree(def);
      tree.reset();
      const ImportResult r =
          row.xml ? ImportXmlSatelliteList(def, tree, path) : ImportIniSatelliteList(def, tree, path);
      records = 0;
      for (const auto& sat : tree.recordsOf(0)) records += 1 + sat->children().size();
      return r.end == ImportResult::End::Completed;
    });
    const Timing floor = Median(reps, [&] {
      std::string again;
      if (!ReadFileBytes(path, 64u << 20, again)) return false;
      if (row.xml) {
        tinyxml2::XMLDocument doc;
        return doc.Parse(again.data(), again.size()) == tinyxml2::XML_SUCCESS;
      }
      std::size_t lines = 0;
      for (char c : again) lines += c == '\n';
      return lines > 0;
    });
    std::printf("%-48s %8.2f /%7.2f %8.2f /%7.2f %6.2f %8zu\n", row.file.c_str(), import.wall, import.cpu,
                floor.wall, floor.cpu, import.cpu / floor.cpu, records);
  }
  std::printf("peak resident memory of the whole run: %ld KiB\n", PeakKiB());
  return 0;
}
