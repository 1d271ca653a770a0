// Reads a database image beside the library, for the two times the library's
// status alone says too little: `info` describes every part of an image,
// damaged or not (InspectImage), and a failed open says why the library
// refused the file, in words a person can act on (the *Cause functions, run
// only after a failure, so an open that succeeds never pays for them).
// Every offset and size comes from the file and is checked against its
// length before anything is read; the layout comes from the library's own
// format header, so no size here is a copy.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "model/DataDefinition.h"

namespace tavrenol {

// The layout figures callers and tests need, with the library's values.
extern const std::uint32_t kImageHeaderSize;  // the header; its CRC follows
extern const std::uint32_t kImageFirstBlock;  // header and its CRC
extern const std::uint32_t kImageMaxItems;
extern const std::uint32_t kImageItemSize;
extern const std::uint32_t kImageItemTable;
// Compression properties of an item (the source checks it against the library's).
inline constexpr std::size_t kCompressPropsSize = 5;
// Raw contents above this are not decompressed: no block of a real image
// comes near it, so a larger claim is damage. Such a block's CRC is still checked.
inline constexpr std::uint32_t kMaxDecompressedBlock = 256u << 20;

// The image checksum: CRC-32 (reflected 0xEDB88320) with the register starting
// at 0 and no final inversion; continue by passing the previous result.
std::uint32_t ImageCrc(const std::uint8_t* data, std::size_t length, std::uint32_t crc = 0);

// Random access to the bytes of an image: a file, or memory in tests.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t size() const = 0;
  // Reads length bytes at offset; false when they cannot all be read.
  virtual bool read(std::uint64_t offset, std::size_t length, std::uint8_t* out) = 0;
};

struct ImageItem {
  std::uint32_t index = 0;
  std::string name;  // up to the first zero of its 32 bytes, unprintable bytes and '\' escaped
  std::uint32_t inUse = 0;
  std::uint32_t offset = 0;
  std::uint32_t storedSize = 0;
  std::uint32_t rawSize = 0;
  std::array<std::uint8_t, kCompressPropsSize> props{};
  bool crcRead = false;  // the block lies inside the file and was read
  std::uint32_t storedCrc = 0;
  std::uint32_t computedCrc = 0;
  std::vector<std::string> problems;  // empty: the block is sound
};

struct ImageReport {
  std::uint64_t fileSize = 0;
  // False when the file is too short or lacks the magic: nothing else is known.
  bool isImage = false;
  std::string storageName;
  std::string versionTag;
  std::uint32_t compressFlag = 0;
  std::uint32_t imageStamp = 0;
  std::uint16_t itemCount = 0;  // as stored, even when above the item table's room
  std::uint32_t storedHeaderCrc = 0;
  std::uint32_t computedHeaderCrc = 0;
  std::vector<std::string> headerProblems;
  std::vector<ImageItem> items;

  bool sound() const;
  // Every problem as one line: the header's first, then each item's, naming it.
  std::vector<std::string> problemLines() const;
};

// The decompressor a compressed image's blocks were made for, in the shape
// of the library's uncompress callback. With it, each compressed block whose
// CRC holds is also decompressed and must give its raw size and the magic.
using UncompressFn = int (*)(unsigned char* dest, std::size_t* destLen, const unsigned char* src,
                             std::size_t* srcLen, const unsigned char* props, std::size_t propsLen);

ImageReport InspectImage(ByteSource& source, UncompressFn uncompress = nullptr);

// Opens path and inspects it. False (with the reason in error) when the file
// cannot be opened.
bool InspectImageFile(const std::string& path, ImageReport& report, std::string& error,
                      UncompressFn uncompress = nullptr);

// The report as text: header fields, then one line per item.
void PrintImageReport(const ImageReport& report, std::ostream& out);

// The system's reason why path cannot be read as a file ("No such file or
// directory", "Is a directory", "Permission denied"); empty when it can.
std::string UnreadableFileCause(const std::string& path);

// Why the image at path is not the definition's storage: the file is no
// image, or the header's fields that differ from the template's. Empty when
// nothing differs.
std::string ForeignImageCause(const DataDefinition& definition, const std::string& path);

// Why the block of table (an index into the definition's tables) could not
// be recovered from the image at path: the file, its header, the table's
// item or its block, whichever fails first. Empty when nothing is found wrong.
std::string TableBlockCause(const DataDefinition& definition, const std::string& path, int table);

}  // namespace tavrenol
