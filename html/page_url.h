#pragma once

#include <string>
#include <string_view>

// Appends the name of a page file on disk as a link names it: every byte outside the letters, the digits and
// - . _ ~ ! $ ' ( ) * + , ; = : @ as "%" and two upper-case hex digits. A browser then finds the file under exactly
// that name, whatever the name holds ("#", "?", "%", "\", spaces at its ends, quotes, non-ASCII bytes). The anchor
// that follows "#" in a link is not part of the name and is appended by the caller.
void AppendPageUrl(std::string& out, std::string_view name);
