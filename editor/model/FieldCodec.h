// Turns a record's bytes into the texts the editor shows, and back, driven by
// the table's field definitions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/DataDefinition.h"
#include "translation/Texts.h"

namespace tavrenol {

// One text per field of a table, in field order, UTF-8.
using FieldTexts = std::vector<std::string>;
using ShowMessage = std::function<void(const std::string&)>;

inline constexpr const char* kMsgInvalidTransformParameter =
    TR_TEXT_NOOP("Model", "Invalid parameter for transforming data format!");

// Decodes the record in buffer (length bytes; bytes beyond length read as
// zero) into one text per field. Returns 1, or 0 with no texts when buffer is
// null or table is not a defined table.
int DecodeRecord(const DataDefinition& definition, int table, const std::uint8_t* buffer, std::size_t length,
                 FieldTexts& texts);

// Encodes texts into buffer, which must hold kMaxRecordLength bytes (they are
// zeroed first). keyField is the field whose text is written unchanged (no
// unit scaling, no colon rule). Returns the bytes written: exactly the
// table's recordLength for a record that fits, -1 when the number of texts
// differs from the table's fields. Without texts or buffer it shows
// kMsgInvalidTransformParameter and returns 0.
int EncodeRecord(const DataDefinition& definition, int table, const FieldTexts* texts, int keyField,
                 std::uint8_t* buffer, const ShowMessage& showMessage = {});

// The choice of a choice field whose value (the part after its first colon)
// is value, ignoring case and blanks around both; the first such choice, as
// a decoded record finds it. nullptr when none is, or the field has no
// choices.
const std::string* ChoiceWithValue(const FieldDefinition& field, std::string_view value);

// The text a field starts with in a record the editor makes (an import, an
// added record): a number field with choices holds the choice its default
// names by value, as the form shows it and a reopened image decodes it; any
// other field (a text field decodes to what it stores), or a default no
// choice holds, its default as written.
std::string StartingText(const FieldDefinition& field);

}  // namespace tavrenol
