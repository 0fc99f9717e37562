#include "office_schema.h"

#include <array>

namespace tarquela::office {
namespace {

struct OfficeMigration {
    int version;
    const char* sql;
};

// Released migrations are never edited. Decimals are kept as their exact texts
// (Decimal::exactText()), NULL for nothing known, as in the network file.
constexpr std::array kMigrations{
    OfficeMigration{1, R"(
DO $$
DECLARE
    name text;
BEGIN
    FOREACH name IN ARRAY ARRAY['tarquela_reader', 'tarquela_crew', 'tarquela_office'] LOOP
        BEGIN
            EXECUTE format('CREATE ROLE %I NOLOGIN', name);
        EXCEPTION WHEN duplicate_object OR unique_violation THEN
            NULL;
        END;
    END LOOP;
END
$$;
GRANT tarquela_reader TO tarquela_crew;
GRANT tarquela_reader TO tarquela_office;

CREATE TABLE mark (
    name text PRIMARY KEY,
    height text,
    fixed boolean NOT NULL DEFAULT false,
    sigma_mm text,
    datum text NOT NULL DEFAULT '',
    epoch text NOT NULL DEFAULT '',
    source text NOT NULL DEFAULT '',
    description text NOT NULL DEFAULT '',
    position bigserial,
    row_version bigint NOT NULL DEFAULT 1,
    changed_by text NOT NULL DEFAULT session_user,
    changed_at timestamptz NOT NULL DEFAULT now()
);
-- Every former height of a mark, with who replaced it and when: kept by the server
-- itself, so that no client can change a height without its old epoch being kept.
CREATE TABLE mark_epoch (
    id bigserial PRIMARY KEY,
    name text NOT NULL,
    height text,
    fixed boolean NOT NULL,
    sigma_mm text,
    datum text NOT NULL,
    epoch text NOT NULL,
    source text NOT NULL,
    description text NOT NULL,
    replaced text NOT NULL,
    replaced_by text NOT NULL DEFAULT session_user,
    row_version bigint
);
CREATE FUNCTION mark_changed() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    NEW.row_version := OLD.row_version + 1;
    NEW.changed_by := session_user;
    NEW.changed_at := now();
    -- What an adjustment takes from a mark: a past adjustment can be reproduced from the
    -- row versions it records.
    IF NEW.height IS DISTINCT FROM OLD.height OR NEW.epoch IS DISTINCT FROM OLD.epoch
       OR NEW.fixed IS DISTINCT FROM OLD.fixed OR NEW.sigma_mm IS DISTINCT FROM OLD.sigma_mm THEN
        INSERT INTO mark_epoch (name, height, fixed, sigma_mm, datum, epoch, source,
                                description, replaced, row_version)
        VALUES (OLD.name, OLD.height, OLD.fixed, OLD.sigma_mm, OLD.datum, OLD.epoch,
                OLD.source, OLD.description, to_char(now(), 'YYYY-MM-DD HH24:MI:SS'),
                OLD.row_version);
    END IF;
    RETURN NEW;
END
$$;
CREATE TRIGGER mark_changed BEFORE UPDATE ON mark FOR EACH ROW EXECUTE FUNCTION mark_changed();

-- A run as a crew publishes it: its name is the crew's, each publication a version.
CREATE TABLE run (
    id bigserial PRIMARY KEY,
    owner text NOT NULL DEFAULT session_user,
    name text NOT NULL,
    created_at timestamptz NOT NULL DEFAULT now(),
    UNIQUE (owner, name)
);
CREATE TABLE run_version (
    id bigserial PRIMARY KEY,
    run bigint NOT NULL REFERENCES run,
    version integer NOT NULL,
    bytes bytea NOT NULL,
    sha256 text NOT NULL CHECK (sha256 ~ '^[0-9a-f]{64}$'),
    content_sha256 text NOT NULL,
    published_by text NOT NULL DEFAULT session_user,
    published_at timestamptz NOT NULL DEFAULT now(),
    UNIQUE (run, version)
);
-- The sections the version gives between the register's marks as it stood then.
CREATE TABLE run_observation (
    run_version bigint NOT NULL REFERENCES run_version,
    position integer NOT NULL,
    from_point text NOT NULL,
    to_point text NOT NULL,
    difference text NOT NULL,
    length_km text,
    set_ups integer,
    first_entry integer NOT NULL,
    PRIMARY KEY (run_version, position)
);

CREATE TABLE network (
    id bigserial PRIMARY KEY,
    name text NOT NULL UNIQUE,
    weights integer NOT NULL DEFAULT 0 CHECK (weights BETWEEN 0 AND 2),
    apriori_sigma_mm text NOT NULL DEFAULT '1',
    weight_fixed_points boolean NOT NULL DEFAULT false,
    aposteriori_sigma boolean NOT NULL DEFAULT true,
    confidence text NOT NULL DEFAULT '0.95',
    hold_one_point boolean NOT NULL DEFAULT false,
    standard text NOT NULL DEFAULT '',
    forward_back_mm text NOT NULL DEFAULT '4',
    loop_mm text NOT NULL DEFAULT '4',
    row_version bigint NOT NULL DEFAULT 1,
    changed_by text NOT NULL DEFAULT session_user,
    changed_at timestamptz NOT NULL DEFAULT now()
);
CREATE TABLE network_line (
    network bigint NOT NULL REFERENCES network ON DELETE CASCADE,
    position integer NOT NULL,
    run bigint NOT NULL REFERENCES run,
    sha256 text NOT NULL,
    PRIMARY KEY (network, position)
);
CREATE TABLE network_typed_length (
    network bigint NOT NULL REFERENCES network ON DELETE CASCADE,
    line integer NOT NULL,
    first_entry integer NOT NULL,
    length_km text NOT NULL,
    PRIMARY KEY (network, line, first_entry)
);
CREATE TABLE network_observation (
    network bigint NOT NULL REFERENCES network ON DELETE CASCADE,
    position integer NOT NULL,
    from_point text NOT NULL,
    to_point text NOT NULL,
    difference text NOT NULL,
    length_km text,
    set_ups integer,
    sigma_mm text,
    PRIMARY KEY (network, position)
);
-- Every adjustment: its settings, its inputs (each run version and the register's
-- row versions, "name<TAB>version" a line), the report as printed and the results as data (GNU Gama's XML), who and when.
CREATE TABLE adjustment (
    id bigserial PRIMARY KEY,
    network bigint NOT NULL REFERENCES network ON DELETE CASCADE,
    time text NOT NULL,
    settings text NOT NULL,
    run_versions bigint[] NOT NULL,
    marks text NOT NULL,
    report text NOT NULL,
    results text,
    adjusted_by text NOT NULL DEFAULT session_user,
    adjusted_at timestamptz NOT NULL DEFAULT now()
);

REVOKE ALL ON ALL TABLES IN SCHEMA public FROM PUBLIC;
GRANT SELECT ON tarquela_schema, mark, mark_epoch, run, run_version, run_observation, network,
    network_line, network_typed_length, network_observation, adjustment TO tarquela_reader;
GRANT INSERT ON run, run_version, run_observation TO tarquela_crew;
GRANT USAGE ON SEQUENCE run_id_seq, run_version_id_seq TO tarquela_crew;
GRANT INSERT, UPDATE, DELETE ON mark, mark_epoch, network, network_line, network_typed_length,
    network_observation TO tarquela_office;
GRANT INSERT ON run, run_version, run_observation, adjustment TO tarquela_office;
GRANT USAGE ON ALL SEQUENCES IN SCHEMA public TO tarquela_office;

-- A crew publishes under its own name, and only new versions of its own runs.
ALTER TABLE run ENABLE ROW LEVEL SECURITY;
ALTER TABLE run_version ENABLE ROW LEVEL SECURITY;
ALTER TABLE run_observation ENABLE ROW LEVEL SECURITY;
CREATE POLICY everyone_reads ON run FOR SELECT USING (true);
CREATE POLICY own_runs ON run FOR INSERT WITH CHECK (owner = session_user);
CREATE POLICY everyone_reads ON run_version FOR SELECT USING (true);
CREATE POLICY own_versions ON run_version FOR INSERT WITH CHECK (
    published_by = session_user
    AND EXISTS (SELECT 1 FROM run r WHERE r.id = run_version.run AND r.owner = session_user));
CREATE POLICY everyone_reads ON run_observation FOR SELECT USING (true);
CREATE POLICY own_observations ON run_observation FOR INSERT WITH CHECK (
    EXISTS (SELECT 1 FROM run_version v
            WHERE v.id = run_observation.run_version AND v.published_by = session_user));
)"},
    // A network's data snooping: α₀, β₀ and the global test by the B-method (the
    // network file's format 2); the networks already kept take Baarda's values.
    OfficeMigration{2, R"(
ALTER TABLE network ADD COLUMN snooping_significance text NOT NULL DEFAULT '0.001';
ALTER TABLE network ADD COLUMN snooping_power text NOT NULL DEFAULT '0.80';
ALTER TABLE network ADD COLUMN global_test_by_b_method boolean NOT NULL DEFAULT false;
)"},
};
static_assert(kMigrations.back().version == kOfficeSchemaVersion);

// Any number, the same in every Tarquela: the lock that one migration at a time holds.
// Two-key advisory locks never meet the one-key locks a publisher takes on a run.
constexpr int kMigrationLock = 0x54717565;

} // namespace

int schemaVersion(PgConnection& connection) {
    PgResult exists = connection.exec("SELECT to_regclass('tarquela_schema') IS NOT NULL");
    if (!exists.boolean(0, 0)) {
        return 0;
    }
    PgResult version = connection.exec("SELECT coalesce(max(version), 0) FROM tarquela_schema");
    return static_cast<int>(version.integer(0, 0));
}

void migrateOffice(PgConnection& connection) {
    for (const OfficeMigration& migration : kMigrations) {
        PgTransaction transaction(connection);
        connection.exec("SELECT pg_advisory_xact_lock($1, 1)", {kMigrationLock});
        connection.script("CREATE TABLE IF NOT EXISTS tarquela_schema ("
                          " version integer PRIMARY KEY,"
                          " applied_at timestamptz NOT NULL DEFAULT now(),"
                          " applied_by text NOT NULL DEFAULT session_user)");
        if (schemaVersion(connection) >= migration.version) {
            transaction.commit();
            continue;
        }
        connection.script(migration.sql);
        connection.exec("INSERT INTO tarquela_schema (version) VALUES ($1)", {migration.version});
        transaction.commit();
    }
}

} // namespace tarquela::office
