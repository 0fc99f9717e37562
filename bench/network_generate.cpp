// Writes a made-up levelling network as GNU Gama XML, for tarquela-red and for
// importing in the Red window, or as a network file when FILE ends in .tarquelared:
//   network_generate planar|random MARKS FILE [SEED]
// (network_generator.h says what the networks are like).

#include "gama_xml.h"
#include "network_file.h"
#include "network_generator.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    using namespace tarquela::network;
    const std::string kind = argc >= 4 ? argv[1] : "";
    if ((kind != "planar" && kind != "random") || argc > 5) {
        std::fprintf(stderr, "usage: network_generate planar|random MARKS FILE [SEED]\n");
        return 2;
    }
    const auto marks = static_cast<std::size_t>(std::stoull(argv[2]));
    const auto seed = argc == 5 ? static_cast<unsigned>(std::stoul(argv[4])) : 1u;
    const Network network = kind == "planar" ? bench::nearPlanarNetwork(marks, seed)
                                             : bench::randomNetwork(marks, seed);
    const std::string path = argv[3];
    if (path.ends_with(kNetworkFileExtension)) {
        std::remove(path.c_str());
        NetworkContent content;
        content.network = network;
        auto created = NetworkFile::create(path, content);
        if (const auto* failure = std::get_if<tarquela::StoreFailure>(&created)) {
            std::fprintf(stderr, "%s\n", tarquela::storeFailureReason(*failure).c_str());
            return 1;
        }
        return 0;
    }
    std::ofstream file(path, std::ios::binary);
    file << writeGamaXml(network);
    return file ? 0 : 1;
}
