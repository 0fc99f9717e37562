#pragma once

// How a Tarquela database of an older format becomes one of today's, for every kind of
// file that keeps one (a run file, a network file). Its application id says whose file
// it is and its user version is its format; each format is the one before it plus one
// migration, which only adds (tables, columns, rows) and once released is never edited,
// so that a file of any older format, migrated step by step, has exactly the tables of
// a file created today.

#include "sqlite_database.h"

#include <cstdint>
#include <span>

namespace tarquela {

struct Migration {
    int version; // the format the file has once it has run
    const char* sql;
};

// Brings a file of format `from` (0: a new, empty database, which then takes
// `applicationId`) to the last of `migrations`, each run in turn with the user version
// it gives. Run inside the caller's transaction, so that a failure leaves the file in its
// old format.
void migrate(SqliteDatabase& db, std::int32_t applicationId, std::span<const Migration> migrations,
             int from);

} // namespace tarquela
