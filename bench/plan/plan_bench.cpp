// The channel plan at full size, with medians of wall-clock and processor
// time:
//   - numbering 65,535 services (one delivery system) and applying the plan
//     as one undoable step, alternately in tree order and by name so that
//     every run changes the numbers;
//   - reading a 65,535-line "number;name;ONID-TSID-SID" list, matching it and
//     applying it, alternately in two orders;
//   each against the floor of giving every service new texts directly.
// The default template numbers up to 9,999; the bench widens the field's
// range to its 16 bits so that 65,535 services can hold distinct numbers.
// Then, for every real reference list and every real 19.2E channel list, the
// services matched by ids and by name and the entries left unmatched.
//   plan_bench [folder of the real lists] [repetitions, default 11]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "exchange/broadcast/BroadcastImport.h"
#include "model/TemplateLoader.h"
#include "quality/ChannelPlan.h"
#include "session/EditorSession.h"

using namespace tavrenol;
using bench::Median;
using bench::Timing;

namespace {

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
  std::printf("%-48s %8.2f /%7.2f %8.2f /%7.2f %6.2f  %s\n", what, t.wall, t.cpu, floor.wall, floor.cpu,
              floor.cpu > 0 ? t.cpu / floor.cpu : 0.0, note.c_str());
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The default template with the channel number's range widened to 0-65535.
std::string WideTemplate(const std::string& folder) {
  std::string text = ReadAll(DEFAULT_TEMPLATE);
  for (std::size_t at = 0; (at = text.find("label=\"Logical Channel\"", at)) != std::string::npos;) {
    const std::size_t range = text.find("<option v=\"0-9999\"/>", at);
    if (range == std::string::npos) break;
    text.replace(range, 20, "<option v=\"0-65535\"/>");
    at = range;
  }
  const std::string path = folder + "/plan_bench_template.xml";
  std::ofstream(path) << text;
  return path;
}

// 65,535 services: 64 satellites of 32 transponders of 32 services but
// one; transponder t of satellite s carries network 1, stream s * 32 + t.
void FillServices(EditorSession& session, int services) {
  const DataDefinition& def = session.definition();
  RecordTree& tree = session.tree();
  const auto defaults = [&](int table) {
    FieldTexts t;
    for (const FieldDefinition& f : def.tables[static_cast<std::size_t>(table)].fields)
      t.push_back(StartingText(f));
    return t;
  };
  FieldTexts sat = defaults(0), tp = defaults(1), sv = defaults(2);
  const int onid = def.fieldWithRole(1, FieldRole::OriginalNetworkId);
  const int tsid = def.fieldWithRole(1, FieldRole::TransportStreamId);
  const PlanFields f = PlanFieldsOf(def, 2);
  int made = 0;
  for (int s = 0; made < services; ++s) {
    sat[1] = "Satellite " + std::to_string(s);
    sat[2] = std::to_string(s * 10);
    RecordNode* satellite = tree.insertRecord(def.rootTables[0].node, sat);
    for (int t = 0; t < 32 && made < services; ++t) {
      tp[2] = std::to_string(10700000 + t * 20000);
      tp[static_cast<std::size_t>(onid)] = "1";
      tp[static_cast<std::size_t>(tsid)] = std::to_string(s * 32 + t);
      RecordNode* transponder = tree.insertRecord(satellite, tp);
      for (int v = 0; v < 32 && made < services; ++v, ++made) {
        sv[static_cast<std::size_t>(f.serviceId)] = std::to_string(v + 1);
        sv[static_cast<std::size_t>(f.name)] = "Service " + std::to_string(made);
        tree.insertRecord(transponder, sv);
      }
    }
  }
}

// A reference naming every service by its ids: in tree order, or reversed.
std::string ReferenceText(const std::vector<PlanService>& services, bool reversed) {
  std::string text = "\xEF\xBB\xBF";
  const std::size_t n = services.size();
  for (std::size_t i = 0; i < n; ++i) {
    const PlanService& s = services[reversed ? n - 1 - i : i];
    text += std::to_string(i + 1) + ";" + s.name + ";" + std::to_string(s.onid) + "-" +
            std::to_string(s.tsid) + "-" + std::to_string(s.sid) + "\r\n";
  }
  return text;
}

void RealLists(const std::string& root) {
  const std::string lists = root + "/channel-lists", refs = root + "/reference-lists";
  if (!std::filesystem::is_directory(lists) || !std::filesystem::is_directory(refs)) {
    std::printf("real lists missing under %s\n", root.c_str());
    return;
  }
  DataDefinition def;
  if (!LoadTemplate(DEFAULT_TEMPLATE, def).ok) return;
  std::vector<std::string> refFiles;
  for (const auto& e : std::filesystem::directory_iterator(refs))
    if (e.path().extension() == ".txt") refFiles.push_back(e.path().string());
  std::sort(refFiles.begin(), refFiles.end());
  std::printf("\n%-28s %-34s %7s %7s %9s %9s\n", "channel list (19.2E)", "reference list", "by ids",
              "by name", "unmatched", "entries");
  for (const char* list : {"vdr-dvbs-bittor7x0.conf", "vdr-dvbs-qnib.conf"}) {
    RecordTree tree(def);
    tree.reset();
    const BroadcastList read = ReadBroadcastList(lists + "/" + list);
    if (!ImportBroadcastList(def, tree, read).imported) continue;
    for (const std::string& ref : refFiles) {
      const ReferenceOrder order = ReadReferenceFile(def, ref);
      const OrderPlan plan = PlanReferenceOrder(def, tree, {}, order);
      std::printf("%-28s %-34s %7d %7d %9zu %9zu\n", list, LastPathComponent(ref).c_str(), plan.matchedByIds,
                  plan.matchedByName, plan.unmatchedEntries.size(), order.entries.size());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string root = argc > 1 ? argv[1] : TAVRENOL_SHARED_DATA;
  const int reps = argc > 2 ? std::max(1, std::atoi(argv[2])) : 11;
  const std::string folder =
      std::filesystem::temp_directory_path() / ("plan_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  QuietHost host;
  SessionPaths paths;
  paths.programDirectory = folder;
  EditorSession session(host, paths);
  if (!session.loadTemplate(WideTemplate(folder))) return 1;
  constexpr int kServices = 65535;
  FillServices(session, kServices);
  const DataDefinition& def = session.definition();
  const std::vector<PlanService> services = CollectServices(def, session.tree(), {});
  const int numberField = PlanFieldsOf(def, 2).number;
  std::printf("%-48s %17s %17s %6s\n", "(medians)", "ms wall/cpu", "floor ms wall/cpu", "ratio");

  // The floor: every service's texts replaced with a new number, directly.
  int round = 0;
  const Timing floor = Median(reps, [&] {
    ++round;
    for (const PlanService& s : services) {
      FieldTexts t = s.record->texts();
      t[static_cast<std::size_t>(numberField)] = std::to_string(round);
      session.tree().setTexts(s.record, t);
    }
    return true;
  });

  std::size_t changed = 0;
  int run = 0;
  const Timing number = Median(reps, [&] {
    NumberingOptions o;
    o.order = ++run % 2 ? NumberingOrder::AsGiven : NumberingOrder::ByName;
    const NumberPlan plan = PlanNumbering(def, session.tree(), {}, o);
    changed = plan.changes.size();
    return plan.ok && ApplyNumberPlan(session, plan, "Number Services");
  });
  Print("number 65,535 services, plan and apply", number, floor, std::to_string(changed) + " changed");

  const std::string forward = ReferenceText(services, false), backward = ReferenceText(services, true);
  std::size_t matched = 0;
  run = 0;
  const Timing order = Median(reps, [&] {
    const ReferenceOrder ref = ReadReferenceText(++run % 2 ? backward : forward, "bench.txt");
    const OrderPlan plan = PlanReferenceOrder(def, session.tree(), {}, ref);
    matched = static_cast<std::size_t>(plan.matchedByIds);
    return plan.ok && ApplyNumberPlan(session, plan, "Apply Reference Order");
  });
  Print("65,535-line reference order, read, plan, apply", order, floor, std::to_string(matched) + " by ids");
  std::printf("goals: numbering < 100 ms, reference order < 200 ms (wall)\n");
  std::filesystem::remove_all(folder);
  RealLists(root);
  return 0;
}
