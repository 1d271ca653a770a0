/* Calls the library from plain C, so the public header stays C-clean and the
 * exports are reachable by their unmangled names from the shared library. */
#include <stdio.h>
#include <string.h>

#include "qs_svr_db.h"

static int failures = 0;

#define CHECK(cond)                                                      \
  do {                                                                   \
    if (!(cond)) {                                                       \
      fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #cond); \
      ++failures;                                                        \
    }                                                                    \
  } while (0)

static int CompareValues(const void* a, const void* b, void* user) {
  (void)user;
  return (int)((const unsigned char*)a)[4] - (int)((const unsigned char*)b)[4];
}

/* Callbacks that call the library back: `call` says which export, on `handle`;
 * every status it got is kept. */
enum { CALL_TABLE_DESTROY, CALL_VIEW_DESTROY, CALL_STORAGE_DESTROY, CALL_DEINIT };
static struct {
  int call;
  QS_DB_HANDLE handle;
  int32_t statuses[64];
  int calls;
} back;

static void CallBack(void) {
  int32_t status;
  switch (back.call) {
    case CALL_TABLE_DESTROY:
      status = QS_SVR_DB_Table_Destroy(back.handle);
      break;
    case CALL_VIEW_DESTROY:
      status = QS_SVR_DB_View_Destroy(back.handle);
      break;
    case CALL_STORAGE_DESTROY:
      status = QS_SVR_DB_Storage_Destroy(back.handle);
      break;
    default:
      status = QS_SVR_DB_DeInit();
      break;
  }
  if (back.calls < 64) back.statuses[back.calls] = status;
  ++back.calls;
}
static void Expect(int call, QS_DB_HANDLE handle) {
  back.call = call;
  back.handle = handle;
  back.calls = 0;
}
/* Every call back got `status`, and there was at least one. */
static int AllGot(int32_t status) {
  int i;
  if (back.calls == 0) return 0;
  for (i = 0; i < back.calls && i < 64; ++i)
    if (back.statuses[i] != status) return 0;
  return 1;
}
static int UpdateCallingBack(void* rec, void* user) {
  (void)rec;
  (void)user;
  CallBack();
  return 1;
}
static int ConditionCallingBack(const void* rec, void* user) {
  (void)rec;
  (void)user;
  CallBack();
  return 0;
}
static int CompareCallingBack(const void* a, const void* b, void* user) {
  CallBack();
  return CompareValues(a, b, user);
}
static int AdmitAll(const void* rec, void* user) {
  (void)rec;
  (void)user;
  return 1;
}
static int CompressCallingBack(unsigned char* dest, size_t* destLen, const unsigned char* src, size_t srcLen,
                               unsigned char* props, size_t* propsLen) {
  (void)dest;
  (void)destLen;
  (void)src;
  (void)srcLen;
  (void)props;
  (void)propsLen;
  CallBack();
  return 1; /* refuse: the save fails, which is all this needs */
}

/* Freeing what a running export still uses, from its callback, is refused
 * and frees nothing; what it does not use may go. */
static void CallsBackFromCallbacks(void) {
  QS_DB_INIT_ATTR init;
  QS_DB_TABLE_ATTR attr;
  QS_DB_VIEW_ATTR vattr;
  QS_DB_STORAGE_ATTR sattr;
  QS_DB_TABLE_HANDLE table = NULL, other = NULL;
  QS_DB_VIEW_HANDLE view = NULL;
  QS_DB_STORAGE_HANDLE storage = NULL;
  QS_DB_ROWID id = 0;
  unsigned char rec[8];
  uint16_t used = 0;
  int i;
  struct {
    const char* what;
    int call;
  } cases[] = {{"update", CALL_TABLE_DESTROY}, {"delete", CALL_TABLE_DESTROY}, {"sort", CALL_TABLE_DESTROY},
               {"update", CALL_DEINIT},        {"delete", CALL_DEINIT},        {"sort", CALL_DEINIT}};

  memset(&init, 0, sizeof init);
  init.u16MaxTables = 4;
  init.u16MaxViews = 4;
  init.u16MaxStorages = 2;
  init.pfnCompress = CompressCallingBack;
  CHECK(QS_SVR_DB_Init(&init) == QS_DB_SUCCESS);
  memset(&attr, 0, sizeof attr);
  strcpy(attr.acName, "SAT");
  attr.u16RecSize = 8;
  attr.u16MaxRecords = 4;
  CHECK(QS_SVR_DB_Table_Create(&attr, &table) == QS_DB_SUCCESS);
  strcpy(attr.acName, "TP");
  CHECK(QS_SVR_DB_Table_Create(&attr, &other) == QS_DB_SUCCESS);
  for (i = 0; i < 3; ++i) {
    memset(rec, 0, sizeof rec);
    rec[4] = (unsigned char)(i * 7);
    CHECK(QS_SVR_DB_Table_Insert(table, rec, 8, NULL, NULL, &id) == QS_DB_SUCCESS);
  }

  for (i = 0; i < (int)(sizeof cases / sizeof cases[0]); ++i) {
    Expect(cases[i].call, table);
    if (strcmp(cases[i].what, "update") == 0) {
      CHECK(QS_SVR_DB_Table_UpdateByCondition(table, UpdateCallingBack, NULL) == QS_DB_SUCCESS);
    } else if (strcmp(cases[i].what, "delete") == 0) {
      CHECK(QS_SVR_DB_Table_DeleteByCondition(table, ConditionCallingBack, &used) == QS_DB_ERR_NOT_FOUND);
    } else {
      CHECK(QS_SVR_DB_Table_Sort(table, CompareCallingBack, NULL, 1) == QS_DB_SUCCESS);
    }
    if (!AllGot(QS_DB_ERR_INVALID_PARA)) fprintf(stderr, "case %d (%s) was not refused\n", i, cases[i].what);
    CHECK(AllGot(QS_DB_ERR_INVALID_PARA));
    CHECK(QS_SVR_DB_Table_GetNum(table, &used, NULL, NULL) == QS_DB_SUCCESS && used == 3);
  }

  /* Another table is not in use: it may go. */
  Expect(CALL_TABLE_DESTROY, other);
  CHECK(QS_SVR_DB_Table_Sort(table, CompareCallingBack, NULL, 0) == QS_DB_SUCCESS);
  CHECK(back.calls > 0 && back.statuses[0] == QS_DB_SUCCESS);
  CHECK(QS_SVR_DB_Table_GetNum(other, &used, NULL, NULL) == QS_DB_ERR_INVALID_HANDLE);

  /* A view's sort: its view and its table stay, and the library stays started;
   * a storage is not in use and may go. */
  memset(&vattr, 0, sizeof vattr);
  strcpy(vattr.acName, "BY VALUE");
  vattr.u32Auto = 1;
  vattr.pfnFilter = AdmitAll;
  CHECK(QS_SVR_DB_View_Create(table, &vattr, &view) == QS_DB_SUCCESS);
  memset(&sattr, 0, sizeof sattr);
  strcpy(sattr.acName, "STB");
  sattr.u32Type = 0;
  sattr.u32MaxImageSize = 1u << 20;
  sattr.u32Compress = 1;
  CHECK(QS_SVR_DB_Storage_Create(&sattr, &storage) == QS_DB_SUCCESS);
  Expect(CALL_VIEW_DESTROY, view);
  CHECK(QS_SVR_DB_View_Sort(view, CompareCallingBack, NULL, 1) == QS_DB_SUCCESS);
  CHECK(AllGot(QS_DB_ERR_INVALID_PARA));
  Expect(CALL_TABLE_DESTROY, table);
  CHECK(QS_SVR_DB_View_Sort(view, CompareCallingBack, NULL, 0) == QS_DB_SUCCESS);
  CHECK(AllGot(QS_DB_ERR_INVALID_PARA));
  Expect(CALL_DEINIT, NULL);
  CHECK(QS_SVR_DB_View_Sort(view, CompareCallingBack, NULL, 1) == QS_DB_SUCCESS);
  CHECK(AllGot(QS_DB_ERR_INVALID_PARA));
  Expect(CALL_STORAGE_DESTROY, storage);
  CHECK(QS_SVR_DB_View_Sort(view, CompareCallingBack, NULL, 0) == QS_DB_SUCCESS);
  CHECK(back.calls > 0 && back.statuses[0] == QS_DB_SUCCESS);

  /* A save's compress callback: the storage and its tables stay. */
  CHECK(QS_SVR_DB_Storage_Create(&sattr, &storage) == QS_DB_SUCCESS);
  CHECK(QS_SVR_DB_Storage_AddTable(storage, table) == QS_DB_SUCCESS);
  Expect(CALL_STORAGE_DESTROY, storage);
  CHECK(QS_SVR_DB_Storage_Save(storage) != QS_DB_SUCCESS);
  CHECK(AllGot(QS_DB_ERR_INVALID_PARA));
  Expect(CALL_TABLE_DESTROY, table);
  CHECK(QS_SVR_DB_Storage_Save(storage) != QS_DB_SUCCESS);
  CHECK(AllGot(QS_DB_ERR_INVALID_PARA));

  CHECK(QS_SVR_DB_View_Destroy(view) == QS_DB_SUCCESS);
  CHECK(QS_SVR_DB_Table_Destroy(table) == QS_DB_SUCCESS);
  CHECK(QS_SVR_DB_Storage_Destroy(storage) == QS_DB_SUCCESS);
  CHECK(QS_SVR_DB_DeInit() == QS_DB_SUCCESS);
}

int main(void) {
  QS_DB_INIT_ATTR init;
  QS_DB_TABLE_ATTR attr;
  QS_DB_TABLE_HANDLE table = NULL;
  QS_DB_ROWID ids[3];
  unsigned char rec[8];
  unsigned char all[3 * 8];
  uint32_t found = 0;
  uint16_t used = 0, left = 0, max = 0;
  int i;

  CHECK(fnQuellstore() == 42);
  CHECK(nQuellstore == 0);
  CHECK(QS_SVR_DB_DeInit() == QS_DB_ERR_NOT_INIT);

  memset(&init, 0, sizeof init);
  init.u16MaxTables = 4;
  init.u16MaxViews = 4;
  init.u16MaxStorages = 1;
  CHECK(QS_SVR_DB_Init(&init) == QS_DB_SUCCESS);

  memset(&attr, 0, sizeof attr);
  strcpy(attr.acName, "SAT");
  attr.u16RecSize = 8;
  attr.u16MaxRecords = 3;
  CHECK(QS_SVR_DB_Table_Create(&attr, &table) == QS_DB_SUCCESS);

  for (i = 0; i < 3; ++i) {
    memset(rec, 0, sizeof rec);
    rec[4] = (unsigned char)(30 - i * 10);
    CHECK(QS_SVR_DB_Table_Insert(table, rec, 8, NULL, NULL, &ids[i]) == QS_DB_SUCCESS);
    CHECK(ids[i] == (QS_DB_ROWID)(17 + i));
    CHECK(rec[0] == 17 + i && rec[1] == 0 && rec[2] == 0 && rec[3] == 0); /* little-endian row id */
  }
  CHECK(QS_SVR_DB_Table_Insert(table, rec, 8, NULL, NULL, &ids[0]) == QS_DB_ERR_NO_FREE_NODE);
  CHECK(QS_SVR_DB_Table_GetNum(table, &used, &left, &max) == QS_DB_SUCCESS);
  CHECK(used == 3 && left == 0 && max == 3);

  CHECK(QS_SVR_DB_Table_Sort(table, CompareValues, NULL, 1) == QS_DB_SUCCESS);
  CHECK(QS_SVR_DB_Table_GetByPos(table, 0, 3, 8, all, &found) == QS_DB_SUCCESS);
  CHECK(found == 3);
  CHECK(all[4] == 10 && all[12] == 20 && all[20] == 30);

  rec[4] = 99;
  CHECK(QS_SVR_DB_Table_Update(table, ids[1], rec, 8) == QS_DB_SUCCESS);
  memset(rec, 0, sizeof rec);
  CHECK(QS_SVR_DB_Table_Get(table, ids[1], 8, rec) == QS_DB_SUCCESS);
  CHECK(rec[0] == ids[1] && rec[4] == 99);
  CHECK(QS_SVR_DB_Table_Get(table, QS_DB_INVALID_ID, 8, rec) == QS_DB_ERR_INVALID_ROWID);
  CHECK(QS_SVR_DB_Table_Delete(table, ids[0]) == QS_DB_SUCCESS);
  CHECK(QS_SVR_DB_Table_Destroy(table) == QS_DB_SUCCESS);
  CHECK(QS_SVR_DB_Table_GetNum(table, &used, NULL, NULL) == QS_DB_ERR_INVALID_HANDLE);
  CHECK(QS_SVR_DB_DeInit() == QS_DB_SUCCESS);

  CallsBackFromCallbacks();

  if (failures == 0) printf("c api: all checks passed\n");
  return failures == 0 ? 0 : 1;
}
