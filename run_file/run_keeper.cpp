#include "run_keeper.h"

#include "file_system.h"
#include "run_file_reasons.h"

#include <ctime>
#include <system_error>

namespace tarquela {
namespace {

bool isWindowsDeviceName(std::string_view word) {
    std::string upper(word);
    for (char& c : upper) {
        c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL" ||
        upper == "CONIN$" || upper == "CONOUT$") {
        return true;
    }
    // COM and LPT with one digit, the superscripts ¹ ² ³ (UTF-8) included.
    if (upper.size() < 4 || (upper.compare(0, 3, "COM") != 0 && upper.compare(0, 3, "LPT") != 0)) {
        return false;
    }
    const std::string_view digit = std::string_view(upper).substr(3);
    return (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9') || digit == "\xc2\xb9" ||
           digit == "\xc2\xb2" || digit == "\xc2\xb3";
}

} // namespace

RunKeeper::RunKeeper(std::filesystem::path folder, NameClock name, std::unique_ptr<RunFile> file)
    : folder_(std::move(folder)), name_(std::move(name)), file_(std::move(file)) {}

std::unique_ptr<RunKeeper> RunKeeper::newRun(std::filesystem::path folder, NameClock name) {
    return std::unique_ptr<RunKeeper>(new RunKeeper(std::move(folder), std::move(name), nullptr));
}

std::unique_ptr<RunKeeper> RunKeeper::of(std::unique_ptr<RunFile> file) {
    return std::unique_ptr<RunKeeper>(new RunKeeper({}, {}, std::move(file)));
}

std::string RunKeeper::newRunName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // No colon: it is not allowed in a file name on every disk a run may be copied to.
    char text[40] = {};
    std::strftime(text, sizeof text, "Libreta %Y-%m-%d %H-%M", &local);
    return text;
}

std::variant<std::unique_ptr<RunKeeper>, StoreFailure>
RunKeeper::createIn(std::filesystem::path folder, const std::string& baseName, const Run& run,
                    std::string_view importedFile, NameClock fallback) {
    std::string stem = fileStemFrom(baseName);
    NameClock name = stem.empty() ? std::move(fallback) : [stem] { return stem; };
    std::unique_ptr<RunKeeper> keeper(new RunKeeper(std::move(folder), std::move(name), nullptr));
    if (auto failure = keeper->createFile(run, importedFile)) {
        return *std::move(failure);
    }
    return keeper;
}

std::string RunKeeper::fileStemFrom(std::string_view name) {
    constexpr std::string_view kRefused = R"(/\:*?"<>|)";
    // A file system allows 255 bytes: room is left for the copy number and the extension,
    // and for the hidden temporary name the file is written under first.
    constexpr std::size_t kMaxBytes = 200;
    std::string stem;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f && kRefused.find(c) == std::string_view::npos) {
            stem += c;
        }
    }
    if (stem.size() > kMaxBytes) {
        std::size_t cut = kMaxBytes;
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xc0) == 0x80) {
            --cut; // not inside a character
        }
        stem.resize(cut);
    }
    const std::size_t first = stem.find_first_not_of(" .");
    const std::size_t last = stem.find_last_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    stem = stem.substr(first, last - first + 1);
    // Windows takes CON, NUL, COM1… as its devices, whatever extension follows and with
    // blanks before it: "nul.gsi.tarquela" would write to nowhere. An underscore after
    // the word makes it a name.
    const std::size_t word = stem.substr(0, stem.find('.')).find_last_not_of(' ') + 1;
    if (isWindowsDeviceName(stem.substr(0, word))) {
        stem.insert(word, "_");
    }
    return stem;
}


std::filesystem::path RunKeeper::freePath(const std::string& stem) const {
    std::filesystem::path path = folder_ / pathFromUtf8(stem + kRunFileExtension);
    for (int copy = 2; nameTaken(path); ++copy) {
        path = folder_ / pathFromUtf8(stem + " (" + std::to_string(copy) + ")" + kRunFileExtension);
    }
    return path;
}

std::optional<StoreFailure> RunKeeper::commit(const Run& before,
                                              const std::vector<RunStep>& steps) {
    if (closed_) {
        return StoreFailure{StoreFailureKind::Closed, file_ ? file_->name() : std::string()};
    }
    if (file_) {
        return file_->commit(before, steps);
    }
    // The first change of a new run: its file is created holding the run as the change
    // leaves it, in one step, or not at all.
    Run after = before;
    for (const RunStep& step : steps) {
        applyTo(after, step.change);
        if (step.correction) {
            after.corrections.push_back(*step.correction);
        }
    }
    return createFile(after, {});
}

std::optional<StoreFailure> RunKeeper::createFile(const Run& run, std::string_view importedFile) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::string stem = name_();
    // A name found free may be taken before the file is in place (another Tarquela
    // importing the same file): then the next one.
    for (int attempt = 0;; ++attempt) {
        const std::filesystem::path path = freePath(stem);
        if (error) {
            return StoreFailure{reasons::systemFailureKind(error.value()), utf8Path(path.filename()),
                                error.message()};
        }
        auto created = RunFile::createNew(path, run, importedFile);
        const auto* failure = std::get_if<StoreFailure>(&created);
        if (!failure || !isTaken(failure->kind) || attempt == 10) {
            return adopt(std::move(created));
        }
    }
}

std::optional<StoreFailure>
RunKeeper::adopt(std::variant<std::unique_ptr<RunFile>, StoreFailure> created) {
    if (auto* failure = std::get_if<StoreFailure>(&created)) {
        return *failure;
    }
    file_ = std::move(std::get<std::unique_ptr<RunFile>>(created));
    return std::nullopt;
}

std::optional<StoreFailure> RunKeeper::saveAs(const std::filesystem::path& path, const Run& run) {
    if (closed_) {
        return StoreFailure{StoreFailureKind::Closed, utf8Path(path.filename())};
    }
    if (file_) {
        return file_->saveAs(path);
    }
    return adopt(RunFile::create(path, run));
}

void RunKeeper::close() {
    closed_ = true;
    file_.reset();
}

} // namespace tarquela
