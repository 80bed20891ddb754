#pragma once

// windows.h defines IDOK, IDCANCEL, SC_MOVE and SC_CLOSE too, as macros of the same values, which must not rewrite
// the declarations below whichever of the two comes first.
#pragma push_macro("IDOK")
#pragma push_macro("IDCANCEL")
#pragma push_macro("SC_MOVE")
#pragma push_macro("SC_CLOSE")
#undef IDOK
#undef IDCANCEL
#undef SC_MOVE
#undef SC_CLOSE

namespace quillmere {

// Identifiers of the dialogs, controls, strings and icon of the application, the same in both faces.

// Dialog templates, by resource id in the Win32 dialog's resources.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_MAIN = 102;
inline constexpr int IDD_SETTINGS = 104;

// Command ids that the dialogs themselves handle.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Strings.
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDS_SETTINGS = 103;

// Icons.
inline constexpr int IDR_MAINFRAME = 128;

// Controls of the main dialog.
inline constexpr int IDC_LOAD = 1000;
inline constexpr int IDC_EXPORT = 1001;
inline constexpr int IDC_NO_SELF_LINKS = 1002;
inline constexpr int IDC_USE_STYLESHEET = 1003;
inline constexpr int IDC_STYLESHEET = 1004;
inline constexpr int IDC_NUMBER_ITEMS = 1005;
inline constexpr int IDC_SPLIT_NONE = 1006;
inline constexpr int IDC_ALLOW_TAGS = 1010;

// Controls of the settings dialog: three groups of radio buttons and a check box.
inline constexpr int IDC_LAYOUT_FRAMESET = 1100;
inline constexpr int IDC_LAYOUT_MODERN = 1101;
inline constexpr int IDC_LINKS_ALL = 1102;
inline constexpr int IDC_LINKS_SMART = 1103;
inline constexpr int IDC_LINKS_NONE = 1104;
inline constexpr int IDC_ENCODING_AUTO = 1105;
inline constexpr int IDC_ENCODING_UTF8 = 1106;
inline constexpr int IDC_ENCODING_CP932 = 1107;
inline constexpr int IDC_WRITE_STYLESHEET = 1108;

// A control that no code refers to.
inline constexpr int IDC_STATIC = -1;

// Window menu commands. The low four bits of a window menu command are reserved for the system.
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;
inline constexpr unsigned IDM_SETTINGS = 0x0020;
inline constexpr unsigned SC_MOVE = 0xF010;
inline constexpr unsigned SC_CLOSE = 0xF060;

} // namespace quillmere

#pragma pop_macro("IDOK")
#pragma pop_macro("IDCANCEL")
#pragma pop_macro("SC_MOVE")
#pragma pop_macro("SC_CLOSE")
