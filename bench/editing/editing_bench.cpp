// One transponder with 65,535 services of the default template.
//  - filter: the list filtered as "das erste hd" is typed letter by letter,
//    then cleared letter by letter; each keystroke recomputes the shown rows.
//    Baseline: lower-casing every cell and std::string::find.
//  - sort: the shown rows ordered by Service ID and by Service Name.
//  - delete/undo/redo: 10,000 services deleted as one step (a contiguous
//    block, then every sixth row), undone and redone. Baseline: the same
//    records removed and put back one at a time through the tree.
// Prints the slowest and the mean time in milliseconds over the rounds.
//   editing_bench [rounds, default 5]
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/TextRules.h"
#include "session/EditorSession.h"
#include "session/ListView.h"

namespace {

using namespace tavrenol;
using Clock = std::chrono::steady_clock;

constexpr int kServices = 65535;
constexpr int kDeleted = 10000;

class BenchHost : public EditorHost {
 public:
  void showMessage(const std::string& text, const std::string&, MessageIcon) override {
    std::fprintf(stderr, "message: %s\n", text.c_str());
  }
  bool askYesNo(const std::string&, const std::string&) override { return true; }
  std::optional<std::string> chooseOpenFile(const FileDialogOptions&) override { return std::nullopt; }
  std::optional<std::string> chooseSaveFile(const FileDialogOptions&) override { return std::nullopt; }
};

// The processor time this thread used: on a machine shared with other work
// it shows what the code costs, where the wall clock also shows the waiting.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Start {
  Clock::time_point wall = Clock::now();
  double cpu = CpuMs();
};

struct Figure {
  double worst = 0, total = 0, worstWall = 0;
  int count = 0;
  void add(const Start& s) {
    const double cpu = CpuMs() - s.cpu;
    const double wall = std::chrono::duration<double, std::milli>(Clock::now() - s.wall).count();
    worst = std::max(worst, cpu);
    worstWall = std::max(worstWall, wall);
    total += cpu;
    ++count;
  }
  void print(const char* what) const {
    std::printf("%-42s cpu worst %8.2f ms  mean %8.2f ms   wall worst %8.2f ms\n", what, worst,
                count ? total / count : 0.0, worstWall);
  }
};

const char* const kNames[] = {"Das Erste HD",
                              "ZDF HD",
                              "arte HD",
                              "3sat",
                              "KiKA",
                              "Phoenix",
                              "ONE",
                              "tagesschau24",
                              "BR Fernsehen Süd",
                              "hr-fernsehen",
                              "MDR Sachsen",
                              "NDR FS NDS",
                              "Radio Bremen TV",
                              "rbb Berlin",
                              "SR Fernsehen",
                              "SWR BW",
                              "WDR Köln",
                              "ServusTV",
                              "Sport1",
                              "DMAX"};

RecordNode* BuildList(EditorSession& s) {
  RecordTree& tree = s.tree();
  const DataDefinition& def = s.definition();
  const auto defaults = [&](int t) {
    FieldTexts texts;
    for (const FieldDefinition& f : def.tables[static_cast<std::size_t>(t)].fields)
      texts.push_back(f.defaultText);
    return texts;
  };
  RecordNode* sat = tree.insertRecord(def.rootTables.front().node, defaults(0));
  RecordNode* tp = tree.insertRecord(sat, defaults(1));
  FieldTexts service = defaults(2);
  const int shown = def.shownFields(2).front();  // Service ID
  for (int i = 0; i < kServices; ++i) {
    service[static_cast<std::size_t>(shown)] = std::to_string(i + 1);
    service[static_cast<std::size_t>(shown + 1)] = std::string(kNames[i % 20]) + " " + std::to_string(i / 20);
    service[static_cast<std::size_t>(shown + 2)] = i % 3 ? "ARD" : "ZDFvision";
    tree.insertRecord(tp, service);
  }
  s.clearHistory();
  return tp;
}

// Lower-case copies of every cell and std::string::find: the plain way.
std::size_t BaselineFilter(const ListContent& content, const std::string& filter) {
  const std::string needle = LowerAscii(filter);
  std::size_t shown = 0;
  for (std::size_t r = 0; r < content.rowCount(); ++r) {
    for (std::size_t c = 0; c < content.columns.size(); ++c) {
      const std::string cell = LowerAscii(content.cell(r, c));
      if (cell.find(needle) != std::string::npos) {
        ++shown;
        break;
      }
    }
  }
  return shown;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  BenchHost host;
  SessionPaths paths;
  EditorSession session(host, paths);
  if (!session.loadTemplate(DEFAULT_TEMPLATE)) return 1;
  RecordNode* tp = BuildList(session);
  session.treeSelectionChanged(tp);
  std::printf("%d services in one list, %zu columns, %d rounds\n", kServices,
              session.listView().content().columns.size(), rounds);

  const std::string typed = "das erste hd";
  Figure filter, first, baseline, sortId, sortName;
  std::size_t lastShown = 0;
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t n = 1; n <= typed.size(); ++n) {
      Start t;
      session.setListFilter(typed.substr(0, n));
      lastShown = session.listView().shownCount();
      filter.add(t);
      if (n == 1) first.add(t);
      t = Start();
      const std::size_t plain = BaselineFilter(session.listView().content(), typed.substr(0, n));
      baseline.add(t);
      if (plain != lastShown) std::fprintf(stderr, "baseline disagrees: %zu vs %zu\n", plain, lastShown);
    }
    for (std::size_t n = typed.size(); n-- > 0;) {
      const Start t;
      session.setListFilter(typed.substr(0, n));
      session.listView();
      filter.add(t);
    }
    Start t;
    session.setListSort(0, SortOrder::Descending);
    session.listView();
    sortId.add(t);
    t = Start();
    session.setListSort(1, SortOrder::Ascending);
    session.listView();
    sortName.add(t);
    session.setListSort(-1, SortOrder::Ascending);
  }
  std::printf("\"%s\" shows %zu of %d rows\n", typed.c_str(), lastShown, kServices);
  filter.print("filter, per keystroke");
  first.print("filter, first keystroke (every row)");
  baseline.print("baseline filter (lower-cased copies)");
  sortId.print("sort shown rows by Service ID");
  sortName.print("sort shown rows by Service Name");

  struct Pattern {
    const char* name;
    int stride;
  };
  for (const Pattern p : {Pattern{"contiguous block", 1}, Pattern{"every sixth row", 6}}) {
    Figure del, undo, redo, plainRemove, plainPut;
    for (int round = 0; round < rounds; ++round) {
      std::vector<int> rows;
      for (int i = 0; i < kDeleted; ++i) rows.push_back(100 + i * p.stride);
      Start t;
      session.commandDelete(CommandTarget{false, {}, rows});
      del.add(t);
      if (session.tree().children(tp).size() != static_cast<std::size_t>(kServices - kDeleted)) return 2;
      t = Start();
      session.commandUndo();
      undo.add(t);
      if (session.tree().children(tp).size() != static_cast<std::size_t>(kServices)) return 3;
      t = Start();
      session.commandRedo();
      redo.add(t);
      session.commandUndo();
      session.clearHistory();

      // The same records, one at a time through the tree.
      RecordTree& tree = session.tree();
      std::vector<FieldTexts> texts;
      for (int r : rows) texts.push_back(tree.children(tp)[static_cast<std::size_t>(r)]->texts());
      t = Start();
      for (std::size_t k = rows.size(); k-- > 0;)
        tree.removeRecord(tree.children(tp)[static_cast<std::size_t>(rows[k])].get());
      plainRemove.add(t);
      t = Start();
      for (std::size_t k = 0; k < rows.size(); ++k)
        tree.insertRecordAfter(tree.children(tp)[static_cast<std::size_t>(rows[k] - 1)].get(), texts[k]);
      plainPut.add(t);
      session.clearHistory();
    }
    std::printf("delete %d services, %s:\n", kDeleted, p.name);
    del.print("  delete (one step)");
    undo.print("  undo");
    redo.print("  redo");
    plainRemove.print("  baseline: removeRecord one by one");
    plainPut.print("  baseline: insertRecordAfter one by one");
  }
  return 0;
}
