// The library frame: the initialised flag, the four registries that own every
// storage, table, view and slave table, handle validation, name lookup, the one
// way the library allocates, the diagnostics, and the entry every export goes
// through.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

#include "qs_svr_db.h"

namespace qs {

// ---- Allocation -------------------------------------------------------------
// The library allocates only through these: a failure gives null, never an
// exception, so no allocation can unwind through the C interface.

// A value-initialised object.
template <class T>
std::unique_ptr<T> NewObject() noexcept {
  static_assert(std::is_nothrow_default_constructible_v<T>);
  return std::unique_ptr<T>(new (std::nothrow) T());
}
// n zeroed elements.
template <class T>
std::unique_ptr<T[]> NewArray(size_t n) noexcept {
  static_assert(std::is_trivially_default_constructible_v<T>);
  return std::unique_ptr<T[]>(new (std::nothrow) T[n]());
}
// n bytes left as they come, for buffers that are written whole before use.
inline std::unique_ptr<uint8_t[]> NewBuffer(size_t n) noexcept {
  return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[n]);
}

struct Storage;
struct Table;
struct View;
struct SlaveTable;

// A fixed array of handle slots plus a live count. Objects are registered in
// the first empty slot; lookups are linear (registries are small).
class RegistryBase {
 public:
  bool Create(uint32_t slots);  // false when the slot array cannot be allocated
  void Release();
  bool Present() const { return slots_ != nullptr; }
  bool Full() const { return count_ >= capacity_; }
  uint32_t Capacity() const { return capacity_; }
  uint32_t Count() const { return count_; }
  void* At(uint32_t slot) const { return slots_[slot]; }
  bool Add(void* object);  // false when full
  void Remove(const void* object);
  bool Contains(const void* handle) const;  // null is never contained

 private:
  std::unique_ptr<void*[]> slots_;
  uint32_t capacity_ = 0;
  uint32_t count_ = 0;
};

template <class T>
class Registry : public RegistryBase {
 public:
  T* At(uint32_t slot) const { return static_cast<T*>(RegistryBase::At(slot)); }
  // Validates a caller's handle: the object, or null when not registered.
  T* Find(const void* handle) const {
    return Contains(handle) ? static_cast<T*>(const_cast<void*>(handle)) : nullptr;
  }
  // First live object whose name matches (see NamesEqual); T provides Name().
  T* FindByName(const char* name) const {
    for (uint32_t i = 0; i < Capacity(); ++i) {
      T* o = At(i);
      if (o != nullptr && NamesEqualImpl(o->Name(), name)) return o;
    }
    return nullptr;
  }

 private:
  static bool NamesEqualImpl(const char* a, const char* b);
};

struct Library {
  bool initialised = false;

  Registry<Storage> storages;
  QS_DB_COMPRESS_FN compress = nullptr;
  QS_DB_UNCOMPRESS_FN uncompress = nullptr;
  uint32_t imageStamp = 0;

  Registry<Table> tables;
  uint32_t sectionLimit = 0;  // largest section count of a table image: max views + 2

  Registry<View> views;
  Registry<SlaveTable> slaves;  // 32 fixed slots

  // Callbacks of the caller's running now (they may call the library back),
  // and of those the compress and uncompress callbacks of a save or recover.
  uint32_t callbacksRunning = 0;
  uint32_t imageCallbacksRunning = 0;
};

Library& Lib();

// Held around every call of a caller's callback. A callback may call the
// library back, but the export that called it still uses the objects it was
// working on, so the exports that free objects ask InCallback first: while a
// table's callback runs, that table and its views stay; while a save's or
// recover's callback runs, every storage, table, view and slave table stays;
// while any runs, the library stays started. `busy` counts the callbacks
// running on one table (null for a save's or recover's).
class CallbackScope {
 public:
  explicit CallbackScope(uint32_t* busy) noexcept
      : busy_(busy != nullptr ? busy : &Lib().imageCallbacksRunning) {
    ++*busy_;
    ++Lib().callbacksRunning;
  }
  ~CallbackScope() {
    --*busy_;
    --Lib().callbacksRunning;
  }
  CallbackScope(const CallbackScope&) = delete;
  CallbackScope& operator=(const CallbackScope&) = delete;

 private:
  uint32_t* busy_;
};

// Calls a caller's callback inside a CallbackScope.
template <class Fn, class... Args>
auto RunCallback(uint32_t* busy, Fn fn, Args... args) {
  CallbackScope scope(busy);
  return fn(args...);
}

// True while freeing an object whose table counts `tableBusy` callbacks (null
// for an object of no table: a storage, a slave table) would pull it from
// under a running export; QS_DB_ERR_INVALID_PARA is then reported.
bool InCallback(const uint32_t* tableBusy);

// Names are compared over at most 32 characters, stopping at the first NUL.
bool NamesEqual(const char* a, const char* b);
bool NameEmpty(const char* name);

// Every diagnostic and trace text of the library goes through these two, to
// the caller's message handler (standard output until the caller sets one):
// one call, one complete text. Say formats like printf (the formats are the
// constant arrays of qs_svr_db_messages.h, checked by the compiler here).
void Say(const char* format, ...) noexcept __attribute__((format(printf, 1, 2)));
void SayText(const char* text) noexcept;

// The frame's diagnostics (texts in qs_svr_db_messages.h).
void PrintParamError();           // msg::kParamError
void PrintErrno(int32_t status);  // msg::kErrno
void PrintFailed();               // msg::kFailed

// Print a diagnostic and pass the status on, in one step.
inline int32_t ParamError() {
  PrintParamError();
  return QS_DB_ERR_INVALID_PARA;
}
inline int32_t Report(int32_t status) {
  PrintErrno(status);
  return status;
}

template <class T>
bool Registry<T>::NamesEqualImpl(const char* a, const char* b) {
  return NamesEqual(a, b);
}

// A list of the views or slave tables attached to one table, in attach order.
// Its room is fixed when the table is made (the registry of that kind cannot
// hold more), so attaching never allocates.
template <class T>
class AttachList {
 public:
  bool Create(uint32_t capacity) noexcept {
    items_ = NewArray<T*>(capacity == 0 ? 1 : capacity);
    capacity_ = items_ == nullptr ? 0 : capacity;
    size_ = 0;
    return items_ != nullptr;
  }
  bool Add(T* item) noexcept {  // false when full
    if (size_ >= capacity_) return false;
    items_[size_++] = item;
    return true;
  }
  void Remove(const T* item) noexcept {  // keeps the order of the others
    uint32_t kept = 0;
    for (uint32_t i = 0; i < size_; ++i)
      if (items_[i] != item) items_[kept++] = items_[i];
    size_ = kept;
  }
  bool Contains(const T* item) const noexcept { return std::find(begin(), end(), item) != end(); }
  T* const* begin() const noexcept { return items_.get(); }
  T* const* end() const noexcept { return items_.get() + size_; }
  uint32_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  T* front() const noexcept { return items_[0]; }

 private:
  std::unique_ptr<T*[]> items_;
  uint32_t capacity_ = 0;
  uint32_t size_ = 0;
};

// ---- The entry of every export ----------------------------------------------
// Checks run in one order: library started, row id where the export takes one,
// handle of the right kind, then the export's own arguments.

template <class T>
const Registry<T>& RegistryOf() {
  Library& lib = Lib();
  if constexpr (std::is_same_v<T, Storage>) {
    return lib.storages;
  } else if constexpr (std::is_same_v<T, Table>) {
    return lib.tables;
  } else if constexpr (std::is_same_v<T, View>) {
    return lib.views;
  } else {
    static_assert(std::is_same_v<T, SlaveTable>);
    return lib.slaves;
  }
}

// The registered object of kind T behind a caller's handle, or null after
// reporting QS_DB_ERR_INVALID_HANDLE.
template <class T>
T* Resolve(const void* handle) {
  T* object = RegistryOf<T>().Find(handle);
  if (object == nullptr) PrintErrno(QS_DB_ERR_INVALID_HANDLE);
  return object;
}

// A row id argument: QS_DB_SUCCESS, or QS_DB_ERR_INVALID_ROWID after its report.
inline int32_t CheckRowId(QS_DB_ROWID rowId) {
  return rowId > QS_DB_INVALID_ID ? QS_DB_SUCCESS : Report(QS_DB_ERR_INVALID_ROWID);
}

// Runs an export's body so that no C++ exception leaves it: an allocation
// failure becomes QS_DB_ERR_NO_MEMORY and anything else (a caller's callback
// may throw) QS_DB_FAILURE, both reported like any failing status. Init and
// DeInit enter here directly: they have their own rules for the start state.
template <class Body>
int32_t Guarded(Body&& body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return Report(QS_DB_ERR_NO_MEMORY);
  } catch (...) {
    return Report(QS_DB_FAILURE);
  }
}

// Every other export: the library must be started (else QS_DB_ERR_NOT_INIT,
// reported), then the body runs guarded.
template <class Body>
int32_t Enter(Body&& body) noexcept {
  if (!Lib().initialised) return Report(QS_DB_ERR_NOT_INIT);
  return Guarded(body);
}

// Enter, then the handle of kind T; body(T*) does the rest.
template <class T, class Body>
int32_t EnterWith(const void* handle, Body&& body) noexcept {
  return Enter([&]() -> int32_t {
    T* object = Resolve<T>(handle);
    return object == nullptr ? QS_DB_ERR_INVALID_HANDLE : body(object);
  });
}

// Enter, then the row id, then the handle of kind T; body(T*) does the rest.
template <class T, class Body>
int32_t EnterWithRow(const void* handle, QS_DB_ROWID rowId, Body&& body) noexcept {
  return Enter([&]() -> int32_t {
    if (int32_t status = CheckRowId(rowId); status != QS_DB_SUCCESS) return status;
    T* object = Resolve<T>(handle);
    return object == nullptr ? QS_DB_ERR_INVALID_HANDLE : body(object);
  });
}

}  // namespace qs
