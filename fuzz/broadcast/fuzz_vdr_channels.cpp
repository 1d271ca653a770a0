// Arbitrary bytes as a VDR channel list, read by our parser and imported
// into the default template.
#include <algorithm>
#include <cstdint>

#include "broadcast_fuzz_support.h"
#include "exchange/broadcast/VdrChannels.h"

using namespace tavrenol;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  BroadcastList list;
  list.name = "S19.2E.conf";
  ParseVdrChannels(bytes, list);
  if (!list.ok) std::abort();
  fuzz::CheckList(list, static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
  fuzz::CheckBroadcastImport(list);
  return 0;
}
