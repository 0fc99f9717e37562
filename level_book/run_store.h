#pragma once

// Where a run is kept. The level book hands every change to its store before it shows
// it; a store that cannot make the change durable says why, and the book refuses the
// change, so what the surveyor sees is always what the store holds. A book without a
// store (tests, benchmarks) keeps its run in memory only.

#include "run.h"
#include "run_change.h"

#include <optional>
#include <string>
#include <vector>

namespace tarquela {

// What kind of failure a store met: what the program decides on (whether to try
// another name, to reopen a run at start) and what its words are made from where it is
// shown (storeFailureReason). A failure's kind carries no words: a translation may word a
// kind as it likes, and a system that speaks another language changes nothing. (What a
// damaged file holds wrong is told by the reader as it finds it, in `damage` below.)
enum class StoreFailureKind {
    Missing,           // no file of that name
    MissingFolder,     // the folder a file was to go in is not there
    Gone,              // the file went since it was opened
    Replaced,          // another program put another file in its place since it was opened
    Foreign,           // not a file of Tarquela's
    NotADatabase,      // not a file of Tarquela's, nor any database
    NotANetwork,       // a database, but no levelling network of Tarquela's
    Damaged,           // a file whose pages or rows are not what it should hold (`damage`)
    NewerFormat,       // written by a newer Tarquela (`format`, `newestFormat`)
    Taken,             // a file has the name, where no file may be replaced
    TakenByFolder,     // a folder has the name
    AlreadyOpen,       // another Tarquela holds the file
    ReadOnly,          // the file cannot be written
    ReadOnlyFolder,    // the file's folder cannot be written (nor its journal made)
    ReadOnlyDisk,      // the disk cannot be written
    HalfSavedReadOnly, // a save left halfway that a read-only file does not let be undone
    NoReadPermission,  // the system refuses to let the file be read
    NoWritePermission, // the system refuses to let the folder be written
    DiskFull,          // no room left on the disk
    QuotaFull,         // the surveyor's disk quota is used up
    FileTooLarge,      // the largest file the system allows
    InputOutput,       // the disk did not answer
    NoMemory,          // no memory was left to read the file
    BookDisagrees,     // the book and the file no longer hold the same run
    Closed,            // the book was closed: nothing more reaches its file
    NotARun,           // what was to be written is not a levelling run
    BadImportDigest,   // the SHA-256 of the imported file a run names is not one
    CannotOpen,        // the file could not be opened, for no reason the system gave
    Other,             // the file could not be written, for no reason the system gave
};

// Kinds that are one case to the program where it decides, whatever their words.
bool isTaken(StoreFailureKind kind);       // another name may be tried
bool isNoRunFile(StoreFailureKind kind);   // the file is no run, or no longer a whole one

struct StoreFailure {
    StoreFailureKind kind = StoreFailureKind::Other;
    std::string file; // the file's name as the surveyor knows it
    // What the system or the database said, as it said it ("database disk image is
    // malformed"): for the message's details, never for its text nor for a decision.
    std::string technical{};
    // Damaged: what is wrong in the file, naming the record, in the program's language
    // ("el registro 12 tiene «1,5» como vista atrás, que no es una lectura"); may be empty.
    std::string damage{};
    // NewerFormat: the file's format and the newest this Tarquela reads.
    int format = 0;
    int newestFormat = 0;
    friend bool operator==(const StoreFailure&, const StoreFailure&) = default;
};

// Why, as the surveyor reads it after "No se pudo …": short, without a final stop, in
// the program's language (book_language.h). Made where a failure is shown.
std::string storeFailureReason(const StoreFailure& failure);

class RunStore {
public:
    virtual ~RunStore() = default;
    // Makes the steps of one command, in order, durable together: all of them, or none.
    // `before` is the run as it was before the first step. Nothing when the store holds
    // them (the book then adds their corrections to the run's log), or why it could not,
    // in which case the store holds `before` exactly as it did.
    virtual std::optional<StoreFailure> commit(const Run& before, const std::vector<RunStep>& steps) = 0;

    // A command of one step.
    std::optional<StoreFailure> commit(const Run& before, const RunChange& change,
                                       const std::optional<Correction>& correction = std::nullopt) {
        return commit(before, std::vector<RunStep>{RunStep{change, correction}});
    }
};

} // namespace tarquela
