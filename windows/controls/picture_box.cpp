#include "controls/picture_box.h"

#include <QPainter>

namespace tarquela {

PictureBox::PictureBox(const QString& picture, QWidget* parent)
    : QWidget(parent), picture_(picture), image_(picture) {}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Stretched, not kept in proportion: the picture fills the control as laid out.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rect()), image_);
}

} // namespace tarquela
