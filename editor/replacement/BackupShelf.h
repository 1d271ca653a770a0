// Copies of files kept before a save replaces them, in the user's data folder
// ($XDG_DATA_HOME, else ~/.local/share), "Tavrenol/backups/<one folder per
// file>", in folders only the user may enter. On the file's own file system
// a copy is a second name for the old file's bytes, which the replacing
// rename leaves alone; elsewhere the bytes are copied (mode 0600). Each copy is named by the moment it was
// taken (UTC, to the millisecond) and keeps the file's ending, so that it
// opens as the same kind of file.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace tavrenol {

// The user's data folder for the editor: $XDG_DATA_HOME/Tavrenol, else
// $HOME/.local/share/Tavrenol. Empty when neither variable is set.
std::string UserDataFolder();

// Makes folder and its missing parents, the ones it makes private (0700),
// and checks that folder itself is a private folder of this user. False,
// with the reason in why, otherwise.
bool MakePrivateFolder(const std::string& folder, std::string& why);

struct BackupCopy {
  std::string path;
  std::int64_t takenMs = 0;  // when the copy was taken, milliseconds since 1970 (UTC)
  std::uintmax_t size = 0;
};

class BackupShelf {
 public:
  // root: the folder holding one folder per file (default: UserDataFolder()
  // + "/backups").
  explicit BackupShelf(std::string root);
  static std::string DefaultRoot();
  const std::string& root() const { return root_; }

  // The folder of target's copies: its name and a hash of the file it names
  // (through links), so that two files of one name keep apart.
  std::string folderFor(const std::string& target) const;

  // Copies target (which must be a regular file) into its folder and then
  // removes the oldest copies beyond retain. retain 0 keeps nothing and
  // copies nothing. False, with the reason in why, when the copy was not
  // made.
  bool keep(const std::string& target, std::size_t retain, std::string& why) const;

  // target's copies, newest first.
  std::vector<BackupCopy> copiesOf(const std::string& target) const;

 private:
  std::string root_;
};

// The rule "the first time a save replaces a file in this session, keep the
// old file": installed as the replacement hook of a program (window or
// command line), it keeps a copy of each file the first time it is replaced
// and none after. Files inside the shelf's own data folder are never copied.
class BackupKeeper {
 public:
  BackupKeeper(BackupShelf shelf, std::size_t retain) : shelf_(std::move(shelf)), retain_(retain) {}
  // The hook's body: false, with why, when a copy was due and failed.
  bool beforeReplace(const std::string& target, std::string& why);
  void setRetain(std::size_t retain) { retain_ = retain; }
  std::size_t retain() const { return retain_; }
  const BackupShelf& shelf() const { return shelf_; }
  // Forgets which files were already copied (a new session).
  void forget();

 private:
  BackupShelf shelf_;
  std::size_t retain_;
  std::mutex mutex_;
  std::set<std::string> kept_;
};

}  // namespace tavrenol
