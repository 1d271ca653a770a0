// The channel plan's commands: number (numbering), order (a reference
// order applied) and stats (counts per delivery system, record and
// transponder), with their options.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "quality/ChannelPlan.h"

namespace tavrenol::cli {

struct CliOptions;

struct PlanCliOptions {
  std::string record;  // --record NAME: one delivery record ("Astra 19.2E")
  NumberingOptions numbering;
  OrderOptions order;
  double maxUnmatchedPercent = 100.0;  // --max-unmatched: order fails above this share
  bool json = false;                   // stats --json
};

// Takes args[i] when it is an option of a plan command (i advanced past a
// value). False when it is none; error set when it is one with a wrong value.
bool TakePlanOption(const std::string& command, const std::vector<std::string>& args, std::size_t& i,
                    CliOptions& options, std::string& error);

int RunNumber(const CliOptions& options, std::ostream& out, std::ostream& err);
int RunOrder(const CliOptions& options, std::ostream& out, std::ostream& err);
int RunStats(const CliOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tavrenol::cli
