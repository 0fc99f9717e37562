#include "schema_migrations.h"

#include <string>

namespace tarquela {

void migrate(SqliteDatabase& db, std::int32_t applicationId, std::span<const Migration> migrations,
             int from) {
    if (from == 0) {
        db.execute("PRAGMA application_id = " + std::to_string(applicationId));
    }
    for (const Migration& migration : migrations) {
        if (migration.version > from) {
            db.execute(migration.sql);
            db.execute("PRAGMA user_version = " + std::to_string(migration.version));
        }
    }
}

} // namespace tarquela
