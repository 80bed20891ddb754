#include "platform/paths.h"

#include "platform/win32.h"

#include <array>
#include <string>

namespace {

// The names Windows keeps for devices, whatever extension follows them: a file "CON.css" cannot be made.
constexpr std::array<std::string_view, 24> kDeviceNames = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6",   "COM7",   "COM8",
    "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9", "CONIN$", "CONOUT$"};

// Whether names that begin with name would be taken for a device: its part before the first dot, less the spaces
// at its end, is a device name in any case.
bool NamesADevice(std::string_view name)
{
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
    for (const std::string_view device : kDeviceNames) {
        if (stem.size() != device.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < stem.size() && same; ++i) {
            const char c = stem[i] >= 'a' && stem[i] <= 'z' ? static_cast<char>(stem[i] - 'a' + 'A') : stem[i];
            same = c == device[i];
        }
        if (same) return true;
    }
    return false;
}

bool RefusedInNames(unsigned char c)
{
    return c < 0x20 || std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
}

} // namespace

std::string DirectoryOf(std::string_view path)
{
    // Paths are UTF-8 here, in which a byte 0x5C is always "\": no character has it as a second byte.
    const std::size_t separator = path.find_last_of("\\/");
    if (separator != std::string_view::npos) return std::string(path.substr(0, separator + 1));
    // "C:guide.txt" names guide.txt in the working directory of drive C.
    if (path.size() >= 2 && path[1] == ':') return std::string(path.substr(0, 2));
    return {};
}

std::string AbsolutePath(const std::string& path)
{
    const std::wstring full = FullPathName(Widen(path));
    return full.empty() ? path : Narrow(full);
}

std::string SafeFileName(std::string_view name, CodePage cp)
{
    std::string safe;
    safe.reserve(name.size() + 1);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // The second byte of a CP932 character may be "\" or "|" (表 is 0x95 0x5C): it stays with its character.
        if (cp == CodePage::Cp932 && IsDBCSLeadByteEx(932, c) && i + 1 < name.size()) {
            safe.append(name.substr(i, 2));
            ++i;
            continue;
        }
        safe += RefusedInNames(c) ? '_' : static_cast<char>(c);
    }
    if (NamesADevice(safe)) safe = "_" + safe;
    return safe;
}
