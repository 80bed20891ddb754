/*
 * Keeps the dialog's settings as string values under one registry key of the user. Choices pass
 * through tables that pair each value with a word, in both directions; the folder is stored as it
 * is. Loading starts from the defaults and takes each value on its own, so one that is missing
 * does not affect the others.
 */
#include "win/settings_store.h"

#include "dialog/settings_choices.h"
#include "platform/win32.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillmere {

namespace {

constexpr const wchar_t* kKey = L"Software\\Quillmere";

std::optional<std::wstring> ReadString(HKEY key, const wchar_t* name)
{
    DWORD size = 0;
    // Asks for the size in bytes first. A value that grows before the second call no longer fits,
    // and then counts as missing.
    if (RegGetValueW(key, nullptr, name, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
    std::wstring value(size / sizeof(wchar_t), L'\0');
    if (RegGetValueW(key, nullptr, name, RRF_RT_REG_SZ, nullptr, value.data(), &size) != ERROR_SUCCESS)
        return std::nullopt;
    // The size includes the terminator: "true" takes 10 bytes, so 5 units, cut here to 4.
    if (const std::size_t end = value.find(L'\0'); end != std::wstring::npos) value.resize(end);
    return value;
}

bool WriteString(HKEY key, const wchar_t* name, const std::wstring& value)
{
    // The byte count must include the terminator, so "true" is written as 10 bytes.
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

template <typename T>
T Read(HKEY key, const wchar_t* name, std::span<const SettingChoice<T>> choices, T fallback)
{
    const std::optional<std::wstring> word = ReadString(key, name);
    return word ? ValueOfWord(choices, Narrow(*word), fallback) : fallback;
}

template <typename T>
bool Write(HKEY key, const wchar_t* name, std::span<const SettingChoice<T>> choices, T value)
{
    // A value without a word in the table is not written: the result is false and what was stored
    // before stays.
    const std::string_view word = WordOf(choices, value);
    return !word.empty() && WriteString(key, name, Widen(word));
}

// A registry key that closes itself.
class CRegistryKey {
public:
    // Loading passes false, so that reading creates no key and asks for no write access. If the
    // key can't be opened or created, Get returns null.
    explicit CRegistryKey(bool create)
    {
        const LSTATUS status = create ? RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_READ | KEY_WRITE,
                                                        nullptr, &m_key, nullptr)
                                      : RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &m_key);
        if (status != ERROR_SUCCESS) m_key = nullptr;
    }
    ~CRegistryKey()
    {
        if (m_key != nullptr) RegCloseKey(m_key);
    }
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    HKEY Get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

} // namespace

DialogSettings LoadSettings()
{
    const DialogSettings defaults;
    const CRegistryKey key(false);
    if (key.Get() == nullptr) return defaults;
    DialogSettings settings;
    settings.layout = Read<Layout>(key.Get(), L"layout", kLayouts, defaults.layout);
    settings.links = Read<LinkRule>(key.Get(), L"links", kLinkRules, defaults.links);
    settings.encoding = Read<EncodingMode>(key.Get(), L"encoding", kEncodings, defaults.encoding);
    const std::optional<std::wstring> write = ReadString(key.Get(), L"writeStyleSheet");
    settings.writeStyleSheet = write ? *write == L"true" : defaults.writeStyleSheet;
    settings.lastFolder = Narrow(ReadString(key.Get(), L"lastFolder").value_or(L""));
    return settings;
}

bool SaveSettings(const DialogSettings& settings)
{
    const CRegistryKey key(true);
    if (key.Get() == nullptr) return false;
    bool saved = Write<Layout>(key.Get(), L"layout", kLayouts, settings.layout);
    // The write stands left of && so that it is tried even after an earlier one failed; saved
    // stays false from the first failure on.
    saved = Write<LinkRule>(key.Get(), L"links", kLinkRules, settings.links) && saved;
    saved = Write<EncodingMode>(key.Get(), L"encoding", kEncodings, settings.encoding) && saved;
    saved = WriteString(key.Get(), L"writeStyleSheet", settings.writeStyleSheet ? L"true" : L"false") && saved;
    return WriteString(key.Get(), L"lastFolder", Widen(settings.lastFolder)) && saved;
}

} // namespace quillmere
