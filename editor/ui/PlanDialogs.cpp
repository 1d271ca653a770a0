#include "ui/PlanDialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "exchange/FileKinds.h"
#include "session/EditorSession.h"

namespace tavrenol {
namespace {

// Rows beyond this are left out of a preview and counted instead: the
// counts above it say what the whole plan does.
constexpr int kPreviewRows = 5000;

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

QString NumberText(int n) {
  return n > 0 ? QString::number(n) : QStringLiteral("\u2013");
}

QTreeWidget* PreviewList(const QString& name, const QStringList& headers, QWidget* parent) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(name);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setHeaderLabels(headers);
  list->header()->setStretchLastSection(false);
  list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  return list;
}

void AddMore(QTreeWidget* list, std::size_t total) {
  if (total <= static_cast<std::size_t>(kPreviewRows)) return;
  new QTreeWidgetItem(
      list,
      {QCoreApplication::translate("tavrenol::PlanDialogs", "… and %1 more").arg(total - kPreviewRows)});
}

QComboBox* Choices(const QString& name, const QStringList& texts, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->addItems(texts);
  return box;
}

}  // namespace

DeliveryFamily FamilyOfChain(const DataDefinition& definition, const BroadcastChain& chain) {
  for (DeliveryFamily f : {DeliveryFamily::Satellite, DeliveryFamily::Terrestrial, DeliveryFamily::Cable})
    if (FindBroadcastChain(definition, f).node == chain.node && chain.node) return f;
  return DeliveryFamily::None;
}

PlanScope PlanScopeOf(const DataDefinition& definition, const ChannelScope& channels,
                      const std::vector<RecordNode*>& selected) {
  PlanScope scope;
  scope.services = selected;
  scope.delivery = channels.delivery;
  scope.family = FamilyOfChain(definition, channels.chain);
  return scope;
}

// ---------------------------------------------------------------- numbering

NumberDialog::NumberDialog(EditorSession& session, PlanScope scope, QWidget* parent)
    : QDialog(parent), session_(session), scope_(std::move(scope)) {
  setObjectName("numberDialog");
  setWindowTitle(tr("Number Channels"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  action_ =
      Choices("numberAction",
              {tr("Number from the first number"), tr("Close the gaps"), tr("Clear the numbers")}, this);
  form->addRow(tr("&What:"), action_);
  first_ = new QSpinBox(this);
  first_->setObjectName("numberFirst");
  first_->setRange(0, 65535);
  first_->setValue(1);
  form->addRow(tr("&First number:"), first_);
  step_ = new QSpinBox(this);
  step_->setObjectName("numberStep");
  step_->setRange(1, 1000);
  form->addRow(tr("&Step:"), step_);
  order_ = Choices("numberOrder", {tr("As shown"), tr("By number"), tr("By name")}, this);
  form->addRow(tr("&Order:"), order_);
  groups_ = Choices("numberGroups",
                    {tr("One sequence"), tr("Per delivery record"), tr("Per service type (TV, radio, data)")},
                    this);
  form->addRow(tr("&Groups:"), groups_);
  stride_ = new QSpinBox(this);
  stride_->setObjectName("numberStride");
  stride_->setRange(0, 60000);
  stride_->setSpecialValueText(tr("go on from the group before"));
  form->addRow(tr("Each group &starts:"), stride_);
  taken_ =
      Choices("numberTaken",
              {tr("Shift the following channels"), tr("Swap with the channel holding it"), tr("Stop")}, this);
  form->addRow(tr("Where a number is &taken:"), taken_);
  layout->addLayout(form);

  summary_ = new QLabel(this);
  summary_->setObjectName("numberSummary");
  summary_->setWordWrap(true);
  layout->addWidget(summary_);
  preview_ = PreviewList("numberPreview", {tr("Service"), tr("Old"), tr("New")}, this);
  layout->addWidget(preview_, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("&Apply"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  for (QComboBox* box : {action_, order_, groups_, taken_})
    connect(box, &QComboBox::currentIndexChanged, this, &NumberDialog::replan);
  for (QSpinBox* box : {first_, step_, stride_})
    connect(box, &QSpinBox::valueChanged, this, &NumberDialog::replan);
  resize(560, 520);
  replan();
}

NumberingOptions NumberDialog::options() const {
  NumberingOptions o;
  o.action = static_cast<NumberingAction>(action_->currentIndex());
  o.order = static_cast<NumberingOrder>(order_->currentIndex());
  o.first = first_->value();
  o.step = step_->value();
  o.groups = static_cast<NumberGroups>(groups_->currentIndex());
  o.groupStride = stride_->value();
  o.taken = static_cast<TakenNumbers>(taken_->currentIndex());
  return o;
}

void NumberDialog::replan() {
  const NumberingOptions o = options();
  const bool numbering = o.action != NumberingAction::Clear;
  for (QWidget* w : std::initializer_list<QWidget*>{first_, step_, order_, groups_, stride_, taken_})
    w->setEnabled(numbering);
  stride_->setEnabled(numbering && o.groups != NumberGroups::None);
  plan_ = PlanNumbering(session_.definition(), session_.tree(), scope_, o);
  preview_->clear();
  const RecordTree& tree = session_.tree();
  QList<QTreeWidgetItem*> items;
  for (const NumberChange& c : plan_.changes) {
    if (items.size() >= kPreviewRows) break;
    items.push_back(
        new QTreeWidgetItem({Text(tree.label(c.record)), NumberText(c.before), NumberText(c.after)}));
  }
  preview_->addTopLevelItems(items);
  AddMore(preview_, plan_.changes.size());
  QString text;
  if (!plan_.ok) {
    text = Text(plan_.message);
    for (const NumberChange& t : plan_.taken)
      text += "\n" + tr("%1 holds %2").arg(Text(tree.label(t.record))).arg(t.before);
  } else {
    text = tr("%1 numbers change: %2 services numbered, %3 cleared, %4 outside the selection moved.")
               .arg(plan_.changes.size())
               .arg(plan_.numbered)
               .arg(plan_.cleared)
               .arg(plan_.moved);
  }
  summary_->setText(text);
}

void NumberDialog::accept() {
  replan();
  if (!plan_.ok) return;
  if (!plan_.changes.empty()) ApplyNumberPlan(session_, plan_, tr("Number Channels").toStdString());
  QDialog::accept();
}

// ---------------------------------------------------------------- reference orders

ReferenceOrderDialog::ReferenceOrderDialog(EditorSession& session, PlanScope scope, QWidget* parent)
    : QDialog(parent), session_(session), scope_(std::move(scope)) {
  setObjectName("referenceOrderDialog");
  setWindowTitle(tr("Apply Reference Order"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  auto* fileRow = new QHBoxLayout;
  path_ = new QLineEdit(this);
  path_->setObjectName("referencePath");
  path_->setReadOnly(true);
  auto* browse = new QPushButton(tr("&Browse..."), this);
  browse->setObjectName("referenceBrowse");
  connect(browse, &QPushButton::clicked, this, &ReferenceOrderDialog::browse);
  fileRow->addWidget(path_, 1);
  fileRow->addWidget(browse);
  // A row of several widgets needs its label's buddy named for the mnemonic.
  auto* referenceLabel = new QLabel(tr("&Reference:"), this);
  referenceLabel->setBuddy(browse);
  form->addRow(referenceLabel, fileRow);
  numbers_ =
      Choices("referenceNumbers", {tr("Keep the list's numbers"), tr("Number consecutively from")}, this);
  first_ = new QSpinBox(this);
  first_->setObjectName("referenceFirst");
  first_->setRange(1, 65535);
  auto* numberRow = new QHBoxLayout;
  numberRow->addWidget(numbers_, 1);
  numberRow->addWidget(first_);
  auto* numbersLabel = new QLabel(tr("&Numbers:"), this);
  numbersLabel->setBuddy(numbers_);
  form->addRow(numbersLabel, numberRow);
  unlisted_ =
      Choices("referenceUnlisted",
              {tr("Keep their numbers"), tr("Number them after the last"), tr("Clear their numbers")}, this);
  form->addRow(tr("Services the list does not &name:"), unlisted_);
  layout->addLayout(form);

  summary_ = new QLabel(this);
  summary_->setObjectName("referenceSummary");
  summary_->setWordWrap(true);
  layout->addWidget(summary_);
  auto* split = new QSplitter(Qt::Vertical, this);
  matched_ = PreviewList("referenceMatched",
                         {tr("Service"), tr("Entry"), tr("Matched by"), tr("Old"), tr("New")}, split);
  auto* bottom = new QSplitter(Qt::Horizontal, split);
  unmatchedEntries_ =
      PreviewList("referenceUnmatched", {tr("Entries without a service"), tr("Number")}, bottom);
  unlistedList_ =
      PreviewList("referenceUnlistedServices", {tr("Services the list does not name"), tr("Number")}, bottom);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  layout->addWidget(split, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("&Apply"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  for (QComboBox* box : {numbers_, unlisted_})
    connect(box, &QComboBox::currentIndexChanged, this, &ReferenceOrderDialog::replan);
  connect(first_, &QSpinBox::valueChanged, this, &ReferenceOrderDialog::replan);
  resize(720, 600);
  replan();
}

void ReferenceOrderDialog::browse() {
  FileDialogOptions o;
  o.filter = std::string(tr("Reference lists").toStdString()) + "|*.txt;*.csv|" +
             DialogFilter(ReadableKinds(), true);
  o.hideReadOnly = true;
  if (const auto path = session_.host().chooseOpenFile(o)) load(Text(*path));
}

void ReferenceOrderDialog::load(const QString& path) {
  path_->setText(path);
  reference_ = ReadReferenceFile(session_.definition(), path.toStdString());
  replan();
}

OrderOptions ReferenceOrderDialog::options() const {
  OrderOptions o;
  o.keepListNumbers = numbers_->currentIndex() == 0;
  o.firstNumber = first_->value();
  o.unlisted = static_cast<UnlistedServices>(unlisted_->currentIndex());
  return o;
}

void ReferenceOrderDialog::replan() {
  first_->setEnabled(numbers_->currentIndex() == 1);
  matched_->clear();
  unmatchedEntries_->clear();
  unlistedList_->clear();
  plan_ = OrderPlan{};
  if (path_->text().isEmpty()) {
    summary_->setText(tr("Choose a reference list, image, workbook or channel list."));
    return;
  }
  if (!reference_.ok) {
    summary_->setText(Text(reference_.message));
    return;
  }
  plan_ = PlanReferenceOrder(session_.definition(), session_.tree(), scope_, reference_, options());
  const RecordTree& tree = session_.tree();
  QList<QTreeWidgetItem*> items;
  for (const OrderMatch& m : plan_.matches) {
    if (items.size() >= kPreviewRows) break;
    const ReferenceEntry& e = reference_.entries[m.entry];
    items.push_back(new QTreeWidgetItem({Text(tree.label(m.record)), Text(e.name),
                                         m.by == MatchedBy::Ids ? tr("ids") : tr("name"),
                                         NumberText(m.before), NumberText(m.after)}));
  }
  matched_->addTopLevelItems(items);
  AddMore(matched_, plan_.matches.size());
  items.clear();
  for (std::size_t i : plan_.unmatchedEntries) {
    if (items.size() >= kPreviewRows) break;
    const ReferenceEntry& e = reference_.entries[i];
    items.push_back(new QTreeWidgetItem({Text(e.name), NumberText(e.number)}));
  }
  unmatchedEntries_->addTopLevelItems(items);
  AddMore(unmatchedEntries_, plan_.unmatchedEntries.size());
  items.clear();
  for (RecordNode* r : plan_.unlisted) {
    if (items.size() >= kPreviewRows) break;
    const PlanService s = ServiceOf(session_.definition(), tree, r);
    items.push_back(new QTreeWidgetItem({Text(tree.label(r)), NumberText(s.number)}));
  }
  unlistedList_->addTopLevelItems(items);
  AddMore(unlistedList_, plan_.unlisted.size());
  QString text = tr("%1 entries in %2: %3 matched by ids, %4 by name, %5 entries without a service; "
                    "%6 services the list does not name; %7 numbers change.")
                     .arg(reference_.entries.size())
                     .arg(Text(reference_.name))
                     .arg(plan_.matchedByIds)
                     .arg(plan_.matchedByName)
                     .arg(plan_.unmatchedEntries.size())
                     .arg(plan_.unlisted.size())
                     .arg(plan_.changes.size());
  if (!plan_.ok) text += "\n" + Text(plan_.message);
  summary_->setText(text);
}

void ReferenceOrderDialog::accept() {
  if (path_->text().isEmpty() || !reference_.ok) return;
  replan();
  if (!plan_.ok) return;
  if (!plan_.changes.empty()) ApplyNumberPlan(session_, plan_, tr("Apply Reference Order").toStdString());
  QDialog::accept();
}

// ---------------------------------------------------------------- statistics

StatisticsPanel::StatisticsPanel(EditorSession& session, QWidget* parent)
    : QDockWidget(tr("Statistics"), parent), session_(session) {
  setObjectName("statisticsPanel");
  table_ = new QTreeWidget(this);
  table_->setObjectName("statisticsTable");
  table_->setRootIsDecorated(false);
  table_->setUniformRowHeights(true);
  setWidget(table_);
  session_.tree().addObserver(this);
}

StatisticsPanel::~StatisticsPanel() {
  session_.tree().removeObserver(this);
}

void StatisticsPanel::showNode(RecordParent node) {
  node_ = node;
  refresh();
}

void StatisticsPanel::refresh() {
  if (!isVisible()) return;
  table_->clear();
  if (!session_.tree().attached() || !node_.valid()) return;
  // The node went with an edit: the selection that follows will say what to count.
  if (node_.record && session_.tree().rowOf(node_.record) < 0) return;
  const PlanStatistics s = StatisticsOf(session_.definition(), session_.tree(), node_);
  // One column for the node, one for each child: the rows are the counts.
  QStringList headers{QString(), Text(s.name)};
  for (const PlanStatistics& c : s.children) headers << Text(c.name);
  table_->setColumnCount(static_cast<int>(headers.size()));
  table_->setHeaderLabels(headers);
  using Count = std::uint64_t ServiceCounts::*;
  const std::pair<QString, Count> rows[] = {
      {tr("Transponders"), &ServiceCounts::transponders},
      {tr("Services"), &ServiceCounts::services},
      {tr("TV"), &ServiceCounts::tv},
      {tr("Radio"), &ServiceCounts::radio},
      {tr("Data"), &ServiceCounts::data},
      {tr("Other"), &ServiceCounts::other},
      {tr("SD"), &ServiceCounts::sd},
      {tr("HD"), &ServiceCounts::hd},
      {tr("UHD"), &ServiceCounts::uhd},
      {tr("Free"), &ServiceCounts::free},
      {tr("Scrambled"), &ServiceCounts::scrambled},
      {tr("Numbered"), &ServiceCounts::numbered},
      {tr("Unnumbered"), &ServiceCounts::unnumbered},
      {tr("Favourites"), &ServiceCounts::favourites},
      {tr("Parental locks"), &ServiceCounts::parentalLocks},
      {tr("Skipped"), &ServiceCounts::skipped},
      {tr("Numbers used twice"), &ServiceCounts::numbersUsedTwice},
  };
  // A transponder's row of transponders says nothing.
  const bool transponder = s.level == StatisticsLevel::Transponder;
  for (const auto& [label, count] : rows) {
    if (transponder && count == &ServiceCounts::transponders) continue;
    QStringList cells{label, QString::number(s.counts.*count)};
    for (const PlanStatistics& c : s.children) cells << QString::number(c.counts.*count);
    table_->addTopLevelItem(new QTreeWidgetItem(cells));
  }
  table_->resizeColumnToContents(0);
}

}  // namespace tavrenol
