#pragma once

#include "outline/mbcs.h"

#include <string>
#include <string_view>

// Appends a text that the pages show escaped for HTML as a script string literal in double quotes, holding the text
// as the pages show it: the entities of escaping turned back into their characters, and the backslash, the double
// quote and control characters escaped. A CP932 trail byte 0x5C stays part of its character.
void AppendScriptString(std::string& out, CodePage cp, std::string_view htmlText);
