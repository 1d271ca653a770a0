// What the window's tests read back from the main window's views.
#pragma once

#include <QItemSelectionModel>
#include <QList>
#include <QStringList>
#include <QTableView>
#include <algorithm>

#include "ui/CTavrenolDlg.h"
#include "ui/RecordListModel.h"
#include "ui/RecordTreeModel.h"

namespace tavrenol::test {

// The title as the window manager shows it: the modified marker "[*]"
// becomes "*" while there are unsaved changes and vanishes otherwise.
inline QString ShownTitle(const QWidget& window) {
  QString title = window.windowTitle();
  title.replace(QStringLiteral("[*]"), window.isWindowModified() ? QStringLiteral("*") : QString());
  return title;
}

// The first column of the list, row by row.
inline QStringList ListColumn(const CTavrenolDlg& window) {
  QStringList out;
  for (int r = 0; r < window.listModel()->rowCount(); ++r)
    out << window.listModel()->index(r, 0).data().toString();
  return out;
}

// The labels of the tree's children of parent.
inline QStringList TreeLabels(const CTavrenolDlg& window, const QModelIndex& parent) {
  QStringList out;
  for (int r = 0; r < window.treeModel()->rowCount(parent); ++r)
    out << window.treeModel()->index(r, 0, parent).data().toString();
  return out;
}

// The selected list rows, in increasing order.
inline QList<int> SelectedRows(const CTavrenolDlg& window) {
  QList<int> out;
  for (const QModelIndex& i : window.listView()->selectionModel()->selectedRows()) out << i.row();
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace tavrenol::test
