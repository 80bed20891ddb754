#pragma once

#include <span>

namespace quillmere {

// Dialogs are described as data: a caption, a client size and a font, and the controls in creation order, which is
// also the order of the Tab key. Positions and sizes are in dialog units, which scale with the dialog's font.

enum class ControlKind {
    PushButton,
    DefPushButton, // the button that Enter presses when the focus is not on another push button
    GroupBox,
    AutoCheckBox,
    Edit,
    AutoRadioButton,
    Text,
    Icon, // shows the icon resource `resource` at its own size
};

// Control styles, combined as bits.
namespace ControlStyle {
inline constexpr unsigned None = 0;
inline constexpr unsigned TabStop = 1u << 0;
inline constexpr unsigned Group = 1u << 1; // starts a group that runs up to the next control with this bit
inline constexpr unsigned Disabled = 1u << 2;
inline constexpr unsigned Border = 1u << 3;
inline constexpr unsigned AutoHScroll = 1u << 4; // an edit box scrolls its text; a QLineEdit always does
inline constexpr unsigned NoPrefix = 1u << 5; // "&" is shown as it is; a QLabel without a buddy does so anyway
} // namespace ControlStyle

struct ControlTemplate {
    int id;
    const char* name; // object name, empty for controls that have none
    ControlKind kind;
    const char* text;
    int x, y, cx, cy;
    unsigned style;
    int resource = 0;
};

inline bool HasStyle(const ControlTemplate& control, unsigned style)
{
    return (control.style & style) != 0;
}

struct DialogTemplate {
    const char* caption;
    int cx, cy; // client area
    const char* faceName; // where it is missing, a Japanese proportional face takes its place (dialog_font.h)
    int pointSize;
    std::span<const ControlTemplate> controls;
};

const DialogTemplate& MainDialogTemplate();
const DialogTemplate& AboutDialogTemplate();
const DialogTemplate& SettingsDialogTemplate();

// A string of the string table, written as the interface shows it in Japanese and marked for translation in the
// context "Resources".
struct StringResource {
    int id;
    const char* text;
};

std::span<const StringResource> StringResources();
// The string of that id; empty when the table has none.
const char* ResourceString(int id);

} // namespace quillmere
