// Crash recovery: while the document has unsaved changes the window keeps a
// copy of it as an image in the user's data folder ("Tavrenol/recovery",
// private), beside a note of the file it came from and the template that
// reads it. A lock in the runtime folder, held for the window's life, tells
// a running owner's copy from one a crash left behind; the next start offers
// the latter back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tavrenol {

class EditorSession;

// UserDataFolder() + "/recovery"; empty without a data folder.
std::string RecoveryFolder();

// A recovery copy whose owner is gone, locked by this process while it is
// looked at so that no other start takes it at the same time.
class LeftRecovery {
 public:
  LeftRecovery(std::string folder, std::string id, int lock);
  ~LeftRecovery();
  LeftRecovery(const LeftRecovery&) = delete;
  LeftRecovery& operator=(const LeftRecovery&) = delete;

  const std::string& id() const { return id_; }
  std::string imagePath() const;
  // The file the document came from (empty: never saved) and the template
  // it was written with, as the note says.
  const std::string& origin() const { return origin_; }
  const std::string& templatePath() const { return template_; }
  std::int64_t writtenMs() const { return writtenMs_; }
  // Removes the copy, its note and its lock.
  void discard();

 private:
  friend std::vector<std::unique_ptr<LeftRecovery>> FindLeftRecoveries(const std::string& folder);
  std::string folder_;
  std::string id_;
  int lock_ = -1;
  std::string lockPath_;
  std::string origin_;
  std::string template_;
  std::int64_t writtenMs_ = 0;
};

// The copies in folder that no running process owns, newest first.
std::vector<std::unique_ptr<LeftRecovery>> FindLeftRecoveries(const std::string& folder = RecoveryFolder());

// Opens a left copy as the document: its records, the file it came from as
// the current database (the title names it), the status saying where it came
// from, and marked modified, so that nothing counts as saved until it is.
// False after a message when the copy does not read with the template.
bool RecoverDocument(EditorSession& session, LeftRecovery& left);

// This window's own copy. Claims its lock on creation; write() replaces the
// copy with the document as it is now; clear() removes it (after a save, or
// when the changes are undone).
class RecoveryCopy {
 public:
  explicit RecoveryCopy(std::string folder = RecoveryFolder());
  ~RecoveryCopy();
  RecoveryCopy(const RecoveryCopy&) = delete;
  RecoveryCopy& operator=(const RecoveryCopy&) = delete;

  // False, with why, when the folder or the lock cannot be had.
  bool ready(std::string& why) const;
  // Writes the document when it has unsaved changes, removes the copy
  // otherwise. False, with why, when the copy could not be written.
  bool update(const EditorSession& session, std::string& why);
  void clear();
  std::string imagePath() const;
  bool exists() const;

 private:
  std::string folder_;
  std::string id_;
  std::string lockPath_;
  int lock_ = -1;
  std::string problem_;
};

}  // namespace tavrenol
