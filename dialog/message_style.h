#pragma once

#include "dialog/dialog_face.h"

namespace quillmere {

// The message-box style of a message's icon and buttons, in the values of the Win32 MB_ constants: the Win32 face
// hands it to the system, the Qt face's message boxes read the same values.
constexpr unsigned MessageStyleOf(MessageIcon icon, MessageButtons buttons)
{
    const unsigned type = buttons == MessageButtons::YesNo ? 0x04u /* MB_YESNO */ : 0x00u /* MB_OK */;
    switch (icon) {
    case MessageIcon::Information: return type | 0x40u; // MB_ICONASTERISK
    case MessageIcon::Stop: return type | 0x10u;        // MB_ICONHAND
    case MessageIcon::Question: return type | 0x20u;    // MB_ICONQUESTION
    case MessageIcon::Warning: return type | 0x30u;     // MB_ICONEXCLAMATION
    }
    return type;
}

} // namespace quillmere
