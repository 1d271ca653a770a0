#include "cli/ImageReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>

namespace tavrenol::cli {
namespace {

constexpr std::uint8_t kMagic[4] = {'D', 'A', 'O', 'L'};
constexpr char kVersionTag[] = "KV02";
constexpr std::size_t kChunk = 64 * 1024;

std::uint32_t U32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
         (std::uint32_t(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p) {
  return std::uint16_t(p[0] | (p[1] << 8));
}

// Bytes up to the first zero (or all of them), with control bytes escaped so
// that a hostile name cannot reach the terminal raw.
std::string Printable(const std::uint8_t* p, std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n && p[i] != 0; ++i) {
    if (p[i] < 0x20 || p[i] == 0x7f || p[i] == '\\') {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", p[i]);
      s += buf;
    } else {
      s += char(p[i]);
    }
  }
  return s;
}

std::string Format(const char* fmt, auto... args) {
  char buf[256];
  std::snprintf(buf, sizeof buf, fmt, args...);
  return buf;
}

class FileSource : public ByteSource {
 public:
  FileSource(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  std::uint64_t size() const override { return size_; }
  bool read(std::uint64_t offset, std::size_t length, std::uint8_t* out) override {
    if (offset > size_ || length > size_ - offset) return false;
    while (length > 0) {
      const ssize_t n = ::pread(fd_, out, length, static_cast<off_t>(offset));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      out += n;
      offset += static_cast<std::uint64_t>(n);
      length -= static_cast<std::size_t>(n);
    }
    return true;
  }

 private:
  int fd_;
  std::uint64_t size_;
};

// Reads the block of one item and checks its CRC (and, stored raw, its magic).
void CheckBlock(ByteSource& source, ImageItem& item, bool compressed) {
  std::uint64_t left = item.storedSize - 4u;
  std::uint64_t at = item.offset;
  std::vector<std::uint8_t> buf(std::min<std::uint64_t>(left, kChunk));
  std::uint32_t crc = 0;
  bool first = true;
  while (left > 0) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, buf.size()));
    if (!source.read(at, n, buf.data())) {
      item.problems.push_back("the block cannot be read");
      return;
    }
    if (first && !compressed && (n < 4 || !std::equal(kMagic, kMagic + 4, buf.data())))
      item.problems.push_back("the block does not begin with \"DAOL\"");
    first = false;
    crc = ImageCrc(buf.data(), n, crc);
    at += n;
    left -= n;
  }
  std::uint8_t stored[4];
  if (!source.read(at, 4, stored)) {
    item.problems.push_back("the block cannot be read");
    return;
  }
  item.crcRead = true;
  item.storedCrc = U32(stored);
  item.computedCrc = crc;
  if (item.storedCrc != item.computedCrc)
    item.problems.push_back(Format("block CRC 0x%08x, computed 0x%08x", item.storedCrc, item.computedCrc));
}

// Decompresses a compressed block whose CRC held: it must give exactly its raw
// size, beginning with the magic.
void CheckDecompressed(ByteSource& source, ImageItem& item, UncompressFn uncompress) {
  if (item.rawSize > kMaxDecompressedBlock) {
    item.problems.push_back(Format("raw size %u is more than any block holds", item.rawSize));
    return;
  }
  std::vector<std::uint8_t> payload(item.storedSize - 4u);
  if (!source.read(item.offset, payload.size(), payload.data())) {
    item.problems.push_back("the block cannot be read");
    return;
  }
  std::vector<std::uint8_t> raw(item.rawSize);
  std::size_t rawLength = raw.size();
  std::size_t payloadLength = payload.size();
  const int rc = uncompress(raw.data(), &rawLength, payload.data(), &payloadLength, item.props.data(),
                            item.props.size());
  if (rc != 0)
    item.problems.push_back("the block does not decompress");
  else if (rawLength != item.rawSize)
    item.problems.push_back(
        Format("the block decompresses to %zu bytes, not its raw size %u", rawLength, item.rawSize));
  else if (rawLength < 4 || !std::equal(kMagic, kMagic + 4, raw.data()))
    item.problems.push_back("the decompressed block does not begin with \"DAOL\"");
}

void InspectItem(ByteSource& source, const ImageReport& report, const std::uint8_t* p, std::uint64_t expected,
                 UncompressFn uncompress, ImageItem& item) {
  item.inUse = U32(p);
  item.name = Printable(p + 4, 32);
  item.offset = U32(p + 36);
  item.storedSize = U32(p + 40);
  item.rawSize = U32(p + 44);
  std::copy(p + 48, p + 48 + kCompressPropsSize, item.props.begin());
  const bool compressed = report.compressFlag != 0;
  const bool noProps =
      std::all_of(item.props.begin(), item.props.end(), [](std::uint8_t b) { return b == 0; });

  if (item.inUse != 1) item.problems.push_back(Format("in-use word %u, not 1", item.inUse));
  if (item.name.empty()) item.problems.push_back("the item has no name");
  if (item.offset != expected)
    item.problems.push_back(Format("offset %u, where the sizes before it put the block at %llu", item.offset,
                                   (unsigned long long)expected));
  if (compressed && noProps) item.problems.push_back("no compression properties in a compressed image");
  if (!compressed && !noProps) item.problems.push_back("compression properties in an image stored raw");
  if (!compressed &&
      std::uint64_t(item.storedSize) != ((std::uint64_t(item.rawSize) + 3) & ~std::uint64_t(3)) + 4)
    item.problems.push_back(
        Format("stored size %u does not hold raw size %u", item.storedSize, item.rawSize));
  if (item.storedSize < 4 || item.storedSize % 4 != 0) {
    item.problems.push_back(Format("stored size %u is not a whole number of words", item.storedSize));
    return;
  }
  if (item.offset < kImageFirstBlock) {
    item.problems.push_back(Format("the block at %u lies inside the header", item.offset));
    return;
  }
  if (std::uint64_t(item.offset) + item.storedSize > report.fileSize) {
    item.problems.push_back(
        Format("the block (%u bytes at %u) runs past the end of the file", item.storedSize, item.offset));
    return;
  }
  CheckBlock(source, item, compressed);
  if (compressed && uncompress && item.problems.empty()) CheckDecompressed(source, item, uncompress);
}

}  // namespace

std::uint32_t ImageCrc(const std::uint8_t* data, std::size_t length, std::uint32_t crc) {
  // zlib inverts the register on entry and on exit; undoing both gives the
  // image's variant.
  if (length == 0) return crc;
  return ~std::uint32_t(crc32_z(~crc & 0xFFFFFFFFu, data, length));
}

bool ImageReport::sound() const {
  if (!isImage || !headerProblems.empty()) return false;
  return std::all_of(items.begin(), items.end(), [](const ImageItem& i) { return i.problems.empty(); });
}

std::vector<std::string> ImageReport::problemLines() const {
  std::vector<std::string> lines;
  for (const std::string& p : headerProblems) lines.push_back("header: " + p);
  for (const ImageItem& item : items)
    for (const std::string& p : item.problems)
      lines.push_back("item " + std::to_string(item.index) + " \"" + item.name + "\": " + p);
  return lines;
}

ImageReport InspectImage(ByteSource& source, UncompressFn uncompress) {
  ImageReport r;
  r.fileSize = source.size();
  std::uint8_t header[kImageFirstBlock];
  if (r.fileSize < kImageFirstBlock || !source.read(0, kImageFirstBlock, header)) {
    r.headerProblems.push_back(Format("the file holds %llu bytes, fewer than an image header (%u)",
                                      (unsigned long long)r.fileSize, kImageFirstBlock));
    return r;
  }
  if (!std::equal(kMagic, kMagic + 4, header)) {
    r.headerProblems.push_back("the file does not begin with \"DAOL\": it is not a database image");
    return r;
  }
  r.isImage = true;
  r.versionTag = Printable(header + 4, 4);
  r.storageName = Printable(header + 8, 32);
  r.compressFlag = U32(header + 40);
  r.imageStamp = U32(header + 44);
  r.itemCount = U16(header + 48);
  r.storedHeaderCrc = U32(header + kImageHeaderSize);
  r.computedHeaderCrc = ImageCrc(header, kImageHeaderSize);
  if (r.storedHeaderCrc != r.computedHeaderCrc)
    r.headerProblems.push_back(
        Format("header CRC 0x%08x, computed 0x%08x", r.storedHeaderCrc, r.computedHeaderCrc));
  if (!std::equal(kVersionTag, kVersionTag + 4, header + 4))
    r.headerProblems.push_back("version tag \"" + r.versionTag + "\", not \"" + kVersionTag + "\"");
  if (r.storageName.empty()) r.headerProblems.push_back("the storage has no name");
  if (r.itemCount > kImageMaxItems)
    r.headerProblems.push_back(
        Format("item count %u, more than the %u the item table holds", r.itemCount, kImageMaxItems));

  const std::uint32_t count = std::min<std::uint32_t>(r.itemCount, kImageMaxItems);
  std::uint64_t expected = kImageFirstBlock;
  for (std::uint32_t i = 0; i < count; ++i) {
    ImageItem item;
    item.index = i;
    const std::uint8_t* p = header + kImageItemTable + i * kImageItemSize;
    InspectItem(source, r, p, expected, uncompress, item);
    expected += item.storedSize;
    r.items.push_back(std::move(item));
  }
  return r;
}

bool InspectImageFile(const std::string& path, ImageReport& report, std::string& error,
                      UncompressFn uncompress) {
  // Opened once, without waiting: a pipe or a device is refused, not read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open \"" + path + "\": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = "cannot open \"" + path +
            "\": " + (S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file");
    ::close(fd);
    return false;
  }
  FileSource source(fd, static_cast<std::uint64_t>(st.st_size));
  report = InspectImage(source, uncompress);
  ::close(fd);
  return true;
}

void PrintImageReport(const ImageReport& r, std::ostream& out) {
  out << "File size: " << r.fileSize << " bytes\n";
  if (!r.isImage) return;
  out << "Storage name: " << r.storageName << "\n"
      << "Version tag: " << r.versionTag << "\n"
      << "Compress flag: " << r.compressFlag << "\n"
      << "Image stamp: " << r.imageStamp << Format(" (0x%08x)", r.imageStamp) << "\n"
      << "Item count: " << r.itemCount << "\n"
      << "Header CRC: " << Format("0x%08x", r.storedHeaderCrc)
      << (r.storedHeaderCrc == r.computedHeaderCrc ? " ok"
                                                   : Format(" BAD (computed 0x%08x)", r.computedHeaderCrc))
      << "\n";
  if (r.items.empty()) return;
  out << Format("%-4s %-32s %10s %10s %10s  %-14s  %s\n", "Item", "Name", "Offset", "Stored", "Raw",
                "Properties", "Block CRC");
  for (const ImageItem& item : r.items) {
    std::string props;
    for (std::uint8_t b : item.props) props += Format("%s%02x", props.empty() ? "" : " ", b);
    std::string crc = item.crcRead ? Format("0x%08x", item.storedCrc) : std::string("-");
    crc += item.problems.empty() ? " ok" : " BAD";
    out << Format("%-4u %-32s %10u %10u %10u  %-14s  ", item.index, item.name.c_str(), item.offset,
                  item.storedSize, item.rawSize, props.c_str())
        << crc << "\n";
  }
}

}  // namespace tavrenol::cli
