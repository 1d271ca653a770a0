#include "files/ReplacementFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace tavrenol {
namespace {

namespace fs = std::filesystem;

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

}  // namespace

ReplacementFile::~ReplacementFile() {
  discard();
}

void ReplacementFile::discard() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

bool ReplacementFile::fail() {
  error_ = errno;
  discard();
  return false;
}

std::string ReplacementFile::error() const {
  return std::strerror(error_);
}

bool ReplacementFile::prepare(const std::string& target, Start start) {
  discard();
  target_ = target;
  // Through a symbolic link the file it names is replaced, not the link.
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(target_, ec))) {
    const fs::path resolved = fs::weakly_canonical(target_, ec);
    if (ec) {
      errno = ec.value();
      return fail();
    }
    target_ = resolved.string();
  }
  struct stat st {};
  targetExisted_ = ::stat(target_.c_str(), &st) == 0;
  if (!targetExisted_ && errno != ENOENT) return fail();
  if (targetExisted_) {
    // Renaming over a read-only file would replace it; writing must not.
    if (!S_ISREG(st.st_mode)) {
      errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
      return fail();
    }
    if (::access(target_.c_str(), W_OK) != 0) return fail();
    mode_ = st.st_mode & 07777;
    owner_ = st.st_uid;
    group_ = st.st_gid;
  } else {
    mode_ = NewFileMode();
  }

  std::string name = fs::path(target_).filename().string();
  if (name.size() > 100) name.resize(100);
  std::string pattern = FolderOf(target_).string() + "/." + name + ".XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return fail();
  temporary_ = pattern;

  bool ok = true;
  if (targetExisted_ && start == Start::CopyOfTarget) {
    const int source = ::open(target_.c_str(), O_RDONLY | O_CLOEXEC);
    ok = source >= 0 && Close(source, CopyInto(source, fd));
  }
  if (!Close(fd, ok)) return fail();
  return true;
}

bool ReplacementFile::adopt(const std::string& finished) {
  if (temporary_.empty()) {
    errno = ENOENT;
    return fail();
  }
  if (::rename(finished.c_str(), temporary_.c_str()) != 0) return fail();
  return true;
}

bool ReplacementFile::commit() {
  if (temporary_.empty()) {
    errno = ENOENT;
    return fail();
  }
  // Opened by name: a writer may have put a file of its own in the place of
  // the one prepared.
  const int fd = ::open(temporary_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return fail();
  bool ok = ::fchmod(fd, static_cast<mode_t>(mode_)) == 0;
  if (ok && targetExisted_) {
    // Keeping the owner needs privileges the editor seldom has; the
    // permissions are what matter to the person.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && (st.st_uid != owner_ || st.st_gid != group_)) {
      [[maybe_unused]] const int ignored = ::fchown(fd, owner_, group_);
    }
  }
  ok = ok && ::fsync(fd) == 0;
  if (!Close(fd, ok) || ::rename(temporary_.c_str(), target_.c_str()) != 0) return fail();
  temporary_.clear();
  // The rename itself reaches the disk with the folder.
  const int dir = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace tavrenol
