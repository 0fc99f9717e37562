// What a run file refuses, and that a refusal changes nothing: files that are no run
// (not a byte of them written), a file another Tarquela holds, read-only files and
// folders, and a disk that fills up under a command, after which the book still
// equals its file.

#include "atomic_replace.h"
#include "lent_store.h"
#include "run_builder.h"
#include "run_file_fixture.h"
#include "failure_texts.h"
#include "run_file_reasons.h"
#include "run_schema.h"
#include "typed_entry.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

namespace tarquela {
namespace {

// A run file of the worked run, then changed behind Tarquela's back with `sql`.
void writeRunFileThen(const std::filesystem::path& path, const std::string& sql) {
    createRunFile(path, workedRun());
    SqliteDatabase db(path.string(), SQLITE_OPEN_READWRITE);
    db.execute(sql);
}

void writeDatabase(const std::filesystem::path& path, const std::string& sql) {
    SqliteDatabase db(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    db.execute(sql);
}

// Garbage over the middle of the file's second half: entry pages, not the header.
void damagePages(const std::filesystem::path& path) {
    Run run = workedRun();
    for (int i = 0; i < 400; ++i) {
        run.entries.push_back(intermediateEntry("A" + std::to_string(i), "1.5"));
    }
    createRunFile(path, run);
    std::string bytes = fileBytes(path);
    const std::size_t middle = bytes.size() * 3 / 4;
    for (std::size_t i = middle; i < middle + 600; ++i) {
        bytes[i] = static_cast<char>(0xA5 ^ i);
    }
    writeBytes(path, bytes);
}

struct BadFileCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    StoreFailureKind kind;
    std::string reason; // in Spanish only
    // SQLite's own words, which its versions may put differently, are in the details.
    bool technicalBySqlite = false;
};

using Kind = StoreFailureKind;

const std::string kSqliteCheck =
    texts::damaged("la comprobación de SQLite encontró páginas dañadas");

const BadFileCase kBadFiles[] = {
    {"Missing", [](const auto&) {}, Kind::Missing, texts::kNoSuchFile},
    {"Folder", [](const auto& path) { std::filesystem::create_directory(path); },
     Kind::Foreign, texts::kNotRunFile},
    {"EmptyFile", [](const auto& path) { writeBytes(path, ""); }, Kind::Foreign, texts::kNotRunFile},
    {"TextFile", [](const auto& path) { writeBytes(path, "Punto;Vista Atrás\nBM1;1.5\n"); },
     Kind::Foreign, texts::kNotRunFile},
    {"OtherDatabase",
     [](const auto& path) { writeDatabase(path, "CREATE TABLE clientes (nombre TEXT)"); },
     Kind::Foreign, texts::kNotRunFile},
    {"OtherDatabaseInWalMode",
     [](const auto& path) {
         writeDatabase(path, "PRAGMA journal_mode = WAL; PRAGMA application_id = " +
                                 std::to_string(kRunFileApplicationId) + "; CREATE TABLE t (x)");
     },
     Kind::Foreign, texts::kNotRunFile},
    {"OurIdButNoRun",
     [](const auto& path) {
         writeDatabase(path, "PRAGMA application_id = " + std::to_string(kRunFileApplicationId) +
                                 "; CREATE TABLE t (x)");
     },
     Kind::Damaged, texts::damaged("sus tablas no son las de una libreta de Tarquela")},
    {"NewerFormat",
     [](const auto& path) {
         writeRunFileThen(path, "PRAGMA user_version = " + std::to_string(kRunFileVersion + 1));
     },
     Kind::NewerFormat, texts::newerFormat(kRunFileVersion + 1, kRunFileVersion)},
    {"TableAddedByAnotherProgram",
     [](const auto& path) {
         writeRunFileThen(path, "CREATE TRIGGER t AFTER INSERT ON entry BEGIN "
                                "DELETE FROM entry; END");
     },
     Kind::Damaged, texts::damaged("sus tablas no son las de una libreta de Tarquela")},
    {"NotAReading",
     [](const auto& path) {
         writeRunFileThen(path, "UPDATE entry SET back_reading = '1,25' WHERE point = 'C1'");
     },
     Kind::Damaged, texts::damaged("el registro 2 tiene «1,25» como vista atrás, que no es una lectura")},
    {"UnknownKind",
     [](const auto& path) {
         writeRunFileThen(path, "UPDATE entry SET kind = 7 WHERE point = 'A'");
     },
     Kind::Damaged, texts::damaged("el registro 3: el tipo no es válido")},
    {"NoBenchMarkFirst",
     [](const auto& path) { writeRunFileThen(path, "UPDATE entry SET kind = 1 WHERE kind = 0"); },
     Kind::Damaged, texts::damaged("el primer registro no es el del BM")},
    {"BenchMarkNotAReading",
     [](const auto& path) { writeRunFileThen(path, "UPDATE run SET bench_mark = 'cien'"); },
     Kind::Damaged, texts::damaged("la cota del BM no es una lectura")},
    {"BeyondTheExactRange",
     [](const auto& path) {
         writeRunFileThen(path, "UPDATE entry SET back_reading = '999999999999999999' "
                                "WHERE kind = 0");
     },
     Kind::Damaged, texts::damaged("sus resultados salen del rango de cálculo exacto")},
    {"NoHeaderRow", [](const auto& path) { writeRunFileThen(path, "DELETE FROM run"); },
     Kind::Damaged, texts::damaged("falta la cabecera de la libreta")},
    {"NoClosingRow", [](const auto& path) { writeRunFileThen(path, "DELETE FROM closing"); },
     Kind::Damaged, texts::damaged("falta el cierre de la libreta")},
    {"ClosingOnARecordNotInTheRun",
     [](const auto& path) { writeRunFileThen(path, "UPDATE closing SET closing_record = 5"); },
     Kind::Damaged, texts::damaged("el cierre: el registro de cierre no es válido")},
    {"UnknownAdjustmentMethod",
     [](const auto& path) { writeRunFileThen(path, "UPDATE closing SET method = 2"); },
     Kind::Damaged, texts::damaged("el cierre: el método no es válido")},
    {"ImportedFileDigestInCapitals",
     [](const auto& path) {
         writeRunFileThen(path, "INSERT INTO imported_file VALUES (1, 'n.gsi', '" +
                                    std::string(64, 'A') + "', 'Leica GSI-8', '', x'00ff')");
     },
     Kind::Damaged, texts::damaged("el archivo importado: el SHA-256 no es válido")},
    {"ImportedFileDigestTooShort",
     [](const auto& path) {
         writeRunFileThen(path, "INSERT INTO imported_file VALUES (1, 'n.gsi', '" +
                                    std::string(63, 'a') + "', 'Leica GSI-8', '', x'')");
     },
     Kind::Damaged, texts::damaged("el archivo importado: el SHA-256 no es válido")},
    {"DamagedPages", damagePages, Kind::Damaged, kSqliteCheck, true},
};

class BadFileTest : public ::testing::TestWithParam<BadFileCase> {
protected:
    ScratchFolder folder;
    const std::filesystem::path path = folder / "libreta.tarquela";
};

TEST_P(BadFileTest, IsRefusedWithItsReasonAndNotWritten) {
    GetParam().make(path);
    const std::string bytes = fileBytes(path);
    const StoreFailure failure = openFailure(path);
    EXPECT_EQ(failure.file, "libreta.tarquela");
    EXPECT_EQ(failure.kind, GetParam().kind);
    EXPECT_EQ(storeFailureReason(failure), GetParam().reason);
    if (GetParam().technicalBySqlite) {
        EXPECT_EQ(failure.technical.rfind("PRAGMA quick_check: ", 0), 0u) << failure.technical;
    }
    EXPECT_EQ(fileBytes(path), bytes);
    for (const char* beside : {"-journal", "-wal", "-shm"}) {
        EXPECT_FALSE(std::filesystem::exists(path.string() + beside)) << beside;
    }
}

INSTANTIATE_TEST_SUITE_P(RunFile, BadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A source whose digest the file would refuse at open is refused before anything is
// written: the file already there stays as it was.
TEST(RunFileCreateTest, ASourceThatWouldNotOpenAgainIsRefusedAndNothingWritten) {
    ScratchFolder folder;
    const std::filesystem::path path = folder / "libreta.tarquela";
    createRunFile(path, workedRun());
    const std::string bytes = fileBytes(path);
    tarquela::Run run = workedRun();
    run.source = ImportedSource{"n.gsi", std::string(64, 'F'), "Leica GSI-8", "Línea 1"};
    const auto created = RunFile::create(path, run, "410001+");
    ASSERT_TRUE(std::holds_alternative<StoreFailure>(created));
    EXPECT_EQ(std::get<StoreFailure>(created),
              (StoreFailure{StoreFailureKind::BadImportDigest, "libreta.tarquela"}));
    EXPECT_EQ(fileBytes(path), bytes);
}

// A new file never takes the place of one: neither of a file there when it is asked
// for, nor of one that appears while the new file is being written.
TEST(RunFileCreateTest, ANewFileNeverReplacesOne) {
    ScratchFolder folder;
    const std::filesystem::path path = folder / "libreta.tarquela";
    writeBytes(path, "the surveyor's notes");
    const auto created = RunFile::createNew(path, workedRun(), {});
    ASSERT_TRUE(std::holds_alternative<StoreFailure>(created));
    EXPECT_EQ(std::get<StoreFailure>(created).kind, StoreFailureKind::Taken);
    EXPECT_EQ(storeFailureReason(std::get<StoreFailure>(created)), texts::kTaken);

    const std::filesystem::path late = folder / "tarde.tarquela";
    ReplacementFile replacement(late);
    writeBytes(replacement.path(), "new");
    writeBytes(late, "written meanwhile");
    try {
        replacement.putInPlace(ReplacementFile::Existing::Keep);
        ADD_FAILURE() << "put in place over a file";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), EEXIST);
    }
    EXPECT_EQ(fileBytes(path), "the surveyor's notes");
    EXPECT_EQ(fileBytes(late), "written meanwhile");
}

// Whether another process can open `path`: run_file_crash_helper, with no step to book,
// exits 0 once it has opened the file and 3 when it cannot. (A forked child would
// share this process's SQLite, which knows its own locks without asking the system.)
bool anotherProcessOpens(const std::filesystem::path& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        const std::string nowhere = std::to_string(::open("/dev/null", O_WRONLY));
        ::execl(RUN_FILE_CRASH_HELPER, RUN_FILE_CRASH_HELPER, path.c_str(), "0", "0", "0",
                nowhere.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3))
        << "status " << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The section of the run at `path` as another process reads it, beside whatever window
// holds it; nothing when it cannot read it.
std::optional<std::string> anotherProcessReads(const std::filesystem::path& path) {
    int out[2];
    EXPECT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        const std::string fd = std::to_string(out[1]);
        ::execl(RUN_FILE_CRASH_HELPER, RUN_FILE_CRASH_HELPER, path.c_str(), "read", "0", "0",
                fd.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string said;
    char buffer[256];
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return said;
}

class HeldFileTest : public ::testing::Test {
protected:
    HeldFileTest() { createRunFile(path, workedRun()); }
    ScratchFolder folder;
    const std::filesystem::path path = folder / "libreta.tarquela";
};

TEST_F(HeldFileTest, ASecondTarquelaIsRefusedUntilTheFirstCloses) {
    RunFile::Opened first = openRun(path);
    ASSERT_TRUE(first.file);
    EXPECT_EQ(told(openFailure(path)), (StoreFailure{StoreFailureKind::AlreadyOpen, "libreta.tarquela"}));
    EXPECT_FALSE(anotherProcessOpens(path));
    // A refused open leaves the first one's lock in place: the system's lock, too.
    EXPECT_EQ(storeFailureReason(openFailure(path)), texts::kAlreadyOpen);
    EXPECT_FALSE(anotherProcessOpens(path));
    // Nor can another file be saved, or a new run created, over it.
    const std::filesystem::path other = folder / "otra.tarquela";
    createRunFile(other, tarquela::Run{});
    RunFile::Opened second = openRun(other);
    ASSERT_TRUE(second.file);
    EXPECT_EQ(told(second.file->saveAs(path).value_or(StoreFailure{})),
              (StoreFailure{StoreFailureKind::AlreadyOpen, "libreta.tarquela"}));
    EXPECT_EQ(second.file->path(), other);
    const auto created = RunFile::create(path);
    ASSERT_TRUE(std::holds_alternative<StoreFailure>(created));
    EXPECT_EQ(storeFailureReason(std::get<StoreFailure>(created)), texts::kAlreadyOpen);

    ASSERT_EQ(first.file->commit(first.run, SetHeader{HeaderField::Section, "B"}, std::nullopt),
              std::nullopt);
    first.file.reset();
    EXPECT_TRUE(anotherProcessOpens(path));
    EXPECT_EQ(openRun(path).run.header[2], "B");
}

// A network reads a run while a window books into it, here and in another process,
// and sees each commit; reading neither takes nor frees the window's lock.
TEST_F(HeldFileTest, ARunHeldByAWindowIsReadBesideItAndFollowedThroughItsCommits) {
    RunFile::Opened window = openRun(path);
    ASSERT_TRUE(window.file);
    const auto read = RunFile::read(path);
    ASSERT_TRUE(std::holds_alternative<tarquela::Run>(read)) << storeFailureReason(std::get<StoreFailure>(read));
    EXPECT_EQ(std::get<tarquela::Run>(read), workedRun());
    EXPECT_EQ(anotherProcessReads(path), workedRun().header[2]);
    const std::optional<RunFileStamp> before = RunFile::stamp(path);
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(RunFile::stamp(path), before);

    ASSERT_EQ(window.file->commit(window.run, SetHeader{HeaderField::Section, "B"}, std::nullopt),
              std::nullopt);
    EXPECT_NE(RunFile::stamp(path), before);
    EXPECT_EQ(std::get<tarquela::Run>(RunFile::read(path)).header[2], "B");
    EXPECT_EQ(anotherProcessReads(path), "B");
    // The window still holds the file against a second writer.
    EXPECT_EQ(storeFailureReason(openFailure(path)), texts::kAlreadyOpen);
    EXPECT_FALSE(anotherProcessOpens(path));
    EXPECT_EQ(RunFile::stamp(folder / "nada.tarquela"), std::nullopt);
    EXPECT_EQ(told(std::get<StoreFailure>(RunFile::read(folder / "nada.tarquela"))),
              (StoreFailure{StoreFailureKind::Missing, "nada.tarquela"}));
}

TEST_F(HeldFileTest, AFileHeldByAKilledProcessOpens) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        auto opened = RunFile::open(path);
        const char held = std::holds_alternative<RunFile::Opened>(opened) ? 'y' : 'n';
        static_cast<void>(::write(ready[1], &held, 1));
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(storeFailureReason(openFailure(path)), texts::kAlreadyOpen);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(openRun(path).run, workedRun());
}

TEST_F(HeldFileTest, AFileRemovedOrReplacedWhileOpenTakesNoChange) {
    RunFile::Opened opened = openRun(path);
    ASSERT_TRUE(opened.file);
    const RunChange change = SetHeader{HeaderField::Project, "x"};
    std::filesystem::rename(path, folder / "movida.tarquela");
    EXPECT_EQ(opened.file->commit(opened.run, change, std::nullopt),
              (StoreFailure{StoreFailureKind::Gone, "libreta.tarquela"}));
    writeBytes(path, "otro");
    EXPECT_EQ(opened.file->commit(opened.run, change, std::nullopt),
              (StoreFailure{StoreFailureKind::Replaced, "libreta.tarquela"}));
    EXPECT_EQ(fileBytes(path), "otro");
}

// A level book on a file that refuses its next change: the refusal names the file and
// the reason, and the book stays as it was.
void expectRefusedWithNothingChanged(RunDocument& book, const KeyedEntry& entry,
                                     const std::string& reason) {
    const Run before = book.run();
    const auto refusal = typeEntry(book, entry);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->text, "No se pudo guardar el cambio en «libreta.tarquela»");
    EXPECT_EQ(refusal->detail, reason + ". La libreta queda como estaba.");
    EXPECT_EQ(book.run(), before);
}

TEST_F(HeldFileTest, AReadOnlyFileOpensAndRefusesEveryChange) {
    withReadOnlyFile(path, [&](RunFile::Opened& opened) {
        RunDocument book;
        book.reset();
        ASSERT_EQ(book.open(opened.run, lent(*opened.file)), std::nullopt);
        expectRefusedWithNothingChanged(book, {EntryMode::IntermediateSight, "B", "1", ""},
                                        texts::kReadOnlyFile);
        EXPECT_TRUE(book.setHeader(HeaderField::Project, "x").has_value());
        // Saved under another name, the run goes on there.
        ASSERT_EQ(opened.file->saveAs(folder / "copia.tarquela"), std::nullopt);
        EXPECT_EQ(opened.file->readOnlyKind(), std::nullopt);
        ASSERT_EQ(typeEntry(book, {EntryMode::IntermediateSight, "B", "1", ""}), std::nullopt);
        const tarquela::Run shown = book.run();
        opened.file.reset();
        expectSameRun(openRun(folder / "copia.tarquela").run, shown);
    });
}

TEST_F(HeldFileTest, AReadOnlyFileMayBeLookedAtTwiceButNotWrittenBeside) {
    withReadOnlyFile(path, [&](RunFile::Opened&) {
        EXPECT_EQ(openRun(path).run, workedRun());
        // Made writable again, it still cannot be opened for writing while it is shown.
        std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        EXPECT_EQ(storeFailureReason(openFailure(path)), texts::kAlreadyOpen);
        std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
    });
}

TEST_F(HeldFileTest, AFileInAReadOnlyFolderOpensAndRefusesEveryChange) {
    const std::string bytes = fileBytes(path);
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_exec);
    inChildProcess([&] {
        actAsOrdinaryUser();
        RunFile::Opened opened = openRun(path);
        ASSERT_TRUE(opened.file);
        EXPECT_EQ(opened.file->readOnlyKind(), StoreFailureKind::ReadOnlyFolder);
        EXPECT_EQ(opened.run, workedRun());
        EXPECT_EQ(told(opened.file->commit(opened.run, SetHeader{HeaderField::Project, "x"},
                                           std::nullopt)
                           .value_or(StoreFailure{})),
                  (StoreFailure{StoreFailureKind::ReadOnlyFolder, "libreta.tarquela"}));
    });
    EXPECT_EQ(fileBytes(path), bytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// A disk that fills up under the surveyor: the command that does not fit is refused,
// the book stays as its file is, and once there is room again the same command is
// kept.
struct NoRoomCase {
    const char* name;
    // In the child: limits the room the file has (or exits with kChildSkipped).
    std::function<void(const std::filesystem::path& folder)> limit;
    std::function<void(const std::filesystem::path& folder)> makeRoom;
    std::string reason;
};

const NoRoomCase kNoRoom[] = {
    {"FileSizeLimit",
     [](const auto&) {
         std::signal(SIGXFSZ, SIG_IGN);
         const rlimit limit{64 * 1024, RLIM_INFINITY};
         ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
     },
     [](const auto&) {
         const rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
         ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
     },
     "el archivo ha llegado al tamaño máximo que permite el sistema"},
    {"FullDisk",
     [](const auto& folder) {
         // A small disk of its own, in a mount namespace that dies with the child.
         if (::unshare(CLONE_NEWNS) != 0 ||
             ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
             ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=96k") != 0) {
             std::printf("no mount namespace here: %s\n", std::strerror(errno));
             ::_exit(kChildSkipped);
         }
         writeBytes(folder / "lastre", std::string(16 * 1024, 'x'));
     },
     [](const auto& folder) { std::filesystem::remove(folder / "lastre"); }, texts::kDiskFull},
};

class NoRoomTest : public ::testing::TestWithParam<NoRoomCase> {
protected:
    ScratchFolder folder;
};

TEST_P(NoRoomTest, RefusesTheCommandAndTheBookEqualsTheFile) {
    inChildProcess([&] {
        GetParam().limit(folder.path());
        const std::filesystem::path path = folder / "libreta.tarquela";
        createRunFile(path, workedRun());
        RunFile::Opened opened = openRun(path);
        ASSERT_TRUE(opened.file);
        RunDocument book;
        book.reset();
        ASSERT_EQ(book.open(opened.run, lent(*opened.file)), std::nullopt);
        // Long names fill pages fast.
        const std::string longName(300, 'n');
        KeyedEntry entry;
        for (int i = 0; i < 2000; ++i) {
            entry = {EntryMode::TurningPoint, longName + std::to_string(i), "1.5", "1.25"};
            const tarquela::Run before = book.run();
            if (const auto refusal = typeEntry(book, entry)) {
                EXPECT_EQ(refusal->detail, GetParam().reason + ". La libreta queda como estaba.");
                EXPECT_EQ(book.run(), before);
                break;
            }
        }
        ASSERT_LT(book.run().entries.size(), 2000u) << "the disk never filled up";
        GetParam().makeRoom(folder.path());
        ASSERT_EQ(typeEntry(book, entry), std::nullopt);
        const tarquela::Run shown = book.run();
        opened.file.reset();
        expectSameRun(openRun(path).run, shown);
    });
}

INSTANTIATE_TEST_SUITE_P(RunFile, NoRoomTest, ::testing::ValuesIn(kNoRoom),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarquela

namespace tarquela {
namespace {

// SQLite speaks English; the surveyor reads a Spanish reason, and SQLite's own words
// (with its result code) stay for the message's details.
TEST(RunFileReasons, SqliteFailuresHaveSpanishReasonsAndKeepTheirWordsForTheDetails) {
    struct Case {
        const char* name;
        int code;
        bool writing;
        std::string reason;
        StoreFailureKind kind;
    };
    const Case cases[] = {
        {"damaged, reading", SQLITE_CORRUPT, false, texts::kDamaged, Kind::Damaged},
        {"damaged, writing", SQLITE_CORRUPT, true, texts::kDamaged, Kind::Damaged},
        {"not a database", SQLITE_NOTADB, false, texts::kNotDatabase, Kind::NotADatabase},
        {"locked", SQLITE_BUSY, true, texts::kAlreadyOpen, Kind::AlreadyOpen},
        {"disk full", SQLITE_FULL, true, texts::kDiskFull, Kind::DiskFull},
        {"read-only", SQLITE_READONLY, true, texts::kReadOnlyFile, Kind::ReadOnly},
        {"input/output, reading", SQLITE_IOERR_READ, false, texts::kInputOutput,
         Kind::InputOutput},
        {"input/output, writing", SQLITE_IOERR_WRITE, true, texts::kInputOutput,
         Kind::InputOutput},
    };
    const std::string words = "database disk image is malformed";
    for (const Case& c : cases) {
        const SqliteError error(c.code, 0, words);
        const StoreFailure failure{
            c.writing ? reasons::writeFailureKind(error) : reasons::readFailureKind(error),
            "libreta.tarquela", reasons::technicalText(error)};
        const std::string reason = storeFailureReason(failure);
        EXPECT_EQ(reason, c.reason) << c.name;
        EXPECT_EQ(failure.kind, c.kind) << c.name;
        EXPECT_EQ(reason.find(words), std::string::npos) << c.name;
        EXPECT_NE(reasons::technicalText(error).find(words), std::string::npos) << c.name;
        EXPECT_NE(reasons::technicalText(error).find(std::to_string(c.code)), std::string::npos)
            << c.name;
    }
}

} // namespace
} // namespace tarquela
