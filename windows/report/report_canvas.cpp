#include "report/report_canvas.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace tarquela {
namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72;
constexpr double kSmallestPoints = 5;

} // namespace

ReportCanvas::ReportCanvas(QPainter& painter, QPaintDevice& device, const NumberDisplay& numbers)
    : painter_(painter), device_(device), pixelsPerMm_(device.logicalDpiY() / kMmPerInch),
      numbers_(numbers) {}

QFont ReportCanvas::font(double points, bool bold) const {
    QFont face;
    face.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    face.setStyleHint(QFont::SansSerif);
    face.setPointSizeF(points);
    face.setBold(bold);
    return face;
}

QFontMetricsF ReportCanvas::metrics(const QFont& font) const {
    return QFontMetricsF(font, &device_);
}

void ReportCanvas::fitText(const QRectF& box, int flags, const QString& text,
                           const QFont& font) const {
    QFont fitted = font;
    const double width = metrics(font).horizontalAdvance(text);
    if (width > box.width() && width > 0) {
        fitted.setPointSizeF(
            std::max(kSmallestPoints, font.pointSizeF() * box.width() / width * 0.98));
    }
    painter_.setFont(fitted);
    const QString shown = metrics(fitted).elidedText(text, Qt::ElideRight, box.width());
    painter_.drawText(box, flags | Qt::TextSingleLine, shown);
}

void ReportCanvas::setPen(double points, const QColor& colour, Qt::PenStyle style) const {
    QPen pen(colour);
    pen.setWidthF(std::max(1.0, points * device_.logicalDpiY() / kPointsPerInch));
    pen.setStyle(style);
    painter_.setPen(pen);
}

} // namespace tarquela
