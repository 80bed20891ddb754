// The dialogs' face: the template's where it is installed, else a Japanese one of the system; and the templates
// rewritten to it, which the system must still make the same dialogs of.

#include "platform/win32.h"
#include "tests/win/case_name.h"
#include "tests/win/program_resources.h"
#include "tests/win/template_reader.h"
#include "win/dialog_font.h"

#include <set>

namespace quillmere {

namespace {

// One set of installed faces, the face that the fallback lookup reports (empty for none), and the
// face that must be chosen.
struct FaceCase {
    const char* name;
    std::set<std::wstring> installed;
    std::wstring japaneseProportional;
    std::wstring chosen;
};

class ChooseDialogFaceTest : public testing::TestWithParam<FaceCase> {};

TEST_P(ChooseDialogFaceTest, TakesTheFirstInstalled)
{
    const FaceCase& face = GetParam();
    // Both lookups are passed in as functions, so the outcome depends on the row and not on the
    // fonts of the machine running the test.
    EXPECT_EQ(ChooseDialogFace(
                  L"ＭＳ Ｐゴシック", [&](const std::wstring& name) { return face.installed.contains(name); },
                  [&] { return face.japaneseProportional; }),
              face.chosen);
}

// The rows go down the order of preference. In windows_ui_face the template's face is missing and
// three others are installed; Meiryo UI must win, though IPAPGothic comes first in the set, so the
// function's own order decides. In the last row neither lookup offers anything, and the template's
// face comes back, not an empty name.
INSTANTIATE_TEST_SUITE_P(
    Faces, ChooseDialogFaceTest,
    testing::Values(FaceCase{"template", {L"ＭＳ Ｐゴシック", L"Meiryo UI"}, L"Other", L"ＭＳ Ｐゴシック"},
                    FaceCase{"windows_ui_face", {L"MS UI Gothic", L"Meiryo UI", L"IPAPGothic"}, L"Other", L"Meiryo UI"},
                    FaceCase{"linux_face_under_wine", {L"Noto Sans CJK JP", L"VL PGothic"}, L"Other",
                             L"Noto Sans CJK JP"},
                    FaceCase{"any_japanese_proportional", {L"Tahoma"}, L"Some Mincho", L"Some Mincho"},
                    FaceCase{"none_left_to_the_system", {L"Tahoma"}, L"", L"ＭＳ Ｐゴシック"}),
    CaseName());

struct RewriteCase {
    int id;
    std::wstring face;
};

// Checks a rewritten template twice: the test's own reader compares it with the original, then the
// system has to build a dialog from it.
class TemplateWithFaceTest : public testing::TestWithParam<RewriteCase> {};

// Faces of an odd and an even length: the controls after the face move by a padding word or not.
TEST_P(TemplateWithFaceTest, KeepsEverythingButTheFace)
{
    const CProgramResources program;
    const std::span<const WORD> original = program.Find(RT_DIALOG, GetParam().id);
    // Stops here when the resource is not found, since the reader below needs a template to read.
    ASSERT_FALSE(original.empty());
    const std::vector<WORD> shown =
        GetParam().id == IDD_MAIN ? HiddenCopy(original) : std::vector<WORD>(original.begin(), original.end());
    const std::vector<WORD> rewritten = TemplateWithFace(shown, GetParam().face);

    // Read from the program's resource, not from the copy that was rewritten, so the comparison
    // covers the HiddenCopy step of the main dialog as well.
    const ReadDialog before = ReadDialogTemplate(original);
    const ReadDialog after = ReadDialogTemplate(rewritten);
    EXPECT_EQ(after.face, GetParam().face);
    EXPECT_EQ(after.caption, before.caption);
    EXPECT_EQ(after.pointSize, before.pointSize);
    // Has to be an ASSERT: the loop indexes the rewritten controls by the original's count.
    ASSERT_EQ(after.controls.size(), before.controls.size());
    for (std::size_t i = 0; i < before.controls.size(); ++i) {
        EXPECT_EQ(after.controls[i].id, before.controls[i].id);
        EXPECT_EQ(after.controls[i].text, before.controls[i].text);
        EXPECT_EQ(after.controls[i].style, before.controls[i].style);
    }

    // The system makes the dialog of it, in that face, with every control.
    const HWND dialog = CreateDialogIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(rewritten.data()), nullptr,
        [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
    ASSERT_NE(dialog, nullptr) << Win32Reason(GetLastError());
    LOGFONTW font{};
    // Gives the font as it was asked for, not the face the system may have put in its place, so
    // the test also passes where the face is not installed.
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(std::wstring(font.lfFaceName), GetParam().face);
    int children = 0;
    // Walks the direct children only. Windows that a control makes inside itself do not count, so
    // the number can be compared with the template's controls.
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) ++children;
    EXPECT_EQ(children, static_cast<int>(before.controls.size()));
    DestroyWindow(dialog);
}

// Each template is tried with each face, which covers both the copy made by HiddenCopy and the
// plain one.
INSTANTIATE_TEST_SUITE_P(Faces, TemplateWithFaceTest,
                         testing::Values(RewriteCase{IDD_MAIN, L"IPAPGothic"}, RewriteCase{IDD_MAIN, L"Tahoma"},
                                         RewriteCase{IDD_ABOUTBOX, L"IPAPGothic"},
                                         RewriteCase{IDD_ABOUTBOX, L"Tahoma"}));

} // namespace

} // namespace quillmere
