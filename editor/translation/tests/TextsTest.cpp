#include <gtest/gtest.h>

#include <map>
#include <string>

#include "translation/Texts.h"

namespace tavrenol {
namespace {

TEST(FillText, PlaceholdersTakeTheirArguments) {
  struct Case {
    const char* format;
    std::initializer_list<std::string_view> args;
    const char* expected;
  };
  const Case cases[] = {
      {"The \"%s\" must be %s!", {"Name", "1-9"}, "The \"Name\" must be 1-9!"},
      {"%d records", {"12"}, "12 records"},
      {"%1 and %2", {"a", "b"}, "a and b"},
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"%1, again %1", {"x"}, "x, again x"},
      {"100%% of %1", {"it"}, "100% of it"},
      // An argument is inserted as it is, never read as a format.
      {"Undo %1", {"%2 %s"}, "Undo %2 %s"},
      // A placeholder without an argument, or no placeholder at all, stays.
      {"%s and %s", {"one"}, "one and %s"},
      {"%3 of %1", {"a"}, "%3 of a"},
      {"50% off", {}, "50% off"},
      {"ends with %", {}, "ends with %"},
  };
  for (const Case& c : cases) EXPECT_EQ(FillText(c.format, c.args), c.expected) << c.format;
}

TEST(Translated, EnglishWithoutATranslatorAndThroughOneWhenInstalled) {
  EXPECT_STREQ(Translated("Session", "Ready"), "Ready");
  EXPECT_STREQ(TR_TEXT("Session", "Ready"), "Ready");

  std::map<std::string, std::string> german = {{"Session|Ready", "Bereit"},
                                               {"Session|Add|verb", "Hinzufügen"}};
  SetTextTranslator(
      [&german](const char* context, const char* source, const char* disambiguation) -> const char* {
        std::string key = std::string(context) + "|" + source;
        if (disambiguation) key += std::string("|") + disambiguation;
        const auto it = german.find(key);
        return it == german.end() ? nullptr : it->second.c_str();
      });
  EXPECT_STREQ(TR_TEXT("Session", "Ready"), "Bereit");
  EXPECT_STREQ(TR_TEXT("Session", "Add", "verb"), "Hinzufügen");
  // The same source in another context, or unknown, stays English.
  EXPECT_STREQ(TR_TEXT("Quality", "Ready"), "Ready");
  EXPECT_STREQ(TR_TEXT("Session", "Add"), "Add");
  EXPECT_STREQ(Translated("Session", ""), "");

  SetTextTranslator({});
  EXPECT_STREQ(TR_TEXT("Session", "Ready"), "Ready");
}

}  // namespace
}  // namespace tavrenol
