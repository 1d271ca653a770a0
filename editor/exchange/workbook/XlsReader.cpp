// The .xls reader (BIFF in an OLE2 compound file) through freexl, which
// delivers texts as UTF-8 and dates as ISO 8601 texts.
//
// freexl itself reads out of bounds on some damaged files, so it runs in a
// child process: the child reads every worksheet and sends the cells back
// through a pipe; a child that crashes, hangs or sends nonsense makes the
// file unreadable instead of taking the editor down.
#include <fcntl.h>
#include <freexl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "exchange/workbook/WorkbookReader.h"
#include "model/TextRules.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

// At 1 GiB the parent stops reading, kills the child and reports the file as too large.
constexpr std::size_t kMaxReplyBytes = 1u << 30;
// One deadline for the whole child run, counted from the fork, not per read.
constexpr int kReaderSeconds = 60;

// Maps the code the child sent as its first word; any code not listed shows its number.
std::string FreexlError(int code) {
  switch (code) {
    case FREEXL_FILE_NOT_FOUND:
      return TR_TEXT("Exchange", "the file cannot be opened");
    case FREEXL_CRAFTED_FILE:
      return TR_TEXT("Exchange", "it is damaged (crafted)");
    case FREEXL_BIFF_PASSWORD:
      return TR_TEXT("Exchange", "it is protected by a password");
    default:
      return FillText(TR_TEXT("Exchange", "it is damaged or not a workbook (error %1)"),
                      {std::to_string(code)});
  }
}

// The reply: little-endian words and length-prefixed texts.
void PutWord(std::string& out, std::uint32_t v) {
  // Little-endian on any host: 258 becomes 02 01 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutText(std::string& out, std::string_view text) {
  // A byte length and then the bytes, with no terminator, so a text may hold any byte.
  PutWord(out, static_cast<std::uint32_t>(text.size()));
  out.append(text);
}

// A read cursor over the reply, and copying it saves a position. A call returns false when too few
// bytes remain, so no read runs past the end.
class Reply {
 public:
  explicit Reply(std::string_view bytes) : bytes_(bytes) {}
  bool word(std::uint32_t& v) {
    if (bytes_.size() < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i)
      v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[i])) << (8 * i);
    bytes_.remove_prefix(4);
    return true;
  }
  bool text(std::string_view& t) {
    std::uint32_t n = 0;
    // The length word is consumed even when its bytes fall short; callers treat any false as a
    // damaged reply.
    if (!word(n) || bytes_.size() < n) return false;
    t = bytes_.substr(0, n);
    bytes_.remove_prefix(n);
    return true;
  }

 private:
  std::string_view bytes_;
};

// Runs in the child: the whole workbook as a reply. First word: 0 or the
// freexl error; then the sheet count, and per sheet its name, a read status
// and its cells (row, column, text).
std::string ReadInChild(const std::string& path) {
  std::string out;
  const void* handle = nullptr;
  int rc = freexl_open(path.c_str(), &handle);
  unsigned int password = 0;
  if (rc == FREEXL_OK && freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK &&
      password == FREEXL_BIFF_OBFUSCATED)
    rc = FREEXL_BIFF_PASSWORD;
  unsigned int count = 0;
  if (rc == FREEXL_OK) rc = freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count);
  // On failure the reply is only the code, which open() turns into a message.
  if (rc != FREEXL_OK) {
    if (handle) freexl_close(handle);
    PutWord(out, static_cast<std::uint32_t>(rc));
    return out;
  }
  PutWord(out, 0);
  // Sheet indexes are passed as unsigned short, so at most 65535 sheets are sent; open() refuses a
  // larger count.
  if (count > 65535) count = 65535;
  PutWord(out, count);
  for (unsigned int i = 0; i < count; ++i) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) != FREEXL_OK) name = nullptr;
    PutText(out, name ? name : "");
    unsigned int rows = 0;
    unsigned short columns = 0;
    const bool ok = freexl_select_active_worksheet(handle, static_cast<unsigned short>(i)) == FREEXL_OK &&
                    freexl_worksheet_dimensions(handle, &rows, &columns) == FREEXL_OK;
    std::string cells;
    std::uint32_t n = 0;
    // If selecting, measuring or reading any cell fails, the sheet goes out with status 0 and no
    // cells, so later sheets still arrive.
    bool read = ok;
    // freexl counts from 0; rows past the worksheet limit are not read, and positions go out
    // 1-based.
    for (unsigned int r = 0; read && r < rows && r < kSheetMaxRows; ++r) {
      for (unsigned short c = 0; c < columns; ++c) {
        FreeXL_CellValue v;
        if (freexl_get_cell_value(handle, r, c, &v) != FREEXL_OK) {
          read = false;
          break;
        }
        std::string text;
        switch (v.type) {
          case FREEXL_CELL_INT:
            text = std::to_string(v.value.int_value);
            break;
          case FREEXL_CELL_DOUBLE:
            text = NumberCellText(v.value.double_value);
            break;
          case FREEXL_CELL_TEXT:
          case FREEXL_CELL_SST_TEXT:
          case FREEXL_CELL_DATE:
          case FREEXL_CELL_DATETIME:
          case FREEXL_CELL_TIME:
            text = v.value.text_value ? v.value.text_value : "";
            break;
          default:
            break;
        }
        if (text.empty()) continue;
        PutWord(cells, r + 1);
        PutWord(cells, static_cast<std::uint32_t>(c) + 1);
        PutText(cells, text);
        ++n;
      }
    }
    PutWord(out, read ? 1 : 0);
    PutWord(out, read ? n : 0);
    if (read) out += cells;
  }
  freexl_close(handle);
  return out;
}

// Runs ReadInChild in a child process and returns its reply, or false with
// error set when the child did not finish cleanly.
bool ReadIsolated(const std::string& path, std::string& reply, std::string& error) {
  int fds[2];
  if (::pipe(fds) != 0) {
    error = std::strerror(errno);
    return false;
  }
  // After fork both processes hold both pipe ends, and each closes the one it does not use, so the
  // parent's read sees end of file once the child exits.
  const pid_t pid = ::fork();
  if (pid < 0) {
    error = std::strerror(errno);
    ::close(fds[0]);
    ::close(fds[1]);
    return false;
  }
  if (pid == 0) {
    ::close(fds[0]);
    // What the library or a sanitizer prints about a damaged file is the
    // child's own business; the parent reports the file.
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, STDERR_FILENO);
    const std::string out = ReadInChild(path);
    std::size_t done = 0;
    while (done < out.size()) {
      const ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
      // A failed write ends the child with status 2, which the parent reports as a stopped reader.
      // _exit skips the destructors and exit handlers of the state copied from the editor.
      if (n <= 0) ::_exit(2);
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kReaderSeconds);
  bool ok = true;
  char buffer[64 * 1024];
  while (true) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{fds[0], POLLIN, 0};
    // Each poll waits only for the time left, so a child that sends slowly still ends at the
    // deadline; with none left, poll is skipped and it counts as a timeout.
    const int ready = left.count() > 0 ? ::poll(&p, 1, static_cast<int>(left.count())) : 0;
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      error = TR_TEXT("Exchange", "reading it takes too long");
      ok = false;
      break;
    }
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // End of file ends the loop with ok still true; so does a read error other than EINTR, and the
    // exit status then decides.
    if (n <= 0) break;
    if (reply.size() + static_cast<std::size_t>(n) > kMaxReplyBytes) {
      error = TR_TEXT("Exchange", "it is too large");
      ok = false;
      break;
    }
    reply.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  // A child still running after a timeout or an oversized reply is killed, and waitpid reaps it in
  // every case.
  if (!ok) ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A reply is used only from a child that exited with status 0; a crash shows as a signal and
  // fails here even after bytes arrived.
  if (ok && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
    error = TR_TEXT("Exchange", "it is damaged (its reader stopped)");
    ok = false;
  }
  return ok;
}

class XlsReader : public WorkbookReader {
 public:
  // Checks the whole reply once, keeping for each sheet a cursor at its first cell, so readSheet()
  // can walk those bytes without checking again. The cursors point into reply_, which must not
  // change afterwards.
  bool open(const std::string& path, std::string& error) {
    if (!ReadIsolated(path, reply_, error)) return false;
    Reply r(reply_);
    std::uint32_t rc = 0, count = 0;
    if (!r.word(rc)) return damaged(error);
    if (rc != 0) {
      error = FreexlError(static_cast<int>(rc));
      return false;
    }
    if (!r.word(count) || count > 65535) return damaged(error);
    for (std::uint32_t i = 0; i < count; ++i) {
      std::string_view name;
      std::uint32_t read = 0, cells = 0;
      if (!r.text(name) || !r.word(read) || !r.word(cells)) return damaged(error);
      Sheet sheet;
      sheet.read = read != 0;
      const Reply start = r;
      // Walks every cell only to prove the reply holds it.
      for (std::uint32_t c = 0; c < cells; ++c) {
        std::uint32_t row = 0, column = 0;
        std::string_view text;
        if (!r.word(row) || !r.word(column) || !r.text(text)) return damaged(error);
      }
      sheet.cells = start;
      sheet.count = cells;
      // A sheet with status 0 is still listed under its name, repaired to valid UTF-8.
      names_.push_back(SanitizeUtf8(name));
      sheets_.push_back(sheet);
    }
    return true;
  }

  const std::vector<std::string>& sheetNames() const override { return names_; }

  bool readSheet(std::size_t index, SheetGrid& grid, std::string& error) override {
    // Reset first, so a failure leaves the grid empty.
    grid = SheetGrid();
    if (index >= sheets_.size()) {
      error = TR_TEXT("Exchange", "no such worksheet");
      return false;
    }
    const Sheet& sheet = sheets_[index];
    if (!sheet.read) {
      error = FillText(TR_TEXT("Exchange", "worksheet \"%1\" cannot be read"), {names_[index]});
      return false;
    }
    Reply r = sheet.cells;
    for (std::uint32_t c = 0; c < sheet.count; ++c) {
      std::uint32_t row = 0, column = 0;
      std::string_view text;
      // These reads cannot fail, since open() walked the same bytes.
      r.word(row);
      r.word(column);
      r.text(text);
      // Positions from the child are range-checked again, and a false from addText also makes the
      // sheet unreadable.
      if (row < 1 || row > kSheetMaxRows || column < 1 || column > kSheetMaxColumns ||
          !grid.addText(row, column, SanitizeUtf8(text))) {
        error = FillText(TR_TEXT("Exchange", "worksheet \"%1\" cannot be read"), {names_[index]});
        return false;
      }
    }
    grid.finish();
    return true;
  }

 private:
  // read holds the child's status; cells and count locate the sheet's records within reply_.
  struct Sheet {
    bool read = false;
    Reply cells{{}};
    std::uint32_t count = 0;
  };

  static bool damaged(std::string& error) {
    error = TR_TEXT("Exchange", "it is damaged (its reader sent no usable answer)");
    return false;
  }

  std::string reply_;
  std::vector<std::string> names_;
  std::vector<Sheet> sheets_;
};

}  // namespace

std::unique_ptr<WorkbookReader> OpenXlsFile(const std::string& path, std::string& error) {
  auto reader = std::make_unique<XlsReader>();
  if (!reader->open(path, error)) return nullptr;
  return reader;
}

}  // namespace tavrenol
