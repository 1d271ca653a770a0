// The library frame: start and stop, registries, names and diagnostics.
#include "qs_svr_db_frame.h"

#include <cstdio>
#include <cstring>

#include "byte_order.h"
#include "qs_svr_db_messages.h"
#include "qs_svr_db_storage.h"
#include "qs_svr_db_table.h"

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

namespace {

// Sets up the four registries; every step is attempted even after one fails.
bool CreateRegistries(const QS_DB_INIT_ATTR& attr) {
  Library& lib = Lib();
  bool ok = true;
  if (lib.storages.Create(attr.u16MaxStorages)) {
    lib.compress = attr.pfnCompress;
    lib.uncompress = attr.pfnUncompress;
    lib.imageStamp = attr.u32ImageStamp;
  } else {
    PrintFailed();
    ok = false;
  }

  const uint32_t sectionLimit = uint32_t(attr.u16MaxViews) + 2u;
  if (sectionLimit > kMaxSections) {
    PrintErrno(QS_DB_ERR_INVALID_PARA);
    ok = false;
  } else if (lib.tables.Create(attr.u16MaxTables)) {
    lib.sectionLimit = sectionLimit;
  } else {
    PrintFailed();
    ok = false;
  }

  if (!lib.views.Create(attr.u16MaxViews)) {
    PrintFailed();
    ok = false;
  }
  if (!lib.slaves.Create(32)) {
    PrintFailed();
    ok = false;
  }
  return ok;
}

void ReleaseRegistries() {
  Library& lib = Lib();
  // Storages left registered are destroyed with their registry: their
  // handles die here anyway, and nothing else could ever free them.
  for (uint32_t i = 0; i < lib.storages.Capacity(); ++i) delete lib.storages.At(i);
  lib.storages.Release();
  lib.compress = nullptr;
  lib.uncompress = nullptr;
  lib.imageStamp = 0;

  for (uint32_t i = 0; i < lib.tables.Capacity(); ++i) {
    Table* table = lib.tables.At(i);
    if (table != nullptr) DestroyTable(table);
  }
  lib.tables.Release();
  lib.sectionLimit = 0;

  lib.views.Release();
  lib.slaves.Release();
}

}  // namespace

}  // namespace qs

using namespace qs;

int32_t QS_SVR_DB_Init(const QS_DB_INIT_ATTR* pstAttr) {
  return Guarded([&]() -> int32_t {
    if (Lib().initialised) return QS_DB_ERR_ALREADY_INIT;
    if (pstAttr == nullptr || pstAttr->u16MaxTables == 0 || pstAttr->u16MaxViews == 0 ||
        pstAttr->u16MaxStorages == 0)
      return ParamError();
    if (!CreateRegistries(*pstAttr)) {
      // Nothing survives a failed start, so the next attempt starts clean.
      ReleaseRegistries();
      return Report(QS_DB_ERR_INIT_FAILED);
    }
    Lib().initialised = true;
    return QS_DB_SUCCESS;
  });
}

int32_t QS_SVR_DB_DeInit(void) {
  return Guarded([]() -> int32_t {
    if (!Lib().initialised) return QS_DB_ERR_NOT_INIT;
    // Called back from a callback, the export that called it still needs everything.
    if (Lib().callbacksRunning > 0) return ParamError();
    Lib().initialised = false;
    ReleaseRegistries();
    return QS_DB_SUCCESS;
  });
}
