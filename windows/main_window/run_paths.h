#pragma once

// Paths between Qt and the run file library, and the program's own folder of runs.

#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <filesystem>
#include <system_error>

namespace tarquela {

// A path in the file system's own encoding, as the run file library takes it.
inline std::filesystem::path toPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

inline QString toQString(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

// Whether two paths name one file (a link, another spelling); false when either is
// missing.
inline bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

// The program's own folder of runs: where a new run's file is made, and an imported
// run's.
inline QString runFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace tarquela
