/*
 * Moves a record tree between the editor and a qs_svr_db image file, each command being one whole
 * library session: start with limits from the first table definition, create a storage and its
 * tables, do the work, and stop through LibraryRun on every exit. OpenImage recovers the tables
 * from the file and has a RecordsReader fill the tree; TableRecordReader reads each library table
 * once and chains its records by parent-link word. SaveImage and SavedImageSize run
 * TableRecordWriter, which inserts records depth first and hands each new row id to the children
 * as their link. SaveImage commits its ReplacementFile only after the library's save succeeds.
 */
#include "bridge/ImageBridge.h"

#include <qs_svr_db.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>

#include "bridge/ImageProbe.h"
#include "bridge/LzmaAdapter.h"
#include "model/FieldCodec.h"
#include "model/TextRules.h"
#include "replacement/ReplacementFile.h"
#include "translation/Texts.h"

namespace tavrenol {
namespace {

// Storage types passed to the library: None for SavedImageSize's storage without a file, File for
// open and save.
constexpr std::uint32_t kStorageTypeNone = 0;
constexpr std::uint32_t kStorageTypeFile = 1;

// Writes v little-endian at offset into a buffer of kMaxRecordLength bytes. An offset whose four
// bytes would pass that end writes nothing, so a link out of range is dropped silently. Example:
// offset 12 fills bytes 12 to 15, low byte first.
void PutWord(std::uint8_t* buffer, std::size_t offset, std::uint32_t v) {
  if (offset + 4 > std::size_t(kMaxRecordLength)) return;
  for (std::size_t i = 0; i < 4; ++i) buffer[offset + i] = std::uint8_t(v >> (8 * i));
}

// Zero-fills the field, then copies at most QS_DB_NAME_LEN - 1 bytes, so a long name is cut and
// the last byte always stays 0.
void CopyName(char (&to)[QS_DB_NAME_LEN], const std::string& from) {
  std::memset(to, 0, sizeof to);
  std::memcpy(to, from.data(), std::min(from.size(), sizeof to - 1));
}

}  // namespace

// Reads a little-endian word in which bytes at or past length count as 0. For a 6-byte record at
// offset 4, only bytes 4 and 5 are used.
std::uint32_t RecordWord(const std::uint8_t* record, std::size_t length, std::size_t offset) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    if (offset + i < length) v |= std::uint32_t(record[offset + i]) << (8 * i);
  }
  return v;
}

// Field 0 never counts as a parent link, because its word is what ReadTableRecords hands to the
// children as their parent value.
bool FiltersByParent(const TableDefinition& t) {
  return t.parentLinkField != 0 && t.parentLinkField < t.fieldCount;
}

// The link field's default text gives the value that a root table's records carry; a link field
// outside the field list gives 0.
std::uint32_t RootParentValue(const TableDefinition& t) {
  if (t.parentLinkField < 0 || t.parentLinkField >= int(t.fields.size())) return 0;
  return ReadUnsigned32(t.fields[std::size_t(t.parentLinkField)].defaultText);
}

// Every limit and the compression choice come from tables[0], and each caller checks tableCount >
// 0 first so that entry exists. The limits are narrowed to 16 bits.
QS_DB_INIT_ATTR InitAttr(const DataDefinition& definition) {
  const TableDefinition& t0 = definition.tables[0];
  QS_DB_INIT_ATTR a{};
  a.u16MaxTables = std::uint16_t(t0.maxTables);
  a.u16MaxViews = std::uint16_t(t0.maxViews);
  a.u16MaxStorages = std::uint16_t(t0.maxStorages);
  a.u32Reserved = 0;
  a.pfnCompress = t0.compress != 0 ? &CompressAdapter : nullptr;
  a.pfnUncompress = t0.compress != 0 ? &UncompressAdapter : nullptr;
  a.u32ImageStamp = std::uint32_t(t0.imageStamp);
  return a;
}

// The main file name points into path's own buffer, so the returned attribute is good only while
// path lives. No backup file is set.
QS_DB_STORAGE_ATTR StorageAttr(const DataDefinition& definition, const std::string& path) {
  const TableDefinition& t0 = definition.tables[0];
  QS_DB_STORAGE_ATTR a{};
  CopyName(a.acName, t0.storageName);
  a.u32Type = kStorageTypeFile;
  a.stMain = {path.c_str(), 0, 0};
  a.stBackup = {nullptr, 0, 0};
  a.u32MaxImageSize = definition.maxImageSize;
  a.u32Reserved = 1;
  a.u32Compress = t0.compress != 0 ? 1 : 0;
  return a;
}

// Record length and max records are narrowed to 16 bits.
QS_DB_TABLE_ATTR TableAttr(const TableDefinition& t) {
  QS_DB_TABLE_ATTR a{};
  CopyName(a.acName, t.name);
  a.u16RecSize = std::uint16_t(t.recordLength);
  a.u16MaxRecords = std::uint16_t(t.maxRecords);
  a.u32UserWord = 0;
  return a;
}

namespace {

// Tables with equal names share one library table: only the first of them
// keeps the handle, so that each library table is counted once.
void ForgetSharedHandles(LibraryTables& tables) {
  // Keeps the first occurrence of each handle, so {A, B, A} becomes {A, B, null} and later loops
  // count and destroy each library table once.
  for (std::size_t t = 0; t < tables.size(); ++t) {
    if (tables[t] == nullptr) continue;
    for (std::size_t later = t + 1; later < tables.size(); ++later) {
      if (tables[later] == tables[t]) tables[later] = nullptr;
    }
  }
}

// The status is ignored, so a failed query leaves 0.
std::uint16_t UsedRecords(void* handle) {
  std::uint16_t used = 0;
  QS_SVR_DB_Table_GetNum(handle, &used, nullptr, nullptr);
  return used;
}

// Index 0 starts the list without a comma (" A = 3"), and later entries add ", B = 5".
void AppendCount(std::string& summary, const TableDefinition& t, int index, int count) {
  char line[256];
  std::snprintf(line, sizeof line, index == 0 ? " %s = %d" : ", %s = %d", t.name.c_str(), count);
  summary += line;
}

BridgeResult Failure(BridgeFailure failure, std::string argument, std::string cause = {}) {
  BridgeResult r;
  r.failure = failure;
  r.argument = std::move(argument);
  r.cause = std::move(cause);
  return r;
}

// Negative statuses are shown in decimal and the rest in hex: -3 gives "-3", and 16 gives "0x10".
std::string StatusText(std::int32_t status) {
  char text[32];
  std::snprintf(text, sizeof text, status < 0 ? "%d" : "0x%X", int(status));
  return text;
}

// Why the library would not start with the template's limits.
std::string InitCause(const DataDefinition& definition) {
  const TableDefinition& t0 = definition.tables[0];
  return FillText(
      TR_TEXT("Bridge",
              "the library does not start with the template's limits: tables %1, views %2, storages %3"),
      {GroupedNumber(t0.maxTables), GroupedNumber(t0.maxViews), GroupedNumber(t0.maxStorages)});
}

// Why table could not be created: tables of one name share a library table,
// so the library holds as many tables as there are names.
std::string TableNotCreatedCause(const DataDefinition& definition, int table, std::int32_t status) {
  // Counts the distinct names among tables 0 up to table. Example: with names A, B, A, C and
  // maxTables 2, table 3 brings the count to 3 names, which is above 2, so the limit is blamed;
  // otherwise the status is shown.
  std::vector<std::string> names;
  for (int i = 0; i <= table; ++i) {
    const std::string& name = definition.tables[std::size_t(i)].name;
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  const int limit = definition.tables[0].maxTables;
  if (int(names.size()) > limit)
    return FillText(TR_TEXT("Bridge", "the template lets the library hold %1 tables; this is table %2"),
                    {GroupedNumber(std::uint64_t(std::max(limit, 0))), GroupedNumber(names.size())});
  return FillText(TR_TEXT("Bridge", "the library refuses it with status %1"), {StatusText(status)});
}

// Reasons a file write fails that the system names; anything else left in
// errno after the library's save is no word about the image.
bool IsFileError(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EIO:
    case EROFS:
    case EACCES:
    case EPERM:
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
    case EMFILE:
    case ENFILE:
    case ETXTBSY:
      return true;
    default:
      return false;
  }
}

// Maps the recover status to the failure to report; any status not listed becomes
// TableNotRecovered.
BridgeFailure RecoveryFailure(std::int32_t status) {
  switch (status) {
    case QS_DB_FAILURE:
      return BridgeFailure::TableBlockMissing;
    case QS_DB_ERR_SIZE_MISMATCH:
      return BridgeFailure::RecordSizeMismatch;
    case QS_DB_ERR_CAPACITY:
      return BridgeFailure::CapacityExceeded;
    default:
      return BridgeFailure::TableNotRecovered;
  }
}

// Stops the library on every path out of a command.
struct LibraryRun {
  void* storage = nullptr;
  // The storage is destroyed before the library stops; a null storage, as after a refused create,
  // is skipped.
  ~LibraryRun() {
    if (storage != nullptr) QS_SVR_DB_Storage_Destroy(storage);
    QS_SVR_DB_DeInit();
  }
};

// Drops the library's texts while it lives, then puts back the handler that
// was set: for a query whose reports would only be noise to whoever listens.
class QuietLibrary {
 public:
  // Saves the current handler first so that the destructor can put it back; copying is deleted so
  // that it is put back once.
  QuietLibrary() {
    QS_SVR_DB_GetMessageHandler(&handler_, &context_);
    QS_SVR_DB_SetMessageHandler(nullptr, nullptr);
  }
  ~QuietLibrary() { QS_SVR_DB_SetMessageHandler(handler_, context_); }
  QuietLibrary(const QuietLibrary&) = delete;
  QuietLibrary& operator=(const QuietLibrary&) = delete;

 private:
  QS_DB_MESSAGE_FN handler_ = nullptr;
  void* context_ = nullptr;
};

// Opens the storage (over path, when it has a file) and creates every table
// of the definition in it, each recovered from its block when asked, in the
// order the library's callers keep. Nothing on success; otherwise the
// failure to report.
std::optional<BridgeResult> OpenStorageTables(const DataDefinition& definition,
                                              const QS_DB_STORAGE_ATTR& storageAttr, const std::string& path,
                                              bool recover, LibraryRun& run, LibraryTables& tables) {
  // A refused create resets storage so that LibraryRun does not destroy a handle that was never
  // made.
  if (QS_SVR_DB_Storage_Create(&storageAttr, &run.storage) != QS_DB_SUCCESS) {
    run.storage = nullptr;
    return Failure(BridgeFailure::StorageRefused, definition.tables[0].storageName,
                   ForeignImageCause(definition, path));
  }
  // One null slot per definition, so a failure part way through leaves the later slots null.
  tables.assign(std::size_t(definition.tableCount), nullptr);
  for (int i = 0; i < definition.tableCount; ++i) {
    const TableDefinition& t = definition.tables[std::size_t(i)];
    const QS_DB_TABLE_ATTR attr = TableAttr(t);
    void* handle = nullptr;
    std::int32_t status = QS_SVR_DB_Table_Create(&attr, &handle);
    // AddTable runs only after a successful create, and the handle is kept only when both succeed.
    if (status == QS_DB_SUCCESS) status = QS_SVR_DB_Storage_AddTable(run.storage, handle);
    if (status != QS_DB_SUCCESS)
      return Failure(BridgeFailure::TableNotCreated, t.name, TableNotCreatedCause(definition, i, status));
    tables[std::size_t(i)] = handle;
    if (!recover) continue;
    // Each table is recovered right after it is added, before the next one is created.
    const std::int32_t recovered = QS_SVR_DB_Table_Recover(handle);
    if (recovered != QS_DB_SUCCESS) {
      std::string cause = TableBlockCause(definition, path, i);
      // TableBlockCause may find no reason, in which case the raw status is shown.
      if (cause.empty())
        cause = FillText(TR_TEXT("Bridge", "the library refuses the block with status %1"),
                         {StatusText(recovered)});
      return Failure(RecoveryFailure(recovered), t.name, std::move(cause));
    }
  }
  return std::nullopt;
}

}  // namespace

// ---------------------------------------------------------------- reading

// One library table's records as a table of a given record length reads
// them, with the positions chained by parent-link word in table order.
struct TableRecordReader::Group {
  // Groups are looked up by handle, record length and link offset, so definitions sharing a
  // library table with the same shape read it once.
  void* handle = nullptr;
  int recordLength = 0;
  int linkOffset = -1;  // -1: every record belongs to every parent
  std::uint32_t count = 0;
  std::vector<std::uint8_t> records;
  static constexpr std::uint32_t kEnd = 0xFFFFFFFF;
  // Maps a link word to the position of the first record with that word.
  std::unordered_map<std::uint32_t, std::uint32_t> first;
  // For each position, the next position with the same link word, or kEnd.
  std::vector<std::uint32_t> next;

  // position must be below count, because records holds count * recordLength bytes.
  const std::uint8_t* record(std::uint32_t position) const {
    return records.data() + std::size_t(position) * std::size_t(recordLength);
  }
};

TableRecordReader::TableRecordReader(const DataDefinition& definition, const LibraryTables& tables,
                                     RecordTree& tree)
    : definition_(definition), tables_(tables), tree_(tree) {}

TableRecordReader::~TableRecordReader() = default;

const TableRecordReader::Group& TableRecordReader::groupFor(int table) {
  const TableDefinition& t = definition_.tables[std::size_t(table)];
  void* handle = tables_[std::size_t(table)];
  // The link offset is in bytes: field n's word starts at 4 * n.
  const int linkOffset = FiltersByParent(t) ? 4 * t.parentLinkField : -1;
  for (const std::unique_ptr<Group>& g : groups_) {
    if (g->handle == handle && g->recordLength == t.recordLength && g->linkOffset == linkOffset) return *g;
  }
  auto g = std::make_unique<Group>();
  g->handle = handle;
  g->recordLength = t.recordLength;
  g->linkOffset = linkOffset;
  g->count = UsedRecords(handle);
  const std::size_t length = std::size_t(t.recordLength);
  g->records.assign(std::size_t(g->count) * length, 0);
  if (g->count > 0 && length > 0) {
    std::uint32_t found = 0;
    // One read of every record; if it fails or comes back short, the buffer is cleared and read
    // again one position at a time.
    if (QS_SVR_DB_Table_GetByPos(handle, 0, g->count, std::uint16_t(length), g->records.data(), &found) !=
            0 ||
        found != g->count) {
      // Position by position, as a record a read refuses stays zero.
      std::fill(g->records.begin(), g->records.end(), 0);
      // Each status is ignored, so a refused record stays all zeros.
      for (std::uint32_t i = 0; i < g->count; ++i) {
        QS_SVR_DB_Table_GetByPos(handle, std::uint16_t(i), 1, std::uint16_t(length),
                                 g->records.data() + i * length, nullptr);
      }
    }
  }
  if (linkOffset >= 0) {
    // One pass in table order; last[] keeps each chain's tail.
    g->next.assign(g->count, Group::kEnd);
    std::unordered_map<std::uint32_t, std::uint32_t> last;
    g->first.reserve(g->count);
    last.reserve(g->count);
    // Example: link words 7, 9, 7 at positions 0, 1, 2 give first {7: 0, 9: 1} and next {2, kEnd,
    // kEnd}, so each chain keeps table order.
    for (std::uint32_t i = 0; i < g->count; ++i) {
      const std::uint32_t word = RecordWord(g->record(i), length, std::size_t(linkOffset));
      auto [tail, inserted] = last.try_emplace(word, i);
      if (inserted) {
        g->first.emplace(word, i);
      } else {
        g->next[tail->second] = i;
        tail->second = i;
      }
    }
  }
  // The Group lives on the heap, so the returned reference stays valid as more groups are pushed.
  groups_.push_back(std::move(g));
  return *groups_.back();
}

// Adds to parent those records of its child table that link to parentValue, then recurses into
// each added record, passing its word 0 as the value its own children link to.
void TableRecordReader::ReadTableRecords(RecordParent parent, std::uint32_t parentValue) {
  const int table = tree_.childTableOf(parent);
  if (table < 0) return;
  const Group& g = groupFor(table);
  if (g.count == 0) return;
  const TableDefinition& t = definition_.tables[std::size_t(table)];
  // Records of a root table link to the default in their definition, whatever value the caller
  // passed.
  if (t.isRoot == 1) parentValue = RootParentValue(t);
  const std::size_t length = std::size_t(t.recordLength);
  auto take = [&](std::uint32_t position) {
    const std::uint8_t* record = g.record(position);
    FieldTexts texts;
    DecodeRecord(definition_, table, record, length, texts);
    // A record that the tree does not take gets no children read.
    if (RecordNode* added = tree_.insertRecord(parent, texts)) {
      ReadTableRecords(RecordParent(added), RecordWord(record, length, 0));
    }
  };
  // Without a parent link, every record goes under each parent.
  if (g.linkOffset < 0) {
    for (std::uint32_t i = 0; i < g.count; ++i) take(i);
    return;
  }
  const auto chain = g.first.find(parentValue);
  // No record links to this parent.
  if (chain == g.first.end()) return;
  for (std::uint32_t i = chain->second; i != Group::kEnd; i = g.next[i]) take(i);
}

// ---------------------------------------------------------------- writing

TableRecordWriter::TableRecordWriter(const DataDefinition& definition, const LibraryTables& tables,
                                     const RecordTree& tree)
    : definition_(definition), tables_(tables), tree_(tree) {}

// Inserts parent's children into their table in tree order and recurses depth first with each new
// row id, so every child is written after its parent. A table with no free slot is skipped along
// with its children; a wrong encoded length or a refused insert stops the remaining siblings.
void TableRecordWriter::WriteTableRecords(RecordParent parent, std::uint32_t parentRowId) {
  const int table = tree_.childTableOf(parent);
  if (table < 0) return;
  const TableDefinition& t = definition_.tables[std::size_t(table)];
  void* handle = tables_[std::size_t(table)];
  std::uint16_t free = 0;
  QS_SVR_DB_Table_GetNum(handle, nullptr, &free, nullptr);
  if (free == 0) return;
  const int level = DataDefinition::chainLevel(table);
  // Level 0 records are keyed by their label field, and deeper levels by the key field.
  const int keyField = level == 0 ? t.labelField : t.keyField;
  for (const std::unique_ptr<RecordNode>& record : tree_.children(parent)) {
    std::uint8_t buffer[kMaxRecordLength] = {};
    const int length = EncodeRecord(definition_, table, &record->texts(), keyField, buffer);
    if (length != t.recordLength) break;
    if (parentRowId != 0) {
      // The parent's row id goes into the link field's word.
      PutWord(buffer, 4 * std::size_t(t.parentLinkField), parentRowId);
      // Level 2 records also carry, at twice the link offset, the row id saved by the level 1
      // step.
      if (level == 2) PutWord(buffer, 8 * std::size_t(t.parentLinkField), deliveryRowId_);
    }
    QS_DB_ROWID rowId = 0;
    if (QS_SVR_DB_Table_Insert(handle, buffer, std::uint16_t(length), nullptr, nullptr, &rowId) != 0) break;
    // Set before recursing, so this record's level 2 children also carry the row id of this
    // record's parent.
    if (level == 1) deliveryRowId_ = parentRowId;
    // The tree is only read; RecordParent names a record without const.
    WriteTableRecords(RecordParent(const_cast<RecordNode*>(record.get())), rowId);
  }
}

// ---------------------------------------------------------------- open and save

void ReadAllRecords(const DataDefinition& definition, const LibraryTables& tables, RecordTree& tree) {
  // Root tables start with parent value 0, which ReadTableRecords replaces for tables marked as
  // root.
  TableRecordReader reader(definition, tables, tree);
  for (const RootTableEntry& root : definition.rootTables)
    reader.ReadTableRecords(RecordParent(root.node), 0);
}

BridgeResult OpenImage(const DataDefinition& definition, RecordTree& tree, const std::string& path,
                       RecordsReader read) {
  // Without tables there is no tables[0] to take the limits from.
  if (definition.tableCount <= 0) return Failure(BridgeFailure::LibraryNotStarted, {});
  const QS_DB_INIT_ATTR init = InitAttr(definition);
  if (QS_SVR_DB_Init(&init) != QS_DB_SUCCESS)
    return Failure(BridgeFailure::LibraryNotStarted, {}, InitCause(definition));
  // From here on, every return stops the library.
  LibraryRun run;
  LibraryTables tables;
  const QS_DB_STORAGE_ATTR storageAttr = StorageAttr(definition, path);
  // recover is true, so each table is loaded from its block in the file.
  if (auto failed = OpenStorageTables(definition, storageAttr, path, true, run, tables)) return *failed;

  read(definition, tables, tree);

  BridgeResult result;
  // The first root table whose first record the tree shows becomes firstFilled.
  for (const RootTableEntry& root : definition.rootTables) {
    const RecordList& records = tree.children(RecordParent(root.node));
    if (!records.empty() && tree.shownInTree(records.front().get())) {
      result.firstFilled = root.node;
      break;
    }
  }
  // Shared handles are dropped before counting, so each library table's records are counted once.
  ForgetSharedHandles(tables);
  if (result.firstFilled == nullptr) {
    // Leaf records of a root table without child tables are not kept either:
    // the document is empty after a failed open.
    tree.clearRecords();
    std::uint64_t records = 0;
    for (void* handle : tables)
      if (handle != nullptr) records += UsedRecords(handle);
    return Failure(
        BridgeFailure::NothingToShow, path,
        records == 0
            ? std::string(TR_TEXT("Bridge", "the image holds no records"))
            : FillText(
                  TR_TEXT("Bridge", "none of the image's %1 records belongs to a root table of the template"),
                  {GroupedNumber(records)}));
  }

  result.summary = TR_TEXT("Bridge", "Imported Tables:");
  for (int i = 0; i < definition.tableCount; ++i) {
    void* handle = tables[std::size_t(i)];
    if (handle == nullptr) continue;
    const int count = UsedRecords(handle);
    // Each table is counted and then destroyed before LibraryRun stops the library.
    QS_SVR_DB_Table_Destroy(handle);
    tables[std::size_t(i)] = nullptr;
    AppendCount(result.summary, definition.tables[std::size_t(i)], i, count);
  }
  return result;
}

BridgeResult SaveImage(const DataDefinition& definition, const RecordTree& tree, const std::string& path) {
  if (definition.tableCount <= 0) return Failure(BridgeFailure::LibraryNotStarted, {});
  const QS_DB_INIT_ATTR init = InitAttr(definition);
  if (QS_SVR_DB_Init(&init) != QS_DB_SUCCESS)
    return Failure(BridgeFailure::LibraryNotStarted, {}, InitCause(definition));
  LibraryRun run;
  // The library writes the temporary copy; its check of the existing image
  // reads the same bytes there as in the target.
  ReplacementFile file;
  if (!file.prepare(path, ReplacementFile::Start::CopyOfTarget))
    return Failure(BridgeFailure::ImageNotWritten, path, file.error());
  LibraryTables tables;
  const QS_DB_STORAGE_ATTR storageAttr = StorageAttr(definition, file.path());
  // recover is false, so the tables start empty and hold only the tree's records.
  if (auto failed = OpenStorageTables(definition, storageAttr, file.path(), false, run, tables))
    return *failed;

  TableRecordWriter writer(definition, tables, tree);
  for (const RootTableEntry& root : definition.rootTables)
    writer.WriteTableRecords(RecordParent(root.node), 0);

  ForgetSharedHandles(tables);
  BridgeResult result;
  result.summary = TR_TEXT("Bridge", "Saved Tables:");
  for (int i = 0; i < definition.tableCount; ++i) {
    void* handle = tables[std::size_t(i)];
    if (handle == nullptr) continue;
    // The counts are taken from the tables before the save.
    AppendCount(result.summary, definition.tables[std::size_t(i)], i, UsedRecords(handle));
  }
  // The library reports a failed write only by its status; what the system
  // said is still in errno.
  errno = 0;
  const std::int32_t saved = QS_SVR_DB_Storage_Save(run.storage);
  const int why = errno;
  if (saved != QS_DB_SUCCESS) {
    std::string cause;
    // Out of memory is named first, then a file error left in errno; any other failure is put down
    // to the image passing maxImageSize.
    if (saved == QS_DB_ERR_NO_MEMORY)
      cause = std::strerror(ENOMEM);
    else if (IsFileError(why))
      cause = std::strerror(why);
    else
      cause =
          FillText(TR_TEXT("Bridge", "the image is larger than the template's largest image size (%1 bytes)"),
                   {GroupedNumber(definition.maxImageSize)});
    return Failure(BridgeFailure::ImageNotWritten, path, std::move(cause));
  }
  // The target is replaced only now, after a successful save.
  if (!file.commit()) return Failure(BridgeFailure::ImageNotWritten, path, file.error());
  return result;
}

// Returns the size the library would write for the tree, or nothing if any step fails; no file is
// touched.
std::optional<std::uint64_t> SavedImageSize(const DataDefinition& definition, const RecordTree& tree) {
  if (definition.tableCount <= 0) return std::nullopt;
  QuietLibrary quiet;  // outlives the run: the stop is quiet too
  const QS_DB_INIT_ATTR init = InitAttr(definition);
  if (QS_SVR_DB_Init(&init) != QS_DB_SUCCESS) return std::nullopt;
  LibraryRun run;
  // The same storage and tables as a save, with no file behind them.
  QS_DB_STORAGE_ATTR storageAttr = StorageAttr(definition, {});
  storageAttr.u32Type = kStorageTypeNone;
  storageAttr.stMain = {nullptr, 0, 0};
  LibraryTables tables;
  // Any failure while opening the storage or tables gives no size.
  if (OpenStorageTables(definition, storageAttr, {}, false, run, tables)) return std::nullopt;
  TableRecordWriter writer(definition, tables, tree);
  for (const RootTableEntry& root : definition.rootTables)
    writer.WriteTableRecords(RecordParent(root.node), 0);
  std::uint32_t size = 0;
  if (QS_SVR_DB_Storage_GetImageSize(run.storage, &size) != QS_DB_SUCCESS) return std::nullopt;
  return size;
}

}  // namespace tavrenol
