#include "outline/outline.h"

#include "outline/encoding.h"
#include "platform/paths.h"

#include <algorithm>

CString COutline::FilePrefix() const
{
    return CString(SafeFileName(m_strBaseName.str(), m_codePage));
}

std::string COutline::PagePath(const CString& pageName) const
{
    const std::string& name = pageName.str();
    const std::string prefix = FilePrefix().str();
    // File names are UTF-8 on disk. A CP932 prefix is converted on its own, so that a lone lead byte at its end
    // cannot swallow the first byte of the ASCII suffix.
    if (m_codePage == CodePage::Cp932 && name.compare(0, prefix.size(), prefix) == 0)
        return m_strDir.str() + CodePageToUtf8(m_codePage, prefix) + name.substr(prefix.size());
    return m_strDir.str() + CodePageToUtf8(m_codePage, name);
}

void COutline::AddLinks(const COutlineItem& text, std::vector<CTextLink> links)
{
    if (links.empty()) return;
    const std::span<const CTextLink> held = m_links.Of(text);
    if (held.empty()) {
        m_links.Set(text, links);
        return;
    }
    std::vector<CTextLink> merged;
    merged.reserve(held.size() + links.size());
    std::merge(held.begin(), held.end(), links.begin(), links.end(), std::back_inserter(merged),
               [](const CTextLink& a, const CTextLink& b) { return a.begin < b.begin; });
    m_links.Set(text, merged);
}
