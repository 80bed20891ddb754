// Writes the dialog templates and the string table of the Win32 dialog as resource script statements, from the
// templates the Qt dialog is built on too (dialog/), so that the two dialogs cannot drift apart. It runs on the build
// machine; windres compiles its output into quillmere.exe.
//   quillmere_rc_templates OUTPUT

#include "dialog/dialog_template.h"
#include "dialog/resource_ids.h"
#include "texts/texts.h"

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

namespace quillmere {

namespace {

// How a template becomes a window: what the templates say of their controls, the dialog's own styles here.
struct DialogResource {
    int id;
    const DialogTemplate& dialog;
    bool extended; // DIALOGEX, with an extended style and a font weight
    const char* style;
    const char* exStyle;
};

// A string in resource script notation: quotes doubled, backslashes escaped; the text stays UTF-8.
std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += "\"\"";
        else if (c == '\\')
            quoted += "\\\\";
        else
            quoted += c;
    }
    return quoted + "\"";
}

const char* WindowClass(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Edit: return "Edit";
    case ControlKind::Text:
    case ControlKind::Icon: return "Static";
    default: return "Button";
    }
}

std::string KindStyle(ControlKind kind)
{
    switch (kind) {
    case ControlKind::PushButton: return "BS_PUSHBUTTON";
    case ControlKind::DefPushButton: return "BS_DEFPUSHBUTTON";
    case ControlKind::GroupBox: return "BS_GROUPBOX";
    case ControlKind::AutoCheckBox: return "BS_AUTOCHECKBOX";
    case ControlKind::Edit: return "ES_LEFT";
    case ControlKind::AutoRadioButton: return "BS_AUTORADIOBUTTON";
    case ControlKind::Text: return "SS_LEFT";
    case ControlKind::Icon: return "SS_ICON";
    }
    return {};
}

std::string Styles(const ControlTemplate& control)
{
    std::string styles = KindStyle(control.kind) + " | WS_CHILD | WS_VISIBLE";
    const struct {
        unsigned bit;
        const char* name;
    } kStyles[] = {
        {ControlStyle::TabStop, "WS_TABSTOP"},     {ControlStyle::Group, "WS_GROUP"},
        {ControlStyle::Disabled, "WS_DISABLED"},   {ControlStyle::Border, "WS_BORDER"},
        {ControlStyle::AutoHScroll, "ES_AUTOHSCROLL"}, {ControlStyle::NoPrefix, "SS_NOPREFIX"},
    };
    for (const auto& [bit, name] : kStyles)
        if (HasStyle(control, bit)) styles += std::string(" | ") + name;
    return styles;
}

// The dialog with its texts in the language of texts, each through its translation in the context the Qt dialog
// shows it in.
void WriteDialog(std::ostream& out, const DialogResource& resource, const CTexts& texts)
{
    const DialogTemplate& dialog = resource.dialog;
    out << resource.id << (resource.extended ? " DIALOGEX" : " DIALOG") << " 0, 0, " << dialog.cx << ", "
        << dialog.cy << "\nSTYLE " << resource.style << "\n";
    if (resource.exStyle != nullptr) out << "EXSTYLE " << resource.exStyle << "\n";
    out << "CAPTION " << Quoted(texts.Text("DialogTemplate", dialog.caption)) << "\nFONT " << dialog.pointSize << ", " << Quoted(dialog.faceName);
    if (resource.extended) out << ", 400, 0, 0x0";
    out << "\nBEGIN\n";
    for (const ControlTemplate& control : dialog.controls) {
        // A static icon names its icon resource where other controls have their text.
        const std::string text =
            control.kind == ControlKind::Icon ? std::to_string(control.resource)
                                               : Quoted(texts.Text("DialogTemplate", control.text));
        out << "    CONTROL " << text << ", " << control.id << ", " << Quoted(WindowClass(control.kind)) << ", "
            << Styles(control) << ", " << control.x << ", " << control.y << ", " << control.cx << ", " << control.cy
            << "\n";
    }
    out << "END\n\n";
}

} // namespace

} // namespace quillmere

using namespace quillmere;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: quillmere_rc_templates OUTPUT\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << "// Made by quillmere_rc_templates from dialog/dialog_templates.cpp: edit the templates there.\n\n";
    // Japanese, the program's own language, and English for every other language of the user's interface, from the
    // same translation as the Qt dialog's.
    for (const auto& [language, statement] : {std::pair{UiLanguage::Japanese, "LANG_JAPANESE, SUBLANG_DEFAULT"},
                                              std::pair{UiLanguage::English, "LANG_ENGLISH, SUBLANG_ENGLISH_US"}}) {
        const CTexts texts(language);
        out << "LANGUAGE " << statement << "\n\n";
        const char* const kModalStyle = "DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU";
        WriteDialog(out,
                    {IDD_MAIN, MainDialogTemplate(), true,
                     "DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU", "WS_EX_APPWINDOW"},
                    texts);
        WriteDialog(out, {IDD_ABOUTBOX, AboutDialogTemplate(), false, kModalStyle, nullptr}, texts);
        WriteDialog(out, {IDD_SETTINGS, SettingsDialogTemplate(), false, kModalStyle, nullptr}, texts);
        out << "STRINGTABLE\nBEGIN\n";
        for (const StringResource& string : StringResources())
            out << "    " << string.id << ", " << Quoted(texts.Text("Resources", string.text)) << "\n";
        out << "END\n\n";
    }
    out.close();
    if (!out) {
        std::cerr << argv[1] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
