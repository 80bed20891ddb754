#pragma once

#include <string_view>

// The languages the faces speak: Japanese, their own, and English for everyone else.
enum class UiLanguage { Japanese, English };

// The language of the user's interface: Japanese when the user asked for Japanese, English otherwise. On POSIX
// systems the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty names the locale; on Windows it is
// the user's display language.
UiLanguage UserInterfaceLanguage();

// The language of a POSIX locale name such as "ja_JP.UTF-8": Japanese for "ja" and its regions, English for the rest,
// "C" and "POSIX" among them.
UiLanguage LanguageOfLocale(std::string_view locale);
