/*
 * qs_svr_db.h - the public interface of Quellstore.
 *
 * Quellstore keeps fixed-length records in in-memory tables addressed by
 * 32-bit row ids, ordered views over them, per-record slave tables, and
 * storages that group tables into one binary database image.
 *
 * Every export returns a signed 32-bit status (0 = success). The library owns
 * every object and hands out opaque handles; caller buffers are only used
 * during a call. Single-threaded.
 */
#ifndef QS_SVR_DB_H
#define QS_SVR_DB_H

#include <stdint.h>

#if defined(QS_BUILDING_LIBRARY)
#define QS_API __attribute__((visibility("default")))
#else
#define QS_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Exports that play no part in the library's work. */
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
