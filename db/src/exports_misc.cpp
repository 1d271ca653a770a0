// Exports the library carries without using them: callers only link against
// them. They do no work, so they take no part in the start check or the entry
// every other export goes through.
#include "qs_svr_db.h"

int nQuellstore = 0;

int fnQuellstore(void) {
  return 42;
}

CQuellstore::CQuellstore() = default;

CQuellstore& CQuellstore::operator=(const CQuellstore&) {
  return *this;
}
