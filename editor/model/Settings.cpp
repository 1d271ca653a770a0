#include "model/Settings.h"

// Bytes as they stand: the settings hold paths, never wide text.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <filesystem>
#include <list>
#include <system_error>

#include "model/TextRules.h"

namespace tavrenol {
namespace fs = std::filesystem;

namespace {

// Section and key as one name, ignoring case as the file does.
std::string MemoryKey(const std::string& section, const std::string& key) {
  return LowerAscii(section + "\n" + key);
}

void Configure(CSimpleIniA& ini) {
  ini.SetUnicode(false);
  ini.SetMultiKey(true);  // keep duplicates so the first one can win
  ini.SetQuotes(true);
}

}  // namespace

std::string ReadProfileString(const std::string& path, const std::string& section, const std::string& key,
                              const std::string& defaultValue, std::size_t maxChars) {
  CSimpleIniA ini;
  Configure(ini);
  if (ini.LoadFile(path.c_str()) < 0) return defaultValue.substr(0, maxChars);
  CSimpleIniA::TNamesDepend values;
  if (!ini.GetAllValues(section.c_str(), key.c_str(), values) || values.empty())
    return defaultValue.substr(0, maxChars);
  values.sort(CSimpleIniA::Entry::LoadOrder());
  std::string v = values.front().pItem ? values.front().pItem : "";
  return v.substr(0, maxChars);
}

bool WriteProfileString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value) {
  CSimpleIniA ini;
  Configure(ini);
  std::error_code ec;
  if (fs::exists(path, ec) && ini.LoadFile(path.c_str()) < 0) return false;
  // Replace every copy so the value written is the one read back.
  ini.Delete(section.c_str(), key.c_str());
  if (ini.SetValue(section.c_str(), key.c_str(), value.c_str()) < 0) return false;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  return ini.SaveFile(path.c_str(), false) >= 0;
}

std::string Settings::read(const std::string& section, const std::string& key,
                           const std::string& defaultValue, std::size_t maxChars) const {
  if (!path_.empty()) return ReadProfileString(path_, section, key, defaultValue, maxChars);
  const auto it = memory_.find(MemoryKey(section, key));
  return (it == memory_.end() ? defaultValue : it->second).substr(0, maxChars);
}

bool Settings::write(const std::string& section, const std::string& key, const std::string& value) {
  if (!path_.empty()) return WriteProfileString(path_, section, key, value);
  memory_[MemoryKey(section, key)] = value;
  return true;
}

}  // namespace tavrenol
