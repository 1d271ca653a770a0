#include "session/RecordForm.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <utility>

#include "exchange/ValueRange.h"
#include "model/DisplayRules.h"
#include "model/TextRules.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// The option whose value (the part after the first ":") matches the default;
// the last such option wins, an option without ":" never does.
int PreselectedOption(const std::vector<std::string>& options, std::string_view defaultText) {
  int selected = -1;
  for (std::size_t i = 0; i < options.size(); ++i) {
    const std::size_t colon = options[i].find(':');
    if (colon == std::string::npos) continue;
    if (EqualsIgnoringCase(Trimmed(std::string_view(options[i]).substr(colon + 1)), defaultText))
      selected = static_cast<int>(i);
  }
  return selected;
}

// The first option beginning with text, searched from the second option to
// the last and then the first, as the drop-down list's own search runs.
int OptionBeginningWith(const std::vector<std::string>& options, std::string_view text) {
  const std::size_t n = options.size();
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = (k + 1) % n;
    if (StartsWithNoCase(options[i], text)) return static_cast<int>(i);
  }
  return -1;
}

std::string Format(const char* pattern, std::string_view a, std::string_view b = {}) {
  std::string out;
  int used = 0;
  for (const char* p = pattern; *p; ++p) {
    if (p[0] == '%' && p[1] == 's') {
      out += used++ == 0 ? a : b;
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

}  // namespace

std::string FormRow::shownText() const {
  if (isTextBox()) return text;
  if (choice < 0 || choice >= static_cast<int>(options.size())) return {};
  return options[static_cast<std::size_t>(choice)];
}

std::string DropLeadingZeros(std::string_view text) {
  std::string current(text);
  for (;;) {
    const std::string_view t = Trimmed(current);
    if (t.empty() || t == "0" || t.front() != '0') return current;
    current = std::string(t.substr(1));
  }
}

bool IsRelationField(std::string_view name) {
  return EqualsIgnoringCase(name, "ProgramRow ID") || EqualsIgnoringCase(name, "MultiplexRow ID") ||
         EqualsIgnoringCase(name, "DeliveryRow ID");
}

RecordForm::RecordForm(const DataDefinition& definition, int table, std::string caption,
                       const FieldTexts& starting)
    : caption_(std::move(caption)), table_(table) {
  const TableDefinition* t = definition.table(table);
  if (!t) return;
  for (std::size_t j = 0; j < t->fields.size(); ++j) {
    const FieldDefinition& f = t->fields[j];
    if (f.display == 0) continue;
    FormRow row;
    row.field = static_cast<int>(j);
    row.labelId = LabelControlId(row.field);
    row.editorId = EditorControlId(row.field);
    row.name = f.name;
    row.label = f.name;
    row.definition = f;
    row.digitsOnly = !f.isText();
    row.enabled = !IsRelationField(f.name);
    if (f.optionCount() >= 2) {
      row.kind = FormEditorKind::Choice;
      row.options = f.options;
      row.defaultText = std::string(Trimmed(f.defaultText));
      row.choice = PreselectedOption(row.options, row.defaultText);
    } else {
      row.kind = f.optionCount() == 1 ? FormEditorKind::RangeEntry : FormEditorKind::FreeEntry;
      if (row.kind == FormEditorKind::RangeEntry) row.rangeText = f.options.front();
      row.defaultText = f.defaultText;
      row.text = DropLeadingZeros(f.defaultText);
    }
    rows_.push_back(std::move(row));
  }
  if (starting.size() != rows_.size()) return;
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    FormRow& row = rows_[k];
    if (row.isTextBox()) {
      row.text = DropLeadingZeros(starting[k]);
    } else if (const int i = OptionBeginningWith(row.options, starting[k]); i >= 0) {
      row.choice = i;
    }
  }
}

FieldTexts RecordForm::shownTexts() const {
  FieldTexts out;
  out.reserve(rows_.size());
  for (const FormRow& row : rows_) out.push_back(row.shownText());
  return out;
}

void RecordForm::applyDisplayRules() {
  for (FormRow& row : rows_) {
    row.label = HumanHeader(row.definition, row.name);
    if (!HasHumanForm(row.definition)) continue;
    if (!row.isTextBox()) {
      row.shownOptions.clear();
      for (const std::string& option : row.options)
        row.shownOptions.push_back(HumanText(row.definition, option));
      continue;
    }
    row.human = true;
    row.text = HumanText(row.definition, row.text);
    row.shownRange = HumanRange(row.definition, row.rangeText);
  }
}

FormCheck RecordForm::accept(const FieldTexts& entered) const {
  FormCheck check;
  const auto fail = [&check](std::string message) {
    check.message = std::move(message);
    check.results.clear();
    return check;
  };
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    const FormRow& row = rows_[k];
    std::string text = k < entered.size() ? entered[k] : std::string();
    check.row = static_cast<int>(k);
    if (text.empty()) return fail(Format(TR_TEXT("Session", "The \"%s\" can not be empty!"), row.label));
    if (row.human) {
      // Only the shown unit reads: "250" in degrees is no longitude, and
      // never 25.0 degrees in stored tenths.
      const std::optional<std::string> stored = StoredFromHuman(row.definition, text);
      const bool inside = stored && (row.kind == FormEditorKind::RangeEntry && !row.rangeText.empty()
                                         ? IsValueInRange(*stored, row.rangeText)
                                         : ReadUnsigned64(*stored) <= TextCapacity(row.definition));
      if (!inside)
        return fail(Format(TR_TEXT("Session", "The \"%s\" must be %s!"), row.label, row.shownRange));
      check.results.push_back(*stored);
      continue;
    }
    if (row.kind == FormEditorKind::Choice && !row.shownOptions.empty()) {
      // A choice's shown name stands for its option.
      const auto shown = std::find(row.shownOptions.begin(), row.shownOptions.end(), text);
      if (shown != row.shownOptions.end() &&
          std::find(row.options.begin(), row.options.end(), text) == row.options.end())
        text = row.options[static_cast<std::size_t>(shown - row.shownOptions.begin())];
    }
    // An empty range leaves the entry unchecked.
    if (row.kind == FormEditorKind::RangeEntry && !row.rangeText.empty() &&
        !IsValueInRange(text, row.rangeText)) {
      return fail(Format(TR_TEXT("Session", "The \"%s\" must be %s!"), row.label, row.rangeText));
    }
    check.results.push_back(text);
  }
  check.ok = true;
  check.row = -1;
  return check;
}

std::optional<std::string> FindUniqueClash(const DataDefinition& definition, const RecordTree& tree,
                                           int table, RecordParent parent, const FieldTexts& results,
                                           const RecordNode* except) {
  const TableDefinition* t = definition.table(table);
  if (!t) return std::nullopt;
  std::size_t shown = 0;
  for (std::size_t j = 0; j < t->fields.size(); ++j) {
    const FieldDefinition& f = t->fields[j];
    if (f.display == 0) continue;
    const std::size_t result = shown++;
    if (f.unique == 0 || result >= results.size()) continue;
    for (const std::unique_ptr<RecordNode>& other : tree.children(parent)) {
      if (other.get() == except || other->table() != table) continue;
      if (j < other->texts().size() && EqualsIgnoringCase(other->texts()[j], results[result])) return f.name;
    }
  }
  return std::nullopt;
}

std::optional<std::string> FindUniqueClashAmong(const DataDefinition& definition, const RecordTree& tree,
                                                int table, RecordParent parent,
                                                const std::vector<const RecordNode*>& arriving) {
  const TableDefinition* t = definition.table(table);
  if (!t) return std::nullopt;
  const auto folded = [](const std::string& text) { return LowerAscii(text); };
  for (std::size_t j = 0; j < t->fields.size(); ++j) {
    const FieldDefinition& f = t->fields[j];
    if (f.display == 0 || f.unique == 0) continue;
    // Folded texts seen so far: a set keeps a paste of thousands linear.
    std::unordered_set<std::string> seen;
    for (const std::unique_ptr<RecordNode>& other : tree.children(parent))
      if (other->table() == table && j < other->texts().size()) seen.insert(folded(other->texts()[j]));
    for (const RecordNode* r : arriving) {
      if (j >= r->texts().size()) continue;
      if (!seen.insert(folded(r->texts()[j])).second) return f.name;
    }
  }
  return std::nullopt;
}

int FormLayout::ColumnWidthFor(int widestText) {
  return std::max(kMinTextWidth, widestText) + kWidthPadding;
}

}  // namespace tavrenol
