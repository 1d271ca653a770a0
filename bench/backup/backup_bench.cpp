// What keeping a backup adds to a save of a 4 MiB image: the replacement of
// the file (written, flushed, renamed) with and without the copy of the old
// file that the first save of a session keeps. The copy does not look at the
// bytes, so the image is 4 MiB of random bytes.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "BenchTiming.h"
#include "replacement/BackupShelf.h"
#include "replacement/ReplacementFile.h"

namespace fs = std::filesystem;

namespace {

bool Save(const std::string& target, const std::string& bytes) {
  tavrenol::ReplacementFile r;
  if (!r.prepare(target, tavrenol::ReplacementFile::Start::Empty)) return false;
  {
    std::ofstream out(r.path(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  return r.commit();
}

}  // namespace

int main(int argc, char** argv) {
  const int reps = argc > 1 ? std::atoi(argv[1]) : 21;
  std::string folder = (fs::temp_directory_path() / "tavrenol-backup-bench-XXXXXX").string();
  if (!::mkdtemp(folder.data())) return 1;
  const std::string target = folder + "/channels.bin";
  std::string bytes(4u << 20, '\0');
  std::mt19937 random(7);
  for (char& c : bytes) c = static_cast<char>(random());
  if (!Save(target, bytes)) return 1;

  const bench::Timing plain = bench::Median(reps, [&] { return Save(target, bytes); });
  tavrenol::BackupKeeper keeper(tavrenol::BackupShelf(folder + "/data/Tavrenol/backups"), 10);
  tavrenol::ReplacementFile::SetReplaceHook(
      [&keeper](const std::string& t, std::string& why) { return keeper.beforeReplace(t, why); });
  // Every save a session's first: each keeps a copy (ten are kept, the
  // oldest removed, as in use).
  const bench::Timing kept = bench::Median(reps, [&] {
    keeper.forget();
    return Save(target, bytes);
  });
  tavrenol::ReplacementFile::SetReplaceHook({});
  const auto copies = keeper.shelf().copiesOf(target).size();
  std::printf(
      "save of a 4 MiB image, median of %d: %.2f ms wall (%.2f ms processor) without a backup, "
      "%.2f ms (%.2f ms) with one; copies kept %zu\n",
      reps, plain.wall, plain.cpu, kept.wall, kept.cpu, copies);
  std::printf("the backup adds %.2f ms wall (goal < 50 ms); ratio %.2f\n", kept.wall - plain.wall,
              kept.wall / plain.wall);
  fs::remove_all(folder);
  return plain.wall < 0 || kept.wall < 0 ? 1 : 0;
}
