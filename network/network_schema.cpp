#include "network_schema.h"

#include <array>
#include <string>

namespace tarquela::network {
namespace {

struct Migration {
    int version;
    const char* sql;
};

// Released migrations are never edited. Decimals are Decimal::exactText(), NULL for
// nothing known; weights 0 by length, 1 by set-ups, 2 by given σ; flags 0 or 1.
constexpr std::array kMigrations{
    Migration{1, R"(
CREATE TABLE point (
    position INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    height TEXT,
    fixed INTEGER NOT NULL,
    sigma_mm TEXT,
    datum TEXT NOT NULL,
    epoch TEXT NOT NULL,
    source TEXT NOT NULL,
    description TEXT NOT NULL
) STRICT;
CREATE TABLE former_epoch (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    height TEXT,
    fixed INTEGER NOT NULL,
    sigma_mm TEXT,
    datum TEXT NOT NULL,
    epoch TEXT NOT NULL,
    source TEXT NOT NULL,
    description TEXT NOT NULL,
    replaced TEXT NOT NULL
) STRICT;
CREATE TABLE line (
    position INTEGER PRIMARY KEY,
    path TEXT NOT NULL,
    sha256 TEXT NOT NULL
) STRICT;
CREATE TABLE typed_length (
    line INTEGER NOT NULL,
    first_entry INTEGER NOT NULL,
    length_km TEXT NOT NULL,
    PRIMARY KEY (line, first_entry)
) STRICT;
CREATE TABLE observation (
    position INTEGER PRIMARY KEY,
    from_point TEXT NOT NULL,
    to_point TEXT NOT NULL,
    difference TEXT NOT NULL,
    length_km TEXT,
    set_ups INTEGER,
    sigma_mm TEXT
) STRICT;
CREATE TABLE settings (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    weights INTEGER NOT NULL,
    apriori_sigma_mm TEXT NOT NULL,
    weight_fixed_points INTEGER NOT NULL,
    aposteriori_sigma INTEGER NOT NULL,
    confidence TEXT NOT NULL,
    hold_one_point INTEGER NOT NULL,
    standard TEXT NOT NULL,
    forward_back_mm TEXT NOT NULL,
    loop_mm TEXT NOT NULL
) STRICT;
INSERT INTO settings VALUES (1, 0, '1', 0, 1, '0.95', 0, '', '4', '4');
CREATE TABLE last_adjustment (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    time TEXT NOT NULL,
    report TEXT NOT NULL
) STRICT;
)"},
};
static_assert(kMigrations.back().version == kNetworkFileVersion);

} // namespace

void migrateNetworkFile(SqliteDatabase& db, int from) {
    if (from == 0) {
        db.execute("PRAGMA application_id = " + std::to_string(kNetworkFileApplicationId));
    }
    for (const Migration& migration : kMigrations) {
        if (migration.version > from) {
            db.execute(migration.sql);
            db.execute("PRAGMA user_version = " + std::to_string(migration.version));
        }
    }
}

} // namespace tarquela::network
