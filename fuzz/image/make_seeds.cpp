// Writes valid images for the image fuzzer's seed corpus.
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz_shapes.h"

using namespace fuzzimage;

namespace {

// Builds a storage through the library, fills the first `tables` shapes of kShapes and saves it as
// an image at path, returning false once any checked step fails. With extras, each table also gets
// views and a slave table, and records go into one view and the slave.
bool WriteSeed(const std::string& path, uint32_t compress, uint32_t fill, size_t tables,
               bool extras = false) {
  std::remove(path.c_str());
  if (!Start()) return false;
  QS_DB_STORAGE_ATTR attr = StorageAttr(path.c_str(), compress);
  QS_DB_STORAGE_HANDLE s = nullptr;
  bool ok = QS_SVR_DB_Storage_Create(&attr, &s) == 0;
  // The loop ends at the first failure. With tables at 0 the storage is saved with no tables at
  // all.
  for (size_t i = 0; ok && i < tables; ++i) {
    const Shape& shape = kShapes[i];
    QS_DB_TABLE_HANDLE t = MakeTable(shape);
    ok = t != nullptr && QS_SVR_DB_Storage_AddTable(s, t) == 0;
    std::vector<QS_DB_VIEW_HANDLE> views;
    QS_DB_SLAVE_HANDLE slave = nullptr;
    if (ok && extras) {
      for (int w = 0; w < kViewsPerTable; ++w) views.push_back(MakeView(t, shape, w));
      slave = MakeSlave(t, shape, i);
      if (slave != nullptr) ok = QS_SVR_DB_Storage_AddTable(s, slave) == 0;
    }
    std::vector<uint8_t> rec(shape.recSize);
    std::vector<QS_DB_ROWID> ids;
    // Fill is capped by the shape's maxRecords, so a fill of 1000 just asks for as many records as
    // each table takes.
    for (uint32_t r = 0; ok && r < fill && r < shape.maxRecords; ++r) {
      // Bytes 0 to 3 stay zero. Each later byte is r plus b/8, truncated: for r=3 and b=12 it is
      // 4.
      for (size_t b = 4; b < rec.size(); ++b) rec[b] = uint8_t(r + b / 8);
      QS_DB_ROWID id = 0;
      ok = QS_SVR_DB_Table_Insert(t, rec.data(), shape.recSize, nullptr, nullptr, &id) == 0;
      ids.push_back(id);
    }
    // Deleting ids 1, 5, 9 and so on leaves holes among the records. With a fill of 9, ids[1] and
    // ids[5] go and 7 records stay. The result of each delete is ignored.
    for (size_t k = 1; ok && k < ids.size(); k += 4) QS_SVR_DB_Table_Delete(t, ids[k]);
    if (ok && extras) {
      // The hand-filled view takes the last two records; the slave table gets an entry each.
      for (size_t k = ids.size() >= 2 ? ids.size() - 2 : 0; k < ids.size(); ++k) {
        QS_SVR_DB_View_InsertByPos(views[1], ids[k], -1);
      }
      std::vector<uint8_t> entry(kSlaveEntrySizes[0], 0);
      for (size_t k = 0; slave != nullptr && k < ids.size(); ++k) {
        // Entry k is filled with k*7+1 truncated to a byte, so entry 2 holds 15 throughout.
        for (auto& b : entry) b = uint8_t(k * 7 + 1);
        QS_SVR_DB_SlaveTable_Update(slave, ids[k], entry.data(), kSlaveEntrySizes[i]);
      }
    }
  }
  // Save runs only if every step so far succeeded. Destroy and DeInit run whatever ok is, so each
  // Start is paired with a DeInit.
  ok = ok && QS_SVR_DB_Storage_Save(s) == 0;
  QS_SVR_DB_Storage_Destroy(s);
  QS_SVR_DB_DeInit();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s <corpus dir>\n", argv[0]);
    return 2;
  }
  std::string dir = argv[1];
  // The && chain stops at the first failing seed and exits 1. Compress 0 and 1 give the raw and
  // rle images.
  bool ok = WriteSeed(dir + "/raw_full.bin", 0, 1000, 4) && WriteSeed(dir + "/raw_partial.bin", 0, 7, 2) &&
            WriteSeed(dir + "/rle_full.bin", 1, 1000, 4) && WriteSeed(dir + "/rle_one.bin", 1, 1, 1) &&
            WriteSeed(dir + "/empty.bin", 0, 0, 0) &&
            WriteSeed(dir + "/raw_views_slaves.bin", 0, 9, 4, true) &&
            WriteSeed(dir + "/rle_views_slaves.bin", 1, 1000, 4, true);
  return ok ? 0 : 1;
}
