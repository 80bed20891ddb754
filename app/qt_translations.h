#pragma once

#include "platform/ui_language.h"

class QLocale;
class QTranslator;

// Loads the translation of the dialogs' own texts, which are written in Japanese, into translator: for English the
// one built into the program. Returns whether there is one to install; Japanese needs none.
bool LoadInterfaceTranslation(QTranslator& translator, UiLanguage language);

// Loads Qt's own translations (qtbase_*.qm from Qt's translations directory) for locale into translator. Returns
// whether a translation was found; English needs none.
bool LoadQtTranslations(QTranslator& translator, const QLocale& locale);
