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

namespace {

std::string TempPath(const std::string& name) {
  return testing::TempDir() + "qs_io_" + name;
}

std::string ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

uint8_t* U8(std::string& s) {
  return reinterpret_cast<uint8_t*>(s.data());
}

}  // namespace

TEST(FileIo, WriteCreatesThenOverwritesInPlaceKeepingTheTail) {
  std::string path = TempPath("write");
  std::remove(path.c_str());
  std::string data = "0123456789";
  testing::internal::CaptureStdout();
  ASSERT_EQ(SVR_DB_IO_RWFile(path.c_str(), 0, U8(data), 10, IoMode::Write), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "++++++++++++ [SVR_DB_IO_RWFile] line = 208,u32ReadLen = 10, u32DataLen = 10\n");
  std::string shorter = "abc";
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
            "++++++++++++ [SVR_DB_IO_RWFile] line = 202,pcFilePath = " + path +
                ", u32ReadLen = 4, u32DataLen = 4\n");
  EXPECT_EQ(buf, "cdef");

  std::string big(8, '\0');
  uint32_t got = 99;
  EXPECT_EQ(qs_test::Captured(
                [&] { EXPECT_EQ(SVR_DB_IO_RWFile(path.c_str(), 5, U8(big), 8, IoMode::Read, &got), -1); }),
            "++++++++++++ [SVR_DB_IO_RWFile] line = 202,pcFilePath = " + path +
                ", u32ReadLen = 3, u32DataLen = 8\n"
                "++++++++++++ [SVR_DB_IO_RWFile] line = 221,u32ReadLen = 3, u32DataLen = 8\n"
                "File Read/Write failure!\n");
  EXPECT_EQ(got, 3u);
  EXPECT_EQ(big.substr(0, 3), "fgh");
}

TEST(FileIo, MissingFileForReading) {
  std::string path = TempPath("missing");
  std::remove(path.c_str());
  std::string buf(4, '\0');
  EXPECT_EQ(
      qs_test::Captured([&] { EXPECT_EQ(SVR_DB_IO_RWFile(path.c_str(), 0, U8(buf), 4, IoMode::Read), -1); }),
      "failed to open file " + path + "\n");
}

TEST(FileIo, CreateEmptiesTheFile) {
  std::string path = TempPath("create");
  WriteAll(path, "old contents");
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
  EXPECT_EQ(SVR_DB_IO_RWFile(path.c_str(), 0, nullptr, 0, IoMode::Create), -1);
  const std::string failure =
      "++++++++++++ [SVR_DB_IO_RWFile] line = 221,u32ReadLen = 0, u32DataLen = %d\nFile Read/Write "
      "failure!\n";
  std::string expected = failure;
  expected.replace(expected.find("%d"), 2, "4");
  std::string second = failure;
  second.replace(second.find("%d"), 2, "100");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), expected + second);
}
