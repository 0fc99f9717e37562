#include "run_keeper.h"

#include "run_file_reasons.h"

#include <ctime>
#include <system_error>

namespace tarquela {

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
    localtime_r(&now, &local);
    // No colon: it is not allowed in a file name on every disk a run may be copied to.
    char text[40] = {};
    std::strftime(text, sizeof text, "Libreta %Y-%m-%d %H-%M", &local);
    return text;
}

std::filesystem::path RunKeeper::freePath() const {
    const std::string stem = name_();
    std::filesystem::path path = folder_ / (stem + kRunFileExtension);
    for (int copy = 2; std::filesystem::exists(std::filesystem::symlink_status(path)); ++copy) {
        path = folder_ / (stem + " (" + std::to_string(copy) + ")" + kRunFileExtension);
    }
    return path;
}

std::optional<StoreFailure> RunKeeper::commit(const Run& before,
                                              const std::vector<RunStep>& steps) {
    if (closed_) {
        return StoreFailure{file_ ? file_->name() : std::string(), reasons::kClosed};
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
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::filesystem::path path = freePath();
    if (error) {
        return StoreFailure{path.filename().string(), reasons::systemFailure(error.value())};
    }
    auto created = RunFile::create(path, after);
    if (auto* failure = std::get_if<StoreFailure>(&created)) {
        return *failure;
    }
    file_ = std::move(std::get<std::unique_ptr<RunFile>>(created));
    return std::nullopt;
}

std::optional<StoreFailure> RunKeeper::saveAs(const std::filesystem::path& path, const Run& run) {
    if (closed_) {
        return StoreFailure{path.filename().string(), reasons::kClosed};
    }
    if (file_) {
        return file_->saveAs(path);
    }
    auto created = RunFile::create(path, run);
    if (auto* failure = std::get_if<StoreFailure>(&created)) {
        return *failure;
    }
    file_ = std::move(std::get<std::unique_ptr<RunFile>>(created));
    return std::nullopt;
}

void RunKeeper::close() {
    closed_ = true;
    file_.reset();
}

} // namespace tarquela
