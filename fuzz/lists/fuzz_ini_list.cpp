// Arbitrary bytes as an INI satellite list on the default template.
#include <cstdint>

#include "exchange/IniSatelliteList.h"
#include "list_fuzz_support.h"

using namespace tavrenol;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const DataDefinition& def = fuzz::DefaultDefinition();
  RecordTree tree(def);
  tree.reset();
  const ImportResult r =
      ImportIniSatelliteListFromBytes(def, tree, std::string_view(reinterpret_cast<const char*>(data), size));
  fuzz::CheckImport(def, tree, r);
  return 0;
}
