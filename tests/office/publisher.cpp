// Publishes runs to the office server as a crew, for publish_test.cpp:
//   office_publisher CONNINFO PREFIX COUNT TURNS
// publishes COUNT runs named PREFIX-1… of TURNS turning points each, and prints
// "published" after each; with COUNT 0 it publishes new versions of PREFIX until killed,
// version i rising 0.1 m + i × 0.1 mm (modulo 1,000) at each set-up, so that each of 1,000
// versions in turn gives another height difference.

#include "office_test_server.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    using namespace tarquela::office;
    if (argc != 5) {
        return 2;
    }
    auto opened = OfficeServer::connect(argv[1]);
    if (!std::holds_alternative<std::unique_ptr<OfficeServer>>(opened)) {
        std::fprintf(stderr, "%s\n", std::get<OfficeFailure>(opened).detail.c_str());
        return 1;
    }
    OfficeServer& server = *std::get<std::unique_ptr<OfficeServer>>(opened);
    const std::string prefix = argv[2];
    const int count = std::atoi(argv[3]);
    const int turns = std::atoi(argv[4]);
    for (int i = 1; count == 0 || i <= count; ++i) {
        // Every version different, so that each is stored.
        std::string rise = "0.125";
        if (count == 0) {
            const std::string step = std::to_string(1000 + i % 1000).substr(1);
            rise = "0.1" + step;
        }
        const std::string bytes = runFileBytes(turns, rise, "version " + std::to_string(i));
        const std::string name = count == 0 ? prefix : prefix + "-" + std::to_string(i);
        auto published = server.publishRun(name, bytes);
        if (auto* failure = std::get_if<OfficeFailure>(&published)) {
            std::fprintf(stderr, "%s\n", failureText(*failure).c_str());
            return 1;
        }
        std::printf("published\n");
        std::fflush(stdout);
    }
    return 0;
}
