// tarquela-nivel-simulado: a digital level on a serial line, for the tests and for a
// surveyor without an instrument at hand. It opens a pseudo-terminal (or, with --puerto,
// a port it is given), prints the name Tarquela is to open, and then
//   - streams the levelling line of a GSI file (--gsi), one block every --ritmo
//     milliseconds, as a level recording to its serial line sends each block as the
//     observer measures; the stream starts once the port is opened on the other side;
//   - answers GSI Online requests (--en-linea): GET/M/WI32/WI330 is answered, after
//     --ritmo milliseconds, with the distance (word 32) and the staff reading (word 330)
//     of the file's next reading, as a level measuring on request does; other commands
//     with an error ("@E" and a number), as GSI Online answers what it cannot do.
// Faults, each at a block of the stream (counted from 1):
//   --ruido N        a burst of noise on a line of its own after block N;
//   --cortar N       the first half of block N and a line end (a loose contact), then
//                    the block again whole, as the observer sends it again;
//   --desconectar N  the line goes in the middle of block N: the pseudo-terminal is
//                    closed, and after --pausa milliseconds a new one is opened under the
//                    same --enlace name, where block N is sent whole and the line goes on;
//                    the line goes only once the other side has read what came before.
// --enlace PATH makes PATH a symbolic link to the pseudo-terminal, so that the port has
// one name across a disconnection (as a USB adapter plugged in again has); while the line
// is down there is no PATH, as there is no device of a pulled adapter.
//
// Written from GSI's published word rules (tests/exchange/fixtures/README.md) and the
// GSI Online manual (GSI ONLINE for Leica TPS and DNA, May 2008): requests end in CR LF,
// answers are GSI words ended by CR LF.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

volatile sig_atomic_t stopping = 0;

void stop(int) {
    stopping = 1;
}

struct Options {
    std::string gsi;
    bool online = false;
    int paceMs = 500;
    std::string port;
    std::string link;
    int noiseAfter = 0;
    int cutAt = 0;
    int disconnectAt = 0;
    int pauseMs = 1500;
};

void usage() {
    std::cerr << "uso: tarquela-nivel-simulado [--gsi ARCHIVO] [--en-linea] [--ritmo MS]\n"
                 "       [--puerto RUTA | --enlace RUTA] [--ruido N] [--cortar N]\n"
                 "       [--desconectar N] [--pausa MS]\n";
}

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) {
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        const auto number = [&](int& into) {
            const auto text = value();
            if (!text) {
                return false;
            }
            char* end = nullptr;
            const long parsed = std::strtol(text->c_str(), &end, 10);
            if (*end != '\0' || parsed < 0 || parsed > 1000000) {
                return false;
            }
            into = static_cast<int>(parsed);
            return true;
        };
        bool ok = true;
        if (arg == "--gsi") {
            const auto text = value();
            ok = text.has_value();
            options.gsi = text.value_or("");
        } else if (arg == "--en-linea") {
            options.online = true;
        } else if (arg == "--ritmo") {
            ok = number(options.paceMs);
        } else if (arg == "--puerto") {
            const auto text = value();
            ok = text.has_value();
            options.port = text.value_or("");
        } else if (arg == "--enlace") {
            const auto text = value();
            ok = text.has_value();
            options.link = text.value_or("");
        } else if (arg == "--ruido") {
            ok = number(options.noiseAfter);
        } else if (arg == "--cortar") {
            ok = number(options.cutAt);
        } else if (arg == "--desconectar") {
            ok = number(options.disconnectAt);
        } else if (arg == "--pausa") {
            ok = number(options.pauseMs);
        } else {
            ok = false;
        }
        if (!ok) {
            usage();
            return std::nullopt;
        }
    }
    return options;
}

// The file's records, one a line, without line ends, blanks at the ends or the end-of-file
// character.
std::vector<std::string> blocksOf(const std::string& text) {
    std::vector<std::string> blocks;
    std::string line;
    std::istringstream lines(text);
    while (std::getline(lines, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\x1a')) {
            line.pop_back();
        }
        if (!line.empty()) {
            blocks.push_back(line);
        }
    }
    return blocks;
}

// A reading block as GSI Online answers GET/M/WI32/WI330: its distance word and its
// staff reading as word 330, the same widths and units; nothing for a block without a
// reading.
std::optional<std::string> onlineAnswer(const std::string& block) {
    std::string star = block.starts_with('*') ? "*" : "";
    std::istringstream words(block.substr(star.size()));
    std::string word;
    std::string distance;
    std::string reading;
    while (words >> word) {
        if (word.starts_with("32")) {
            distance = word;
        } else if (word.size() > 3 && word.starts_with("33") && word[2] >= '1' && word[2] <= '6') {
            reading = "330" + word.substr(3);
        }
    }
    if (reading.empty()) {
        return std::nullopt;
    }
    return star + (distance.empty() ? "" : distance + " ") + reading + " ";
}

class Port {
public:
    explicit Port(const Options& options) : options_(options) {}
    ~Port() { close(); }

    bool open() {
        if (!options_.port.empty()) {
            fd_ = ::open(options_.port.c_str(), O_RDWR | O_NOCTTY);
            if (fd_ < 0) {
                std::cerr << "tarquela-nivel-simulado: " << options_.port << ": "
                          << std::strerror(errno) << "\n";
                return false;
            }
            raw(fd_);
            name_ = options_.port;
            return true;
        }
        int follower = -1;
        char name[256] = {};
        if (openpty(&fd_, &follower, name, nullptr, nullptr) != 0) {
            std::cerr << "tarquela-nivel-simulado: openpty: " << std::strerror(errno) << "\n";
            return false;
        }
        raw(follower);
        // Only the other side holds the follower open: the leader then sees it opened.
        ::close(follower);
        name_ = name;
        if (!options_.link.empty()) {
            std::error_code ignored;
            std::filesystem::remove(options_.link, ignored);
            std::filesystem::create_symlink(name_, options_.link, ignored);
        }
        return true;
    }

    // The line goes, and with it the port's name, as a USB adapter's device goes when it
    // is pulled out: nobody opens, meanwhile, another pseudo-terminal given the same number.
    void close() {
        if (!options_.link.empty()) {
            std::error_code ignored;
            std::filesystem::remove(options_.link, ignored);
        }
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

    const std::string& name() const { return name_; }
    std::string shownName() const { return options_.link.empty() ? name_ : options_.link; }

    // Whether the other side has the port open (a pseudo-terminal's leader hangs up while
    // nobody holds its follower).
    bool opened() const {
        if (!options_.port.empty()) {
            return true;
        }
        pollfd poller{fd_, POLLOUT, 0};
        ::poll(&poller, 1, 0);
        return (poller.revents & POLLHUP) == 0;
    }

    bool waitUntilOpened() const {
        while (!stopping && !opened()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return !stopping;
    }

    // Waits until the other side has read everything sent so far (at most `waitMs`). The
    // stream's pace is a test's, much faster than an observer's; a line cut while blocks
    // it sent still wait unread would drop them with the line, which a level whose blocks
    // come seconds apart never does. Another descriptor of the follower, opened for the
    // moment, tells how much waits in its input; closing it hangs nothing up, as the other
    // side still holds it.
    void waitUntilTaken(int waitMs) const {
        if (!options_.port.empty()) {
            return;
        }
        const int follower = ::open(name_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (follower < 0) {
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        int waiting = 0;
        while (!stopping && std::chrono::steady_clock::now() < deadline &&
               ::ioctl(follower, FIONREAD, &waiting) == 0 && waiting > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::close(follower);
    }

    void send(std::string_view bytes) const {
        while (!bytes.empty() && fd_ >= 0) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR || errno == EAGAIN) {
                    continue;
                }
                return;
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    // The next line the other side sent within `waitMs`, without its end.
    std::optional<std::string> receive(int waitMs) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        for (;;) {
            const std::size_t end = pending_.find_first_of("\r\n");
            if (end != std::string::npos) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                if (!line.empty()) {
                    return line;
                }
                continue;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (stopping || left.count() <= 0) {
                return std::nullopt;
            }
            pollfd poller{fd_, POLLIN, 0};
            if (::poll(&poller, 1, static_cast<int>(std::min<long>(left.count(), 50))) > 0 &&
                (poller.revents & POLLIN)) {
                char buffer[256];
                const ssize_t got = ::read(fd_, buffer, sizeof buffer);
                if (got > 0) {
                    pending_.append(buffer, static_cast<std::size_t>(got));
                }
            } else if (poller.revents & POLLHUP) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
    }

private:
    static void raw(int fd) {
        termios settings{};
        if (tcgetattr(fd, &settings) == 0) {
            cfmakeraw(&settings);
            cfsetispeed(&settings, B9600);
            cfsetospeed(&settings, B9600);
            tcsetattr(fd, TCSANOW, &settings);
        }
    }

    const Options& options_;
    int fd_ = -1;
    std::string name_;
    std::string pending_;
};

void pause(int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!stopping && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool stream(Port& port, const Options& options, const std::vector<std::string>& blocks) {
    if (!port.waitUntilOpened()) {
        return false;
    }
    for (std::size_t i = 0; i < blocks.size() && !stopping; ++i) {
        const int number = static_cast<int>(i) + 1;
        pause(options.paceMs);
        const std::string& block = blocks[i];
        if (number == options.disconnectAt) {
            port.send(block.substr(0, block.size() / 2));
            pause(50);
            port.waitUntilTaken(60000);
            port.close();
            pause(options.pauseMs);
            if (!port.open()) {
                return false;
            }
            std::cerr << "tarquela-nivel-simulado: otra vez en " << port.name() << "\n";
            if (!port.waitUntilOpened()) {
                return false;
            }
        } else if (number == options.cutAt) {
            port.send(block.substr(0, block.size() / 2) + "\r\n");
            pause(options.paceMs);
        }
        port.send(block + "\r\n");
        if (number == options.noiseAfter) {
            port.send(std::string("\x07\xfe\x13#~%", 6) + "\r\n");
        }
    }
    return true;
}

void answer(Port& port, const Options& options, const std::vector<std::string>& blocks) {
    std::vector<std::string> answers;
    for (const std::string& block : blocks) {
        if (auto text = onlineAnswer(block)) {
            answers.push_back(*text);
        }
    }
    std::size_t next = 0;
    while (!stopping) {
        const auto request = port.receive(200);
        if (!request) {
            continue;
        }
        if (*request == "GET/M/WI32/WI330") {
            pause(options.paceMs); // the level measures
            if (answers.empty()) {
                // Without a file: 15.000 m to a staff read at 1.432 m (GSI-8, mm).
                port.send("32...0+00015000 330.00+00001432 \r\n");
            } else {
                port.send(answers[next % answers.size()] + "\r\n");
                ++next;
            }
        } else {
            // A command this level does not carry out.
            port.send("@E100\r\n");
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const auto options = parse(argc, argv);
    if (!options) {
        return 2;
    }
    // Started by a test, it goes with it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    signal(SIGTERM, stop);
    signal(SIGINT, stop);
    signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> blocks;
    if (!options->gsi.empty()) {
        std::ifstream file(options->gsi, std::ios::binary);
        if (!file) {
            std::cerr << "tarquela-nivel-simulado: no se puede leer " << options->gsi << "\n";
            return 1;
        }
        std::ostringstream text;
        text << file.rdbuf();
        blocks = blocksOf(text.str());
    }
    Port port(*options);
    if (!port.open()) {
        return 1;
    }
    std::cout << port.shownName() << std::endl;
    if (options->online) {
        answer(port, *options, blocks);
    } else {
        stream(port, *options, blocks);
        // The line stays as a level left switched on, until the simulator is stopped.
        while (!stopping) {
            pause(100);
        }
    }
    port.close();
    return 0;
}
