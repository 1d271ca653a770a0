/* A caller of the installed library: creates a table, inserts two records,
 * saves the storage as an image at argv[1], stops the library, starts it
 * again and recovers the records from the image. Exit status 0 when they
 * come back as they went in. */
#include <qs_svr_db.h>
#include <stdio.h>
#include <string.h>

typedef struct {
  QS_DB_ROWID rowId; /* every record starts with its row id */
  char name[12];
} Channel;

#define CHECK(call)                                                                              \
  do {                                                                                           \
    int32_t status_ = (call);                                                                    \
    if (status_ != QS_DB_SUCCESS) {                                                              \
      fprintf(stderr, "%s:%d: %s returned %#x\n", __FILE__, __LINE__, #call, (unsigned)status_); \
      return 1;                                                                                  \
    }                                                                                            \
  } while (0)

static int Start(void) {
  QS_DB_INIT_ATTR init;
  memset(&init, 0, sizeof init);
  init.u16MaxTables = 4;
  init.u16MaxViews = 4;
  init.u16MaxStorages = 2;
  init.u32ImageStamp = 0x51530001u;
  return QS_SVR_DB_Init(&init);
}

/* The table and its storage, opening the image when it exists. */
static int Open(const char* path, QS_DB_TABLE_HANDLE* table, QS_DB_STORAGE_HANDLE* storage) {
  QS_DB_TABLE_ATTR t;
  QS_DB_STORAGE_ATTR s;
  memset(&t, 0, sizeof t);
  strcpy(t.acName, "Channels");
  t.u16RecSize = sizeof(Channel);
  t.u16MaxRecords = 16;
  memset(&s, 0, sizeof s);
  strcpy(s.acName, "Consumer");
  s.u32Type = 1; /* a file */
  s.stMain.pcPath = path;
  s.u32MaxImageSize = 1u << 20;
  CHECK(QS_SVR_DB_Table_Create(&t, table));
  CHECK(QS_SVR_DB_Storage_Create(&s, storage));
  CHECK(QS_SVR_DB_Storage_AddTable(*storage, *table));
  return 0;
}

int main(int argc, char** argv) {
  static const char* const names[] = {"Alpha", "Beta"};
  QS_DB_TABLE_HANDLE table;
  QS_DB_STORAGE_HANDLE storage;
  Channel rec, back[2];
  QS_DB_ROWID ids[2];
  uint16_t used = 0, freeSlots = 0, max = 0;
  uint32_t found = 0;
  int i;
  if (argc != 2) {
    fprintf(stderr, "usage: %s IMAGE\n", argv[0]);
    return 2;
  }
  remove(argv[1]);

  CHECK(Start());
  if (Open(argv[1], &table, &storage) != 0) return 1;
  for (i = 0; i < 2; ++i) {
    memset(&rec, 0, sizeof rec);
    strcpy(rec.name, names[i]);
    CHECK(QS_SVR_DB_Table_Insert(table, &rec, sizeof rec, NULL, NULL, &ids[i]));
  }
  CHECK(QS_SVR_DB_Storage_Save(storage));
  CHECK(QS_SVR_DB_DeInit());

  CHECK(Start());
  if (Open(argv[1], &table, &storage) != 0) return 1;
  CHECK(QS_SVR_DB_Storage_Recover(storage));
  CHECK(QS_SVR_DB_Table_GetNum(table, &used, &freeSlots, &max));
  CHECK(QS_SVR_DB_Table_GetByPos(table, 0, 2, sizeof(Channel), back, &found));
  if (used != 2 || found != 2) {
    fprintf(stderr, "recovered %u records, expected 2\n", (unsigned)used);
    return 1;
  }
  for (i = 0; i < 2; ++i) {
    if (back[i].rowId != ids[i] || strcmp(back[i].name, names[i]) != 0) {
      fprintf(stderr, "record %d came back as %u \"%.12s\"\n", i, (unsigned)back[i].rowId, back[i].name);
      return 1;
    }
  }
  CHECK(QS_SVR_DB_DeInit());
  printf("recovered %u records from %s\n", (unsigned)used, argv[1]);
  return 0;
}
