#pragma once

// The office server's address, as both windows ask for it: Publicar in the main window
// (a server) and Abrir de la oficina in the Red window (a server's network).

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace tarquela {

// The address chosen, asked with the one last used (`last`); nothing when the surveyor
// cancelled. Tests answer in place of the dialog.
using OfficeAddressChooser = std::function<std::optional<QString>(const QString& last)>;

// The address from `chooser` when a test gave one, else typed in a dialog titled `title`
// with `prompt`, `last` proposed; trimmed. Nothing when cancelled or left empty.
std::optional<QString> askOfficeAddress(QWidget* parent, const OfficeAddressChooser& chooser,
                                        const QString& title, const QString& prompt,
                                        const QString& last);

} // namespace tarquela
