#pragma once

// What the run file asks of the operating system beyond SQLite, the same on Linux and
// Windows: which file a name stands for, whether a folder takes new files, and names
// in UTF-8 (SQLite's and the surveyor's), which on Windows are not the paths' own
// encoding.

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

namespace tarquela {

// One file on one disk, whatever names it has: a file renamed or replaced under the
// same name is another identity.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    bool operator==(const FileIdentity&) const = default;
};

struct FileStatus {
    bool regular = false; // a plain file, not a folder or a device
    FileIdentity identity;
};

// What is at `path` (following a symbolic link), or the errno of why it cannot be seen.
std::variant<FileStatus, int> fileStatus(const std::filesystem::path& path);

// Whether anything, even a dangling symbolic link, has that name.
bool nameTaken(const std::filesystem::path& path);

// Whether new files (SQLite's journal) can be made in `folder`.
bool folderWritable(const std::filesystem::path& folder);

// `path` in UTF-8, as SQLite's file names and the reasons shown are.
std::string utf8Path(const std::filesystem::path& path);
// A path from a name in UTF-8.
std::filesystem::path pathFromUtf8(const std::string& name);

// The errno that stands for a Windows error code (GetLastError), so that one table of
// reasons serves both systems; elsewhere the code is an errno already.
int errnoFromSystemError(unsigned long error);

} // namespace tarquela
