#pragma once

#include "platform/ui_language.h"

#include <string>
#include <string_view>

// The texts of the faces that run without Qt (the dialog's commands, the command), in the user's language. Each text
// is written in the code in Japanese, as the interface has always shown it, under the name of the part of the face
// it belongs to; its English comes from translations/quillmere_en.ts, made into a table at build time. lupdate finds
// the calls of Text as it finds translate() calls (translations/CMakeLists.txt), so the .ts stays complete.
class CTexts {
public:
    explicit CTexts(UiLanguage language) : m_language(language) {}

    UiLanguage Language() const { return m_language; }
    // source in the language: source itself in Japanese, and wherever the translation has no entry for it.
    std::string Text(std::string_view context, std::string_view source) const;

private:
    UiLanguage m_language;
};
