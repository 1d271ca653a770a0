// Entry points whose readers and writers are not written yet: each says so
// and changes nothing.
#include "exchange/Exchange.h"

namespace tavrenol {
namespace {

ImportResult NotAvailable(const char* what) {
  ImportResult r;
  r.end = ImportResult::End::Stopped;
  r.message = std::string(what) + " is not available yet";
  return r;
}

}  // namespace

ImportResult ImportWorkbook(const DataDefinition&, RecordTree&, const std::string&) {
  return NotAvailable("Importing workbooks");
}

ExportResult ExportWorkbook(const DataDefinition&, const RecordTree&, const std::string&) {
  return {false, "Exporting workbooks is not available yet"};
}

}  // namespace tavrenol
