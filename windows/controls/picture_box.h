#pragma once

// A picture control: one of the program's drawings stretched to fill the control,
// whatever the control's proportions.

#include <QImage>
#include <QWidget>

namespace tarquela {

class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(const QString& picture, QWidget* parent = nullptr);

    QString picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString picture_;
    QImage image_;
};

} // namespace tarquela
