#pragma once

#include "outline/mbcs.h"

#include <string_view>

namespace quillmere {

// Whether the text holds a kana or kanji character: hiragana, katakana (half-width too) or a CJK ideograph.
bool HoldsJapanese(CodePage cp, std::string_view text);

} // namespace quillmere
