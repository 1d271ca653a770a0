// The settings file "DaduVidedi.ini": section "Tavrenol", key TemplatePath.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace tavrenol {

inline constexpr const char* kSettingsFileName = "DaduVidedi.ini";
inline constexpr const char* kSettingsSection = "Tavrenol";
inline constexpr const char* kTemplatePathKey = "TemplatePath";

// Reads one key as the profile functions do: section and key names ignore
// case, blanks around values are trimmed, one pair of enclosing quotes is
// stripped, the first of duplicate keys wins. Returns the default when the
// file or key is missing. Values are cut to maxChars characters, as the
// fixed buffers of the settings readers hold no more.
std::string ReadProfileString(const std::string& path, const std::string& section, const std::string& key,
                              const std::string& defaultValue = {}, std::size_t maxChars = 259);
// Writes one key, keeping the rest of the file. Creates the folder and file
// when needed. Returns false when the file cannot be written.
bool WriteProfileString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value);

// What the editor remembers between runs (the template last loaded): in the
// settings file at path, or, with no path, in memory only, for a program that
// must leave no file behind.
class Settings {
 public:
  explicit Settings(std::string path = {}) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  // As ReadProfileString and WriteProfileString, on the file or in memory.
  std::string read(const std::string& section, const std::string& key, const std::string& defaultValue = {},
                   std::size_t maxChars = 259) const;
  bool write(const std::string& section, const std::string& key, const std::string& value);

 private:
  std::string path_;
  std::map<std::string, std::string> memory_;  // "section\nkey" in lower case
};

}  // namespace tavrenol
