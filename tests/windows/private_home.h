#pragma once

// A home folder of its own for a process that opens Tarquela's windows in a test or a
// benchmark: the runs' folder, the settings with the recent runs and the record of open
// runs land there (with Qt's test paths, under .qttest), never in the user's, and two
// such processes running side by side never see each other's runs. Removed at the end.
//
// Made before the QApplication, which reads the home folder as it starts. Fonts keep
// the user's cache, so that no process builds it again.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>

namespace tarquela {

class PrivateHome {
public:
    // In `parent`: a folder on the disk the files would be on, where fsync costs what it
    // costs the surveyor (the system's temporary folder may be kept in memory). Qt's
    // own calls, so that the tests build for Windows too (where QStandardPaths reads the
    // known folders, not HOME, and its test paths keep the runs apart).
    explicit PrivateHome(
        const std::filesystem::path& parent = std::filesystem::temp_directory_path())
        : folder_(QString::fromStdU16String((parent / "tarquela-home-XXXXXX").u16string())) {
        if (!folder_.isValid()) {
            std::abort();
        }
        path_ = std::filesystem::path(folder_.path().toStdU16String());
        if (qEnvironmentVariableIsSet("HOME") && !qEnvironmentVariableIsSet("XDG_CACHE_HOME")) {
            qputenv("XDG_CACHE_HOME",
                    QFile::encodeName(QDir(qEnvironmentVariable("HOME")).filePath(".cache")));
        }
        qputenv("HOME", QFile::encodeName(folder_.path()));
        QStandardPaths::setTestModeEnabled(true);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    QTemporaryDir folder_; // removed with everything in it when the process is done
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
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            .toStdU16String(); // not through Windows' ANSI code page
    }
};

} // namespace tarquela
