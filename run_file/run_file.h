#pragma once

// The run file: one levelling run in one SQLite database (extension .tarquela), kept
// change by change so that nothing booked is lost when a window closes or the machine
// stops.
//
// How data flows: the window opens a path (or creates a new file) and hands the Run it
// gets to the level book with this file as the book's store. From then on the book
// calls commit() for every change before it shows it; each commit is one SQLite
// transaction, synchronised to the disk before it returns, so the file holds every
// change the surveyor has seen and nothing else. A commit that fails rolls back and says
// why; the book then refuses the change, and screen and file still agree.
//
// What the file holds (run_schema.h has the tables and their formats): the header's
// three texts, the bench mark as typed, the entries in order with their readings as
// booked (Decimal::exactText(), so 1.250 stays 1.250), distances and sources, the log
// of corrections, the closing settings as chosen and typed (the closure itself is
// computed again), and, for a run imported from a digital level's file or a CSV, where
// it came from (Run::source: the file's name, SHA-256, format and line) with that file
// itself, byte for byte, so that the run can always be checked against what the
// instrument wrote. Nothing the reduction derives is stored. Entries are ordered by
// sparse keys (order_keys.h), so a correction at the start of a long run writes a few
// rows. Opening reads the run and its source; the imported file's bytes, which can be
// large, are read only when asked for (importedFile()).
//
// Decisions:
//   - Rollback journal, not WAL. With a rollback journal the .tarquela file alone holds
//     every committed change between two commits: a surveyor who copies it to a stick
//     while Tarquela is open, or after a crash, copies the whole run. WAL would keep the
//     latest changes in a second file (-wal) until a checkpoint, would need a -shm file
//     or exclusive mode to read from read-only media, and is faster only by fsyncs that
//     a surveyor booking by hand never notices (four fsyncs a commit instead of one).
//     synchronous=FULL: a commit is on the disk when it returns. SQLite writes its
//     journal beside the file during each commit and deletes it afterwards.
//   - One run, one window; readers beside it. The window that books into a file holds
//     the writer's lock (file_system.h: one byte of the file, locked by the operating
//     system) from the moment it opens the file until it closes it. The lock dies with
//     the process: a crash never leaves a lock behind, and no lock file has to be
//     cleaned up. A second window (another process, or another RunFile in this one)
//     gets "ya está abierto en otra ventana de Tarquela". Reading a run (read(): a
//     network reading its runs) takes no such lock: SQLite locks the file only for the
//     length of each transaction (normal locking mode), so a reader reads between two
//     commits and a commit waits for a reader to finish, never the other way round for
//     long. A run shown in a window can so be read, and followed, by a network. Locks
//     on network shares are only as good as the share's.
//   - A read-only file, or a file in a read-only folder (the journal is written beside
//     the file), opens read-only: the surveyor can look at it, print it and "save as"
//     elsewhere, and every change is refused with readOnlyKind(). Refusing it at open
//     would leave no way to read a run kept on read-only media. A read-only file of an
//     older format is migrated in memory only. Two windows may look at one read-only
//     file, since neither can change it (they share the writer's lock); a writable open
//     is refused while a read-only one holds it.
//   - Opening never changes a file it refuses: the header is checked before SQLite
//     reads anything, and the checks, the migration of an older format and the reading
//     of the run are one transaction, rolled back on any fault. (A hot journal left by
//     a crash of Tarquela itself is rolled back first: that restores the file to its
//     last commit.)

#include "run.h"
#include "run_change.h"
#include "file_system.h"
#include "run_store.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tarquela {

inline constexpr const char* kRunFileExtension = ".tarquela";

// Whether `path` is opened as a run file rather than imported: a name ending in
// ".tarquela" is always a run file (one that is not is refused as damaged or foreign,
// never read as something else); any other name is one when the file begins as an
// SQLite database. The first bytes are read through SQLite's own file layer, so that a
// lock this process holds on the file survives the reading.
bool isRunFilePath(const std::filesystem::path& path);

// Which file a run is in, and how many commits it has seen: a file changed by a commit,
// replaced (saved over) or moved away has another stamp.
struct RunFileStamp {
    FileIdentity identity;
    std::uint32_t changes = 0;
    friend bool operator==(const RunFileStamp&, const RunFileStamp&) = default;
};

// A RunFile is used by one thread at a time (its SQLite connection takes no locks of
// its own: reading a long run calls SQLite a million times).
class RunFile final : public RunStore {
public:
    struct Opened {
        std::unique_ptr<RunFile> file;
        Run run;
    };
    // The file at `path` and its run, sound and reducible, or why it cannot be opened:
    // it does not exist, is not a Tarquela file, was written by a newer Tarquela, is
    // damaged, or is open in another window. A file of an older format is migrated.
    static std::variant<Opened, StoreFailure> open(const std::filesystem::path& path);
    // The run in the file at `path`, read once, or why it cannot be: a reader beside any
    // window that has the file open, which neither needs the writer's lock nor takes it,
    // and never changes the file (an older format is migrated in memory).
    static std::variant<Run, StoreFailure> read(const std::filesystem::path& path);
    // The stamp of the file at `path` now; nothing when there is no file to read.
    static std::optional<RunFileStamp> stamp(const std::filesystem::path& path);
    // A new run file at `path` holding `run` (a new run by default), replacing whatever
    // file is there unless another Tarquela has it open. A run imported from a file
    // (run.source) is kept with that file's bytes, `importedFile`, in the same
    // transaction; without a source there is nothing they came from, and they are not
    // kept.
    static std::variant<std::unique_ptr<RunFile>, StoreFailure>
    create(const std::filesystem::path& path, const Run& run = {},
           std::string_view importedFile = {});
    // As create, but never over a file: where `path` is taken (even by a file that
    // appears while this one is written), nothing is written and the failure is of the
    // kind StoreFailureKind::Taken (or TakenByFolder).
    static std::variant<std::unique_ptr<RunFile>, StoreFailure>
    createNew(const std::filesystem::path& path, const Run& run, std::string_view importedFile);

    ~RunFile() override;
    RunFile(const RunFile&) = delete;
    RunFile& operator=(const RunFile&) = delete;

    using RunStore::commit;
    // The steps of one command in one transaction.
    std::optional<StoreFailure> commit(const Run& before,
                                       const std::vector<RunStep>& steps) override;

    // Saves the whole run as `path` (replacing a file there, never leaving half of one)
    // and goes on in that file, which then holds every later change. On failure the
    // RunFile stays on its file as it was.
    std::optional<StoreFailure> saveAs(const std::filesystem::path& path);

    const std::filesystem::path& path() const;
    // The file's name as the surveyor knows it: "nivelación 3.tarquela".
    std::string name() const;
    // Why every change is refused (ReadOnly or ReadOnlyFolder), when the file or its
    // folder cannot be written.
    std::optional<StoreFailureKind> readOnlyKind() const;

    // The run file's database as it stands, byte for byte (SQLite's serialisation of
    // this connection's pages): what a copy of the file holds between two commits, for
    // publishing the run while it stays open here. Throws SqliteError.
    std::string snapshot() const;

    // The bytes of the file the run was imported from, read now; nothing for a run
    // booked in Tarquela. Throws SqliteError when the disk cannot be read.
    std::optional<std::string> importedFile() const;

    // What an open file holds (run_file.cpp).
    struct OpenFile;

private:
    explicit RunFile(std::unique_ptr<OpenFile> file);
    // create (`replace`) or createNew.
    static std::variant<std::unique_ptr<RunFile>, StoreFailure>
    createAt(const std::filesystem::path& path, const Run& run, std::string_view importedFile,
             bool replace);
    std::unique_ptr<OpenFile> file_;
};

} // namespace tarquela
