#include "ui/WindowSafetyNets.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>

#include "session/Backups.h"
#include "session/Recovery.h"
#include "ui/CTavrenolDlg.h"
#include "ui/ReportDialog.h"
#include "ui/RestoreBackupDialog.h"

namespace tavrenol {

WindowSafetyNets::WindowSafetyNets(CTavrenolDlg& window) : QObject(&window), window_(window) {
  idle_.setSingleShot(true);
  connect(&idle_, &QTimer::timeout, this, &WindowSafetyNets::writeRecovery);
  connect(&period_, &QTimer::timeout, this, [this] {
    if (unwritten_) writeRecovery();
  });
  connect(&window_, &CTavrenolDlg::documentChanged, this, &WindowSafetyNets::documentChanged);
}

WindowSafetyNets::~WindowSafetyNets() = default;

void WindowSafetyNets::addMenuItems() {
  QMenu* file = window_.fileMenu();
  const QList<QAction*> items = file->actions();
  // The separator above Load Template.
  const qsizetype at = items.indexOf(window_.action(CTavrenolDlg::Command::LoadTemplate)) - 1;
  QAction* before = at >= 0 ? items[at] : nullptr;
  file->insertSeparator(before);
  auto* restore = new QAction(tr("Restore &Backup..."), &window_);
  restore->setObjectName("actionRestoreBackup");
  connect(restore, &QAction::triggered, this, &WindowSafetyNets::restoreBackup);
  file->insertAction(before, restore);
  auto* report = new QAction(tr("Print and Export &Report..."), &window_);
  report->setObjectName("actionPrintReport");
  report->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  report->setShortcutContext(Qt::WindowShortcut);
  connect(report, &QAction::triggered, this, &WindowSafetyNets::printReport);
  file->insertAction(before, report);
}

void WindowSafetyNets::start() {
  if (started()) return;
  const std::string settings = window_.session().paths().settingsFile;
  backups_ = std::make_unique<BackupsKept>(BackupCopiesSetting(settings));
  recovery_ = std::make_unique<RecoveryCopy>();
  period_.start(kPeriodMs);
  if (window_.session().modified()) documentChanged();
}

void WindowSafetyNets::documentChanged() {
  if (!recovery_) return;
  if (!window_.session().modified()) {
    // Saved, or undone back to the saved state: nothing to recover.
    idle_.stop();
    unwritten_ = false;
    recovery_->clear();
    return;
  }
  unwritten_ = true;
  idle_.start(kIdleMs);
}

void WindowSafetyNets::writeRecovery() {
  if (!recovery_) return;
  std::string why;
  if (recovery_->update(window_.session(), why)) {
    unwritten_ = false;
    return;
  }
  // Said once: the person should know their work is not being kept, but
  // not every few seconds.
  if (recoveryWarned_) return;
  recoveryWarned_ = true;
  window_.currentPrompter().message(
      &window_,
      tr("Unsaved changes cannot be kept for recovery after a crash:\n%1").arg(QString::fromStdString(why)),
      kProductName, MessageIcon::Warning);
}

QString WindowSafetyNets::recoveryPath() const {
  return recovery_ ? QString::fromStdString(recovery_->imagePath()) : QString();
}

bool WindowSafetyNets::offerLeftRecoveries() {
  for (const std::unique_ptr<LeftRecovery>& left : FindLeftRecoveries()) {
    const QString from =
        left->origin().empty() ? tr("a new document") : QString::fromStdString(left->origin());
    const QString when =
        QLocale().toString(QDateTime::fromMSecsSinceEpoch(left->writtenMs()), QLocale::ShortFormat);
    const QString text = tr("The editor ended without saving the changes to %1 (last kept %2).\n\n"
                            "Recover them, discard them, or compare them with the file first?")
                             .arg(from, when);
    for (;;) {
      const int choice = window_.currentPrompter().choose(&window_, text, kProductName,
                                                          {tr("&Recover"), tr("&Discard"), tr("&Compare")});
      if (choice == 0) {
        if (!window_.session().offerToSave()) break;
        if (!RecoverDocument(window_.session(), *left)) break;
        // Kept as this window's own before the old copy goes.
        writeRecovery();
        left->discard();
        return true;
      }
      if (choice == 1) {
        left->discard();
        break;
      }
      if (choice == 2) {
        CompareWithDocument(window_, QString::fromStdString(left->imagePath()));
        continue;
      }
      break;  // closed: asked again at the next start
    }
  }
  return false;
}

void WindowSafetyNets::restoreBackup() {
  RunRestoreBackupDialog(window_);
}

void WindowSafetyNets::printReport() {
  RunReportDialog(window_);
}

void OpenBeside(CTavrenolDlg& window, const QString& path) {
  auto* side = new CTavrenolDlg(window.session().paths());
  side->setAttribute(Qt::WA_DeleteOnClose);
  side->setPrompter(window.prompterOverride());
  if (!side->session().loadTemplate(window.session().templatePath())) {
    side->deleteLater();
    return;
  }
  side->show();
  side->openNamedFile(path);
}

void CompareWithDocument(CTavrenolDlg& window, const QString& other) {
  OpenBeside(window, other);
}

}  // namespace tavrenol
