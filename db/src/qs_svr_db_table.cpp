// Tables: the QS_SVR_DB_Table_... exports and the table teardown.
#include "qs_svr_db_table.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "qs_svr_db_frame.h"
#include "qs_svr_db_slave.h"
#include "qs_svr_db_view.h"

namespace qs {

void DestroyTable(Table* table) {
    if (table == nullptr) return;
    // Each hook unregisters and frees its object; the table drops it here.
    while (!table->views.empty()) {
        View* view = table->views.front();
        table->views.erase(table->views.begin());
        ViewDestroyWithTable(view);
    }
    while (!table->slaves.empty()) {
        SlaveTable* slave = table->slaves.front();
        table->slaves.erase(table->slaves.begin());
        SlaveDestroyWithTable(slave);
    }
    RowIndex::Destroy(table->index);
    RecordPool::Destroy(table->pool);
    table->index = nullptr;
    table->pool = nullptr;
    Lib().tables.Remove(table);
    delete table;
}

}  // namespace qs
