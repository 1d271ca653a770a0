// Showing the records of one node in the window's list: 65,535 services of
// one transponder through the list model and a table view, against filling
// a QTableWidget row by row, cell by cell. Both are timed from an empty list
// until the view has painted the new content. Also: expanding a satellite of
// 20,000 transponders in the tree view, and typing a filter over those
// 65,535 services in the window's filter box, each keystroke timed until the
// list has painted its rows. Last, the same services as the window's
// channel list (every service of the satellite, in number order) against
// the transponder's own list.
//
//   ui_bench [rounds]   (default 5; the fastest round of the model side is
//                        reported; the row-by-row side runs once)
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/RecordTree.h"
#include "model/TemplateLoader.h"
#include "ui/CTavrenolDlg.h"
#include "ui/ChannelPlanPane.h"
#include "ui/RecordListModel.h"
#include "ui/RecordTreeModel.h"

using namespace tavrenol;

namespace {

constexpr int kServices = 65535;
constexpr int kTransponders = 20000;
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

FieldTexts Defaults(const DataDefinition& def, int table) {
  FieldTexts texts;
  for (const FieldDefinition& f : def.tables[static_cast<std::size_t>(table)].fields)
    texts.push_back(f.defaultText);
  return texts;
}

// Paints now, as the view would at its next update.
void Show(QAbstractItemView* view) {
  view->viewport()->repaint();
  QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

  DataDefinition def;
  if (!LoadTemplate(TAVRENOL_DEFAULT_TEMPLATE, def).ok) {
    std::fprintf(stderr, "cannot load %s\n", TAVRENOL_DEFAULT_TEMPLATE);
    return 1;
  }
  RecordTree tree(def);
  const OutlineNode* sats = def.rootTables.front().node;
  const int satTable = def.rootTables.front().table;
  const int tpTable = def.tables[static_cast<std::size_t>(satTable)].childTable;
  const int serviceTable = def.tables[static_cast<std::size_t>(tpTable)].childTable;

  FieldTexts sat = Defaults(def, satTable);
  sat[static_cast<std::size_t>(def.tables[std::size_t(satTable)].labelField)] = "Big satellite";
  RecordNode* bigSat = tree.insertRecord(sats, sat);
  FieldTexts tp = Defaults(def, tpTable);
  RecordNode* busyTp = tree.insertRecord(bigSat, tp);
  for (int i = 1; i < kTransponders; ++i) {
    tp[static_cast<std::size_t>(def.tables[std::size_t(tpTable)].labelField)] = std::to_string(10700 + i);
    tree.insertRecord(bigSat, tp);
  }
  FieldTexts service = Defaults(def, serviceTable);
  const auto nameField = static_cast<std::size_t>(def.tables[std::size_t(serviceTable)].labelField);
  for (int i = 0; i < kServices; ++i) {
    service[nameField] = "Service " + std::to_string(i + 1);
    tree.insertRecord(busyTp, service);
  }

  // Through the model.
  RecordListModel listModel(tree);
  QTableView list;
  list.resize(800, 560);
  list.setModel(&listModel);
  list.verticalHeader()->hide();
  list.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  list.verticalHeader()->setDefaultSectionSize(18);
  list.show();
  double modelMs = 1e300;
  for (int r = 0; r < rounds; ++r) {
    listModel.setNode({});
    Show(&list);
    const auto t = Clock::now();
    listModel.setNode(busyTp);
    Show(&list);
    modelMs = std::min(modelMs, MsSince(t));
  }
  if (listModel.rowCount() != kServices) return 1;
  const int columns = listModel.columnCount();
  // The same with the display rules on: degrees, MHz and choice names.
  listModel.setHumanDisplay(true);
  double humanMs = 1e300;
  for (int r = 0; r < rounds; ++r) {
    listModel.setNode({});
    Show(&list);
    const auto t = Clock::now();
    listModel.setNode(busyTp);
    Show(&list);
    humanMs = std::min(humanMs, MsSince(t));
  }
  listModel.setHumanDisplay(false);

  // Row by row into a widget that holds its own copy of every cell.
  QTableWidget widget;
  widget.resize(800, 560);
  widget.verticalHeader()->hide();
  widget.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  widget.verticalHeader()->setDefaultSectionSize(18);
  widget.show();
  Show(&widget);
  const auto t = Clock::now();
  widget.setRowCount(0);
  widget.setColumnCount(columns);
  QStringList headers;
  for (int c = 0; c < columns; ++c) headers << listModel.headerData(c, Qt::Horizontal).toString();
  widget.setHorizontalHeaderLabels(headers);
  const RecordList& records = tree.children(busyTp);
  const std::vector<int> shown = def.shownFields(serviceTable);
  for (int row = 0; row < kServices; ++row) {
    widget.insertRow(row);
    const FieldTexts& texts = records[static_cast<std::size_t>(row)]->texts();
    for (int c = 0; c < columns; ++c)
      widget.setItem(row, c,
                     new QTableWidgetItem(QString::fromStdString(texts[std::size_t(shown[std::size_t(c)])])));
  }
  Show(&widget);
  const double widgetMs = MsSince(t);

  // The tree: a satellite with 20,000 transponder nodes, expanded.
  RecordTreeModel treeModel(tree);
  QTreeView treeView;
  treeView.resize(266, 560);
  treeView.setUniformRowHeights(true);
  treeView.setHeaderHidden(true);
  treeView.header()->setStretchLastSection(false);
  treeView.header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  treeView.show();
  double treeMs = 1e300;
  for (int r = 0; r < rounds; ++r) {
    treeView.setModel(nullptr);
    Show(&treeView);
    const auto tt = Clock::now();
    treeView.setModel(&treeModel);
    for (QModelIndex i = treeModel.indexOf(bigSat); i.isValid(); i = i.parent()) treeView.expand(i);
    Show(&treeView);
    treeMs = std::min(treeMs, MsSince(tt));
  }
  // The transponders and the satellite's channel list item.
  if (treeModel.rowCount(treeModel.indexOf(bigSat)) != kTransponders + 1 ||
      !treeView.isExpanded(treeModel.indexOf(bigSat)))
    return 1;

  // The window's filter box over the services of one transponder.
  QTemporaryDir programDir;
  if (!QFile::copy(TAVRENOL_DEFAULT_TEMPLATE, programDir.filePath("datadefinition_m520.xml"))) return 1;
  SessionPaths paths;
  paths.programDirectory = programDir.path().toStdString();
  paths.settingsFile = programDir.filePath("DaduVidedi.ini").toStdString();
  CTavrenolDlg window(paths);
  window.resize(800, 600);
  window.show();
  window.startUp();
  EditorSession& session = window.session();
  const DataDefinition& wdef = session.definition();
  RecordTree& wtree = session.tree();
  RecordNode* wsat = wtree.insertRecord(wdef.rootTables.front().node, Defaults(wdef, satTable));
  RecordNode* wtp = wtree.insertRecord(wsat, Defaults(wdef, tpTable));
  const int numberField = def.fieldWithRole(serviceTable, FieldRole::ChannelNumber);
  for (int i = 0; i < kServices; ++i) {
    service[nameField] = (i % 20 == 0 ? "Das Erste HD " : "Service ") + std::to_string(i + 1);
    // Numbered against the records' order, so that the number sort works.
    if (numberField >= 0) service[static_cast<std::size_t>(numberField)] = std::to_string(kServices - i);
    wtree.insertRecord(wtp, service);
  }
  session.selectNode(wtp);
  QCoreApplication::processEvents();
  QTableView* shownList = window.listView();
  if (shownList->model()->rowCount() != kServices) return 1;
  // The window coming to the services from another node: the list is
  // reset, its columns fitted to their contents and painted.
  double windowMs[2] = {1e300, 1e300};  // display on, stored values
  for (int stored = 0; stored < 2; ++stored) {
    window.setShowStoredValues(stored == 1);
    for (int r = 0; r < rounds; ++r) {
      session.selectNode(wsat);
      Show(shownList);
      const auto tw = Clock::now();
      session.selectNode(wtp);
      Show(shownList);
      windowMs[stored] = std::min(windowMs[stored], MsSince(tw));
    }
  }
  window.setShowStoredValues(false);
  if (shownList->model()->rowCount() != kServices) return 1;
  const std::string typed = "das erste hd 1";
  double worstKey = 0, sumKeys = 0;
  int keys = 0;
  for (int r = 0; r < rounds; ++r) {
    window.filterBox()->clear();
    Show(shownList);
    for (std::size_t n = 1; n <= typed.size(); ++n) {
      const auto tk = Clock::now();
      window.filterBox()->setText(QString::fromStdString(typed.substr(0, n)));
      Show(shownList);
      const double ms = MsSince(tk);
      worstKey = std::max(worstKey, ms);
      sumKeys += ms;
      ++keys;
    }
  }
  const int filtered = shownList->model()->rowCount();
  if (filtered == 0 || filtered >= kServices) return 1;

  // The channel list item of the satellite, coming from the transponder.
  QTreeView* windowTree = window.treeView();
  const QModelIndex channelItem = window.treeModel()->channelIndexOf(wsat);
  QTableView* channelList = window.channelPane()->view();
  double channelMs = 1e300;
  for (int r = 0; r < rounds; ++r) {
    windowTree->setCurrentIndex(window.treeModel()->indexOf(wtp));
    Show(shownList);
    const auto tc = Clock::now();
    windowTree->setCurrentIndex(channelItem);
    Show(channelList);
    channelMs = std::min(channelMs, MsSince(tc));
  }
  if (!window.channelsShown() || channelList->model()->rowCount() != kServices) return 1;

  std::printf("%d service records, %d columns (ms until painted)\n", kServices, columns);
  std::printf("%-34s %10.2f ms (best of %d)\n", "list model + table view", modelMs, rounds);
  std::printf("%-34s %10.2f ms (best of %d; %.2fx the stored values)\n", "the same, display rules on",
              humanMs, rounds, humanMs / modelMs);
  std::printf("%-34s %10.2f ms display on, %.2f ms stored values (best of %d)\n",
              "window: services from another node", windowMs[0], windowMs[1], rounds);
  std::printf("%-34s %10.2f ms (best of %d; %.2fx the transponder's list)\n",
              "window: channel list of satellite", channelMs, rounds, channelMs / windowMs[0]);
  std::printf("%-34s %10.2f ms\n", "QTableWidget filled row by row", widgetMs);
  std::printf("%-34s %10.1fx\n", "speed-up", widgetMs / modelMs);
  std::printf("%-34s %10.2f ms (best of %d)\n", "tree: expand 20,000 transponders", treeMs, rounds);
  std::printf("%-34s %10.2f ms worst, %.2f ms mean (\"%s\" typed %d times; %d rows left)\n",
              "window filter box, per keystroke", worstKey, sumKeys / keys, typed.c_str(), rounds, filtered);
  return 0;
}
