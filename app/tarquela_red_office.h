#pragma once

// tarquela-red's office server: a network read from the server in place of a file, and
// the network moved between a file and the server. Built where libpq is.

#include "network.h"
#include "network_report.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarquela::office {

// What tarquela-red adjusts from a server network, as from a network file.
struct CommandNetwork {
    network::Network network;
    std::vector<std::string> notes; // lines that could not be read or changed
    bool unreadableLine = false;
    std::string title;
    // Records the adjustment (written as the report) on the server (when the role may
    // adjust), with the versions of its inputs; its words when it could not.
    std::function<std::optional<std::string>(const network::ReportSections&,
                                             const std::string& report)>
        record;
};

// Nothing when `argument` names no server network; otherwise the network or why not.
std::optional<std::variant<CommandNetwork, std::string>> serverNetwork(const std::string& argument);

// --subir FILE ADDRESS and --descargar ADDRESS FILE: exit status 0, or 2 with the reason
// on stderr.
int uploadCommand(const std::string& file, const std::string& address);
int downloadCommand(const std::string& address, const std::string& file);

} // namespace tarquela::office
