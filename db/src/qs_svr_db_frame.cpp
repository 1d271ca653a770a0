// The library frame: registries, names and diagnostics.
#include "qs_svr_db_frame.h"

#include <cstdio>
#include <cstring>

#include "qs_svr_db_messages.h"

namespace qs {

bool RegistryBase::Create(uint32_t slots) {
  Release();
  slots_ = NewArray<void*>(slots == 0 ? 1 : slots);
  if (slots_ == nullptr) return false;
  capacity_ = slots;
  count_ = 0;
  return true;
}

void RegistryBase::Release() {
  slots_.reset();
  capacity_ = 0;
  count_ = 0;
}

bool RegistryBase::Add(void* object) {
  if (slots_ == nullptr || object == nullptr) return false;
  for (uint32_t i = 0; i < capacity_; ++i) {
    if (slots_[i] == nullptr) {
      slots_[i] = object;
      ++count_;
      return true;
    }
  }
  return false;
}

void RegistryBase::Remove(const void* object) {
  if (slots_ == nullptr || object == nullptr) return;
  for (uint32_t i = 0; i < capacity_; ++i) {
    if (slots_[i] == object) {
      slots_[i] = nullptr;
      --count_;
      return;
    }
  }
}

bool RegistryBase::Contains(const void* handle) const {
  if (slots_ == nullptr || handle == nullptr) return false;
  for (uint32_t i = 0; i < capacity_; ++i)
    if (slots_[i] == handle) return true;
  return false;
}

Library& Lib() {
  static Library library;
  return library;
}

bool NamesEqual(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return false;
  return std::strncmp(a, b, QS_DB_NAME_LEN) == 0;
}

bool NameEmpty(const char* name) {
  return name == nullptr || name[0] == '\0';
}

bool InCallback(const uint32_t* tableBusy) {
  const Library& lib = Lib();
  if (lib.imageCallbacksRunning == 0 && (tableBusy == nullptr || *tableBusy == 0)) return false;
  PrintParamError();
  return true;
}

void PrintParamError() {
  std::fputs(msg::kParamError, stdout);
}
void PrintErrno(int32_t status) {
  std::printf(msg::kErrno, static_cast<unsigned>(status));
}
void PrintFailed() {
  std::fputs(msg::kFailed, stdout);
}

}  // namespace qs
