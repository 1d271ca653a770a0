/*
 * qs_svr_db.h - the public interface of Quellstore.
 *
 * Quellstore keeps fixed-length records in in-memory tables addressed by
 * 32-bit row ids, ordered views over them, per-record slave tables, and
 * storages that group tables into one binary database image.
 *
 * Every export returns a signed 32-bit status (0 = success); failures are also
 * reported as texts, to standard output unless the caller sets a message
 * handler (see Messages). The library owns
 * every object and hands out opaque handles; caller buffers are only used
 * during a call. Single-threaded. Every export except QS_SVR_DB_Init and
 * QS_SVR_DB_DeInit returns QS_DB_ERR_NOT_INIT before the library is started.
 * No C++ exception leaves an export: an allocation failure is answered with
 * QS_DB_ERR_NO_MEMORY, an exception thrown by a caller's callback with
 * QS_DB_ERR_NO_MEMORY (std::bad_alloc) or QS_DB_FAILURE (anything else).
 *
 * A callback may call the library back, with one limit: the export that
 * called it is still using its objects, so nothing it uses can be freed from
 * inside the callback. While a callback of a table export, or of an export of
 * one of the table's views, runs (a conflict, update, condition, compare or
 * filter callback), QS_SVR_DB_Table_Destroy of that table and
 * QS_SVR_DB_View_Destroy of any of its views are refused; while a compress or
 * uncompress callback of a save or recover runs, every storage, table, view
 * and slave table destroy is refused; while any callback runs,
 * QS_SVR_DB_DeInit is refused. A refused call returns QS_DB_ERR_INVALID_PARA
 * (printed) and frees nothing.
 */
#ifndef QS_SVR_DB_H
#define QS_SVR_DB_H

#include <stddef.h>
#include <stdint.h>

#if defined(QS_BUILDING_LIBRARY)
#define QS_API __attribute__((visibility("default")))
#else
#define QS_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------ */
/* Status codes                                                        */
/* ------------------------------------------------------------------ */
#define QS_DB_SUCCESS 0
/* QS_DB_ERR_INVALID_PARA also answers a destroy of an object in use by the export whose callback runs */
#define QS_DB_ERR_INVALID_PARA \
  0x20001 /* null pointer, empty name, zero size/count, index out of range, registry full */
#define QS_DB_ERR_INIT_FAILED 0x20002    /* QS_SVR_DB_Init could not set up a registry */
#define QS_DB_ERR_NOT_INIT 0x20003       /* the library is not initialised */
#define QS_DB_ERR_NOT_FOUND 0x20004      /* empty index, position beyond the end, nothing matched */
#define QS_DB_ERR_NO_MEMORY 0x20005      /* an allocation failed */
#define QS_DB_ERR_INVALID_HANDLE 0x20007 /* handle null or not registered */
#define QS_DB_ERR_NAME_MISMATCH 0x20008  /* name not among a storage's items, or not the object's own */
#define QS_DB_ERR_SIZE_MISMATCH 0x20009  /* a record or block size does not match */
#define QS_DB_ERR_INVALID_ROWID 0x2000B  /* a row id argument is 16 or less */
#define QS_DB_ERR_CAPACITY 0x2000C       /* a saved object holds more than the live object can */
#define QS_DB_ERR_ALREADY_INIT 0x2000D   /* QS_SVR_DB_Init called while initialised */
#define QS_DB_ERR_NO_FREE_NODE 0x2000E   /* the table is full */
#define QS_DB_FAILURE (-1)               /* any other failure */

/* ------------------------------------------------------------------ */
/* Row ids and handles                                                 */
/* ------------------------------------------------------------------ */
typedef uint32_t QS_DB_ROWID; /* first 4 bytes of every record, little-endian */
#define QS_DB_INVALID_ID 16u  /* marks a free record slot; valid row ids start at 17 */

/* Opaque handles: addresses of library-owned objects, validated on every call. */
typedef void* QS_DB_HANDLE;
typedef QS_DB_HANDLE QS_DB_STORAGE_HANDLE;
typedef QS_DB_HANDLE QS_DB_TABLE_HANDLE;
typedef QS_DB_HANDLE QS_DB_VIEW_HANDLE;
typedef QS_DB_HANDLE QS_DB_SLAVE_HANDLE;

#define QS_DB_NAME_LEN 32 /* names: compared over 32 bytes, stopping at NUL */

/* ------------------------------------------------------------------ */
/* Callback types                                                      */
/* ------------------------------------------------------------------ */
/* Insert conflict check: 0 conflict, 1 the stored record stands in for the new one, else no conflict. */
typedef int (*QS_DB_CONFLICT_FN)(void* pNewRec, void* pStoredRec, void* pUser);
/* Condition: 1 when the record matches. */
typedef int (*QS_DB_CONDITION_FN)(const void* pRec, void* pUser);
/* View filter: 1 admits the record. */
typedef QS_DB_CONDITION_FN QS_DB_FILTER_FN;
/* Update: non-zero when the callback changed the record (its row id is restored afterwards). */
typedef int (*QS_DB_UPDATE_FN)(void* pRec, void* pUser);
/* Three-way comparison of a with b. */
typedef int (*QS_DB_COMPARE_FN)(const void* pRecA, const void* pRecB, void* pUser);

/* Block compression lent by the caller (one-call raw compressor shape).
 * *pDestLen: in = room, out = bytes produced; pProps receives 5 property bytes. 0 = success. */
typedef int (*QS_DB_COMPRESS_FN)(unsigned char* pDest, size_t* pDestLen, const unsigned char* pSrc,
                                 size_t srcLen, unsigned char* pProps, size_t* pPropsLen);
/* *pDestLen: in = room, out = bytes produced; *pSrcLen: in = bytes available. 0 = success. */
typedef int (*QS_DB_UNCOMPRESS_FN)(unsigned char* pDest, size_t* pDestLen, const unsigned char* pSrc,
                                   size_t* pSrcLen, const unsigned char* pProps, size_t propsLen);

/* ------------------------------------------------------------------ */
/* Attribute records (copied by the library)                           */
/* ------------------------------------------------------------------ */
typedef struct {
  uint16_t u16MaxTables;             /* table registry slots, non-zero */
  uint16_t u16MaxViews;              /* view registry slots, non-zero; + 2 must not exceed 128 */
  uint16_t u16MaxStorages;           /* storage registry slots, non-zero */
  uint32_t u32Reserved;              /* not read */
  QS_DB_COMPRESS_FN pfnCompress;     /* may be null */
  QS_DB_UNCOMPRESS_FN pfnUncompress; /* may be null */
  uint32_t u32ImageStamp;            /* written into new image headers, compared on open */
} QS_DB_INIT_ATTR;

typedef struct {
  char acName[QS_DB_NAME_LEN]; /* first byte non-zero; names the table's block in an image */
  uint16_t u16RecSize;         /* bytes per record, row id included; non-zero */
  uint16_t u16MaxRecords;      /* capacity; non-zero */
  uint32_t u32UserWord;        /* kept for the caller */
} QS_DB_TABLE_ATTR;

typedef struct {
  const char* pcPath; /* kept by pointer: must outlive the storage */
  uint32_t u32Word0;  /* only meaningful for type 0 */
  uint32_t u32Word1;
} QS_DB_LOCATION;

typedef struct {
  char acName[QS_DB_NAME_LEN]; /* first byte non-zero; stored in the image header */
  uint32_t u32Type;            /* 1 file; 0 no backing store; 2 refused on reading; others: no I/O */
  QS_DB_LOCATION stMain;       /* written first and read first */
  QS_DB_LOCATION stBackup;     /* second copy; pcPath null for none */
  uint32_t u32MaxImageSize;    /* largest image Save may produce */
  uint32_t u32Reserved;        /* not read */
  uint32_t u32Compress;        /* non-zero: blocks go through the compression callbacks */
} QS_DB_STORAGE_ATTR;

typedef struct {
  char acName[QS_DB_NAME_LEN]; /* non-empty, unique among views */
  uint16_t u16MaxEntries;      /* 0 or above the table's max records: replaced by it (written back) */
  uint32_t u32Auto;            /* non-zero: the table keeps the view in step */
  uint32_t u32Save;            /* non-zero: saved as a section of the table's block */
  uint32_t u32Order;           /* 0 greatest first; non-zero least first */
  QS_DB_COMPARE_FN pfnCompare; /* may be null */
  QS_DB_FILTER_FN pfnFilter;   /* may be null */
  void* pUser;                 /* for the filter, and the compare callback at creation */
} QS_DB_VIEW_ATTR;

typedef struct {
  char acName[QS_DB_NAME_LEN]; /* non-empty, unique among slave tables; names its block */
  uint16_t u16EntrySize;       /* non-zero */
} QS_DB_SLAVE_ATTR;

/* ------------------------------------------------------------------ */
/* Messages                                                            */
/* ------------------------------------------------------------------ */
/*
 * The library reports failures, and traces every file read and write, as
 * short texts. Each text reaches a message handler whole, in one call:
 * usually one line with its line end ("parameter error\n"); a text made of
 * several lines comes as one call, and the one report of a failed read of
 * the main copy ("read main block/file failed!") has no line end, as the
 * next text continues its line.
 *   pcText    the text, NUL-terminated; valid only during the call.
 *   pContext  the context pointer given with the handler.
 * A handler must not call the library, except the two exports below. An
 * exception thrown by a C++ handler is caught and the text dropped.
 */
typedef void (*QS_DB_MESSAGE_FN)(const char* pcText, void* pContext);

/*
 * QS_SVR_DB_SetMessageHandler - sets where the library's texts go from the
 * next text on.
 *   pfnMessage  in: the handler, or null to drop every text.
 *   pContext    in: handed to every call of the handler; the library never
 *               reads it, and the caller keeps it alive while it is set.
 * Until the first call, texts go to the library's own handler, which writes
 * them to standard output through stdio (the bytes and buffering of a plain
 * printf); QS_SVR_DB_GetMessageHandler reports it, so that it can be put
 * back. The setting belongs to the process, not to a start of the library:
 * it may be made before QS_SVR_DB_Init (whose own reports then follow it),
 * and QS_SVR_DB_DeInit leaves it as it is. Single-threaded like the rest of
 * the library: set it from the thread that calls the library.
 * Returns 0, always (started or not).
 */
QS_API int32_t QS_SVR_DB_SetMessageHandler(QS_DB_MESSAGE_FN pfnMessage, void* pContext);

/*
 * QS_SVR_DB_GetMessageHandler - the handler and context set now (the
 * library's own handler and null before any call of
 * QS_SVR_DB_SetMessageHandler), for a caller that changes them for a while.
 *   ppfnMessage  out, may be null: the handler (null: texts are dropped).
 *   ppContext    out, may be null: its context.
 * Returns 0, always (started or not).
 */
QS_API int32_t QS_SVR_DB_GetMessageHandler(QS_DB_MESSAGE_FN* ppfnMessage, void** ppContext);

/* ------------------------------------------------------------------ */
/* Start and stop                                                      */
/* ------------------------------------------------------------------ */
/*
 * QS_SVR_DB_Init - starts the library and sets up its four registries
 * (storages, tables, views, and 32 slave-table slots).
 *   pstAttr  in: the start-up record; copied, may go away afterwards.
 * Returns 0; QS_DB_ERR_ALREADY_INIT when already started (nothing changes);
 * QS_DB_ERR_INVALID_PARA for a null record or a zero max tables, views or
 * storages; QS_DB_ERR_INIT_FAILED when a registry cannot be set up, which
 * includes max views + 2 above 128. A failed start leaves the library stopped.
 */
QS_API int32_t QS_SVR_DB_Init(const QS_DB_INIT_ATTR* pstAttr);

/*
 * QS_SVR_DB_DeInit - stops the library. Destroys every storage and every
 * table still registered (tables with their views and slave tables) and
 * releases the registries; every handle is invalid afterwards.
 * Returns 0; QS_DB_ERR_NOT_INIT when not started (nothing is printed);
 * QS_DB_ERR_INVALID_PARA when called from inside a callback (nothing changes).
 */
QS_API int32_t QS_SVR_DB_DeInit(void);

/* ------------------------------------------------------------------ */
/* Tables                                                              */
/* ------------------------------------------------------------------ */
/*
 * Every table export first checks that the library is started
 * (QS_DB_ERR_NOT_INIT), then the row id where it takes one (16 or less:
 * QS_DB_ERR_INVALID_ROWID), then the handle (QS_DB_ERR_INVALID_HANDLE), then
 * pointers (QS_DB_ERR_INVALID_PARA) and sizes (QS_DB_ERR_SIZE_MISMATCH).
 * Failures are also reported as texts (see Messages). Records are u16RecSize bytes
 * and start with their row id; positions are indexes into the table order.
 * The library owns the table and everything in it; records passed in are
 * copied, and records handed out are copies in the caller's buffers.
 */

/*
 * QS_SVR_DB_Table_Create - creates an empty table.
 *   pstAttr  in: name (non-empty), record size (4 or more: room for the row
 *            id), max records (non-zero), user word. Copied.
 *   phTable  out: the new table, or the existing table of that name (whose
 *            attributes are then left as they are).
 * Returns 0; QS_DB_ERR_INVALID_PARA (bad record, null output, table registry
 * full); QS_DB_ERR_NO_MEMORY; QS_DB_FAILURE when the record pool or row index cannot be made.
 */
QS_API int32_t QS_SVR_DB_Table_Create(const QS_DB_TABLE_ATTR* pstAttr, QS_DB_TABLE_HANDLE* phTable);

/*
 * QS_SVR_DB_Table_Destroy - destroys the table with its views and slave
 * tables; their handles become invalid. Its item in a storage stays.
 * Returns 0; QS_DB_ERR_INVALID_PARA when called from a callback of an export
 * on this table or its views, or of a save or recover (nothing is freed).
 */
QS_API int32_t QS_SVR_DB_Table_Destroy(QS_DB_TABLE_HANDLE hTable);

/* QS_SVR_DB_Table_GetAttr - pstAttr out: the table's attributes. Returns 0; QS_DB_ERR_INVALID_PARA. */
QS_API int32_t QS_SVR_DB_Table_GetAttr(QS_DB_TABLE_HANDLE hTable, QS_DB_TABLE_ATTR* pstAttr);

/*
 * QS_SVR_DB_Table_SetAttr - pstAttr in: must carry the table's own name; only
 * its user word is taken (name, record size and max records never change).
 * Returns 0; QS_DB_ERR_INVALID_PARA (null record, empty name); QS_DB_FAILURE (another name).
 */
QS_API int32_t QS_SVR_DB_Table_SetAttr(QS_DB_TABLE_HANDLE hTable, const QS_DB_TABLE_ATTR* pstAttr);

/*
 * QS_SVR_DB_Table_Insert - adds a record at the end of the table order.
 *   pRec         in/out: the record; its first 4 bytes receive the new row id.
 *   u16RecSize   in: must equal the table's record size.
 *   pfnConflict  in, may be null: called with (pRec, stored record, pUser) for
 *                each stored record in table order; 0 refuses the insert (QS_DB_FAILURE),
 *                1 makes that stored record stand in for the new one (returns
 *                1, nothing inserted; changes the callback made to the stored
 *                record stay, except its row id).
 *   pRowId       out: the new row id, or the conflicting / standing-in row id.
 * Returns 0; 1; QS_DB_FAILURE; QS_DB_ERR_INVALID_PARA (null pRec or pRowId);
 * QS_DB_ERR_SIZE_MISMATCH; QS_DB_ERR_NO_FREE_NODE (table full).
 * Views kept in step get the new record appended when their filter admits it.
 */
QS_API int32_t QS_SVR_DB_Table_Insert(QS_DB_TABLE_HANDLE hTable, void* pRec, uint16_t u16RecSize,
                                      QS_DB_CONFLICT_FN pfnConflict, void* pUser, QS_DB_ROWID* pRowId);

/*
 * QS_SVR_DB_Table_Update - replaces the record with row id u32RowId.
 *   pRec  in/out: the new contents; its first 4 bytes are overwritten with the
 *         stored row id (a row id never changes).
 * Returns 0; QS_DB_ERR_INVALID_ROWID; QS_DB_ERR_INVALID_PARA; QS_DB_ERR_SIZE_MISMATCH;
 * QS_DB_FAILURE when no record has that row id.
 */
QS_API int32_t QS_SVR_DB_Table_Update(QS_DB_TABLE_HANDLE hTable, QS_DB_ROWID u32RowId, void* pRec,
                                      uint16_t u16RecSize);

/*
 * QS_SVR_DB_Table_UpdateByCondition - calls pfnUpdate(record, pUser) on every
 * record in table order; the record's row id is restored after each call.
 * Views kept in step are rebuilt when something changed.
 * Returns 0; QS_DB_ERR_INVALID_PARA (null callback); QS_DB_FAILURE when the table is
 * empty or no call reported a change.
 */
QS_API int32_t QS_SVR_DB_Table_UpdateByCondition(QS_DB_TABLE_HANDLE hTable, QS_DB_UPDATE_FN pfnUpdate,
                                                 void* pUser);

/*
 * QS_SVR_DB_Table_Get - copies the record with row id u32RowId into pBuf
 * (out, u16RecSize bytes).
 * Returns 0; QS_DB_ERR_INVALID_ROWID; QS_DB_ERR_INVALID_PARA; QS_DB_ERR_SIZE_MISMATCH;
 * QS_DB_FAILURE when the table is empty or no record has that row id.
 */
QS_API int32_t QS_SVR_DB_Table_Get(QS_DB_TABLE_HANDLE hTable, QS_DB_ROWID u32RowId, uint16_t u16RecSize,
                                   void* pBuf);

/*
 * QS_SVR_DB_Table_GetByCondition - copies, from position u16StartPos on, up
 * to u32Count records for which pfnCondition(record, pUser) returns 1 (every
 * record when pfnCondition is null).
 *   pBuf        out, may be null: receives the records back to back; room for
 *               u32Count records of u16RecSize bytes.
 *   pu32Found   out, may be null: the number of records taken.
 * Returns 0; QS_DB_ERR_INVALID_PARA (u32Count 0); QS_DB_ERR_SIZE_MISMATCH;
 * QS_DB_ERR_NOT_FOUND (u16StartPos at or beyond the record count).
 */
QS_API int32_t QS_SVR_DB_Table_GetByCondition(QS_DB_TABLE_HANDLE hTable, QS_DB_CONDITION_FN pfnCondition,
                                              void* pUser, uint16_t u16StartPos, uint32_t u32Count,
                                              uint16_t u16RecSize, void* pBuf, uint32_t* pu32Found);

/* QS_SVR_DB_Table_GetByPos - QS_SVR_DB_Table_GetByCondition without a condition. */
QS_API int32_t QS_SVR_DB_Table_GetByPos(QS_DB_TABLE_HANDLE hTable, uint16_t u16StartPos, uint32_t u32Count,
                                        uint16_t u16RecSize, void* pBuf, uint32_t* pu32Found);

/*
 * QS_SVR_DB_Table_Delete - deletes the record with row id u32RowId; later
 * records move up one position. Views kept in step that hold the record drop
 * it; other views must be rebuilt by the caller.
 * Returns 0; QS_DB_ERR_INVALID_ROWID; QS_DB_FAILURE when no record has that row id.
 */
QS_API int32_t QS_SVR_DB_Table_Delete(QS_DB_TABLE_HANDLE hTable, QS_DB_ROWID u32RowId);

/*
 * QS_SVR_DB_Table_DeleteByCondition - deletes every record for which
 * pfnCondition(record, pUser) is non-zero (views drop the records it returns
 * 1 for). pUser must not be null.
 * Returns 0; QS_DB_ERR_INVALID_PARA; QS_DB_ERR_NOT_FOUND (nothing deleted); QS_DB_FAILURE.
 */
QS_API int32_t QS_SVR_DB_Table_DeleteByCondition(QS_DB_TABLE_HANDLE hTable, QS_DB_CONDITION_FN pfnCondition,
                                                 void* pUser);

/*
 * QS_SVR_DB_Table_Sort - reorders the table by pfnCompare(a, b, pUser):
 * u32Order 0 greatest first, non-zero least first. Not stable; row ids stay.
 * Views kept in step are rebuilt.
 * Returns 0; QS_DB_ERR_INVALID_PARA (null callback); QS_DB_FAILURE.
 */
QS_API int32_t QS_SVR_DB_Table_Sort(QS_DB_TABLE_HANDLE hTable, QS_DB_COMPARE_FN pfnCompare, void* pUser,
                                    uint32_t u32Order);

/*
 * QS_SVR_DB_Table_Clear - deletes every record, empties the views kept in step
 * and zeroes the slave tables. Row ids keep rising: none is reused.
 * Returns 0; QS_DB_FAILURE.
 */
QS_API int32_t QS_SVR_DB_Table_Clear(QS_DB_TABLE_HANDLE hTable);

/*
 * QS_SVR_DB_Table_GetNum - each output may be null.
 *   pu16Used out: records in the table; pu16Free out: room left; pu16Max out: max records.
 * Returns 0.
 */
QS_API int32_t QS_SVR_DB_Table_GetNum(QS_DB_TABLE_HANDLE hTable, uint16_t* pu16Used, uint16_t* pu16Free,
                                      uint16_t* pu16Max);

/* QS_SVR_DB_Table_GetRecSize - pu16RecSize out: the record size. Returns 0; QS_DB_ERR_INVALID_PARA. */
QS_API int32_t QS_SVR_DB_Table_GetRecSize(QS_DB_TABLE_HANDLE hTable, uint16_t* pu16RecSize);

/*
 * QS_SVR_DB_Table_GetByView - finds the table a view is attached to.
 *   hView    in: a view handle.
 *   phTable  out: the table.
 * Returns 0; QS_DB_ERR_INVALID_PARA (null output); QS_DB_FAILURE when no table holds the view.
 */
QS_API int32_t QS_SVR_DB_Table_GetByView(QS_DB_VIEW_HANDLE hView, QS_DB_TABLE_HANDLE* phTable);

/* QS_SVR_DB_Table_UpdateAllView - rebuilds every view of the table, kept in step or not. Returns 0. */
QS_API int32_t QS_SVR_DB_Table_UpdateAllView(QS_DB_TABLE_HANDLE hTable);

/* ------------------------------------------------------------------ */
/* Storages and the image file                                         */
/* ------------------------------------------------------------------ */
/*
 * A storage groups tables and slave tables into one image file: a 3640-byte
 * header (magic "DAOL", version "KV02", name, compress flag, image stamp and
 * a table of up to 64 items), its CRC, then one CRC-guarded block per item.
 * Checks run as for tables (started, handle, then arguments) unless an export
 * says otherwise. The storage copies *pstAttr but keeps the two path pointers:
 * the strings belong to the caller and must outlive the storage. All failures
 * also print a diagnostic line.
 */

/*
 * QS_SVR_DB_Storage_Create - creates a storage, or opens the image at its main
 * path (then its backup). A missing, short or damaged file gives a fresh,
 * empty header.
 *   pstAttr    in: name (non-empty), type, locations, max image size, compress
 *              flag. Copied, except the path strings (kept by pointer).
 *   phStorage  out: the new storage, or the registered storage of that name
 *              (left as it is).
 * Returns 0; QS_DB_ERR_INVALID_PARA (null record or output, empty name,
 * storage registry full); QS_DB_ERR_NO_MEMORY; QS_DB_FAILURE when the file
 * holds another storage's header, another stamp or no image at all (nothing
 * is registered, the file is left alone).
 */
QS_API int32_t QS_SVR_DB_Storage_Create(const QS_DB_STORAGE_ATTR* pstAttr, QS_DB_STORAGE_HANDLE* phStorage);

/*
 * QS_SVR_DB_Storage_Destroy - unregisters and frees the storage; its tables,
 * slave tables and files are untouched.
 * Returns 0; QS_DB_ERR_INVALID_HANDLE; QS_DB_ERR_INVALID_PARA when called
 * from a compress or uncompress callback (nothing is freed).
 */
QS_API int32_t QS_SVR_DB_Storage_Destroy(QS_DB_STORAGE_HANDLE hStorage);

/*
 * QS_SVR_DB_Storage_AddTable - adds a table or slave table to the storage: it
 * gains an item named like it, or the item of that name already in the header
 * is reused. Checks the arguments first, then the object, then the storage.
 *   hObject  in: a table handle or a slave-table handle.
 * Returns 0; QS_DB_ERR_INVALID_PARA (a null handle, or the 64-item table is
 * full); QS_DB_FAILURE (hObject is neither a table nor a slave table, nothing
 * printed; or the table's block size cannot be computed);
 * QS_DB_ERR_INVALID_HANDLE (storage not registered).
 */
QS_API int32_t QS_SVR_DB_Storage_AddTable(QS_DB_STORAGE_HANDLE hStorage, QS_DB_HANDLE hObject);

/*
 * QS_SVR_DB_Storage_GetAttr - checks the arguments before the handle.
 *   pstAttr  out: a copy of the storage's attribute record (the path pointers
 *            are the caller's own strings).
 * Returns 0; QS_DB_ERR_INVALID_PARA (null handle or output);
 * QS_DB_ERR_INVALID_HANDLE.
 */
QS_API int32_t QS_SVR_DB_Storage_GetAttr(QS_DB_STORAGE_HANDLE hStorage, QS_DB_STORAGE_ATTR* pstAttr);

/*
 * QS_SVR_DB_Storage_Clear - clears every table and slave table named by an
 * item, drops the items that name no live object, and truncates the main file
 * (type 1).
 * Returns 0; QS_DB_ERR_INVALID_HANDLE; the failing table clear's status.
 */
QS_API int32_t QS_SVR_DB_Storage_Clear(QS_DB_STORAGE_HANDLE hStorage);

/*
 * QS_SVR_DB_Storage_Save - writes the whole image to the main path and then
 * the backup path (type 1; other types write nothing). A longer old file keeps
 * its bytes beyond the new image. Items naming no live table or slave table
 * are dropped. When a block cannot be produced (compression fails or does not
 * shrink it) or the image would exceed the max image size, nothing is written
 * and the header in memory is unchanged.
 * Returns 0; QS_DB_ERR_INVALID_HANDLE; QS_DB_ERR_NO_MEMORY; QS_DB_FAILURE.
 */
QS_API int32_t QS_SVR_DB_Storage_Save(QS_DB_STORAGE_HANDLE hStorage);

/*
 * QS_SVR_DB_Storage_GetImageSize - the length in bytes of the image
 * QS_SVR_DB_Storage_Save would write now, whatever the storage's max image
 * size and type; nothing is written and the storage is left as it is. Each
 * block is made as a save makes it, so for a compressed storage the blocks
 * go through the compress callback (whose calls are refused destroys as in
 * a save) and the figure is exact. Items naming no live table or slave
 * table are not counted, as a save drops them.
 *   pu32Size  out: the image length, header and CRCs included.
 * Returns 0; QS_DB_ERR_INVALID_HANDLE; QS_DB_ERR_INVALID_PARA (null output);
 * QS_DB_ERR_NO_MEMORY; QS_DB_FAILURE (a block cannot be made: compression
 * fails or does not shrink it; or the image would pass 4 GiB).
 */
QS_API int32_t QS_SVR_DB_Storage_GetImageSize(QS_DB_STORAGE_HANDLE hStorage, uint32_t* pu32Size);

/*
 * QS_SVR_DB_Storage_Recover - recovers every table, then every slave table,
 * that was added to this storage, from their blocks. The handle is only
 * compared with what tables and slave tables were added to, not validated.
 * Returns 0; QS_DB_ERR_INVALID_PARA (null handle); QS_DB_FAILURE at the first
 * object that fails.
 */
QS_API int32_t QS_SVR_DB_Storage_Recover(QS_DB_STORAGE_HANDLE hStorage);

/*
 * QS_SVR_DB_Storage_GetByTable - finds the storage a table was added to.
 *   phStorage  out: the storage, or null when none.
 * Returns 0; QS_DB_ERR_INVALID_HANDLE (table not registered);
 * QS_DB_ERR_INVALID_PARA (null output).
 */
QS_API int32_t QS_SVR_DB_Storage_GetByTable(QS_DB_TABLE_HANDLE hTable, QS_DB_STORAGE_HANDLE* phStorage);

/*
 * QS_SVR_DB_Table_Save - saves the whole storage the table was added to.
 * Checks the flag before the handle.
 *   u32Flag  in: must be non-zero.
 * Returns 0; QS_DB_ERR_INVALID_PARA (zero flag); QS_DB_ERR_INVALID_HANDLE;
 * QS_DB_FAILURE (no storage, storage gone, or the save failed).
 */
QS_API int32_t QS_SVR_DB_Table_Save(QS_DB_TABLE_HANDLE hTable, uint32_t u32Flag);

/*
 * QS_SVR_DB_Table_Recover - loads the table's block from its storage's image
 * into the table, which should be freshly created (nothing is cleared first).
 * Blocks are read from the main path, then the backup path; compressed blocks
 * go through the uncompress callback.
 * Returns 0; QS_DB_ERR_INVALID_HANDLE (the table, or its storage is gone);
 * QS_DB_FAILURE (no storage, unreadable or damaged block);
 * QS_DB_ERR_NAME_MISMATCH (no item of the table's name);
 * QS_DB_ERR_SIZE_MISMATCH (sizes do not fit the table); QS_DB_ERR_CAPACITY
 * (saved capacity above the table's); QS_DB_ERR_NO_MEMORY.
 */
QS_API int32_t QS_SVR_DB_Table_Recover(QS_DB_TABLE_HANDLE hTable);

/* ------------------------------------------------------------------ */
/* Views                                                               */
/* ------------------------------------------------------------------ */
/*
 * A view is a bounded list of table positions (entries) over one table, chosen
 * by its filter and ordered by its compare callback. The library owns the
 * view; it keeps the callbacks and pUser of its attributes by value until they
 * are replaced. Entry indexes are signed 16-bit; -1 names the last entry. An
 * entry whose position lies at or beyond the table's record count cannot be
 * reached (see each call). Checks run as for tables: started
 * (QS_DB_ERR_NOT_INIT), the row id where one is taken, the view handle
 * (QS_DB_ERR_INVALID_HANDLE), then the arguments.
 */

/*
 * QS_SVR_DB_View_Create - creates a view. Checks the pointers before the
 * source.
 *   hSource  in: a table handle (the view covers the whole table) or a view
 *            handle (the view starts from that view's entries and belongs to
 *            the same table).
 *   pstAttr  in/out: name (non-empty, unique among views), flags, callbacks
 *            and pUser, all kept; a max entries of 0 or above the table's max
 *            records is replaced by the table's max records, in the caller's
 *            record too. The filter (if set) fills the view; the compare
 *            callback (if set) sorts it with pUser and the order flag.
 *   phView   out: the new view, or the registered view of that name (left as
 *            it is).
 * Returns 0; QS_DB_ERR_INVALID_PARA (null pstAttr or phView, empty name, view
 * registry full); QS_DB_ERR_NO_MEMORY; QS_DB_FAILURE (hSource is neither a
 * table nor a view).
 */
QS_API int32_t QS_SVR_DB_View_Create(QS_DB_HANDLE hSource, QS_DB_VIEW_ATTR* pstAttr,
                                     QS_DB_VIEW_HANDLE* phView);

/*
 * QS_SVR_DB_View_Destroy - takes the view off its table and frees it; its
 * handle becomes invalid.
 * Returns 0; QS_DB_FAILURE (no table holds it); QS_DB_ERR_INVALID_PARA when
 * called from a callback of an export on its table or the table's views, or
 * of a save or recover (nothing is freed).
 */
QS_API int32_t QS_SVR_DB_View_Destroy(QS_DB_VIEW_HANDLE hView);

/*
 * QS_SVR_DB_View_GetAttr - pstAttr out: the view's attributes.
 * Returns 0; QS_DB_ERR_INVALID_PARA (null pstAttr).
 */
QS_API int32_t QS_SVR_DB_View_GetAttr(QS_DB_VIEW_HANDLE hView, QS_DB_VIEW_ATTR* pstAttr);

/*
 * QS_SVR_DB_View_SetAttr - replaces the auto, save and order flags, the
 * callbacks and pUser; nothing is rebuilt or sorted.
 *   pstAttr  in: must carry the view's own name and max entries.
 * Returns 0; QS_DB_ERR_INVALID_PARA (null record, empty name, another max
 * entries); QS_DB_ERR_NAME_MISMATCH (another name).
 */
QS_API int32_t QS_SVR_DB_View_SetAttr(QS_DB_VIEW_HANDLE hView, const QS_DB_VIEW_ATTR* pstAttr);

/*
 * QS_SVR_DB_View_Rebuild - refills the view from the whole table through its
 * filter (no sorting).
 * Returns 0; QS_DB_FAILURE (no filter).
 */
QS_API int32_t QS_SVR_DB_View_Rebuild(QS_DB_VIEW_HANDLE hView);

/* QS_SVR_DB_View_Clear - empties the view. Returns 0. */
QS_API int32_t QS_SVR_DB_View_Clear(QS_DB_VIEW_HANDLE hView);

/*
 * QS_SVR_DB_View_InsertBySort - inserts the record with row id u32RowId where
 * pfnCompare places it: before the first entry that should follow it when
 * u32Order equals the view's order flag, else appends and sorts the whole view
 * with these arguments (the view's own flag is kept).
 * Returns 0; QS_DB_ERR_INVALID_ROWID; QS_DB_ERR_INVALID_PARA (null callback,
 * view full); QS_DB_FAILURE (row id not in the table).
 */
QS_API int32_t QS_SVR_DB_View_InsertBySort(QS_DB_VIEW_HANDLE hView, QS_DB_ROWID u32RowId,
                                           QS_DB_COMPARE_FN pfnCompare, void* pUser, uint32_t u32Order);

/*
 * QS_SVR_DB_View_InsertByPos - inserts the record with row id u32RowId at
 * entry s16Entry (0 to the entry count; -1: at the end).
 * Returns 0; QS_DB_ERR_INVALID_ROWID; QS_DB_ERR_INVALID_PARA (index out of
 * range, view full); QS_DB_FAILURE (row id not in the table).
 */
QS_API int32_t QS_SVR_DB_View_InsertByPos(QS_DB_VIEW_HANDLE hView, QS_DB_ROWID u32RowId, int16_t s16Entry);

/*
 * QS_SVR_DB_View_Delete - removes entry s16Entry; the other entries keep their
 * positions.
 * Returns 0; QS_DB_ERR_INVALID_PARA (out of range).
 */
QS_API int32_t QS_SVR_DB_View_Delete(QS_DB_VIEW_HANDLE hView, int16_t s16Entry);

/*
 * QS_SVR_DB_View_DeleteByCondition - removes every entry whose record makes
 * pfnCondition return exactly 1, then lowers each remaining position by the
 * number of removed positions below it (what the table's own deletion of those
 * records needs).
 * Returns 0; QS_DB_ERR_INVALID_PARA (null callback or null pUser);
 * QS_DB_FAILURE (unreachable entry).
 */
QS_API int32_t QS_SVR_DB_View_DeleteByCondition(QS_DB_VIEW_HANDLE hView, QS_DB_CONDITION_FN pfnCondition,
                                                void* pUser);

/*
 * QS_SVR_DB_View_GetNum - pu32Count out: the entry count.
 * Returns 0; QS_DB_ERR_INVALID_PARA (null output).
 */
QS_API int32_t QS_SVR_DB_View_GetNum(QS_DB_VIEW_HANDLE hView, uint32_t* pu32Count);

/*
 * QS_SVR_DB_View_GetRecSize - pu16RecSize out: the table's record size.
 * Returns 0; QS_DB_ERR_INVALID_PARA (null output).
 */
QS_API int32_t QS_SVR_DB_View_GetRecSize(QS_DB_VIEW_HANDLE hView, uint16_t* pu16RecSize);

/*
 * QS_SVR_DB_View_Get - copies the record of entry s16Entry.
 *   pBuf  out: u16RecSize bytes.
 * Returns 0; QS_DB_ERR_INVALID_PARA (null pBuf, entry out of range);
 * QS_DB_ERR_SIZE_MISMATCH (another record size); QS_DB_FAILURE (unreachable).
 */
QS_API int32_t QS_SVR_DB_View_Get(QS_DB_VIEW_HANDLE hView, int16_t s16Entry, uint16_t u16RecSize, void* pBuf);

/*
 * QS_SVR_DB_View_GetByCondition - copies the records of entries s16Start,
 * s16Start + 1, ... until u32Count are copied or the entries end.
 *   pBuf       out, may be null: the records back to back; room for u32Count
 *              records.
 *   pu32Found  out, may be null: the number of records copied.
 * Returns 0; QS_DB_ERR_INVALID_PARA (zero count, start out of range);
 * QS_DB_FAILURE (unreachable entry).
 */
QS_API int32_t QS_SVR_DB_View_GetByCondition(QS_DB_VIEW_HANDLE hView, int16_t s16Start, uint32_t u32Count,
                                             void* pBuf, uint32_t* pu32Found);

/*
 * QS_SVR_DB_View_UpdateByPos - stores a record in the record of entry s16Entry.
 *   pRec  in/out: the new contents; the stored row id is first copied into it.
 * Returns 0; QS_DB_ERR_INVALID_PARA (null pRec, entry out of range);
 * QS_DB_ERR_SIZE_MISMATCH (another record size); QS_DB_FAILURE (unreachable).
 */
QS_API int32_t QS_SVR_DB_View_UpdateByPos(QS_DB_VIEW_HANDLE hView, int16_t s16Entry, void* pRec,
                                          uint16_t u16RecSize);

/*
 * QS_SVR_DB_View_UpdateByCondition - calls pfnUpdate(record, pUser) on the
 * record of every entry in view order; a record's row id is restored after
 * each call. Views are not rebuilt.
 * Returns 0; QS_DB_ERR_INVALID_PARA (null callback or null pUser);
 * QS_DB_FAILURE (unreachable entry).
 */
QS_API int32_t QS_SVR_DB_View_UpdateByCondition(QS_DB_VIEW_HANDLE hView, QS_DB_UPDATE_FN pfnUpdate,
                                                void* pUser);

/*
 * QS_SVR_DB_View_ModifyEnter - opens an edit: saves the view's entries and the
 * table order (a second call replaces both). Records and entries must not be
 * inserted or deleted until QS_SVR_DB_View_ModifyExit.
 * Returns 0; QS_DB_ERR_NO_MEMORY; QS_DB_FAILURE.
 */
QS_API int32_t QS_SVR_DB_View_ModifyEnter(QS_DB_VIEW_HANDLE hView);

/*
 * QS_SVR_DB_View_ModifyMove - moves entry s16From to s16To.
 *   u32TableFlag  in: 0 only the view changes; non-zero the view's entries
 *                 stay and the table order changes so that the record shown
 *                 at s16From is shown at s16To.
 * Returns 0; QS_DB_ERR_INVALID_PARA (entry out of range); QS_DB_FAILURE (a
 * table-order exchange failed).
 */
QS_API int32_t QS_SVR_DB_View_ModifyMove(QS_DB_VIEW_HANDLE hView, int16_t s16From, int16_t s16To,
                                         uint32_t u32TableFlag);

/*
 * QS_SVR_DB_View_ModifySwitch - exchanges entries s16A and s16B (u32TableFlag
 * 0), or the two records in the table order (non-zero).
 * Returns 0; QS_DB_ERR_INVALID_PARA (entry out of range); QS_DB_FAILURE.
 */
QS_API int32_t QS_SVR_DB_View_ModifySwitch(QS_DB_VIEW_HANDLE hView, int16_t s16A, int16_t s16B,
                                           uint32_t u32TableFlag);

/*
 * QS_SVR_DB_View_ModifyExit - closes an edit.
 *   u32Keep  in: 0 restores the saved entries and table order (the table order
 *            only while the table holds the records it held at ModifyEnter);
 *            non-zero keeps the edit.
 * Without an open edit it does nothing. Returns 0.
 */
QS_API int32_t QS_SVR_DB_View_ModifyExit(QS_DB_VIEW_HANDLE hView, uint32_t u32Keep);

/*
 * QS_SVR_DB_View_Sort - exchange-sorts the entries (u32Order 0: greatest
 * first; non-zero: least first) and keeps pfnCompare and u32Order as the
 * view's attributes (pUser is not kept).
 * Returns 0; QS_DB_ERR_INVALID_PARA (null callback or unreachable entry).
 */
QS_API int32_t QS_SVR_DB_View_Sort(QS_DB_VIEW_HANDLE hView, QS_DB_COMPARE_FN pfnCompare, void* pUser,
                                   uint32_t u32Order);

/* ------------------------------------------------------------------ */
/* Slave tables                                                        */
/* ------------------------------------------------------------------ */
/*
 * A slave table keeps one entry of a fixed size for every record slot of its
 * table, addressed by the record's row id. An entry outlives its record: a
 * record that later takes the slot finds the old entry until it is written.
 * At most 32 slave tables exist at once; the library owns them, and
 * destroying the table destroys them. Checks run as for tables: started
 * (QS_DB_ERR_NOT_INIT), the row id where one is taken, the slave-table handle
 * (QS_DB_ERR_INVALID_HANDLE), then the arguments.
 */

/*
 * QS_SVR_DB_SlaveTable_Create - creates a slave table of the table's max
 * records entries, all zero. Checks the record before the table handle.
 *   pstAttr  in: name (non-empty, unique among slave tables; names its block),
 *            entry size (non-zero). Copied.
 *   phSlave  out: the new slave table, or the registered slave table of that
 *            name (left as it is).
 * Returns 0; QS_DB_ERR_INVALID_PARA (null pstAttr or phSlave, zero entry size,
 * empty name, registry full); QS_DB_ERR_INVALID_HANDLE (hTable not a table);
 * QS_DB_ERR_NO_MEMORY.
 */
QS_API int32_t QS_SVR_DB_SlaveTable_Create(QS_DB_TABLE_HANDLE hTable, const QS_DB_SLAVE_ATTR* pstAttr,
                                           QS_DB_SLAVE_HANDLE* phSlave);

/*
 * QS_SVR_DB_SlaveTable_Destroy - takes the slave table off its table and frees
 * it; its handle becomes invalid.
 * Returns 0; QS_DB_ERR_INVALID_HANDLE; QS_DB_ERR_INVALID_PARA when called
 * from a compress or uncompress callback (nothing is freed).
 */
QS_API int32_t QS_SVR_DB_SlaveTable_Destroy(QS_DB_SLAVE_HANDLE hSlave);

/*
 * QS_SVR_DB_SlaveTable_Update - writes the entry of the record with row id
 * u32RowId.
 *   pEntry  in: u16EntrySize bytes.
 * Returns 0; QS_DB_ERR_INVALID_ROWID; QS_DB_ERR_NOT_FOUND (row id not in the
 * table); QS_DB_ERR_INVALID_PARA (null pEntry); QS_DB_ERR_SIZE_MISMATCH
 * (another entry size); QS_DB_FAILURE.
 */
QS_API int32_t QS_SVR_DB_SlaveTable_Update(QS_DB_SLAVE_HANDLE hSlave, QS_DB_ROWID u32RowId,
                                           const void* pEntry, uint16_t u16EntrySize);

/*
 * QS_SVR_DB_SlaveTable_Get - reads the entry of the record with row id
 * u32RowId.
 *   pEntry  out: u16EntrySize bytes.
 * Returns as QS_SVR_DB_SlaveTable_Update.
 */
QS_API int32_t QS_SVR_DB_SlaveTable_Get(QS_DB_SLAVE_HANDLE hSlave, QS_DB_ROWID u32RowId,
                                        uint16_t u16EntrySize, void* pEntry);

/*
 * QS_SVR_DB_SlaveTable_Save - saves the whole storage the slave table was
 * added to (QS_SVR_DB_Storage_AddTable).
 *   u32Flag  in: must be non-zero.
 * Returns 0; QS_DB_ERR_INVALID_PARA (zero flag, or not added to a storage);
 * QS_DB_ERR_INVALID_HANDLE (the slave table, or its storage is gone);
 * QS_SVR_DB_Storage_Save's statuses.
 */
QS_API int32_t QS_SVR_DB_SlaveTable_Save(QS_DB_SLAVE_HANDLE hSlave, uint32_t u32Flag);

/*
 * QS_SVR_DB_SlaveTable_Recover - reads the slave table's block back from its
 * storage's image. A saved slave table of another name, table name or entry
 * size, or with more entries, is reported with "failed ...", leaves the
 * entries unchanged and returns 0.
 * Returns 0; QS_DB_ERR_INVALID_PARA (not added to a storage);
 * QS_DB_ERR_INVALID_HANDLE (the slave table, or its storage is gone);
 * QS_DB_ERR_NO_MEMORY; QS_DB_ERR_SIZE_MISMATCH (the block's raw size differs
 * from this slave table's size); QS_DB_FAILURE (missing or bad block).
 */
QS_API int32_t QS_SVR_DB_SlaveTable_Recover(QS_DB_SLAVE_HANDLE hSlave);

/*
 * Exported only so that the library carries them; they play no part in its
 * work and are not in the start check. nQuellstore starts at 0; fnQuellstore
 * returns 42; CQuellstore (C++ only) has a constructor and an assignment that
 * only return the object.
 */
QS_API extern int nQuellstore;
QS_API int fnQuellstore(void);

#ifdef __cplusplus
} /* extern "C" */

class QS_API CQuellstore {
 public:
  CQuellstore();
  CQuellstore& operator=(const CQuellstore& other);
};
#endif

#endif /* QS_SVR_DB_H */
