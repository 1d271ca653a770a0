#include "ui/CTavrenolApp.h"

#include <qs_svr_db.h>

#include <QLoggingCategory>

#include "session/EditorSession.h"
#include "ui/CTavrenolDlg.h"
#include "ui/Icons.h"
#include "ui/Languages.h"
#include "ui/SingleInstance.h"
#include "ui/WindowSafetyNets.h"

namespace tavrenol {
namespace {

// The database library's reports and file traces. A window has no one
// reading its standard output, and dropping them would leave nothing to go
// on when an image fails: they go to a debug category instead, off unless
// asked for (QT_LOGGING_RULES="tavrenol.library.debug=true").
Q_LOGGING_CATEGORY(libraryLog, "tavrenol.library", QtInfoMsg)

void ToLibraryLog(const char* text, void* /*context*/) {
  QByteArray line(text);
  if (line.endsWith('\n')) line.chop(1);
  qCDebug(libraryLog).noquote() << QString::fromLocal8Bit(line);
}

}  // namespace

CTavrenolApp::CTavrenolApp(int& argc, char** argv) : QApplication(argc, argv) {
  QS_SVR_DB_SetMessageHandler(&ToLibraryLog, nullptr);
  setApplicationName(kProductName);
  setOrganizationName(kProductName);
  setDesktopFileName("org.tavrenol.tavrenol");
  setWindowIcon(ApplicationIcon());
}

int CTavrenolApp::run() {
  SingleInstance instance;
  const QStringList args = arguments();
  // main() has dealt with options; "--" only marks a file that starts with "-".
  const qsizetype at = args.size() > 1 && args.at(1) == QStringLiteral("--") ? 2 : 1;
  const QString file = args.size() > at ? args.at(at) : QString();
  // A file named here goes to the running copy to open, and this one shows
  // nothing. One that cannot be reached (it could not listen, or the socket
  // is not this user's) does not make this copy vanish: it starts unguarded.
  if (!instance.claim()) {
    if (instance.activateRunning(file)) return 0;
    qWarning("Tavrenol: the running copy could not be reached; this copy starts on its own");
  }
  SessionPaths paths = SessionPaths::ForRunningProgram();
  if (paths.programDirectory.empty()) return 0;
  executableDirectory_ = QString::fromStdString(paths.programDirectory);
  LoadTranslations(executableDirectory_, ChosenLanguage());

  CTavrenolDlg window(std::move(paths));
  connect(&instance, &SingleInstance::activationRequested, &window, &CTavrenolDlg::restoreAndRaise);
  // Queued: the open may ask questions, which must not run inside the
  // socket's own notification.
  connect(&instance, &SingleInstance::openRequested, &window, &CTavrenolDlg::openNamedFile,
          Qt::QueuedConnection);
  window.show();
  window.startUp();
  window.safetyNets()->start();
  window.safetyNets()->offerLeftRecoveries();
  // A file named on the command line ("Open with") opens as Open would.
  if (!file.isEmpty()) window.openNamedFile(file);
  return exec();
}

}  // namespace tavrenol
