// Which record fields each broadcast format holds: a file of the format read
// into records, written again and read back gives these fields unchanged.
// The export names every other field whose records it would lose, and the
// round-trip tests compare exactly these fields.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "exchange/broadcast/BroadcastImport.h"

namespace tavrenol {

// How a format keeps a role's value.
enum class FieldKeeping {
  Lost,     // the format has no place for it
  Held,     // written and read back as it is
  Derived,  // not written, but the import gives it again from what is
};

// family matters where a format's lines differ by delivery system (zap).
FieldKeeping KeepingOf(BroadcastFormat format, DeliveryFamily family, FieldRole role);

// A field, or a kind of record, whose values an export loses, and on how
// many records.
struct NotKept {
  std::string what;  // the field's label, or a kind of record
  std::size_t records = 0;
};

// The fields of family's records that format loses: per field of the
// chain's tables with a label shown (the delivery record's name included),
// the records whose value differs from the template's default (or, for a
// derived role, from what the import would give it again). A format that
// holds no service names the services once.
std::vector<NotKept> FieldsNotKept(const DataDefinition& definition, const RecordTree& tree,
                                   DeliveryFamily family, BroadcastFormat format);

// What a list gives that the template has no field for, per kind of value,
// with the transponders or services that give it: tuning values (other
// than "auto" and "none") of a chain whose transponder table lacks the
// role, service values whose role the service table lacks, and what no
// template holds (audio languages, audio PIDs past the first, CA ids past
// the scrambled flag).
std::vector<NotKept> ListValuesNotKept(const DataDefinition& definition, const BroadcastList& list);

// "Teletext PID (120 records), transponders without services (2)".
std::string DescribeNotKept(const std::vector<NotKept>& notKept);

}  // namespace tavrenol
