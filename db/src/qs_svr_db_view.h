// What tables and table blocks need from views. A view's whole object is kept
// as its exact section image (type 5). Each hook applies the view's own rules
// (auto flag, filter, fullness) for the table event it is named after.
#pragma once

#include <cstdint>
#include <memory>

#include "qs_svr_db.h"
#include "qs_svr_db_format.h"

namespace qs {

struct Table;

// A view: its section image (layout in qs_svr_db_format.h) plus the live pointers that the image only
// mirrors as 4-byte address fields.
struct View {
  std::unique_ptr<uint8_t[]> image;      // TotalSize() bytes
  std::unique_ptr<uint16_t[]> scratch;   // table's max records + 1, for removals by condition
  std::unique_ptr<uint16_t[]> snapshot;  // entries saved by ModifyEnter
  uint16_t snapshotCount = 0;
  bool editing = false;
  Table* table = nullptr;
  QS_DB_COMPARE_FN compare = nullptr;
  QS_DB_FILTER_FN filter = nullptr;
  void* user = nullptr;

  // 32 bytes, NUL-terminated only when shorter.
  const char* Name() const { return reinterpret_cast<const char*>(image.get() + kViewOffName); }
};

// Table events, called for every attached view in attach order.
void ViewTableInserted(View* view, uint16_t position);  // auto views: append if the filter admits
void ViewTableDeleting(View* view, QS_DB_ROWID rowId);  // auto views, before the delete: drop r's entries,
                                                        // lower the positions above r's
// Every view, before the table deletes what fn matches (non-zero): drops the entries of those
// records and lowers the rest by the deleted records below them. QS_DB_SUCCESS,
// QS_DB_ERR_INVALID_PARA, QS_DB_FAILURE.
int32_t ViewRemoveByCondition(View* view, QS_DB_CONDITION_FN fn, void* user);
void ViewTableReordered(View* view);    // auto views: rebuild
void ViewTableCleared(View* view);      // auto views: empty
int32_t ViewRebuild(View* view);        // any view (UpdateAllView)
void ViewDestroyWithTable(View* view);  // unregister and free; table drops it from its list

// Table block.
bool ViewSaveFlag(const View* view);
const char* ViewName(const View* view);  // 32 bytes, see View::Name
const uint8_t* ViewImage(const View* view);
uint32_t ViewTotalSize(const View* view);
// Offers a saved type-5 section: QS_DB_SUCCESS accepted; QS_DB_ERR_NAME_MISMATCH another view's
// (printed); QS_DB_ERR_CAPACITY, QS_DB_ERR_SIZE_MISMATCH refused.
int32_t ViewLoadSection(View* view, const uint8_t* section, uint32_t size);

}  // namespace qs
