#pragma once

// A run as the rows of its file (tables in run_schema.cpp): read whole when a file is
// opened, written row by row as the surveyor changes it.

#include "order_keys.h"
#include "run.h"
#include "sqlite_database.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarquela {

// Rows that SQLite reads but that are no run: what is wrong, in Spanish, naming the
// record ("el registro 12 tiene «1,5» como vista atrás, que no es una lectura").
class DamagedRun : public std::runtime_error {
public:
    // `what` in Spanish, for the surveyor; `technical`, what SQLite said, for the details.
    explicit DamagedRun(const std::string& what, std::string technical = {})
        : std::runtime_error(what), technical_(std::move(technical)) {}
    const std::string& technical() const { return technical_; }

private:
    std::string technical_;
};

struct StoredRun {
    Run run;
    OrderKeys keys;
};

// The whole run of a file of today's format, in one pass over each table. Throws
// DamagedRun, or SqliteError when the file cannot be read. The run is not yet checked
// for soundness.
StoredRun readRun(SqliteDatabase& db);

// A SHA-256 as a run file keeps it: 64 lowercase hexadecimal digits.
bool isSha256Text(std::string_view text);

// The imported file's bytes, read only when asked for (they can be large); nothing for
// a run booked in Tarquela.
std::optional<std::string> readImportedFile(SqliteDatabase& db);

// The statements that change a file's rows, prepared once.
class RunRowWriter {
public:
    explicit RunRowWriter(SqliteDatabase& db);

    void insertEntry(std::int64_t key, const Entry& entry);
    void replaceEntry(std::int64_t key, const Entry& entry);
    void removeEntry(std::int64_t key);
    // Gives entries placement.first… the keys that make room for a new one.
    void moveEntries(const OrderKeys& keys, const OrderKeys::Placement& placement);
    void setHeader(HeaderField field, const std::string& text);
    void setBenchMark(const std::string& text);
    void addCorrection(const Correction& correction);
    void setClosing(const ClosingSettings& closing);
    void setStandard(const StandardSettings& standard);
    void setSurvey(const SurveyRecord& survey);
    // Every row of `run` into a file that has none yet; its entries get `keys`. The
    // imported file's bytes are kept with the run's source, and only with one.
    void writeRun(const Run& run, const OrderKeys& keys, std::string_view importedFile);

private:
    // An UPDATE or DELETE of one entry that finds none means the book and the file
    // disagree: the transaction must not go on.
    void expectOneRowChanged();

    SqliteDatabase& db_;
    SqliteStatement insertEntry_;
    SqliteStatement replaceEntry_;
    SqliteStatement removeEntry_;
    SqliteStatement negateKeys_;
    SqliteStatement moveEntry_;
    std::array<SqliteStatement, kHeaderFields> setHeader_;
    SqliteStatement setBenchMark_;
    SqliteStatement addCorrection_;
    SqliteStatement setClosing_;
    SqliteStatement setStandard_;
    SqliteStatement setSurvey_;
    SqliteStatement clearCollimation_;
    SqliteStatement setCollimation_;
};

} // namespace tarquela
