#pragma once

#include "outline/mbcs.h"

#include <string>
#include <string_view>

namespace quillmere {

// Appends the name of a page file on disk as a link names it: every byte outside the letters, the digits and
// - . _ ~ ! $ ' ( ) * + , ; = : @ as "%" and two upper-case hex digits. A browser then finds the file under exactly
// that name, whatever the name holds ("#", "?", "%", "\", spaces at its ends, quotes, non-ASCII bytes). The anchor
// that follows "#" in a link is not part of the name and is appended by the caller.
void AppendPageUrl(std::string& out, std::string_view name);

// Appends a style sheet name, in the outline's code page, as the pages' link gives it: as typed, a file name beside
// the pages or a URL, except the bytes through which a browser would look for another file than the one the name
// gives on disk. Those are "#" and "?", which would begin a fragment or a query; "\", which browsers read as "/";
// control bytes, tabs and line breaks among them, which they drop; and spaces at either end, which they strip. Each
// is written as "%" and two upper-case hex digits. A "%" stays as typed, so a name typed with escapes keeps them;
// so does the trail byte of a CP932 character, such as the 0x5C of "ソ".
void AppendStyleSheetUrl(std::string& out, CodePage cp, std::string_view name);

} // namespace quillmere
