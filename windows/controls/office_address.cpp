#include "controls/office_address.h"

#include <QInputDialog>

namespace tarquela {

std::optional<QString> askOfficeAddress(QWidget* parent, const OfficeAddressChooser& chooser,
                                        const QString& title, const QString& prompt,
                                        const QString& last) {
    std::optional<QString> address;
    if (chooser) {
        address = chooser(last);
    } else {
        bool chosen = false;
        const QString typed =
            QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, last, &chosen);
        if (chosen) {
            address = typed;
        }
    }
    if (address) {
        address = address->trimmed();
    }
    if (!address || address->isEmpty()) {
        return std::nullopt;
    }
    return address;
}

} // namespace tarquela
