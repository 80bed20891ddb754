/*
 * Hands attribute text to the escaping shared with the outline code.
 */
#include "html/attribute_value.h"

#include "outline/html_escape.h"

namespace quillmere {

void AppendAttributeValue(std::string& out, std::string_view text)
{
    AppendHtmlEscaped(out, text);
}

} // namespace quillmere
