#pragma once

// The program's own texts, shared by its windows: the title (the main window's
// caption, the About window's title and the title of its message), the maker's lines
// and the disclaimer shown on the start-up card and in the About window, and the
// captions of the run header.

#include <QCoreApplication>
#include <QString>

#include <array>

namespace tarquela {

inline const QString kProgramTitle = QStringLiteral("Tarquela");
inline const QString kMakerName = QStringLiteral("Tarquela Topografía");
inline const QString kCopyrightLine = QStringLiteral("© 2026 Tarquela Topografía");

// The lines with words in them are read in the interface's language.
inline QString authorLine() {
    return QCoreApplication::translate("ProgramTexts", "Autor: equipo de Tarquela");
}
inline QString disclaimer() {
    return QCoreApplication::translate(
        "ProgramTexts", "Advertencia: el Autor no se hace responsable de la utilización que "
                        "pueda hacer de este programa");
}

// The three boxes of the run header, named as the main window's header frame names
// them, at the top of the printed book.
inline QString headerCaption(std::size_t box) {
    static constexpr std::array<const char*, 3> kCaptions{
        QT_TRANSLATE_NOOP("ProgramTexts", "Proyecto :"),
        QT_TRANSLATE_NOOP("ProgramTexts", "Localizacion :"),
        QT_TRANSLATE_NOOP("ProgramTexts", "Tramo :")};
    return QCoreApplication::translate("ProgramTexts", kCaptions.at(box));
}
inline constexpr std::size_t kHeaderBoxes = 3;

} // namespace tarquela
