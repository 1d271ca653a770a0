// Opens and saves an image of 500 satellites, 20,000 transponders and 65,535
// services (compressed blocks) through the editor session, and times the
// per-parent scan the grouped reader replaces on the same image.
//   bridge_bench [folder for the files, default /tmp] [repetitions, default 5] [noscan]
// The scan takes minutes; "noscan" leaves it out (for profiling).
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "PerParentScan.h"
#include "bridge/ImageBridge.h"
#include "model/FieldCodec.h"
#include "model/TemplateLoader.h"
#include "session/EditorSession.h"

namespace {

using namespace tavrenol;
using bench::CpuSeconds;
using bench::PeakKiB;
namespace fs = std::filesystem;

constexpr int kSatellites = 500;
constexpr int kTransponders = 20000;
constexpr int kServices = 65535;

class BenchHost : public EditorHost {
 public:
  std::string next;
  std::vector<std::string> messages;
  void showMessage(const std::string& text, const std::string&, MessageIcon) override {
    messages.push_back(text);
  }
  bool askYesNo(const std::string&, const std::string&) override { return false; }
  std::optional<std::string> chooseOpenFile(const FileDialogOptions&) override { return next; }
  std::optional<std::string> chooseSaveFile(const FileDialogOptions&) override { return next; }
};

// The default template with room for the benchmark's records.
std::string LargeTemplate() {
  std::ifstream in(DEFAULT_TEMPLATE, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string xml = ss.str();
  auto replace = [&](const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = xml.find(from, at)) != std::string::npos; at += to.size()) {
      xml.replace(at, from.size(), to);
    }
  };
  replace("\"Satellite:256:", "\"Satellite:500:");
  replace("\"SatTransponder:8192:", "\"SatTransponder:20000:");
  replace("\"SatService:8000:", "\"SatService:65535:");
  replace(":0x400000\"", ":0x4000000\"");
  return xml;
}

// Random numbers, numbered names.
FieldTexts Texts(const DataDefinition& def, int t, int n, std::mt19937& rng) {
  const TableDefinition& table = def.tables[std::size_t(t)];
  std::vector<FieldPlacement> places;
  LayoutFields(table.fields, &places);
  std::vector<std::uint8_t> b(kMaxRecordLength, 0);
  for (int i = 0; i < table.recordLength; ++i) b[std::size_t(i)] = std::uint8_t(rng());
  for (std::size_t f = 0; f < table.fields.size(); ++f) {
    if (!table.fields[f].isText()) continue;
    const std::string text = table.fields[f].name.substr(0, 4) + " " + std::to_string(n);
    std::memset(b.data() + places[f].offset, 0, std::size_t(places[f].size));
    std::memcpy(b.data() + places[f].offset, text.data(), std::min(text.size(), std::size_t(places[f].size)));
  }
  FieldTexts texts;
  DecodeRecord(def, t, b.data(), std::size_t(table.recordLength), texts);
  return texts;
}

void Fill(const DataDefinition& def, RecordTree& tree) {
  std::mt19937 rng(520);
  int tp = 0, service = 0;
  for (int s = 0; s < kSatellites; ++s) {
    RecordNode* sat = tree.insertRecord(def.rootTables[0].node, Texts(def, 0, s, rng));
    for (int i = 0; i < kTransponders / kSatellites; ++i, ++tp) {
      RecordNode* t = tree.insertRecord(sat, Texts(def, 1, tp, rng));
      // 65,535 services over 20,000 transponders: the first 5,535 get four.
      const int services = tp < kServices - 3 * kTransponders ? 4 : 3;
      for (int k = 0; k < services; ++k, ++service) tree.insertRecord(t, Texts(def, 2, service, rng));
    }
  }
}

std::size_t Count(const RecordList& records) {
  std::size_t n = records.size();
  for (const auto& r : records) n += Count(r->children());
  return n;
}

bool SameTree(const RecordList& a, const RecordList& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i]->texts() != b[i]->texts() || !SameTree(a[i]->children(), b[i]->children())) return false;
  }
  return true;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path folder =
      fs::path(argc > 1 ? argv[1] : "/tmp") / ("tavrenol_bridge_bench_" + std::to_string(getpid()));
  const int reps = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  // Results go to the original standard output; the library's traces go nowhere.
  FILE* out = fdopen(dup(1), "w");
  if (out == nullptr || freopen("/dev/null", "w", stdout) == nullptr) return 1;
  fs::create_directories(folder);
  const std::string templatePath = (folder / "large.xml").string();
  std::ofstream(templatePath, std::ios::binary) << LargeTemplate();
  const std::string image = (folder / "large.bin").string();

  BenchHost host;
  SessionPaths paths{folder.string(), (folder / "DaduVidedi.ini").string()};
  EditorSession session(host, paths);
  if (!session.loadTemplate(templatePath)) return 1;
  const DataDefinition& def = session.definition();
  Fill(def, session.tree());
  const RecordList& sats = session.tree().children(def.rootTables[0].node);
  const std::size_t records = Count(sats);
  std::fprintf(
      out,
      "records: %zu (500 satellites, 20,000 transponders, 65,535 services), peak after filling %ld KiB\n",
      records, PeakKiB());

  std::vector<double> saves, saveCpu;
  for (int i = 0; i < reps; ++i) {
    host.next = image;
    const double c0 = CpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    session.commandSaveAs();
    saves.push_back(Seconds(t0));
    saveCpu.push_back(CpuSeconds() - c0);
    if (!host.messages.empty() || session.statusText().rfind("Saved Tables:", 0) != 0) {
      std::fprintf(out, "save failed: %s\n",
                   host.messages.empty() ? session.statusText().c_str() : host.messages[0].c_str());
      return 1;
    }
  }
  std::fprintf(out, "image: %ju bytes; %s\n", std::uintmax_t(fs::file_size(image)),
               session.statusText().c_str());
  std::fprintf(out, "Save through the session: median %.3f s wall, %.3f s processor, over %d\n",
               Median(saves), Median(saveCpu), reps);

  // The saved tree, to check each open against.
  RecordTree expected(def);
  expected.reset();
  OpenImage(def, expected, image);

  std::vector<double> opens, openCpu;
  for (int i = 0; i < reps; ++i) {
    session.tree().clearRecords();
    host.next = image;
    const double c0 = CpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    session.commandOpen();
    opens.push_back(Seconds(t0));
    openCpu.push_back(CpuSeconds() - c0);
    if (!host.messages.empty() || Count(session.tree().children(def.rootTables[0].node)) != records ||
        !SameTree(session.tree().children(def.rootTables[0].node),
                  expected.children(def.rootTables[0].node))) {
      std::fprintf(out, "open failed\n");
      return 1;
    }
  }
  const double open = Median(opens);
  std::fprintf(out, "Open through the session: median %.3f s wall, %.3f s processor, over %d; peak %ld KiB\n",
               open, Median(openCpu), reps, PeakKiB());

  if (argc > 3 && std::string(argv[3]) == "noscan") {
    fs::remove_all(folder);
    return 0;
  }
  std::fprintf(out, "per-parent scan (baseline), once...\n");
  std::fflush(out);
  RecordTree scanned(def);
  scanned.reset();
  const double c0 = CpuSeconds();
  const auto t0 = std::chrono::steady_clock::now();
  const BridgeResult r = test::OpenImageByScan(def, scanned, image);
  const double scan = Seconds(t0);
  const double scanCpu = CpuSeconds() - c0;
  const bool same =
      r.ok() && SameTree(scanned.children(def.rootTables[0].node), expected.children(def.rootTables[0].node));
  std::fprintf(
      out, "Open by per-parent scan: %.3f s wall, %.3f s processor (%s tree); grouped open is %.1fx faster\n",
      scan, scanCpu, same ? "same" : "DIFFERENT", scan / open);
  std::fprintf(out, "peak resident memory: %ld KiB\n", PeakKiB());
  fs::remove_all(folder);
  return same ? 0 : 1;
}
