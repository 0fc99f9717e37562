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
        return kNotRunFile;
    case SQLITE_CANTOPEN:
        if (error.systemErrno() == ENOENT) {
            return kNoSuchFile;
        }
        if (error.systemErrno() == EACCES || error.systemErrno() == EPERM) {
            return "no tiene permiso para leer el archivo";
        }
        return std::string("no se pudo abrir: ") + error.what();
    case SQLITE_READONLY:
        // A hot journal that a read-only file or folder does not let SQLite roll back.
        return "quedó a medio guardar y, por ser de solo lectura, no se puede recuperar";
    case SQLITE_NOMEM:
        return "no hay memoria suficiente para leerlo";
    case SQLITE_IOERR:
        return std::string("no se pudo leer: ") + error.what();
    default:
        // The file's tables are checked before they are read: whatever else SQLite
        // finds wrong while reading them ("unsupported file format", a malformed
        // page) is the file's.
        return damaged(error.what());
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
        return damaged(error.what());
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
    return std::string("no se pudo escribir: ") + error.what();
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
        return std::string("no se pudo escribir: ") + std::strerror(error);
    }
}

} // namespace tarquela::reasons
