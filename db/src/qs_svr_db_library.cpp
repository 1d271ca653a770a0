// Starting and stopping the library. Stopping tears down every storage and
// table still registered, so this sits above every module; the frame below
// knows only registries of objects it cannot free.
#include "qs_svr_db_format.h"
#include "qs_svr_db_frame.h"
#include "qs_svr_db_storage.h"
#include "qs_svr_db_table.h"

namespace qs {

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
