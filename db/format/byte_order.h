// Little-endian encode/decode. Every byte that reaches an image goes through
// these helpers, so the file layout does not depend on the host's byte order or
// pointer width. The layout itself is named in qs_svr_db_format.h.
#pragma once

#include <cstdint>
#include <cstring>

namespace qs {

inline uint16_t GetU16(const uint8_t* p) {
  return uint16_t(p[0] | (p[1] << 8));
}
inline uint32_t GetU32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline void PutU16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
inline void PutU32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
  p[2] = uint8_t(v >> 16);
  p[3] = uint8_t(v >> 24);
}
// Address fields occupy 4 bytes in an image whatever the pointer width, and
// readers ignore them. They are written as zero: the writer's addresses change
// from run to run, and with them the packed size of every block, so the same
// records would give different bytes and could fit the image limit one time
// and not the next.
inline void PutAddr(uint8_t* p, const void* /*address*/) {
  PutU32(p, 0);
}

inline uint32_t RoundUp4(uint32_t n) {
  return (n + 3u) & ~3u;
}
}  // namespace qs
