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

  if (failures == 0) printf("c api: all checks passed\n");
  return failures == 0 ? 0 : 1;
}
