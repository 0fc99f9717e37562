// Fuzzes the Leica GSI reader through importFile. The first byte chooses a line
// header put before the rest, so that most inputs reach the reader instead of being
// refused as no known format: none, or a header as GSI-16 (with and without "*") or
// GSI-8 write it, each with a method code or name.

#include "import_check.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::array<std::string, 9> kHeaders = {
        "",
        "*410001+00000000000000BF \r\n",
        "*41....+000000000000BFFB \r\n",
        "*410001+0000000000000aBF \n",
        "410001+000000BF \r\n",
        "41....+0000BFFB \n",
        "*410001+00000000?......2 \r\n",
        "410001+00000000?......4 \r",
        "410001+?......3 \n",
    };
    if (size == 0) {
        return 0;
    }
    tarquela::exchange::checkImportAfter(kHeaders[data[0] % kHeaders.size()], data + 1, size - 1);
    return 0;
}
