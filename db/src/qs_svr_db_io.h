// SVR_DB_IO_RWFile: whole-range file input and output with the fixed traces.
#pragma once

#include <cstdint>

namespace qs {

enum class IoMode {
  Read,    // "rb": read len bytes at offset
  Write,   // "rb+", else "wb+": write len bytes at offset; a longer file keeps its tail
  Create,  // "wb+": empty the file; nothing is transferred
};

// QS_DB_SUCCESS when exactly len bytes were transferred (Create: when the file opened), else
// QS_DB_FAILURE after the failure texts. `transferred` (may be null) receives the count actually moved.
int32_t SVR_DB_IO_RWFile(const char* path, uint32_t offset, uint8_t* data, uint32_t len, IoMode mode,
                         uint32_t* transferred = nullptr);

}  // namespace qs
