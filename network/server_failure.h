#pragma once

// Why the server a shared network is kept on (the office's, office/office_server.h)
// failed or refused: a kind, with the names and the server's own message it concerns.
// It is the network library's so that a network's lines and its store carry the server's
// failure by kind (network_lines.h, network_file.h) like a file's; code decides on the
// kind, and the words are made by failureText where the failure is shown.

#include "run_store.h"

#include <optional>
#include <string>

namespace tarquela::network {

struct ServerFailure {
    enum class Kind {
        CannotConnect,  // no server, or it refused the login (`detail`)
        ConnectionLost, // the connection broke: nothing was kept
        NotAllowed,     // the server refused the role this
        ChangedByOther, // another changed mark `name` since it was read (changedBy, changedAt)
        OlderServer,    // the server's tables are older and this role cannot migrate
        NewerServer,    // the server's tables are newer than this Tarquela's
        NoSuchNetwork,  // no network `name`
        DamagedNetwork, // network `name` holds a value no adjustment can take: `detail` says
                        // which, in the program's language ("α₀ no es un número")
        DamagedRegister, // the office's register of marks holds such a value: `detail`
        NotPublished,   // the run at `path` is none the office keeps
        NotARun,        // the bytes (of the run at `path`, when named) are no run file: `store`
                        // says why, or else the system's `detail`
        FileFailed,     // a file of the surveyor's could not be opened or made: `store`
        CannotWrite,    // the file or folder `path` could not be written (the system's `detail`)
        Other,          // the server's own words in `detail`
    };
    Kind kind = Kind::Other;
    std::string detail{};    // the server's or the system's message, as it said it
    std::string name{};      // the mark or network it concerns
    std::string path{};      // the run, file or folder it concerns
    std::string changedBy{}; // ChangedByOther: the role that changed it
    std::string changedAt{}; // ChangedByOther: when, "2027-01-04 05:12:09"
    std::optional<StoreFailure> store{}; // the file's own failure, when that is the cause
    friend bool operator==(const ServerFailure&, const ServerFailure&) = default;
};

// The failure to show, in the program's language.
std::string failureText(const ServerFailure& failure);

} // namespace tarquela::network
