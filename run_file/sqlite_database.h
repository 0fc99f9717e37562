#pragma once

// Three small owners of SQLite's C API: a connection, a prepared statement and a
// transaction. Each frees what it holds when it goes out of scope, and every call that
// fails throws SqliteError with SQLite's own code, message and the system's errno, so
// that the run file can tell a full disk from a read-only one and say so in Spanish.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tarquela {

class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, int systemErrno, const std::string& message)
        : std::runtime_error(message), code_(code), systemErrno_(systemErrno) {}
    // The extended result code (SQLITE_IOERR_WRITE…); primaryCode() drops the extension.
    int code() const { return code_; }
    int primaryCode() const { return code_ & 0xff; }
    // errno of the failed system call behind an I/O error, or 0.
    int systemErrno() const { return systemErrno_; }

private:
    int code_;
    int systemErrno_;
};

class SqliteDatabase {
public:
    // `flags` are sqlite3_open_v2's (SQLITE_OPEN_READWRITE…). `path` is taken as a plain
    // file name, never as a URI: callers pass absolute paths or ":memory:".
    SqliteDatabase(const std::string& path, int flags);
    ~SqliteDatabase();
    SqliteDatabase(SqliteDatabase&& other) noexcept;
    SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    sqlite3* handle() const { return db_; }

    // Runs statements that return no rows (a ";"-separated script).
    void execute(const std::string& sql);
    // The first column of the first row of a query such as "PRAGMA user_version".
    std::int64_t integer(const std::string& sql);
    std::string text(const std::string& sql);

    // True when SQLite could only open the file for reading.
    bool readOnly() const;
    // Rows changed by the last INSERT, UPDATE or DELETE.
    int changes() const;

    // Throws the error `result` (a failed call's return value) with the connection's
    // message and errno.
    [[noreturn]] void fail(int result) const;

private:
    sqlite3* db_ = nullptr;
};

class SqliteStatement {
public:
    SqliteStatement(SqliteDatabase& db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1, as in the SQL text (?1, ?2…). Texts are copied.
    SqliteStatement& bind(int index, std::int64_t value);
    SqliteStatement& bind(int index, std::string_view text);
    // The same without the copy, for a text of tens of megabytes (a network's report):
    // the caller keeps `text` alive and unchanged until the statement has run.
    SqliteStatement& bindKept(int index, std::string_view text);
    // NULL when there is no text.
    SqliteStatement& bindOrNull(int index, const std::optional<std::string>& text);
    SqliteStatement& bindNull(int index);
    // Raw bytes, NULs and all; an empty view is an empty BLOB, not NULL.
    SqliteStatement& bindBlob(int index, std::string_view bytes);

    // The next row: true when there is one, false when the statement is done.
    bool step();
    // Runs a statement that returns no rows, then makes it ready to run again.
    void run();
    // Ready to run again, its parameters cleared.
    void reset();

    // Columns count from 0. The type is SQLITE_INTEGER, SQLITE_TEXT, SQLITE_NULL…
    int type(int column) const;
    std::int64_t integer(int column) const;
    // Valid until the next step or reset.
    std::string_view text(int column) const;
    std::string_view blob(int column) const;

private:
    SqliteDatabase* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

// BEGIN on construction, ROLLBACK on destruction unless commit() was reached: a throw
// anywhere between leaves the database as it was.
class SqliteTransaction {
public:
    enum class Lock {
        Deferred,  // locks as it reads and writes
        Exclusive, // locks the whole file at once
    };
    explicit SqliteTransaction(SqliteDatabase& db, Lock lock = Lock::Deferred);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void commit();

private:
    SqliteDatabase& db_;
    bool open_ = true;
};

// Copies every page of `from` over `to` with SQLite's backup API: the copy is the same
// database, format, application id and user version included.
void copyDatabase(SqliteDatabase& from, SqliteDatabase& to);

} // namespace tarquela
