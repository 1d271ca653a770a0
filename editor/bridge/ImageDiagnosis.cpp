/*
 * Works out why an image could not be opened, for the messages of a failed open, by reading the
 * file directly instead of through the library. ImageFile gives bounded reads of one regular file,
 * and ReadHeader checks its length and leading magic. ForeignImageCause then compares the header
 * against the template's first table, while TableBlockCause finds one table's block, checks its
 * placement and CRC, and decompresses it if the header says so. TableContentsCause then checks
 * that block's head and sections. Each function returns a readable cause, or an empty string when
 * nothing more can be told.
 */
#include "bridge/ImageDiagnosis.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "bridge/LzmaAdapter.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

// The image layout, as the library writes it.
constexpr std::uint32_t kHeaderSize = 3640;  // its CRC follows
constexpr std::uint32_t kHeaderWithCrc = 3644;
constexpr std::uint32_t kItemTable = 56;
constexpr std::uint32_t kItemSize = 56;
constexpr std::uint32_t kMaxItems = 64;
constexpr std::uint32_t kNameSize = 32;
constexpr std::uint32_t kTableHeadSize = 5644;
constexpr std::uint32_t kSectionTable = 8;
constexpr std::uint32_t kSectionSize = 44;
constexpr std::uint32_t kMaxSections = 128;
constexpr std::uint32_t kIndexSection = 3;
constexpr std::uint32_t kPoolSection = 4;
constexpr std::uint8_t kMagic[4] = {'D', 'A', 'O', 'L'};
constexpr std::uint8_t kVersionTag[4] = {'K', 'V', '0', '2'};
// No table block of a real image comes near this; a larger claim is damage,
// and is not decompressed into memory.
constexpr std::uint64_t kLargestBlock = 256u << 20;

const char* const kNotAnImage =
    TR_TEXT_NOOP("Bridge", "the file does not begin with \"DAOL\": it is not a database image");

std::uint32_t U32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
         (std::uint32_t(p[3]) << 24);
}

std::uint16_t U16(const std::uint8_t* p) {
  return std::uint16_t(p[0] | (p[1] << 8));
}

// The image checksum: reflected CRC-32 with the register starting at 0 and
// no final inversion; pass the previous result to continue.
std::uint32_t ImageCrc(const std::uint8_t* data, std::size_t length, std::uint32_t crc = 0) {
  // Built once, on the first call, as a function-local static, and shared by every later call.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  // Feeding a result back as crc lets a block be checked in pieces: ImageCrc(b, n2, ImageCrc(a,
  // n1)) equals the CRC of the two pieces joined.
  for (std::size_t i = 0; i < length; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc;
}

// A name field: the bytes up to the first zero, with control bytes escaped
// so that a hostile file cannot put them in a message.
std::string Printable(const std::uint8_t* p, std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n && p[i] != 0; ++i) {
    // Bytes below 0x20 and 0x7f become four characters each, so a byte 0x01 shows as \x01; the
    // eight-byte buffer holds those four plus the terminator.
    if (p[i] < 0x20 || p[i] == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", p[i]);
      s += escaped;
    } else {
      s += char(p[i]);
    }
  }
  return s;
}

// The name as the library holds it: at most 31 bytes, zero-filled.
std::array<std::uint8_t, kNameSize> LibraryName(const std::string& name) {
  std::array<std::uint8_t, kNameSize> n{};
  std::memcpy(n.data(), name.data(), std::min<std::size_t>(name.size(), kNameSize - 1));
  return n;
}

// Names compared as the library compares them: over 32 bytes, up to a zero.
bool SameName(const std::uint8_t* a, const std::uint8_t* b) {
  // Two 32-byte names without any zero byte compare equal when all 32 bytes match.
  for (std::uint32_t i = 0; i < kNameSize; ++i) {
    if (a[i] != b[i]) return false;
    if (a[i] == 0) return true;
  }
  return true;
}

std::string Quoted(const std::string& s) {
  return "\"" + s + "\"";
}

// The file opened once for reading, without waiting on a pipe or a device.
class ImageFile {
 public:
  explicit ImageFile(const std::string& path) {
    // O_NONBLOCK keeps the open from hanging on a FIFO or device, which the S_ISREG test below
    // then rejects.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
      problem_ = std::strerror(errno);
      return;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
      problem_ = std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
      problem_ = std::strerror(EISDIR);
    } else if (!S_ISREG(st.st_mode)) {
      problem_ = TR_TEXT("Bridge", "it is not a regular file");
    } else {
      // size_ stays 0 whenever problem_ is set, so every later read of one or more bytes fails its
      // bounds test.
      size_ = std::uint64_t(st.st_size);
    }
  }
  ~ImageFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  ImageFile(const ImageFile&) = delete;
  ImageFile& operator=(const ImageFile&) = delete;

  // Empty while the file can be read; otherwise why not.
  const std::string& problem() const { return problem_; }
  std::uint64_t size() const { return size_; }

  // All length bytes at offset, inside the file; false (with problem() set
  // for a system error) otherwise.
  bool read(std::uint64_t offset, std::size_t length, std::uint8_t* out) {
    // Written as length > size_ - offset so the sum offset + length cannot wrap; for example, with
    // offset 10 and size 8 it stops at the first test.
    if (offset > size_ || length > size_ - offset) return false;
    while (length > 0) {
      const ssize_t n = ::pread(fd_, out, length, off_t(offset));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // A zero-byte read before length is used up means the file ended before the size fstat
        // reported.
        problem_ = n < 0 ? std::strerror(errno) : TR_TEXT("Bridge", "the file shrank while it was read");
        return false;
      }
      out += n;
      offset += std::uint64_t(n);
      length -= std::size_t(n);
    }
    return true;
  }

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
  std::string problem_;
};

// Reads the header with its CRC; empty when it is there to be judged,
// otherwise why not (the file cannot be read, or is too short to hold one).
std::string ReadHeader(ImageFile& file, std::array<std::uint8_t, kHeaderWithCrc>& header) {
  // The order gives the most basic cause: a file that cannot be opened comes first, then an empty
  // file, then one too short for 3644 bytes, then a wrong magic. The header CRC is not judged
  // here.
  if (!file.problem().empty()) return file.problem();
  if (file.size() == 0) return TR_TEXT("Bridge", "the file is empty");
  if (file.size() < kHeaderWithCrc)
    return FillText(TR_TEXT("Bridge", "the file ends at byte %1; the header needs %2"),
                    {GroupedNumber(file.size()), GroupedNumber(kHeaderWithCrc)});
  if (!file.read(0, header.size(), header.data())) return file.problem();
  if (!std::equal(kMagic, kMagic + 4, header.data())) return Translated("Bridge", kNotAnImage);
  return {};
}

// What is wrong with the contents of the table block named by block (its
// words "block 2 (\"TP\")"), read through at: the head, then the record pool
// and the row index against the template's table.
std::string TableContentsCause(const TableDefinition& t, const std::string& block, std::uint64_t rawSize,
                               const std::function<bool(std::uint64_t, std::size_t, std::uint8_t*)>& at) {
  if (rawSize < kTableHeadSize)
    return FillText(TR_TEXT("Bridge", "%1 holds %2 bytes, fewer than a table's head (%3)"),
                    {block, GroupedNumber(rawSize), GroupedNumber(kTableHeadSize)});
  std::vector<std::uint8_t> head(kTableHeadSize);
  // A head that cannot be read gives no cause, because nothing more is known about it.
  if (!at(0, head.size(), head.data())) return {};
  const std::uint32_t sections = U16(head.data() + 4);
  // With at most 128 descriptors of 44 bytes from byte 8, the last one ends at byte 5640, inside
  // the 5644-byte head, so every U32 below stays in the vector.
  if (sections > kMaxSections)
    return FillText(TR_TEXT("Bridge", "%1 lists %2 sections, more than the %3 a table has"),
                    {block, GroupedNumber(sections), GroupedNumber(kMaxSections)});
  const auto capacityCause = [&](std::uint32_t capacity) {
    return FillText(TR_TEXT("Bridge", "the image's table %1 holds up to %2 records, the template's up to %3"),
                    {Quoted(t.name), GroupedNumber(capacity), GroupedNumber(std::uint64_t(t.maxRecords))});
  };
  // Sections lie one after another right behind the head, and each descriptor gives its section's
  // length at its byte 40.
  std::uint64_t cursor = kTableHeadSize;
  for (std::uint32_t s = 0; s < sections; ++s) {
    const std::uint8_t* d = head.data() + kSectionTable + s * kSectionSize;
    const std::uint32_t type = U32(d);
    const std::uint32_t size = U32(d + 40);
    // cursor is 64-bit, so adding a 32-bit size cannot wrap.
    if (cursor + size > rawSize)
      return FillText(TR_TEXT("Bridge", "section %1 of %2 runs past the block's end (to byte %3 of %4)"),
                      {std::to_string(s), block, GroupedNumber(cursor + size), GroupedNumber(rawSize)});
    std::uint8_t fields[8] = {};
    // Only pool and index sections are checked further, and only when their first eight bytes can
    // be read; otherwise the section is skipped without a cause.
    if ((type == kPoolSection || type == kIndexSection) && size >= sizeof fields &&
        at(cursor, sizeof fields, fields)) {
      const std::uint16_t capacity = U16(fields + 4);
      if (type == kPoolSection && U16(fields + 6) != t.recordLength)
        return FillText(
            TR_TEXT("Bridge", "the image's records of %1 are %2 bytes long, the template's are %3"),
            {Quoted(t.name), GroupedNumber(U16(fields + 6)), GroupedNumber(std::uint64_t(t.recordLength))});
      // Only a capacity above the template's limit is reported; a smaller one passes.
      if (capacity > t.maxRecords) return capacityCause(capacity);
    }
    cursor += size;
  }
  return {};
}

}  // namespace

std::string UnreadableFileCause(const std::string& path) {
  // Empty when the path opens and is a regular file; a temporary ImageFile is opened and closed
  // for the check.
  return ImageFile(path).problem();
}

std::string ForeignImageCause(const DataDefinition& definition, const std::string& path) {
  // Without a first table there is no template to compare with.
  if (definition.tableCount <= 0) return {};
  const TableDefinition& t0 = definition.tables[0];
  ImageFile file(path);
  std::array<std::uint8_t, kHeaderWithCrc> header{};
  // The header CRC is not checked here, so every field difference is reported even in a damaged
  // header.
  if (std::string problem = ReadHeader(file, header); !problem.empty()) return problem;
  std::vector<std::string> differences;
  if (!std::equal(kVersionTag, kVersionTag + 4, header.data() + 4))
    differences.push_back(
        FillText(TR_TEXT("Bridge", "the header's version tag is %1, the library's is \"KV02\""),
                 {Quoted(Printable(header.data() + 4, 4))}));
  const auto name = LibraryName(t0.storageName);
  if (!std::equal(name.begin(), name.end(), header.data() + 8))
    differences.push_back(FillText(
        TR_TEXT("Bridge", "the image's storage is %1, the template's is %2"),
        {Quoted(Printable(header.data() + 8, kNameSize)), Quoted(Printable(name.data(), kNameSize))}));
  const std::uint32_t compress = U32(header.data() + 40);
  // Any nonzero template compress value stands for 1, so a template value of 2 against a header
  // flag of 1 is no difference.
  const std::uint32_t wanted = t0.compress != 0 ? 1 : 0;
  if (compress != wanted) {
    if (compress <= 1)
      differences.push_back(compress != 0
                                ? TR_TEXT("Bridge", "the image is compressed, the template's is not")
                                : TR_TEXT("Bridge", "the image is not compressed, the template's is"));
    else
      differences.push_back(
          FillText(TR_TEXT("Bridge", "the header's compress flag is %1, the template's is %2"),
                   {GroupedNumber(compress), GroupedNumber(wanted)}));
  }
  const std::uint32_t stamp = U32(header.data() + 44);
  if (stamp != std::uint32_t(t0.imageStamp))
    differences.push_back(FillText(TR_TEXT("Bridge", "the header's stamp is %1, the template's is %2"),
                                   {GroupedNumber(stamp), GroupedNumber(std::uint32_t(t0.imageStamp))}));
  std::string cause;
  // All differences are joined with "; ", so one message can report the version tag, storage,
  // compress flag and stamp together.
  for (const std::string& d : differences) cause += (cause.empty() ? "" : "; ") + d;
  return cause;
}

std::string TableBlockCause(const DataDefinition& definition, const std::string& path, int table) {
  if (table < 0 || table >= definition.tableCount) return {};
  const TableDefinition& t = definition.tables[std::size_t(table)];
  ImageFile file(path);
  std::array<std::uint8_t, kHeaderWithCrc> header{};
  if (std::string problem = ReadHeader(file, header); !problem.empty()) return problem;
  // A header that fails its check is taken for no image at all: every table
  // is then missing.
  if (U32(header.data() + kHeaderSize) != ImageCrc(header.data(), kHeaderSize))
    return TR_TEXT("Bridge", "the header fails its CRC check");

  // Capping at 64 keeps the item scan in the header: item 63 starts at byte 56 + 63 × 56 = 3584,
  // and its name ends at byte 3620, before the CRC at 3640.
  const std::uint32_t count = std::min<std::uint32_t>(U16(header.data() + 48), kMaxItems);
  const auto name = LibraryName(t.name);
  std::uint32_t index = 0;
  while (index < count && !SameName(header.data() + kItemTable + index * kItemSize + 4, name.data())) ++index;
  // Either no item matches or the item table is empty; the names listed are what a comparison
  // against the template's table name can go by.
  if (index == count) {
    if (count == 0) return TR_TEXT("Bridge", "the image's item table is empty");
    std::string names;
    for (std::uint32_t i = 0; i < count; ++i)
      names +=
          (i == 0 ? "" : ", ") + Quoted(Printable(header.data() + kItemTable + i * kItemSize + 4, kNameSize));
    return FillText(TR_TEXT("Bridge", "the image's item table names only %1"), {names});
  }

  const std::uint8_t* item = header.data() + kItemTable + index * kItemSize;
  const std::uint32_t offset = U32(item + 36);
  const std::uint32_t stored = U32(item + 40);
  const std::uint32_t raw = U32(item + 44);
  const std::string block =
      FillText(TR_TEXT("Bridge", "block %1 (%2)"), {std::to_string(index), Quoted(t.name)});
  // A block carries at least its four-byte CRC, is stored in whole words, and must start after the
  // header's CRC.
  if (stored < 4 || stored % 4 != 0 || offset < kHeaderWithCrc)
    return FillText(TR_TEXT("Bridge", "the item table places %1 impossibly: %2 bytes at byte %3"),
                    {block, GroupedNumber(stored), GroupedNumber(offset)});
  // Summed in 64 bits so an offset near the 32-bit limit cannot wrap past the file-size test.
  const std::uint64_t end = std::uint64_t(offset) + stored;
  if (end > file.size())
    return FillText(TR_TEXT("Bridge", "the file ends at byte %1; the item table needs %2"),
                    {GroupedNumber(file.size()), GroupedNumber(end)});
  const bool compressed = U32(header.data() + 40) != 0;
  // Uncompressed, the contents are padded to a multiple of four and followed by the CRC; for
  // example, raw 5645 needs 5648 + 4 = 5652 stored bytes.
  if (!compressed && stored != ((std::uint64_t(raw) + 3) & ~std::uint64_t(3)) + 4)
    return FillText(TR_TEXT("Bridge", "the item table gives %1 %2 stored bytes for %3 bytes of contents"),
                    {block, GroupedNumber(stored), GroupedNumber(raw)});

  // The CRC over the payload, read in pieces: a block may be large.
  std::vector<std::uint8_t> piece(std::min<std::uint64_t>(stored - 4u, 1u << 16));
  std::uint32_t crc = 0;
  for (std::uint64_t done = 0; done < stored - 4u;) {
    const std::size_t n = std::size_t(std::min<std::uint64_t>(piece.size(), stored - 4u - done));
    if (!file.read(offset + done, n, piece.data())) return file.problem();
    crc = ImageCrc(piece.data(), n, crc);
    done += n;
  }
  std::uint8_t storedCrc[4];
  // The stored CRC is the block's last word, right after the payload just summed.
  if (!file.read(end - 4, 4, storedCrc)) return file.problem();
  if (U32(storedCrc) != crc) return FillText(TR_TEXT("Bridge", "%1 fails its CRC check"), {block});

  // The CRC is checked before this limit, so a block with a bad CRC is reported as such even when
  // its claimed size is also too large.
  if (raw > kLargestBlock)
    return FillText(TR_TEXT("Bridge", "%1 claims %2 bytes of contents, more than any table holds"),
                    {block, GroupedNumber(raw)});
  std::vector<std::uint8_t> contents;
  std::function<bool(std::uint64_t, std::size_t, std::uint8_t*)> at;
  if (compressed) {
    std::vector<std::uint8_t> payload(stored - 4u);
    if (!file.read(offset, payload.size(), payload.data())) return file.problem();
    // The output is sized to the item's raw length; produced then tells how much the adapter
    // filled, and any shortfall is reported below.
    contents.assign(raw, 0);
    std::size_t produced = contents.size();
    std::size_t consumed = payload.size();
    // The item's five bytes from its byte 48 are passed to the adapter along with the payload.
    const int rc = UncompressAdapter(contents.data(), &produced, payload.data(), &consumed, item + 48, 5);
    if (rc != 0) return FillText(TR_TEXT("Bridge", "%1 does not decompress"), {block});
    if (produced != raw)
      return FillText(TR_TEXT("Bridge", "%1 decompresses to %2 bytes, its item says %3"),
                      {block, GroupedNumber(produced), GroupedNumber(raw)});
    // The reader captures contents by reference; contents lives until this function returns, which
    // is after TableContentsCause has finished with the reader.
    at = [&contents](std::uint64_t pos, std::size_t n, std::uint8_t* out) {
      if (pos > contents.size() || n > contents.size() - pos) return false;
      std::memcpy(out, contents.data() + pos, n);
      return true;
    };
  } else {
    // Reads go straight to the file and are bounded by raw, not stored, so the padding and CRC at
    // the block's end stay out of reach.
    at = [&file, offset, raw](std::uint64_t pos, std::size_t n, std::uint8_t* out) {
      return pos <= raw && n <= raw - pos && file.read(offset + pos, n, out);
    };
  }
  std::uint8_t magic[4] = {};
  // The block's own contents begin with the same magic as the file, checked whether they were read
  // from the file or from the decompressed buffer.
  if (raw < 4 || !at(0, 4, magic) || !std::equal(kMagic, kMagic + 4, magic))
    return FillText(TR_TEXT("Bridge", "%1 does not begin with \"DAOL\""), {block});
  return TableContentsCause(t, block, raw, at);
}

}  // namespace tavrenol
