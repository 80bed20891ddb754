#pragma once

#include <string>
#include <string_view>

// A file name as it goes into an href or src: every byte outside A-Z a-z 0-9 - . _ ~ ! $ ' ( ) * + , ; = : @
// written as "%" and two upper-case hex digits. The name is the one on disk (UTF-8).
std::string PercentEncoded(std::string_view name);
