#pragma once

#include <memory>
#include <string>
#include <string_view>

// The name of the content page that holds an item. The items of one page share one copy of the name, so naming a
// million items costs no more memory than naming their pages; a name is never changed in place, only replaced.
class CPageName {
public:
    CPageName() = default;
    explicit CPageName(std::string name) : m_name(std::make_shared<const std::string>(std::move(name))) {}

    const std::string& str() const
    {
        static const std::string empty;
        return m_name ? *m_name : empty;
    }
    bool IsEmpty() const { return str().empty(); }

    friend bool operator==(const CPageName& a, const CPageName& b) { return a.m_name == b.m_name || a.str() == b.str(); }

private:
    std::shared_ptr<const std::string> m_name;
};
