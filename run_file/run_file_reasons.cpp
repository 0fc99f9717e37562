#include "run_file_reasons.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace tarquela::reasons {
namespace {

// Causes that the file system reports the same way whatever was being done.
const char* fileSystemCause(int error) {
    switch (error) {
    case ENOSPC:
        return kDiskFull;
#ifdef EDQUOT // Windows tells a quota as a full disk
    case EDQUOT:
        return "se ha agotado su cuota de disco";
#endif
    case EFBIG:
        return "el archivo ha llegado al tamaño máximo que permite el sistema";
    case EROFS:
        return "el disco es de solo lectura";
    default:
        return nullptr;
    }
}

} // namespace

std::string newerFormat(int version, int newest) {
    return "lo guardó una versión más reciente de Tarquela (formato " + std::to_string(version) +
           "; esta versión lee hasta el " + std::to_string(newest) + "): actualice Tarquela";
}

std::string damaged(const std::string& what) {
    return "el archivo está dañado: " + what;
}

std::string readFailure(const SqliteError& error) {
    switch (error.primaryCode()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return kAlreadyOpen;
    case SQLITE_NOTADB:
        return kNotDatabase;
    case SQLITE_CANTOPEN:
        if (error.systemErrno() == ENOENT) {
            return kNoSuchFile;
        }
        if (error.systemErrno() == EACCES || error.systemErrno() == EPERM) {
            return "no tiene permiso para leer el archivo";
        }
        return "no se pudo abrir el archivo";
    case SQLITE_READONLY:
        // A hot journal that a read-only file or folder does not let SQLite roll back.
        return "quedó a medio guardar y, por ser de solo lectura, no se puede recuperar";
    case SQLITE_NOMEM:
        return "no hay memoria suficiente para leerlo";
    case SQLITE_IOERR:
        return kInputOutput;
    default:
        // The file's tables are checked before they are read: whatever else SQLite
        // finds wrong while reading them ("unsupported file format", a malformed
        // page) is the file's.
        return kDamaged;
    }
}

std::string writeFailure(const SqliteError& error) {
    switch (error.primaryCode()) {
    case SQLITE_FULL:
        return kDiskFull;
    case SQLITE_READONLY:
        return kReadOnlyFile;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return kAlreadyOpen;
    case SQLITE_NOTFOUND:
        return kBookDisagrees;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return kDamaged;
    case SQLITE_CANTOPEN:
        // The journal beside the file could not be created.
        if (error.systemErrno() == EACCES || error.systemErrno() == EPERM) {
            return kReadOnlyFolder;
        }
        break;
    default:
        break;
    }
    if (const char* cause = fileSystemCause(error.systemErrno())) {
        return cause;
    }
    return error.primaryCode() == SQLITE_IOERR ? kInputOutput : "no se pudo escribir el archivo";
}

std::string technicalText(const SqliteError& error) {
    return "SQLite " + std::to_string(error.code()) + " (" + sqlite3_errstr(error.code()) +
           "): " + error.what() +
           (error.systemErrno() != 0 ? " [errno " + std::to_string(error.systemErrno()) + ": " +
                                           std::strerror(error.systemErrno()) + "]"
                                     : std::string());
}

std::string systemFailure(int error) {
    if (const char* cause = fileSystemCause(error)) {
        return cause;
    }
    switch (error) {
    case EACCES:
    case EPERM:
        return "no tiene permiso para escribir en la carpeta";
    case ENOENT:
        return "la carpeta no existe";
    case EISDIR:
        return "ya hay una carpeta con ese nombre";
    case EEXIST:
        return kTaken;
    default:
        return "no se pudo escribir el archivo";
    }
}

} // namespace tarquela::reasons
