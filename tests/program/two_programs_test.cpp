// Two Tarquelas given one run file on their command lines. The first takes the file's
// lock as it starts, before its start-up card is shown; the second is refused with the
// file's name (on its standard error as well as in the window) and never writes the
// file. The lock is the operating system's, so this is tried with real processes.

#include "run_builder.h"
#include "run_file_fixture.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace tarquela {
namespace {

using namespace std::chrono_literals;

// A Tarquela started on `file`, its standard error read through a pipe; killed when the
// test is done with it.
class Program {
public:
    Program(const std::filesystem::path& home, const std::filesystem::path& file) {
        int pipeEnds[2];
        EXPECT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
        // Everything the program keeps (the runs it left open, the recent files) goes to
        // a scratch home.
        std::vector<std::string> environment{"HOME=" + home.string(), "QT_QPA_PLATFORM=offscreen",
                                             "XDG_RUNTIME_DIR=" + home.string()};
        std::vector<char*> envp;
        for (std::string& variable : environment) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        std::string program = TARQUELA_PROGRAM;
        std::string path = file.string();
        char* argv[] = {program.data(), path.data(), nullptr};
        EXPECT_EQ(::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        errors_ = pipeEnds[0];
        ::fcntl(errors_, F_SETFL, O_NONBLOCK);
    }
    ~Program() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        ::close(errors_);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    pid_t pid() const { return pid_; }

    // What it has written to its standard error once `text` is among it, or after `wait`.
    std::string errorsOnce(const std::string& text, std::chrono::seconds wait) {
        const auto until = std::chrono::steady_clock::now() + wait;
        while (said_.find(text) == std::string::npos && std::chrono::steady_clock::now() < until) {
            char buffer[512];
            const ssize_t got = ::read(errors_, buffer, sizeof buffer);
            if (got > 0) {
                said_.append(buffer, static_cast<std::size_t>(got));
            } else {
                std::this_thread::sleep_for(50ms);
            }
        }
        return said_;
    }

private:
    pid_t pid_ = 0;
    int errors_ = -1;
    std::string said_;
};

// The process that holds a write lock on the file's lock bytes, as SQLite takes them
// for a connection in exclusive mode (its shared range starts at 1 GiB + 2); 0 if none.
// Asked with F_GETLK, which takes no lock itself.
pid_t lockHolder(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0x40000000 + 2;
    lock.l_len = 510;
    const bool asked = ::fcntl(fd, F_GETLK, &lock) == 0;
    // Closing drops this process's locks on the file, and this process holds none.
    ::close(fd);
    return asked && lock.l_type == F_WRLCK ? lock.l_pid : 0;
}

pid_t lockHolderWithin(const std::filesystem::path& file, std::chrono::seconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    pid_t holder = 0;
    while ((holder = lockHolder(file)) == 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(50ms);
    }
    return holder;
}

TEST(TwoPrograms, TheSecondCommandLineOnAnOpenRunFileIsRefusedWithItsName) {
    ScratchFolder folder;
    const std::filesystem::path home = folder / "home";
    std::filesystem::create_directories(home);
    const std::filesystem::path file = folder / "Obra 12.tarquela";
    createRunFile(file, workedRun());
    const std::string before = fileBytes(file);

    Program first(home, file);
    // The first holds the file from its start, while its card is still shown.
    ASSERT_EQ(lockHolderWithin(file, 60s), first.pid());

    Program second(home, file);
    const std::string refusal = "«Obra 12.tarquela»: ya está abierto en otra ventana de Tarquela";
    EXPECT_NE(second.errorsOnce(refusal, 60s).find(refusal), std::string::npos);
    // The first still holds it; the second has written nothing to it.
    EXPECT_EQ(lockHolder(file), first.pid());
    EXPECT_EQ(fileBytes(file), before);
}

} // namespace
} // namespace tarquela
