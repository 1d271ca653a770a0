// INI satellite lists: one satellite ("SATTYPE" key "2") and its transponder
// lines ("DVB" key "0" the count, keys "1" to the count the lines), read by
// the rules of profile files. Tokens go to fields by their positions; in a
// template whose fields name the roles longitude, FEC, system or modulation,
// the position ("SATTYPE" key "1", tenths of a degree east) and the tokens
// after the symbol rate go to those fields instead, and a value no field
// holds is named in the summary. ImportIniSatelliteList (Exchange.h) reads a
// file; this header adds the reading from memory and the pieces tests name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exchange/Exchange.h"
#include "translation/Texts.h"

namespace tavrenol {

inline constexpr const char* kMsgIniNoSatellite =
    TR_TEXT_NOOP("Exchange", "Found not valid satellite information");
inline constexpr const char* kMsgIniSatelliteRefused =
    TR_TEXT_NOOP("Exchange", "Failed to insert satellite information!");
inline constexpr const char* kMsgIniNoTransponders =
    TR_TEXT_NOOP("Exchange", "Found not valid transponder information!");

// Profile values are read into buffers of 256 bytes: 255 characters and the end.
inline constexpr std::size_t kIniValueChars = 255;
// Far above any real list; a larger file is read as a missing one.
inline constexpr std::size_t kIniMaxFileBytes = 16u << 20;

// The import from the file's bytes (any code page: text that is not valid
// UTF-8 is read as Windows-1252).
ImportResult ImportIniSatelliteListFromBytes(const DataDefinition& definition, RecordTree& tree,
                                             std::string_view bytes);

// A transponder line cut at every comma, each token trimmed of white space.
std::vector<std::string> SplitTransponderLine(std::string_view line);

}  // namespace tavrenol
