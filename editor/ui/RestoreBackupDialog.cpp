#include "ui/RestoreBackupDialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "session/EditorSession.h"
#include "ui/CTavrenolDlg.h"
#include "ui/CompareDialog.h"
#include "ui/WindowSafetyNets.h"

namespace tavrenol {

RestoreBackupDialog::RestoreBackupDialog(CTavrenolDlg& window) : QDialog(&window), window_(window) {
  setObjectName("restoreBackupDialog");
  setWindowTitle(tr("Restore Backup"));
  const EditorSession& session = window.session();
  listed_ = ListBackups(session.definition(), session.databasePath());

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Copies of %1 kept before saves replaced it, newest first:")
                                   .arg(QString::fromStdString(session.databasePath())),
                               this));
  list_ = new QTreeWidget(this);
  list_->setObjectName("backupList");
  list_->setRootIsDecorated(false);
  list_->setHeaderLabels({tr("Kept"), tr("Size"), tr("Records")});
  const QLocale locale;
  for (const BackupListing& l : listed_) {
    QStringList records;
    for (const auto& [table, count] : l.records)
      records << QString::fromStdString(table) + " " + locale.toString(static_cast<qulonglong>(count));
    auto* item = new QTreeWidgetItem(
        list_, {locale.toString(QDateTime::fromMSecsSinceEpoch(l.copy.takenMs), QLocale::ShortFormat),
                locale.formattedDataSize(static_cast<qint64>(l.copy.size)),
                l.readable ? records.join(", ")
                           : tr("does not read with this template: %1").arg(QString::fromStdString(l.why))});
    item->setToolTip(0, QString::fromStdString(l.copy.path));
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  }
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(list_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  restore_ = buttons->addButton(tr("&Restore"), QDialogButtonBox::ActionRole);
  restore_->setObjectName("restoreButton");
  compare_ = buttons->addButton(tr("&Compare"), QDialogButtonBox::ActionRole);
  compare_->setObjectName("compareButton");
  beside_ = buttons->addButton(tr("&Open Beside"), QDialogButtonBox::ActionRole);
  beside_->setObjectName("openBesideButton");
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(restore_, &QPushButton::clicked, this, &RestoreBackupDialog::restoreChosen);
  connect(beside_, &QPushButton::clicked, this, &RestoreBackupDialog::openChosenBeside);
  connect(compare_, &QPushButton::clicked, this, &RestoreBackupDialog::compareChosen);
  connect(list_, &QTreeWidget::itemSelectionChanged, this, &RestoreBackupDialog::selectionChanged);
  connect(list_, &QTreeWidget::itemDoubleClicked, this, &RestoreBackupDialog::restoreChosen);
  if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
  selectionChanged();
  resize(640, 320);
}

QString RestoreBackupDialog::chosen() const {
  const int row = list_->indexOfTopLevelItem(list_->currentItem());
  return row < 0 ? QString() : QString::fromStdString(listed_[static_cast<std::size_t>(row)].copy.path);
}

void RestoreBackupDialog::selectionChanged() {
  const int row = list_->indexOfTopLevelItem(list_->currentItem());
  const bool readable = row >= 0 && listed_[static_cast<std::size_t>(row)].readable;
  restore_->setEnabled(readable);
  compare_->setEnabled(readable);
  beside_->setEnabled(readable);
}

void RestoreBackupDialog::restoreChosen() {
  const QString path = chosen();
  if (!path.isEmpty() && RestoreBackup(window_.session(), path.toStdString())) accept();
}

void RestoreBackupDialog::openChosenBeside() {
  const QString path = chosen();
  if (path.isEmpty()) return;
  OpenBeside(window_, path);
  accept();
}

void RestoreBackupDialog::compareChosen() {
  const QString path = chosen();
  // The copy against the open document, whose changes it can take over.
  if (!path.isEmpty()) CompareDocumentWithFile(this, window_.session(), path.toStdString());
}

void RunRestoreBackupDialog(CTavrenolDlg& window) {
  const EditorSession& session = window.session();
  if (session.databasePath().empty()) {
    window.currentPrompter().message(
        &window, RestoreBackupDialog::tr("The document has no file yet, so no backup of it has been kept."),
        kProductName, MessageIcon::Information);
    return;
  }
  RestoreBackupDialog dialog(window);
  if (dialog.listed().empty()) {
    window.currentPrompter().message(
        &window,
        RestoreBackupDialog::tr("No backup of %1 has been kept yet: a copy is kept the first time a save "
                                "replaces the file in a session.")
            .arg(QString::fromStdString(session.databasePath())),
        kProductName, MessageIcon::Information);
    return;
  }
  dialog.exec();
}

}  // namespace tavrenol
