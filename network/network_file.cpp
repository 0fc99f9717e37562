#include "network_file.h"

#include "book_language.h"
#include "content_change.h"
#include "file_system.h"
#include "network_schema.h"
#include "run_rows.h"
#include "run_file_reasons.h"
#include "source_text.h"
#include "sqlite_database.h"

#include <sqlite3.h>

#include <system_error>

namespace tarquela::network {
namespace {

Decimal decimalColumn(const SqliteStatement& row, int column, const char* what) {
    const auto value = Decimal::fromExactText(row.text(column));
    if (!value) {
        throw DamagedRun(notANumberDamage(what));
    }
    return *value;
}

std::optional<Decimal> optionalDecimal(const SqliteStatement& row, int column, const char* what) {
    if (row.type(column) == SQLITE_NULL) {
        return std::nullopt;
    }
    return decimalColumn(row, column, what);
}

std::optional<std::string> exactOrNull(const std::optional<Decimal>& value) {
    return value ? std::optional<std::string>(value->exactText()) : std::nullopt;
}

BenchMark markFrom(const SqliteStatement& row, int first) {
    BenchMark mark;
    mark.name = std::string(row.text(first));
    mark.height = optionalDecimal(row, first + 1, TARQUELA_TRANSLATE_NOOP("tarquela", "una cota"));
    mark.fixed = row.integer(first + 2) != 0;
    mark.sigmaMm = optionalDecimal(row, first + 3,
                                   TARQUELA_TRANSLATE_NOOP("tarquela", "una desviación típica"));
    mark.datum = std::string(row.text(first + 4));
    mark.epoch = std::string(row.text(first + 5));
    mark.source = std::string(row.text(first + 6));
    mark.description = std::string(row.text(first + 7));
    return mark;
}

void bindMark(SqliteStatement& statement, int first, const BenchMark& mark) {
    statement.bind(first, mark.name)
        .bindOrNull(first + 1, exactOrNull(mark.height))
        .bind(first + 2, std::int64_t{mark.fixed})
        .bindOrNull(first + 3, exactOrNull(mark.sigmaMm))
        .bind(first + 4, mark.datum)
        .bind(first + 5, mark.epoch)
        .bind(first + 6, mark.source)
        .bind(first + 7, mark.description);
}

// A change writes only the rows it touched, each at its place in its list (1 for the
// first): a list whose places do not follow on from 1 (a file edited by hand or by
// another program) would take a change at the wrong rows, so it is refused as damaged.
void checkPlace(std::int64_t place, std::size_t read, const char* list) {
    if (place != static_cast<std::int64_t>(read) + 1) {
        throw DamagedRun(said(
            TARQUELA_TRANSLATE_NOOP("tarquela", "la tabla %1 no numera sus filas desde 1 y seguidas"),
            {list}));
    }
}

NetworkContent readDocument(SqliteDatabase& db) {
    NetworkContent document;
    Network& network = document.network;
    SqliteStatement points(db, "SELECT position, name, height, fixed, sigma_mm, datum, epoch, "
                               "source, description FROM point ORDER BY position");
    while (points.step()) {
        checkPlace(points.integer(0), network.points.size(), "point");
        network.points.push_back(markFrom(points, 1));
    }
    SqliteStatement former(db, "SELECT id, name, height, fixed, sigma_mm, datum, epoch, source, "
                               "description, replaced FROM former_epoch ORDER BY id");
    while (former.step()) {
        checkPlace(former.integer(0), document.formerEpochs.size(), "former_epoch");
        document.formerEpochs.push_back({markFrom(former, 1), std::string(former.text(9))});
    }
    SqliteStatement lines(db, "SELECT position, path, sha256 FROM line ORDER BY position");
    SqliteStatement lengths(db, "SELECT first_entry, length_km FROM typed_length WHERE line = ?1 "
                                "ORDER BY first_entry");
    while (lines.step()) {
        checkPlace(lines.integer(0), document.lines.size(), "line");
        NetworkLine line;
        line.path = std::string(lines.text(1));
        line.sha256 = std::string(lines.text(2));
        lengths.reset();
        lengths.bind(1, lines.integer(0));
        while (lengths.step()) {
            line.typedLengths.push_back(
                {static_cast<std::size_t>(lengths.integer(0)),
                 decimalColumn(lengths, 1, TARQUELA_TRANSLATE_NOOP("tarquela", "una longitud"))});
        }
        document.lines.push_back(std::move(line));
    }
    SqliteStatement observations(db, "SELECT position, from_point, to_point, difference, "
                                     "length_km, set_ups, sigma_mm FROM observation "
                                     "ORDER BY position");
    while (observations.step()) {
        checkPlace(observations.integer(0), network.observations.size(), "observation");
        Observation observation;
        observation.from = std::string(observations.text(1));
        observation.to = std::string(observations.text(2));
        observation.difference =
            decimalColumn(observations, 3, TARQUELA_TRANSLATE_NOOP("tarquela", "un desnivel"));
        observation.lengthKm =
            optionalDecimal(observations, 4, TARQUELA_TRANSLATE_NOOP("tarquela", "una longitud"));
        if (observations.type(5) != SQLITE_NULL) {
            observation.setUps = static_cast<int>(observations.integer(5));
        }
        observation.sigmaMm = optionalDecimal(
            observations, 6, TARQUELA_TRANSLATE_NOOP("tarquela", "una desviación típica"));
        network.observations.push_back(std::move(observation));
    }
    SqliteStatement settings(db, "SELECT weights, apriori_sigma_mm, weight_fixed_points, "
                                 "aposteriori_sigma, confidence, hold_one_point, standard, "
                                 "forward_back_mm, loop_mm, snooping_significance, "
                                 "snooping_power, global_test_by_b_method FROM settings");
    if (settings.step()) {
        AdjustmentSettings& s = network.settings;
        const std::int64_t weights = settings.integer(0);
        if (weights < 0 || weights > 2) {
            throw DamagedRun(
                said(TARQUELA_TRANSLATE_NOOP("tarquela", "los pesos no son de ninguna clase")));
        }
        s.weights = static_cast<WeightBasis>(weights);
        s.aprioriSigmaMm = decimalColumn(settings, 1, "σ₀");
        s.weightFixedPoints = settings.integer(2) != 0;
        s.aposterioriSigma = settings.integer(3) != 0;
        s.confidence =
            decimalColumn(settings, 4, TARQUELA_TRANSLATE_NOOP("tarquela", "la confianza"));
        s.holdOnePointWhenFree = settings.integer(5) != 0;
        s.standard = std::string(settings.text(6));
        s.forwardBackMmPerSqrtKm =
            decimalColumn(settings, 7, TARQUELA_TRANSLATE_NOOP("tarquela", "una tolerancia"));
        s.loopMmPerSqrtKm =
            decimalColumn(settings, 8, TARQUELA_TRANSLATE_NOOP("tarquela", "una tolerancia"));
        s.snoopingSignificance = decimalColumn(settings, 9, "α₀");
        s.snoopingPower = decimalColumn(settings, 10, "β₀");
        s.globalTestByBMethod = settings.integer(11) != 0;
        if (auto damage = settingsDamage(s)) {
            throw DamagedRun(*damage);
        }
    }
    SqliteStatement last(db, "SELECT time, report FROM last_adjustment");
    if (last.step()) {
        document.last = LastAdjustment{std::string(last.text(0)), std::string(last.text(1))};
    }
    return document;
}

// Which rows of each table a save writes: those replaced in place and every row from
// the tail on (content_change.h); a table without any is left as it is.
struct TablesTouched {
    std::optional<RowsTouched> points;
    std::optional<RowsTouched> formerEpochs;
    std::optional<RowsTouched> lines;
    std::optional<RowsTouched> observations;
    bool settings = false;
};

// Rows are kept at their position in their list (1 for the first): the touched ones
// are deleted, then written again from the list.
void deleteRows(SqliteDatabase& db, const std::string& table, const std::string& key,
                const RowsTouched& touched) {
    SqliteStatement tail(db, "DELETE FROM " + table + " WHERE " + key + " > ?1");
    tail.bind(1, static_cast<std::int64_t>(touched.tail));
    tail.run();
    SqliteStatement one(db, "DELETE FROM " + table + " WHERE " + key + " = ?1");
    for (const std::size_t row : touched.replaced) {
        one.reset();
        one.bind(1, static_cast<std::int64_t>(row + 1));
        one.run();
    }
}

template <class Row, class Bind>
void insertRows(SqliteDatabase& db, const char* insert, const std::vector<Row>& rows,
                const RowsTouched& touched, Bind&& bind) {
    SqliteStatement inserted(db, insert);
    const auto write = [&](std::size_t row) {
        inserted.reset();
        bind(inserted, static_cast<std::int64_t>(row + 1), rows[row]);
        inserted.run();
    };
    for (const std::size_t row : touched.replaced) {
        write(row);
    }
    for (std::size_t row = touched.tail; row < rows.size(); ++row) {
        write(row);
    }
}

void writeTables(SqliteDatabase& db, const NetworkContent& document, const TablesTouched& touched) {
    if (touched.points) {
        deleteRows(db, "point", "position", *touched.points);
        insertRows(db, "INSERT INTO point VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                   document.network.points, *touched.points,
                   [](SqliteStatement& row, std::int64_t position, const BenchMark& mark) {
                       row.bind(1, position);
                       bindMark(row, 2, mark);
                   });
    }
    if (touched.formerEpochs) {
        deleteRows(db, "former_epoch", "id", *touched.formerEpochs);
        insertRows(db,
                   "INSERT INTO former_epoch (id, name, height, fixed, sigma_mm, datum, epoch, "
                   "source, description, replaced) "
                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
                   document.formerEpochs, *touched.formerEpochs,
                   [](SqliteStatement& row, std::int64_t id, const FormerEpoch& epoch) {
                       row.bind(1, id);
                       bindMark(row, 2, epoch.mark);
                       row.bind(10, epoch.replaced);
                   });
    }
    if (touched.lines) {
        // A line's typed lengths go with it.
        deleteRows(db, "typed_length", "line", *touched.lines);
        deleteRows(db, "line", "position", *touched.lines);
        SqliteStatement length(db, "INSERT INTO typed_length VALUES (?1, ?2, ?3)");
        insertRows(db, "INSERT INTO line VALUES (?1, ?2, ?3)", document.lines, *touched.lines,
                   [&](SqliteStatement& row, std::int64_t position, const NetworkLine& line) {
                       row.bind(1, position).bind(2, line.path).bind(3, line.sha256);
                       for (const TypedLength& typed : line.typedLengths) {
                           length.reset();
                           length.bind(1, position)
                               .bind(2, static_cast<std::int64_t>(typed.firstEntry))
                               .bind(3, typed.lengthKm.exactText());
                           length.run();
                       }
                   });
    }
    if (touched.observations) {
        deleteRows(db, "observation", "position", *touched.observations);
        insertRows(db, "INSERT INTO observation VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                   document.network.observations, *touched.observations,
                   [](SqliteStatement& row, std::int64_t position, const Observation& o) {
                       row.bind(1, position)
                           .bind(2, o.from)
                           .bind(3, o.to)
                           .bind(4, o.difference.exactText())
                           .bindOrNull(5, exactOrNull(o.lengthKm))
                           .bindOrNull(7, exactOrNull(o.sigmaMm));
                       if (o.setUps) {
                           row.bind(6, std::int64_t{*o.setUps});
                       } else {
                           row.bindNull(6);
                       }
                   });
    }
    if (touched.settings) {
        const AdjustmentSettings& s = document.network.settings;
        SqliteStatement settings(
            db, "UPDATE settings SET weights = ?1, apriori_sigma_mm = ?2, "
                "weight_fixed_points = ?3, aposteriori_sigma = ?4, confidence = ?5, "
                "hold_one_point = ?6, standard = ?7, forward_back_mm = ?8, loop_mm = ?9, "
                "snooping_significance = ?10, snooping_power = ?11, "
                "global_test_by_b_method = ?12");
        settings.bind(1, static_cast<std::int64_t>(s.weights))
            .bind(2, s.aprioriSigmaMm.exactText())
            .bind(3, std::int64_t{s.weightFixedPoints})
            .bind(4, std::int64_t{s.aposterioriSigma})
            .bind(5, s.confidence.exactText())
            .bind(6, std::int64_t{s.holdOnePointWhenFree})
            .bind(7, s.standard)
            .bind(8, s.forwardBackMmPerSqrtKm.exactText())
            .bind(9, s.loopMmPerSqrtKm.exactText())
            .bind(10, s.snoopingSignificance.exactText())
            .bind(11, s.snoopingPower.exactText())
            .bind(12, std::int64_t{s.globalTestByBMethod});
        settings.run();
    }
    // The last adjustment is the network's as it now is: written at every save.
    db.execute("DELETE FROM last_adjustment");
    if (document.last) {
        SqliteStatement last(db, "INSERT INTO last_adjustment VALUES (1, ?1, ?2)");
        // The report is kept by the document until the row is written: not copied.
        last.bind(1, document.last->time).bindKept(2, document.last->report);
        last.run();
    }
}

void writeDocument(SqliteDatabase& db, const NetworkContent& document) {
    const RowsTouched all{{}, 0};
    writeTables(db, document, {all, all, all, all, true});
}

void writeChange(SqliteDatabase& db, const NetworkContent& document, const ContentChange& change) {
    const auto touched = [](const auto& splices, std::size_t rows) {
        return splices.empty() ? std::nullopt : std::optional(rowsTouched(splices, rows));
    };
    writeTables(db, document,
                {touched(change.points, document.network.points.size()),
                 touched(change.formerEpochs, document.formerEpochs.size()),
                 touched(change.lines, document.lines.size()),
                 touched(change.observations, document.network.observations.size()),
                 change.settings.has_value()});
}

std::unique_ptr<SqliteDatabase> connect(const std::filesystem::path& path, int flags) {
    auto db = std::make_unique<SqliteDatabase>(utf8Path(path), flags);
    db->execute("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL");
    return db;
}

StoreFailure failure(StoreFailureKind kind, const std::filesystem::path& path,
                     std::string technical = {}) {
    return StoreFailure{kind, utf8Path(path.filename()), std::move(technical)};
}

} // namespace

std::string storeFailureReason(const NetworkStoreFailure& failure) {
    if (const auto* refusal = std::get_if<ServerFailure>(&failure)) {
        return failureText(*refusal);
    }
    return tarquela::storeFailureReason(std::get<StoreFailure>(failure));
}

bool looksLikeSqlite(std::string_view bytes) {
    constexpr std::string_view header("SQLite format 3\0", 16);
    return bytes.substr(0, header.size()) == header;
}

NetworkFile::NetworkFile(std::filesystem::path path, std::unique_ptr<SqliteDatabase> db,
                         NetworkContent content)
    : path_(std::move(path)), db_(std::move(db)), content_(std::move(content)) {}

NetworkFile::~NetworkFile() = default;

std::variant<std::unique_ptr<NetworkFile>, StoreFailure>
NetworkFile::open(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return failure(StoreFailureKind::Missing, path, error ? error.message() : std::string());
    }
    try {
        auto db = connect(path, SQLITE_OPEN_READWRITE);
        SqliteTransaction transaction(*db, SqliteTransaction::Lock::Exclusive);
        if (db->integer("PRAGMA application_id") != kNetworkFileApplicationId) {
            return failure(StoreFailureKind::NotANetwork, path);
        }
        const auto version = static_cast<int>(db->integer("PRAGMA user_version"));
        if (version > kNetworkFileVersion) {
            StoreFailure newer = failure(StoreFailureKind::NewerFormat, path);
            newer.format = version;
            newer.newestFormat = kNetworkFileVersion;
            return newer;
        }
        if (version < kNetworkFileVersion) {
            migrateNetworkFile(*db, version);
        }
        NetworkContent document = readDocument(*db);
        transaction.commit();
        return std::unique_ptr<NetworkFile>(
            new NetworkFile(path, std::move(db), std::move(document)));
    } catch (const SqliteError& error) {
        if (error.primaryCode() == SQLITE_NOTADB) {
            return failure(StoreFailureKind::NotANetwork, path, reasons::technicalText(error));
        }
        return failure(reasons::readFailureKind(error), path, reasons::technicalText(error));
    } catch (const DamagedRun& damage) {
        StoreFailure damaged = failure(StoreFailureKind::Damaged, path, damage.technical());
        damaged.damage = damage.what();
        return damaged;
    }
}

std::variant<std::unique_ptr<NetworkFile>, StoreFailure>
NetworkFile::create(const std::filesystem::path& path, const NetworkContent& document) {
    try {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        auto db = connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        SqliteTransaction transaction(*db, SqliteTransaction::Lock::Exclusive);
        migrateNetworkFile(*db, 0);
        writeDocument(*db, document);
        transaction.commit();
        return std::unique_ptr<NetworkFile>(new NetworkFile(path, std::move(db), document));
    } catch (const SqliteError& error) {
        return failure(reasons::writeFailureKind(error), path, reasons::technicalText(error));
    }
}

std::optional<NetworkStoreFailure> NetworkFile::save(const NetworkContent& content) {
    try {
        SqliteTransaction transaction(*db_, SqliteTransaction::Lock::Exclusive);
        writeDocument(*db_, content);
        transaction.commit();
    } catch (const SqliteError& error) {
        return failure(reasons::writeFailureKind(error), path_, reasons::technicalText(error));
    }
    return std::nullopt;
}

std::optional<NetworkStoreFailure> NetworkFile::saveChange(const NetworkContent& content,
                                                           const ContentChange& change) {
    try {
        SqliteTransaction transaction(*db_, SqliteTransaction::Lock::Exclusive);
        writeChange(*db_, content, change);
        transaction.commit();
    } catch (const SqliteError& error) {
        return failure(reasons::writeFailureKind(error), path_, reasons::technicalText(error));
    }
    return std::nullopt;
}

} // namespace tarquela::network
