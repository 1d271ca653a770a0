#include "ui/QualityDialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

#include "quality/Duplicates.h"
#include "quality/QualityCommands.h"
#include "session/EditorSession.h"

namespace tavrenol {
namespace {

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

ProblemsAnswer RunProblemsDialog(QWidget* parent, const std::vector<Problem>& problems, bool beforeSave,
                                 const std::function<void(const RecordPath&)>& jump) {
  QDialog dialog(parent);
  dialog.setObjectName("problemsDialog");
  dialog.setWindowTitle(beforeSave ? "Problems Before Saving" : "Check Database");
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(
      new QLabel(QString::number(problems.size()) + (beforeSave ? " problems would make the saved image "
                                                                  "lose data. Double-click one to go to it."
                                                                : " problems. Double-click one to go to it."),
                 &dialog));
  auto* list = new QTreeWidget(&dialog);
  list->setObjectName("problemList");
  list->setRootIsDecorated(false);
  list->setHeaderLabels({"Table", "Record", "Field", "Problem"});
  for (std::size_t i = 0; i < problems.size(); ++i) {
    const Problem& p = problems[i];
    auto* item = new QTreeWidgetItem(
        {Text(p.table < 0 ? "Database" : p.tableName), Text(p.label), Text(p.fieldName), Text(p.message)});
    item->setData(0, Qt::UserRole, static_cast<int>(i));
    // Long problem texts (a capacity overflow names every count) are shown
    // whole: in full as the tooltip, and below the list for the current one.
    item->setToolTip(3, item->text(3));
    list->addTopLevelItem(item);
  }
  list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  auto* whole = new QLabel(&dialog);
  whole->setObjectName("problemText");
  whole->setWordWrap(true);
  whole->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QObject::connect(list, &QTreeWidget::currentItemChanged, whole,
                   [whole](QTreeWidgetItem* item) { whole->setText(item ? item->text(3) : QString()); });
  if (list->topLevelItemCount() > 0) list->setCurrentItem(list->topLevelItem(0));
  QObject::connect(list, &QTreeWidget::itemDoubleClicked, &dialog, [&](QTreeWidgetItem* item) {
    const Problem& p = problems[static_cast<std::size_t>(item->data(0, Qt::UserRole).toInt())];
    if (jump && p.path.valid()) jump(p.path);
  });
  layout->addWidget(list);
  layout->addWidget(whole);
  auto* buttons = new QDialogButtonBox(&dialog);
  if (beforeSave) {
    buttons->addButton(kSaveAnywayText, QDialogButtonBox::AcceptRole)->setObjectName("saveAnyway");
    buttons->addButton(QDialogButtonBox::Cancel);
  } else {
    buttons->addButton(QDialogButtonBox::Close);
  }
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.resize(720, 360);
  return dialog.exec() == QDialog::Accepted ? ProblemsAnswer::SaveAnyway : ProblemsAnswer::Cancel;
}

std::optional<MergeOptions> RunMergePreview(QWidget* parent, const std::string& path,
                                            const MergeOptions& options,
                                            const std::function<MergePlan(const MergeOptions&)>& plan) {
  QDialog dialog(parent);
  dialog.setObjectName("mergeDialog");
  dialog.setWindowTitle("Merge Satellite List");
  MergeOptions chosen = options;
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel("Merging " + Text(path), &dialog));
  auto* removeMissing = new QCheckBox(kRemoveMissingText, &dialog);
  removeMissing->setObjectName("removeMissing");
  removeMissing->setChecked(chosen.removeMissing);
  layout->addWidget(removeMissing);
  auto* summary = new QLabel(&dialog);
  summary->setObjectName("mergeSummary");
  layout->addWidget(summary);
  auto* preview = new QPlainTextEdit(&dialog);
  preview->setObjectName("mergePreview");
  preview->setReadOnly(true);
  layout->addWidget(preview);
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* merge = buttons->addButton("Merge", QDialogButtonBox::AcceptRole);
  merge->setObjectName("merge");
  buttons->addButton(QDialogButtonBox::Cancel);
  layout->addWidget(buttons);
  const auto refresh = [&] {
    const MergePlan p = plan(chosen);
    QString lines;
    for (const std::string& line : DescribeMerge(p)) lines += Text(line) + "\n";
    preview->setPlainText(lines.isEmpty() ? QString("The list changes nothing.") : lines);
    summary->setText(p.ok ? Text(SummarizeMerge(p)) : Text(p.message));
    merge->setEnabled(p.ok && p.counts.any());
  };
  QObject::connect(removeMissing, &QCheckBox::toggled, &dialog, [&](bool on) {
    chosen.removeMissing = on;
    refresh();
  });
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  refresh();
  dialog.resize(720, 480);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return chosen;
}

void RunDuplicatesDialog(QWidget* parent, EditorSession& session) {
  QDialog dialog(parent);
  dialog.setObjectName("duplicatesDialog");
  dialog.setWindowTitle("Find Duplicates");
  auto* layout = new QVBoxLayout(&dialog);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel("Frequency tolerance:", &dialog));
  auto* tolerance = new QDoubleSpinBox(&dialog);
  tolerance->setObjectName("tolerance");
  tolerance->setRange(0, 100);
  tolerance->setDecimals(3);
  tolerance->setSuffix(" MHz");
  tolerance->setValue(kDefaultToleranceMHz);
  row->addWidget(tolerance);
  row->addStretch();
  layout->addLayout(row);
  auto* list = new QTreeWidget(&dialog);
  list->setObjectName("duplicateList");
  list->setHeaderLabels({"Record", "Duplicates it by"});
  layout->addWidget(list);
  auto* count = new QLabel(&dialog);
  count->setObjectName("duplicateCount");
  layout->addWidget(count);
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* remove = buttons->addButton(kRemoveDuplicatesText, QDialogButtonBox::ActionRole);
  remove->setObjectName("removeDuplicates");
  buttons->addButton(QDialogButtonBox::Close);
  layout->addWidget(buttons);

  std::vector<DuplicateRemoval> found;  // by the item's index
  const auto ticked = [&] {
    std::vector<DuplicateRemoval> out;
    for (int g = 0; g < list->topLevelItemCount(); ++g) {
      QTreeWidgetItem* group = list->topLevelItem(g);
      for (int d = 0; d < group->childCount(); ++d) {
        QTreeWidgetItem* item = group->child(d);
        if (item->checkState(0) == Qt::Checked)
          out.push_back(found[static_cast<std::size_t>(item->data(0, Qt::UserRole).toInt())]);
      }
    }
    return out;
  };
  const auto showCount = [&] {
    const int n = CountRemovals(session.tree(), ticked());
    count->setText(QString::number(n) + (n == 1 ? " record goes." : " records go."));
    remove->setEnabled(n > 0);
  };
  const auto find = [&] {
    list->clear();
    found.clear();
    const RecordTree& tree = session.tree();
    for (const DuplicateGroup& g : FindDuplicates(session.definition(), tree, tolerance->value())) {
      auto* group =
          new QTreeWidgetItem({Text(session.definition().tables[static_cast<std::size_t>(g.table)].name +
                                    " \"" + tree.label(g.first) + "\" (kept)"),
                               QString()});
      for (std::size_t i = 0; i < g.duplicates.size(); ++i) {
        auto* item = new QTreeWidgetItem(
            {Text(tree.label(g.duplicates[i])), Text(DescribeRule(g.rules[i], tolerance->value()))});
        item->setCheckState(0, Qt::Checked);
        item->setData(0, Qt::UserRole, static_cast<int>(found.size()));
        found.push_back({g.first, g.duplicates[i]});
        group->addChild(item);
      }
      list->addTopLevelItem(group);
      group->setExpanded(true);
    }
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    showCount();
  };
  QObject::connect(tolerance, &QDoubleSpinBox::valueChanged, &dialog, [&] { find(); });
  QObject::connect(list, &QTreeWidget::itemChanged, &dialog, [&] { showCount(); });
  QObject::connect(remove, &QPushButton::clicked, &dialog, [&] {
    RemoveSelectedDuplicates(session, ticked());
    // The moved children may repeat among their new siblings: found again.
    find();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  find();
  dialog.resize(640, 420);
  dialog.exec();
}

}  // namespace tavrenol
