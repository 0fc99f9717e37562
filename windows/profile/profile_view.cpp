#include "profile/profile_view.h"

#include "closing.h"
#include "document/document_events.h"
#include "report/report_canvas.h"
#include "report/run_profile_drawing.h"
#include "run_document.h"
#include "run_summary.h"

#include <QMouseEvent>
#include <QPainter>

#include <limits>

namespace tarquela {
namespace {

// A click counts for the nearest point within this many pixels of it.
constexpr double kReachPixels = 12;

} // namespace

struct ProfileView::Drawn {
    RunSummary summary;
    std::vector<std::optional<Decimal>> adjusted;
    std::vector<int> failing; // records whose set-up fails the standard
};

ProfileView::~ProfileView() = default;

ProfileView::ProfileView(DocumentEvents& events, QWidget* parent)
    : QWidget(parent), document_(events.document()), events_(events) {
    setObjectName(QStringLiteral("perfilVista"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumHeight(160);
    connect(&events, &DocumentEvents::changed, this, [this](const DocumentChange&) {
        // Every change may move the profile (a reading, the bench mark, the closing, the
        // standard): derive it again when it is next drawn, and draw it now if shown.
        drawn_.reset();
        if (isVisible()) {
            update();
        }
    });
}

void ProfileView::setSelectedEntry(std::optional<std::size_t> entry) {
    if (entry != selected_) {
        selected_ = entry;
        update();
    }
}

QSize ProfileView::sizeHint() const {
    return {800, 260};
}

const ProfileView::Drawn& ProfileView::drawn() {
    if (!drawn_) {
        auto derived = std::make_unique<Drawn>();
        const Run& run = document_.run();
        const Reduction& reduction = document_.reduction();
        derived->summary = summarise(run, reduction);
        derived->adjusted = adjustedElevations(closeRun(run, reduction), run, reduction);
        if (document_.checks().standard()) {
            for (std::size_t entry = 0; entry < run.entries.size(); ++entry) {
                if (document_.checks().fails(reduction, entry)) {
                    derived->failing.push_back(static_cast<int>(entry) + 1);
                }
            }
        }
        drawn_ = std::move(derived);
    }
    return *drawn_;
}

void ProfileView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const ReportCanvas canvas(painter, *this, events_.display());
    const Drawn& shown = drawn();
    report::ProfileMarks marks{shown.failing, selected_ ? static_cast<int>(*selected_) + 1 : 0,
                               false};
    const QRectF area = QRectF(rect()).adjusted(canvas.mm(3), canvas.mm(2), -canvas.mm(3),
                                                -canvas.mm(1));
    points_ = report::drawRunProfile(canvas, area, shown.summary, shown.adjusted, marks);
}

void ProfileView::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    std::optional<std::size_t> nearest;
    double best = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const QPointF gap = points_[i] - at;
        const double distance = gap.x() * gap.x() + gap.y() * gap.y();
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    if (nearest && best <= kReachPixels * kReachPixels) {
        emit entryClicked(*nearest);
    }
    QWidget::mousePressEvent(event);
}

} // namespace tarquela
