// The record form without a window: which rows a table's form has, what its
// editors start with, how it is laid out, and the checks of its OK button.
// The window's dialog shows a RecordForm and hands the entered texts back to
// it; tests and other hosts drive the same rules without a window.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/DataDefinition.h"
#include "model/FieldCodec.h"
#include "model/Outcome.h"
#include "model/RecordTree.h"
#include "translation/Texts.h"

namespace tavrenol {

inline constexpr const char* kAddCaption = TR_TEXT_NOOP("Session", "Add Information");
inline constexpr const char* kModifyCaption = TR_TEXT_NOOP("Session", "Modify Information");
inline constexpr const char* kFormErrorCaption = TR_TEXT_NOOP("Session", "Error");

// Control numbers: the label of field j is kFirstFormControl + 2j, its editor
// the next number; hidden fields leave their two numbers free.
inline constexpr int kFirstFormControl = 54321;
inline constexpr int LabelControlId(int field) {
  return kFirstFormControl + 2 * field;
}
inline constexpr int EditorControlId(int field) {
  return kFirstFormControl + 2 * field + 1;
}

enum class FormEditorKind {
  FreeEntry,   // text box, no option text
  RangeEntry,  // text box checked against the field's one option, "min-max"
  Choice,      // drop-down list of the field's options, not typed into
};

struct FormRow {
  int field = 0;  // index among all the table's fields
  int labelId = 0;
  int editorId = 0;
  std::string name;            // the field name
  std::string label;           // the label shown: the name, or with display rules its shown unit
  FieldDefinition definition;  // for showing its texts the way a person reads them
  FormEditorKind kind = FormEditorKind::FreeEntry;
  bool digitsOnly = false;           // text boxes of number fields take digits only
  bool enabled = true;               // relation fields are shown but not editable
  std::string rangeText;             // RangeEntry: the range "min-max"
  std::vector<std::string> options;  // Choice: every option text, in order
  std::string defaultText;           // trimmed for a choice
  std::string text;                  // a text box's starting text
  int choice = -1;                   // a choice's selected option, -1 for none
  // With display rules: the box shows and reads the field's human form
  // (degrees, MHz, "None"), and the choice shows options by their names.
  bool human = false;
  std::vector<std::string> shownOptions;  // Choice: what the list shows, in option order
  std::string shownRange;                 // human: the range a message quotes, in the shown unit

  bool isTextBox() const { return kind != FormEditorKind::Choice; }
  // What OK reads from the editor as it starts: the box's text, or the
  // selected option text (empty when nothing is selected).
  std::string shownText() const;
};

// What OK found: on success the result texts, one per row; otherwise the
// message to show (caption kFormErrorCaption, error icon) and the row at fault.
struct FormCheck : Outcome {
  FieldTexts results;
  int row = -1;
};

class RecordForm {
 public:
  // Builds the rows of table's shown fields. starting is used only when it
  // holds exactly one text per row.
  RecordForm(const DataDefinition& definition, int table, std::string caption,
             const FieldTexts& starting = {});

  const std::string& caption() const { return caption_; }
  int table() const { return table_; }
  const std::vector<FormRow>& rows() const { return rows_; }
  // A table without shown fields has no form: it closes as if cancelled.
  bool empty() const { return rows_.empty(); }

  // The texts the form shows before anyone types, one per row.
  FieldTexts shownTexts() const;

  // Shows the form as the display rules read it: labels name the shown
  // unit, boxes hold the human texts and OK reads what is typed in the shown
  // unit only (a stored text typed as it is no longer reads as itself).
  void applyDisplayRules();

  // The OK button over the entered texts, one per row in row order (the
  // selected option text for a choice, empty when none). Texts are checked
  // untrimmed; only the first failing row is reported. A human row reads its
  // text in the shown unit and refuses what does not read so, or what lies
  // outside its range or its field's capacity; the results are stored texts.
  FormCheck accept(const FieldTexts& entered) const;

 private:
  std::string caption_;
  int table_ = -1;
  std::vector<FormRow> rows_;
};

// The leading-zero rule of the form's text boxes, applied until it no longer
// changes the text: a text whose trimmed form starts with "0" but is not "0"
// loses that zero (and its surrounding white space); any other text is kept
// exactly as typed. "007" gives "7", "00" gives "0", " 0 " stays.
std::string DropLeadingZeros(std::string_view text);

// Fields whose texts the editor never lets the person change: the row ids
// and parent links, filled afresh when the database is saved.
bool IsRelationField(std::string_view name);

// The uniqueness check after OK: the records under parent (all of one table)
// must not hold, without regard to case, the result text of any unique shown
// field. except is the record being modified (nullptr when adding). Returns the
// name of the first clashing field, or nothing when the texts are unique.
std::optional<std::string> FindUniqueClash(const DataDefinition& definition, const RecordTree& tree,
                                           int table, RecordParent parent, const FieldTexts& results,
                                           const RecordNode* except);

// The same rule for whole records arriving under parent (pasted, or moved
// there from another parent): each arriving record, in order, against
// parent's records and the arriving records before it, field by field in
// field order. Returns the name of the first clashing field.
std::optional<std::string> FindUniqueClashAmong(const DataDefinition& definition, const RecordTree& tree,
                                                int table, RecordParent parent,
                                                const std::vector<const RecordNode*>& arriving);

// The form's geometry in pixels for n rows and a column width w (the widest
// label, default or option text, at least 70, plus 22).
struct FormLayout {
  static constexpr int kRowHeight = 22;
  static constexpr int kButtonWidth = 70;
  static constexpr int kButtonHeight = 22;
  static constexpr int kMinTextWidth = 70;
  static constexpr int kWidthPadding = 22;

  int rows = 0;
  int columnWidth = kMinTextWidth + kWidthPadding;

  // The column width for the widest measured text.
  static int ColumnWidthFor(int widestText);
  // Space between rows: 11 up to ten rows, none beyond.
  int gap() const { return rows <= 10 ? 11 : 0; }
  int pitch() const { return kRowHeight + gap(); }
  int rowTop(int row) const { return 11 + row * pitch(); }
  int labelLeft() const { return 16; }
  int textBoxLeft() const { return columnWidth + 32; }
  int textBoxRight() const { return 2 * columnWidth + 32; }
  int choiceLeft() const { return columnWidth + 31; }
  int choiceRight() const { return 2 * columnWidth + 34; }
  // The drop-down part reaches this far below a choice's row.
  static constexpr int kDropDownExtent = 88;
  int clientWidth() const { return 2 * columnWidth + 48; }
  int clientHeight() const { return pitch() * rows - gap() + 55; }
  static int OkLeft(int clientWidth) { return (clientWidth - 140) / 3; }
  static int CancelLeft(int clientWidth) { return 2 * ((clientWidth - 140) / 3) + 70; }
  static int ButtonTop(int clientHeight) { return clientHeight - 33; }
};

}  // namespace tavrenol
