/*
 * Looks through the locale variables in their order of precedence; an empty one counts as unset.
 */
#include "platform/ui_language.h"

#include <cstdlib>

UiLanguage UserInterfaceLanguage()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') return LanguageOfLocale(value);
    return UiLanguage::English;
}
