#include "platform/ui_language.h"

UiLanguage LanguageOfLocale(std::string_view locale)
{
    // The language is what comes before the territory, the code set and the modifier: ja, ja_JP, ja_JP.UTF-8, ja@x.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    return language == "ja" ? UiLanguage::Japanese : UiLanguage::English;
}
