#include "report/level_book_report.h"

#include "closing.h"
#include "report/closing_section.h"
#include "report/corrections_section.h"
#include "report/distances_section.h"
#include "report/quality_section.h"
#include "report/report_canvas.h"
#include "report/report_sections.h"
#include "report/run_profile_drawing.h"
#include "report/three_wire_section.h"
#include "run_document.h"
#include "run_summary.h"

#include <QDate>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace tarquela {
namespace {

// Paper a printer cannot reach, or a PDF page with no margin, still gets this much.
constexpr double kLeastMarginMm = 15;

// Rows first..last of a table under its headings at `top`; none when last < first.
struct RowSpan {
    double top = 0;
    int first = 1;
    int last = 0;
};

// What goes on one page and where; tops are in device pixels.
struct PagePlan {
    bool first = false;
    std::optional<RowSpan> table;
    std::optional<QRectF> summary;
    std::optional<QRectF> closingHead;
    std::optional<RowSpan> closingTable;
    std::optional<QRectF> qualityHead;
    std::optional<RowSpan> qualityTable;
    std::optional<double> correctionsTop; // log lines firstCorrection..endCorrection − 1
    std::size_t firstCorrection = 0;
    std::size_t endCorrection = 0;
    std::optional<double> remarksTop; // records with remarks firstRemark..endRemark − 1
    std::size_t firstRemark = 0;
    std::size_t endRemark = 0;
    std::optional<double> distancesTop; // set-ups firstSetUp..endSetUp − 1 under their head
    std::size_t firstSetUp = 0;
    std::size_t endSetUp = 0;
    std::optional<double> threeWiresTop; // sights firstSight..endSight − 1 under their head
    std::size_t firstSight = 0;
    std::size_t endSight = 0;
    std::optional<QRectF> profile;
};

// What the pages are planned for, besides the records.
struct PlannedBook {
    int lastRecord = 0;
    double titleBlockMm = report::kTitleBlockMm;
    double runningHeadMm = report::kRunningHeadMm;
    // The sight-distance section and its set-ups, when the run has distances.
    bool distances = false;
    std::size_t setUps = 0;
    // The sights read on three wires, and the note under them (device pixels).
    std::size_t threeWireSights = 0;
    double threeWireNote = 0;
    // The closing's head, and whether its table of adjusted elevations follows.
    double closingHeadMm = 0;
    bool closingTable = false;
    const report::CorrectionRows* corrections = nullptr; // as they will be printed
    const report::RemarkRows* remarks = nullptr;         // likewise
    // The check against the run's standard, when it has one: its head and its failures.
    double qualityHeadMm = 0;
    int qualityRows = 0;
};

// A section that flows across pages: `count` parts under a head `head` high on every
// page, each part `height(part)` high, and a tail kept with the last; device pixels.
struct FlowedSection {
    std::size_t count = 0;
    double head = 0;
    std::function<double(std::size_t part)> height;
    double empty = 0; // the line standing for no parts; 0 for none
    double tail = 0;
    bool mayMove = true;
};

// Where a page takes parts first up to (not including) end of a section, from `top`.
using PlacePart =
    std::function<void(PagePlan& page, double top, std::size_t first, std::size_t end)>;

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
        y = content.top() + canvas.mm(pages.back().first ? book.titleBlockMm : book.runningHeadMm);
        pageTop = y;
    };
    // A section's parts flowed across pages under its head, which every page repeats: as
    // many as fit under it, the last kept with the section's tail, and at least one to a
    // page however small the paper. Without parts, the line that says so (`empty` high)
    // stands in for one. Where not even one fits under what is already on the page, a
    // section that `mayMove` starts on the next; a table whose head was placed with rows
    // kept under it stays there.
    const auto flow = [&](const FlowedSection& section, const PlacePart& onPage) {
        const std::size_t parts = section.count == 0 && section.empty > 0 ? 1 : section.count;
        const auto height = [&](std::size_t part) {
            return section.count == 0 ? section.empty : section.height(part);
        };
        std::size_t next = 0;
        for (;;) {
            double room = bottom - y - section.head;
            std::size_t end = next;
            while (end < parts && height(end) <= room) {
                room -= height(end);
                ++end;
            }
            if (end == parts && room < section.tail && end > next) {
                room += height(--end);
            }
            const bool nothingFits = end == next && (next < parts || room < section.tail);
            if (nothingFits && section.mayMove && y > pageTop) {
                newPage();
                continue;
            }
            if (nothingFits && next < parts) {
                end = next + 1; // paper too small for more: one a page
            }
            onPage(pages.back(), y, next, std::min(end, section.count));
            y += section.head;
            for (; next < end; ++next) {
                y += height(next);
            }
            if (next >= parts) {
                break;
            }
            newPage();
        }
        y += section.tail;
    };
    // A table's rows 1..last under its headings.
    const auto flowRows = [&](int last, std::optional<RowSpan> PagePlan::*span) {
        flow({static_cast<std::size_t>(last), canvas.mm(kHeadingRowMm),
              [&](std::size_t) { return rowHeight; }, rowHeight, 0, false},
             [&](PagePlan& page, double top, std::size_t first, std::size_t end) {
                 page.*span = RowSpan{top, static_cast<int>(first) + 1, static_cast<int>(end)};
             });
    };
    // A section of `height` under what is already on the page, or at the top of the next.
    const auto place = [&](double height) {
        y += canvas.mm(kSectionGapMm);
        if (y + height > bottom) {
            newPage();
        }
        return QRectF(content.left(), y, content.width(), height);
    };

    const int lastRecord = book.lastRecord;
    newPage();
    flowRows(lastRecord, &PagePlan::table);

    // The checks under the table; the set-ups' sight distances; then the closing, its
    // head kept with a few of its rows.
    pages.back().summary = place(canvas.mm(summaryHeightMm(run)));
    y = pages.back().summary->bottom();

    // The set-ups' sight distances after the checks, as many to a page as fit under
    // their head; the last of them kept with the line's length.
    if (book.distances) {
        flow({book.setUps, canvas.mm(kDistancesHeadMm), [&](std::size_t) { return rowHeight; },
              rowHeight, canvas.mm(kLengthMm), true},
             [](PagePlan& page, double top, std::size_t first, std::size_t end) {
                 page.distancesTop = top;
                 page.firstSetUp = first;
                 page.endSetUp = end;
             });
    }

    // The sights read on three wires after them, likewise; the last kept with the note of
    // the constants and limits.
    if (book.threeWireSights > 0) {
        y += canvas.mm(kSectionGapMm);
        flow({book.threeWireSights, canvas.mm(kThreeWireHeadMm),
              [&](std::size_t) { return rowHeight; }, 0, book.threeWireNote + canvas.mm(1), true},
             [](PagePlan& page, double top, std::size_t first, std::size_t end) {
                 page.threeWiresTop = top;
                 page.firstSight = first;
                 page.endSight = end;
             });
    }

    const double headHeight = canvas.mm(book.closingHeadMm);
    const double keptRows = book.closingTable ? canvas.mm(kHeadingRowMm) + 3 * rowHeight : 0;
    pages.back().closingHead = place(headHeight + keptRows);
    pages.back().closingHead->setHeight(headHeight);
    y = pages.back().closingHead->bottom();
    if (book.closingTable) {
        flowRows(lastRecord, &PagePlan::closingTable);
    }

    // The check against the standard after the closing, its head kept with a few of its
    // failures.
    if (book.qualityHeadMm > 0) {
        const double quality = canvas.mm(book.qualityHeadMm);
        const double kept = book.qualityRows > 0 ? canvas.mm(kHeadingRowMm) + rowHeight : 0;
        pages.back().qualityHead = place(quality + kept);
        pages.back().qualityHead->setHeight(quality);
        y = pages.back().qualityHead->bottom();
        if (book.qualityRows > 0) {
            flowRows(book.qualityRows, &PagePlan::qualityTable);
        }
    }

    // The corrections that stand after the closing, a gap above them, as many rows to a
    // page as fit under their headings; the line of undone ones kept with the last row.
    const report::CorrectionRows& log = *book.corrections;
    const std::size_t rows = log.rows.heights.size();
    if (rows > 0 || log.noteHeight > 0) {
        y += canvas.mm(kSectionGapMm);
        flow({rows, log.rows.headHeight, [&](std::size_t row) { return log.rows.heights[row]; },
              0, log.noteHeight, true},
             [](PagePlan& page, double top, std::size_t first, std::size_t end) {
                 page.correctionsTop = top;
                 page.firstCorrection = first;
                 page.endCorrection = end;
             });
    }

    // The records' remarks, each whole, as many to a page as fit under their headings.
    const report::WrappedRows& remarks = book.remarks->rows;
    if (!remarks.heights.empty()) {
        y += canvas.mm(kSectionGapMm);
        flow({remarks.heights.size(), remarks.headHeight,
              [&](std::size_t row) { return remarks.heights[row]; }, 0, 0, true},
             [](PagePlan& page, double top, std::size_t first, std::size_t end) {
                 page.remarksTop = top;
                 page.firstRemark = first;
                 page.endRemark = end;
             });
    }

    // The profile in the room left, or on a page of its own.
    if (!run.profile.empty()) {
        y += canvas.mm(kSectionGapMm);
        if (bottom - y < canvas.mm(kProfileMinMm)) {
            newPage();
        }
        const double height = std::min(bottom - y, canvas.mm(kProfileMaxMm));
        pages.back().profile = QRectF(content.left(), y, content.width(), height);
    }
    return pages;
}

} // namespace

bool renderLevelBook(const RunDocument& book, bool bookDigits, QPagedPaintDevice& device,
                     const QDate& printed) {
    const NumberDisplay display = numberDisplay(book.run(), book.reduction(), bookDigits);
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const ReportCanvas canvas(painter, device, display);
    const QRectF content = contentRect(device);
    const RunSummary run = summarise(book.run(), book.reduction());
    const Closure closure = closeRun(book.run(), book.reduction());
    const report::CorrectionRows corrections =
        report::layOutCorrections(canvas, content, book.run().corrections);
    const report::RemarkRows remarks = report::layOutRemarks(canvas, content, book.run());
    const bool withDistances = hasSightDistances(book.run());
    const std::optional<report::QualityReport> quality = report::qualityReport(book.checks());
    const auto distances =
        withDistances ? report::printedDistances(book.run()) : std::optional<SightDistances>();
    const report::ThreeWireRows threeWires =
        report::layOutThreeWires(canvas, content, book.run(), book.checks().standard());
    const PlannedBook planned{static_cast<int>(book.run().entries.size()),
                              report::titleBlockHeightMm(canvas, content, book.run()),
                              report::runningHeadHeightMm(canvas, content, book.run()),
                              withDistances,
                              report::setUpCount(distances),
                              threeWires.sights.size(),
                              threeWires.note.height,
                              report::closingHeadHeightMm(canvas, content.width(), book.run(), closure),
                              !closure.open,
                              &corrections,
                              &remarks,
                              quality ? report::qualityHeadHeightMm(canvas, content.width(), book.run(), *quality)
                                      : 0,
                              quality ? static_cast<int>(quality->failures.size()) : 0};
    const std::vector<PagePlan> pages = planPages(canvas, content, planned, run);

    const int count = static_cast<int>(pages.size());
    for (int n = 0; n < count; ++n) {
        const PagePlan& page = pages[static_cast<std::size_t>(n)];
        if (n > 0 && !device.newPage()) {
            return false;
        }
        if (page.first) {
            report::drawTitleBlock(canvas, content, book);
        } else {
            report::drawRunningHead(canvas, content, book);
        }
        if (page.table) {
            report::drawTable(canvas, content, page.table->top,
                              LevelTable(book.run(), book.reduction(), book.correctedElevations(),
                                         book.pendingNumbered(), display),
                              page.table->first,
                              page.table->last, withDistances);
        }
        if (page.summary) {
            report::drawSummary(canvas, *page.summary,
                                resultTexts(book.run(), book.reduction(), display), run);
        }
        if (page.distancesTop) {
            report::drawSetUpDistances(canvas, content, *page.distancesTop, book.run(), distances,
                                       page.firstSetUp, page.endSetUp);
        }
        if (page.threeWiresTop) {
            report::drawThreeWires(canvas, content, *page.threeWiresTop, book.run(), threeWires,
                                   page.firstSight, page.endSight);
        }
        if (page.closingHead) {
            report::drawClosingHead(canvas, *page.closingHead, book.run(), closure);
        }
        if (page.closingTable) {
            report::drawClosingTable(canvas, content, page.closingTable->top, book.run(),
                                     book.reduction(), closure, page.closingTable->first,
                                     page.closingTable->last);
        }
        if (page.qualityHead) {
            report::drawQualityHead(canvas, *page.qualityHead, book.run(), *quality);
        }
        if (page.qualityTable) {
            report::drawQualityTable(canvas, content, page.qualityTable->top, book.run(), *quality,
                                     page.qualityTable->first, page.qualityTable->last);
        }
        if (page.correctionsTop) {
            report::drawCorrections(canvas, content, *page.correctionsTop, corrections,
                                    page.firstCorrection, page.endCorrection);
        }
        if (page.remarksTop) {
            report::drawRemarks(canvas, content, *page.remarksTop, book.run(), remarks,
                                page.firstRemark, page.endRemark);
        }
        if (page.profile) {
            report::drawRunProfile(canvas, *page.profile, run, adjustedElevations(closure, book.run(), book.reduction()));
        }
        report::drawFooter(canvas, content, n + 1, count, printed);
    }
    return painter.end();
}

} // namespace tarquela
