/*
 * Inspects a database image on disk and says what is wrong with it, using the library's own layout
 * constants. ImageFile opens a path once and serves bounds-checked reads through ByteSource.
 * InspectImage checks the header and then walks the item table, with InspectItem, CheckBlock and
 * CheckDecompressed collecting every problem per item into an ImageReport, which PrintImageReport
 * and problemLines turn into text. The three cause functions use the same helpers (ReadHeader,
 * ScanPayload, Unpack) but stop at the first failure and return one translated sentence, or an
 * empty string when nothing is found wrong.
 */
#include "bridge/ImageProbe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <ostream>

#include "bridge/LzmaAdapter.h"
#include "model/TextRules.h"
#include "translation/Texts.h"

// The library's own description of the image: every size and offset below.
#include "byte_order.h"
#include "qs_svr_db_format.h"

namespace tavrenol {

// The library's layout sizes under the bridge's names. kImageFirstBlock is the header plus its
// CRC, which is where InspectImage expects the first block to begin.
const std::uint32_t kImageHeaderSize = qs::kStorageHeaderSize;
const std::uint32_t kImageFirstBlock = qs::kStorageHeaderWithCrc;
const std::uint32_t kImageMaxItems = qs::kStorageMaxItems;
const std::uint32_t kImageItemSize = qs::kStorageItemSize;
const std::uint32_t kImageItemTable = qs::kStorageItemTableOffset;
// Item properties are copied into an array of kCompressPropsSize bytes from a library field of
// kPropsSize bytes, so the two sizes must stay equal.
static_assert(kCompressPropsSize == qs::kPropsSize);

namespace {

using qs::GetU16;
using qs::GetU32;

// Caps the memory of a block scan: ScanPayload allocates at most this many bytes whatever the
// block's stored size.
constexpr std::size_t kChunk = 64 * 1024;  // blocks are read in pieces of this

// Marked with TR_TEXT_NOOP, not translated here. ReadHeader passes it through Translated, while
// InspectImage stores it in the report as it stands.
const char* const kNotAnImage =
    TR_TEXT_NOOP("Bridge", "the file does not begin with \"DAOL\": it is not a database image");

// Precondition: p has at least four readable bytes. Every caller checks the length first.
bool HasMagic(const std::uint8_t* p) {
  return GetU32(p) == qs::kMagic;
}

// Does no bounds check of its own. Callers clamp index below the maximum item count and pass the
// header buffer they read, so the entry's address stays derived from that buffer.
const std::uint8_t* ItemAt(const std::uint8_t* header, std::uint32_t index) {
  return header + qs::kStorageItemTableOffset + index * qs::kStorageItemSize;
}

// Bytes up to the first zero (or all of them), with control bytes and the
// backslash escaped: a hostile name cannot reach a terminal or a message raw,
// and "\x1b" in the output always means the one byte, never four typed ones.
std::string Printable(const std::uint8_t* p, std::size_t n) {
  // Stops at the first zero byte, so an all-zero field gives an empty string, which callers report
  // as "no name". For the bytes 'A', 0x1b, '\\', 0 the result is A\x1b\x5c.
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

// snprintf cuts the output to 255 bytes plus the terminator. Longer results are truncated, not
// grown.
std::string Format(const char* fmt, auto... args) {
  char buf[256];
  std::snprintf(buf, sizeof buf, fmt, args...);
  return buf;
}

// Inner quotes in s are not escaped. Callers pass names that Printable has already escaped.
std::string Quoted(const std::string& s) {
  return "\"" + s + "\"";
}

// The name as the library holds it: at most 31 bytes, zero-filled.
std::array<std::uint8_t, qs::kNameSize> LibraryName(const std::string& name) {
  // Value-initialised, so every byte after the copied name is zero. Copying at most kNameSize - 1
  // bytes always leaves a terminating zero, which SameName relies on; a longer name is cut to that
  // length.
  std::array<std::uint8_t, qs::kNameSize> n{};
  std::memcpy(n.data(), name.data(), std::min<std::size_t>(name.size(), qs::kNameSize - 1));
  return n;
}

// Names compared as the library compares them: over 32 bytes, up to a zero.
bool SameName(const std::uint8_t* a, const std::uint8_t* b) {
  // Equal bytes up to and including a shared zero end the comparison as equal; bytes after that
  // zero are never looked at. Thirty-two equal bytes with no zero also count as equal.
  for (std::uint32_t i = 0; i < qs::kNameSize; ++i) {
    if (a[i] != b[i]) return false;
    if (a[i] == 0) return true;
  }
  return true;
}

// The stored size a block of raw bytes takes when stored uncompressed.
std::uint64_t RawStoredSize(std::uint32_t raw) {
  // Rounds raw up to the next multiple of kBlockAlign and then adds the CRC. The mask rounds
  // correctly only when kBlockAlign is a power of two. A raw size already on a multiple stays as
  // it is; one byte over rounds up to the next multiple.
  return ((std::uint64_t(raw) + (qs::kBlockAlign - 1)) & ~std::uint64_t(qs::kBlockAlign - 1)) + qs::kCrcSize;
}

// The file opened once for reading, without waiting on a pipe or a device.
class ImageFile : public ByteSource {
 public:
  // Readable is the only state in which size_ is set and reads can succeed. The other states
  // record why the path was refused.
  enum class Access { Readable, OpenFailed, StatFailed, Folder, NotRegular };

  explicit ImageFile(const std::string& path) {
    // O_NONBLOCK keeps open from hanging on a FIFO that has no writer. O_CLOEXEC keeps the
    // descriptor from passing into child processes.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
      access_ = Access::OpenFailed;
      error_ = errno;
      return;
    }
    struct stat st {};
    // fstat runs on the descriptor already opened, so the type and size checked are those of the
    // file that will be read. For anything but a regular file size_ stays 0, so every read of one
    // or more bytes is refused.
    if (::fstat(fd_, &st) != 0) {
      access_ = Access::StatFailed;
      error_ = errno;
    } else if (S_ISDIR(st.st_mode)) {
      access_ = Access::Folder;
    } else if (!S_ISREG(st.st_mode)) {
      access_ = Access::NotRegular;
    } else {
      size_ = std::uint64_t(st.st_size);
    }
  }
  ~ImageFile() override {
    if (fd_ >= 0) ::close(fd_);
  }
  // The object owns fd_ and its destructor closes it. A copy would close the same descriptor
  // twice.
  ImageFile(const ImageFile&) = delete;
  ImageFile& operator=(const ImageFile&) = delete;

  Access access() const { return access_; }
  int error() const { return error_; }

  // Empty while the file can be read; otherwise why not, as the system says it.
  std::string problem() const {
    // For OpenFailed and StatFailed the saved errno gives the text. For Readable the result is
    // readProblem_, which stays empty until a read fails on a system error or a short file.
    switch (access_) {
      case Access::OpenFailed:
      case Access::StatFailed:
        return std::strerror(error_);
      case Access::Folder:
        return std::strerror(EISDIR);
      case Access::NotRegular:
        return TR_TEXT("Bridge", "it is not a regular file");
      case Access::Readable:
        break;
    }
    return readProblem_;
  }

  std::uint64_t size() const override { return size_; }

  // All length bytes at offset, inside the file; false (with problem() set
  // for a system error) otherwise.
  bool read(std::uint64_t offset, std::size_t length, std::uint8_t* out) override {
    // Written as length > size_ - offset so that offset + length cannot overflow. A range outside
    // the file returns false without setting readProblem_, so problem() can still be empty after
    // this false.
    if (offset > size_ || length > size_ - offset) return false;
    while (length > 0) {
      // pread may return fewer bytes than asked, so the loop advances and reads again. EINTR is
      // retried. A zero return means the file ended before the size fstat reported.
      const ssize_t n = ::pread(fd_, out, length, off_t(offset));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        readProblem_ = n < 0 ? std::strerror(errno) : TR_TEXT("Bridge", "the file shrank while it was read");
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
  Access access_ = Access::Readable;
  int error_ = 0;
  std::uint64_t size_ = 0;
  std::string readProblem_;
};

// A block's payload read in pieces (a block may be large) for its CRC.
struct PayloadScan {
  // Set only after the last piece was read; false means the crc field covers only part of the
  // payload.
  bool read = false;       // every piece was read
  bool firstRead = false;  // the first piece was read ...
  bool magic = false;      // ... and begins with the magic
  std::uint32_t crc = 0;
};

// The CRC is chained across pieces by passing the previous value back in, which gives the same
// result as one pass over the whole payload. A zero length allocates nothing, runs no loop and
// returns read true with crc 0 and firstRead false.
PayloadScan ScanPayload(ByteSource& source, std::uint64_t offset, std::uint64_t length) {
  PayloadScan scan;
  std::vector<std::uint8_t> piece(std::min<std::uint64_t>(length, kChunk));
  for (std::uint64_t done = 0; done < length;) {
    const std::size_t n = std::size_t(std::min<std::uint64_t>(piece.size(), length - done));
    if (!source.read(offset + done, n, piece.data())) return scan;
    if (done == 0) {
      scan.firstRead = true;
      // Only the first piece is tested for the magic, and only when it holds at least four bytes.
      scan.magic = n >= 4 && HasMagic(piece.data());
    }
    scan.crc = ImageCrc(piece.data(), n, scan.crc);
    done += n;
  }
  scan.read = true;
  return scan;
}

// A compressed block's payload unpacked into contents (raw bytes long).
enum class Unpacked { Done, NotRead, Refused, OtherSize };

Unpacked Unpack(ByteSource& source, std::uint32_t offset, std::uint32_t stored, std::uint32_t raw,
                const std::uint8_t* props, UncompressFn uncompress, std::vector<std::uint8_t>& contents,
                std::size_t& produced) {
  // Precondition: stored is at least kCrcSize, which every caller checks. The trailing CRC is left
  // out of what the decompressor sees.
  std::vector<std::uint8_t> payload(stored - qs::kCrcSize);
  if (!source.read(offset, payload.size(), payload.data())) return Unpacked::NotRead;
  contents.assign(raw, 0);
  // produced and consumed go in as capacities and come back as the byte counts actually used. A
  // nonzero status from uncompress counts as a refusal.
  produced = contents.size();
  std::size_t consumed = payload.size();
  if (uncompress(contents.data(), &produced, payload.data(), &consumed, props, kCompressPropsSize) != 0)
    return Unpacked::Refused;
  return produced == raw ? Unpacked::Done : Unpacked::OtherSize;
}

// ---------------------------------------------------------------- the report

// Reads the block of one item and checks its CRC (and, stored raw, its magic).
void CheckBlock(ByteSource& source, ImageItem& item, bool compressed) {
  // The stored CRC sits in the last kCrcSize bytes, right after the payload. Compressed payloads
  // are not tested for the magic, because it belongs to the decompressed bytes.
  const std::uint64_t payload = item.storedSize - qs::kCrcSize;
  const PayloadScan scan = ScanPayload(source, item.offset, payload);
  if (scan.firstRead && !compressed && !scan.magic)
    item.problems.push_back("the block does not begin with \"DAOL\"");
  std::uint8_t stored[qs::kCrcSize];
  // crcRead, storedCrc and computedCrc are set only when both the payload and the CRC were read.
  // PrintImageReport shows "-" for the CRC otherwise.
  if (!scan.read || !source.read(item.offset + payload, sizeof stored, stored)) {
    item.problems.push_back("the block cannot be read");
    return;
  }
  item.crcRead = true;
  item.storedCrc = GetU32(stored);
  item.computedCrc = scan.crc;
  if (item.storedCrc != item.computedCrc)
    item.problems.push_back(Format("block CRC 0x%08x, computed 0x%08x", item.storedCrc, item.computedCrc));
}

// Decompresses a compressed block whose CRC held: it must give exactly its raw
// size, beginning with the magic.
void CheckDecompressed(ByteSource& source, ImageItem& item, UncompressFn uncompress) {
  // Unpack zero-fills rawSize bytes, so checking rawSize against kMaxDecompressedBlock first keeps
  // a bad item from causing a huge allocation.
  if (item.rawSize > kMaxDecompressedBlock) {
    item.problems.push_back(Format("raw size %u is more than any block holds", item.rawSize));
    return;
  }
  std::vector<std::uint8_t> raw;
  std::size_t produced = 0;
  switch (Unpack(source, item.offset, item.storedSize, item.rawSize, item.props.data(), uncompress, raw,
                 produced)) {
    case Unpacked::NotRead:
      item.problems.push_back("the block cannot be read");
      break;
    case Unpacked::Refused:
      item.problems.push_back("the block does not decompress");
      break;
    case Unpacked::OtherSize:
      item.problems.push_back(
          Format("the block decompresses to %zu bytes, not its raw size %u", produced, item.rawSize));
      break;
    case Unpacked::Done:
      // produced equals rawSize here, so the four-byte test is all that protects against a block
      // too short to hold the magic.
      if (produced < 4 || !HasMagic(raw.data()))
        item.problems.push_back("the decompressed block does not begin with \"DAOL\"");
      break;
  }
}

// The field checks come first and only add problems. The layout checks after them return early,
// because reading a misplaced block would mean nothing. expected is InspectImage's running offset:
// the first item is expected at kImageFirstBlock and, if its stored size is S, the second at
// kImageFirstBlock + S.
void InspectItem(ByteSource& source, const ImageReport& report, const std::uint8_t* p, std::uint64_t expected,
                 UncompressFn uncompress, ImageItem& item) {
  item.inUse = GetU32(p + qs::kItemOffInUse);
  item.name = Printable(p + qs::kItemOffName, qs::kNameSize);
  item.offset = GetU32(p + qs::kItemOffOffset);
  item.storedSize = GetU32(p + qs::kItemOffStored);
  item.rawSize = GetU32(p + qs::kItemOffRaw);
  std::copy(p + qs::kItemOffProps, p + qs::kItemOffProps + kCompressPropsSize, item.props.begin());
  // Any nonzero header flag counts as compressed, although ForeignImageCause reports values above
  // 1 separately.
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
  // Only raw images can be checked this way. A compressed block's stored size depends on how well
  // its contents compressed.
  if (!compressed && std::uint64_t(item.storedSize) != RawStoredSize(item.rawSize))
    item.problems.push_back(
        Format("stored size %u does not hold raw size %u", item.storedSize, item.rawSize));
  // Returning here also protects CheckBlock, whose payload length storedSize - kCrcSize would wrap
  // around below kCrcSize.
  if (item.storedSize < qs::kCrcSize || item.storedSize % qs::kBlockAlign != 0) {
    item.problems.push_back(Format("stored size %u is not a whole number of words", item.storedSize));
    return;
  }
  if (item.offset < kImageFirstBlock) {
    item.problems.push_back(Format("the block at %u lies inside the header", item.offset));
    return;
  }
  // Adding in 64 bits keeps a large offset plus a large size from wrapping past the file size.
  if (std::uint64_t(item.offset) + item.storedSize > report.fileSize) {
    item.problems.push_back(
        Format("the block (%u bytes at %u) runs past the end of the file", item.storedSize, item.offset));
    return;
  }
  CheckBlock(source, item, compressed);
  // Decompression is tried only when a decompressor was given and no problem has been found so
  // far, so a CRC mismatch or any earlier field problem skips it.
  if (compressed && uncompress && item.problems.empty()) CheckDecompressed(source, item, uncompress);
}

// ---------------------------------------------------------------- the causes

// Reads the header with its CRC; empty when it is there to be judged,
// otherwise why not (the file cannot be read, or is too short to hold one).
std::string ReadHeader(ImageFile& file, std::array<std::uint8_t, qs::kStorageHeaderWithCrc>& header) {
  // The order of checks decides the message: the file's access, then an empty file, a short file,
  // a failed read and a missing magic. The CRC is left to the callers.
  if (std::string problem = file.problem(); !problem.empty()) return problem;
  if (file.size() == 0) return TR_TEXT("Bridge", "the file is empty");
  if (file.size() < qs::kStorageHeaderWithCrc)
    return FillText(TR_TEXT("Bridge", "the file ends at byte %1; the header needs %2"),
                    {GroupedNumber(file.size()), GroupedNumber(qs::kStorageHeaderWithCrc)});
  if (!file.read(0, header.size(), header.data())) return file.problem();
  if (!HasMagic(header.data())) return Translated("Bridge", kNotAnImage);
  return {};
}

// What is wrong with the contents of the table block named by block (its
// words "block 2 (\"TP\")"), read through at: the head, then the record pool
// and the row index against the template's table.
std::string TableContentsCause(const TableDefinition& t, const std::string& block, std::uint64_t rawSize,
                               const std::function<bool(std::uint64_t, std::size_t, std::uint8_t*)>& at) {
  // Works on raw contents bytes through at, which reads either the decompressed buffer or a range
  // of the file. If the head cannot be read, nothing is reported.
  if (rawSize < qs::kTableHeadSize)
    return FillText(TR_TEXT("Bridge", "%1 holds %2 bytes, fewer than a table's head (%3)"),
                    {block, GroupedNumber(rawSize), GroupedNumber(qs::kTableHeadSize)});
  std::vector<std::uint8_t> head(qs::kTableHeadSize);
  if (!at(0, head.size(), head.data())) return {};
  const std::uint32_t sections = GetU16(head.data() + qs::kTableHeadOffSectionCount);
  if (sections > qs::kMaxSections)
    return FillText(TR_TEXT("Bridge", "%1 lists %2 sections, more than the %3 a table has"),
                    {block, GroupedNumber(sections), GroupedNumber(qs::kMaxSections)});
  // Shared by the pool and index checks, whose capacity field sits at the same offset.
  const auto capacityCause = [&](std::uint32_t capacity) {
    return FillText(TR_TEXT("Bridge", "the image's table %1 holds up to %2 records, the template's up to %3"),
                    {Quoted(t.name), GroupedNumber(capacity), GroupedNumber(std::uint64_t(t.maxRecords))});
  };
  // The pool and the index keep their capacity at the same place.
  static_assert(qs::kPoolOffCapacity == qs::kIndexOffCapacity);
  // cursor walks the sections in descriptor order, each starting where the previous one's size
  // ended. It is 64-bit, so cursor + size cannot wrap against rawSize.
  std::uint64_t cursor = qs::kTableHeadSize;
  for (std::uint32_t s = 0; s < sections; ++s) {
    const std::uint8_t* d = head.data() + qs::kTableHeadOffSections + s * qs::kSectionDescriptorSize;
    const std::uint32_t type = GetU32(d + qs::kDescOffType);
    const std::uint32_t size = GetU32(d + qs::kDescOffSize);
    if (cursor + size > rawSize)
      return FillText(TR_TEXT("Bridge", "section %1 of %2 runs past the block's end (to byte %3 of %4)"),
                      {std::to_string(s), block, GroupedNumber(cursor + size), GroupedNumber(rawSize)});
    // The buffer ends right after the 16-bit record size. Reading the capacity relies on
    // kPoolOffCapacity lying within it. Sections of other types, or too short to hold it, are
    // skipped without comment.
    std::uint8_t fields[qs::kPoolOffRecordSize + 2] = {};
    if ((type == qs::kSectionRecordPool || type == qs::kSectionRowIndex) && size >= sizeof fields &&
        at(cursor, sizeof fields, fields)) {
      const std::uint16_t capacity = GetU16(fields + qs::kPoolOffCapacity);
      const std::uint16_t recordSize = GetU16(fields + qs::kPoolOffRecordSize);
      // Only the record pool carries a record size to compare. Both section types have their
      // capacity checked against the template's maximum, and the first mismatch found is returned.
      if (type == qs::kSectionRecordPool && recordSize != t.recordLength)
        return FillText(
            TR_TEXT("Bridge", "the image's records of %1 are %2 bytes long, the template's are %3"),
            {Quoted(t.name), GroupedNumber(recordSize), GroupedNumber(std::uint64_t(t.recordLength))});
      if (capacity > t.maxRecords) return capacityCause(capacity);
    }
    cursor += size;
  }
  return {};
}

}  // namespace

// Chaining works: since both inversions are undone, ImageCrc(b, ImageCrc(a)) equals the CRC of a
// followed by b. The zero-length return keeps crc unchanged without calling zlib with data that
// may be null, for which zlib would return 0.
std::uint32_t ImageCrc(const std::uint8_t* data, std::size_t length, std::uint32_t crc) {
  // zlib inverts the register on entry and on exit; undoing both gives the
  // image's variant.
  if (length == 0) return crc;
  return ~std::uint32_t(crc32_z(~crc & 0xFFFFFFFFu, data, length));
}

bool ImageReport::sound() const {
  // A clean header with no items counts as sound.
  if (!isImage || !headerProblems.empty()) return false;
  return std::all_of(items.begin(), items.end(), [](const ImageItem& i) { return i.problems.empty(); });
}

std::vector<std::string> ImageReport::problemLines() const {
  std::vector<std::string> lines;
  // Header problems come first, then each item's problems prefixed with its index and escaped
  // name.
  for (const std::string& p : headerProblems) lines.push_back("header: " + p);
  for (const ImageItem& item : items)
    for (const std::string& p : item.problems)
      lines.push_back("item " + std::to_string(item.index) + " \"" + item.name + "\": " + p);
  return lines;
}

// Reads kImageFirstBlock bytes (the header with its CRC) once, and parses the item table from that
// buffer. A file too short or unreadable gets a single problem and isImage stays false.
ImageReport InspectImage(ByteSource& source, UncompressFn uncompress) {
  ImageReport r;
  r.fileSize = source.size();
  std::uint8_t header[qs::kStorageHeaderWithCrc];
  if (r.fileSize < kImageFirstBlock || !source.read(0, kImageFirstBlock, header)) {
    r.headerProblems.push_back(Format("the file holds %llu bytes, fewer than an image header (%u)",
                                      (unsigned long long)r.fileSize, kImageFirstBlock));
    return r;
  }
  if (!HasMagic(header)) {
    r.headerProblems.push_back(kNotAnImage);
    return r;
  }
  const std::string versionTag(qs::kVersionTag, sizeof qs::kVersionTag);
  r.isImage = true;
  r.versionTag = Printable(header + qs::kHeaderOffVersion, sizeof qs::kVersionTag);
  r.storageName = Printable(header + qs::kHeaderOffName, qs::kNameSize);
  r.compressFlag = GetU32(header + qs::kHeaderOffCompress);
  r.imageStamp = GetU32(header + qs::kHeaderOffStamp);
  r.itemCount = GetU16(header + qs::kHeaderOffItemCount);
  r.storedHeaderCrc = GetU32(header + qs::kHeaderCrcOffset);
  // The CRC covers kStorageHeaderSize bytes and is stored at kHeaderCrcOffset, just past them.
  r.computedHeaderCrc = ImageCrc(header, qs::kStorageHeaderSize);
  if (r.storedHeaderCrc != r.computedHeaderCrc)
    r.headerProblems.push_back(
        Format("header CRC 0x%08x, computed 0x%08x", r.storedHeaderCrc, r.computedHeaderCrc));
  if (!std::equal(versionTag.begin(), versionTag.end(), header + qs::kHeaderOffVersion))
    r.headerProblems.push_back("version tag \"" + r.versionTag + "\", not \"" + versionTag + "\"");
  if (r.storageName.empty()) r.headerProblems.push_back("the storage has no name");
  if (r.itemCount > kImageMaxItems)
    r.headerProblems.push_back(
        Format("item count %u, more than the %u the item table holds", r.itemCount, kImageMaxItems));

  // Clamping lets an oversized item count still inspect the first kImageMaxItems items, after the
  // count itself was reported as a problem.
  const std::uint32_t count = std::min<std::uint32_t>(r.itemCount, kImageMaxItems);
  std::uint64_t expected = kImageFirstBlock;
  for (std::uint32_t i = 0; i < count; ++i) {
    ImageItem item;
    item.index = i;
    InspectItem(source, r, ItemAt(header, i), expected, uncompress, item);
    // expected advances by each item's own stored size, even a wrong one, so a single bad size
    // also shows up as an offset problem in every later item.
    expected += item.storedSize;
    r.items.push_back(std::move(item));
  }
  return r;
}

// Returns true whenever the file could be opened and inspected, even with problems; report.sound()
// says whether any were found. StatFailed and NotRegular share one message.
bool InspectImageFile(const std::string& path, ImageReport& report, std::string& error,
                      UncompressFn uncompress) {
  // Opened once, without waiting: a pipe or a device is refused, not read.
  ImageFile file(path);
  switch (file.access()) {
    case ImageFile::Access::Readable:
      report = InspectImage(file, uncompress);
      return true;
    case ImageFile::Access::OpenFailed:
      error = "cannot open \"" + path + "\": " + std::strerror(file.error());
      return false;
    case ImageFile::Access::Folder:
      error = "cannot open \"" + path + "\": it is a folder";
      return false;
    case ImageFile::Access::StatFailed:
    case ImageFile::Access::NotRegular:
      break;
  }
  error = "cannot open \"" + path + "\": it is not a regular file";
  return false;
}

void PrintImageReport(const ImageReport& r, std::ostream& out) {
  out << "File size: " << r.fileSize << " bytes\n";
  // A file that is not an image prints only its size.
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
    // Properties are shown as space-separated two-digit hex bytes. " ok" or " BAD" in the CRC
    // column reflects every problem of the item, not only its CRC.
    for (std::uint8_t b : item.props) props += Format("%s%02x", props.empty() ? "" : " ", b);
    std::string crc = item.crcRead ? Format("0x%08x", item.storedCrc) : std::string("-");
    crc += item.problems.empty() ? " ok" : " BAD";
    out << Format("%-4u %-32s %10u %10u %10u  %-14s  ", item.index, item.name.c_str(), item.offset,
                  item.storedSize, item.rawSize, props.c_str())
        << crc << "\n";
  }
}

std::string UnreadableFileCause(const std::string& path) {
  // The temporary ImageFile opens and closes within this call. Empty only when the path opens and
  // is a regular file.
  return ImageFile(path).problem();
}

// Judges the header against table 0's storage settings and returns empty when there are no tables.
// Unlike TableBlockCause it does not check the header CRC, and it joins all the differences found
// with "; " instead of stopping at the first.
std::string ForeignImageCause(const DataDefinition& definition, const std::string& path) {
  if (definition.tableCount <= 0) return {};
  const TableDefinition& t0 = definition.tables[0];
  ImageFile file(path);
  std::array<std::uint8_t, qs::kStorageHeaderWithCrc> header{};
  if (std::string problem = ReadHeader(file, header); !problem.empty()) return problem;
  std::vector<std::string> differences;
  const std::uint8_t* version = header.data() + qs::kHeaderOffVersion;
  if (!std::equal(qs::kVersionTag, qs::kVersionTag + sizeof qs::kVersionTag, version))
    differences.push_back(
        FillText(TR_TEXT("Bridge", "the header's version tag is %1, the library's is \"KV02\""),
                 {Quoted(Printable(version, sizeof qs::kVersionTag))}));
  const auto name = LibraryName(t0.storageName);
  const std::uint8_t* storage = header.data() + qs::kHeaderOffName;
  if (!std::equal(name.begin(), name.end(), storage))
    differences.push_back(
        FillText(TR_TEXT("Bridge", "the image's storage is %1, the template's is %2"),
                 {Quoted(Printable(storage, qs::kNameSize)), Quoted(Printable(name.data(), qs::kNameSize))}));
  const std::uint32_t compress = GetU32(header.data() + qs::kHeaderOffCompress);
  // Any nonzero template setting counts as compressed, so it is compared with 1. Image flags above
  // 1 are reported as numbers, not as compressed or not.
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
  const std::uint32_t stamp = GetU32(header.data() + qs::kHeaderOffStamp);
  if (stamp != std::uint32_t(t0.imageStamp))
    differences.push_back(FillText(TR_TEXT("Bridge", "the header's stamp is %1, the template's is %2"),
                                   {GroupedNumber(stamp), GroupedNumber(std::uint32_t(t0.imageStamp))}));
  std::string cause;
  for (const std::string& d : differences) cause += (cause.empty() ? "" : "; ") + d;
  return cause;
}

// Reports the first failure in file order: access and header, header CRC, the table's item, the
// block's placement and size, its CRC, its raw size, decompression, the magic and then the
// contents. An out-of-range table index returns empty.
std::string TableBlockCause(const DataDefinition& definition, const std::string& path, int table) {
  if (table < 0 || table >= definition.tableCount) return {};
  const TableDefinition& t = definition.tables[std::size_t(table)];
  ImageFile file(path);
  std::array<std::uint8_t, qs::kStorageHeaderWithCrc> header{};
  if (std::string problem = ReadHeader(file, header); !problem.empty()) return problem;
  // A header that fails its check is taken for no image at all: every table
  // is then missing.
  if (GetU32(header.data() + qs::kHeaderCrcOffset) != ImageCrc(header.data(), qs::kStorageHeaderSize))
    return TR_TEXT("Bridge", "the header fails its CRC check");

  const std::uint32_t count =
      std::min<std::uint32_t>(GetU16(header.data() + qs::kHeaderOffItemCount), qs::kStorageMaxItems);
  const auto name = LibraryName(t.name);
  std::uint32_t index = 0;
  while (index < count && !SameName(ItemAt(header.data(), index) + qs::kItemOffName, name.data())) ++index;
  if (index == count) {
    if (count == 0) return TR_TEXT("Bridge", "the image's item table is empty");
    std::string names;
    for (std::uint32_t i = 0; i < count; ++i)
      names += (i == 0 ? "" : ", ") +
               Quoted(Printable(ItemAt(header.data(), i) + qs::kItemOffName, qs::kNameSize));
    return FillText(TR_TEXT("Bridge", "the image's item table names only %1"), {names});
  }

  const std::uint8_t* item = ItemAt(header.data(), index);
  const std::uint32_t offset = GetU32(item + qs::kItemOffOffset);
  const std::uint32_t stored = GetU32(item + qs::kItemOffStored);
  const std::uint32_t raw = GetU32(item + qs::kItemOffRaw);
  const std::string block =
      FillText(TR_TEXT("Bridge", "block %1 (%2)"), {std::to_string(index), Quoted(t.name)});
  // Same placement rules as InspectItem. A stored size below kCrcSize would also make the payload
  // length below wrap around.
  if (stored < qs::kCrcSize || stored % qs::kBlockAlign != 0 || offset < qs::kStorageHeaderWithCrc)
    return FillText(TR_TEXT("Bridge", "the item table places %1 impossibly: %2 bytes at byte %3"),
                    {block, GroupedNumber(stored), GroupedNumber(offset)});
  const std::uint64_t end = std::uint64_t(offset) + stored;
  if (end > file.size())
    return FillText(TR_TEXT("Bridge", "the file ends at byte %1; the item table needs %2"),
                    {GroupedNumber(file.size()), GroupedNumber(end)});
  const bool compressed = GetU32(header.data() + qs::kHeaderOffCompress) != 0;
  if (!compressed && stored != RawStoredSize(raw))
    return FillText(TR_TEXT("Bridge", "the item table gives %1 %2 stored bytes for %3 bytes of contents"),
                    {block, GroupedNumber(stored), GroupedNumber(raw)});

  const PayloadScan scan = ScanPayload(file, offset, stored - qs::kCrcSize);
  if (!scan.read) return file.problem();
  std::uint8_t storedCrc[qs::kCrcSize];
  if (!file.read(end - qs::kCrcSize, sizeof storedCrc, storedCrc)) return file.problem();
  if (GetU32(storedCrc) != scan.crc) return FillText(TR_TEXT("Bridge", "%1 fails its CRC check"), {block});

  // Checked before decompressing because Unpack allocates raw bytes up front.
  if (raw > kMaxDecompressedBlock)
    return FillText(TR_TEXT("Bridge", "%1 claims %2 bytes of contents, more than any table holds"),
                    {block, GroupedNumber(raw)});
  std::vector<std::uint8_t> contents;
  // at reads positions within the contents. For a raw image it is bounded by raw, not stored, so
  // the alignment padding and the CRC are never taken as contents. The compressed version captures
  // contents by reference, which lives until this function returns.
  std::function<bool(std::uint64_t, std::size_t, std::uint8_t*)> at;
  if (compressed) {
    std::size_t produced = 0;
    switch (
        Unpack(file, offset, stored, raw, item + qs::kItemOffProps, UncompressAdapter, contents, produced)) {
      case Unpacked::NotRead:
        return file.problem();
      case Unpacked::Refused:
        return FillText(TR_TEXT("Bridge", "%1 does not decompress"), {block});
      case Unpacked::OtherSize:
        return FillText(TR_TEXT("Bridge", "%1 decompresses to %2 bytes, its item says %3"),
                        {block, GroupedNumber(produced), GroupedNumber(raw)});
      case Unpacked::Done:
        break;
    }
    at = [&contents](std::uint64_t pos, std::size_t n, std::uint8_t* out) {
      if (pos > contents.size() || n > contents.size() - pos) return false;
      std::memcpy(out, contents.data() + pos, n);
      return true;
    };
  } else {
    at = [&file, offset, raw](std::uint64_t pos, std::size_t n, std::uint8_t* out) {
      return pos <= raw && n <= raw - pos && file.read(offset + pos, n, out);
    };
  }
  std::uint8_t magic[4] = {};
  // raw < 4 is tested first so a block too short for the magic is reported the same way as one
  // with the wrong magic.
  if (raw < 4 || !at(0, 4, magic) || !HasMagic(magic))
    return FillText(TR_TEXT("Bridge", "%1 does not begin with \"DAOL\""), {block});
  return TableContentsCause(t, block, raw, at);
}

}  // namespace tavrenol
