#include "ui/CompareDialog.h"

#include <QBrush>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <memory>

#include "model/DisplayRules.h"
#include "quality/CompareCommands.h"
#include "session/EditorSession.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

constexpr int kEntryRole = Qt::UserRole;

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

CompareDialog::CompareDialog(QWidget* parent, const RecordTree& first, const RecordTree& second,
                             const QString& firstName, const QString& secondName, EditorSession* session)
    : QDialog(parent),
      first_(first),
      second_(second),
      session_(session),
      firstName_(firstName),
      secondName_(secondName) {
  setObjectName("compareDialog");
  setWindowTitle(tr("Compare %1 with %2").arg(firstName, secondName));
  auto* layout = new QVBoxLayout(this);

  auto* filters = new QHBoxLayout;
  filters->addWidget(new QLabel(tr("Show:"), this));
  const QString names[] = {tr("&Added"), tr("&Removed"), tr("&Changed"), tr("&Moved"), tr("Re&numbered")};
  const char* objectNames[] = {"showAdded", "showRemoved", "showChanged", "showMoved", "showRenumbered"};
  for (std::size_t i = 0; i < std::size(kChangeKinds); ++i) {
    auto* box = new QCheckBox(names[i], this);
    box->setObjectName(objectNames[i]);
    box->setChecked(true);
    connect(box, &QCheckBox::toggled, this, [this] {
      unsigned kinds = 0;
      for (std::size_t k = 0; k < kindBoxes_.size(); ++k)
        if (kindBoxes_[k]->isChecked()) kinds |= static_cast<unsigned>(kChangeKinds[k]);
      filter_ = kinds;
      applyFilter();
    });
    kindBoxes_.push_back(box);
    filters->addWidget(box);
  }
  filters->addStretch();
  layout->addLayout(filters);

  auto* split = new QSplitter(Qt::Vertical, this);
  tree_ = new QTreeWidget(split);
  tree_->setObjectName("compareTree");
  tree_->setAccessibleName(tr("Differences"));
  tree_->setHeaderLabels({tr("Record"), tr("Change")});
  tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tree_->header()->setStretchLastSection(true);
  fields_ = new QTableWidget(split);
  fields_->setObjectName("compareFields");
  fields_->setAccessibleName(tr("Fields side by side"));
  fields_->setColumnCount(3);
  fields_->setHorizontalHeaderLabels({tr("Field"), firstName, secondName});
  fields_->horizontalHeader()->setStretchLastSection(true);
  fields_->verticalHeader()->hide();
  fields_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  layout->addWidget(split, 1);

  summary_ = new QLabel(this);
  summary_->setObjectName("compareSummary");
  summary_->setWordWrap(true);
  layout->addWidget(summary_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  if (session_) {
    takeOver_ = buttons->addButton(tr("&Take Over"), QDialogButtonBox::ActionRole);
    takeOver_->setObjectName("takeOver");
    takeOver_->setToolTip(tr("Make the open document like %1 for the selected records").arg(secondName));
    takeOver_->setEnabled(false);
    connect(takeOver_, &QPushButton::clicked, this, [this] { takeOverSelected(); });
  }
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] {
    showFields();
    if (takeOver_) takeOver_->setEnabled(!tree_->selectedItems().isEmpty());
  });
  resize(900, 640);
  refresh();
}

void CompareDialog::refresh() {
  CompareOptions options;
  options.human = session_ ? session_->humanDisplay() : true;
  comparison_ = CompareTrees(first_, second_, options);
  fill();
}

void CompareDialog::setKindFilter(unsigned kinds) {
  for (std::size_t k = 0; k < kindBoxes_.size(); ++k)
    kindBoxes_[k]->setChecked((kinds & static_cast<unsigned>(kChangeKinds[k])) != 0);
  filter_ = kinds;
  applyFilter();
}

QString CompareDialog::changeText(const CompareEntry& e) const {
  QStringList parts;
  if (e.has(ChangeKind::Added)) parts << tr("added");
  if (e.has(ChangeKind::Removed)) parts << tr("removed");
  if (e.has(ChangeKind::Changed)) {
    QStringList names;
    for (const FieldDifference& f : e.fields) names << Q(f.name);
    //: %1: the names of the fields that differ.
    parts << tr("changed: %1").arg(names.join(", "));
  }
  if (e.has(ChangeKind::Moved)) parts << tr("moved from %1").arg(Q(e.movedFrom));
  if (e.has(ChangeKind::Renumbered))
    parts << tr("renumbered %1 to %2").arg(Q(e.numberBefore), Q(e.numberAfter));
  return parts.join("; ");
}

void CompareDialog::fill() {
  tree_->clear();
  fields_->setRowCount(0);
  std::vector<QTreeWidgetItem*> items(comparison_.entries.size(), nullptr);
  const OutlineNode* lastSystem = nullptr;
  QTreeWidgetItem* systemItem = nullptr;
  for (std::size_t i = 0; i < comparison_.entries.size(); ++i) {
    const CompareEntry& e = comparison_.entries[i];
    QTreeWidgetItem* parent = e.parent >= 0 ? items[std::size_t(e.parent)] : nullptr;
    if (!parent) {
      if (e.system != lastSystem || !systemItem) {
        systemItem = new QTreeWidgetItem(tree_, {Q(e.system ? e.system->text : std::string())});
        systemItem->setData(0, kEntryRole, -1);
        systemItem->setFlags(Qt::ItemIsEnabled);
        lastSystem = e.system;
      }
      parent = systemItem;
    }
    auto* item = new QTreeWidgetItem(parent, {Q(e.label), changeText(e)});
    item->setData(0, kEntryRole, static_cast<int>(i));
    if (e.has(ChangeKind::Added))
      item->setForeground(1, QBrush(Qt::darkGreen));
    else if (e.has(ChangeKind::Removed))
      item->setForeground(1, QBrush(Qt::darkRed));
    if (e.kinds == 0) item->setFlags(Qt::ItemIsEnabled);  // shown for what lies below it
    items[i] = item;
  }
  // Delivery records and transponders open; services under them.
  for (int s = 0; s < tree_->topLevelItemCount(); ++s) {
    QTreeWidgetItem* system = tree_->topLevelItem(s);
    system->setExpanded(true);
    for (int d = 0; d < system->childCount(); ++d) system->child(d)->setExpanded(true);
  }
  tree_->resizeColumnToContents(0);

  const CompareCounts& n = comparison_.counts;
  if (comparison_.same()) {
    summary_->setText(tr("The two documents hold the same records."));
  } else {
    const QString levels[] = {tr("Delivery records"), tr("Transponders"), tr("Services")};
    QStringList lines;
    for (int level = 0; level < kCompareLevels; ++level) {
      const auto l = static_cast<CompareLevel>(level);
      QString line = tr("%1: %2 added, %3 removed, %4 changed")
                         .arg(levels[level])
                         .arg(n.of(l, ChangeKind::Added))
                         .arg(n.of(l, ChangeKind::Removed))
                         .arg(n.of(l, ChangeKind::Changed));
      if (l == CompareLevel::Service)
        line += tr(", %1 moved, %2 renumbered")
                    .arg(n.of(l, ChangeKind::Moved))
                    .arg(n.of(l, ChangeKind::Renumbered));
      lines << line;
    }
    summary_->setText(lines.join("\n"));
  }
  if (takeOver_) takeOver_->setEnabled(false);
  applyFilter();
}

void CompareDialog::applyFilter() {
  // An item stays when its own change is shown or one below it is.
  std::function<bool(QTreeWidgetItem*)> visit = [&](QTreeWidgetItem* item) {
    bool shown = false;
    const int index = item->data(0, kEntryRole).toInt();
    if (index >= 0 && std::size_t(index) < comparison_.entries.size())
      shown = (comparison_.entries[std::size_t(index)].kinds & filter_) != 0;
    for (int c = 0; c < item->childCount(); ++c) shown = visit(item->child(c)) || shown;
    item->setHidden(!shown);
    return shown;
  };
  for (int s = 0; s < tree_->topLevelItemCount(); ++s) visit(tree_->topLevelItem(s));
}

void CompareDialog::showFields() {
  fields_->setRowCount(0);
  const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
  if (selected.size() != 1) return;
  const int index = selected.front()->data(0, kEntryRole).toInt();
  if (index < 0 || std::size_t(index) >= comparison_.entries.size()) return;
  const CompareEntry& e = comparison_.entries[std::size_t(index)];
  const DataDefinition& d = first_.definition();
  const TableDefinition* t = d.table(e.table);
  if (!t) return;
  const bool human = session_ ? session_->humanDisplay() : true;
  auto text = [&](const RecordNode* r, int f) -> QString {
    if (!r || std::size_t(f) >= r->texts().size()) return {};
    const std::string& stored = r->texts()[std::size_t(f)];
    return Q(human ? HumanText(t->fields[std::size_t(f)], stored) : stored);
  };
  QFont bold = fields_->font();
  bold.setBold(true);
  for (const int f : d.shownFields(e.table)) {
    const int row = fields_->rowCount();
    fields_->insertRow(row);
    const QString a = text(e.first, f), b = text(e.second, f);
    const bool differs = e.first && e.second && a != b;
    const QString cells[] = {Q(t->fields[std::size_t(f)].name), a, b};
    for (int c = 0; c < 3; ++c) {
      auto* cell = new QTableWidgetItem(cells[c]);
      if (differs) {
        cell->setFont(bold);
        cell->setBackground(QBrush(QColor(255, 240, 190)));
      }
      fields_->setItem(row, c, cell);
    }
  }
  fields_->resizeColumnsToContents();
}

int CompareDialog::takeOverSelected() {
  if (!session_) return 0;
  std::vector<std::size_t> indices;
  for (QTreeWidgetItem* item : tree_->selectedItems()) {
    const int index = item->data(0, kEntryRole).toInt();
    if (index >= 0 && !item->isHidden()) indices.push_back(std::size_t(index));
  }
  std::sort(indices.begin(), indices.end());
  const TakeOverReport report = TakeOverChanges(*session_, comparison_, indices);
  refresh();
  if (report.refused > 0)
    QMessageBox::information(this, windowTitle(),
                             tr("%1 of the selected changes could not be taken over: a service can move only "
                                "to a transponder the document holds.")
                                 .arg(report.refused));
  return report.taken;
}

void RunCompareWith(QWidget* parent, EditorSession& session) {
  if (!session.hasTemplate()) {
    session.showMessage(TR_TEXT("Session", "No valid template!"));
    return;
  }
  FileDialogOptions o;
  o.filter = DialogFilter(ReadableKinds(), true);
  o.hideReadOnly = true;
  const auto chosen = session.host().chooseOpenFile(o);
  if (!chosen) return;
  CompareDocumentWithFile(parent, session, *chosen);
}

void CompareDocumentWithFile(QWidget* parent, EditorSession& session, const std::string& path) {
  RecordTree other(session.definition());
  other.reset();
  const Outcome read = ReadDocumentFile(session.definition(), other, path);
  if (!read.ok) {
    session.showMessage(
        CompareDialog::tr("Cannot read \"%1\": %2").arg(Q(path), Q(read.message)).toStdString());
    return;
  }
  const QString mine =
      session.databaseName().empty() ? CompareDialog::tr("Document") : Q(session.databaseName());
  CompareDialog dialog(parent, session.tree(), other, mine, QFileInfo(Q(path)).fileName(), &session);
  dialog.exec();
}

}  // namespace tavrenol
