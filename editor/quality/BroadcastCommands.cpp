#include "quality/BroadcastCommands.h"

#include <utility>

#include "exchange/broadcast/BroadcastExport.h"
#include "model/TextRules.h"
#include "replacement/ReplacementFile.h"
#include "session/EditSteps.h"
#include "session/EditorSession.h"
#include "translation/Texts.h"

namespace tavrenol {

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
    plan.counts.deliveryAdded += r.counts.deliveryAdded;
    plan.counts.transpondersAdded += r.counts.transpondersAdded;
    plan.counts.transpondersFound += r.counts.transpondersFound;
    plan.counts.servicesAdded += r.counts.servicesAdded;
    plan.counts.servicesUpdated += r.counts.servicesUpdated;
    for (const LeftOutLine& l : r.leftOut) plan.leftOut.push_back({list.name, l.line, l.reason});
  }
  plan.scratch = std::move(scratch);
  plan.ok = true;
  return plan;
}

std::string SummarizeBroadcastImport(const BroadcastImportCounts& c) {
  return FillText(
      TR_TEXT("Quality", "%1 delivery records, %2 transponders (%3 found), %4 services (%5 updated)"),
      {std::to_string(c.deliveryAdded), std::to_string(c.transpondersAdded),
       std::to_string(c.transpondersFound), std::to_string(c.servicesAdded),
       std::to_string(c.servicesUpdated)});
}

std::string DescribeLeftOut(const BroadcastLeftOut& l) {
  return l.file + (l.line > 0 ? ":" + std::to_string(l.line) : std::string()) + ": " + l.reason;
}

namespace {

std::string LeftOutTail(std::size_t n) {
  if (n == 0) return {};
  return FillText(
      n == 1 ? TR_TEXT("Quality", "; %1 line left out") : TR_TEXT("Quality", "; %1 lines left out"),
      {std::to_string(n)});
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
  session.setStatusText(FillText(TR_TEXT("Quality", "Imported: %1%2"),
                                 {SummarizeBroadcastImport(plan.counts), LeftOutTail(plan.leftOut.size())}));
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
  std::string text = FillText(TR_TEXT("Quality", "Import %1%2?"),
                              {SummarizeBroadcastImport(plan.counts), LeftOutTail(plan.leftOut.size())});
  for (std::size_t i = 0; i < plan.leftOut.size() && i < kShown; ++i)
    text += (i == 0 ? "\n\n" : "\n") + DescribeLeftOut(plan.leftOut[i]);
  if (plan.leftOut.size() > kShown) text += "\n...";
  if (!session.host().askYesNo(text, TR_TEXT("Quality", "Import"))) return plan;
  if (!ApplyBroadcastImport(session, plan))
    session.showMessage(Translated("Quality", kMsgBroadcastNothing), MessageIcon::Information);
  return plan;
}

namespace {

struct Family {
  DeliveryFamily family;
  const char* written;  // the status after an export: count, format
};
constexpr Family kFamilies[] = {
    {DeliveryFamily::Satellite, TR_TEXT_NOOP("Quality", "Written: %1 satellite entries (%2)")},
    {DeliveryFamily::Terrestrial, TR_TEXT_NOOP("Quality", "Written: %1 terrestrial entries (%2)")},
    {DeliveryFamily::Cable, TR_TEXT_NOOP("Quality", "Written: %1 cable entries (%2)")}};

// The chain the node lies in: its outline node, or its records' root.
bool InChain(RecordParent node, const BroadcastChain& chain) {
  if (node.node) return node.node == chain.node;
  for (RecordNode* r = node.record; r; r = r->parentRecord())
    if (!r->parentRecord()) return r->rootNode() == chain.node;
  return false;
}

}  // namespace

std::size_t TranspondersWithoutServices(const RecordTree& tree, const BroadcastChain& chain) {
  std::size_t bare = 0;
  for (const auto& delivery : tree.children(chain.node))
    for (const auto& tp : delivery->children()) bare += tp->children().empty() ? 1 : 0;
  return bare;
}

bool CommandExportBroadcast(EditorSession& session, BroadcastFormat format) {
  if (!session.hasTemplate()) {
    session.showMessage(TR_TEXT("Quality", "No valid template!"));
    return false;
  }
  const DataDefinition& def = session.definition();
  const RecordTree& tree = session.tree();
  const Family* chosen = nullptr;
  std::vector<const Family*> holding;
  for (const Family& f : kFamilies) {
    const BroadcastChain chain = FindBroadcastChain(def, f.family);
    if (!chain.valid() || tree.children(chain.node).empty()) continue;
    holding.push_back(&f);
    if (InChain(session.currentNode(), chain)) chosen = &f;
  }
  if (!chosen && holding.size() == 1) chosen = holding.front();
  if (!chosen) {
    session.showMessage(holding.empty()
                            ? TR_TEXT("Quality", "No records of a delivery system to export.")
                            : TR_TEXT("Quality", "Select a node of the delivery system to export."));
    return false;
  }
  const BroadcastChain chain = FindBroadcastChain(def, chosen->family);
  if (format == BroadcastFormat::Vdr) {
    const std::size_t bare = TranspondersWithoutServices(tree, chain);
    if (bare > 0 &&
        !session.host().askYesNo(
            FillText(bare == 1 ? TR_TEXT("Quality",
                                         "%1 transponder without services cannot be written to a VDR "
                                         "channels.conf.\nWrite the rest?")
                               : TR_TEXT("Quality",
                                         "%1 transponders without services cannot be written to a VDR "
                                         "channels.conf.\nWrite the rest?"),
                     {GroupedNumber(bare)}),
            TR_TEXT("Quality", "Export")))
      return false;
  }
  FileDialogOptions o;
  o.defaultExtension = "conf";
  o.initialName = "channels";
  o.filter = kChannelListFilter;
  o.hideReadOnly = true;
  o.overwritePrompt = true;
  const auto path = session.host().chooseSaveFile(o);
  if (!path) return false;
  ReplacementFile replacement;
  if (!replacement.prepare(*path, ReplacementFile::Start::Empty)) {
    session.showMessage(FillText(TR_TEXT("Quality", "Failed to write the channel list \"%1\"\n%2"),
                                 {*path, replacement.error()}));
    return false;
  }
  const BroadcastExportResult r = ExportBroadcastList(def, tree, chosen->family, replacement.path(), format);
  if (!r.ok) {
    session.showMessage(
        FillText(TR_TEXT("Quality", "Failed to write the channel list \"%1\"\n%2"), {*path, r.message}));
    return false;
  }
  if (!replacement.commit()) {
    session.showMessage(FillText(TR_TEXT("Quality", "Failed to write the channel list \"%1\"\n%2"),
                                 {*path, replacement.error()}));
    return false;
  }
  session.setStatusText(
      FillText(Translated("Quality", chosen->written),
               {GroupedNumber(static_cast<std::size_t>(r.entries)), BroadcastFormatName(format)}));
  return true;
}

}  // namespace tavrenol
