#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TemplateText.h"
#include "exchange/ValueRange.h"
#include "model/TemplateLoader.h"
#include "session/RecordForm.h"

namespace tavrenol {
namespace {

using test::MakeField;

FieldDefinition TextField(const std::string& name, int display, const std::string& defaultText = "",
                          std::vector<std::string> options = {}) {
  return MakeField(name, display, std::move(options), defaultText, 1);
}

// A definition whose only table holds the given fields.
class Form : public ::testing::Test {
 protected:
  int Table(const std::vector<FieldDefinition>& fields) {
    def_.clear();
    TableDefinition t;
    t.name = "T";
    t.maxRecords = 10;
    const int index = def_.addTable(t);
    for (const FieldDefinition& f : fields) EXPECT_TRUE(def_.addField(index, f));
    EXPECT_TRUE(def_.finishTable(index));
    return index;
  }
  RecordForm Build(const std::vector<FieldDefinition>& fields, const FieldTexts& starting = {}) {
    const int t = Table(fields);
    return RecordForm(def_, t, kAddCaption, starting);
  }

  DataDefinition def_;
};

TEST_F(Form, RowsForShownFieldsWithControlNumbersOfEveryField) {
  const RecordForm form = Build({MakeField("Row ID", 0), TextField("Name", 2, "x"), MakeField("Hidden", 0),
                                 MakeField("Band", 1, {"Ku:0", "C:1"})});
  EXPECT_EQ(form.caption(), "Add Information");
  ASSERT_EQ(form.rows().size(), 2u);
  EXPECT_EQ(form.rows()[0].name, "Name");
  EXPECT_EQ(form.rows()[0].field, 1);
  EXPECT_EQ(form.rows()[0].labelId, 54323);
  EXPECT_EQ(form.rows()[0].editorId, 54324);
  EXPECT_EQ(form.rows()[1].name, "Band");
  EXPECT_EQ(form.rows()[1].labelId, 54327);
  EXPECT_EQ(form.rows()[1].editorId, 54328);
  EXPECT_EQ(LabelControlId(63), 54447);
  EXPECT_EQ(EditorControlId(63), 54448);
}

TEST_F(Form, EditorKindByOptionCountAndDigitsOnlyForNumbers) {
  const RecordForm form =
      Build({MakeField("Free", 1), MakeField("Range", 1, {"0-255"}), MakeField("Choice", 1, {"A:0", "B:1"}),
             TextField("Text", 1), TextField("Text range", 1, "5", {"1-9"})});
  ASSERT_EQ(form.rows().size(), 5u);
  const std::vector<FormEditorKind> kinds = {FormEditorKind::FreeEntry, FormEditorKind::RangeEntry,
                                             FormEditorKind::Choice, FormEditorKind::FreeEntry,
                                             FormEditorKind::RangeEntry};
  const std::vector<bool> digits = {true, true, true, false, false};
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    EXPECT_EQ(form.rows()[k].kind, kinds[k]) << k;
    EXPECT_EQ(form.rows()[k].digitsOnly, digits[k]) << k;
  }
  EXPECT_EQ(form.rows()[1].rangeText, "0-255");
  EXPECT_EQ(form.rows()[4].rangeText, "1-9");
  EXPECT_EQ(form.rows()[2].options, (std::vector<std::string>{"A:0", "B:1"}));
}

TEST_F(Form, RelationFieldsAreDisabledWhateverTheirCaseAndKind) {
  const RecordForm form = Build({MakeField("multiplexrow id", 1), MakeField("PROGRAMROW ID", 1, {"0-9"}),
                                 MakeField("DeliveryRow ID", 1, {"A:0", "B:1"}),
                                 MakeField("MultiplexRow ID2", 1), MakeField("Row ID", 1)});
  const std::vector<bool> enabled = {false, false, false, true, true};
  ASSERT_EQ(form.rows().size(), enabled.size());
  for (std::size_t k = 0; k < enabled.size(); ++k) EXPECT_EQ(form.rows()[k].enabled, enabled[k]) << k;
}

TEST_F(Form, ChoicePreselectionByTheValueAfterTheColon) {
  struct Case {
    std::vector<std::string> options;
    std::string defaultText;
    int selected;
  };
  const Case cases[] = {
      {{"Horizontal:0", "Vertical:1"}, " 1 ", 1},
      {{"Horizontal:0", "Vertical:1"}, "0", 0},
      {{"Off: ON", "On:on"}, "on", 1},  // the later match wins; values compare without case
      {{"1", "Two"}, "1", -1},          // no ":" never preselects
      {{"A:0", "B:1"}, "7", -1},
      {{"A:x:1", "B:1"}, "x:1", 0},  // only the first ":" splits
  };
  for (const Case& c : cases) {
    const RecordForm form = Build({MakeField("C", 1, c.options, c.defaultText)});
    ASSERT_EQ(form.rows().size(), 1u);
    EXPECT_EQ(form.rows()[0].choice, c.selected) << c.defaultText;
  }
  EXPECT_EQ(Build({MakeField("C", 1, {"A:0", "B:1"}, " \t1 ")}).rows()[0].defaultText, "1");
  const RecordForm vertical = Build({MakeField("Polarization", 1, {"Horizontal:0", "Vertical:1"}, " 1 ")});
  EXPECT_EQ(vertical.shownTexts(), (FieldTexts{"Vertical:1"}));
  EXPECT_EQ(vertical.accept(vertical.shownTexts()).results, (FieldTexts{"Vertical:1"}));
}

TEST_F(Form, StartingTextsReplaceDefaultsOnlyWhenThereIsOnePerRow) {
  const std::vector<FieldDefinition> fields = {
      MakeField("Hidden", 0), TextField("Name", 2, "Def"),
      MakeField("Pol", 1, {"Vertical:1", "Vx:2", "Horizontal:0"}, "0"), MakeField("Number", 1, {}, "5")};
  // The search for the starting text runs from the second option, then the first.
  EXPECT_EQ(Build(fields, {"Stored", "v", "0100"}).shownTexts(), (FieldTexts{"Stored", "Vx:2", "100"}));
  EXPECT_EQ(Build(fields, {"Stored", "VERTICAL:1", "7"}).shownTexts(),
            (FieldTexts{"Stored", "Vertical:1", "7"}));
  // No option begins with the text: the default's choice stays.
  EXPECT_EQ(Build(fields, {"Stored", "Left", "7"}).shownTexts(), (FieldTexts{"Stored", "Horizontal:0", "7"}));
  // Any other count: every editor keeps its default.
  EXPECT_EQ(Build(fields, {"Stored", "v"}).shownTexts(), (FieldTexts{"Def", "Horizontal:0", "5"}));
  EXPECT_EQ(Build(fields, {"a", "b", "c", "d"}).shownTexts(), (FieldTexts{"Def", "Horizontal:0", "5"}));
}

TEST_F(Form, LeadingZeroRule) {
  const std::pair<std::string, std::string> cases[] = {
      {"007", "7"}, {"00", "0"},    {"0", "0"},       {"05", "5"},    {" 012 ", "12"}, {"0abc", "abc"},
      {"", ""},     {" 0 ", " 0 "}, {" 12 ", " 12 "}, {"100", "100"}, {"0 0", " 0"},   {"\t0\n7", "\n7"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(DropLeadingZeros(in), out) << '"' << in << '"';
  // Defaults and starting texts pass through the rule as well.
  EXPECT_EQ(Build({TextField("T", 1, "0100")}).shownTexts(), (FieldTexts{"100"}));
}

TEST_F(Form, OkReportsTheFirstEmptyEntry) {
  const RecordForm form = Build({TextField("Name", 2), MakeField("Band", 1, {"Ku:0", "C:1"}, "9")});
  EXPECT_EQ(form.shownTexts(), (FieldTexts{"", ""}));
  FormCheck c = form.accept({"", ""});
  EXPECT_FALSE(c.ok);
  EXPECT_EQ(c.message, "The \"Name\" can not be empty!");
  EXPECT_EQ(c.row, 0);
  EXPECT_TRUE(c.results.empty());
  c = form.accept({"x", ""});
  EXPECT_EQ(c.message, "The \"Band\" can not be empty!");
  EXPECT_EQ(c.row, 1);
  EXPECT_TRUE(c.results.empty());
  // Texts are not trimmed: a blank is an entry.
  c = form.accept({" ", "C:1"});
  EXPECT_TRUE(c.ok);
  EXPECT_EQ(c.results, (FieldTexts{" ", "C:1"}));
}

TEST_F(Form, RangeEntriesReadAsUnsigned32BitNumbers) {
  struct Case {
    std::string range, value;
    bool ok;
  };
  const Case cases[] = {
      {"0-255", "255", true},
      {"0-255", "256", false},
      {"0-255", "abc", true},
      {"0-255", "-1", false},
      {"0-255", "99999999999", false},
      {"0-255", " +7x", true},
      {"10-20", "9", false},
      {"10-20", "10", true},
      {"0-4294967295", "4294967295", true},
      {"0-4294967295", "4294967296", false},
      {"0-99999999999", "5", false},
      {"99999999999-1", "5", false},
      {"100", "100", false},
      {"20-10", "15", false},
      {"0-255", "18446744073709551617", false},
  };
  for (const Case& c : cases) {
    const RecordForm form = Build({TextField("Level", 1, "", {c.range})});
    const FormCheck check = form.accept({c.value});
    EXPECT_EQ(check.ok, c.ok) << c.range << " " << c.value;
    EXPECT_EQ(IsValueInRange(c.value, c.range), c.ok) << c.range << " " << c.value;
    if (!c.ok) {
      EXPECT_EQ(check.message, "The \"Level\" must be " + c.range + "!");
      EXPECT_TRUE(check.results.empty());
    }
  }
  // An empty range text leaves the entry unchecked, though it admits nothing
  // as a range of its own.
  EXPECT_TRUE(Build({TextField("Level", 1, "", {""})}).accept({"12345"}).ok);
  EXPECT_FALSE(IsValueInRange("1", ""));
}

TEST_F(Form, OnlyTheFirstFailingRowIsReported) {
  const RecordForm form = Build({MakeField("A", 1, {"0-9"}), TextField("B", 1)});
  const FormCheck c = form.accept({"10", ""});
  EXPECT_EQ(c.message, "The \"A\" must be 0-9!");
  EXPECT_EQ(c.row, 0);
}

TEST_F(Form, NoShownFieldMeansNoForm) {
  EXPECT_TRUE(Build({MakeField("Row ID", 0)}).empty());
  EXPECT_TRUE(RecordForm(def_, 7, kAddCaption).empty());
}

TEST(FormLayoutTest, RowPitchGapAndButtons) {
  FormLayout ten{10, FormLayout::ColumnWidthFor(50)};
  EXPECT_EQ(ten.columnWidth, 92);  // at least 70, plus 22
  EXPECT_EQ(ten.gap(), 11);
  EXPECT_EQ(ten.rowTop(1) - ten.rowTop(0), 33);
  EXPECT_EQ(ten.rowTop(0), 11);
  FormLayout eleven{11, FormLayout::ColumnWidthFor(100)};
  EXPECT_EQ(eleven.columnWidth, 122);
  EXPECT_EQ(eleven.gap(), 0);
  EXPECT_EQ(eleven.rowTop(2) - eleven.rowTop(1), 22);
  EXPECT_EQ(eleven.clientWidth(), 2 * 122 + 48);
  EXPECT_EQ(eleven.clientHeight(), 22 * 11 + 55);
  EXPECT_EQ(ten.clientHeight(), 33 * 10 - 11 + 55);
  // Both columns are equally wide.
  EXPECT_EQ(eleven.textBoxRight() - eleven.textBoxLeft(), eleven.columnWidth);
  EXPECT_EQ(eleven.labelLeft() + eleven.columnWidth, eleven.textBoxLeft() - 16);
  EXPECT_EQ(FormLayout::OkLeft(292), 50);
  EXPECT_EQ(FormLayout::CancelLeft(292), 170);
  EXPECT_EQ(FormLayout::ButtonTop(297), 264);
}

// The default template's form as a person reads it: what is typed reads in
// the shown unit only, and a message quotes the range in that unit.
TEST(HumanForm, TypedTextsReadInTheShownUnitOnly) {
  DataDefinition def;
  ASSERT_TRUE(LoadTemplate(DEFAULT_TEMPLATE, def).ok);
  const auto tableWith = [&def](const std::string& label) {
    for (int t = 0; t < static_cast<int>(def.tables.size()); ++t)
      for (const FieldDefinition& f : def.tables[static_cast<std::size_t>(t)].fields)
        if (f.name == label) return t;
    return -1;
  };
  struct Case {
    const char* field;  // the field's name in the template
    const char* label;  // the label the form shows
    const char* typed;
    const char* stored;   // the result, or nullptr when refused
    const char* message;  // the refusal
  };
  const Case cases[] = {
      {"Longitude", "Longitude", "19.2E", "192", nullptr},
      {"Longitude", "Longitude", "177W", "1830", nullptr},
      {"Longitude", "Longitude", "19.2", "192", nullptr},
      {"Longitude", "Longitude", "250", nullptr, "The \"Longitude\" must be 180.0W-180.0E!"},
      {"Longitude", "Longitude", "3550", nullptr, "The \"Longitude\" must be 180.0W-180.0E!"},
      {"Frequency", "Frequency (MHz)", "11494", "11494000", nullptr},
      {"Frequency", "Frequency (MHz)", "12603.5", "12603500", nullptr},
      {"Frequency", "Frequency (MHz)", "25000", nullptr, "The \"Frequency (MHz)\" must be 2000-22000!"},
      {"Frequency", "Frequency (MHz)", "11000000", nullptr, "The \"Frequency (MHz)\" must be 2000-22000!"},
      {"Centre Frequency(K)", "Centre Frequency (MHz)", "546", "546000", nullptr},
      {"Centre Frequency(K)", "Centre Frequency (MHz)", "546000", nullptr,
       "The \"Centre Frequency (MHz)\" must be 0-2147.483!"},
      {"Input Stream ID", "Input Stream ID", "None", "256", nullptr},
      {"Input Stream ID", "Input Stream ID", "none", "256", nullptr},
      {"Input Stream ID", "Input Stream ID", "17", "17", nullptr},
      {"Input Stream ID", "Input Stream ID", "300", nullptr,
       "The \"Input Stream ID\" must be 0-255 or None!"},
      {"PLS Code", "PLS Code", "None", "262144", nullptr},
      {"T2-MI PLP ID", "T2-MI PLP ID", "None", "256", nullptr},
      {"T2-MI PID", "T2-MI PID", "None", "8191", nullptr},
      {"T2-MI PID", "T2-MI PID", "4096", "4096", nullptr},
      {"T2-MI PID", "T2-MI PID", "x", nullptr, "The \"T2-MI PID\" must be 0-8190 or None!"},
  };
  for (const Case& c : cases) {
    const int t = tableWith(c.field);
    ASSERT_GE(t, 0) << c.field;
    RecordForm form(def, t, kAddCaption);
    form.applyDisplayRules();
    const auto row = std::find_if(form.rows().begin(), form.rows().end(),
                                  [&c](const FormRow& r) { return r.name == c.field; });
    ASSERT_NE(row, form.rows().end()) << c.field;
    EXPECT_EQ(row->label, c.label) << c.field;
    FieldTexts entered = form.shownTexts();
    const std::size_t k = static_cast<std::size_t>(row - form.rows().begin());
    entered[k] = c.typed;
    const FormCheck check = form.accept(entered);
    if (c.stored) {
      ASSERT_TRUE(check.ok) << c.field << " " << c.typed << ": " << check.message;
      EXPECT_EQ(check.results[k], c.stored) << c.field << " " << c.typed;
    } else {
      EXPECT_FALSE(check.ok) << c.field << " " << c.typed;
      EXPECT_EQ(check.message, c.message) << c.field << " " << c.typed;
      EXPECT_EQ(check.row, static_cast<int>(k));
    }
  }
}

// The form starts with what the list shows, and OK on it gives back the
// stored texts it started from: "None", degrees and choice names included.
TEST(HumanForm, StartingTextsShowHumanAndComeBackStored) {
  DataDefinition def;
  ASSERT_TRUE(LoadTemplate(DEFAULT_TEMPLATE, def).ok);
  for (int t = 0; t < static_cast<int>(def.tables.size()); ++t) {
    const RecordForm stored(def, t, kAddCaption);
    if (stored.empty()) continue;
    RecordForm human = stored;
    human.applyDisplayRules();
    FieldTexts entered = human.shownTexts();
    for (std::size_t k = 0; k < entered.size(); ++k)
      if (!human.rows()[k].isTextBox() && !human.rows()[k].shownOptions.empty() &&
          human.rows()[k].choice >= 0)
        entered[k] = human.rows()[k].shownOptions[static_cast<std::size_t>(human.rows()[k].choice)];
    const FormCheck fromHuman = human.accept(entered);
    const FormCheck fromStored = stored.accept(stored.shownTexts());
    ASSERT_EQ(fromHuman.ok, fromStored.ok) << t << ": " << fromHuman.message;
    EXPECT_EQ(fromHuman.results, fromStored.results) << t;
  }
  const int transponders = 1;
  RecordForm form(def, transponders, kAddCaption);
  form.applyDisplayRules();
  const auto textOf = [&form](const char* name) {
    for (const FormRow& r : form.rows())
      if (r.name == name) return r.text;
    return std::string("?");
  };
  EXPECT_EQ(textOf("Input Stream ID"), "None");
  EXPECT_EQ(textOf("PLS Code"), "None");
  EXPECT_EQ(textOf("T2-MI PID"), "None");
  EXPECT_EQ(textOf("Frequency"), "11362");
}

}  // namespace
}  // namespace tavrenol
