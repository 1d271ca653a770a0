// Storage and tables shared by the fuzz target and its seed writer.
#pragma once

#include <cstdint>
#include <string>

#include "qs_svr_db.h"
#include "rle_codec.h"

namespace fuzzimage {

constexpr uint32_t kStamp = 0xF022F022u;
constexpr char kStorageName[] = "FUZZ";

struct Shape {
  const char* name;
  uint16_t recSize;
  uint16_t maxRecords;
};
constexpr Shape kShapes[] = {{"SAT", 8, 2}, {"TP", 24, 100}, {"SERVICE", 64, 300}, {"ODD", 5, 3}};

inline bool Start() {
  QS_DB_INIT_ATTR init{};
  init.u16MaxTables = 8;
  init.u16MaxViews = 8;
  init.u16MaxStorages = 2;
  init.pfnCompress = rle::Compress;
  init.pfnUncompress = rle::Uncompress;
  init.u32ImageStamp = kStamp;
  return QS_SVR_DB_Init(&init) == 0;
}

inline QS_DB_STORAGE_ATTR StorageAttr(const char* path, uint32_t compress) {
  QS_DB_STORAGE_ATTR a{};
  for (int i = 0; kStorageName[i] != '\0'; ++i) a.acName[i] = kStorageName[i];
  a.u32Type = 1;
  a.stMain.pcPath = path;
  a.u32MaxImageSize = 16u << 20;
  a.u32Reserved = 1;
  a.u32Compress = compress;
  return a;
}

inline QS_DB_TABLE_HANDLE MakeTable(const Shape& s) {
  QS_DB_TABLE_ATTR a{};
  for (int i = 0; s.name[i] != '\0'; ++i) a.acName[i] = s.name[i];
  a.u16RecSize = s.recSize;
  a.u16MaxRecords = s.maxRecords;
  QS_DB_TABLE_HANDLE t = nullptr;
  return QS_SVR_DB_Table_Create(&a, &t) == 0 ? t : nullptr;
}

// Views and slave tables hung on the tables, the same in the seeds and the
// target so that saved view sections and slave blocks find their live objects.
// Every record size above is at least 5, so byte 4 always exists.
inline int AdmitEvenByte(const void* rec, void*) {
  return (static_cast<const uint8_t*>(rec)[4] & 1) == 0 ? 1 : 0;
}
inline int CompareByte(const void* a, const void* b, void*) {
  return int(static_cast<const uint8_t*>(a)[4]) - int(static_cast<const uint8_t*>(b)[4]);
}

constexpr int kViewsPerTable = 2;

inline QS_DB_VIEW_HANDLE MakeView(QS_DB_TABLE_HANDLE t, const Shape& s, int which) {
  QS_DB_VIEW_ATTR a{};
  std::string name = std::string(s.name) + (which == 0 ? ".even" : ".pick");
  name.copy(a.acName, sizeof a.acName - 1);
  a.u32Save = 1;
  if (which == 0) {  // kept in step, filtered and sorted
    a.u32Auto = 1;
    a.pfnFilter = AdmitEvenByte;
    a.pfnCompare = CompareByte;
  } else {  // filled by hand, smaller than its table
    a.u16MaxEntries = 2;
  }
  QS_DB_VIEW_HANDLE v = nullptr;
  return QS_SVR_DB_View_Create(t, &a, &v) == 0 ? v : nullptr;
}

// Shapes 0 and 1 carry a slave table each.
constexpr uint16_t kSlaveEntrySizes[] = {6, 3};

inline QS_DB_SLAVE_HANDLE MakeSlave(QS_DB_TABLE_HANDLE t, const Shape& s, size_t shapeIndex) {
  if (shapeIndex >= sizeof kSlaveEntrySizes / sizeof kSlaveEntrySizes[0]) return nullptr;
  QS_DB_SLAVE_ATTR a{};
  std::string name = std::string(s.name) + ".side";
  name.copy(a.acName, sizeof a.acName - 1);
  a.u16EntrySize = kSlaveEntrySizes[shapeIndex];
  QS_DB_SLAVE_HANDLE h = nullptr;
  return QS_SVR_DB_SlaveTable_Create(t, &a, &h) == 0 ? h : nullptr;
}

}  // namespace fuzzimage
