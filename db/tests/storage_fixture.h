// A started library with the run-length coder lent for compression, and
// helpers to build storages, tables and image files in a per-test folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "qs_svr_db.h"
#include "qs_svr_db_frame.h"
#include "qs_svr_db_storage.h"
#include "rle_codec.h"
#include "test_support.h"

constexpr uint32_t kTestStamp = 0x20240601u;

class StorageTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    dir_ = testing::TempDir() + "qs_storage_" + name + "_";
    StartLibrary();
  }
  void TearDown() override {
    DestroyStorages();
    QS_SVR_DB_DeInit();
  }

  // Stopping the library would destroy the storages still registered as well;
  // destroying them here first keeps every test's teardown on the public path
  // a caller takes.
  static void DestroyStorages() {
    const auto& reg = qs::Lib().storages;
    if (!qs::Lib().initialised || !reg.Present()) return;
    for (uint32_t i = 0; i < reg.Capacity(); ++i) {
      if (reg.At(i) != nullptr) QS_SVR_DB_Storage_Destroy(reg.At(i));
    }
  }

  void StartLibrary(uint16_t maxTables = 80, uint16_t maxViews = 4, uint32_t stamp = kTestStamp) {
    QS_DB_INIT_ATTR init = qs_test::InitAttr(maxTables, maxViews, 4);
    init.pfnCompress = rle::Compress;
    init.pfnUncompress = rle::Uncompress;
    init.u32ImageStamp = stamp;
    ASSERT_EQ(QS_SVR_DB_Init(&init), 0);
  }
  void RestartLibrary(uint32_t stamp = kTestStamp) {
    DestroyStorages();
    ASSERT_EQ(QS_SVR_DB_DeInit(), 0);
    StartLibrary(80, 4, stamp);
  }

  // Paths must outlive the storage: they are kept in this fixture.
  const char* Path(const std::string& name) {
    paths_.push_back(dir_ + name);
    return paths_.back().c_str();
  }

  static QS_DB_STORAGE_ATTR StorageAttr(const char* name, const char* main, const char* backup = nullptr,
                                        uint32_t compress = 0, uint32_t maxImage = 64u << 20) {
    QS_DB_STORAGE_ATTR a{};
    memcpy(a.acName, name, strnlen(name, sizeof a.acName));
    a.u32Type = 1;
    a.stMain.pcPath = main;
    a.stBackup.pcPath = backup;
    a.u32MaxImageSize = maxImage;
    a.u32Reserved = 1;
    a.u32Compress = compress;
    return a;
  }

  static QS_DB_TABLE_HANDLE MakeTable(const char* name, uint16_t recSize, uint16_t maxRecords) {
    return qs_test::MakeTable(name, recSize, maxRecords);
  }

  // Inserts a record whose bytes after the row id are derived from `seed`.
  static QS_DB_ROWID Insert(QS_DB_TABLE_HANDLE t, uint16_t recSize, uint32_t seed) {
    std::vector<uint8_t> rec(recSize);
    for (size_t i = 4; i < rec.size(); ++i) rec[i] = uint8_t(seed * 31 + i / 8);  // runs: compressible
    QS_DB_ROWID id = 0;
    EXPECT_EQ(QS_SVR_DB_Table_Insert(t, rec.data(), recSize, nullptr, nullptr, &id), 0);
    return id;
  }

  // Every record in table order, back to back.
  static std::vector<uint8_t> AllRecords(QS_DB_TABLE_HANDLE t, uint16_t recSize) {
    uint16_t used = 0;
    EXPECT_EQ(QS_SVR_DB_Table_GetNum(t, &used, nullptr, nullptr), 0);
    std::vector<uint8_t> out(size_t(used) * recSize);
    if (used == 0) return out;
    uint32_t found = 0;
    EXPECT_EQ(QS_SVR_DB_Table_GetByPos(t, 0, used, recSize, out.data(), &found), 0);
    EXPECT_EQ(found, used);
    return out;
  }

  static std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  static void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  static bool FileExists(const std::string& path) { return std::ifstream(path).good(); }

  std::string dir_;
  std::deque<std::string> paths_{};  // stable addresses
};

// Little-endian reads from a file image.
inline uint32_t U32At(const std::string& s, size_t off) {
  return uint32_t(uint8_t(s[off])) | uint32_t(uint8_t(s[off + 1])) << 8 |
         uint32_t(uint8_t(s[off + 2])) << 16 | uint32_t(uint8_t(s[off + 3])) << 24;
}
inline uint16_t U16At(const std::string& s, size_t off) {
  return uint16_t(uint8_t(s[off]) | uint8_t(s[off + 1]) << 8);
}
inline void PutU32At(std::string& s, size_t off, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[off + i] = char(uint8_t(v >> (8 * i)));
}

// Bit-at-a-time CRC, independent of the library's: reflected 0xEDB88320, register from 0.
inline uint32_t ReferenceCrc(const std::string& s, size_t off, size_t len) {
  uint32_t crc = 0;
  for (size_t i = off; i < off + len; ++i) {
    crc ^= uint8_t(s[i]);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc;
}
