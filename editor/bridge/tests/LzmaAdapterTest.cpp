// The LZMA adapter against the reference coder's sources: each side decodes
// what the other encodes, over real table blocks of the default template.
#include <gtest/gtest.h>
#include <qs_svr_db.h>

#include <cstdlib>
#include <random>
#include <vector>

extern "C" {
#include <lzma/LzmaDec.h>
#include <lzma/LzmaEnc.h>
}

#include "RandomRecords.h"
#include "TemplateText.h"
#include "bridge/ImageBridge.h"
#include "bridge/LzmaAdapter.h"
#include "model/TemplateLoader.h"

namespace tavrenol {
namespace {

using Bytes = std::vector<unsigned char>;

void* SdkAlloc(void*, size_t size) {
  return std::malloc(size);
}
void SdkFree(void*, void* address) {
  std::free(address);
}
ISzAlloc kSdkAlloc = {SdkAlloc, SdkFree};

std::vector<Bytes>* captured = nullptr;

// Lent to the library in place of the adapter: keeps each raw block.
int CapturingCompress(unsigned char* dest, size_t* destLen, const unsigned char* src, size_t srcLen,
                      unsigned char* props, size_t* propsLen) {
  captured->emplace_back(src, src + srcLen);
  return CompressAdapter(dest, destLen, src, srcLen, props, propsLen);
}

// The raw table blocks of a saved image of random default-template records.
std::vector<Bytes> DefaultTemplateBlocks() {
  DataDefinition def;
  EXPECT_TRUE(LoadTemplate(DEFAULT_TEMPLATE, def).ok);
  RecordTree tree(def);
  tree.reset();
  std::mt19937 rng(9);
  test::FillRandomTree(def, tree, rng, 6);

  std::vector<Bytes> blocks;
  captured = &blocks;
  test::TempDir dir;
  const std::string path = dir.path("blocks.bin");
  QS_DB_INIT_ATTR init{};
  init.u16MaxTables = 16;
  init.u16MaxViews = 4;
  init.u16MaxStorages = 2;
  init.pfnCompress = CapturingCompress;
  init.pfnUncompress = UncompressAdapter;
  init.u32ImageStamp = 520;
  EXPECT_EQ(QS_SVR_DB_Init(&init), 0);
  QS_DB_STORAGE_ATTR sa{};
  std::snprintf(sa.acName, sizeof sa.acName, "%s", "M520ChannelDB");
  sa.u32Type = 1;
  sa.stMain.pcPath = path.c_str();
  sa.u32MaxImageSize = def.maxImageSize;
  sa.u32Compress = 1;
  void* storage = nullptr;
  EXPECT_EQ(QS_SVR_DB_Storage_Create(&sa, &storage), 0);
  LibraryTables tables;
  for (const TableDefinition& t : def.tables) {
    QS_DB_TABLE_ATTR ta{};
    std::snprintf(ta.acName, sizeof ta.acName, "%s", t.name.c_str());
    ta.u16RecSize = std::uint16_t(t.recordLength);
    ta.u16MaxRecords = std::uint16_t(t.maxRecords);
    void* h = nullptr;
    EXPECT_EQ(QS_SVR_DB_Table_Create(&ta, &h), 0);
    EXPECT_EQ(QS_SVR_DB_Storage_AddTable(storage, h), 0);
    tables.push_back(h);
  }
  TableRecordWriter writer(def, tables, tree);
  for (const RootTableEntry& root : def.rootTables) writer.WriteTableRecords(RecordParent(root.node), 0);
  EXPECT_EQ(QS_SVR_DB_Storage_Save(storage), 0);
  QS_SVR_DB_Storage_Destroy(storage);
  QS_SVR_DB_DeInit();
  captured = nullptr;
  return blocks;
}

Bytes OurCompress(const Bytes& raw, Bytes& props) {
  Bytes out(raw.size());
  size_t outLen = out.size();
  props.assign(5, 0);
  size_t propsLen = props.size();
  EXPECT_EQ(CompressAdapter(out.data(), &outLen, raw.data(), raw.size(), props.data(), &propsLen), 0);
  EXPECT_EQ(propsLen, 5u);
  out.resize(outLen);
  return out;
}

class LzmaInterop : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { blocks_ = new std::vector<Bytes>(DefaultTemplateBlocks()); }
  static void TearDownTestSuite() {
    delete blocks_;
    blocks_ = nullptr;
  }
  static std::vector<Bytes>* blocks_;
};
std::vector<Bytes>* LzmaInterop::blocks_ = nullptr;

TEST_F(LzmaInterop, OurBlocksDecodeWithTheReferenceDecoder) {
  ASSERT_EQ(blocks_->size(), 9u);  // one block per library table of the default template
  for (const Bytes& raw : *blocks_) {
    Bytes props;
    const Bytes packed = OurCompress(raw, props);
    EXPECT_EQ(props, (Bytes{0x5D, 0x00, 0x40, 0x00, 0x00}));
    Bytes back(raw.size());
    SizeT backLen = back.size();
    SizeT packedLen = packed.size();
    ELzmaStatus status;
    ASSERT_EQ(LzmaDecode(back.data(), &backLen, packed.data(), &packedLen, props.data(), 5, LZMA_FINISH_ANY,
                         &status, &kSdkAlloc),
              SZ_OK);
    EXPECT_EQ(backLen, raw.size());
    EXPECT_EQ(packedLen, packed.size());
    EXPECT_EQ(back, raw);
  }
}

TEST_F(LzmaInterop, ReferenceBlocksWithoutEndMarkDecodeWithTheAdapter) {
  for (const Bytes& raw : *blocks_) {
    CLzmaEncProps p;
    LzmaEncProps_Init(&p);
    p.level = 0;
    p.dictSize = 0x4000;
    p.lc = 3;
    p.lp = 0;
    p.pb = 2;
    p.fb = 32;
    p.numThreads = 1;
    Bytes packed(raw.size() + raw.size() / 2 + 64);
    SizeT packedLen = packed.size();
    Byte props[5];
    SizeT propsLen = 5;
    ASSERT_EQ(LzmaEncode(packed.data(), &packedLen, raw.data(), raw.size(), &p, props, &propsLen, 0, nullptr,
                         &kSdkAlloc, &kSdkAlloc),
              SZ_OK);
    EXPECT_EQ(Bytes(props, props + 5), (Bytes{0x5D, 0x00, 0x40, 0x00, 0x00}));
    packed.resize(packedLen);
    // The library hands over the block's padding and CRC after the stream.
    Bytes stored = packed;
    stored.insert(stored.end(), {0, 0, 0, 0x12, 0x34, 0x56, 0x78});
    Bytes back(raw.size());
    size_t backLen = back.size();
    size_t storedLen = stored.size();
    ASSERT_EQ(UncompressAdapter(back.data(), &backLen, stored.data(), &storedLen, props, 5), 0);
    EXPECT_EQ(back, raw);
    EXPECT_EQ(storedLen, packed.size());
  }
}

TEST(LzmaAdapter, RefusesWhatItCannotDo) {
  std::mt19937 rng(4);
  Bytes noise(4096);
  for (unsigned char& b : noise) b = static_cast<unsigned char>(rng());
  Bytes out(noise.size());
  size_t outLen = out.size();
  unsigned char props[5];
  size_t propsLen = 5;
  // Random bytes do not shrink into a destination as large as the source.
  EXPECT_EQ(CompressAdapter(out.data(), &outLen, noise.data(), noise.size(), props, &propsLen), -1);

  Bytes raw(8192);
  for (std::size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<unsigned char>(i % 7 == 0 ? rng() : i);
  Bytes p;
  const Bytes packed = OurCompress(raw, p);
  Bytes back(raw.size());
  struct Case {
    const char* what;
    Bytes input;
    Bytes props;
  };
  Bytes cut(packed.begin(), packed.begin() + std::ptrdiff_t(packed.size() / 2));
  Bytes damaged = packed;
  damaged[0] = 0xFF;  // a stream always starts with a zero byte
  const Case cases[] = {
      {"short stream", cut, p},
      {"damaged stream", damaged, p},
      {"impossible properties", packed, Bytes{225, 0, 0x40, 0, 0}},
      {"random bytes", noise, p},
  };
  for (const Case& c : cases) {
    size_t backLen = back.size();
    size_t inLen = c.input.size();
    EXPECT_EQ(
        UncompressAdapter(back.data(), &backLen, c.input.data(), &inLen, c.props.data(), c.props.size()), -1)
        << c.what;
  }
  size_t backLen = back.size();
  size_t inLen = packed.size();
  ASSERT_EQ(UncompressAdapter(back.data(), &backLen, packed.data(), &inLen, p.data(), 5), 0);
  EXPECT_EQ(back, raw);
}

}  // namespace
}  // namespace tavrenol
