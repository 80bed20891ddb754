#pragma once

#include "html/modern_site.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quillmere {

// The pieces of the pages of the modern layout. Every piece is in the outline's code page.

// From "<!DOCTYPE html>" to the last line inside <head>: language, code page, viewport, title, the default style
// sheet and the user's after it, and the tree script when withScript is set. The caller closes the head.
std::string ModernHead(const CModernSite& site, std::string_view title, bool withScript);

// The opening of content page `page`: the head with the title "section — title"; a link past the sidebar to the
// text, the first stop of the Tab key; the sidebar (a link to the plain tree page, which the tree script, loaded
// right after it, replaces with the tree); and the opening of the text column with the breadcrumb of the page's
// section, its ancestors from the root down.
std::string ContentPageOpening(const CModernSite& site, std::size_t page);
// The end of content page `page`: links to the previous and the next page, in page order, and the document's end.
std::string ContentPageEnd(const CModernSite& site, std::size_t page);
inline constexpr std::string_view kModernFoot = "</main>\n</body>\n</html>\n";

// The address of content page `page` as links name it.
void AppendPageHref(std::string& out, const CModernSite& site, std::size_t page);

// A link to heading i of the site, from any page.
void AppendHeadingHref(std::string& out, const CModernSite& site, std::size_t i);

// A heading: its element is its level, its id is its text's and the numeric anchor that the frameset layout gives it
// stays inside it (unless an earlier heading of the page has it), so that old links land on it too; a link to its
// own id, drawn as "#" by the style, gives the reader its address.
void AppendModernHeading(std::string& out, const CModernSite& site, const CModernHeading& heading);

// A link of the text item item, with the given text, to its target's id: on the same page as "#id", on another as
// "page#id".
void AppendModernLink(std::string& out, const CModernSite& site, const COutlineItem& item,
                      const CModernHeading& target, std::string_view text);

} // namespace quillmere
