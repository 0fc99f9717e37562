#pragma once

// Where the window's run is kept: the level book's store while the window shows it.
//
// A run opened from a file is kept in that file. A new run is kept nowhere until its
// first change: that change creates its file in the program's own folder, named by the
// date and time ("Libreta 2026-12-13 22-40.tarquela"), with the change already in it,
// so a run the surveyor only looked at leaves no empty file behind, and a run with one
// reading booked is on the disk before the reading is shown. A run imported from a
// digital level's file is kept at once, with that file, in a folder under the imported
// file's name. "Save as" moves the run to a file the surveyor names and goes on there.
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
#include <string_view>
#include <variant>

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
    // An imported run, kept now in a new file in `folder` (made if missing) with the
    // imported file's bytes: "<baseName>.tarquela", or "<baseName> (2).tarquela"… where
    // that is taken (no file is ever replaced). The base name comes from outside: what
    // could make it a path, or a name some disk refuses, is left out (fileStemFrom);
    // when nothing is left, the run takes a new run's name.
    static std::variant<std::unique_ptr<RunKeeper>, StoreFailure>
    createIn(std::filesystem::path folder, const std::string& baseName, const Run& run,
             std::string_view importedFile, NameClock fallback = newRunName);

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

    // `name` as the stem of a file name on any disk a run may be copied to: without
    // folder separators, the characters Windows refuses (: * ? " < > |) and control
    // characters, without blanks at either end or dots at its start (a hidden file),
    // and cut to 200 bytes (whole UTF-8 characters); a name Windows keeps for a device
    // (CON, NUL, COM1…, before any dot) takes an underscore ("NUL_"). Empty when nothing
    // is left.
    static std::string fileStemFrom(std::string_view name);

private:
    RunKeeper(std::filesystem::path folder, NameClock name, std::unique_ptr<RunFile> file);
    // A file name in the folder, from `stem`, that no file has yet.
    std::filesystem::path freePath(const std::string& stem) const;
    // The run's file, new in the folder under a free name, holding `run`.
    std::optional<StoreFailure> createFile(const Run& run, std::string_view importedFile);
    // Goes on in the file just created, or says why there is none.
    std::optional<StoreFailure> adopt(std::variant<std::unique_ptr<RunFile>, StoreFailure> created);

    std::filesystem::path folder_;
    NameClock name_;
    std::unique_ptr<RunFile> file_;
    bool closed_ = false;
};

} // namespace tarquela
