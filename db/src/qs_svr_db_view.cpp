// Placeholder until the view module lands: no view can be created yet, so the
// table never holds one and these are never reached with a real view.
#include "qs_svr_db_view.h"

namespace qs {

void ViewTableInserted(View*, uint16_t) {}
void ViewTableDeleting(View*, QS_DB_ROWID) {}
int32_t ViewRemoveByCondition(View*, QS_DB_CONDITION_FN, void*) { return QS_DB_FAILURE; }
void ViewTableReordered(View*) {}
void ViewTableCleared(View*) {}
int32_t ViewRebuild(View*) { return QS_DB_FAILURE; }
void ViewDestroyWithTable(View*) {}
bool ViewSaveFlag(const View*) { return false; }
const char* ViewName(const View*) { return ""; }
const uint8_t* ViewImage(const View*) { return nullptr; }
uint32_t ViewTotalSize(const View*) { return 0; }
int32_t ViewLoadSection(View*, const uint8_t*, uint32_t) { return QS_DB_ERR_NAME_MISMATCH; }

}  // namespace qs
