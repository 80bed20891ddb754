#pragma once

#include "outline/mbcs.h"

#include <string>
#include <string_view>

namespace quillmere {

// A byte string in the outline's code page. Positions and lengths are byte counts; the operations that must not
// touch the trail byte of a double-byte character take the code page explicitly.
class CString {
public:
    CString() = default;
    CString(const char* text) : m_s(text) {}
    CString(std::string text) : m_s(std::move(text)) {}
    CString(std::string_view text) : m_s(text) {}

    bool IsEmpty() const { return m_s.empty(); }
    char operator[](int i) const { return m_s[static_cast<std::size_t>(i)]; }

    CString& operator+=(std::string_view text)
    {
        m_s += text;
        return *this;
    }

    // Upper-cases the ASCII letters a-z; a trail byte of a double-byte character is never changed.
    void MakeUpper(CodePage cp);

    const std::string& str() const { return m_s; }
    std::string& str() { return m_s; }
    operator std::string_view() const { return m_s; }

    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    friend CString operator+(CString a, std::string_view b)
    {
        a += b;
        return a;
    }

private:
    std::string m_s;
};

} // namespace quillmere
