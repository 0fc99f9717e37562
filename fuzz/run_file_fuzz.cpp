// Opens a run file made of the input's bytes: it is refused, or it gives a sound run
// whose results stay exact; it never crashes, and it never changes the file. The one
// write allowed is the migration of a file of an older format, after which the file
// must open again to the same run. Seeds: fuzz/run.sh writes the fixtures of every
// format with small pages into the corpus.

#include "fuzz_check.h"
#include "reduction.h"
#include "run_file.h"
#include "run_schema.h"
#include "sqlite_database.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <variant>

namespace {

using namespace tarquela;

const std::filesystem::path& scratchFile() {
    static const std::filesystem::path path = [] {
        const auto folder = std::filesystem::temp_directory_path() /
                            ("run_file_fuzz." + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return folder / "fuzz.tarquela";
    }();
    return path;
}

std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The format the header says the file is in (SQLite's user version).
std::int64_t formatOf(const std::string& bytes) {
    if (bytes.size() < 64) {
        return -1;
    }
    std::int64_t version = 0;
    for (std::size_t i = 60; i < 64; ++i) {
        version = version << 8 | static_cast<unsigned char>(bytes[i]);
    }
    return version;
}

// The run the file opens to, checked sound; nothing when it is refused.
std::optional<Run> openedRun(const std::filesystem::path& path) {
    auto opened = RunFile::open(path);
    auto* run = std::get_if<RunFile::Opened>(&opened);
    if (!run) {
        FUZZ_REQUIRE(!std::get<StoreFailure>(opened).file.empty(), "a refusal names the file");
        return std::nullopt;
    }
    FUZZ_REQUIRE(!checkRun(run->run), "an opened run is a levelling run");
    // The imported file's bytes are read only when asked for: whatever they are, they
    // come back or SQLite says why.
    try {
        (void)run->file->importedFile();
    } catch (const SqliteError&) {
    }
    try {
        Reduction reduction(run->run);
    } catch (const DecimalRangeError&) {
        FUZZ_REQUIRE(false, "an opened run reduces exactly");
    }
    return std::move(run->run);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& path = scratchFile();
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << input;

    const std::optional<Run> run = openedRun(path);
    const std::string after = bytesOf(path);
    if (run) {
        // A file opened for writing may be written to at once: migrated from an older
        // format, or its header's page count put right by SQLite as a write transaction
        // begins (a count left stale by another program). It must open again to the
        // same run.
        const std::optional<Run> again = openedRun(path);
        FUZZ_REQUIRE(again && *again == *run, "an opened file opens again to the same run");
        FUZZ_REQUIRE(formatOf(input) < kRunFileVersion || formatOf(after) == formatOf(input),
                     "a file of this format stays in it");
    } else {
        FUZZ_REQUIRE(after == input, "a refused file is not written to");
    }
    FUZZ_REQUIRE(!std::filesystem::exists(path.string() + "-journal"), "no journal is left");
    return 0;
}
