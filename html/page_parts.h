#pragma once

#include "html/page_urls.h"
#include "outline/mbcs.h"
#include "outline/outline.h"
#include "quillmere/options.h"

#include <string>
#include <string_view>

namespace quillmere {

// A link that opens heading id of another page in the content frame, as the tree and the cross-page links write it.
void AppendFrameLink(std::string& out, const CPageUrls& urls, std::string_view page, int id, std::string_view text);

// The line right after "<head>" of every page, which declares the code page the page is written in. A browser
// must not guess it: a web server that sends "text/html" without a charset leaves the declaration the only word.
std::string_view CharsetLine(CodePage codePage);

// The fragments that open and close the content pages and the tree page; the head links the outline's style sheet
// when the options say so.
std::string PageHead(const COutline& outline, const ExportOptions& options);
inline constexpr std::string_view kPageFoot = "</body>\n</html>\n";

} // namespace quillmere
