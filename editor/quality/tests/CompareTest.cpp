// Comparing two documents: each pairing rule on small documents, taking the
// differences over (one undo step), and two releases of a real satellite list
// against a count made here from the files' own attributes.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "QualityFixture.h"
#include "quality/Compare.h"
#include "quality/CompareCommands.h"

namespace tavrenol {
namespace {

// A document in a few lines: "S <longitude> <name>", "T <kHz> <H|V> [key=value]",
// "V <service id> <name> [key=value]", each under the last one above it.
const std::map<std::string, std::string> kFieldKeys = {
    {"sr", "Symbol Rate"},           {"onid", "Original Network ID"},
    {"tsid", "Transport Stream ID"}, {"is", "Input Stream ID"},
    {"lcn", "Logical Channel"},      {"type", "Service Type"},
    {"provider", "Provider Name"},   {"fec", "FEC"},
};

class Compare : public test::QualityFixture {
 protected:
  void SetUp() override {
    QualityFixture::SetUp();
    other_.reset();
  }
  void Build(RecordTree& tree, const std::string& text) {
    tree.clearRecords();
    std::istringstream lines(text);
    std::string line;
    RecordNode* sat = nullptr;
    RecordNode* tp = nullptr;
    while (std::getline(lines, line)) {
      std::istringstream words(line);
      std::string what, key, word, name;
      if (!(words >> what >> key)) continue;
      std::map<std::string, std::string> set;
      while (words >> word) {
        const auto eq = word.find('=');
        if (eq != std::string::npos)
          set[kFieldKeys.at(word.substr(0, eq))] = word.substr(eq + 1);
        else
          name += (name.empty() ? "" : " ") + word;
      }
      RecordNode* created = nullptr;
      if (what == "S") {
        set["Longitude"] = key;
        set["Satellite Name"] = name;
        tree.insertRecord(Satellites(), Texts(0, set), &created);
        sat = created;
      } else if (what == "T") {
        set["Frequency"] = key;
        set["Polarization"] = name == "V" ? "Vertical:1" : "Horizontal:0";
        tree.insertRecord(sat, Texts(1, set), &created);
        tp = created;
      } else {
        set["Service ID"] = key;
        set["Service Name"] = name;
        tree.insertRecord(tp, Texts(2, set), &created);
      }
      ASSERT_NE(created, nullptr) << line;
    }
  }

  // Each entry as "<kinds> <path>[: field before -> after, ...]"; context
  // entries left out.
  static std::vector<std::string> Describe(const Comparison& c) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
      const CompareEntry& e = c.entries[i];
      if (e.kinds == 0) continue;
      std::string line;
      for (const ChangeKind k : kChangeKinds)
        if (e.has(k)) line += std::string(line.empty() ? "" : "+") + ChangeKindKey(k);
      for (const std::string& p : EntryPath(c, i)) line += " /" + p;
      for (const FieldDifference& f : e.fields) line += " | " + f.name + " " + f.before + " -> " + f.after;
      if (e.has(ChangeKind::Moved)) line += " | from " + e.movedFrom;
      if (e.has(ChangeKind::Renumbered)) line += " | " + e.numberBefore + " -> " + e.numberAfter;
      out.push_back(line);
    }
    return out;
  }

  RecordTree other_{def_};
};

constexpr const char* kBase =
    "S 192 Astra\n"
    "T 11362000 H onid=1 tsid=1101\n"
    "V 1 Das Erste\n"
    "V 2 ZDF\n"
    "V 3 Arte\n"
    "T 11494000 H\n"
    "V 10 Radio One type=Radio:2\n"
    "S 130 Hot Bird\n"
    "T 10719000 V\n";

struct Case {
  const char* name;
  const char* second;
  std::vector<std::string> expected;
};

const Case kCases[] = {
    {"the same records in another order are the same",
     "S 130 Hot Bird\nT 10719000 V\n"
     "S 192 Astra\nT 11494000 H\nV 10 Radio One type=Radio:2\n"
     "T 11362000 H onid=1 tsid=1101\nV 1 Das Erste\nV 2 ZDF\nV 3 Arte\n",
     {}},
    {"a frequency within the tolerance is the same transponder, changed",
     "S 192 Astra\nT 11363500 H onid=1 tsid=1101 sr=27500000\nV 1 Das Erste\nV 2 ZDF\nV 3 Arte\n"
     "T 11494000 H\nV 10 Radio One type=Radio:2\nS 130 Hot Bird\nT 10719000 V\n",
     {"changed /Astra /11363.5 H 27500 | Frequency 11362 -> 11363.5 | Symbol Rate 22000 -> 27500"}},
    {"beyond the tolerance, or on the other polarisation, it is another transponder",
     "S 192 Astra\nT 11362000 H onid=1 tsid=1101\nV 1 Das Erste\nV 2 ZDF\nV 3 Arte\n"
     "T 11494000 V\nV 10 Radio One type=Radio:2\nS 130 Hot Bird\nT 10722001 V\n",
     {"added /Astra /11494 V 22000", "moved /Astra /11494 V 22000 /Radio One | from 11494 H 22000",
      "removed /Astra /11494 H 22000", "added /Hot Bird /10722.001 V 22000",
      "removed /Hot Bird /10719 V 22000"}},
    {"stream id 0 and none are one stream; another id is another carrier",
     "S 192 Astra\nT 11362000 H onid=1 tsid=1101 is=0\nV 1 Das Erste\nV 2 ZDF\nV 3 Arte\n"
     "T 11494000 H\nV 10 Radio One type=Radio:2\nS 130 Hot Bird\nT 10719000 V is=5\n",
     {"changed /Astra /11362 H 22000 | Input Stream ID None -> 0", "added /Hot Bird /10719 V 22000",
      "removed /Hot Bird /10719 V 22000"}},
    {"a satellite is its orbital position, whatever its name",
     "S 192 Astra 1KR\nT 11362000 H onid=1 tsid=1101\nV 1 Das Erste\nV 2 ZDF\nV 3 Arte\n"
     "T 11494000 H\nV 10 Radio One type=Radio:2\nS 130 Hot Bird\nT 10719000 V\n",
     {"changed /Astra 1KR | Satellite Name Astra -> Astra 1KR"}},
    {"a service keeps its network ids on another transponder: moved",
     "S 192 Astra\nT 11362000 H\nV 2 ZDF\nV 3 Arte\n"
     "T 11494000 H onid=1 tsid=1101\nV 1 Das Erste\nV 10 Radio One type=Radio:2\nS 130 Hot Bird\nT 10719000 "
     "V\n",
     {"changed /Astra /11362 H 22000 | Original Network ID 1 -> 0 | Transport Stream ID 1101 -> 0",
      "changed /Astra /11494 H 22000 | Original Network ID 0 -> 1 | Transport Stream ID 0 -> 1101",
      "moved /Astra /11494 H 22000 /Das Erste | from 11362 H 22000"}},
    {"a service is its ids; its name counts only where one of the two has no service id",
     "S 192 Astra\nT 11362000 H onid=1 tsid=1101\nV 1 Das Erste HD\nV 2 ZDF\nV 3 Arte\n"
     "T 11494000 H\nV 0 Radio One type=Radio:2\nV 12 radio one\nV 13 Arte\nS 130 Hot Bird\nT 10719000 V\n",
     {"changed /Astra /11362 H 22000 /Das Erste HD | Service Name Das Erste -> Das Erste HD",
      "changed /Astra /11494 H 22000 /Radio One | Service ID 10 -> 0",
      "added /Astra /11494 H 22000 /radio one", "added /Astra /11494 H 22000 /Arte"}},
    {"a service that changed its place is renumbered; the ones it passed are not",
     "S 192 Astra\nT 11362000 H onid=1 tsid=1101\nV 3 Arte\nV 1 Das Erste\nV 2 ZDF\n"
     "T 11494000 H\nV 10 Radio One type=Radio:2\nS 130 Hot Bird\nT 10719000 V\n",
     {"renumbered /Astra /11362 H 22000 /Arte | 3 -> 1"}},
    {"a channel number that changed is a renumbering, not a changed field",
     "S 192 Astra\nT 11362000 H onid=1 tsid=1101\nV 1 Das Erste lcn=1\nV 2 ZDF provider=ZDFvision\nV 3 Arte\n"
     "T 11494000 H\nV 10 Radio One type=Radio:2\nS 130 Hot Bird\nT 10719000 V\n",
     {"renumbered /Astra /11362 H 22000 /Das Erste | 0 -> 1",
      "changed /Astra /11362 H 22000 /ZDF | Provider Name  -> ZDFvision"}},
    {"a satellite only one document holds comes with everything under it",
     "S 192 Astra\nT 11362000 H onid=1 tsid=1101\nV 1 Das Erste\nV 2 ZDF\nV 3 Arte\n"
     "T 11494000 H\nV 10 Radio One type=Radio:2\nS 282 Astra 2\nT 10714000 H\nV 5 BBC One\n",
     {"added /Astra 2", "added /Astra 2 /10714 H 22000", "added /Astra 2 /10714 H 22000 /BBC One",
      "removed /Hot Bird", "removed /Hot Bird /10719 V 22000"}},
};

TEST_F(Compare, PairsRecordsByIdentity) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Build(tree_, kBase);
    Build(other_, c.second);
    const Comparison result = CompareTrees(tree_, other_);
    EXPECT_EQ(Describe(result), c.expected);
    EXPECT_EQ(result.same(), c.expected.empty());
  }
}

TEST_F(Compare, CountsEveryRecordOfEachLevel) {
  Build(tree_, kBase);
  Build(other_,
        "S 192 Astra\nT 11362000 H\nV 2 ZDF\nV 3 Arte\nV 4 3sat\n"
        "T 11494000 H onid=1 tsid=1101\nV 1 Das Erste\nV 10 Radio One type=Radio:2\n"
        "S 282 Astra 2\nT 10714000 H\nT 10729000 V\nV 5 BBC One\n");
  const CompareCounts n = CompareTrees(tree_, other_).counts;
  const struct {
    CompareLevel level;
    ChangeKind kind;
    int count;
  } expected[] = {
      {CompareLevel::Delivery, ChangeKind::Added, 1},
      {CompareLevel::Delivery, ChangeKind::Removed, 1},
      {CompareLevel::Transponder, ChangeKind::Added, 2},
      {CompareLevel::Transponder, ChangeKind::Removed, 1},
      {CompareLevel::Transponder, ChangeKind::Changed, 2},
      {CompareLevel::Service, ChangeKind::Added, 2},
      {CompareLevel::Service, ChangeKind::Moved, 1},
      {CompareLevel::Service, ChangeKind::Renumbered, 0},
  };
  for (const auto& e : expected)
    EXPECT_EQ(n.of(e.level, e.kind), e.count) << CompareLevelKey(e.level) << " " << ChangeKindKey(e.kind);
}

// Every difference taken over makes the document the other one; one undo
// gives the document back.
TEST_F(Compare, TakingEveryChangeOverIsOneUndoStep) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    session_.clearHistory();
    Build(tree_, kBase);
    Build(other_, c.second);
    const Comparison before = CompareTrees(tree_, other_);
    std::vector<std::size_t> all(before.entries.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    const TakeOverReport report = TakeOverChanges(session_, before, all);
    EXPECT_EQ(report.refused, 0);
    EXPECT_EQ(Describe(CompareTrees(tree_, other_)), std::vector<std::string>{});
    EXPECT_EQ(session_.canUndo(), !c.expected.empty());
    if (!session_.canUndo()) continue;
    session_.commandUndo();
    EXPECT_FALSE(session_.canUndo());
    RecordTree base(def_);
    base.reset();
    Build(base, kBase);
    EXPECT_EQ(Describe(CompareTrees(tree_, base)), std::vector<std::string>{});
  }
}

TEST_F(Compare, OneChangeTakenOverLeavesTheOthers) {
  Build(tree_, kBase);
  Build(other_, kCases[5].second);  // moved, with both transponders' ids changed
  const Comparison c = CompareTrees(tree_, other_);
  std::size_t moved = c.entries.size();
  for (std::size_t i = 0; i < c.entries.size(); ++i)
    if (c.entries[i].has(ChangeKind::Moved)) moved = i;
  ASSERT_LT(moved, c.entries.size());
  EXPECT_EQ(TakeOverChanges(session_, c, {moved}).taken, 1);
  const std::vector<std::string> left = Describe(CompareTrees(tree_, other_));
  EXPECT_EQ(left, (std::vector<std::string>{kCases[5].expected[0], kCases[5].expected[1]}));
  EXPECT_EQ(
      tree_.recordsOf(0)[0]->children()[1]->children()[0]->texts()[std::size_t(Field(2, "Service Name"))],
      "Das Erste");
}

// ---- Two releases of a real satellite list -------------------------------

// The attributes of each element named tag, with where it starts, in file
// order.
std::vector<std::pair<std::size_t, std::map<std::string, std::string>>> Elements(const std::string& text,
                                                                                 const std::string& tag) {
  std::vector<std::pair<std::size_t, std::map<std::string, std::string>>> out;
  const std::string open = "<" + tag + " ";
  for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
    const std::size_t end = text.find('>', at);
    std::map<std::string, std::string> a;
    for (std::size_t eq = text.find("=\"", at); eq < end; eq = text.find("=\"", eq + 2)) {
      const std::size_t name = text.rfind(' ', eq) + 1;
      const std::size_t close = text.find('"', eq + 2);
      a[text.substr(name, eq - name)] = text.substr(eq + 2, close - eq - 2);
      eq = close;
    }
    out.emplace_back(at, std::move(a));
  }
  return out;
}

struct ListTransponder {
  long kHz, rate;
  std::string pol, stream;
  std::map<std::string, std::string> attributes;
};

// The list's satellites by position (west made east as the box counts it),
// each with its transponders.
std::map<long, std::vector<ListTransponder>> ReadList(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto sats = Elements(text, "sat");
  const auto tps = Elements(text, "transponder");
  std::map<long, std::vector<ListTransponder>> out;
  std::size_t t = 0;
  for (std::size_t s = 0; s < sats.size(); ++s) {
    const long position = (std::stol(sats[s].second.at("position")) + 3600) % 3600;
    auto& list = out[position];
    const std::size_t next = s + 1 < sats.size() ? sats[s + 1].first : text.size();
    for (; t < tps.size() && tps[t].first < next; ++t) {
      std::map<std::string, std::string> a = tps[t].second;
      // What a transponder leaves out reads as the template's starting value.
      a.try_emplace("is_id", "256");
      a.try_emplace("pls_mode", "3");
      a.try_emplace("pls_code", "262144");
      a.try_emplace("t2mi_plp_id", "256");
      a.try_emplace("t2mi_pid", "8191");
      // Input stream 0 is the single stream that "none" also names.
      const std::string id = a["is_id"] == "0" ? "256" : a["is_id"];
      list.push_back({std::stol(a["frequency"]), std::stol(a["symbol_rate"]), a["polarization"],
                      id + "/" + a["pls_mode"] + "/" + a["pls_code"] + "/" + a["t2mi_plp_id"], a});
    }
  }
  return out;
}

TEST_F(Compare, TwoReleasesOfARealListGiveTheirOwnCounts) {
  const std::string older = test::SharedList("satellite-lists/oe-alliance-2013_satellites.xml");
  const std::string newer = test::SharedList("more-lists/openpli-tuxbox-xml_satellites.xml");
  if (older.empty() || newer.empty()) GTEST_SKIP() << "the shared satellite lists are not here";

  // The count: satellites by position; within one, each older transponder
  // pairs with the nearest newer one (the lower of two as near) of its
  // polarisation and stream (input stream, PLS, T2-MI PLP) within
  // 2 MHz whose band overlaps; a pair differs when any attribute does.
  const auto a = ReadList(older), b = ReadList(newer);
  int added = 0, removed = 0, changed = 0;
  for (const auto& [position, tps] : a)
    if (!b.count(position)) removed += int(tps.size());
  for (const auto& [position, tps] : b) {
    const auto old = a.find(position);
    if (old == a.end()) {
      added += int(tps.size());
      continue;
    }
    std::vector<bool> taken(tps.size(), false);
    int paired = 0;
    for (const ListTransponder& o : old->second) {
      long best = -1;
      for (std::size_t j = 0; j < tps.size(); ++j) {
        const ListTransponder& n = tps[j];
        const long distance = std::labs(n.kHz - o.kHz);
        // Bands overlap: the distance below 1.35 times the mean symbol rate.
        if (taken[j] || n.pol != o.pol || n.stream != o.stream || distance > 2000 ||
            200 * distance * 1000 >= 135 * (n.rate + o.rate))
          continue;
        const long bestDistance = best < 0 ? 0 : std::labs(tps[std::size_t(best)].kHz - o.kHz);
        if (best < 0 || distance < bestDistance ||
            (distance == bestDistance && n.kHz < tps[std::size_t(best)].kHz))
          best = long(j);
      }
      if (best < 0) {
        ++removed;
        continue;
      }
      taken[std::size_t(best)] = true;
      ++paired;
      changed += tps[std::size_t(best)].attributes != o.attributes;
    }
    added += int(tps.size()) - paired;
  }

  RecordTree first(def_), second(def_);
  first.reset();
  second.reset();
  std::vector<SkippedListRecord> skipped;
  ASSERT_TRUE(ReadDocumentFile(def_, first, older, &skipped).ok);
  ASSERT_TRUE(ReadDocumentFile(def_, second, newer, &skipped).ok);
  EXPECT_TRUE(skipped.empty());
  const CompareCounts n = CompareTrees(first, second).counts;
  EXPECT_EQ(n.of(CompareLevel::Transponder, ChangeKind::Added), added);
  EXPECT_EQ(n.of(CompareLevel::Transponder, ChangeKind::Removed), removed);
  EXPECT_EQ(n.of(CompareLevel::Transponder, ChangeKind::Changed), changed);
  // Releases years apart differ in every way.
  EXPECT_GT(added, 100);
  EXPECT_GT(removed, 100);
  EXPECT_GT(changed, 10);
}

}  // namespace
}  // namespace tavrenol
