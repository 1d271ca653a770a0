// Scaffolding the library tests share: starting the library, making tables and
// slave tables, reading a view back, and catching what a call prints.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "qs_svr_db.h"
#include "qs_svr_db_messages.h"

namespace qs_test {

// A start record with these registry sizes and every other field zero.
inline QS_DB_INIT_ATTR InitAttr(uint16_t tables, uint16_t views, uint16_t storages) {
  QS_DB_INIT_ATTR a{};
  a.u16MaxTables = tables;
  a.u16MaxViews = views;
  a.u16MaxStorages = storages;
  return a;
}

// Starts the library with these registry sizes; returns its status.
inline int32_t StartLibrary(uint16_t tables, uint16_t views, uint16_t storages) {
  QS_DB_INIT_ATTR a = InitAttr(tables, views, storages);
  return QS_SVR_DB_Init(&a);
}

// A table record; a 32-character name fills the field without a terminator.
inline QS_DB_TABLE_ATTR TableAttr(const char* name, uint16_t recSize, uint16_t maxRecords,
                                  uint32_t user = 0) {
  QS_DB_TABLE_ATTR a{};
  std::memcpy(a.acName, name, std::min(std::strlen(name), sizeof a.acName));
  a.u16RecSize = recSize;
  a.u16MaxRecords = maxRecords;
  a.u32UserWord = user;
  return a;
}

// Creates a table, expecting success.
inline QS_DB_TABLE_HANDLE MakeTable(const char* name, uint16_t recSize, uint16_t maxRecords) {
  QS_DB_TABLE_ATTR a = TableAttr(name, recSize, maxRecords);
  QS_DB_TABLE_HANDLE h = nullptr;
  EXPECT_EQ(QS_SVR_DB_Table_Create(&a, &h), 0);
  return h;
}

// Creates a slave table of `t`, expecting success.
inline QS_DB_SLAVE_HANDLE MakeSlave(QS_DB_TABLE_HANDLE t, const char* name, uint16_t entrySize) {
  QS_DB_SLAVE_ATTR a{};
  std::memcpy(a.acName, name, std::min(std::strlen(name), sizeof a.acName));
  a.u16EntrySize = entrySize;
  QS_DB_SLAVE_HANDLE h = nullptr;
  EXPECT_EQ(QS_SVR_DB_SlaveTable_Create(t, &a, &h), 0);
  return h;
}

// The `value` of every record a view shows, in view order; R is the record layout.
template <class R>
std::vector<int32_t> ViewValues(QS_DB_VIEW_HANDLE v) {
  uint32_t n = 0;
  EXPECT_EQ(QS_SVR_DB_View_GetNum(v, &n), 0);
  std::vector<int32_t> out;
  for (uint32_t k = 0; k < n; ++k) {
    R r{};
    EXPECT_EQ(QS_SVR_DB_View_Get(v, int16_t(k), sizeof(R), &r), 0);
    out.push_back(r.value);
  }
  return out;
}

// A text of the library's message catalogue with its fields filled in.
template <class... Args>
std::string Text(const char* format, Args... args) {
  char text[512];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// The line that reports `status`.
inline std::string Errno(int32_t status) {
  return Text(qs::msg::kErrno, unsigned(status));
}

// What `f` prints on stdout.
inline std::string Captured(const std::function<void()>& f) {
  testing::internal::CaptureStdout();
  f();
  return testing::internal::GetCapturedStdout();
}

}  // namespace qs_test
