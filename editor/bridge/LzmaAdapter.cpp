#include "bridge/LzmaAdapter.h"

#include <lzma.h>

#include <cstdint>
#include <cstring>

namespace tavrenol {
namespace {

constexpr std::uint32_t kDictionarySize = 0x4000;
constexpr std::size_t kPropertiesSize = 5;

}  // namespace

int CompressAdapter(unsigned char* dest, std::size_t* destLen, const unsigned char* src, std::size_t srcLen,
                    unsigned char* props, std::size_t* propsLen) {
  if (dest == nullptr || destLen == nullptr || (src == nullptr && srcLen != 0) || props == nullptr ||
      propsLen == nullptr || *propsLen < kPropertiesSize) {
    return -1;
  }
  lzma_options_lzma options;
  if (lzma_lzma_preset(&options, 0) != 0) return -1;
  options.dict_size = kDictionarySize;
  options.lc = 3;
  options.lp = 0;
  options.pb = 2;
  options.nice_len = 32;
  // No end marker: the library keeps the raw size and hands it back.
  options.ext_flags = 0;
  lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
  std::size_t produced = 0;
  if (lzma_raw_buffer_encode(filters, nullptr, src, srcLen, dest, &produced, *destLen) != LZMA_OK) return -1;
  *destLen = produced;
  std::memcpy(props, kLzmaProperties, kPropertiesSize);
  *propsLen = kPropertiesSize;
  return 0;
}

int UncompressAdapter(unsigned char* dest, std::size_t* destLen, const unsigned char* src,
                      std::size_t* srcLen, const unsigned char* props, std::size_t propsLen) {
  if (dest == nullptr || destLen == nullptr || src == nullptr || srcLen == nullptr || props == nullptr ||
      propsLen < kPropertiesSize) {
    return -1;
  }
  // The property bytes come from the file: lc/lp/pb packed as (pb * 5 + lp) * 9 + lc.
  unsigned d = props[0];
  if (d >= 9 * 5 * 5) return -1;
  lzma_options_lzma options;
  if (lzma_lzma_preset(&options, 0) != 0) return -1;
  options.lc = d % 9;
  d /= 9;
  options.lp = d % 5;
  options.pb = d / 5;
  std::uint32_t dictionary = std::uint32_t(props[1]) | std::uint32_t(props[2]) << 8 |
                             std::uint32_t(props[3]) << 16 | std::uint32_t(props[4]) << 24;
  // No match reaches further back than the known raw size, so a larger
  // dictionary (from a damaged file) is cut to it rather than allocated.
  const std::uint64_t needed = *destLen < LZMA_DICT_SIZE_MIN ? LZMA_DICT_SIZE_MIN : std::uint64_t(*destLen);
  options.dict_size = dictionary < LZMA_DICT_SIZE_MIN ? LZMA_DICT_SIZE_MIN
                      : dictionary > needed           ? std::uint32_t(needed)
                                                      : dictionary;
  options.preset_dict = nullptr;
  options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
  lzma_set_ext_size(options, std::uint64_t(*destLen));
  lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
  std::size_t read = 0;
  std::size_t written = 0;
  if (lzma_raw_buffer_decode(filters, nullptr, src, &read, *srcLen, dest, &written, *destLen) != LZMA_OK ||
      written != *destLen) {
    return -1;
  }
  *srcLen = read;
  return 0;
}

}  // namespace tavrenol
