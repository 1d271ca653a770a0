// Storage and tables shared by the fuzz target and its seed writer.
#pragma once

#include <cstdint>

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
    init.u16MaxViews = 2;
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

}  // namespace fuzzimage
