#include "network_schema.h"

#include <array>
#include <string>

namespace tarquela::network {
namespace {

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
    // Data snooping's α₀ and β₀ and whether the global test takes its α from them (the
    // B-method); a file of format 1 adjusts with Baarda's values, as before they were kept.
    Migration{2, R"(
ALTER TABLE settings ADD COLUMN snooping_significance TEXT NOT NULL DEFAULT '0.001';
ALTER TABLE settings ADD COLUMN snooping_power TEXT NOT NULL DEFAULT '0.80';
ALTER TABLE settings ADD COLUMN global_test_by_b_method INTEGER NOT NULL DEFAULT 0;
)"},
};
static_assert(kMigrations.back().version == kNetworkFileVersion);

} // namespace

void migrateNetworkFile(SqliteDatabase& db, int from) {
    migrate(db, kNetworkFileApplicationId, kMigrations, from);
}

} // namespace tarquela::network
