#include "report/run_profile_drawing.h"

#include "profile_scale.h"
#include "report/printed_number.h"
#include "report/printed_text.h"
#include "report/report_canvas.h"
#include "run_summary.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace tarquela::report {
namespace {

constexpr int kElevationIntervals = 10;
constexpr int kRecordIntervals = 10;
const QColor kGridGrey(205, 205, 205);
const QColor kProfileGrey(110, 110, 110);
const QColor kBenchMarkBlue(30, 70, 160);
const QColor kAdjustedRed(190, 60, 20);

// A tick's value with as many decimals as the step between ticks needs: 99.2, not the
// 99.19999999999999 that adding steps in binary gives.
QString tickText(double value, double step) {
    int decimals = 0;
    while (decimals < 12 && std::fabs(step * std::pow(10.0, decimals) -
                                      std::round(step * std::pow(10.0, decimals))) > 1e-6) {
        ++decimals;
    }
    QString text = QString::number(value, 'f', decimals);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

// Where the profile's points fall on paper.
class ProfileMap {
public:
    ProfileMap(const QRectF& plot, const AxisScale& records, const AxisScale& elevations)
        : plot_(plot), records_(records), elevations_(elevations) {}

    // Each record owns an equal slot; the point sits in the middle of its slot.
    double x(double record) const {
        const double slotCount = records_.high - records_.low + 1;
        return plot_.left() + (record - records_.low + 0.5) / slotCount * plot_.width();
    }
    double y(double elevation) const {
        return plot_.bottom() - (elevation - elevations_.low) /
                                    (elevations_.high - elevations_.low) * plot_.height();
    }
    double slotWidth() const { return plot_.width() / (records_.high - records_.low + 1); }

private:
    QRectF plot_;
    AxisScale records_;
    AxisScale elevations_;
};

void drawMarker(const ReportCanvas& canvas, EntryKind kind, const QPointF& at, double size) {
    QPainter& p = canvas.painter();
    canvas.setPen(0.6);
    const double half = size / 2;
    switch (kind) {
    case EntryKind::BenchMark:
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({QPointF(at.x(), at.y() - half * 1.2),
                                 QPointF(at.x() - half * 1.1, at.y() + half * 0.8),
                                 QPointF(at.x() + half * 1.1, at.y() + half * 0.8)}));
        break;
    case EntryKind::TurningPoint:
        p.setBrush(Qt::black);
        p.drawRect(QRectF(at.x() - half, at.y() - half, size, size));
        break;
    case EntryKind::IntermediateSight:
        p.setBrush(Qt::white);
        p.drawEllipse(at, half, half);
        break;
    }
    p.setBrush(Qt::NoBrush);
}

void drawGrid(const ReportCanvas& canvas, const QRectF& plot, const ProfileMap& map,
              const AxisScale& records, const AxisScale& elevations) {
    QPainter& p = canvas.painter();
    const QFont tickFont = canvas.font(7.5);
    const double tick = canvas.mm(1.2);
    for (const double value : elevations.ticks) {
        const double y = map.y(value);
        canvas.setPen(0.3, kGridGrey);
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        canvas.setPen(0.5);
        p.drawLine(QPointF(plot.left() - tick, y), QPointF(plot.left(), y));
        canvas.fitText(
            QRectF(plot.left() - canvas.mm(22), y - canvas.mm(2.5), canvas.mm(20), canvas.mm(5)),
            Qt::AlignRight | Qt::AlignVCenter, tickText(value, elevations.step), tickFont);
    }
    for (const double record : records.ticks) {
        const double x = map.x(record);
        canvas.setPen(0.5);
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + tick));
        canvas.fitText(QRectF(x - canvas.mm(8), plot.bottom() + tick, canvas.mm(16), canvas.mm(4)),
                       Qt::AlignHCenter | Qt::AlignTop, tickText(record, 1), tickFont);
    }
    canvas.setPen(0.8);
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
}

// Point names above their marks: level where the names fit between neighbours,
// upright and thinned out where the points crowd together.
void drawNames(const ReportCanvas& canvas, const QRectF& plot, const ProfileMap& map,
               const RunSummary& run) {
    QPainter& p = canvas.painter();
    const QFont nameFont = canvas.font(7.5);
    const QFontMetricsF metrics = canvas.metrics(nameFont);
    double widest = 0;
    for (const ProfilePoint& point : run.profile) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(point.name)));
    }
    const bool level = widest + canvas.mm(1) <= map.slotWidth();
    // Where names crowd, only every so many records is named, by a round number
    // (every 2, 5, 10 …) so that the named points fall on the axis' own ticks.
    const double crowding = (metrics.height() + canvas.mm(0.8)) / map.slotWidth();
    const int every = level ? 1 : std::max(1, static_cast<int>(niceStep(crowding, 1)));
    const double lift = canvas.mm(2.2);
    const double longest = canvas.mm(14);
    p.save();
    p.setClipRect(plot);
    p.setPen(Qt::black);
    for (const ProfilePoint& point : run.profile) {
        if (point.record % every != 0 && point.kind != EntryKind::BenchMark) {
            continue;
        }
        const QString name = QString::fromStdString(point.name);
        const QPointF at(map.x(point.record), map.y(point.elevation.toDouble()));
        if (level) {
            // Below the mark when the top of the frame leaves no room above it.
            const bool below = at.y() - plot.top() < lift + metrics.height();
            const QRectF box(at.x() - map.slotWidth() / 2,
                             below ? at.y() + lift * 0.6 : at.y() - lift - metrics.height(),
                             map.slotWidth(), metrics.height());
            canvas.fitText(box, Qt::AlignHCenter | Qt::AlignVCenter, name, nameFont);
        } else {
            p.save();
            p.translate(at.x(), at.y() - lift);
            p.rotate(-90);
            canvas.fitText(QRectF(0, -metrics.height() / 2, longest, metrics.height()),
                           Qt::AlignLeft | Qt::AlignVCenter, name, nameFont);
            p.restore();
        }
    }
    p.restore();
}

// A line of the key: its sample drawn in `pen`'s style, then its name.
double keyLine(const ReportCanvas& canvas, const QRectF& row, double x, double entryWidth,
               const QColor& colour, Qt::PenStyle style, const QString& name) {
    QPainter& p = canvas.painter();
    canvas.setPen(0.8, colour, style);
    p.drawLine(QPointF(x, row.center().y()), QPointF(x + canvas.mm(6), row.center().y()));
    p.setPen(Qt::black);
    canvas.fitText(QRectF(x + canvas.mm(7.5), row.top(), entryWidth - canvas.mm(7.5), row.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, name, canvas.font(8));
    return x + entryWidth;
}

void drawKey(const ReportCanvas& canvas, const QRectF& row, double markerSize, bool adjusted) {
    QPainter& p = canvas.painter();
    const QFont keyFont = canvas.font(8);
    const double entryWidth = row.width() / (adjusted ? 5 : 4);
    const std::array<std::pair<EntryKind, QString>, 3> marks{
        {{EntryKind::BenchMark, QStringLiteral("BM")},
         {EntryKind::TurningPoint, PrintedBook::tr("Punto de cambio")},
         {EntryKind::IntermediateSight, PrintedBook::tr("Vista intermedia")}}};
    double x = row.left();
    for (const auto& [kind, label] : marks) {
        drawMarker(canvas, kind, QPointF(x + markerSize, row.center().y()), markerSize);
        p.setPen(Qt::black);
        canvas.fitText(QRectF(x + 2.5 * markerSize, row.top(), entryWidth, row.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, label, keyFont);
        x += entryWidth;
    }
    x = keyLine(canvas, row, x, entryWidth, kBenchMarkBlue, Qt::DashLine,
                PrintedBook::tr("Cota del BM"));
    if (adjusted) {
        keyLine(canvas, row, x, entryWidth, kAdjustedRed, Qt::DashDotLine,
                PrintedBook::tr("Cota compensada"));
    }
}

// The adjusted elevations as a line through the records that have one.
QPolygonF adjustedLine(const ProfileMap& map, const RunSummary& run,
                       const std::vector<std::optional<Decimal>>& adjusted) {
    QPolygonF line;
    for (std::size_t i = 0; i < adjusted.size() && i < run.profile.size(); ++i) {
        if (adjusted[i]) {
            line << QPointF(map.x(run.profile[i].record), map.y(adjusted[i]->toDouble()));
        }
    }
    return line;
}

} // namespace

void drawRunProfile(const ReportCanvas& canvas, const QRectF& area, const RunSummary& run,
                    const std::vector<std::optional<Decimal>>& adjusted) {
    QPainter& p = canvas.painter();
    p.setPen(Qt::black);
    canvas.fitText(QRectF(area.left(), area.top(), area.width(), canvas.mm(7)),
                   Qt::AlignLeft | Qt::AlignVCenter, PrintedBook::tr("Perfil de la nivelación"),
                   canvas.font(11, true));

    double low = run.initialElevation.toDouble();
    double high = low;
    for (const ProfilePoint& point : run.profile) {
        low = std::min(low, point.elevation.toDouble());
        high = std::max(high, point.elevation.toDouble());
    }
    for (const std::optional<Decimal>& elevation : adjusted) {
        if (elevation) {
            low = std::min(low, elevation->toDouble());
            high = std::max(high, elevation->toDouble());
        }
    }
    const AxisScale elevations = elevationAxis(low, high, kElevationIntervals);
    if (run.profile.empty() || elevations.ticks.empty()) {
        p.setPen(Qt::black);
        canvas.fitText(QRectF(area.left(), area.top() + canvas.mm(8), area.width(), canvas.mm(6)),
                       Qt::AlignLeft | Qt::AlignVCenter, PrintedBook::tr("Sin cotas que dibujar."),
                       canvas.font(9.5));
        return;
    }
    const AxisScale records =
        recordAxis(run.profile.front().record, run.profile.back().record, kRecordIntervals);

    // Room for the tick labels on the left and below, the axis names and the key.
    const QRectF plot = area.adjusted(canvas.mm(24), canvas.mm(14), -canvas.mm(2), -canvas.mm(19));
    const ProfileMap map(plot, records, elevations);
    drawGrid(canvas, plot, map, records, elevations);

    const QFont axisFont = canvas.font(8, true);
    p.setPen(Qt::black);
    canvas.fitText(
        QRectF(plot.left() - canvas.mm(24), area.top() + canvas.mm(8), canvas.mm(22), canvas.mm(5)),
        Qt::AlignRight | Qt::AlignVCenter, PrintedBook::tr("Cota (m)"), axisFont);
    canvas.fitText(QRectF(plot.left(), plot.bottom() + canvas.mm(5.5), plot.width(), canvas.mm(5)),
                   Qt::AlignHCenter | Qt::AlignVCenter, PrintedBook::tr("Registro"), axisFont);

    // The bench mark's level, labelled at the right end.
    const double benchMarkY = map.y(run.initialElevation.toDouble());
    canvas.setPen(0.8, kBenchMarkBlue, Qt::DashLine);
    p.drawLine(QPointF(plot.left(), benchMarkY), QPointF(plot.right(), benchMarkY));
    p.setPen(kBenchMarkBlue);
    canvas.fitText(QRectF(plot.right() - canvas.mm(50), benchMarkY - canvas.mm(4.5), canvas.mm(49),
                          canvas.mm(4)),
                   Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("BM %1 m").arg(number(run.initialElevation, canvas.numbers())),
                   canvas.font(7.5));

    // The run in book order, then its marks on top.
    QPolygonF line;
    for (const ProfilePoint& point : run.profile) {
        line << QPointF(map.x(point.record), map.y(point.elevation.toDouble()));
    }
    canvas.setPen(0.7, kProfileGrey);
    p.drawPolyline(line);
    const QPolygonF adjustedPoints = adjustedLine(map, run, adjusted);
    canvas.setPen(0.8, kAdjustedRed, Qt::DashDotLine);
    p.drawPolyline(adjustedPoints);
    const double markerSize = std::clamp(map.slotWidth() * 0.7, canvas.mm(0.8), canvas.mm(2.2));
    for (qsizetype i = 0; i < line.size(); ++i) {
        drawMarker(canvas, run.profile[static_cast<std::size_t>(i)].kind, line[i], markerSize);
    }
    drawNames(canvas, plot, map, run);

    drawKey(canvas, QRectF(plot.left(), area.bottom() - canvas.mm(6), plot.width(), canvas.mm(5)),
            canvas.mm(2.2), !adjustedPoints.isEmpty());
}

} // namespace tarquela::report
