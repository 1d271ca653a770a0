// SVR_DB_IO_RWFile: the three modes, what they do to existing files, and their texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "qs_svr_db_io.h"
#include "test_support.h"

using namespace qs;
using qs_test::Text;

namespace {

std::string TempPath(const std::string& name) {
  // gtest's TempDir ends with a separator, so the name is appended directly.
  return testing::TempDir() + "qs_io_" + name;
}

std::string ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  // The whole file as bytes; a missing file gives an empty string.
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void WriteAll(const std::string& path, const std::string& bytes) {
  // Replaces the file's contents, creating it if needed.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

uint8_t* U8(std::string& s) {
  // Writable view of the string's bytes, valid while s is not resized.
  return reinterpret_cast<uint8_t*>(s.data());
}

}  // namespace

TEST(FileIo, WriteCreatesThenOverwritesInPlaceKeepingTheTail) {
  std::string path = TempPath("write");
  std::remove(path.c_str());
  std::string data = "0123456789";
  testing::internal::CaptureStdout();
  // A write at offset 0 creates the file and prints one trace with both lengths 10.
  ASSERT_EQ(SVR_DB_IO_RWFile(path.c_str(), 0, U8(data), 10, IoMode::Write), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), Text(msg::kIoTrace, msg::kFnRwFile, 208, 10, 10));
  std::string shorter = "abc";
  // A shorter write at offset 2 replaces bytes 2..4 only. The file is not truncated, so "56789"
  // stays.
  ASSERT_EQ(SVR_DB_IO_RWFile(path.c_str(), 2, U8(shorter), 3, IoMode::Write), 0);
  EXPECT_EQ(ReadAll(path), "01abc56789");
}

TEST(FileIo, ReadTracesAndShortReadFails) {
  std::string path = TempPath("read");
  WriteAll(path, "abcdefgh");
  std::string buf(4, '\0');
  testing::internal::CaptureStdout();
  ASSERT_EQ(SVR_DB_IO_RWFile(path.c_str(), 2, U8(buf), 4, IoMode::Read), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            Text(msg::kIoTracePath, msg::kFnRwFile, 202, path.c_str(), 4, 4));
  EXPECT_EQ(buf, "cdef");

  std::string big(8, '\0');
  uint32_t got = 99;
  // Asking 8 bytes from offset 5 of an 8-byte file finds only 3. The call returns -1, but got is 3
  // and those bytes are copied.
  EXPECT_EQ(qs_test::Captured(
                [&] { EXPECT_EQ(SVR_DB_IO_RWFile(path.c_str(), 5, U8(big), 8, IoMode::Read, &got), -1); }),
            Text(msg::kIoTracePath, msg::kFnRwFile, 202, path.c_str(), 3, 8) +
                Text(msg::kIoTrace, msg::kFnRwFile, 221, 3, 8) + msg::kIoFailure);
  EXPECT_EQ(got, 3u);
  EXPECT_EQ(big.substr(0, 3), "fgh");
}

TEST(FileIo, MissingFileForReading) {
  std::string path = TempPath("missing");
  std::remove(path.c_str());
  std::string buf(4, '\0');
  EXPECT_EQ(
      qs_test::Captured([&] { EXPECT_EQ(SVR_DB_IO_RWFile(path.c_str(), 0, U8(buf), 4, IoMode::Read), -1); }),
      Text(msg::kOpenFailed, path.c_str()));
}

TEST(FileIo, CreateEmptiesTheFile) {
  std::string path = TempPath("create");
  WriteAll(path, "old contents");
  // Create with a null buffer empties the file and prints nothing; 4096 is not written out as
  // bytes.
  EXPECT_EQ(qs_test::Captured(
                [&] { EXPECT_EQ(SVR_DB_IO_RWFile(path.c_str(), 0, nullptr, 4096, IoMode::Create), 0); }),
            "");
  EXPECT_EQ(ReadAll(path), "");
}

TEST(FileIo, UnopenablePathForWritingAndCreating) {
  std::string path = TempPath("no_such_dir/x.bin");
  std::string data = "abcd";
  testing::internal::CaptureStdout();
  EXPECT_EQ(SVR_DB_IO_RWFile(path.c_str(), 0, U8(data), 4, IoMode::Write), -1);
  EXPECT_EQ(SVR_DB_IO_RWFile(path.c_str(), 0, nullptr, 100, IoMode::Create), -1);
  // With a length of 0, the failed open is still -1.
  EXPECT_EQ(SVR_DB_IO_RWFile(path.c_str(), 0, nullptr, 0, IoMode::Create), -1);
  // The third call, with nothing to write, prints nothing.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            Text(msg::kIoTrace, msg::kFnRwFile, 221, 0, 4) + msg::kIoFailure +
                Text(msg::kIoTrace, msg::kFnRwFile, 221, 0, 100) + msg::kIoFailure);
}
