// report: one delivery system's channel plan by number, with its counts, as
// an HTML or PDF file.
#pragma once

#include <iosfwd>

#include "cli/CliOptions.h"

namespace tavrenol::cli {

int RunReport(const CliOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tavrenol::cli
