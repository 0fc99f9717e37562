#include "run_rows.h"

#include "book_language.h"
#include "messages.h"
#include "source_text.h"

#include <sqlite3.h>

#include <limits>
#include <optional>
#include <string>

namespace tarquela {
namespace {

// The row a fault is found in, named only when there is one: reading a run makes no
// text per row.
struct RowName {
    const char* noun; // "el registro", "la corrección", "la cabecera", a source text
    std::size_t index = kNoNumber;
    static constexpr std::size_t kNoNumber = static_cast<std::size_t>(-1);
    std::string text() const {
        return index == kNoNumber ? said(noun)
                                  : said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1 %2"),
                                         {said(noun), std::to_string(index + 1)});
    }
};

// The column's text; a row without one is damaged.
std::string_view textAt(const SqliteStatement& row, int column, const RowName& name,
                        const char* what) {
    if (row.type(column) != SQLITE_TEXT) {
        throw DamagedRun(said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1: %2 no es un texto"),
                              {name.text(), said(what)}));
    }
    return row.text(column);
}

std::int64_t integerAt(const SqliteStatement& row, int column, std::int64_t low, std::int64_t high,
                       const RowName& name, const char* what) {
    if (row.type(column) != SQLITE_INTEGER || row.integer(column) < low ||
        row.integer(column) > high) {
        throw DamagedRun(said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1: %2 no es válido"),
                              {name.text(), said(what)}));
    }
    return row.integer(column);
}

Decimal decimalAt(const SqliteStatement& row, int column, const RowName& name, const char* what) {
    const std::string_view text = textAt(row, column, name, what);
    const auto value = Decimal::fromExactText(text);
    if (!value) {
        throw DamagedRun(
            said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1 tiene %2 como %3, que no es una lectura"),
                 {name.text(), quoted(text), said(what)}));
    }
    return *value;
}

// A sight's three columns from `first`: reading, distance (NULL when none), source; and
// its curvature flag in column `curvature`.
Sight sightAt(const SqliteStatement& row, int first, int curvature, const RowName& name,
              const char* reading, const char* distance, const char* source) {
    Sight sight;
    sight.reading = decimalAt(row, first, name, reading);
    if (row.type(first + 1) != SQLITE_NULL) {
        sight.distance = decimalAt(row, first + 1, name, distance);
    }
    sight.source = static_cast<ReadingSource>(integerAt(row, first + 2, 0, 4, name, source));
    sight.curvatureCorrected =
        integerAt(row, curvature, 0, 1, name,
                  TARQUELA_TRANSLATE_NOOP("tarquela", "la corrección por curvatura")) == 1;
    return sight;
}

// The column's exact decimal, or nothing where it is NULL.
std::optional<Decimal> optionalDecimalAt(const SqliteStatement& row, int column,
                                         const RowName& name, const char* what) {
    if (row.type(column) == SQLITE_NULL) {
        return std::nullopt;
    }
    return decimalAt(row, column, name, what);
}

// The column's text, or nothing where it is NULL.
std::optional<std::string> optionalTextAt(const SqliteStatement& row, int column,
                                          const RowName& name, const char* what) {
    if (row.type(column) == SQLITE_NULL) {
        return std::nullopt;
    }
    return std::string(textAt(row, column, name, what));
}

std::optional<std::string> exactText(const std::optional<Decimal>& value) {
    return value ? std::optional<std::string>(value->exactText()) : std::nullopt;
}

// ?1 position, ?2 kind, ?3 point, then each sight's reading, distance and source, then
// ?10 and ?11 each sight's curvature flag, ?12 the remark, ?13 to ?16 the backsight's
// and the foresight's upper and lower wires.
void bindEntry(SqliteStatement& statement, std::int64_t key, const Entry& entry) {
    statement.bind(1, key)
        .bind(2, static_cast<std::int64_t>(entry.kind))
        .bind(3, entry.point)
        .bind(4, entry.back.reading.exactText())
        .bindOrNull(5, exactText(entry.back.distance))
        .bind(6, static_cast<std::int64_t>(entry.back.source))
        .bind(7, entry.fore.reading.exactText())
        .bindOrNull(8, exactText(entry.fore.distance))
        .bind(9, static_cast<std::int64_t>(entry.fore.source))
        .bind(10, std::int64_t{entry.back.curvatureCorrected})
        .bind(11, std::int64_t{entry.fore.curvatureCorrected})
        .bind(12, entry.remark)
        .bindOrNull(13, exactText(entry.back.upperWire))
        .bindOrNull(14, exactText(entry.back.lowerWire))
        .bindOrNull(15, exactText(entry.fore.upperWire))
        .bindOrNull(16, exactText(entry.fore.lowerWire));
}

void readHeader(SqliteDatabase& db, Run& run) {
    SqliteStatement row(db, "SELECT project, location, section, bench_mark FROM run WHERE id = 1");
    if (!row.step()) {
        throw DamagedRun(
            said(TARQUELA_TRANSLATE_NOOP("tarquela", "falta la cabecera de la libreta")));
    }
    for (int field = 0; field < kHeaderFields; ++field) {
        run.header[static_cast<std::size_t>(field)] =
            textAt(row, field, {TARQUELA_TRANSLATE_NOOP("tarquela", "la cabecera")},
                   TARQUELA_TRANSLATE_NOOP("tarquela", "un campo"));
    }
    run.benchMark = textAt(row, 3, {TARQUELA_TRANSLATE_NOOP("tarquela", "la cabecera")},
                           TARQUELA_TRANSLATE_NOOP("tarquela", "la cota del BM"));
}

void readEntries(SqliteDatabase& db, Run& run, std::vector<std::int64_t>& keys) {
    SqliteStatement row(db, "SELECT position, kind, point, back_reading, back_distance, "
                            "back_source, fore_reading, fore_distance, fore_source, "
                            "back_curvature, fore_curvature, remark, back_upper, back_lower, "
                            "fore_upper, fore_lower FROM entry ORDER BY position");
    while (row.step()) {
        const RowName name{TARQUELA_TRANSLATE_NOOP("tarquela", "el registro"), run.entries.size()};
        keys.push_back(integerAt(row, 0, 1, OrderKeys::kLimit - 1, name,
                                 TARQUELA_TRANSLATE_NOOP("tarquela", "la posición")));
        Entry& entry = run.entries.emplace_back();
        entry.kind = static_cast<EntryKind>(
            integerAt(row, 1, 0, 2, name, TARQUELA_TRANSLATE_NOOP("tarquela", "el tipo")));
        entry.point = textAt(row, 2, name, TARQUELA_TRANSLATE_NOOP("tarquela", "el punto"));
        entry.back = sightAt(row, 3, 9, name, TARQUELA_TRANSLATE_NOOP("tarquela", "vista atrás"),
                             TARQUELA_TRANSLATE_NOOP("tarquela", "distancia de la vista atrás"),
                             TARQUELA_TRANSLATE_NOOP("tarquela", "el origen de la vista atrás"));
        entry.fore =
            sightAt(row, 6, 10, name, TARQUELA_TRANSLATE_NOOP("tarquela", "vista adelante"),
                    TARQUELA_TRANSLATE_NOOP("tarquela", "distancia de la vista adelante"),
                    TARQUELA_TRANSLATE_NOOP("tarquela", "el origen de la vista adelante"));
        entry.remark = textAt(row, 11, name, TARQUELA_TRANSLATE_NOOP("tarquela", "la observación"));
        entry.back.upperWire = optionalDecimalAt(
            row, 12, name, TARQUELA_TRANSLATE_NOOP("tarquela", "el hilo superior de la vista atrás"));
        entry.back.lowerWire = optionalDecimalAt(
            row, 13, name, TARQUELA_TRANSLATE_NOOP("tarquela", "el hilo inferior de la vista atrás"));
        entry.fore.upperWire = optionalDecimalAt(
            row, 14, name,
            TARQUELA_TRANSLATE_NOOP("tarquela", "el hilo superior de la vista adelante"));
        entry.fore.lowerWire = optionalDecimalAt(
            row, 15, name,
            TARQUELA_TRANSLATE_NOOP("tarquela", "el hilo inferior de la vista adelante"));
    }
}

void readCorrections(SqliteDatabase& db, Run& run) {
    SqliteStatement row(db, "SELECT time, action, record, point, old_value, new_value "
                            "FROM correction ORDER BY id");
    while (row.step()) {
        const RowName name{TARQUELA_TRANSLATE_NOOP("tarquela", "la corrección"),
                           run.corrections.size()};
        Correction& correction = run.corrections.emplace_back();
        correction.time = textAt(row, 0, name, TARQUELA_TRANSLATE_NOOP("tarquela", "la hora"));
        correction.action = textAt(row, 1, name, TARQUELA_TRANSLATE_NOOP("tarquela", "la acción"));
        correction.record = static_cast<int>(
            integerAt(row, 2, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                      name, TARQUELA_TRANSLATE_NOOP("tarquela", "el número de registro")));
        correction.point = textAt(row, 3, name, TARQUELA_TRANSLATE_NOOP("tarquela", "el punto"));
        correction.oldValue =
            textAt(row, 4, name, TARQUELA_TRANSLATE_NOOP("tarquela", "el valor anterior"));
        correction.newValue =
            textAt(row, 5, name, TARQUELA_TRANSLATE_NOOP("tarquela", "el valor nuevo"));
    }
}

void readClosing(SqliteDatabase& db, Run& run) {
    SqliteStatement row(db, "SELECT closing_record, known_elevation, tolerance, custom_constant, "
                            "custom_basis, length_km, method, points FROM closing WHERE id = 1");
    const RowName name{TARQUELA_TRANSLATE_NOOP("tarquela", "el cierre")};
    if (!row.step()) {
        throw DamagedRun(
            said(TARQUELA_TRANSLATE_NOOP("tarquela", "falta el cierre de la libreta")));
    }
    ClosingSettings& closing = run.closing;
    // A run closes on one of its records: the closing record moves with its record.
    if (row.type(0) != SQLITE_NULL) {
        closing.closingRecord = static_cast<int>(
            integerAt(row, 0, 1, static_cast<std::int64_t>(run.entries.size()), name,
                      TARQUELA_TRANSLATE_NOOP("tarquela", "el registro de cierre")));
    }
    closing.knownElevation =
        optionalTextAt(row, 1, name, TARQUELA_TRANSLATE_NOOP("tarquela", "la cota conocida"));
    closing.tolerance = textAt(row, 2, name, TARQUELA_TRANSLATE_NOOP("tarquela", "la tolerancia"));
    closing.customConstant =
        textAt(row, 3, name, TARQUELA_TRANSLATE_NOOP("tarquela", "la constante de la tolerancia"));
    closing.customBasis = static_cast<ToleranceBasis>(integerAt(
        row, 4, 0, 1, name, TARQUELA_TRANSLATE_NOOP("tarquela", "la base de la tolerancia")));
    closing.lengthKm =
        optionalTextAt(row, 5, name, TARQUELA_TRANSLATE_NOOP("tarquela", "la longitud"));
    closing.method = static_cast<AdjustmentMethod>(
        integerAt(row, 6, 0, 1, name, TARQUELA_TRANSLATE_NOOP("tarquela", "el método")));
    closing.points = static_cast<AdjustedPoints>(integerAt(
        row, 7, 0, 1, name, TARQUELA_TRANSLATE_NOOP("tarquela", "los puntos compensados")));
}

void readStandard(SqliteDatabase& db, Run& run) {
    SqliteStatement row(db, "SELECT name, sight_length, set_up_imbalance, accumulated_imbalance, "
                            "minimum_reading, maximum_reading, station_difference, "
                            "section_discrepancy, loop_misclosure FROM standard WHERE id = 1");
    const RowName name{TARQUELA_TRANSLATE_NOOP("tarquela", "la norma")};
    if (!row.step()) {
        throw DamagedRun(said(TARQUELA_TRANSLATE_NOOP("tarquela", "falta la norma de la libreta")));
    }
    run.standard.name = textAt(row, 0, name, TARQUELA_TRANSLATE_NOOP("tarquela", "el nombre"));
    for (std::size_t i = 0; i < kLimitCount; ++i) {
        run.standard.custom[i] = textAt(row, static_cast<int>(i) + 1, name,
                                        TARQUELA_TRANSLATE_NOOP("tarquela", "un límite"));
    }
}

void readSource(SqliteDatabase& db, Run& run) {
    SqliteStatement row(db, "SELECT file_name, sha256, format, line FROM imported_file "
                            "WHERE id = 1");
    if (!row.step()) {
        return;
    }
    const RowName name{TARQUELA_TRANSLATE_NOOP("tarquela", "el archivo importado")};
    ImportedSource& source = run.source.emplace();
    source.fileName = textAt(row, 0, name, TARQUELA_TRANSLATE_NOOP("tarquela", "el nombre"));
    source.sha256 = textAt(row, 1, name, TARQUELA_TRANSLATE_NOOP("tarquela", "el SHA-256"));
    if (!isSha256Text(source.sha256)) {
        throw DamagedRun(said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1: el SHA-256 no es válido"),
                              {name.text()}));
    }
    source.format = textAt(row, 2, name, TARQUELA_TRANSLATE_NOOP("tarquela", "el formato"));
    source.line = textAt(row, 3, name, TARQUELA_TRANSLATE_NOOP("tarquela", "la línea"));
}

// The columns of the survey row, in the order of SurveyField.
constexpr const char* kSurveyColumns =
    "day, observer, booker, instrument_make, instrument_model, instrument_serial, "
    "staff_serial, weather, temperature, notes, stadia_multiplier, stadia_addition, "
    "staff_length";

void readSurvey(SqliteDatabase& db, Run& run) {
    SqliteStatement row(db, std::string("SELECT ") + kSurveyColumns + " FROM survey WHERE id = 1");
    const RowName name{TARQUELA_TRANSLATE_NOOP("tarquela", "los datos de la nivelación")};
    if (!row.step()) {
        throw DamagedRun(said(TARQUELA_TRANSLATE_NOOP("tarquela", "faltan %1"), {name.text()}));
    }
    for (int field = 0; field < kSurveyFields; ++field) {
        run.survey.texts[static_cast<std::size_t>(field)] =
            textAt(row, field, name, surveyLabel(static_cast<SurveyField>(field)).data());
    }
    const std::string& day = run.survey[SurveyField::Date];
    if (!day.empty() && isoDay(day) != day) {
        throw DamagedRun(
            said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1: la fecha «%2» no es un día válido"),
                 {name.text(), day}));
    }
}

// The columns of the collimation row, in the order of CollimationTest.
constexpr const char* kCollimationColumns =
    "day, method, a1, b1, a2, b2, peg_distance, second_to_a, second_to_b, typed_limit, "
    "correct_readings";

void readCollimation(SqliteDatabase& db, Run& run) {
    SqliteStatement row(db, std::string("SELECT ") + kCollimationColumns +
                                " FROM collimation WHERE id = 1");
    if (!row.step()) {
        return;
    }
    const RowName name{TARQUELA_TRANSLATE_NOOP("tarquela", "la prueba de colimación")};
    CollimationTest& test = run.survey.collimation.emplace();
    test.day = textAt(row, 0, name, TARQUELA_TRANSLATE_NOOP("tarquela", "la fecha"));
    if (isoDay(test.day) != test.day) {
        throw DamagedRun(
            said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1: la fecha «%2» no es un día válido"),
                 {name.text(), test.day}));
    }
    test.method = static_cast<CollimationMethod>(
        integerAt(row, 1, 0, 1, name, TARQUELA_TRANSLATE_NOOP("tarquela", "el método")));
    const char* what = TARQUELA_TRANSLATE_NOOP("tarquela", "una lectura o distancia");
    for (const auto& [column, value] :
         {std::pair{2, &test.a1}, {3, &test.b1}, {4, &test.a2}, {5, &test.b2},
          {6, &test.pegDistance}, {7, &test.secondToA}, {8, &test.secondToB}}) {
        *value = decimalAt(row, column, name, what);
    }
    test.typedLimit = optionalDecimalAt(row, 9, name, TARQUELA_TRANSLATE_NOOP("tarquela", "el límite"));
    test.correctReadings =
        integerAt(row, 10, 0, 1, name,
                  TARQUELA_TRANSLATE_NOOP("tarquela", "la corrección de las lecturas")) == 1;
}

} // namespace

bool isSha256Text(std::string_view text) {
    return text.size() == 64 &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::optional<std::string> readImportedFile(SqliteDatabase& db) {
    SqliteStatement row(db, "SELECT bytes FROM imported_file WHERE id = 1");
    if (!row.step()) {
        return std::nullopt;
    }
    return std::string(row.blob(0));
}

StoredRun readRun(SqliteDatabase& db) {
    StoredRun stored;
    std::vector<std::int64_t> keys;
    readHeader(db, stored.run);
    readEntries(db, stored.run, keys);
    readCorrections(db, stored.run);
    readClosing(db, stored.run);
    readStandard(db, stored.run);
    readSource(db, stored.run);
    readSurvey(db, stored.run);
    readCollimation(db, stored.run);
    stored.keys = OrderKeys(std::move(keys));
    return stored;
}

RunRowWriter::RunRowWriter(SqliteDatabase& db)
    : db_(db),
      insertEntry_(db, "INSERT INTO entry (position, kind, point, back_reading, back_distance, "
                       "back_source, fore_reading, fore_distance, fore_source, "
                       "back_curvature, fore_curvature, remark, back_upper, back_lower, "
                       "fore_upper, fore_lower) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, "
                       "?15, ?16)"),
      replaceEntry_(db, "UPDATE entry SET kind = ?2, point = ?3, back_reading = ?4, "
                        "back_distance = ?5, back_source = ?6, fore_reading = ?7, "
                        "fore_distance = ?8, fore_source = ?9, back_curvature = ?10, "
                        "fore_curvature = ?11, remark = ?12, back_upper = ?13, "
                        "back_lower = ?14, fore_upper = ?15, fore_lower = ?16 "
                        "WHERE position = ?1"),
      removeEntry_(db, "DELETE FROM entry WHERE position = ?1"),
      negateKeys_(db, "UPDATE entry SET position = -position WHERE position BETWEEN ?1 AND ?2"),
      moveEntry_(db, "UPDATE entry SET position = ?1 WHERE position = ?2"),
      setHeader_{SqliteStatement(db, "UPDATE run SET project = ?1"),
                 SqliteStatement(db, "UPDATE run SET location = ?1"),
                 SqliteStatement(db, "UPDATE run SET section = ?1")},
      setBenchMark_(db, "UPDATE run SET bench_mark = ?1"),
      addCorrection_(db, "INSERT INTO correction (time, action, record, point, old_value, "
                         "new_value) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
      setClosing_(db, "UPDATE closing SET closing_record = ?1, known_elevation = ?2, "
                      "tolerance = ?3, custom_constant = ?4, custom_basis = ?5, length_km = ?6, "
                      "method = ?7, points = ?8"),
      setStandard_(db, "UPDATE standard SET name = ?1, sight_length = ?2, set_up_imbalance = ?3, "
                       "accumulated_imbalance = ?4, minimum_reading = ?5, maximum_reading = ?6, "
                       "station_difference = ?7, section_discrepancy = ?8, "
                       "loop_misclosure = ?9"),
      setSurvey_(db, "UPDATE survey SET (" + std::string(kSurveyColumns) +
                         ") = (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)"),
      clearCollimation_(db, "DELETE FROM collimation"),
      setCollimation_(db, "INSERT INTO collimation (id, " + std::string(kCollimationColumns) +
                              ") VALUES (1, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)") {}

void RunRowWriter::expectOneRowChanged() {
    if (db_.changes() != 1) {
        throw SqliteError(SQLITE_NOTFOUND, 0, "el registro no está en el archivo");
    }
}

void RunRowWriter::insertEntry(std::int64_t key, const Entry& entry) {
    bindEntry(insertEntry_, key, entry);
    insertEntry_.run();
}

void RunRowWriter::replaceEntry(std::int64_t key, const Entry& entry) {
    bindEntry(replaceEntry_, key, entry);
    replaceEntry_.run();
    expectOneRowChanged();
}

void RunRowWriter::removeEntry(std::int64_t key) {
    removeEntry_.bind(1, key).run();
    expectOneRowChanged();
}

void RunRowWriter::moveEntries(const OrderKeys& keys, const OrderKeys::Placement& placement) {
    if (placement.moved.empty()) {
        return;
    }
    // Out of the way first (keys are positive), so that no new key meets an old one.
    const std::size_t first = placement.first;
    const std::size_t last = first + placement.moved.size() - 1;
    negateKeys_.bind(1, keys[first]).bind(2, keys[last]).run();
    for (std::size_t i = 0; i < placement.moved.size(); ++i) {
        moveEntry_.bind(1, placement.moved[i]).bind(2, -keys[first + i]).run();
        expectOneRowChanged();
    }
}

void RunRowWriter::setHeader(HeaderField field, const std::string& text) {
    setHeader_[static_cast<std::size_t>(field)].bind(1, text).run();
    expectOneRowChanged();
}

void RunRowWriter::setBenchMark(const std::string& text) {
    setBenchMark_.bind(1, text).run();
    expectOneRowChanged();
}

void RunRowWriter::addCorrection(const Correction& correction) {
    addCorrection_.bind(1, correction.time)
        .bind(2, correction.action)
        .bind(3, std::int64_t{correction.record})
        .bind(4, correction.point)
        .bind(5, correction.oldValue)
        .bind(6, correction.newValue)
        .run();
}

void RunRowWriter::setClosing(const ClosingSettings& closing) {
    if (closing.closingRecord) {
        setClosing_.bind(1, std::int64_t{*closing.closingRecord});
    } else {
        setClosing_.bindNull(1);
    }
    setClosing_.bindOrNull(2, closing.knownElevation)
        .bind(3, closing.tolerance)
        .bind(4, closing.customConstant)
        .bind(5, static_cast<std::int64_t>(closing.customBasis))
        .bindOrNull(6, closing.lengthKm)
        .bind(7, static_cast<std::int64_t>(closing.method))
        .bind(8, static_cast<std::int64_t>(closing.points))
        .run();
    expectOneRowChanged();
}

void RunRowWriter::setStandard(const StandardSettings& standard) {
    setStandard_.bind(1, standard.name);
    for (std::size_t i = 0; i < kLimitCount; ++i) {
        setStandard_.bind(static_cast<int>(i) + 2, standard.custom[i]);
    }
    setStandard_.run();
    expectOneRowChanged();
}

void RunRowWriter::setSurvey(const SurveyRecord& survey) {
    for (int field = 0; field < kSurveyFields; ++field) {
        setSurvey_.bind(field + 1, survey.texts[static_cast<std::size_t>(field)]);
    }
    setSurvey_.run();
    expectOneRowChanged();
    // The test is part of the record: it changes with it, in the same transaction.
    clearCollimation_.run();
    if (const auto& test = survey.collimation) {
        setCollimation_.bind(1, test->day)
            .bind(2, static_cast<std::int64_t>(test->method))
            .bind(3, test->a1.exactText())
            .bind(4, test->b1.exactText())
            .bind(5, test->a2.exactText())
            .bind(6, test->b2.exactText())
            .bind(7, test->pegDistance.exactText())
            .bind(8, test->secondToA.exactText())
            .bind(9, test->secondToB.exactText())
            .bindOrNull(10, exactText(test->typedLimit))
            .bind(11, std::int64_t{test->correctReadings});
        setCollimation_.run();
        expectOneRowChanged();
    }
}

void RunRowWriter::writeRun(const Run& run, const OrderKeys& keys, std::string_view importedFile) {
    for (int field = 0; field < kHeaderFields; ++field) {
        setHeader(static_cast<HeaderField>(field), run.header[static_cast<std::size_t>(field)]);
    }
    setBenchMark(run.benchMark);
    for (std::size_t i = 0; i < run.entries.size(); ++i) {
        insertEntry(keys[i], run.entries[i]);
    }
    for (const Correction& correction : run.corrections) {
        addCorrection(correction);
    }
    setClosing(run.closing);
    setStandard(run.standard);
    setSurvey(run.survey);
    if (const auto& source = run.source) {
        SqliteStatement(db_, "INSERT INTO imported_file (id, file_name, sha256, format, line, "
                             "bytes) VALUES (1, ?1, ?2, ?3, ?4, ?5)")
            .bind(1, source->fileName)
            .bind(2, source->sha256)
            .bind(3, source->format)
            .bind(4, source->line)
            .bindBlob(5, importedFile)
            .run();
    }
}

} // namespace tarquela
