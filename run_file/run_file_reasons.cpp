#include "run_file_reasons.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace tarquela::reasons {
namespace {

using Kind = StoreFailureKind;

// Causes that the file system reports the same way whatever was being done.
std::optional<Kind> fileSystemKind(int error) {
    switch (error) {
    case ENOSPC:
        return Kind::DiskFull;
#ifdef EDQUOT // Windows tells a quota as a full disk
    case EDQUOT:
        return Kind::QuotaFull;
#endif
    case EFBIG:
        return Kind::FileTooLarge;
    case EROFS:
        return Kind::ReadOnlyDisk;
    default:
        return std::nullopt;
    }
}

} // namespace

StoreFailureKind readFailureKind(const SqliteError& error) {
    switch (error.primaryCode()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Kind::AlreadyOpen;
    case SQLITE_NOTADB:
        return Kind::NotADatabase;
    case SQLITE_CANTOPEN:
        if (error.systemErrno() == ENOENT) {
            return Kind::Missing;
        }
        if (error.systemErrno() == EACCES || error.systemErrno() == EPERM) {
            return Kind::NoReadPermission;
        }
        return Kind::CannotOpen;
    case SQLITE_READONLY:
        // A hot journal that a read-only file or folder does not let SQLite roll back.
        return Kind::HalfSavedReadOnly;
    case SQLITE_NOMEM:
        return Kind::NoMemory;
    case SQLITE_IOERR:
        return Kind::InputOutput;
    default:
        // The file's tables are checked before they are read: whatever else SQLite
        // finds wrong while reading them ("unsupported file format", a malformed
        // page) is the file's.
        return Kind::Damaged;
    }
}

StoreFailureKind writeFailureKind(const SqliteError& error) {
    switch (error.primaryCode()) {
    case SQLITE_FULL:
        return Kind::DiskFull;
    case SQLITE_READONLY:
        return Kind::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Kind::AlreadyOpen;
    case SQLITE_NOTFOUND:
        return Kind::BookDisagrees;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Kind::Damaged;
    case SQLITE_CANTOPEN:
        // The journal beside the file could not be created.
        if (error.systemErrno() == EACCES || error.systemErrno() == EPERM) {
            return Kind::ReadOnlyFolder;
        }
        break;
    default:
        break;
    }
    if (const auto kind = fileSystemKind(error.systemErrno())) {
        return *kind;
    }
    return error.primaryCode() == SQLITE_IOERR ? Kind::InputOutput : Kind::Other;
}

StoreFailureKind systemFailureKind(int error) {
    if (const auto kind = fileSystemKind(error)) {
        return *kind;
    }
    switch (error) {
    case EACCES:
    case EPERM:
        return Kind::NoWritePermission;
    case ENOENT:
        return Kind::MissingFolder;
    case EISDIR:
        return Kind::TakenByFolder;
    case EEXIST:
        return Kind::Taken;
    default:
        return Kind::Other;
    }
}

std::string technicalText(const SqliteError& error) {
    return "SQLite " + std::to_string(error.code()) + " (" + sqlite3_errstr(error.code()) +
           "): " + error.what() +
           (error.systemErrno() != 0 ? " [errno " + std::to_string(error.systemErrno()) + ": " +
                                           std::strerror(error.systemErrno()) + "]"
                                     : std::string());
}

} // namespace tarquela::reasons
