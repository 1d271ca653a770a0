// Views: bounded, ordered lists of table positions kept as their section image.
#include "qs_svr_db_view.h"

#include <algorithm>
#include <cstring>

#include "byte_order.h"
#include "qs_svr_db_frame.h"
#include "qs_svr_db_row_index.h"
#include "qs_svr_db_table.h"

namespace qs {
namespace {

// The count of callbacks running on the view's table (see CallbackScope).
uint32_t* Busy(const View* v) {
  // Callbacks run through a view are counted on the table, so they also block the destruction of
  // the table and of its other views.
  return &v->table->callbacksRunning;
}

// Each view field lives in the image bytes themselves, so the image saved as a section carries the
// view's current count, flags and entries.
uint16_t MaxEntries(const View* v) {
  return GetU16(v->image.get() + kViewOffMaxEntries);
}
uint16_t Count(const View* v) {
  return GetU16(v->image.get() + kViewOffCount);
}
void SetCount(View* v, uint16_t n) {
  PutU16(v->image.get() + kViewOffCount, n);
}
uint16_t RecSize(const View* v) {
  return GetU16(v->image.get() + kViewOffRecSize);
}
uint32_t AutoFlag(const View* v) {
  return GetU32(v->image.get() + kViewOffAuto);
}
uint32_t OrderFlag(const View* v) {
  return GetU32(v->image.get() + kViewOffOrder);
}
// Entry k is a table position stored as a u16 after the fixed header. It is not a slot number.
uint8_t* EntryBytes(View* v, uint16_t k) {
  return v->image.get() + kViewEntriesOffset + kSlotSize * k;
}
uint16_t Entry(const View* v, uint16_t k) {
  return GetU16(v->image.get() + kViewEntriesOffset + kSlotSize * k);
}
void SetEntry(View* v, uint16_t k, uint16_t position) {
  PutU16(EntryBytes(v, k), position);
}
bool Full(const View* v) {
  return Count(v) >= MaxEntries(v);
}

uint32_t EntryBytesLength(uint16_t maxEntries) {
  return RoundUp4(kSlotSize * maxEntries);
}

// The image keeps copies of the callback and user pointers. This must run after any change to
// compare, filter or user, or the image goes stale.
void MirrorCallbacks(View* v) {
  PutAddr(v->image.get() + kViewOffCompare, reinterpret_cast<const void*>(v->compare));
  PutAddr(v->image.get() + kViewOffFilter, reinterpret_cast<const void*>(v->filter));
  PutAddr(v->image.get() + kViewOffUser, v->user);
}

// The record at table position p, or null when p is beyond the table's records.
uint8_t* RecordAt(const View* v, uint16_t position) {
  RowIndex* index = v->table->index.get();
  if (index == nullptr || position >= index->Count()) return nullptr;
  return index->AddressAt(position);
}

// The record an entry refers to; null when the entry or its position is out of range.
uint8_t* RecordOfEntry(const View* v, uint16_t k) {
  if (k >= Count(v)) return nullptr;
  return RecordAt(v, Entry(v, k));
}

// There is no capacity check here. Every caller checks Full before appending.
void Append(View* v, uint16_t position) {
  uint16_t n = Count(v);
  SetEntry(v, n, position);
  SetCount(v, uint16_t(n + 1));
}

// Requires k <= count < max entries. Example: with count 3 and k 1, entries 1 and 2 shift to 2 and
// 3, and the position goes into entry 1.
void InsertAt(View* v, uint16_t k, uint16_t position) {
  uint16_t n = Count(v);
  std::memmove(EntryBytes(v, uint16_t(k + 1)), EntryBytes(v, k), kSlotSize * (n - k));
  SetEntry(v, k, position);
  SetCount(v, uint16_t(n + 1));
}

// Requires k < count. The freed last entry is zeroed, so entries past the count stay zero in the
// saved image.
void RemoveAt(View* v, uint16_t k) {
  uint16_t n = Count(v);
  std::memmove(EntryBytes(v, k), EntryBytes(v, uint16_t(k + 1)), kSlotSize * (n - k - 1));
  SetEntry(v, uint16_t(n - 1), 0);
  SetCount(v, uint16_t(n - 1));
}

void SwapEntries(View* v, uint16_t a, uint16_t b) {
  uint16_t pa = Entry(v, a);
  SetEntry(v, a, Entry(v, b));
  SetEntry(v, b, pa);
}

// The whole entry array is zeroed, not just the count.
void ClearEntries(View* v) {
  std::memset(v->image.get() + kViewEntriesOffset, 0, EntryBytesLength(MaxEntries(v)));
  SetCount(v, 0);
}

// Order 0 wants a negative comparison result, and any other order wants a positive one.
bool OrderWants(uint32_t order, int result) {
  return order == 0 ? result < 0 : result > 0;
}

// Exchange sort over the entries; QS_DB_ERR_INVALID_PARA when an entry's record cannot be reached.
int32_t SortEntries(View* v, QS_DB_COMPARE_FN fn, void* user, uint32_t order) {
  uint16_t n = Count(v);
  for (uint16_t i = 0; i + 1 < n; ++i) {
    for (uint16_t j = uint16_t(i + 1); j < n; ++j) {
      const uint8_t* a = RecordOfEntry(v, i);
      const uint8_t* b = RecordOfEntry(v, j);
      if (a == nullptr || b == nullptr) return QS_DB_ERR_INVALID_PARA;
      if (OrderWants(order, RunCallback(Busy(v), fn, a, b, user))) SwapEntries(v, i, j);
    }
  }
  return QS_DB_SUCCESS;
}

// Appends every table position that the filter admits, until the view is full.
void FillFromTable(View* v) {
  RowIndex* index = v->table->index.get();
  uint16_t n = index == nullptr ? 0 : index->Count();
  // Positions are appended in table order. The filter must answer exactly 1, and the loop stops as
  // soon as the view is full.
  for (uint16_t p = 0; p < n && !Full(v); ++p) {
    const uint8_t* rec = index->AddressAt(p);
    if (rec != nullptr && RunCallback(Busy(v), v->filter, rec, v->user) == 1) Append(v, p);
  }
}

// Only entries leave the view here; no table record is deleted. The scratch array holds one flag
// per entry, and it has room for max records + 1 values.
int32_t RemoveByCondition(View* v, QS_DB_CONDITION_FN fn, void* user) {
  uint16_t n = Count(v);
  uint16_t* matched = v->scratch.get();
  // Judge every entry before anything moves, so each sees the record it held at the start.
  for (uint16_t k = 0; k < n; ++k) {
    const uint8_t* rec = RecordOfEntry(v, k);
    // A failure here returns before any entry has moved, so the view is left as it was.
    if (rec == nullptr) return QS_DB_FAILURE;
    matched[k] = RunCallback(Busy(v), fn, rec, user) == 1 ? 1 : 0;
  }
  // Keep the rest in order; the removed positions collect at the front of the scratch array
  // (never ahead of the flag still to be read).
  uint16_t kept = 0;
  uint16_t removed = 0;
  for (uint16_t k = 0; k < n; ++k) {
    uint16_t position = Entry(v, k);
    if (matched[k] != 0) {
      matched[removed++] = position;
    } else {
      SetEntry(v, kept++, position);
    }
  }
  for (uint16_t k = kept; k < n; ++k) SetEntry(v, k, 0);
  SetCount(v, kept);
  if (removed == 0) return QS_DB_SUCCESS;
  std::sort(matched, matched + removed);
  for (uint16_t k = 0; k < kept; ++k) {
    uint16_t position = Entry(v, k);
    auto below = std::lower_bound(matched, matched + removed, position) - matched;
    SetEntry(v, k, uint16_t(position - below));
  }
  return QS_DB_SUCCESS;
}

// A view still in edit mode drops the index snapshot that ModifyEnter took. This removes the view
// from the registry only. Each caller takes it off the table's list first: DestroyTable does so
// before its hook, and View_Destroy does so through DropFromTable.
void FreeView(View* v) {
  if (v->editing && v->table != nullptr && v->table->index != nullptr) {
    v->table->index->DropSnapshot();
  }
  Lib().views.Remove(v);
  delete v;
}

void DropFromTable(View* v) {
  v->table->views.Remove(v);
}

// Resolves an entry index where -1 means the last entry; false when out of range.
bool ResolveEntry(const View* v, int16_t k, uint16_t* out) {
  uint16_t n = Count(v);
  if (k == -1) {
    if (n == 0) return false;
    *out = uint16_t(n - 1);
    return true;
  }
  if (k < 0 || uint16_t(k) >= n) return false;
  *out = uint16_t(k);
  return true;
}

// Table position of the record with row id r: QS_DB_SUCCESS, or QS_DB_FAILURE when it is not in the table.
int32_t PositionOfRowId(const View* v, QS_DB_ROWID rowId, uint16_t* position) {
  // The row id is resolved to a slot and the slot to a position, each through the index. Both
  // lookups must succeed.
  RowIndex* index = v->table->index.get();
  uint16_t slot = 0;
  if (index == nullptr || index->SlotOfRowId(rowId, &slot) != QS_DB_SUCCESS ||
      index->PositionOfSlot(slot, position) != QS_DB_SUCCESS) {
    return Report(QS_DB_FAILURE);
  }
  return QS_DB_SUCCESS;
}

}  // namespace

// ---- Table events ----------------------------------------------------------

void ViewTableInserted(View* view, uint16_t position) {
  // Only auto views follow inserts. A full view reports the problem and skips the record. A view
  // without a filter never takes a record here. Otherwise the new position is appended, not sorted
  // in.
  if (AutoFlag(view) == 0) return;
  if (Full(view)) {
    PrintErrno(QS_DB_ERR_INVALID_PARA);
    return;
  }
  if (view->filter == nullptr) return;
  const uint8_t* rec = RecordAt(view, position);
  if (rec != nullptr && RunCallback(Busy(view), view->filter, rec, view->user) == 1) Append(view, position);
}

// Runs before the table removes the row, so the row id can still be resolved to its position. An
// unknown row id leaves the view unchanged. Example: when position 2 is removed, entries [5, 2, 1]
// become [4, 1] with count 2.
void ViewTableDeleting(View* view, QS_DB_ROWID rowId) {
  if (AutoFlag(view) == 0) return;
  RowIndex* index = view->table->index.get();
  uint16_t slot = 0;
  uint16_t removed = 0;
  if (index == nullptr || index->SlotOfRowId(rowId, &slot) != QS_DB_SUCCESS ||
      index->PositionOfSlot(slot, &removed) != QS_DB_SUCCESS) {
    return;
  }
  // Every record after the deleted one moves up a place, whether or not this view showed the
  // deleted record, so the entries above it are lowered in both cases.
  uint16_t n = Count(view);
  uint16_t kept = 0;
  for (uint16_t k = 0; k < n; ++k) {
    uint16_t p = Entry(view, k);
    if (p == removed) continue;
    SetEntry(view, kept++, p > removed ? uint16_t(p - 1) : p);
  }
  // The zeroing keeps entries past the new count at zero, as RemoveAt does.
  for (uint16_t k = kept; k < n; ++k) SetEntry(view, k, 0);
  SetCount(view, kept);
}

// This runs whatever the view's auto flag is. Example: with 5 records and the condition true at
// positions 1 and 3, below is [0, 0, 1, 1, 2, 2]. An entry at 3 is dropped, because below[4]
// differs from below[3]. An entry at 4 becomes 2, and an entry at 2 becomes 1.
int32_t ViewRemoveByCondition(View* view, QS_DB_CONDITION_FN fn, void* user) {
  if (fn == nullptr || user == nullptr) return ParamError();
  // The table is about to delete every record the condition matches (any non-zero result).
  // below[q] counts the deleted records at positions under q, so a remaining entry can follow
  // its record even when the view did not show the records deleted before it.
  RowIndex* index = view->table->index.get();
  uint16_t records = index == nullptr ? 0 : index->Count();
  uint16_t n = Count(view);
  // Checking every entry first also proves that each entry's position is below the record count.
  // That keeps below[p + 1] inside the counted range, and it leaves the view untouched on failure.
  for (uint16_t k = 0; k < n; ++k) {
    if (RecordOfEntry(view, k) == nullptr) return Report(QS_DB_FAILURE);
  }
  // The scratch array's max records + 1 values cover below[0] through below[records].
  uint16_t* below = view->scratch.get();
  below[0] = 0;
  for (uint16_t q = 0; q < records; ++q) {
    const uint8_t* rec = index->AddressAt(q);
    if (rec == nullptr) return Report(QS_DB_FAILURE);
    below[q + 1] = uint16_t(below[q] + (RunCallback(Busy(view), fn, rec, user) != 0 ? 1 : 0));
  }
  uint16_t kept = 0;
  for (uint16_t k = 0; k < n; ++k) {
    uint16_t p = Entry(view, k);
    if (below[p + 1] != below[p]) continue;  // its record goes
    SetEntry(view, kept++, uint16_t(p - below[p]));
  }
  for (uint16_t k = kept; k < n; ++k) SetEntry(view, k, 0);
  SetCount(view, kept);
  return QS_DB_SUCCESS;
}

// The rebuilt entries follow table order. The view's compare callback is not applied again.
void ViewTableReordered(View* view) {
  if (AutoFlag(view) != 0) ViewRebuild(view);
}

void ViewTableCleared(View* view) {
  if (AutoFlag(view) != 0) ClearEntries(view);
}

// Without a filter, this fails and leaves the entries as they were. Otherwise the view is refilled
// from position 0 up to its capacity.
int32_t ViewRebuild(View* view) {
  if (view->filter == nullptr) return Report(QS_DB_FAILURE);
  SetCount(view, 0);
  FillFromTable(view);
  return QS_DB_SUCCESS;
}

void ViewDestroyWithTable(View* view) {
  FreeView(view);
}

bool ViewSaveFlag(const View* view) {
  return GetU32(view->image.get() + kViewOffSave) != 0;
}
const char* ViewName(const View* view) {
  return view->Name();
}
const uint8_t* ViewImage(const View* view) {
  return view->image.get();
}
uint32_t ViewTotalSize(const View* view) {
  return GetU32(view->image.get() + kViewOffTotalSize);
}

// The name must match, so in a table load the section goes to the one attached view with that
// name. The saved capacity may not exceed this view's, and the section may not exceed the view's
// image. Only the count and the entry array are copied. Flags and callbacks stay those of the live
// view.
int32_t ViewLoadSection(View* view, const uint8_t* section, uint32_t size) {
  if (section == nullptr || size < kViewEntriesOffset) return Report(QS_DB_ERR_SIZE_MISMATCH);
  if (!NamesEqual(reinterpret_cast<const char*>(section + kViewOffName), view->Name())) {
    return Report(QS_DB_ERR_NAME_MISMATCH);
  }
  uint16_t savedMax = GetU16(section + kViewOffMaxEntries);
  uint16_t savedCount = GetU16(section + kViewOffCount);
  if (savedMax > MaxEntries(view)) return Report(QS_DB_ERR_CAPACITY);
  if (size > ViewTotalSize(view)) return Report(QS_DB_ERR_SIZE_MISMATCH);
  // A section must hold the entry array it claims, and no more entries than that array.
  uint32_t savedLength = EntryBytesLength(savedMax);
  if (kViewEntriesOffset + savedLength > size || savedCount > savedMax) {
    return Report(QS_DB_ERR_SIZE_MISMATCH);
  }
  SetCount(view, savedCount);
  std::memcpy(view->image.get() + kViewEntriesOffset, section + kViewEntriesOffset, savedLength);
  return QS_DB_SUCCESS;
}

}  // namespace qs

using namespace qs;

// ---- Exports ---------------------------------------------------------------

namespace {

// The table a new view belongs to, with the base view whose entries it starts
// from (null for a table source); null when the source is neither a table nor a
// view of a live table.
Table* SourceTable(QS_DB_HANDLE source, View** base) {
  *base = nullptr;
  // A table handle is tried first. A view handle counts only while its table is still registered,
  // and that view then becomes the base.
  if (Table* table = Lib().tables.Find(source)) return table;
  View* view = Lib().views.Find(source);
  if (view == nullptr || view->table == nullptr || !Lib().tables.Contains(view->table)) return nullptr;
  *base = view;
  return view->table;
}

// A view of `table` with these attributes and no entries yet; null when memory runs out.
std::unique_ptr<View> MakeView(Table* table, const QS_DB_VIEW_ATTR& attr) {
  // View_Create has already clamped maxEntries to between 1 and the table's max records.
  uint16_t maxRecords = table->attr.u16MaxRecords;
  uint16_t maxEntries = attr.u16MaxEntries;
  uint32_t total = kViewEntriesOffset + EntryBytesLength(maxEntries);
  std::unique_ptr<View> v = NewObject<View>();
  if (v == nullptr) return nullptr;
  v->image = NewArray<uint8_t>(total);
  // Room for a count per table position (and one past the last) serves both removals by condition.
  v->scratch = NewArray<uint16_t>(size_t(maxRecords) + 1);
  // Returning null frees whatever part of the view was allocated.
  if (v->image == nullptr || v->scratch == nullptr) return nullptr;

  uint8_t* img = v->image.get();
  PutU32(img + kViewOffTotalSize, total);
  std::memcpy(img + kViewOffName, attr.acName, QS_DB_NAME_LEN);
  PutU16(img + kViewOffMaxEntries, maxEntries);
  // Offsets 38-39 have no meaning; they stay zero rather than carry the caller's padding.
  PutU32(img + kViewOffAuto, attr.u32Auto);
  PutU32(img + kViewOffSave, attr.u32Save);
  PutU32(img + kViewOffOrder, attr.u32Order);
  v->table = table;
  v->compare = attr.pfnCompare;
  v->filter = attr.pfnFilter;
  v->user = attr.pUser;
  MirrorCallbacks(v.get());
  PutU16(img + kViewOffRecSize, table->attr.u16RecSize);
  // The image records the table's index and its own entry array by address.
  PutAddr(img + kViewOffIndex, table->index.get());
  PutAddr(img + kViewOffEntryArray, img + kViewEntriesOffset);
  PutU32(img + kViewOffOne, 1);
  return v;
}

// The first entries of a new view: what its filter admits from the base view's
// entries or the whole table, sorted by its compare callback. 0 or a reported failure.
int32_t FillNewView(View* v, const View* base, uint32_t order) {
  // Base entries are already table positions, so the admitted ones are copied unchanged. Without a
  // filter, the view starts empty even when a base view is given. It is then sorted by compare in
  // the requested order.
  if (v->filter != nullptr) {
    if (base == nullptr) {
      FillFromTable(v);
    } else {
      uint16_t n = Count(base);
      for (uint16_t k = 0; k < n && !Full(v); ++k) {
        const uint8_t* rec = RecordOfEntry(base, k);
        if (rec == nullptr) {
          PrintFailed();
          return Report(QS_DB_ERR_NO_MEMORY);
        }
        if (RunCallback(Busy(v), v->filter, rec, v->user) == 1) Append(v, Entry(base, k));
      }
    }
  }
  if (v->compare != nullptr) {
    int32_t status = SortEntries(v, v->compare, v->user, order);
    if (status != QS_DB_SUCCESS) return Report(status);
  }
  return QS_DB_SUCCESS;
}

// Puts a finished view on its table's list and in the registry.
int32_t AttachView(View* v) {
  // The table's list has room for every slot of the registry.
  if (!v->table->views.Add(v)) return ParamError();
  // If registration fails, the view comes off the table's list again, so a failed create leaves
  // neither list holding it.
  if (!Lib().views.Add(v)) {
    v->table->views.Remove(v);
    return ParamError();
  }
  return QS_DB_SUCCESS;
}

}  // namespace

int32_t QS_SVR_DB_View_Create(QS_DB_HANDLE hSource, QS_DB_VIEW_ATTR* pstAttr, QS_DB_VIEW_HANDLE* phView) {
  return Enter([&]() -> int32_t {
    if (pstAttr == nullptr || phView == nullptr) return ParamError();
    View* base = nullptr;
    Table* table = SourceTable(hSource, &base);
    if (table == nullptr) return Report(QS_DB_FAILURE);

    uint16_t maxRecords = table->attr.u16MaxRecords;
    // The clamp is written back into the caller's structure. It happens even when the call later
    // fails.
    if (pstAttr->u16MaxEntries == 0 || pstAttr->u16MaxEntries > maxRecords) {
      pstAttr->u16MaxEntries = maxRecords;
    }
    // The registry-full check comes before the name lookup. With a full registry, even an existing
    // name fails with a parameter error.
    if (Lib().views.Full() || NameEmpty(pstAttr->acName)) return ParamError();
    // An existing name returns that view, whatever its table, without applying these attributes.
    if (View* existing = Lib().views.FindByName(pstAttr->acName)) {
      *phView = existing;
      return QS_DB_SUCCESS;
    }

    std::unique_ptr<View> v = MakeView(table, *pstAttr);
    if (v == nullptr) return Report(QS_DB_ERR_NO_MEMORY);
    int32_t status = FillNewView(v.get(), base, pstAttr->u32Order);
    if (status == QS_DB_SUCCESS) status = AttachView(v.get());
    // On failure, the unique_ptr frees the view. AttachView has already undone any listing.
    if (status != QS_DB_SUCCESS) return status;
    *phView = v.release();
    return QS_DB_SUCCESS;
  });
}

int32_t QS_SVR_DB_View_Destroy(QS_DB_VIEW_HANDLE hView) {
  return EnterWith<View>(hView, [&](View* v) -> int32_t {
    Table* table = v->table;
    // Both checks guard against a view whose table was torn down or which is no longer on the
    // table's list.
    if (!Lib().tables.Contains(table) || !table->views.Contains(v)) {
      return Report(QS_DB_FAILURE);
    }
    // Refused while any callback runs on the table or its views.
    if (InCallback(&table->callbacksRunning)) return QS_DB_ERR_INVALID_PARA;
    DropFromTable(v);
    FreeView(v);
    return QS_DB_SUCCESS;
  });
}

int32_t QS_SVR_DB_View_GetAttr(QS_DB_VIEW_HANDLE hView, QS_DB_VIEW_ATTR* pstAttr) {
  return EnterWith<View>(hView, [&](View* v) -> int32_t {
    if (pstAttr == nullptr) return ParamError();
    std::memcpy(pstAttr->acName, v->Name(), QS_DB_NAME_LEN);
    pstAttr->u16MaxEntries = MaxEntries(v);
    pstAttr->u32Auto = AutoFlag(v);
    pstAttr->u32Save = GetU32(v->image.get() + kViewOffSave);
    pstAttr->u32Order = OrderFlag(v);
    pstAttr->pfnCompare = v->compare;
    pstAttr->pfnFilter = v->filter;
    pstAttr->pUser = v->user;
    return QS_DB_SUCCESS;
  });
}

int32_t QS_SVR_DB_View_SetAttr(QS_DB_VIEW_HANDLE hView, const QS_DB_VIEW_ATTR* pstAttr) {
  return EnterWith<View>(hView, [&](View* v) -> int32_t {
    if (pstAttr == nullptr || NameEmpty(pstAttr->acName)) return ParamError();
    if (!NamesEqual(pstAttr->acName, v->Name())) return Report(QS_DB_ERR_NAME_MISMATCH);
    // The image is sized for its capacity, so the capacity cannot change. Existing entries are not
    // filtered or sorted again.
    if (pstAttr->u16MaxEntries != MaxEntries(v)) return Report(QS_DB_ERR_INVALID_PARA);
    uint8_t* img = v->image.get();
    PutU32(img + kViewOffAuto, pstAttr->u32Auto);
    PutU32(img + kViewOffSave, pstAttr->u32Save);
    PutU32(img + kViewOffOrder, pstAttr->u32Order);
    v->compare = pstAttr->pfnCompare;
    v->filter = pstAttr->pfnFilter;
    v->user = pstAttr->pUser;
    MirrorCallbacks(v);
    return QS_DB_SUCCESS;
  });
}

int32_t QS_SVR_DB_View_Rebuild(QS_DB_VIEW_HANDLE hView) {
  return EnterWith<View>(hView, [&](View* v) -> int32_t { return ViewRebuild(v); });
}

int32_t QS_SVR_DB_View_Clear(QS_DB_VIEW_HANDLE hView) {
  return EnterWith<View>(hView, [&](View* v) -> int32_t {
    ClearEntries(v);
    return QS_DB_SUCCESS;
  });
}

int32_t QS_SVR_DB_View_InsertBySort(QS_DB_VIEW_HANDLE hView, QS_DB_ROWID rowId, QS_DB_COMPARE_FN pfnCompare,
                                    void* pUser, uint32_t u32Order) {
  return EnterWithRow<View>(hView, rowId, [&](View* v) -> int32_t {
    int32_t status;
    if (pfnCompare == nullptr) return ParamError();
    if (Full(v)) return Report(QS_DB_ERR_INVALID_PARA);
    uint16_t position = 0;
    if (PositionOfRowId(v, rowId, &position) != QS_DB_SUCCESS) return QS_DB_FAILURE;
    const uint8_t* rec = RecordAt(v, position);
    if (rec == nullptr) return Report(QS_DB_FAILURE);

    // When the requested order matches the view's own, the entries are taken as already sorted.
    // The new one goes before the first entry it should precede. Example: values 9, 5, 2, order 0
    // and new value 6 give 9, 6, 5, 2. Otherwise the position is appended and the whole view is
    // sorted again. Nothing checks whether the position is already shown.
    if (u32Order == OrderFlag(v)) {
      uint16_t n = Count(v);
      uint16_t k = 0;
      for (; k < n; ++k) {
        const uint8_t* other = RecordOfEntry(v, k);
        if (other == nullptr) return Report(QS_DB_FAILURE);
        if (OrderWants(u32Order, RunCallback(Busy(v), pfnCompare, other, rec, pUser))) break;
      }
      InsertAt(v, k, position);
      return QS_DB_SUCCESS;
    }
    Append(v, position);
    status = SortEntries(v, pfnCompare, pUser, u32Order);
    return status == QS_DB_SUCCESS ? QS_DB_SUCCESS : Report(QS_DB_FAILURE);
  });
}

int32_t QS_SVR_DB_View_InsertByPos(QS_DB_VIEW_HANDLE hView, QS_DB_ROWID rowId, int16_t s16Entry) {
  return EnterWithRow<View>(hView, rowId, [&](View* v) -> int32_t {
    uint16_t n = Count(v);
    // -1 and the current count both append, and any value above the count fails.
    if (s16Entry < -1 || (s16Entry >= 0 && uint16_t(s16Entry) > n)) return ParamError();
    if (Full(v)) return Report(QS_DB_ERR_INVALID_PARA);
    uint16_t position = 0;
    if (PositionOfRowId(v, rowId, &position) != QS_DB_SUCCESS) return QS_DB_FAILURE;
    InsertAt(v, s16Entry == -1 ? n : uint16_t(s16Entry), position);
    return QS_DB_SUCCESS;
  });
}

// Only the view entry goes; the table record stays.
int32_t QS_SVR_DB_View_Delete(QS_DB_VIEW_HANDLE hView, int16_t s16Entry) {
  return EnterWith<View>(hView, [&](View* v) -> int32_t {
    uint16_t k = 0;
    if (!ResolveEntry(v, s16Entry, &k)) return ParamError();
    RemoveAt(v, k);
    return QS_DB_SUCCESS;
  });
}

// Only view entries go; no table record is deleted.
int32_t QS_SVR_DB_View_DeleteByCondition(QS_DB_VIEW_HANDLE hView, QS_DB_CONDITION_FN pfnCondition,
                                         void* pUser) {
  return EnterWith<View>(hView, [&](View* v) -> int32_t {
    int32_t status;
    if (pfnCondition == nullptr || pUser == nullptr) return ParamError();
    status = RemoveByCondition(v, pfnCondition, pUser);
    return status == QS_DB_FAILURE ? Report(status) : status;
  });
}

int32_t QS_SVR_DB_View_GetNum(QS_DB_VIEW_HANDLE hView, uint32_t* pu32Count) {
  return EnterWith<View>(hView, [&](View* v) -> int32_t {
    if (pu32Count == nullptr) return ParamError();
    *pu32Count = Count(v);
    return QS_DB_SUCCESS;
  });
}

int32_t QS_SVR_DB_View_GetRecSize(QS_DB_VIEW_HANDLE hView, uint16_t* pu16RecSize) {
  return EnterWith<View>(hView, [&](View* v) -> int32_t {
    if (pu16RecSize == nullptr) return ParamError();
    *pu16RecSize = RecSize(v);
    return QS_DB_SUCCESS;
  });
}

int32_t QS_SVR_DB_View_Get(QS_DB_VIEW_HANDLE hView, int16_t s16Entry, uint16_t u16RecSize, void* pBuf) {
  return EnterWith<View>(hView, [&](View* v) -> int32_t {
    if (pBuf == nullptr) return ParamError();
    uint16_t k = 0;
    if (!ResolveEntry(v, s16Entry, &k)) return ParamError();
    if (u16RecSize != RecSize(v)) return Report(QS_DB_ERR_SIZE_MISMATCH);
    const uint8_t* rec = RecordOfEntry(v, k);
    if (rec == nullptr) return Report(QS_DB_FAILURE);
    std::memcpy(pBuf, rec, u16RecSize);
    return QS_DB_SUCCESS;
  });
}

// Entries from the start are copied in view order, with no condition involved. A null pBuf only
// counts them.
int32_t QS_SVR_DB_View_GetByCondition(QS_DB_VIEW_HANDLE hView, int16_t s16Start, uint32_t u32Count,
                                      void* pBuf, uint32_t* pu32Found) {
  return EnterWith<View>(hView, [&](View* v) -> int32_t {
    uint16_t n = Count(v);
    if (u32Count == 0 || s16Start < 0 || uint16_t(s16Start) >= n) return ParamError();
    uint16_t size = RecSize(v);
    uint8_t* out = static_cast<uint8_t*>(pBuf);
    uint32_t copied = 0;
    for (uint16_t k = uint16_t(s16Start); k < n && copied < u32Count; ++k) {
      const uint8_t* rec = RecordOfEntry(v, k);
      if (rec == nullptr) return Report(QS_DB_FAILURE);
      if (out != nullptr) std::memcpy(out + size_t(copied) * size, rec, size);
      ++copied;
    }
    if (pu32Found != nullptr) *pu32Found = copied;
    return QS_DB_SUCCESS;
  });
}

int32_t QS_SVR_DB_View_UpdateByPos(QS_DB_VIEW_HANDLE hView, int16_t s16Entry, void* pRec,
                                   uint16_t u16RecSize) {
  return EnterWith<View>(hView, [&](View* v) -> int32_t {
    int32_t status;
    if (pRec == nullptr) return ParamError();
    if (u16RecSize != RecSize(v)) return Report(QS_DB_ERR_SIZE_MISMATCH);
    uint16_t k = 0;
    if (!ResolveEntry(v, s16Entry, &k)) return ParamError();
    RowIndex* index = v->table->index.get();
    uint16_t position = Entry(v, k);
    // RecordAt confirms that the position lies below the record count before the index maps it to
    // a slot. The write goes into the table's own record.
    if (RecordAt(v, position) == nullptr || v->table->pool == nullptr) {
      return Report(QS_DB_FAILURE);
    }
    status = v->table->pool->Update(index->SlotAt(position), pRec);
    return status == QS_DB_SUCCESS ? QS_DB_SUCCESS : Report(QS_DB_FAILURE);
  });
}

int32_t QS_SVR_DB_View_UpdateByCondition(QS_DB_VIEW_HANDLE hView, QS_DB_UPDATE_FN pfnUpdate, void* pUser) {
  return EnterWith<View>(hView, [&](View* v) -> int32_t {
    // The callback's answer is ignored, and no view is rebuilt. Each record's row id is put back
    // afterwards.
    if (pfnUpdate == nullptr || pUser == nullptr) return ParamError();
    uint16_t n = Count(v);
    for (uint16_t k = 0; k < n; ++k) {
      uint8_t* rec = RecordOfEntry(v, k);
      if (rec == nullptr) return Report(QS_DB_FAILURE);
      uint8_t rowId[kRowIdSize];
      std::memcpy(rowId, rec, sizeof rowId);
      // Put back after every call: a callback that rewrote the row id and
      // reported no change would otherwise detach the record from the index.
      RunCallback(Busy(v), pfnUpdate, rec, pUser);
      std::memcpy(rec, rowId, sizeof rowId);
    }
    return QS_DB_SUCCESS;
  });
}

int32_t QS_SVR_DB_View_ModifyEnter(QS_DB_VIEW_HANDLE hView) {
  return EnterWith<View>(hView, [&](View* v) -> int32_t {
    uint16_t n = Count(v);
    // The entries are copied before the index is touched, so an allocation failure changes
    // nothing. At least one element is allocated.
    std::unique_ptr<uint16_t[]> copy = NewArray<uint16_t>(n == 0 ? 1 : n);
    if (copy == nullptr) return Report(QS_DB_ERR_NO_MEMORY);
    for (uint16_t k = 0; k < n; ++k) copy[k] = Entry(v, k);
    RowIndex* index = v->table->index.get();
    if (index == nullptr) return Report(QS_DB_FAILURE);
    // Any earlier snapshot is dropped, so entering edit mode again replaces it.
    index->DropSnapshot();
    if (index->Snapshot() != QS_DB_SUCCESS) {
      index->DropSnapshot();
      v->editing = false;
      v->snapshot.reset();
      PutU32(v->image.get() + kViewOffSnapshot, 0);
      return Report(QS_DB_FAILURE);
    }
    v->snapshot = std::move(copy);
    v->snapshotCount = n;
    v->editing = true;
    PutU32(v->image.get() + kViewOffSnapshot, kSnapshotOpenMark);
    return QS_DB_SUCCESS;
  });
}

int32_t QS_SVR_DB_View_ModifyMove(QS_DB_VIEW_HANDLE hView, int16_t s16From, int16_t s16To,
                                  uint32_t u32TableFlag) {
  return EnterWith<View>(hView, [&](View* v) -> int32_t {
    uint16_t n = Count(v);
    if (s16From < 0 || s16To < 0 || uint16_t(s16From) >= n || uint16_t(s16To) >= n) {
      return ParamError();
    }
    uint16_t f = uint16_t(s16From);
    uint16_t t = uint16_t(s16To);
    if (f == t) return QS_DB_SUCCESS;
    // With flag 0, only the view's entry order changes. Otherwise the view's entries stay put, and
    // the table records behind entries f..t are rotated by adjacent index swaps. Example: entries
    // [4, 7, 2, 9] with records A, B, C at positions 7, 2, 9, moved from 1 to 3, leave B, C, A
    // behind entries 1 to 3. No view is told that the table order changed.
    if (u32TableFlag == 0) {
      uint16_t moving = Entry(v, f);
      RemoveAt(v, f);
      InsertAt(v, t, moving);
      return QS_DB_SUCCESS;
    }
    RowIndex* index = v->table->index.get();
    if (index == nullptr) return Report(QS_DB_FAILURE);
    if (t > f) {
      for (uint16_t i = f; i < t; ++i) {
        if (index->SwapPositions(Entry(v, i), Entry(v, uint16_t(i + 1))) != QS_DB_SUCCESS) {
          return Report(QS_DB_FAILURE);
        }
      }
    } else {
      for (uint16_t i = f; i > t; --i) {
        if (index->SwapPositions(Entry(v, i), Entry(v, uint16_t(i - 1))) != QS_DB_SUCCESS) {
          return Report(QS_DB_FAILURE);
        }
      }
    }
    return QS_DB_SUCCESS;
  });
}

int32_t QS_SVR_DB_View_ModifySwitch(QS_DB_VIEW_HANDLE hView, int16_t s16A, int16_t s16B,
                                    uint32_t u32TableFlag) {
  return EnterWith<View>(hView, [&](View* v) -> int32_t {
    uint16_t n = Count(v);
    if (s16A < 0 || s16B < 0 || uint16_t(s16A) >= n || uint16_t(s16B) >= n) return ParamError();
    uint16_t a = uint16_t(s16A);
    uint16_t b = uint16_t(s16B);
    if (a == b) return QS_DB_SUCCESS;
    // With flag 0, the two entries swap. Otherwise the two table records behind them swap
    // positions in the index.
    if (u32TableFlag == 0) {
      SwapEntries(v, a, b);
      return QS_DB_SUCCESS;
    }
    RowIndex* index = v->table->index.get();
    if (index == nullptr || index->SwapPositions(Entry(v, a), Entry(v, b)) != QS_DB_SUCCESS) {
      return Report(QS_DB_FAILURE);
    }
    return QS_DB_SUCCESS;
  });
}

int32_t QS_SVR_DB_View_ModifyExit(QS_DB_VIEW_HANDLE hView, uint32_t u32Keep) {
  return EnterWith<View>(hView, [&](View* v) -> int32_t {
    // Without a preceding ModifyEnter, this does nothing.
    if (!v->editing) return QS_DB_SUCCESS;
    RowIndex* index = v->table->index.get();
    if (u32Keep == 0) {
      // The caller was not to change the counts meanwhile; never restore past either.
      uint16_t n = std::min(Count(v), v->snapshotCount);
      for (uint16_t k = 0; k < n; ++k) SetEntry(v, k, v->snapshot[k]);
      // The index puts its saved order back only while it still names the records held.
      if (index != nullptr) index->RestoreSnapshot();
    }
    // Whether kept or restored, the snapshot is released and the edit mark is cleared.
    if (index != nullptr) index->DropSnapshot();
    v->snapshot.reset();
    v->snapshotCount = 0;
    v->editing = false;
    PutU32(v->image.get() + kViewOffSnapshot, 0);
    return QS_DB_SUCCESS;
  });
}

int32_t QS_SVR_DB_View_Sort(QS_DB_VIEW_HANDLE hView, QS_DB_COMPARE_FN pfnCompare, void* pUser,
                            uint32_t u32Order) {
  return EnterWith<View>(hView, [&](View* v) -> int32_t {
    int32_t status;
    if (pfnCompare == nullptr) return ParamError();
    // The compare callback and order become the view's own, so a later InsertBySort with the same
    // order takes its fast path. The user pointer passed here is not stored.
    v->compare = pfnCompare;
    PutU32(v->image.get() + kViewOffOrder, u32Order);
    MirrorCallbacks(v);
    status = SortEntries(v, pfnCompare, pUser, u32Order);
    return status == QS_DB_SUCCESS ? QS_DB_SUCCESS : Report(status);
  });
}
