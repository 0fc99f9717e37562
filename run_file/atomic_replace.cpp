#include "atomic_replace.h"

#include "file_system.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

namespace tarquela {

#ifdef _WIN32

// Windows has no folder to synchronise: MOVEFILE_WRITE_THROUGH returns only once the
// rename is on the disk, and FlushFileBuffers does for the contents what fsync does.
namespace {

[[noreturn]] void throwLastError(const char* what) {
    throw std::system_error(errnoFromSystemError(::GetLastError()), std::generic_category(),
                            what);
}

void synchronise(const std::filesystem::path& path) {
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        throwLastError("CreateFileW");
    }
    const bool flushed = ::FlushFileBuffers(file) != 0;
    const DWORD error = ::GetLastError();
    ::CloseHandle(file);
    if (!flushed) {
        ::SetLastError(error);
        throwLastError("FlushFileBuffers");
    }
}

} // namespace

ReplacementFile::ReplacementFile(std::filesystem::path destination)
    : destination_(std::move(destination)) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0;; ++attempt) {
        temporary_ = destination_.parent_path() /
                     pathFromUtf8("." + utf8Path(destination_.filename()) + "." +
                                  std::to_string(::GetCurrentProcessId()) + "." +
                                  std::to_string(counter++) + ".tmp");
        const HANDLE file = ::CreateFileW(temporary_.c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                          nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            ::CloseHandle(file);
            return;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS || attempt == 100) {
            throwLastError("CreateFileW");
        }
    }
}

ReplacementFile::~ReplacementFile() {
    if (!placed_) {
        ::DeleteFileW(temporary_.c_str());
    }
}

void ReplacementFile::putInPlace(Existing existing) {
    synchronise(temporary_);
    // Without MOVEFILE_REPLACE_EXISTING the rename fails where the name is taken, in one
    // step; with it, a file still open elsewhere is not replaced either.
    const DWORD flags = MOVEFILE_WRITE_THROUGH |
                        (existing == Existing::Replace ? MOVEFILE_REPLACE_EXISTING : 0);
    if (!::MoveFileExW(temporary_.c_str(), destination_.c_str(), flags)) {
        throwLastError("MoveFileExW");
    }
    placed_ = true;
}

#else

namespace {

[[noreturn]] void throwErrno(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// Writes what the file system holds of `path` (a file or a folder) to the disk.
void synchronise(const std::filesystem::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        throwErrno("open");
    }
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0) {
        errno = error;
        throwErrno("fsync");
    }
}

// Renames `from` to `to` unless `to` exists, in one step: a file that appears there
// after the caller looked is never replaced.
void renameUnlessTaken(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        throwErrno("renameat2");
    }
    // A file system that cannot rename so (some network shares) can still link a new
    // name to the file, which fails just as well where the name is taken.
    if (::link(from.c_str(), to.c_str()) != 0) {
        throwErrno("link");
    }
    ::unlink(from.c_str());
}

} // namespace

ReplacementFile::ReplacementFile(std::filesystem::path destination)
    : destination_(std::move(destination)) {
    // Created as any new file of the user is (0666 less the umask), or with the
    // permissions of the file it replaces.
    struct stat existing {};
    const bool replaces = ::stat(destination_.c_str(), &existing) == 0;
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0;; ++attempt) {
        temporary_ = destination_.parent_path() /
                     ("." + destination_.filename().string() + "." + std::to_string(::getpid()) +
                      "." + std::to_string(counter++) + ".tmp");
        const int fd = ::open(temporary_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (replaces) {
                ::fchmod(fd, existing.st_mode & 07777);
            }
            ::close(fd);
            return;
        }
        if (errno != EEXIST || attempt == 100) {
            throwErrno("open");
        }
    }
}

ReplacementFile::~ReplacementFile() {
    if (!placed_) {
        ::unlink(temporary_.c_str());
    }
}

void ReplacementFile::putInPlace(Existing existing) {
    synchronise(temporary_, O_RDWR);
    if (existing == Existing::Keep) {
        renameUnlessTaken(temporary_, destination_);
    } else if (::rename(temporary_.c_str(), destination_.c_str()) != 0) {
        throwErrno("rename");
    }
    placed_ = true;
    synchronise(destination_.parent_path(), O_RDONLY | O_DIRECTORY);
}

#endif

} // namespace tarquela
