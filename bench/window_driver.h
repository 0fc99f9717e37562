#pragma once

// Types entries into the real main window, through its boxes and its add command, the
// way the window's own keys do, on a run opened from its file: every command is
// committed to the disk before the window shows it.

#include "book_driver.h"
#include "main_window/main_window.h"
#include "run_file.h"

#include <QApplication>
#include <QLineEdit>
#include <QString>

#include <filesystem>
#include <stdexcept>
#include <variant>

namespace tarquela::bench {

inline void type(MainWindow& window, const char* box, const std::string& text) {
    window.findChild<QLineEdit*>(box)->setText(QString::fromStdString(text));
}

inline void addTurningPoint(MainWindow& window, int i) {
    type(window, "TPunto", "C" + std::to_string(i));
    type(window, "TVAT", reading(i, 1));
    type(window, "VAD", reading(i, 2));
    window.addEntry();
}

inline void addIntermediateSight(MainWindow& window, int i) {
    type(window, "TXTPUNTO", "P" + std::to_string(i));
    type(window, "TXTVI", reading(i, 3));
    window.addEntry();
}

// Where the window benchmarks keep their run files: under the working folder (run them
// from the build folder, on the disk a surveyor's runs would be on; the system's
// temporary folder may be kept in memory, where a durable commit costs nothing).
inline std::filesystem::path benchFolder() {
    const auto folder = std::filesystem::current_path() / "window_bench_files";
    std::filesystem::create_directories(folder);
    return folder;
}

inline std::filesystem::path runFilePath(int records) {
    return benchFolder() / ("libreta " + std::to_string(records) + ".tarquela");
}

// A new run file of the bench mark and `records` records in all (three intermediate
// sights from every set-up between turning points), as booking them would leave it.
inline std::filesystem::path runFile(int records) {
    const auto path = runFilePath(records);
    auto created = RunFile::create(path, benchmarkRun(records));
    if (auto* failure = std::get_if<StoreFailure>(&created)) {
        throw std::runtime_error(storeFailureReason(*failure));
    }
    return path;
}

// The window showing the run file at `path`, opened as the surveyor opens it.
inline void openInWindow(MainWindow& window, const std::filesystem::path& path) {
    if (!window.openRunFile(QString::fromStdString(path.string()))) {
        throw std::runtime_error("the window did not open the run file");
    }
}

// The window showing a new run file of `records` records.
inline void fillWindow(MainWindow& window, int records) {
    openInWindow(window, runFile(records));
}

} // namespace tarquela::bench
