// The commands that run the editor's own session: convert (Open, then Save
// As) and dump (Open, then the record tree as text).
#pragma once

#include <iosfwd>

#include "cli/CliOptions.h"

namespace tavrenol::cli {

int RunConvert(const CliOptions& options, std::ostream& out, std::ostream& err);
int RunDump(const CliOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tavrenol::cli
