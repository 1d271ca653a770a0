// Crowded tags: what stays of them, what is left alone, what is refused.
#include <gtest/gtest.h>

#include "exchange/xml/CrowdedTags.h"

namespace tavrenol {
namespace {

using namespace std::string_literals;

std::string Crowd(int from, int count) {
  std::string s;
  for (int i = from; i < from + count; ++i) s += " a" + std::to_string(i) + "='" + std::to_string(i) + "'";
  return s;
}

TEST(CrowdedTags, KeepThePositionsAndFirstNamedAttributesAndLeaveTheRestAlone) {
  const std::string small = "<?x <a" + Crowd(0, 90) + "?><r" + Crowd(0, 64) + "/>";
  const std::string quoted = R"( q="<b )" + Crowd(0, 90) + R"(>")";
  const struct {
    std::string xml;
    KeptAttributes keep;
    CrowdedTags result;
    std::string out;
  } cases[] = {
      // Tags up to the limit, and crowds in declarations, comments,
      // sections and values are left as they are.
      {small + "<!--<a" + Crowd(0, 90) + "--><![CDATA[<a" + Crowd(0, 90) + "]]><c" + quoted + "/>",
       {1, {"r"}},
       CrowdedTags::None,
       ""},
      {"<x:row a0='0' x:r=\"1\"" + Crowd(1, 70) + " r='2'>t</x:row\n" + Crowd(0, 65) + " >",
       {1, {"r", "t"}},
       CrowdedTags::Trimmed,
       "<x:row a0='0' x:r=\"1\">t</x:row a0='0'>"},
      {"<a" + Crowd(0, 100) + "/>tail\0<b"s + Crowd(0, 70) + " a0='0'>",
       {3, {}},
       CrowdedTags::Trimmed,
       "<a a0='0' a1='1' a2='2'/>tail\0<b"s + Crowd(0, 70) + " a0='0'>"},
      {"<a" + Crowd(0, 100) + " a50 = 'x' />", {0, {}}, CrowdedTags::Refused, ""},
      {"<a" + Crowd(0, 100) + " b='x", {0, {}}, CrowdedTags::Refused, ""},
      // A fault among the first attributes is tinyxml2's to report.
      {"<a" + Crowd(0, 10) + " b=x" + Crowd(10, 100) + "/>", {0, {}}, CrowdedTags::None, ""},
  };
  for (const auto& c : cases) {
    std::string out;
    EXPECT_EQ(TrimCrowdedTags(c.xml, c.keep, out), c.result) << c.xml.substr(0, 60);
    if (c.result == CrowdedTags::Trimmed) {
      EXPECT_EQ(out, c.out) << c.xml.substr(0, 60);
    }
  }
}

}  // namespace
}  // namespace tavrenol
