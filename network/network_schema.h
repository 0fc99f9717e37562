#pragma once

// The tables of a network file and how a file of an older format becomes one of today's.
// As for run files: the application id says the file is Tarquela's network, the user
// version is its format, and each format is the one before it plus a migration that only
// adds.
//   1  the register and its former epochs, the runs and their typed lengths, typed
//      observations, the settings and the last adjustment
//   2  data snooping's settings: α₀, β₀ and the global test by the B-method

#include "schema_migrations.h"
#include "sqlite_database.h"

#include <cstdint>

namespace tarquela::network {

// "TqRd": what tells a network file from a run file or any other SQLite database.
inline constexpr std::int32_t kNetworkFileApplicationId = 0x54715264;
inline constexpr int kNetworkFileVersion = 2;

// Brings a file of format `from` (0: new and empty) to kNetworkFileVersion, inside the
// caller's transaction.
void migrateNetworkFile(SqliteDatabase& db, int from);

} // namespace tarquela::network
