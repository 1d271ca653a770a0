// The window's safety nets: backups of the files its saves replace, the
// recovery copy written while the document has unsaved changes, the offer of
// a copy a crash left behind, and the File menu's Restore Backup and Print
// and Export Report.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

namespace tavrenol {

class BackupsKept;
class CTavrenolDlg;
class RecoveryCopy;

class WindowSafetyNets : public QObject {
  Q_OBJECT

 public:
  // A change is written this long after the last one, and at the latest
  // after the period while changes keep coming.
  static constexpr int kIdleMs = 3000;
  static constexpr int kPeriodMs = 3 * 60 * 1000;

  explicit WindowSafetyNets(CTavrenolDlg& window);
  ~WindowSafetyNets() override;

  // Inserts Restore Backup and Print and Export Report into the File menu,
  // before its Load Template group.
  void addMenuItems();

  // Keeps backups (as many per file as the settings say) and a recovery
  // copy from now on; the running editor starts them, windows made for a
  // test or beside another do not.
  void start();
  bool started() const { return recovery_ != nullptr; }
  // Offers each copy a crash left behind: Recover, Discard, Compare (or
  // Escape: ask again at the next start). True when one became the document.
  bool offerLeftRecoveries();
  // Writes the recovery copy now (or removes it when nothing is unsaved).
  void writeRecovery();
  QString recoveryPath() const;

  void restoreBackup();
  void printReport();

 private:
  void documentChanged();

  CTavrenolDlg& window_;
  std::unique_ptr<BackupsKept> backups_;
  std::unique_ptr<RecoveryCopy> recovery_;
  QTimer idle_;
  QTimer period_;
  bool unwritten_ = false;  // changes since the copy was last written
  bool recoveryWarned_ = false;
};

// Opens path in a second window beside window, on the same template.
void OpenBeside(CTavrenolDlg& window, const QString& path);

// The recovery question's Compare: the copy opens in a window beside this
// one, which stays open while the question is asked again.
void CompareWithDocument(CTavrenolDlg& window, const QString& other);

}  // namespace tavrenol
