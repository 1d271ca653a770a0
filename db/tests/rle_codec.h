// A small run-length coder with the compression callbacks' shape, lent to the
// library by tests, the fuzz target and the benchmark. Pairs of (run 1-255,
// byte); the properties are "RLE1" and a zero.
#pragma once

#include <cstddef>
#include <cstring>

namespace rle {

inline int Compress(unsigned char* dest, size_t* destLen, const unsigned char* src, size_t srcLen,
                    unsigned char* props, size_t* propsLen) {
  if (*propsLen < 5) return 1;
  memcpy(props, "RLE1", 5);
  *propsLen = 5;
  size_t out = 0;
  for (size_t i = 0; i < srcLen;) {
    size_t run = 1;
    while (i + run < srcLen && run < 255 && src[i + run] == src[i]) ++run;
    if (out + 2 > *destLen) return 1;  // no room
    dest[out++] = static_cast<unsigned char>(run);
    dest[out++] = src[i];
    i += run;
  }
  *destLen = out;
  return 0;
}

// Stops once the destination is full: whatever follows the stream (zero fill,
// the block CRC) is not read.
inline int Uncompress(unsigned char* dest, size_t* destLen, const unsigned char* src, size_t* srcLen,
                      const unsigned char* props, size_t propsLen) {
  if (propsLen != 5 || memcmp(props, "RLE1", 5) != 0) return 1;
  size_t in = 0, out = 0;
  while (out < *destLen) {
    if (in + 2 > *srcLen) return 1;
    size_t run = src[in];
    if (run == 0 || out + run > *destLen) return 1;
    memset(dest + out, src[in + 1], run);
    out += run;
    in += 2;
  }
  *destLen = out;
  *srcLen = in;
  return 0;
}

// A compressor that fails, and one that claims not to shrink anything.
inline int FailingCompress(unsigned char*, size_t*, const unsigned char*, size_t, unsigned char*, size_t*) {
  return 1;
}
inline int InflatingCompress(unsigned char* dest, size_t* destLen, const unsigned char* src, size_t srcLen,
                             unsigned char* props, size_t* propsLen) {
  memcpy(dest, src, srcLen < *destLen ? srcLen : *destLen);
  *destLen = srcLen;
  memset(props, 0, *propsLen);
  return 0;
}

}  // namespace rle
