#include "platform/ui_language.h"

#include <windows.h>

namespace quillmere {

UiLanguage UserInterfaceLanguage()
{
    // The language the user reads Windows in, as the system's own dialogs and messages follow it.
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? UiLanguage::Japanese : UiLanguage::English;
}

} // namespace quillmere
