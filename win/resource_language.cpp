#include "win/resource_language.h"

namespace quillmere {

LANGID ResourceLanguage(UiLanguage language)
{
    return language == UiLanguage::Japanese ? MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT)
                                            : MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
}

std::span<const WORD> FindResourceIn(HMODULE module, const wchar_t* type, int id, UiLanguage language)
{
    // By language, rather than by the thread's, which the system chooses and which need not be the one the texts of
    // the commands follow.
    const HRSRC found = FindResourceExW(module, type, MAKEINTRESOURCEW(id), ResourceLanguage(language));
    const HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const auto* words = loaded != nullptr ? static_cast<const WORD*>(LockResource(loaded)) : nullptr;
    if (words == nullptr) return {};
    return {words, SizeofResource(module, found) / sizeof(WORD)};
}

std::wstring LoadStringIn(HMODULE module, int id, UiLanguage language)
{
    // A string table is kept in blocks of 16 strings, block n + 1 holding ids 16n to 16n + 15, each string as its
    // length and its UTF-16 units.
    const std::span<const WORD> block = FindResourceIn(module, RT_STRING, id / 16 + 1, language);
    std::size_t at = 0;
    for (int skipped = 0; skipped < id % 16 && at < block.size(); ++skipped) at += 1 + block[at];
    if (at >= block.size() || at + 1 + block[at] > block.size()) return {};
    return {reinterpret_cast<const wchar_t*>(block.data() + at + 1), block[at]};
}

} // namespace quillmere
