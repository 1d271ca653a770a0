// File > Print and Export Report: a delivery system's channel plan by number
// with its counts, previewed, then printed or written as HTML or PDF.
#pragma once

#include <QDialog>
#include <vector>

#include "exchange/broadcast/BroadcastList.h"

class QComboBox;
class QPushButton;
class QTextBrowser;

namespace tavrenol {

class CTavrenolDlg;

class ReportDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ReportDialog(CTavrenolDlg& window);
  // The report as shown, for the chosen delivery system.
  QString html() const { return html_; }
  QComboBox* systems() const { return systems_; }
  QTextBrowser* preview() const { return preview_; }

  void print();
  // Asks for a file (.html or .pdf) and writes the report there.
  bool exportToFile();

 private:
  void refresh();

  CTavrenolDlg& window_;
  std::vector<DeliveryFamily> families_;
  QString html_;
  QComboBox* systems_ = nullptr;
  QTextBrowser* preview_ = nullptr;
};

// A message instead when the document holds no services.
void RunReportDialog(CTavrenolDlg& window);

}  // namespace tavrenol
