#pragma once

// The kind of a run file's failure (run_store.h), from what SQLite or the system said
// while a file was opened, read or written. The words a kind is shown in are made
// where it is shown (storeFailureReason); what SQLite or the system said in its own
// words goes to the message's details (technicalText), untranslated.

#include "run_store.h"
#include "sqlite_database.h"

#include <string>

namespace tarquela::reasons {

// SQLite's failure while a file is opened and read.
StoreFailureKind readFailureKind(const SqliteError& error);
// SQLite's failure while a change or a copy is written.
StoreFailureKind writeFailureKind(const SqliteError& error);
// A system call's failure (errno) while a new file is written and put in place.
StoreFailureKind systemFailureKind(int error);
// SQLite's own words for a failure, with its result code:
// "SQLite 11 (SQLITE_CORRUPT): database disk image is malformed".
std::string technicalText(const SqliteError& error);

} // namespace tarquela::reasons
