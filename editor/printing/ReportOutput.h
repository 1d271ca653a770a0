// A report's HTML on paper and in files: drawn page by page through Qt's
// text layout onto a PDF writer or a printer, or written as it is. Needs Qt
// Gui only (no widgets), so the command line can write PDF files without a
// display.
#pragma once

#include <string>

class QPagedPaintDevice;
class QString;

namespace tavrenol {

enum class ReportFormat { Unknown, Html, Pdf };
// By the name's ending, in any case: ".html"/".htm", ".pdf".
ReportFormat ReportFormatOf(const std::string& path);

// Lays out html on the device's pages (A4 unless the device says otherwise),
// numbered at the foot.
void PaintReport(const QString& html, QPagedPaintDevice& device);

// Writes html to path as its ending says, replacing path only with a
// complete file. False, with why, otherwise. A PDF needs a Gui application;
// EnsureGuiApplication() makes one where there is none.
bool WriteReport(const std::string& html, const std::string& path, std::string& why);

// A program without a window (the command line) gets an application that
// draws offscreen, for the rest of the process.
void EnsureGuiApplication();

}  // namespace tavrenol
