/*
 * Grows the string once by the number's exact length and writes the digits there.
 */
#include "html/script_numbers.h"

namespace quillmere {

void AppendScriptNumber(std::string& out, std::uint64_t value)
{
    const std::size_t length = ScriptNumberLength(value);
    out.resize(out.size() + length);
    WriteScriptNumber(out.data() + out.size() - length, value, length);
}

} // namespace quillmere
