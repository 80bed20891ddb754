/*
 * Holds the main, About and settings dialogs and a small string table as compile-time constants,
 * and hands them out through accessor functions. Each template ties a caption, size and font to a
 * view of its control array, so the arrays stand before the templates and live for the whole run.
 * The place of a radio button in its group matters: it is the index the options exchange, as 2 for
 * the split level button with id 1008. Texts come out in Japanese, and translating them is left to
 * the face that shows them.
 */
#include "dialog/dialog_template.h"

#include "dialog/resource_ids.h"
#include "dialog/text_mark.h"

#include <array>

namespace quillmere {

namespace {

using namespace ControlStyle;
using enum ControlKind;

// The three templates share this face at 9 points, so one dialog unit measures the same in each of
// them. It is a font name to look up, not a text to show, and so is not marked for translation.
constexpr const char* kDialogFace = "ＭＳ Ｐゴシック";

// The texts are written as the interface shows them in Japanese and marked for translation: a dialog shows each
// through the translation installed, in the context "DialogTemplate".

constexpr std::array kMainControls{
    ControlTemplate{IDCANCEL, "IDCANCEL", PushButton, TextToTranslate("DialogTemplate", "終了"), 9, 108, 66, 15,
                    TabStop},
    ControlTemplate{IDC_LOAD, "IDC_LOAD", PushButton, TextToTranslate("DialogTemplate", "読み込み"), 9, 12, 66, 15,
                    TabStop},
    ControlTemplate{IDC_EXPORT, "IDC_EXPORT", PushButton, TextToTranslate("DialogTemplate", "書き出し"), 9, 34, 66,
                    15, TabStop | Disabled},
    ControlTemplate{IDC_STATIC, "", GroupBox, TextToTranslate("DialogTemplate", "出力オプション"), 81, 6, 95, 118,
                    None},
    ControlTemplate{IDC_NO_SELF_LINKS, "IDC_NO_SELF_LINKS", AutoCheckBox,
                    TextToTranslate("DialogTemplate", "自己リンクを無くす"), 86, 19, 73, 12, TabStop},
    ControlTemplate{IDC_USE_STYLESHEET, "IDC_USE_STYLESHEET", AutoCheckBox,
                    TextToTranslate("DialogTemplate", "スタイルシート適用"), 86, 34, 72, 10, TabStop},
    ControlTemplate{IDC_STYLESHEET, "IDC_STYLESHEET", Edit, "", 86, 47, 69, 14, Border | AutoHScroll | TabStop},
    ControlTemplate{IDC_STATIC, "", GroupBox, TextToTranslate("DialogTemplate", "分割レベル"), 86, 65, 84, 25, None},
    ControlTemplate{IDC_SPLIT_NONE, "IDC_SPLIT_NONE", AutoRadioButton, TextToTranslate("DialogTemplate", "無し"), 89,
                    74, 24, 12, Group},
    ControlTemplate{1007, "", AutoRadioButton, TextToTranslate("DialogTemplate", "１"), 116, 74, 15, 12, None},
    ControlTemplate{1008, "", AutoRadioButton, TextToTranslate("DialogTemplate", "２"), 134, 74, 15, 12, None},
    ControlTemplate{1009, "", AutoRadioButton, TextToTranslate("DialogTemplate", "３"), 152, 74, 15, 12, None},
    ControlTemplate{IDC_NUMBER_ITEMS, "IDC_NUMBER_ITEMS", AutoCheckBox,
                    TextToTranslate("DialogTemplate", "項目番号をふる"), 86, 95, 72, 10, TabStop},
    ControlTemplate{IDC_ALLOW_TAGS, "IDC_ALLOW_TAGS", AutoCheckBox,
                    TextToTranslate("DialogTemplate", "タグを許可する"), 86, 110, 72, 10, TabStop},
};

// The icon and both texts carry IDC_STATIC because no code refers to them; the icon's picture
// comes from the last field, which the other controls leave at 0. The version line and "OK" are
// not marked, so they stay the same in each language.
constexpr std::array kAboutControls{
    ControlTemplate{IDC_STATIC, "", Icon, "", 11, 17, 20, 20, None, IDR_MAINFRAME},
    ControlTemplate{IDC_STATIC, "", Text, "Quillmere Version 1.6", 40, 10, 119, 8, Group | NoPrefix},
    ControlTemplate{IDC_STATIC, "", Text, TextToTranslate("DialogTemplate", "階層テキスト→HTML 変換"), 40, 25, 119, 8,
                    Group},
    ControlTemplate{IDOK, "IDOK", DefPushButton, "OK", 178, 7, 50, 14, Group | TabStop},
};

// Each group of radio buttons starts a group and is reached by Tab at its checked button.
constexpr std::array kSettingsControls{
    ControlTemplate{IDC_STATIC, "", GroupBox, TextToTranslate("DialogTemplate", "レイアウト"), 7, 4, 166, 26, None},
    ControlTemplate{IDC_LAYOUT_FRAMESET, "IDC_LAYOUT_FRAMESET", AutoRadioButton,
                    TextToTranslate("DialogTemplate", "フレームセット"), 13, 14, 66, 12, Group | TabStop},
    ControlTemplate{IDC_LAYOUT_MODERN, "IDC_LAYOUT_MODERN", AutoRadioButton,
                    TextToTranslate("DialogTemplate", "モダン"), 84, 14, 50, 12, None},
    ControlTemplate{IDC_STATIC, "", GroupBox, TextToTranslate("DialogTemplate", "リンク"), 7, 32, 166, 26, None},
    ControlTemplate{IDC_LINKS_ALL, "IDC_LINKS_ALL", AutoRadioButton, TextToTranslate("DialogTemplate", "すべて"), 13,
                    42, 40, 12, Group | TabStop},
    ControlTemplate{IDC_LINKS_SMART, "IDC_LINKS_SMART", AutoRadioButton,
                    TextToTranslate("DialogTemplate", "スマート"), 56, 42, 46, 12, None},
    ControlTemplate{IDC_LINKS_NONE, "IDC_LINKS_NONE", AutoRadioButton, TextToTranslate("DialogTemplate", "なし"), 105,
                    42, 40, 12, None},
    ControlTemplate{IDC_STATIC, "", GroupBox, TextToTranslate("DialogTemplate", "文字コード"), 7, 60, 166, 26, None},
    ControlTemplate{IDC_ENCODING_AUTO, "IDC_ENCODING_AUTO", AutoRadioButton,
                    TextToTranslate("DialogTemplate", "自動"), 13, 70, 40, 12, Group | TabStop},
    ControlTemplate{IDC_ENCODING_UTF8, "IDC_ENCODING_UTF8", AutoRadioButton, "UTF-8", 56, 70, 40, 12, None},
    ControlTemplate{IDC_ENCODING_CP932, "IDC_ENCODING_CP932", AutoRadioButton, "CP932", 105, 70, 44, 12, None},
    ControlTemplate{IDC_WRITE_STYLESHEET, "IDC_WRITE_STYLESHEET", AutoCheckBox,
                    TextToTranslate("DialogTemplate", "スタイルシートが無ければ既定のものを書き出す"), 7, 91, 166, 12,
                    Group | TabStop},
    ControlTemplate{IDOK, "IDOK", DefPushButton, "OK", 69, 110, 50, 14, Group | TabStop},
    ControlTemplate{IDCANCEL, "IDCANCEL", PushButton, TextToTranslate("DialogTemplate", "キャンセル"), 123, 110, 50,
                    14, TabStop},
};

// The main dialog (template 102), the About box (template 100) and the settings dialog.
constexpr DialogTemplate kMain{
    TextToTranslate("DialogTemplate", "階層テキスト→HTML"), 183, 131, kDialogFace, 9, kMainControls};
// The texts end at 40 + 119 = 159, clear of the OK button at 178, which itself ends at 228 and
// leaves 7 units of the width of 235.
constexpr DialogTemplate kAbout{
    TextToTranslate("DialogTemplate", "Quillmereのﾊﾞｰｼﾞｮﾝ情報"), 235, 55, kDialogFace, 9, kAboutControls};
// The radio buttons must keep the order of kLayouts, kLinkRules and kEncodings, because
// CSettingsControls turns the checked index into a value through those arrays: the third link
// button has index 2 and gives LinkRule::None. Reordering one side alone would store a different
// choice from the one shown. The lowest buttons end at 110 + 14 = 124 of 131 units, so another row
// needs a greater height.
constexpr DialogTemplate kSettings{
    TextToTranslate("DialogTemplate", "設定"), 180, 131, kDialogFace, 9, kSettingsControls};

// The string table: the window menu's entries.
constexpr std::array kStrings{
    StringResource{IDS_ABOUTBOX, TextToTranslate("Resources", "Quillmere のﾊﾞｰｼﾞｮﾝ情報(&A)...")},
    StringResource{IDS_SETTINGS, TextToTranslate("Resources", "設定...")},
};

} // namespace

// Like the two accessors after it, returns a reference to a constant with static storage, so a
// caller may keep it, and the control span inside it, without copying.
const DialogTemplate& MainDialogTemplate()
{
    return kMain;
}

const DialogTemplate& AboutDialogTemplate()
{
    return kAbout;
}

const DialogTemplate& SettingsDialogTemplate()
{
    return kSettings;
}

// The span views the static table itself; its texts are the Japanese sources, not translations.
std::span<const StringResource> StringResources()
{
    return kStrings;
}

// Looks the id up by a linear scan, enough for two entries: 103 gives the settings entry, while
// 102, a dialog's id, gives the empty string. The result points to a literal, which the caller
// must not free.
const char* ResourceString(int id)
{
    for (const StringResource& string : kStrings)
        if (string.id == id) return string.text;
    // An empty string rather than null, so that a caller can build a std::string from the result
    // without a test.
    return "";
}

} // namespace quillmere
