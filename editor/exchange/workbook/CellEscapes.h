// Cell texts as a workbook's XML parts hold them: the XML special characters
// as references, and each control character XML cannot hold, as well as any
// text that would read as such an escape, as _xHHHH_.
#pragma once

#include <string>
#include <string_view>

namespace tavrenol {

// Appends text in the stored form; the same form serves attribute values.
void AppendCellXml(std::string_view text, std::string& out);
// The reverse of the _xHHHH_ escapes, applied to a string read from a part.
void DecodeCellEscapes(std::string& text);

}  // namespace tavrenol
