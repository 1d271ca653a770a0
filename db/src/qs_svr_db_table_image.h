// The raw contents of a table's block: the 5644-byte TableImageHead with its
// section table, then the row index, the record pool and the saved views as
// their exact images.
#pragma once

#include <cstdint>

namespace qs {

struct Table;

// Rebuilds table->head from the live index, pool and views. QS_DB_SUCCESS or QS_DB_FAILURE (after its
// diagnostic; the head is then zeroed but for its magic).
int32_t BuildTableHead(Table* table);
// Builds the head, then gives 5644 + all section sizes, rounded up to a multiple of 4.
int32_t TableBlockRawSize(Table* table, uint32_t* rawSize);
// Copies the head and every section into `dst` and zeroes the rest of its rawSize bytes. Call
// right after TableBlockRawSize so that the head describes the live objects.
void WriteTableRaw(const Table* table, uint8_t* dst, uint32_t rawSize);
// Largest raw contents a block could hold and still be loadable into this table: bounds what a
// reader allocates for a size taken from a file.
uint64_t TableBlockRawLimit(const Table* table);

// Loads raw contents read back from an image into a live (fresh) table, section by section.
// QS_DB_SUCCESS, QS_DB_FAILURE, QS_DB_ERR_SIZE_MISMATCH, QS_DB_ERR_CAPACITY.
int32_t DB_TABLE_ParseHead(Table* table, const uint8_t* raw, uint32_t length);

}  // namespace qs
