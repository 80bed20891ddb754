/*
 * Fills a translator owned by the caller, either from Qt's installed translations or from the
 * English one built in as a resource; installing it is left to the caller.
 */
#include "app/qt_translations.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool LoadQtTranslations(QTranslator& translator, const QLocale& locale)
{
    return translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool LoadInterfaceTranslation(QTranslator& translator, UiLanguage language)
{
    return language == UiLanguage::English && translator.load(QStringLiteral(":/translations/quillmere_en.qm"));
}
