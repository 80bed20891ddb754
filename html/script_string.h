#pragma once

#include "outline/mbcs.h"

#include <string>
#include <string_view>

// How a text to write into script is held: as the pages hold text, escaped for HTML, or plain.
enum class ScriptText { Html, Plain };

// Appends text as a script string literal in double quotes that holds the characters a browser shows for it: the
// bytes decoded from the code page (those that make no character as U+FFFD) and, for ScriptText::Html, the entities
// of escaping turned back into their characters. Only printable ASCII is written as it is, except the double quote,
// the backslash, "<", ">", "&" and "'"; every other character is written as \uXXXX (two of them, a surrogate pair,
// beyond U+FFFF). So the literal is ASCII, reads the same in whatever code page a browser takes the file to be in,
// and no byte of the text can end it or close the script element around it.
void AppendScriptString(std::string& out, CodePage cp, std::string_view text, ScriptText form = ScriptText::Html);
