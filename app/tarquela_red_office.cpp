#include "tarquela_red_office.h"

#include "file_system.h"
#include "network_lines.h"
#include "server_network.h"

#include <ctime>
#include <iostream>
#include <memory>

namespace tarquela::office {
namespace {

std::variant<std::unique_ptr<OfficeServer>, std::string> connectTo(const ServerAddress& address) {
    auto connected = OfficeServer::connect(address.conninfo);
    if (auto* failure = std::get_if<OfficeFailure>(&connected)) {
        return failureText(*failure);
    }
    return std::move(std::get<std::unique_ptr<OfficeServer>>(connected));
}

std::string localTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

int refused(const std::string& what, const std::string& reason) {
    std::cerr << "tarquela-red: " << what << ": " << reason << "\n";
    return 2;
}

} // namespace

std::optional<std::variant<CommandNetwork, std::string>> serverNetwork(const std::string& argument) {
    const auto address = serverAddress(argument);
    if (!address) {
        return std::nullopt;
    }
    // Opened as the Red window opens it, and its adjustment recorded by the same store.
    auto opened = openServerNetwork(*address);
    if (auto* failure = std::get_if<OfficeFailure>(&opened)) {
        return failureText(*failure);
    }
    std::shared_ptr<ServerNetworkStore> store = std::move(std::get<0>(opened));
    const network::NetworkContent& content = store->network().content;
    const network::AssembledNetwork assembled = network::assembleNetwork(content, store->runs());
    auto adjusted = std::make_shared<network::Network>(assembled.network);
    CommandNetwork command;
    command.network = assembled.network;
    command.notes = network::lineNotes(content, assembled.lines);
    for (const network::LineStatus& line : assembled.lines) {
        command.unreadableLine = command.unreadableLine || line.failure.has_value();
    }
    command.title = address->network;
    command.record = [store, adjusted](const network::ReportSections& sections,
                                       const std::string& report) {
        const auto failure = store->record(*adjusted, sections, report, localTime());
        return failure ? std::optional<std::string>(failureText(*failure)) : std::nullopt;
    };
    return command;
}

namespace {

// Connects to the server `argument` names and moves the network: exit status 0, or 2
// with the reason on stderr.
int moveNetwork(const std::string& argument, const std::string& file,
         const std::function<std::optional<OfficeFailure>(OfficeServer&, const std::string&,
                                                          const std::filesystem::path&)>& how) {
    const auto address = serverAddress(argument);
    if (!address) {
        return refused(argument, "no es una red en un servidor (postgresql://…?network=NOMBRE)");
    }
    auto connected = connectTo(*address);
    if (auto* reason = std::get_if<std::string>(&connected)) {
        return refused(argument, *reason);
    }
    if (auto failure = how(*std::get<0>(connected), address->network, pathFromUtf8(file))) {
        return refused(file, failureText(*failure));
    }
    return 0;
}

} // namespace

int uploadCommand(const std::string& file, const std::string& address) {
    return moveNetwork(address, file, uploadNetwork);
}

int downloadCommand(const std::string& address, const std::string& file) {
    return moveNetwork(address, file, downloadNetwork);
}

} // namespace tarquela::office
