#include "session/Recovery.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bridge/ImageBridge.h"
#include "replacement/BackupShelf.h"
#include "replacement/ReplacementFile.h"
#include "session/Backups.h"
#include "session/EditorSession.h"
#include "session/ProgramPaths.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

namespace fs = std::filesystem;

constexpr const char* kImageEnding = ".bin";
constexpr const char* kNoteEnding = ".note";

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string LockPathOf(const std::string& id) {
  const std::string runtime = RuntimeFolder();
  return runtime.empty() ? std::string() : runtime + "/tavrenol-recovery-" + id + ".lock";
}

// Opens the lock and takes it without waiting; -1 when another holds it or
// it cannot be opened.
int TakeLock(const std::string& path) {
  if (path.empty()) return -1;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Replaces path with text as every save does.
bool WriteNote(const std::string& path, const std::string& text, std::string& why) {
  ReplacementFile r;
  if (!r.prepare(path, ReplacementFile::Start::Empty)) {
    why = r.error();
    return false;
  }
  std::ofstream(r.path(), std::ios::binary | std::ios::trunc) << text;
  if (!r.commit()) {
    why = r.error();
    return false;
  }
  // A new file gets the usual permissions; the person's unsaved work is
  // theirs alone to read.
  ::chmod(path.c_str(), 0600);
  return true;
}

// A note's lines "key=value".
std::string NoteValue(const std::string& note, const std::string& key) {
  std::istringstream in(note);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  return {};
}

}  // namespace

std::string RecoveryFolder() {
  const std::string data = UserDataFolder();
  return data.empty() ? std::string() : data + "/recovery";
}

LeftRecovery::LeftRecovery(std::string folder, std::string id, int lock)
    : folder_(std::move(folder)), id_(std::move(id)), lock_(lock), lockPath_(LockPathOf(id_)) {}

LeftRecovery::~LeftRecovery() {
  if (lock_ >= 0) ::close(lock_);
}

std::string LeftRecovery::imagePath() const {
  return folder_ + "/" + id_ + kImageEnding;
}

void LeftRecovery::discard() {
  ::unlink(imagePath().c_str());
  ::unlink((folder_ + "/" + id_ + kNoteEnding).c_str());
  if (!lockPath_.empty()) ::unlink(lockPath_.c_str());
}

std::vector<std::unique_ptr<LeftRecovery>> FindLeftRecoveries(const std::string& folder) {
  std::vector<std::unique_ptr<LeftRecovery>> out;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    if (e.path().extension() != kNoteEnding || !e.is_regular_file(ec)) continue;
    const std::string id = e.path().stem().string();
    const int lock = TakeLock(LockPathOf(id));
    if (lock < 0) continue;  // its window still runs
    auto left = std::make_unique<LeftRecovery>(folder, id, lock);
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream note;
    note << in.rdbuf();
    left->origin_ = NoteValue(note.str(), "origin");
    left->template_ = NoteValue(note.str(), "template");
    left->writtenMs_ = std::strtoll(NoteValue(note.str(), "written").c_str(), nullptr, 10);
    // A note without its copy is the rest of an interrupted write.
    if (!fs::is_regular_file(left->imagePath(), ec)) {
      left->discard();
      continue;
    }
    out.push_back(std::move(left));
  }
  std::sort(out.begin(), out.end(),
            [](const auto& a, const auto& b) { return a->writtenMs() > b->writtenMs(); });
  return out;
}

bool RecoverDocument(EditorSession& session, LeftRecovery& left) {
  if (!session.hasTemplate()) {
    session.showMessage(TR_TEXT("Session", "No valid template!"));
    return false;
  }
  const DataDefinition& def = session.definition();
  RecordTree incoming(def);
  incoming.reset();
  std::string why;
  if (!ReadAside(def, incoming, left.imagePath(), why)) {
    session.showMessage(
        FillText(TR_TEXT("Recovery", "The unsaved changes could not be read back.\n%1"), {why}));
    return false;
  }
  session.replaceDocument(incoming);
  const std::string from = left.origin().empty() ? TR_TEXT("Recovery", "a new document") : left.origin();
  session.finishLoad(left.origin(), FillText(TR_TEXT("Recovery", "Recovered unsaved changes of %1"), {from}));
  session.markModified();
  return true;
}

RecoveryCopy::RecoveryCopy(std::string folder) : folder_(std::move(folder)) {
  id_ = std::to_string(::getpid()) + "-" + std::to_string(NowMs());
  lockPath_ = LockPathOf(id_);
  if (folder_.empty() || !MakePrivateFolder(folder_, problem_)) {
    if (problem_.empty()) problem_ = "no data folder (neither XDG_DATA_HOME nor HOME is set)";
    return;
  }
  lock_ = TakeLock(lockPath_);
  if (lock_ < 0) problem_ = "cannot take the lock \"" + lockPath_ + "\": " + std::strerror(errno);
}

RecoveryCopy::~RecoveryCopy() {
  clear();
  if (lock_ >= 0) {
    ::unlink(lockPath_.c_str());
    ::close(lock_);
  }
}

bool RecoveryCopy::ready(std::string& why) const {
  why = problem_;
  return lock_ >= 0;
}

std::string RecoveryCopy::imagePath() const {
  return folder_ + "/" + id_ + kImageEnding;
}

bool RecoveryCopy::exists() const {
  return ::access(imagePath().c_str(), F_OK) == 0;
}

bool RecoveryCopy::update(const EditorSession& session, std::string& why) {
  if (!ready(why)) return false;
  if (!session.modified() || !session.tree().hasRecords()) {
    clear();
    return true;
  }
  const BridgeResult r = SaveImage(session.definition(), session.tree(), imagePath());
  if (!r.ok()) {
    why = r.cause.empty() ? r.argument : r.cause;
    return false;
  }
  ::chmod(imagePath().c_str(), 0600);
  // The note goes second: a note always has its copy beside it.
  return WriteNote(folder_ + "/" + id_ + kNoteEnding,
                   "origin=" + session.databasePath() + "\ntemplate=" + session.templatePath() +
                       "\nwritten=" + std::to_string(NowMs()) + "\n",
                   why);
}

void RecoveryCopy::clear() {
  if (folder_.empty()) return;
  ::unlink((folder_ + "/" + id_ + kNoteEnding).c_str());
  ::unlink(imagePath().c_str());
}

}  // namespace tavrenol
