#pragma once

// A network kept on the office server, read and kept as a network file is: the same
// NetworkContent, assembled and adjusted by the network library (network_lines.h,
// network_document.h) from a source of runs that is the server instead of run files.
//
// A line of a server network names a published run, "oficina:<id>", and is adjusted
// from that run's latest version; its SHA-256 (of the run's content when it was added)
// tells, as for a file, when a crew has published a correction since. The register is
// the office's one register, shared by every network on the server.
//
// readNetwork reads the whole network and the runs it needs in one repeatable-read
// transaction, so that an adjustment sees one state of the server even while crews
// publish and the office edits. ServerNetworkStore keeps each change in one transaction;
// a mark another has changed since it was read refuses the change, naming who and when.

#include "network_document.h"
#include "network_file.h"
#include "network_lines.h"
#include "network_report.h"
#include "office_server.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tarquela::office {

inline constexpr const char* kServerRunPrefix = "oficina:";

// A line's path for the published run `run`.
std::string serverRunPath(std::int64_t run);

struct ServerLine {
    std::int64_t run = 0;
    std::int64_t runVersion = 0; // the latest version, read with the network
    std::string runName;
    std::string bytes; // that version's run file
};

struct ServerNetwork {
    std::int64_t id = 0;
    std::string name;
    network::NetworkContent content;
    std::vector<ServerLine> lines;                    // as content.lines
    std::map<std::string, std::int64_t> markVersions; // the register's row versions
    std::int64_t rowVersion = 0;                      // of the network's own row
    std::map<std::string, Run> runs;                  // by line path, or why not
    std::map<std::string, StoreFailure> unreadable;
};

std::variant<ServerNetwork, OfficeFailure> readNetwork(OfficeServer& server,
                                                       const std::string& name);

// The runs read with the network, for assembleNetwork.
network::RunLoader serverRunLoader(const ServerNetwork& network);

// A server network as a network document keeps it: each change in one transaction,
// refused when a mark of the register was changed by another since it was read (that
// mark then read again, for the document to show); the runs the lines name, the version
// read with the network first and the latest one when asked again (Actualizar libreta);
// and every adjustment recorded with the versions of the runs and marks it was made of.
class ServerNetworkStore final : public network::SharedNetworkStore {
public:
    // `where` is how the surveyor named the server and network.
    ServerNetworkStore(OfficeServer& server, ServerNetwork network, std::filesystem::path where);
    // The same, owning the connection.
    ServerNetworkStore(std::unique_ptr<OfficeServer> server, ServerNetwork network,
                       std::filesystem::path where);
    std::optional<network::NetworkStoreFailure> save(const network::NetworkContent& content) override;
    const std::filesystem::path& path() const override { return where_; }
    network::RunLoader runs() override;
    std::string lineName(const std::string& path) const override;
    std::optional<OfficeFailure> record(const network::Network& adjusted,
                                      const network::ReportSections& sections,
                                      const std::string& report,
                                      const std::string& time) override;
    std::optional<network::NetworkContent> othersChange() override;
    std::variant<std::vector<network::OfferedRun>, OfficeFailure> offeredRuns() override;
    bool runsRepublished() override;

    const ServerNetwork& network() const { return network_; }
    OfficeServer& server() { return server_; }

private:
    std::variant<Run, network::LineFault> run(const std::string& path);
    // Mark `name` as the server now holds it, into the network held.
    void readMarkAgain(const std::string& name);

    std::unique_ptr<OfficeServer> owned_;
    OfficeServer& server_;
    ServerNetwork network_;
    std::filesystem::path where_;
    // The runs given to the document: each line's run, version and name as last given.
    std::map<std::string, ServerLine> given_;
    std::optional<network::NetworkContent> others_;
};

// The network file at `file` and every run it names, put on the server as network
// `name`: each run published (as the connected role's), then the network and its marks
// in one transaction. The register's marks of the same name take the file's values,
// their former values kept as former epochs.
std::optional<OfficeFailure> uploadNetwork(OfficeServer& server, const std::string& name,
                                           const std::filesystem::path& file);
// Server network `name` written as a network file at `file`, its runs' latest versions
// beside it in the folder "<file's stem> libretas", byte for byte.
std::optional<OfficeFailure> downloadNetwork(OfficeServer& server, const std::string& name,
                                             const std::filesystem::path& file);

// Records an adjustment of `network` (read by readNetwork) with the versions of its
// inputs: each line's run version and each mark's row version. An adjustment of the same
// settings and runs that gives the same results as the network's last recorded one is not
// recorded again.
std::optional<OfficeFailure> recordAdjustment(OfficeServer& server, const ServerNetwork& network,
                                              const std::string& time, const std::string& report,
                                              const std::string& results);

// "postgresql://…?network=Norte" or "service=obra network=Norte": the conninfo for libpq
// and the network's name; nothing when `argument` names no server network.
struct ServerAddress {
    std::string conninfo;
    std::string network;
};
std::optional<ServerAddress> serverAddress(const std::string& argument);

// The server network `address` names: connected to (told at once when the server does
// not answer) and read whole, in the store a document opens and tarquela-red adjusts.
std::variant<std::unique_ptr<ServerNetworkStore>, OfficeFailure>
openServerNetwork(const ServerAddress& address);

} // namespace tarquela::office
