#include "run_file.h"

#include "atomic_replace.h"
#include "book_language.h"
#include "file_system.h"
#include "reduction.h"
#include "run_file_reasons.h"
#include "run_rows.h"
#include "run_schema.h"
#include "source_text.h"
#include "sqlite_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <new>
#include <system_error>
#include <thread>
#include <chrono>

namespace tarquela {

struct RunFile::OpenFile {
    OpenFile(std::filesystem::path path, const FileIdentity& identity,
             std::optional<WriterLock> lock, SqliteDatabase db)
        : path(std::move(path)), identity(identity), lock(std::move(lock)), db(std::move(db)) {}

    // Nothing while `path` is still this file; otherwise why no change can reach it.
    std::optional<StoreFailureKind> missing() const {
        const auto status = fileStatus(path);
        if (!std::holds_alternative<FileStatus>(status)) {
            return StoreFailureKind::Gone;
        }
        if (!isThisFile(std::get<FileStatus>(status))) {
            return StoreFailureKind::Replaced;
        }
        return std::nullopt;
    }
    bool isThisFile(const FileStatus& status) const { return status.identity == identity; }
    // What the run is read from and copied from.
    SqliteDatabase& contents() { return migrated ? *migrated : db; }

    std::filesystem::path path;
    FileIdentity identity;
    // Let go after the connection is closed (members go in reverse order); none for a
    // reader.
    std::optional<WriterLock> lock;
    SqliteDatabase db;
    // A read-only file of an older format, migrated in memory.
    std::optional<SqliteDatabase> migrated;
    // None while the file is read-only.
    std::optional<RunRowWriter> writer;
    OrderKeys keys;
    std::optional<StoreFailureKind> readOnlyKind;
};

namespace {

// Why opening or writing stops, and for a file of a newer format, its format.
struct Refusal {
    StoreFailureKind kind;
    int format = 0;
};

constexpr std::size_t kHeaderSize = 100;
using FileHeader = std::array<unsigned char, kHeaderSize>;

// The first bytes of the file, SQLite's header, zeros past the end of a shorter file.
// Read through SQLite's own file layer: on POSIX systems closing any descriptor of a
// file drops every lock the process holds on it, which would free a file that another
// RunFile of this program holds; SQLite keeps such a descriptor open until its locks go.
FileHeader readHeader(const std::filesystem::path& path) {
    FileHeader header{};
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    sqlite3_filename name = sqlite3_create_filename(utf8Path(path).c_str(), "", "", 0, nullptr);
    auto* file = static_cast<sqlite3_file*>(sqlite3_malloc(vfs->szOsFile));
    if (!name || !file) {
        sqlite3_free(file);
        sqlite3_free_filename(name);
        throw std::bad_alloc();
    }
    std::memset(file, 0, static_cast<std::size_t>(vfs->szOsFile));
    int flags = 0;
    int result = vfs->xOpen(vfs, name, file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &flags);
    if (result == SQLITE_OK) {
        result = file->pMethods->xRead(file, header.data(), kHeaderSize, 0);
    }
    if (file->pMethods) {
        file->pMethods->xClose(file);
    }
    sqlite3_free(file);
    sqlite3_free_filename(name);
    if (result != SQLITE_OK && result != SQLITE_IOERR_SHORT_READ) {
        throw SqliteError(result, 0, sqlite3_errstr(result));
    }
    return header;
}

// Every SQLite database begins with these sixteen bytes.
bool isSqliteHeader(const FileHeader& header) {
    static constexpr char kMagic[16] = "SQLite format 3";
    return std::memcmp(header.data(), kMagic, sizeof kMagic) == 0;
}

// An SQLite database of Tarquela's in rollback-journal format (the only one Tarquela
// writes). None of this changes in a file's life, so a file that fails here is
// refused before SQLite reads it, and SQLite never touches another program's file.
bool isRunFileHeader(const FileHeader& header) {
    const auto id = static_cast<std::int32_t>(std::uint32_t{header[68]} << 24 |
                                              std::uint32_t{header[69]} << 16 |
                                              std::uint32_t{header[70]} << 8 | header[71]);
    return isSqliteHeader(header) && header[18] == 1 && header[19] == 1 &&
           id == kRunFileApplicationId;
}

// How long a commit waits for readers, or a reader for a commit, before it gives up:
// reading the longest run takes a fraction of it.
constexpr int kBusyWaitMs = 5000;

void configure(SqliteDatabase& db) {
    // The file comes from outside: its schema may not call functions with side effects,
    // and SQLite checks every cell it reads.
    sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Locks only inside a transaction, so that readers read between commits; a reader
    // holding the file keeps a commit waiting for as long as it reads, and a commit
    // keeps a reader waiting for as long as it writes.
    sqlite3_busy_timeout(db.handle(), kBusyWaitMs);
    db.execute("PRAGMA locking_mode = NORMAL; PRAGMA journal_mode = DELETE; "
               "PRAGMA synchronous = FULL; PRAGMA cell_size_check = ON");
}

// The run can be shown: it is a levelling run and its results stay exact.
void checkSound(const Run& run) {
    if (const auto fault = checkRun(run)) {
        switch (*fault) {
        case RunFault::FirstEntryNotBenchMark:
            throw DamagedRun(
                said(TARQUELA_TRANSLATE_NOOP("tarquela", "el primer registro no es el del BM")));
        case RunFault::SecondBenchMark:
            throw DamagedRun(
                said(TARQUELA_TRANSLATE_NOOP("tarquela", "hay más de un registro de BM")));
        case RunFault::BenchMarkNotReading:
            throw DamagedRun(
                said(TARQUELA_TRANSLATE_NOOP("tarquela", "la cota del BM no es una lectura")));
        }
    }
    try {
        Reduction reduction(run);
    } catch (const DecimalRangeError&) {
        throw DamagedRun(said(TARQUELA_TRANSLATE_NOOP(
            "tarquela", "sus resultados salen del rango de cálculo exacto")));
    }
}

SqliteDatabase memoryCopy(SqliteDatabase& db) {
    SqliteDatabase copy(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    copyDatabase(db, copy);
    return copy;
}

struct Loaded {
    std::unique_ptr<RunFile::OpenFile> file;
    Run run;
};

enum class Access {
    Book,   // to book into, or to look at a read-only file: the writer's lock is held
    Reader, // to read the run once: no lock of Tarquela's, SQLite's only while reading
};

// The writer's lock on `path`, exclusive for a window that may book; shared for a file
// that cannot be written (`readOnly` then holds why).
WriterLock bookingLock(const std::filesystem::path& path, bool writableFolder,
                       std::optional<StoreFailureKind>& readOnly) {
    std::variant<WriterLock, int> taken = EACCES;
    // A holder that only tries the lock (and lets it go at once) is waited for: three
    // tries, a millisecond apart, as SQLite tries for its own locks.
    const auto take = [&](WriterLock::Kind kind) {
        std::variant<WriterLock, int> result = WriterLock::take(path, kind);
        for (int retry = 0; retry < 2 && std::get_if<int>(&result) &&
                            std::get<int>(result) == EBUSY;
             ++retry) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            result = WriterLock::take(path, kind);
        }
        return result;
    };
    if (writableFolder) {
        taken = take(WriterLock::Kind::Exclusive);
    } else {
        readOnly = StoreFailureKind::ReadOnlyFolder;
    }
    if (const int* error = std::get_if<int>(&taken);
        error && (*error == EACCES || *error == EROFS || *error == EPERM)) {
        if (!readOnly) {
            readOnly = StoreFailureKind::ReadOnly;
        }
        taken = take(WriterLock::Kind::Shared);
    }
    if (const int* error = std::get_if<int>(&taken)) {
        throw *error == EBUSY
            ? Refusal{StoreFailureKind::AlreadyOpen}
            : Refusal{reasons::systemFailureKind(*error)};
    }
    return std::move(std::get<WriterLock>(taken));
}

Loaded load(const std::filesystem::path& path, Access access = Access::Book) {
    const auto found = fileStatus(path);
    if (const int* error = std::get_if<int>(&found)) {
        throw *error == ENOENT
            ? Refusal{StoreFailureKind::Missing}
            : Refusal{reasons::systemFailureKind(*error)};
    }
    const FileStatus& status = std::get<FileStatus>(found);
    if (!status.regular || !isRunFileHeader(readHeader(path))) {
        throw Refusal{StoreFailureKind::Foreign};
    }
    // The journal is written beside the file: without the folder, nothing can be kept.
    std::optional<StoreFailureKind> readOnlyKind;
    std::optional<WriterLock> lock;
    if (access == Access::Book) {
        lock.emplace(bookingLock(path, folderWritable(path.parent_path()), readOnlyKind));
    } else {
        readOnlyKind = StoreFailureKind::ReadOnly;
    }
    const bool readOnly = readOnlyKind.has_value();
    auto file = std::make_unique<RunFile::OpenFile>(
        path, status.identity, std::move(lock),
        SqliteDatabase(utf8Path(path),
                       (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                           SQLITE_OPEN_NOMUTEX));
    configure(file->db);
    file->readOnlyKind = readOnlyKind;
    if (!readOnly && file->db.readOnly()) {
        file->readOnlyKind = StoreFailureKind::ReadOnly;
    }

    // Rolled back on any fault below.
    SqliteTransaction transaction(file->db, file->readOnlyKind
                                                ? SqliteTransaction::Lock::Deferred
                                                : SqliteTransaction::Lock::Exclusive);
    const std::int64_t version = file->db.integer("PRAGMA user_version");
    if (version > kRunFileVersion) {
        throw Refusal{StoreFailureKind::NewerFormat,
                      static_cast<int>(std::min<std::int64_t>(version, 1 << 30))};
    }
    if (const std::string check = file->db.text("PRAGMA quick_check"); check != "ok") {
        throw DamagedRun(said(TARQUELA_TRANSLATE_NOOP(
                             "tarquela", "la comprobación de SQLite encontró páginas dañadas")),
                         "PRAGMA quick_check: " + check);
    }
    if (!hasTablesOf(file->db, static_cast<int>(version))) {
        throw DamagedRun(said(TARQUELA_TRANSLATE_NOOP(
            "tarquela", "sus tablas no son las de una libreta de Tarquela")));
    }
    if (version < kRunFileVersion) {
        if (file->readOnlyKind) {
            file->migrated.emplace(memoryCopy(file->db));
        }
        migrateRunFile(file->contents(), static_cast<int>(version));
    }
    StoredRun stored = readRun(file->contents());
    checkSound(stored.run);
    transaction.commit();

    file->keys = std::move(stored.keys);
    if (!file->readOnlyKind) {
        file->writer.emplace(file->db);
    }
    return {std::move(file), std::move(stored.run)};
}

// What SQLite keeps beside a database (its journal, or WAL files of another program's):
// SQLite would play a journal left there back into a new file of that name.
void removeJournalsOf(const std::filesystem::path& path) {
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path companion = path;
        companion += suffix;
        std::error_code ignored;
        std::filesystem::remove(companion, ignored);
    }
}

// Another Tarquela may hold the file about to be replaced; replacing it under that
// window would lose all it books next. The writer's lock is held until the new file is
// in place, and SQLite's too, so that no commit is halfway through the old file (a
// reader reading it meanwhile goes on reading the old file, which is whole). A journal
// left beside the old file goes with it: SQLite would play it back into the new one.
struct HeldDestination {
    std::optional<WriterLock> lock;
    std::optional<SqliteDatabase> db;
};

HeldDestination holdDestination(const std::filesystem::path& destination) {
    HeldDestination held;
    if (!std::holds_alternative<FileStatus>(fileStatus(destination))) {
        return held;
    }
    auto taken = WriterLock::take(destination, WriterLock::Kind::Exclusive);
    if (const int* error = std::get_if<int>(&taken)) {
        if (*error == EBUSY) {
            throw Refusal{StoreFailureKind::AlreadyOpen};
        }
        // A file that cannot be opened for writing is held by no Tarquela that books.
    } else {
        held.lock.emplace(std::move(std::get<WriterLock>(taken)));
    }
    try {
        held.db.emplace(utf8Path(destination), SQLITE_OPEN_READWRITE);
        sqlite3_busy_timeout(held.db->handle(), kBusyWaitMs);
        held.db->execute("BEGIN EXCLUSIVE");
    } catch (const SqliteError& error) {
        if (error.primaryCode() == SQLITE_BUSY || error.primaryCode() == SQLITE_LOCKED) {
            throw Refusal{StoreFailureKind::AlreadyOpen};
        }
        // Not a database SQLite can lock: no Tarquela holds it.
        held.db.reset();
    }
    removeJournalsOf(destination);
    return held;
}

// A complete new file at `destination`, its contents written by `fill`. The file there,
// if any, is replaced, or with ReplacementFile::Existing::Keep refused.
void writeNewFile(const std::filesystem::path& destination,
                  const std::function<void(SqliteDatabase&)>& fill,
                  ReplacementFile::Existing existing = ReplacementFile::Existing::Replace) {
    const bool keep = existing == ReplacementFile::Existing::Keep;
    if (keep && nameTaken(destination)) {
        throw Refusal{StoreFailureKind::Taken};
    }
    ReplacementFile replacement(destination);
    {
        SqliteDatabase db(utf8Path(replacement.path()), SQLITE_OPEN_READWRITE);
        // No journal: on any failure the temporary file is removed; putInPlace syncs it.
        db.execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
        fill(db);
    }
    if (keep) {
        replacement.putInPlace(existing);
        // Only a file of that name gone without being closed leaves a journal here now.
        removeJournalsOf(destination);
    } else {
        HeldDestination held = holdDestination(destination);
#ifdef _WIN32
        // Windows renames nothing over a file that is open. A Tarquela that opens it from
        // here on keeps it open without letting it be deleted, so the rename below fails
        // and the save is refused: that window's run is not lost.
        held.db.reset();
        held.lock.reset();
#endif
        replacement.putInPlace();
    }
}

// The exception being handled as a failure of `file`: the reason in the surveyor's
// words, and what SQLite or the system said in theirs for the details.
StoreFailure currentFailure(std::string file, bool writing) {
    try {
        throw;
    } catch (const Refusal& refusal) {
        StoreFailure failure{refusal.kind, std::move(file)};
        if (refusal.kind == StoreFailureKind::NewerFormat) {
            failure.format = refusal.format;
            failure.newestFormat = kRunFileVersion;
        }
        return failure;
    } catch (const DamagedRun& damage) {
        return {StoreFailureKind::Damaged, std::move(file), damage.technical(), damage.what()};
    } catch (const SqliteError& error) {
        return {writing ? reasons::writeFailureKind(error) : reasons::readFailureKind(error),
                std::move(file), reasons::technicalText(error)};
    } catch (const std::system_error& error) {
        return {reasons::systemFailureKind(error.code().value()), std::move(file), error.what()};
    }
}

// Absolute, so that SQLite never reads a name as a URI ("file:…").
std::filesystem::path absolutePath(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute;
}

std::string nameOf(const std::filesystem::path& path) {
    return utf8Path(path.filename());
}

// The change names records inside a run of `size` entries.
bool fits(const RunChange& change, std::size_t size) {
    const std::optional<std::size_t> index = entryIndexOf(change);
    // A new entry may go at the run's end; the others name an entry it has.
    return !index || *index < size ||
           (std::holds_alternative<InsertEntry>(change) && *index == size);
}

} // namespace

bool isRunFilePath(const std::filesystem::path& path) {
    std::string extension = utf8Path(path.extension());
    std::transform(extension.begin(), extension.end(), extension.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    if (extension == kRunFileExtension) {
        return true;
    }
    try {
        return isSqliteHeader(readHeader(path));
    } catch (const SqliteError&) {
        return false; // not readable: the import says why
    }
}

RunFile::RunFile(std::unique_ptr<OpenFile> file) : file_(std::move(file)) {}

RunFile::~RunFile() = default;

std::variant<RunFile::Opened, StoreFailure> RunFile::open(const std::filesystem::path& path) {
    const std::filesystem::path absolute = absolutePath(path);
    try {
        Loaded loaded = load(absolute);
        return Opened{std::unique_ptr<RunFile>(new RunFile(std::move(loaded.file))),
                      std::move(loaded.run)};
    } catch (...) {
        return currentFailure(nameOf(absolute), false);
    }
}

std::variant<Run, StoreFailure> RunFile::read(const std::filesystem::path& path) {
    const std::filesystem::path absolute = absolutePath(path);
    try {
        return std::move(load(absolute, Access::Reader).run);
    } catch (...) {
        return currentFailure(nameOf(absolute), false);
    }
}

std::optional<RunFileStamp> RunFile::stamp(const std::filesystem::path& path) {
    const std::filesystem::path absolute = absolutePath(path);
    const auto status = fileStatus(absolute);
    if (!std::holds_alternative<FileStatus>(status)) {
        return std::nullopt;
    }
    try {
        const FileHeader header = readHeader(absolute);
        // The file change counter (offset 24): SQLite adds one at every commit made in
        // rollback-journal mode with normal locking, which is how every Tarquela writes.
        const std::uint32_t counter = std::uint32_t{header[24]} << 24 |
                                      std::uint32_t{header[25]} << 16 |
                                      std::uint32_t{header[26]} << 8 | header[27];
        return RunFileStamp{std::get<FileStatus>(status).identity, counter};
    } catch (const SqliteError&) {
        return std::nullopt;
    }
}

std::variant<std::unique_ptr<RunFile>, StoreFailure>
RunFile::create(const std::filesystem::path& path, const Run& run, std::string_view importedFile) {
    return createAt(path, run, importedFile, true);
}

std::variant<std::unique_ptr<RunFile>, StoreFailure>
RunFile::createNew(const std::filesystem::path& path, const Run& run,
                   std::string_view importedFile) {
    return createAt(path, run, importedFile, false);
}

std::variant<std::unique_ptr<RunFile>, StoreFailure>
RunFile::createAt(const std::filesystem::path& path, const Run& run, std::string_view importedFile,
                  bool replace) {
    const std::filesystem::path absolute = absolutePath(path);
    try {
        if (checkRun(run)) {
            throw Refusal{StoreFailureKind::NotARun};
        }
        // A file that would not open again is not written.
        if (run.source && !isSha256Text(run.source->sha256)) {
            throw Refusal{StoreFailureKind::BadImportDigest};
        }
        writeNewFile(
            absolute,
            [&](SqliteDatabase& db) {
                SqliteTransaction transaction(db);
                migrateRunFile(db, 0);
                RunRowWriter(db).writeRun(run, OrderKeys::spaced(run.entries.size()), importedFile);
                transaction.commit();
            },
            replace ? ReplacementFile::Existing::Replace : ReplacementFile::Existing::Keep);
        return std::unique_ptr<RunFile>(new RunFile(load(absolute).file));
    } catch (...) {
        return currentFailure(nameOf(absolute), true);
    }
}

std::optional<StoreFailure> RunFile::commit(const Run& before, const std::vector<RunStep>& steps) {
    OpenFile& file = *file_;
    if (file.readOnlyKind) {
        return StoreFailure{*file.readOnlyKind, name()};
    }
    if (auto missing = file.missing()) {
        return StoreFailure{*missing, name()};
    }
    if (before.entries.size() != file.keys.size()) {
        return StoreFailure{StoreFailureKind::BookDisagrees, name()};
    }
    // The keys follow each step inside the transaction, so a later step finds its entry;
    // they are kept only once the file holds every step.
    OrderKeys keys = file.keys;
    // The closing settings follow the steps too: a record inserted or removed before the
    // closing record moves it (moveClosingRecord), and they are written once.
    ClosingSettings closing = before.closing;
    try {
        SqliteTransaction transaction(file.db);
        RunRowWriter& writer = *file.writer;
        for (const RunStep& step : steps) {
            const RunChange& change = step.change;
            if (!fits(change, keys.size())) {
                return StoreFailure{StoreFailureKind::BookDisagrees, name()};
            }
            std::visit(
                Overloaded{
                    [&](const InsertEntry& insert) {
                        const OrderKeys::Placement placement = keys.placeBefore(insert.index);
                        writer.moveEntries(keys, placement);
                        writer.insertEntry(placement.key, insert.entry);
                        keys.insert(insert.index, placement);
                    },
                    [&](const RemoveEntry& remove) {
                        writer.removeEntry(keys[remove.index]);
                        keys.erase(remove.index);
                    },
                    [&](const ReplaceEntry& replace) {
                        writer.replaceEntry(keys[replace.index], replace.entry);
                    },
                    [&](const SetHeader& header) { writer.setHeader(header.field, header.text); },
                    [&](const SetBenchMark& benchMark) { writer.setBenchMark(benchMark.text); },
                    [&](const SetClosing& setClosing) { closing = setClosing.settings; },
                    [&](const SetStandard& setStandard) { writer.setStandard(setStandard.settings); },
                    [&](const SetSurvey& setSurvey) { writer.setSurvey(setSurvey.record); },
                },
                change);
            moveClosingRecord(closing.closingRecord, change);
            if (step.correction) {
                writer.addCorrection(*step.correction);
            }
        }
        if (closing != before.closing) {
            writer.setClosing(closing);
        }
        transaction.commit();
    } catch (const SqliteError& error) {
        return StoreFailure{reasons::writeFailureKind(error), name(), reasons::technicalText(error)};
    }
    file.keys = std::move(keys);
    return std::nullopt;
}

std::optional<StoreFailure> RunFile::saveAs(const std::filesystem::path& path) {
    const std::filesystem::path destination = absolutePath(path);
    const auto status = fileStatus(destination);
    if (const auto* found = std::get_if<FileStatus>(&status); found && file_->isThisFile(*found)) {
        return std::nullopt; // every change is in it already
    }
    try {
        writeNewFile(destination, [&](SqliteDatabase& db) { copyDatabase(file_->contents(), db); });
        file_ = load(destination).file;
        return std::nullopt;
    } catch (...) {
        return currentFailure(nameOf(destination), true);
    }
}

const std::filesystem::path& RunFile::path() const {
    return file_->path;
}

std::string RunFile::name() const {
    return nameOf(file_->path);
}

std::optional<StoreFailureKind> RunFile::readOnlyKind() const {
    return file_->readOnlyKind;
}

std::string RunFile::snapshot() const {
    SqliteDatabase& db = file_->contents();
    sqlite3_int64 size = 0;
    unsigned char* data = sqlite3_serialize(db.handle(), "main", &size, 0);
    if (data == nullptr) {
        db.fail(SQLITE_NOMEM);
    }
    std::string bytes(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
    sqlite3_free(data);
    return bytes;
}

std::optional<std::string> RunFile::importedFile() const {
    return readImportedFile(file_->contents());
}

} // namespace tarquela
