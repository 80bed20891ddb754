#pragma once

#include "outline/export_options.h"

#include <string>
#include <string_view>

// A link that opens heading id of another page in the content frame, as the tree and the cross-page links write it.
void AppendFrameLink(std::string& out, const std::string& page, int id, const std::string& text);

// The fragments that open and close the content pages and the tree page.
std::string PageHead(const ExportOptions& options);
inline constexpr std::string_view kPageFoot = "</body>\n</html>\n";
