#pragma once

#include "dialog/dialog_face.h"

// windows.h defines these names too, as macros of the same values, which must not rewrite the declarations below
// whichever of the two comes first.
#pragma push_macro("MB_OK")
#pragma push_macro("MB_YESNO")
#pragma push_macro("MB_ICONHAND")
#pragma push_macro("MB_ICONQUESTION")
#pragma push_macro("MB_ICONEXCLAMATION")
#pragma push_macro("MB_ICONASTERISK")
#pragma push_macro("MB_TYPEMASK")
#pragma push_macro("MB_ICONMASK")
#pragma push_macro("IDYES")
#pragma push_macro("IDNO")
#undef MB_OK
#undef MB_YESNO
#undef MB_ICONHAND
#undef MB_ICONQUESTION
#undef MB_ICONEXCLAMATION
#undef MB_ICONASTERISK
#undef MB_TYPEMASK
#undef MB_ICONMASK
#undef IDYES
#undef IDNO

namespace quillmere {

// Message box styles, in the values of Win32: one button set combined with one icon. The Win32 face hands them to the
// system, the Qt face's message boxes read the same values.
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_YESNO = 0x04;
inline constexpr unsigned MB_ICONHAND = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONASTERISK = 0x40;
inline constexpr unsigned MB_TYPEMASK = 0x0F;
inline constexpr unsigned MB_ICONMASK = 0xF0;

// The buttons a message box returns, besides IDOK.
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The message-box style of a message's icon and buttons.
constexpr unsigned MessageStyleOf(MessageIcon icon, MessageButtons buttons)
{
    const unsigned type = buttons == MessageButtons::YesNo ? MB_YESNO : MB_OK;
    switch (icon) {
    case MessageIcon::Information: return type | MB_ICONASTERISK;
    case MessageIcon::Stop: return type | MB_ICONHAND;
    case MessageIcon::Question: return type | MB_ICONQUESTION;
    case MessageIcon::Warning: return type | MB_ICONEXCLAMATION;
    }
    return type;
}

} // namespace quillmere

#pragma pop_macro("MB_OK")
#pragma pop_macro("MB_YESNO")
#pragma pop_macro("MB_ICONHAND")
#pragma pop_macro("MB_ICONQUESTION")
#pragma pop_macro("MB_ICONEXCLAMATION")
#pragma pop_macro("MB_ICONASTERISK")
#pragma pop_macro("MB_TYPEMASK")
#pragma pop_macro("MB_ICONMASK")
#pragma pop_macro("IDYES")
#pragma pop_macro("IDNO")
