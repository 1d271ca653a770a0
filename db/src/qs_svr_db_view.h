// What tables and table blocks need from views. A view's whole object is kept
// as its exact section image (type 5). Each hook applies the view's own rules
// (auto flag, filter, fullness) for the table event it is named after.
#pragma once

#include <cstdint>

#include "qs_svr_db.h"

namespace qs {

struct View;

// Table events, called for every attached view in attach order.
void ViewTableInserted(View* view, uint16_t position);        // auto views: append if the filter admits
void ViewTableDeleting(View* view, QS_DB_ROWID rowId);        // auto views: drop r's entry, lower later positions
int32_t ViewRemoveByCondition(View* view, QS_DB_CONDITION_FN fn, void* user);  // every view
void ViewTableReordered(View* view);                          // auto views: rebuild
void ViewTableCleared(View* view);                            // auto views: empty
int32_t ViewRebuild(View* view);                              // any view (UpdateAllView)
void ViewDestroyWithTable(View* view);                        // unregister and free; table drops it from its list

// Table block.
bool ViewSaveFlag(const View* view);
const char* ViewName(const View* view);
const uint8_t* ViewImage(const View* view);
uint32_t ViewTotalSize(const View* view);
// Offers a saved type-5 section: 0 accepted; 0x20008 another view's (printed); 0x2000C, 0x20009 refused.
int32_t ViewLoadSection(View* view, const uint8_t* section, uint32_t size);

}  // namespace qs
