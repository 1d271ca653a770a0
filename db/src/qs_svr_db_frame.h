// The library frame: the initialised flag, the four registries that own every
// storage, table, view and slave table, handle validation, name lookup and the
// fixed diagnostic texts.
#pragma once

#include <cstdint>

#include "qs_svr_db.h"

namespace qs {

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
  void** slots_ = nullptr;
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
};

Library& Lib();

// Names are compared over at most 32 characters, stopping at the first NUL.
bool NamesEqual(const char* a, const char* b);
bool NameEmpty(const char* name);

// Fixed diagnostic texts, printed to standard output.
void PrintParamError();           // "parameter error\n"
void PrintErrno(int32_t status);  // "errno is 0x%x\n"
void PrintFailed();               // "failed ...\n"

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

}  // namespace qs
