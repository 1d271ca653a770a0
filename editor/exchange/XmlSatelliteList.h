// XML satellite lists: a "satellites" root, one child element per satellite
// and one grandchild per transponder, values taken from attributes by the
// field's xmlName, or by position for a field without one.
// ImportXmlSatelliteList (Exchange.h) reads a file; this header adds the
// reading from memory.
//
// The document is read as a stream, twice (once to check it, once to build
// records), so memory stays bounded by the records kept: records past twice
// a table's capacity are counted and named in the result's message, not
// built. A document that cannot be read or is not well-formed gives the
// message's first line, then the cause (the system's words, or the line and
// the fault).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exchange/Exchange.h"
#include "translation/Texts.h"

namespace tavrenol {

inline constexpr const char* kMsgXmlOpenFailed =
    TR_TEXT_NOOP("Exchange", "Failed to open the xml data file!");
inline constexpr const char* kMsgXmlReadFailed =
    TR_TEXT_NOOP("Exchange", "Failed to read the xml data file!");
inline constexpr const char* kMsgXmlInvalid = TR_TEXT_NOOP("Exchange", "Invalid the XML file!");
inline constexpr const char* kXmlRootName = "satellites";

// Far above any real list; a larger file is refused as one that cannot be opened.
inline constexpr std::size_t kXmlMaxFileBytes = 64u << 20;

// The import from the document's bytes. A document that declares ISO-8859-1
// or Windows-1252 is converted to UTF-8; any other text that is not valid
// UTF-8 has its bad bytes replaced.
ImportResult ImportXmlSatelliteListFromBytes(const DataDefinition& definition, RecordTree& tree,
                                             std::string_view bytes);

// A record that a lenient reading left out because a value failed its range.
struct SkippedListRecord {
  std::string satellite;      // the satellite's display name
  int satelliteIndex = 0;     // among the list's satellites, from 0
  int transponderIndex = -1;  // among its transponders, from 0; -1: the satellite, with its transponders
  std::string field;          // the field's name
  std::string value;          // the value that failed
  std::string range;          // the field's range text
};

// The same reading, except that a value outside its range leaves out only its
// record (a satellite with its transponders) and lists it in skipped, instead
// of abandoning the import. The result then ends Completed or Stopped.
ImportResult ImportXmlSatelliteListFromBytes(const DataDefinition& definition, RecordTree& tree,
                                             std::string_view bytes, std::vector<SkippedListRecord>& skipped);
ImportResult ImportXmlSatelliteList(const DataDefinition& definition, RecordTree& tree,
                                    const std::string& path, std::vector<SkippedListRecord>& skipped);

}  // namespace tavrenol
