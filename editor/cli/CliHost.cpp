#include "cli/CliHost.h"

#include <ostream>
#include <utility>

namespace tavrenol::cli {

CliHost::CliHost(std::ostream& err, std::string programName) : err_(err), program_(std::move(programName)) {}

void CliHost::showMessage(const std::string& text, const std::string& /*caption*/, MessageIcon /*icon*/) {
  ++messages_;
  err_ << program_ << ": " << text << std::endl;
}

bool CliHost::askYesNo(const std::string& text, const std::string& /*caption*/) {
  err_ << program_ << ": " << text << " (answered no)" << std::endl;
  return false;
}

std::optional<std::string> CliHost::chooseOpenFile(const FileDialogOptions& /*options*/) {
  return std::exchange(nextOpen_, std::nullopt);
}

std::optional<std::string> CliHost::chooseSaveFile(const FileDialogOptions& /*options*/) {
  return std::exchange(nextSave_, std::nullopt);
}

ProblemsAnswer CliHost::showProblems(const std::vector<Problem>& problems, bool /*beforeSave*/) {
  for (const Problem& p : problems) err_ << program_ << ": warning: " << FormatProblem(p) << std::endl;
  return ProblemsAnswer::SaveAnyway;
}

}  // namespace tavrenol::cli
