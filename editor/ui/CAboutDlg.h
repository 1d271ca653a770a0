// The about box: product, version and when this program was built.
#pragma once

#include <QDialog>

namespace tavrenol {

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};

// "Update:  <date>, <time>" from a build date ("Mmm dd yyyy", the day padded
// with a blank) and time ("hh:mm:ss").
QString BuildStamp(const char* date, const char* time);
// The stamp of this build.
QString BuildStamp();

}  // namespace tavrenol
