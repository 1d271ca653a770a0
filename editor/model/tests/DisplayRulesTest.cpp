#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/DisplayRules.h"
#include "model/RecordTree.h"
#include "model/TemplateLoader.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

FieldDefinition Number(const std::string& name, FieldRole role, std::uint32_t unitHz = 1000) {
  FieldDefinition f;
  f.name = name;
  f.size = 4;
  f.role = role;
  f.unitHz = unitHz;
  return f;
}

FieldDefinition Choice(FieldRole role, std::vector<std::string> options) {
  FieldDefinition f = Number("Choice", role);
  f.size = 1;
  f.options = std::move(options);
  return f;
}

struct Case {
  const char* what;
  FieldDefinition field;
  std::string stored;
  std::string human;
};

TEST(DisplayRules, StoredTextsReadAsAPersonReadsThemAndBack) {
  const FieldDefinition satFrequency = Number("Frequency", FieldRole::Frequency);
  const FieldDefinition terFrequency = Number("Centre Frequency(K)", FieldRole::Frequency, 1);
  const FieldDefinition symbolRate = Number("Symbol Rate", FieldRole::SymbolRate);
  const FieldDefinition cableRate = Number("Symbol Rate(K)", FieldRole::SymbolRate);
  const FieldDefinition longitude = Number("Longitude", FieldRole::Longitude);
  const FieldDefinition fec =
      Choice(FieldRole::Fec, {"Auto:0", "One half:1", "Three quarters:3", "Nine tenths:9"});
  const FieldDefinition polarization = Choice(FieldRole::Polarization, {"Horizontal:0", "Vertical:1"});
  FieldDefinition streamId = Number("Input Stream ID", FieldRole::StreamId);
  streamId.size = 2;
  FieldDefinition plsCode = Number("PLS Code", FieldRole::PlsCode);
  FieldDefinition videoPid = Number("Video PID", FieldRole::VideoPid);
  videoPid.size = 2;
  videoPid.bits = 13;
  const std::vector<Case> cases = {
      {"satellite kHz in MHz", satFrequency, "11494000", "11494"},
      {"half MHz keeps its fraction", satFrequency, "12603500", "12603.5"},
      {"kHz fraction", satFrequency, "10714250", "10714.25"},
      {"terrestrial Hz shown in kHz", terFrequency, "474000", "474"},
      {"symbol rate in kS/s", symbolRate, "22000000", "22000"},
      {"odd symbol rate", symbolRate, "27500500", "27500.5"},
      {"cable rate already in kS/s", cableRate, "6900", "6900"},
      {"east", longitude, "192", "19.2E"},
      {"whole degree east", longitude, "130", "13.0E"},
      {"west", longitude, "1830", "177.0W"},
      {"west with tenths", longitude, "3592", "0.8W"},
      {"zero", longitude, "0", "0.0E"},
      {"date line", longitude, "1800", "180.0E"},
      {"choice by name", polarization, "Vertical:1", "Vertical"},
      {"code rate as a fraction", fec, "Three quarters:3", "3/4"},
      {"two-digit denominator", fec, "Nine tenths:9", "9/10"},
      {"auto stays a word", fec, "Auto:0", "Auto"},
      {"no stream", streamId, "256", "None"},
      {"a stream", streamId, "17", "17"},
      {"no scrambling code", plsCode, "262144", "None"},
      {"scrambling code", plsCode, "8", "8"},
      {"null PID", videoPid, "8191", "None"},
      {"a PID", videoPid, "101", "101"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HumanText(c.field, c.stored), c.human) << c.what;
    EXPECT_EQ(StoredFromHuman(c.field, c.human), std::optional<std::string>(c.stored)) << c.what;
  }
}

TEST(DisplayRules, HeadingsNameTheShownUnit) {
  EXPECT_EQ(HumanHeader(Number("Centre Frequency(K)", FieldRole::Frequency, 1), "Centre Frequency(K)"),
            "Centre Frequency (MHz)");
  EXPECT_EQ(HumanHeader(Number("Frequency", FieldRole::Frequency), "Frequency"), "Frequency (MHz)");
  EXPECT_EQ(HumanHeader(Number("Symbol Rate(K)", FieldRole::SymbolRate), "Symbol Rate(K)"),
            "Symbol Rate (kS/s)");
  EXPECT_EQ(HumanHeader(Number("LNB Low LO(K)", FieldRole::None), "LNB Low LO(K)"), "LNB Low LO(K)");
}

TEST(DisplayRules, TextsWithoutAHumanFormPassThrough) {
  FieldDefinition plain = Number("Network ID", FieldRole::None);
  EXPECT_FALSE(HasHumanForm(plain));
  EXPECT_EQ(HumanText(plain, "1234"), "1234");
  EXPECT_EQ(StoredFromHuman(plain, "1234"), std::nullopt);

  const FieldDefinition fec = Choice(FieldRole::Fec, {"Auto:0", "One half:1"});
  EXPECT_EQ(HumanText(fec, "7"), "7") << "a value without a choice keeps its number";
  EXPECT_EQ(HumanText(fec, "1"), "1/2") << "a bare value finds its choice";
  EXPECT_EQ(StoredFromHuman(fec, "one HALF"), std::optional<std::string>("One half:1"));

  const FieldDefinition longitude = Number("Longitude", FieldRole::Longitude);
  EXPECT_EQ(HumanText(longitude, "abc"), "abc");
  EXPECT_EQ(StoredFromHuman(longitude, "5W"), std::optional<std::string>("3550"));
  EXPECT_EQ(StoredFromHuman(longitude, "19.2"), std::optional<std::string>("192"));
  // What cannot be read, or not exactly, is left for the caller as typed.
  for (const char* typed : {"", "E", "190.0E", "19.25E", "x19E"})
    EXPECT_EQ(StoredFromHuman(longitude, typed), std::nullopt) << typed;
  const FieldDefinition satFrequency = Number("Frequency", FieldRole::Frequency);
  for (const char* typed : {"11494.0005", "-1", "1e4", "11 494"})
    EXPECT_EQ(StoredFromHuman(satFrequency, typed), std::nullopt) << typed;
  EXPECT_EQ(HumanText(satFrequency, "4294967295"), "4294967.295");
}

TEST(DisplayRules, RangesReadInTheShownUnit) {
  FieldDefinition streamId = Number("Input Stream ID", FieldRole::StreamId);
  streamId.size = 2;
  FieldDefinition marked = Number("Centre Frequency(K)", FieldRole::Frequency, 1);
  FieldDefinition pid = Number("PCR PID", FieldRole::PcrPid);
  pid.size = 2;
  pid.bits = 13;
  const struct {
    const char* what;
    FieldDefinition field;
    const char* stored;
    const char* shown;
  } cases[] = {
      {"kHz as MHz", Number("Frequency", FieldRole::Frequency), "2000000-22000000", "2000-22000"},
      {"cable kHz", Number("Frequency", FieldRole::Frequency), "40000-1002000", "40-1002"},
      {"the whole circle", Number("Longitude", FieldRole::Longitude), "0-3599", "180.0W-180.0E"},
      {"a part of it", Number("Longitude", FieldRole::Longitude), "100-300", "10.0E-30.0E"},
      {"with none", streamId, "0-256", "0-255 or None"},
      {"without none", streamId, "0-255", "0-255"},
      {"no range: the field's capacity, scaled by its mark", marked, "", "0-2147.483"},
      {"no range: the bits' capacity", pid, "", "0-8190 or None"},
      {"not a range", Number("Frequency", FieldRole::Frequency), "abc", "abc"},
      {"a field without a human form", Number("Network ID", FieldRole::None), "0-65535", "0-65535"},
  };
  for (const auto& c : cases) EXPECT_EQ(HumanRange(c.field, c.stored), c.shown) << c.what;
  // Without display rules a stored text reads as itself; with them "None"
  // reads in either case, and a word that is no number does not read.
  EXPECT_EQ(StoredFromHuman(streamId, "NONE"), std::optional<std::string>("256"));
  EXPECT_EQ(StoredFromHuman(streamId, " 7 "), std::optional<std::string>("7"));
  EXPECT_EQ(StoredFromHuman(streamId, "seven"), std::nullopt);
}

TEST(DisplayRules, ATransponderIsLabelledByFrequencyPolarisationAndSymbolRate) {
  DataDefinition def;
  ASSERT_TRUE(LoadTemplate(DEFAULT_TEMPLATE, def).ok);
  RecordTree tree(def);
  const int transponders = 1;
  const TableDefinition& t = def.tables[transponders];
  FieldTexts texts;
  for (const FieldDefinition& f : t.fields) texts.push_back(f.defaultText);
  texts[static_cast<std::size_t>(def.fieldWithRole(transponders, FieldRole::Frequency))] = "11494000";
  texts[static_cast<std::size_t>(def.fieldWithRole(transponders, FieldRole::Polarization))] = "Horizontal:0";
  texts[static_cast<std::size_t>(def.fieldWithRole(transponders, FieldRole::SymbolRate))] = "22000000";
  FieldTexts satellite;
  for (const FieldDefinition& f : def.tables[0].fields) satellite.push_back(f.defaultText);
  RecordNode* sat = tree.insertRecord(RecordParent(def.rootTables[0].node), satellite);
  ASSERT_NE(sat, nullptr);
  RecordNode* tp = tree.insertRecord(RecordParent(sat), texts);
  ASSERT_NE(tp, nullptr);
  EXPECT_EQ(HumanLabel(def, *tp), "11494 H 22000");
  EXPECT_EQ(HumanLabel(def, *sat), satellite[1]);
}

// With a translation of the template installed, what is shown reads in the
// person's language; what is stored, and the letter a transponder's label
// shows for its polarization, stay the template's own.
TEST(DisplayRules, TemplateTextsShowTranslated) {
  const std::map<std::string, std::string> german = {
      {"Vertical", "Vertikal"}, {"Frequency", "Frequenz"}, {"Satellite Name", "Satellitenname"}};
  SetTextTranslator([&german](const char* context, const char* source, const char*) -> const char* {
    if (std::string(context) != "Template") return nullptr;
    const auto it = german.find(source);
    return it == german.end() ? nullptr : it->second.c_str();
  });
  const FieldDefinition polarization = Choice(FieldRole::Polarization, {"Horizontal:0", "Vertical:1"});
  EXPECT_EQ(HumanText(polarization, "Vertical:1"), "Vertikal");
  EXPECT_EQ(HumanText(polarization, "Horizontal:0"), "Horizontal") << "untranslated stays as written";
  for (const char* typed : {"vertikal", "Vertical", "VERTICAL"})
    EXPECT_EQ(StoredFromHuman(polarization, typed), std::optional<std::string>("Vertical:1")) << typed;
  EXPECT_EQ(HumanHeader(Number("Frequency", FieldRole::Frequency), "Frequency"), "Frequenz (MHz)");
  FieldDefinition name = Number("Satellite Name", FieldRole::None);
  name.type = 1;
  EXPECT_EQ(HumanHeader(name, "Satellite Name"), "Satellitenname");
  EXPECT_EQ(ShownTemplateText(""), "");

  DataDefinition def;
  ASSERT_TRUE(LoadTemplate(DEFAULT_TEMPLATE, def).ok);
  RecordTree tree(def);
  FieldTexts satellite;
  for (const FieldDefinition& f : def.tables[0].fields) satellite.push_back(f.defaultText);
  RecordNode* sat = tree.insertRecord(RecordParent(def.rootTables[0].node), satellite);
  ASSERT_NE(sat, nullptr);
  FieldTexts texts;
  for (const FieldDefinition& f : def.tables[1].fields) texts.push_back(f.defaultText);
  texts[static_cast<std::size_t>(def.fieldWithRole(1, FieldRole::Frequency))] = "11494000";
  texts[static_cast<std::size_t>(def.fieldWithRole(1, FieldRole::Polarization))] = "Vertical:1";
  texts[static_cast<std::size_t>(def.fieldWithRole(1, FieldRole::SymbolRate))] = "22000000";
  RecordNode* tp = tree.insertRecord(RecordParent(sat), texts);
  ASSERT_NE(tp, nullptr);
  EXPECT_EQ(HumanLabel(def, *tp), "11494 V 22000");
  SetTextTranslator({});
}

}  // namespace
}  // namespace tavrenol
