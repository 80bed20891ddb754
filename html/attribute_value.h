#pragma once

#include <string>
#include <string_view>

namespace quillmere {

// Appends text as the value of a double-quoted attribute: "&", "\"", "<" and ">" as "&amp;", "&quot;", "&lt;" and
// "&gt;", every other byte as it stands, so that the value can neither end the attribute nor open markup.
void AppendAttributeValue(std::string& out, std::string_view text);

} // namespace quillmere
