// Writes the input as an image file, opens it as a storage and recovers a few
// tables of different record sizes and capacities from it. Any crash, leak or
// out-of-bounds access under the sanitizers is a finding.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "byte_order.h"
#include "fuzz_shapes.h"
#include "qs_svr_db_crc.h"
#include "qs_svr_db_format.h"

using namespace fuzzimage;

namespace {

const std::string& ImagePath() {
  static const std::string path = "/dev/shm/qs_image_fuzz_" + std::to_string(getpid()) + ".bin";
  return path;
}

int FirstByteIs7F(const void* rec, void*) {
  return static_cast<const uint8_t*>(rec)[4] == 0x7F ? 1 : 0;
}

void ExerciseView(QS_DB_VIEW_HANDLE v, uint16_t recSize) {
  uint32_t n = 0;
  if (QS_SVR_DB_View_GetNum(v, &n) != 0) return;
  std::vector<uint8_t> buf(size_t(recSize) * (n + 1));
  for (uint32_t k = 0; k < n; ++k) QS_SVR_DB_View_Get(v, int16_t(k), recSize, buf.data());
  uint32_t found = 0;
  QS_SVR_DB_View_GetByCondition(v, 0, n + 1, buf.data(), &found);
  if (n >= 2) {
    QS_SVR_DB_View_ModifyEnter(v);
    QS_SVR_DB_View_ModifyMove(v, 0, int16_t(n - 1), 1);
    QS_SVR_DB_View_ModifySwitch(v, 0, int16_t(n - 1), 1);
    QS_SVR_DB_View_ModifyExit(v, 0);
  }
  QS_SVR_DB_View_Sort(v, CompareByte, nullptr, 1);
  QS_SVR_DB_View_DeleteByCondition(v, FirstByteIs7F, &found);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The library's traces would drown the fuzzer's own output.
  if (freopen("/dev/null", "w", stdout) == nullptr) return 0;
  return 0;
}

// Mutations rarely keep a CRC right, which would stop every input at the
// checks. When byte 50 of the header (always zero in an image) is zero, the
// block CRCs named by the items and the header CRC are recomputed so that the
// parsers behind the checks are reached too.
void FixCrcs(std::vector<uint8_t>& img) {
  using namespace qs;
  if (img.size() < kStorageHeaderWithCrc || img[50] != 0) return;
  uint32_t count = GetU16(img.data() + 48);
  if (count > kStorageMaxItems) count = kStorageMaxItems;
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* item = img.data() + kStorageItemTableOffset + i * kStorageItemSize;
    uint64_t offset = GetU32(item + 36), stored = GetU32(item + 40);
    if (stored < 4 || offset < kStorageHeaderWithCrc || offset + stored > img.size()) continue;
    PutU32(img.data() + offset + stored - 4, ImageCrc(img.data() + offset, stored - 4));
  }
  PutU32(img.data() + kStorageHeaderSize, ImageCrc(img.data(), kStorageHeaderSize));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> img(data, data + size);
  FixCrcs(img);
  const std::string& path = ImagePath();
  FILE* f = fopen(path.c_str(), "wb");
  if (f == nullptr) return 0;
  fwrite(img.data(), 1, img.size(), f);
  fclose(f);

  // Take the compress flag from the image itself, so both block paths are reached.
  uint32_t compress =
      size >= 44 ? uint32_t(data[40] | data[41] << 8 | data[42] << 16 | uint32_t(data[43]) << 24) : 0;
  if (!Start()) return 0;
  QS_DB_STORAGE_ATTR attr = StorageAttr(path.c_str(), compress);
  QS_DB_STORAGE_HANDLE s = nullptr;
  if (QS_SVR_DB_Storage_Create(&attr, &s) == 0) {
    std::vector<QS_DB_SLAVE_HANDLE> slaves;
    for (size_t i = 0; i < sizeof kShapes / sizeof kShapes[0]; ++i) {
      const Shape& shape = kShapes[i];
      QS_DB_TABLE_HANDLE t = MakeTable(shape);
      if (t == nullptr || QS_SVR_DB_Storage_AddTable(s, t) != 0) continue;
      std::vector<QS_DB_VIEW_HANDLE> views;
      for (int w = 0; w < kViewsPerTable; ++w) {
        if (QS_DB_VIEW_HANDLE v = MakeView(t, shape, w)) views.push_back(v);
      }
      QS_DB_SLAVE_HANDLE slave = MakeSlave(t, shape, i);
      if (slave != nullptr && QS_SVR_DB_Storage_AddTable(s, slave) == 0) slaves.push_back(slave);
      if (QS_SVR_DB_Table_Recover(t) == 0) {
        // Whatever loaded must be usable.
        uint8_t rec[64] = {};
        QS_DB_ROWID id = 0;
        uint16_t used = 0;
        QS_SVR_DB_Table_GetNum(t, &used, nullptr, nullptr);
        if (used > 0) QS_SVR_DB_Table_GetByPos(t, 0, used, shape.recSize, nullptr, nullptr);
        // Loaded view entries may name any position: read, edit and sort through them.
        for (QS_DB_VIEW_HANDLE v : views) ExerciseView(v, shape.recSize);
        QS_SVR_DB_Table_Insert(t, rec, shape.recSize, nullptr, nullptr, &id);
        QS_SVR_DB_Table_DeleteByCondition(t, FirstByteIs7F, rec);
        if (used > 0) QS_SVR_DB_Table_Delete(t, id);
        for (QS_DB_VIEW_HANDLE v : views) ExerciseView(v, shape.recSize);
      }
    }
    for (QS_DB_SLAVE_HANDLE slave : slaves) {
      if (QS_SVR_DB_SlaveTable_Recover(slave) != 0) continue;
      uint8_t entry[8] = {};
      for (QS_DB_ROWID id = 17; id < 40; ++id) {
        QS_SVR_DB_SlaveTable_Get(slave, id, kSlaveEntrySizes[0], entry);
        QS_SVR_DB_SlaveTable_Get(slave, id, kSlaveEntrySizes[1], entry);
      }
    }
    QS_SVR_DB_Storage_Destroy(s);
  }
  QS_SVR_DB_DeInit();
  return 0;
}
