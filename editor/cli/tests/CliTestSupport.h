// Images written through the library's public interface, and the program run
// as a process.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "qs_svr_db.h"

namespace tavrenol::cli::test {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A run-length coder in the compression callbacks' shape: (run, byte) pairs.
inline int RunLengthCompress(unsigned char* dest, size_t* destLen, const unsigned char* src, size_t srcLen,
                             unsigned char* props, size_t* propsLen) {
  std::memcpy(props, "RL\x01\x02\x03", 5);
  *propsLen = 5;
  size_t out = 0;
  for (size_t i = 0; i < srcLen;) {
    size_t run = 1;
    while (i + run < srcLen && run < 255 && src[i + run] == src[i]) ++run;
    if (out + 2 > *destLen) return 1;
    dest[out++] = static_cast<unsigned char>(run);
    dest[out++] = src[i];
    i += run;
  }
  *destLen = out;
  return 0;
}

inline int RunLengthUncompress(unsigned char* dest, size_t* destLen, const unsigned char* src, size_t* srcLen,
                               const unsigned char* props, size_t propsLen) {
  if (propsLen != 5 || std::memcmp(props, "RL\x01\x02\x03", 5) != 0) return 1;
  size_t out = 0;
  // The stream ends where the destination is full or at the zero fill.
  for (size_t i = 0; i + 1 < *srcLen && out < *destLen && src[i] != 0; i += 2) {
    if (out + src[i] > *destLen) return 1;
    std::memset(dest + out, src[i + 1], src[i]);
    out += src[i];
  }
  *destLen = out;
  return 0;
}

// Writes an image named "TestStore" with the tables "Alpha" (3 records) and
// "Beta" (2 records) through the library. 0 on success.
inline int32_t WriteLibraryImage(const std::string& path, bool compress) {
  QS_DB_INIT_ATTR init{};
  init.u16MaxTables = 4;
  init.u16MaxViews = 2;
  init.u16MaxStorages = 1;
  init.pfnCompress = compress ? RunLengthCompress : nullptr;
  init.u32ImageStamp = 520;
  if (int32_t rc = QS_SVR_DB_Init(&init)) return rc;
  QS_DB_STORAGE_ATTR sa{};
  std::strcpy(sa.acName, "TestStore");
  sa.u32Type = 1;
  sa.stMain.pcPath = path.c_str();
  sa.u32MaxImageSize = 0x400000;
  sa.u32Compress = compress ? 1 : 0;
  QS_DB_STORAGE_HANDLE storage = nullptr;
  int32_t rc = QS_SVR_DB_Storage_Create(&sa, &storage);
  const char* names[] = {"Alpha", "Beta"};
  const int counts[] = {3, 2};
  for (int t = 0; t < 2 && rc == 0; ++t) {
    QS_DB_TABLE_ATTR ta{};
    std::strcpy(ta.acName, names[t]);
    ta.u16RecSize = 16;
    ta.u16MaxRecords = 8;
    QS_DB_TABLE_HANDLE table = nullptr;
    rc = QS_SVR_DB_Table_Create(&ta, &table);
    if (rc == 0) rc = QS_SVR_DB_Storage_AddTable(storage, table);
    for (int r = 0; r < counts[t] && rc == 0; ++r) {
      uint8_t rec[16] = {};
      rec[4] = uint8_t(t * 10 + r + 1);
      QS_DB_ROWID id = 0;
      rc = QS_SVR_DB_Table_Insert(table, rec, sizeof rec, nullptr, nullptr, &id);
    }
  }
  if (rc == 0) rc = QS_SVR_DB_Storage_Save(storage);
  if (storage) QS_SVR_DB_Storage_Destroy(storage);
  QS_SVR_DB_DeInit();
  return rc;
}

struct ProgramRun {
  int status = -1;  // exit status; -1 when the program did not exit normally
  std::string out, err;
};

// How the program's process is set up besides its arguments.
struct ChildSetup {
  std::vector<std::string> env;  // "NAME=value" settings
  bool closedOutput = false;     // standard output a pipe no one reads
  rlim_t fileSizeLimit = RLIM_INFINITY;
};

// The data folder the program's backups go to in every run: this test
// process's own, never the person's, removed when the tests end.
inline const std::string& ProgramDataFolder() {
  struct Folder {
    std::string path =
        (std::filesystem::temp_directory_path() / ("tavrenol-cli-data-" + std::to_string(::getpid())))
            .string();
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Folder folder;
  return folder.path;
}

// Runs the built program with args, standard output and error captured in
// files under scratch. A program still running after half a minute is
// killed (status -1): a test never hangs on one that blocks.
inline ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& scratch,
                             const ChildSetup& setup = {}) {
  const std::string outPath = scratch + "/.stdout", errPath = scratch + "/.stderr";
  std::vector<std::string> argv{TAVRENOL_CLI};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  for (std::string& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  const std::string& dataFolder = ProgramDataFolder();
  int pipeFds[2] = {-1, -1};
  if (setup.closedOutput && ::pipe(pipeFds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    int o = pipeFds[1];
    if (!setup.closedOutput) o = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int e = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (o < 0 || e < 0) ::_exit(126);
    if (setup.closedOutput) ::close(pipeFds[0]);
    ::dup2(o, STDOUT_FILENO);
    ::dup2(e, STDERR_FILENO);
    // As a shell starts a program: signals at their defaults.
    std::signal(SIGPIPE, SIG_DFL);
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{setup.fileSizeLimit, setup.fileSizeLimit};
    if (setup.fileSizeLimit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
    ::setenv("XDG_DATA_HOME", dataFolder.c_str(), 1);
    for (const std::string& v : setup.env) ::putenv(const_cast<char*>(v.c_str()));
    ::execv(cargv[0], cargv.data());
    ::_exit(127);
  }
  if (setup.closedOutput) {
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
  }
  ProgramRun run;
  int ws = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  pid_t done = 0;
  while (pid > 0 && (done = ::waitpid(pid, &ws, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (pid > 0 && done == 0) {
    ::kill(pid, SIGKILL);
    done = ::waitpid(pid, &ws, 0);
    ws = 0xff;  // not a normal exit
  }
  if (done == pid && WIFEXITED(ws)) run.status = WEXITSTATUS(ws);
  run.out = ReadFile(outPath);
  run.err = ReadFile(errPath);
  ::unlink(outPath.c_str());
  ::unlink(errPath.c_str());
  return run;
}

}  // namespace tavrenol::cli::test
