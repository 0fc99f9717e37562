#include "startup/interface_language.h"

#include "book_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <string>

namespace tarquela {
namespace {

bool install(const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace

InterfaceLanguage interfaceLanguageFor(const QLocale& desktop) {
    if (desktop.language() == QLocale::C) {
        return InterfaceLanguage::Spanish;
    }
    // The first language the user reads decides: "en-GB", "en"…
    const QStringList languages = desktop.uiLanguages();
    const QString first = languages.isEmpty() ? desktop.name() : languages.front();
    return first == QLatin1String("en") || first.startsWith(QLatin1String("en-")) ||
                   first.startsWith(QLatin1String("en_"))
               ? InterfaceLanguage::English
               : InterfaceLanguage::Spanish;
}

bool installInterfaceLanguage(InterfaceLanguage language) {
    // The level book's refusals and names of changes, in the same language as the windows.
    translateBookWith([](std::string_view context, std::string_view source) {
        return QCoreApplication::translate(std::string(context).c_str(),
                                           std::string(source).c_str())
            .toStdString();
    });
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (language == InterfaceLanguage::English) {
        // Qt's own texts are written in English; its English catalogue only settles a
        // few plural forms.
        install(QStringLiteral("qtbase_en"), qtFolder);
        return install(QStringLiteral("tarquela_en"), QStringLiteral(":/tarquela/translations"));
    }
    return install(QStringLiteral("qtbase_es"), qtFolder);
}

} // namespace tarquela
