// tavrenol-cli: the editor's Open and Save As, an image reader, a record
// dump, the checks before saving and the satellite-list merge, for build
// scripts.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tavrenol::cli {

inline constexpr const char* kProgramName = "tavrenol-cli";

enum ExitStatus : int {
  kExitOk = 0,
  kExitFailure = 1,  // the command failed, or the image is damaged
  kExitUsage = 2,    // the command line is wrong
  // OUTPUT was written in full, but the summary could not be printed (a
  // reader that went away): the file is there, the message is lost.
  kExitSummaryLost = 3,
};

// ": Broken pipe" and the like for an error a write to standard output
// meets (why is errno after the write), or "" for any other.
std::string StandardOutputError(int why);

// Runs one command line (without the program name). Results go to out,
// messages to err.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tavrenol::cli
