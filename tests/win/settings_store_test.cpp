// The settings in the registry: stored and read back, and the defaults where a value is missing or not understood.

#include "win/settings_store.h"

#include "win/win32_ids.h"

#include <gtest/gtest.h>

namespace quillmere {

namespace {

// LoadSettings and SaveSettings take no key, so this has to name the one they use; otherwise the
// tests would start from leftover values.
constexpr const wchar_t* kKey = L"Software\\Quillmere";

// Deletes the key before each test, in case an earlier run ended without cleaning up, and again
// afterwards. A key that does not exist is fine, so the result is ignored.
class SettingsStoreTest : public testing::Test {
protected:
    SettingsStoreTest() { RegDeleteTreeW(HKEY_CURRENT_USER, kKey); }
    ~SettingsStoreTest() override { RegDeleteTreeW(HKEY_CURRENT_USER, kKey); }
};

TEST_F(SettingsStoreTest, NothingStoredGivesTheDefaults)
{
    EXPECT_EQ(LoadSettings(), DialogSettings{});
}

TEST_F(SettingsStoreTest, StoredSettingsComeBack)
{
    DialogSettings settings;
    settings.layout = Layout::Modern;
    settings.links = LinkRule::Smart;
    settings.encoding = EncodingMode::Cp932;
    settings.writeStyleSheet = false;
    // Text outside ASCII and a final backslash both have to survive the round trip.
    settings.lastFolder = "C:\\資料\\ノート\\";
    ASSERT_TRUE(SaveSettings(settings));
    EXPECT_EQ(LoadSettings(), settings);
}

TEST_F(SettingsStoreTest, WordsNotUnderstoodGiveTheirDefaults)
{
    DialogSettings settings;
    // A valid value beside the spoiled ones: one bad entry must not reset the rest.
    settings.links = LinkRule::None;
    ASSERT_TRUE(SaveSettings(settings));
    HKEY key = nullptr;
    // Opening does not create the key, so SaveSettings has to come first.
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_WRITE, &key), ERROR_SUCCESS);
    const std::wstring word = L"sideways";
    // The size is in bytes and includes the terminator: (8 + 1) * 2 = 18.
    RegSetValueExW(key, L"layout", 0, REG_SZ, reinterpret_cast<const BYTE*>(word.c_str()),
                   static_cast<DWORD>((word.size() + 1) * sizeof(wchar_t)));
    RegDeleteValueW(key, L"writeStyleSheet");
    RegCloseKey(key);
    const DialogSettings read = LoadSettings();
    EXPECT_EQ(read.layout, DialogSettings{}.layout);
    EXPECT_EQ(read.writeStyleSheet, DialogSettings{}.writeStyleSheet);
    EXPECT_EQ(read.links, LinkRule::None);
}

} // namespace

} // namespace quillmere
