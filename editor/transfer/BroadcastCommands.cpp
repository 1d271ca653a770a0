#include "transfer/BroadcastCommands.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "exchange/FileKinds.h"
#include "model/TextRules.h"
#include "session/EditSteps.h"
#include "session/EditorSession.h"
#include "translation/Texts.h"

namespace tavrenol {

std::string ScanTableFilter() {
  return DialogFilter({FileKind::ChannelScan});
}

std::string ChannelListFilter() {
  return DialogFilter({FileKind::VdrChannels, FileKind::Dvbv5, FileKind::ZapList});
}

BroadcastImportPlan PlanBroadcastImport(const DataDefinition& definition, const RecordTree& tree,
                                        const std::vector<std::string>& paths,
                                        const BroadcastImportOptions& options) {
  BroadcastImportPlan plan;
  if (!tree.attached() || definition.rootTables.empty()) {
    plan.message = TR_TEXT("Quality", "No template is loaded.");
    return plan;
  }
  auto scratch = std::make_shared<RecordTree>(definition);
  for (const RootTableEntry& root : definition.rootTables) {
    std::vector<RecordTree::Placement> copies;
    for (const auto& r : tree.children(root.node))
      copies.push_back({copies.size(), RecordTree::copyRecord(*r)});
    if (!copies.empty() && !scratch->putRecords(root.node, copies)) {
      plan.message = TR_TEXT("Quality", "The open records could not be copied.");
      return plan;
    }
  }
  for (const std::string& path : paths) {
    const BroadcastList list = ReadBroadcastList(path, BroadcastEntryLimit(definition));
    const BroadcastImportResult r = ImportBroadcastList(definition, *scratch, list, options);
    if (!r.imported) {
      plan.message = r.message;
      return plan;
    }
    plan.counts += r.counts;
    for (const LeftOutLine& l : r.leftOut) plan.leftOut.push_back({list.name, l.line, l.reason});
    for (const LeftOutLine& l : r.repeats) plan.repeats.push_back({list.name, l.line, l.reason});
    plan.renamed.insert(plan.renamed.end(), r.renamed.begin(), r.renamed.end());
    for (const NotKept& n : ListValuesNotKept(definition, list)) {
      auto same = std::find_if(plan.notKept.begin(), plan.notKept.end(),
                               [&n](const NotKept& m) { return m.what == n.what; });
      if (same == plan.notKept.end())
        plan.notKept.push_back(n);
      else
        same->records += n.records;
    }
  }
  plan.scratch = std::move(scratch);
  plan.ok = true;
  return plan;
}

std::string SummarizeBroadcastImport(const BroadcastImportCounts& c) {
  // Each count a phrase of its own, so that each noun agrees with its number.
  std::string text =
      FillText(TR_TEXT("Quality", "%1, %2 (%3), %4 (%5)", "import summary: the counted phrases"),
               {TR_TEXT("Quality", "%Ln delivery record(s)", nullptr, c.deliveryAdded),
                TR_TEXT("Quality", "%Ln transponder(s)", nullptr, c.transpondersAdded),
                TR_TEXT("Quality", "%Ln found", "transponders already there", c.transpondersFound),
                TR_TEXT("Quality", "%Ln service(s)", nullptr, c.servicesAdded),
                TR_TEXT("Quality", "%Ln updated", "services already there", c.servicesUpdated)});
  if (const int repeats = c.transponderRepeats + c.serviceRepeats; repeats > 0)
    text += TR_TEXT("Quality", "; %Ln entr(y|ies) repeat(s|) an earlier one", nullptr, repeats);
  return text;
}

std::string NotKeptTail(const std::vector<NotKept>& notKept) {
  if (notKept.empty()) return {};
  return FillText(TR_TEXT("Quality", "; not kept: %1"), {DescribeNotKept(notKept)});
}

std::string DescribeLeftOut(const BroadcastLeftOut& l) {
  return l.file + (l.line > 0 ? ":" + std::to_string(l.line) : std::string()) + ": " + l.reason;
}

namespace {

std::string LeftOutTail(std::size_t n) {
  if (n == 0) return {};
  const int lines = static_cast<int>(std::min<std::size_t>(n, INT_MAX));
  return TR_TEXT("Quality", "; %Ln line(s) left out", nullptr, lines);
}

// The import only appends records and rewrites texts, so the copy's records
// pair with the open ones by position; what lies beyond is new.
void AddDifferences(RecordTree& tree, EditorSession& session, CompositeStep& step, RecordParent open,
                    const RecordTree& scratch, RecordParent copy, bool& changed) {
  const RecordList& mine = tree.children(open);
  const RecordList& theirs = scratch.children(copy);
  const std::size_t kept = mine.size();
  for (std::size_t i = 0; i < kept && i < theirs.size(); ++i) {
    RecordNode* record = mine[i].get();
    RecordNode* listed = theirs[i].get();
    if (record->texts() != listed->texts() &&
        step.add(tree, session,
                 std::make_unique<TextsStep>(TR_TEXT("Quality", "Modify"), record, record->texts(),
                                             listed->texts(), StepFocus::Tree)))
      changed = true;
    if (!listed->children().empty())
      AddDifferences(tree, session, step, RecordParent(record), scratch, RecordParent(listed), changed);
  }
  if (theirs.size() <= kept) return;
  std::vector<std::unique_ptr<RecordNode>> copies;
  for (std::size_t i = kept; i < theirs.size(); ++i) copies.push_back(RecordTree::copyRecord(*theirs[i]));
  std::vector<RecordNode*> added;
  for (const auto& c : copies) added.push_back(c.get());
  if (!step.add(tree, session,
                std::make_unique<InsertStep>(TR_TEXT("Quality", "Add"), tree, open, std::move(copies),
                                             StepFocus::Tree)))
    return;
  for (RecordNode* a : added) step.goneAfterRevert(a);
  changed = true;
}

}  // namespace

bool ApplyBroadcastImport(EditorSession& session, const BroadcastImportPlan& plan) {
  const DataDefinition& def = session.definition();
  if (!plan.ok || !plan.scratch || def.rootTables.empty()) return false;
  RecordTree& tree = session.tree();
  auto step = std::make_unique<CompositeStep>(TR_TEXT("Quality", "Import"),
                                              RecordParent(def.rootTables.front().node));
  bool changed = false;
  for (const RootTableEntry& root : def.rootTables)
    AddDifferences(tree, session, *step, root.node, *plan.scratch, root.node, changed);
  if (!changed || step->empty()) return false;
  session.applyStep(std::move(step));
  session.setStatusText(FillText(
      TR_TEXT("Quality", "Imported: %1%2"),
      {SummarizeBroadcastImport(plan.counts), NotKeptTail(plan.notKept) + LeftOutTail(plan.leftOut.size())}));
  return true;
}

BroadcastImportPlan CommandImportBroadcast(EditorSession& session, const std::vector<std::string>& paths) {
  if (!session.hasTemplate()) {
    session.showMessage(TR_TEXT("Quality", "No valid template!"));
    return {};
  }
  if (paths.empty()) return {};
  BroadcastImportPlan plan = PlanBroadcastImport(session.definition(), session.tree(), paths);
  if (!plan.ok) {
    session.showMessage(plan.message);
    return plan;
  }
  // The preview: what comes in, and the first of the lines that do not.
  constexpr std::size_t kShown = 12;
  std::string text = FillText(
      TR_TEXT("Quality", "Import %1%2?"),
      {SummarizeBroadcastImport(plan.counts), NotKeptTail(plan.notKept) + LeftOutTail(plan.leftOut.size())});
  // Names given apart and repeated entries first: they change what comes in.
  std::vector<std::string> lines = plan.renamed;
  for (std::size_t i = 0; i < plan.repeats.size() && i < kShown; ++i)
    lines.push_back(DescribeLeftOut(plan.repeats[i]));
  if (plan.repeats.size() > kShown) lines.push_back("...");
  for (std::size_t i = 0; i < plan.leftOut.size() && i < kShown; ++i)
    lines.push_back(DescribeLeftOut(plan.leftOut[i]));
  if (plan.leftOut.size() > kShown) lines.push_back("...");
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "\n\n" : "\n") + lines[i];
  if (!session.host().askYesNo(text, TR_TEXT("Quality", "Import"))) return plan;
  if (!ApplyBroadcastImport(session, plan))
    session.showMessage(Translated("Quality", kMsgBroadcastNothing), MessageIcon::Information);
  return plan;
}

bool CommandExportBroadcast(EditorSession& session, BroadcastFormat format) {
  return ExportChannelList(session, format);
}

}  // namespace tavrenol
