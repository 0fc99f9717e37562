#pragma once

// The language the interface speaks. Tarquela is written in Spanish: its texts are the
// source texts of the translations, and a surveyor whose desktop speaks any language but
// English reads them as they are. A desktop in English (its first language, from
// LANGUAGE or the locale, as QLocale::system gives it) gets the English translation,
// compiled into the program, and Qt's own dialogs (files, printing, the buttons of a
// message box) speak the same language. The C locale, a machine set up for no one, stays
// Spanish. Numbers never follow the language: a reading is written with a full stop, or
// the keypad's comma, whatever the desktop speaks.

#include <QLocale>

namespace tarquela {

enum class InterfaceLanguage { Spanish, English };

InterfaceLanguage interfaceLanguageFor(const QLocale& desktop);

// Installs the translations of `language` into the application; false when one of them
// could not be loaded (the interface then stays as written, in Spanish, or Qt's dialogs
// in English).
bool installInterfaceLanguage(InterfaceLanguage language);

} // namespace tarquela
