// The window Red (run offscreen) on a network file: opened until its tables are shown,
// then a mark freed and fixed again through its register's tick, and each change undone
// with Deshacer, each kept in the file, derived again and shown (the window's events
// processed). The fastest of 4 of each, and the process's peak memory. Beside it, the
// same change through the network document alone (network_bench --document) says what
// the window adds. Then the register, the heights and the residuals sorted by a heading
// each (as a surveyor looks for the largest w), and the same tick with them sorted.
//
//   network_window_bench FILE.tarquelared   (network_generate writes such a file)

#include "network/network_window.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

namespace {

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    QApplication::processEvents();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

long peakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "network_window_bench FILE.tarquelared\n");
        return 2;
    }
    tarquela::NetworkWindow window({});
    // A refused command would be timed as a change that was never made.
    window.setRefusalBox([](QWidget*, const QString& text) {
        std::fprintf(stderr, "refused: %s\n", qPrintable(text));
        std::exit(1);
    });
    window.show();
    const double open = secondsOf([&] {
        if (!window.openNetwork(QString::fromLocal8Bit(argv[1]))) {
            std::exit(1);
        }
    });
    const auto& points = window.document().content().network.points;
    const auto fixed = std::find_if(points.begin(), points.end(),
                                    [](const auto& mark) { return mark.fixed; });
    if (fixed == points.end()) {
        std::fprintf(stderr, "the network has no fixed mark to free\n");
        return 1;
    }
    const int row = static_cast<int>(fixed - points.begin());
    auto* view = window.findChild<QTableView*>(QStringLiteral("tblPuntos"));
    auto* undo = window.findChild<QPushButton*>(QStringLiteral("deshacer"));
    auto* residuals = window.findChild<QTableView*>(QStringLiteral("tblObservaciones"));
    auto* heights = window.findChild<QTableView*>(QStringLiteral("tblCotas"));
    if (!view || !undo || !residuals || !heights) {
        std::fprintf(stderr, "the window lacks a control the bench drives\n");
        return 1;
    }
    const auto ticked = [](bool taken) {
        if (!taken) {
            std::fprintf(stderr, "the tick was not taken\n");
            std::exit(1);
        }
    };
    // The register unsorted: the view's rows are the register's.
    QAbstractItemModel* marks = view->model();
    double change = 1e9;
    double undone = 1e9;
    for (int i = 0; i < 4; ++i) {
        const Qt::CheckState tick = i % 2 == 0 ? Qt::Unchecked : Qt::Checked;
        change = std::min(change, secondsOf([&] {
                              ticked(marks->setData(marks->index(row, 2), tick,
                                                    Qt::CheckStateRole));
                          }));
        undone = std::min(undone, secondsOf([&] { undo->click(); }));
        if (const auto refusal = window.document().redo()) {
            std::fprintf(stderr, "refused: %s\n", refusal->c_str());
            return 1;
        }
        QApplication::processEvents();
    }
    std::printf("window Red: opened and shown %.3f s; a mark's tick %.3f s, Deshacer %.3f s; "
                "peak memory %ld MB\n",
                open, change, undone, peakMb());

    const double sorting = secondsOf([&] {
        view->sortByColumn(0, Qt::AscendingOrder);
        heights->sortByColumn(1, Qt::AscendingOrder);
        residuals->sortByColumn(7, Qt::DescendingOrder); // w or τ, the largest first
    });
    auto* sorted = qobject_cast<QSortFilterProxyModel*>(view->model());
    double sortedChange = 1e9;
    for (int i = 0; i < 2; ++i) {
        const QModelIndex tick = sorted->mapFromSource(sorted->sourceModel()->index(row, 2));
        sortedChange = std::min(sortedChange, secondsOf([&] {
                                    ticked(sorted->setData(
                                        tick, i % 2 == 0 ? Qt::Unchecked : Qt::Checked,
                                        Qt::CheckStateRole));
                                }));
    }
    std::printf("  the register, heights and residuals sorted by a heading %.3f s; a mark's tick "
                "then %.3f s; peak memory %ld MB\n",
                sorting, sortedChange, peakMb());
    return 0;
}
