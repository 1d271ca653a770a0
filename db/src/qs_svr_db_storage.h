// The storage object and the image operations that slave tables reuse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "byte_order.h"
#include "qs_svr_db.h"
#include "qs_svr_db_format.h"

namespace qs {

struct Storage {
  QS_DB_STORAGE_ATTR attr{};
  uint8_t header[kStorageHeaderSize]{};  // in-memory StorageHeader: the authority for items
  // Save's image buffer, kept for the next save: fresh pages cost more than the copy itself.
  std::unique_ptr<uint8_t[]> saveBuffer;
  size_t saveBufferSize = 0;

  const char* Name() const { return attr.acName; }
};

// QS_SVR_DB_Storage_Save on a storage already validated.
int32_t StorageSave(Storage* storage);
// The length of the image StorageSave would write now, whatever the max image size; writes nothing.
int32_t StorageImageSize(Storage* storage, uint32_t* size);
// Raw size recorded in the item named `name`: QS_DB_SUCCESS, or QS_DB_ERR_NAME_MISMATCH after
// "[DB_Storage_GetItem] failed to find ...".
int32_t StorageItemRawSize(Storage* storage, const char* name, uint32_t* rawSize);
// Reads the block named `name` (main location, then the backup) into `dst`, which has room for
// expectedRaw + 4 bytes; on success dst holds the raw contents. 0 or a failure status.
int32_t StorageReadBlock(Storage* storage, const char* name, uint32_t expectedRaw, uint8_t* dst);

}  // namespace qs
