#include "ui/CTavrenolApp.h"

#include "session/EditorSession.h"
#include "ui/CTavrenolDlg.h"
#include "ui/Icons.h"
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
  if (!instance.claim()) {
    // Whether or not the running copy was reached, this one shows nothing.
    instance.activateRunning();
    return 0;
  }
  SessionPaths paths = SessionPaths::ForRunningProgram();
  if (paths.programDirectory.empty()) return 0;
  executableDirectory_ = QString::fromStdString(paths.programDirectory);

  CTavrenolDlg window(std::move(paths));
  connect(&instance, &SingleInstance::activationRequested, &window, &CTavrenolDlg::restoreAndRaise);
  window.show();
  window.startUp();
  // A file named on the command line ("Open with") opens as Open would.
  const QStringList args = arguments();
  if (args.size() > 1 && !args.at(1).isEmpty()) window.openAtStart(args.at(1));
  return exec();
}

}  // namespace tavrenol
