// The range check of a field whose single option text is "min-max": shared
// by the list imports, the workbook import and the record form.
#pragma once

#include <string_view>

namespace tavrenol {

// True when value lies within range, all three read as unsigned 32-bit
// decimals (leading blanks, one sign where a minus negates modulo 2^32,
// digits up to the first other character, 0 without digits). The low bound
// is the text before the first "-", the high bound the text after it. False
// for an empty range, a range without "-", or any reading above 4294967295.
bool IsValueInRange(std::string_view value, std::string_view range);

}  // namespace tavrenol
