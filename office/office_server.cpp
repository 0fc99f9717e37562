#include "office_server.h"

#include "book_language.h"
#include "file_system.h"
#include "network_lines.h"
#include "office_schema.h"
#include "run_file.h"
#include "run_file_reasons.h"
#include "run_sections.h"
#include "source_text.h"
#include "sqlite_database.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <set>

namespace tarquela::office {
namespace {

// Tries a short transaction again when another one got in its way.
template <typename Work> auto retried(Work work) {
    for (int attempt = 1;; ++attempt) {
        try {
            return work();
        } catch (const PgError& error) {
            const bool again = error.kind() == PgFailure::Conflict ||
                               error.kind() == PgFailure::UniqueViolation;
            if (!again || attempt == 5) {
                throw;
            }
        }
    }
}

} // namespace

std::vector<PgValue> markValues(const network::BenchMark& mark) {
    return {mark.name,        exactOrNull(mark.height), mark.fixed,  exactOrNull(mark.sigmaMm),
            mark.datum,       mark.epoch,               mark.source, mark.description};
}

network::BenchMark markFromRow(const PgResult& rows, int row, int first) {
    network::BenchMark mark;
    mark.name = std::string(rows.text(row, first));
    try {
        mark.height = optionalDecimalOf(rows.optionalText(row, first + 1),
                                        TARQUELA_TRANSLATE_NOOP("tarquela", "una cota"));
        mark.sigmaMm =
            optionalDecimalOf(rows.optionalText(row, first + 3),
                              TARQUELA_TRANSLATE_NOOP("tarquela", "una desviación típica"));
    } catch (DamagedValue& damaged) {
        // A register of thousands of marks: the damage names the one that holds it.
        damaged.damage = said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1: %2"),
                              {mark.name, damaged.damage});
        throw;
    }
    mark.fixed = rows.boolean(row, first + 2);
    mark.datum = std::string(rows.text(row, first + 4));
    mark.epoch = std::string(rows.text(row, first + 5));
    mark.source = std::string(rows.text(row, first + 6));
    mark.description = std::string(rows.text(row, first + 7));
    return mark;
}

OfficeFailure markChangedBy(PgConnection& connection, const std::string& name) {
    PgResult now = connection.exec(
        "SELECT changed_by, to_char(changed_at, 'YYYY-MM-DD HH24:MI:SS') FROM mark WHERE name = $1",
        {name});
    OfficeFailure failure{.kind = OfficeFailure::Kind::ChangedByOther, .name = name};
    if (now.rows() == 1) {
        failure.changedBy = std::string(now.text(0, 0));
        failure.changedAt = std::string(now.text(0, 1));
    }
    return failure;
}

std::optional<std::string> exactOrNull(const std::optional<Decimal>& value) {
    return value ? std::optional<std::string>(value->exactText()) : std::nullopt;
}

Decimal decimalOf(std::string_view text, const char* what) {
    const auto value = Decimal::fromExactText(text);
    if (!value) {
        throw DamagedValue{network::notANumberDamage(what)};
    }
    return *value;
}

std::optional<Decimal> optionalDecimalOf(const std::optional<std::string>& text,
                                         const char* what) {
    return text ? std::optional<Decimal>(decimalOf(*text, what)) : std::nullopt;
}

OfficeFailure failureOf(const PgError& error) {
    using Kind = OfficeFailure::Kind;
    Kind kind = Kind::Other;
    switch (error.kind()) {
    case PgFailure::CannotConnect: kind = Kind::CannotConnect; break;
    case PgFailure::ConnectionLost: kind = Kind::ConnectionLost; break;
    case PgFailure::RefusedPermission: kind = Kind::NotAllowed; break;
    case PgFailure::Conflict:
    case PgFailure::UniqueViolation:
    case PgFailure::ConstraintViolation:
    case PgFailure::Other: kind = Kind::Other; break;
    }
    return {.kind = kind, .detail = error.what()};
}

std::string withConnectTimeout(const std::string& conninfo, int seconds) {
    if (conninfo.find("connect_timeout") != std::string::npos) {
        return conninfo;
    }
    const std::string setting = "connect_timeout=" + std::to_string(seconds);
    if (conninfo.starts_with("postgresql://") || conninfo.starts_with("postgres://")) {
        return conninfo + (conninfo.find('?') == std::string::npos ? "?" : "&") + setting;
    }
    return conninfo + " " + setting;
}

std::string textArray(const std::vector<std::string>& items) {
    std::vector<std::optional<std::string>> all(items.begin(), items.end());
    return textArray(all);
}

std::string textArray(const std::vector<std::optional<std::string>>& items) {
    // Array input syntax: each element double-quoted, with \ and " escaped; NULL bare.
    std::string literal = "{";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            literal += ',';
        }
        if (!items[i]) {
            literal += "NULL";
            continue;
        }
        literal += '"';
        for (char c : *items[i]) {
            if (c == '"' || c == '\\') {
                literal += '\\';
            }
            literal += c;
        }
        literal += '"';
    }
    return literal + "}";
}

OfficeServer::OfficeServer(PgConnection connection)
    : connection_(std::move(connection)), user_(connection_.user()) {}

std::variant<std::unique_ptr<OfficeServer>, OfficeFailure>
OfficeServer::connect(const std::string& conninfo) {
    try {
        PgConnection connection(conninfo);
        const int version = schemaVersion(connection);
        if (version > kOfficeSchemaVersion) {
            return OfficeFailure{.kind = OfficeFailure::Kind::NewerServer};
        }
        if (version < kOfficeSchemaVersion) {
            try {
                migrateOffice(connection);
            } catch (const PgError& error) {
                if (error.kind() == PgFailure::RefusedPermission) {
                    return OfficeFailure{.kind = OfficeFailure::Kind::OlderServer,
                                         .detail = error.what()};
                }
                throw;
            }
        }
        return std::unique_ptr<OfficeServer>(new OfficeServer(std::move(connection)));
    } catch (const PgError& error) {
        return failureOf(error);
    }
}

std::variant<Publication, OfficeFailure> OfficeServer::publishRun(const std::string& name,
                                                                  std::string_view fileBytes) {
    auto parsed = runFromBytes(fileBytes);
    if (auto* failure = std::get_if<StoreFailure>(&parsed)) {
        // The bytes are no run, or they could not be looked at here.
        const auto kind = isNoRunFile(failure->kind) ? OfficeFailure::Kind::NotARun
                                                     : OfficeFailure::Kind::FileFailed;
        return OfficeFailure{.kind = kind, .store = std::move(*failure)};
    }
    const Run& run = std::get<Run>(parsed);
    const std::string sha256 = network::sha256Hex(fileBytes);
    std::vector<std::string> points;
    for (const Entry& entry : run.entries) {
        points.push_back(entry.point);
    }
    try {
        return retried([&] {
            PgTransaction transaction(connection_);
            connection_.exec("INSERT INTO run (name) VALUES ($1) ON CONFLICT (owner, name) DO NOTHING",
                             {name});
            PgResult id =
                connection_.exec("SELECT id FROM run WHERE owner = session_user AND name = $1", {name});
            Publication publication;
            publication.run = id.integer(0, 0);
            publication.sha256 = sha256;
            // One publisher of a run at a time decides its next version.
            connection_.exec("SELECT pg_advisory_xact_lock($1)", {publication.run});
            PgResult last = connection_.exec(
                "SELECT id, version, sha256 FROM run_version WHERE run = $1 "
                "ORDER BY version DESC LIMIT 1",
                {publication.run});
            if (last.rows() == 1 && last.text(0, 2) == sha256) {
                publication.runVersion = last.integer(0, 0);
                publication.version = static_cast<int>(last.integer(0, 1));
                transaction.commit();
                return publication;
            }
            publication.version = last.rows() == 1 ? static_cast<int>(last.integer(0, 1)) + 1 : 1;
            PgResult inserted = connection_.exec(
                "INSERT INTO run_version (run, version, bytes, sha256, content_sha256) "
                "VALUES ($1, $2, $3, $4, $5) RETURNING id",
                {publication.run, publication.version, PgValue::bytes(fileBytes), sha256,
                 network::runContentSha256(run)});
            publication.runVersion = inserted.integer(0, 0);
            // The sections it gives between the register's marks as they stand.
            PgResult marks = connection_.exec("SELECT name FROM mark WHERE name = ANY($1::text[])",
                                              {textArray(points)});
            std::set<std::string, std::less<>> nodes;
            for (int row = 0; row < marks.rows(); ++row) {
                nodes.emplace(marks.text(row, 0));
            }
            const auto sections = network::runSections(
                run, 0, [&](const std::string& point) { return nodes.contains(point); });
            std::vector<std::optional<std::string>> from, to, difference, length, setUps, entry;
            for (const network::Observation& o : sections) {
                from.push_back(o.from);
                to.push_back(o.to);
                difference.push_back(o.difference.exactText());
                length.push_back(exactOrNull(o.lengthKm));
                setUps.push_back(o.setUps ? std::optional(std::to_string(*o.setUps)) : std::nullopt);
                entry.push_back(std::to_string(o.field ? o.field->firstEntry : 0));
            }
            connection_.exec(
                "INSERT INTO run_observation (run_version, position, from_point, to_point, "
                "difference, length_km, set_ups, first_entry) "
                "SELECT $1, n, f, t, d, l, s, e FROM unnest($2::text[], $3::text[], $4::text[], "
                "$5::text[], $6::integer[], $7::integer[]) WITH ORDINALITY AS u(f, t, d, l, s, e, n)",
                {publication.runVersion, textArray(from), textArray(to), textArray(difference),
                 textArray(length), textArray(setUps), textArray(entry)});
            transaction.commit();
            publication.stored = true;
            return publication;
        });
    } catch (const PgError& error) {
        return failureOf(error);
    } catch (const std::exception& error) {
        return OfficeFailure{.kind = OfficeFailure::Kind::NotARun, .detail = error.what()};
    }
}

std::variant<std::vector<RegisterMark>, OfficeFailure> OfficeServer::readRegister() {
    try {
        PgResult rows = connection_.exec(
            "SELECT name, height, fixed, sigma_mm, datum, epoch, source, description, row_version, "
            "changed_by, to_char(changed_at, 'YYYY-MM-DD HH24:MI:SS') FROM mark ORDER BY position");
        std::vector<RegisterMark> marks(static_cast<std::size_t>(rows.rows()));
        for (int row = 0; row < rows.rows(); ++row) {
            RegisterMark& m = marks[static_cast<std::size_t>(row)];
            m.mark = markFromRow(rows, row, 0);
            m.rowVersion = rows.integer(row, 8);
            m.changedBy = std::string(rows.text(row, 9));
            m.changedAt = std::string(rows.text(row, 10));
        }
        return marks;
    } catch (const PgError& error) {
        return failureOf(error);
    } catch (const DamagedValue& damaged) {
        return OfficeFailure{.kind = OfficeFailure::Kind::DamagedRegister, .detail = damaged.damage};
    }
}

std::variant<std::int64_t, OfficeFailure>
OfficeServer::editMark(const std::string& name, const network::BenchMark& mark,
                       std::int64_t rowVersion) {
    try {
        std::vector<PgValue> values = markValues(mark);
        if (rowVersion == 0) {
            // ON CONFLICT rather than a caught unique violation, which would abort the
            // caller's transaction.
            PgResult added = connection_.exec(
                "INSERT INTO mark (name, height, fixed, sigma_mm, datum, epoch, source, "
                "description) VALUES ($1, $2, $3, $4, $5, $6, $7, $8) ON CONFLICT (name) DO NOTHING "
                "RETURNING row_version",
                values);
            if (added.rows() == 0) {
                return markChangedBy(connection_, mark.name);
            }
            return added.integer(0, 0);
        }
        values.emplace_back(name);
        values.emplace_back(rowVersion);
        PgResult changed = connection_.exec(
            "UPDATE mark SET name = $1, height = $2, fixed = $3, sigma_mm = $4, datum = $5, "
            "epoch = $6, source = $7, description = $8 WHERE name = $9 AND row_version = $10 "
            "RETURNING row_version",
            values);
        if (changed.rows() == 0) {
            return markChangedBy(connection_, name);
        }
        return changed.integer(0, 0);
    } catch (const PgError& error) {
        return failureOf(error);
    }
}

std::variant<Run, StoreFailure> runFromBytes(std::string_view bytes) {
    std::string folder = (std::filesystem::temp_directory_path() / "tarquela-run-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        return StoreFailure{StoreFailureKind::CannotOpen, folder, std::strerror(errno)};
    }
    const std::filesystem::path path = std::filesystem::path(folder) / "run.tarquela";
    std::variant<Run, StoreFailure> result = StoreFailure{};
    bool written = false;
    {
        std::ofstream file(path, std::ios::binary);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.close();
        written = static_cast<bool>(file);
    }
    if (!written) {
        // A full temporary disk: a cut-short copy would be read as a damaged run.
        result = StoreFailure{StoreFailureKind::Other, utf8Path(path), std::strerror(errno)};
    } else if (auto opened = RunFile::open(path);
               auto* run = std::get_if<RunFile::Opened>(&opened)) {
        result = std::move(run->run);
    } else {
        result = std::move(std::get<StoreFailure>(opened));
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}

std::variant<std::string, StoreFailure> snapshotRunFile(const std::string& path) {
    using Result = std::variant<std::string, StoreFailure>;
    const std::string name = utf8Path(pathFromUtf8(path).filename());
    try {
        SqliteDatabase db(path, SQLITE_OPEN_READONLY);
        // A read transaction holds the file still while its pages are copied.
        db.execute("BEGIN; SELECT count(*) FROM sqlite_schema");
        sqlite3_int64 size = 0;
        unsigned char* data = sqlite3_serialize(db.handle(), "main", &size, 0);
        if (data == nullptr) {
            return StoreFailure{StoreFailureKind::Foreign, name};
        }
        std::string bytes(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
        sqlite3_free(data);
        db.execute("COMMIT");
        return Result(std::in_place_index<0>, std::move(bytes));
    } catch (const SqliteError& error) {
        if (error.primaryCode() == SQLITE_BUSY || error.primaryCode() == SQLITE_LOCKED) {
            return StoreFailure{StoreFailureKind::AlreadyOpen, name, reasons::technicalText(error)};
        }
        return StoreFailure{reasons::readFailureKind(error), name, reasons::technicalText(error)};
    }
}

} // namespace tarquela::office
