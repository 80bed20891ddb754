// The language of the interface from a locale name: Japanese for Japanese in any region, code set or modifier.

#include "platform/ui_language.h"

#include <gtest/gtest.h>

TEST(UiLanguage, FromTheLocaleName)
{
    const std::pair<const char*, UiLanguage> cases[] = {
        {"ja", UiLanguage::Japanese},          {"ja_JP", UiLanguage::Japanese},
        {"ja_JP.UTF-8", UiLanguage::Japanese}, {"ja_JP.eucJP", UiLanguage::Japanese},
        {"ja@cjknarrow", UiLanguage::Japanese}, {"ja.SJIS", UiLanguage::Japanese},
        {"C", UiLanguage::English},            {"POSIX", UiLanguage::English},
        {"C.UTF-8", UiLanguage::English},      {"en_US.UTF-8", UiLanguage::English},
        {"de_DE", UiLanguage::English},        {"jam_JM.UTF-8", UiLanguage::English},
        {"", UiLanguage::English},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}
