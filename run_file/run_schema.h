#pragma once

// The tables of a run file and how a file of an older format becomes one of today's.
//
// A run file is an SQLite database whose application id says it is Tarquela's and
// whose user version is the format it was written in. Each format is the one before it
// plus one migration; a migration only adds (tables, columns, rows), and once released
// it is never edited, so a file of any older format, migrated step by step, has exactly
// the tables of a file created today. A new format adds a row to the list in
// run_schema.cpp, raises kRunFileVersion and keeps a fixture of the format before it
// under tests/run_file/fixtures/.
//   1  the run: its header and bench mark (table run), its entries (table entry)
//   2  the log of corrections (table correction)
//   3  how the run is closed (table closing)
//   4  where an imported run came from, and the imported file itself (table imported_file)

#include "schema_migrations.h"
#include "sqlite_database.h"

#include <cstdint>

namespace tarquela {

// "Tarq": what tells a run file from any other SQLite database.
inline constexpr std::int32_t kRunFileApplicationId = 0x54617271;
// The format this version of Tarquela writes and the newest it reads.
inline constexpr int kRunFileVersion = 11;

// Brings a file of format `from` (0: a new, empty database) to kRunFileVersion, user
// version included. Run inside the caller's transaction, so a failure leaves the file
// in its old format.
void migrateRunFile(SqliteDatabase& db, int from);

// True when the file's tables, indexes and triggers are exactly those of format
// `version`: nothing missing, nothing added by anyone else.
bool hasTablesOf(SqliteDatabase& db, int version);

} // namespace tarquela
