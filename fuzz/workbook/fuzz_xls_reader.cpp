// The .xls reader over arbitrary bytes. It reads files only, so each input
// goes to one temporary file first.
#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/fuzz_xls_reader_" + std::to_string(getpid()) + ".xls";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  std::string error;
  if (auto reader = tavrenol::OpenWorkbook(path, error)) tavrenol::ReadAllSheets(*reader);
  return 0;
}
