#pragma once

#include <string>

// The name of the content page that holds an item: a handle to one entry of the outline's table of page names, so
// that the items of one page share one copy of their name. A name is never changed in place; the export that
// assigns pages anew fills a new table and gives every item a handle into it.
class CPageName {
public:
    CPageName() = default;
    explicit CPageName(const std::string& name) : m_name(&name) {}

    const std::string& str() const
    {
        static const std::string empty;
        return m_name != nullptr ? *m_name : empty;
    }
    bool IsEmpty() const { return str().empty(); }

    friend bool operator==(const CPageName& a, const CPageName& b) { return a.m_name == b.m_name || a.str() == b.str(); }

private:
    const std::string* m_name = nullptr;
};
