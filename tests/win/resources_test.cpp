// The resources compiled into quillmere.exe: the dialog templates as the Qt dialog's templates describe them, in
// Japanese and in the English the Qt dialog shows, with the Win32 styles of their kinds; the window menu's strings;
// the version block; the icon; the manifest.

#include "dialog/dialog_template.h"
#include "platform/win32.h"
#include "tests/win/program_resources.h"
#include "tests/win/template_reader.h"
#include "texts/texts.h"
#include "win/resource_language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>
#include <vector>

namespace quillmere {

namespace {

// Ties a control kind of the shared templates to what a Win32 template must hold for it. One class
// serves several kinds: the five button kinds share ordinal 0x80 and differ only in style.
struct KindOnWindows {
    ControlKind kind;
    const wchar_t* windowClass; // a predefined class
    int classOrdinal; // the number that may stand for its name
    DWORD style; // the style that makes the kind
};

constexpr KindOnWindows kKinds[] = {
    {ControlKind::PushButton, L"button", 0x80, BS_PUSHBUTTON},
    {ControlKind::DefPushButton, L"button", 0x80, BS_DEFPUSHBUTTON},
    {ControlKind::GroupBox, L"button", 0x80, BS_GROUPBOX},
    {ControlKind::AutoCheckBox, L"button", 0x80, BS_AUTOCHECKBOX},
    {ControlKind::Edit, L"edit", 0x81, ES_LEFT},
    {ControlKind::AutoRadioButton, L"button", 0x80, BS_AUTORADIOBUTTON},
    {ControlKind::Text, L"static", 0x82, SS_LEFT},
    {ControlKind::Icon, L"static", 0x82, SS_ICON},
};

// A template names a predefined class by its name, in any case, or by its number.
bool IsClass(const NameOrOrdinal& field, const KindOnWindows& kind)
{
    // Field reading leaves ordinal at -1 for a name, so zero or more means the template used a
    // number. Ordinal 0x80 matches L"button" without looking at the name, and the name "BUTTON"
    // matches it too because case is ignored. An empty field matches no kind.
    if (field.ordinal >= 0) return field.ordinal == kind.classOrdinal;
    return _wcsicmp(field.name.c_str(), kind.windowClass) == 0;
}

// Searches the table and throws for a kind that has no row, so a kind newly used in a dialog fails
// its test until kKinds gets an entry.
const KindOnWindows& OnWindows(ControlKind kind)
{
    for (const KindOnWindows& entry : kKinds)
        if (entry.kind == kind) return entry;
    throw std::logic_error("a control kind without its Win32 class");
}

// Builds the complete style word, since the test compares for equality and a surplus bit fails as
// much as a lacking one. A default push button with a tab stop gives 0x00000001 | 0x40000000 |
// 0x10000000 | 0x00010000 = 0x50010001.
DWORD ExpectedStyle(const ControlTemplate& control)
{
    DWORD style = OnWindows(control.kind).style | WS_CHILD | WS_VISIBLE;
    if (HasStyle(control, ControlStyle::TabStop)) style |= WS_TABSTOP;
    if (HasStyle(control, ControlStyle::Group)) style |= WS_GROUP;
    if (HasStyle(control, ControlStyle::Disabled)) style |= WS_DISABLED;
    if (HasStyle(control, ControlStyle::Border)) style |= WS_BORDER;
    // The low 16 bits of a style belong to the window class. ES_AUTOHSCROLL and SS_NOPREFIX are
    // both 0x0080, so the same bit means scrolling in an edit control and a literal ampersand in a
    // static one.
    if (HasStyle(control, ControlStyle::AutoHScroll)) style |= ES_AUTOHSCROLL;
    if (HasStyle(control, ControlStyle::NoPrefix)) style |= SS_NOPREFIX;
    return style;
}

// What a dialog must hold beyond its DialogTemplate: the resource id, the binary layout and the
// window styles.
struct DialogCase {
    const char* name;
    int id;
    // A function rather than a reference, so the template is asked for when the test runs and not
    // while this table is initialized.
    const DialogTemplate& (*dialog)();
    bool extended;
    DWORD style;
    DWORD exStyle;
};

// Only the main dialog is expected in the extended layout, visible from the start and with
// WS_EX_APPWINDOW. The other two lack WS_VISIBLE and have no extended style.
const DialogCase kDialogs[] = {
    {"main", IDD_MAIN, MainDialogTemplate, true,
     DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, WS_EX_APPWINDOW},
    {"about", IDD_ABOUTBOX, AboutDialogTemplate, false, DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
     0},
    {"settings", IDD_SETTINGS, SettingsDialogTemplate, false,
     DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0},
};

// Each case is a dialog paired with a language; three dialogs in two languages make six tests.
class DialogResourceTest : public testing::TestWithParam<std::tuple<DialogCase, UiLanguage>> {};

// Each text as the Qt dialog shows it in the language: through the same translation, in the same context.
TEST_P(DialogResourceTest, HoldsTheTemplateOfTheQtDialog)
{
    const CProgramResources program;
    const auto& [expected, language] = GetParam();
    const CTexts texts(language);
    const DialogTemplate& dialog = expected.dialog();
    const std::span<const WORD> words = program.Find(RT_DIALOG, expected.id, language);
    // Stops here on an empty span, because ReadDialogTemplate would throw on its first read and
    // hide which dialog is absent.
    ASSERT_FALSE(words.empty()) << "no dialog " << expected.id << " in that language";
    const ReadDialog read = ReadDialogTemplate(words);

    EXPECT_EQ(read.extended, expected.extended);
    EXPECT_EQ(read.style, expected.style);
    EXPECT_EQ(read.exStyle, expected.exStyle);
    EXPECT_EQ(read.x, 0);
    EXPECT_EQ(read.y, 0);
    EXPECT_EQ(read.cx, dialog.cx);
    EXPECT_EQ(read.cy, dialog.cy);
    EXPECT_EQ(Narrow(read.caption), texts.Text("DialogTemplate", dialog.caption));
    EXPECT_EQ(Narrow(read.face), dialog.faceName);
    EXPECT_EQ(read.pointSize, dialog.pointSize);
    // Must end the test on a mismatch: the loop uses one index for both lists and would run past
    // the shorter one.
    ASSERT_EQ(read.controls.size(), dialog.controls.size());
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        const ControlTemplate& control = dialog.controls[i];
        const ReadControl& got = read.controls[i];
        // Counts from 1 in the failure message, while the loop index starts at 0.
        SCOPED_TRACE("control " + std::to_string(i + 1) + ", id " + std::to_string(control.id));
        EXPECT_EQ(got.id, control.id);
        EXPECT_TRUE(IsClass(got.windowClass, OnWindows(control.kind))) << Narrow(got.windowClass.name);
        // An icon's text field holds the number of its image resource, so the whole field is
        // compared: an empty name and that ordinal. For other kinds the name is compared; a number
        // there leaves the name empty and fails wherever a text is expected.
        if (control.kind == ControlKind::Icon)
            EXPECT_EQ(got.text, (NameOrOrdinal{{}, control.resource}));
        else
            EXPECT_EQ(Narrow(got.text.name), texts.Text("DialogTemplate", control.text));
        EXPECT_EQ(got.style, ExpectedStyle(control)) << std::hex << got.style << " " << ExpectedStyle(control);
        EXPECT_EQ(got.exStyle, 0u);
        // The outer parentheses keep the commas inside the braces from being taken as separators
        // between macro arguments. Comparing arrays reports all four numbers of a misplaced
        // control together.
        EXPECT_EQ((std::array{got.x, got.y, got.cx, got.cy}),
                  (std::array{control.x, control.y, control.cx, control.cy}));
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, DialogResourceTest,
                         testing::Combine(testing::ValuesIn(kDialogs),
                                          testing::Values(UiLanguage::Japanese, UiLanguage::English)),
                         [](const testing::TestParamInfo<std::tuple<DialogCase, UiLanguage>>& info) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs each name to be unique; the first case becomes
                             // "main_japanese".
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == UiLanguage::Japanese ? "_japanese" : "_english");
                         });

// A few of the English texts spelled out, so that a catalogue that lost them cannot pass for one that has them.
TEST(ProgramResourcesTest, EnglishTemplatesHoldTheEnglishTexts)
{
    const CProgramResources program;
    const ReadDialog main = ReadDialogTemplate(program.Find(RT_DIALOG, IDD_MAIN, UiLanguage::English));
    EXPECT_EQ(main.caption, L"Hierarchical Text → HTML");
    // The controls are picked by position, not by id, so reordering the dialog changes which texts
    // are compared.
    EXPECT_EQ(main.controls[0].text.name, L"Quit");
    EXPECT_EQ(main.controls[1].text.name, L"Load");
    const ReadDialog settings = ReadDialogTemplate(program.Find(RT_DIALOG, IDD_SETTINGS, UiLanguage::English));
    EXPECT_EQ(settings.caption, L"Settings");
    EXPECT_EQ(settings.controls.back().text.name, L"Cancel");
}

TEST(ProgramResourcesTest, WindowMenuEntriesAreStringsInBothLanguages)
{
    const CProgramResources program;
    // The expected strings are written out instead of being taken from CTexts, so the resources
    // are checked independently of the translations.
    const struct {
        int id;
        UiLanguage language;
        const char* text;
    } kStrings[] = {
        {IDS_ABOUTBOX, UiLanguage::Japanese, "Quillmere のﾊﾞｰｼﾞｮﾝ情報(&A)..."},
        {IDS_SETTINGS, UiLanguage::Japanese, "設定..."},
        {IDS_ABOUTBOX, UiLanguage::English, "&About Quillmere..."},
        {IDS_SETTINGS, UiLanguage::English, "&Settings..."},
    };
    for (const auto& [id, language, text] : kStrings)
        EXPECT_EQ(Narrow(LoadStringIn(program.Module(), id, language)), text) << id;
    // An id without a string gives an empty text. This relies on the number after IDS_ABOUTBOX
    // staying unused.
    EXPECT_EQ(LoadStringIn(program.Module(), IDS_ABOUTBOX + 1, UiLanguage::English), L"");
}

TEST(ProgramResourcesTest, VersionBlockNamesTheProgramInJapanese)
{
    const CProgramResources program;
    DWORD ignored = 0;
    // The version functions take a file name, not a module handle, hence Path() here. The second
    // argument is an output that Windows sets to zero.
    const DWORD size = GetFileVersionInfoSizeW(program.Path().c_str(), &ignored);
    ASSERT_GT(size, 0u);
    // VerQueryValueW hands out pointers into this block, so it must outlive fixed and every text
    // read below.
    std::vector<std::byte> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(program.Path().c_str(), 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // Each DWORD packs two 16-bit numbers, the more significant one high: 0x00010000 is 1 and 0,
    // 0x00000001 is 0 and 1, together version 1.0.0.1.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);

    const struct {
        const wchar_t* name;
        const char* value;
    } kStrings[] = {
        {L"FileDescription", "Quillmere MFC ｱﾌﾟﾘｹｰｼｮﾝ"}, {L"FileVersion", "1, 0, 0, 1"},
        {L"InternalName", "Quillmere"},                   {L"OriginalFilename", "Quillmere.EXE"},
        {L"ProductName", "Quillmere ｱﾌﾟﾘｹｰｼｮﾝ"},        {L"ProductVersion", "1, 0, 0, 1"},
    };
    for (const auto& [name, value] : kStrings) {
        wchar_t* text = nullptr;
        // The subblock is named by language and code page in hexadecimal: 0411 is Japanese and
        // 04b0 is 1200, Unicode. A block compiled under another pair is not found by this path.
        const std::wstring path = std::wstring(L"\\StringFileInfo\\041104b0\\") + name;
        ASSERT_TRUE(VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&text), &length)) << value;
        EXPECT_EQ(Narrow(text), value);
    }
}

TEST(ProgramResourcesTest, IconHasTheSmallAndLargeSizes)
{
    const CProgramResources program;
    const std::span<const WORD> group = program.Find(RT_GROUP_ICON, IDR_MAINFRAME);
    // Three words are the whole header; group[2], the image count, may not be read from anything
    // shorter.
    ASSERT_GE(group.size(), 3u);
    // The group's header (reserved, type, count), then 14 bytes per image: its width and height first.
    const auto* bytes = reinterpret_cast<const BYTE*>(group.data());
    std::vector<int> widths;
    // A width is stored in one byte, which cannot hold 256, so the icon format writes 0 for it.
    // The third image, i = 2, has its width at byte 6 + 14 * 2 = 34.
    for (WORD i = 0; i < group[2]; ++i) widths.push_back(bytes[6 + 14 * i] == 0 ? 256 : bytes[6 + 14 * i]);
    for (const int size : {16, 32, 48, 256})
        EXPECT_NE(std::find(widths.begin(), widths.end(), size), widths.end()) << size << " pixels";
    // Each size as the system loads it for a window.
    for (const int size : {16, 32})
        EXPECT_NE(LoadImageW(program.Module(), MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON, size, size, 0), nullptr);
}

TEST(ProgramResourcesTest, ManifestAsksForCommonControlsSixAndPerMonitorResolution)
{
    const CProgramResources program;
    // An executable's own manifest has resource id 1. It is text in bytes, so it is fetched
    // directly and not through Find, which gives 16-bit words.
    const HRSRC found = FindResourceW(program.Module(), MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_NE(found, nullptr);
    // The length comes from SizeofResource because resource data need not end in a null character.
    const std::string manifest(static_cast<const char*>(LockResource(LoadResource(program.Module(), found))),
                               SizeofResource(program.Module(), found));
    // These are plain text searches, so the order of attributes and the spacing in the manifest
    // must stay exactly like this.
    EXPECT_NE(manifest.find(R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"), std::string::npos);
    // Windows takes the first mode in the list that it knows, so the order matters: the newer one
    // stands before its fallback.
    EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor<"), std::string::npos);
    EXPECT_NE(manifest.find(">true/pm<"), std::string::npos);
}

} // namespace

} // namespace quillmere
