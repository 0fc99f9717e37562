#pragma once

// The office server: one register of bench marks, the runs every crew has published and
// the networks the office adjusts from them, kept by PostgreSQL (office_schema.h has the
// tables and who may do what). No Qt.
//
// How data flows: a program connects (OfficeServer::connect, migrating the server when
// its role may) and then
//   - a crew publishes a run file as it stands (publishRun): its bytes, their SHA-256,
//     who and when, and the sections it gives between the register's marks, all in one
//     transaction, as a new version of the crew's run of that name; the same bytes as
//     the last version are not stored again;
//   - the office edits the register mark by mark (editMark), each edit refused when
//     another has changed the mark since it was read (its row version), with who and
//     when;
//   - a network is read whole, its runs' latest versions with it, in one repeatable-read
//     transaction (readNetwork), and assembled and adjusted by the network library as a
//     network file is (server_network.h);
//   - every adjustment is recorded with its inputs' versions.
// A failure is an OfficeFailure of a kind; its words are made by failureText().

#include "network.h"
#include "pg_connection.h"
#include "server_failure.h"
#include "run.h"
#include "run_store.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarquela::office {

// The office's failures are the network library's ServerFailure (server_failure.h), so
// that a network's lines and store carry them by kind; failureText words them.
using OfficeFailure = network::ServerFailure;
using network::failureText;

// A PgError as an OfficeFailure of its kind.
OfficeFailure failureOf(const PgError& error);

// A mark of the register as the server holds it.
struct RegisterMark {
    network::BenchMark mark;
    std::int64_t rowVersion = 0;
    std::string changedBy;
    std::string changedAt;
};

struct Publication {
    std::int64_t run = 0;        // the run's id on the server
    std::int64_t runVersion = 0; // the version's id
    int version = 0;             // 1, 2… of this run
    bool stored = false;         // false when the last version had the same bytes
    std::string sha256;          // of the bytes, as the server computed it
};

class OfficeServer {
public:
    // Connects with libpq's `conninfo` (a URI, "service=…", or key=value words).
    static std::variant<std::unique_ptr<OfficeServer>, OfficeFailure>
    connect(const std::string& conninfo);

    PgConnection& connection() { return connection_; }
    // The role this program works as.
    const std::string& user() const { return user_; }

    // A run file's bytes as a new version of this role's run `name` (the run file's
    // whole path, as the crew's computer names it).
    std::variant<Publication, OfficeFailure> publishRun(const std::string& name,
                                                        std::string_view fileBytes);

    std::variant<std::vector<RegisterMark>, OfficeFailure> readRegister();
    // Adds a mark (rowVersion 0) or replaces mark `name` as read at `rowVersion`; gives
    // the new row version. Refused with ChangedByOther when it has changed since.
    std::variant<std::int64_t, OfficeFailure> editMark(const std::string& name,
                                                       const network::BenchMark& mark,
                                                       std::int64_t rowVersion);

private:
    explicit OfficeServer(PgConnection connection);
    PgConnection connection_;
    std::string user_;
};

// `conninfo` with libpq's connect_timeout set to `seconds` unless it sets one: a crew
// without a connection is told so at once, not after the system's own wait.
std::string withConnectTimeout(const std::string& conninfo, int seconds);

// The marks' names as a PostgreSQL array literal, for a parameter ("{"a","b\"c"}").
std::string textArray(const std::vector<std::string>& items);
std::string textArray(const std::vector<std::optional<std::string>>& items);

// A run file's bytes read as a run (through a private temporary copy), or why not.
std::variant<Run, StoreFailure> runFromBytes(std::string_view bytes);
// The run file at `path` as it stands, read under one SQLite read transaction (a
// consistent snapshot even while another program writes it), or why not.
std::variant<std::string, StoreFailure> snapshotRunFile(const std::string& path);

// A mark's columns as parameters $1…$8: name, height, fixed, sigma_mm, datum, epoch,
// source, description.
std::vector<PgValue> markValues(const network::BenchMark& mark);
// The mark in the eight columns of `row` from `first` on, in markValues' order; a height
// or σ that is no number is DamagedValue, thrown.
network::BenchMark markFromRow(const PgResult& rows, int row, int first);
// ChangedByOther for mark `name`, with who changed it last and when.
OfficeFailure markChangedBy(PgConnection& connection, const std::string& name);

// Decimal texts as the server keeps them.
std::optional<std::string> exactOrNull(const std::optional<Decimal>& value);

// A value of the server's rows that no adjustment can take (the tables keep numbers as
// text, which the office's role can write as anything); its words (what is wrong, naming
// the value) are the network file's for the same fault.
struct DamagedValue {
    std::string damage;
};
// The number a column keeps, or DamagedValue thrown naming `what` (a source text).
Decimal decimalOf(std::string_view text, const char* what);
// The same for a column that may be NULL.
std::optional<Decimal> optionalDecimalOf(const std::optional<std::string>& text, const char* what);

} // namespace tarquela::office
