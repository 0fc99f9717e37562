#pragma once

// A network file's runs turned into the network to adjust: each run's sections between
// the register's marks (run_sections.h), with the lengths typed for sections that have
// no sight distances, after the observations typed or imported into the network itself.
// A run that cannot be read, or whose content changed since it was added (its SHA-256
// differs), is reported, so that the surveyor can update or remove it. Nothing partial
// is adjusted: while any run cannot be read the network is not adjusted at all
// (unreadableRefusal), since the other runs alone would give other heights and nothing
// in them would say so. A changed run is adjusted as it now is, and said to have changed.

#include "adjustment.h"
#include "network.h"
#include "network_file.h"
#include "run.h"
#include "run_store.h"
#include "server_failure.h"
#include "sha256.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarquela::network {

// The SHA-256 (64 lowercase hexadecimal digits) of what the run books: its header, its
// bench mark and every entry's kind, point, readings, distances and sources, each as
// booked. The same run kept in another file, or in the same file rewritten, has the same.
std::string runContentSha256(const Run& run);
// The SHA-256 of bytes (sha256.h), named here too for the code that knows it as the
// network's.
using tarquela::sha256Hex;

// Why a line's run could not be read.
enum class LineFailure {
    Missing,     // its file is not there (deleted, moved, a disk not mounted)
    Unreadable,  // the system would not let it be read (permission, input/output)
    Locked,      // another program holds it so that it cannot be read
    NotRunFile,  // the file there is no Tarquela run (or is a folder)
    NewerFormat, // written by a newer Tarquela
    Damaged,     // its pages or rows are not sound
    OutOfRange,  // read, but its sections leave the range of exact arithmetic
};

// A line's failure: its kind, decided on, and its cause, which its words are made from
// (lineFaultReason) where it is shown: the run file's own failure, or the server's that
// keeps the run; OutOfRange has none.
struct LineFault {
    LineFailure kind = LineFailure::Unreadable;
    std::optional<StoreFailure> store{};
    std::optional<ServerFailure> server{};
    friend bool operator==(const LineFault&, const LineFault&) = default;
};

// Why the line's run could not be read, in the program's language, short and without a
// final stop: "el archivo no existe".
std::string lineFaultReason(const LineFault& fault);

struct LineStatus {
    std::optional<LineFault> failure; // why the run could not be read
    bool changed = false;               // its content differs from when it was added
    std::string currentSha256;
    std::size_t observations = 0; // the sections it contributes
};

struct AssembledNetwork {
    Network network;
    // The network's index, its register hashed once as the runs are read and every
    // observation's marks resolved once they are: what is derived from this network
    // (reportSections) reads the marks from it rather than hashing names again for every
    // check.
    NetworkIndex index;
    std::vector<LineStatus> lines; // as the document's
    // The observations that are sections of a run without sight distances: their
    // length K is the one the surveyor typed (none until then). Ascending.
    std::vector<std::size_t> typedLengthSections;

    // Whether observation `observation` is one of those (a binary search).
    bool takesTypedLength(std::size_t observation) const;

    // Whether every line's run was read: only then is the network adjusted.
    bool complete() const;
};

// `loadRun` reads a run file: its run, or why it cannot.
using RunLoader = std::function<std::variant<Run, LineFault>(const std::string& path)>;

AssembledNetwork assembleNetwork(const NetworkContent& document, const RunLoader& loadRun);

// The run file at `path` read through RunFile (run_file.h) as a reader, beside any window
// that books into it, and closed again at once.
std::variant<Run, LineFault> loadRunFile(const std::string& path);

// The kind of line failure a run file's failure to open is.
LineFailure lineFailureOf(StoreFailureKind kind);

// Why the network is not adjusted while some of its runs cannot be read, naming each
// ("la línea 2 (/ruta/ida.tarquela): el archivo no existe"); nothing when all were read.
std::optional<AdjustmentRefusal> unreadableRefusal(const NetworkContent& document,
                                                   const AssembledNetwork& assembled);

// What the report says of the lines that could not be read or changed since they were
// added: "La línea 2 (/ruta/ida.tarquela) no se pudo leer: el archivo no existe".
std::vector<std::string> lineNotes(const NetworkContent& document,
                                   const std::vector<LineStatus>& lines);

} // namespace tarquela::network
