#include "ui/ChannelPlanPane.h"

#include <QAction>
#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <algorithm>
#include <unordered_set>

#include "session/EditorSession.h"
#include "session/RecordCommands.h"
#include "translation/Texts.h"
#include "ui/ChannelListModel.h"

namespace tavrenol {

ChannelPlanPane::ChannelPlanPane(EditorSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
  setObjectName("channelPane");
  model_ = new ChannelListModel(session_, this);

  filter_ = new QLineEdit;
  filter_->setObjectName("channelFilter");
  filter_->setAccessibleName(tr("Filter channels"));
  filter_->setPlaceholderText(tr("Filter (Ctrl+F)"));
  filter_->setClearButtonEnabled(true);
  connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
    model_->setFilter(text);
    showCount();
  });
  count_ = new QLabel;
  count_->setObjectName("channelCount");

  view_ = new QTableView;
  view_->setObjectName("channelList");
  view_->setAccessibleName(tr("Channel list"));
  view_->setModel(model_);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setDragDropMode(QAbstractItemView::DragDrop);
  view_->setDragDropOverwriteMode(false);
  view_->setDefaultDropAction(Qt::MoveAction);
  view_->setDropIndicatorShown(true);
  view_->setWordWrap(false);
  view_->setContextMenuPolicy(Qt::CustomContextMenu);
  view_->verticalHeader()->hide();
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view_->verticalHeader()->setDefaultSectionSize(std::max(18, view_->fontMetrics().height() + 4));
  QHeaderView* header = view_->horizontalHeader();
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setHighlightSections(false);
  header->setSectionsClickable(true);
  header->setSortIndicatorShown(true);
  connect(header, &QHeaderView::sectionClicked, this, &ChannelPlanPane::headerClicked);
  connect(view_, &QWidget::customContextMenuRequested, this, &ChannelPlanPane::popUp);
  connect(view_, &QAbstractItemView::doubleClicked, this, [this] { modifySelected(); });

  // The selected services stay selected across the refreshes every edit makes.
  connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { kept_ = selectedServices(); });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    selectServices(kept_);
    const int sorted = model_->list().sortColumn();
    view_->horizontalHeader()->setSortIndicator(sorted, model_->list().sortOrder() == SortOrder::Ascending
                                                            ? Qt::AscendingOrder
                                                            : Qt::DescendingOrder);
    showCount();
  });
  connect(model_, &ChannelListModel::dropRefused, this,
          [this](const QString& why) { session_.setStatusText(why.toStdString()); });
  model_->setRenumberCheck([this](const std::vector<Renumbering>& numbers) {
    std::string text = FillText(TR_TEXT("Channels", "Moving these rows renumbers %1 channels:"),
                                {std::to_string(numbers.size())});
    const std::size_t shown = std::min<std::size_t>(numbers.size(), 15);
    for (std::size_t i = 0; i < shown; ++i)
      text += "\n" + session_.tree().label(numbers[i].service) + ": " + std::to_string(numbers[i].from) +
              " \u2192 " + std::to_string(numbers[i].to);
    if (shown < numbers.size()) text += "\n\u2026";
    return session_.host().askYesNo(text + "\n\n" + TR_TEXT("Channels", "Renumber them?"), kProductName);
  });

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  auto* filterRow = new QHBoxLayout;
  filterRow->setContentsMargins(0, 2, 4, 0);
  filterRow->addWidget(filter_, 1);
  filterRow->addWidget(count_);
  column->addLayout(filterRow);
  column->addWidget(view_, 1);
}

QList<QAction*> ChannelPlanPane::CreateFlagActions(QWidget* owner,
                                                   const std::function<void(ServiceFlag, bool)>& run) {
  struct Entry {
    ServiceFlag flag;
    bool on;
    const char* name;
    const char* text;
    QKeySequence key;
  };
  const Entry entries[] = {
      {ServiceFlag::Favourite, true, "actionSetFavourite", QT_TR_NOOP("Set &Favourite"),
       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)},
      {ServiceFlag::Favourite, false, "actionClearFavourite", QT_TR_NOOP("Clear Favourite"),
       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F)},
      {ServiceFlag::ParentalLock, true, "actionSetParentalLock", QT_TR_NOOP("Set Parental &Lock"),
       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)},
      {ServiceFlag::ParentalLock, false, "actionClearParentalLock", QT_TR_NOOP("Clear Parental Lock"),
       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L)},
      {ServiceFlag::Skip, true, "actionSetSkip", QT_TR_NOOP("Set S&kip"),
       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J)},
      {ServiceFlag::Skip, false, "actionClearSkip", QT_TR_NOOP("Clear Skip"),
       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J)},
  };
  QList<QAction*> actions;
  for (const Entry& e : entries) {
    auto* a = new QAction(tr(e.text), owner);
    a->setObjectName(e.name);
    a->setShortcut(e.key);
    a->setShortcutContext(Qt::WindowShortcut);
    const ServiceFlag flag = e.flag;
    const bool on = e.on;
    connect(a, &QAction::triggered, owner, [run, flag, on] { run(flag, on); });
    owner->addAction(a);
    actions.push_back(a);
  }
  return actions;
}

void ChannelPlanPane::setScope(const ChannelScope& scope) {
  const bool same = scope == model_->list().scope();
  if (!same && !filter_->text().isEmpty()) {
    const QSignalBlocker quiet(filter_);
    filter_->clear();
    model_->setFilter({});
  }
  model_->setScope(scope);
  if (!same) view_->resizeColumnsToContents();
}

void ChannelPlanPane::showCount() {
  const ChannelPlanList& list = model_->list();
  count_->setText(list.filter().empty() ? tr("Channels: %1").arg(list.totalCount())
                                        : tr("%1 of %2").arg(list.shownCount()).arg(list.totalCount()));
}

std::vector<RecordNode*> ChannelPlanPane::selectedServices() const {
  std::vector<int> rows;
  for (const QModelIndex& i : view_->selectionModel()->selectedRows()) rows.push_back(i.row());
  std::sort(rows.begin(), rows.end());
  return model_->list().services(rows);
}

void ChannelPlanPane::selectServices(const std::vector<RecordNode*>& services) {
  if (services.empty()) return;
  const std::unordered_set<const RecordNode*> wanted(services.begin(), services.end());
  QItemSelection selection;
  const ChannelPlanList& list = model_->list();
  int first = -1;
  for (std::size_t r = 0; r < list.shownCount(); ++r)
    if (wanted.count(list.row(r).service)) {
      const QModelIndex i = model_->index(static_cast<int>(r), 0);
      selection.select(i, i);
      if (first < 0) first = static_cast<int>(r);
    }
  view_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  if (first >= 0)
    view_->selectionModel()->setCurrentIndex(model_->index(first, 0), QItemSelectionModel::NoUpdate);
}

void ChannelPlanPane::modifySelected() {
  const std::vector<RecordNode*> services = selectedServices();
  if (services.empty()) return;
  // The form and its checks are the ones every service gets.
  CommandTarget target;
  target.treeHasFocus = true;
  target.treeSelection = RecordParent(services.front());
  ModifyRecord(session_, target);
  model_->refresh();
}

void ChannelPlanPane::deleteSelected() {
  if (DeleteServices(session_, selectedServices())) model_->refresh();
}

void ChannelPlanPane::setFlag(ServiceFlag flag, bool on) {
  if (SetServiceFlag(session_, selectedServices(), flag, on)) model_->refresh();
}

void ChannelPlanPane::copySelected() {
  const ChannelPlanList& list = model_->list();
  std::vector<int> rows;
  for (const QModelIndex& i : view_->selectionModel()->selectedRows()) rows.push_back(i.row());
  std::sort(rows.begin(), rows.end());
  QString text;
  for (int r : rows) {
    QStringList cells;
    for (std::size_t c = 0; c < list.columns().size(); ++c)
      cells << QString::fromStdString(list.cell(static_cast<std::size_t>(r), c, true));
    text += cells.join('\t') + '\n';
  }
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void ChannelPlanPane::selectAll() {
  view_->setFocus(Qt::ShortcutFocusReason);
  view_->selectAll();
}

void ChannelPlanPane::focusFilter() {
  filter_->setFocus(Qt::ShortcutFocusReason);
  filter_->selectAll();
}

void ChannelPlanPane::headerClicked(int section) {
  const ChannelPlanList& list = model_->list();
  if (list.sortColumn() != section)
    model_->setSort(section, SortOrder::Ascending);
  else if (list.sortOrder() == SortOrder::Ascending)
    model_->setSort(section, SortOrder::Descending);
  else
    model_->setSort(-1, SortOrder::Ascending);
}

void ChannelPlanPane::popUp(const QPoint& pos) {
  if (!view_->indexAt(pos).isValid() && selectedServices().empty()) return;
  QMenu menu(this);
  menu.setObjectName("channelMenu");
  QAction* modify = menu.addAction(tr("Modify..."));
  QAction* remove = menu.addAction(tr("Delete"));
  if (!menuActions_.isEmpty()) menu.addSeparator();
  for (QAction* a : menuActions_) menu.addAction(a);
  QAction* chosen = menu.exec(view_->viewport()->mapToGlobal(pos));
  if (chosen == modify) modifySelected();
  if (chosen == remove) deleteSelected();
}

}  // namespace tavrenol
