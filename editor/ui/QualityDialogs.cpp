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
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "model/DisplayRules.h"
#include "quality/Duplicates.h"
#include "quality/QualityCommands.h"
#include "session/EditorSession.h"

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
  const QString intro =
      beforeSave
          ? QCoreApplication::translate(
                "QualityDialogs",
                "%1 problems would make the saved image lose data. Double-click one to go to it.")
          : QCoreApplication::translate("QualityDialogs", "%1 problems. Double-click one to go to it.");
  layout->addWidget(new QLabel(intro.arg(problems.size()), &dialog));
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

// What a row of the merge checklist stands for.
enum class MergeItem { Satellite = 1, Fields, Transponder, Removal };
constexpr int kKindRole = Qt::UserRole;
constexpr int kIndexRole = Qt::UserRole + 1;
constexpr int kRecordRole = Qt::UserRole + 2;

// A transponder as the person reads it ("11494 H 22000"); the tree's label
// when the plan does not say what it was made for.
std::string MergeLabel(const MergePlan& plan, const RecordTree* list, const RecordNode& record) {
  if (plan.definition) return HumanLabel(*plan.definition, record);
  return list ? list->label(&record) : std::string();
}

// A field change in the human form: "Symbol Rate 22000 -> 27500".
std::string ChangeText(const MergePlan& plan, int table, const FieldChange& c, const char* between) {
  std::string before = c.before, after = c.after;
  if (plan.definition && plan.definition->validTable(table)) {
    const TableDefinition& t = plan.definition->tables[static_cast<std::size_t>(table)];
    if (c.field >= 0 && c.field < static_cast<int>(t.fields.size())) {
      before = HumanText(t.fields[static_cast<std::size_t>(c.field)], c.before);
      after = HumanText(t.fields[static_cast<std::size_t>(c.field)], c.after);
    }
  }
  return c.name + between + before + " -> " + after;
}

QTreeWidgetItem* Checkable(QTreeWidgetItem* parent, const QString& text, MergeItem kind, int index,
                           const RecordNode* record, bool checked) {
  auto* item = new QTreeWidgetItem(parent, {text});
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setData(0, kKindRole, static_cast<int>(kind));
  item->setData(0, kIndexRole, index);
  item->setData(0, kRecordRole, QVariant::fromValue(reinterpret_cast<quintptr>(record)));
  item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
  return item;
}

// Fills the checklist from the whole plan, ticking what out does not name.
void FillChecklist(QTreeWidget* list, const MergePlan& plan, const MergeLeaveOut& out) {
  const QSignalBlocker quiet(list);
  list->clear();
  if (!plan.ok) {
    list->addTopLevelItem(new QTreeWidgetItem({Text(plan.message)}));
    return;
  }
  const RecordTree* listed = plan.list.get();
  for (const SatelliteMerge& m : plan.satellites) {
    const int s = m.listIndex;
    auto* top =
        new QTreeWidgetItem({(m.existing ? QCoreApplication::translate("QualityDialogs", "Satellite %1")
                                         : QCoreApplication::translate("QualityDialogs", "New satellite %1"))
                                 .arg(Text(m.label))});
    top->setFlags(top->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    top->setData(0, kKindRole, static_cast<int>(MergeItem::Satellite));
    top->setData(0, kIndexRole, s);
    list->addTopLevelItem(top);
    const auto row = [&](const RecordNode* tp) {
      if (!m.listed) return -1;
      const auto& children = m.listed->children();
      for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == tp) return static_cast<int>(i);
      return -1;
    };
    if (!m.fields.empty()) {
      std::string text;
      for (const FieldChange& c : m.fields)
        text += (text.empty() ? "" : ", ") + ChangeText(plan, m.listed->table(), c, ": ");
      Checkable(top, Text(text), MergeItem::Fields, s, nullptr, !out.satelliteFields.count(s));
    }
    for (const RecordNode* tp : m.added)
      Checkable(
          top,
          QCoreApplication::translate("QualityDialogs", "added %1").arg(Text(MergeLabel(plan, listed, *tp))),
          MergeItem::Transponder, row(tp), nullptr, !out.transponders.count({s, row(tp)}));
    for (const TransponderChange& c : m.changed) {
      const QString label = Text(c.record ? MergeLabel(plan, listed, *c.record) : c.label);
      std::string changes;
      for (std::size_t i = 0; i < c.fields.size(); ++i)
        changes += (i ? ", " : "") + ChangeText(plan, c.record ? c.record->table() : -1, c.fields[i], " ");
      QString text;
      if (c.fields.empty())
        //: %1 is the transponder; none of its fields is named.
        text = QCoreApplication::translate("QualityDialogs", "changed %1:").arg(label);
      else
        //: %1 is the transponder, %2 its field changes ("Symbol Rate 22000 -> 27500, ...").
        text = QCoreApplication::translate("QualityDialogs", "changed %1: %2").arg(label, Text(changes));
      const int r = row(c.listed);
      Checkable(top, text, MergeItem::Transponder, r, nullptr, !out.transponders.count({s, r}));
    }
    for (RecordNode* tp : m.removed)
      Checkable(top,
                QCoreApplication::translate("QualityDialogs", "removed %1")
                    .arg(Text(MergeLabel(plan, listed, *tp))),
                MergeItem::Removal, s, tp, !out.removals.count(tp));
    // Said on the satellite's own row: a child without a tick box would
    // take the tick box from the row.
    if (m.removalHeld)
      top->setText(0, QCoreApplication::translate(
                          "QualityDialogs", "%1 (missing transponders kept: some of the list's were skipped)")
                          .arg(top->text(0)));
    // A new satellite without transponders is ticked itself; otherwise its
    // children decide.
    if (top->childCount() == 0) top->setCheckState(0, out.satellites.count(s) ? Qt::Unchecked : Qt::Checked);
    top->setExpanded(true);
  }
  for (const SkippedListRecord& k : plan.skipped)
    list->addTopLevelItem(new QTreeWidgetItem({Text(DescribeSkip(k))}));
}

// What the unticked rows of the checklist leave out.
MergeLeaveOut LeftOut(const QTreeWidget* list) {
  MergeLeaveOut out;
  for (int t = 0; t < list->topLevelItemCount(); ++t) {
    const QTreeWidgetItem* top = list->topLevelItem(t);
    if (top->data(0, kKindRole).toInt() != static_cast<int>(MergeItem::Satellite)) continue;
    const int s = top->data(0, kIndexRole).toInt();
    if (top->checkState(0) == Qt::Unchecked) out.satellites.insert(s);
    for (int c = 0; c < top->childCount(); ++c) {
      const QTreeWidgetItem* item = top->child(c);
      if (item->checkState(0) != Qt::Unchecked || !item->data(0, kKindRole).isValid()) continue;
      switch (static_cast<MergeItem>(item->data(0, kKindRole).toInt())) {
        case MergeItem::Fields:
          out.satelliteFields.insert(s);
          break;
        case MergeItem::Transponder:
          out.transponders.insert({s, item->data(0, kIndexRole).toInt()});
          break;
        case MergeItem::Removal:
          out.removals.insert(
              reinterpret_cast<const RecordNode*>(item->data(0, kRecordRole).value<quintptr>()));
          break;
        case MergeItem::Satellite:
          break;
      }
    }
  }
  return out;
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
  // The counts and the capacity follow what stays ticked.
  const auto showChosen = [&] {
    chosen.leftOut = LeftOut(preview);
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
    FillChecklist(preview, whole, chosen.leftOut);
    if (whole.ok && whole.satellites.empty() && whole.skipped.empty())
      preview->addTopLevelItem(
          new QTreeWidgetItem({QCoreApplication::translate("QualityDialogs", "The list changes nothing.")}));
    showChosen();
  };
  QObject::connect(removeMissing, &QCheckBox::toggled, &dialog, [&](bool on) {
    chosen.leftOut = LeftOut(preview);
    chosen.removeMissing = on;
    refresh();
  });
  QObject::connect(preview, &QTreeWidget::itemChanged, &dialog, [&] { showChosen(); });
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  refresh();
  dialog.resize(760, 520);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return chosen;
}

namespace {

// The human text of the record's field with this role; empty when its table
// has none.
QString RoleText(const DataDefinition& def, const RecordNode& record, FieldRole role) {
  const int field = def.fieldWithRole(record.table(), role);
  if (field < 0 || static_cast<std::size_t>(field) >= record.texts().size()) return {};
  return Text(
      HumanText(def.tables[static_cast<std::size_t>(record.table())].fields[static_cast<std::size_t>(field)],
                record.texts()[static_cast<std::size_t>(field)]));
}

// The parent a group of duplicates stands under, as the tree names it.
QString ParentText(const DataDefinition& def, const RecordParent& parent) {
  if (parent.record)
    return Text(def.tables[static_cast<std::size_t>(parent.record->table())].name + " \"" +
                HumanLabel(def, *parent.record) + "\"");
  return parent.node ? Text(parent.node->text) : QString();
}

// One group as the dialog holds it: every record of it, the first as found,
// and the one the person chose to keep.
struct ShownGroup {
  std::vector<RecordNode*> members;
  std::vector<QString> rules;  // why each member repeats the first; empty for the first
  std::size_t keep = 0;
  std::vector<QTreeWidgetItem*> items;
};

}  // namespace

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
                         QCoreApplication::translate("QualityDialogs", "Polarisation"),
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

  std::vector<ShownGroup> groups;
  // Ticked records go; the kept one of their group takes their children.
  const auto ticked = [&] {
    std::vector<DuplicateRemoval> out;
    for (const ShownGroup& g : groups)
      for (std::size_t m = 0; m < g.members.size(); ++m)
        if (m != g.keep && g.items[m]->checkState(0) == Qt::Checked)
          out.push_back({g.members[g.keep], g.members[m]});
    return out;
  };
  const auto showCount = [&] {
    const int n = CountRemovals(session.tree(), ticked());
    count->setText(n == 1 ? QCoreApplication::translate("QualityDialogs", "1 record goes.")
                          : QCoreApplication::translate("QualityDialogs", "%1 records go.").arg(n));
    remove->setEnabled(n > 0);
  };
  // Marks the member kept: it loses its tick box and says so; every other
  // member has one.
  const auto showKept = [&](ShownGroup& g) {
    const QSignalBlocker quiet(list);
    const DataDefinition& def = session.definition();
    for (std::size_t m = 0; m < g.members.size(); ++m) {
      QTreeWidgetItem* item = g.items[m];
      const RecordNode& r = *g.members[m];
      const bool byFrequency = def.fieldWithRole(r.table(), FieldRole::Frequency) >= 0;
      const QString label = byFrequency ? RoleText(def, r, FieldRole::Frequency) : Text(HumanLabel(def, r));
      if (m == g.keep) {
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setData(0, Qt::CheckStateRole, QVariant());
        item->setText(0, QCoreApplication::translate("QualityDialogs", "%1 (kept)").arg(label));
      } else {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        if (!item->data(0, Qt::CheckStateRole).isValid()) item->setCheckState(0, Qt::Checked);
        item->setText(0, label);
      }
    }
  };
  const auto find = [&] {
    list->clear();
    groups.clear();
    const DataDefinition& def = session.definition();
    QTreeWidgetItem* parentItem = nullptr;
    RecordParent shownParent;
    for (const DuplicateGroup& found : FindDuplicates(def, session.tree(), tolerance->value())) {
      if (!parentItem || !(found.parent == shownParent)) {
        parentItem = new QTreeWidgetItem({ParentText(def, found.parent)});
        list->addTopLevelItem(parentItem);
        parentItem->setExpanded(true);
        shownParent = found.parent;
      }
      ShownGroup g;
      g.members.push_back(found.first);
      g.rules.emplace_back();
      for (std::size_t i = 0; i < found.duplicates.size(); ++i) {
        g.members.push_back(found.duplicates[i]);
        g.rules.push_back(Text(DescribeRule(found.rules[i], tolerance->value())));
      }
      auto* groupItem = new QTreeWidgetItem(
          {QCoreApplication::translate("QualityDialogs", "%1 records alike").arg(g.members.size())});
      parentItem->addChild(groupItem);
      for (std::size_t m = 0; m < g.members.size(); ++m) {
        const RecordNode& r = *g.members[m];
        auto* item = new QTreeWidgetItem({QString(), RoleText(def, r, FieldRole::Polarization),
                                          RoleText(def, r, FieldRole::SymbolRate),
                                          RoleText(def, r, FieldRole::System), g.rules[m]});
        item->setData(0, Qt::UserRole, static_cast<int>(groups.size()));
        item->setData(0, Qt::UserRole + 1, static_cast<int>(m));
        groupItem->addChild(item);
        g.items.push_back(item);
      }
      groupItem->setExpanded(true);
      groups.push_back(std::move(g));
      showKept(groups.back());
    }
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    showCount();
  };
  // The current member becomes the one its group keeps; the one kept so far
  // is ticked to go in its place.
  const auto keepCurrent = [&] {
    QTreeWidgetItem* item = list->currentItem();
    if (!item || !item->data(0, Qt::UserRole + 1).isValid()) return;
    ShownGroup& g = groups[static_cast<std::size_t>(item->data(0, Qt::UserRole).toInt())];
    const std::size_t m = static_cast<std::size_t>(item->data(0, Qt::UserRole + 1).toInt());
    if (m == g.keep) return;
    const std::size_t before = g.keep;
    g.keep = m;
    {
      const QSignalBlocker quiet(list);
      g.items[before]->setCheckState(0, Qt::Checked);
    }
    showKept(g);
    showCount();
  };
  QObject::connect(tolerance, &QDoubleSpinBox::valueChanged, &dialog, [&] { find(); });
  QObject::connect(list, &QTreeWidget::itemChanged, &dialog, [&] { showCount(); });
  QObject::connect(list, &QTreeWidget::itemDoubleClicked, &dialog, [&] { keepCurrent(); });
  QObject::connect(list, &QTreeWidget::currentItemChanged, &dialog, [&](QTreeWidgetItem* item) {
    keep->setEnabled(item && item->data(0, Qt::UserRole + 1).isValid());
  });
  QObject::connect(keep, &QPushButton::clicked, &dialog, [&] { keepCurrent(); });
  QObject::connect(remove, &QPushButton::clicked, &dialog, [&] {
    RemoveSelectedDuplicates(session, ticked());
    // The moved children may repeat among their new siblings: found again.
    find();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  find();
  keep->setEnabled(false);
  dialog.resize(760, 460);
  dialog.exec();
}

}  // namespace tavrenol
