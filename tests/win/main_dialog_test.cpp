// The main dialog run as the program runs it, its message boxes, open-file dialog and shell answered as a user would
// answer them: a file loaded through the open-file dialog and by dropping it, the question after Export answered Yes
// and No, and the dialogs' texts in Japanese and in English.

#include "tests/win/case_name.h"
#include "tests/win/dialog_fixture.h"
#include "win/app_title.h"

namespace quillmere {

namespace {

// The expected texts are spelled out here and not taken from the program, so that a change of
// wording there fails a test.
constexpr const wchar_t* kLoaded = L"読み込みました";
constexpr const wchar_t* kQuestion = L"生成したファイルを開きますか？";

TEST(MainDialogTest, LoadsTheFileChosenInTheOpenFileDialog)
{
    // Declared before the dialog runs, because it clears the stored settings and owns the services
    // that the dialog uses until it closes.
    CDialogFixture f;
    const std::wstring path = f.WriteFile(L"資料 フォルダ\\manual.txt", ManualOutline());
    // One answer for each click on Load below: the first chooses the file, the empty one cancels.
    f.m_services.m_fileAnswers = {path, L""};
    f.Run(UiLanguage::Japanese, [&](CDrivenDialog& dlg) {
        EXPECT_FALSE(dlg.IsEnabled(IDC_EXPORT));
        dlg.Click(IDC_LOAD);
        ASSERT_EQ(f.m_services.m_filters.size(), 1u);
        // The filter holds zeros, so its length has to be given; without it the string would end
        // at the first one. The count is 17 for the label, 5 for the pattern and one zero after
        // each: 24.
        EXPECT_EQ(f.m_services.m_filters[0], std::wstring(L"text file (*.txt)\0*.txt\0", 24));
        // Nothing has been chosen yet and the settings were cleared, so there is no folder to
        // start in.
        EXPECT_EQ(f.m_services.m_folders[0], L"");
        ASSERT_EQ(f.m_services.m_messages.size(), 1u);
        const ShownMessage& shown = f.m_services.m_messages[0];
        EXPECT_EQ(shown.text, kLoaded);
        EXPECT_EQ(shown.caption, ApplicationTitle());
        EXPECT_EQ(shown.style, static_cast<UINT>(MB_ICONASTERISK | MB_OK));
        // The box must belong to the dialog, which keeps the dialog from taking input while the
        // box is up.
        EXPECT_EQ(shown.owner, dlg.Window());
        EXPECT_EQ(dlg.Caption(), path);
        // The name comes from the root heading "Manual", not from the file, which is manual.txt in
        // lower case.
        EXPECT_EQ(dlg.ItemText(IDC_STYLESHEET), L"Manual.css");
        EXPECT_TRUE(dlg.IsEnabled(IDC_EXPORT));

        // The next open-file dialog opens in the folder of the file chosen; cancelled, it changes nothing.
        dlg.Click(IDC_LOAD);
        ASSERT_EQ(f.m_services.m_folders.size(), 2u);
        // The folder is expected with its trailing backslash.
        EXPECT_EQ(f.m_services.m_folders[1], f.PathOf(L"資料 フォルダ\\"));
        // Still the one message from the first load: cancelling reports nothing.
        EXPECT_EQ(f.m_services.m_messages.size(), 1u);
        EXPECT_EQ(dlg.Caption(), path);
    });
}

TEST(MainDialogTest, LoadsTheFirstFileDroppedOnIt)
{
    CDialogFixture f;
    // Cannot be loaded, as it has no heading. It is dropped first below, to show what happens to
    // the files after it.
    const std::wstring notes = f.WriteFile(L"notes.txt", "no line begins with a dot\n");
    const std::wstring manual = f.WriteFile(L"ノート.txt", ManualOutline());
    const std::wstring other = f.WriteFile(L"other.txt", ".Other\n");
    f.Run(UiLanguage::Japanese, [&](CDrivenDialog& dlg) {
        // The second file would load, but it must not be tried when the first fails: there is one
        // message, and Export stays disabled.
        dlg.Drop({notes, manual});
        ASSERT_EQ(f.m_services.m_messages.size(), 1u);
        // The message is a general sentence, then on a new line the path, a colon and the reason.
        EXPECT_EQ(f.m_services.m_messages[0].text,
                  L"階層付ファイルとして認識出来ませんでした。\n" + notes + L": ドットで始まる行がありません");
        EXPECT_EQ(f.m_services.m_messages[0].style, static_cast<UINT>(MB_ICONHAND | MB_OK));
        EXPECT_FALSE(dlg.IsEnabled(IDC_EXPORT));

        // The failed drop must not keep the dialog from taking another. This time both files could
        // load, and one message with the first file's path as caption shows that the second was
        // left alone.
        dlg.Drop({manual, other});
        ASSERT_EQ(f.m_services.m_messages.size(), 2u);
        EXPECT_EQ(f.m_services.m_messages[1].text, kLoaded);
        EXPECT_EQ(dlg.Caption(), manual);
        EXPECT_TRUE(dlg.IsEnabled(IDC_EXPORT));
        // A drop is no Load command: no open-file dialog came up.
        EXPECT_TRUE(f.m_services.m_filters.empty());
    });
}

TEST(MainDialogTest, YesOpensTheFramesetPageAndNoDoesNot)
{
    CDialogFixture f;
    const std::wstring path = f.WriteFile(L"資料 フォルダ\\manual.txt", ManualOutline());
    // The page is expected beside the outline, named after the root heading with "index.html"
    // added.
    const std::wstring index = f.PathOf(L"資料 フォルダ\\Manualindex.html");
    f.m_services.m_fileAnswers = {path};
    // One answer for each Export. The message box after loading has only OK and takes none from
    // the queue.
    f.m_services.m_answers = {IDYES, IDNO};
    f.Run(UiLanguage::Japanese, [&](CDrivenDialog& dlg) {
        dlg.Click(IDC_LOAD);
        dlg.Click(IDC_EXPORT);
        ASSERT_EQ(f.m_services.m_messages.size(), 2u);
        const ShownMessage& question = f.m_services.m_messages[1];
        EXPECT_EQ(question.text, kQuestion);
        EXPECT_EQ(question.caption, ApplicationTitle());
        EXPECT_EQ(question.style, static_cast<UINT>(MB_ICONQUESTION | MB_YESNO));
        // Compares the whole list, so a second page opened by the same Yes would fail too.
        EXPECT_EQ(f.m_services.m_opened, std::vector<std::wstring>{index});
        EXPECT_TRUE(std::filesystem::exists(index));

        dlg.Click(IDC_EXPORT);
        ASSERT_EQ(f.m_services.m_messages.size(), 3u);
        EXPECT_EQ(f.m_services.m_messages[2].text, kQuestion);
        // The count stays at the one page opened by the earlier Yes, so No opened nothing.
        EXPECT_EQ(f.m_services.m_opened.size(), 1u);
    });
}

TEST(MainDialogTest, PageTheShellCannotOpenIsReported)
{
    CDialogFixture f;
    const std::wstring path = f.WriteFile(L"manual.txt", ManualOutline());
    const std::wstring index = f.PathOf(L"Manualindex.html");
    f.m_services.m_fileAnswers = {path};
    // Yes leads to the failed opening. No ends the second Export without another attempt, so no
    // further failure message follows.
    f.m_services.m_answers = {IDYES, IDNO};
    f.m_services.m_openFailure = "Application not found";
    f.Run(UiLanguage::Japanese, [&](CDrivenDialog& dlg) {
        dlg.Click(IDC_LOAD);
        dlg.Click(IDC_EXPORT);
        // The three are the loaded message, the question and the failure.
        ASSERT_EQ(f.m_services.m_messages.size(), 3u);
        const ShownMessage& failure = f.m_services.m_messages[2];
        EXPECT_EQ(failure.text, L"次のファイルをブラウザで開けませんでした。\n" + index + L": Application not found");
        EXPECT_EQ(failure.style, static_cast<UINT>(MB_ICONEXCLAMATION | MB_OK));
        // The pages stay written and the dialog as it was: the next Export asks again.
        EXPECT_TRUE(std::filesystem::exists(index));
        dlg.Click(IDC_EXPORT);
        // Only the question was added, so the failure before it did not stop the export from
        // running again.
        ASSERT_EQ(f.m_services.m_messages.size(), 4u);
        EXPECT_EQ(f.m_services.m_messages[3].text, kQuestion);
    });
}

// The texts expected in one language: those of the dialog and its window menu before anything is
// loaded, then those of the two messages.
struct LanguageCase {
    const char* name;
    UiLanguage language;
    const wchar_t* caption;
    const wchar_t* load;
    const wchar_t* split0;
    const wchar_t* settings;
    const wchar_t* about;
    const wchar_t* loaded;
    const wchar_t* question;
};

class MainDialogLanguageTest : public testing::TestWithParam<LanguageCase> {};

// The dialog's texts and its commands' messages are in one language, the English from the catalogue the Qt dialog
// shows.
TEST_P(MainDialogLanguageTest, SpeaksOneLanguage)
{
    const LanguageCase& expected = GetParam();
    CDialogFixture f;
    // No answer is queued for the question after Export, so it counts as No and no page is opened.
    f.m_services.m_fileAnswers = {f.WriteFile(L"manual.txt", ManualOutline())};
    f.Run(expected.language, [&](CDrivenDialog& dlg) {
        // Has to be checked before the load, which replaces the caption with the path of the file.
        EXPECT_EQ(dlg.Caption(), expected.caption);
        EXPECT_EQ(dlg.ItemText(IDC_LOAD), expected.load);
        EXPECT_EQ(dlg.ItemText(IDC_SPLIT_NONE), expected.split0);
        EXPECT_EQ(dlg.MenuText(IDM_SETTINGS), expected.settings);
        EXPECT_EQ(dlg.MenuText(IDM_ABOUTBOX), expected.about);
        dlg.Click(IDC_LOAD);
        dlg.Click(IDC_EXPORT);
        ASSERT_EQ(f.m_services.m_messages.size(), 2u);
        EXPECT_EQ(f.m_services.m_messages[0].text, expected.loaded);
        EXPECT_EQ(f.m_services.m_messages[1].text, expected.question);
    });
}

// Menu texts are compared as stored, so the "&" that marks the access key belongs to the expected
// text. The first split button is not translated word for word: 無し stands against "0".
INSTANTIATE_TEST_SUITE_P(
    Languages, MainDialogLanguageTest,
    testing::Values(LanguageCase{"japanese", UiLanguage::Japanese, L"階層テキスト→HTML", L"読み込み", L"無し",
                                 L"設定...", L"Quillmere のﾊﾞｰｼﾞｮﾝ情報(&A)...", kLoaded, kQuestion},
                    LanguageCase{"english", UiLanguage::English, L"Hierarchical Text → HTML", L"Load", L"0",
                                 L"&Settings...", L"&About Quillmere...", L"The outline was loaded.",
                                 L"Open the pages just written?"}),
    CaseName());

} // namespace

} // namespace quillmere
