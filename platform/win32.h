#pragma once

// The Win32 border of the platform layer's Windows side. Inside, text and paths are UTF-8; the W functions of
// Win32 take UTF-16, which these convert to and from.

#include <string>
#include <string_view>

#include <windows.h>

// UTF-8 as UTF-16; bytes that are no UTF-8 become U+FFFD.
std::wstring Widen(std::string_view utf8);
// UTF-16 as UTF-8; a lone surrogate becomes U+FFFD.
std::string Narrow(std::wstring_view wide);
// What the system says of an error code, in UTF-8, without the line break and full stop at its end.
std::string Win32Reason(DWORD error);
// path made absolute against the working directory, with its "." and ".." resolved; empty when that fails.
std::wstring FullPathName(const std::wstring& path);
// The path that the W file functions take for path: made absolute and given the "\\?\" prefix, under which a path
// may be longer than MAX_PATH and no name of it is read as a device. A path that names a device ("\\.\", or a
// bare "CON") stays the device's.
std::wstring LongPath(const std::string& path);

// A handle that closes itself.
class CHandle {
public:
    CHandle() = default;
    explicit CHandle(HANDLE handle) : m_handle(handle) {}
    ~CHandle() { Close(); }
    CHandle(const CHandle&) = delete;
    CHandle& operator=(const CHandle&) = delete;
    CHandle(CHandle&& other) noexcept : m_handle(other.Release()) {}
    CHandle& operator=(CHandle&& other) noexcept
    {
        if (this != &other) {
            Close();
            m_handle = other.Release();
        }
        return *this;
    }

    HANDLE Get() const { return m_handle; }
    bool Valid() const { return m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Release()
    {
        HANDLE handle = m_handle;
        m_handle = nullptr;
        return handle;
    }
    // Closes the handle; false with the error left in GetLastError when the system reports one.
    bool Close()
    {
        if (!Valid()) return true;
        return CloseHandle(Release()) != 0;
    }

private:
    HANDLE m_handle = nullptr;
};
