#include "export/outline_summary.h"

#include "outline/encoding.h"

namespace quillmere {

std::string ProposedStyleSheet(const COutline& outline)
{
    // Made in a string of its exact size: a string grown by appending takes twice the room of a title of megabytes.
    const std::string prefix = CodePageToUtf8(outline.m_codePage, outline.FilePrefix().str());
    constexpr std::string_view kExtension = ".css";
    std::string name;
    name.reserve(prefix.size() + kExtension.size());
    name += prefix;
    name += kExtension;
    return name;
}

OutlineSummary SummarizeOutline(const COutline& outline)
{
    OutlineSummary summary;
    summary.loaded = outline.m_bLoaded;
    summary.sourcePath = outline.m_strSourcePath.str();
    summary.directory = outline.m_strDir.str();
    if (!outline.m_headings.empty())
        summary.title = CodePageToUtf8(outline.m_codePage, outline.m_headings.front()->m_strText.str());
    summary.encoding = outline.m_codePage == CodePage::Cp932 ? EncodingMode::Cp932 : EncodingMode::Utf8;
    summary.headings = outline.m_headings.size();
    if (outline.m_bLoaded) summary.styleSheet = ProposedStyleSheet(outline);
    return summary;
}

} // namespace quillmere
