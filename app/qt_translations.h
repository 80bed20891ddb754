#pragma once

class QLocale;
class QTranslator;

// Loads Qt's own translations (qtbase_*.qm from Qt's translations directory) for locale into translator. Returns
// whether a translation was found; English needs none.
bool LoadQtTranslations(QTranslator& translator, const QLocale& locale);
