// Where the running program is and where its settings file lives: the only
// platform queries of the editor's logic.
#pragma once

#include <string>

namespace tavrenol {

// The directory of the running executable (empty when it cannot be found).
std::string ExecutableDirectory();

// Where the settings file lives: beside the executable when that folder can
// be written, else $XDG_CONFIG_HOME/Tavrenol/ (~/.config/Tavrenol/). An
// installed program (its template under ../share/tavrenol/) always uses the
// latter: even root must not leave files in /usr/bin.
std::string DefaultSettingsPath(const std::string& programDirectory);

// The default template: beside the executable (the build folder, a portable
// copy), else in ../share/tavrenol/ as installed under a prefix such as /usr.
// When neither holds it, the path beside the executable, for the message.
std::string DefaultTemplatePath(const std::string& programDirectory);
}  // namespace tavrenol
