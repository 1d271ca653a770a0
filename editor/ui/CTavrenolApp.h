// The application object: one running editor per user, then the main window
// until it closes.
#pragma once

#include <QApplication>

namespace tavrenol {

class CTavrenolApp : public QApplication {
  Q_OBJECT

 public:
  CTavrenolApp(int& argc, char** argv);

  // Start-up and the main window's run. A second copy asks the first to
  // come to the front and returns at once; so does a program that cannot
  // find its own folder. Returns the process's exit status.
  int run();

  // The folder of the running executable, without a trailing separator.
  const QString& executableDirectory() const { return executableDirectory_; }

 private:
  QString executableDirectory_;
};

}  // namespace tavrenol
