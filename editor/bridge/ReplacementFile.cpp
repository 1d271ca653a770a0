/*
 * Replaces a file in one step. prepare resolves a linked target, records whether it exists with
 * its mode and owner, and creates a hidden temporary file in the same folder holding the target's
 * bytes. The caller writes through path(), and commit then sets the mode, fsyncs and renames the
 * file over the target. discard runs from prepare, from failed steps and from the destructor; it
 * closes the descriptor and unlinks any temporary file that was not renamed.
 */
#include "bridge/ReplacementFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace tavrenol {
namespace {

namespace fs = std::filesystem;

// write may accept fewer bytes than asked, so the loop advances past each partial write and
// retries on EINTR.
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
    // A read of 0 means end of file. Any error other than EINTR fails the copy.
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
  // umask can only be read by setting it, hence the swap above. With a mask of 022, 0666 & ~022
  // gives 0644.
  return 0666u & ~static_cast<unsigned>(mask);
}

}  // namespace

ReplacementFile::~ReplacementFile() {
  discard();
}

void ReplacementFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

bool ReplacementFile::prepare(const std::string& target) {
  discard();
  target_ = target;
  // Through a symbolic link the file it names is replaced, not the link.
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(target_, ec))) {
    const fs::path resolved = fs::weakly_canonical(target_, ec);
    if (ec) return false;
    target_ = resolved.string();
  }
  struct stat st {};
  targetExisted_ = ::stat(target_.c_str(), &st) == 0;
  // A stat failure other than a missing file, such as a search-denied folder, refuses the target.
  if (!targetExisted_ && errno != ENOENT) return false;
  if (targetExisted_) {
    // Renaming over a read-only file would replace it; writing must not.
    if (!S_ISREG(st.st_mode) || ::access(target_.c_str(), W_OK) != 0) return false;
    mode_ = st.st_mode & 07777;
    owner_ = st.st_uid;
    group_ = st.st_gid;
  } else {
    mode_ = NewFileMode();
  }

  const fs::path where = fs::path(target_).parent_path();
  std::string name = fs::path(target_).filename().string();
  if (name.size() > 100) name.resize(100);
  // mkstemp replaces the trailing six X's. The leading dot hides the file in the target's folder.
  std::string pattern = (where.empty() ? fs::path(".") : where).string() + "/." + name + ".XXXXXX";
  fd_ = ::mkstemp(pattern.data());
  if (fd_ < 0) return false;
  temporary_ = pattern;

  if (targetExisted_) {
    const int source = ::open(target_.c_str(), O_RDONLY | O_CLOEXEC);
    const bool copied = source >= 0 && CopyInto(source, fd_);
    if (source >= 0) ::close(source);
    if (!copied) {
      discard();
      return false;
    }
  }
  return true;
}

bool ReplacementFile::commit() {
  if (fd_ < 0) return false;
  bool ok = ::fchmod(fd_, static_cast<mode_t>(mode_)) == 0;
  if (ok && targetExisted_) {
    // Keeping the owner needs privileges the editor seldom has; the
    // permissions are what matter to the person.
    struct stat st {};
    if (::fstat(fd_, &st) == 0 && (st.st_uid != owner_ || st.st_gid != group_)) {
      [[maybe_unused]] const int ignored = ::fchown(fd_, owner_, group_);
    }
  }
  ok = ok && ::fsync(fd_) == 0;
  // The descriptor is closed even after an earlier failure, and a failed close also fails the
  // commit.
  ok = ::close(fd_) == 0 && ok;
  fd_ = -1;
  if (!ok || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
    discard();
    return false;
  }
  // Clearing the name keeps discard and the destructor from unlinking what is now the target.
  temporary_.clear();
  // The rename itself reaches the disk with the folder.
  const fs::path where = fs::path(target_).parent_path();
  const int dir = ::open((where.empty() ? fs::path(".") : where).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace tavrenol
