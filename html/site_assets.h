#pragma once

#include <string_view>

namespace quillmere {

// The files of the modern layout that every site shares, taken from html/assets/ at build time. All hold only
// ASCII, so they are the same bytes in every code page.
extern const std::string_view kSiteStyleSheet; // the default style sheet, site.css
extern const std::string_view kTreeScript;     // tree.js: a function expression, applied to the site's tree
extern const std::string_view kSearchScript;   // search.js: a function expression, applied to the index's table

} // namespace quillmere
