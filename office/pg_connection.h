#pragma once

// Three small owners of libpq: a connection, a result and a transaction, in the shape of
// the run file's owners of SQLite (sqlite_database.h). Each frees what it holds when it
// goes out of scope. Every statement goes to the server with its values as parameters
// (PQexecParams), never spliced into the SQL text, so that a name with quotes or
// semicolons is stored as typed. A failure throws PgError with its kind, taken from the
// server's SQLSTATE (or the connection's state when the server is gone), never from the
// words of the message, which follow the server's language.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;
struct pg_result;

namespace tarquela::office {

enum class PgFailure {
    CannotConnect,      // no server there, or it refused the login
    ConnectionLost,     // the connection broke during a statement
    RefusedPermission,  // the role may not do that (GRANT or row-level security)
    Conflict,           // another transaction got there first: try again
    UniqueViolation,    // a row with that key exists
    ConstraintViolation,// a check, a foreign key or a NOT NULL refused the row
    Other,
};

class PgError : public std::runtime_error {
public:
    PgError(PgFailure kind, std::string sqlState, const std::string& message)
        : std::runtime_error(message), kind_(kind), sqlState_(std::move(sqlState)) {}
    PgFailure kind() const { return kind_; }
    // The five characters of the SQLSTATE ("42501"); empty when no server answered.
    const std::string& sqlState() const { return sqlState_; }

private:
    PgFailure kind_;
    std::string sqlState_;
};

// Whether libpq's `conninfo` carries a password ("postgresql://ana:secreta@…",
// "password=…"), which Tarquela never keeps; an address libpq cannot read is taken to
// carry one, since a mistyped option says nothing of the rest.
bool namesPassword(const std::string& conninfo);

// The kind of failure an SQLSTATE names (PostgreSQL's "Appendix A. Error Codes").
PgFailure failureOfSqlState(std::string_view sqlState);

// One parameter of a statement: a text (NULL when empty) or raw bytes for a bytea.
struct PgValue {
    std::optional<std::string> text;
    bool binary = false;

    PgValue(std::nullopt_t) {}
    PgValue(std::string value) : text(std::move(value)) {}
    PgValue(std::string_view value) : text(std::string(value)) {}
    PgValue(const char* value) : text(std::string(value)) {}
    PgValue(std::optional<std::string> value) : text(std::move(value)) {}
    PgValue(std::int64_t value) : text(std::to_string(value)) {}
    PgValue(int value) : text(std::to_string(value)) {}
    PgValue(bool value) : text(value ? "true" : "false") {}
    static PgValue bytes(std::string_view raw) {
        PgValue value{std::string(raw)};
        value.binary = true;
        return value;
    }
};

class PgResult {
public:
    explicit PgResult(pg_result* result) : result_(result) {}
    ~PgResult();
    PgResult(PgResult&& other) noexcept;
    PgResult& operator=(PgResult&& other) noexcept;
    PgResult(const PgResult&) = delete;
    PgResult& operator=(const PgResult&) = delete;

    int rows() const;
    bool isNull(int row, int column) const;
    // Valid while the result lives.
    std::string_view text(int row, int column) const;
    std::optional<std::string> optionalText(int row, int column) const;
    std::int64_t integer(int row, int column) const;
    bool boolean(int row, int column) const;
    // A bytea column, decoded from the server's hex output.
    std::string bytes(int row, int column) const;
    // Rows an INSERT, UPDATE or DELETE changed.
    std::int64_t affected() const;

private:
    pg_result* result_ = nullptr;
};

class PgConnection {
public:
    // `conninfo` is what libpq takes: "postgresql://host/db?…", "service=obra",
    // "host=/run/postgresql dbname=obra"… Passwords come from libpq's own password
    // file or service file; TLS is used whenever the server offers it (sslmode=prefer,
    // libpq's default) unless the conninfo asks for more.
    explicit PgConnection(const std::string& conninfo);
    ~PgConnection();
    PgConnection(PgConnection&& other) noexcept;
    PgConnection& operator=(PgConnection&& other) noexcept;
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    // One statement with its parameters ($1, $2…).
    PgResult exec(std::string_view sql, std::initializer_list<PgValue> parameters = {});
    PgResult exec(std::string_view sql, const std::vector<PgValue>& parameters);
    // Statements without parameters, ";"-separated (the migrations).
    void script(std::string_view sql);

    // The role this connection logged in as.
    std::string user() const;
    pg_conn* handle() const { return connection_; }

private:
    [[noreturn]] void fail(pg_result* result) const;
    pg_conn* connection_ = nullptr;
};

// BEGIN on construction, ROLLBACK on destruction unless commit() was reached.
class PgTransaction {
public:
    enum class Isolation { ReadCommitted, RepeatableRead, Serializable };
    explicit PgTransaction(PgConnection& connection,
                           Isolation isolation = Isolation::ReadCommitted,
                           bool readOnly = false);
    ~PgTransaction();
    PgTransaction(const PgTransaction&) = delete;
    PgTransaction& operator=(const PgTransaction&) = delete;
    void commit();

private:
    PgConnection& connection_;
    bool open_ = true;
};

} // namespace tarquela::office
