#pragma once

// A whole new file put where another may be, so that the destination is at every
// moment either the old file or the complete new one: it is written beside the
// destination under a temporary name, synchronised to the disk, renamed over the
// destination (one step in the same folder) and the folder synchronised, so that
// neither a failure nor a power cut leaves half a file under the surveyor's name.
// Failures throw std::system_error with the errno of the call that failed.

#include <filesystem>

namespace tarquela {

class ReplacementFile {
public:
    // Reserves a hidden, empty temporary file in the destination's folder.
    explicit ReplacementFile(std::filesystem::path destination);
    // Removes the temporary file unless it was put in place.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Where to write the new file's contents, which must be closed before putInPlace.
    const std::filesystem::path& path() const { return temporary_; }
    const std::filesystem::path& destination() const { return destination_; }

    // What a file already at the destination comes to.
    enum class Existing {
        Replace, // the new file takes its place
        Keep,    // it stays, and putInPlace throws with EEXIST
    };
    void putInPlace(Existing existing = Existing::Replace);

private:
    std::filesystem::path destination_;
    std::filesystem::path temporary_;
    bool placed_ = false;
};

} // namespace tarquela
