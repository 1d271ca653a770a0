// Arbitrary bytes through the whole reading: format detection, the guards
// in front of the DVB library, the library itself, and the import.
#include <algorithm>
#include <cstdint>

#include "broadcast_fuzz_support.h"

using namespace tavrenol;

// The library loses a few bytes when it gives up on a file; not ours to mend.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:dvb_read_file\nleak:dvb_parse_format_oneline\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const BroadcastList list = ReadBroadcastListFromBytes(bytes, "de-Berlin");
  fuzz::CheckList(list, static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
  fuzz::CheckBroadcastImport(list);
  return 0;
}
