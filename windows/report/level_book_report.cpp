#include "report/level_book_report.h"

#include "level_book.h"
#include "report/distances_section.h"
#include "report/report_canvas.h"
#include "report/report_sections.h"
#include "report/run_profile_drawing.h"
#include "run_summary.h"

#include <QDate>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <vector>

namespace tarquela {
namespace {

// Paper a printer cannot reach, or a PDF page with no margin, still gets this much.
constexpr double kLeastMarginMm = 15;

// What goes on one page and where; tops are in device pixels.
struct PagePlan {
    bool first = false;
    std::optional<double> tableTop;
    int firstRow = 1; // table rows firstRow..lastRow; none when lastRow < firstRow
    int lastRow = 0;
    std::optional<QRectF> summary;
    std::optional<double> distancesTop; // set-ups firstSetUp..endSetUp − 1 under their head
    std::size_t firstSetUp = 0;
    std::size_t endSetUp = 0;
    std::optional<QRectF> profile;
};

// What the pages are planned for, besides the records.
struct PlannedBook {
    int lastRecord = 0;
    double titleBlockMm = report::kTitleBlockMm;
    // The sight-distance section and its set-ups, when the run has distances.
    bool distances = false;
    std::size_t setUps = 0;
};

// The part of the page the report uses: the device's printable area, drawn in from
// the paper's edge by at least the least margin.
QRectF contentRect(const QPagedPaintDevice& device) {
    const QMarginsF margins = device.pageLayout().margins(QPageLayout::Millimeter);
    const double perMm = device.logicalDpiY() / 25.4;
    const auto inset = [&](double margin) {
        return std::max(0.0, kLeastMarginMm - margin) * perMm;
    };
    return QRectF(0, 0, device.width(), device.height())
        .adjusted(inset(margins.left()), inset(margins.top()), -inset(margins.right()),
                  -inset(margins.bottom()));
}

std::vector<PagePlan> planPages(const ReportCanvas& canvas, const QRectF& content,
                                const PlannedBook& book, const RunSummary& run) {
    using namespace report;
    const double bottom = content.bottom() - canvas.mm(kFooterMm);
    const double rowHeight = canvas.mm(kRowMm);
    std::vector<PagePlan> pages;
    double y = 0;
    double pageTop = 0; // where a page's first section starts
    const auto newPage = [&] {
        pages.push_back({});
        pages.back().first = pages.size() == 1;
        y = content.top() + canvas.mm(pages.back().first ? book.titleBlockMm : kRunningHeadMm);
        pageTop = y;
    };
    const int lastRecord = book.lastRecord;

    // The table, as many records to a page as fit under the headings.
    newPage();
    int next = 1;
    do {
        const double rowsTop = y + canvas.mm(kHeadingRowMm);
        const int fit = std::max(1, static_cast<int>((bottom - rowsTop) / rowHeight));
        PagePlan& page = pages.back();
        page.tableTop = y;
        page.firstRow = next;
        page.lastRow = std::min(lastRecord, next + fit - 1);
        next = page.lastRow + 1;
        y = rowsTop + std::max(page.lastRow - page.firstRow + 1, 1) * rowHeight;
        if (next <= lastRecord) {
            newPage();
        }
    } while (next <= lastRecord);

    // The checks under the table, or at the top of a page of their own.
    const double summaryHeight = canvas.mm(summaryHeightMm(run));
    y += canvas.mm(kSectionGapMm);
    if (y + summaryHeight > bottom) {
        newPage();
    }
    pages.back().summary = QRectF(content.left(), y, content.width(), summaryHeight);
    y += summaryHeight + canvas.mm(kSectionGapMm);

    // The set-ups' sight distances after the checks, as many to a page as fit under
    // their head; the last of them kept with the line's length.
    if (book.distances) {
        const double head = canvas.mm(kDistancesHeadMm);
        const double tail = canvas.mm(kLengthMm);
        const std::size_t count = book.setUps;
        std::size_t next = 0;
        do {
            const std::size_t left = std::max<std::size_t>(count - next, 1); // or its note
            const double room = bottom - y - head;
            auto fit = static_cast<std::size_t>(std::max(0.0, room / rowHeight));
            if (fit >= left && room - static_cast<double>(left) * rowHeight < tail) {
                fit = left - 1;
            }
            if (fit == 0 && y > pageTop) {
                newPage();
                continue;
            }
            fit = std::max<std::size_t>(fit, 1); // paper too small for more: one a page
            PagePlan& page = pages.back();
            page.distancesTop = y;
            page.firstSetUp = next;
            page.endSetUp = std::min(count, next + fit);
            next = page.endSetUp;
            y += head +
                 static_cast<double>(std::max<std::size_t>(next - page.firstSetUp, 1)) * rowHeight;
            if (next < count) {
                newPage();
            }
        } while (next < count);
        y += tail + canvas.mm(kSectionGapMm);
    }

    // The profile in the room left, or on a page of its own.
    if (!run.profile.empty()) {
        if (bottom - y < canvas.mm(kProfileMinMm)) {
            newPage();
        }
        const double height = std::min(bottom - y, canvas.mm(kProfileMaxMm));
        pages.back().profile = QRectF(content.left(), y, content.width(), height);
    }
    return pages;
}

} // namespace

bool renderLevelBook(const LevelBook& book, QPagedPaintDevice& device, const QDate& date) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const ReportCanvas canvas(painter, device);
    const QRectF content = contentRect(device);
    const RunSummary run = summarise(book.run(), book.reduction());
    const bool withDistances = hasSightDistances(book.run());
    const auto distances =
        withDistances ? report::printedDistances(book.run()) : std::optional<SightDistances>();
    const PlannedBook planned{static_cast<int>(book.run().entries.size()),
                              report::titleBlockHeightMm(book.run()), withDistances,
                              report::setUpCount(distances)};
    const std::vector<PagePlan> pages = planPages(canvas, content, planned, run);

    const int count = static_cast<int>(pages.size());
    for (int n = 0; n < count; ++n) {
        const PagePlan& page = pages[static_cast<std::size_t>(n)];
        if (n > 0 && !device.newPage()) {
            return false;
        }
        if (page.first) {
            report::drawTitleBlock(canvas, content, book, date);
        } else {
            report::drawRunningHead(canvas, content, book);
        }
        if (page.tableTop) {
            report::drawTable(canvas, content, *page.tableTop, book.table(), page.firstRow,
                              page.lastRow, withDistances ? &book.run() : nullptr);
        }
        if (page.summary) {
            report::drawSummary(canvas, *page.summary, book.panel(), run);
        }
        if (page.distancesTop) {
            report::drawSetUpDistances(canvas, content, *page.distancesTop, book.run(), distances,
                                       page.firstSetUp, page.endSetUp);
        }
        if (page.profile) {
            report::drawRunProfile(canvas, *page.profile, run);
        }
        report::drawFooter(canvas, content, n + 1, count);
    }
    return painter.end();
}

} // namespace tarquela
