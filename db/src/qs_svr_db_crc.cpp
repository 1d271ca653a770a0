#include "qs_svr_db_crc.h"

#include <zlib.h>

namespace qs {

// zlib inverts the register on entry and on exit; undoing both gives the
// image's variant while keeping zlib's fast implementation.
uint32_t ImageCrc(const uint8_t* data, size_t len, uint32_t crc) {
  if (len == 0) return crc;
  return ~uint32_t(crc32_z(~crc & 0xFFFFFFFFu, data, len));
}

}  // namespace qs
