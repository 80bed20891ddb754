#include "html/script_numbers.h"

namespace quillmere {

void AppendScriptNumber(std::string& out, std::uint64_t value)
{
    // The last digit from the first half of the alphabet, the ones before it from the second.
    char digits[16];
    std::size_t n = 0;
    digits[n++] = kNumberDigits[value % kNumberBase];
    for (value /= kNumberBase; value > 0; value /= kNumberBase)
        digits[n++] = kNumberDigits[kNumberBase + value % kNumberBase];
    while (n > 0) out += digits[--n];
}

} // namespace quillmere
