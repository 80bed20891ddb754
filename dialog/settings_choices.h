#pragma once

#include "quillmere/options.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace quillmere {

// One choice of a setting: its value and the word that stores it, the same in every face's store.
template <typename T>
struct SettingChoice {
    T value;
    const char* word;
};

// The choices of each group of the settings dialog, in the template order of its radio buttons.
inline constexpr SettingChoice<Layout> kLayouts[] = {{Layout::Frameset, "frameset"}, {Layout::Modern, "modern"}};
inline constexpr SettingChoice<LinkRule> kLinkRules[] = {
    {LinkRule::All, "all"}, {LinkRule::Smart, "smart"}, {LinkRule::None, "none"}};
inline constexpr SettingChoice<EncodingMode> kEncodings[] = {
    {EncodingMode::Auto, "auto"}, {EncodingMode::Utf8, "utf-8"}, {EncodingMode::Cp932, "cp932"}};

// The radio button that shows value; a value not in the group checks the first.
template <typename T>
constexpr int RadioIndexOf(std::span<const SettingChoice<T>> choices, T value)
{
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].value == value) return static_cast<int>(i);
    return 0;
}

// The value of a checked radio button; none checked (-1) keeps the first.
template <typename T>
constexpr T ValueAt(std::span<const SettingChoice<T>> choices, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < choices.size() ? choices[index].value : choices[0].value;
}

// The word that stores value; empty for a value not in the group.
template <typename T>
constexpr std::string_view WordOf(std::span<const SettingChoice<T>> choices, T value)
{
    for (const SettingChoice<T>& choice : choices)
        if (choice.value == value) return choice.word;
    return {};
}

// The value a stored word names; a word not understood gives fallback.
template <typename T>
constexpr T ValueOfWord(std::span<const SettingChoice<T>> choices, std::string_view word, T fallback)
{
    for (const SettingChoice<T>& choice : choices)
        if (choice.word == word) return choice.value;
    return fallback;
}

} // namespace quillmere
