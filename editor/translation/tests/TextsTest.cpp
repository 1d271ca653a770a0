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

TEST(CountedTexts, EnglishFormsWithoutATranslator) {
  struct Case {
    const char* source;
    int n;
    const char* expected;
  };
  const Case cases[] = {
      {"%n problem(s)", 1, "1 problem"},
      {"%n problem(s)", 0, "0 problems"},
      {"%n problem(s)", 2, "2 problems"},
      {"%Ln transponder(s)", 4054, "4,054 transponders"},
      {"Written: %Ln satellite entr(y|ies) (%1)", 1, "Written: 1 satellite entry (%1)"},
      {"Written: %Ln satellite entr(y|ies) (%1)", 12, "Written: 12 satellite entries (%1)"},
      {"%Ln record(s) go(es|).", 1, "1 record goes."},
      {"%Ln record(s) go(es|).", 3, "3 records go."},
      // A bracket after a blank, or holding more than letters, is a remark.
      {"%n file(s) (%1 kept)", 2, "2 files (%1 kept)"},
      {"%n item(s) (see log)", 1, "1 item (see log)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EnglishCounted(c.source, c.n), c.expected) << c.source << " " << c.n;
    EXPECT_EQ(TR_TEXT("Ctx", c.source, nullptr, c.n), c.expected) << c.source << " " << c.n;
  }
}

TEST(CountedTexts, ATranslatorChoosesTheFormAndNumbersTakeTheLanguagesGrouping) {
  // Russian has three plural classes: 1, 2-4, and the rest (5-20 and so on).
  SetCountTranslator([](const char*, const char* source, const char*, int n) -> std::optional<std::string> {
    if (std::string(source) != "%Ln transponder(s)") return std::nullopt;
    const int last = n % 10, lastTwo = n % 100;
    const char* form = last == 1 && lastTwo != 11                                 ? "транспондер"
                       : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? "транспондера"
                                                                                  : "транспондеров";
    return LocalNumber(static_cast<std::uint64_t>(n)) + " " + form;
  });
  SetNumberFormatter([](std::uint64_t n) {
    std::string digits = std::to_string(n);
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, "\u00a0");
    return digits;
  });
  EXPECT_EQ(TR_TEXT("Session", "%Ln transponder(s)", nullptr, 1), "1 транспондер");
  EXPECT_EQ(TR_TEXT("Session", "%Ln transponder(s)", nullptr, 3), "3 транспондера");
  EXPECT_EQ(TR_TEXT("Session", "%Ln transponder(s)", nullptr, 4054), "4\u00a0054 транспондера");
  EXPECT_EQ(TR_TEXT("Session", "%Ln transponder(s)", nullptr, 11), "11 транспондеров");
  // What the translator does not hold reads in English, grouped as the language groups.
  EXPECT_EQ(TR_TEXT("Session", "%Ln service(s)", nullptr, 1200), "1\u00a0200 services");
  SetCountTranslator({});
  SetNumberFormatter({});
  EXPECT_EQ(TR_TEXT("Session", "%Ln service(s)", nullptr, 1200), "1,200 services");
  EXPECT_EQ(LocalNumber(1234567), "1,234,567");
}

}  // namespace
}  // namespace tavrenol
