#include "html/page_urls.h"

#include "html/page_url.h"

namespace quillmere {

namespace {

std::string Encoded(std::string_view name)
{
    std::string url;
    AppendPageUrl(url, name);
    return url;
}

// The name of a page on disk, without the directory that PagePath puts in front of it.
std::string DiskName(const COutline& outline, const CString& pageName)
{
    return outline.PagePath(pageName).substr(outline.m_strDir.str().size());
}

} // namespace

CPageUrls::CPageUrls(const COutline& outline)
    : m_outline(outline), m_prefix(outline.FilePrefix().str()),
      m_prefixUrl(Encoded(DiskName(outline, outline.FilePrefix())))
{
}

void CPageUrls::Append(std::string& out, std::string_view pageName) const
{
    // The suffix after the prefix ("tree.html", "content12.html") is ASCII and reaches the disk as it stands.
    if (pageName.starts_with(m_prefix)) {
        out += m_prefixUrl;
        AppendPageUrl(out, pageName.substr(m_prefix.size()));
        return;
    }
    AppendPageUrl(out, DiskName(m_outline, CString(pageName)));
}

} // namespace quillmere
