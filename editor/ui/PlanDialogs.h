// The window's channel-plan dialogs: "Number from..." and "Apply Reference
// Order...", each a preview of the plan (quality/ChannelPlan.h) that changes
// as the options do and is applied as one undoable step, and the statistics
// panel that follows the tree's selection.
#pragma once

#include <QDialog>
#include <QDockWidget>
#include <vector>

#include "quality/ChannelPlan.h"
#include "session/ChannelPlanList.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTreeWidget;

namespace tavrenol {

class EditorSession;

// The delivery system a chain of the template stands for.
DeliveryFamily FamilyOfChain(const DataDefinition& definition, const BroadcastChain& chain);
// The services a plan command works on: the selected ones, else every
// service of the channel list's scope.
PlanScope PlanScopeOf(const DataDefinition& definition, const ChannelScope& channels,
                      const std::vector<RecordNode*>& selected);

class NumberDialog : public QDialog {
  Q_OBJECT

 public:
  NumberDialog(EditorSession& session, PlanScope scope, QWidget* parent = nullptr);

  NumberingOptions options() const;
  const NumberPlan& plan() const { return plan_; }
  // The preview: one row per service whose number changes (name, old, new).
  QTreeWidget* preview() const { return preview_; }
  QLabel* summary() const { return summary_; }
  // Plans again from the options shown.
  void replan();
  // OK: applies the plan as one step; a plan that cannot be applied keeps
  // the dialog open.
  void accept() override;

  QComboBox* actionBox() const { return action_; }
  QSpinBox* firstBox() const { return first_; }
  QSpinBox* stepBox() const { return step_; }
  QComboBox* orderBox() const { return order_; }
  QComboBox* groupsBox() const { return groups_; }
  QSpinBox* strideBox() const { return stride_; }
  QComboBox* takenBox() const { return taken_; }

 private:
  EditorSession& session_;
  PlanScope scope_;
  NumberPlan plan_;
  QComboBox* action_ = nullptr;
  QSpinBox* first_ = nullptr;
  QSpinBox* step_ = nullptr;
  QComboBox* order_ = nullptr;
  QComboBox* groups_ = nullptr;
  QSpinBox* stride_ = nullptr;
  QComboBox* taken_ = nullptr;
  QTreeWidget* preview_ = nullptr;
  QLabel* summary_ = nullptr;
};

class ReferenceOrderDialog : public QDialog {
  Q_OBJECT

 public:
  ReferenceOrderDialog(EditorSession& session, PlanScope scope, QWidget* parent = nullptr);

  // Reads the reference at path and plans; the preview says when it cannot.
  void load(const QString& path);
  OrderOptions options() const;
  const OrderPlan& plan() const { return plan_; }
  void replan();
  void accept() override;

  QLineEdit* pathBox() const { return path_; }
  QComboBox* numbersBox() const { return numbers_; }
  QSpinBox* firstBox() const { return first_; }
  QComboBox* unlistedBox() const { return unlisted_; }
  // Matched services (entry, service, by, old, new); the reference's entries
  // no service answers; the scope's services the reference does not name.
  QTreeWidget* matched() const { return matched_; }
  QTreeWidget* unmatchedEntries() const { return unmatchedEntries_; }
  QTreeWidget* unlisted() const { return unlistedList_; }
  QLabel* summary() const { return summary_; }

 private:
  void browse();

  EditorSession& session_;
  PlanScope scope_;
  ReferenceOrder reference_;
  OrderPlan plan_;
  QLineEdit* path_ = nullptr;
  QComboBox* numbers_ = nullptr;
  QSpinBox* first_ = nullptr;
  QComboBox* unlisted_ = nullptr;
  QTreeWidget* matched_ = nullptr;
  QTreeWidget* unmatchedEntries_ = nullptr;
  QTreeWidget* unlistedList_ = nullptr;
  QLabel* summary_ = nullptr;
};

// The counts of the node selected in the tree (a delivery system, delivery
// record or transponder) and of its children one level down, refreshed when
// the selection or the records change while it is shown.
class StatisticsPanel : public QDockWidget, private RecordTreeObserver {
  Q_OBJECT

 public:
  StatisticsPanel(EditorSession& session, QWidget* parent = nullptr);
  ~StatisticsPanel() override;
  void showNode(RecordParent node);
  // The records changed: counts again while shown.
  void refresh();
  QTreeWidget* table() const { return table_; }

 private:
  // A node of the records that go is never counted again.
  void recordsAboutToBeCleared() override { node_ = {}; }
  void treeAboutToBeReset() override { node_ = {}; }

  EditorSession& session_;
  RecordParent node_;
  QTreeWidget* table_ = nullptr;
};

}  // namespace tavrenol
