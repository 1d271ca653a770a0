// How a field's text reads to a person who works with channel lists: orbital
// positions in degrees, frequencies in MHz, symbol rates in kS/s, choices by
// their name. The rules go by the field's role and unit, so a template
// without roles shows its texts exactly as stored. Stored texts are the
// codec's texts (see model/FieldCodec.h); the human texts are only shown and
// typed, never saved.
#pragma once

#include <cstdint>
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

// A text the template supplies (a heading, a label, a choice's or an outline
// node's name) as the person's language shows it: its translation in the
// "Template" context when one is installed, otherwise as the template writes
// it. Only what is shown changes; stored texts stay the template's own.
std::string ShownTemplateText(std::string_view text);

// A list column's heading in the human form: a frequency or symbol rate
// names its shown unit ("Centre Frequency (MHz)") instead of its "(K)" or
// "(M)" mark; the heading itself as the template's translation shows it.
std::string HumanHeader(const FieldDefinition& field, std::string_view header);

// True when the field reads differently to a person than it is stored.
bool HasHumanForm(const FieldDefinition& field);

// The stored value that means "none" for a field's role (a stream id of 256,
// a PLS code of 262144, the null PID 8191), shown and typed as "None".
std::optional<std::uint64_t> NoneValue(const FieldDefinition& field);

// A range of stored texts ("min-max", as a field's single option holds it)
// in the form a person reads: "2000-22000" for a frequency in kHz shown in
// MHz, "0-255 or None" for a stream id. Without a range of its own a number
// with a human form reads its field's capacity. Empty when there is no range.
std::string HumanRange(const FieldDefinition& field, std::string_view storedRange);

// The largest value a number field's text can hold so that the stored
// number neither overflows its bytes or bits nor its unit mark's scaling.
std::uint64_t TextCapacity(const FieldDefinition& field);

// A record's label for the tree in the human form: a transponder with
// frequency, polarisation and symbol rate roles reads "11494 H 22000";
// any other record its label field's human text.
std::string HumanLabel(const DataDefinition& definition, const RecordNode& record);

}  // namespace tavrenol
