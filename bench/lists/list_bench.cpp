// Imports the largest real satellite lists into the default template and
// compares each with the floor measured in the same run: parsing the same
// bytes with the same XML parser (or splitting the INI text into lines),
// without building any record.
//   list_bench [folder of the real lists] [repetitions, default 21]
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "exchange/FileBytes.h"
#include "exchange/IniSatelliteList.h"
#include "exchange/XmlSatelliteList.h"
#include "exchange/xml/XmlStream.h"
#include "model/RecordTree.h"
#include "model/TemplateLoader.h"

using namespace tavrenol;
using bench::CpuMilliseconds;
using bench::Median;
using bench::PeakKiB;
using bench::Timing;

namespace {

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
        XmlStreamError error;
        return ReadXmlStream(again, nullptr, error) == XmlStreamEnd::Read;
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
