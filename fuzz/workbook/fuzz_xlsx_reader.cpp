// The .xlsx reader over arbitrary bytes: zip container, relationships,
// workbook, shared strings and worksheets.
#include <cstdint>

#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  if (auto reader = tavrenol::OpenXlsxFromMemory(data, size, error)) tavrenol::ReadAllSheets(*reader);
  return 0;
}
