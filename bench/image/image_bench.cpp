// Saves and recovers a storage of 9 tables of 65,535 records of 64 bytes
// (no compression) and compares each with the floor measured in the same run:
// copying the image's bytes once and computing their CRC.
//   image_bench [folder for the image file, default /tmp] [repetitions, default 7]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "qs_svr_db.h"
#include "qs_svr_db_crc.h"

namespace {

constexpr int kTables = 9;
constexpr uint16_t kRecords = 65535;
constexpr uint16_t kRecSize = 64;

template <class F>
double MedianSeconds(int reps, F&& f) {
  std::vector<double> t;
  for (int i = 0; i < reps; ++i) {
    auto a = std::chrono::steady_clock::now();
    if (!f()) return -1;
    t.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count());
  }
  std::sort(t.begin(), t.end());
  return t[t.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  std::string path =
      std::string(argc > 1 ? argv[1] : "/tmp") + "/qs_image_bench_" + std::to_string(getpid()) + ".bin";
  int reps = argc > 2 ? std::max(1, atoi(argv[2])) : 7;
  // Results go to the original standard output; the library's traces go nowhere.
  FILE* out = fdopen(dup(1), "w");
  if (out == nullptr || freopen("/dev/null", "w", stdout) == nullptr) return 1;

  QS_DB_INIT_ATTR init{};
  init.u16MaxTables = 16;
  init.u16MaxViews = 1;
  init.u16MaxStorages = 1;
  if (QS_SVR_DB_Init(&init) != 0) return 1;
  QS_DB_STORAGE_ATTR sa{};
  strcpy(sa.acName, "BENCH");
  sa.u32Type = 1;
  sa.stMain.pcPath = path.c_str();
  sa.u32MaxImageSize = 0xFFFFFFFFu;
  std::remove(path.c_str());
  QS_DB_STORAGE_HANDLE s = nullptr;
  if (QS_SVR_DB_Storage_Create(&sa, &s) != 0) return 1;
  std::vector<QS_DB_TABLE_HANDLE> tables;
  std::vector<uint8_t> rec(kRecSize);
  for (int i = 0; i < kTables; ++i) {
    QS_DB_TABLE_ATTR ta{};
    snprintf(ta.acName, sizeof ta.acName, "T%d", i);
    ta.u16RecSize = kRecSize;
    ta.u16MaxRecords = kRecords;
    QS_DB_TABLE_HANDLE t = nullptr;
    if (QS_SVR_DB_Table_Create(&ta, &t) != 0 || QS_SVR_DB_Storage_AddTable(s, t) != 0) return 1;
    for (uint32_t r = 0; r < kRecords; ++r) {
      for (int b = 4; b < kRecSize; ++b) rec[b] = uint8_t(r * 7 + b + i);
      QS_DB_ROWID id;
      if (QS_SVR_DB_Table_Insert(t, rec.data(), kRecSize, nullptr, nullptr, &id) != 0) return 1;
    }
    tables.push_back(t);
  }

  if (QS_SVR_DB_Storage_Save(s) != 0) return 1;
  FILE* f = fopen(path.c_str(), "rb");
  std::vector<uint8_t> image;
  if (f != nullptr) {
    fseek(f, 0, SEEK_END);
    image.resize(size_t(ftell(f)));
    fseek(f, 0, SEEK_SET);
    if (fread(image.data(), 1, image.size(), f) != image.size()) image.clear();
    fclose(f);
  }
  if (image.empty()) return 1;
  const double mb = double(image.size()) / 1e6;

  std::vector<uint8_t> copy(image.size());
  volatile uint32_t sink = 0;
  double floor = MedianSeconds(reps, [&] {
    memcpy(copy.data(), image.data(), image.size());
    sink = sink + qs::ImageCrc(copy.data(), copy.size());
    return true;
  });
  double save = MedianSeconds(reps, [&] { return QS_SVR_DB_Storage_Save(s) == 0; });
  double recover = MedianSeconds(reps, [&] { return QS_SVR_DB_Storage_Recover(s) == 0; });
  if (floor <= 0 || save <= 0 || recover <= 0) {
    fprintf(out, "a measured step failed\n");
    return 1;
  }
  fprintf(out, "image: %d tables x %u records x %u bytes = %.1f MB, median of %d\n", kTables, kRecords,
          kRecSize, mb, reps);
  fprintf(out, "floor (copy + CRC): %8.1f MB/s  %7.2f ms\n", mb / floor, floor * 1e3);
  fprintf(out, "save:               %8.1f MB/s  %7.2f ms  %.2fx the floor's time\n", mb / save, save * 1e3,
          save / floor);
  fprintf(out, "recover:            %8.1f MB/s  %7.2f ms  %.2fx the floor's time\n", mb / recover,
          recover * 1e3, recover / floor);
  fprintf(out, "goal: each within 2x of the floor: %s\n",
          save <= 2 * floor && recover <= 2 * floor ? "met" : "NOT met");
  fclose(out);
  for (QS_DB_TABLE_HANDLE t : tables) QS_SVR_DB_Table_Destroy(t);
  QS_SVR_DB_Storage_Destroy(s);
  QS_SVR_DB_DeInit();
  std::remove(path.c_str());
  return 0;
}
