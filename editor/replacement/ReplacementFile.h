// A file written beside its target and moved over it only once complete, so
// that a crash, a full disk or a killed process never leaves the target
// half-written. Every file the editor saves (images, workbooks, the command
// line's outputs) is replaced this way.
//
// The temporary file is hidden, named after the target with its extension
// kept (".name.XXXXXX.ext", so that a writer choosing by extension writes the
// same kind of file there), and locked while it is in use. One that a killed
// process left behind is not locked, and the next replacement in its folder
// removes it.
#pragma once

#include <functional>
#include <string>

namespace tavrenol {

class ReplacementFile {
 public:
  // What the temporary file holds once prepared.
  enum class Start {
    CopyOfTarget,  // the target's bytes, for a writer that reads the old file there
    Empty,         // nothing, for a writer that writes the whole file
  };

  ReplacementFile() = default;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  // Removes the temporary file unless it was committed.
  ~ReplacementFile();

  // Creates a temporary file in the target's folder (empty when the target
  // does not exist yet). Through a symbolic link the file it names is the
  // target, not the link, as Resolve() finds it. Refuses a target that exists but is no regular
  // file or may not be written. A target that is itself the temporary file of
  // a replacement in this process is written in place: the outer replacement
  // already keeps the real target whole.
  bool prepare(const std::string& target, Start start);
  const std::string& path() const { return temporary_; }

  // Moves finished, a complete file on the target's file system, into the
  // temporary file's place, for a writer that cannot write at path().
  bool adopt(const std::string& finished);

  // Flushes the file at path() to disk (the one prepared, or one the writer
  // renamed into its place), gives it the target's permissions and owner (a
  // new file gets the usual permissions), renames it over the target and
  // flushes the folder, so that the rename too survives a crash.
  bool commit();

  // Removes the temporary file, leaving the target as it was.
  void discard();

  // Why the last prepare(), adopt() or commit() failed, as the system says it.
  std::string error() const;

  // The file a replacement of target replaces: target, or through symbolic
  // links the file they name. A link in a sticky folder that everyone may
  // write (/tmp) is followed only when it belongs to this process's user or
  // to the folder's owner, as the system follows links there on opening:
  // another user's link must not choose which file is replaced. Empty, with
  // the reason in why (as error() gives it), when a link is refused or
  // cannot be read.
  static std::string Resolve(const std::string& target, std::string& why);

  // Runs in commit() before an existing file is replaced, given that file:
  // false, with the reason, stops the commit and leaves the file as it was.
  // One for the whole process (the backups of replaced files); an empty
  // hook removes it.
  using ReplaceHook = std::function<bool(const std::string& target, std::string& why)>;
  static void SetReplaceHook(ReplaceHook hook);

 private:
  static std::string ErrorText(int error);
  bool fail();
  bool createTemporary(Start start);
  bool relock();
  void release();

  std::string target_;
  std::string temporary_;
  int lock_ = -1;         // holds the lock on the temporary file
  bool inPlace_ = false;  // the target is this process's own temporary file
  bool targetExisted_ = false;
  unsigned mode_ = 0;
  unsigned owner_ = 0;
  unsigned group_ = 0;
  int error_ = 0;
  std::string hookError_;  // why the replace hook stopped the commit
};

}  // namespace tavrenol
