#pragma once

// What the run-file tests share: a scratch folder on the build tree's disk (real files,
// real fsync), the bytes of a file, and opening a path to its run or its failure.
//
// Reading a file's bytes opens and closes a descriptor, and on POSIX systems that drops
// every lock this process holds on the file: tests read bytes only of files no RunFile
// of theirs has open.

#include "run_file.h"
#include "run_file_reasons.h"

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

namespace tarquela {

// A failure as the surveyor is told it: the file and the reason, without what SQLite or
// the system said, which goes to the details and varies with their versions.
inline StoreFailure told(StoreFailure failure) {
    failure.technical.clear();
    return failure;
}


// A fresh folder for one test, removed (write permission restored first) afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test ? std::string(test->test_suite_name()) + "." + test->name()
                                : std::string("scratch");
        for (char& c : name) {
            c = (c == '/' ? '_' : c);
        }
        path_ = std::filesystem::current_path() / "run_file_scratch" /
                (name + "." + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Nothing for a file that is not there, or not a file.
inline std::string fileBytes(const std::filesystem::path& path) {
    if (!std::filesystem::is_regular_file(path)) {
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The run at `path`; a failure to open fails the test.
inline RunFile::Opened openRun(const std::filesystem::path& path) {
    auto opened = RunFile::open(path);
    if (const auto* failure = std::get_if<StoreFailure>(&opened)) {
        ADD_FAILURE() << "cannot open " << path << ": " << storeFailureReason(*failure);
        return {};
    }
    return std::move(std::get<RunFile::Opened>(opened));
}

// Why `path` does not open; an empty reason when it opened.
inline StoreFailure openFailure(const std::filesystem::path& path) {
    auto opened = RunFile::open(path);
    if (const auto* failure = std::get_if<StoreFailure>(&opened)) {
        return *failure;
    }
    return {};
}

// A new run file at `path` holding `run`, closed again.
inline void createRunFile(const std::filesystem::path& path, const Run& run) {
    auto created = RunFile::create(path, run);
    if (const auto* failure = std::get_if<StoreFailure>(&created)) {
        FAIL() << "cannot create " << path << ": " << storeFailureReason(*failure);
    }
}

// Equal runs (Run ==) whose readings and distances also keep their digits: 1.250 is
// not 1.25 for a file.
inline void expectSameRun(const Run& actual, const Run& expected) {
    EXPECT_EQ(actual, expected);
    ASSERT_EQ(actual.entries.size(), expected.entries.size());
    const auto sameSight = [](const Sight& a, const Sight& b) {
        return a.reading.sameDigits(b.reading) &&
               a.distance.has_value() == b.distance.has_value() &&
               (!a.distance || a.distance->sameDigits(*b.distance));
    };
    for (std::size_t i = 0; i < actual.entries.size(); ++i) {
        EXPECT_TRUE(sameSight(actual.entries[i].back, expected.entries[i].back)) << "entry " << i;
        EXPECT_TRUE(sameSight(actual.entries[i].fore, expected.entries[i].fore)) << "entry " << i;
    }
}

// Runs `body` in a child process, for what changes the process itself (its limits, its
// capabilities, its mounts) or must die with it. The child's test failures are printed
// there and fail the test here; a child that exits with kChildSkipped skips it.
inline constexpr int kChildSkipped = 77;
template <class Body> void inChildProcess(Body body) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        body();
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child process was killed by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == kChildSkipped) {
        GTEST_SKIP() << "not possible here (see the child's output)";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child process failed (see its output above)";
}

// Root reads and writes whatever the permissions say; a surveyor does not. Drops, for
// the rest of this (child) process, the capabilities that override permissions.
inline void actAsOrdinaryUser() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    ASSERT_EQ(::syscall(SYS_capget, &header, data), 0);
    for (const unsigned capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        const unsigned bit = 1u << (capability % 32);
        data[capability / 32].effective &= ~bit;
        data[capability / 32].permitted &= ~bit;
        data[capability / 32].inheritable &= ~bit;
    }
    ASSERT_EQ(::syscall(SYS_capset, &header, data), 0);
}

// `use` given the file at `path` made read-only and opened by an ordinary user, in a
// child process; afterwards not a byte of the file has changed.
template <class Use> void withReadOnlyFile(const std::filesystem::path& path, Use use) {
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    const std::string bytes = fileBytes(path);
    inChildProcess([&] {
        actAsOrdinaryUser();
        RunFile::Opened opened = openRun(path);
        ASSERT_TRUE(opened.file);
        EXPECT_EQ(opened.file->readOnlyKind(), StoreFailureKind::ReadOnly);
        use(opened);
    });
    EXPECT_EQ(fileBytes(path), bytes);
}

// A run with one of everything a file must keep: every kind of entry, readings with
// trailing zeros and many digits, distances, the three sources, texts with accents,
// quotes, blanks and control characters, a 500-character name, corrections, and its
// closing settings.
Run unusualRun();

} // namespace tarquela
