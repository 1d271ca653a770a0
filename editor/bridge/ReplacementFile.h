// A file written beside its target and moved over it only once complete, so
// that a crash, a full disk or a killed process never leaves the target
// half-written.
#pragma once

#include <string>

namespace tavrenol {

class ReplacementFile {
 public:
  ReplacementFile() = default;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  // Removes the temporary file unless it was committed.
  ~ReplacementFile();

  // Creates a temporary file in the target's folder holding a copy of the
  // target's bytes (empty when the target does not exist yet), so that
  // whatever reads the temporary file finds what the target holds. Refuses a
  // target that exists but may not be written.
  bool prepare(const std::string& target);
  const std::string& path() const { return temporary_; }

  // Flushes the temporary file to disk, gives it the target's permissions
  // (a new file gets the usual ones) and renames it over the target.
  bool commit();

 private:
  void discard();

  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  bool targetExisted_ = false;
  unsigned mode_ = 0;
  unsigned owner_ = 0;
  unsigned group_ = 0;
};

}  // namespace tavrenol
