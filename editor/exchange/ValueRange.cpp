/*
 * Splits the range at its first dash and accepts only when no reading overflows and low ≤ value ≤
 * high.
 */
#include "exchange/ValueRange.h"

#include <cstdint>

#include "model/TextRules.h"

namespace tavrenol {

bool IsValueInRange(std::string_view value, std::string_view range) {
  const std::size_t dash = range.find('-');
  if (range.empty() || dash == std::string_view::npos) return false;
  bool lowOverflow = false, highOverflow = false, valueOverflow = false;
  // In the range "-5" the low text is empty and reads as 0, so the check runs from 0 to 5.
  const std::uint32_t low = ReadUnsigned32(range.substr(0, dash), &lowOverflow);
  const std::uint32_t high = ReadUnsigned32(range.substr(dash + 1), &highOverflow);
  const std::uint32_t v = ReadUnsigned32(value, &valueOverflow);
  return !lowOverflow && !highOverflow && !valueOverflow && low <= v && v <= high;
}

}  // namespace tavrenol
