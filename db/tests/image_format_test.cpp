// The image container at byte level: CRC, header and item table, block framing.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "byte_order.h"
#include "qs_svr_db_crc.h"
#include "qs_svr_db_image.h"
#include "rle_codec.h"
#include "test_support.h"

using namespace qs;

namespace {

// Bit-at-a-time reference over the reflected polynomial, register from 0.
uint32_t BitwiseCrc(const uint8_t* p, size_t n) {
  // The register starts at 0 and is returned without a final inversion, so zero bytes leave it at
  // 0. The zero-buffer check below relies on this.
  uint32_t crc = 0;
  for (size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    // The mask 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise. The
    // polynomial is therefore XORed in only for a set low bit, without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc;
}

// Wrapping the bytes in a std::string lets byte ranges, embedded zeros included, be compared with
// EXPECT_EQ against string literals.
std::string Bytes(const uint8_t* p, size_t n) {
  return std::string(reinterpret_cast<const char*>(p), n);
}

}  // namespace

TEST(ImageCrc, KnownValuesAndReference) {
  EXPECT_EQ(ImageCrc(reinterpret_cast<const uint8_t*>("abc"), 3), 0xCA6598D0u);
  std::vector<uint8_t> zeros(4099, 0);
  // A zero register fed zero bytes stays zero, so 4099 zeros give 0. A null pointer with length 0
  // also gives 0.
  EXPECT_EQ(ImageCrc(zeros.data(), zeros.size()), 0u);
  EXPECT_EQ(ImageCrc(nullptr, 0), 0u);

  std::mt19937 gen(7);
  std::vector<uint8_t> data(10007);
  for (auto& b : data) b = uint8_t(gen());
  // 10007 seeded bytes is an odd length, and the table-driven result must match the bitwise
  // reference exactly.
  uint32_t whole = ImageCrc(data.data(), data.size());
  EXPECT_EQ(whole, BitwiseCrc(data.data(), data.size()));
  // Continuing over a split gives the same value.
  uint32_t part = ImageCrc(data.data(), 1234);
  // The third argument is the running value from the first 1234 bytes, so the second call
  // continues from it rather than restarting.
  EXPECT_EQ(ImageCrc(data.data() + 1234, data.size() - 1234, part), whole);
}

TEST(StorageHeader, FreshHeaderLayout) {
  uint8_t h[kStorageHeaderSize];
  // Prefilling with 0xEE means any byte HeaderInit failed to write would show up in the zero check
  // from byte 50 onwards.
  memset(h, 0xEE, sizeof h);
  HeaderInit(h, "STB_DB", 1, 0x12345678);
  EXPECT_EQ(Bytes(h, 8), "DAOLKV02");
  // These are the same four magic bytes, read as a 32-bit value through GetU32.
  EXPECT_EQ(GetU32(h), 0x4C4F4144u);
  // The name field is 32 bytes long and zero-padded: "STB_DB" plus 26 zeros.
  EXPECT_EQ(Bytes(h + 8, 32), std::string("STB_DB") + std::string(26, '\0'));
  EXPECT_EQ(GetU32(h + 40), 1u);
  EXPECT_EQ(GetU32(h + 44), 0x12345678u);
  EXPECT_EQ(GetU16(h + 48), 0u);
  for (uint32_t i = 50; i < kStorageHeaderSize; ++i) ASSERT_EQ(h[i], 0) << "byte " << i;
  EXPECT_TRUE(HeaderBelongs(h, "STB_DB", 1, 0x12345678));
}

TEST(StorageHeader, BelongsComparesEveryIdentifyingField) {
  uint8_t h[kStorageHeaderSize];
  HeaderInit(h, "STB_DB", 0, 7);
  EXPECT_FALSE(HeaderBelongs(h, "STB_DX", 0, 7));
  EXPECT_FALSE(HeaderBelongs(h, "STB_DB", 1, 7));
  EXPECT_FALSE(HeaderBelongs(h, "STB_DB", 0, 8));
  // Only the last byte of the version tag changes, and it is put back before the magic test, so
  // each check differs from the header in one field.
  h[7] = '3';  // version tag KV03
  EXPECT_FALSE(HeaderBelongs(h, "STB_DB", 0, 7));
  h[7] = '2';
  h[0] = 'X';
  EXPECT_FALSE(HeaderBelongs(h, "STB_DB", 0, 7));
}

TEST(StorageHeader, ItemsAndOffsets) {
  uint8_t h[kStorageHeaderSize];
  HeaderInit(h, "S", 0, 0);
  // The stored size is 5728 plus 4 CRC bytes, which makes 5732, and item 1 starts at 3644 + 5732.
  ASSERT_EQ(HeaderAppendItem(h, "TP", 5728), 0);
  ASSERT_EQ(HeaderAppendItem(h, "SERVICE", 100), 0);
  EXPECT_EQ(GetU16(h + 48), 2u);
  // Item 0 at byte 56: in use, name, offset, stored size, raw size, properties.
  const uint8_t* it = h + 56;
  EXPECT_EQ(GetU32(it), 1u);
  EXPECT_EQ(Bytes(it + 4, 32), std::string("TP") + std::string(30, '\0'));
  EXPECT_EQ(GetU32(it + 36), 3644u);
  EXPECT_EQ(GetU32(it + 40), 5732u);
  EXPECT_EQ(GetU32(it + 44), 5728u);
  EXPECT_EQ(Bytes(it + 48, 8), std::string(8, '\0'));
  EXPECT_EQ(GetU32(h + 56 + 56 + 36), 3644u + 5732u);

  EXPECT_EQ(HeaderFindItem(h, "SERVICE"), 1);
  EXPECT_EQ(HeaderFindItem(h, "SERV"), -1);

  const uint8_t props[5] = {0x5D, 0, 0x40, 0, 0};
  // Updating item 0 to a stored size of 1000 moves item 1 to 3644 + 1000 = 4644 without a separate
  // recompute call.
  HeaderUpdateItem(h, 0, 1000, 5728, props);
  EXPECT_EQ(GetU32(it + 40), 1000u);
  EXPECT_EQ(Bytes(it + 48, 5), Bytes(props, 5));
  EXPECT_EQ(GetU32(h + 56 + 56 + 36), 4644u);

  HeaderRemoveItem(h, 0);
  // After the removal, SERVICE moves down to index 0, and the recompute puts it at 3644, where
  // item 0 used to start.
  HeaderRecomputeOffsets(h);
  EXPECT_EQ(HeaderItemCount(h), 1u);
  EXPECT_EQ(HeaderFindItem(h, "SERVICE"), 0);
  EXPECT_EQ(GetU32(h + 56 + 36), 3644u);
}

TEST(StorageHeader, SixtyFifthItemIsRefused) {
  uint8_t h[kStorageHeaderSize];
  HeaderInit(h, "S", 0, 0);
  for (int i = 0; i < 64; ++i) ASSERT_EQ(HeaderAppendItem(h, ("T" + std::to_string(i)).c_str(), 8), 0);
  uint8_t before[kStorageHeaderSize];
  memcpy(before, h, sizeof h);
  EXPECT_EQ(HeaderAppendItem(h, "T64", 8), QS_DB_ERR_INVALID_PARA);
  // The refused append must leave the header byte-for-byte as it was before the call.
  EXPECT_EQ(memcmp(before, h, sizeof h), 0);
}

TEST(StorageHeader, DamagedItemCountIsBoundedBy64) {
  uint8_t h[kStorageHeaderSize];
  HeaderInit(h, "S", 0, 0);
  PutU16(h + 48, 0xFFFF);
  // A count of 0xFFFF is capped at 64, so lookup, recompute and append all treat the table as full
  // and never read past it.
  EXPECT_EQ(HeaderItemCount(h), 64u);
  EXPECT_EQ(HeaderFindItem(h, "nothing"), -1);
  HeaderRecomputeOffsets(h);  // stays inside the 3640 bytes (ASan checks)
  EXPECT_EQ(HeaderAppendItem(h, "T", 8), QS_DB_ERR_INVALID_PARA);
}

TEST(StorageHeader, Judgement) {
  uint8_t buf[kStorageHeaderWithCrc];
  HeaderInit(buf, "S", 0, 0);
  // The CRC is placed directly after the header bytes. One flipped bit gives Bad, and a changed
  // magic gives Foreign even though the CRC is already wrong.
  PutU32(buf + kStorageHeaderSize, ImageCrc(buf, kStorageHeaderSize));
  EXPECT_EQ(JudgeHeader(buf), HeaderJudgement::Good);
  buf[100] ^= 1;
  EXPECT_EQ(JudgeHeader(buf), HeaderJudgement::Bad);
  buf[0] = 'd';
  EXPECT_EQ(JudgeHeader(buf), HeaderJudgement::Foreign);
}

TEST(Block, RawBlockIsPayloadZeroFillAndCrc) {
  std::vector<uint8_t> raw = {'D', 'A', 'O', 'L', 1, 2, 3, 4, 5, 6};  // 10 bytes: 2 fill bytes
  std::vector<uint8_t> out(RoundUp4(10) + 4, 0xEE);
  uint32_t stored = 0;
  uint8_t props[5] = {9, 9, 9, 9, 9};
  ASSERT_EQ(ProduceBlock(raw.data(), 10, nullptr, out.data(), &stored, props), 0);
  // 10 bytes round up to 12, and the 4-byte CRC makes 16. The CRC covers the payload and both fill
  // bytes.
  EXPECT_EQ(stored, 16u);
  EXPECT_EQ(memcmp(out.data(), raw.data(), 10), 0);
  EXPECT_EQ(out[10], 0);
  EXPECT_EQ(out[11], 0);
  EXPECT_EQ(GetU32(out.data() + 12), BitwiseCrc(out.data(), 12));
  // With no compressor, the properties are zeroed, overwriting the 9s.
  EXPECT_EQ(Bytes(props, 5), std::string(5, '\0'));
}

TEST(Block, CompressedBlockCarriesProperties) {
  std::vector<uint8_t> raw(4000, 0);
  memcpy(raw.data(), "DAOL", 4);
  std::vector<uint8_t> out(raw.size() + 4, 0);
  uint32_t stored = 0;
  uint8_t props[5];
  ASSERT_EQ(ProduceBlock(raw.data(), uint32_t(raw.size()), rle::Compress, out.data(), &stored, props), 0);
  EXPECT_LT(stored, raw.size());
  // The properties name the codec, and the stored size stays a multiple of 4 with the CRC as its
  // last word.
  EXPECT_EQ(Bytes(props, 5), std::string("RLE1\0", 5));
  EXPECT_EQ(stored % 4, 0u);
  EXPECT_EQ(GetU32(out.data() + stored - 4), BitwiseCrc(out.data(), stored - 4));
  // The payload decodes back to the raw contents.
  std::vector<uint8_t> back(raw.size());
  size_t destLen = back.size(), srcLen = stored;
  ASSERT_EQ(rle::Uncompress(back.data(), &destLen, out.data(), &srcLen, props, 5), 0);
  EXPECT_EQ(back, raw);
}

TEST(Block, CompressionThatFailsOrDoesNotShrinkFailsTheBlock) {
  std::vector<uint8_t> raw(64, 0x11);
  std::vector<uint8_t> out(68, 0);
  uint32_t stored = 0;
  uint8_t props[5];
  // A compressor that fails makes the whole block fail with -1.
  EXPECT_EQ(ProduceBlock(raw.data(), 64, rle::FailingCompress, out.data(), &stored, props), -1);
  EXPECT_EQ(qs_test::Captured([&] {
              // Output that does not shrink also fails the block and prints the incompressible
              // text.
              EXPECT_EQ(ProduceBlock(raw.data(), 64, rle::InflatingCompress, out.data(), &stored, props), -1);
            }),
            qs::msg::kIncompressible);
}
