#include "quality/CompareCommands.h"

#include <algorithm>
#include <memory>
#include <set>

#include "session/EditSteps.h"
#include "session/EditorSession.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

bool InDocument(const RecordTree& tree, const RecordNode* r) {
  return r && tree.rowOf(r) >= 0;
}

// The place of a record among its parent's records in its own document.
std::size_t PlaceOf(const RecordNode& r, const RecordList& siblings) {
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == &r) return i;
  return siblings.size();
}

class TakeOver {
 public:
  TakeOver(EditorSession& session, const Comparison& c)
      : session_(session),
        tree_(session.tree()),
        d_(session.definition()),
        c_(c),
        step_(std::make_unique<CompositeStep>(TR_TEXT("Quality", "Take Over Change"),
                                              RecordParent(d_.rootTables.front().node))) {}

  bool entry(std::size_t index) {
    if (index >= c_.entries.size()) return false;
    const CompareEntry& e = c_.entries[index];
    if (e.has(ChangeKind::Added)) return added(index);
    if (e.has(ChangeKind::Removed)) return removed(e);
    if (!InDocument(tree_, e.first) || !e.second) return false;
    RecordNode* record = const_cast<RecordNode*>(e.first);
    bool done = false;
    const int numberField = d_.fieldWithRole(record->table(), FieldRole::ChannelNumber);
    const bool byField = numberField >= 0 && e.has(ChangeKind::Renumbered) && numberFieldUsed(e, numberField);
    if (!e.fields.empty() || byField) {
      FieldTexts after = record->texts();
      for (const FieldDifference& f : e.fields) copyField(after, *e.second, f.field);
      if (byField) copyField(after, *e.second, numberField);
      done |= add(std::make_unique<TextsStep>(TR_TEXT("Quality", "Modify"), record, record->texts(), after,
                                              StepFocus::List));
    }
    const bool reorder = e.has(ChangeKind::Renumbered) && !byField;
    if (e.has(ChangeKind::Moved) || reorder) {
      const RecordNode* home = e.parent >= 0 ? c_.entries[std::size_t(e.parent)].first : nullptr;
      if (!InDocument(tree_, home)) return false;
      RecordNode* destination = const_cast<RecordNode*>(home);
      const RecordParent source = tree_.parentOf(record);
      const std::size_t others =
          destination->children().size() - (source == RecordParent(destination) ? 1 : 0);
      const RecordNode* theirs = e.second->parentRecord();
      const std::size_t place = theirs ? PlaceOf(*e.second, theirs->children()) : others;
      done |= add(std::make_unique<MoveStep>(TR_TEXT("Quality", "Move"), std::vector<RecordNode*>{record},
                                             source, RecordParent(destination), std::min(place, others),
                                             StepFocus::List));
    }
    return done;
  }

  void finish() {
    if (!step_->empty()) session_.applyStep(std::move(step_));
  }

 private:
  bool numberFieldUsed(const CompareEntry& e, int field) const {
    const auto k = static_cast<std::size_t>(field);
    auto used = [&](const RecordNode* r) { return r && k < r->texts().size() && r->texts()[k] != "0"; };
    return used(e.first) || used(e.second);
  }

  static void copyField(FieldTexts& texts, const RecordNode& from, int field) {
    const auto k = static_cast<std::size_t>(field);
    if (k < texts.size() && k < from.texts().size()) texts[k] = from.texts()[k];
  }

  bool add(std::unique_ptr<UndoStep> part) { return step_->add(tree_, session_, std::move(part)); }

  bool added(std::size_t index) {
    // A record whose parent the document lacks comes with that parent.
    std::size_t top = index;
    while (c_.entries[top].parent >= 0 && !c_.entries[std::size_t(c_.entries[top].parent)].first)
      top = std::size_t(c_.entries[top].parent);
    const CompareEntry& e = c_.entries[top];
    if (!e.second || e.first) return false;
    if (!inserted_.insert(e.second).second) return true;
    RecordParent parent(e.system);
    if (e.parent >= 0) {
      const RecordNode* home = c_.entries[std::size_t(e.parent)].first;
      if (!InDocument(tree_, home)) return false;
      parent = RecordParent(const_cast<RecordNode*>(home));
    }
    std::vector<std::unique_ptr<RecordNode>> copies;
    copies.push_back(RecordTree::copyRecord(*e.second));
    RecordNode* copy = copies.front().get();
    const StepFocus focus = parent.node ? StepFocus::Tree : StepFocus::List;
    if (!add(
            std::make_unique<InsertStep>(TR_TEXT("Quality", "Add"), tree_, parent, std::move(copies), focus)))
      return false;
    step_->goneAfterRevert(copy);
    // Where the second document has it, as far as the document's records reach.
    if (c_.second) {
      const std::size_t others = tree_.children(parent).size() - 1;
      const std::size_t place =
          std::min(PlaceOf(*e.second, c_.second->children(c_.second->parentOf(e.second))), others);
      if (place < others)
        add(std::make_unique<MoveStep>(TR_TEXT("Quality", "Move"), std::vector<RecordNode*>{copy}, parent,
                                       parent, place, focus));
    }
    return true;
  }

  bool removed(const CompareEntry& e) {
    if (!InDocument(tree_, e.first)) return false;
    RecordNode* record = const_cast<RecordNode*>(e.first);
    const RecordParent parent = tree_.parentOf(record);
    // The current node must not stay on a record that leaves.
    const RecordNode* current = session_.currentNode().record;
    if (current && RecordTree::isWithin(current, record))
      session_.selectNode(parent.record ? parent : RecordParent(d_.rootTables.front().node));
    step_->goneAfterApply(record);
    return add(std::make_unique<RemoveStep>(TR_TEXT("Quality", "Remove"), parent,
                                            std::vector<RecordNode*>{record}, StepFocus::List));
  }

  EditorSession& session_;
  RecordTree& tree_;
  const DataDefinition& d_;
  const Comparison& c_;
  std::unique_ptr<CompositeStep> step_;
  std::set<const RecordNode*> inserted_;
};

}  // namespace

TakeOverReport TakeOverChanges(EditorSession& session, const Comparison& comparison,
                               const std::vector<std::size_t>& indices) {
  TakeOverReport report;
  if (session.definition().rootTables.empty()) return report;
  TakeOver takeOver(session, comparison);
  // A record added or removed whole takes the entries below it along.
  std::set<std::size_t> whole;
  for (const std::size_t i : indices) {
    if (i >= comparison.entries.size()) {
      ++report.refused;
      continue;
    }
    const CompareEntry& e = comparison.entries[i];
    if (e.kinds == 0) continue;
    bool covered = false;
    for (int p = e.parent; p >= 0 && !covered; p = comparison.entries[std::size_t(p)].parent)
      covered = whole.count(std::size_t(p)) > 0;
    if (covered) continue;
    if (e.has(ChangeKind::Added) || e.has(ChangeKind::Removed)) whole.insert(i);
    if (takeOver.entry(i))
      ++report.taken;
    else
      ++report.refused;
  }
  takeOver.finish();
  return report;
}

}  // namespace tavrenol
