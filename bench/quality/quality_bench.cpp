// The quality commands at full size, with medians of wall-clock and
// processor time:
//   - validate and the duplicate finder over 65,535 services (64 satellites,
//     32 transponders each, 32 services each but one), against the floor of
//     walking the same tree and touching every text;
//   - planning and applying the merge of the largest real list into records
//     opened from an image saved from another list, through the session as
//     the window and the command line merge (one undoable step), against the
//     floor of importing the same list into an empty tree.
//   quality_bench [folder of the real lists] [repetitions, default 11]
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "bridge/ImageBridge.h"
#include "exchange/Exchange.h"
#include "model/RecordTree.h"
#include "model/TemplateLoader.h"
#include "quality/Duplicates.h"
#include "quality/MergeList.h"
#include "quality/QualityCommands.h"
#include "quality/Validation.h"
#include "session/EditorSession.h"
#include "session/RecordForm.h"

using namespace tavrenol;
using bench::CpuMilliseconds;
using bench::Median;
using bench::PeakKiB;
using bench::Timing;

namespace {

// Says nothing and declines every choice: the merge asks for none.
class QuietHost : public EditorHost {
 public:
  void showMessage(const std::string& text, const std::string&, MessageIcon) override {
    std::fprintf(stderr, "message: %s\n", text.c_str());
  }
  bool askYesNo(const std::string&, const std::string&) override { return false; }
  std::optional<std::string> chooseOpenFile(const FileDialogOptions&) override { return std::nullopt; }
  std::optional<std::string> chooseSaveFile(const FileDialogOptions&) override { return std::nullopt; }
};

void Print(const char* what, const Timing& t, const Timing& floor, const std::string& note) {
  std::printf("%-44s %8.2f /%7.2f %8.2f /%7.2f %6.2f  %s\n", what, t.wall, t.cpu, floor.wall, floor.cpu,
              floor.cpu > 0 ? t.cpu / floor.cpu : 0.0, note.c_str());
}

// A new record's texts as the form starts them.
FieldTexts NewTexts(const DataDefinition& def, int table) {
  const FieldTexts shown = RecordForm(def, table, kAddCaption).shownTexts();
  FieldTexts texts;
  std::size_t k = 0;
  for (const FieldDefinition& f : def.tables[static_cast<std::size_t>(table)].fields)
    texts.push_back(f.display != 0 ? shown[k++] : f.defaultText);
  return texts;
}

void FillServices(const DataDefinition& def, RecordTree& tree, int services) {
  FieldTexts sat = NewTexts(def, 0), tp = NewTexts(def, 1), sv = NewTexts(def, 2);
  int made = 0;
  for (int s = 0; made < services; ++s) {
    sat[1] = "Satellite " + std::to_string(s);
    sat[2] = std::to_string(s * 10);
    RecordNode* satellite = tree.insertRecord(def.rootTables[0].node, sat);
    for (int t = 0; t < 32 && made < services; ++t) {
      tp[2] = std::to_string(10700000 + t * 20000);
      RecordNode* transponder = tree.insertRecord(satellite, tp);
      for (int v = 0; v < 32 && made < services; ++v, ++made) {
        sv[3] = std::to_string(v + 1);
        sv[4] = "Service " + std::to_string(made);
        tree.insertRecord(transponder, sv);
      }
    }
  }
}

std::size_t TouchTexts(const RecordList& records) {
  std::size_t bytes = 0;
  for (const auto& r : records) {
    for (const std::string& t : r->texts()) bytes += t.size();
    bytes += TouchTexts(r->children());
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string root = argc > 1 ? argv[1] : TAVRENOL_SHARED_DATA;
  const int reps = argc > 2 ? std::max(1, std::atoi(argv[2])) : 11;
  DataDefinition def;
  if (!LoadTemplate(DEFAULT_TEMPLATE, def).ok) return 1;
  std::printf("%-44s %17s %17s %6s\n", "(medians)", "ms wall/cpu", "floor ms wall/cpu", "ratio");

  RecordTree big(def);
  FillServices(def, big, 65535);
  std::size_t sink = 0;
  const Timing walk = Median(reps, [&] {
    sink += TouchTexts(big.recordsOf(0));
    return true;
  });
  std::size_t problems = 0;
  const Timing validate = Median(reps, [&] {
    problems = Validate(def, big).size();
    return true;
  });
  Print("validate, 65,535 services", validate, walk, std::to_string(problems) + " problems");
  std::size_t groups = 0;
  const Timing duplicates = Median(reps, [&] {
    groups = FindDuplicates(def, big).size();
    return true;
  });
  Print("find duplicates, 65,535 services", duplicates, walk, std::to_string(groups) + " groups");

  const std::string largest = root + "/satellite-lists/oe-alliance-2013_satellites.xml";
  const std::string other = root + "/more-lists/openpli-tuxbox-xml_satellites.xml";
  if (!std::filesystem::exists(largest) || !std::filesystem::exists(other)) {
    std::printf("real lists missing under %s\n", root.c_str());
    return sink == 0;
  }
  const std::string image =
      (std::filesystem::temp_directory_path() / ("quality_bench_" + std::to_string(::getpid()) + ".bin"))
          .string();
  {
    RecordTree from(def);
    if (ImportXmlSatelliteList(def, from, other).end != ImportResult::End::Completed) return 1;
    if (!SaveImage(def, from, image).ok()) return 1;
  }
  const Timing import = Median(reps, [&] {
    RecordTree tree(def);
    return ImportXmlSatelliteList(def, tree, largest).end == ImportResult::End::Completed;
  });
  QuietHost host;
  EditorSession session(host, SessionPaths{});
  if (!session.loadTemplate(DEFAULT_TEMPLATE)) return 1;
  MergeCounts counts;
  std::vector<double> mergeWall, mergeCpu;
  for (int i = 0; i < reps; ++i) {
    // Emptying the records also drops the previous merge's step.
    session.tree().clearRecords();
    if (!OpenImage(session.definition(), session.tree(), image).ok()) return 1;
    // Only the merge is timed: reading the list, planning and applying.
    const auto a = std::chrono::steady_clock::now();
    const double c = CpuMilliseconds();
    const MergePlan p = PlanMerge(session.definition(), session.tree(), largest);
    counts = ApplyMergePlan(session, p);
    mergeCpu.push_back(CpuMilliseconds() - c);
    mergeWall.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
  }
  std::sort(mergeWall.begin(), mergeWall.end());
  std::sort(mergeCpu.begin(), mergeCpu.end());
  const Timing merge{mergeWall[mergeWall.size() / 2], mergeCpu[mergeCpu.size() / 2]};
  Print("merge oe-alliance-2013 into openpli image", merge, import, SummarizeMerge(counts));
  std::filesystem::remove(image);
  return sink == 0;
}
