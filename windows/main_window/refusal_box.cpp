#include "refusal_box.h"

#include <QMessageBox>

namespace tarquela {

void showRefusal(QWidget* parent, const Message& message) {
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(message.title),
                    QString::fromStdString(message.text), QMessageBox::Ok, parent);
    box.setObjectName(kRefusalBoxName);
    // The second line says which box or record is wrong and why.
    box.setInformativeText(QString::fromStdString(message.detail));
    // What the system said, in its own words, only for whoever opens the details.
    if (!message.technical.empty()) {
        box.setDetailedText(QString::fromStdString(message.technical));
    }
    box.exec();
}

} // namespace tarquela
