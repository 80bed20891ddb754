#pragma once

#include <string>
#include <string_view>

// What the command prints as the terminal is to show it: UTF-8 text as it is, but every control character (C0,
// DEL and C1) and every byte that is no part of a UTF-8 character written as \xNN, byte by byte, so that no title
// can send the terminal escapes or break a line.
std::string Printable(std::string_view text);

// One line of the failure list, "PATH: reason", printable. A path longer than kLongestPrintedPath characters is
// shortened in the middle, to its beginning and its end joined by "...", so that the list of a long title stays
// short; the failures the converter returns keep their full paths.
inline constexpr std::size_t kLongestPrintedPath = 240;
std::string FailureLine(std::string_view path, std::string_view reason);
