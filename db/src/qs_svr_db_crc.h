// The image checksum: CRC-32 over the reflected polynomial 0xEDB88320 with the
// register starting at 0 and no final inversion. Over zero bytes of any length
// it stays 0, which the block reader relies on for an unread (zero) area.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qs {

// Continues `crc` over `len` bytes; start with 0.
uint32_t ImageCrc(const uint8_t* data, size_t len, uint32_t crc = 0);

}  // namespace qs
