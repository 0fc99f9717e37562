#include "run_schema.h"

#include <sqlite3.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace tarquela {
namespace {

// Released migrations are never edited: files in the field were made by them.
// Codes: kind 0 bench mark, 1 turning point, 2 intermediate sight; source 0 typed,
// 1 measured by the instrument, 2 keyed into it, 3 asked of a level on a serial line,
// 4 sent by it as measured (format 10); the closing's custom_basis 0 √K, 1 √n,
// method 0 by set-ups, 1 by distance, points 0 turning points, 1 with intermediate
// sights. Readings and distances are Decimal::exactText(); an entry's position is its
// order key (order_keys.h). The closing's texts are kept as the surveyor typed them, and
// NULL is "nothing typed" (ClosingSettings): the last record, the bench mark's elevation
// in a loop, the length from the sight distances. A run imported from a digital
// level's file (or a CSV) has one imported_file row: the file's name, its SHA-256 as 64
// lowercase hexadecimal digits, the format and line read from it, and the file itself,
// byte for byte; a run booked in Tarquela has none. The standard the job is run to is a
// preset's name, 'Personalizada' with the limits of Limit (standard_settings.h) as
// typed, or '' for none; a blank limit sets nothing. A sight's curvature column is 1
// where the digital level corrected the reading for the earth's curvature, 0 elsewhere.
// The survey row is the run's own record (survey_record.h): its day as ISO 8601
// ("2026-12-14") or '' when unknown, and the rest as the surveyor wrote it, the stadia
// constants '' for the defaults (100 and 0), the staff's length '' for 4 m. An entry's remark is free text, '' for
// none; a sight's wires are the upper and lower stadia readings as exact decimals, NULL
// where the sight was read on the middle wire only. The collimation row is the two-peg
// test in the run's record (collimation.h), absent when none was booked: its day as ISO
// 8601, its method 0 two-peg, 1 Kukkamäki, the four readings and the distances as exact
// decimals (the second set-up's '0' in Kukkamäki's), the limit typed in mm per 100 m
// or NULL, and correct_readings 1 where the readings are shown corrected for it.
// STRICT tables keep every value's type; the codes and readings are checked as the run
// is read (run_rows.cpp), not by CHECK constraints, which would make the integrity
// check of a long run several times slower.
constexpr std::array kMigrations{
    Migration{1, R"(
CREATE TABLE run (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    project TEXT NOT NULL,
    location TEXT NOT NULL,
    section TEXT NOT NULL,
    bench_mark TEXT NOT NULL
) STRICT;
INSERT INTO run VALUES (1, '', '', '', '');
CREATE TABLE entry (
    position INTEGER PRIMARY KEY,
    kind INTEGER NOT NULL,
    point TEXT NOT NULL,
    back_reading TEXT NOT NULL,
    back_distance TEXT,
    back_source INTEGER NOT NULL,
    fore_reading TEXT NOT NULL,
    fore_distance TEXT,
    fore_source INTEGER NOT NULL
) STRICT;
)"},
    Migration{2, R"(
CREATE TABLE correction (
    id INTEGER PRIMARY KEY,
    time TEXT NOT NULL,
    action TEXT NOT NULL,
    record INTEGER NOT NULL,
    point TEXT NOT NULL,
    old_value TEXT NOT NULL,
    new_value TEXT NOT NULL
) STRICT;
)"},
    Migration{3, R"(
CREATE TABLE closing (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    closing_record INTEGER,
    known_elevation TEXT,
    tolerance TEXT NOT NULL,
    custom_constant TEXT NOT NULL,
    custom_basis INTEGER NOT NULL,
    length_km TEXT,
    method INTEGER NOT NULL,
    points INTEGER NOT NULL
) STRICT;
INSERT INTO closing VALUES (1, NULL, NULL, '', '', 0, NULL, 0, 0);
)"},
    Migration{4, R"(
CREATE TABLE imported_file (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    file_name TEXT NOT NULL,
    sha256 TEXT NOT NULL,
    format TEXT NOT NULL,
    line TEXT NOT NULL,
    bytes BLOB NOT NULL
) STRICT;
)"},
    Migration{5, R"(
CREATE TABLE standard (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    name TEXT NOT NULL,
    sight_length TEXT NOT NULL,
    set_up_imbalance TEXT NOT NULL,
    accumulated_imbalance TEXT NOT NULL,
    minimum_reading TEXT NOT NULL,
    maximum_reading TEXT NOT NULL,
    station_difference TEXT NOT NULL,
    section_discrepancy TEXT NOT NULL,
    loop_misclosure TEXT NOT NULL
) STRICT;
INSERT INTO standard VALUES (1, '', '', '', '', '', '', '', '', '');
)"},
    Migration{6, R"(
ALTER TABLE entry ADD COLUMN back_curvature INTEGER NOT NULL DEFAULT 0;
ALTER TABLE entry ADD COLUMN fore_curvature INTEGER NOT NULL DEFAULT 0;
)"},
    Migration{7, R"(
CREATE TABLE survey (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    day TEXT NOT NULL,
    observer TEXT NOT NULL,
    booker TEXT NOT NULL,
    instrument_make TEXT NOT NULL,
    instrument_model TEXT NOT NULL,
    instrument_serial TEXT NOT NULL,
    staff_serial TEXT NOT NULL,
    weather TEXT NOT NULL,
    temperature TEXT NOT NULL,
    notes TEXT NOT NULL
) STRICT;
INSERT INTO survey VALUES (1, '', '', '', '', '', '', '', '', '', '');
)"},
    Migration{8, R"(
ALTER TABLE entry ADD COLUMN remark TEXT NOT NULL DEFAULT '';
ALTER TABLE entry ADD COLUMN back_upper TEXT;
ALTER TABLE entry ADD COLUMN back_lower TEXT;
ALTER TABLE entry ADD COLUMN fore_upper TEXT;
ALTER TABLE entry ADD COLUMN fore_lower TEXT;
ALTER TABLE survey ADD COLUMN stadia_multiplier TEXT NOT NULL DEFAULT '';
ALTER TABLE survey ADD COLUMN stadia_addition TEXT NOT NULL DEFAULT '';
)"},
    Migration{9, R"(
ALTER TABLE survey ADD COLUMN staff_length TEXT NOT NULL DEFAULT '';
)"},
    // Readings taken from a level on a serial line: source 3 asked for by Tarquela (GSI
    // Online), 4 sent by the level as the observer measured. No table changes; the
    // format tells an older Tarquela that it cannot read those codes.
    Migration{10, R"(
-- back_source and fore_source may hold 3 (online) and 4 (streamed)
)"},
    Migration{11, R"(
CREATE TABLE collimation (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    day TEXT NOT NULL,
    method INTEGER NOT NULL,
    a1 TEXT NOT NULL,
    b1 TEXT NOT NULL,
    a2 TEXT NOT NULL,
    b2 TEXT NOT NULL,
    peg_distance TEXT NOT NULL,
    second_to_a TEXT NOT NULL,
    second_to_b TEXT NOT NULL,
    typed_limit TEXT,
    correct_readings INTEGER NOT NULL
) STRICT;
)"},
};
static_assert(kMigrations.back().version == kRunFileVersion);

using SchemaRow = std::tuple<std::string, std::string, std::string, std::string>;

std::vector<SchemaRow> schemaOf(SqliteDatabase& db) {
    SqliteStatement query(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema "
                              "ORDER BY type, name");
    std::vector<SchemaRow> rows;
    while (query.step()) {
        rows.emplace_back(query.text(0), query.text(1), query.text(2), query.text(3));
    }
    return rows;
}

// What sqlite_schema lists in a file of each format, as the migrations make it.
const std::vector<SchemaRow>& expectedSchema(int version) {
    static const auto schemas = [] {
        std::array<std::vector<SchemaRow>, kRunFileVersion + 1> all;
        SqliteDatabase db(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        for (const Migration& migration : kMigrations) {
            db.execute(migration.sql);
            all[static_cast<std::size_t>(migration.version)] = schemaOf(db);
        }
        return all;
    }();
    return schemas[static_cast<std::size_t>(version)];
}

} // namespace

void migrateRunFile(SqliteDatabase& db, int from) {
    migrate(db, kRunFileApplicationId, kMigrations, from);
}

bool hasTablesOf(SqliteDatabase& db, int version) {
    return version >= 1 && version <= kRunFileVersion && schemaOf(db) == expectedSchema(version);
}

} // namespace tarquela
