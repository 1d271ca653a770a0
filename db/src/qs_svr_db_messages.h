// Every fixed text the library reports (to standard output unless the caller
// sets a message handler), in one place. Callers and tests match these byte
// for byte, so the code says them from here and the tests build their
// expectations from here. Formats are checked by the compiler at each Say
// (they are constant arrays, not pointers).
#pragma once

namespace qs::msg {

// ---- Frame: argument checks and status reports -----------------------------
inline constexpr char kParamError[] = "parameter error\n";
inline constexpr char kErrno[] = "errno is 0x%x\n";  // the status, -1 as 0xffffffff
inline constexpr char kFailed[] = "failed ...\n";    // a compound step failed

// ---- Record pool ------------------------------------------------------------
inline constexpr char kNoFreeNode[] = "No Free Node!\n";
// File, function, line and condition of a consistency check that failed (the operation goes on).
inline constexpr char kAssertFailed[] =
    "\nASSERT failed at:\n  >File name: %s\n  >Function : %s\n  >Line No. : %d\n  >Condition: %s\n";
// The module those reports name (the pool and the index were once one source
// file, and logs stay comparable), its functions and the conditions checked.
inline constexpr char kRecordFile[] = "db\\qs_svr_db_record";
inline constexpr char kFnRecordInsert[] = "SVR_DB_Record_Insert";
inline constexpr char kFnRecordDelete[] = "SVR_DB_Record_Delete";
inline constexpr char kInsertSlotFree[] = "(QS_DB_ROWID)QS_DB_INVALID_ID == *(QS_DB_ROWID*)pRecAddr";
inline constexpr char kInsertNodeOfSlot[] = "pHead == &pstRecord->pstNode[u16Index]";
inline constexpr char kDeleteSlotUsed[] = "*(QS_DB_ROWID*)pRecAddr != (QS_DB_ROWID)QS_DB_INVALID_ID";

// ---- Tables -----------------------------------------------------------------
inline constexpr char kRecordConflict[] = "[%s] error, record conflict\n";  // function name
inline constexpr char kFnTableInsert[] = "SVR_DB_Table_Insert";
inline constexpr char kPositionNotFound[] = "can't find the record, position=%d, recNum = %d\n";

// ---- Storages and the image file -------------------------------------------
inline constexpr char kItemNotFound[] = "[%s] failed to find %.32s\n";  // function name, item name
inline constexpr char kFnStorageGetItem[] = "DB_Storage_GetItem";
inline constexpr char kStorageTypeUnsupported[] = "storage type not support !\n";
inline constexpr char kUncompressFailed[] = "uncompress flash data error !\n";
inline constexpr char kMagicMismatch[] = "read magicnumber failed! magicnumber = %d\n";
inline constexpr char kCrcMismatch[] = "crc check  data error! flash crc = 0x%x, calc crc = 0x%x\n";
inline constexpr char kMainReadFailed[] =
    "read main block/file failed!";  // no line end: the next line joins it
inline constexpr char kIncompressible[] = "This block contains incompressible data.\n";

// ---- Table block ------------------------------------------------------------
inline constexpr char kFnParseHead[] = "DB_TABLE_ParseHead";
inline constexpr char kSectionOverflow[] = "[%s] overflow\n";
inline constexpr char kSectionSizes[] = "[%s] 0x%x > 0x%x\n";  // section size, block length
inline constexpr char kSectionTypeUnsupported[] = "[%s] type = %d not support\n";

// ---- File access ------------------------------------------------------------
inline constexpr char kFnRwFile[] = "SVR_DB_IO_RWFile";
// Function, source line tag, bytes transferred, bytes asked for.
inline constexpr char kIoTrace[] = "++++++++++++ [%s] line = %d,u32ReadLen = %d, u32DataLen = %d\n";
// Function, source line tag, path, bytes transferred, bytes asked for.
inline constexpr char kIoTracePath[] =
    "++++++++++++ [%s] line = %d,pcFilePath = %s, u32ReadLen = %d, u32DataLen = %d\n";
inline constexpr char kIoFailure[] = "File Read/Write failure!\n";
inline constexpr char kOpenFailed[] = "failed to open file %s\n";

}  // namespace qs::msg
