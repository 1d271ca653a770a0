// The block compression the editor lends the library: raw LZMA1 streams
// (no header, no end marker) with five property bytes stored beside them.
#pragma once

#include <cstddef>

namespace tavrenol {

// Settings of every compressed block: lc 3, lp 0, pb 2, 16 KiB dictionary.
inline constexpr unsigned char kLzmaProperties[5] = {0x5D, 0x00, 0x40, 0x00, 0x00};

// Compresses src into dest. *destLen: in = room, out = bytes produced; the
// five property bytes go to props and *propsLen becomes 5. Returns 0, or -1
// when the stream does not fit or the arguments are unusable.
int CompressAdapter(unsigned char* dest, std::size_t* destLen, const unsigned char* src, std::size_t srcLen,
                    unsigned char* props, std::size_t* propsLen);

// Decodes exactly *destLen bytes (the known raw size) from src; input after
// the end of the stream is left unread. *srcLen: in = bytes available, out =
// bytes read. Returns 0, or -1 for damaged, short or unusable input.
int UncompressAdapter(unsigned char* dest, std::size_t* destLen, const unsigned char* src,
                      std::size_t* srcLen, const unsigned char* props, std::size_t propsLen);

}  // namespace tavrenol
