// The commands that run the editor's own session: convert (Open, then Save
// As), dump (Open, then the record tree as text), check (Open, then the
// checks run before saving) and merge (Open, a satellite list merged in, then
// Save As).
#pragma once

#include <iosfwd>

#include "cli/CliOptions.h"

namespace tavrenol::cli {

int RunConvert(const CliOptions& options, std::ostream& out, std::ostream& err);
int RunDump(const CliOptions& options, std::ostream& out, std::ostream& err);
int RunCheck(const CliOptions& options, std::ostream& out, std::ostream& err);
int RunMerge(const CliOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tavrenol::cli
