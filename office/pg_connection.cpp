/*
 * Owns libpq's connections, results and transactions, and turns each failed statement or login
 * into a PgError sorted by SQLSTATE. Statements go through exec (one, with parameters) or script
 * (several, without), and either hands a bad result to fail, which frees it before throwing. A
 * good result of exec is wrapped in a PgResult, whose readers parse the server's text output.
 * PgTransaction sends its BEGIN and COMMIT through script, so it borrows the connection and must
 * end before it.
 */
#include "pg_connection.h"

#include <libpq-fe.h>

#include <charconv>
#include <utility>

namespace tarquela::office {

// Parses without connecting, so it works with no server in reach. An empty "password=" counts as
// none.
bool namesPassword(const std::string& conninfo) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &error);
    PQfreemem(error);
    if (options == nullptr) {
        // Mistyped ("…?foo=bar", "hots=x"), it may still hold a password: not kept.
        return true;
    }
    bool named = false;
    // The parsed array holds libpq's options whether set or not, with a null val for an unset one,
    // and ends at an entry whose keyword is null.
    for (PQconninfoOption* option = options; option && option->keyword; ++option) {
        named = named || (std::string_view(option->keyword) == "password" && option->val &&
                          *option->val != '\0');
    }
    PQconninfoFree(options);
    return named;
}
namespace {

// Gives the server's primary message with its detail in brackets, as in "duplicate key (Key
// exists)". With no result, or one without that field, the connection's own message is used.
std::string primaryMessage(const PGresult* result, const PGconn* connection) {
    if (result != nullptr) {
        if (const char* primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY)) {
            std::string message = primary;
            if (const char* detail = PQresultErrorField(result, PG_DIAG_MESSAGE_DETAIL)) {
                message += " (" + std::string(detail) + ")";
            }
            return message;
        }
    }
    return connection != nullptr ? PQerrorMessage(connection) : "";
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Replaces libpq's default processor, which prints the server's notices to stderr.
void ignoreNotice(void*, const char*) {}

} // namespace

// The order matters: 23505 is tested before the class "23" that contains it, so a duplicate key is
// told apart from other broken constraints. An empty state, as when no server answered, matches
// nothing and gives Other; fail then looks at the connection itself.
PgFailure failureOfSqlState(std::string_view state) {
    if (state == "42501") {
        return PgFailure::RefusedPermission; // insufficient_privilege (GRANTs and policies)
    }
    if (state == "23505") {
        return PgFailure::UniqueViolation;
    }
    if (state == "40001" || state == "40P01" || state == "55P03") {
        return PgFailure::Conflict; // serialization failure, deadlock, lock not available
    }
    if (state.substr(0, 2) == "23") {
        return PgFailure::ConstraintViolation; // integrity constraint violation
    }
    if (state.substr(0, 2) == "08" || state == "57P01" || state == "57P02" || state == "57P03") {
        return PgFailure::ConnectionLost; // connection exception, the server shutting down
    }
    if (state.substr(0, 2) == "28") {
        return PgFailure::CannotConnect; // invalid authorization
    }
    return PgFailure::Other;
}

PgResult::~PgResult() {
    PQclear(result_);
}

// The moved-from result is left null, which PQclear accepts, so each PGresult is freed once.
PgResult::PgResult(PgResult&& other) noexcept : result_(std::exchange(other.result_, nullptr)) {}

PgResult& PgResult::operator=(PgResult&& other) noexcept {
    if (this != &other) {
        PQclear(result_);
        result_ = std::exchange(other.result_, nullptr);
    }
    return *this;
}

int PgResult::rows() const {
    return PQntuples(result_);
}

bool PgResult::isNull(int row, int column) const {
    return PQgetisnull(result_, row, column) != 0;
}

// A view into the result's memory. NULL reads as an empty text here, so a caller that must tell
// the two apart asks isNull or optionalText.
std::string_view PgResult::text(int row, int column) const {
    return {PQgetvalue(result_, row, column),
            static_cast<std::size_t>(PQgetlength(result_, row, column))};
}

std::optional<std::string> PgResult::optionalText(int row, int column) const {
    if (isNull(row, column)) {
        return std::nullopt;
    }
    return std::string(text(row, column));
}

// Starts from 0 and keeps it when the text has no leading number, so NULL gives 0 too.
std::int64_t PgResult::integer(int row, int column) const {
    const std::string_view value = text(row, column);
    std::int64_t number = 0;
    std::from_chars(value.data(), value.data() + value.size(), number);
    return number;
}

bool PgResult::boolean(int row, int column) const {
    return text(row, column) == "t";
}

std::string PgResult::bytes(int row, int column) const {
    // bytea's hex output: "\x" then two hexadecimal digits a byte.
    const std::string_view hex = text(row, column);
    std::string raw;
    if (hex.size() < 2 || hex[0] != '\\' || hex[1] != 'x') {
        throw PgError(PgFailure::Other, "", "bytea not in hex output");
    }
    raw.reserve((hex.size() - 2) / 2);
    // Each pair of digits makes one byte: "\x4a6f" gives 4*16+10 = 74 and 6*16+15 = 111, the text
    // "Jo". A bare "\x" is an empty value, while NULL, having no prefix, has already thrown above.
    for (std::size_t i = 2; i + 1 < hex.size(); i += 2) {
        const int high = hexDigit(hex[i]);
        const int low = hexDigit(hex[i + 1]);
        if (high < 0 || low < 0) {
            throw PgError(PgFailure::Other, "", "bytea not in hex output");
        }
        raw.push_back(static_cast<char>(high * 16 + low));
    }
    return raw;
}

// PQcmdTuples gives the count as text, empty for a statement that has none, which leaves 0.
std::int64_t PgResult::affected() const {
    const char* count = PQcmdTuples(result_);
    std::int64_t number = 0;
    std::from_chars(count, count + std::char_traits<char>::length(count), number);
    return number;
}

PgConnection::PgConnection(const std::string& conninfo) {
    connection_ = PQconnectdb(conninfo.c_str());
    if (connection_ == nullptr) {
        throw PgError(PgFailure::CannotConnect, "", "out of memory");
    }
    if (PQstatus(connection_) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before PQfinish. The connection
        // is freed by hand because a constructor that throws never gets its destructor run.
        const std::string message = PQerrorMessage(connection_);
        PQfinish(std::exchange(connection_, nullptr));
        throw PgError(PgFailure::CannotConnect, "", message);
    }
    PQsetNoticeProcessor(connection_, ignoreNotice, nullptr);
    // Texts then travel as UTF-8 both ways, whatever encoding the environment or the database has
    // set.
    if (PQsetClientEncoding(connection_, "UTF8") != 0) {
        const std::string message = PQerrorMessage(connection_);
        PQfinish(std::exchange(connection_, nullptr));
        throw PgError(PgFailure::CannotConnect, "", message);
    }
}

PgConnection::~PgConnection() {
    if (connection_ != nullptr) {
        PQfinish(connection_);
    }
}

PgConnection::PgConnection(PgConnection&& other) noexcept
    : connection_(std::exchange(other.connection_, nullptr)) {}

PgConnection& PgConnection::operator=(PgConnection&& other) noexcept {
    if (this != &other) {
        if (connection_ != nullptr) {
            PQfinish(connection_);
        }
        connection_ = std::exchange(other.connection_, nullptr);
    }
    return *this;
}

// Takes over `result`, which may be null, and never returns. State and message are copied out
// first, since PQclear frees the memory they point into.
void PgConnection::fail(PGresult* result) const {
    std::string state;
    if (result != nullptr) {
        if (const char* code = PQresultErrorField(result, PG_DIAG_SQLSTATE)) {
            state = code;
        }
    }
    const std::string message = primaryMessage(result, connection_);
    PQclear(result);
    PgFailure kind = failureOfSqlState(state);
    // A broken connection outranks the SQLSTATE, which is often empty by then.
    if (PQstatus(connection_) == CONNECTION_BAD) {
        kind = PgFailure::ConnectionLost;
    }
    throw PgError(kind, state, message);
}

PgResult PgConnection::exec(std::string_view sql, std::initializer_list<PgValue> parameters) {
    return exec(sql, std::vector<PgValue>(parameters));
}

PgResult PgConnection::exec(std::string_view sql, const std::vector<PgValue>& parameters) {
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    values.reserve(parameters.size());
    for (const PgValue& parameter : parameters) {
        // The pointers reach into `parameters`, which outlives the call. A null pointer is SQL
        // NULL; libpq heeds the length only for binary values and reads the others up to their
        // terminating zero.
        values.push_back(parameter.text ? parameter.text->data() : nullptr);
        lengths.push_back(parameter.text ? static_cast<int>(parameter.text->size()) : 0);
        formats.push_back(parameter.binary ? 1 : 0);
    }
    const std::string statement(sql);
    // No parameter types are given, so the server infers them from the SQL, and an ambiguous one
    // needs a cast there. The last 0 asks for text results, the form PgResult's readers expect.
    PGresult* result =
        PQexecParams(connection_, statement.c_str(), static_cast<int>(parameters.size()), nullptr,
                     values.data(), lengths.data(), formats.data(), 0);
    const ExecStatusType status = result != nullptr ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        fail(result);
    }
    return PgResult(result);
}

// PQexec accepts several statements at once, which PQexecParams does not, and stops at the first
// that fails.
void PgConnection::script(std::string_view sql) {
    const std::string statements(sql);
    PGresult* result = PQexec(connection_, statements.c_str());
    const ExecStatusType status = result != nullptr ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        fail(result);
    }
    PQclear(result);
}

std::string PgConnection::user() const {
    return PQuser(connection_);
}

PgTransaction::PgTransaction(PgConnection& connection, Isolation isolation, bool readOnly)
    : connection_(connection) {
    std::string begin = "BEGIN ISOLATION LEVEL ";
    switch (isolation) {
    case Isolation::ReadCommitted: begin += "READ COMMITTED"; break;
    case Isolation::RepeatableRead: begin += "REPEATABLE READ"; break;
    case Isolation::Serializable: begin += "SERIALIZABLE"; break;
    }
    begin += readOnly ? " READ ONLY" : " READ WRITE";
    connection_.script(begin);
}

// Calls PQexec directly because script can throw, which a destructor must not. On a broken
// connection nothing is sent: the server drops the open transaction by itself.
PgTransaction::~PgTransaction() {
    if (open_ && PQstatus(connection_.handle()) == CONNECTION_OK) {
        PQclear(PQexec(connection_.handle(), "ROLLBACK"));
    }
}

// open_ is cleared only after COMMIT succeeded, so a COMMIT that throws is still followed by the
// destructor's ROLLBACK.
void PgTransaction::commit() {
    connection_.script("COMMIT");
    open_ = false;
}

} // namespace tarquela::office
