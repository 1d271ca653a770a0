// File > Restore Backup: the copies kept of the open document's file, newest
// first, with when, how large and how many records; one can be restored as
// an undoable step, opened beside the window or compared with the document.
#pragma once

#include <QDialog>
#include <vector>

#include "session/Backups.h"

class QPushButton;
class QTreeWidget;

namespace tavrenol {

class CTavrenolDlg;

class RestoreBackupDialog : public QDialog {
  Q_OBJECT

 public:
  explicit RestoreBackupDialog(CTavrenolDlg& window);
  const std::vector<BackupListing>& listed() const { return listed_; }
  QTreeWidget* list() const { return list_; }
  // The chosen copy's path; empty with none chosen.
  QString chosen() const;

  void restoreChosen();
  void openChosenBeside();
  void compareChosen();

 private:
  void selectionChanged();

  CTavrenolDlg& window_;
  std::vector<BackupListing> listed_;
  QTreeWidget* list_ = nullptr;
  QPushButton* restore_ = nullptr;
  QPushButton* beside_ = nullptr;
  QPushButton* compare_ = nullptr;
};

// Runs the dialog for the window's document; a message instead when the
// document has no file or no copies.
void RunRestoreBackupDialog(CTavrenolDlg& window);

}  // namespace tavrenol
