#include "ui/QualityDialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "quality/DuplicateReview.h"
#include "quality/MergeChecklist.h"
#include "quality/QualityCommands.h"
#include "session/EditorSession.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

// Calls back after each resize of the watched widget.
class ResizeWatch : public QObject {
 public:
  ResizeWatch(QWidget* watched, std::function<void()> resized)
      : QObject(watched), resized_(std::move(resized)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) resized_();
    return false;
  }

 private:
  std::function<void()> resized_;
};

// The dialogs' own texts go to the translators under one context.
QString Tr(const char* source) {
  return QCoreApplication::translate("QualityDialogs", source);
}

}  // namespace

ProblemsAnswer RunProblemsDialog(QWidget* parent, const std::vector<Problem>& problems, bool beforeSave,
                                 const std::function<void(const RecordPath&)>& jump) {
  QDialog dialog(parent);
  dialog.setObjectName("problemsDialog");
  dialog.setWindowTitle(beforeSave ? QCoreApplication::translate("QualityDialogs", "Problems Before Saving")
                                   : QCoreApplication::translate("QualityDialogs", "Check Database"));
  auto* layout = new QVBoxLayout(&dialog);
  const int found = static_cast<int>(problems.size());
  const QString intro =
      Text(beforeSave
               ? TR_TEXT("QualityDialogs",
                         "%Ln problem(s) would make the saved image lose data. Double-click one to go to it.",
                         nullptr, found)
               : TR_TEXT("QualityDialogs", "%Ln problem(s). Double-click one to go to it.", nullptr, found));
  layout->addWidget(new QLabel(intro, &dialog));
  auto* list = new QTreeWidget(&dialog);
  list->setObjectName("problemList");
  list->setRootIsDecorated(false);
  //: Column heading of the problem list: the table the record is in.
  list->setHeaderLabels({QCoreApplication::translate("QualityDialogs", "Table"),
                         QCoreApplication::translate("QualityDialogs", "Record"),
                         QCoreApplication::translate("QualityDialogs", "Field"),
                         QCoreApplication::translate("QualityDialogs", "Problem")});
  for (std::size_t i = 0; i < problems.size(); ++i) {
    const Problem& p = problems[i];
    auto* item = new QTreeWidgetItem(
        {p.table < 0 ? QCoreApplication::translate("QualityDialogs", "Database") : Text(p.tableName),
         Text(p.label), Text(p.fieldName), Text(p.message)});
    item->setData(0, Qt::UserRole, static_cast<int>(i));
    // Long problem texts (a capacity overflow names every count) wrap in
    // their column; the tooltip and the line below the list hold them too.
    item->setToolTip(3, item->text(3));
    list->addTopLevelItem(item);
  }
  list->setWordWrap(true);
  list->setTextElideMode(Qt::ElideNone);
  list->setUniformRowHeights(false);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QHeaderView* header = list->header();
  header->setStretchLastSection(true);
  for (int c = 0; c < 3; ++c) header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(3, QHeaderView::Stretch);
  // Each row is as high as its problem text wrapped at the column's width,
  // taken again whenever that width changes.
  const auto fitRows = [list, header] {
    const int width = std::max(header->sectionSize(3) - 8, 40);
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      QTreeWidgetItem* item = list->topLevelItem(i);
      const QRect text = metrics.boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, item->text(3));
      item->setSizeHint(3, QSize(width, text.height() + 4));
    }
    // The view keeps the heights it measured until it lays the rows out again.
    QMetaObject::invokeMethod(
        list, [list] { list->doItemsLayout(); }, Qt::QueuedConnection);
  };
  QObject::connect(header, &QHeaderView::sectionResized, list, [fitRows](int section) {
    if (section == 3) fitRows();
  });
  // A stretched last column that narrows does not always report it, so the
  // list's own resizes count too, once the header has followed them.
  new ResizeWatch(list->viewport(),
                  [list, fitRows] { QMetaObject::invokeMethod(list, fitRows, Qt::QueuedConnection); });
  fitRows();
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
    buttons->addButton(Tr(kSaveAnywayText), QDialogButtonBox::AcceptRole)->setObjectName("saveAnyway");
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

namespace {

// Where a row of the checklist stands in the MergeChecklist: its satellite,
// and its row under it (none for the satellite's own row).
constexpr int kSatelliteRole = Qt::UserRole;
constexpr int kRowRole = Qt::UserRole + 1;

Qt::CheckState CheckOf(TickState state) {
  switch (state) {
    case TickState::Ticked:
      return Qt::Checked;
    case TickState::Partly:
      return Qt::PartiallyChecked;
    case TickState::Unticked:
      break;
  }
  return Qt::Unchecked;
}

QString RowText(const MergeChecklistRow& row) {
  switch (row.kind) {
    case MergeRowKind::Fields:
      return Text(row.changes);
    case MergeRowKind::Added:
      return QCoreApplication::translate("QualityDialogs", "added %1").arg(Text(row.label));
    case MergeRowKind::Changed:
      if (row.changes.empty())
        //: %1 is the transponder; none of its fields is named.
        return QCoreApplication::translate("QualityDialogs", "changed %1:").arg(Text(row.label));
      //: %1 is the transponder, %2 its field changes ("Symbol Rate 22000 -> 27500, ...").
      return QCoreApplication::translate("QualityDialogs", "changed %1: %2")
          .arg(Text(row.label), Text(row.changes));
    case MergeRowKind::Removal:
      return QCoreApplication::translate("QualityDialogs", "removed %1").arg(Text(row.label));
  }
  return {};
}

// The ticks as the checklist has them.
void ShowTicks(QTreeWidget* list, const MergeChecklist& checklist) {
  const QSignalBlocker quiet(list);
  for (int t = 0; t < list->topLevelItemCount(); ++t) {
    QTreeWidgetItem* top = list->topLevelItem(t);
    if (!top->data(0, kSatelliteRole).isValid()) continue;
    const auto s = static_cast<std::size_t>(top->data(0, kSatelliteRole).toInt());
    top->setCheckState(0, CheckOf(checklist.state(s)));
    for (int c = 0; c < top->childCount(); ++c)
      top->child(c)->setCheckState(0, checklist.satellites()[s].rows[static_cast<std::size_t>(c)].ticked
                                          ? Qt::Checked
                                          : Qt::Unchecked);
  }
}

// Fills the list with the checklist's rows, then the plan's skipped records.
void FillChecklist(QTreeWidget* list, const MergePlan& plan, const MergeChecklist& checklist) {
  const QSignalBlocker quiet(list);
  list->clear();
  if (!plan.ok) {
    list->addTopLevelItem(new QTreeWidgetItem({Text(plan.message)}));
    return;
  }
  for (std::size_t s = 0; s < checklist.satellites().size(); ++s) {
    const MergeChecklistSatellite& sat = checklist.satellites()[s];
    QString text = (sat.existing ? QCoreApplication::translate("QualityDialogs", "Satellite %1")
                                 : QCoreApplication::translate("QualityDialogs", "New satellite %1"))
                       .arg(Text(sat.label));
    // Said on the satellite's own row: a child without a tick box would
    // take the tick box from the row.
    if (sat.removalHeld)
      text = QCoreApplication::translate("QualityDialogs",
                                         "%1 (missing transponders kept: some of the list's were skipped)")
                 .arg(text);
    auto* top = new QTreeWidgetItem({text});
    top->setFlags(top->flags() | Qt::ItemIsUserCheckable);
    top->setData(0, kSatelliteRole, static_cast<int>(s));
    list->addTopLevelItem(top);
    for (std::size_t r = 0; r < sat.rows.size(); ++r) {
      auto* item = new QTreeWidgetItem(top, {RowText(sat.rows[r])});
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setData(0, kSatelliteRole, static_cast<int>(s));
      item->setData(0, kRowRole, static_cast<int>(r));
    }
    top->setExpanded(true);
  }
  ShowTicks(list, checklist);
  for (const SkippedListRecord& k : plan.skipped)
    list->addTopLevelItem(new QTreeWidgetItem({Text(DescribeSkip(k))}));
}

}  // namespace

std::optional<MergeOptions> RunMergePreview(QWidget* parent, const std::string& path,
                                            const MergeOptions& options,
                                            const std::function<MergePlan(const MergeOptions&)>& plan) {
  QDialog dialog(parent);
  dialog.setObjectName("mergeDialog");
  dialog.setWindowTitle(QCoreApplication::translate("QualityDialogs", "Merge Satellite List"));
  MergeOptions chosen = options;
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(
      new QLabel(QCoreApplication::translate("QualityDialogs", "Merging %1. Clear a change to leave it out.")
                     .arg(Text(path)),
                 &dialog));
  auto* removeMissing = new QCheckBox(Tr(kRemoveMissingText), &dialog);
  removeMissing->setObjectName("removeMissing");
  removeMissing->setChecked(chosen.removeMissing);
  layout->addWidget(removeMissing);
  auto* summary = new QLabel(&dialog);
  summary->setObjectName("mergeSummary");
  summary->setWordWrap(true);
  layout->addWidget(summary);
  auto* preview = new QTreeWidget(&dialog);
  preview->setObjectName("mergePreview");
  preview->setAccessibleName(QCoreApplication::translate("QualityDialogs", "Changes the merge makes"));
  preview->setHeaderHidden(true);
  layout->addWidget(preview);
  // Tables the checked changes would overfill.
  auto* capacity = new QLabel(&dialog);
  capacity->setObjectName("mergeCapacity");
  capacity->setWordWrap(true);
  layout->addWidget(capacity);
  auto* buttons = new QDialogButtonBox(&dialog);
  //: Button: merges the ticked changes into the open database.
  QPushButton* merge = buttons->addButton(QCoreApplication::translate("QualityDialogs", "Merge"),
                                          QDialogButtonBox::AcceptRole);
  merge->setObjectName("merge");
  buttons->addButton(QDialogButtonBox::Cancel);
  layout->addWidget(buttons);
  MergePlan whole;
  MergeChecklist checklist;
  // The counts and the capacity follow what stays ticked.
  const auto showChosen = [&] {
    chosen.leftOut = checklist.leftOut();
    const MergePlan p = LeaveOut(whole, chosen.leftOut);
    summary->setText(p.ok ? Text(SummarizeMerge(p)) : Text(p.message));
    QStringList lines;
    for (const TableOverflow& o : p.overflows) lines << Text(DescribeOverflow(o));
    capacity->setText(lines.join("\n"));
    capacity->setVisible(!lines.isEmpty());
    merge->setEnabled(p.ok && p.counts.any());
  };
  const auto refresh = [&] {
    MergeOptions all = chosen;
    all.leftOut = {};
    whole = plan(all);
    checklist = MergeChecklist(whole, chosen.leftOut);
    FillChecklist(preview, whole, checklist);
    if (whole.ok && whole.satellites.empty() && whole.skipped.empty())
      preview->addTopLevelItem(
          new QTreeWidgetItem({QCoreApplication::translate("QualityDialogs", "The list changes nothing.")}));
    showChosen();
  };
  QObject::connect(removeMissing, &QCheckBox::toggled, &dialog, [&](bool on) {
    chosen.leftOut = checklist.leftOut();
    chosen.removeMissing = on;
    refresh();
  });
  // A satellite's tick goes to its rows, a row's to its satellite.
  QObject::connect(preview, &QTreeWidget::itemChanged, &dialog, [&](QTreeWidgetItem* item) {
    if (!item->data(0, kSatelliteRole).isValid()) return;
    const auto s = static_cast<std::size_t>(item->data(0, kSatelliteRole).toInt());
    const bool on = item->checkState(0) != Qt::Unchecked;
    if (item->data(0, kRowRole).isValid())
      checklist.tickRow(s, static_cast<std::size_t>(item->data(0, kRowRole).toInt()), on);
    else
      checklist.tickSatellite(s, on);
    ShowTicks(preview, checklist);
    showChosen();
  });
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  refresh();
  dialog.resize(760, 520);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return chosen;
}

void RunDuplicatesDialog(QWidget* parent, EditorSession& session) {
  QDialog dialog(parent);
  dialog.setObjectName("duplicatesDialog");
  dialog.setWindowTitle(QCoreApplication::translate("QualityDialogs", "Find Duplicates"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QCoreApplication::translate("QualityDialogs", "Frequency tolerance:"), &dialog));
  auto* tolerance = new QDoubleSpinBox(&dialog);
  tolerance->setObjectName("tolerance");
  tolerance->setRange(0, 100);
  tolerance->setDecimals(3);
  //: Unit after the tolerance, with its leading space.
  tolerance->setSuffix(QCoreApplication::translate("QualityDialogs", " MHz"));
  tolerance->setValue(kDefaultToleranceMHz);
  row->addWidget(tolerance);
  row->addStretch();
  layout->addLayout(row);
  auto* list = new QTreeWidget(&dialog);
  list->setObjectName("duplicateList");
  list->setAccessibleName(QCoreApplication::translate("QualityDialogs", "Duplicate records"));
  list->setHeaderLabels({QCoreApplication::translate("QualityDialogs", "Record"),
                         QCoreApplication::translate("QualityDialogs", "Polarization"),
                         QCoreApplication::translate("QualityDialogs", "Symbol rate"),
                         //: Column heading: the delivery system (DVB-S, DVB-S2).
                         QCoreApplication::translate("QualityDialogs", "System"),
                         QCoreApplication::translate("QualityDialogs", "Duplicates it by")});
  layout->addWidget(list);
  auto* count = new QLabel(&dialog);
  count->setObjectName("duplicateCount");
  layout->addWidget(count);
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* keep = buttons->addButton(QCoreApplication::translate("QualityDialogs", "&Keep This Record"),
                                         QDialogButtonBox::ActionRole);
  keep->setObjectName("keepRecord");
  QPushButton* remove = buttons->addButton(Tr(kRemoveDuplicatesText), QDialogButtonBox::ActionRole);
  remove->setObjectName("removeDuplicates");
  buttons->addButton(QDialogButtonBox::Close);
  layout->addWidget(buttons);

  DuplicateReview review;
  // The rows of each group's members, as the review orders them.
  std::vector<std::vector<QTreeWidgetItem*>> rows;
  const auto showCount = [&] {
    const int n = CountRemovals(session.tree(), review.removals());
    count->setText(Text(TR_TEXT("QualityDialogs", "%Ln record(s) go(es|).", nullptr, n)));
    remove->setEnabled(n > 0);
  };
  // Marks the group's rows as the review has them: the kept member without
  // a tick box, saying so; every other member with its tick.
  const auto showKept = [&](std::size_t g) {
    const QSignalBlocker quiet(list);
    const DuplicateReviewGroup& group = review.groups()[g];
    for (std::size_t m = 0; m < group.members.size(); ++m) {
      QTreeWidgetItem* item = rows[g][m];
      const QString label = Text(group.members[m].label);
      // The reason follows the kept record: a stale one would name a
      // relation to a record that no longer stays.
      item->setText(4, Text(group.members[m].rule));
      item->setToolTip(4, Text(group.members[m].rule));
      if (review.isKept(g, m)) {
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setData(0, Qt::CheckStateRole, QVariant());
        item->setText(0, QCoreApplication::translate("QualityDialogs", "%1 (kept)").arg(label));
      } else {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, group.members[m].ticked ? Qt::Checked : Qt::Unchecked);
        item->setText(0, label);
      }
    }
  };
  const auto find = [&] {
    list->clear();
    rows.clear();
    review.find(session.definition(), session.tree(), tolerance->value());
    QTreeWidgetItem* parentItem = nullptr;
    RecordParent shownParent;
    for (std::size_t g = 0; g < review.groups().size(); ++g) {
      const DuplicateReviewGroup& group = review.groups()[g];
      if (!parentItem || !(group.parent == shownParent)) {
        parentItem = new QTreeWidgetItem({Text(group.parentText)});
        list->addTopLevelItem(parentItem);
        parentItem->setExpanded(true);
        shownParent = group.parent;
      }
      const int alike = static_cast<int>(group.members.size());
      auto* groupItem =
          new QTreeWidgetItem({Text(TR_TEXT("QualityDialogs", "%Ln record(s) alike", nullptr, alike))});
      parentItem->addChild(groupItem);
      rows.emplace_back();
      for (std::size_t m = 0; m < group.members.size(); ++m) {
        const DuplicateMember& member = group.members[m];
        auto* item = new QTreeWidgetItem({QString(), Text(member.polarization), Text(member.symbolRate),
                                          Text(member.system), Text(member.rule)});
        item->setData(0, Qt::UserRole, static_cast<int>(g));
        item->setData(0, Qt::UserRole + 1, static_cast<int>(m));
        groupItem->addChild(item);
        rows.back().push_back(item);
      }
      groupItem->setExpanded(true);
      showKept(g);
    }
    // Every column as wide as its texts, the reason too: the list scrolls
    // sideways rather than cut "same polarisation and stream ...".
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    showCount();
  };
  // The group and member a row stands for; nothing for parents and groups.
  const auto memberAt =
      [](const QTreeWidgetItem* item) -> std::optional<std::pair<std::size_t, std::size_t>> {
    if (!item || !item->data(0, Qt::UserRole + 1).isValid()) return std::nullopt;
    return std::make_pair(static_cast<std::size_t>(item->data(0, Qt::UserRole).toInt()),
                          static_cast<std::size_t>(item->data(0, Qt::UserRole + 1).toInt()));
  };
  const auto keepCurrent = [&] {
    const auto at = memberAt(list->currentItem());
    if (!at || !review.keep(at->first, at->second)) return;
    showKept(at->first);
    showCount();
  };
  QObject::connect(tolerance, &QDoubleSpinBox::valueChanged, &dialog, [&] { find(); });
  QObject::connect(list, &QTreeWidget::itemChanged, &dialog, [&](QTreeWidgetItem* item) {
    if (const auto at = memberAt(item))
      review.setTicked(at->first, at->second, item->checkState(0) == Qt::Checked);
    showCount();
  });
  QObject::connect(list, &QTreeWidget::itemDoubleClicked, &dialog, [&] { keepCurrent(); });
  QObject::connect(list, &QTreeWidget::currentItemChanged, &dialog,
                   [&](QTreeWidgetItem* item) { keep->setEnabled(memberAt(item).has_value()); });
  QObject::connect(keep, &QPushButton::clicked, &dialog, [&] { keepCurrent(); });
  QObject::connect(remove, &QPushButton::clicked, &dialog, [&] {
    RemoveSelectedDuplicates(session, review.removals());
    // The moved children may repeat among their new siblings: found again.
    find();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  find();
  keep->setEnabled(false);
  // Wide enough for the columns as found, within the screen.
  int wanted = 760;
  if (list->topLevelItemCount() > 0) {
    int columns = 0;
    for (int c = 0; c < list->columnCount(); ++c) columns += list->header()->sectionSizeHint(c);
    wanted = std::max(wanted, columns + 60);
  }
  if (const QScreen* screen = dialog.screen())
    wanted = std::min(wanted, screen->availableGeometry().width() - 40);
  dialog.resize(wanted, 460);
  dialog.exec();
}

}  // namespace tavrenol
