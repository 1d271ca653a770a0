// Imports every terrestrial scan table into the default template, in
// batches that fit its terrestrial tables, and the largest real channel
// list; each against reading (and parsing) the same file alone.
// Then a channel list of 65,535 lines (the cable list's lines over and over,
// each with its own service id) against the cable list itself, per service:
// matching is linear when the two cost the same per service.
// Goals: each scan table under 5 ms, the largest channel list under 100 ms,
// the 65,535 lines under 400 ms.
//   broadcast_bench [scan table folder] [channel list folder] [repetitions, default 11]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "exchange/broadcast/BroadcastImport.h"
#include "model/RecordTree.h"
#include "model/TemplateLoader.h"

using namespace tavrenol;
using bench::CpuMilliseconds;
using bench::Median;
using bench::PeakKiB;
using bench::Timing;

namespace {

double Ms(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

double MedianOf(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The default template with room for 65,535 cable services.
std::string LargeCableTemplate() {
  std::string xml = ReadAll(DEFAULT_TEMPLATE);
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{"\"CabService:2000:", "\"CabService:65535:"},
        {":0x400000\"", ":0x4000000\""}})
    for (std::size_t at = 0; (at = xml.find(from, at)) != std::string::npos; at += to.size())
      xml.replace(at, from.size(), to);
  return xml;
}

// lines channel lines taken from list's channel lines in turn, the service
// id (the tenth field) of line i set to i + 1.
std::string RepeatedChannels(const std::string& list, int lines) {
  std::vector<std::string> channels;
  std::istringstream in(list);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != ':' && std::count(line.begin(), line.end(), ':') == 12)
      channels.push_back(line);
  std::string out;
  for (int i = 0; i < lines && !channels.empty(); ++i) {
    std::string line = channels[static_cast<std::size_t>(i) % channels.size()];
    std::size_t start = 0;
    for (int colons = 0; colons < 9; ++colons) start = line.find(':', start) + 1;
    const std::size_t end = line.find(':', start);
    line.replace(start, end - start, std::to_string(i + 1));
    out += line + '\n';
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string tables = argc > 1 ? argv[1] : "/usr/share/dvb/dvb-t";
  const std::string lists = argc > 2 ? argv[2] : std::string(TAVRENOL_SHARED_DATA) + "/channel-lists";
  const int reps = argc > 3 ? std::max(1, std::atoi(argv[3])) : 11;
  DataDefinition def;
  if (!LoadTemplate(DEFAULT_TEMPLATE, def).ok) return 1;
  const BroadcastChain chain = FindBroadcastChain(def, DeliveryFamily::Terrestrial);
  if (!chain.valid()) return 1;
  const int maxRegions = def.tables[static_cast<std::size_t>(chain.delivery)].maxRecords;
  const int maxTransponders = def.tables[static_cast<std::size_t>(chain.transponder)].maxRecords;

  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(tables, ec)) files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    std::printf("no scan tables in %s\n", tables.c_str());
  } else {
    // Per file, the median over the repetitions of import and of reading alone.
    std::vector<std::vector<double>> importMs(files.size()), readMs(files.size());
    int batches = 0;
    std::size_t transponders = 0;
    double importCpu = 0, readCpu = 0;
    for (int rep = 0; rep < reps; ++rep) {
      auto tree = std::make_unique<RecordTree>(def);
      tree->reset();
      int regions = 0;
      int held = 0;
      batches = 1;
      transponders = 0;
      const double c0 = CpuMilliseconds();
      for (std::size_t i = 0; i < files.size(); ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const BroadcastList list = ReadBroadcastList(files[i]);
        // A batch ends where the next table would overflow the terrestrial tables.
        if (regions + 1 > maxRegions || held + static_cast<int>(list.transponders.size()) > maxTransponders) {
          tree = std::make_unique<RecordTree>(def);
          tree->reset();
          regions = 0;
          held = 0;
          ++batches;
        }
        const BroadcastImportResult r = ImportBroadcastList(def, *tree, list);
        importMs[i].push_back(Ms(t0));
        if (!r.imported) {
          std::printf("%s: %s\n", files[i].c_str(), r.message.c_str());
          return 1;
        }
        regions += r.counts.deliveryAdded;
        held += r.counts.transpondersAdded;
        transponders += static_cast<std::size_t>(r.counts.transpondersAdded);
      }
      importCpu += CpuMilliseconds() - c0;
      const double c1 = CpuMilliseconds();
      for (std::size_t i = 0; i < files.size(); ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const BroadcastList list = ReadBroadcastList(files[i]);
        readMs[i].push_back(Ms(t0));
        if (!list.ok) return 1;
      }
      readCpu += CpuMilliseconds() - c1;
    }
    std::vector<double> imports, reads;
    std::size_t slowest = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
      imports.push_back(MedianOf(importMs[i]));
      reads.push_back(MedianOf(readMs[i]));
      if (imports[i] > imports[slowest]) slowest = i;
    }
    std::printf("%zu terrestrial scan tables in %d batches, %zu transponders (medians of %d runs)\n",
                files.size(), batches, transponders, reps);
    std::printf("  import per table ms wall: median %.3f, slowest %.3f (%s); goal < 5\n", MedianOf(imports),
                imports[slowest], std::filesystem::path(files[slowest]).filename().c_str());
    std::printf("  reading alone per table ms wall: median %.3f\n", MedianOf(reads));
    std::printf("  all tables ms cpu: import %.1f, reading alone %.1f, ratio %.2f\n", importCpu / reps,
                readCpu / reps, importCpu / readCpu);
  }

  // The largest real channel list.
  std::string largest;
  std::uintmax_t size = 0;
  for (const auto& e : std::filesystem::directory_iterator(lists, ec))
    if (e.path().extension() == ".conf" && e.file_size() > size) {
      size = e.file_size();
      largest = e.path().string();
    }
  if (largest.empty()) {
    std::printf("no channel lists in %s\n", lists.c_str());
  } else {
    std::size_t services = 0;
    const Timing import = Median(reps, [&] {
      RecordTree tree(def);
      tree.reset();
      const BroadcastImportResult r = ImportBroadcastList(def, tree, ReadBroadcastList(largest));
      services = static_cast<std::size_t>(r.counts.servicesAdded);
      return r.imported;
    });
    const Timing read = Median(reps, [&] { return ReadBroadcastList(largest).ok; });
    std::printf(
        "%s (%ju bytes, %zu services): import ms wall/cpu %.2f / %.2f, reading alone %.2f / %.2f, "
        "ratio %.2f; goal < 100\n",
        std::filesystem::path(largest).filename().c_str(), size, services, import.wall, import.cpu, read.wall,
        read.cpu, import.cpu / read.cpu);
  }

  // 65,535 lines: the cable list's 51 transponders, each with over a
  // thousand services.
  const std::string cable = lists + "/vdr-dvbc-easyVDR.conf";
  DataDefinition large;
  const std::string largeXml = LargeCableTemplate();
  if (std::filesystem::exists(cable) && LoadTemplateFromMemory(largeXml.data(), largeXml.size(), large).ok) {
    const std::string original = ReadAll(cable);
    const std::string many = RepeatedChannels(original, 65535);
    const auto perService = [&](const std::string& bytes, std::size_t& services) {
      const Timing t = Median(reps, [&] {
        RecordTree tree(large);
        tree.reset();
        const BroadcastImportResult r =
            ImportBroadcastList(large, tree, ReadBroadcastListFromBytes(bytes, "channels.conf"));
        services = static_cast<std::size_t>(r.counts.servicesAdded);
        return r.imported;
      });
      return t;
    };
    std::size_t fewServices = 0, manyServices = 0;
    const Timing few = perService(original, fewServices);
    const Timing lots = perService(many, manyServices);
    std::printf(
        "65,535-line channel list (%zu services): import ms wall/cpu %.1f / %.1f; goal < 400\n"
        "  per service us cpu: %.2f at %zu services, %.2f at %zu, ratio %.2f (1: linear)\n",
        manyServices, lots.wall, lots.cpu, fewServices ? few.cpu * 1000 / fewServices : -1.0, fewServices,
        manyServices ? lots.cpu * 1000 / manyServices : -1.0, manyServices,
        fewServices && manyServices ? (lots.cpu / manyServices) / (few.cpu / fewServices) : -1.0);
  }
  std::printf("peak resident memory of the whole run: %ld KiB\n", PeakKiB());
  return 0;
}
