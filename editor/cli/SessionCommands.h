// The commands that run the editor's own session: convert (Open, then Save
// As), dump (Open, then the record tree as text), check (Open, then the
// checks run before saving) and merge (Open, a satellite list merged in, then
// Save As).
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/CliOptions.h"

namespace tavrenol {
class EditorSession;
}

namespace tavrenol::cli {

int RunConvert(const CliOptions& options, std::ostream& out, std::ostream& err);
int RunDump(const CliOptions& options, std::ostream& out, std::ostream& err);
int RunCheck(const CliOptions& options, std::ostream& out, std::ostream& err);
int RunMerge(const CliOptions& options, std::ostream& out, std::ostream& err);

// Opens input as convert does (a scan table or channel list imported into
// an empty document), lets edit change the records, then writes output as
// convert does: the loss rule, then the safe replacement. edit returns
// false after saying why on err; its summary lines go to out before the
// save's. Exit status as convert's.
using SessionEdit = std::function<bool(EditorSession& session, std::vector<std::string>& summaries)>;
int RunEditAndWrite(const CliOptions& options, const std::string& input, const std::string& output,
                    const SessionEdit& edit, std::ostream& out, std::ostream& err);
// Opens input as dump does and runs look on the session; 1 when it cannot
// be opened, else look's status.
int RunOnDocument(const CliOptions& options, const std::string& input,
                  const std::function<int(EditorSession& session)>& look, std::ostream& err);

}  // namespace tavrenol::cli
