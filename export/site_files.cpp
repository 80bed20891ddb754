/*
 * Turns a title into the prefix of its page names, and finds the prefix again in a page name by
 * stripping a known ending.
 */
#include "quillmere/site_files.h"

#include "platform/paths.h"

#include <algorithm>
#include <array>

namespace quillmere {

std::string PagePrefix(std::string_view title)
{
    return SafeFileName(title, CodePage::Utf8);
}

// The result is a view into fileName and lives no longer than its characters; a bare "index.html"
// gives an empty prefix, not nullopt.
std::optional<std::string_view> PagePrefixOf(std::string_view fileName)
{
    // The names the writers give their pages after the prefix (page_assignment, export, modern_site).
    static constexpr std::array<std::string_view, 5> kNamed{"index.html", "tree.html", "tree.js", "site.css",
                                                            "content.html"};
    for (const std::string_view suffix : kNamed) {
        if (fileName.ends_with(suffix)) return fileName.substr(0, fileName.size() - suffix.size());
    }
    constexpr std::string_view kContent = "content";
    constexpr std::string_view kHtml = ".html";
    if (!fileName.ends_with(kHtml)) return std::nullopt;
    std::string_view rest = fileName.substr(0, fileName.size() - kHtml.size());
    // "Acontent12.html" has become "Acontent12" here: two trailing digits are counted, then
    // "content" is stripped and "A" is left.
    const auto digits = std::find_if(rest.rbegin(), rest.rend(), [](char c) { return c < '0' || c > '9'; });
    const std::size_t number = static_cast<std::size_t>(digits - rest.rbegin());
    // No digits, or a leading zero as in "content05.html", makes no page number.
    if (number == 0 || rest[rest.size() - number] == '0') return std::nullopt;
    rest.remove_suffix(number);
    if (!rest.ends_with(kContent)) return std::nullopt;
    return rest.substr(0, rest.size() - kContent.size());
}

} // namespace quillmere
