#include "session/ProgramPaths.h"

#include <unistd.h>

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
    base = fs::temp_directory_path();
  }
  return (base / "Tavrenol" / kSettingsFileName).string();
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
