#pragma once

// A home folder of its own for a process that opens Tarquela's windows in a test or a
// benchmark: the runs' folder, the settings with the recent runs and the record of open
// runs land there (with Qt's test paths, under .qttest), never in the user's, and two
// such processes running side by side never see each other's runs. Removed at the end.
//
// Made before the QApplication, which reads the home folder as it starts. Fonts keep
// the user's cache, so that no process builds it again.

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace tarquela {

class PrivateHome {
public:
    // In `parent`: a folder on the disk the files would be on, where fsync costs what it
    // costs the surveyor (the system's temporary folder may be kept in memory).
    explicit PrivateHome(
        const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        std::string pattern = (parent / "tarquela-home-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path_ = pattern;
        const char* home = std::getenv("HOME");
        if (home && !std::getenv("XDG_CACHE_HOME")) {
            ::setenv("XDG_CACHE_HOME", (std::filesystem::path(home) / ".cache").c_str(), 1);
        }
        ::setenv("HOME", path_.c_str(), 1);
        QStandardPaths::setTestModeEnabled(true);
    }
    ~PrivateHome() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Tarquela as on its first start: no runs in its folder, nothing recent, no run left
// open. Each window test starts so.
struct FirstStart {
    FirstStart() {
        std::filesystem::remove_all(runFolder());
        QSettings(QSettings::UserScope, QCoreApplication::applicationName()).clear();
    }
    // Where a new run's file is made.
    static std::filesystem::path runFolder() {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    }
};

} // namespace tarquela
