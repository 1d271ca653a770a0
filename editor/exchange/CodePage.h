// Text from files written on other systems, brought into the editor's code
// page (UTF-8): single-byte Western texts are converted, and nothing that is
// not valid UTF-8 ever passes on raw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavrenol {

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsValidUtf8(std::string_view bytes);

// Appends the UTF-8 form of a code point below 0x10000.
void AppendUtf8(std::string& out, std::uint32_t cp);

// Windows-1252, the superset of ISO-8859-1 that files labelled ISO-8859-1
// are really written in. The five bytes that code page leaves undefined keep
// their ISO-8859-1 meaning (C1 controls).
std::string Windows1252ToUtf8(std::string_view bytes);

// A file of unknown code page: UTF-8 when the whole text is valid UTF-8 (a
// leading byte-order mark is dropped), Windows-1252 otherwise.
std::string DecodeUnlabelledText(std::string_view bytes);

// True for the encoding names of ISO-8859-1 and Windows-1252 (any case).
bool IsWesternSingleByteEncoding(std::string_view name);

// At most maxChars characters of a valid UTF-8 text.
std::string_view CutCharacters(std::string_view utf8, std::size_t maxChars);

}  // namespace tavrenol
