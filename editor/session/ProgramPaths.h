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
// latter: even root must not leave files in /usr/bin. With neither
// XDG_CONFIG_HOME nor HOME, PrivateFolder(); empty (settings kept in memory
// only) when there is none.
std::string DefaultSettingsPath(const std::string& programDirectory);

// Whether folder is a folder (not a link to one) of this process's user that
// no one else may enter: other users can neither plant files there nor
// replace the ones this user keeps there.
bool IsPrivateFolder(const std::string& folder);

// This user's private folder in the temporary folder, tavrenol-<uid>, made
// with mode 0700 when missing. Empty when the name is taken by something not
// private (another user's folder, a link): such a folder is never used.
std::string PrivateFolder();

// Where locks and sockets of this user's session live: $XDG_RUNTIME_DIR when
// it is private, else PrivateFolder(). Empty when neither is.
std::string RuntimeFolder();

// The default template: beside the executable (the build folder, a portable
// copy), else in ../share/tavrenol/ as installed under a prefix such as /usr.
// When neither holds it, the path beside the executable, for the message.
std::string DefaultTemplatePath(const std::string& programDirectory);
}  // namespace tavrenol
