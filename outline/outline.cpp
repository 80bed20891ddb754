#include "outline/outline.h"

#include "outline/encoding.h"
#include "platform/paths.h"

#include <algorithm>

namespace quillmere {

CString COutline::FilePrefix() const
{
    return CString(SafeFileName(m_strBaseName.str(), m_codePage));
}

std::string COutline::PagePath(const CString& pageName) const
{
    const std::string_view name = pageName.str();
    const std::string_view base = m_strBaseName.str();
    // File names are UTF-8 on disk. A CP932 prefix is converted on its own, so that a lone lead byte at its end
    // cannot swallow the first byte of the ASCII suffix. Each part is copied once into a path of its exact size:
    // under a title of megabytes every page's path is as long.
    std::string first;
    std::string_view rest = name;
    if (m_codePage == CodePage::Cp932) {
        const std::string prefix = SafeFileName(base, m_codePage);
        const bool prefixed = name.starts_with(prefix);
        first = CodePageToUtf8(m_codePage, prefixed ? name.substr(0, prefix.size()) : name);
        rest = prefixed ? name.substr(prefix.size()) : std::string_view();
    }
    std::string path;
    path.reserve(m_strDir.str().size() + first.size() + rest.size());
    path += m_strDir.str();
    path += first;
    path += rest;
    return path;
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

} // namespace quillmere
