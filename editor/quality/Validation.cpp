#include "quality/Validation.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "bridge/ImageBridge.h"
#include "exchange/ValueRange.h"
#include "exchange/workbook/Workbook.h"
#include "model/TextRules.h"
#include "session/PlanServices.h"
#include "session/RecordForm.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

// The library keeps at most 31 characters of a table's name; tables whose
// names agree that far share one library table.
constexpr std::size_t kLibraryNameChars = 31;

bool HasHighBytes(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The largest value the field's bits can carry; 0 when the field stores no
// number at all.
std::uint64_t FieldMaximum(const FieldDefinition& f) {
  if (f.isBitField()) return f.bits >= 32 ? 0xFFFFFFFFull : (std::uint64_t{1} << f.bits) - 1;
  switch (f.size) {
    case 1:
      return 0xFF;
    case 2:
      return 0xFFFF;
    case 4:
      return 0xFFFFFFFFull;
    default:
      return 0;
  }
}

// Reads digits as a value, saturating well above any field's maximum.
std::uint64_t DigitsValue(std::string_view s) {
  std::uint64_t v = 0;
  for (char c : s) {
    v = v * 10 + static_cast<unsigned>(c - '0');
    if (v > (std::uint64_t{1} << 40)) return v;
  }
  return v;
}

// What a field needs checked, worked out once per table.
struct FieldCheck {
  int index = 0;
  const FieldDefinition* field = nullptr;
  bool ranged = false;
  bool choices = false;
  bool number = false;      // a number field without choices
  std::uint64_t scale = 1;  // the unit mark's factor (1 for the key field, written unscaled)
  std::uint64_t maximum = 0;
};

struct TablePlan {
  std::vector<FieldCheck> fields;
  std::vector<int> uniqueFields;
  int library = -1;  // index of the first table sharing this one's library table
  std::uint64_t capacity = 0;
};

class Validator {
 public:
  Validator(const DataDefinition& definition, const RecordTree& tree) : def_(definition), tree_(tree) {
    plans_.resize(static_cast<std::size_t>(std::max(def_.tableCount, 0)));
    for (int t = 0; t < def_.tableCount; ++t) plan(t);
    written_.assign(plans_.size(), 0);
    inTree_.assign(plans_.size(), 0);
    firstLeftOut_.assign(plans_.size(), Position{});
    leftOut_.assign(plans_.size(), LeftOutRecords{});
  }

  std::vector<Problem> run() {
    for (std::size_t e = 0; e < def_.rootTables.size(); ++e) {
      path_.rootEntry = static_cast<int>(e);
      walk(tree_.children(RecordParent(def_.rootTables[e].node)), true);
    }
    capacityProblems();
    imageProblem();
    return std::move(problems_);
  }

 private:
  struct Position {
    const RecordNode* record = nullptr;
    RecordPath path;
  };

  void plan(int t) {
    const TableDefinition& table = def_.tables[static_cast<std::size_t>(t)];
    TablePlan& p = plans_[static_cast<std::size_t>(t)];
    const int key = DataDefinition::chainLevel(t) == 0 ? table.labelField : table.keyField;
    for (int i = 0; i < table.fieldCount; ++i) {
      const FieldDefinition& f = table.fields[static_cast<std::size_t>(i)];
      // Hidden fields are the relation fields, filled afresh on saving.
      if (f.display == 0 || IsRelationField(f.name)) continue;
      FieldCheck c;
      c.index = i;
      c.field = &f;
      c.ranged = f.optionCount() == 1 && !f.options.front().empty();
      c.choices = f.optionCount() >= 2;
      c.number = !f.isText() && !c.choices;
      c.scale = i == key ? 1 : UnitMarkFactor(f.name);
      c.maximum = FieldMaximum(f);
      p.fields.push_back(c);
      if (f.unique != 0) p.uniqueFields.push_back(i);
    }
    p.library = ImageTableOf(def_, t);
    p.capacity = ImageTableCapacity(def_, t);
  }

  // The records of one parent, in the order a save writes them.
  void walk(const RecordList& records, bool parentWritten) {
    if (records.empty()) return;
    const int table = records.front()->table();
    if (!def_.validTable(table)) return;
    const TablePlan& p = plans_[static_cast<std::size_t>(table)];
    uniqueSeen_.assign(p.uniqueFields.size(), {});
    path_.rows.push_back(0);
    for (std::size_t row = 0; row < records.size(); ++row) {
      const RecordNode* r = records[row].get();
      path_.rows.back() = row;
      checkFields(*r, p);
      checkUnique(*r, p);
      const auto lib = static_cast<std::size_t>(p.library);
      ++inTree_[lib];
      const bool written = parentWritten && written_[lib] < p.capacity;
      if (written) {
        ++written_[lib];
      } else {
        if (!firstLeftOut_[lib].record) firstLeftOut_[lib] = {r, path_};
        if (parentWritten) {
          leftOut_[lib].records.push_back(r);
          leftOut_[lib].paths.push_back(path_);
        } else {
          ++leftOut_[lib].withParent;
        }
      }
      if (!r->children().empty()) {
        // The children's uniqueness is checked among themselves.
        std::vector<std::unordered_map<std::string, const RecordNode*>> saved = std::move(uniqueSeen_);
        walk(r->children(), written);
        uniqueSeen_ = std::move(saved);
      }
    }
    path_.rows.pop_back();
  }

  void add(ProblemKind kind, const RecordNode& r, const FieldCheck* c, std::string message) {
    Problem p;
    p.kind = kind;
    p.table = r.table();
    p.tableName = def_.tables[static_cast<std::size_t>(r.table())].name;
    p.record = &r;
    p.path = path_;
    p.label = tree_.label(&r);
    if (c) {
      p.field = c->index;
      p.fieldName = c->field->name;
      p.text = r.texts()[static_cast<std::size_t>(c->index)];
    }
    p.message = std::move(message);
    problems_.push_back(std::move(p));
  }

  void checkFields(const RecordNode& r, const TablePlan& p) {
    const FieldTexts& texts = r.texts();
    for (const FieldCheck& c : p.fields) {
      if (static_cast<std::size_t>(c.index) >= texts.size()) {
        add(ProblemKind::Empty, r, nullptr,
            FillText(TR_TEXT("Quality", "has no text for \"%1\""), {c.field->name}));
        continue;
      }
      const std::string& text = texts[static_cast<std::size_t>(c.index)];
      const FieldDefinition& f = *c.field;
      if (text.empty()) {
        // A field the template itself starts empty may stay so.
        if (!f.defaultText.empty()) add(ProblemKind::Empty, r, &c, TR_TEXT("Quality", "is empty"));
        continue;
      }
      if (f.isText()) {
        const std::size_t bytes = HasHighBytes(text) ? SanitizeUtf8(text).size() : text.size();
        if (bytes > static_cast<std::size_t>(std::max(f.size, 0))) {
          add(ProblemKind::TextTooLong, r, &c,
              FillText(TR_TEXT("Quality", "is %1 bytes long; only %2 are saved"),
                       {std::to_string(bytes), std::to_string(f.size)}));
          continue;
        }
      }
      if (c.ranged && !IsValueInRange(text, f.options.front())) {
        add(ProblemKind::OutOfRange, r, &c,
            FillText(TR_TEXT("Quality", "\"%1\" is outside %2"), {text, f.options.front()}));
        continue;
      }
      if (c.choices) {
        if (std::find(f.options.begin(), f.options.end(), text) != f.options.end()) continue;
        // A value no choice names (a number the box itself wrote) is kept as
        // it is, as long as the field can hold it.
        if (!f.isText() && AllDigits(text) && DigitsValue(text) <= c.maximum) continue;
        add(ProblemKind::NotAnOption, r, &c,
            FillText(TR_TEXT("Quality", "\"%1\" is not one of its choices"), {text}));
        continue;
      }
      if (c.number && c.maximum > 0) {
        if (!AllDigits(text)) {
          add(ProblemKind::NotANumber, r, &c, FillText(TR_TEXT("Quality", "\"%1\" is not a number"), {text}));
        } else if (DigitsValue(text) * c.scale > c.maximum) {
          add(ProblemKind::NotANumber, r, &c,
              FillText(TR_TEXT("Quality", "\"%1\" does not fit the field (at most %2)"),
                       {text, std::to_string(c.maximum / c.scale)}));
        }
      }
    }
  }

  void checkUnique(const RecordNode& r, const TablePlan& p) {
    for (std::size_t u = 0; u < p.uniqueFields.size(); ++u) {
      const auto i = static_cast<std::size_t>(p.uniqueFields[u]);
      if (i >= r.texts().size() || r.texts()[i].empty()) continue;
      const auto [it, fresh] = uniqueSeen_[u].try_emplace(LowerAscii(r.texts()[i]), &r);
      if (fresh) continue;
      const FieldCheck* c = nullptr;
      for (const FieldCheck& fc : p.fields)
        if (fc.index == static_cast<int>(i)) c = &fc;
      add(ProblemKind::UniqueRepeated, r, c,
          FillText(TR_TEXT("Quality", "repeats the record \"%1\""), {tree_.label(it->second)}));
    }
  }

  void capacityProblems() {
    for (std::size_t lib = 0; lib < plans_.size(); ++lib) {
      const Position& first = firstLeftOut_[lib];
      if (!first.record || written_[lib] >= inTree_[lib]) continue;
      // Only the table that ran out of room: records left out because their
      // parent was are its problem's consequence, not a problem of their own.
      if (written_[lib] < plans_[lib].capacity) continue;
      Problem p;
      p.kind = ProblemKind::TooManyRecords;
      p.table = first.record->table();
      p.tableName = def_.tables[lib].name;
      p.record = first.record;
      p.path = first.path;
      p.label = tree_.label(first.record);
      p.message = FillText(
          TR_TEXT(
              "Quality",
              "the table holds %1 records but has room for %2: %3 of them (and their children) are left out"),
          {std::to_string(inTree_[lib]), std::to_string(plans_[lib].capacity),
           std::to_string(inTree_[lib] - written_[lib])});
      problems_.push_back(std::move(p));
    }
  }

  void imageProblem() {
    const std::uint64_t size = SavedImageSize(def_, tree_).value_or(0);
    if (size <= def_.maxImageSize) return;
    Problem p;
    p.kind = ProblemKind::ImageTooLarge;
    p.message = FillText(TR_TEXT("Quality", "the image would take about %1 bytes; the template allows %2"),
                         {std::to_string(size), std::to_string(def_.maxImageSize)});
    problems_.push_back(std::move(p));
  }

 public:
  std::vector<LeftOutRecords> leftOut() {
    std::vector<LeftOutRecords> out;
    for (std::size_t lib = 0; lib < plans_.size(); ++lib) {
      LeftOutRecords& l = leftOut_[lib];
      if (l.total() == 0) continue;
      l.table = static_cast<int>(lib);
      l.tableName = def_.tables[lib].name;
      l.capacity = plans_[lib].capacity;
      l.inTree = inTree_[lib];
      out.push_back(std::move(l));
    }
    return out;
  }

 private:
  const DataDefinition& def_;
  const RecordTree& tree_;
  std::vector<TablePlan> plans_;
  std::vector<std::uint64_t> written_;
  std::vector<std::uint64_t> inTree_;
  std::vector<Position> firstLeftOut_;
  std::vector<LeftOutRecords> leftOut_;
  std::vector<std::unordered_map<std::string, const RecordNode*>> uniqueSeen_;
  RecordPath path_;
  std::vector<Problem> problems_;
};

}  // namespace

int ImageTableOf(const DataDefinition& definition, int table) {
  if (!definition.validTable(table)) return table;
  const std::string_view name =
      std::string_view(definition.tables[static_cast<std::size_t>(table)].name).substr(0, kLibraryNameChars);
  for (int other = 0; other < table; ++other)
    if (std::string_view(definition.tables[static_cast<std::size_t>(other)].name)
            .substr(0, kLibraryNameChars) == name)
      return other;
  return table;
}

std::uint64_t ImageTableCapacity(const DataDefinition& definition, int table) {
  const int image = ImageTableOf(definition, table);
  if (!definition.validTable(image)) return 0;
  // The library keeps a table's capacity in 16 bits.
  return static_cast<std::uint16_t>(definition.tables[static_cast<std::size_t>(image)].maxRecords);
}

RecordPath PathOf(const RecordTree& tree, const RecordNode* record) {
  RecordPath path;
  if (!record) return path;
  std::vector<std::size_t> rows;
  const RecordNode* r = record;
  for (; r; r = r->parentRecord()) {
    const long row = tree.rowOf(r);
    if (row < 0) return path;
    rows.push_back(static_cast<std::size_t>(row));
    if (!r->parentRecord()) break;
  }
  const std::vector<RootTableEntry>& roots = tree.definition().rootTables;
  for (std::size_t e = 0; e < roots.size(); ++e) {
    if (roots[e].node == r->rootNode()) {
      path.rootEntry = static_cast<int>(e);
      path.rows.assign(rows.rbegin(), rows.rend());
      return path;
    }
  }
  return path;
}

RecordNode* RecordAt(const RecordTree& tree, const RecordPath& path) {
  const std::vector<RootTableEntry>& roots = tree.definition().rootTables;
  if (!path.valid() || !tree.attached() || static_cast<std::size_t>(path.rootEntry) >= roots.size())
    return nullptr;
  RecordParent parent(roots[static_cast<std::size_t>(path.rootEntry)].node);
  RecordNode* found = nullptr;
  for (const std::size_t row : path.rows) {
    const RecordList& list = tree.children(parent);
    if (row >= list.size()) return nullptr;
    found = list[row].get();
    parent = RecordParent(found);
  }
  return found;
}

std::string FormatProblem(const Problem& p) {
  std::string line = p.table < 0 ? std::string("Database") : p.tableName;
  if (p.record) line += " \"" + p.label + "\"";
  if (!p.fieldName.empty()) line += ", " + p.fieldName;
  return line + ": " + p.message;
}

std::vector<Problem> Validate(const DataDefinition& definition, const RecordTree& tree) {
  if (!tree.attached()) return {};
  return Validator(definition, tree).run();
}

std::vector<Problem> NumberProblems(const DataDefinition& definition, const RecordTree& tree) {
  std::vector<Problem> problems;
  if (!tree.attached()) return problems;
  const auto add = [&](const PlanService& s, ProblemKind kind, std::string message) {
    Problem p;
    p.kind = kind;
    p.table = s.record->table();
    p.tableName = definition.tables[static_cast<std::size_t>(p.table)].name;
    p.record = s.record;
    p.path = PathOf(tree, s.record);
    p.label = tree.label(s.record);
    p.field = PlanFieldsOf(definition, p.table).number;
    p.fieldName = definition.tables[static_cast<std::size_t>(p.table)].fields[static_cast<std::size_t>(p.field)].name;
    p.text = s.record->texts()[static_cast<std::size_t>(p.field)];
    p.message = std::move(message);
    p.warning = kind == ProblemKind::NumberMissing;
    problems.push_back(std::move(p));
  };
  for (const DeliveryFamily f : {DeliveryFamily::Satellite, DeliveryFamily::Terrestrial, DeliveryFamily::Cable}) {
    PlanScope scope;
    scope.family = f;
    std::unordered_map<int, const PlanService*> holder;
    const std::vector<PlanService> services = CollectServices(definition, tree, scope);
    for (const PlanService& s : services) {
      if (!s.visible() || PlanFieldsOf(definition, s.record->table()).number < 0) continue;
      if (s.number > 0) {
        const auto [it, fresh] = holder.try_emplace(s.number, &s);
        if (!fresh)
          add(s, ProblemKind::NumberRepeated,
              FillText(TR_TEXT("Quality", "number %1 is also \"%2\"'s"),
                       {std::to_string(s.number), tree.label(it->second->record)}));
        continue;
      }
      const ServiceKind kind = KindOfServiceType(s.serviceType);
      if (kind == ServiceKind::TV || kind == ServiceKind::Radio)
        add(s, ProblemKind::NumberMissing, TR_TEXT("Quality", "warning: a visible service without a number"));
    }
  }
  return problems;
}

std::vector<LeftOutRecords> RecordsLeftOut(const DataDefinition& definition, const RecordTree& tree) {
  if (!tree.attached()) return {};
  Validator v(definition, tree);
  v.run();
  return v.leftOut();
}

std::vector<Problem> ReadBackProblems(const DataDefinition& definition, const RecordTree& tree) {
  std::vector<Problem> problems;
  for (const MergedRow& m : FindMergedRows(definition, tree)) {
    Problem p;
    p.kind = ProblemKind::MergedOnReadBack;
    p.table = m.record->table();
    p.tableName = definition.tables[static_cast<std::size_t>(p.table)].name;
    p.record = m.record;
    p.path = PathOf(tree, m.record);
    p.label = tree.label(m.record);
    // The worksheet's name is the workbook's own, not translated.
    const std::string row = std::to_string(m.row);
    const std::string sheet = kWorkbookSheetNames[m.sheet];
    if (m.noValue && !m.into)
      p.message = FillText(
          TR_TEXT("Quality",
                  "row %1 of the worksheet \"%2\" holds no value for it; a workbook does not read it back"),
          {row, sheet});
    else if (m.noValue)
      p.message =
          FillText(TR_TEXT("Quality",
                           "row %1 of the worksheet \"%2\" holds no value for it; a workbook reads it back "
                           "as part of \"%3\" (row %4)"),
                   {row, sheet, tree.label(m.into), std::to_string(m.intoRow)});
    else if (m.into)
      // A row of a record above can stand before it at its level, with no record of its own there.
      p.message =
          FillText(TR_TEXT("Quality",
                           "row %1 of the worksheet \"%2\" repeats row %3 (\"%4\") in every column; a "
                           "workbook reads the two back as one record"),
                   {row, sheet, std::to_string(m.intoRow), tree.label(m.into)});
    else
      p.message =
          FillText(TR_TEXT("Quality",
                           "row %1 of the worksheet \"%2\" repeats row %3 in every column; a workbook "
                           "reads the two back as one record"),
                   {row, sheet, std::to_string(m.intoRow)});
    problems.push_back(std::move(p));
  }
  return problems;
}

std::uint64_t EstimateImageSize(const DataDefinition& definition, const RecordTree& tree) {
  if (!tree.attached()) return 0;
  return SavedImageSize(definition, tree).value_or(0);
}

}  // namespace tavrenol
