/* Calls the library from plain C, so the public header stays C-clean and the
 * exports are reachable by their unmangled names from the shared library. */
#define _POSIX_C_SOURCE 200809L
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "qs_svr_db.h"

/* Count of failed CHECKs. Checks keep running after a failure, and main turns this count into the
   exit status. */
static int failures = 0;

/* Prints the file, the line and the condition's source text on stderr, then carries on. The
   do/while(0) wrapper makes the macro a single statement, so it also works after an unbraced if. */
#define CHECK(cond)                                                      \
  do {                                                                   \
    if (!(cond)) {                                                       \
      fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #cond); \
      ++failures;                                                        \
    }                                                                    \
  } while (0)

/* Orders records by byte 4, the value byte these tests fill; main shows that bytes 0..3 receive
   the row id on insert. Example: a holds 20 and b holds 10, giving 10, so a sorts after b. */
static int CompareValues(const void* a, const void* b, void* user) {
  (void)user;
  return (int)((const unsigned char*)a)[4] - (int)((const unsigned char*)b)[4];
}

/* Callbacks that call the library back: `call` says which export, on `handle`;
 * every status it got is kept. */
enum { CALL_TABLE_DESTROY, CALL_VIEW_DESTROY, CALL_STORAGE_DESTROY, CALL_DEINIT };
/* State that Expect sets and CallBack reads: which export to call, on which handle, and the
   statuses that came back. */
static struct {
  int call;
  QS_DB_HANDLE handle;
  /* Keeps only the first 64 statuses; calls goes on counting past that. */
  int32_t statuses[64];
  int calls;
} back;

/* Runs from inside a library callback and calls the export chosen by Expect on back.handle. Any
   call value other than the first three runs DeInit, which is how CALL_DEINIT is handled. */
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
  /* A sort may call the comparator more than 64 times. The guard stops writes past the array,
     while calls still counts every call. */
  if (back.calls < 64) back.statuses[back.calls] = status;
  ++back.calls;
}
/* Must run before each library call whose callback reaches CallBack. Resetting calls to zero makes
   AllGot judge only the statuses from that one run. */
static void Expect(int call, QS_DB_HANDLE handle) {
  back.call = call;
  back.handle = handle;
  back.calls = 0;
}
/* Every call back got `status`, and there was at least one. */
static int AllGot(int32_t status) {
  int i;
  /* Answers 0 when nothing called back, so a callback the library never invoked cannot pass as
     refused. */
  if (back.calls == 0) return 0;
  /* Only the first 64 statuses were stored, so only those can be compared. */
  for (i = 0; i < back.calls && i < 64; ++i)
    if (back.statuses[i] != status) return 0;
  return 1;
}
/* Update callback that makes the call back once for each record the library hands it. */
static int UpdateCallingBack(void* rec, void* user) {
  (void)rec;
  (void)user;
  CallBack();
  return 1;
}
/* Delete condition that makes the call back and then matches no record. That is why the delete
   case expects NOT_FOUND and the record count stays at 3. */
static int ConditionCallingBack(const void* rec, void* user) {
  (void)rec;
  (void)user;
  CallBack();
  return 0;
}
/* Makes the call back on every comparison and then orders as CompareValues does, so the sort
   result is unaffected. */
static int CompareCallingBack(const void* a, const void* b, void* user) {
  CallBack();
  return CompareValues(a, b, user);
}
/* View filter that admits every record. */
static int AdmitAll(const void* rec, void* user) {
  (void)rec;
  (void)user;
  return 1;
}
/* Compressor installed at Init. It makes the call back during a save and never touches dest. */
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
  /* Each case pairs an export whose callback runs with the export called from inside that
     callback. All six are expected to be refused with INVALID_PARA. */
  struct {
    const char* what;
    int call;
  } cases[] = {{"update", CALL_TABLE_DESTROY}, {"delete", CALL_TABLE_DESTROY}, {"sort", CALL_TABLE_DESTROY},
               {"update", CALL_DEINIT},        {"delete", CALL_DEINIT},        {"sort", CALL_DEINIT}};

  /* Zeroing leaves every unset field at zero. The compressor set here is what calls back during
     the saves at the end. */
  memset(&init, 0, sizeof init);
  init.u16MaxTables = 4;
  init.u16MaxViews = 4;
  init.u16MaxStorages = 2;
  init.pfnCompress = CompressCallingBack;
  CHECK(QS_SVR_DB_Init(&init) == QS_DB_SUCCESS);
  memset(&attr, 0, sizeof attr);
  /* table is the one whose exports run. other is never in use, so destroying it from a callback is
     allowed. */
  strcpy(attr.acName, "SAT");
  attr.u16RecSize = 8;
  attr.u16MaxRecords = 4;
  CHECK(QS_SVR_DB_Table_Create(&attr, &table) == QS_DB_SUCCESS);
  strcpy(attr.acName, "TP");
  CHECK(QS_SVR_DB_Table_Create(&attr, &other) == QS_DB_SUCCESS);
  /* Three records with values 0, 7 and 14 in byte 4, so every mode has records to visit and the
     sort has pairs to compare. */
  for (i = 0; i < 3; ++i) {
    memset(rec, 0, sizeof rec);
    rec[4] = (unsigned char)(i * 7);
    CHECK(QS_SVR_DB_Table_Insert(table, rec, 8, NULL, NULL, &id) == QS_DB_SUCCESS);
  }

  /* Aiming the call back at table itself, or at DeInit, asks the library to free what the running
     export is working on. */
  for (i = 0; i < (int)(sizeof cases / sizeof cases[0]); ++i) {
    Expect(cases[i].call, table);
    if (strcmp(cases[i].what, "update") == 0) {
      CHECK(QS_SVR_DB_Table_UpdateByCondition(table, UpdateCallingBack, NULL) == QS_DB_SUCCESS);
    } else if (strcmp(cases[i].what, "delete") == 0) {
      /* used goes in as user data, but the condition ignores it. */
      CHECK(QS_SVR_DB_Table_DeleteByCondition(table, ConditionCallingBack, &used) == QS_DB_ERR_NOT_FOUND);
    } else {
      CHECK(QS_SVR_DB_Table_Sort(table, CompareCallingBack, NULL, 1) == QS_DB_SUCCESS);
    }
    /* CHECK's text is the same for all six cases, so the case number and kind are printed first. */
    if (!AllGot(QS_DB_ERR_INVALID_PARA)) fprintf(stderr, "case %d (%s) was not refused\n", i, cases[i].what);
    CHECK(AllGot(QS_DB_ERR_INVALID_PARA));
    /* A count still at 3 shows the refused call freed nothing and the records survived. */
    CHECK(QS_SVR_DB_Table_GetNum(table, &used, NULL, NULL) == QS_DB_SUCCESS && used == 3);
  }

  /* Another table is not in use: it may go. */
  Expect(CALL_TABLE_DESTROY, other);
  /* other is destroyed while table is being sorted. Only the first status is checked, because
     later call backs aim at a handle that is already gone. */
  CHECK(QS_SVR_DB_Table_Sort(table, CompareCallingBack, NULL, 0) == QS_DB_SUCCESS);
  CHECK(back.calls > 0 && back.statuses[0] == QS_DB_SUCCESS);
  /* INVALID_HANDLE here shows other really went. */
  CHECK(QS_SVR_DB_Table_GetNum(other, &used, NULL, NULL) == QS_DB_ERR_INVALID_HANDLE);

  /* A view's sort: its view and its table stay, and the library stays started;
   * a storage is not in use and may go. */
  memset(&vattr, 0, sizeof vattr);
  /* Automatic view over table that admits every record; its sorts drive the comparator call backs
     below. */
  strcpy(vattr.acName, "BY VALUE");
  vattr.u32Auto = 1;
  vattr.pfnFilter = AdmitAll;
  CHECK(QS_SVR_DB_View_Create(table, &vattr, &view) == QS_DB_SUCCESS);
  memset(&sattr, 0, sizeof sattr);
  strcpy(sattr.acName, "STB");
  sattr.u32Type = 0;
  /* Storage of type 0 with compression on, not yet holding any table, so destroying it from a
     callback is allowed. */
  sattr.u32MaxImageSize = 1u << 20;
  sattr.u32Compress = 1;
  CHECK(QS_SVR_DB_Storage_Create(&sattr, &storage) == QS_DB_SUCCESS);
  /* Four view sorts, each aiming the call back elsewhere: the view, its table, DeInit, then the
     unused storage. Only the last may succeed. */
  Expect(CALL_VIEW_DESTROY, view);
  CHECK(QS_SVR_DB_View_Sort(view, CompareCallingBack, NULL, 1) == QS_DB_SUCCESS);
  CHECK(AllGot(QS_DB_ERR_INVALID_PARA));
  Expect(CALL_TABLE_DESTROY, table);
  CHECK(QS_SVR_DB_View_Sort(view, CompareCallingBack, NULL, 0) == QS_DB_SUCCESS);
  CHECK(AllGot(QS_DB_ERR_INVALID_PARA));
  /* DeInit from inside a sort is refused like the destroys. The library stays started, which is
     why the exports after this still work. */
  Expect(CALL_DEINIT, NULL);
  CHECK(QS_SVR_DB_View_Sort(view, CompareCallingBack, NULL, 1) == QS_DB_SUCCESS);
  CHECK(AllGot(QS_DB_ERR_INVALID_PARA));
  Expect(CALL_STORAGE_DESTROY, storage);
  /* This call back destroys storage, so a new one is created below. */
  CHECK(QS_SVR_DB_View_Sort(view, CompareCallingBack, NULL, 0) == QS_DB_SUCCESS);
  CHECK(back.calls > 0 && back.statuses[0] == QS_DB_SUCCESS);

  /* A save's compress callback: the storage and its tables stay. */
  CHECK(QS_SVR_DB_Storage_Create(&sattr, &storage) == QS_DB_SUCCESS);
  CHECK(QS_SVR_DB_Storage_AddTable(storage, table) == QS_DB_SUCCESS);
  Expect(CALL_STORAGE_DESTROY, storage);
  /* The compressor refuses, so the save fails whatever the call back did. The test only needs the
     compressor to run and record its status. */
  CHECK(QS_SVR_DB_Storage_Save(storage) != QS_DB_SUCCESS);
  CHECK(AllGot(QS_DB_ERR_INVALID_PARA));
  /* The same save, now trying to destroy the attached table from inside the compressor. */
  Expect(CALL_TABLE_DESTROY, table);
  CHECK(QS_SVR_DB_Storage_Save(storage) != QS_DB_SUCCESS);
  CHECK(AllGot(QS_DB_ERR_INVALID_PARA));

  /* Each of these must still succeed, proving the refused calls freed none of the view, table or
     storage. */
  CHECK(QS_SVR_DB_View_Destroy(view) == QS_DB_SUCCESS);
  CHECK(QS_SVR_DB_Table_Destroy(table) == QS_DB_SUCCESS);
  CHECK(QS_SVR_DB_Storage_Destroy(storage) == QS_DB_SUCCESS);
  CHECK(QS_SVR_DB_DeInit() == QS_DB_SUCCESS);
}

/* ---- Messages ------------------------------------------------------ */

/* Every text a handler got, one per call. */
static struct {
  /* Up to 8 texts of at most 1023 characters each. Longer texts are cut, and calls past 8 are only
     counted. */
  char texts[8][1024];
  int calls;
  /* Counts calls that arrived with a context other than &heard. */
  int wrongContext;
} heard;

/* strncpy leaves a full-length copy without a terminator, so the last byte is set by hand. */
static void Hear(const char* text, void* context) {
  if (context != &heard) ++heard.wrongContext;
  if (heard.calls < 8) {
    strncpy(heard.texts[heard.calls], text, sizeof heard.texts[0] - 1);
    heard.texts[heard.calls][sizeof heard.texts[0] - 1] = '\0';
  }
  ++heard.calls;
}

/* The handler got exactly `texts` since the last look (n of them, in order). */
static int Heard(const char* const* texts, int n, int line) {
  /* Matches only when exactly n texts arrived, all with the right context; the texts are then
     compared in order. */
  int i, same = heard.calls == n && heard.wrongContext == 0;
  for (i = 0; same && i < n; ++i) same = strcmp(heard.texts[i], texts[i]) == 0;
  if (!same) {
    fprintf(stderr, "line %d: heard %d texts, expected %d:\n", line, heard.calls, n);
    /* Shows what actually arrived, at most the 8 texts that were kept. */
    for (i = 0; i < heard.calls && i < 8; ++i) fprintf(stderr, "  [%s]\n", heard.texts[i]);
  }
  /* Clearing after every look means each HEARD covers only what arrived since the previous one. */
  memset(&heard, 0, sizeof heard);
  return same;
}
/* Puts the listed texts into an array and passes the caller's line for the failure report. */
#define HEARD(...)                                                                    \
  do {                                                                                \
    const char* const expected_[] = {__VA_ARGS__};                                    \
    CHECK(Heard(expected_, (int)(sizeof expected_ / sizeof expected_[0]), __LINE__)); \
  } while (0)
/* Asks for zero texts, so it passes only if nothing arrived at all. */
#define HEARD_NOTHING() CHECK(Heard(NULL, 0, __LINE__))

/* Standard output into a file while `saved` is set; the bytes are read back at the end. */
static int CaptureStdout(const char* file) {
  /* Flushing first keeps earlier buffered output out of the file. dup keeps the real stdout, dup2
     points fd 1 at the file, and fd is closed because fd 1 now holds it. The returned descriptor
     must be handed to RestoreStdout. */
  int saved, fd;
  fflush(stdout);
  saved = dup(STDOUT_FILENO);
  fd = open(file, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(fd, STDOUT_FILENO);
  close(fd);
  return saved;
}
/* Flushes stdio into the file, puts fd 1 back, then reads at most room-1 bytes and terminates
   them. If the file cannot be opened, out ends up empty. The file is removed afterwards. */
static void RestoreStdout(int saved, const char* file, char* out, size_t room) {
  FILE* f;
  size_t n = 0;
  fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  f = fopen(file, "rb");
  if (f != NULL) {
    n = fread(out, 1, room - 1, f);
    fclose(f);
  }
  out[n] = '\0';
  remove(file);
}

/* Small registries with every other field zero, shared by the later tests. */
static QS_DB_INIT_ATTR SmallInit(void) {
  QS_DB_INIT_ATTR init;
  memset(&init, 0, sizeof init);
  init.u16MaxTables = 4;
  init.u16MaxViews = 4;
  init.u16MaxStorages = 2;
  return init;
}

/* Every text reaches the handler set, whole, one per call, with its context:
 * before the library starts, while it runs and after it stops; null drops
 * them; the library's own handler writes them to standard output. */
static void MessagesGoWhereTheCallerSays(const char* dir) {
  QS_DB_INIT_ATTR init = SmallInit();
  QS_DB_TABLE_ATTR attr;
  QS_DB_STORAGE_ATTR sattr;
  QS_DB_TABLE_HANDLE table = NULL;
  QS_DB_STORAGE_HANDLE storage = NULL;
  QS_DB_MESSAGE_FN own = NULL, fn = NULL;
  void* context = &heard;
  char path[800], opened[1000], reread[1000], written[200], out[256], capture[300];
  uint32_t size = 0;
  int i, saved;

  /* A path longer than any fixed room for one text: "dir/././.../messages.img". */
  snprintf(path, sizeof path, "%s/", dir);
  /* 300 "./" pairs add 600 bytes but leave the file the same. With main's 28-character directory
     the path is 641 bytes, which fits in path's 800. */
  for (i = 0; i < 300; ++i) strcat(path, "./");
  strcat(path, "messages.img");
  /* The expected texts embed the same path: one for the open failure when the storage is created
     with no file, one for the read trace when a later start finds the saved image. */
  snprintf(opened, sizeof opened, "failed to open file %s\n", path);
  snprintf(
      reread, sizeof reread,
      "++++++++++++ [SVR_DB_IO_RWFile] line = 202,pcFilePath = %s, u32ReadLen = 3644, u32DataLen = 3644\n",
      path);
  snprintf(capture, sizeof capture, "%s/stdout.txt", dir);

  /* Before any handler is set, the library's own handler is in place with a null context. own is
     kept so it can be put back later. */
  CHECK(QS_SVR_DB_GetMessageHandler(&own, &context) == QS_DB_SUCCESS);
  CHECK(own != NULL && context == NULL);
  /* Null out-pointers are accepted and simply left unfilled. */
  CHECK(QS_SVR_DB_GetMessageHandler(NULL, NULL) == QS_DB_SUCCESS);

  /* Set before the start: the start's own reports follow it. */
  memset(&heard, 0, sizeof heard);
  CHECK(QS_SVR_DB_SetMessageHandler(Hear, &heard) == QS_DB_SUCCESS);
  CHECK(QS_SVR_DB_GetMessageHandler(&fn, &context) == QS_DB_SUCCESS && fn == Hear && context == &heard);
  /* Zero tables makes Init fail with a parameter error. That text must reach Hear even though the
     library never started. */
  init.u16MaxTables = 0;
  CHECK(QS_SVR_DB_Init(&init) == QS_DB_ERR_INVALID_PARA);
  HEARD("parameter error\n");
  /* table is still NULL and the library is stopped, so the call is refused with NOT_INIT, and its
     errno text also goes to Hear. */
  CHECK(QS_SVR_DB_Table_GetNum(table, NULL, NULL, NULL) == QS_DB_ERR_NOT_INIT);
  HEARD("errno is 0x20003\n");

  init.u16MaxTables = 4;
  /* A successful start produces no text. */
  CHECK(QS_SVR_DB_Init(&init) == QS_DB_SUCCESS);
  HEARD_NOTHING();
  CHECK(QS_SVR_DB_Table_Create(NULL, &table) == QS_DB_ERR_INVALID_PARA);
  HEARD("parameter error\n");
  memset(&attr, 0, sizeof attr);
  strcpy(attr.acName, "MSG");
  attr.u16RecSize = 8;
  attr.u16MaxRecords = 2;
  CHECK(QS_SVR_DB_Table_Create(&attr, &table) == QS_DB_SUCCESS);
  memset(&sattr, 0, sizeof sattr);
  strcpy(sattr.acName, "MSGSTORE");
  sattr.u32Type = 1;
  sattr.stMain.pcPath = path;
  sattr.u32MaxImageSize = 1u << 20;
  /* Removing the file first means Storage_Create cannot open it. It reports the failure and an
     errno text, yet still succeeds. */
  remove(path);
  CHECK(QS_SVR_DB_Storage_Create(&sattr, &storage) == QS_DB_SUCCESS);
  HEARD(opened, "errno is 0xffffffff\n");
  CHECK(QS_SVR_DB_Storage_AddTable(storage, table) == QS_DB_SUCCESS);
  /* This size supplies both lengths in the expected write trace. */
  CHECK(QS_SVR_DB_Storage_GetImageSize(storage, &size) == QS_DB_SUCCESS);
  HEARD_NOTHING();
  CHECK(QS_SVR_DB_Storage_Save(storage) == QS_DB_SUCCESS);
  snprintf(written, sizeof written,
           "++++++++++++ [SVR_DB_IO_RWFile] line = 208,u32ReadLen = %d, u32DataLen = %d\n", (int)size,
           (int)size);
  HEARD(written);

  /* Stopping keeps the handler; the next start reads the image under it. */
  CHECK(QS_SVR_DB_DeInit() == QS_DB_SUCCESS);
  /* After DeInit the stale handle gets NOT_INIT, and that text still reaches Hear. */
  CHECK(QS_SVR_DB_Table_GetNum(table, NULL, NULL, NULL) == QS_DB_ERR_NOT_INIT);
  HEARD("errno is 0x20003\n");
  CHECK(QS_SVR_DB_Init(&init) == QS_DB_SUCCESS);
  /* Same attributes as before, so the new storage finds the saved file and reads it, producing the
     read trace that names the long path. */
  CHECK(QS_SVR_DB_Storage_Create(&sattr, &storage) == QS_DB_SUCCESS);
  HEARD(reread);

  /* Null drops every text: nothing reaches a handler or standard output. */
  CHECK(QS_SVR_DB_SetMessageHandler(NULL, &heard) == QS_DB_SUCCESS);
  saved = CaptureStdout(capture);
  CHECK(QS_SVR_DB_Table_Create(NULL, &table) == QS_DB_ERR_INVALID_PARA);
  CHECK(QS_SVR_DB_Storage_Destroy(NULL) == QS_DB_ERR_INVALID_HANDLE);
  RestoreStdout(saved, capture, out, sizeof out);
  HEARD_NOTHING();
  CHECK(strcmp(out, "") == 0);

  /* The library's own handler, put back: standard output, as a printf would. */
  CHECK(QS_SVR_DB_SetMessageHandler(own, NULL) == QS_DB_SUCCESS);
  saved = CaptureStdout(capture);
  CHECK(QS_SVR_DB_Table_Create(NULL, &table) == QS_DB_ERR_INVALID_PARA);
  CHECK(QS_SVR_DB_Storage_Destroy(NULL) == QS_DB_ERR_INVALID_HANDLE);
  RestoreStdout(saved, capture, out, sizeof out);
  HEARD_NOTHING();
  /* The texts of the two failing calls appear on stdout, in call order. */
  CHECK(strcmp(out, "parameter error\nerrno is 0x20007\n") == 0);

  CHECK(QS_SVR_DB_DeInit() == QS_DB_SUCCESS);
  /* Removes the image written by the save. */
  remove(path);
}

/* ---- Image size ---------------------------------------------------- */

/* A run-length coder lent as the compressor: (count, byte) pairs. Only its
 * output's length matters here. */
static int RunLengthCompress(unsigned char* dest, size_t* destLen, const unsigned char* src, size_t srcLen,
                             unsigned char* props, size_t* propsLen) {
  size_t in = 0, out = 0;
  while (in < srcLen) {
    size_t run = 1;
    while (in + run < srcLen && run < 255 && src[in + run] == src[in]) ++run;
    /* Gives up with 1 when dest has no room for another pair, leaving *destLen unchanged. */
    if (out + 2 > *destLen) return 1;
    dest[out++] = (unsigned char)run;
    dest[out++] = src[in];
    in += run;
  }
  *destLen = out;
  /* props must have room for 5 bytes: 'R' followed by four zeros. */
  memset(props, 0, 5);
  props[0] = 'R';
  *propsLen = 5;
  return 0;
}

static long FileSize(const char* path) {
  struct stat st;
  /* -1 when stat fails, for example when nothing was written yet. */
  return stat(path, &st) == 0 ? (long)st.st_size : -1;
}

/* The size reported before a save is the size of the image the save writes,
 * whatever the storage's type and max image size. */
static void ImageSizeIsTheSavedSize(const char* dir) {
  /* Per shape: whether to compress, the first table's record size, capacity and records inserted,
     and whether to add a saved view and a slave table. */
  static const struct {
    const char* what;
    int compress;
    uint16_t recSize, maxRecords, records;
    int view, slave;
  } shapes[] = {
      {"an empty table", 0, 8, 4, 0, 0, 0},
      {"an odd record size", 0, 7, 5, 3, 0, 0},
      {"records, a saved view and a slave table", 0, 24, 50, 20, 1, 1},
      {"the same, compressed", 1, 24, 50, 20, 1, 1},
      {"a compressed full table", 1, 12, 30, 30, 0, 0},
  };
  int s;
  for (s = 0; s < (int)(sizeof shapes / sizeof shapes[0]); ++s) {
    QS_DB_INIT_ATTR init = SmallInit();
    QS_DB_TABLE_ATTR attr;
    QS_DB_VIEW_ATTR vattr;
    QS_DB_SLAVE_ATTR slattr;
    QS_DB_STORAGE_ATTR file, none;
    QS_DB_TABLE_HANDLE table = NULL, second = NULL;
    QS_DB_VIEW_HANDLE view = NULL;
    QS_DB_SLAVE_HANDLE slave = NULL;
    QS_DB_STORAGE_HANDLE onFile = NULL, inMemory = NULL;
    QS_DB_ROWID id = 0;
    unsigned char rec[64];
    char path[300];
    uint32_t size = 0, sizeInMemory = 0;
    uint16_t r;

    /* Each shape runs in its own start, and compression is chosen there by passing the compressor
       or null. */
    init.pfnCompress = shapes[s].compress ? RunLengthCompress : NULL;
    /* Drops all texts, so the expected failures below print nothing. */
    CHECK(QS_SVR_DB_SetMessageHandler(NULL, NULL) == QS_DB_SUCCESS);
    CHECK(QS_SVR_DB_Init(&init) == QS_DB_SUCCESS);
    memset(&attr, 0, sizeof attr);
    strcpy(attr.acName, "FIRST");
    attr.u16RecSize = shapes[s].recSize;
    attr.u16MaxRecords = shapes[s].maxRecords;
    CHECK(QS_SVR_DB_Table_Create(&attr, &table) == QS_DB_SUCCESS);
    /* The second table, 16-byte records with room for 3, stays empty, so every image holds two
       tables. */
    strcpy(attr.acName, "SECOND");
    attr.u16RecSize = 16;
    attr.u16MaxRecords = 3;
    CHECK(QS_SVR_DB_Table_Create(&attr, &second) == QS_DB_SUCCESS);
    for (r = 0; r < shapes[s].records; ++r) {
      memset(rec, 0, sizeof rec);
      /* Byte 4 gets r*37 truncated to a byte: 0, 37, 74, ..., and r=7 gives 259, stored as 3. */
      rec[4] = (unsigned char)(r * 37);
      CHECK(QS_SVR_DB_Table_Insert(table, rec, shapes[s].recSize, NULL, NULL, &id) == QS_DB_SUCCESS);
    }
    if (shapes[s].view) {
      memset(&vattr, 0, sizeof vattr);
      strcpy(vattr.acName, "ALL");
      vattr.u32Auto = 1;
      vattr.u32Save = 1;
      vattr.pfnFilter = AdmitAll;
      CHECK(QS_SVR_DB_View_Create(table, &vattr, &view) == QS_DB_SUCCESS);
    }
    if (shapes[s].slave) {
      memset(&slattr, 0, sizeof slattr);
      strcpy(slattr.acName, "EXTRA");
      /* Slave table on table with 6-byte entries; it is added to both storages as its own item. */
      slattr.u16EntrySize = 6;
      CHECK(QS_SVR_DB_SlaveTable_Create(table, &slattr, &slave) == QS_DB_SUCCESS);
    }

    /* One file per shape, removed first so that FileSize at -1 shows GetImageSize wrote nothing. */
    snprintf(path, sizeof path, "%s/shape%d.img", dir, s);
    remove(path);
    memset(&file, 0, sizeof file);
    strcpy(file.acName, "ONFILE");
    file.u32Type = 1;
    file.stMain.pcPath = path;
    file.u32MaxImageSize = 1u << 20;
    file.u32Compress = (uint32_t)shapes[s].compress;
    /* Copies the file storage's settings, compression included, then takes away the backing store
       and sets a 4096-byte limit. */
    none = file;
    strcpy(none.acName, "INMEMORY");
    none.u32Type = 0;
    none.stMain.pcPath = NULL;
    none.u32MaxImageSize = 4096; /* below any image: the size is still told */
    CHECK(QS_SVR_DB_Storage_Create(&file, &onFile) == QS_DB_SUCCESS);
    CHECK(QS_SVR_DB_Storage_Create(&none, &inMemory) == QS_DB_SUCCESS);
    /* Both storages hold the same items, so their reported sizes must agree. */
    CHECK(QS_SVR_DB_Storage_AddTable(onFile, table) == QS_DB_SUCCESS);
    CHECK(QS_SVR_DB_Storage_AddTable(onFile, second) == QS_DB_SUCCESS);
    CHECK(QS_SVR_DB_Storage_AddTable(inMemory, table) == QS_DB_SUCCESS);
    CHECK(QS_SVR_DB_Storage_AddTable(inMemory, second) == QS_DB_SUCCESS);
    if (slave != NULL) {
      CHECK(QS_SVR_DB_Storage_AddTable(onFile, slave) == QS_DB_SUCCESS);
      CHECK(QS_SVR_DB_Storage_AddTable(inMemory, slave) == QS_DB_SUCCESS);
    }

    CHECK(QS_SVR_DB_Storage_GetImageSize(onFile, &size) == QS_DB_SUCCESS);
    CHECK(FileSize(path) == -1); /* nothing written */
    CHECK(QS_SVR_DB_Storage_Save(onFile) == QS_DB_SUCCESS);
    /* Names the shape and both sizes before the CHECK fails. */
    if (FileSize(path) != (long)size)
      fprintf(stderr, "%s: told %u bytes, saved %ld\n", shapes[s].what, (unsigned)size, FileSize(path));
    CHECK(FileSize(path) == (long)size);
    CHECK(QS_SVR_DB_Storage_GetImageSize(inMemory, &sizeInMemory) == QS_DB_SUCCESS);
    /* Agrees with the saved file's size even where 4096 falls below it: the limit does not cap the
       reported size. */
    CHECK(sizeInMemory == size);
    /* A storage with no backing store cannot be saved. */
    CHECK(QS_SVR_DB_Storage_Save(inMemory) == QS_DB_FAILURE);

    /* A null out-pointer gets INVALID_PARA, a table handle in place of a storage gets
       INVALID_HANDLE, and after DeInit the handle gets NOT_INIT. */
    CHECK(QS_SVR_DB_Storage_GetImageSize(onFile, NULL) == QS_DB_ERR_INVALID_PARA);
    CHECK(QS_SVR_DB_Storage_GetImageSize(table, &size) == QS_DB_ERR_INVALID_HANDLE);
    CHECK(QS_SVR_DB_DeInit() == QS_DB_SUCCESS);
    CHECK(QS_SVR_DB_Storage_GetImageSize(onFile, &size) == QS_DB_ERR_NOT_INIT);
    remove(path);
  }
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

  /* An exported function and variable, reached by their plain names from C. */
  CHECK(fnQuellstore() == 42);
  CHECK(nQuellstore == 0);
  /* DeInit before any Init reports NOT_INIT. */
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

  /* Values 30, 20, 10 in byte 4, so an ascending sort reverses them. */
  for (i = 0; i < 3; ++i) {
    memset(rec, 0, sizeof rec);
    rec[4] = (unsigned char)(30 - i * 10);
    CHECK(QS_SVR_DB_Table_Insert(table, rec, 8, NULL, NULL, &ids[i]) == QS_DB_SUCCESS);
    /* The test expects ids 17, 18 and 19 for the three inserts after this start. */
    CHECK(ids[i] == (QS_DB_ROWID)(17 + i));
    /* Insert writes the new id into the caller's record, bytes 0..3, low byte first. */
    CHECK(rec[0] == 17 + i && rec[1] == 0 && rec[2] == 0 && rec[3] == 0); /* little-endian row id */
  }
  /* A fourth insert into a table with room for 3 is refused. */
  CHECK(QS_SVR_DB_Table_Insert(table, rec, 8, NULL, NULL, &ids[0]) == QS_DB_ERR_NO_FREE_NODE);
  CHECK(QS_SVR_DB_Table_GetNum(table, &used, &left, &max) == QS_DB_SUCCESS);
  CHECK(used == 3 && left == 0 && max == 3);

  /* GetByPos reads all 3 records from position 0, 8 bytes each. Bytes 4, 12 and 20 then hold 10,
     20, 30, so a final argument of 1 gives ascending order. */
  CHECK(QS_SVR_DB_Table_Sort(table, CompareValues, NULL, 1) == QS_DB_SUCCESS);
  CHECK(QS_SVR_DB_Table_GetByPos(table, 0, 3, 8, all, &found) == QS_DB_SUCCESS);
  CHECK(found == 3);
  CHECK(all[4] == 10 && all[12] == 20 && all[20] == 30);

  rec[4] = 99;
  CHECK(QS_SVR_DB_Table_Update(table, ids[1], rec, 8) == QS_DB_SUCCESS);
  memset(rec, 0, sizeof rec);
  /* Get overwrites rec: bytes 0..3 come back as ids[1] and byte 4 shows the update. */
  CHECK(QS_SVR_DB_Table_Get(table, ids[1], 8, rec) == QS_DB_SUCCESS);
  CHECK(rec[0] == ids[1] && rec[4] == 99);
  /* The invalid id is refused as INVALID_ROWID. */
  CHECK(QS_SVR_DB_Table_Get(table, QS_DB_INVALID_ID, 8, rec) == QS_DB_ERR_INVALID_ROWID);
  CHECK(QS_SVR_DB_Table_Delete(table, ids[0]) == QS_DB_SUCCESS);
  CHECK(QS_SVR_DB_Table_Destroy(table) == QS_DB_SUCCESS);
  /* A destroyed handle gets INVALID_HANDLE while the library is still started. */
  CHECK(QS_SVR_DB_Table_GetNum(table, &used, NULL, NULL) == QS_DB_ERR_INVALID_HANDLE);
  CHECK(QS_SVR_DB_DeInit() == QS_DB_SUCCESS);

  CallsBackFromCallbacks();

  {
    /* mkdtemp rewrites the XXXXXX in place, so dir must be a writable array. Its 28 characters
       bound the long path built in the message test. */
    char dir[] = "/tmp/quellstore_c_api_XXXXXX";
    QS_DB_MESSAGE_FN own = NULL;
    /* The library's own handler, saved before the message tests replace it and put back at the
       end. */
    CHECK(QS_SVR_DB_GetMessageHandler(&own, NULL) == QS_DB_SUCCESS);
    CHECK(mkdtemp(dir) != NULL);
    MessagesGoWhereTheCallerSays(dir);
    ImageSizeIsTheSavedSize(dir);
    CHECK(QS_SVR_DB_SetMessageHandler(own, NULL) == QS_DB_SUCCESS);
    /* rmdir succeeds only if the tests removed their files. */
    rmdir(dir);
  }

  if (failures == 0) printf("c api: all checks passed\n");
  /* Nonzero exit on any failure, so a test runner notices. */
  return failures == 0 ? 0 : 1;
}
