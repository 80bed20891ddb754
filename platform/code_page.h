#pragma once

namespace quillmere {

// The multi-byte code page of one loaded outline. It decides where characters begin, how heading texts compare and
// which bytes MakeUpper may change; reading, comparing and writing of one load all use the same one.
enum class CodePage { Utf8, Cp932 };

} // namespace quillmere
