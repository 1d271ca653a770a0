/*
 * Moves one whole byte range to or from a file, opening and closing the file on each call and
 * printing a trace of the counts. Returns 0 when exactly len bytes moved, otherwise -1.
 */
#include "qs_svr_db_io.h"

#include <cstdio>

#include "qs_svr_db_frame.h"
#include "qs_svr_db_messages.h"

namespace qs {

namespace {

int32_t Failure(uint32_t count, uint32_t len) {
  Say(msg::kIoTrace, msg::kFnRwFile, 221, int(count), int(len));
  SayText(msg::kIoFailure);
  return -1;
}

}  // namespace

int32_t SVR_DB_IO_RWFile(const char* path, uint32_t offset, uint8_t* data, uint32_t len, IoMode mode,
                         uint32_t* transferred) {
  // Zeroed first, so an early return still reports 0 bytes transferred.
  if (transferred != nullptr) *transferred = 0;
  uint32_t count = 0;
  if (mode == IoMode::Read) {
    FILE* f = fopen(path, "rb");
    if (f == nullptr) {
      Say(msg::kOpenFailed, path);
      return -1;
    }
    // A failed seek leaves count at 0, which then fails the length check unless len is 0.
    if (fseek(f, long(offset), SEEK_SET) == 0) count = uint32_t(fread(data, 1, len, f));
    Say(msg::kIoTracePath, msg::kFnRwFile, 202, path, int(count), int(len));
    fclose(f);
  } else if (mode == IoMode::Write) {
    // "rb+" first so that an existing file is not truncated.
    FILE* f = fopen(path, "rb+");
    if (f == nullptr) f = fopen(path, "wb+");
    if (f == nullptr) return Failure(0, len);
    if (fseek(f, long(offset), SEEK_SET) == 0) count = uint32_t(fwrite(data, 1, len, f));
    Say(msg::kIoTrace, msg::kFnRwFile, 208, int(count), int(len));
    // A flush or close that fails resets count, so the write is reported as failed even though
    // fwrite accepted every byte.
    if (fflush(f) != 0) count = 0;
    if (fclose(f) != 0) count = 0;
  } else {
    FILE* f = fopen(path, "wb+");
    if (f == nullptr) {
      // When len is 0, a failed create returns -1 without the failure texts.
      if (len != 0) return Failure(0, len);
      return -1;
    }
    fclose(f);
    return 0;
  }
  if (transferred != nullptr) *transferred = count;
  if (count != len) return Failure(count, len);
  return 0;
}

}  // namespace qs
