// The main window on a run file, as the surveyor uses it: time per add and per delete
// through the window with 100 and with 100,000 records in its grid, each committed to
// the disk before it is shown (median and 99th percentile); a correction at the first
// record (its backsight typed over in the grid, so that every record is reduced again)
// and its undo; add and delete at 100,000 with the closing window open beside it, closing
// the run on its last record against a known elevation, to a tolerance in √n, with every
// set-up adjusted (closed again after every command, from the changed record on); the
// opening of a 100,000-record file until its
// grid is shown; the file's bytes per record. Each command is timed together with the event
// processing that repaints the window, as the surveyor waits for both. Run offscreen, from the
// build folder (the files are kept on its disk):
//
//   QT_QPA_PLATFORM=offscreen window_bench

#include "closing_settings.h"
#include "private_home.h"
#include "tolerance_presets.h"
#include "window_driver.h"

#include <QApplication>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Spread {
    double median = 0;
    double p99 = 0;
};

Spread spread(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double fraction) {
        return samples[static_cast<std::size_t>(fraction *
                                                static_cast<double>(samples.size() - 1))];
    };
    return {at(0.5), at(0.99)};
}

double timeOnce(const std::function<void()>& command) {
    const auto start = Clock::now();
    command();
    QApplication::processEvents();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Figures {
    Spread add;
    Spread remove;
    Spread correct;
    Spread undo;
};

// Adds and deletes `rounds` batches of 16 entries (turning points, then intermediate
// sights) on a window showing a run file of `records` records, timing each command;
// with `closingOpen`, the closing window is open beside it.
Figures measure(int records, int rounds, bool closingOpen = false) {
    tarquela::MainWindow window;
    window.showMaximized();
    QApplication::processEvents();
    tarquela::bench::fillWindow(window, records);
    QApplication::processEvents();
    if (closingOpen) {
        window.showClosing();
        tarquela::ClosingSettings settings;
        settings.knownElevation = "100.000";
        settings.tolerance = std::string(tarquela::kCustomTolerance);
        settings.customConstant = "12";
        settings.customBasis = tarquela::ToleranceBasis::SetUps;
        static_cast<void>(window.document().setClosing(settings));
        QApplication::processEvents();
    }

    std::vector<double> adds;
    std::vector<double> deletes;
    for (int round = 0; round < rounds; ++round) {
        const bool turningPoints = round % 2 == 0;
        if (turningPoints) {
            window.selectMode(tarquela::EntryMode::TurningPoint);
        } else {
            window.selectMode(tarquela::EntryMode::IntermediateSight);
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
            deletes.push_back(timeOnce([&] { window.deleteLast(); }));
        }
    }

    // The bench mark's backsight corrected as the grid's cell editor commits it, then
    // undone from the Edicion menu.
    auto* grid = window.findChild<QTableView*>(QStringLiteral("Tarqcuadri"));
    const QModelIndex backsight = grid->model()->index(0, tarquela::LevelTable::Backsight);
    std::vector<double> corrections;
    std::vector<double> undos;
    for (int round = 0; round < rounds; ++round) {
        const QString reading = QStringLiteral("1.5%1").arg(round % 9 + 1);
        corrections.push_back(timeOnce([&] { grid->model()->setData(backsight, reading); }));
        undos.push_back(timeOnce([&] { window.undo(); }));
    }
    return {spread(adds), spread(deletes), spread(corrections), spread(undos)};
}

// Opens the 100,000-record file `times` times (a new run shown between two openings),
// until its grid has been shown.
Spread measureOpening(int times) {
    const auto path = QString::fromStdString(tarquela::bench::runFile(100'000).string());
    tarquela::MainWindow window;
    window.showMaximized();
    QApplication::processEvents();
    std::vector<double> openings;
    for (int i = 0; i < times; ++i) {
        window.newRun();
        QApplication::processEvents();
        openings.push_back(timeOnce([&] { window.openRunFile(path); }));
    }
    return spread(openings);
}

} // namespace

int main(int argc, char* argv[]) {
    // The runs' folder and the settings of this process, not the user's.
    const tarquela::PrivateHome home(std::filesystem::current_path());
    QApplication app(argc, argv);
    const Figures small = measure(100, 40);
    const Figures large = measure(100'000, 40);
    const Figures closing = measure(100'000, 40, true);
    const Spread opening = measureOpening(9);
    const auto bytes = std::filesystem::file_size(tarquela::bench::runFile(100'000));
    std::printf("window add    at 100 records:     %6.2f ms median, %6.2f ms p99\n",
                small.add.median, small.add.p99);
    std::printf("window add    at 100000 records:  %6.2f ms median, %6.2f ms p99\n",
                large.add.median, large.add.p99);
    std::printf("window delete at 100 records:     %6.2f ms median, %6.2f ms p99\n",
                small.remove.median, small.remove.p99);
    std::printf("window delete at 100000 records:  %6.2f ms median, %6.2f ms p99\n",
                large.remove.median, large.remove.p99);
    std::printf("window add    at 100000 records, Cierre open: %6.2f ms median, %6.2f ms p99\n",
                closing.add.median, closing.add.p99);
    std::printf("window delete at 100000 records, Cierre open: %6.2f ms median, %6.2f ms p99\n",
                closing.remove.median, closing.remove.p99);
    std::printf("ratio add 100000/100:    %.2f (target <= 1.5)\n",
                large.add.median / small.add.median);
    std::printf("ratio delete 100000/100: %.2f\n", large.remove.median / small.remove.median);
    std::printf("every median command, its commit to the disk included, under one 60 Hz frame (16 "
                "ms): %s\n",
                std::max(large.add.median, large.remove.median) < 16 ? "yes" : "no");
    std::printf("open a 100000-record file to its grid shown: %.0f ms median, %.0f ms slowest of 9 "
                "(target <= 250 ms)\n",
                opening.median, opening.p99);
    std::printf("run file: %.1f bytes per record (100000 records)\n",
                static_cast<double>(bytes) / 100'000);
    std::printf("window correction at record 1 of 100 / 100000: %6.2f / %6.2f ms median, "
                "%6.2f ms p99 (target <= 50 ms)\n",
                small.correct.median, large.correct.median, large.correct.p99);
    std::printf("window undo of it at 100 / 100000:             %6.2f / %6.2f ms median, "
                "%6.2f ms p99 (target <= 50 ms)\n",
                small.undo.median, large.undo.median, large.undo.p99);
    return 0;
}
