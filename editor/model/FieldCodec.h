// Turns a record's bytes into the texts the editor shows, and back, driven by
// the table's field definitions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/DataDefinition.h"

namespace tavrenol {

// One text per field of a table, in field order, UTF-8.
using FieldTexts = std::vector<std::string>;
using ShowMessage = std::function<void(const std::string&)>;

inline constexpr const char* kMsgInvalidTransformParameter =
    "Invalid parameter for transforming data format!";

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

}  // namespace tavrenol
