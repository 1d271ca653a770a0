#include "session/QualityCommands.h"

#include <algorithm>

#include "session/EditorSession.h"

namespace tavrenol {
namespace {

bool IsWithin(const RecordNode* record, const RecordNode* ancestor) {
  for (const RecordNode* r = record; r; r = r->parentRecord())
    if (r == ancestor) return true;
  return false;
}

}  // namespace

bool ConfirmSave(EditorSession& session) {
  const std::vector<Problem> problems = Validate(session.definition(), session.tree());
  if (problems.empty()) return true;
  return session.host().showProblems(problems, true) == ProblemsAnswer::SaveAnyway;
}

void CommandCheckDatabase(EditorSession& session) {
  if (!session.hasTemplate()) {
    session.showMessage("No valid template!");
    return;
  }
  const std::vector<Problem> problems = Validate(session.definition(), session.tree());
  if (problems.empty()) {
    session.showMessage(kMsgNoProblems, MessageIcon::Information);
    return;
  }
  session.host().showProblems(problems, false);
}

bool RevealRecord(EditorSession& session, const RecordPath& path) {
  RecordTree& tree = session.tree();
  RecordNode* record = RecordAt(tree, path);
  if (!record) return false;
  const RecordParent parent = tree.parentOf(record);
  // Expand from the top down: the outline above the root table, then each record.
  std::vector<RecordParent> chain;
  for (RecordNode* r = parent.record; r; r = r->parentRecord()) chain.push_back(RecordParent(r));
  const OutlineNode* top = record->rootNode();
  for (RecordNode* r = record; r && !top; r = r->parentRecord()) top = r->rootNode();
  for (const OutlineNode* n = top; n; n = n->parent) chain.push_back(RecordParent(n));
  std::reverse(chain.begin(), chain.end());
  for (const RecordParent& node : chain) session.expandNode(node);
  if (tree.shownInTree(record)) {
    session.selectNode(RecordParent(record));
    return true;
  }
  session.selectNode(parent);
  session.host().listSelectionChanged({static_cast<int>(tree.rowOf(record))});
  return true;
}

RemovalReport RemoveSelectedDuplicates(EditorSession& session,
                                       const std::vector<DuplicateRemoval>& removals) {
  RecordTree& tree = session.tree();
  // When the current node goes, the record kept in the stead of the
  // outermost record going takes its place. Records inside a removed one are
  // copied, so this is settled before anything moves.
  const RecordNode* current = session.currentNode().record;
  const DuplicateRemoval* outer = nullptr;
  int outerDepth = 0;
  for (const DuplicateRemoval& r : removals) {
    if (!current || !r.remove || !r.keep || !IsWithin(current, r.remove)) continue;
    int depth = 0;
    for (const RecordNode* p = r.remove->parentRecord(); p; p = p->parentRecord()) ++depth;
    if (!outer || depth < outerDepth) {
      outer = &r;
      outerDepth = depth;
    }
  }
  RecordParent after;
  if (outer) {
    const bool keepGoes = std::any_of(removals.begin(), removals.end(),
                                      [&](const DuplicateRemoval& r) { return r.remove == outer->keep; });
    after = keepGoes ? tree.parentOf(outer->remove) : RecordParent(outer->keep);
  }
  const RemovalReport report = RemoveDuplicates(tree, removals);
  if (report.removed == 0) return report;
  session.host().treeChanged();
  if (after.valid()) session.selectNode(after);
  session.setStatusText("Removed duplicate records: " + std::to_string(report.removed));
  return report;
}

MergeCounts ApplyMergePlan(EditorSession& session, const MergePlan& plan) {
  RecordTree& tree = session.tree();
  const RecordNode* current = session.currentNode().record;
  RecordNode* satellite = nullptr;
  bool currentGoes = false;
  for (const SatelliteMerge& m : plan.satellites)
    for (RecordNode* tp : m.removed)
      if (current && IsWithin(current, tp)) {
        currentGoes = true;
        satellite = m.existing;
      }
  const MergeCounts counts = ApplyMerge(tree, plan);
  if (!counts.any()) return counts;
  session.host().treeChanged();
  if (currentGoes && satellite) session.selectNode(RecordParent(satellite));
  session.setStatusText("Merged: " + SummarizeMerge(counts));
  return counts;
}

void CommandMergeList(EditorSession& session) {
  if (!session.hasTemplate()) {
    session.showMessage("No valid template!");
    return;
  }
  FileDialogOptions o;
  o.defaultExtension = "xml";
  o.initialName = "satellites";
  o.filter = kMergeListFilter;
  o.hideReadOnly = true;
  const auto chosen = session.host().chooseOpenFile(o);
  if (!chosen) return;
  const std::string path = *chosen;
  // A list that cannot be read is said once, before any preview.
  const MergePlan first = PlanMerge(session.definition(), session.tree(), path);
  if (!first.ok) {
    session.showMessage(first.message);
    return;
  }
  const auto options = session.host().reviewMerge(path, MergeOptions{}, [&](const MergeOptions& changed) {
    return PlanMerge(session.definition(), session.tree(), path, changed);
  });
  if (!options) return;
  const MergePlan plan = PlanMerge(session.definition(), session.tree(), path, *options);
  if (!plan.ok) {
    session.showMessage(plan.message);
    return;
  }
  if (!plan.counts.any()) {
    session.showMessage(kMsgNothingToMerge, MessageIcon::Information);
    return;
  }
  ApplyMergePlan(session, plan);
}

}  // namespace tavrenol
