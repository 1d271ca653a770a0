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

ImportResult ImportIniSatelliteList(const DataDefinition&, RecordTree&, const std::string&) {
  return NotAvailable("Importing INI satellite lists");
}

ImportResult ImportXmlSatelliteList(const DataDefinition&, RecordTree&, const std::string&) {
  return NotAvailable("Importing XML satellite lists");
}

}  // namespace tavrenol
