#pragma once

// Identifiers of the dialogs, controls, strings and icon of the application.

// Command ids that the dialogs themselves handle.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Strings.
inline constexpr int IDS_ABOUTBOX = 101;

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

// A control that no code refers to.
inline constexpr int IDC_STATIC = -1;

// Window menu commands. The low four bits of a window menu command are reserved for the system.
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;
inline constexpr unsigned SC_MOVE = 0xF010;
inline constexpr unsigned SC_CLOSE = 0xF060;
