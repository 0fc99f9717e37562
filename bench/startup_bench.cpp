// Start-up time: from process start to the first window painted, for Tarquela's
// start-up card and for minimal Qt Widgets programs built the same way. They are
// started in turn, so that all meet the same machine, and the medians and the ratios
// of the card to each floor are printed. Run offscreen:
//
//   QT_QPA_PLATFORM=offscreen startup_bench PROBE FLOOR [FLOOR...]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// Wall time of one run of `program`, in milliseconds; negative if it failed.
double runOnce(const char* program) {
    char* argv[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto stop = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return std::chrono::duration<double, std::milli>(stop - start).count();
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROBE FLOOR [FLOOR...]\n", argv[0]);
        return 2;
    }
    const int runs = 31;
    const int programs = argc - 1;
    std::vector<std::vector<double>> times(static_cast<std::size_t>(programs));
    for (int p = 0; p < programs; ++p) {
        runOnce(argv[p + 1]); // warm the file cache for each
    }
    for (int i = 0; i < runs; ++i) {
        for (int p = 0; p < programs; ++p) {
            const double t = runOnce(argv[p + 1]);
            if (t < 0) {
                std::fprintf(stderr, "%s failed to start or to show its window\n", argv[p + 1]);
                return 1;
            }
            times[static_cast<std::size_t>(p)].push_back(t);
        }
    }
    const double probe = median(times[0]);
    std::printf("%-16s %7.1f ms (median of %d)\n", "tarquela card", probe, runs);
    for (int p = 1; p < programs; ++p) {
        const double floor = median(times[static_cast<std::size_t>(p)]);
        const char* name = std::strrchr(argv[p + 1], '/');
        std::printf("%-16s %7.1f ms, ratio %.2f\n", name ? name + 1 : argv[p + 1], floor,
                    probe / floor);
    }
    return 0;
}
