#include "sqlite_database.h"

#include "file_system.h"

#include <sqlite3.h>

#include <utility>

namespace tarquela {

SqliteDatabase::SqliteDatabase(const std::string& path, int flags) {
    const int result = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (result != SQLITE_OK) {
        const SqliteError error(db_ ? sqlite3_extended_errcode(db_) : result,
                                db_ ? errnoFromSystemError(sqlite3_system_errno(db_)) : 0,
                                db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(result));
        sqlite3_close(db_);
        db_ = nullptr;
        throw error;
    }
    sqlite3_extended_result_codes(db_, 1);
}

SqliteDatabase::~SqliteDatabase() {
    // Every statement is finalised by its owner first, so this closes.
    sqlite3_close(db_);
}

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)) {}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
    if (this != &other) {
        sqlite3_close(db_);
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

void SqliteDatabase::fail(int result) const {
    // The connection's code is the extended form of `result` when it is the same error.
    const int code = (sqlite3_extended_errcode(db_) & 0xff) == (result & 0xff)
                         ? sqlite3_extended_errcode(db_)
                         : result;
    // SQLite samples errno once it has rolled back, when other calls may have changed
    // it; the database file keeps the errno of its own last failed call.
    // On Windows both are GetLastError's codes, told as errno values.
    int systemErrno = sqlite3_system_errno(db_);
    if (systemErrno == 0 && (code & 0xff) == SQLITE_IOERR) {
        sqlite3_file_control(db_, "main", SQLITE_FCNTL_LAST_ERRNO, &systemErrno);
    }
    throw SqliteError(code, errnoFromSystemError(static_cast<unsigned long>(systemErrno)),
                      sqlite3_errmsg(db_));
}

void SqliteDatabase::execute(const std::string& sql) {
    const int result = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        fail(result);
    }
}

std::int64_t SqliteDatabase::integer(const std::string& sql) {
    SqliteStatement statement(*this, sql);
    return statement.step() ? statement.integer(0) : 0;
}

std::string SqliteDatabase::text(const std::string& sql) {
    SqliteStatement statement(*this, sql);
    return statement.step() ? std::string(statement.text(0)) : std::string();
}

bool SqliteDatabase::readOnly() const {
    return sqlite3_db_readonly(db_, "main") == 1;
}

int SqliteDatabase::changes() const {
    return sqlite3_changes(db_);
}

SqliteStatement::SqliteStatement(SqliteDatabase& db, std::string_view sql) : db_(&db) {
    const int result = sqlite3_prepare_v3(db.handle(), sql.data(), static_cast<int>(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
    if (result != SQLITE_OK) {
        db.fail(result);
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(statement_);
        db_ = other.db_;
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
    const int result = sqlite3_bind_int64(statement_, index, value);
    if (result != SQLITE_OK) {
        db_->fail(result);
    }
    return *this;
}

namespace {

int bindText(sqlite3_stmt* statement, int index, std::string_view text,
             sqlite3_destructor_type lifetime) {
    // An empty view may have no data pointer, which SQLite would bind as NULL.
    const char* data = text.data() ? text.data() : "";
    return sqlite3_bind_text64(statement, index, data, text.size(), lifetime, SQLITE_UTF8);
}

} // namespace

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
    if (const int result = bindText(statement_, index, text, SQLITE_TRANSIENT);
        result != SQLITE_OK) {
        db_->fail(result);
    }
    return *this;
}

SqliteStatement& SqliteStatement::bindKept(int index, std::string_view text) {
    if (const int result = bindText(statement_, index, text, SQLITE_STATIC); result != SQLITE_OK) {
        db_->fail(result);
    }
    return *this;
}

SqliteStatement& SqliteStatement::bindOrNull(int index, const std::optional<std::string>& text) {
    return text ? bind(index, std::string_view(*text)) : bindNull(index);
}

SqliteStatement& SqliteStatement::bindNull(int index) {
    const int result = sqlite3_bind_null(statement_, index);
    if (result != SQLITE_OK) {
        db_->fail(result);
    }
    return *this;
}

SqliteStatement& SqliteStatement::bindBlob(int index, std::string_view bytes) {
    const char* data = bytes.data() ? bytes.data() : "";
    const int result = sqlite3_bind_blob64(statement_, index, data, bytes.size(), SQLITE_TRANSIENT);
    if (result != SQLITE_OK) {
        db_->fail(result);
    }
    return *this;
}

bool SqliteStatement::step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    sqlite3_reset(statement_);
    db_->fail(result);
}

void SqliteStatement::run() {
    while (step()) {
    }
    reset();
}

void SqliteStatement::reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

int SqliteStatement::type(int column) const {
    return sqlite3_column_type(statement_, column);
}

std::int64_t SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string_view SqliteStatement::text(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    return data ? std::string_view(data, static_cast<std::size_t>(size)) : std::string_view();
}

std::string_view SqliteStatement::blob(int column) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    return data ? std::string_view(data, static_cast<std::size_t>(size)) : std::string_view();
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& db, Lock lock) : db_(db) {
    db_.execute(lock == Lock::Exclusive ? "BEGIN EXCLUSIVE" : "BEGIN");
}

SqliteTransaction::~SqliteTransaction() {
    // SQLite may already have rolled back after an I/O error; then there is nothing to do.
    if (open_ && sqlite3_get_autocommit(db_.handle()) == 0) {
        sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void SqliteTransaction::commit() {
    db_.execute("COMMIT");
    open_ = false;
}

void copyDatabase(SqliteDatabase& from, SqliteDatabase& to) {
    sqlite3_backup* backup = sqlite3_backup_init(to.handle(), "main", from.handle(), "main");
    if (!backup) {
        to.fail(sqlite3_errcode(to.handle()));
    }
    sqlite3_backup_step(backup, -1);
    const int result = sqlite3_backup_finish(backup);
    if (result != SQLITE_OK) {
        to.fail(result);
    }
}

} // namespace tarquela
