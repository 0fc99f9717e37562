// Time per add and per delete through the real main window, with 100 and with
// 100,000 records already in its grid, and at 100,000 with the closing window open
// beside it (which closes the run again after every command). Each command is timed
// together with the event processing that repaints the windows, as the surveyor waits
// for both. Run offscreen:
//
//   QT_QPA_PLATFORM=offscreen window_bench

#include "window_driver.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double medianMicroseconds(std::vector<double> samples) {
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return samples[samples.size() / 2];
}

double timeOnce(const std::function<void()>& command) {
    const auto start = Clock::now();
    command();
    QApplication::processEvents();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

struct Figures {
    double add = 0;
    double remove = 0;
};

// Adds and deletes `rounds` batches of 16 entries (turning points, then intermediate
// sights) on a window holding `records` records, timing each command.
Figures measure(int records, int rounds, bool closingOpen = false) {
    tarquela::LevelBook book;
    tarquela::MainWindow window(book);
    window.showMaximized();
    QApplication::processEvents();
    tarquela::bench::fillWindow(window, records);
    QApplication::processEvents();
    if (closingOpen) {
        window.calcular_Click();
        QApplication::processEvents();
    }

    std::vector<double> adds;
    std::vector<double> deletes;
    for (int round = 0; round < rounds; ++round) {
        const bool turningPoints = round % 2 == 0;
        if (turningPoints) {
            window.Optcambio_Click();
        } else {
            window.optVI_Click();
        }
        for (int i = 0; i < 16; ++i) {
            const int n = records + round * 16 + i;
            adds.push_back(timeOnce([&] {
                if (turningPoints) {
                    tarquela::bench::addTurningPoint(window, n);
                } else {
                    tarquela::bench::addIntermediateSight(window, n);
                }
            }));
        }
        for (int i = 0; i < 16; ++i) {
            deletes.push_back(timeOnce([&] { window.Cmdborrar_Click(); }));
        }
    }
    return {medianMicroseconds(adds), medianMicroseconds(deletes)};
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const Figures small = measure(100, 40);
    const Figures large = measure(100'000, 40);
    const Figures closing = measure(100'000, 10, true);
    std::printf("window add    at 100 records:     %8.1f us (median)\n", small.add);
    std::printf("window add    at 100000 records:  %8.1f us (median)\n", large.add);
    std::printf("window delete at 100 records:     %8.1f us (median)\n", small.remove);
    std::printf("window delete at 100000 records:  %8.1f us (median)\n", large.remove);
    std::printf("window add    at 100000 records, Cierre open:    %8.1f us (median)\n",
                closing.add);
    std::printf("window delete at 100000 records, Cierre open:    %8.1f us (median)\n",
                closing.remove);
    std::printf("ratio add 100000/100:    %.2f (target <= 1.5)\n", large.add / small.add);
    std::printf("ratio delete 100000/100: %.2f\n", large.remove / small.remove);
    std::printf("every command under one 60 Hz frame (16 ms): %s\n",
                std::max(large.add, large.remove) < 16000 ? "yes" : "no");
    return 0;
}
