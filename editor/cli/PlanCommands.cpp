#include "cli/PlanCommands.h"

#include <ostream>

#include "cli/Cli.h"
#include "cli/CliOptions.h"
#include "cli/SessionCommands.h"
#include "model/TextRules.h"
#include "session/EditorSession.h"

namespace tavrenol::cli {

namespace {

bool TakeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
               std::string& value, std::string& error) {
  const std::string& a = args[i];
  if (a == name) {
    if (i + 1 >= args.size()) {
      error = "option " + name + " needs a value";
      return true;
    }
    value = args[++i];
    return true;
  }
  if (a.rfind(name + "=", 0) == 0) {
    value = a.substr(name.size() + 1);
    return true;
  }
  return false;
}

bool ParseCount(const std::string& name, const std::string& text, int least, int& value, std::string& error) {
  if (!AllDigits(text) || text.size() > 9 || static_cast<int>(ReadUnsigned32(text)) < least) {
    error = "option " + name + " needs a whole number of at least " + std::to_string(least);
    return false;
  }
  value = static_cast<int>(ReadUnsigned32(text));
  return true;
}

template <typename E>
struct Choice {
  const char* word;
  E value;
};

template <typename E, std::size_t N>
bool ParseChoice(const std::string& name, const std::string& text, const Choice<E> (&choices)[N], E& value,
                 std::string& error) {
  std::string words;
  for (const Choice<E>& c : choices) {
    if (text == c.word) {
      value = c.value;
      return true;
    }
    words += std::string(words.empty() ? "" : ", ") + c.word;
  }
  error = "unknown value \"" + text + "\" for " + name + " (" + words + ")";
  return false;
}

constexpr Choice<NumberingOrder> kOrders[] = {{"given", NumberingOrder::AsGiven},
                                              {"number", NumberingOrder::ByNumber},
                                              {"name", NumberingOrder::ByName}};
constexpr Choice<NumberGroups> kGroups[] = {{"none", NumberGroups::None},
                                            {"record", NumberGroups::DeliveryRecord},
                                            {"type", NumberGroups::ServiceKind}};
constexpr Choice<TakenNumbers> kTaken[] = {
    {"shift", TakenNumbers::ShiftFollowing}, {"swap", TakenNumbers::Swap}, {"stop", TakenNumbers::Stop}};
constexpr Choice<UnlistedServices> kUnlisted[] = {{"keep", UnlistedServices::Keep},
                                                  {"after", UnlistedServices::NumberAfterLast},
                                                  {"clear", UnlistedServices::Clear}};
constexpr Choice<ConfDelivery> kDeliveries[] = {{"satellite", ConfDelivery::Satellite},
                                                {"terrestrial", ConfDelivery::Terrestrial},
                                                {"cable", ConfDelivery::Cable}};

constexpr DeliveryFamily kFamilyOf[] = {DeliveryFamily::None, DeliveryFamily::Satellite,
                                        DeliveryFamily::Terrestrial, DeliveryFamily::Cable};

bool Fail(std::ostream& err, const std::string& text) {
  err << kProgramName << ": " << text << std::endl;
  return false;
}

// The services the options choose: a delivery system, one delivery record.
bool ScopeOf(const EditorSession& session, const CliOptions& options, PlanScope& scope, std::ostream& err) {
  scope.family = kFamilyOf[static_cast<int>(options.confDelivery)];
  const std::string& record = options.plan.record;
  if (record.empty()) return true;
  const DataDefinition& def = session.definition();
  for (const DeliveryFamily f :
       {DeliveryFamily::Satellite, DeliveryFamily::Terrestrial, DeliveryFamily::Cable}) {
    if (scope.family != DeliveryFamily::None && scope.family != f) continue;
    const BroadcastChain chain = FindBroadcastChain(def, f);
    if (!chain.valid()) continue;
    for (const auto& d : session.tree().children(RecordParent(chain.node))) {
      if (!EqualsIgnoringCase(Trimmed(session.tree().label(d.get())), Trimmed(record))) continue;
      scope.delivery = d.get();
      scope.family = f;
      return true;
    }
  }
  return Fail(err, "no delivery record is named \"" + record + "\"");
}

std::string Plural(std::size_t n, const char* one, const char* many) {
  return GroupedNumber(n) + " " + (n == 1 ? one : many);
}

}  // namespace

bool TakePlanOption(const std::string& command, const std::vector<std::string>& args, std::size_t& i,
                    CliOptions& options, std::string& error) {
  const bool number = command == "number", order = command == "order", stats = command == "stats";
  if (!number && !order && !stats) return false;
  PlanCliOptions& p = options.plan;
  NumberingOptions& n = p.numbering;
  std::string v;
  if (stats) {
    if (args[i] == "--json") {
      p.json = true;
      return true;
    }
    if (TakeValue(args, i, "--delivery", v, error))
      return !error.empty() || ParseChoice("--delivery", v, kDeliveries, options.confDelivery, error);
    return false;
  }
  if (TakeValue(args, i, "--record", v, error)) {
    if (error.empty() && v.empty()) error = "option --record needs a name";
    p.record = v;
    return true;
  }
  if (number) {
    if (args[i] == "--close-gaps" || args[i] == "--clear") {
      const NumberingAction action =
          args[i] == "--clear" ? NumberingAction::Clear : NumberingAction::CloseGaps;
      if (n.action != NumberingAction::Number && n.action != action)
        error = "options --close-gaps and --clear exclude each other";
      n.action = action;
      return true;
    }
    if (TakeValue(args, i, "--first", v, error))
      return !error.empty() || ParseCount("--first", v, 1, n.first, error);
    if (TakeValue(args, i, "--step", v, error))
      return !error.empty() || ParseCount("--step", v, 1, n.step, error);
    if (TakeValue(args, i, "--group-stride", v, error))
      return !error.empty() || ParseCount("--group-stride", v, 0, n.groupStride, error);
    if (TakeValue(args, i, "--order", v, error))
      return !error.empty() || ParseChoice("--order", v, kOrders, n.order, error);
    if (TakeValue(args, i, "--group", v, error))
      return !error.empty() || ParseChoice("--group", v, kGroups, n.groups, error);
    if (TakeValue(args, i, "--taken", v, error))
      return !error.empty() || ParseChoice("--taken", v, kTaken, n.taken, error);
    return false;
  }
  if (TakeValue(args, i, "--from", v, error)) {
    p.order.keepListNumbers = false;
    return !error.empty() || ParseCount("--from", v, 1, p.order.firstNumber, error);
  }
  if (TakeValue(args, i, "--unlisted", v, error))
    return !error.empty() || ParseChoice("--unlisted", v, kUnlisted, p.order.unlisted, error);
  if (TakeValue(args, i, "--max-unmatched", v, error)) {
    int percent = 0;
    if (error.empty() && ParseCount("--max-unmatched", v, 0, percent, error)) {
      if (percent > 100) error = "option --max-unmatched needs a share from 0 to 100";
      p.maxUnmatchedPercent = percent;
    }
    return true;
  }
  return false;
}

int RunNumber(const CliOptions& options, std::ostream& out, std::ostream& err) {
  const auto edit = [&](EditorSession& session, std::vector<std::string>& summaries) {
    PlanScope scope;
    if (!ScopeOf(session, options, scope, err)) return false;
    const NumberPlan plan =
        PlanNumbering(session.definition(), session.tree(), scope, options.plan.numbering);
    if (!plan.ok) {
      for (const NumberChange& t : plan.taken)
        err << kProgramName << ": number " << t.before << " is held by \"" << session.tree().label(t.record)
            << "\"\n";
      return Fail(err, "nothing was numbered: " + plan.message);
    }
    if (!plan.changes.empty()) ApplyNumberPlan(session, plan, "Number Services");
    std::string line = "Numbered: " + Plural(static_cast<std::size_t>(plan.numbered), "service", "services") +
                       ", " + Plural(plan.changes.size(), "number changed", "numbers changed");
    if (plan.cleared > 0) line += ", " + GroupedNumber(static_cast<std::size_t>(plan.cleared)) + " cleared";
    if (plan.moved > 0)
      line += ", " + Plural(static_cast<std::size_t>(plan.moved), "service", "services") +
              " moved off taken numbers";
    summaries.push_back(line);
    return true;
  };
  return RunEditAndWrite(options, options.operands[0], options.operands[1], edit, out, err);
}

int RunOrder(const CliOptions& options, std::ostream& out, std::ostream& err) {
  const std::string& referencePath = options.operands[1];
  const auto edit = [&](EditorSession& session, std::vector<std::string>& summaries) {
    PlanScope scope;
    if (!ScopeOf(session, options, scope, err)) return false;
    const ReferenceOrder reference = ReadReferenceFile(session.definition(), referencePath);
    if (!reference.ok)
      return Fail(err, "cannot read the reference \"" + referencePath + "\": " + reference.message);
    if (reference.entries.empty())
      return Fail(err, "the reference \"" + referencePath + "\" holds no numbered entry");
    const OrderPlan plan =
        PlanReferenceOrder(session.definition(), session.tree(), scope, reference, options.plan.order);
    if (!plan.ok) return Fail(err, "nothing was numbered: " + plan.message);
    for (const std::size_t e : plan.unmatchedEntries) {
      const ReferenceEntry& entry = reference.entries[e];
      err << kProgramName << ": " << reference.name << ":" << entry.line << ": no service for "
          << entry.number << " \"" << entry.name << "\"";
      if (entry.sid >= 0) err << " (" << entry.onid << "-" << entry.tsid << "-" << entry.sid << ")";
      err << "\n";
    }
    const std::size_t entries = reference.entries.size();
    const double unmatchedPercent = 100.0 * static_cast<double>(plan.unmatchedEntries.size()) / entries;
    summaries.push_back("Matched: " + GroupedNumber(static_cast<std::size_t>(plan.matchedByIds)) +
                        " by ids, " + GroupedNumber(static_cast<std::size_t>(plan.matchedByName)) +
                        " by name; unmatched: " + GroupedNumber(plan.unmatchedEntries.size()) + " of " +
                        GroupedNumber(entries) + " entries; not in the reference: " +
                        Plural(plan.unlisted.size(), "service", "services"));
    if (unmatchedPercent > options.plan.maxUnmatchedPercent) {
      for (const std::string& s : summaries) out << s << "\n";
      return Fail(err, "nothing was written: " + GroupedNumber(plan.unmatchedEntries.size()) + " of " +
                           GroupedNumber(entries) + " entries are unmatched, more than " +
                           std::to_string(static_cast<int>(options.plan.maxUnmatchedPercent)) + "%");
    }
    if (!plan.changes.empty()) ApplyNumberPlan(session, plan, "Apply Reference Order");
    summaries.push_back("Numbered: " + Plural(plan.changes.size(), "number changed", "numbers changed"));
    return true;
  };
  return RunEditAndWrite(options, options.operands[0], options.operands[2], edit, out, err);
}

int RunStats(const CliOptions& options, std::ostream& out, std::ostream& err) {
  return RunOnDocument(
      options, options.operands[0],
      [&](EditorSession& session) {
        std::vector<PlanStatistics> stats =
            ComputeStatistics(session.definition(), session.tree(), StatisticsLevel::Transponder);
        const DeliveryFamily only = kFamilyOf[static_cast<int>(options.confDelivery)];
        if (only != DeliveryFamily::None) {
          const BroadcastChain chain = FindBroadcastChain(session.definition(), only);
          std::erase_if(stats, [&](const PlanStatistics& s) { return s.node.node != chain.node; });
        }
        out << (options.plan.json ? StatisticsJson(stats) : StatisticsText(stats));
        out.flush();
        return out ? kExitOk : kExitFailure;
      },
      err);
}

}  // namespace tavrenol::cli
