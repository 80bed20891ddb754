// Data exchange with the controls of the main dialog's template, made by the system.

#include "tests/win/program_resources.h"
#include "tests/win/template_reader.h"
#include "win/data_exchange.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillmere {

namespace {

// Gives each test a dialog of its own, made from the IDD_MAIN template with a procedure that
// handles nothing. The values in the controls therefore change only through the exchange functions
// and the test itself.
class DataExchangeTest : public testing::Test {
protected:
    DataExchangeTest()
    {
        // The system reads the template during the creation call alone, so this vector may go when
        // the constructor ends.
        const std::vector<WORD> words = HiddenCopy(m_program.Find(RT_DIALOG, IDD_MAIN));
        // A failed creation leaves m_dialog null. A constructor cannot use ASSERT, so each test
        // checks the handle first.
        m_dialog = CreateDialogIndirectParamW(
            GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(words.data()), nullptr,
            [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
    }
    ~DataExchangeTest() override { DestroyWindow(m_dialog); }

    bool Checked(int id) const { return IsDlgButtonChecked(m_dialog, id) == BST_CHECKED; }

    // Initialised before the constructor's body runs, which looks up the template in it.
    const CProgramResources m_program;
    HWND m_dialog = nullptr;
};

TEST_F(DataExchangeTest, RadioIndexCountsOnlyTheRadioButtonsOfTheGroup)
{
    ASSERT_NE(m_dialog, nullptr);
    // The check boxes 1005 and 1010 stand inside the group, which runs to the end of the template.
    CheckDlgButton(m_dialog, IDC_NUMBER_ITEMS, BST_CHECKED);
    // The order 3, 0, 2 makes each later round clear the button that the round before it had set.
    for (int level : {3, 0, 2}) {
        int value = level;
        DDX_Radio({m_dialog, false}, IDC_SPLIT_NONE, value);
        // Relies on the four radio buttons having consecutive ids from IDC_SPLIT_NONE upwards.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Checked(IDC_SPLIT_NONE + i), i == level) << level;
        EXPECT_TRUE(Checked(IDC_NUMBER_ITEMS));
        // Neither an index nor the -1 of an empty group, so the read below passes only if it
        // really stores a value.
        value = -7;
        DDX_Radio({m_dialog, true}, IDC_SPLIT_NONE, value);
        EXPECT_EQ(value, level);
    }
    // Writing -1 has to clear button 2, still checked from the last round. The read then turns the
    // 5 back into -1, which means that no button is checked.
    int none = -1;
    DDX_Radio({m_dialog, false}, IDC_SPLIT_NONE, none);
    none = 5;
    DDX_Radio({m_dialog, true}, IDC_SPLIT_NONE, none);
    EXPECT_EQ(none, -1);
}

TEST_F(DataExchangeTest, CheckAndTextGoBothWays)
{
    ASSERT_NE(m_dialog, nullptr);
    for (bool state : {true, false}) {
        bool value = state;
        DDX_Check({m_dialog, false}, IDC_ALLOW_TAGS, value);
        EXPECT_EQ(Checked(IDC_ALLOW_TAGS), state);
        // The opposite of what the control holds, so a read that stores nothing fails.
        value = !state;
        DDX_Check({m_dialog, true}, IDC_ALLOW_TAGS, value);
        EXPECT_EQ(value, state);
    }
    // UTF-8 in the members, UTF-16 in the control, and no length limit.
    for (const std::string& text : {std::string("覚え書き.css"), std::string(), std::string(40000, 'x')}) {
        std::string value = text;
        DDX_Text({m_dialog, false}, IDC_STYLESHEET, value);
        // Matters most for the empty text: an empty control must overwrite the member and not
        // leave it as it was.
        value = "stale";
        DDX_Text({m_dialog, true}, IDC_STYLESHEET, value);
        EXPECT_EQ(value, text);
    }
}

TEST_F(DataExchangeTest, ButtonIsAttachedOnce)
{
    ASSERT_NE(m_dialog, nullptr);
    CButton button;
    DDX_Control({m_dialog, true}, IDC_EXPORT, button);
    EXPECT_FALSE(button.IsWindowEnabled()); // disabled in the template
    button.EnableWindow(true);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(m_dialog, IDC_EXPORT)));
    // Names another control for a button that is already attached. It must keep its first window:
    // disabling it afterwards disables IDC_EXPORT and leaves IDC_LOAD enabled.
    DDX_Control({m_dialog, false}, IDC_LOAD, button);
    EXPECT_TRUE(button.IsWindowEnabled());
    button.EnableWindow(false);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(m_dialog, IDC_EXPORT)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(m_dialog, IDC_LOAD)));
}

TEST_F(DataExchangeTest, UnknownControlIsAFaultOfTheProgram)
{
    ASSERT_NE(m_dialog, nullptr);
    bool value = false;
    // The template has no control 4242. The exchange must throw and not pass the missing control
    // off as an unchecked box.
    EXPECT_THROW(DDX_Check({m_dialog, true}, 4242, value), std::logic_error);
}

} // namespace

} // namespace quillmere
