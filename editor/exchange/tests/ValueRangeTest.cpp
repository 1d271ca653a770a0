#include <gtest/gtest.h>

#include "exchange/ValueRange.h"

namespace tavrenol {
namespace {

TEST(IsValueInRange, ReadsBoundsAndValueAsUnsigned32BitDecimals) {
  const struct {
    const char* value;
    const char* range;
    bool in;
  } cases[] = {
      {"0", "0-3599", true},
      {"3599", "0-3599", true},
      {"3600", "0-3599", false},
      {"12abc", "0-3599", true},  // reading stops at the first other character
      {"abc", "1-9", false},      // no digits reads as 0
      {"abc", "0-9", true},
      {"  7", "5-9", true},
      {"+7", "5-9", true},
      {"4294967295", "0-4294967295", true},
      {"4294967296", "0-4294967295", false},  // overflow fails whatever the range
      {"99999999999999999999999", "0-4294967295", false},
      {"5", "0-4294967296", false},  // so does an overflowing bound
      {"-1", "0-4294967295", true},  // a minus negates modulo 2^32
      {"-1", "0-3599", false},
      {"-4294967296", "0-4294967295", false},  // beyond 32 bits before negating
      {"5", "", false},
      {"5", "5", false},     // no hyphen
      {"5", "[0-9]", true},  // a bracket reads as a low bound of 0
      {"10", "[0-9]", false},
      {"0", "-5", true},  // the low bound is the empty text before the first hyphen
      {"6", "-5", false},
      {"3", "2-4-9", true},  // the high bound stops at the second hyphen
      {"5", "2-4-9", false},
      {"7", "9-1", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsValueInRange(c.value, c.range), c.in) << '"' << c.value << "\" in \"" << c.range << '"';
}

}  // namespace
}  // namespace tavrenol
