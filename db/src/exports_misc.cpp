#include "qs_svr_db.h"

int nQuellstore = 0;

int fnQuellstore(void) {
  return 42;
}

CQuellstore::CQuellstore() = default;

CQuellstore& CQuellstore::operator=(const CQuellstore&) {
  return *this;
}
