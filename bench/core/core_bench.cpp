// One table of capacity 65,535 and record size 64: insert every record, get
// each by row id in a shuffled order, read all by position, delete every second
// record by row id, then delete the rest by row id in a shuffled order. The
// same work runs on SQLite in memory (INTEGER PRIMARY KEY + BLOB, prepared
// statements, one transaction), opened without its mutexes since the library
// is single-threaded too; both sides look records up and delete them in the
// same shuffled orders. Prints ns per operation for both and the ratio.
//
//   core_bench [rounds]   (default 9; the fastest round of each side is reported,
//                          which is the figure least disturbed by other load)
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

#include "qs_svr_db.h"

namespace {

constexpr int kRecords = 65535;
constexpr int kRecSize = 64;
constexpr int kPhases = 5;
const char* const kPhaseNames[kPhases] = {"insert", "get by row id", "read by position", "delete every 2nd",
                                          "delete rest, random"};
const int kPhaseOps[kPhases] = {kRecords, kRecords, kRecords, (kRecords + 1) / 2, kRecords / 2};

using Clock = std::chrono::steady_clock;

double NsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

volatile uint32_t g_sink;

// The order in which both sides look records up: every record once, shuffled
// the same way in every round so the two sides do identical work.
const std::vector<int>& LookupOrder() {
  static const std::vector<int> order = [] {
    std::vector<int> v(kRecords);
    std::iota(v.begin(), v.end(), 0);
    std::shuffle(v.begin(), v.end(), std::mt19937(20240611u));
    return v;
  }();
  return order;
}

// The records left after every second one is deleted, in the order both sides
// delete them: shuffled, so a delete lands anywhere in the table.
const std::vector<int>& RestDeleteOrder() {
  static const std::vector<int> order = [] {
    std::vector<int> v;
    for (int i = 1; i < kRecords; i += 2) v.push_back(i);
    std::shuffle(v.begin(), v.end(), std::mt19937(20240612u));
    return v;
  }();
  return order;
}

void Die(const char* what, int status) {
  std::fprintf(stderr, "%s failed: %d\n", what, status);
  std::exit(1);
}

// Returns the total nanoseconds of each phase.
void RunQuellstore(double ns[kPhases]) {
  QS_DB_INIT_ATTR init{};
  init.u16MaxTables = 4;
  init.u16MaxViews = 4;
  init.u16MaxStorages = 1;
  if (int s = QS_SVR_DB_Init(&init)) Die("QS_SVR_DB_Init", s);
  QS_DB_TABLE_ATTR attr{};
  std::strcpy(attr.acName, "bench");
  attr.u16RecSize = kRecSize;
  attr.u16MaxRecords = kRecords;
  QS_DB_TABLE_HANDLE table = nullptr;
  if (int s = QS_SVR_DB_Table_Create(&attr, &table)) Die("QS_SVR_DB_Table_Create", s);

  std::vector<QS_DB_ROWID> ids(kRecords);
  uint8_t rec[kRecSize];
  std::memset(rec, 0xA5, sizeof rec);

  auto t = Clock::now();
  for (int i = 0; i < kRecords; ++i) {
    std::memcpy(rec + 4, &i, sizeof i);
    if (int s = QS_SVR_DB_Table_Insert(table, rec, kRecSize, nullptr, nullptr, &ids[i])) Die("insert", s);
  }
  ns[0] = NsSince(t);

  uint32_t sum = 0;
  t = Clock::now();
  for (int i : LookupOrder()) {
    if (int s = QS_SVR_DB_Table_Get(table, ids[i], kRecSize, rec)) Die("get", s);
    QS_DB_ROWID got = 0;
    std::memcpy(&got, rec, sizeof got);
    if (got != ids[i]) Die("get returned another record", i);
    sum += rec[4];
  }
  ns[1] = NsSince(t);

  t = Clock::now();
  for (int p = 0; p < kRecords; ++p) {
    uint32_t found = 0;
    if (int s = QS_SVR_DB_Table_GetByPos(table, uint16_t(p), 1, kRecSize, rec, &found)) Die("get by pos", s);
    sum += rec[4];
  }
  ns[2] = NsSince(t);

  t = Clock::now();
  for (int i = 0; i < kRecords; i += 2) {
    if (int s = QS_SVR_DB_Table_Delete(table, ids[i])) Die("delete", s);
  }
  ns[3] = NsSince(t);
  g_sink = sum;

  uint16_t used = 0;
  QS_SVR_DB_Table_GetNum(table, &used, nullptr, nullptr);
  if (used != kRecords / 2) Die("record count after deletes", used);

  t = Clock::now();
  for (int i : RestDeleteOrder()) {
    if (int s = QS_SVR_DB_Table_Delete(table, ids[i])) Die("delete", s);
  }
  ns[4] = NsSince(t);
  QS_SVR_DB_Table_GetNum(table, &used, nullptr, nullptr);
  if (used != 0) Die("record count after deleting the rest", used);
  QS_SVR_DB_DeInit();
}

void Check(sqlite3* db, int rc, const char* what) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    std::fprintf(stderr, "sqlite %s: %s\n", what, sqlite3_errmsg(db));
    std::exit(1);
  }
}

void RunSqlite(double ns[kPhases]) {
  sqlite3* db = nullptr;
  Check(db,
        sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr),
        "open");
  Check(db, sqlite3_exec(db, "CREATE TABLE t(id INTEGER PRIMARY KEY, data BLOB)", nullptr, nullptr, nullptr),
        "create");
  Check(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), "begin");
  sqlite3_stmt *ins = nullptr, *get = nullptr, *scan = nullptr, *del = nullptr;
  Check(db, sqlite3_prepare_v2(db, "INSERT INTO t(data) VALUES(?)", -1, &ins, nullptr), "prepare insert");
  Check(db, sqlite3_prepare_v2(db, "SELECT data FROM t WHERE id=?", -1, &get, nullptr), "prepare get");
  Check(db, sqlite3_prepare_v2(db, "SELECT data FROM t ORDER BY id", -1, &scan, nullptr), "prepare scan");
  Check(db, sqlite3_prepare_v2(db, "DELETE FROM t WHERE id=?", -1, &del, nullptr), "prepare delete");

  std::vector<sqlite3_int64> ids(kRecords);
  uint8_t rec[kRecSize];
  std::memset(rec, 0xA5, sizeof rec);

  auto t = Clock::now();
  for (int i = 0; i < kRecords; ++i) {
    std::memcpy(rec + 4, &i, sizeof i);
    sqlite3_bind_blob(ins, 1, rec, kRecSize, SQLITE_STATIC);
    Check(db, sqlite3_step(ins), "insert");
    sqlite3_reset(ins);
    ids[i] = sqlite3_last_insert_rowid(db);
  }
  ns[0] = NsSince(t);

  uint32_t sum = 0;
  t = Clock::now();
  for (int i : LookupOrder()) {
    sqlite3_bind_int64(get, 1, ids[i]);
    if (sqlite3_step(get) != SQLITE_ROW) Check(db, SQLITE_ERROR, "get");
    std::memcpy(rec, sqlite3_column_blob(get, 0), kRecSize);
    sum += rec[4];
    sqlite3_reset(get);
  }
  ns[1] = NsSince(t);

  t = Clock::now();
  int rows = 0;
  while (sqlite3_step(scan) == SQLITE_ROW) {
    std::memcpy(rec, sqlite3_column_blob(scan, 0), kRecSize);
    sum += rec[4];
    ++rows;
  }
  sqlite3_reset(scan);
  ns[2] = NsSince(t);
  if (rows != kRecords) Check(db, SQLITE_ERROR, "scan");

  t = Clock::now();
  for (int i = 0; i < kRecords; i += 2) {
    sqlite3_bind_int64(del, 1, ids[i]);
    Check(db, sqlite3_step(del), "delete");
    sqlite3_reset(del);
  }
  ns[3] = NsSince(t);
  g_sink = sum;

  t = Clock::now();
  for (int i : RestDeleteOrder()) {
    sqlite3_bind_int64(del, 1, ids[i]);
    Check(db, sqlite3_step(del), "delete");
    sqlite3_reset(del);
  }
  ns[4] = NsSince(t);

  Check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), "commit");
  for (sqlite3_stmt* s : {ins, get, scan, del}) sqlite3_finalize(s);
  sqlite3_close(db);
}

double Best(const std::vector<double>& v) {
  return *std::min_element(v.begin(), v.end());
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  std::vector<double> qs[kPhases], sq[kPhases];
  for (int r = 0; r < rounds; ++r) {
    double a[kPhases], b[kPhases];
    RunQuellstore(a);
    RunSqlite(b);
    for (int p = 0; p < kPhases; ++p) {
      qs[p].push_back(a[p] / kPhaseOps[p]);
      sq[p].push_back(b[p] / kPhaseOps[p]);
    }
  }
  std::printf("%d records of %d bytes, best of %d rounds (ns per operation)\n", kRecords, kRecSize, rounds);
  std::printf("%-18s %12s %12s %10s\n", "operation", "Quellstore", "SQLite", "speed-up");
  for (int p = 0; p < kPhases; ++p) {
    const double q = Best(qs[p]), s = Best(sq[p]);
    std::printf("%-18s %12.1f %12.1f %9.1fx\n", kPhaseNames[p], q, s, s / q);
  }
  return 0;
}
