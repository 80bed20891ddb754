#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillmere {

// The names an export gives the files of a site, for telling apart before anything is written the files of
// several outlines in one directory.

// What the names of the pages of the first export of an outline begin with on disk, when its root heading's text
// is title (OutlineSummary::title): the title with every byte that would lead out of the directory or end the name
// early made "_", as SafeFileName makes it.
std::string PagePrefix(std::string_view title);

// The prefix that the pages of an outline must begin with (PagePrefix) for an export of it to
// write a page named fileName, a name without its directory as on disk; nothing when no export writes a page of
// that name. The pages of every layout and split level count: prefix + "index.html", "tree.html", "tree.js",
// "site.css", "content.html", or "content", a page number from 1 without leading zeros and ".html".
std::optional<std::string_view> PagePrefixOf(std::string_view fileName);

} // namespace quillmere
