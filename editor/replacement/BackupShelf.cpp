#include "replacement/BackupShelf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "replacement/ReplacementFile.h"

namespace tavrenol {
namespace {

namespace fs = std::filesystem;

std::string Errno() {
  return std::strerror(errno);
}

// The file a target names, absolute, through links where a replacement would
// follow them; the path as given when it cannot be resolved.
std::string Absolute(const std::string& target) {
  std::string why;
  std::string resolved = ReplacementFile::Resolve(target, why);
  if (resolved.empty()) resolved = target;
  std::error_code ec;
  const fs::path abs = fs::weakly_canonical(fs::absolute(resolved, ec), ec);
  return ec ? resolved : abs.string();
}

std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t h = 1469598103934665603ull;
  for (const unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// "20261217T111801.123Z": sorts as the moments do.
std::string StampOf(std::int64_t ms) {
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm tm{};
  ::gmtime_r(&seconds, &tm);
  char text[64];
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms % 1000));
  return text;
}

// The moment in a copy's name, or -1 for a name that is no copy's.
std::int64_t MomentOf(const std::string& name) {
  std::tm tm{};
  int millis = 0;
  char zone = 0;
  if (name.size() < 20 ||
      std::sscanf(name.c_str(), "%4d%2d%2dT%2d%2d%2d.%3d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                  &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &millis, &zone) != 8 ||
      zone != 'Z')
    return -1;
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  return static_cast<std::int64_t>(::timegm(&tm)) * 1000 + millis;
}

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Copies the open file from into a new file at to (mode 0600) and flushes it.
bool CopyInto(int from, const std::string& to, std::string& why) {
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (out < 0) {
    why = Errno();
    return false;
  }
  bool ok = true;
  for (;;) {
    const ssize_t n = ::copy_file_range(from, nullptr, out, nullptr, 1 << 30, 0);
    if (n == 0) break;
    if (n > 0) continue;
    if (errno == EINTR) continue;
    if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) {
      ok = false;
      break;
    }
    // Across file systems on older kernels: by hand.
    char buffer[1 << 16];
    for (;;) {
      const ssize_t r = ::read(from, buffer, sizeof buffer);
      if (r == 0) break;
      if (r < 0) {
        if (errno == EINTR) continue;
        ok = false;
        break;
      }
      for (ssize_t done = 0; ok && done < r;) {
        const ssize_t w = ::write(out, buffer + done, static_cast<std::size_t>(r - done));
        if (w < 0 && errno != EINTR) ok = false;
        if (w > 0) done += w;
      }
      if (!ok) break;
    }
    break;
  }
  // A copy that did not reach the disk would be no backup after a crash.
  ok = ok && ::fsync(out) == 0;
  if (!ok) why = Errno();
  if (::close(out) != 0 && ok) {
    why = Errno();
    ok = false;
  }
  if (!ok) ::unlink(to.c_str());
  return ok;
}

}  // namespace

std::string UserDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    return std::string(xdg) + "/Tavrenol";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/Tavrenol";
  return {};
}

bool MakePrivateFolder(const std::string& folder, std::string& why) {
  if (folder.empty()) {
    why = "no data folder (neither XDG_DATA_HOME nor HOME is set)";
    return false;
  }
  // Made one level at a time so that each folder made here is private from
  // its first moment; folders that exist keep their permissions, bar the last.
  fs::path sofar;
  for (const fs::path& part : fs::path(folder)) {
    sofar /= part;
    if (::mkdir(sofar.c_str(), 0700) != 0 && errno != EEXIST) {
      why = "cannot make the folder \"" + sofar.string() + "\": " + Errno();
      return false;
    }
  }
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
    why = "\"" + folder + "\" is not a folder of this user";
    return false;
  }
  if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) {
    why = "cannot make \"" + folder + "\" private: " + Errno();
    return false;
  }
  return true;
}

BackupShelf::BackupShelf(std::string root) : root_(std::move(root)) {}

std::string BackupShelf::DefaultRoot() {
  const std::string data = UserDataFolder();
  return data.empty() ? std::string() : data + "/backups";
}

std::string BackupShelf::folderFor(const std::string& target) const {
  const std::string file = Absolute(target);
  std::string name = fs::path(file).filename().string();
  for (char& c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_')) c = '_';
  if (name.size() > 80) name.resize(80);
  char hash[24];
  std::snprintf(hash, sizeof hash, "-%016llx", static_cast<unsigned long long>(Fnv1a(file)));
  return root_ + "/" + name + hash;
}

bool BackupShelf::keep(const std::string& target, std::size_t retain, std::string& why) const {
  if (retain == 0) return true;
  if (root_.empty()) {
    why = "no data folder (neither XDG_DATA_HOME nor HOME is set)";
    return false;
  }
  const int from = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) {
    why = "cannot read \"" + target + "\": " + Errno();
    return false;
  }
  struct stat st {};
  if (::fstat(from, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(from);
    why = "\"" + target + "\" is not a regular file";
    return false;
  }
  const std::string folder = folderFor(target);
  if (!MakePrivateFolder(root_, why) || !MakePrivateFolder(folder, why)) {
    ::close(from);
    return false;
  }
  const std::string ending = fs::path(target).extension().string();
  // Two saves within a millisecond still keep two copies.
  std::string path;
  for (std::int64_t ms = NowMs();; ++ms) {
    path = folder + "/" + StampOf(ms) + ending;
    if (::access(path.c_str(), F_OK) != 0) break;
  }
  // A save replaces a file by renaming a new one over it, so the old file's
  // bytes are never written again: a second name for them is a copy that
  // costs nothing. Only for a file with no other name, which someone could
  // change in place, and only on one file system; otherwise the bytes are
  // copied.
  bool copied = st.st_nlink == 1 && ::link(target.c_str(), path.c_str()) == 0;
  if (copied) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  } else {
    copied = CopyInto(from, path, why);
  }
  ::close(from);
  if (!copied) {
    why = "cannot write \"" + path + "\": " + why;
    return false;
  }
  const std::vector<BackupCopy> copies = copiesOf(target);
  for (std::size_t i = retain; i < copies.size(); ++i) ::unlink(copies[i].path.c_str());
  return true;
}

std::vector<BackupCopy> BackupShelf::copiesOf(const std::string& target) const {
  std::vector<BackupCopy> copies;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(folderFor(target), ec)) {
    if (!e.is_regular_file(ec)) continue;
    const std::int64_t ms = MomentOf(e.path().filename().string());
    if (ms < 0) continue;
    copies.push_back({e.path().string(), ms, e.file_size(ec)});
  }
  std::sort(copies.begin(), copies.end(),
            [](const BackupCopy& a, const BackupCopy& b) { return a.path > b.path; });
  return copies;
}

bool BackupKeeper::beforeReplace(const std::string& target, std::string& why) {
  const std::string file = Absolute(target);
  // The editor's own files (recovery copies, backups) are its to replace.
  const std::string own = fs::path(shelf_.root()).parent_path().string();
  if (!own.empty() && file.rfind(own + "/", 0) == 0) return true;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (kept_.count(file)) return true;
  }
  if (!shelf_.keep(file, retain_, why)) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  kept_.insert(file);
  return true;
}

void BackupKeeper::forget() {
  std::lock_guard<std::mutex> lock(mutex_);
  kept_.clear();
}

}  // namespace tavrenol
