#include "replacement/ReplacementFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <utility>
#include <vector>

namespace tavrenol {
namespace {

namespace fs = std::filesystem;

// error() for a target that exists but is no regular file, and for a link
// that is not followed: no errno says either.
constexpr int kNotRegularFile = -1;
constexpr int kUntrustedLink = -2;

// The system's own limit on links followed in a row.
constexpr int kMaxLinks = 40;

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool CopyInto(int from, int to) {
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t n = ::read(from, buffer.data(), buffer.size());
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (!WriteAll(to, buffer.data(), static_cast<std::size_t>(n))) return false;
  }
}

// Permissions a newly created file gets.
unsigned NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666u & ~static_cast<unsigned>(mask);
}

fs::path FolderOf(const std::string& file) {
  const fs::path where = fs::path(file).parent_path();
  return where.empty() ? fs::path(".") : where;
}

// Closes fd; false (with errno of the first failure kept) unless ok and the
// close succeeded.
bool Close(int fd, bool ok) {
  const int saved = errno;
  const bool closed = ::close(fd) == 0;
  if (!ok) errno = saved;
  return ok && closed;
}

// Follows the links path names, one at a time, to the file a replacement
// replaces: 0, or the error. Only the last name's links are read here; the
// system resolves (and guards) every folder on the way when the result is
// used. Each link is checked as the system checks links it follows in a
// sticky folder that everyone may write: there, only the follower's own
// links and the folder owner's are followed, or another user's link in /tmp
// would choose which file gets replaced.
int FollowLinks(std::string& path) {
  for (int followed = 0;; ++followed) {
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(entry.st_mode)) return 0;
    if (followed == kMaxLinks) return ELOOP;
    const fs::path folder = FolderOf(path);
    struct stat shared {};
    if (::stat(folder.c_str(), &shared) != 0) return errno;
    constexpr mode_t kStickyOpen = S_ISVTX | S_IWOTH;
    if ((shared.st_mode & kStickyOpen) == kStickyOpen && entry.st_uid != ::geteuid() &&
        entry.st_uid != shared.st_uid)
      return kUntrustedLink;
    std::error_code ec;
    const fs::path to = fs::read_symlink(path, ec);
    if (ec) return ec.value();
    // Relative to the link's folder; a ".." in it is left to the system,
    // which knows where a linked folder really lies.
    path = (to.is_absolute() ? to : folder / to).string();
  }
}

constexpr int kRandomChars = 6;  // the XXXXXX of mkstemps

// The hidden name of a target's temporary files: prefix, six random
// characters, suffix (the target's extension).
struct TemporaryName {
  std::string prefix;
  std::string suffix;

  explicit TemporaryName(const std::string& target) {
    const fs::path name = fs::path(target).filename();
    std::string stem = name.stem().string();
    suffix = name.extension().string();
    if (suffix.size() > 16) {
      stem += suffix;
      suffix.clear();
    }
    if (stem.size() > 100) stem.resize(100);
    prefix = "." + stem + ".";
  }
  bool matches(const std::string& file) const {
    if (file.size() != prefix.size() + kRandomChars + suffix.size()) return false;
    if (!file.starts_with(prefix) || !file.ends_with(suffix)) return false;
    return RandomAt(file, prefix.size());
  }
  // A file a writer of ours made beside a temporary file to rename over it
  // (the zip library does): the temporary file's name, a dot, six random
  // characters. Empty unless file is one.
  std::string ownerOf(const std::string& file) const {
    if (file.size() <= kRandomChars + 1) return {};
    const std::string owner = file.substr(0, file.size() - kRandomChars - 1);
    if (file[owner.size()] != '.' || !matches(owner) || !RandomAt(file, owner.size() + 1)) return {};
    return owner;
  }
  static bool RandomAt(const std::string& file, std::size_t at) {
    return std::all_of(file.begin() + static_cast<std::ptrdiff_t>(at),
                       file.begin() + static_cast<std::ptrdiff_t>(at + kRandomChars),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
  }
};

// The temporary files this process holds, so that a replacement of one of
// them (the command line saving through the editor's own Save As) writes in
// place instead of staging a second file.
std::mutex heldMutex;
std::vector<std::pair<dev_t, ino_t>> held;

bool IsHeld(const struct stat& st) {
  const std::lock_guard<std::mutex> guard(heldMutex);
  return std::find(held.begin(), held.end(), std::make_pair(st.st_dev, st.st_ino)) != held.end();
}

void Hold(int fd, bool on) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return;
  const std::lock_guard<std::mutex> guard(heldMutex);
  const auto key = std::make_pair(st.st_dev, st.st_ino);
  if (on) {
    held.push_back(key);
  } else if (const auto it = std::find(held.begin(), held.end(), key); it != held.end()) {
    held.erase(it);
  }
}

// Whether the regular file fd was left by a process that is gone: a writer
// keeps its own locked until it ends, however it ends, so one that can be
// locked is stale. The lock taken holds until fd is closed.
bool Unheld(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && !IsHeld(st) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// Removes the temporary files of name in folder that no process holds (and
// the files their writers made beside them), never a running writer's.
void RemoveStale(const fs::path& folder, const TemporaryName& name) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const int dirFd = ::dirfd(dir);
  const auto open = [dirFd](const std::string& file) {
    return ::openat(dirFd, file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  };
  while (const dirent* entry = ::readdir(dir)) {
    const std::string file = entry->d_name;
    const bool own = name.matches(file);
    const std::string owner = own ? std::string() : name.ownerOf(file);
    if (!own && owner.empty()) continue;
    const int fd = open(file);
    if (fd < 0) continue;
    struct stat st {};
    bool stale = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (stale && own) {
      stale = Unheld(fd);
    } else if (stale) {
      // Stale with its temporary file: gone or no longer held.
      const int ownerFd = open(owner);
      stale = ownerFd < 0 ? errno == ENOENT : Unheld(ownerFd);
      if (ownerFd >= 0) ::close(ownerFd);
    }
    // Still the file looked at: a name of these patterns is never reused
    // while it exists.
    struct stat now {};
    if (stale && ::fstatat(dirFd, file.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == st.st_dev &&
        now.st_ino == st.st_ino)
      ::unlinkat(dirFd, file.c_str(), 0);
    ::close(fd);
  }
  ::closedir(dir);
}

std::mutex& HookMutex() {
  static std::mutex m;
  return m;
}

ReplacementFile::ReplaceHook& HookSlot() {
  static ReplacementFile::ReplaceHook hook;
  return hook;
}

ReplacementFile::ReplaceHook CurrentHook() {
  std::lock_guard<std::mutex> lock(HookMutex());
  return HookSlot();
}

}  // namespace

void ReplacementFile::SetReplaceHook(ReplaceHook hook) {
  std::lock_guard<std::mutex> lock(HookMutex());
  HookSlot() = std::move(hook);
}

ReplacementFile::~ReplacementFile() {
  discard();
}

void ReplacementFile::release() {
  if (lock_ >= 0) {
    Hold(lock_, false);
    ::close(lock_);
  }
  lock_ = -1;
  temporary_.clear();
  inPlace_ = false;
}

void ReplacementFile::discard() {
  // Written in place, the file is the outer replacement's to remove.
  if (!temporary_.empty() && !inPlace_) ::unlink(temporary_.c_str());
  release();
}

bool ReplacementFile::fail() {
  error_ = errno;
  discard();
  return false;
}

std::string ReplacementFile::error() const {
  if (!hookError_.empty()) return hookError_;
  return ErrorText(error_);
}

std::string ReplacementFile::ErrorText(int error) {
  if (error == kNotRegularFile) return "it is not a regular file";
  if (error == kUntrustedLink) return "it is another user's link in a shared folder";
  if (error == 0) return "the file could not be written";
  return std::strerror(error);
}

std::string ReplacementFile::Resolve(const std::string& target, std::string& why) {
  std::string path = target;
  if (const int error = FollowLinks(path); error != 0) {
    why = ErrorText(error);
    return {};
  }
  return path;
}

bool ReplacementFile::prepare(const std::string& target, Start start) {
  discard();
  target_ = target;
  // Through a symbolic link the file it names is replaced, not the link.
  if (const int error = FollowLinks(target_); error != 0) {
    discard();
    error_ = error;
    return false;
  }
  struct stat st {};
  targetExisted_ = ::stat(target_.c_str(), &st) == 0;
  if (!targetExisted_ && errno != ENOENT) return fail();
  if (targetExisted_) {
    // Renaming over a read-only file would replace it; writing must not.
    if (S_ISDIR(st.st_mode)) {
      errno = EISDIR;
      return fail();
    }
    if (!S_ISREG(st.st_mode)) {
      discard();
      error_ = kNotRegularFile;
      return false;
    }
    if (::access(target_.c_str(), W_OK) != 0) return fail();
    mode_ = st.st_mode & 07777;
    owner_ = st.st_uid;
    group_ = st.st_gid;
  } else {
    mode_ = NewFileMode();
  }

  if (targetExisted_ && IsHeld(st)) {
    inPlace_ = true;
    temporary_ = target_;
    if (start == Start::Empty && ::truncate(temporary_.c_str(), 0) != 0) return fail();
    return true;
  }
  return createTemporary(start);
}

bool ReplacementFile::createTemporary(Start start) {
  const TemporaryName name(target_);
  const fs::path folder = FolderOf(target_);
  RemoveStale(folder, name);
  // A file made here is locked before anything is written to it; should a
  // save elsewhere have taken it for a stale one in between, it is gone and
  // another name is tried.
  for (int attempt = 0;; ++attempt) {
    std::string pattern = (folder / (name.prefix + "XXXXXX" + name.suffix)).string();
    const int fd = ::mkostemps(pattern.data(), static_cast<int>(name.suffix.size()), O_CLOEXEC);
    if (fd < 0) return fail();
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    struct stat mine {};
    struct stat named {};
    const bool present = ::fstat(fd, &mine) == 0 && ::stat(pattern.c_str(), &named) == 0 &&
                         mine.st_dev == named.st_dev && mine.st_ino == named.st_ino;
    if (locked && present) {
      temporary_ = pattern;
      lock_ = fd;
      break;
    }
    if (present) ::unlink(pattern.c_str());
    ::close(fd);
    if (attempt == 8) {
      errno = EAGAIN;
      return fail();
    }
  }
  Hold(lock_, true);

  bool ok = true;
  if (targetExisted_ && start == Start::CopyOfTarget) {
    const int source = ::open(target_.c_str(), O_RDONLY | O_CLOEXEC);
    ok = source >= 0 && Close(source, CopyInto(source, lock_));
  }
  if (!ok || ::lseek(lock_, 0, SEEK_SET) != 0) return fail();
  return true;
}

bool ReplacementFile::adopt(const std::string& finished) {
  if (temporary_.empty()) {
    errno = ENOENT;
    return fail();
  }
  if (::rename(finished.c_str(), temporary_.c_str()) != 0) return fail();
  return relock() || fail();
}

bool ReplacementFile::relock() {
  const int fd = ::open(temporary_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat now {
  }, locked{};
  if (::fstat(fd, &now) != 0 || (lock_ >= 0 && ::fstat(lock_, &locked) != 0)) return Close(fd, false);
  if (lock_ >= 0 && now.st_dev == locked.st_dev && now.st_ino == locked.st_ino) return Close(fd, true);
  if (!S_ISREG(now.st_mode)) {
    errno = EINVAL;
    return Close(fd, false);
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return Close(fd, false);
  if (lock_ >= 0) {
    Hold(lock_, false);
    ::close(lock_);
  }
  lock_ = fd;
  Hold(lock_, true);
  return true;
}

bool ReplacementFile::commit() {
  if (temporary_.empty()) {
    errno = ENOENT;
    return fail();
  }
  // The outer replacement flushes the file and moves it over the target.
  if (inPlace_) {
    release();
    return true;
  }
  // Locked anew by name: a writer may have put a file of its own in the place
  // of the one prepared. The lock holds until the rename, so that no other
  // save takes the file for a stale one.
  if (!relock()) return fail();
  hookError_.clear();
  if (targetExisted_) {
    if (const ReplaceHook hook = CurrentHook(); hook && !hook(target_, hookError_)) {
      if (hookError_.empty()) hookError_ = "the file could not be written";
      discard();
      return false;
    }
  }
  bool ok = ::fchmod(lock_, static_cast<mode_t>(mode_)) == 0;
  if (ok && targetExisted_) {
    // Keeping the owner needs privileges the editor seldom has; the
    // permissions are what matter to the person.
    struct stat st {};
    if (::fstat(lock_, &st) == 0 && (st.st_uid != owner_ || st.st_gid != group_)) {
      [[maybe_unused]] const int ignored = ::fchown(lock_, owner_, group_);
    }
  }
  ok = ok && ::fsync(lock_) == 0;
  if (!ok || ::rename(temporary_.c_str(), target_.c_str()) != 0) return fail();
  release();
  // The rename itself reaches the disk with the folder.
  const int dir = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace tavrenol
