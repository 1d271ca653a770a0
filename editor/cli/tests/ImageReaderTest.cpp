#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "CliTestSupport.h"
#include "TemplateText.h"
#include "bridge/ImageProbe.h"

namespace tavrenol::cli {
namespace {

using test::ReadFile;
using test::WriteLibraryImage;

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string bytes) : bytes_(std::move(bytes)) {}
  std::uint64_t size() const override { return bytes_.size(); }
  bool read(std::uint64_t offset, std::size_t length, std::uint8_t* out) override {
    if (offset > bytes_.size() || length > bytes_.size() - offset) return false;
    std::memcpy(out, bytes_.data() + offset, length);
    return true;
  }

 private:
  std::string bytes_;
};

void PutU32(std::string& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = char(v >> (8 * i));
}
std::uint32_t GetU32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | std::uint8_t(b[at + std::size_t(i)]);
  return v;
}
// After editing the header: a correct header CRC, so that only the edit shows.
void ResealHeader(std::string& b) {
  PutU32(b, kImageHeaderSize, ImageCrc(reinterpret_cast<const std::uint8_t*>(b.data()), kImageHeaderSize));
}
std::size_t ItemField(std::uint32_t item, std::size_t field) {
  return kImageItemTable + item * kImageItemSize + field;
}

std::string JoinedProblems(const ImageReport& r) {
  std::string s;
  for (const std::string& p : r.problemLines()) s += p + "\n";
  return s;
}

class ImageReaderTest : public ::testing::Test {
 protected:
  std::string image(bool compress) {
    const std::string path = dir_.path(compress ? "packed.bin" : "plain.bin");
    EXPECT_EQ(WriteLibraryImage(path, compress), 0);
    return ReadFile(path);
  }
  tavrenol::test::TempDir dir_;
};

TEST(ImageCrcTest, MatchesTheLibrarysVariant) {
  EXPECT_EQ(ImageCrc(reinterpret_cast<const std::uint8_t*>("abc"), 3), 0xCA6598D0u);
  const std::uint8_t zeros[64] = {};
  EXPECT_EQ(ImageCrc(zeros, sizeof zeros), 0u);
  // Continuing over a split gives the CRC of the whole.
  const std::uint8_t* abc = reinterpret_cast<const std::uint8_t*>("abc");
  EXPECT_EQ(ImageCrc(abc + 1, 2, ImageCrc(abc, 1)), 0xCA6598D0u);
}

TEST_F(ImageReaderTest, ReadsAnImageTheLibraryWrote) {
  for (bool compress : {false, true}) {
    SCOPED_TRACE(compress ? "compressed" : "stored raw");
    MemorySource source(image(compress));
    const ImageReport r = InspectImage(source);
    EXPECT_TRUE(r.sound()) << JoinedProblems(r);
    EXPECT_EQ(r.storageName, "TestStore");
    EXPECT_EQ(r.versionTag, "KV02");
    EXPECT_EQ(r.compressFlag, compress ? 1u : 0u);
    EXPECT_EQ(r.imageStamp, 520u);
    ASSERT_EQ(r.itemCount, 2u);
    ASSERT_EQ(r.items.size(), 2u);
    EXPECT_EQ(r.items[0].name, "Alpha");
    EXPECT_EQ(r.items[1].name, "Beta");
    EXPECT_EQ(r.items[0].offset, kImageFirstBlock);
    EXPECT_EQ(r.items[1].offset, kImageFirstBlock + r.items[0].storedSize);
    EXPECT_EQ(std::uint64_t(r.items[1].offset) + r.items[1].storedSize, r.fileSize);
    EXPECT_EQ(r.items[0].props[0], compress ? 'R' : 0);
    EXPECT_TRUE(r.items[1].crcRead);

    std::ostringstream text;
    PrintImageReport(r, text);
    EXPECT_NE(text.str().find("Storage name: TestStore"), std::string::npos);
    EXPECT_NE(text.str().find("Header CRC: "), std::string::npos);
  }
}

// Each damage is reported, naming the header or the item it hit, and nothing
// outside the file is read.
TEST_F(ImageReaderTest, NamesWhatIsDamaged) {
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
    const char* expected;  // part of the problem lines
  };
  const std::vector<Case> cases = {
      {"a byte of the second block", [](std::string& b) { b[GetU32(b, ItemField(1, 36)) + 40] ^= 0x01; },
       "item 1 \"Beta\": block CRC"},
      {"the storage name", [](std::string& b) { b[9] ^= 0x20; }, "header: header CRC"},
      {"the version tag",
       [](std::string& b) {
         b[7] = '3';
         ResealHeader(b);
       },
       "version tag \"KV03\""},
      {"an item count above 64",
       [](std::string& b) {
         b[48] = char(0xff);
         b[49] = char(0xff);
         ResealHeader(b);
       },
       "item count 65535"},
      {"a stored size far past the end",
       [](std::string& b) {
         PutU32(b, ItemField(1, 40), 0xFFFFFFFCu);
         ResealHeader(b);
       },
       "item 1 \"Beta\": the block (4294967292 bytes"},
      {"an offset inside the header",
       [](std::string& b) {
         PutU32(b, ItemField(0, 36), 8);
         ResealHeader(b);
       },
       "item 0 \"Alpha\": the block at 8 lies inside the header"},
      {"a stored size that is not whole words",
       [](std::string& b) {
         PutU32(b, ItemField(0, 40), 7);
         ResealHeader(b);
       },
       "stored size 7 is not a whole number of words"},
      {"the block cut short", [](std::string& b) { b.resize(b.size() - 9); }, "item 1 \"Beta\": the block"},
      {"the magic of a raw block", [](std::string& b) { b[GetU32(b, ItemField(0, 36))] = 'X'; },
       "item 0 \"Alpha\": the block does not begin with \"DAOL\""},
      {"an in-use word of 2, under a name with a control byte",
       [](std::string& b) {
         PutU32(b, ItemField(0, 0), 2);
         b[ItemField(0, 4)] = '\x1b';
         ResealHeader(b);
       },
       "item 0 \"\\x1blpha\": in-use word 2, not 1"},
      {"an in-use word of 0, under a name with a backslash",
       [](std::string& b) {
         PutU32(b, ItemField(0, 0), 0);
         b[ItemField(0, 5)] = '\\';
         ResealHeader(b);
       },
       // Escaped like a control byte, so that "\x1b" in a name is never one byte.
       "item 0 \"A\\x5cpha\": in-use word 0, not 1"},
  };
  const std::string good = image(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good;
    c.damage(bytes);
    MemorySource source(bytes);
    const ImageReport r = InspectImage(source);
    EXPECT_FALSE(r.sound());
    EXPECT_NE(JoinedProblems(r).find(c.expected), std::string::npos) << JoinedProblems(r);
  }
}

// With the decompressor, a compressed block must also give its raw size and
// the magic: damage that keeps the CRC right is found too.
TEST_F(ImageReaderTest, DecompressesCompressedBlocks) {
  const std::string good = image(true);
  {
    MemorySource source(good);
    const ImageReport r = InspectImage(source, test::RunLengthUncompress);
    EXPECT_TRUE(r.sound()) << JoinedProblems(r);
  }
  {
    std::string bytes = good;
    PutU32(bytes, ItemField(0, 44), GetU32(bytes, ItemField(0, 44)) + 4);  // raw size
    ResealHeader(bytes);
    MemorySource source(bytes);
    const ImageReport r = InspectImage(source, test::RunLengthUncompress);
    EXPECT_NE(JoinedProblems(r).find("item 0 \"Alpha\": the block decompresses to"), std::string::npos)
        << JoinedProblems(r);
  }
  {
    std::string bytes = good;
    const std::uint32_t at = GetU32(bytes, ItemField(1, 36)), stored = GetU32(bytes, ItemField(1, 40));
    bytes[at + 1] = 'X';  // the first run's byte: "DAOL" becomes "XAOL"
    PutU32(bytes, at + stored - 4,
           ImageCrc(reinterpret_cast<const std::uint8_t*>(bytes.data()) + at, stored - 4));
    MemorySource source(bytes);
    const ImageReport r = InspectImage(source, test::RunLengthUncompress);
    EXPECT_NE(JoinedProblems(r).find("item 1 \"Beta\": the decompressed block does not begin with"),
              std::string::npos)
        << JoinedProblems(r);
    MemorySource again(bytes);
    EXPECT_TRUE(InspectImage(again).sound());  // without the decompressor only the CRC is known
  }
}

TEST_F(ImageReaderTest, RefusesWhatIsNoImage) {
  for (const std::string& bytes : {std::string(), std::string("DAOL"), std::string(5000, 'x'),
                                   image(false).substr(0, kImageFirstBlock - 1)}) {
    MemorySource source(bytes);
    const ImageReport r = InspectImage(source);
    EXPECT_FALSE(r.isImage);
    EXPECT_FALSE(r.sound());
    EXPECT_TRUE(r.items.empty());
  }
}

}  // namespace
}  // namespace tavrenol::cli
