#include "session/ProgramPaths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "model/Settings.h"
#include "model/TemplateLoader.h"

namespace tavrenol {
namespace fs = std::filesystem;

std::string ExecutableDirectory() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return exe.parent_path().string();
}

namespace {
fs::path SharedTemplatePath(const std::string& programDirectory) {
  return fs::path(programDirectory).parent_path() / "share" / "tavrenol" / kDefaultTemplateFileName;
}
}  // namespace

std::string DefaultSettingsPath(const std::string& programDirectory) {
  if (!programDirectory.empty() && ::access(programDirectory.c_str(), W_OK) == 0 &&
      DefaultTemplatePath(programDirectory) != SharedTemplatePath(programDirectory).string())
    return (fs::path(programDirectory) / kSettingsFileName).string();
  fs::path base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = fs::path(home) / ".config";
  } else {
    // The shared temporary folder would let any user read or plant them.
    const std::string own = PrivateFolder();
    return own.empty() ? std::string() : (fs::path(own) / kSettingsFileName).string();
  }
  return (base / "Tavrenol" / kSettingsFileName).string();
}

bool IsPrivateFolder(const std::string& folder) {
  struct stat st {};
  return !folder.empty() && ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

std::string PrivateFolder() {
  std::error_code ec;
  const fs::path temp = fs::temp_directory_path(ec);
  if (ec) return {};
  const std::string folder = (temp / ("tavrenol-" + std::to_string(::geteuid()))).string();
  // Made or found, it is used only once it proves private: a name another
  // user took first is refused, never adopted.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  return IsPrivateFolder(folder) ? folder : std::string();
}

std::string RuntimeFolder() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && IsPrivateFolder(runtime))
    return runtime;
  return PrivateFolder();
}

std::string DefaultTemplatePath(const std::string& programDirectory) {
  const fs::path beside = fs::path(programDirectory) / kDefaultTemplateFileName;
  std::error_code ec;
  if (fs::exists(beside, ec)) return beside.string();
  const fs::path shared = SharedTemplatePath(programDirectory);
  if (fs::exists(shared, ec)) return shared.string();
  return beside.string();
}
}  // namespace tavrenol
