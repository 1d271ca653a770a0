// How a field's text reads to a person who works with channel lists: orbital
// positions in degrees, frequencies in MHz, symbol rates in kS/s, choices by
// their name. The rules go by the field's role and unit, so a template
// without roles shows its texts exactly as stored. Stored texts are the
// codec's texts (see model/FieldCodec.h); the human texts are only shown and
// typed, never saved.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/DataDefinition.h"
#include "model/RecordTree.h"

namespace tavrenol {

// The text a person reads for a field's stored text.
std::string HumanText(const FieldDefinition& field, std::string_view stored);

// The stored text for what a person typed in the human form of the field, or
// nullopt when it does not read as that form (the caller then takes the text
// as typed, so stored texts keep working). A choice's name gives its option
// text; numbers give the stored unit only when they convert exactly.
std::optional<std::string> StoredFromHuman(const FieldDefinition& field, std::string_view typed);

// A list column's heading in the human form: a frequency or symbol rate
// names its shown unit ("Centre Frequency (MHz)") instead of its "(K)" or
// "(M)" mark; any other heading as it is.
std::string HumanHeader(const FieldDefinition& field, std::string_view header);

// True when the field reads differently to a person than it is stored.
bool HasHumanForm(const FieldDefinition& field);

// A record's label for the tree in the human form: a transponder with
// frequency, polarisation and symbol rate roles reads "11494 H 22000";
// any other record its label field's human text.
std::string HumanLabel(const DataDefinition& definition, const RecordNode& record);

}  // namespace tavrenol
