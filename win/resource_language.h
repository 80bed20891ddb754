#pragma once

#include "platform/ui_language.h"
#include "win/win32_ids.h"

#include <span>
#include <string>

namespace quillmere {

// The program's resources in a language of the interface: Japanese, or English (United States) for every other.
LANGID ResourceLanguage(UiLanguage language);
// The resource of that type and id in language, as 16-bit words; empty when the module has none.
std::span<const WORD> FindResourceIn(HMODULE module, const wchar_t* type, int id, UiLanguage language);
// The string of that id in language from the module's string table; empty when it has none.
std::wstring LoadStringIn(HMODULE module, int id, UiLanguage language);

} // namespace quillmere
