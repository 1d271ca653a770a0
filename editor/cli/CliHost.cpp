#include "cli/CliHost.h"

#include <ostream>
#include <utility>

namespace tavrenol::cli {

CliHost::CliHost(std::ostream& err, std::string programName) : err_(err), program_(std::move(programName)) {}

void CliHost::showMessage(const std::string& text, const std::string& /*caption*/, MessageIcon /*icon*/) {
  std::string shown = text;
  if (!hiddenFile_.empty())
    for (std::size_t at = 0; (at = shown.find(hiddenFile_, at)) != std::string::npos; at += shownFile_.size())
      shown.replace(at, hiddenFile_.size(), shownFile_);
  // A message and its cause, each on a line of its own after the program's
  // name, as the window shows them one below the other.
  std::size_t begin = 0;
  do {
    const std::size_t end = shown.find('\n', begin);
    err_ << program_ << ": " << shown.substr(begin, end == std::string::npos ? end : end - begin) << "\n";
    begin = end == std::string::npos ? end : end + 1;
  } while (begin != std::string::npos);
  err_.flush();
}

bool CliHost::askYesNo(const std::string& text, const std::string& /*caption*/) {
  err_ << program_ << ": " << text << " (answered no)" << std::endl;
  return false;
}

std::optional<std::string> CliHost::chooseOpenFile(const FileDialogOptions& /*options*/) {
  return std::nullopt;
}

std::optional<std::string> CliHost::chooseSaveFile(const FileDialogOptions& /*options*/) {
  return std::nullopt;
}

ProblemsAnswer CliHost::showProblems(const std::vector<Problem>& problems, bool /*beforeSave*/) {
  for (const Problem& p : problems) err_ << program_ << ": warning: " << FormatProblem(p) << std::endl;
  return ProblemsAnswer::SaveAnyway;
}

}  // namespace tavrenol::cli
