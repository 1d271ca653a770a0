#include "ui/CTavrenolApp.h"

#include "session/EditorSession.h"
#include "ui/CTavrenolDlg.h"
#include "ui/Icons.h"
#include "ui/Languages.h"
#include "ui/SingleInstance.h"

namespace tavrenol {

CTavrenolApp::CTavrenolApp(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(kProductName);
  setOrganizationName(kProductName);
  setDesktopFileName("tavrenol");
  setWindowIcon(ApplicationIcon());
}

int CTavrenolApp::run() {
  SingleInstance instance;
  const QStringList args = arguments();
  const QString file = args.size() > 1 ? args.at(1) : QString();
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
  // A file named on the command line ("Open with") opens as Open would.
  if (!file.isEmpty()) window.openNamedFile(file);
  return exec();
}

}  // namespace tavrenol
