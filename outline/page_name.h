#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace quillmere {

// The name of the content page that holds an item: a handle to one entry of the outline's table of page names
// (CPageNames), so that the items of one page share one copy of their name. A name is never changed in place; the
// export that assigns pages anew fills a new table and gives every item a handle into it.
class CPageName {
public:
    CPageName() = default;
    // entry: a name as the table keeps it, its length in 32 bits and then its bytes.
    explicit CPageName(const char* entry) : m_entry(entry) {}

    std::string_view str() const
    {
        if (m_entry == nullptr) return {};
        std::uint32_t length = 0;
        std::memcpy(&length, m_entry, sizeof length);
        return {m_entry + sizeof length, length};
    }
    bool IsEmpty() const { return str().empty(); }

    friend bool operator==(const CPageName& a, const CPageName& b)
    {
        return a.m_entry == b.m_entry || a.str() == b.str();
    }

private:
    // One pointer, not a view: every item holds a page name.
    const char* m_entry = nullptr;
};

} // namespace quillmere
