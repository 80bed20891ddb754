/*
 * Converts text between UTF-8 and UTF-16, words system errors and makes paths ready for the W
 * functions. The conversions and FullPathName call the system twice, first for the size and then
 * for the content; LongPath builds on Widen and FullPathName.
 */
#include "platform/win32.h"

#include <climits>

std::wstring Widen(std::string_view utf8)
{
    if (utf8.empty()) return {};
    // The system takes the length as an int, so longer text is cut at INT_MAX bytes.
    const int size = static_cast<int>(utf8.size() < INT_MAX ? utf8.size() : INT_MAX);
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string Narrow(std::wstring_view wide)
{
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size() < INT_MAX ? wide.size() : INT_MAX);
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::string Win32Reason(DWORD error)
{
    wchar_t* text = nullptr;
    // The system allocates the text and puts its address in text, to be given back with LocalFree.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0) return "system error " + std::to_string(error);
    std::wstring_view view(text, length);
    while (!view.empty() && (view.back() == L'\r' || view.back() == L'\n' || view.back() == L' ' ||
                             view.back() == L'.'))
        view.remove_suffix(1);
    std::string reason = Narrow(view);
    LocalFree(text);
    return reason;
}

std::wstring FullPathName(const std::wstring& path)
{
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) return {};
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    // size counts the terminating null and length does not, so a length not below size means the
    // path grew between the calls.
    if (length == 0 || length >= size) return {};
    full.resize(length);
    return full;
}

std::wstring LongPath(const std::string& path)
{
    const std::wstring wide = Widen(path);
    if (wide.starts_with(L"\\\\?\\") || wide.starts_with(L"\\\\.\\")) return wide;
    const std::wstring full = FullPathName(wide);
    if (full.empty()) return wide;
    // This must come before the next test, which "\\.\CON" would pass too.
    if (full.starts_with(L"\\\\.\\")) return full;
    // "\\server\share\a" becomes "\\?\UNC\server\share\a"; below, "C:\a" becomes "\\?\C:\a".
    if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}
