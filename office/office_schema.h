#pragma once

// The office server's tables, and how a server of an older format becomes one of
// today's: each version is the one before plus a migration that only adds, recorded in
// tarquela_schema (version, when, by whom). Tarquela migrates when it connects with a
// role allowed to (the database's owner); any other role works with a server at
// today's version and is told to have the office connect first when it is older.
//
// Who may do what is the server's to say (GRANTs and row-level security), through three
// group roles that each login is made a member of:
//   tarquela_reader  reads the register, the networks, the runs and the adjustments;
//   tarquela_crew    also publishes runs, and only new versions of its own runs;
//   tarquela_office  also edits the register and the networks, and adjusts.
// Versions:
//   1  the register with every former state of each mark, the published runs with their
//      bytes, SHA-256 and observations, the networks and every adjustment
//   2  each network's data snooping settings (α₀, β₀, the global test by the B-method)

#include "pg_connection.h"

namespace tarquela::office {

inline constexpr int kOfficeSchemaVersion = 2;
inline constexpr const char* kReaderRole = "tarquela_reader";
inline constexpr const char* kCrewRole = "tarquela_crew";
inline constexpr const char* kOfficeRole = "tarquela_office";

// The server's version (0 when it has none of Tarquela's tables).
int schemaVersion(PgConnection& connection);
// Brings the server to kOfficeSchemaVersion, one migration at a time, each in its own
// transaction under an advisory lock, so that two programs connecting at once migrate
// once. Throws PgError (RefusedPermission for a role that may not).
void migrateOffice(PgConnection& connection);

} // namespace tarquela::office
