// XML satellite lists: a "satellites" root, one child element per satellite
// and one grandchild per transponder, values taken from attributes by their
// position. ImportXmlSatelliteList (Exchange.h) reads a file; this header
// adds the reading from memory.
#pragma once

#include <string_view>

#include "exchange/Exchange.h"

namespace tavrenol {

inline constexpr const char* kMsgXmlOpenFailed = "Failed to open the xml data file!";
inline constexpr const char* kMsgXmlReadFailed = "Failed to read the xml data file!";
inline constexpr const char* kMsgXmlInvalid = "Invalid the XML file!";
inline constexpr const char* kXmlRootName = "satellites";

// Far above any real list; a larger file is refused as one that cannot be opened.
inline constexpr std::size_t kXmlMaxFileBytes = 64u << 20;

// The import from the document's bytes. A document that declares ISO-8859-1
// or Windows-1252 is converted to UTF-8; any other text that is not valid
// UTF-8 has its bad bytes replaced.
ImportResult ImportXmlSatelliteListFromBytes(const DataDefinition& definition, RecordTree& tree,
                                             std::string_view bytes);

}  // namespace tavrenol
