#include "ui/ReportDialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "printing/ReportOutput.h"
#include "quality/PlanReport.h"
#include "session/EditorSession.h"
#include "ui/CTavrenolDlg.h"

namespace tavrenol {

ReportDialog::ReportDialog(CTavrenolDlg& window) : QDialog(&window), window_(window) {
  setObjectName("reportDialog");
  setWindowTitle(tr("Print and Export Report"));
  families_ = ReportableFamilies(window.session().definition(), window.session().tree());

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(tr("&Delivery system:"), this));
  systems_ = new QComboBox(this);
  systems_->setObjectName("deliveryChoice");
  for (const DeliveryFamily f : families_) systems_->addItem(QString::fromStdString(ReportFamilyName(f)));
  static_cast<QLabel*>(top->itemAt(0)->widget())->setBuddy(systems_);
  top->addWidget(systems_);
  top->addStretch();
  layout->addLayout(top);
  preview_ = new QTextBrowser(this);
  preview_->setObjectName("reportPreview");
  layout->addWidget(preview_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* print = buttons->addButton(tr("&Print..."), QDialogButtonBox::ActionRole);
  print->setObjectName("printButton");
  QPushButton* save = buttons->addButton(tr("&Export..."), QDialogButtonBox::ActionRole);
  save->setObjectName("exportButton");
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(print, &QPushButton::clicked, this, &ReportDialog::print);
  connect(save, &QPushButton::clicked, this, &ReportDialog::exportToFile);
  connect(systems_, &QComboBox::currentIndexChanged, this, &ReportDialog::refresh);
  refresh();
  resize(800, 600);
}

void ReportDialog::refresh() {
  const int i = systems_->currentIndex();
  const DeliveryFamily family = i < 0 ? DeliveryFamily::None : families_[static_cast<std::size_t>(i)];
  const EditorSession& session = window_.session();
  const PlanReport report =
      BuildPlanReport(session.definition(), session.tree(), family, session.databaseName());
  const QString now = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
  html_ = report.ok ? QString::fromStdString(PlanReportHtml(report, now.toStdString())) : QString();
  preview_->setHtml(html_);
}

void ReportDialog::print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(windowTitle());
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  PaintReport(html_, printer);
}

bool ReportDialog::exportToFile() {
  FileDialogOptions o;
  o.defaultExtension = "pdf";
  o.initialName = "channel-plan";
  o.filter =
      tr("PDF document").toStdString() + "|*.pdf|" + tr("HTML document").toStdString() + "|*.html;*.htm||";
  o.overwritePrompt = true;
  const auto chosen = window_.currentPrompter().saveFile(this, o);
  if (!chosen) return false;
  std::string path = chosen->toStdString();
  if (ReportFormatOf(path) == ReportFormat::Unknown) path += ".pdf";
  std::string why;
  if (!WriteReport(html_.toStdString(), path, why)) {
    window_.currentPrompter().message(this,
                                      tr("The report was not written to \"%1\":\n%2")
                                          .arg(QString::fromStdString(path), QString::fromStdString(why)),
                                      kProductName, MessageIcon::Warning);
    return false;
  }
  window_.session().setStatusText(tr("Report written to %1").arg(QString::fromStdString(path)).toStdString());
  return true;
}

void RunReportDialog(CTavrenolDlg& window) {
  const EditorSession& session = window.session();
  if (ReportableFamilies(session.definition(), session.tree()).empty()) {
    window.currentPrompter().message(
        &window, ReportDialog::tr("The document holds no services of any delivery system to report."),
        kProductName, MessageIcon::Information);
    return;
  }
  ReportDialog dialog(window);
  dialog.exec();
}

}  // namespace tavrenol
