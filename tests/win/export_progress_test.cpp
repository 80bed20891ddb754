// The progress bar of a long export: hidden until the export has run for the delay, then showing the pages written
// of all, and hidden again when the export ends.

#include "win/export_progress.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace quillmere {

namespace {

class ExportProgressTest : public testing::Test {
protected:
    ExportProgressTest()
    {
        const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_PROGRESS_CLASS};
        InitCommonControlsEx(&controls);
        // A window that is never shown holds the bar, as the dialog does.
        m_owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 50, nullptr, nullptr, nullptr, nullptr);
        m_bar = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD, 0, 0, 100, 10, m_owner, nullptr, nullptr, nullptr);
    }
    ~ExportProgressTest() override { DestroyWindow(m_owner); }

    bool Shown() const { return (GetWindowLongPtrW(m_bar, GWL_STYLE) & WS_VISIBLE) != 0; }
    int Position() const { return static_cast<int>(SendMessageW(m_bar, PBM_GETPOS, 0, 0)); }
    int Range() const { return static_cast<int>(SendMessageW(m_bar, PBM_GETRANGE, FALSE, 0)); }

    HWND m_owner = nullptr;
    HWND m_bar = nullptr;
};

TEST_F(ExportProgressTest, StaysHiddenBeforeTheDelay)
{
    ASSERT_NE(m_bar, nullptr);
    {
        CExportProgress progress(m_bar, std::chrono::hours(1));
        progress.Update(3, 10);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(Position(), 0);
    }
    EXPECT_FALSE(Shown());
}

TEST_F(ExportProgressTest, ShowsThePagesWrittenOfAllAfterTheDelayUntilTheExportEnds)
{
    ASSERT_NE(m_bar, nullptr);
    {
        CExportProgress progress(m_bar, std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        progress.Update(3, 10);
        EXPECT_TRUE(Shown());
        EXPECT_EQ(Range(), 10);
        EXPECT_EQ(Position(), 3);
        // More pages written than counted at the start never run past the end.
        progress.Update(12, 10);
        EXPECT_EQ(Position(), 10);
    }
    EXPECT_FALSE(Shown());
}

} // namespace

} // namespace quillmere
