#include "win/dialog_font.h"

#include <algorithm>
#include <array>

namespace quillmere {

namespace {

// Japanese user interface faces, best first: Windows' own, then those a Linux desktop gives wine.
constexpr std::array kFallbackFaces{L"Yu Gothic UI", L"Meiryo UI", L"MS UI Gothic", L"IPAPGothic",
                                    L"Noto Sans CJK JP", L"VL PGothic"};

// The index after a zero-terminated string that begins at i, or none when the template ends first.
std::optional<std::size_t> SkipString(std::span<const WORD> words, std::size_t i)
{
    for (; i < words.size(); ++i)
        if (words[i] == 0) return i + 1;
    return std::nullopt;
}

// The index after a field that holds nothing (0), an ordinal (0xFFFF and the number) or a string.
std::optional<std::size_t> SkipNameOrOrdinal(std::span<const WORD> words, std::size_t i)
{
    if (i >= words.size()) return std::nullopt;
    if (words[i] == 0) return i + 1;
    if (words[i] == 0xFFFF) return i + 2;
    return SkipString(words, i);
}

LOGFONTW FontQuery(const std::wstring& face, BYTE charSet)
{
    LOGFONTW query{};
    query.lfCharSet = charSet;
    face.copy(query.lfFaceName, LF_FACESIZE - 1);
    return query;
}

bool Installed(const std::wstring& face)
{
    bool found = false;
    LOGFONTW query = FontQuery(face, DEFAULT_CHARSET);
    const HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(
        dc, &query,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) -> int {
            *reinterpret_cast<bool*>(found) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

std::wstring FirstJapaneseProportional()
{
    std::wstring face;
    LOGFONTW query = FontQuery(L"", SHIFTJIS_CHARSET);
    const HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(
        dc, &query,
        [](const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM face) -> int {
            // A face whose name begins with "@" is the same face set for vertical writing.
            if ((font->lfPitchAndFamily & 0x3) != VARIABLE_PITCH || font->lfFaceName[0] == L'@') return 1;
            *reinterpret_cast<std::wstring*>(face) = font->lfFaceName;
            return 0;
        },
        reinterpret_cast<LPARAM>(&face), 0);
    ReleaseDC(nullptr, dc);
    return face;
}

} // namespace

std::optional<DialogTemplateFace> FindTemplateFace(std::span<const WORD> words)
{
    const bool extended = words.size() >= 2 && words[0] == 1 && words[1] == 0xFFFF;
    // The style, then the counts and the position: in the extended kind after the version, the signature, the
    // help id and the extended style.
    const std::size_t style = extended ? 6 : 0;
    const std::size_t menu = extended ? 13 : 9;
    if (words.size() <= menu) return std::nullopt;
    if ((words[style] & DS_SETFONT) == 0) return std::nullopt;
    std::optional<std::size_t> i = SkipNameOrOrdinal(words, menu);
    if (i) i = SkipNameOrOrdinal(words, *i); // the window class
    if (i) i = SkipString(words, *i); // the caption
    if (!i) return std::nullopt;
    // The point size, and in the extended kind the weight and the italic and character set bytes.
    const std::size_t begin = *i + (extended ? 3 : 1);
    const std::optional<std::size_t> after = SkipString(words, begin);
    if (!after) return std::nullopt;
    // Control records start on a 32-bit boundary.
    return DialogTemplateFace{begin, *after - 1, (*after + 1) & ~std::size_t{1}};
}

std::wstring ChooseDialogFace(const std::wstring& templateFace,
                              const std::function<bool(const std::wstring& face)>& installed,
                              const std::function<std::wstring()>& japaneseProportional)
{
    if (installed(templateFace)) return templateFace;
    for (const wchar_t* face : kFallbackFaces)
        if (installed(face)) return face;
    const std::wstring any = japaneseProportional();
    return any.empty() ? templateFace : any;
}

std::vector<WORD> TemplateWithFace(std::span<const WORD> words, const std::wstring& face)
{
    const std::optional<DialogTemplateFace> found = FindTemplateFace(words);
    if (!found) return {words.begin(), words.end()};
    std::vector<WORD> copy(words.begin(), words.begin() + found->begin);
    copy.insert(copy.end(), face.begin(), face.end());
    copy.push_back(0);
    if (copy.size() % 2 != 0) copy.push_back(0);
    copy.insert(copy.end(), words.begin() + std::min(found->controls, words.size()), words.end());
    return copy;
}

std::vector<WORD> TemplateInDialogFace(std::span<const WORD> words)
{
    const std::optional<DialogTemplateFace> found = FindTemplateFace(words);
    if (!found) return {words.begin(), words.end()};
    const std::wstring templateFace(words.begin() + found->begin, words.begin() + found->end);
    return TemplateWithFace(words, ChooseDialogFace(templateFace, Installed, FirstJapaneseProportional));
}

} // namespace quillmere
