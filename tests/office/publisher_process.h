#pragma once

// office_publisher (publisher.cpp) started as a crew: its output, a line "published"
// after each version, read through the FILE returned; its process id in `pid`.

#include <cstdio>
#include <string>
#include <unistd.h>

namespace tarquela::office {

inline FILE* startPublisher(const std::string& conninfo, const std::string& prefix, int count,
                            int turns, pid_t& pid) {
    int pipe_[2];
    if (pipe(pipe_) != 0) {
        return nullptr;
    }
    pid = fork();
    if (pid == 0) {
        dup2(pipe_[1], STDOUT_FILENO);
        close(pipe_[0]);
        close(pipe_[1]);
        const std::string c = std::to_string(count);
        const std::string t = std::to_string(turns);
        execl(OFFICE_PUBLISHER, OFFICE_PUBLISHER, conninfo.c_str(), prefix.c_str(), c.c_str(),
              t.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipe_[1]);
    return fdopen(pipe_[0], "r");
}

} // namespace tarquela::office
