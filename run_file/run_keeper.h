#pragma once

// Where the window's run is kept: the level book's store while the window shows it.
//
// A run opened from a file is kept in that file. A new run is kept nowhere until its
// first change: that change creates its file in the program's own folder, named by the
// date and time ("Libreta 2026-12-13 22-40.tarquela"), with the change already in it,
// so a run the surveyor only looked at leaves no empty file behind, and a run with one
// reading booked is on the disk before the reading is shown. "Save as" moves the run
// to a file the surveyor names and goes on there.
//
// How data flows: the window hands the keeper to the level book as its store; the book
// calls commit() before it shows each change. The window asks the keeper for the file's
// name and whether it may be written, to show them, and closes it when the window
// closes: afterwards every change is refused, so nothing reaches a file no window
// shows.

#include "run_file.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tarquela {

class RunKeeper final : public RunStore {
public:
    // The name of a new run's file, without folder or extension: "Libreta 2026-12-13 22-40".
    using NameClock = std::function<std::string()>;

    // A new run, to be created in `folder` (made if missing) at its first change.
    static std::unique_ptr<RunKeeper> newRun(std::filesystem::path folder,
                                             NameClock name = newRunName);
    // The run of a file already opened.
    static std::unique_ptr<RunKeeper> of(std::unique_ptr<RunFile> file);

    using RunStore::commit;
    std::optional<StoreFailure> commit(const Run& before,
                                       const std::vector<RunStep>& steps) override;

    // The run, `run` as the book shows it, saved at `path` (never half a file; whatever is
    // there is replaced: the window has asked first), where it goes on.
    std::optional<StoreFailure> saveAs(const std::filesystem::path& path, const Run& run);

    // Lets the file go (it can then be opened elsewhere); every later change is refused.
    void close();

    // The file, once there is one.
    const RunFile* file() const { return file_.get(); }

    // "Libreta 2026-12-13 22-40": the local time, to the minute.
    static std::string newRunName();

private:
    RunKeeper(std::filesystem::path folder, NameClock name, std::unique_ptr<RunFile> file);
    // A file name in the folder that no file has yet.
    std::filesystem::path freePath() const;

    std::filesystem::path folder_;
    NameClock name_;
    std::unique_ptr<RunFile> file_;
    bool closed_ = false;
};

} // namespace tarquela
