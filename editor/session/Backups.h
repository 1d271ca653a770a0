// The editor's backups of the files its saves replace (replacement/
// BackupShelf.h keeps the copies): how many to keep, as the person set it in
// the settings file; the program-wide rule that keeps them; and what the
// Restore Backup command does with a copy.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/DataDefinition.h"
#include "model/RecordTree.h"
#include "replacement/BackupShelf.h"

namespace tavrenol {

class EditorSession;

// Settings file, section "Tavrenol": copies kept per file (0: none).
inline constexpr const char* kBackupCopiesKey = "BackupCopies";
inline constexpr std::size_t kDefaultBackupCopies = 10;
// The count the settings file at path gives; the default when it gives none
// or no number.
std::size_t BackupCopiesSetting(const std::string& settingsFile);

// While it lives, every replacement of an existing file in this process
// first keeps the old file, once per file (the first replacement in the
// session), as the settings say. One at a time per process.
class BackupsKept {
 public:
  explicit BackupsKept(std::size_t retain, std::string root = BackupShelf::DefaultRoot());
  ~BackupsKept();
  BackupsKept(const BackupsKept&) = delete;
  BackupsKept& operator=(const BackupsKept&) = delete;
  BackupKeeper& keeper() { return *keeper_; }

 private:
  std::unique_ptr<BackupKeeper> keeper_;
};

// One copy as the Restore Backup list shows it: when, how large, and how
// many records of each table it holds (readable false, with why, when the
// copy no longer reads with the template).
struct BackupListing {
  BackupCopy copy;
  bool readable = false;
  std::string why;
  std::vector<std::pair<std::string, std::size_t>> records;  // table name, count; tables with records
};
std::vector<BackupListing> ListBackups(const DataDefinition& definition, const std::string& document,
                                       const BackupShelf& shelf = BackupShelf(BackupShelf::DefaultRoot()));

// Reads a file of any kind the editor opens into tree (attached to
// definition), quietly: false, with why, when it does not read.
bool ReadAside(const DataDefinition& definition, RecordTree& tree, const std::string& path, std::string& why);

// How many records of each table tree holds, in table order; tables without
// records left out.
std::vector<std::pair<std::string, std::size_t>> RecordCounts(const DataDefinition& definition,
                                                              const RecordTree& tree);

// Replaces the document's records with the copy's as one undoable step
// ("Restore Backup"); the current database stays the document's file, which
// the next save replaces. False after a message when the copy does not read.
bool RestoreBackup(EditorSession& session, const std::string& copy);

}  // namespace tavrenol
