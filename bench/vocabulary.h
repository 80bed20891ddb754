#pragma once

#include <span>
#include <string_view>

namespace quillmere {

// The words the outline generator builds heading texts and body sentences from. Heading words never appear in the
// filler sentences, so a body mentions a heading only where the generator put the mention.
namespace vocabulary {

std::span<const std::string_view> AsciiNouns();
std::span<const std::string_view> AsciiSuffixes();   // "Cat" + " " + "food"
std::span<const std::string_view> JapaneseNouns();
std::span<const std::string_view> JapaneseSuffixes(); // "猫" + "の餌"

// Sentences with one "{}" where a heading text goes, and sentences without a mention.
std::span<const std::string_view> AsciiMentionSentences();
std::span<const std::string_view> AsciiSentences();
std::span<const std::string_view> JapaneseMentionSentences();
std::span<const std::string_view> JapaneseSentences();
// Sentences with "&", "<", ">" as plain characters, and sentences with a few inline tags.
std::span<const std::string_view> SpecialCharacterSentences();
std::span<const std::string_view> TaggedSentences();

} // namespace vocabulary

} // namespace quillmere
