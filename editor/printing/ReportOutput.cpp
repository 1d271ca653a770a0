#include "printing/ReportOutput.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <algorithm>
#include <cctype>
#include <memory>

#include "replacement/ReplacementFile.h"
#include "session/ProgramPaths.h"

namespace tavrenol {

ReportFormat ReportFormatOf(const std::string& path) {
  const std::size_t dot = path.find_last_of('.');
  const std::size_t slash = path.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return ReportFormat::Unknown;
  std::string ending = path.substr(dot + 1);
  std::transform(ending.begin(), ending.end(), ending.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ending == "html" || ending == "htm") return ReportFormat::Html;
  if (ending == "pdf") return ReportFormat::Pdf;
  return ReportFormat::Unknown;
}

void EnsureGuiApplication() {
  if (QCoreApplication::instance()) return;
  // A command in a script has no display, and needs none to draw a file.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt wants a runtime folder of the user's and complains without one.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const std::string runtime = RuntimeFolder();
    if (!runtime.empty()) qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
  }
  static int argc = 1;
  static char name[] = "tavrenol-cli";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

void PaintReport(const QString& html, QPagedPaintDevice& device) {
  QTextDocument document;
  document.setHtml(html);
  // print() pages the document to the device's page and numbers the pages.
  document.print(&device);
}

bool WriteReport(const std::string& html, const std::string& path, std::string& why) {
  const ReportFormat format = ReportFormatOf(path);
  if (format == ReportFormat::Unknown) {
    why = "a report is written as .html or .pdf";
    return false;
  }
  ReplacementFile replacement;
  if (!replacement.prepare(path, ReplacementFile::Start::Empty)) {
    why = replacement.error();
    return false;
  }
  const QString staged = QString::fromStdString(replacement.path());
  if (format == ReportFormat::Html) {
    QFile file(staged);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(html.data(), static_cast<qint64>(html.size())) != static_cast<qint64>(html.size()) ||
        !file.flush()) {
      why = file.errorString().toStdString();
      return false;
    }
    file.close();
  } else {
    EnsureGuiApplication();
    QPdfWriter writer(staged);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setCreator("Tavrenol");
    PaintReport(QString::fromStdString(html), writer);
  }
  if (!replacement.commit()) {
    why = replacement.error();
    return false;
  }
  return true;
}

}  // namespace tavrenol
