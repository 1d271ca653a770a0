#include "quality/QualityCommands.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "exchange/FileKinds.h"
#include "session/EditSteps.h"
#include "session/EditorSession.h"
#include "translation/Texts.h"

namespace tavrenol {

bool ConfirmSave(const EditorSession& session, QualityHost& host) {
  const std::vector<Problem> problems = Validate(session.definition(), session.tree());
  if (problems.empty()) return true;
  return host.showProblems(problems, true) == ProblemsAnswer::SaveAnyway;
}

void InstallSaveGuard(EditorSession& session, QualityHost& host) {
  session.setSaveGuard([&session, &host] { return ConfirmSave(session, host); });
}

void CommandCheckDatabase(EditorSession& session, QualityHost& host) {
  if (!session.hasTemplate()) {
    session.showMessage(TR_TEXT("Quality", "No valid template!"));
    return;
  }
  std::vector<Problem> problems = Validate(session.definition(), session.tree());
  for (Problem& p : NumberProblems(session.definition(), session.tree())) problems.push_back(std::move(p));
  if (problems.empty()) {
    session.showMessage(Translated("Quality", kMsgNoProblems), MessageIcon::Information);
    return;
  }
  host.showProblems(problems, false);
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

namespace {

// How deep a record lies: 0 for a record of a root table.
int DepthOf(const RecordNode* r) {
  int depth = 0;
  for (const RecordNode* p = r->parentRecord(); p; p = p->parentRecord()) ++depth;
  return depth;
}

RecordParent Home(const EditorSession& session) {
  return RecordParent(session.definition().rootTables.front().node);
}

}  // namespace

RemovalReport RemoveSelectedDuplicates(EditorSession& session,
                                       const std::vector<DuplicateRemoval>& removals) {
  RemovalReport report;
  RecordTree& tree = session.tree();
  if (session.definition().rootTables.empty()) return report;
  std::vector<DuplicateRemoval> ordered;
  for (const DuplicateRemoval& r : removals)
    if (r.keep && r.remove) ordered.push_back(r);
  // Deepest first, so that every record still stands where it was found.
  std::stable_sort(ordered.begin(), ordered.end(), [](const DuplicateRemoval& a, const DuplicateRemoval& b) {
    return DepthOf(a.remove) > DepthOf(b.remove);
  });
  const RecordNode* current = session.currentNode().record;
  RecordParent after;
  auto step = std::make_unique<CompositeStep>(TR_TEXT("Quality", "Remove Duplicates"), Home(session));
  for (const DuplicateRemoval& r : ordered) {
    if (!RemovalStands(tree, r)) continue;
    const RecordParent parent = tree.parentOf(r.remove);
    // The very child records move (they keep their own children), so a
    // current node among them stays valid.
    std::vector<RecordNode*> children;
    for (const std::unique_ptr<RecordNode>& c : r.remove->children()) children.push_back(c.get());
    if (!children.empty()) {
      const std::size_t end = r.keep->children().size();
      if (!step->add(tree, session,
                     std::make_unique<MoveStep>(TR_TEXT("Quality", "Move"), children, RecordParent(r.remove),
                                                RecordParent(r.keep), end, StepFocus::Tree)))
        continue;
      report.moved += static_cast<int>(children.size());
    }
    if (current == r.remove) after = RecordParent(r.keep);
    step->goneAfterApply(r.remove);
    if (current == r.remove) session.selectNode(after);
    if (!step->add(tree, session,
                   std::make_unique<RemoveStep>(TR_TEXT("Quality", "Remove"), parent,
                                                std::vector<RecordNode*>{r.remove}, StepFocus::Tree)))
      continue;
    ++report.removed;
  }
  if (step->empty()) return report;
  session.applyStep(std::move(step));
  if (after.valid()) session.selectNode(after);
  session.setStatusText(
      FillText(TR_TEXT("Quality", "Removed duplicate records: %1"), {std::to_string(report.removed)}));
  return report;
}

MergeCounts ApplyMergePlan(EditorSession& session, const MergePlan& plan) {
  MergeCounts done;
  RecordTree& tree = session.tree();
  const DataDefinition& def = session.definition();
  if (!plan.ok || !plan.list || def.rootTables.empty()) return done;
  const RecordParent root = Home(session);
  auto step = std::make_unique<CompositeStep>(TR_TEXT("Quality", "Merge Satellite List"), root);
  // A current transponder that the merge removes gives way to its satellite.
  const RecordNode* current = session.currentNode().record;
  for (const SatelliteMerge& m : plan.satellites)
    for (RecordNode* tp : m.removed)
      if (current && RecordTree::isWithin(current, tp)) session.selectNode(RecordParent(m.existing));

  for (const SatelliteMerge& m : plan.satellites) {
    RecordNode* satellite = m.existing;
    if (!satellite) {
      std::vector<std::unique_ptr<RecordNode>> made;
      made.push_back(tree.makeRecord(m.listed->table(), m.listed->texts()));
      if (!made.front()) continue;
      satellite = made.front().get();
      if (!step->add(tree, session,
                     std::make_unique<InsertStep>(TR_TEXT("Quality", "Add"), tree, root, std::move(made),
                                                  StepFocus::Tree)))
        continue;
      step->goneAfterRevert(satellite);
      ++done.satellitesAdded;
    } else if (!m.fields.empty()) {
      FieldTexts after = satellite->texts();
      for (const FieldChange& c : m.fields) after[static_cast<std::size_t>(c.field)] = c.after;
      if (step->add(tree, session,
                    std::make_unique<TextsStep>(TR_TEXT("Quality", "Modify"), satellite, satellite->texts(),
                                                after, StepFocus::Tree)))
        ++done.satellitesChanged;
    }
    for (const TransponderChange& c : m.changed) {
      FieldTexts after = c.record->texts();
      for (const FieldChange& f : c.fields) after[static_cast<std::size_t>(f.field)] = f.after;
      if (step->add(tree, session,
                    std::make_unique<TextsStep>(TR_TEXT("Quality", "Modify"), c.record, c.record->texts(),
                                                after, StepFocus::Tree)))
        ++done.transpondersChanged;
    }
    if (!m.added.empty()) {
      std::vector<std::unique_ptr<RecordNode>> copies;
      for (const RecordNode* tp : m.added) copies.push_back(RecordTree::copyRecord(*tp));
      std::vector<RecordNode*> added;
      for (const auto& c : copies) added.push_back(c.get());
      const int n = static_cast<int>(copies.size());
      if (step->add(tree, session,
                    std::make_unique<InsertStep>(TR_TEXT("Quality", "Add"), tree, RecordParent(satellite),
                                                 std::move(copies), StepFocus::Tree))) {
        done.transpondersAdded += n;
        if (m.existing)
          for (RecordNode* a : added) step->goneAfterRevert(a);
      }
    }
    if (!m.removed.empty()) {
      for (RecordNode* tp : m.removed) step->goneAfterApply(tp);
      if (step->add(tree, session,
                    std::make_unique<RemoveStep>(TR_TEXT("Quality", "Remove"), RecordParent(satellite),
                                                 m.removed, StepFocus::Tree)))
        done.transpondersRemoved += static_cast<int>(m.removed.size());
    }
  }
  done.skipped = plan.counts.skipped;
  if (step->empty()) return done;
  session.applyStep(std::move(step));
  session.setStatusText(FillText(TR_TEXT("Quality", "Merged: %1"), {SummarizeMerge(done)}));
  return done;
}

void CommandMergeList(EditorSession& session, QualityHost& host) {
  if (!session.hasTemplate()) {
    session.showMessage(TR_TEXT("Quality", "No valid template!"));
    return;
  }
  FileDialogOptions o;
  o.defaultExtension = "xml";
  o.initialName = "satellites";
  o.filter = DialogFilter({FileKind::XmlList, FileKind::IniList});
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
  const auto options = host.reviewMerge(path, MergeOptions{}, [&](const MergeOptions& changed) {
    return PlanMerge(session.definition(), session.tree(), path, changed);
  });
  if (!options) return;
  const MergePlan plan = PlanMerge(session.definition(), session.tree(), path, *options);
  if (!plan.ok) {
    session.showMessage(plan.message);
    return;
  }
  if (!plan.counts.any()) {
    session.showMessage(Translated("Quality", kMsgNothingToMerge), MessageIcon::Information);
    return;
  }
  ApplyMergePlan(session, plan);
}

}  // namespace tavrenol
